// The connection layer on both backends: bound values, transactions, lost connections,
// case-insensitive text, numbers taken by two desks at once, and the statements a connection
// keeps prepared.
#include <QDate>
#include <QTest>

#include <QRegularExpression>
#include <QSqlField>
#include <QThread>
#include <thread>
#include <sqlite3.h>

#include "frame/widgets/guard.h"
#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "platform/db/numbering.h"
#include "platform/db/schema.h"
#include "platform/db/sqltext.h"
#include "platform/db/transaction.h"
#include "platform/db/writestogether.h"
#include "support/deskrace.h"
#include "support/scriptedui.h"
#include "support/testdb.h"

// Exercises the connection layer on whichever backend the test database uses, with two small
// tables that are rebuilt empty before each test. Most tests work on the main connection. Those
// about several desks open further connections, either directly or through raceTwoDesks, and check
// who waited and what each side saw. Where the backends behave differently, a test branches or
// skips after asking the connection for its backend. The schema tests reuse the declaration that
// built the tables, so a second run meets a database that already matches it.
class TestConnection : public QObject {
    Q_OBJECT

    static void declare(db::Schema &s) {
        s.table("Sample")
            .identity("ID")
            .column("Name", db::Type::Text, 50)
            .column("Amount", db::Type::Money)
            .column("Dat", db::Type::Date);
        // Several tests lean on these two rules: the unique index turns a number already taken
        // into a UniqueViolation, while notNull makes a missing number fail as an ordinary
        // Statement error.
        s.table("Numbered").column("No", db::Type::Integer).notNull().column("Who", db::Type::Text, 10).uniqueIndex({"No"});
    }

    void makeTables() {
        db::Schema s;
        declare(s);
        db::applySchema(db::mainConnection(), s);
    }

    static bool onServer(const db::Connection &c) { return c.backend() == db::Backend::Postgres; }

    // Statements the server holds prepared for this connection (PostgreSQL), those whose
    // text ends with `ending` or all of them.
    static int preparedOnServer(db::Connection &c, const QString &ending = {}) {
        // PostgreSQL lists in this view only the statements of the session that asks, so the count
        // has to run on the connection being tested. The count goes through scalar and is itself
        // prepared, so an unfiltered count includes it. Endings must be given in the server's
        // form, with $1 and not a question mark.
        return c.scalar("select count(*) from pg_prepared_statements where statement like ?", {u'%' + ending}).toInt();
    }

private slots:
    void init() {
        testdb::fresh(testdb::Empty);
        makeTables();
    }

