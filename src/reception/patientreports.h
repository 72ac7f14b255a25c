#pragma once
// The reception's reports screen reads: the staff list with its category, type and
// designation lists, the patients registered in a period and their charges per visit, the
// consultant's account summary (written as the owner's GenSummary rows, then read grouped),
// and the account summary of admitted and discharged patients. Every typed or chosen value
// is bound.
//
//   PatientReports reports;
//   frame::FillGrid(reports.staffGrid(filter), MSEm);
//   report::Data d = reports.consultantSummary(request, {userId, computerName}, frame::readGrouped);
#include <QDate>
#include <QString>
#include <optional>
#include <utility>

#include "platform/db/connection.h"
#include "platform/db/statement.h"
#include "platform/report/data.h"
#include "platform/report/layout.h"
#include "reports/frame/readgrouped.h"
#include "reports/frame/reportrequest.h"

namespace reception {

// A from-to pair of days, both included.
struct DayRange {
    QDate from, to;
};

// "05-Mar-2024", as the report headings write a day.
QString reportDay(const QDate &day);

// --- Staff list --------------------------------------------------------------------------------

enum class StaffStatus { OnJob, Left, All };

// 0 leaves a list out.
struct StaffFilter {
    qint64 category = 0, type = 0, designation = 0;
    StaffStatus status = StaffStatus::All;
};

// The texts of the chosen entries, as the lists show them (empty when none is chosen).
struct StaffChoiceTexts {
    QString category, type, designation;
};

// --- Patients ------------------------------------------------------------------------------------

struct PatientFilter {
    DayRange period;
    qint64 consultant = 0;  // 0: every consultant
    QString name;           // any part of the name, matched literally; blank: every name
};

// --- Consultant summary ---------------------------------------------------------------------

enum class SummaryKind { All, LabTests, SpecialDiagnostics };

struct SummaryRequest {
    SummaryKind kind = SummaryKind::All;
    std::optional<qint64> consultant;
    std::optional<DayRange> period;
};

// Who owns a run's GenSummary rows: one user at one workstation.
struct SummaryOwner {
    int userId = 0;
    QString computerName;
};

// The consultant summary's report kind in GenSummary.
inline constexpr int ConsultantSummaryFlag = 0;

// --- Admitted-patient summary ---------------------------------------------------------------

struct AdmittedFilter {
    std::optional<qint64> consultant;
    std::optional<DayRange> period;
};

class PatientReports {
public:
    explicit PatientReports(db::Connection &connection = db::mainConnection()) : m_connection(connection) {}

    // EID, EmpName of every consultant by name.
    static db::Statement consultants();

    // EID, EmpName, FName, Gender, DOH, ContactNo1, Designation, DepName, CategName, TypeName.
    static db::Statement staffGrid(const StaffFilter &filter);
    // rptEmployees over EID, EmpName, DepName, Designation, DOH, ContactNo1, CategName.
    static reports::ReportRequest staffReport(const StaffFilter &filter, const StaffChoiceTexts &texts);
    // " Category :Nurses, Type: Ward" and " Designation : Sister, Status : Working".
    static std::pair<QString, QString> staffHeadings(const StaffFilter &filter, const StaffChoiceTexts &texts);

    // One row per visit: PID, PName, Gender, Address, PContactNo, PRNo, RgDate, EmpName.
    db::Statement patientList(const PatientFilter &filter) const;
    // rptPatients over the list without the address.
    reports::ReportRequest patientReport(const PatientFilter &filter, const QString &consultantText) const;
    // rptTestAmount: per ledger day and PR number, Dat, PRNO, PName, EmpName, TAmount, TDisc,
    // TNet (the name is not applied).
    reports::ReportRequest amountReport(const PatientFilter &filter, const QString &consultantText, const QDate &today) const;
    // "From Date : 01-Jan-2024 To Date : 05-Mar-2024"
    static QString patientPeriodHeading(const PatientFilter &filter);
    // "Consultant :Dr Rahim      Name Like : Amina", each part only when given.
    static QString patientChoiceHeading(const PatientFilter &filter, const QString &consultantText);

    // Replaces the owner's consultant-summary rows and reads them through `read` in the same
    // transaction: groups (A1) and lines (ID, A1, Details, Nbr, Amount) related by A1. Rows are
    // numbered from 3 in the order read, skipped rows included; rows summing to 0 are left out.
    report::Data consultantSummary(const SummaryRequest &request, const SummaryOwner &owner, const reports::ReadGrouped &read) const;
    // Visits registered for the request's consultant and period.
    qint64 visitCount(const SummaryRequest &request) const;
    // "Consultant : Dr Rahim (Physician)" or "Consultant : All".
    QString summaryConsultantHeading(const SummaryRequest &request) const;
    // "From : 01-Mar-2024  To : 05-Mar-2024" or "From : Start to End ".
    static QString summaryPeriodHeading(const SummaryRequest &request);
    // rptConsulAcc with its headings, the visits counted and the reporting day.
    report::Layout consultantSummaryLayout(const SummaryRequest &request, const QDate &today) const;

    // The ledger of admitted or discharged visits by location code and charge group (Loc, Grp),
    // each description once per code and visit state with Amt, DSC, TAmount; zero sums left out.
    report::Data admittedSummary(const AdmittedFilter &filter) const;
    // The summary's lines: Details, Admitted, Loc, Amt, DSC, TAmount, Grp, ordered by Loc,
    // Details and Admitted.
    db::Statement admittedSummaryLines(const AdmittedFilter &filter) const;
    static QString admittedPeriodHeading(const AdmittedFilter &filter);
    // rptAdmPatAcc1 headed by the period and "Consultant : " and the chosen entry's text.
    static report::Layout admittedSummaryLayout(const AdmittedFilter &filter, const QString &consultantText);

private:
    db::Connection &m_connection;
};

}  // namespace reception
