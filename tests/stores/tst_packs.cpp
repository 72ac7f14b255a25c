// Packs and loose units are whole numbers: a fractional count is refused where it is typed,
// and an item's main-store packs always equal the sum of its batches'.
#include <QTest>

#include "frame/core/modules.h"
#include "frame/ledger/recalc.h"
#include "platform/db/connection.h"
#include "stores/netquantity.h"
#include "stores/packcount.h"
#include "support/testdb.h"

namespace {

db::Connection &conn() { return db::mainConnection(); }

// A stock document line: kind, batch, paid packs, bonus packs.
struct Doc {
    QString kind;  // purchase, return, issue, issue return
    QString batch;
    int packs, bonus;
};

// Any kind other than the three named falls through to an issue return, so a misspelt kind would
// count as packs coming back to the main store. Only purchases and purchase returns carry bonus
// packs; for an issue or its return the bonus of the Doc is not written.
void write(const Doc &d, int serial) {
    if (d.kind == "purchase")
        conn().execute("insert into Purchase (sno, CODE, Batch, Qty, Bon, Crd) values (?, 'ITEM1', ?, ?, ?, 1)", {serial, d.batch, d.packs, d.bonus});
    else if (d.kind == "return")
        conn().execute("insert into PReturn (sno, CODE, Batch, Qty, Bon, Crd) values (?, 'ITEM1', ?, ?, ?, 1)", {serial, d.batch, d.packs, d.bonus});
    else if (d.kind == "issue")
        conn().execute("insert into IssueDet (sno, Code, Batch, Qty, IssNo) values (?, 'ITEM1', ?, ?, 1)", {serial, d.batch, d.packs});
    else
        conn().execute("insert into IssRetDet (sno, Code, Batch, Qty, IRNo) values (?, 'ITEM1', ?, ?, 1)", {serial, d.batch, d.packs});
}

}  // namespace

// The metatype lets QFETCH carry a list of Doc through a QVariant. The macro specialises a Qt
// template, so it has to stand at global scope, after the unnamed namespace is closed.
Q_DECLARE_METATYPE(QList<Doc>)

