// The connection layer on both backends: bound values, transactions, lost connections,
// case-insensitive text, and numbers taken by two desks at once.
#include <QTest>

#include "frame/widgets/guard.h"
#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "platform/db/numbering.h"
#include "platform/db/schema.h"
#include "platform/db/transaction.h"
#include "support/scriptedui.h"
#include "support/testdb.h"

class TestConnection : public QObject {
    Q_OBJECT

    static void declare(db::Schema &s) {
        s.table("Sample")
            .identity("ID")
            .column("Name", db::Type::Text, 50)
            .column("Amount", db::Type::Money)
            .column("Dat", db::Type::Date);
        s.table("Numbered").column("No", db::Type::Integer).notNull().column("Who", db::Type::Text, 10).uniqueIndex({"No"});
    }

    void makeTables() {
        db::Schema s;
        declare(s);
        db::applySchema(db::mainConnection(), s);
    }

private slots:
    void init() {
        testdb::fresh(testdb::Empty);
        makeTables();
    }

    void boundValuesKeepApostrophes() {
        db::Connection &c = db::mainConnection();
        c.execute("insert into Sample (Name, Amount) values (?, ?)", {QStringLiteral("O'Brien"), db::Money::fromCents(12345).toVariant()});
        QCOMPARE(c.scalar("select Name from Sample where Name = ?", {QStringLiteral("o'brien")}).toString(), QStringLiteral("O'Brien"));
        QCOMPARE(db::Money::fromVariant(c.scalar("select Amount from Sample")).cents(), 12345);
    }

    void insertReturnsAssignedKey() {
        db::Connection &c = db::mainConnection();
        const qint64 first = c.insertReturningKey("insert into Sample (Name) values (?)", {QStringLiteral("a")}, "ID");
        const qint64 second = c.insertReturningKey("insert into Sample (Name) values (?)", {QStringLiteral("b")}, "ID");
        QVERIFY(first > 0);
        QCOMPARE(second, first + 1);
    }

    void failedSaveLeavesNoRow() {
        db::Connection &c = db::mainConnection();
        try {
            db::Transaction tx(c);
            c.execute("insert into Sample (Name) values (?)", {QStringLiteral("kept?")});
            c.execute("insert into NoSuchTable (x) values (?)", {1});
            tx.commit();
            QFAIL("the second statement should have failed");
        } catch (const db::Error &e) {
            QCOMPARE(e.kind(), db::ErrorKind::Statement);
            QVERIFY(e.sql().contains("NoSuchTable"));
        }
        QCOMPARE(c.scalar("select count(*) from Sample").toInt(), 0);
        QVERIFY(!c.inTransaction());
    }

    void lostConnectionIsReopenedQuietly() {
        testsupport::ScriptedUi ui;
        db::Connection &c = db::mainConnection();
        c.execute("insert into Sample (Name) values (?)", {QStringLiteral("x")});
        testdb::killMainConnection();
        int seen = -1;
        QVERIFY(!frame::guard([&] { seen = c.scalar("select count(*) from Sample").toInt(); }));
        QCOMPARE(seen, -1);
        QVERIFY(ui.messages.isEmpty());
        QVERIFY(frame::guard([&] { seen = c.scalar("select count(*) from Sample").toInt(); }));
        QCOMPARE(seen, 1);
    }

    void otherErrorsShowTheErrorBox() {
        testsupport::ScriptedUi ui;
        QVERIFY(!frame::guard([&] { db::mainConnection().execute("select * from NoSuchTable"); }));
        QCOMPARE(ui.messages.size(), 1);
        QCOMPARE(ui.messages.first().title, QStringLiteral("Error"));
        QCOMPARE(ui.messages.first().icon, ui::Icon::Critical);
    }

    void refusedRowIsNotALostConnection() {
        db::Connection &c = db::mainConnection();
        c.execute("insert into Numbered (No, Who) values (?, ?)", {1, QStringLiteral("a")});
        try {
            c.execute("insert into Numbered (No, Who) values (?, ?)", {QVariant(), QStringLiteral("no number")});
            QFAIL("a missing number should be refused");
        } catch (const db::Error &e) {
            QCOMPARE(e.kind(), db::ErrorKind::Statement);
        }
        try {
            c.execute("insert into Numbered (No, Who) values (?, ?)", {1, QStringLiteral("again")});
            QFAIL("a second row with the same number should be refused");
        } catch (const db::Error &e) {
            QCOMPARE(e.kind(), db::ErrorKind::UniqueViolation);
        }
    }

    void twoDesksTakeDifferentNumbers() {
        db::Connection other(QStringLiteral("second desk"));
        testdb::open(other);
        db::Connection &mine = db::mainConnection();
        int attempts = 0;
        db::saveWithNumberRetry(mine, [&] {
            ++attempts;
            const qint64 no = db::nextNumber(mine, "Numbered", "No");
            if (attempts == 1) {
                if (mine.backend() == db::Backend::Postgres) {
                    // The other desk takes the same number and saves first.
                    other.execute("insert into Numbered (No, Who) values (?, ?)", {db::nextNumber(other, "Numbered", "No"), QStringLiteral("other")});
                } else {
                    // SQLite lets one desk write at a time: the other desk cannot slip in.
                    db::ConnectionSettings impatient = testdb::current();
                    impatient.commandTimeoutSeconds = 0;
                    db::Connection third(QStringLiteral("impatient desk"));
                    third.open(impatient);
                    QVERIFY_THROWS_EXCEPTION(db::Error, third.execute("insert into Numbered (No, Who) values (?, ?)", {no, QStringLiteral("other")}));
                }
            }
            mine.execute("insert into Numbered (No, Who) values (?, ?)", {no, QStringLiteral("mine")});
        });
        if (mine.backend() == db::Backend::Sqlite)
            other.execute("insert into Numbered (No, Who) values (?, ?)", {db::nextNumber(other, "Numbered", "No"), QStringLiteral("other")});
        QCOMPARE(mine.scalar("select count(*) from Numbered").toInt(), 2);
        QCOMPARE(mine.scalar("select count(distinct No) from Numbered").toInt(), 2);
        QCOMPARE(mine.scalar("select count(*) from Numbered where Who = ?", {QStringLiteral("mine")}).toInt(), 1);
        QCOMPARE(attempts, mine.backend() == db::Backend::Postgres ? 2 : 1);
    }

    void schemaRunTwiceChangesNothing() {
        db::Schema s;
        declare(s);
        const db::SchemaReport again = db::applySchema(db::mainConnection(), s);
        QVERIFY(again.createdTables.isEmpty());
        QVERIFY(again.addedColumns.isEmpty());
        s.table("Sample").column("Extra", db::Type::Text, 5);
        const db::SchemaReport grown = db::applySchema(db::mainConnection(), s);
        QCOMPARE(grown.addedColumns, QStringList{"Sample.Extra"});
    }
};

QTEST_MAIN(TestConnection)
#include "tst_connection.moc"
