#pragma once
// "Sehat Card Report": the Sehat Card patients presently admitted or discharged, limited by
// admission and discharge dates, printed or exported to a spreadsheet.
#include "frame/widgets/screen.h"
#include "inpatient/screports.h"

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace frame {
class FlexGrid;
}

namespace inpatient {

class frmSCRep2 : public frame::Screen {
    Q_OBJECT
public:
    explicit frmSCRep2(QWidget *parent = nullptr);

    // The conditions as the boxes stand (BuildPatientListQueries).
    PatientListFilter BuildPatientListQueries() const;
    void cmdReport_Click();
    void cmdExcel_Click();

private:
    QRadioButton *Option1 = nullptr, *Option2 = nullptr;  // "Presently Admitted", "Discharged"
    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr;       // admission range, discharge range
    QCheckBox *Check1 = nullptr, *Check2 = nullptr;
    QDateEdit *DTP1 = nullptr, *DTP2 = nullptr, *DTP3 = nullptr, *DTP4 = nullptr;
    QLabel *lblWait = nullptr;
    frame::FlexGrid *MSF1 = nullptr;  // the export grid, hidden
    QProgressBar *PG = nullptr;
    QPushButton *cmdReport = nullptr, *cmdExcel = nullptr, *cmdClose = nullptr;

    void buildControls();
    void setBusy(bool busy);
};

}  // namespace inpatient
