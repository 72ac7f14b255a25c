#pragma once
// Two desks writing at the same moment: desk 2 gets a connection of its own and starts once
// desk 1 has done its work inside an open transaction on the main connection; desk 1 commits
// only when desk 2 is seen waiting for its locks, so the race really happened whatever the
// machine's speed.
//
//   const bool blocked = testsupport::raceTwoDesks([&] { save(db::mainConnection()); },
//                                                  [&](db::Connection &c) { save(c); });
//   QVERIFY2(blocked, "desk 2 never waited for desk 1");
#include <QScopeGuard>
#include <functional>
#include <future>
#include <thread>

#include "platform/db/connection.h"
#include "platform/db/transaction.h"
#include "support/blockeddesk.h"
#include "support/testdb.h"

namespace testsupport {

// Gives whether desk 2 waited for desk 1; what desk 2 threw is thrown again once it is done.
inline bool raceTwoDesks(const std::function<void()> &desk1, const std::function<void(db::Connection &)> &desk2) {
    std::promise<void> ready, done;
    std::promise<bool> start;  // false: desk 1 failed, desk 2 does nothing
    std::thread second([&, go = start.get_future()]() mutable {
        bool isReady = false;
        try {
            db::Connection c(QStringLiteral("desk2"));
            testdb::open(c);
            testsupport::reportWaits(c);
            ready.set_value();
            isReady = true;
            if (go.get()) desk2(c);
            done.set_value();
        } catch (...) {
            if (!isReady) ready.set_value();
            done.set_exception(std::current_exception());
        }
    });
    bool started = false;
    // Desk 2 is joined however this ends; let go without saving when desk 1 never got through.
    const auto joinSecond = qScopeGuard([&] {
        if (!started) start.set_value(false);
        second.join();
    });
    ready.get_future().wait();
    bool blocked = false;
    {
        db::Transaction first(db::mainConnection());
        desk1();
        start.set_value(true);
        started = true;
        blocked = testsupport::waitForABlockedDesk();
        first.commit();
    }
    done.get_future().get();
    return blocked;
}

}  // namespace testsupport
