/*
 * Lays out a month's attendance as a grid: id, name and 31 day columns. One lambda makes the
 * heading cell and the detail box of a column from the same position and width, which keeps them
 * aligned. The day columns don't depend on the month, so a shorter month still prints all 31.
 */
#include "reports/staff/rptStaffAtt.h"

#include "reports/frame/letterhead.h"

namespace reports {

report::Layout rptStaffAtt() {
    using namespace report;
    Layout r(QStringLiteral("rptStaffAtt"), QStringLiteral("Staff Attendance"), PageSetup::a4Landscape());
    const double width = r.page().printableWidth();
    // 14 + 56 + 31 * 6.5 = 271.5 mm across the landscape page; even half a millimetre more per day
    // adds 15.5.
    constexpr double idWidth = 14, nameWidth = 56, dayWidth = 6.5;
    letterhead(r.reportHeader(44), 0, width)
        .label(QStringLiteral("Label1"), QStringLiteral("Staff Attendance"), {0, 24, width, 7}).size(12).bold().center()
        .label(QStringLiteral("lblDate"), QString(), {width - 60, 31, 60, 5}).right()
        .label(QStringLiteral("Label24"), QStringLiteral("Session : "), {0, 31, 150, 5}).bold()
        .label(QStringLiteral("Label3"), QStringLiteral("Month:"), {0, 37, 150, 5}).bold();

    Section &heading = r.pageHeader(6);
    Section &detail = r.detail(5);
    // The heading is a ruled grid; each row is underlined only, which keeps a thousand rows
    // quick to lay out (a box per cell doubled the work).
    auto column = [&](int k, const QString &caption, double x, double w) {
        // Numbers from 100 up keep these labels clear of the named ones, such as Label1, Label3,
        // Label98 and Label99.
        heading.box(QStringLiteral("Shape%1").arg(k + 1), {x, 0, w, 6})
            .label(QStringLiteral("Label%1").arg(k + 100), caption, {x, 0.5, w, 5}).bold().center();
        // Here the column index is passed along with the name. The box is half a millimetre
        // narrower on both sides than its cell.
        detail.text(QStringLiteral("Field%1").arg(k + 1), k, {x + 0.5, 0, w - 1, 5});
        // Names stay left-aligned; ids and day marks are centred.
        if (k != 1) detail.center();
    };
    column(0, QStringLiteral("E.Id"), 0, idWidth);
    column(1, QStringLiteral("Name"), idWidth, nameWidth);
    // Day 1 is index 2, after id and name. Day 31 is index 32: Field33, starting at 70 + 30 * 6.5
    // = 265 mm.
    for (int day = 1; day <= 31; ++day)
        column(day + 1, QString::number(day), idWidth + nameWidth + (day - 1) * dayWidth, dayWidth);
    // Drawn at the bottom of the 5 mm band, as wide as all the columns together.
    detail.line(QStringLiteral("Line1"), 0, 5, idWidth + nameWidth + 31 * dayWidth, 5).pen(0.1);

    // The total is a count of records, not a sum of attendance.
    r.reportFooter(8)
        .label(QStringLiteral("Label99"), QStringLiteral("TOTAL:"), {0, 2, 25, 5}).bold()
        .count(QStringLiteral("Function1"), {25, 2, 20, 5}).bold();
    r.pageFooter(6).label(QStringLiteral("Label98"), QStringLiteral("Page {page} of {pages}"), {width - 60, 1, 60, 5}).right();
    return r;
}

}  // namespace reports