    void boundValuesKeepApostrophes() {
        db::Connection &c = db::mainConnection();
        c.execute("insert into Sample (Name, Amount) values (?, ?)", {QStringLiteral("O'Brien"), db::Money::fromCents(12345).toVariant()});
        // The name is stored with capitals and looked up in small letters, so this checks the
        // case-insensitive comparison along with the apostrophe.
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
            // The transaction lives inside the try block, so unwinding destroys it, uncommitted,
            // before the catch body runs. The checks after the block therefore see the state after
            // the rollback.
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

    // Writes sent together each take their own values in order, whatever they write, and fail
    // together: the rows a transaction holds afterwards.
    void writesSentTogether_data() {
        QTest::addColumn<QList<db::Statement>>("writes");
        QTest::addColumn<QStringList>("samples");   // Name|cents of every Sample row, by name
        QTest::addColumn<QStringList>("numbered");  // No|Who of every Numbered row, by number
        QTest::addColumn<bool>("fails");
        // Run against the starting rows, these set Amina to 12.50 (1250 cents), add number 7 and
        // remove Bilal, which leaves one Sample row and two Numbered rows. They take three, two
        // and one values, so values handed to the wrong statement would show.
        const QList<db::Statement> three{{"update Sample set Amount = ?, Dat = ? where Name = ?", {"12.50", QDate(2026, 3, 1), "Amina"}},
                                         {"insert into Numbered (No, Who) values (?, ?)", {7, "desk B"}},
                                         {"delete from Sample where Name = ?", {"Bilal"}}};
        QTest::newRow("three writes on two tables") << three << QStringList{"Amina|1250"} << QStringList{"1|desk A", "7|desk B"} << false;
        QTest::newRow("one write") << QList<db::Statement>{three.first()} << QStringList{"Amina|1250", "Bilal|300"} << QStringList{"1|desk A"} << false;
        QTest::newRow("nothing") << QList<db::Statement>{} << QStringList{"Amina|100", "Bilal|300"} << QStringList{"1|desk A"} << false;
        // Number 1 already belongs to desk A, so the middle write fails. The update before it must
        // be undone and the delete after it must not count: Amina keeps 100 cents and Bilal stays.
        QTest::newRow("a number taken: none of them")
            << QList<db::Statement>{three.first(), {"insert into Numbered (No, Who) values (?, ?)", {1, "desk B"}}, three.last()}
            << QStringList{"Amina|100", "Bilal|300"} << QStringList{"1|desk A"} << true;
    }
    void writesSentTogether() {
        QFETCH(QList<db::Statement>, writes);
        QFETCH(QStringList, samples);
        QFETCH(QStringList, numbered);
        QFETCH(bool, fails);
        db::Connection &c = db::mainConnection();
        // Amounts of 1 and 3 units read back as 100 and 300 cents, the figures expected wherever a
        // row is left untouched.
        c.execute("insert into Sample (Name, Amount) values ('Amina', 1), ('Bilal', 3)");
        c.execute("insert into Numbered (No, Who) values (1, 'desk A')");
        try {
            db::Transaction tx(c);
            db::executeTogether(c, writes);
            tx.commit();
            QVERIFY(!fails);
        } catch (const db::Error &e) {
            QVERIFY2(fails, qPrintable(e.message()));
            QVERIFY(e.isUniqueViolation());
        }
        const auto rows = [&](const QString &sql, const std::function<QString(const db::Result &)> &row) {
            QStringList out;
            db::Result r = c.query(sql);
            while (r.next()) out << row(r);
            return out;
        };
        QCOMPARE(rows("select Name, Amount from Sample order by Name",
                      [](const db::Result &r) { return r.value(0).toString() + u'|' + QString::number(db::Money::fromVariant(r.value(1)).cents()); }),
                 samples);
        QCOMPARE(rows("select No, Who from Numbered order by No", [](const db::Result &r) { return r.value(0).toString() + u'|' + r.value(1).toString(); }),
                 numbered);
        // The expected row texts leave the date out, so it is checked apart, in the case that
        // sends all three writes.
        if (!fails && writes.size() == 3)
            QCOMPARE(c.scalar("select Dat from Sample where Name = 'Amina'").toDate(), QDate(2026, 3, 1));
    }

    void lostConnectionIsReopenedQuietly() {
        testsupport::ScriptedUi ui;
        db::Connection &c = db::mainConnection();
        c.execute("insert into Sample (Name) values (?)", {QStringLiteral("x")});
        testdb::killMainConnection();
        int seen = -1;
        // The guard reports failure but shows no box, and it does not run the work again by
        // itself: seen keeps its -1. Only the next guarded call finds the connection open again
        // and counts the row, which was saved before the connection was cut.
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
            // An empty QVariant binds as null, which the column refuses. The server answered, so
            // the error must be of the Statement kind. The duplicate further down is also an
            // answer, but has a kind of its own so that callers can tell a taken number from other
            // refusals.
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

    // A desk that waits too long for rows another desk holds ends its save with a plain word and
    // keeps nothing of it, instead of waiting without a word.
    void aLongWaitEndsTheSaveWithAPlainMessage() {
        db::Connection &c = db::mainConnection();
        c.execute("insert into Sample (Name) values (?)", {QStringLiteral("held")});
        db::ConnectionSettings patient = testdb::current();
        // One second keeps the test short. The holder's transaction is on this same thread and
        // cannot commit while the guarded save runs, so the wait can end only by running out.
        patient.lockWaitSeconds = 1;
        db::Connection other(QStringLiteral("second desk"));
        other.open(patient);

        testsupport::ScriptedUi ui;
        db::Transaction holder(c);
        c.execute("update Sample set Amount = 1 where Name = 'held'");
        const bool saved = frame::guard([&] {
            db::Transaction tx(other);
            // This row is not in dispute itself. It is here so that the count of 'second'
            // afterwards shows that the whole save was dropped, not just the update that had to
            // wait.
            other.execute("insert into Sample (Name) values (?)", {QStringLiteral("second")});
            other.execute("update Sample set Amount = 2 where Name = 'held'");
            tx.commit();
        });
        holder.commit();
        QVERIFY(!saved);
        QCOMPARE(ui.messages.size(), 1);
        QCOMPARE(ui.messages.first().text, db::BusyMessage);
        QCOMPARE(ui.messages.first().title, QStringLiteral("Error"));
        QCOMPARE(c.scalar("select count(*) from Sample where Name = 'second'").toInt(), 0);
        // The value 1 is the holder's. A 2 here would mean that the save reported as failed had
        // still changed the row.
        QCOMPARE(db::Money::fromVariant(c.scalar("select Amount from Sample where Name = 'held'")), db::Money::fromUnits(1));
        // The next save, once the rows are free, goes through on the same connection.
        other.execute("update Sample set Amount = 2 where Name = 'held'");
        QCOMPARE(db::Money::fromVariant(c.scalar("select Amount from Sample where Name = 'held'")), db::Money::fromUnits(2));
    }

    void twoDesksTakeDifferentNumbers() {
        db::Connection other(QStringLiteral("second desk"));
        testdb::open(other);
        db::Connection &mine = db::mainConnection();
        int attempts = 0;
        // The work may run more than once, so it reads the next number anew on each run. On
        // PostgreSQL the first run reads a number, the other desk saves that same number, and the
        // insert below then breaks the unique index. The second run sees the other desk's row and
        // takes a later number.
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
                    // With no time to wait, the third desk fails at once. The lock it meets is
                    // held by this same thread, which could not release it while waiting here.
                    impatient.commandTimeoutSeconds = 0;
                    db::Connection third(QStringLiteral("impatient desk"));
                    third.open(impatient);
                    QVERIFY_THROWS_EXCEPTION(db::Error, third.execute("insert into Numbered (No, Who) values (?, ?)", {no, QStringLiteral("other")}));
                }
            }
            mine.execute("insert into Numbered (No, Who) values (?, ?)", {no, QStringLiteral("mine")});
        });
        // On SQLite the other desk could not write during the save, so its row goes in now. Both
        // backends then end with two rows, and the counts below hold for either.
        if (mine.backend() == db::Backend::Sqlite)
            other.execute("insert into Numbered (No, Who) values (?, ?)", {db::nextNumber(other, "Numbered", "No"), QStringLiteral("other")});
        QCOMPARE(mine.scalar("select count(*) from Numbered").toInt(), 2);
        QCOMPARE(mine.scalar("select count(distinct No) from Numbered").toInt(), 2);
        QCOMPARE(mine.scalar("select count(*) from Numbered where Who = ?", {QStringLiteral("mine")}).toInt(), 1);
        // PostgreSQL needs a second run because the number was taken under it. On SQLite nobody
        // could get in between, so the first run succeeds.
        QCOMPARE(attempts, mine.backend() == db::Backend::Postgres ? 2 : 1);
    }

    void preparedStatementsAreBounded() {
        db::Connection &c = db::mainConnection();
        const int limit = db::Connection::StatementCacheLimit;
        const QString everyTenth = QStringLiteral("select count(*) from Sample where Name = ?");
        for (int i = 0; i < limit + 50; ++i) {
            // The loop number is part of the SQL text, so each round is a new statement to keep.
            // Had it been bound, all rounds would share one statement and the limit would never be
            // reached.
            QCOMPARE(c.scalar(QStringLiteral("select %1 + ?").arg(i), {1}).toInt(), i + 1);
            // Run again every ten rounds, this statement is never among those unused for longest,
            // so it must outlive the limit. "select 0 + ?" runs once, at the very start, and must
            // be gone by the end.
            if (i % 10 == 0) c.scalar(everyTenth, {QStringLiteral("x")});
        }
        QCOMPARE(c.cachedStatementCount(), limit);
        if (!onServer(c)) return;
        // The statements pushed out were freed on the server; the one used all along was kept.
        QCOMPARE(preparedOnServer(c), limit);
        QCOMPARE(preparedOnServer(c, QStringLiteral("from Sample where Name = $1")), 1);
        QCOMPARE(preparedOnServer(c, QStringLiteral("select 0 + $1")), 0);
    }

    // A report's rows read at once (streamed on PostgreSQL) are the rows, names, values and
    // types of each value the row-by-row read gives, whatever the columns' and values' types.
    void aWholeReadGivesTheRowsAsRead_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariantList>("params");
        QTest::newRow("a table's columns, nulls among them")
            << QStringLiteral("select ID, Name, Amount, Dat from Sample where ID > ? order by ID") << QVariantList{0};
        // Nothing is cast here, so each type follows from the bound value alone. The question
        // marks inside the bound text and inside the quoted Mark column must come through as text
        // and not be taken for places to fill. The big number does not fit in 32 bits, and Round
        // is a double without a fraction.
        QTest::newRow("values of every kind bound")
            << QStringLiteral("select ? as Whole, ? as Big, ? as Below, ? as Fraction, ? as Round, ? as Day, ? as Word, ? as Absent, "
                              "? as Flag, ? as Empty, '?' as Mark")
            << QVariantList{5, qlonglong(5'000'000'000'000), -7, 0.25, 5.0, QDate(2024, 2, 29), QStringLiteral("a?b 'q'"), QVariant(), true, QStringLiteral("")};
        QTest::newRow("columns of every kind")
            << QStringLiteral("select cast(? as integer) as I, cast(? as bigint) as B, cast(? as bigint) as NB, cast(? as decimal(18,2)) as M, "
                              "cast(? as double precision) as F, cast(? as date) as D, cast(? as timestamp) as T, cast(? as timestamp with time zone) as TZ, cast(? as time) as Tm, (1 = ?) as Yes, "
                              "cast(null as integer) as NoInt, cast(null as date) as NoDay")
            << QVariantList{42, qlonglong(9'000'000'000), qlonglong(-3), 12.5, 1.5, QDate(2023, 12, 31), QStringLiteral("2024-03-01 13:45:07"),
                            QStringLiteral("2024-03-01 13:45:07.25+05"), QStringLiteral("13:45:07"), 1};
        QTest::newRow("a date-time bound") << QStringLiteral("select cast(? as timestamp) as T, ? as Day")
                                           << QVariantList{QDateTime(QDate(2024, 3, 1), QTime(13, 45, 7)), QDate(2024, 3, 1)};
        // IDs start above 0, so nothing matches. The loop over the rows then does nothing, but the
        // column names and types are still compared: an empty report needs its headings too.
        QTest::newRow("no rows") << QStringLiteral("select Name, Dat from Sample where ID < ?") << QVariantList{0};
    }

    void aWholeReadGivesTheRowsAsRead() {
        QFETCH(QString, sql);
        QFETCH(QVariantList, params);
        db::Connection &c = db::mainConnection();
        const QString insert = QStringLiteral("insert into Sample (Name, Amount, Dat) values (?, ?, ?)");
        c.execute(insert, {QStringLiteral("O'Brien"), db::Money::fromCents(12345).toVariant(), QDate(2024, 2, 29)});
        c.execute(insert, {QVariant(), db::Money::fromCents(-5).toVariant(), QVariant()});
        // With the two rows above, the table holds 302. The zero-padded names run from n000 to
        // n299.
        for (int i = 0; i < 300; ++i) c.execute(insert, {QStringLiteral("n%1").arg(i, 3, 10, QLatin1Char('0')), db::Money::fromCents(i).toVariant(), QDate(2024, 3, 1)});
        db::Result rowByRow = c.query(sql, params);
        const QSqlRecord record = rowByRow.record();
        const QList<QVariantList> expected = rowByRow.rows();
        const db::Rows whole = c.queryWhole({sql, params});
        QCOMPARE(whole.columns.size(), record.count());
        QCOMPARE(whole.types.size(), record.count());
        for (int k = 0; k < record.count(); ++k) {
            QCOMPARE(whole.columns.at(k), record.fieldName(k));
            QVERIFY2(whole.types.at(k) == record.field(k).metaType(),
                     qPrintable(record.fieldName(k) + u' ' + whole.types.at(k).name() + u' ' + record.field(k).metaType().name()));
        }
        QCOMPARE(whole.rows.size(), expected.size());
        for (qsizetype r = 0; r < expected.size(); ++r) {
            QCOMPARE(whole.rows.at(r).size(), expected.at(r).size());
            for (qsizetype k = 0; k < expected.at(r).size(); ++k) {
                const QVariant &got = whole.rows.at(r).at(k), &want = expected.at(r).at(k);
                // Type and null are compared before the value because QVariant's == converts
                // between number types: an int 5 equals a double 5.0, so the value check alone
                // would let a changed type through.
                QVERIFY2(got.metaType() == want.metaType(), qPrintable(whole.columns.at(k) + u' ' + got.metaType().name() + u' ' + want.metaType().name()));
                QCOMPARE(got.isNull(), want.isNull());
                QCOMPARE(got, want);
            }
        }
    }

    // PostgreSQL sends a whole read's rows as it makes them: the statement goes with its values
    // apart, not prepared and run in SQL (whose run the server finishes before the first row).
    void theServerStreamsAWholeRead() {
        db::Connection &c = db::mainConnection();
        if (!onServer(c)) QSKIP("the embedded engine reads its rows in the program's own process");
        c.execute("insert into Sample (Name, Dat) values (?, ?)", {QStringLiteral("streamed"), QDate(2024, 3, 1)});
        const db::Rows rows = c.queryWhole({QStringLiteral("select Name, Dat from Sample where Dat >= ? and Name like ?"), {QDate(2024, 1, 1), QStringLiteral("str%")}});
        QCOMPARE(rows.rows, (QList<QVariantList>{{QStringLiteral("streamed"), QDate(2024, 3, 1)}}));
        // Must be checked before the ordinary query below, which prepares the very same text. The
        // count of 1 after that query shows that the search text does match, so the 0 here means
        // something.
        QCOMPARE(preparedOnServer(c, QStringLiteral("Name like $2")), 0);
        QCOMPARE(c.query(QStringLiteral("select Name, Dat from Sample where Dat >= ? and Name like ?"), {QDate(2024, 1, 1), QStringLiteral("str%")}).rows(), rows.rows);
        QCOMPARE(preparedOnServer(c, QStringLiteral("Name like $2")), 1);
    }

    // The rows a report reads whole are the program's own once read: other statements may run
    // before they are used, and one started while another read's rows are still coming in.
    void aWholeReadStaysWholeBesideOtherReads() {
        db::Connection &c = db::mainConnection();
        for (int i = 0; i < 50; ++i) c.execute("insert into Sample (Name) values (?)", {QStringLiteral("n%1").arg(i, 2, 10, QLatin1Char('0'))});
        const db::Statement read{QStringLiteral("select Name from Sample where ID > ? order by ID"), {0}};
        const QList<QVariantList> expected = c.query(read).rows();
        QCOMPARE(expected.size(), 50);
        const db::Rows first = c.queryWhole(read);
        // Another statement runs between reading the rows and using them. Rows still tied to the
        // connection could be lost or changed by it.
        QCOMPARE(c.scalar(QStringLiteral("select count(*) from Sample")).toInt(), 50);
        QCOMPARE(first.rows, expected);
        db::Result open = c.query(read);
        // Only the first of the 50 rows is taken, so this read is still unfinished when the whole
        // read starts on the same connection.
        QVERIFY(open.next());
        QCOMPARE(c.queryWhole(read).rows, expected);
    }

    // A whole read that fails is reported as any statement is, undoes the transaction it ran in,
    // and leaves the connection free for the next statement.
    void aFailedWholeReadIsReported() {
        db::Connection &c = db::mainConnection();
        c.execute("insert into Sample (Name) values (?)", {QStringLiteral("kept")});
        try {
            c.queryWhole({QStringLiteral("select Name from NoSuchTable where ID = ?"), {1}});
            QFAIL("a read of a missing table should fail");
        } catch (const db::Error &e) {
            QCOMPARE(e.kind(), db::ErrorKind::Statement);
            QVERIFY2(e.message().contains(QLatin1String("nosuchtable"), Qt::CaseInsensitive), qPrintable(e.message()));
        }
        // Run straight after the failure, this would fail as well if the broken read had left the
        // connection busy. The row was saved before the read and outside any transaction, so it is
        // still there.
        QCOMPARE(c.scalar(QStringLiteral("select count(*) from Sample")).toInt(), 1);
        {
            db::Transaction tx(c);
            c.execute("insert into Sample (Name) values (?)", {QStringLiteral("undone")});
            QVERIFY_THROWS_EXCEPTION(db::Error, c.queryWhole({QStringLiteral("select Name from NoSuchTable where ID = ?"), {1}}));
            // PostgreSQL refuses all further work in a transaction after an error, but SQLite
            // would by itself let a commit through after a failed read. The commit has to throw on
            // both, or a caller that swallowed the first error would believe its insert was saved.
            QVERIFY_THROWS_EXCEPTION(db::Error, tx.commit());
        }
        QCOMPARE(c.queryWhole({QStringLiteral("select Name from Sample where ID > ?"), {0}}).rows, (QList<QVariantList>{{QStringLiteral("kept")}}));
    }

    // The server's own marks for bound values, never inside quoted text, identifiers or comments.
    void placeholdersNumbered_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("numbered");
        QTest::newRow("plain") << QStringLiteral("select a from t where b = ? and c > ?") << QStringLiteral("select a from t where b = $1 and c > $2");
        // The doubled apostrophe in '%''?' does not end the text, so the question mark after it is
        // still quoted. Only the one after "like" is a real place, and it becomes $1.
        QTest::newRow("quoted") << QStringLiteral("select '?', \"a?\" from t where b like ? || '%''?'") << QStringLiteral("select '?', \"a?\" from t where b like $1 || '%''?'");
        // The comment ends with its line, so marking goes on after the line break, and the count
        // is not raised by the mark inside the comment: the next place is $2.
        QTest::newRow("comment") << QStringLiteral("select ? -- why?\nfrom t where b = ?") << QStringLiteral("select $1 -- why?\nfrom t where b = $2");
        // Text that is never closed counts as quoted to the end of the statement.
        QTest::newRow("unclosed quote") << QStringLiteral("select ? where a = 'x?") << QStringLiteral("select $1 where a = 'x?");
    }

    void placeholdersNumbered() {
        QFETCH(QString, sql);
        QFETCH(QString, numbered);
        QCOMPARE(db::numberedPlaceholders(sql), numbered);
    }

    // The embedded engine was set up before its first connection opened: it keeps no count of
    // its memory (a process-wide lock on every allocation) while it reads and writes.
    void embeddedEngineCountsNoMemory() {
        db::Connection &c = db::mainConnection();
        if (onServer(c)) QSKIP("only the embedded engine counts its memory in this process");
        // The inserts and the sorted read make the engine allocate memory, so a count of 0
        // afterwards means that it is not counting, not that it had nothing to count.
        for (int i = 0; i < 50; ++i) c.execute("insert into Sample (Name) values (?)", {QStringLiteral("n%1").arg(i)});
        QCOMPARE(c.query({QStringLiteral("select Name from Sample order by Name desc"), {}}).rows().size(), 50);
        QCOMPARE(sqlite3_memory_used(), 0);
    }

    void typedSqlRunsUnprepared() {
        db::Connection &c = db::mainConnection();
        c.execute("insert into Sample (Name) values (?)", {QStringLiteral("b")});
        c.execute("insert into Sample (Name) values (?)", {QStringLiteral("a")});
        const int onServerBefore = onServer(c) ? preparedOnServer(c) : 0;
        // Taken after the server count above, since that count is a kept statement itself. Read
        // the other way round, the two figures would not match at the end even if typed SQL kept
        // nothing.
        const int kept = c.cachedStatementCount();
        for (int i = 0; i < 3; ++i) {
            // The number in the text makes three different statements. Had they been prepared,
            // both the kept count and the server's count would have grown.
            db::Result r = c.queryUnprepared(QStringLiteral("select Name, %1 from Sample order by Name").arg(i));
            QCOMPARE(r.rows(), (QList<QVariantList>{{QStringLiteral("a"), i}, {QStringLiteral("b"), i}}));
        }
        QCOMPARE(c.cachedStatementCount(), kept);
        if (onServer(c)) QCOMPARE(preparedOnServer(c), onServerBefore);
        try {
            c.queryUnprepared(QStringLiteral("select * from NoSuchTable"));
            QFAIL("typed SQL on a missing table should fail");
        } catch (const db::Error &e) {
            QCOMPARE(e.kind(), db::ErrorKind::Statement);
            QCOMPARE(e.sql(), QStringLiteral("select * from NoSuchTable"));
        }
    }

    // A statement that fails inside a transaction cannot be freed on the server until the
    // transaction ends; a desk that keeps failing saves must not keep piling them up.
    void failedStatementsAreFreedAfterRollback() {
        db::Connection &c = db::mainConnection();
        if (!onServer(c)) QSKIP("only a server keeps statements prepared for a connection");
        // Qt's PostgreSQL driver only logs a warning when the server refuses to free a statement.
        // This turns such a warning into a failed test.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Unable to free statement")));
        c.execute("insert into Numbered (No, Who) values (?, ?)", {1, QStringLiteral("first")});
        const auto failingSaves = [&](int n) {
            for (int i = 0; i < n; ++i) {
                // Declared inside the loop, so each round ends by rolling back its own
                // transaction. Only then will the server accept requests to free statements again.
                db::Transaction tx(c);
                c.execute("insert into Sample (Name) values (?)", {QStringLiteral("undone")});
                QVERIFY_THROWS_EXCEPTION(db::Error, c.execute("insert into Numbered (No, Who) values (?, ?)", {1, QStringLiteral("again")}));
                // The transaction is aborted now: what runs next fails too, before it is prepared.
                QVERIFY_THROWS_EXCEPTION(db::Error, c.scalar(QStringLiteral("select count(*) from Numbered where No > %1").arg(i)));
            }
        };
        // The first failed save may leave statements that are rightly kept for later use, so the
        // count is taken after it. Twenty more failures must not add to it; one statement left
        // behind per save would raise it by twenty.
        failingSaves(1);
        const int afterOne = preparedOnServer(c);
        failingSaves(20);
        QCOMPARE(preparedOnServer(c), afterOne);
        QCOMPARE(c.scalar("select count(*) from Sample").toInt(), 0);
        QCOMPARE(c.scalar("select count(*) from Numbered").toInt(), 1);
    }

    // A transaction begun alone (the year-end clearing) waits for the one another desk has under
    // way, and sees what it wrote; a desk beginning one while it runs waits for its end, though
    // it only reads. Joined to a transaction already running, it is alone from there on.
    void aTransactionAloneWaitsForTheOthersAndTheyForIt() {
        db::Connection &c = db::mainConnection();
        int seen = -1;
        QVERIFY2(testsupport::raceTwoDesks([&] { c.execute("insert into Sample (Name) values ('first')"); },
                                           [&](db::Connection &other) {
                                               db::Transaction alone(other, db::TransactionMode::Alone);
                                               // The first desk's insert is not committed when this
                                               // transaction is asked for. A count of 1 shows that
                                               // it began only after that commit; starting earlier
                                               // would have given 0.
                                               seen = other.scalar("select count(*) from Sample").toInt();
                                               alone.commit();
                                           }),
                 "the transaction alone never waited for the one under way");
        QCOMPARE(seen, 1);

        QVERIFY2(testsupport::raceTwoDesks(
                     [&] {
                         db::Transaction alone(c, db::TransactionMode::Alone);
                         c.execute("insert into Sample (Name) values ('second')");
                         alone.commit();
                     },
                     [&](db::Connection &other) {
                         // An ordinary transaction that only reads. PostgreSQL would normally let
                         // it run beside an uncommitted insert and count just the first row, so
                         // the 2 checked below shows that it was held back until the lone
                         // transaction had ended.
                         db::Transaction reading(other);
                         seen = other.scalar("select count(*) from Sample").toInt();
                         reading.commit();
                     }),
                 "a desk's transaction went on beside one alone");
        QCOMPARE(seen, 2);
    }

    // A desk's transaction waits at the gate for as long as one alone takes, past its own wait for
    // a lock: the clearing is no other desk saving the same records, and the save goes in after it.
    void aDeskWaitsAtTheGatePastItsLockWait() {
        db::Connection &c = db::mainConnection();
        if (!onServer(c)) QSKIP("SQLite's busy wait decides there");
        int seen = -1;
        std::exception_ptr failed;
        // Begun before the thread starts, so the desk is sure to find the gate closed.
        db::Transaction alone(c, db::TransactionMode::Alone);
        c.execute("insert into Sample (Name) values ('alone')");
        std::thread desk([&] {
            try {
                // Opened inside the thread because a Qt database connection may be used only from
                // the thread that created it.
                db::Connection other(QStringLiteral("gatewaiter"));
                db::ConnectionSettings settings = testdb::current();
                settings.lockWaitSeconds = 1;
                other.open(settings);
                db::Transaction waiting(other);
                seen = other.scalar("select count(*) from Sample").toInt();
                waiting.commit();
            } catch (...) {
                // An exception that leaves a thread's function ends the whole program, so it is
                // stored here and looked at once the thread has been joined.
                failed = std::current_exception();
            }
        });
        const bool blocked = testsupport::waitForABlockedDesk();
        // Held past the desk's one second of waiting for a lock.
        QThread::msleep(1500);
        // Has to come before the join: the desk is waiting for this commit, and joining first
        // would leave both sides waiting for each other.
        alone.commit();
        // All checks come after the join. A failed check returns from the test at once, and
        // destroying a thread that has not been joined ends the program.
        desk.join();
        QVERIFY2(blocked, "the desk never waited at the gate");
        QVERIFY2(!failed, "the desk's transaction failed at the gate");
        QCOMPARE(seen, 1);
    }

    // A schema run over a database that has it all changes nothing and locks no table against
    // the desks' writes: on PostgreSQL "create index if not exists" would lock its table before
    // finding the index, to the end of the run.
    void aSchemaRunOverAWholeDatabaseLocksNoTable() {
        db::Connection &c = db::mainConnection();
        if (!onServer(c)) QSKIP("SQLite's write transaction holds the whole file, whatever it runs");
        db::Schema s;
        declare(s);
        // PostgreSQL holds table locks until the transaction ends. Wrapping the schema run in this
        // one keeps any lock it took in place long enough to be listed from pg_locks.
        db::Transaction watched(c);
        const db::SchemaReport again = db::applySchema(c, s);
        QStringList held;
        // Lists the locks of this session only, on relations of the current schema, so neither
        // other desks nor the system catalogs appear. AccessShareLock is left out because every
        // plain select takes it and it does not hold up writes.
        db::Result locks = c.query("select c.relname || ' ' || l.mode from pg_locks l join pg_class c on c.oid = l.relation "
                                   "where l.pid = pg_backend_pid() and l.locktype = 'relation' and l.mode <> 'AccessShareLock' "
                                   "and c.relnamespace = current_schema()::regnamespace order by 1");
        while (locks.next()) held << locks.value(0).toString();
        watched.commit();
        QVERIFY(again.createdTables.isEmpty() && again.addedColumns.isEmpty() && again.createdTriggers.isEmpty());
        QCOMPARE(held, QStringList());
    }

    void schemaRunTwiceChangesNothing() {
        db::Schema s;
        declare(s);
        // The first run was made by init, so this is already the second one over the same
        // declaration.
        const db::SchemaReport again = db::applySchema(db::mainConnection(), s);
        QVERIFY(again.createdTables.isEmpty());
        QVERIFY(again.addedColumns.isEmpty());
        // Adds to the table already declared instead of starting a new one. The next run must
        // therefore report this one column and none of those that exist.
        s.table("Sample").column("Extra", db::Type::Text, 5);
        const db::SchemaReport grown = db::applySchema(db::mainConnection(), s);
        QCOMPARE(grown.addedColumns, QStringList{"Sample.Extra"});
    }
};

QTEST_MAIN(TestConnection)
#include "tst_connection.moc"
