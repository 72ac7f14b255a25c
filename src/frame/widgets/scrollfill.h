#pragma once
// A grid filled from a statement a page at a time: the first page at once, the next ones as
// the user scrolls near the last row shown, until every row of the statement is in.
//
//   frame::FillGridAsScrolled(store.patientSearch(Text1->text()), DG);
//
// The statement must end with an ORDER BY that gives every row one place (a unique key last):
// each page reads the statement again from the row after the last one shown.
#include <QObject>

#include "platform/db/statement.h"

namespace frame {

class FlexGrid;

class ScrollFill : public QObject {
    Q_OBJECT
public:
    // Enough rows for a screenful of the tallest grid; then a few hundred at a time.
    static constexpr int FirstPage = 100;
    static constexpr int NextPage = 300;

    ScrollFill(db::Statement statement, FlexGrid *grid, int nextPage);
    // Rebuilds the grid with the statement's first rows.
    bool fillFirst(int rows);
    // Appends the next page; false when the statement has no more rows.
    bool fetchMore();
    bool atEnd() const { return m_atEnd; }

private:
    bool fetch(int rows);
    void onScrolled(int value);

    db::Statement m_statement;
    FlexGrid *m_grid;
    int m_nextPage;
    qint64 m_shown = 0;
    bool m_atEnd = false;
};

// Rebuilds the grid from the statement's first rows and fetches the rest as the grid scrolls;
// a fill still going on in the grid is dropped. Failures are thrown as FillGrid throws them.
ScrollFill *FillGridAsScrolled(const db::Statement &statement, FlexGrid *grid, int firstPage = ScrollFill::FirstPage,
                               int nextPage = ScrollFill::NextPage);

}  // namespace frame
