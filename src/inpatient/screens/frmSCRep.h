#pragma once
// "Sehat Card Reports": the newest Sehat Card cases with what is due and received, the printed
// case list, a case's detailed accounts and the case sheet as a spreadsheet. The reads are
// SehatCardReports' (model).
#include "frame/widgets/screen.h"
#include "inpatient/screports.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace frame {
class FlexGrid;
}

namespace inpatient {

class frmSCRep : public frame::Screen {
    Q_OBJECT
public:
    explicit frmSCRep(QWidget *parent = nullptr);

    CaseListFilter currentFilter() const;

    void LoadCaseList();
    void cmdReport_Click();
    void cmdDetail1_Click() { PrintCaseDetail(false); }
    void cmdDetail2_Click() { PrintCaseDetail(true); }
    void PrintCaseDetail(bool byAccount);
    void ExportCaseSheet();

private:
    QLineEdit *Text1 = nullptr;      // search
    QSpinBox *Text2 = nullptr;       // the case count with its up-down control
    QRadioButton *Option1 = nullptr, *Option2 = nullptr, *Option3 = nullptr;  // All, Received, Pending
    frame::FlexGrid *MSF1 = nullptr;
    frame::FlexGrid *MSF2 = nullptr;  // the case sheet, hidden
    QLabel *Label1 = nullptr;         // "Records Displayed:  "
    QProgressBar *PG = nullptr;
    QPushButton *cmdReport = nullptr, *cmdDetail1 = nullptr, *cmdDetail2 = nullptr, *cmdExcel = nullptr, *cmdClose = nullptr;

    void buildControls();
    CasePosition currentPosition() const;
};

}  // namespace inpatient
