// Opening the shared connection: the embedded database gets the tables it lacks as it opens;
// a server's database is opened as it is (its tables come from the administrator's entry or
// the database update, and a missing one still fails the statement that needs it).
#include <QTest>

#include "frame/core/connectdatabase.h"
#include "platform/db/schema.h"
#include "support/testdb.h"

class TestConnectDatabase : public QObject {
    Q_OBJECT

    static bool has(const QString &table) { return db::existingTables(db::mainConnection()).contains(table, Qt::CaseInsensitive); }

private slots:
    void cleanup() { db::mainConnection().close(); }

    void openingCompletesTheEmbeddedDatabaseOnly_data() {
        QTest::addColumn<bool>("empty");
        QTest::newRow("no tables at all") << true;
        QTest::newRow("users' tables there, another table missing") << false;
    }
    void openingCompletesTheEmbeddedDatabaseOnly() {
        QFETCH(bool, empty);
        const bool embedded = testdb::backend() == db::Backend::Sqlite;
        const db::ConnectionSettings settings = testdb::fresh(empty ? testdb::Empty : testdb::WholeSchema);
        if (!empty) db::mainConnection().executeDirect("drop table DefaultPrinter");
        db::mainConnection().close();

        frame::openMainConnection(settings);
        QVERIFY(db::mainConnection().isOpen());
        QCOMPARE(has("Users"), embedded || !empty);
        QCOMPARE(has("UsrRight"), embedded || !empty);
        // A new file gets every table; a file that has the users' tables waits for the update.
        QCOMPARE(has("DefaultPrinter"), embedded && empty);
        if (!embedded && empty)
            QVERIFY_THROWS_EXCEPTION(db::Error, db::mainConnection().scalar("select count(*) from Users"));
    }
};

QTEST_MAIN(TestConnectDatabase)
#include "tst_connectdatabase.moc"
