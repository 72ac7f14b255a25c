// How the server plans the statements a connection keeps prepared: a key lookup is planned once
// and then runs on that plan, while a search on a bound "like" pattern is planned for each
// pattern, so that a broad first keystroke cannot leave later, narrow searches without their index.
#include <QTest>

#include <QScopeGuard>

#include "platform/db/connection.h"
#include "platform/db/like.h"
#include "platform/db/schema.h"
#include "platform/db/transaction.h"
#include "support/testdb.h"

class TestPlanning : public QObject {
    Q_OBJECT

    static bool onServer() { return db::mainConnection().backend() == db::Backend::Postgres; }

    // The server's own record of one statement this connection keeps prepared (its text as the
    // driver sent it: "?" numbered as $1, $2...): how many are held, and how many of their runs
    // used the one plan for every value.
    struct ServerStatements {
        int held = 0;
        qint64 genericRuns = 0;
        qint64 customRuns = 0;
    };
    static ServerStatements serverStatements(const QString &sql) {
        QString text = sql;
        for (int n = 1; text.contains(u'?'); ++n) text.replace(text.indexOf(u'?'), 1, u'$' + QString::number(n));
        // The server records the driver's whole "PREPARE name AS ..." command.
        db::Result r = db::mainConnection().query(
            "select count(*), coalesce(sum(generic_plans), 0), coalesce(sum(custom_plans), 0) from pg_prepared_statements "
            "where right(statement, ?) = ?",
            {int(text.size()), text});
        r.next();
        return {r.value(0).toInt(), r.value(1).toLongLong(), r.value(2).toLongLong()};
    }

    // The names starting with the typed text, in order, as an item or patient search lists them.
    static QString prefixSearch() {
        return QStringLiteral("select Name from Sample where ") + db::likePrefixCondition(db::Backend::Postgres, QStringLiteral("Name")) +
               QStringLiteral(" order by Name");
    }
    static qsizetype found(const QString &search, const QString &typed) {
        return db::mainConnection().query(search, {db::likePrefix(typed)}).rows().size();
    }

private slots:
    void init() {
        testdb::fresh(testdb::Empty);
        db::Schema s;
        s.table("Sample").identity("ID").column("Name", db::Type::Text, 50).prefixSearchIndex("Name");
        db::applySchema(db::mainConnection(), s);
    }

