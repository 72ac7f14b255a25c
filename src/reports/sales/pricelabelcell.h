#pragma once
#include "platform/report/layout.h"

namespace reports {

// One price label inside a row of label stock, `width` mm wide from `x`: the heading at the
// top (hidden unless asked for), the bars, the code under them and the text line.
struct PriceLabelCell {
    QString heading;   // control names
    QString bars;
    QString code;
    QString text;
    QString barsField;  // bound columns
    QString codeField;
    QString textField;
};
void priceLabelCell(report::Section &detail, const PriceLabelCell &cell, double x, double width);

// The height of a label's cell and of the detail band that holds a row of them.
inline constexpr double PriceLabelHeight = 30;

}  // namespace reports
