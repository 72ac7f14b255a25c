/*
 * Works out how wide a grid column must be to show its heading and its longest known value whole,
 * and gives that width only where it exceeds the one asked for.
 */
#include "frame/widgets/columnfit.h"

#include <QHeaderView>
#include <QStyle>
#include <QTableView>
#include <algorithm>

namespace frame {

int cellPixels(const QTableView *view, const QString &text) {
    // The item delegates keep PM_FocusFrameHMargin + 1 pixels clear on each side of the text.
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    return view->fontMetrics().horizontalAdvance(text) + 2 * margin + (view->showGrid() ? 1 : 0);
}

// Qt gives -1 for a section the header does not have; that counts as 0.
int headingPixels(const QTableView *view, int col) { return std::max(view->horizontalHeader()->sectionSizeHint(col), 0); }

int ColumnFits::pixels(const QTableView *view, int col, int given) const {
    const auto it = m_longest.constFind(col);
    if (it == m_longest.cend()) return given;
    int needed = headingPixels(view, col);
    // An empty longest form means only the heading has to fit.
    if (!it->isEmpty()) needed = std::max(needed, cellPixels(view, *it));
    return std::max(given, needed);
}

}  // namespace frame
