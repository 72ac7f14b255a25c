#include "reports/staff/rptSalary.h"

#include "reports/frame/letterhead.h"

namespace reports {

namespace {

struct Column {
    const char *caption;
    const char *box;     // the detail text box under the caption
    const char *summed;  // the column the footer sums under it; nullptr: none
    double width;        // millimetres
    bool figure;         // a number, right-aligned
};

// Left to right as printed; the boxes are declared in this order, which binds them by position.
// "Days" stands after "Total" on paper although its box Text7 was made before the deductions'.
// The columns fill the landscape page; the name takes its last millimetre to hold 30 letters.
const Column Columns[] = {
    {"EID", "Text1", nullptr, 12, false},      {"Name", "Text2", nullptr, 41, false},      {"Pay", "Text3", "Pay", 18, true},
    {"P.Crd", "Text4", "PrevC", 16, true},     {"Other", "Text5", "Pother", 16, true},     {"D.Adv", "Text8", "DAdv", 16, true},
    {"D.O.Pay", "Text9", "DOP", 16, true},     {"D.Other", "Text10", "Dother", 16, true},  {"Total", "Text11", "Total", 20, true},
    {"Days", "Text7", nullptr, 10, true},      {"Gr. Pay", "Text12", "GPay", 18, true},    {"Previous", "Text13", "PrevT", 20, true},
    {"Paid", "Text14", "Paid", 18, true},      {"Balance", "Text15", "Bal", 20, true},     {"Month", "Text16", nullptr, 20, false},
};

}  // namespace

report::Layout rptSalary() {
    using namespace report;
    Layout r(QStringLiteral("rptSalary"), QStringLiteral("Salary Sheet"), PageSetup::a4Landscape());
    const double width = r.page().printableWidth();
    letterhead(r.reportHeader(44), 0, width)
        .label(QStringLiteral("Label3"), QStringLiteral("S ALARY SHEET"), {0, 24, width, 7}).size(12).bold().center()
        .label(QStringLiteral("Label2"), QString(), {0, 32, width - 70, 5}).bold().freeText()
        .label(QStringLiteral("Label4"), QStringLiteral("Reporting Date :"), {width - 70, 32, 70, 5}).right();

    Section &heading = r.pageHeader(8);
    Section &detail = r.detail(5);
    Section &footer = r.reportFooter(8);
    footer.line(QStringLiteral("Line2"), 0, 0.5, width, 0.5).label(QStringLiteral("Label20"), QStringLiteral("TOTALS:"), {0, 2, 40, 5}).bold();
    double x = 0;
    int k = 0;
    for (const Column &c : Columns) {
        const bool amount = c.figure;
        // Words after a right-aligned figure keep a gap from it.
        const double inset = amount || k == 0 ? 0 : 2;
        heading.label(QStringLiteral("Label%1").arg(k + 5), QString::fromLatin1(c.caption), {x + inset, 1, c.width - inset - (amount ? 1 : 0), 5}).bold();
        if (amount) heading.right();
        detail.text(QString::fromLatin1(c.box), {x + inset, 0, c.width - inset - (amount ? 1 : 0), 5});
        if (amount) detail.format(QStringLiteral("0")).right();
        if (c.summed)
            footer.sum(QStringLiteral("Function%1").arg(k + 1), QString::fromLatin1(c.summed), {x, 2, c.width - 1, 5})
                .format(QStringLiteral("0")).right().bold();
        x += c.width;
        ++k;
    }
    heading.line(QStringLiteral("Line1"), 0, 7, width, 7);
    r.pageFooter(6).label(QStringLiteral("Label30"), QStringLiteral("Page {page} of {pages}"), {width - 60, 1, 60, 5}).right();
    return r;
}

}  // namespace reports
