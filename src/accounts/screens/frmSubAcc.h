#pragma once
// "Manage Sub Accouts": the X-ray and special-diagnostic price list, printed one title at a
// time or grouped by title.
#include <memory>

#include "frame/widgets/screen.h"

class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;

namespace frame {
class FlexGrid;
}

namespace accounts {

class PriceListEditor;

class frmSubAcc : public frame::Screen {
    Q_OBJECT
public:
    explicit frmSubAcc(QWidget *parent = nullptr);
    ~frmSubAcc() override;

    void ClearAll();

private:
    QFrame *Frame1 = nullptr;
    QComboBox *Combo1 = nullptr;
    QLineEdit *Text1 = nullptr;
    QLineEdit *Text2 = nullptr;
    QLineEdit *Text3 = nullptr;
    frame::FlexGrid *GRDS = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdDel = nullptr;
    QPushButton *cmdRep = nullptr;
    QPushButton *CmdClr = nullptr;
    QPushButton *cmdClose = nullptr;
    QPushButton *WB1 = nullptr;

    void Form_Load();
    void SetUp();
    void cmdRep_Click();
    void WB1_Click();
    void CmdClr_Click();

    std::unique_ptr<PriceListEditor> m_editor;
    bool m_filling = false;
};

}  // namespace accounts
