// The purchase desk's reads and the load's repairs: the supplier pick, the item look-ups with
// their "NIL" items left out, the batches in stock and the next card number.
#include <QTest>

#include "platform/db/like.h"
#include "platform/db/transaction.h"
#include "purchasing/purchasedeskstore.h"
#include "support/itemnamecases.h"
#include "support/stockfixtures.h"
#include "support/testdb.h"
#include "support/textrows.h"

using namespace purchasing;
using namespace stocktest;

namespace {

// Runs the statement and keeps one column as text in row order, so a comparison with the result
// checks the order and any duplicates as well as the values. The default is the first column,
// where the look-ups tested here give the code.
QStringList column(const db::Statement &statement, int c = 0) {
    QStringList values;
    db::Result r = conn().query(statement);
    while (r.next()) values << r.value(c).toString();
    return values;
}

// The item search list as it was first written: every name tested with like, then sorted.
db::Statement plainItemSearch(const QString &typed) {
    // The code must equal the trimmed text, while the name is matched on the text as typed, so the
    // two bound values differ. The 'NIL' test stands outside the brackets and so drops such an
    // item even when its code matches.
    return {QStringLiteral("select Code, Name, Retail, CDisc, TP, Cost, Stax, coalesce(Qty, 0) + coalesce(Bonus, 0) as Qty, "
                           "null as STP, null as Batch from Stock where (Code = ? or %1) and Name <> 'NIL' order by Name, Code")
                .arg(db::likePrefixCondition(conn().backend(), QStringLiteral("Name"))),
            {typed.trimmed(), db::likePrefix(typed)}};
}

}  // namespace

// Qt runs the private slots one by one, with init before each test row. A slot whose name ends in
// _data fills the table for the slot of the same name without that ending.
class TestPurchaseDeskStore : public QObject {
    Q_OBJECT

private slots:
    // Starts from a fresh database, so the tests may add and change items freely without seeing
    // each other's rows.
    void init() {
        testdb::fresh();
        for (const auto &[sid, name] : QList<QPair<int, QString>>{{7, "Ferozsons"}, {8, "Fazal Traders"}, {12, "Ali & Sons"}})
            conn().execute("insert into Supplier (SID, Name, Address) values (?, ?, 'Lahore')", {sid, name});
    }

