#pragma once
// The reads and work rows of the laboratory's account and result reports: the positive and
// negative results per test, an admitted patient's account summary, and a day's out-patient
// charges per head.
//
//   LabReportStore store;
//   frame::ShowReport(store.positiveNegativeReport(filter, caption, ui::Clock::today()));
//   report::Data d = store.accountSummary(prNo, {userId, computerName}, frame::readGrouped);
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "laboratory/reportlists.h"
#include "platform/db/connection.h"
#include "platform/db/statement.h"
#include "platform/report/data.h"
#include "platform/report/layout.h"
#include "reports/frame/readgrouped.h"
#include "reports/frame/reportrequest.h"

namespace laboratory {

struct DateRange {
    QDate from, to;
};

// A date as the report headings write it, "05-Mar-2024".
QString headingDate(const QDate &date);

// What the positive and negative report covers; an empty optional or list leaves that out.
struct ResultFilter {
    std::optional<qint64> consultant;
    std::optional<DateRange> period;
    QStringList tests;  // whole codes
};

// The filter as " and ..." conditions on the ordered tests' EID, dat and Code, with their
// values; `alias` ("g." or empty) names the table the columns are read from.
db::Statement resultConditions(const ResultFilter &filter, const QString &alias = {});

// The heads of the day grid: the laboratory and X-ray charges by their title, or the chosen
// special-diagnostics items by name.
inline constexpr int ExtraHead = 0;
inline constexpr int LabTestsHead = 120;
inline constexpr int XRayHead = 123;

// Who owns a run's work rows.
struct ReportOwner {
    int userId = 0;
    QString computerName;
};

class LabReportStore {
public:
    explicit LabReportStore(db::Connection &connection = db::mainConnection()) : m_connection(connection) {}

    // "0      Extra", "120      Lab Tests", "123      X-RAY"; the two titles only when the
    // price list has its first item, and nothing at all without any.
    QList<ListEntry> heads() const;
    // "7     Ultrasound": the special-diagnostics price list and "Lab Tests"; the code is the name.
    QList<ListEntry> items() const;

    // --- Positive and negative results ----------------------------------------------------
    // Replaces the workstation's rows of General with one row per result line of a
    // single-line test in the filter: 1 in A2 when it reads positive, in B2 when negative.
    int fillPositiveNegative(const ResultFilter &filter, const QString &computerName) const;
    // A1, B1, PSTV1, NTV1, TTL, PerPst, PerNGT per test with a positive or negative result.
    db::Statement positiveNegativeTotals(const QString &computerName) const;
    // Fills the rows, then the report over them; caption is the filter line.
    reports::ReportRequest positiveNegativeReport(const ResultFilter &filter, const QString &caption, const QString &computerName,
                                                  const QDate &today) const;
    // "From : 01-Mar-2024 To : 31-Mar-2024,   Consultant : Amina"
    static QString positiveNegativeCaption(const std::optional<DateRange> &period, const QString &consultantName);

    // --- Admitted and discharged patients, account summary ---------------------------------
    // PRNo, PID, PName, Gender, Address, PContactNo, RDate, EmpName, Status, DischargeDate,
    // newest visit first, by admission or by discharge date.
    db::Statement patients(const DateRange &range, bool byDischarge) const;
    // Writes the PR number's ledger lines into the owner's work rows, groups them, and reads
    // them through `read`, all in one transaction: another run of the same owner never mixes
    // in. A group's lines are the rows of its GCode, GName and LOC.
    report::Data accountSummary(const QString &prNo, const ReportOwner &owner, const reports::ReadGrouped &read) const;
    // rptAdmPatAcc2 with the patient's lines at its head.
    static report::Layout accountSummaryLayout(const QString &prNo, const QString &patientName, const QString &regDate, const QDate &today);

    // --- A day's out-patient charges --------------------------------------------------------
    // PRN, Patent Name, Doctor Name, Amt, Dsc, Net per PR number (per PR number and item for
    // the extra items, which are compared by name).
    db::Statement dayGrid(const QDate &day, int head, const QStringList &items) const;
    // rptOPDPatAcc over the same lines with SrNo first; headText is the head entry as shown.
    reports::ReportRequest dayReport(const QDate &day, int head, const QString &headText, const QStringList &items) const;

private:
    db::Connection &m_connection;
};

}  // namespace laboratory
