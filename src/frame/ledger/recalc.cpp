#include "frame/ledger/recalc.h"

#include "frame/ledger/accountids.h"
#include "frame/ledger/payabletotals.h"
#include "frame/ledger/supplierhold.h"
#include "platform/db/transaction.h"

namespace frame {

namespace {

NetQuantityCount &netQuantityCount() {
    static NetQuantityCount count;
    return count;
}

}  // namespace

void setNetQuantityCount(NetQuantityCount count) { netQuantityCount() = std::move(count); }

db::Money RecalcSupplierBalance(int supplierId, db::Connection &connection) {
    db::Transaction tx(connection);
    // His row first, as every writer of his payable holds it: the totals are then read after the
    // last of them committed, so a recount never stores a balance older than the journal.
    holdSuppliers({supplierId}, connection);
    // From the supplier's day totals: no journal page is read, however long his history. The
    // stored balance is the one the desks are given: whole units, so a supplier list read from
    // the table agrees with the desk that just saved.
    const db::Money balance = payableBalance(supplierId, connection).roundedToUnits();
    connection.execute(QStringLiteral("update Supplier set Balance = ? where SID = ?"), {balance.toVariant(), supplierId});
    tx.commit();
    return balance;
}

void RecalcSalaryBalance(int employeeId, db::Connection &connection) {
    struct Month {
        QVariant sno;
        db::Money total;
        db::Money paid;
        bool paidSet;
        db::Money previous;
        db::Money balance;
        bool balanceSet;
    };
    // All months or none: a balance half rewritten would carry a wrong figure forward.
    db::Transaction tx(connection);
    QList<Month> months;
    {
        db::Result r = connection.query(QStringLiteral("select SNO, Total, Paid, PrevT, Bal from MonthSalary where EID = ? order by SNO"), {employeeId});
        while (r.next())
            months.append({r.value(0), db::Money::fromVariant(r.value(1)), db::Money::fromVariant(r.value(2)), !r.value(2).isNull(),
                           db::Money::fromVariant(r.value(3)), db::Money::fromVariant(r.value(4)), !r.value(3).isNull() && !r.value(4).isNull()});
    }
    db::Money running;
    for (const Month &m : months) {
        const db::Money previous = running;
        running = previous + m.total - m.paid;
        // Months already right are left alone: a run over many years writes only what moved.
        if (m.paidSet && m.balanceSet && m.previous == previous && m.balance == running) continue;
        connection.execute(QStringLiteral("update MonthSalary set PrevT = ?, Paid = ?, Bal = ? where EID = ? and SNO = ?"),
                           {previous.toVariant(), m.paid.toVariant(), running.toVariant(), employeeId, m.sno});
    }
    tx.commit();
}

namespace {

// Whole packs as the view gives them (Null counts 0).
int packs(const QVariant &value) { return value.isNull() ? 0 : int(qRound64(value.toDouble())); }

}  // namespace

int RecalcStockQty(const QString &code, db::Connection &connection) {
    db::Transaction tx(connection);
    int quantity = 0, bonus = 0;
    {
        const NetQuantityCount &count = netQuantityCount();
        db::Result r = connection.query(count.item ? count.item(code)
                                                   : db::Statement{QStringLiteral("select NetQty, NetBon from QryNetQty where Code = ?"), {code}});
        if (r.next()) {
            quantity = packs(r.value(0));
            bonus = packs(r.value(1));
        }
    }
    connection.execute(QStringLiteral("update Stock set Qty = ?, Bonus = ? where Code = ?"), {quantity, bonus, code});
    tx.commit();
    return quantity + bonus;
}

int RecalcBatchStockQty(const QString &code, const QString &batch, db::Connection &connection) {
    db::Transaction tx(connection);
    int quantity = 0, bonus = 0;
    {
        const NetQuantityCount &count = netQuantityCount();
        db::Result r = connection.query(
            count.batch ? count.batch(code, batch)
                        : db::Statement{QStringLiteral("select NetQty, NetBon from QB1NetQty where Code = ? and Batch = ?"), {code, batch}});
        if (r.next()) {
            quantity = packs(r.value(0));
            bonus = packs(r.value(1));
        }
    }
    connection.execute(QStringLiteral("update BatchExpiry set Qty = ?, Bon = ? where Code = ? and Batch = ?"), {quantity, bonus, code, batch});
    tx.commit();
    return quantity + bonus;
}

}  // namespace frame