    // Supplier 0 is expected in each row except the one where the text is an existing code, which
    // gives that supplier alone.
    void supplierSearch_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("a code no name starts with") << "12" << QStringList{"12"};
        QTest::newRow("a name prefix with supplier 0") << "F" << QStringList{"0", "7", "8"};
        QTest::newRow("one name") << "ferozs" << QStringList{"0", "7"};
        // If the percent sign worked as a wildcard, suppliers 7, 8 and 12 would be listed too.
        QTest::newRow("wildcards are plain text") << "%" << QStringList{"0"};
        QTest::newRow("an apostrophe") << "Ali's" << QStringList{"0"};
        QTest::newRow("nothing typed lists all") << "" << QStringList{"0", "7", "8", "12"};
    }
    void supplierSearch() {
        QFETCH(QString, typed);
        QFETCH(QStringList, codes);
        QCOMPARE(column(PurchaseDeskStore::supplierSearch(typed)), codes);
    }

    void loadRepairsFillMissingPacksAndTradePrices() {
        item("A1");
        item("A2");
        // The trade price should be filled from the retail price: 85 percent of 10.01 is 8.5085,
        // which rounds to the 8.51 expected below.
        conn().execute("update Stock set Qty = null, Retail = 10.01, TP = null where Code = 'A1'");
        // A price already present has to survive. The same 85 percent would give 85.00 here, so a
        // result of 70.00 shows that it was left alone.
        conn().execute("update Stock set Retail = 100, TP = 70 where Code = 'A2'");
        PurchaseDeskStore("PurchM").repairItems();
        QCOMPARE(intAt("select Qty from Stock where Code = 'A1'"), 0);
        QCOMPARE(db::Money::fromVariant(conn().scalar("select TP from Stock where Code = 'A1'")).toString(), QStringLiteral("8.51"));
        QCOMPARE(db::Money::fromVariant(conn().scalar("select TP from Stock where Code = 'A2'")).toString(), QStringLiteral("70.00"));
    }

    void itemLookUps() {
        item("PAN500", "Panadol");
        item("PAN650", "Panadol Extra");
        item("X1", "NIL");
        item("AMX", "Amoxil");
        // PAN650 stays out of group 4, so the group list below must leave it out although its name
        // starts like that of PAN500.
        conn().execute("update Stock set GID = 4 where Code in ('PAN500', 'AMX')");
        PurchaseDeskStore store("PurchM");
        QCOMPARE(column(store.itemQuery("pan")), (QStringList{"PAN500", "PAN650"}));
        // An exact code does not bring the item back either: X1 exists but is named "NIL".
        QCOMPARE(column(store.itemQuery("X1")), QStringList{});
        QCOMPARE(column(store.itemQuery("N")), QStringList{});  // "NIL" is never offered
        QCOMPARE(store.itemsMatching("amx").size(), 1);
        QCOMPARE(column(store.itemSearch("Panadol E")), QStringList{"PAN650"});
        QCOMPARE(column(PurchaseDeskStore::sameGroup("AMX")), (QStringList{"AMX", "PAN500"}));
        QVERIFY(store.itemExists("amx"));
        QVERIFY(!store.itemExists("NONE"));
    }

    // The item search list gives the rows, columns and order of the plain statement, whatever
    // is typed: names apart by case or past ASCII, a code matching no name, "NIL" left out.
    void itemSearchListsAsThePlainStatementDoes_data() { itemnamecases::typedCases(); }
    void itemSearchListsAsThePlainStatementDoes() {
        QFETCH(QString, typed);
        int k = 0;
        for (const auto &[code, name] : itemnamecases::items()) {
            item(code, name);
            ++k;
            // The figures differ by item and mostly by column, so swapped columns or rows show up.
            // For k = 5 the quantity is null and the bonus 2; the list must then show 2, not null.
            conn().execute("update Stock set Retail = ?, CDisc = ?, TP = ?, Cost = ?, Stax = ?, Qty = ?, Bonus = ? where Code = ?",
                           {10 + k, k % 4, 9 + k, 8 + k, k % 2, k == 5 ? QVariant() : QVariant(k), k % 3, code});
        }
        const QStringList expected = testsupport::textRows(plainItemSearch(typed));
        QCOMPARE(testsupport::textRows(PurchaseDeskStore("PurchM").itemSearch(typed)), expected);
    }

    // A look-up reads while another desk's save holds the item (its recount is that save's):
    // it neither waits for the save nor writes the item's packs.
    void lookUpsOnlyReadWhileADeskHoldsTheItem() {
        item("AMX", "Amoxil", 1, 4, 1);
        // The purchase lines hold 6 and 2 packs, but the item's own figures are not recounted
        // here. A look-up that recounted would change the zeros checked at the end.
        purchase("AMX", "B1", 6, 2);
        db::Connection other(QStringLiteral("other desk"));
        testdb::open(other);
        // Stays open until the test ends, and is declared after its connection so that it is
        // destroyed first.
        db::Transaction held(other);
        // Changes no value, yet as a write it makes the open transaction hold the item.
        other.execute("update Stock set Name = Name where Code = 'AMX'");
        PurchaseDeskStore store("PurchM");
        QCOMPARE(column(store.itemQuery("AMX")), QStringList{"AMX"});
        QCOMPARE(store.itemsMatching("amx").size(), 1);
        QCOMPARE(column(store.itemSearch("Amox")), QStringList{"AMX"});
        QCOMPARE(intAt("select Qty from Stock where Code = 'AMX'"), 0);  // as the item was made
        QCOMPARE(intAt("select Bonus from Stock where Code = 'AMX'"), 0);
    }

    void batchesInStockInBatchOrder() {
        item("AMX", "Amoxil");
        // Batch Bk gets k packs and expires on the first of month k, except that B3 gets none. B2
        // therefore expires on 1 February 2027, as checked below.
        for (int k = 1; k <= 8; ++k) batch("AMX", QStringLiteral("B%1").arg(k), k == 3 ? 0 : k, 0, QDate(2027, k, 1));
        item("NEW");
        PurchaseDeskStore store("PurchM");
        for (int k = 1; k <= 8; ++k) conn().execute("update BatchExpiry set Qty = OpQty where Code = 'AMX'");
        const auto batches = store.batchesInStock("AMX");
        QVERIFY(batches);
        QCOMPARE(batches->size(), 7);  // B3 holds nothing
        QCOMPARE(batches->first().batch, QStringLiteral("B1"));
        // With B3 left out the list runs B1, B2, B4, so the third place holds B4.
        QCOMPARE(batches->at(2).batch, QStringLiteral("B4"));
        // A known item without batches gives an empty list, an unknown code gives no value at all.
        // Callers have to test for a value before reading the list.
        QVERIFY(store.batchesInStock("NEW")->isEmpty());
        QVERIFY(!store.batchesInStock("NONE"));
        QCOMPARE(store.batch("AMX", "B2")->expiry, QDate(2027, 2, 1));
        QVERIFY(!store.batch("AMX", "B99"));
    }

    void nextCardNumber() {
        PurchaseDeskStore store("PurchM");
        QCOMPARE(store.nextCardNumber(), 1);
        conn().execute("insert into PurchM (RNDT, SID) values ('A', 7)");
        QCOMPARE(store.nextCardNumber(), 2);
        // Numbers are counted per table: the card just added to PurchM does not move the first
        // number of PRetM.
        QCOMPARE(PurchaseDeskStore("PRetM").nextCardNumber(), 1);
    }
};

// Supplies main for this test class. The moc file is included below because a class with Q_OBJECT
// is defined in this source file and not in a header.
QTEST_MAIN(TestPurchaseDeskStore)
#include "tst_purchasedeskstore.moc"
