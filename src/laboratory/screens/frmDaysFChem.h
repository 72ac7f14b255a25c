#pragma once
// "Chemical Ledger": for how many days the laboratory's chemicals last at the usual tests a
// day, and the tests' usage formulas. Opening it posts the pending chemical consumption first,
// so the stock it shows is current.
#include "frame/widgets/screen.h"

class QPushButton;
class QTabWidget;

namespace frame {
class FlexGrid;
}

namespace laboratory {

class frmDaysFChem : public frame::Screen {
    Q_OBJECT
public:
    frmDaysFChem();

    // The days grid filled again (no posting).
    void Command3_Click();   // Refresh
    void Command2_Click();   // Report
    void Command4_Click();   // Edit Formula
    // The formula of the tests grid's current test.
    void ShowFormula();

private:
    void FormLoad();
    void FillDays();

    QTabWidget *SST = nullptr;
    frame::FlexGrid *grdDays = nullptr, *grdTests = nullptr, *grdFormula = nullptr;
    QPushButton *cmdClose = nullptr, *cmdReport = nullptr, *cmdRefresh = nullptr, *cmdEdit = nullptr;
};

}  // namespace laboratory
