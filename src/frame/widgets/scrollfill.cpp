#include "frame/widgets/scrollfill.h"

#include <QHeaderView>
#include <QScrollBar>
#include <memory>

#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/searchrows.h"

namespace frame {

namespace {
// Rows left below the view when the next page is read: it is in before the user reaches it.
constexpr int Margin = 20;

}  // namespace

ScrollFill::ScrollFill(PageAfter pages, FlexGrid *grid, int nextPage)
    : QObject(grid), m_pages(std::move(pages)), m_grid(grid), m_nextPage(qMax(1, nextPage)) {
    setObjectName(QStringLiteral("scrollFill"));
    connect(grid->verticalScrollBar(), &QScrollBar::valueChanged, this, &ScrollFill::onScrolled);
}

bool ScrollFill::fillFirst(int rows) {
    m_shown = 0;
    m_lastRow.clear();
    m_atEnd = false;
    const QSignalBlocker quiet(m_grid->verticalScrollBar());
    return fetch(qMax(1, rows));
}

bool ScrollFill::fetch(int rows) {
    // One row more than the page tells whether another page follows.
    const int got = AppendGridRows(m_pages(m_lastRow, rows + 1), m_grid, m_shown == 0, rows, &m_lastRow);
    m_shown += qMin(got, rows);
    m_atEnd = got <= rows;
    return got > 0;
}

bool ScrollFill::fetchMore() {
    if (m_atEnd) return false;
    return fetch(m_nextPage);
}

void ScrollFill::onScrolled(int value) {
    if (m_atEnd) return;
    const QScrollBar *bar = m_grid->verticalScrollBar();
    const int rowHeight = qMax(1, m_grid->verticalHeader()->defaultSectionSize());
    if (bar->maximum() - value <= Margin * rowHeight || value >= bar->maximum()) fetchMore();
}

ScrollFill *FillGridAsScrolled(PageAfter pages, FlexGrid *grid, int firstPage, int nextPage) {
    delete grid->findChild<ScrollFill *>(QStringLiteral("scrollFill"), Qt::FindDirectChildrenOnly);
    auto *fill = new ScrollFill(std::move(pages), grid, nextPage);
    try {
        fill->fillFirst(firstPage);
    } catch (...) {
        delete fill;
        throw;
    }
    return fill;
}

ScrollFill *FillGridAsScrolled(const db::Statement &statement, FlexGrid *grid, int firstPage, int nextPage) {
    auto shown = std::make_shared<qint64>(0);
    // Each page asks one row more than it appends (see ScrollFill::fetch); the last page asks no more.
    PageAfter pages = [statement, shown](const QVariantList &lastRow, int rows) {
        if (lastRow.isEmpty()) *shown = 0;
        db::Statement page = statementPage(statement, *shown, rows);
        *shown += rows - 1;
        return page;
    };
    return FillGridAsScrolled(std::move(pages), grid, firstPage, nextPage);
}

}  // namespace frame
