// The card medicine master's import from a second database (an embedded file) into the working
// one on each backend: the kind-2 items arrive with their prices and zero quantities, other
// kinds stay behind, and an item already present stops the import with nothing inserted.
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "frame/core/session.h"
#include "platform/db/money.h"
#include "support/testdb.h"
#include "upkeep/medicineimport.h"

namespace {

db::Connection &conn() { return db::mainConnection(); }

// Prices are bound as exact amounts made from whole cents, so money(1250) stores 12.50 and a query
// reading Retail * 100 gets 1250 back.
QVariant money(qint64 cents) { return db::Money::fromCents(cents).toVariant(); }

// The opening, stock and bonus quantities (11, 12, 40, 4) are all nonzero, so a zero read after
// the import can't be a value that was merely copied. ReqQty 9 and GID 8 likewise differ from the
// 1 and 0 an imported row must hold.
void addItem(db::Connection &c, const QString &code, int kind) {
    c.execute("insert into Stock (Code, Name, Retail, CDisc, TP, Disc, Cost, Stax, OpQty, OpBonus, Qty, Bonus, cmp, MinQty, CmpSNO, "
              "Packing, ReqQty, GID, PType) values (?, ?, ?, 5, ?, 2.5, ?, ?, 11, 12, 40, 4, 3, 6, 4, '10x10', 9, 8, ?)",
              {code, "Item " + code, money(1250), money(1000), money(975), money(50), kind});
}

// The row's key is the point together with the code, so one code can stand in Stock and at a point
// at once. Its quantities are nonzero for the same reason as in addItem.
void addPointItem(db::Connection &c, int point, const QString &code, int kind) {
    c.execute("insert into StockIssued (IssID, Code, Name, Retail, CDisc, TP, Disc, Cost, Stax, OpQty, OpUnit, Qty, Units, MinQty, "
              "Packing, ReqQty, Location, Pack, GID, PType) values (?, ?, ?, ?, 5, ?, 2.5, ?, ?, 11, 1, 7, 3, 6, 'Strip', 9, 'Shelf A', 10, 8, ?)",
              {point, code, "Item " + code, money(1250), money(1000), money(975), money(50), kind});
}

// Rows of the statement, each as its values joined by "|".
QStringList rowsOf(const QString &sql) {
    QStringList rows;
    db::Result r = conn().query(sql);
    while (r.next()) {
        QStringList values;
        for (int k = 0; k < r.columnCount(); ++k) {
            const QVariant v = r.value(k);
            // A null is spelled out, since toString() would make it look the same as an empty
            // text.
            values << (v.isNull() ? QStringLiteral("null") : v.toString());
        }
        rows << values.join(u'|');
    }
    return rows;
}

// Unrounded, because these rows are only compared with an earlier reading of the same database,
// never with literals. The order by keeps the two readings comparable.
const QString ItemColumns = QStringLiteral(
    "select Code, Name, Retail * 100, CDisc * 10, TP * 100, Disc * 10, Cost * 100, Stax * 100, OpQty, OpBonus, Qty, Bonus, cmp, MinQty, "
    "CmpSNO, Packing, ReqQty, GID, PType from Stock order by Code");
const QString PointItemColumns = QStringLiteral(
    "select IssID, Code, Name, Retail * 100, CDisc * 10, TP * 100, Disc * 10, Cost * 100, Stax * 100, OpQty, OpUnit, Qty, Units, MinQty, "
    "Packing, ReqQty, Location, Pack, GID, PType from StockIssued order by IssID, Code");

}  // namespace

// Qt Test runs init() before each test function and again before each data row, so no case sees
// rows left by another.
class TestMedicineImport : public QObject {
    Q_OBJECT

    db::ConnectionSettings m_source;

private slots:
    // The source: two card items and one of another kind, at the main store and at point 2.
    void init() {
        // conn() now reaches this SQLite database, so the rows below land in the source, and
        // m_source keeps the settings to open it again.
        m_source = testdb::fresh(db::Backend::Sqlite);
        for (const char *code : {"SC1", "SC2"}) addItem(conn(), code, 2);
        addItem(conn(), "OT1", 1);
        addPointItem(conn(), 2, "SC1", 2);
        addPointItem(conn(), 2, "OT1", 1);
        // Must come after the source rows are added: from here conn() is the empty working
        // database that the import fills.
        testdb::fresh();
    }

