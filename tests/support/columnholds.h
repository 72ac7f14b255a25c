#pragma once
// Whether a grid's column shows a text whole at the size the program runs at: the text's width
// in the grid's font (a heading's in the font its header draws it in) against the column's
// width on screen. Each gives what is cut, for the failure message, or nothing.
//
//   QVERIFY2(testsupport::cutInColumn(grid, 3, "888888-88888").isEmpty(), ...);
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>

namespace testsupport {

inline QString cutInColumn(const QTableView *view, int col, const QString &text) {
    // The item delegates keep PM_FocusFrameHMargin + 1 clear each side; the grid line takes one.
    const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1) + 1;
    const int needed = QFontMetrics(view->font()).horizontalAdvance(text) + margins;
    if (!view->isColumnHidden(col) && needed <= view->columnWidth(col)) return {};
    return QStringLiteral("column %1: \"%2\" needs %3 px, has %4").arg(col).arg(text).arg(needed).arg(view->columnWidth(col));
}

inline QString cutHeading(const QTableView *view, int col) {
    const QHeaderView *header = view->horizontalHeader();
    const QVariant font = view->model()->headerData(col, Qt::Horizontal, Qt::FontRole);
    const QFont drawn = font.isValid() ? font.value<QFont>() : header->font();
    const QString heading = view->model()->headerData(col, Qt::Horizontal, Qt::DisplayRole).toString();
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const int needed = QFontMetrics(drawn).horizontalAdvance(heading) + margins;
    if (!view->isColumnHidden(col) && needed <= view->columnWidth(col)) return {};
    return QStringLiteral("heading %1 \"%2\" needs %3 px, has %4").arg(col).arg(heading).arg(needed).arg(view->columnWidth(col));
}

}  // namespace testsupport
