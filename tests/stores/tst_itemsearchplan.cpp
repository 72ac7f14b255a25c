// On 100,000 items the server reads a one- or two-letter item search's first page in index
// order: no sort, and no more rows than the page and the one that tells a next page follows.
// Checked on the plan made for the values typed and on the one plan the server may keep for
// every value of a statement it holds prepared.
#include <QRegularExpression>
#include <QTest>

#include "frame/widgets/searchrows.h"
#include "platform/db/connection.h"
#include "platform/db/transaction.h"
#include "stores/itemsearch.h"
#include "support/plans.h"
#include "support/testdb.h"

class TestItemSearchPlan : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (testdb::backend() != db::Backend::Postgres) QSKIP("the embedded database's plans are checked in tst_itemsearch");
        testdb::fresh();
        db::Connection &c = db::mainConnection();
        // Names spread over the alphabet as a drug list is ("Bafk 4711"), as the benchmark has them.
        const QString names =
            "substr('ABCDEFGHIJKLMNOPRSTUVWZ', k % 23 + 1, 1) || substr('aeiouy', (k / 23) % 6 + 1, 1) || "
            "substr('bcdfghklmnprst', (k / 138) % 14 + 1, 1) || substr('aeiouy', (k / 1932) % 6 + 1, 1) || ' ' || k";
        db::Transaction tx(c);
        c.execute(QStringLiteral("insert into Stock (Code, Name, PType, Qty, Bonus) select 'I' || k, %1, 1, 0, 0 "
                                 "from generate_series(1, 100000) k").arg(names));
        c.execute(QStringLiteral("insert into StockIssued (IssID, Code, Name, PType, Pack, Qty, Units) select 1, 'I' || k, %1, 1, 1, 0, 0 "
                                 "from generate_series(1, 100000) k").arg(names));
        // An item whose code is a name's start ("Baba 1" coded "BA"): found by both, it keeps
        // the list's order.
        c.execute("update Stock set Code = 'BA' where Code = 'I1'");
        c.execute("update StockIssued set Code = 'BA' where Code = 'I1'");
        tx.commit();
        c.executeDirect("ANALYZE Stock");
        c.executeDirect("ANALYZE StockIssued");
    }

    void readInIndexOrder_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("atPoint");
        QTest::addColumn<bool>("generic");
        for (const bool generic : {false, true}) {
            const char *plan = generic ? "kept plan" : "planned for the value";
            QTest::addRow("one letter, %s", plan) << "B" << false << generic;
            QTest::addRow("two letters, %s", plan) << "bi" << false << generic;
            QTest::addRow("a code and a name start, %s", plan) << "ba" << false << generic;
            QTest::addRow("nothing typed, %s", plan) << "" << false << generic;
            QTest::addRow("one letter at a point, %s", plan) << "z" << true << generic;
            QTest::addRow("two letters at a point, %s", plan) << "Ba" << true << generic;
        }
    }
    void readInIndexOrder() {
        QFETCH(QString, typed);
        QFETCH(bool, atPoint);
        QFETCH(bool, generic);
        const db::Statement search = atPoint ? stores::pointSearch(1, typed) : stores::mainStoreSearch(typed);
        const db::Statement page = frame::statementPage(search, 0, frame::SearchRows::FirstPage + 1);
        const QString text = generic ? plans::genericPlan(page) : plans::customPlan(page);
        QVERIFY2(!text.contains("Sort"), qPrintable(text));
        const QRegularExpression scan(QStringLiteral("Index Scan using %1 on \\S+ \\(actual rows=(\\d+)")
                                          .arg(atPoint ? "ix_stockissued_issid_namekey_code" : "ix_stock_namekey_code"));
        const QRegularExpressionMatch m = scan.match(text);
        QVERIFY2(m.hasMatch(), qPrintable(text));
        QCOMPARE(m.captured(1).toInt(), frame::SearchRows::FirstPage + 1);
    }
};

QTEST_GUILESS_MAIN(TestItemSearchPlan)
#include "tst_itemsearchplan.moc"
