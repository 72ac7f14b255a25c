#pragma once
// "Reports": the staff list (tab 0), the patients registered in a period with their charges
// (tab 1), the consultant's account summary (tab 2) and the account summary of admitted and
// discharged patients (tab 3), each page its own class (frmReportsTabs.h). The reads are
// PatientReports'.
#include "frame/widgets/screen.h"

class QGroupBox;
class QPushButton;
class QTabWidget;

namespace reception {

class StaffReportTab;
class PatientReportTab;
class ConsultantSummaryTab;
class AdmittedSummaryTab;

class frmReports : public frame::Screen {
    Q_OBJECT
public:
    explicit frmReports(QWidget *parent = nullptr);

private:
    void SetUp();

    QGroupBox *Frame4 = nullptr;
    QTabWidget *SST = nullptr;
    QPushButton *Command2 = nullptr;
    StaffReportTab *m_staff = nullptr;
    PatientReportTab *m_patients = nullptr;
    ConsultantSummaryTab *m_summary = nullptr;
    AdmittedSummaryTab *m_admitted = nullptr;
};

}  // namespace reception
