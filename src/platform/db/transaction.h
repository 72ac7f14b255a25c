#pragma once
// One save, one transaction: everything written between construction and commit()
// stays or goes together. A Transaction opened while another is active joins it, so a
// posting procedure called inside a document save runs on the caller's transaction.
//
//   db::Transaction tx(conn);
//   conn.execute(...); conn.execute(...);
//   tx.commit();          // without this, the destructor rolls everything back
//
// A job that must have the database to itself (the year-end clearing) opens it alone
// (db::TransactionMode::Alone): the desks' transactions wait for it as a whole.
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
