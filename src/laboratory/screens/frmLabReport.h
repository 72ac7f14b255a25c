#pragma once
// "Laboratory Related reports": positive and negative results per test (tab 0), the account
// summary of an admitted or discharged patient (tab 1) and a day's out-patient charges per
// head with its spreadsheet export (tab 2). The reads are LabReportStore's.
#include "frame/widgets/screen.h"
#include "laboratory/labreportstore.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace frame {
class FlexGrid;
}

namespace laboratory {

class frmLabReport : public frame::Screen {
    Q_OBJECT
public:
    explicit frmLabReport(QWidget *parent = nullptr);

    ResultFilter resultFilter() const;
    // The extra items picked on tab 2, by name.
    QStringList chosenItems() const;
    int chosenHead() const;

    void cmdPNReport_Click();     // tab 0 "Report"
    void RefreshPatients();       // tab 1 grid
    void cmdAccReport_Click();    // tab 1 "Report"
    void RefreshDayGrid();        // tab 2 grid
    void cmdShow_Click();         // tab 2 "Show"
    void cmdOPDReport_Click();    // tab 2 "Report"
    void cmdExport_Click();       // tab 2 "Export to Excel"

private:
    // Controls, named as the screen names them.
    QTabWidget *SST = nullptr;
    // Tab 0
    QGroupBox *Frame1 = nullptr;
    QCheckBox *chkConsultant = nullptr, *chkDate = nullptr, *chkTest = nullptr;
    QComboBox *cmbConsultant = nullptr;
    QDateEdit *DTPFrom = nullptr, *DTPTo = nullptr;
    QListWidget *lstTests = nullptr;
    QPushButton *cmdPNReport = nullptr;
    // Tab 1
    QGroupBox *Frame2 = nullptr;
    QRadioButton *optAdmission = nullptr, *optDischarge = nullptr;
    QDateEdit *DTPAccFrom = nullptr, *DTPAccTo = nullptr;
    frame::FlexGrid *MSFPatients = nullptr;
    QPushButton *cmdAccReport = nullptr;
    // Tab 2
    QDateEdit *DTPDay = nullptr;
    QComboBox *cmbHead = nullptr;
    QListWidget *lstItems = nullptr;
    QPushButton *cmdShow = nullptr, *cmdOPDReport = nullptr, *cmdExport = nullptr;
    frame::FlexGrid *MSFDay = nullptr;
    QProgressBar *PB = nullptr;
    QPushButton *cmdClose = nullptr;

    void buildControls();
    void SetUp();
    void headChanged();

    LabReportStore m_store;
};

}  // namespace laboratory
