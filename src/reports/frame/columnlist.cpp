/*
 * Turns a list of columns into a complete A4 list layout. The heading choice decides where the
 * date and page count go, and that in turn sets the band heights and the y of the captions. One
 * pass over the columns then adds a caption and a detail box for each, keeping both at the same x.
 */
#include "reports/frame/columnlist.h"

#include "reports/frame/letterhead.h"
#include "reports/frame/pagenumbers.h"

namespace reports {

report::Layout columnList(const QString &name, const QString &title, std::initializer_list<ListColumn> columns, ListHeading heading,
                          const QString &countCaption) {
    using namespace report;
    Layout r(name, title, PageSetup::a4());
    const bool everyPage = heading == ListHeading::PageAndDateOnEveryPage;
    Section &top = letterhead(r.reportHeader(everyPage ? 32 : 38));
    top.label(QStringLiteral("Label1"), title, {0, everyPage ? 24.0 : 23.0, 190, 7}).size(12).bold().center();
    if (!everyPage) top.label(QStringLiteral("lblDate"), QStringLiteral("Date:"), {0, 31, 190, 5}).right();

    Section &header = r.pageHeader(everyPage ? 15 : 8);
    if (everyPage)
        header.label(QStringLiteral("Label20"), QStringLiteral("Page #:  {page} of {pages}"), {0, 1, 60, 5})
            .label(QStringLiteral("lblDate"), QStringLiteral("Date:"), {130, 1, 60, 5})
            .right();
    const double captionTop = everyPage ? 8 : 1;
    Section &detail = r.detail(5);
    double x = 0;
    int n = 1;
    // Captions number one ahead of the boxes because Label1 is the title: widths 15 and 55 give
    // Label2 and Text1 at x 0, then Label3 and Text2 at 15. The widths should total at most 190,
    // the length of the ruled line.
    for (const ListColumn &c : columns) {
        header.label(QStringLiteral("Label%1").arg(n + 1), QString::fromUtf8(c.caption), {x, captionTop, c.width, 5}).bold();
        detail.text(QStringLiteral("Text%1").arg(n), {x, 0, c.width, 5});
        if (c.freeText) detail.freeText();
        x += c.width;
        ++n;
    }
    header.line(QStringLiteral("Line1"), 0, captionTop + 6, 190, captionTop + 6);
    if (!everyPage) addPageNumbers(r);

    // An empty caption leaves out the whole report footer, Function1 included.
    if (!countCaption.isEmpty())
        r.reportFooter(9)
            .line(QStringLiteral("Line2"), 0, 0.5, 190, 0.5)
            .label(QStringLiteral("Label9"), countCaption, {0, 2, ListCountX, 5}).bold()
            .count(QStringLiteral("Function1"), {ListCountX, 2, ListCountWidth, 5}).bold();
    return r;
}

}  // namespace reports
