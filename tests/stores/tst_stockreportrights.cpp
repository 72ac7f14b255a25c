// Which right opens which store's stock report: each store or point against the four report
// rights, "All Stock" needing all four, points past 3 closed to the issue lists.
#include <QTest>

#include "stores/stockreportrights.h"

using frame::Right;

namespace {

// The order matters: opensWith is an index into this list, so moving an entry changes which right
// a test row names.
const QList<Right> Four{Right::StoreReport, Right::PharmacyStockReport, Right::LaboratoryReport, Right::LabCollectionReport};

// True when each needed right is held; surplus held rights do no harm. An empty needed list would
// give true for any holder, which presentStock's single-right loop would report as a failure.
bool opens(const QList<Right> &needed, const QList<Right> &held) {
    for (Right r : needed)
        if (!held.contains(r)) return false;
    return true;
}

}  // namespace

class TestStockReportRights : public QObject {
    Q_OBJECT

private slots:
    void presentStock_data() {
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("opensWith");  // index into Four; -1: all four together
        QTest::newRow("main store") << 0 << 0;
        QTest::newRow("pharmacy") << 1 << 1;
        QTest::newRow("laboratory") << 2 << 2;
        QTest::newRow("lab collection") << 3 << 3;
        QTest::newRow("all stock") << -1 << -1;
        // With opensWith at -1 no index from 0 to 3 matches, so each right held alone has to fail
        // for this row.
        QTest::newRow("a fourth point") << 4 << -1;
    }
    void presentStock() {
        QFETCH(int, section);
        QFETCH(int, opensWith);
        const QList<Right> needed = stores::presentStockRights(section);
        for (int i = 0; i < Four.size(); ++i)
            QCOMPARE(opens(needed, {Four[i]}), opensWith == i);
        QVERIFY(opens(needed, Four));
        // Leaving out one right at a time shows that none of the four is spare: with left = 2 the
        // holder has the store, pharmacy and lab collection rights and must still be kept out.
        if (opensWith == -1)
            for (int left = 0; left < Four.size(); ++left) {
                QList<Right> three = Four;
                three.removeAt(left);
                QVERIFY(!opens(needed, three));
            }
    }

    void issueLists_data() {
        QTest::addColumn<int>("point");
        // The right travels as an int so that -1 can stand for an empty optional.
        QTest::addColumn<int>("right");  // -1: none opens them
        QTest::newRow("pharmacy") << 1 << int(Right::PharmacyStockReport);
        QTest::newRow("laboratory") << 2 << int(Right::LaboratoryReport);
        QTest::newRow("lab collection") << 3 << int(Right::LabCollectionReport);
        QTest::newRow("a fourth point") << 4 << -1;
        QTest::newRow("the main store is no point") << 0 << -1;
    }
    void issueLists() {
        QFETCH(int, point);
        QFETCH(int, right);
        const std::optional<Right> needed = stores::issueListRight(point);
        // A failed QCOMPARE leaves the function, so the value below is compared once presence
        // already agrees with the row.
        QCOMPARE(needed.has_value(), right != -1);
        if (needed) QCOMPARE(int(*needed), right);
    }
};

QTEST_GUILESS_MAIN(TestStockReportRights)
#include "tst_stockreportrights.moc"
