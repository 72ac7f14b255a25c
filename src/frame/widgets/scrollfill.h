#pragma once
// A grid filled from a statement a page at a time: the first page at once, the next ones as
// the user scrolls near the last row shown, until every row of the statement is in.
//
//   frame::FillGridAsScrolled(store.visitList(day), DG);
//
// The statement must end with an ORDER BY that gives every row one place (a unique key last):
// each page reads the statement again from the row after the last one shown. A long list reads
// each page from the last row's key instead, so that a page far down costs what the first does:
//
//   frame::FillGridAsScrolled([typed](const QVariantList &lastRow, int rows) {
//       return store.patientSearchPage(typed, lastRow, rows);    // lastRow empty: the first page
//   }, DG);
#include <QObject>
#include <QVariantList>
#include <functional>

#include "platform/db/statement.h"

namespace frame {

class FlexGrid;

// The statement of at most `rows` rows that follow `lastRow` (the last row read, its values as
// the statement gave them; empty for the first page).
using PageAfter = std::function<db::Statement(const QVariantList &lastRow, int rows)>;

class ScrollFill : public QObject {
    Q_OBJECT
public:
    // Enough rows for a screenful of the tallest grid; then a few hundred at a time.
    static constexpr int FirstPage = 100;
    static constexpr int NextPage = 300;

    ScrollFill(PageAfter pages, FlexGrid *grid, int nextPage);
    // Rebuilds the grid with the statement's first rows.
    bool fillFirst(int rows);
    // Appends the next page; false when the statement has no more rows.
    bool fetchMore();
    bool atEnd() const { return m_atEnd; }

private:
    bool fetch(int rows);
    void onScrolled(int value);

    PageAfter m_pages;
    FlexGrid *m_grid;
    int m_nextPage;
    qint64 m_shown = 0;
    QVariantList m_lastRow;
    bool m_atEnd = false;
};

// Rebuilds the grid from the statement's first rows and fetches the rest as the grid scrolls;
// a fill still going on in the grid is dropped. Failures are thrown as FillGrid throws them.
ScrollFill *FillGridAsScrolled(const db::Statement &statement, FlexGrid *grid, int firstPage = ScrollFill::FirstPage,
                               int nextPage = ScrollFill::NextPage);
// The same, each page read from the last row's key.
ScrollFill *FillGridAsScrolled(PageAfter pages, FlexGrid *grid, int firstPage = ScrollFill::FirstPage, int nextPage = ScrollFill::NextPage);

}  // namespace frame
