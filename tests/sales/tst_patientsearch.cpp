// The sale desk's patient search (by number or by name start) finds exactly the visits the
// plain statement "p.PID = ? or p.PName like ?" finds, newest visit first, on both backends:
// letter case, names that differ only past ASCII, and "%", "_", "\" and "'" typed literally.
// Read a page at a time from the last row, it gives every row once and in that order, whatever
// the page size, for a name start common enough to walk the visits (more patients than
// SaleStore::CommonName, a few of them with visits) and for rare ones that gather theirs.
#include <QTest>

#include "platform/db/connection.h"
#include "platform/db/like.h"
#include "platform/db/transaction.h"
#include "sales/salestore.h"
#include "support/testdb.h"
#include "support/textrows.h"

namespace {

db::Connection &conn() { return db::mainConnection(); }

// Patient n (from 1) of these has 1 + (n - 1) % 3 visits; the visits are made in rounds over all
// the patients, so that one patient's visits are not neighbours in the visits' own order.
const QStringList Names{"Ali Khan", "alina", "ALIZA", "Alı Raza", "Azam", "Azz", "Az_x", "A_bar", "A%b", "A[x", "A`y", "Zoë",
                        "ZOË", "Zoe", "Éclair", "éclair", "12 Street", "Back\\slash", "Bilal", "Bilal Ahmed", "ALI KHAN", "Ali Khan",
                        "D'Souza", "d'souza"};
// "Ali" is common: as many more patients named "Aliyan <n>" as make it so, every Every-th of
// them with a visit in each round.
constexpr int Every = sales::SaleStore::CommonName / 4;
constexpr int BulkVisits = 3 * 4;
constexpr int AllVisits = 8 * (1 + 2 + 3) + BulkVisits;

// The search as it was first written, every patient read and tested.
db::Statement plainSearch(const QString &typed) {
    const QString text = typed.trimmed();
    bool isNumber = false;
    const qint64 pid = text.toLongLong(&isNumber);
    return {QStringLiteral("select h.PID, p.PName as \"Patient Name\", p.Gender, h.Age, d.DepName as OPD, s.EmpName as Doctor, "
                           "h.PRNO, p.Address, h.SNO from PHistory h inner join Patients p on p.PID = h.PID "
                           "left join Departments d on d.DepID = h.DepID left join Staff s on s.EID = h.EID where p.PID = ? or ") +
                db::likeCondition(QStringLiteral("p.PName")) + QStringLiteral(" order by h.SNO desc, p.PName desc"),
            {isNumber ? pid : 0, db::likePrefix(text)}};
}

// Every row of the search read `size` rows at a time, each page from the last row read.
QStringList pagedRows(const QString &typed, int size) {
    const sales::SaleStore store;
    QStringList out;
    QVariantList last;
    for (int page = 0; page <= AllVisits; ++page) {  // a page that never ends the list fails below
        db::Result r = conn().query(store.patientSearchPage(typed, last, size));
        int got = 0;
        while (r.next()) {
            QStringList cells;
            last.clear();
            for (int i = 0; i < r.columnCount(); ++i) {
                cells << r.value(i).toString();
                last << r.value(i);
            }
            out << cells.join(u'|');
            ++got;
        }
        if (got > size) return out << QStringLiteral("a page of %1 rows gave %2").arg(size).arg(got);
        if (got < size) return out;
    }
    return out << QStringLiteral("the pages never ended");
}

}  // namespace

class TestSalePatientSearch : public QObject {
    Q_OBJECT

private slots:
    // The searches only read: one fixture for every case.
    void initTestCase() {
        testdb::fresh();
        db::Transaction tx(conn());
        conn().execute("insert into Departments (DepID, DepName) values (1, 'Medicine')");
        QList<qint64> pids;
        for (const QString &name : Names)
            pids << conn().insertReturningKey("insert into Patients (PName, Gender, Address) values (?, 'Male', 'Mall Road')", {name}, "PID");
        conn().execute("with recursive n(i) as (select 0 union all select i + 1 from n where i + 1 < ?) "
                       "insert into Patients (PName, Gender, Address) select 'Aliyan ' || i, 'Male', 'Canal View' from n",
                       {sales::SaleStore::CommonName});
        QList<qint64> bulk;
        {
            db::Result r = conn().query("select PID from Patients where PID > ? order by PID", {pids.last()});
            for (int k = 0; r.next(); ++k)
                if (k % Every == Every - 1) bulk << r.value(0).toLongLong();
        }
        QCOMPARE(bulk.size(), BulkVisits / 3);
        int visit = 0;
        const auto addVisit = [&visit](qint64 pid) {
            ++visit;
            // Every second visit with no department (an admission).
            conn().execute("insert into PHistory (PRNO, PID, DepID, Age) values (?, ?, ?, '30')",
                           {QStringLiteral("202401-%1").arg(visit, 5, 10, QChar(u'0')), pid, visit % 2 ? QVariant(1) : QVariant()});
        };
        for (int round = 0; round < 3; ++round) {
            for (int n = 0; n < pids.size(); ++n) {
                if (round <= n % 3) addVisit(pids[n]);
                if (n % 6 == 0 && n / 6 < bulk.size()) addVisit(bulk[n / 6]);
            }
        }
        tx.commit();
        db::mainConnection().executeDirect("analyze");
    }

