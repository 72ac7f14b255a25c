// The admission desk's admitted lists and their captions on both backends: who lies in a bed
// and who left today, each of their kind once, in admission order, whatever else the visits
// hold; and the list read through the index of each half, not by walking every visit.
#include <QTest>

#include "inpatient/admissionstore.h"
#include "sehatcases.h"
#include "support/plans.h"
#include "support/testdb.h"

using inpatient::AdmissionStore;
using inpatient::AdmissionType;
using namespace sehatcases;

Q_DECLARE_METATYPE(inpatient::AdmissionType)

namespace {

const QDate Today(2024, 3, 5);

// The names the list shows, in its order.
QStringList names(AdmissionType type) {
    QStringList out;
    for (const AdmissionStore::AdmittedRow &row : AdmissionStore().admittedRows(type, Today)) out << row.name;
    return out;
}

// Visits in every state the lists tell apart, added out of date order (their SNO follows the calls).
void seedVisits() {
    add({QStringLiteral("G-1"), QStringLiteral("In since March"), Today.addDays(-4), 1, 1});
    add({QStringLiteral("G-2"), QStringLiteral("In since February"), Today.addDays(-30), 1, 1});
    add({QStringLiteral("G-3"), QStringLiteral("Left today"), Today.addDays(-3), 2, 1, Today});
    add({QStringLiteral("G-4"), QStringLiteral("Left yesterday"), Today.addDays(-6), 2, 1, Today.addDays(-1)});
    add({QStringLiteral("G-5"), QStringLiteral("In, leaving today"), Today.addDays(-2), 1, 1, Today});
    add({QStringLiteral("G-6"), QStringLiteral("State unknown, left today"), Today.addDays(-5), 2, 1, Today});
    conn().execute(QStringLiteral("update PHistory set admitted = null where PRNO = 'G-6'"));
    add({QStringLiteral("G-7"), QStringLiteral("Same day as March"), Today.addDays(-4), 1, 1});
    add({QStringLiteral("O-1"), QStringLiteral("Out-patient today"), Today, 0, 0, Today});
    add({QStringLiteral("S-1"), QStringLiteral("Card in bed"), Today.addDays(-1), 1, 2});
    add({QStringLiteral("S-2"), QStringLiteral("Card left today"), Today.addDays(-8), 2, 2, Today});
    add({QStringLiteral("S-3"), QStringLiteral("Card left last week"), Today.addDays(-9), 2, 2, Today.addDays(-7)});
}

}  // namespace

class TestAdmittedList : public QObject {
    Q_OBJECT

private slots:
    void init() {
        testdb::fresh();
        wardfixtures::seedWards();
        seedVisits();
    }

    void listAndCaption_data() {
        QTest::addColumn<AdmissionType>("type");
        QTest::addColumn<QStringList>("shown");  // by admission day, then visit number
        QTest::addColumn<int>("caption");         // the visit of unknown state is listed, not counted
        QTest::newRow("general") << AdmissionType::General
                                 << QStringList{"In since February", "State unknown, left today", "In since March", "Same day as March",
                                                "Left today", "In, leaving today"}
                                 << 5;
        QTest::newRow("Sehat Card") << AdmissionType::SehatCard << QStringList{"Card left today", "Card in bed"} << 2;
    }
    void listAndCaption() {
        QFETCH(AdmissionType, type);
        QFETCH(QStringList, shown);
        QFETCH(int, caption);
        QCOMPARE(names(type), shown);
        QCOMPARE(AdmissionStore().admittedCount(type, Today), caption);
    }

    // Each half is read through its own index; neither reads every visit to pick a few.
    void readThroughTheIndexes() {
        for (int i = 0; i < 300; ++i)
            add({QStringLiteral("H-%1").arg(i), QStringLiteral("Earlier %1").arg(i), Today.addDays(-400 + i), i % 2 ? 2 : 0, i % 2 ? 1 : 0,
                 i % 2 ? Today.addDays(-390 + i) : QDate()});
        conn().executeDirect(conn().backend() == db::Backend::Postgres ? QStringLiteral("ANALYZE PHistory") : QStringLiteral("ANALYZE"));
        const QString plan = plans::queryPlan(conn(), AdmissionStore::admittedList(AdmissionType::General, Today));
        if (conn().backend() == db::Backend::Postgres) {
            QVERIFY2(!plan.contains(QStringLiteral("Seq Scan on phistory")), qPrintable(plan));
        } else {
            QVERIFY2(!plan.contains(QStringLiteral("SCAN h")), qPrintable(plan));
        }
    }
};

QTEST_GUILESS_MAIN(TestAdmittedList)
#include "tst_admittedlist.moc"
