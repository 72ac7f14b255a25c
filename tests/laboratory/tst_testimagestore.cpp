// Two desks storing pictures of one visit at the same moment each get their own serial,
// whoever commits first, and both pictures keep their bytes.
#include <QTest>

#include "support/deskrace.h"
#include "laboratory/testimagestore.h"
#include "platform/db/connection.h"
#include "support/testdb.h"

using laboratory::TestImageStore;

// Seeds a fresh database with one patient and one visit, then races two add calls for that visit.
// The first desk writes through the main connection, the second through the one the race hands it.
// Once both are done, the serials are read with plain SQL and the bytes through picture.
class TestTestImageStore : public QObject {
    Q_OBJECT

    qint64 m_pid = 0;

private Q_SLOTS:
    void init() {
        testdb::fresh();
        m_pid = db::mainConnection().insertReturningKey("insert into Patients (PName) values ('Amina Bibi')", {}, "PID");
        db::mainConnection().execute("insert into PHistory (PRNO, PID) values ('AB2403050001', ?)", {m_pid});
    }

    void twoDesksAddToOneVisit() {
        const QString prNo = QStringLiteral("AB2403050001");
        // The pictures differ in length and in fill byte, so a swapped, cut or mixed picture fails
        // the comparison.
        const QByteArray first(12345, 'a'), second(20000, 'b');
        const bool blocked = testsupport::raceTwoDesks(
            [&] {
                const auto added = TestImageStore().add(m_pid, prNo, QStringLiteral("Desk 1"), first);
                QVERIFY(added.isSaved());
                QCOMPARE(*added.saved(), 1);
            },
            [&](db::Connection &c) { QVERIFY(TestImageStore(c).add(m_pid, prNo, QStringLiteral("Desk 2"), second).isSaved()); });
        // Without a real wait the two adds may simply have run in turn, and the serials would
        // prove nothing.
        QVERIFY2(blocked, "desk 2 never waited for desk 1");
        QStringList rows;
        db::Result r = db::mainConnection().query("select SNO, Description from TestImages where PID = ? and PRNO = ? order by SNO", {m_pid, prNo});
        while (r.next()) rows << r.value(0).toString() + u' ' + r.value(1).toString();
        QCOMPARE(rows, (QStringList{"1 Desk 1", "2 Desk 2"}));
        QVERIFY(TestImageStore().picture({m_pid, prNo, 1}) == first);
        QVERIFY(TestImageStore().picture({m_pid, prNo, 2}) == second);
    }
};

QTEST_MAIN(TestTestImageStore)
#include "tst_testimagestore.moc"
