#pragma once
// The columns of the stock lists, left to right by their widths: one head (Label2, Label3 ...)
// and one detail box (Text1, Text2 ..., bound to the statement's columns in order) per column,
// and in the report footer "Total :" with the sums (Function1 ...) of the columns that name
// the statement's column they add up.
//
//   addStockColumns(r, {{"Date", 24, "dd-MMM-yyyy"}, {"Qty", 15, "#,##0", "Qty"}});
#include <initializer_list>

#include "platform/report/layout.h"

namespace reports {

struct StockColumn {
    const char *head;
    double width;                 // mm
    const char *format = nullptr; // numbers and dates; right-aligned unless a date
    const char *sum = nullptr;    // the statement's column the footer adds up
    bool freeText = false;        // an explanation: as many lines as it takes
};

void addStockColumns(report::Layout &layout, std::initializer_list<StockColumn> columns);

}  // namespace reports
