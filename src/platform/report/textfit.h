#pragma once
// How a text meets its box: measured as the painter sets it, drawn smaller, laid out in lines
// or ended in an ellipsis, so that a print shows every text whole or with a sign that it is not
// (layout.h says which texts do what).
#include <QString>
#include <QStringList>

#include "platform/report/document.h"
#include "platform/report/layout.h"

namespace report {

// Width in mm of a one-line text, as the painter sets it.
double textWidth(const QString &text, const Font &font);

// A text laid out within a width (mm) as the painter draws a text of several lines: broken at
// word boundaries, a word longer than the width wherever it must, and at its own line breaks.
QStringList textLines(const QString &text, const Font &font, double width);

// The distance in mm from one line of a font to the next.
double lineHeight(const Font &font);

// The ellipsis that ends a text cut short.
inline constexpr QChar Ellipsis = QChar(0x2026);

// Fits the text of a primitive made from the control into the control's box: a one-line field
// drawn smaller, then laid out in lines (or, when its band cannot grow, ended in an ellipsis); a
// free text laid out in lines. Gives how much taller than its box the text has grown (mm).
double fitText(Primitive &text, const Control &control, bool bandCanGrow);

}  // namespace report
