// The sale desk's patient search (by number or by name start) finds exactly the visits the
// plain statement "p.PID = ? or p.PName like ?" finds, in the same order, on both backends:
// letter case, names that differ only past ASCII, and "%", "_" and "\" typed literally.
#include <QTest>

#include "platform/db/connection.h"
#include "platform/db/like.h"
#include "platform/db/transaction.h"
#include "sales/salestore.h"
#include "support/testdb.h"
#include "support/textrows.h"

namespace {

db::Connection &conn() { return db::mainConnection(); }

const QStringList Names{"Ali Khan", "alina", "ALIZA", "Alı Raza", "Azam", "Azz", "Az_x", "A_bar", "A%b", "A[x", "A`y", "Zoë", "ZOË",
                        "Zoe", "Éclair", "éclair", "12 Street", "Back\\slash", "Bilal", "Bilal Ahmed"};

// The search as it was first written: every patient read and tested.
db::Statement plainSearch(const QString &typed) {
    const QString text = typed.trimmed();
    bool isNumber = false;
    const qint64 pid = text.toLongLong(&isNumber);
    return {QStringLiteral("select h.PID, p.PName as \"Patient Name\", p.Gender, h.Age, d.DepName as OPD, s.EmpName as Doctor, "
                           "h.PRNO, p.Address from PHistory h inner join Patients p on p.PID = h.PID "
                           "left join Departments d on d.DepID = h.DepID left join Staff s on s.EID = h.EID where p.PID = ? or ") +
                db::likeCondition(QStringLiteral("p.PName")) + QStringLiteral(" order by h.SNO desc, p.PName desc"),
            {isNumber ? pid : 0, db::likePrefix(text)}};
}

}  // namespace

class TestSalePatientSearch : public QObject {
    Q_OBJECT

private slots:
    void init() {
        testdb::fresh();
        db::Transaction tx(conn());
        conn().execute("insert into Departments (DepID, DepName) values (1, 'Medicine')");
        int visit = 0;
        for (const QString &name : Names) {
            const qint64 pid = conn().insertReturningKey("insert into Patients (PName, Gender, Address) values (?, 'Male', 'Mall Road')", {name}, "PID");
            // Two visits each, the second with no department (an admission).
            for (int k = 0; k < 2; ++k) {
                ++visit;
                conn().execute("insert into PHistory (PRNO, PID, DepID, Age) values (?, ?, ?, '30')",
                               {QStringLiteral("202401-%1").arg(visit, 5, 10, QChar(u'0')), pid, k == 0 ? QVariant(1) : QVariant()});
            }
        }
        tx.commit();
    }

    void findsWhatThePlainSearchFinds_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("visits");
        QTest::newRow("name start") << "Ali" << 6;
        QTest::newRow("other case") << "aLI" << 6;
        QTest::newRow("whole name") << "Ali Khan" << 2;
        QTest::newRow("start ending in z") << "Az" << 6;
        QTest::newRow("start ending in Z") << "AZ" << 6;
        QTest::newRow("underscore typed") << "A_" << 2;
        QTest::newRow("percent typed") << "A%" << 2;
        QTest::newRow("percent alone") << "%" << 0;
        QTest::newRow("underscore alone") << "_" << 0;
        QTest::newRow("backslash typed") << "Back\\" << 2;
        QTest::newRow("letter past ASCII") << "Zoë" << -1;  // as many as like finds on the backend
        QTest::newRow("capital past ASCII") << "É" << -1;
        QTest::newRow("patient number") << "3" << 2;
        QTest::newRow("number that starts a name") << "12" << -1;
        QTest::newRow("no such patient") << "Qasim" << 0;
        QTest::newRow("number of no patient") << "999" << 0;
        QTest::newRow("blanks around") << "  bilal  " << 4;
        QTest::newRow("nothing typed") << "" << 2 * int(Names.size());
    }
    void findsWhatThePlainSearchFinds() {
        QFETCH(QString, typed);
        QFETCH(int, visits);
        const QStringList expected = testsupport::textRows(plainSearch(typed));
        const QStringList got = testsupport::textRows(sales::SaleStore().patientSearch(typed));
        QCOMPARE(got, expected);
        if (visits >= 0) QCOMPARE(got.size(), visits);
    }
};

QTEST_MAIN(TestSalePatientSearch)
#include "tst_patientsearch.moc"