    void plannedPerRun_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("perRun");
        QTest::addRow("key lookup") << "select Name from Sample where ID = ?" << false;
        QTest::addRow("bound pattern") << "select ID from Sample where Name like ? escape '\\'" << true;
        QTest::addRow("upper case") << "SELECT ID FROM Sample WHERE Name LIKE ?" << true;
        QTest::addRow("lowered bound pattern") << "select ID from Sample where lower(Name::text) like lower(?) escape '\\' order by Name" << true;
        QTest::addRow("pattern built around the value") << "select ID from Sample where Name like '%' || ? || '%'" << true;
        QTest::addRow("not like") << "select ID from Sample where Name not like ?" << true;
        QTest::addRow("ilike") << "select ID from Sample where Name ilike ?" << true;
        QTest::addRow("fixed pattern, bound key") << "select ID from Sample where Name like 'A%' and ID = ?" << false;
        QTest::addRow("fixed pattern, bound escape-free rest") << "select ID from Sample where Name like 'A%' escape '\\' or ID in (?, ?)" << false;
        QTest::addRow("fixed pattern in brackets") << "select ID from Sample where (Name like lower('x%')) and ID > ?" << false;
        QTest::addRow("fixed pattern before a comma") << "select case when Name like 'A%' then 1 else 0 end, ? from Sample" << false;
        QTest::addRow("like inside quoted text") << "select ID from Sample where Note = 'like ?' and ID = ?" << false;
        QTest::addRow("like as part of a name") << "select Unlike from Sample where Likes = ?" << false;
        QTest::addRow("like as a quoted name") << "select \"like\" from Sample where ID = ?" << false;
        QTest::addRow("a second like is bound") << "select ID from Sample where Code like 'A%' and Name like ?" << true;
        QTest::addRow("no values at all") << "select ID from Sample where Name like 'A%'" << false;
    }
    void plannedPerRun() {
        QFETCH(QString, sql);
        QFETCH(bool, perRun);
        QCOMPARE(db::plannedPerRun(sql), perRun);
    }

    // A first keystroke that matches nearly every name is best read by a scan and a sort; after a
    // few such runs the server would keep a plan made without the pattern (which guesses a few
    // rows to sort, so it looks cheaper), and every narrower search after it would read the
    // whole table too. Each narrow search here must use the index.
    void aNarrowSearchAfterBroadOnesUsesItsIndex() {
        db::Connection &c = db::mainConnection();
        {
            db::Transaction tx(c);
            for (int i = 0; i < 3000; ++i) c.execute("insert into Sample (Name) values (?)", {QStringLiteral("Ali %1").arg(i)});
            for (int i = 0; i < 5; ++i) c.execute("insert into Sample (Name) values (?)", {QStringLiteral("Zubair %1").arg(i)});
            tx.commit();
        }
        if (!onServer()) QSKIP("the embedded database plans every run itself");
        c.executeDirect(QStringLiteral("ANALYZE Sample"));
        const QString search = prefixSearch();
        constexpr int Broad = 8, Narrow = 20;
        db::Transaction tx(c);
        for (int i = 0; i < Broad; ++i) QCOMPARE(found(search, "a"), 3000);
        const qint64 scansBefore = c.scalar("select pg_stat_get_xact_numscans(CAST('px_sample_name' AS regclass))").toLongLong();
        for (int i = 0; i < Narrow; ++i) QCOMPARE(found(search, i % 2 ? "zub" : "Zubair 3"), i % 2 ? 5 : 1);
        const qint64 scans = c.scalar("select pg_stat_get_xact_numscans(CAST('px_sample_name' AS regclass))").toLongLong() - scansBefore;
        tx.commit();
        QCOMPARE(scans, qint64(Narrow));
        // Made again as often as needed, yet one statement held on the server, never run on a
        // plan made without its pattern.
        const ServerStatements held = serverStatements(search);
        QCOMPARE(held.held, 1);
        QCOMPARE(held.genericRuns, 0);
    }

    // A lookup by key is planned once: the server keeps one plan for it and runs it with every
    // key, on the one statement prepared for it.
    void aKeyLookupIsPreparedAndPlannedOnce() {
        if (!onServer()) QSKIP("the embedded database plans every run itself");
        db::Connection &c = db::mainConnection();
        for (int i = 0; i < 10; ++i) c.execute("insert into Sample (Name) values (?)", {QStringLiteral("Name %1").arg(i)});
        const QString lookup = QStringLiteral("select Name from Sample where ID = ?");
        constexpr int Runs = 20;
        for (int i = 0; i < Runs; ++i) QCOMPARE(c.scalar(lookup, {1 + i % 10}).toString(), QStringLiteral("Name %1").arg(i % 10));
        const ServerStatements held = serverStatements(lookup);
        QCOMPARE(held.held, 1);
        QCOMPARE(held.genericRuns + held.customRuns, qint64(Runs));
        QVERIFY2(held.customRuns <= 5, qPrintable(QString::number(held.customRuns)));
    }

    // A report's read told to plan without workers gets a plan without them for the rest of its
    // transaction, where the server would otherwise split the scan; the desk's later statements
    // are planned as before.
    void aReadPlannedWithoutWorkersKeepsToItsTransaction() {
        if (!onServer()) QSKIP("the embedded database has no parallel workers");
        db::Connection &c = db::mainConnection();
        c.execute("insert into Sample (Name) select 'Name ' || n from generate_series(1, 5000) n");
        c.executeDirect(QStringLiteral("ANALYZE Sample"));
        // Workers made free, so that the server takes them for any scan it can split.
        for (const char *setting : {"parallel_setup_cost = 0", "parallel_tuple_cost = 0", "min_parallel_table_scan_size = 0"})
            c.executeDirect(QStringLiteral("SET ") + QLatin1String(setting));
        const QString count = QStringLiteral("explain select count(*) from Sample where Name <> 'x'");
        auto plan = [&] {
            QString text;
            db::Result r = c.queryUnprepared(count);
            while (r.next()) text += r.value(0).toString() + u'\n';
            return text;
        };
        QVERIFY2(plan().contains(QStringLiteral("Gather")), qPrintable(plan()));
        {
            db::Transaction read(c);
            db::planAsReport(c);
            QVERIFY2(!plan().contains(QStringLiteral("Gather")), qPrintable(plan()));
            read.commit();
        }
        QVERIFY2(plan().contains(QStringLiteral("Gather")), qPrintable(plan()));
        // The read helper plans its read alone without them, and commits what it opened.
        QVERIFY2(!db::readAsReport(c, plan).contains(QStringLiteral("Gather")), qPrintable(plan()));
        QVERIFY2(plan().contains(QStringLiteral("Gather")), qPrintable(plan()));
        QVERIFY(!c.inTransaction());
        for (const char *setting : {"parallel_setup_cost", "parallel_tuple_cost", "min_parallel_table_scan_size"})
            c.executeDirect(QStringLiteral("RESET ") + QLatin1String(setting));
    }

    // A report's read gets room to sort a busy month in memory, only for its own transaction;
    // a server given more keeps what it has.
    void aReportReadSortsInMemory_data() {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("read");
        QTest::newRow("the server's usual room") << "4MB" << "16MB";
        QTest::newRow("a server given more") << "64MB" << "64MB";
    }
    void aReportReadSortsInMemory() {
        if (!onServer()) QSKIP("the embedded database sorts in its own memory");
        QFETCH(QString, given);
        QFETCH(QString, read);
        db::Connection &c = db::mainConnection();
        c.executeDirect(QStringLiteral("SET work_mem = '%1'").arg(given));
        const auto reset = qScopeGuard([&] { c.executeDirect(QStringLiteral("RESET work_mem")); });
        const auto room = [&] { return c.scalar("select current_setting('work_mem')").toString(); };
        QCOMPARE(db::readAsReport(c, room), read);
        QCOMPARE(room(), given);
    }
};

QTEST_GUILESS_MAIN(TestPlanning)
#include "tst_planning.moc"
