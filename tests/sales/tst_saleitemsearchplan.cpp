// On 100,000 items at the counter's point, the counter's item search lists (the sale's and the
// return's) read their first page in index order: no sort, and no more rows than the page and
// the one that tells a next page follows. Checked on the plan made for the values typed and on
// the one plan the server may keep for every value of a statement it holds prepared.
#include <QRegularExpression>
#include <QTest>

#include "frame/widgets/searchrows.h"
#include "platform/db/connection.h"
#include "platform/db/transaction.h"
#include "sales/salestore.h"
#include "stores/pointrebuild.h"
#include "support/plans.h"
#include "support/testdb.h"

Q_DECLARE_METATYPE(sales::Counter)

class TestSaleItemSearchPlan : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (testdb::backend() != db::Backend::Postgres) QSKIP("the embedded database's plans are checked through its index in tst_itemsearch");
        testdb::fresh();
        db::Connection &c = db::mainConnection();
        // Names spread over the alphabet as a drug list is ("Bafk 4711"), one item in fifty of
        // the other kind and one named "NIL" (both read past by the index scan's filter).
        db::Transaction tx(c);
        c.execute(QStringLiteral("insert into StockIssued (IssID, Code, Name, PType, Pack, Qty, Units, Retail, Cost, Stax) "
                                 "select ?, 'I' || k, case when k = 7 then 'NIL' else "
                                 "substr('ABCDEFGHIJKLMNOPRSTUVWZ', k % 23 + 1, 1) || substr('aeiouy', (k / 23) % 6 + 1, 1) || "
                                 "substr('bcdfghklmnprst', (k / 138) % 14 + 1, 1) || substr('aeiouy', (k / 1932) % 6 + 1, 1) || ' ' || k end, "
                                 "case when k % 50 = 0 then 2 else 1 end, 10, 3, 4, 12.5, 10, 0 from generate_series(1, 100000) k"),
                  {stores::SaleCounterPoint});
        // An item whose code is a name's start ("Baba 1" coded "BA"): found by both, it keeps
        // the list's order.
        c.execute("update StockIssued set Code = 'BA' where Code = 'I1'");
        tx.commit();
        c.executeDirect("ANALYZE StockIssued");
    }

    void readInIndexOrder_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<sales::Counter>("counter");
        QTest::addColumn<bool>("generic");
        for (const bool generic : {false, true}) {
            const char *plan = generic ? "kept plan" : "planned for the value";
            QTest::addRow("sale, one letter, %s", plan) << "B" << sales::Counter::Sale << generic;
            QTest::addRow("sale, two letters, %s", plan) << "bi" << sales::Counter::Sale << generic;
            QTest::addRow("sale, a code and a name start, %s", plan) << "ba" << sales::Counter::Sale << generic;
            QTest::addRow("sale, nothing typed, %s", plan) << "" << sales::Counter::Sale << generic;
            QTest::addRow("return, one letter, %s", plan) << "z" << sales::Counter::Return << generic;
            QTest::addRow("return, two letters, %s", plan) << "Ba" << sales::Counter::Return << generic;
        }
    }
    void readInIndexOrder() {
        QFETCH(QString, typed);
        QFETCH(sales::Counter, counter);
        QFETCH(bool, generic);
        const db::Statement page = frame::statementPage(sales::SaleStore().itemSearch(counter, typed, 1), 0, frame::SearchRows::FirstPage + 1);
        const QString text = generic ? plans::genericPlan(page) : plans::customPlan(page);
        QVERIFY2(!text.contains("Sort"), qPrintable(text));
        const QRegularExpression scan(QStringLiteral("Index Scan using ix_stockissued_issid_namekey_code on \\S+ \\(actual rows=(\\d+)"));
        const QRegularExpressionMatch m = scan.match(text);
        QVERIFY2(m.hasMatch(), qPrintable(text));
        QCOMPARE(m.captured(1).toInt(), frame::SearchRows::FirstPage + 1);
    }
};

QTEST_GUILESS_MAIN(TestSaleItemSearchPlan)
#include "tst_saleitemsearchplan.moc"
