/*
 * Turns the chosen filters into SQL with the values bound, and into headings for the same choice.
 * Small helpers append each condition together with its parameter, so text and values stay in
 * step. The staff and patient reports only build statements; the consultant summary runs its
 * queries, stores the rows in GenSummary under the owner's key and reads them back grouped; the
 * admitted summary reads its lines once and derives the groups in memory. Each summary has a
 * separate layout method, which must get the same request or filter as the data for headings and
 * figures to agree.
 */
#include "reception/patientreports.h"

#include <functional>

#include "frame/data/deskkey.h"
#include "platform/db/bulkinsert.h"
#include "platform/db/dialect.h"
#include "platform/db/like.h"
#include "platform/db/money.h"
#include "platform/db/transaction.h"
#include "platform/report/tableread.h"
#include "reports/reception/rptAdmPatAcc1.h"
#include "reports/reception/rptConsulAcc.h"
#include "reports/reception/rptEmployees.h"
#include "reports/reception/rptPatients.h"
#include "reports/reception/rptTestAmount.h"

namespace reception {

namespace {

const QString DayFormat = QStringLiteral("dd-MMM-yyyy");

// The ledger accounts the summary names: the doctor's fee, other out-patient charges, and the
// two kinds of special diagnostics.
constexpr int DoctorFeeAccount = 113;
constexpr int OpdChargesAccount = 119;
constexpr int XRayAccount = 123;
constexpr int SpecialDiagnosticsAccount = 124;
// admittedSummaryLines writes the location codes 3 and 7 into its SQL as literals, so a change to
// these two constants does not reach it.
constexpr int LaboratoryLoc = 3;
constexpr int SpecialDiagnosticsLoc = 7;
// The first number a summary row takes; the rows below it are the report's own.
constexpr int FirstSummaryRow = 3;

// Extends a where clause that already holds a condition, as each part begins with " and ". The
// placeholders are positional, so values must be pushed in the order their ? are appended. With
// category 4 and status Left the text gains " and act = 0 and CID = ?" and params gains 4.
// StaffStatus::All adds no test on act.
void addStaffConditions(const StaffFilter &filter, QString &sql, QVariantList &params) {
    if (filter.status == StaffStatus::OnJob) sql += QStringLiteral(" and act = 1");
    if (filter.status == StaffStatus::Left) sql += QStringLiteral(" and act = 0");
    const std::pair<const char *, qint64> codes[] = {{"CID", filter.category}, {"TypID", filter.type}, {"DgID", filter.designation}};
    for (const auto &[column, code] : codes) {
        if (code == 0) continue;
        // The column name comes from the fixed table above and goes into the text itself, since a
        // placeholder can stand for a value but not for a column.
        sql += QStringLiteral(" and %1 = ?").arg(QLatin1String(column));
        params << code;
    }
}

// A chosen consultant and period, appended to a where clause on the given columns; each left
// out when not chosen.
void addConsultantAndPeriod(const std::optional<qint64> &consultant, const std::optional<DayRange> &period, const QString &consultantColumn,
                            const QString &dayColumn, QString &sql, QVariantList &params) {
    // Whether the optional is set decides here, not its value: a consultant of 0 would be bound
    // and compared, unlike the 0 in PatientFilter, which means no choice.
    if (consultant) {
        sql += QStringLiteral(" and %1 = ?").arg(consultantColumn);
        params << *consultant;
    }
    if (period) {
        // The one arg call replaces both %1, while the two ? take from and to in that order. A
        // period that ends before it starts matches no row.
        sql += QStringLiteral(" and %1 >= ? and %1 <= ?").arg(dayColumn);
        params << period->from << period->to;
    }
}

// The columns text goes into the SQL as it stands, so callers pass fixed lists. "where 1 = 1"
// gives the appended conditions something to follow when the filter is empty as well as when it is
// not. The grid and the report both come through here and so list the same staff in the same
// order.
db::Statement staffRows(const QString &columns, const StaffFilter &filter) {
    QString sql = QStringLiteral("select ") + columns + QStringLiteral(" from QStaffGen where 1 = 1");
    QVariantList params;
    addStaffConditions(filter, sql, params);
    return {sql + QStringLiteral(" order by EID"), params};
}

}  // namespace

// An invalid date gives an empty text, as QDate::toString does, so a heading built on one keeps
// its label with nothing after it.
QString reportDay(const QDate &day) { return day.toString(DayFormat); }

// --- Staff list --------------------------------------------------------------------------------

db::Statement PatientReports::consultants() {
    return {QStringLiteral("select EID, EmpName from Staff where isConsultant = 1 order by EmpName, EID"), {}};
}

db::Statement PatientReports::staffGrid(const StaffFilter &filter) {
    return staffRows(QStringLiteral("EID, EmpName, FName, Gender, DOH, ContactNo1, Designation, DepName, CategName, TypeName"), filter);
}

// The texts serve the headings only; which staff are listed depends on the codes and the status in
// the filter.
reports::ReportRequest PatientReports::staffReport(const StaffFilter &filter, const StaffChoiceTexts &texts) {
    const auto [first, second] = staffHeadings(filter, texts);
    return {reports::rptEmployees(),
            staffRows(QStringLiteral("EID, EmpName, DepName, Designation, DOH, ContactNo1, CategName"), filter),
            {{QStringLiteral("Label9"), first}, {QStringLiteral("Label10"), second}}};
}

// Repeats the tests of addStaffConditions, so a condition added there needs its wording here. The
// codes decide, not the texts: a text passed along with code 0 is not shown. With StaffStatus::All
// and no designation the second heading is empty.
std::pair<QString, QString> PatientReports::staffHeadings(const StaffFilter &filter, const StaffChoiceTexts &texts) {
    QString first, second;
    if (filter.category != 0) first += QStringLiteral(" Category :") + texts.category;
    if (filter.type != 0) first += QStringLiteral(", Type: ") + texts.type;
    if (filter.designation != 0) second += QStringLiteral(" Designation : ") + texts.designation;
    if (filter.status == StaffStatus::OnJob) second += QStringLiteral(", Status : Working");
    if (filter.status == StaffStatus::Left) second += QStringLiteral(", Status : Left");
    return {first, second};
}

// --- Patients ------------------------------------------------------------------------------------

namespace {

// Shared by the list and the report, so both show the same visits in the same order and differ
// only in their columns. Through the inner joins a visit appears only when its patient and its
// Staff row both exist. A patient with three visits in the period gives three rows.
db::Statement visitRows(db::Backend backend, const QString &columns, const PatientFilter &filter) {
    QString sql = QStringLiteral("select ") + columns +
                  QStringLiteral(" from Patients inner join PHistory on Patients.PID = PHistory.PID "
                                 "inner join Staff on PHistory.EID = Staff.EID "
                                 "where PHistory.RgDate >= ? and PHistory.RgDate <= ?");
    QVariantList params{filter.period.from, filter.period.to};
    if (filter.consultant != 0) {
        sql += QStringLiteral(" and PHistory.EID = ?");
        params << filter.consultant;
    }
    if (!filter.name.trimmed().isEmpty()) {
        // The condition and its value belong together: the helper writes the condition for the
        // backend in use, and likeContains prepares the text that goes with it. A name of spaces
        // alone is trimmed to nothing and adds no condition.
        sql += QStringLiteral(" and ") + db::likeContainsCondition(backend, QStringLiteral("Patients.PName"));
        params << db::likeContains(filter.name.trimmed());
    }
    return {sql + QStringLiteral(" order by PHistory.RgDate, PHistory.PRNo"), params};
}

}  // namespace

db::Statement PatientReports::patientList(const PatientFilter &filter) const {
    return visitRows(m_connection.backend(),
                     QStringLiteral("Patients.PID, Patients.PName, Patients.Gender, Patients.Address, Patients.PContactNo, "
                                    "PHistory.PRNo, PHistory.RgDate, Staff.EmpName"),
                     filter);
}

reports::ReportRequest PatientReports::patientReport(const PatientFilter &filter, const QString &consultantText) const {
    return {reports::rptPatients(),
            visitRows(m_connection.backend(),
                      QStringLiteral("Patients.PID, Patients.PName, Patients.Gender, Patients.PContactNo, PHistory.PRNo, "
                                     "PHistory.RgDate, Staff.EmpName"),
                      filter),
            {{QStringLiteral("Label9"), patientPeriodHeading(filter)}, {QStringLiteral("Label10"), patientChoiceHeading(filter, consultantText)}}};
}

// Sums the ledger lines by day and PR number: lines of 500 and 300 for one PR number on one day
// become one row with a TAmount of 800, and a line of the next day starts another row. The period
// is tested against the ledger day, not the registration day as in patientReport, so a visit
// registered before the period still appears if it was charged within it.
reports::ReportRequest PatientReports::amountReport(const PatientFilter &filter, const QString &consultantText, const QDate &today) const {
    const db::Backend b = m_connection.backend();
    QString sql = QStringLiteral("select PAccount.dat as Dat, PAccount.PRNO, QPatientRecord.PName, QPatientRecord.EmpName, "
                                 "%1 as TAmount, %2 as TDisc, %3 as TNet "
                                 "from PAccount inner join QPatientRecord on PAccount.PRNO = QPatientRecord.PRNo "
                                 "where PAccount.dat >= ? and PAccount.dat <= ?")
                      .arg(db::dialect::moneySum(b, QStringLiteral("PAccount.Amount")), db::dialect::moneySum(b, QStringLiteral("PAccount.Disc")),
                           db::dialect::moneySum(b, QStringLiteral("PAccount.AmountIn")));
    QVariantList params{filter.period.from, filter.period.to};
    if (filter.consultant != 0) {
        // This is the consultant on the ledger line, whereas visitRows tests the one on the visit.
        sql += QStringLiteral(" and PAccount.EID = ?");
        params << filter.consultant;
    }
    // The two names are grouped on because they are selected without an aggregate.
    sql += QStringLiteral(" group by PAccount.dat, PAccount.PRNO, QPatientRecord.PName, QPatientRecord.EmpName order by PAccount.dat, PAccount.PRNO");
    const QString second = filter.consultant != 0 ? QStringLiteral("Consultant :") + consultantText : patientChoiceHeading(filter, consultantText);
    return {reports::rptTestAmount(), {sql, params},
            {{QStringLiteral("Label6"), patientPeriodHeading(filter)},
             {QStringLiteral("Label15"), second},
             {QStringLiteral("lblDate"), QStringLiteral("Reporting Date :    ") + reportDay(today)}}};
}

QString PatientReports::patientPeriodHeading(const PatientFilter &filter) {
    return QStringLiteral("From Date : ") + reportDay(filter.period.from) + QStringLiteral(" To Date : ") + reportDay(filter.period.to);
}

QString PatientReports::patientChoiceHeading(const PatientFilter &filter, const QString &consultantText) {
    QString heading;
    if (filter.consultant != 0) heading += QStringLiteral("Consultant :") + consultantText;
    if (!filter.name.trimmed().isEmpty()) heading += QStringLiteral("      Name Like : ") + filter.name.trimmed();
    return heading;
}

// --- Consultant summary ---------------------------------------------------------------------

namespace {

// The request's consultant and period on QDocPatAcc.
void addSummaryConditions(const SummaryRequest &request, QString &sql, QVariantList &params) {
    addConsultantAndPeriod(request.consultant, request.period, QStringLiteral("EID"), QStringLiteral("Dat"), sql, params);
}

}  // namespace

// Clears the owner's rows, gathers the new ones in memory, inserts them together and reads them
// back. The delete must come first: the closing reads select by the same key and would otherwise
// return the previous run's rows too. The kind picks the queries: All runs all three, LabTests
// only the second, SpecialDiagnostics only the third.
report::Data PatientReports::consultantSummary(const SummaryRequest &request, const SummaryOwner &owner, const reports::ReadGrouped &read) const {
    const db::Backend b = m_connection.backend();
    const QString sums = QStringLiteral("count(ACTNO) as Cnt, %1 as Total").arg(db::dialect::moneySum(b, QStringLiteral("AmtRec")));
    // One key serves the delete and both closing reads, and the inserted rows carry the same three
    // values. The computer name must pass through deskKey in the key and in the rows alike, or the
    // reads could miss what was just written.
    const QVariantList key{owner.userId, frame::deskKey(owner.computerName), ConsultantSummaryFlag};

    db::Transaction tx(m_connection);
    m_connection.execute(QStringLiteral("delete from GenSummary where UID = ? and CompN = ? and FlagID = ?"), key);

    // The number counts every row read, kept or not, so a 32-bit counter: a summary may read
    // far more rows than a byte holds.
    qint32 id = FirstSummaryRow;
    QList<QVariantList> rows;
    // The counter is captured by reference and runs on from query to query: if the first returns
    // three rows and the second of them sums to zero, IDs 3 and 5 are stored and the next query
    // starts at 6. The SQL passed in must name its columns Total, Details and Cnt. An empty text
    // from groupOf drops the row.
    auto readRows = [&](const QString &sql, const QVariantList &params, const std::function<QString(const db::Result &)> &groupOf) {
        db::Result r = m_connection.query(sql, params);
        while (r.next()) {
            const QString group = groupOf(r);
            const db::Money total = db::Money::fromVariant(r.value(QStringLiteral("Total")));
            if (!group.isEmpty() && !total.isZero())
                rows << QVariantList{id, group, r.value(QStringLiteral("Details")), r.value(QStringLiteral("Cnt")).toLongLong(), total.toVariant(),
                                     owner.userId, frame::deskKey(owner.computerName), ConsultantSummaryFlag};
            ++id;
        }
    };

    if (request.kind == SummaryKind::All) {
        // The test on AmtRec stands in the where clause, so it drops single ledger lines before
        // they are summed: 500 and -200 under one description give a Total of 500. The two queries
        // below have no such test, and there the same lines give 300.
        QString sql = QStringLiteral("select ACTNO, Details, ") + sums + QStringLiteral(" from QDocPatAcc where ACTNO in (?, ?) and ") +
                      db::dialect::moneyRounded(b, QStringLiteral("AmtRec")) + QStringLiteral(" > 0");
        // The two accounts fill the first two placeholders, so they must be in the list before
        // addSummaryConditions appends its own values.
        QVariantList params{DoctorFeeAccount, OpdChargesAccount};
        addSummaryConditions(request, sql, params);
        readRows(sql + QStringLiteral(" group by ACTNO, Details order by ACTNO, Details"), params, [](const db::Result &r) {
            // The where clause lets only two accounts through, so whatever is not the doctor's fee
            // is OPD.
            return r.value(0).toInt() == DoctorFeeAccount ? QStringLiteral("Fee") : QStringLiteral("OPD");
        });
    }
    if (request.kind != SummaryKind::SpecialDiagnostics) {
        // Any account at this location counts as a laboratory test. ACTNO only splits the rows, so
        // one description booked under two accounts gives two lines.
        QString sql = QStringLiteral("select ACTNO, Details, ") + sums + QStringLiteral(" from QDocPatAcc where Loc = ?");
        QVariantList params{LaboratoryLoc};
        addSummaryConditions(request, sql, params);
        readRows(sql + QStringLiteral(" group by ACTNO, Details order by ACTNO, Details"), params,
                 [](const db::Result &) { return QStringLiteral("Lab Tests"); });
    }
    if (request.kind != SummaryKind::LabTests) {
        // ACTNO is selected and grouped on because the group name depends on it. A row of an
        // account other than the two named below gets an empty group and is left out, though it
        // still uses up a number.
        QString sql = QStringLiteral("select Loc, Details, ") + sums + QStringLiteral(", ACTNO from QDocPatAcc where Loc = ?");
        QVariantList params{SpecialDiagnosticsLoc};
        addSummaryConditions(request, sql, params);
        readRows(sql + QStringLiteral(" group by Loc, Details, ACTNO order by Details, ACTNO"), params, [](const db::Result &r) {
            const int account = r.value(QStringLiteral("ACTNO")).toInt();
            return account == XRayAccount                 ? QStringLiteral("X-Ray")
                   : account == SpecialDiagnosticsAccount ? QStringLiteral("Special Diagnostics")
                                                          : QString();
        });
    }

    // Without rows nothing is inserted, and the reads below find nothing because the old rows are
    // already deleted. The columns listed here follow the order in which readRows fills each row,
    // so the two must change together.
    if (!rows.isEmpty())
        db::insertRows(m_connection, QStringLiteral("GenSummary"),
                       {{QStringLiteral("ID"), db::Type::Integer}, {QStringLiteral("A1"), db::Type::Text}, {QStringLiteral("Details"), db::Type::Text},
                        {QStringLiteral("Nbr"), db::Type::Integer}, {QStringLiteral("Amount"), db::Type::Money},
                        {QStringLiteral("UID"), db::Type::Integer}, {QStringLiteral("CompN"), db::Type::Text},
                        {QStringLiteral("FlagID"), db::Type::Integer}},
                       rows);

    const QString owned = QStringLiteral(" from GenSummary where UID = ? and CompN = ? and FlagID = ?");
    // The groups come in order of name, Fee before Lab Tests before OPD, while the lines come by
    // ID and so keep the order of the queries above. The pair of A1 columns ties each line to its
    // group.
    report::Data data = read({QStringLiteral("select distinct A1") + owned + QStringLiteral(" order by A1"), key},
                             {QStringLiteral("select ID, A1, Details, Nbr, Amount") + owned + QStringLiteral(" order by ID"), key},
                             {{QStringLiteral("A1"), QStringLiteral("A1")}});
    tx.commit();
    return data;
}

// Counts visits, not different patients: someone registered three times in the period counts three
// times. The period applies to the registration day here but to the ledger day in
// consultantSummary, and the request's kind plays no part.
qint64 PatientReports::visitCount(const SummaryRequest &request) const {
    QString sql = QStringLiteral("select count(PID) from PHistory where 1 = 1");
    QVariantList params;
    addConsultantAndPeriod(request.consultant, request.period, QStringLiteral("EID"), QStringLiteral("RgDate"), sql, params);
    return m_connection.scalar(sql, params).toLongLong();
}

QString PatientReports::summaryConsultantHeading(const SummaryRequest &request) const {
    if (!request.consultant) return QStringLiteral("Consultant : All");
    // The left join keeps a consultant who has no designation; the heading then ends after the
    // name, without brackets. With an inner join such a consultant would yield no row and lose the
    // name as well.
    db::Result r = m_connection.query(QStringLiteral("select Staff.EmpName, Designations.Designation from Staff "
                                                     "left join Designations on Staff.DgID = Designations.DgID where Staff.EID = ?"),
                                      {*request.consultant});
    if (!r.next()) return QStringLiteral("Consultant : ");
    const QString designation = r.value(1).toString();
    return QStringLiteral("Consultant : ") + r.value(0).toString() + (designation.isEmpty() ? QString() : QStringLiteral(" (") + designation + u')');
}

QString PatientReports::summaryPeriodHeading(const SummaryRequest &request) {
    if (!request.period) return QStringLiteral("From : Start to End ");
    return QStringLiteral("From : ") + reportDay(request.period->from) + QStringLiteral("  To : ") + reportDay(request.period->to);
}

// Queries the connection for the consultant's name and the visit count but does not touch
// GenSummary, so it can be called before or after consultantSummary.
report::Layout PatientReports::consultantSummaryLayout(const SummaryRequest &request, const QDate &today) const {
    report::Layout r = reports::rptConsulAcc();
    r.control(QStringLiteral("Label1")).caption = summaryConsultantHeading(request);
    r.control(QStringLiteral("Label2")).caption = summaryPeriodHeading(request);
    r.control(QStringLiteral("Label11")).caption = QString::number(visitCount(request));
    r.control(QStringLiteral("lblDate")).caption = QStringLiteral("Reporting Date: ") + reportDay(today);
    return r;
}

// --- Admitted-patient summary ---------------------------------------------------------------

db::Statement PatientReports::admittedSummaryLines(const AdmittedFilter &filter) const {
    const db::Backend b = m_connection.backend();
    // LOC alone fixes the group, so this expression needs no place of its own in the group by.
    // Codes 3 and 18 share the name LABORATORY but stay separate lines, because the grouping is by
    // LOC.
    const QString group = QStringLiteral("case when PAccount.LOC in (3, 18) then 'LABORATORY' when PAccount.LOC = 4 then 'OPD' "
                                         "when PAccount.LOC = 5 then 'Bed Charges' when PAccount.LOC = 7 then 'Special Diagnostics' "
                                         "else 'Other Charges' end");
    // "Admitted <> 0" as the visits' partial index states it, so the join reads the few admitted
    // visits from that index and not every visit of ten years.
    QString sql = QStringLiteral("select PAccount.Details, PHistory.Admitted, PAccount.LOC as Loc, %1 as Amt, %2 as DSC, %3 as TAmount, %4 as Grp "
                                 "from PAccount inner join PHistory on PAccount.PRNO = PHistory.PRNo where PHistory.Admitted <> 0")
                      .arg(db::dialect::moneySum(b, QStringLiteral("PAccount.Amount")), db::dialect::moneySum(b, QStringLiteral("PAccount.Disc")),
                           db::dialect::moneySum(b, QStringLiteral("PAccount.AmountIn")), group);
    QVariantList params;
    addConsultantAndPeriod(filter.consultant, filter.period, QStringLiteral("PAccount.EID"), QStringLiteral("PAccount.dat"), sql, params);
    // The having clause works on the sum: charges of 500 and -500 under one description come to 0
    // and the line is left out. Ordering by Loc first is needed by admittedSummary, which finds
    // its groups by comparing neighbouring lines.
    sql += QStringLiteral(" group by PAccount.Details, PHistory.Admitted, PAccount.LOC having ") +
           db::dialect::moneySum(b, QStringLiteral("PAccount.Amount")) + QStringLiteral(" > 0 order by Loc, PAccount.Details, PHistory.Admitted");
    return {sql, params};
}

report::Data PatientReports::admittedSummary(const AdmittedFilter &filter) const {
    // The month's ledger meets the admitted visits in one hash: a worker's share of it is
    // smaller than what starting the workers costs a busy server.
    report::Table lines = report::readAsReport(m_connection, admittedSummaryLines(filter));
    // The groups are the charge groups the lines hold, each once in the lines' order of code:
    // taken from the lines, so that the period's ledger is joined and summed once, not again
    // for a statement of groups.
    const int loc = lines.indexOf(QStringLiteral("Loc")), grp = lines.indexOf(QStringLiteral("Grp"));
    report::Table groups({lines.columns.at(loc), lines.columns.at(grp)});
    // Comparing with the last group alone is enough because equal codes stand together. Lines with
    // Loc 3, 3, 4, 18 give the groups 3 LABORATORY, 4 OPD and 18 LABORATORY; unsorted lines would
    // repeat a group. Without lines there are no groups.
    for (const QVariantList &line : std::as_const(lines.rows))
        if (groups.rows.isEmpty() || groups.rows.last().at(0) != line.at(loc)) groups.append({line.at(loc), line.at(grp)});
    report::Data data(std::move(groups));
    // The lines are moved away here, so the groups must have taken their columns and values before
    // this point.
    data.nest(std::move(lines), {{QStringLiteral("Loc"), QStringLiteral("Loc")}, {QStringLiteral("Grp"), QStringLiteral("Grp")}});
    return data;
}

QString PatientReports::admittedPeriodHeading(const AdmittedFilter &filter) {
    if (!filter.period) return {};
    return QStringLiteral("From Date : ") + reportDay(filter.period->from) + QStringLiteral("  To : ") + reportDay(filter.period->to);
}

report::Layout PatientReports::admittedSummaryLayout(const AdmittedFilter &filter, const QString &consultantText) {
    report::Layout r = reports::rptAdmPatAcc1();
    r.control(QStringLiteral("Label3")).caption = admittedPeriodHeading(filter);
    // The caption is assigned even when no consultant is chosen, so an empty text replaces
    // whatever the layout carries.
    r.control(QStringLiteral("Label2")).caption = filter.consultant ? QStringLiteral("Consultant : ") + consultantText : QString();
    return r;
}

}  // namespace reception
