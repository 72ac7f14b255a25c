/*
 * Prints one employee's record as captioned boxes in two columns. A table gives the caption,
 * format and grid place of each box, and one loop turns every entry into a label and a text box.
 * The table's order decides the binding, while column and line decide only the place on paper.
 */
#include "reports/staff/rptEmpMain.h"

#include "reports/frame/letterhead.h"

namespace reports {

namespace {

// One entry yields a caption and the box beside it.
struct Box {
    const char *label;
    // An empty string leaves the value without a format; it must not be null, since the loop reads
    // its first character.
    const char *format;
    int column;  // 0 left, 1 right
    int line;
    bool freeText = false;  // a remark, an address: as many lines as it takes
};

// In the statement's column order; where each stands on the page.
const Box Boxes[] = {
    {"Emp ID:", "", 0, 0},        {"Emp Name::", "", 0, 1},      {"Father Name:", "", 0, 2},
    {"Gender:", "", 0, 3},        {"CNIC:", "", 0, 4},           {"BPS:", "", 0, 5},
    {"D.O. Birth:", "d MMMM yyyy", 0, 6}, {"D.O.Hiring:", "d.MMMM yyyy", 0, 7},
    {"Contact #1", "", 0, 8},     {"Contact #2", "", 0, 9},      {"Designation:", "", 1, 0},
    {"Department:", "", 1, 1},    {"Staff Category:", "", 1, 2}, {"Duty Type:", "", 1, 3},
    {"Academic:", "", 1, 4},      {"Professional:", "", 1, 5},   {"Specialization:", "", 1, 6},
    {"D.O.Departure:", "d MMMM yyyy", 1, 7}, {"Remarks:", "", 1, 8, true}, {"Dep Remarks:", "", 1, 9, true},
    {"Is on Roll:", "", 0, 10},   {"Address:", "", 1, 10, true},
};

}  // namespace

report::Layout rptEmpMain() {
    using namespace report;
    Layout r(QStringLiteral("rptEmpMain"), QStringLiteral("Employee Information"), PageSetup::a4());
    letterhead(r.reportHeader(38))
        .label(QStringLiteral("Label1"), QStringLiteral("Employee Information"), {0, 24, 190, 7}).size(12).bold().center()
        .label(QStringLiteral("lblDate"), QStringLiteral("Reporting Date :"), {0, 32, 190, 5}).right();

    // The right column's boxes run from 96 + 32 = 128 to 188 mm. Eleven lines of 9 mm plus 4 give
    // a band of 103 mm; a twelfth line needs a larger factor.
    constexpr double lineHeight = 9, labelWidth = 32, boxWidth = 60, columnWidth = 96;
    Section &detail = r.detail(11 * lineHeight + 4);
    int k = 0;
    for (const Box &b : Boxes) {
        ++k;
        const double x = b.column * columnWidth, y = 2 + b.line * lineHeight;
        // Numbered one ahead of its box because Label1 is the title.
        detail.label(QStringLiteral("Label%1").arg(k + 1), QString::fromUtf8(b.label), {x, y, labelWidth, 5}).bold();
        detail.text(QStringLiteral("Text%1").arg(k), {x + labelWidth, y, boxWidth, 5});
        if (*b.format) detail.format(QString::fromLatin1(b.format));
        if (b.freeText) detail.freeText();
    }
    r.pageFooter(6).label(QStringLiteral("Label40"), QStringLiteral("Page {page} of {pages}"), {130, 1, 60, 5}).right();
    return r;
}

}  // namespace reports
