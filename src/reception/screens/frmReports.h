#pragma once
// "Reports": the staff list (tab 0), the patients registered in a period with their charges
// (tab 1), the consultant's account summary (tab 2) and the account summary of admitted and
// discharged patients (tab 3). The reads are PatientReports'.
#include "frame/widgets/screen.h"
#include "reception/patientreports.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace frame {
class FlexGrid;
}

namespace reception {

class frmReports : public frame::Screen {
    Q_OBJECT
public:
    explicit frmReports(QWidget *parent = nullptr);

    // Tab 0
    void Combo1_Click();  // category: refills types and designations, then the list
    void Combo2_Click();  // type: refills designations
    void FillStaffList();
    void WanButton2_Click();  // Report
    // Tab 1
    PatientFilter patientFilter() const;
    void WanButton3_Click();  // Show List
    void WanButton1_Click();  // Report
    void WanButton5_Click();  // Amount Report
    // Tab 2
    SummaryRequest summaryRequest() const;
    void WanButton4_Click();  // Summary
    // Tab 3
    AdmittedFilter admittedFilter() const;
    void WanButton6_Click();  // Summary

    QGroupBox *Frame4 = nullptr;
    QTabWidget *SST = nullptr;
    QPushButton *Command2 = nullptr;
    // Tab 0
    QComboBox *Combo1 = nullptr, *Combo2 = nullptr, *Combo3 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr, *Option3 = nullptr;
    QPushButton *WanButton2 = nullptr;
    frame::FlexGrid *MSEm = nullptr;
    // Tab 1
    QComboBox *Combo4 = nullptr;
    QDateEdit *DTP1 = nullptr, *DTP2 = nullptr;
    QPushButton *WanButton3 = nullptr, *WanButton1 = nullptr, *WanButton5 = nullptr;
    QLineEdit *Text1 = nullptr;
    frame::FlexGrid *MSPt = nullptr;
    // Tab 2
    QRadioButton *Option4 = nullptr, *Option5 = nullptr, *Option6 = nullptr;
    QCheckBox *Check2 = nullptr, *Check1 = nullptr;
    QDateEdit *DTC1 = nullptr, *DTC2 = nullptr;
    QComboBox *Combo5 = nullptr;
    QPushButton *WanButton4 = nullptr;
    // Tab 3
    QCheckBox *Check4 = nullptr, *Check3 = nullptr;
    QComboBox *Combo6 = nullptr;
    QDateEdit *DTA1 = nullptr, *DTA2 = nullptr;
    QPushButton *WanButton6 = nullptr;

private:
    void buildControls();
    void SetUp();
    StaffFilter staffFilter() const;
    StaffChoiceTexts staffTexts() const;

    PatientReports m_reports;
    // What the staff list shows, for its report (rebuilt with the list).
    StaffFilter m_staffFilter;
    StaffChoiceTexts m_staffTexts;
};

}  // namespace reception
