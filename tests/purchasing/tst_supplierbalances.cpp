// The supplier balances statement adds each supplier's payable lines exactly, Null as 0, and
// leaves out the lines of other titles that name the supplier.
#include <QTest>

#include "frame/ledger/accountids.h"
#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "purchasing/supplierstore.h"
#include "support/testdb.h"

class TestSupplierBalances : public QObject {
    Q_OBJECT

    static void line(int title, int supplier, const QVariant &dr, const QVariant &cr) {
        db::mainConnection().execute("insert into AccTransactions (AccTID, PerID, DR, CR) values (?, ?, ?, ?)", {title, supplier, dr, cr});
    }

private slots:
    void init() { testdb::fresh(); }

    void balancesAreExactPerSupplier() {
        auto &c = db::mainConnection();
        c.execute("insert into Supplier (SID, Name, Address, ACCTID) values (7, 'Getz', 'A', 104), (8, 'Ferozsons', 'B', 104)");
        // 0.10 + 0.20 owed and 0.30 paid: settled to the cent, not a binary remainder.
        line(frame::PayableAccount, 7, QVariant(), 0.10);
        line(frame::PayableAccount, 7, 0, 0.20);
        line(frame::PayableAccount, 7, 0.30, QVariant());
        line(frame::PurchasesAccount, 7, 999, 0);  // another title naming the supplier
        line(frame::PayableAccount, 8, 0, 1234.56);
        db::Result r = c.query(purchasing::SupplierStore::balances());
        QList<QStringList> rows;
        while (r.next())
            rows << QStringList{r.value(0).toString(), db::Money::fromVariant(r.value(3)).toString(), db::Money::fromVariant(r.value(4)).toString(),
                                db::Money::fromVariant(r.value(5)).toString()};
        QCOMPARE(rows, (QList<QStringList>{{"7", "0.30", "0.30", "0.00"}, {"8", "0.00", "1234.56", "1234.56"}}));
        QCOMPARE(c.scalar(QStringLiteral("select count(*) from (%1) s where Balance <> 0").arg(purchasing::SupplierStore::balances().sql)).toInt(), 1);
    }
};

QTEST_GUILESS_MAIN(TestSupplierBalances)
#include "tst_supplierbalances.moc"
