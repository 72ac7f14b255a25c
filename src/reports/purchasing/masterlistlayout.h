#pragma once
// The layout the purchasing master lists share: the letterhead and the list's title, a page
// header with the page count, the date line (lblDate, set by the caller) and the column
// captions, one detail box per column (Text1, Text2, ... bound in the statement's order) and a
// report footer with the count of rows (Function1) beside its caption.
#include <initializer_list>

#include "platform/report/layout.h"

namespace reports {

struct MasterListColumn {
    const char *caption;
    double width;  // mm
};

report::Layout masterList(const QString &name, const QString &title, std::initializer_list<MasterListColumn> columns,
                          const QString &totalCaption);

// Where the count of rows stands in the footer; a list adds its own sums to its right.
inline constexpr double MasterListCountX = 60, MasterListCountWidth = 20;

}  // namespace reports
