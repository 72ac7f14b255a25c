/*
 * Turns the salary report's filters into a query, a heading and a report request, and supplies the
 * statements behind the screen's lists. BuildSalaryQuery and heading read the same SalaryFilter
 * and must treat blank entries alike, or the heading would describe other rows than those printed;
 * salarySheet joins the two. monthSheet takes no filters and reads MonthSalary directly. Only
 * openMonth and employeeCaption query the connection themselves; the other methods hand back
 * statements or requests.
 */
#include "staff/salaryreportstore.h"

#include "frame/ledger/journallisting.h"
#include "platform/db/like.h"
#include "reports/staff/rptSalary.h"

namespace staff {

namespace {

// monthSheet selects the same columns in the same order, with name in place of EmpName. Both feed
// rptSalary, so a column added here is likely needed there too.
const QString SheetColumns =
    QStringLiteral("EID, EmpName, Pay, PrevC, Pother, DAdv, DOP, Dother, Total, Dys, GPay, PrevT, Paid, Bal, Mont");

QString sheetReportingDate(const QDate &today) { return frame::reportingDate(today, QStringLiteral("Reporting Date : ")); }

}  // namespace

std::optional<MonthEntry> SalaryReportStore::openMonth() {
    db::Result r = m_connection.query(QStringLiteral("select SNO, Mont from MonthCrt where Clos = 0 order by SNO desc"));
    if (!r.next()) return std::nullopt;
    return MonthEntry{r.value(0).toLongLong(), r.value(1).toString()};
}

// An unknown number still gives the brackets with nothing between them but spaces, not an empty
// text.
QString SalaryReportStore::employeeCaption(qint64 eid) {
    db::Result r = m_connection.query(QStringLiteral("select EmpName, Designation from QStaff2 where EID = ?"), {eid});
    const bool found = r.next();
    return (found ? r.value(0).toString() : QString()) + QStringLiteral("  ( ") + (found ? r.value(1).toString() : QString()) +
           QStringLiteral(" )");
}

db::Statement SalaryReportStore::years() { return {QStringLiteral("select distinct Yr from MonthCrt order by Yr"), {}}; }

db::Statement SalaryReportStore::months() { return {QStringLiteral("select SNO, Mont from MonthCrt order by SNO"), {}}; }

db::Statement SalaryReportStore::designations() {
    return {QStringLiteral("select DgID, Designation from Designations order by DgID"), {}};
}

// A standing other than Active or NonActive adds no condition, so employees of both kinds are
// listed.
db::Statement SalaryReportStore::employeeSearch(const QString &text, StaffStanding standing) {
    QString sql = QStringLiteral("select EID, EmpName, FName, Designation, CategName as Category from QStaff2 where ") +
                  db::likeCondition(QStringLiteral("EmpName"));
    if (standing == StaffStanding::Active) sql += QStringLiteral(" and act = 1");
    if (standing == StaffStanding::NonActive) sql += QStringLiteral(" and act = 0");
    return {sql + QStringLiteral(" order by EmpName"), {db::likeContains(text.trimmed())}};
}

db::Statement SalaryReportStore::BuildSalaryQuery(const SalaryFilter &filter) {
    // The condition that is always true lets each filter below append its own "and". Values are
    // added in the order of their question marks, so a filter's text and its parameter must stay
    // together.
    QString sql = QStringLiteral("select ") + SheetColumns + QStringLiteral(" from QStaff where 1 = 1");
    QVariantList params;
    if (!filter.year.blank()) {
        sql += QStringLiteral(" and SchSession = ?");
        params << filter.year.code;
    }
    // The range compares serials, not month names. From 14 with a blank end gives sno 14 to 14; an
    // end chosen without a start is ignored, and an end below the start finds no rows.
    if (!filter.fromMonth.blank()) {
        const Pick &to = filter.toMonth.blank() ? filter.fromMonth : filter.toMonth;
        sql += QStringLiteral(" and sno >= ? and sno <= ?");
        params << filter.fromMonth.code << to.code;
    }
    if (!filter.category.blank()) {
        sql += QStringLiteral(" and Cid = ?");
        params << filter.category.code;
    }
    if (!filter.designation.blank()) {
        sql += QStringLiteral(" and dgid = ?");
        params << filter.designation.code;
    }
    // Text that is not a number converts to 0, so the filter stays in force and looks for EID 0.
    if (!filter.employee.trimmed().isEmpty()) {
        sql += QStringLiteral(" and EID = ?");
        params << filter.employee.trimmed().toLongLong();
    }
    return {sql + QStringLiteral(" order by EID, sno"), params};
}

// Blank filters keep their place as empty parts: the year 2025 alone gives "Schsession=2025,,,,".
QString SalaryReportStore::heading(const SalaryFilter &filter) {
    QStringList parts;
    parts << (filter.year.blank() ? QString() : QStringLiteral("Schsession=") + QString::number(filter.year.code));
    // The same fallback as in BuildSalaryQuery, so a single month is shown as both ends of the
    // range.
    const Pick &to = filter.toMonth.blank() ? filter.fromMonth : filter.toMonth;
    parts << (filter.fromMonth.blank() ? QString()
                                       : QStringLiteral(" From :") + filter.fromMonth.name.trimmed() + QStringLiteral(" To : ") + to.name.trimmed());
    parts << (filter.category.blank() ? QString() : QStringLiteral(" Categ : ") + filter.category.name.trimmed());
    parts << (filter.designation.blank() ? QString() : QStringLiteral(" Desig : ") + filter.designation.name.trimmed());
    parts << (filter.employee.trimmed().isEmpty() ? QString() : QStringLiteral(" Emp Name :") + filter.employeeCaption);
    return parts.join(u',');
}

reports::ReportRequest SalaryReportStore::salarySheet(const SalaryFilter &filter, const QDate &today, bool letterhead) {
    reports::ReportRequest request{reports::rptSalary(), BuildSalaryQuery(filter),
                                   {{QStringLiteral("Label2"), heading(filter)}, {QStringLiteral("Label4"), sheetReportingDate(today)}}};
    request.heading = letterhead;
    request.logo = letterhead;
    return request;
}

// The month is bound as given, without trimming, so it must match the stored text.
reports::ReportRequest SalaryReportStore::monthSheet(const QString &month, const QDate &today, bool letterhead) {
    reports::ReportRequest request{
        reports::rptSalary(),
        {QStringLiteral("select EID, name, Pay, PrevC, Pother, Dadv, DOP, Dother, Total, Dys, GPay, PrevT, Paid, Bal, Mont"
                        " from MonthSalary where Mont = ? order by EID"),
         {month}},
        {{QStringLiteral("Label2"), QStringLiteral("Salary Details for the Month of : ") + month},
         {QStringLiteral("Label4"), sheetReportingDate(today)}}};
    request.heading = letterhead;
    request.logo = letterhead;
    return request;
}

}  // namespace staff