    void findsWhatThePlainSearchFinds_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("visits");
        QTest::newRow("common name start") << "Ali" << 10 + BulkVisits;
        QTest::newRow("other case") << "aLI" << 10 + BulkVisits;
        QTest::newRow("common name, longer") << "aliyan" << BulkVisits;
        QTest::newRow("whole name of three patients") << "Ali Khan" << 5;
        QTest::newRow("start ending in z") << "Az" << 6;
        QTest::newRow("start ending in Z") << "AZ" << 6;
        QTest::newRow("underscore typed") << "A_" << 2;
        QTest::newRow("percent typed") << "A%" << 3;
        QTest::newRow("percent alone") << "%" << 0;
        QTest::newRow("underscore alone") << "_" << 0;
        QTest::newRow("backslash typed") << "Back\\" << 3;
        QTest::newRow("apostrophe typed") << "D'" << 5;
        QTest::newRow("apostrophe alone") << "'" << 0;
        QTest::newRow("letter past ASCII") << "Zoë" << -1;  // as many as like finds on the backend
        QTest::newRow("capital past ASCII") << "É" << -1;
        QTest::newRow("patient number") << "3" << 3;
        QTest::newRow("number that starts a name") << "12" << -1;
        QTest::newRow("no such patient") << "Qasim" << 0;
        QTest::newRow("number of no patient") << "999" << 0;
        QTest::newRow("blanks around") << "  bilal  " << 3;
        QTest::newRow("nothing typed") << "" << AllVisits;
    }
    void findsWhatThePlainSearchFinds() {
        QFETCH(QString, typed);
        QFETCH(int, visits);
        const QStringList expected = testsupport::textRows(plainSearch(typed));
        const QStringList got = testsupport::textRows(sales::SaleStore().patientSearch(typed));
        QCOMPARE(got, expected);
        if (visits >= 0) QCOMPARE(got.size(), visits);
    }

    // One patient's visits come newest first, although other patients' visits were made
    // between them.
    void aPatientsVisitsComeTogetherNewestFirst() {
        const QStringList rows = testsupport::textRows(sales::SaleStore().patientSearch("ALIZA"));
        QCOMPARE(rows.size(), 3);
        QList<int> visits;
        for (const QString &row : rows) visits << row.section(u'|', -1).toInt();
        QVERIFY2(visits[0] > visits[1] && visits[1] > visits[2], qPrintable(rows.join(u'\n')));
    }

    void pagesReachEveryRowOnceInOrder_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("size");
        QTest::newRow("common name, a row a page") << "Ali" << 1;
        QTest::newRow("common name, two rows a page") << "Ali" << 2;
        QTest::newRow("common name, one page and a row") << "Ali" << 10 + BulkVisits - 1;
        QTest::newRow("common name, the page as long as the list") << "Ali" << 10 + BulkVisits;
        QTest::newRow("common name in other case") << "aLIYAN" << 5;
        QTest::newRow("rare name, a row a page") << "ali khan" << 1;
        QTest::newRow("rare name, two rows a page") << "Bilal" << 2;
        QTest::newRow("patient number") << "3" << 1;
        QTest::newRow("number that starts a name") << "12" << 2;
        QTest::newRow("apostrophe typed") << "d'" << 2;
        QTest::newRow("percent typed") << "A%" << 1;
        QTest::newRow("percent alone") << "%" << 1;
        QTest::newRow("letter past ASCII") << "zo" << 1;
        QTest::newRow("nothing typed") << "" << 7;
        QTest::newRow("nothing typed, a row a page") << "" << 1;
    }
    void pagesReachEveryRowOnceInOrder() {
        QFETCH(QString, typed);
        QFETCH(int, size);
        const QStringList expected = testsupport::textRows(plainSearch(typed));
        const QStringList got = pagedRows(typed, size);
        QCOMPARE(got, expected);
        // Newest first, each visit once: the visits strictly fall down the list.
        for (int i = 1; i < got.size(); ++i)
            QVERIFY2(got[i].section(u'|', -1).toLongLong() < got[i - 1].section(u'|', -1).toLongLong(), qPrintable(got[i - 1] + u'\n' + got[i]));
    }

    // A patient renamed is walked under the new name, not the old, at once: the walk reads the
    // names kept beside the visits. Taken back after.
    void aRenamedPatientIsFoundUnderTheNewName() {
        db::Transaction tx(conn());
        conn().execute("update Patients set PName = 'Bilqis' where PName = 'ALIZA'");
        conn().execute("update Patients set PName = 'Alif' where PName = 'Azam'");
        for (const QString &typed : {QStringLiteral("Ali"), QStringLiteral("Bilqis")}) {
            const QStringList expected = testsupport::textRows(plainSearch(typed));
            QCOMPARE(pagedRows(typed, 4), expected);
        }
        QCOMPARE(testsupport::textRows(sales::SaleStore().patientSearch("Ali")).size(), 10 + BulkVisits - 3 + 2);
    }

    // A page asked for after the list's last row is empty: the grid stops there.
    void nothingFollowsTheLastRow() {
        db::Result all = conn().query(sales::SaleStore().patientSearch("Ali"));
        QVariantList last;
        while (all.next()) {
            last.clear();
            for (int i = 0; i < all.columnCount(); ++i) last << all.value(i);
        }
        QVERIFY(!last.isEmpty());
        db::Result after = conn().query(sales::SaleStore().patientSearchPage("Ali", last, 5));
        QVERIFY(!after.next());
    }
};

QTEST_MAIN(TestSalePatientSearch)
#include "tst_patientsearch.moc"
