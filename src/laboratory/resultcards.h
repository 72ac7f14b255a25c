#pragma once
// The print action of the result report desk: the card of the selected test's layout letter
// (A rptSingle, B rptMulti, C rptTestM, D rptTestMLR) with its header filled from the order,
// its letterhead as the option says, the group and line statements it prints, and the print
// counted.
// Nothing here needs a window; the desk renders and shows the job.
//
//   std::optional<laboratory::CardJob> job = laboratory::prepareResultCard(request);
//   if (job) ... frame::readGrouped(job->groups, job->lines, job->relate) ...
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

#include "laboratory/testreportstore.h"
#include "platform/db/connection.h"
#include "platform/db/statement.h"
#include "platform/report/data.h"
#include "platform/report/layout.h"

namespace laboratory {

struct CardRequest {
    qint64 labNo = 0;            // the desk's number box
    ListedTest selected;         // the selected row of the tests grid
    QList<ListedTest> listed;    // every row of the grid, in grid order
    QDate loadedOn;              // the day the order was loaded into the desk
    QString userName;
};

struct CardJob {
    QChar letter;
    report::Layout layout;       // captions filled
    db::Statement groups;
    db::Statement lines;
    report::Relation relate;     // group column, line column
};

// The required tests of a card: for A the selected test's name; for B, C and D the names of
// the grid's tests of that letter in grid order, joined by ", "; upper-cased.
QString RequiredTestsText(QChar letter, const ListedTest &selected, const QList<ListedTest> &listed);

// The card of the selected test's letter, its print counted (A and B: the printed test's
// rows; C and D: every test of that letter in the order). Nothing for a row without a letter
// A to D, and then nothing is counted.
std::optional<CardJob> prepareResultCard(const CardRequest &request, db::Connection &connection = db::mainConnection());

}  // namespace laboratory