    void cardItemsArriveWithZeroQuantities() {
        const upkeep::ImportCounts n = upkeep::importMedicineMaster(m_source);
        QCOMPARE(n.items, 2);
        QCOMPARE(n.pointItems, 1);
        // Retail, CDisc, TP, Disc, Cost and Stax, scaled to whole numbers: the 5 % CDisc times 10
        // is 50, and the 2.5 % Disc is 25. The queries round so that each backend prints the same
        // digits.
        const QString prices = QStringLiteral("1250|50|1000|25|975|50");
        const QStringList items = rowsOf("select Code, Name, round(Retail * 100), round(CDisc * 10), round(TP * 100), round(Disc * 10), "
                                         "round(Cost * 100), round(Stax * 100), OpQty, OpBonus, Qty, Bonus, cmp, MinQty, CmpSNO, Packing, "
                                         "ReqQty, GID, PType from Stock order by Code");
        // OT1 is absent because its kind is 1. cmp 3, MinQty 6, CmpSNO 4 and the packing are
        // carried over, while ReqQty becomes 1 and GID 0.
        QCOMPARE(items, (QStringList{"SC1|Item SC1|" + prices + "|0|0|0|0|3|6|4|10x10|1|0|2", "SC2|Item SC2|" + prices + "|0|0|0|0|3|6|4|10x10|1|0|2"}));
        const QStringList points = rowsOf("select IssID, Code, Name, round(Retail * 100), round(CDisc * 10), round(TP * 100), round(Disc * 10), "
                                          "round(Cost * 100), round(Stax * 100), OpQty, OpUnit, Qty, Units, MinQty, Packing, ReqQty, Location, "
                                          "Pack, GID, PType from StockIssued");
        QCOMPARE(points, QStringList{"2|SC1|Item SC1|" + prices + "|0|0|0|0|6|Strip|1|Shelf A|10|0|2"});
    }

    void anItemAlreadyPresentStopsTheImport_data() {
        QTest::addColumn<bool>("atPoint");
        QTest::newRow("main-store code") << false;
        QTest::newRow("code at the point") << true;
    }
    void anItemAlreadyPresentStopsTheImport() {
        QFETCH(bool, atPoint);
        // The point case leaves Stock empty, so a clash in StockIssued alone must also keep SC1
        // and SC2 out of Stock. In the other case the present SC2 is of kind 1, so a code clashes
        // whatever its kind.
        if (atPoint) addPointItem(conn(), 2, "SC1", 2);
        else addItem(conn(), "SC2", 1);
        // Read after the clashing row is added, so that row belongs to the expected state.
        const QStringList itemsBefore = rowsOf(ItemColumns);
        const QStringList pointsBefore = rowsOf(PointItemColumns);
        QVERIFY_THROWS_EXCEPTION(db::Error, upkeep::importMedicineMaster(m_source));
        QCOMPARE(rowsOf(ItemColumns), itemsBefore);
        QCOMPARE(rowsOf(PointItemColumns), pointsBefore);
    }

    void aMissingSourceFileImportsNothing() {
        QTemporaryDir dir;
        db::ConnectionSettings missing;
        missing.sqliteFile = dir.filePath("WLK/WLKDummy.sqlite");
        const QStringList itemsBefore = rowsOf(ItemColumns);
        try {
            upkeep::importMedicineMaster(missing);
            QFAIL("imported from a missing file");
        } catch (const db::Error &e) {
            QVERIFY2(e.message().contains("does not exist"), qPrintable(e.message()));
        }
        // SQLite by default creates a missing file when it opens one, so this checks that the
        // failed import left no empty database behind.
        QVERIFY(!QFileInfo::exists(missing.sqliteFile));
        QCOMPARE(rowsOf(ItemColumns), itemsBefore);
    }

    void sourceFollowsTheWorkstationSetting() {
        QTemporaryDir dir;
        frame::Session s;
        // The path ends in a slash because the file name is appended to it directly.
        s.systemPath = dir.path() + u'/';
        s.computerName = QStringLiteral("DESK-1");
        // Read before any server is saved, which is the case that falls back to the embedded file.
        db::ConnectionSettings embedded = upkeep::importSourceSettings(s);
        QCOMPARE(embedded.backend, db::Backend::Sqlite);
        QCOMPARE(embedded.sqliteFile, s.systemPath + "WLK/WLKDummy.sqlite");

        // The part after the colon becomes the port, as the checks below show: host stores-server,
        // port 5433.
        upkeep::saveImportSourceServer(s.systemPath, QStringLiteral("stores-server:5433"));
        const db::ConnectionSettings server = upkeep::importSourceSettings(s);
        QCOMPARE(server.backend, db::Backend::Postgres);
        QCOMPARE(server.host, QStringLiteral("stores-server"));
        QCOMPARE(server.port, 5433);
        QCOMPARE(server.database, QStringLiteral("WLKDummy"));
    }
};

QTEST_MAIN(TestMedicineImport)
#include "tst_medicineimport.moc"
