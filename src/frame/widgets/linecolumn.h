#pragma once
// How one column of a document's lines grid shows a field of the document's own line struct:
// its caption, width in twips (0 hides it), alignment, and the kind of value it holds, which
// decides how the value turns into text (only on the screen: the lines keep the typed value).
//
//   frame::fieldColumn("Qty", 1620, frame::AlignCentreLeft, frame::CellKind::Count, &VoucherLine::qty);
//   frame::numberColumn<VoucherLine>("S.No", 570, frame::AlignTopCentre);
//   frame::LineColumn<VoucherLine>{.caption = "Net", .width = 1200, .kind = frame::CellKind::Money,
//                                  .value = [](const VoucherLine &l) { return QVariant::fromValue(l.net()); }};
#include <QString>
#include <QVariant>
#include <functional>
#include <type_traits>

#include "frame/data/storedcolumn.h"
#include "frame/widgets/cellalignment.h"

namespace frame {

enum class CellKind {
    Number,   // the line number (the column's value function is not used)
    Text,     // a QString
    Money,    // a db::Money, shown with two decimals
    Percent,  // a db::Percent (or a number), shown with up to four decimals, trailing zeros dropped
    Count,    // a whole count (qint64)
};

// The text a cell of the kind shows for the value (an empty value shows nothing).
QString cellText(CellKind kind, const QVariant &value);

template <class Line>
struct LineColumn {
    QString caption;
    int width = 0;  // twips
    Qt::Alignment alignment = AlignCentreLeft;
    CellKind kind = CellKind::Text;
    std::function<QVariant(const Line &)> value = nullptr;
    // How the cell is shown when not by its kind alone (an expiry month, a blank for zero).
    std::function<QString(const Line &)> text = nullptr;
    // An editable column (a discount typed on a listed line): takes the typed text into the line,
    // false when the rules refuse it (the line keeps its value). Only digits are typed into a
    // money or count column. Lines the lines' lock holds take no edit (EntryLines::setLocked).
    std::function<bool(Line &, const QString &typed)> set = nullptr;
    // The column an editable text column's typed text is stored into: its cells take no more
    // than it holds. An editable text column that names none takes no typing.
    StoredColumn stores{nullptr, nullptr};
};

// The line-number column.
template <class Line>
LineColumn<Line> numberColumn(const QString &caption, int width, Qt::Alignment alignment = AlignCentreLeft) {
    return {.caption = caption, .width = width, .alignment = alignment, .kind = CellKind::Number};
}

// A column showing one field of the line as it is.
template <class Line, class T>
LineColumn<Line> fieldColumn(const QString &caption, int width, Qt::Alignment alignment, CellKind kind, T Line::*field) {
    return {.caption = caption,
            .width = width,
            .alignment = alignment,
            .kind = kind,
            .value = [field](const Line &line) { return QVariant::fromValue(line.*field); }};
}

// The column made editable through the setter.
template <class Line>
LineColumn<Line> editable(LineColumn<Line> column, std::type_identity_t<std::function<bool(Line &, const QString &typed)>> set) {
    column.set = std::move(set);
    return column;
}

}  // namespace frame
