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

namespace testsupport {

// Gives what the work gives.
template <class Work>
auto atOtherDesk(Work work) {
    const auto done = qScopeGuard([] { testdb::otherDeskDone(); });
    return work(testdb::otherDesk());
}

}  // namespace testsupport
