#pragma once
// "Manage Expenses": the five general-charge price lists (admission, surgery, gynaecology and
// delivery, out-patient charges, treatment packages), one tab each. The tabs are alike; each
// tab's controls and differences come from one table in the .cpp.
#include <array>
#include <memory>

#include "frame/widgets/screen.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace frame {
class FlexGrid;
}

namespace accounts {

class PriceListEditor;
struct ChargeTabDef;

class frmGenExp : public frame::Screen {
    Q_OBJECT
public:
    static constexpr int TabCount = 5;

    explicit frmGenExp(QWidget *parent = nullptr);
    ~frmGenExp() override;

    void ClearAll();

    // The handlers keep each tab's button names: tab 1 has no number, tabs 2 to 5 end in theirs.
    void cmdSave_Click() { Save(0); }
    void cmdSave2_Click() { Save(1); }
    void cmdSave3_Click() { Save(2); }
    void cmdSave4_Click() { Save(3); }
    void cmdSave5_Click() { Save(4); }
    void cmdDel_Click() { Delete(0); }
    void cmdDel2_Click() { Delete(1); }
    void cmdDel3_Click() { Delete(2); }
    void cmdDel4_Click() { Delete(3); }
    void cmdDel5_Click() { Delete(4); }
    void cmdRep_Click() { Report(0); }
    void cmdRep2_Click() { Report(1); }
    void cmdRep3_Click() { Report(2); }
    void cmdRep4_Click() { Report(3); }
    void cmdRep5_Click() { Report(4); }
    void CmdClr_Click() { Clear(0); }
    void cmdClr2_Click() { Clear(1); }
    void cmdClr3_Click() { Clear(2); }
    void cmdClr4_Click() { Clear(3); }
    void cmdClr5_Click() { Clear(4); }
    void GRDS_DblClick() { LoadItem(0); }
    void GRDS2_DblClick() { LoadItem(1); }
    void GRDS3_DblClick() { LoadItem(2); }
    void GRDS4_DblClick() { LoadItem(3); }
    void GRDS5_DblClick() { LoadItem(4); }

private:
    // One tab's controls, by what they hold.
    struct ChargeTab {
        const ChargeTabDef *def = nullptr;
        QLineEdit *titleNo = nullptr;
        QLineEdit *titleName = nullptr;
        QLineEdit *id = nullptr;
        QLineEdit *name = nullptr;
        QLineEdit *charges = nullptr;
        QCheckBox *editable = nullptr;
        frame::FlexGrid *grid = nullptr;
        QPushButton *save = nullptr;
        QPushButton *del = nullptr;
        QPushButton *report = nullptr;
        QPushButton *clear = nullptr;
        QPushButton *close = nullptr;
        std::unique_ptr<PriceListEditor> editor;
    };

    void buildTab(ChargeTab &tab, const ChargeTabDef &def);
    void connectTab(ChargeTab &tab, void (frmGenExp::*save)(), void (frmGenExp::*del)(), void (frmGenExp::*report)(),
                    void (frmGenExp::*clear)(), void (frmGenExp::*load)());
    void Form_Load();
    void SetUp();
    void Save(int tab);
    void Delete(int tab);
    void Report(int tab);
    void Clear(int tab);
    void LoadItem(int tab);

    QTabWidget *SST = nullptr;
    std::array<ChargeTab, TabCount> m_tabs;
};

}  // namespace accounts
