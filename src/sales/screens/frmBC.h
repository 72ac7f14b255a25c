#pragma once
// "Bar Code Generator": price labels of up to three items, one, two or three to a row. The
// settings (heading, ticks, labels per row) are kept as they are clicked; the labels are
// written into this workstation's General rows and printed (PriceLabels, model).
#include <vector>

#include "frame/widgets/screen.h"
#include "sales/pricelabels.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace frame {
class FlexGrid;
}

namespace sales {

class frmBC : public frame::Screen {
    Q_OBJECT
public:
    explicit frmBC(QWidget *parent = nullptr);
    ~frmBC() override;

    void Command3_Click();  // Print
    void search(int slot);
    void MSG_Pick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // One item slot's controls (defined with the screen's code).
    struct Slot;

    void buildControls();
    void Form_Load();
    void codeChanged(int slot);
    int perRow() const;

    std::vector<Slot> m_slots;  // 0, 1, 2
    int m_searching = -1;

    QWidget *Frm1 = nullptr;
    QLineEdit *Text3 = nullptr;
    QCheckBox *Check1 = nullptr, *Check2 = nullptr, *Check3 = nullptr;
    QGroupBox *Frame2 = nullptr, *Frame6 = nullptr, *Frame3 = nullptr;
    QRadioButton *Option4 = nullptr, *Option5 = nullptr, *Option6 = nullptr;
    QPushButton *Command3 = nullptr, *Command1 = nullptr;
    frame::FlexGrid *MSG = nullptr;
};

}  // namespace sales
