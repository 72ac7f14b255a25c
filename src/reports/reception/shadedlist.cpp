/*
 * Builds a register from a list of column descriptions, so that a new list needs no layout code.
 * One pass over the columns adds a caption to the grey band and a box to the detail at the same x,
 * which keeps the two aligned.
 */
#include "reports/reception/shadedlist.h"

#include "reports/frame/letterhead.h"
#include "reports/frame/pagenumbers.h"

namespace reports {

report::Layout shadedList(const QString &name, const QString &title, std::initializer_list<ShadedColumn> columns) {
    using namespace report;
    Layout r(name, title, PageSetup::a4());

    letterhead(r.reportHeader(44))  // Section4
        .label(QStringLiteral("Label1"), title, {0, 24, 190, 7}).size(12).bold().center()
        .label(QStringLiteral("Label9"), QString(), {0, 32, 190, 5}).bold().shrink()
        .label(QStringLiteral("Label10"), QString(), {0, 38, 190, 5}).bold().shrink();

    Section &band = r.pageHeader(8);  // Section2
    band.box(QStringLiteral("Shape1"), {0, 0.5, 190, 7}).fill(QColor(220, 220, 220));
    Section &detail = r.detail(5);  // Section1
    double x = 1, secondX = 0;
    int n = 1;
    for (const ShadedColumn &c : columns) {
        // Label1 is the title, so captions start at Label2. Seven columns reach Label8; an eighth
        // would take the name Label9, already used by a heading line.
        band.label(QStringLiteral("Label%1").arg(n + 1), QString::fromUtf8(c.caption), {x, 1.5, c.width, 5}).bold();
        detail.text(QStringLiteral("Text%1").arg(n), {x, 0, c.width, 5});
        // Format and shrink act on the box just added, so they must follow its text call.
        if (c.format) detail.format(QString::fromLatin1(c.format));
        if (c.shrink) detail.shrink();
        if (n == 2) secondX = x;
        // Widths 12 and 42 give x = 1, 14 and 57. Nothing checks the sum against the 190 mm band.
        x += c.width + 1;
        ++n;
    }

    addPageNumbers(r);  // Section3

    r.reportFooter(8)  // Section5
        .line(QStringLiteral("Line1"), 0, 0.5, 190, 0.5)
        .label(QStringLiteral("Label11"), QStringLiteral("Total :"), {secondX, 1.5, 20, 5}).bold()
        .count(QStringLiteral("Function1"), {secondX + 20, 1.5, 20, 5}).format(QStringLiteral("#,##0")).bold();
    return r;
}

}  // namespace reports
