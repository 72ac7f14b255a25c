/*
 * Takes the common staff list and adds what this report needs: a session line, date formats and a
 * record count. staffList must run first, because the later steps reach into the bands and boxes
 * it made.
 */
#include "reports/staff/rptCalHolidays.h"

#include "reports/staff/stafflist.h"

namespace reports {

report::Layout rptCalHolidays() {
    using namespace report;
    Layout r = staffList(QStringLiteral("rptCalHolidays"), QStringLiteral("Calendar Holidays"),
                         {{QStringLiteral("SNO"), 15},
                          {QStringLiteral("Description"), 75},
                          {QStringLiteral("From Date"), 32},
                          {QStringLiteral("To Date"), 32},
                          {QStringLiteral("Session"), 36}});
    r.section(sections::ReportHeader).label(QStringLiteral("Label7"), QStringLiteral("Session : "), {0, 31, 100, 5}).bold();
    // The two dates are the third and fourth columns, hence these box names.
    for (const char *date : {"Text3", "Text4"}) r.control(QString::fromLatin1(date)).format = QStringLiteral("d MMM yyyy");
    // The rule spans the 190 mm that the five columns add up to.
    r.reportFooter(8)
        .line(QStringLiteral("Line2"), 0, 1, 190, 1)
        .label(QStringLiteral("Label8"), QStringLiteral("Total Records:"), {0, 2, 40, 5}).bold()
        .count(QStringLiteral("Function1"), {40, 2, 20, 5}).bold();
    return r;
}

}  // namespace reports
