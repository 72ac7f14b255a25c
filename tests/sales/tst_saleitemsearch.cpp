// The counter's item search lists (the sale's and the return's) list exactly the rows, columns
// and order of the plain statement "(Code = ? or Name like ?) and IssID = ? and PType = ? and
// Name <> 'NIL' order by Name, Code", on both backends: one item kind of the counter's point
// only, the "NIL" item never, a code matching no name in its place, names apart by case or
// past ASCII, and wildcards typed literally.
#include <QTest>

#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/like.h"
#include "platform/db/transaction.h"
#include "sales/salestore.h"
#include "stores/pointrebuild.h"
#include "stores/stockvalue.h"
#include "support/itemnamecases.h"
#include "support/testdb.h"
#include "support/textrows.h"

Q_DECLARE_METATYPE(sales::Counter)

namespace {

db::Connection &conn() { return db::mainConnection(); }

// The lists as they were first written: every name tested with like, then sorted.
db::Statement plainSearch(sales::Counter counter, const QString &typed, int itemKind) {
    const db::Backend backend = conn().backend();
    const QString quantity =
        counter == sales::Counter::Sale
            ? db::dialect::concat({db::dialect::asText(backend, QStringLiteral("coalesce(Qty, 0)")), QStringLiteral("'('"),
                                   db::dialect::asText(backend, QStringLiteral("coalesce(Units, 0)")), QStringLiteral("')'")})
            : stores::unitsInStock(QStringLiteral("Qty"), QStringLiteral("Units"), QStringLiteral("Pack"));
    return {QStringLiteral("select Code, Name, Retail, Cost, Stax, %1 as Quantity, Pack, Location from StockIssued where (Code = ? or %2) "
                           "and IssID = ? and PType = ? and Name <> 'NIL' order by Name, Code")
                .arg(quantity, db::likeCondition(QStringLiteral("Name"))),
            {typed.trimmed(), db::likePrefix(typed), stores::SaleCounterPoint, itemKind}};
}

}  // namespace

class TestSaleItemSearch : public QObject {
    Q_OBJECT

private slots:
    // Every name at the counter, every third of another kind, with stock, prices and a place
    // that differ by row (one without packs); and each name at another point, never listed.
    void init() {
        testdb::fresh();
        db::Transaction tx(conn());
        int k = 0;
        for (const auto &[code, name] : itemnamecases::items()) {
            ++k;
            conn().execute("insert into StockIssued (IssID, Code, Name, PType, Pack, Qty, Units, Retail, Cost, Stax, Location) "
                           "values (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?)",
                           {stores::SaleCounterPoint, code, name, k % 3 == 0 ? 2 : 1, 10, k == 5 ? QVariant() : QVariant(k), k % 7, 10 + k,
                            8 + k, QStringLiteral("R%1").arg(k)});
            conn().execute("insert into StockIssued (IssID, Code, Name, PType, Pack, Qty, Units) values (?, ?, ?, 1, 1, 0, 0)",
                           {stores::SaleCounterPoint + 1, code, name});
        }
        tx.commit();
    }

    void listsAsThePlainStatementDoes_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<sales::Counter>("counter");
        QTest::addColumn<int>("itemKind");
        for (const auto &[name, typed] : itemnamecases::typedTexts())
            for (const sales::Counter counter : {sales::Counter::Sale, sales::Counter::Return})
                for (const int kind : {1, 2})
                    QTest::addRow("%s, %s, kind %d", name, counter == sales::Counter::Sale ? "sale" : "return", kind) << typed << counter << kind;
    }
    void listsAsThePlainStatementDoes() {
        QFETCH(QString, typed);
        QFETCH(sales::Counter, counter);
        QFETCH(int, itemKind);
        const QStringList expected = testsupport::textRows(plainSearch(counter, typed, itemKind));
        QCOMPARE(testsupport::textRows(sales::SaleStore().itemSearch(counter, typed, itemKind)), expected);
    }

    // The fixture tells the lists apart: the kind, the point and "NIL" each leave rows out, and
    // a code alone brings its item in.
    void theFixtureTellsTheCasesApart_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("itemKind");
        QTest::addColumn<QStringList>("codes");
        QTest::addRow("kind 1, blank before letters, code last") << "pan" << 1 << QStringList{"B2", "B1", "A1", "a10", "PAN"};
        QTest::addRow("kind 2") << "pan" << 2 << QStringList{"A2"};
        QTest::addRow("code before the names") << "zz" << 1 << QStringList{"ZZ", "z2"};
        QTest::addRow("NIL left out by name") << "nil" << 1 << QStringList{};
        QTest::addRow("a name past NIL") << "nil" << 2 << QStringList{"N1"};
        QTest::addRow("NIL left out by code") << "NIL1" << 1 << QStringList{};
    }
    void theFixtureTellsTheCasesApart() {
        QFETCH(QString, typed);
        QFETCH(int, itemKind);
        QFETCH(QStringList, codes);
        for (const sales::Counter counter : {sales::Counter::Sale, sales::Counter::Return}) {
            QStringList got;
            for (const QString &row : testsupport::textRows(sales::SaleStore().itemSearch(counter, typed, itemKind))) got << row.section(u'|', 0, 0);
            QCOMPARE(got, codes);
        }
    }
};

QTEST_MAIN(TestSaleItemSearch)
#include "tst_saleitemsearch.moc"
