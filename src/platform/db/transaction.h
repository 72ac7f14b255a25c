#pragma once
// One save, one transaction: everything written between construction and commit()
// stays or goes together. A Transaction opened while another is active joins it, so a
// posting procedure called inside a document save runs on the caller's transaction.
//
//   db::Transaction tx(conn);
//   conn.execute(...); conn.execute(...);
//   tx.commit();          // without this, the destructor rolls everything back
//
// A job that must have the database to itself (the year-end clearing, a change of the schema)
// runs through db::runAlone: the desks' transactions wait for it as a whole while it runs, and
// not while it waits.
#include <functional>

#include "platform/db/connection.h"

namespace db {

// Inside a transaction: other writers of the tables wait until it ends, readers go on (for a
// refill or rebuild that rewrites them whole). Nothing to do on SQLite, whose write
// transaction already excludes every other writer.
void holdTablesForWriting(Connection &connection, const QStringList &tables);

// Inside a transaction: PostgreSQL plans the rest of it as a report's read of a month's rows,
// which a desk runs while the other desks work: without parallel workers (on a shared server
// their start and their fight for cores cost more than they save), and with room to sort the
// month in memory, never less than the server gives. Nothing on SQLite.
void planAsReport(Connection &connection);

class Transaction {
public:
    explicit Transaction(Connection &connection = mainConnection(), TransactionMode mode = TransactionMode::Shared);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;
    void commit();

private:
    Connection &m_connection;
    bool m_done = false;
};

// Runs work in one transaction alone (TransactionMode::Alone) and commits it. It waits for what
// runs without holding up the desks longer than it must: for the transactions under way it waits
// at the gate (Connection::beginAlone), queueing there once at most, for a while
// (ConnectionSettings::aloneQueueMs), those begun meanwhile waiting for it; holding the gate, while
// every desk's transaction waits for it, it waits for a lock a moment (AloneMomentMs), and while
// the server's autovacuum is at work in the database past the server's deadlock check by that
// moment, so that the autovacuum in its way is cancelled. What still holds a table after that (a
// read outside any transaction: a report's, a list's, the backup's; a VACUUM someone typed) makes
// it put everything back, let the desks go on and run the whole work again a little later. Past
// the connection's aloneWaitSeconds it gives up with ErrorKind::StillRunning, saying what it
// waited for, nothing of the work done. What it met is the connection's aloneTurn(). Inside a
// transaction already open it joins it and waits as Connection::begin does.
void runAlone(Connection &connection, const std::function<void()> &work);

// A read in a transaction of its own that PostgreSQL plans as a report's (see planAsReport);
// gives what read() gives.
template <typename Read>
auto readAsReport(Connection &connection, Read read) {
    Transaction t(connection);
    planAsReport(connection);
    auto rows = read();
    t.commit();
    return rows;
}

}  // namespace db