class TestPacks : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each data row, not just once for each test function, so every row
    // can insert ITEM1 again and start its serials at 1.
    void init() { testdb::fresh(); }

    void typedCounts_data() {
        QTest::addColumn<bool>("units");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("error");
        const QString wholePacks = QStringLiteral("Packs are counted whole: type the part of a pack as loose units.");
        QTest::newRow("whole packs") << false << " 12 " << 12 << "";
        QTest::newRow("blank is none") << false << "" << 0 << "";
        // The value decides, not the way it is written: "3.0" has a point but no fraction and is
        // read as 3, while "1.001" is refused however small its fraction is.
        QTest::newRow("whole written with a point") << false << "3.0" << 3 << "";
        QTest::newRow("half a pack") << false << "2.5" << 0 << wholePacks;
        QTest::newRow("a thousandth of a pack") << false << "1.001" << 0 << wholePacks;
        QTest::newRow("negative") << false << "-1" << 0 << "The quantity must not be negative.";
        QTest::newRow("not a number") << false << "2 packs" << 0 << "The quantity must be a number.";
        QTest::newRow("loose units") << true << "7" << 7 << "";
        QTest::newRow("half a unit") << true << "0.5" << 0 << "Loose units are counted whole.";
    }
    // A refused text must give the value 0 together with its error, so "2.5" may not come back as
    // 2 or 3. The ok() flag is checked against the error to keep the two from disagreeing.
    void typedCounts() {
        QFETCH(bool, units);
        QFETCH(QString, typed);
        QFETCH(int, value);
        QFETCH(QString, error);
        const stores::Count count = units ? stores::readUnits(typed) : stores::readPacks(typed);
        QCOMPARE(count.error, error);
        QCOMPARE(count.ok(), error.isEmpty());
        QCOMPARE(count.value, value);
    }

    void documentLinesHoldWholeCounts_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        for (const char *table : {"Purchase", "PReturn", "TempPurch", "TempPR", "PurchaseTemp"})
            for (const char *column : {"Qty", "Bon"}) QTest::addRow("%s.%s", table, column) << table << column;
        for (const char *table : {"Invoice", "InvoiceR", "TempInv", "TempInvR", "ConsumeDet", "TempCons"})
            for (const char *column : {"Qty", "Units"}) QTest::addRow("%s.%s", table, column) << table << column;
        for (const char *table : {"IssueDet", "IssRetDet", "TempIssue", "TempIssRet"}) QTest::addRow("%s.Qty", table) << table << "Qty";
    }
    // The check reads the declared schema, not stored rows, so a column changed to a fractional
    // type fails here even where no document has used it yet.
    void documentLinesHoldWholeCounts() {
        QFETCH(QString, table);
        QFETCH(QString, column);
        const db::Schema schema = frame::Modules::instance().schema();
        const db::TableDef *def = schema.findTable(table);
        QVERIFY(def);
        const db::ColumnDef *c = def->findColumn(column);
        QVERIFY(c);
        QCOMPARE(int(c->type), int(db::Type::Integer));
    }

    // Whatever the mix of whole-pack documents, the item's figure is the sum of its batches'.
    void itemEqualsTheSumOfItsBatches_data() {
        QTest::addColumn<QList<Doc>>("docs");
        QTest::newRow("two batches bought") << QList<Doc>{{"purchase", "B1", 3, 0}, {"purchase", "B2", 2, 1}};
        QTest::newRow("every kind of document")
            << QList<Doc>{{"purchase", "B1", 10, 2}, {"purchase", "B2", 5, 0}, {"return", "B1", 1, 1}, {"issue", "B1", 4, 0},
                          {"issue", "B2", 5, 0},     {"issue return", "B2", 2, 0}, {"purchase", "B3", 1, 0}};
        // B1 is issued 3 packs after 1 was bought, which takes its documents to -2. The shortage
        // must be carried into the item's total as it is: -2 + 10 + the opening 5 = 13. Cutting
        // the batch off at zero would break the equality.
        QTest::newRow("more issued than bought") << QList<Doc>{{"purchase", "B1", 1, 0}, {"issue", "B1", 3, 0}, {"purchase", "B2", 7, 3}};
    }
    void itemEqualsTheSumOfItsBatches() {
        QFETCH(QList<Doc>, docs);
        conn().execute("insert into Stock (Code, Name, OpQty, OpBonus) values ('ITEM1', 'Item', 4, 1)");
        // A set, because several documents may name one batch and each batch must get a single
        // BatchExpiry row.
        QSet<QString> batches;
        for (const Doc &d : docs) batches.insert(d.batch);
        int sno = 0;
        // The first batch takes the item's whole opening of 4 + 1 and the others take none, so
        // both sides start from 5. The braces evaluate left to right, so sno is already raised
        // when it is compared with 1. The order of a QSet is not fixed, but the sum is the same
        // whichever batch comes first.
        for (const QString &b : batches)
            conn().execute("insert into BatchExpiry (SNO, Code, Batch, OpQty, OpBon) values (?, 'ITEM1', ?, ?, ?)", {++sno, b, sno == 1 ? 4 : 0, sno == 1 ? 1 : 0});
        int serial = 0;
        for (const Doc &d : docs) write(d, ++serial);

        int batchTotal = 0;
        // The recounts return a figure and also store it, and both are checked. They have to run
        // before the stored columns are read below.
        for (const QString &b : batches) batchTotal += frame::RecalcBatchStockQty("ITEM1", b);
        const int item = frame::RecalcStockQty("ITEM1");
        QCOMPARE(item, batchTotal);
        QCOMPARE(conn().scalar("select Qty + Bonus from Stock where Code = 'ITEM1'").toInt(),
                 conn().scalar("select sum(Qty + Bon) from BatchExpiry where Code = 'ITEM1'").toInt());
        // The recount and the view count alike.
        db::Result view = conn().query("select NetQty, NetBon from QryNetQty where Code = 'ITEM1'");
        QVERIFY(view.next());
        db::Result recount = conn().query(stores::netQuantityOfItem("ITEM1"));
        QVERIFY(recount.next());
        QCOMPARE(recount.value(0).toInt(), view.value(0).toInt());
        QCOMPARE(recount.value(1).toInt(), view.value(1).toInt());
    }
};

// The Q_OBJECT class is defined in this source file, so its generated moc code is included after
// it.
QTEST_MAIN(TestPacks)
#include "tst_packs.moc"
