// The login's update on a database whose points hold loose units at or above their pack, as an
// older release left them after loose units came back: on both backends the units are carried
// into whole packs once, the stock in units unchanged, and the readers of a point's packs (the
// issue return's limit, the point's item list) see what the point holds.
#include <QTest>

#include "stores/issuereturnstore.h"
#include "support/stockfixtures.h"
#include "support/testdb.h"
#include "upkeep/databaseupdate.h"
#include "upkeep/loosepacks.h"

using namespace stocktest;

namespace {

// "packs units" of every point row: the items' first, then the batches', in a fixed order.
QStringList pointRows() {
    QStringList rows;
    for (const char *sql : {"select IssID, Code, '', Qty, Units from StockIssued order by IssID, Code",
                            "select IssID, Code, Batch, Qty, Units from BatchExpIssued order by IssID, Code, Batch"}) {
        db::Result r = conn().query(QString::fromLatin1(sql));
        while (r.next())
            rows << QStringLiteral("%1 %2 %3: %4 %5").arg(r.value(0).toString(), r.value(1).toString(), r.value(2).toString(), r.value(3).toString(),
                                                         r.value(4).toString());
    }
    return rows;
}

void stored(const char *table, const QString &code, int packs, int units) {
    conn().execute(QStringLiteral("update %1 set Qty = ?, Units = ? where Code = ?").arg(QLatin1StringView(table)), {packs, units, code});
}

}  // namespace

class TestLoosePacks : public QObject {
    Q_OBJECT

private slots:
    void init() { testdb::fresh(); }

    void theUpdateCarriesLooseUnitsIntoPacksOnce() {
        // Z at the pharmacy, 10 to a pack: 29 packs and 10 units, its batch too. Y at the
        // laboratory, 10 to a pack: 2 packs and 25 units in one batch, 5 units in the other.
        // X at a pack of 0 (counted as 1) holds 3 units; W below its pack is as it should be.
        item("Z");
        pointRow(1, "Z", 10);
        pointBatch(1, "Z", "ZB");
        stored("StockIssued", "Z", 29, 10);
        stored("BatchExpIssued", "Z", 29, 10);
        item("Y");
        pointRow(2, "Y", 10);
        pointBatch(2, "Y", "Y1");
        pointBatch(2, "Y", "Y2");
        stored("StockIssued", "Y", 2, 30);
        conn().execute("update BatchExpIssued set Qty = 2, Units = 25 where Batch = 'Y1'");
        conn().execute("update BatchExpIssued set Qty = 0, Units = 5 where Batch = 'Y2'");
        item("X");
        pointRow(1, "X", 0);
        stored("StockIssued", "X", 0, 3);
        item("W");
        pointRow(1, "W", 10);
        pointBatch(1, "W", "W1");
        stored("StockIssued", "W", 4, 9);
        stored("BatchExpIssued", "W", 4, 9);
        QCOMPARE(stores::IssueReturnStore().batchAvailable("Z", "ZB", 1), qint64(29));

        QVERIFY(upkeep::mnuDataupdate_Click(conn(), {.serverInstall = true}));
        const QStringList carried{"1 W : 4 9", "1 X : 3 0", "1 Z : 30 0", "2 Y : 5 0", "1 W W1: 4 9", "1 Z ZB: 30 0", "2 Y Y1: 4 5", "2 Y Y2: 0 5"};
        QCOMPARE(pointRows(), carried);
        // The issue return of the 30 packs the pharmacy holds is within its limit.
        QCOMPARE(stores::IssueReturnStore().batchAvailable("Z", "ZB", 1), qint64(30));
        // Once: the next login finds nothing to carry and changes nothing.
        QCOMPARE(upkeep::carryLoosePacks(conn()), 0);
        QVERIFY(upkeep::mnuDataupdate_Click(conn(), {.serverInstall = true}));
        QCOMPARE(pointRows(), carried);
    }

    // Units at or above the pack are what an older release leaves: the first login of a newer
    // one carries them, and a database this release has run on is not read for them again.
    void carriedByTheFirstLoginOfANewerRelease_data() {
        QTest::addColumn<QString>("lastRun");  // the newest release the database saw, "" none
        QTest::addColumn<QString>("after");    // Z's packs and units after the login
        QTest::newRow("a database no release recorded") << "" << "30 0";
        QTest::newRow("after the previous release") << "2.8.1" << "30 0";
        QTest::newRow("after this release") << upkeep::Version::running().full() << "29 10";
    }
    void carriedByTheFirstLoginOfANewerRelease() {
        QFETCH(QString, lastRun);
        QFETCH(QString, after);
        item("Z");
        pointRow(1, "Z", 10);
        stored("StockIssued", "Z", 29, 10);
        conn().execute("update Info set Valu = ? where SNO = 40", {lastRun.isEmpty() ? QVariant() : QVariant(lastRun)});
        QVERIFY(upkeep::mnuDataupdate_Click(conn(), {.serverInstall = true}));
        QCOMPARE(pointRows(), QStringList{"1 Z : " + after});
    }
};

QTEST_GUILESS_MAIN(TestLoosePacks)
#include "tst_loosepacks.moc"
