#pragma once
// "Reports" (GENERAL REPORTS): tests done for men and women under a set of criteria, as a chart
// and as three printed reports, the patients with the tests each had, and the monthly and
// yearly charts of special diagnostics, tests, patients and consultant revenue. The reads are
// TestChartStore's.
#include "frame/widgets/screen.h"
#include "laboratory/testchartstore.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace frame {
class FlexGrid;
}

namespace laboratory {

class TestChart;

class frmReport2 : public frame::Screen {
    Q_OBJECT
public:
    explicit frmReport2(QWidget *parent = nullptr);

    TestCriteria criteria() const;
    // Line 1 the consultant, line 2 the period and the patients, as the reports head them.
    TestCaptions captions() const;

    void ShowChart();                 // tab 0's chart
    void cmdDetailed_Click();         // "Detailed Report"
    void cmdSummary_Click();          // "Summary"
    void cmdSelected_Click();         // "Selected Test Rep"
    void cmdPatientTest_Click();      // "Patient + Test"
    void DrawSpecialDiagnostics();
    void DrawTests();
    void DrawPatients();
    void DrawConsultants();

private:
    // Controls, named as the screen names them.
    QTabWidget *SST = nullptr;
    QGroupBox *Frame1 = nullptr;
    QRadioButton *optAll = nullptr, *optOPD = nullptr, *optAdmitted = nullptr, *optDischarged = nullptr;
    QCheckBox *chkTests = nullptr, *chkConsultant = nullptr, *chkDate = nullptr;
    QListWidget *lstTests = nullptr;
    QComboBox *cmbConsultant = nullptr;
    QDateEdit *DTPFrom = nullptr, *DTPTo = nullptr;
    QPushButton *cmdDetailed = nullptr, *cmdSummary = nullptr, *cmdShowChart = nullptr, *cmdPatientTest = nullptr, *cmdSelected = nullptr;
    TestChart *chtTests = nullptr;
    QComboBox *cmbSplMonth = nullptr, *cmbTestMonth = nullptr, *cmbYear = nullptr, *cmbConsMonth = nullptr;
    TestChart *chtSpl = nullptr, *chtTest = nullptr, *chtPatients = nullptr, *chtConsult = nullptr;
    frame::FlexGrid *MSFPatients = nullptr, *MSFConsult = nullptr;
    QPushButton *cmdClose = nullptr;

    void buildControls();
    void SetUp();
    bool eventFilter(QObject *watched, QEvent *event) override;

    TestChartStore m_store;
};

}  // namespace laboratory
