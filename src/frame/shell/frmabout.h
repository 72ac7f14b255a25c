#pragma once
// The about box: the product's name and the maker's contact details.
#include <QDialog>

namespace frame {

class frmabout : public QDialog {
    Q_OBJECT
public:
    explicit frmabout(QWidget *parent = nullptr);
    void Form_Load();
};

}  // namespace frame
