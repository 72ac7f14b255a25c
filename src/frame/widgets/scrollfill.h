#pragma once
// A grid filled a page at a time as the user scrolls: the first page at once, the next ones as
// the user scrolls near the last row shown, until every row is in. Each page is read from the
// last row's place in the list (its key), so that a page far down costs what the first does:
//
//   frame::FillGridAsScrolled([&store, typed](const QVariantList &lastRow, int rows) {
//       return store.patientSearchPage(typed, lastRow, rows);    // lastRow empty: the first page
//   }, DG);
//
// The pages' statements must share one ORDER BY that gives every row one place (a unique key
// last), and the last row must carry that key.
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

// Rebuilds the grid from the first page and fetches the rest as the grid scrolls;
// a fill still going on in the grid is dropped. Failures are thrown as FillGrid throws them.
ScrollFill *FillGridAsScrolled(PageAfter pages, FlexGrid *grid, int firstPage = ScrollFill::FirstPage, int nextPage = ScrollFill::NextPage);
// The same for a statement whose rows carry no key to continue from: each page is read by its
// place in the list. A page far down then costs the rows before it, which a list of a few
// thousand rows can afford.
ScrollFill *FillGridAsScrolled(const db::Statement &statement, FlexGrid *grid, int firstPage = ScrollFill::FirstPage,
                               int nextPage = ScrollFill::NextPage);

}  // namespace frame
