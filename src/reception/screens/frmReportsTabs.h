#pragma once
// The four pages of the reports screen, each with its controls and handlers: the staff list,
// the patients of a period, the consultant summary and the admitted-patient summary. The
// screen makes them, runs their set-up and applies the rights.
#include <QWidget>

#include "reception/patientreports.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace frame {
class FlexGrid;
}

namespace reception {

// "Employees": the category, type and designation cascade with the status options.
class StaffReportTab : public QWidget {
    Q_OBJECT
public:
    explicit StaffReportTab(QWidget *parent = nullptr);
    void SetUp(bool allowed);

    void Combo1_Click();  // category: refills types and designations, then the list
    void Combo2_Click();  // type: refills designations
    void FillStaffList();
    void WanButton2_Click();  // Report

private:
    StaffFilter staffFilter() const;
    StaffChoiceTexts staffTexts() const;

    QComboBox *Combo1 = nullptr, *Combo2 = nullptr, *Combo3 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr, *Option3 = nullptr;
    QPushButton *WanButton2 = nullptr;
    frame::FlexGrid *MSEm = nullptr;
    // What the list shows, for its report (taken when the list is rebuilt).
    StaffFilter m_shownFilter;
    StaffChoiceTexts m_shownTexts;
};

// "Patients": the visits of a period by consultant and name, and their two reports.
class PatientReportTab : public QWidget {
    Q_OBJECT
public:
    explicit PatientReportTab(QWidget *parent = nullptr);
    void SetUp(const QDate &today, bool allowed);

    PatientFilter patientFilter() const;
    void WanButton3_Click();  // Show List
    void WanButton1_Click();  // Report
    void WanButton5_Click();  // Amount Report

private:
    PatientReports m_reports;
    QComboBox *Combo4 = nullptr;
    QDateEdit *DTP1 = nullptr, *DTP2 = nullptr;
    QPushButton *WanButton3 = nullptr, *WanButton1 = nullptr, *WanButton5 = nullptr;
    QLineEdit *Text1 = nullptr;
    frame::FlexGrid *MSPt = nullptr;
};

// "Consultant Summary": the owner's GenSummary rows, shown grouped.
class ConsultantSummaryTab : public QWidget {
    Q_OBJECT
public:
    explicit ConsultantSummaryTab(QWidget *parent = nullptr);
    void SetUp(const QDate &today, bool allowed);

    SummaryRequest summaryRequest() const;
    void WanButton4_Click();  // Summary

private:
    PatientReports m_reports;
    QRadioButton *Option4 = nullptr, *Option5 = nullptr, *Option6 = nullptr;
    QCheckBox *Check2 = nullptr, *Check1 = nullptr;
    QDateEdit *DTC1 = nullptr, *DTC2 = nullptr;
    QComboBox *Combo5 = nullptr;
    QPushButton *WanButton4 = nullptr;
};

// "Admitted Patient Accounts": the ledger of admitted and discharged visits, grouped.
class AdmittedSummaryTab : public QWidget {
    Q_OBJECT
public:
    explicit AdmittedSummaryTab(QWidget *parent = nullptr);
    void SetUp(const QDate &today, bool allowed);

    AdmittedFilter admittedFilter() const;
    void WanButton6_Click();  // Summary

private:
    PatientReports m_reports;
    QCheckBox *Check4 = nullptr, *Check3 = nullptr;
    QComboBox *Combo6 = nullptr;
    QDateEdit *DTA1 = nullptr, *DTA2 = nullptr;
    QPushButton *WanButton6 = nullptr;
};

}  // namespace reception
