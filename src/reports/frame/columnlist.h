#pragma once
// The plain list layouts made from a list of columns (the banks, the expense heads, the
// suppliers, the companies, the issue points): the letterhead and the list's title, one
// caption (Label2, Label3, ...) and one detail box (Text1, Text2, ..., bound in the
// statement's order) per column, placed left to right by their widths; the date line
// (lblDate, set by the caller), the page count and, when a caption is given, the count of
// rows (Function1) in the report footer.
//
//   report::Layout r = reports::columnList("rptCompany", "COMPANIES  LIST", {{"Code", 15}, {"Name", 55}},
//                                          reports::ListHeading::PageAndDateOnEveryPage, "TOTAL:");
#include <initializer_list>

#include "platform/report/layout.h"

namespace reports {

struct ListColumn {
    const char *caption;
    double width;           // mm
    bool freeText = false;  // an address, a remark: as many lines as it takes
};

enum class ListHeading {
    DateUnderTitle,           // the date under the title once; the page count in every page's footer
    PageAndDateOnEveryPage,   // the page count and the date above the captions of every page
};

report::Layout columnList(const QString &name, const QString &title, std::initializer_list<ListColumn> columns, ListHeading heading,
                          const QString &countCaption = {});

// Where the count of rows stands in the footer; a list adds its own sums to its right.
inline constexpr double ListCountX = 60, ListCountWidth = 20;

}  // namespace reports
