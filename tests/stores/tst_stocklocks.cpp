// What the one locking step finds of the items a document names: a save refuses an item the
// locks found no row of (another desk deleted it) from what they read, by its first line.
#include <QTest>

#include "platform/db/transaction.h"
#include "stores/namedstock.h"
#include "stores/stocklocks.h"
#include "support/stockfixtures.h"
#include "support/testdb.h"

using namespace stocktest;

// Runs lists of document lines against a small seeded database and checks which line, if any, is
// refused because its item has no row. Each line is entered twice, once in the StockRows to be
// locked and once as a named record carrying its position. After the loop the rows are locked in
// one step, and firstGone turns what that step found into a refusal or nothing.
class TestStockLocks : public QObject {
    Q_OBJECT

private slots:
    // Runs before each data row, so every case starts from the same rows: AMX and PAN in the main
    // store, AMX at point 2 only, and equipment 1.
    void init() {
        testdb::fresh();
        item("AMX");
        item("PAN");
        pointRow(2, "AMX");
        conn().execute("insert into EQAssets (FID, FAName, FDesc, Qty) values (1, 'Bed', '..', 0)");
    }

    // Each line names "item|code", "point|point|code" or "equipment|number".
    void theFirstLineWhoseItemTheLocksDidNotFindIsRefused_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("text");  // empty: every item found
        QTest::addColumn<int>("line");
        const QString gone = QStringLiteral(" does not exist: another desk deleted it. Nothing was saved.");
        // "amx " and "Amx" differ from the stored AMX in case and a trailing blank, yet must count
        // as found. The -1 is never compared, as the test returns early without a refusal.
        QTest::newRow("every item found, codes as the server compares them")
            << QStringList{"item|amx ", "item|PAN", "point|2|Amx", "equipment|1"} << QString() << -1;
        QTest::newRow("a main-store item gone") << QStringList{"item|AMX", "item|Q500"} << "Item Q500" + gone << 1;
        // AMX is in the main store, so only the lookup by point can refuse the second line.
        QTest::newRow("an item the point does not hold") << QStringList{"point|2|AMX", "point|3|AMX"} << "Item AMX" + gone << 1;
        QTest::newRow("an equipment item gone") << QStringList{"equipment|1", "equipment|9"} << "Equipment 9" + gone << 1;
        // The locks take the main store's items before equipment; the refusal still goes by line.
        QTest::newRow("the first line gone, whatever the lock order")
            << QStringList{"equipment|9", "item|Q500"} << "Equipment 9" + gone << 0;
    }
    void theFirstLineWhoseItemTheLocksDidNotFindIsRefused() {
        QFETCH(QStringList, lines);
        QFETCH(QString, text);
        QFETCH(int, line);
        db::Transaction tx(conn());
        stores::StockRows rows(conn());
        QList<frame::NamedRecord> items;
        for (const QString &named : lines) {
            const QStringList part = named.split(u'|');
            // Taken before the append, so it equals the line's zero-based position, which the
            // refusal must give back: Q500 as second line gives 1.
            const int at = int(items.size());
            if (part[0] == "item") {
                rows.item(part[1]);
                items << stores::namedItem(part[1], frame::Shown::typedAlone(), QStringLiteral("txtCode"), at);
            } else if (part[0] == "point") {
                rows.pointItem(part[1].toInt(), part[2]);
                items << stores::namedPointItem(part[1].toInt(), part[2], QStringLiteral("txtCode"), at);
            } else {
                rows.equipment(part[1].toLongLong());
                items << stores::namedEquipment(part[1].toLongLong(), {}, frame::Shown::typedAlone(), QStringLiteral("txtCode"), at);
            }
        }
        // Needs the complete list, so it comes after the loop.
        const std::optional<frame::Refusal> gone = stores::firstGone(items, stores::lockFindingItems(rows, conn()), QStringLiteral("Item"), conn());
        // Fails both on a missing refusal and on an unexpected one, so the checks below have a
        // refusal to read.
        QCOMPARE(gone.has_value(), !text.isEmpty());
        if (!gone) return;
        QCOMPARE(gone->text, text);
        QCOMPARE(gone->line, line);
        QCOMPARE(gone->field, QStringLiteral("txtCode"));
        QCOMPARE(gone->title, QStringLiteral("Item"));
        QCOMPARE(gone->meanwhile, frame::Meanwhile::NamedGone);
    }
};

QTEST_GUILESS_MAIN(TestStockLocks)
#include "tst_stocklocks.moc"
