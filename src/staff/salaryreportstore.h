#pragma once
// The salary sheet: every generated month's rows filtered by year, a range of months, the
// employees' category and designation and one employee; and one month's sheet as the monthly
// run prints it. The sheet is read from QStaff (one row per employee and generated month).
#include <QDate>
#include <QString>
#include <optional>

#include "platform/db/connection.h"
#include "platform/db/statement.h"
#include "reports/frame/reportrequest.h"
#include "staff/staffstanding.h"

namespace staff {

// A chosen list entry: its code and the name it shows; code 0 is the blank entry, no filter.
struct Pick {
    qint64 code = 0;
    QString name;
    bool blank() const { return code == 0; }
};

// The filters as the report screen holds them, with the typed employee number (blank: none)
// and the caption shown beside it.
struct SalaryFilter {
    Pick year;  // the year is its own code
    Pick fromMonth;
    Pick toMonth;
    Pick category;
    Pick designation;
    QString employee;
    QString employeeCaption;
};

struct MonthEntry {
    qint64 serial = 0;
    QString text;
};

class SalaryReportStore {
public:
    explicit SalaryReportStore(db::Connection &connection = db::mainConnection()) : m_connection(connection) {}

    // The newest open month; none when every month is closed or none was generated.
    std::optional<MonthEntry> openMonth();
    // "<name>  ( <designation> )" of the employee, as the report names him.
    QString employeeCaption(qint64 eid);

    // The list entries: the years that have months, the months and designations (the
    // categories are frame::staffCategories).
    static db::Statement years();
    static db::Statement months();
    static db::Statement designations();
    // Employees whose name holds the text: EID, EmpName, FName, Designation, Category.
    static db::Statement employeeSearch(const QString &text, StaffStanding standing);

    // The sheet's rows for the filters, by employee and month. A "To Month:" left blank is the
    // "From Month:".
    static db::Statement BuildSalaryQuery(const SalaryFilter &filter);
    // What the sheet covers, the five parts joined by "," (an empty part for a blank filter).
    static QString heading(const SalaryFilter &filter);

    static reports::ReportRequest salarySheet(const SalaryFilter &filter, const QDate &today, bool letterhead);
    // One month's sheet, as the monthly run prints it.
    static reports::ReportRequest monthSheet(const QString &month, const QDate &today, bool letterhead);

private:
    db::Connection &m_connection;
};

}  // namespace staff
