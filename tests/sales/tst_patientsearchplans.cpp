// The plans of the sale desk's patient search. A common name start (more patients than
// SaleStore::CommonName; here half of them start with "Ali") and the empty box walk the visits'
// key newest first (PostgreSQL: the names kept beside the visits, also in the plan it keeps for
// any values), the first page and one far down alike, with no sort and no read of every patient
// first; so does a name that is common among the patients held though fewer than that
// ("Zara", one in eight); a rare name (one patient in five hundred) and a number read through
// the name index or the patient's key and the visits' patient index (for a rare name's page on
// PostgreSQL, the index of the texts kept beside the visits), never walking every visit.
#include <QRegularExpression>
#include <QTest>
#include <utility>

#include "platform/db/connection.h"
#include "sales/salestore.h"
#include "support/plans.h"
#include "support/testdb.h"

namespace {

constexpr int Patients = 2 * sales::SaleStore::CommonName + 2000;

void loadPatients(db::Connection &c) {
    const bool pg = c.backend() == db::Backend::Postgres;
    // The numbers 0 .. count - 1 as n.i: the statement's prefix and its source.
    const auto numbers = [pg](int count) {
        return pg ? std::pair{QString(), QStringLiteral("generate_series(0, %1 - 1) as n(i)").arg(count)}
                  : std::pair{QStringLiteral("with recursive n(i) as (select 0 union all select i + 1 from n where i + 1 < %1) ").arg(count),
                              QStringLiteral("n")};
    };
    const auto [withPatients, patients] = numbers(Patients);
    c.execute(withPatients + QStringLiteral("insert into Patients (PID, PName, Gender, Address) select n.i + 1, "
                                            "case when n.i % 500 = 1 then 'Bilal' when n.i % 2 = 0 then 'Ali' when n.i % 8 = 3 then 'Zara' "
                                            "else 'Name' || (n.i % 20) end "
                                            "|| ' ' || (n.i % 50), 'Male', 'Mall Road' from ") +
              patients);
    // Two visits each, in turns over the patients as the days go.
    const auto [withVisits, visits] = numbers(2 * Patients);
    c.execute(withVisits + QStringLiteral("insert into PHistory (PRNO, PID, DepID, Age) select 'PR' || n.i, n.i % %1 + 1, 1, '30' from ").arg(Patients) +
              visits);
    c.executeDirect(pg ? QStringLiteral("VACUUM ANALYZE") : QStringLiteral("ANALYZE"));
}

// The search's row at a place down its list (1: the first).
QVariantList rowAt(db::Connection &c, const QString &typed, int place) {
    db::Result r = c.query(sales::SaleStore().patientSearch(typed));
    QVariantList row;
    for (int n = 0; n < place && r.next(); ++n) {
        row.clear();
        for (int i = 0; i < r.columnCount(); ++i) row << r.value(i);
    }
    return row;
}

}  // namespace

class TestPatientSearchPlans : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        testdb::fresh();
        db::mainConnection().execute("insert into Departments (DepID, DepName) values (1, 'Medicine')");
        loadPatients(db::mainConnection());
        QVERIFY(db::mainConnection().scalar("select count(*) from Patients where PName like 'Ali %'").toInt() >= sales::SaleStore::CommonName);
        const int zaras = db::mainConnection().scalar("select count(*) from Patients where PName like 'Zara %'").toInt();
        QVERIFY(zaras >= sales::SaleStore::commonName(Patients) && zaras < sales::SaleStore::CommonName);
    }

    void plans_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("after");  // the page follows the row at this place; 0: the first page
        QTest::addColumn<QStringList>("postgres");  // in the plan; "!" first: not in it
        QTest::addColumn<QStringList>("sqlite");
        QTest::addColumn<bool>("walks");  // PostgreSQL keeps the walk in the plan it makes for any values too
        // PostgreSQL walks the names kept beside the visits.
        const QStringList walkPg{"Index Scan Backward using visitpatienttext_pkey", "!Sort", "!ix_phistory_pid", "!Seq Scan on p", "!Seq Scan on v"};
        const QStringList walkSqlite{"!TEMP B-TREE", "!BLOOM FILTER", "!ix_PHistory_PID", "!SCAN p"};
        QTest::newRow("common name, first page") << "Ali" << 0 << walkPg << walkSqlite + QStringList{"SCAN h"} << true;
        QTest::newRow("common name, a page far down") << "Ali" << 2000 << walkPg + QStringList{"Index Cond: (sno <"}
                                                      << walkSqlite + QStringList{"SEARCH h USING INTEGER PRIMARY KEY (rowid<?)"} << true;
        QTest::newRow("a name common among fewer patients") << "Zara" << 0 << walkPg << walkSqlite + QStringList{"SCAN h"} << true;
        QTest::newRow("empty box") << "" << 0 << walkPg << walkSqlite + QStringList{"SCAN h"} << true;
        // On PostgreSQL the page's visit numbers come from the kept texts' index, which carries
        // them, and only the page's visits are read by their key.
        const QStringList gatherPg{"ix_patients_pname_pid", "Index Only Scan using ix_visitpatienttext_pid_with_sno",
                                   "Index Scan using phistory_pkey", "!Backward", "!Seq Scan on p", "!Seq Scan on v"};
        const QStringList gatherSqlite{"ix_Patients_PName_PID", "ix_PHistory_PID", "!SCAN h", "!SCAN p"};
        QTest::newRow("rare name, first page") << "bilal" << 0 << gatherPg << gatherSqlite << false;
        QTest::newRow("rare name, a page halfway") << "bilal" << 44 << gatherPg << gatherSqlite << false;
        QTest::newRow("patient number") << "4321" << 0 << QStringList{"patients_pkey", "ix_phistory_pid", "!phistory_pkey", "!Seq Scan on p"}
                                        << QStringList{"INTEGER PRIMARY KEY", "ix_PHistory_PID", "!SCAN h", "!SCAN p"} << false;
    }
    void plans() {
        QFETCH(QString, typed);
        QFETCH(int, after);
        QFETCH(QStringList, postgres);
        QFETCH(QStringList, sqlite);
        QFETCH(bool, walks);
        db::Connection &c = db::mainConnection();
        const QVariantList lastRow = after > 0 ? rowAt(c, typed, after) : QVariantList();
        QCOMPARE(lastRow.isEmpty(), after == 0);
        const db::Statement page = sales::SaleStore().patientSearchPage(typed, lastRow, 101);
        QStringList plansMade{plans::queryPlan(c, page)};
        // and so in the plan the server keeps for any values
        if (walks && c.backend() == db::Backend::Postgres) plansMade << plans::genericPlan(page);
        // A walk of the visits beside the kept names starts at the page, not at the newest visit.
        static const QRegularExpression unboundedVisits(QStringLiteral(R"re(Index Scan Backward using phistory_pkey on phistory h[^\n]*\n(?!\s*Index Cond: \(sno <))re"));
        for (const QString &plan : plansMade) {
            for (const QString &expected : c.backend() == db::Backend::Postgres ? postgres : sqlite) {
                const bool absent = expected.startsWith(u'!');
                QVERIFY2(plan.contains(expected.mid(absent ? 1 : 0)) != absent, qPrintable(expected + u'\n' + plan));
            }
            if (after > 0 && walks) QVERIFY2(!plan.contains(unboundedVisits), qPrintable(plan));
        }
    }
};

QTEST_GUILESS_MAIN(TestPatientSearchPlans)
#include "tst_patientsearchplans.moc"
