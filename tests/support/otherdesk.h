#pragma once
// What another desk does meanwhile, on a connection of its own, written as that desk's own
// store writes it (its save, its delete), while the screen under test keeps what it showed.
//
//   QVERIFY(!testsupport::atOtherDesk([](db::Connection &c) { return MasterListStore(c).remove(MasterList::IssuePoint, 4); }));
//
// The desk ends its work as a closed connection would: nothing held, nothing set, nothing open.
// (On the server its session is kept for the next time, as new: see testdb::otherDesk.)

#include <QScopeGuard>

#include "platform/db/connection.h"
#include "support/testdb.h"

namespace testdb {

// The other desk's connection on the current database, for one piece of its work;
// otherDeskDone() ends that piece as a closed connection would. On the server its session is
// kept from piece to piece and case to case, as new each time (a new server session costs more
// here than most cases); on SQLite it is opened anew each time. (Defined in support/testdb.cpp.)
db::Connection &otherDesk();
void otherDeskDone();

}  // namespace testdb

namespace testsupport {

// Gives what the work gives.
template <class Work>
auto atOtherDesk(Work work) {
    const auto done = qScopeGuard([] { testdb::otherDeskDone(); });
    return work(testdb::otherDesk());
}

}  // namespace testsupport
