#pragma once
// What another desk does meanwhile, on a connection of its own, written as that desk's own
// store writes it (its save, its delete), while the screen under test keeps what it showed.
//
//   QVERIFY(!testsupport::atOtherDesk([](db::Connection &c) { return MasterListStore(c).remove(MasterList::IssuePoint, 4); }));

#include "platform/db/connection.h"
#include "support/testdb.h"

namespace testsupport {

// Gives what the work gives.
template <class Work>
auto atOtherDesk(Work work) {
    db::Connection other(QStringLiteral("otherdesk"));
    testdb::open(other);
    return work(other);
}

}  // namespace testsupport
