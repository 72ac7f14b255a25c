// The whole data model on both backends, as the upkeep assembles it from the frame and every
// subsystem: installed as the login's database update, created in one step on an empty
// database, unchanged by a second run, upgraded in place, values kept intact, fixed rows once.
#include <QTest>

#include "frame/core/loginsteps.h"
#include "frame/core/modules.h"
#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "platform/db/schema.h"
#include "platform/ui/clock.h"
#include "support/testdb.h"
#include "upkeep/upkeep.h"

namespace {

// Picks the conversion valuesComeBackIntact applies to a value read back, because the QVariant
// from the database need not have the type that was written. A new kind of column needs a case in
// that switch as well as a value here.
enum class Family { Date, Time, DateTime, Money, Numeric, Blob, Text };

// Row counts of every declared table, to see that a run wrote nothing.
QMap<QString, qint64> rowCounts(db::Connection &c) {
    // Keyed by table name, so two results compare equal only when the same tables hold the same
    // number of rows. A value changed inside an existing row does not show here.
    QMap<QString, qint64> counts;
    const db::Schema schema = frame::Modules::instance().schema();
    for (const db::TableDef &t : schema.tables())
        counts.insert(t.name, c.scalar(QStringLiteral("select count(*) from %1").arg(t.name)).toLongLong());
    return counts;
}

// Ignores case, so a table or column is found even when the database or a report spells it in
// other letters than the declaration. An empty list gives false.
bool hasName(const QStringList &names, const QString &name) {
    for (const QString &n : names)
        if (n.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// "Table where key = ? and ..." of a fixed row, with the key's values.
QPair<QString, QVariantList> rowOf(const db::SeedRow &seed) {
    QStringList conditions;
    QVariantList values;
    // Condition and value are added in the same pass, so the nth question mark always belongs to
    // the nth value. A seed of table T with key columns A and B gives "T where A = ? and B = ?".
    for (const auto &[column, value] : seed.values) {
        // Columns outside the key are left out: a fixed row is recognised by its key alone, even
        // if its other values differ from the seed.
        if (!hasName(seed.keyColumns, column)) continue;
        conditions << column + QStringLiteral(" = ?");
        values << value;
    }
    // The text begins with the table name so that callers can put "select count(*) from " or
    // "delete from " before it. With no key column found it would end in a bare "where", which the
    // database rejects, so it cannot match a whole table by accident.
    return {seed.table + QStringLiteral(" where ") + conditions.join(QStringLiteral(" and ")), values};
}

}  // namespace

// Lets Family travel through the test table by addColumn and QFETCH. The macro has to stand at
// global scope, hence its place after the unnamed namespace.
Q_DECLARE_METATYPE(Family)

class TestDataModel : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test function and each data row, also after a failed one, so the moment
    // fixed in firstSessionsOpenAtTheMomentOfCreation does not reach later tests.
    void cleanup() { ui::Clock::fix({}); }

    // Its time is bench/bench_schema's figure.
    void emptyDatabaseGetsEverythingInOneStep() {
        // With testdb::Empty there are no tables yet and the test creates them itself. Called
        // without an argument, fresh() gives a database that already has the whole schema, as
        // secondRunChangesNothing relies on.
        testdb::fresh(testdb::Empty);
        db::Connection &c = db::mainConnection();
        const db::SchemaReport report = frame::createOrUpgradeDatabase(c);

        const QStringList present = db::existingTables(c);
        const db::Schema schema = frame::Modules::instance().schema();
        const QList<db::TableDef> &declared = schema.tables();
        // Keeps the loop below from passing merely because few or no tables were declared.
        QVERIFY(declared.size() > 20);
        for (const db::TableDef &t : declared) {
            QVERIFY2(hasName(present, t.name), qPrintable(t.name));
            // The table must also be named in the report of this single run, which shows that one
            // step created it. The check above only shows that it exists.
            QVERIFY2(hasName(report.createdTables, t.name), qPrintable(t.name));
        }
        QVERIFY(report.insertedSeeds > 0);
    }

    void installedUpdateCreatesTheWholeSchema() {
        testdb::fresh(testdb::Empty);
        db::Connection &c = db::mainConnection();
        // Removes whatever update is installed, so that the next call shows what runDatabaseUpdate
        // does on its own. The setting outlives this test function, and install() below replaces
        // it.
        frame::setDatabaseUpdate({});
        frame::runDatabaseUpdate(c);
        QCOMPARE(db::existingTables(c), QStringList());  // the frame alone knows no tables

        upkeep::install();
        // The same call on the same empty database as before; the only difference is install(), so
        // the tables that appear now come from the update it set.
        frame::runDatabaseUpdate(c);
        const QStringList present = db::existingTables(c);
        const db::Schema schema = frame::Modules::instance().schema();
        for (const db::TableDef &t : schema.tables()) QVERIFY2(hasName(present, t.name), qPrintable(t.name));
        // One table of the frame and of each subsystem: a part the upkeep leaves out is missed here.
        for (const char *table : {"Users", "AccTransactions", "Patients", "SehatCard", "TempCons", "Stock", "TempPurch", "InvM", "MonthSalary"})
            QVERIFY2(hasName(present, QLatin1String(table)), table);
    }

    void secondRunChangesNothing() {
        testdb::fresh();
        db::Connection &c = db::mainConnection();
        // Counted before the update runs, as the state to compare with.
        const QMap<QString, qint64> before = rowCounts(c);
        const db::SchemaReport again = frame::createOrUpgradeDatabase(c);
        QCOMPARE(again.createdTables, QStringList());
        QCOMPARE(again.addedColumns, QStringList());
        QCOMPARE(again.insertedSeeds, 0);
        // The report is the update's own account of its work; the counts come from the tables
        // themselves and would also show rows added or lost without being reported.
        QCOMPARE(rowCounts(c), before);
    }

    void everyFixedRowPresentOnceAfterTwoRuns() {
        testdb::fresh();
        db::Connection &c = db::mainConnection();
        // This is the second run, since fresh() already delivered a complete database.
        frame::createOrUpgradeDatabase(c);
        const db::Schema schema = frame::Modules::instance().schema();
        QVERIFY(!schema.seeds().isEmpty());
        for (const db::SeedRow &seed : schema.seeds()) {
            const auto [where, values] = rowOf(seed);
            // Counts by the key columns only. A result of 0 means the row was lost, 2 that the
            // second run added it again; both fail.
            const qint64 n = c.scalar(QStringLiteral("select count(*) from ") + where, values).toLongLong();
            QVERIFY2(n == 1, qPrintable(QStringLiteral("%1 (%2): %3 rows").arg(seed.table, seed.keyColumns.join(u',')).arg(n)));
        }
        // Each desk starts with session 1 open, and no other session.
        for (int desk : {1, 2}) {
            // Counts open and closed sessions together; the next check then requires the open one
            // to be number 1.
            QCOMPARE(c.scalar("select count(*) from AccSessions where SecID = ?", {desk}).toInt(), 1);
            QCOMPARE(c.scalar("select SnID from AccSessions where SecID = ? and Act = 1", {desk}).toInt(), 1);
        }
    }

    // The update adds back the fixed rows the program relies on and nobody changes (the fixed
    // titles among them), never one that users may change or remove (a title's attachment to
    // a section, an issue point, the default supplier, a settings row).
    void removedFixedRowsComeBackOnlyWhereTheUpdateAddsThem() {
        testdb::fresh();
        db::Connection &c = db::mainConnection();
        const db::Schema schema = frame::Modules::instance().schema();
        // Gathered over both rounds: the tables that own at least one row written only along with
        // a new table. The checks after the loop use it.
        QSet<QString> writtenOnce;
        // Two rounds, each removing every other fixed row of each table, so that every row is
        // found missing next to rows of its table that are still there; one update per round
        // (an update per row re-creates every routine some hundred times).
        for (int round = 0; round < 2; ++round) {
            // Starts again in each round so that both rounds number the rows alike. The lower-case
            // key lets different spellings of a table share one counter.
            QHash<QString, int> seenInTable;
            QList<db::SeedRow> removed;
            for (const db::SeedRow &seed : schema.seeds()) {
                // The counter yields its old value before rising, so rows are numbered from 0. Of
                // five rows in a table, round 0 removes 0, 2 and 4, and round 1 removes 1 and 3. A
                // table's single fixed row goes in round 0.
                if (seenInTable[seed.table.toLower()]++ % 2 != round) continue;
                const auto [where, values] = rowOf(seed);
                c.execute(QStringLiteral("delete from ") + where, values);
                removed << seed;
            }
            // Without any removed row the checks below would pass having looked at nothing.
            QVERIFY(!removed.isEmpty());
            frame::createOrUpgradeDatabase(c);
            for (const db::SeedRow &seed : removed) {
                const auto [where, values] = rowOf(seed);
                const int expected = seed.when == db::Seed::WheneverMissing ? 1 : 0;
                // Written-once rows removed in round 0 are still missing in round 1. A table with
                // only such rows has then lost all of them, and its existing but emptied state
                // must not make the update treat it as new.
                QVERIFY2(c.scalar(QStringLiteral("select count(*) from ") + where, values).toInt() == expected, qPrintable(where));
                if (seed.when == db::Seed::WithNewTable) writtenOnce.insert(seed.table);
            }
        }
        // The set holds names as the seeds spell them and compares them exactly, so the spelling
        // here must match the declaration, unlike in hasName.
        for (const char *table : {"Account_Sections", "IssuePoints", "Supplier", "Info", "DefOptions", "AccPeriod"})
            QVERIFY2(writtenOnce.contains(QLatin1String(table)), table);
        QVERIFY(!writtenOnce.contains(QStringLiteral("AccTitles")));
    }

    void deskWithLaterSessionGetsNoSecondFirstSession() {
        testdb::fresh();
        db::Connection &c = db::mainConnection();
        // These three statements leave desk 1 with session 2 open and session 1 gone. An update
        // that looked only for the missing row of session 1 would add it back and give the desk
        // two open sessions.
        c.execute("update AccSessions set Act = 0 where SecID = 1");
        c.execute("insert into AccSessions (SnID, SecID, SecName, StDate, Act) values (2, 1, 'Receiption', ?, 1)", {QDate(2024, 3, 1)});
        c.execute("delete from AccSessions where SecID = 1 and SnID = 1");
        frame::createOrUpgradeDatabase(c);
        QCOMPARE(c.scalar("select count(*) from AccSessions where SecID = 1").toInt(), 1);
        QCOMPARE(c.scalar("select SnID from AccSessions where SecID = 1 and Act = 1").toInt(), 2);
    }

    void firstSessionsOpenAtTheMomentOfCreation() {
        // The clock must be fixed before the update runs, because the sessions take their start
        // from it at creation. The odd seconds show that the time is stored to the second.
        ui::Clock::fix(QDateTime(QDate(2024, 5, 17), QTime(9, 41, 7)));
        testdb::fresh(testdb::Empty);
        db::Connection &c = db::mainConnection();
        frame::createOrUpgradeDatabase(c);
        db::Result r = c.query("select StDate, StTime, SecName, UID from AccSessions where SecID = 2");
        QVERIFY(r.next());
        QCOMPARE(db::toDate(r.value(0)), QDate(2024, 5, 17));
        QCOMPARE(db::toTime(r.value(1)), QTime(9, 41, 7));
        QCOMPARE(r.value(2).toString(), QStringLiteral("Patient Admission"));
        // Tests for null itself, since toInt() would give 0 for null and for a stored 0 alike.
        QVERIFY(r.value(3).isNull());
    }

    void olderVisitTableGainsColumnsWithTheirValues() {
        // A visit table from before the package and case columns existed, holding one visit.
        testdb::fresh(testdb::Empty);
        db::Connection &c = db::mainConnection();
        db::Schema old;
        // Uses the name of a declared table but only three of its columns, so the update finds the
        // table present and incomplete.
        old.table("PHistory").identity("SNO").column("PRNO", db::Type::Text, 12).column("PID", db::Type::Integer);
        db::applySchema(c, old);
        c.execute("insert into PHistory (PRNO, PID) values (?, ?)", {QStringLiteral("201601-00012"), 4});

        const db::SchemaReport report = frame::createOrUpgradeDatabase(c);
        QVERIFY(!hasName(report.createdTables, QStringLiteral("PHistory")));
        // Added columns are reported as "Table.Column", so the table name is part of each text
        // looked for.
        for (const char *column : {"PHistory.TrtSNo", "PHistory.VisitID", "PHistory.CaseAmt", "PHistory.DedP", "PHistory.RgDate"})
            QVERIFY2(hasName(report.addedColumns, QLatin1String(column)), column);

        // The checks below read by position: 0 to 6 are columns the update added, 7 is PID, which
        // the old table already had.
        db::Result r = c.query("select TrtSNo, TrtName, TrtAmount, VisitID, CaseAmt, DedP, NetCaseAmt, PID from PHistory where PRNO = ?",
                               {QStringLiteral("201601-00012")});
        QVERIFY(r.next());
        // The visit was stored before these columns existed, so what it holds now was filled in by
        // the update: -1, "..." and zeros.
        QCOMPARE(r.value(0).toInt(), -1);
        QCOMPARE(r.value(1).toString(), QStringLiteral("..."));
        for (int i = 2; i <= 6; ++i) QCOMPARE(r.value(i).toDouble(), 0.0);
        // The value stored before the upgrade must survive it.
        QCOMPARE(r.value(7).toInt(), 4);
        QVERIFY(frame::createOrUpgradeDatabase(c).addedColumns.isEmpty());
    }

    void valuesComeBackIntact_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("column");
        QTest::addColumn<Family>("family");
        QTest::addColumn<QVariant>("written");
        // Separate from the written value because two rows differ: money is expected as a whole
        // number of cents, and the text with trailing blanks is expected without them.
        QTest::addColumn<QVariant>("expected");
        QTest::addColumn<QVariant>("probe");  // another value that "=" must find the row by
        QTest::addColumn<QString>("like");    // a pattern LIKE must find the row by

        // 13 + 3000 + 2 = 3015 bytes. The zero bytes would cut the value short if it were handled
        // as C text, which is also why the last part is given its length.
        const QByteArray picture = QByteArray::fromHex("ffd8ffe000104a464946000100") + QByteArray(3000, '\0') + QByteArray("\xff\xd9", 2);
        // A leap day, which exists only if year, month and day are kept together correctly.
        QTest::newRow("date") << "PAccount" << "SNO" << "dat" << Family::Date << QVariant(QDate(2024, 2, 29)) << QVariant(QDate(2024, 2, 29))
                              << QVariant(QDate(2024, 2, 29)) << QString();
        QTest::newRow("time") << "PHistory" << "SNO" << "RTime" << Family::Time << QVariant(QTime(23, 59, 58)) << QVariant(QTime(23, 59, 58))
                              << QVariant(QTime(23, 59, 58)) << QString();
        QTest::newRow("date-time") << "RoundTripScratch" << "ID" << "Stamp" << Family::DateTime << QVariant(QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59)))
                                   << QVariant(QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59))) << QVariant(QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59)))
                                   << QString();
        // Minus 12,345,678.91: negative, with cents, and compared as the integer -1234567891 so
        // that no rounding can hide a difference.
        QTest::newRow("money with cents") << "PAccount" << "SNO" << "AmountIn" << Family::Money << db::Money::fromCents(-1234567891).toVariant()
                                          << QVariant(qlonglong(-1234567891)) << db::Money::fromCents(-1234567891).toVariant() << QString();
        // Eighteen digits are more than a double holds exactly (about 15 to 17), so the number is
        // written, searched and compared as text.
        QTest::newRow("large numeric") << "PHistory" << "SNO" << "VisitID" << Family::Numeric << QVariant(QStringLiteral("987654321098765432"))
                                       << QVariant(QStringLiteral("987654321098765432")) << QVariant(QStringLiteral("987654321098765432")) << QString();
        QTest::newRow("blob") << "RoundTripScratch" << "ID" << "Picture" << Family::Blob << QVariant(picture) << QVariant(picture) << QVariant(picture) << QString();
        QTest::newRow("apostrophe") << "Patients" << "PID" << "PName" << Family::Text << QVariant(QStringLiteral("D'Souza O'Neil")) << QVariant(QStringLiteral("D'Souza O'Neil"))
                                    << QVariant(QStringLiteral("D'Souza O'Neil")) << QStringLiteral("D'Souza%");
        // The two leading blanks must survive while the three trailing ones are gone on reading.
        QTest::newRow("trailing blanks") << "DeathInfo" << "PRNO" << "COD" << Family::Text << QVariant(QStringLiteral("  Cardiac arrest   ")) << QVariant(QStringLiteral("  Cardiac arrest"))
                                         << QVariant(QStringLiteral("  Cardiac arrest")) << QStringLiteral("%arrest");
        // The text comes back in the case it was written in, yet "=" and LIKE find it in another
        // case.
        QTest::newRow("case only") << "Patients" << "PID" << "PName" << Family::Text << QVariant(QStringLiteral("Zainab Bibi")) << QVariant(QStringLiteral("Zainab Bibi"))
                                   << QVariant(QStringLiteral("zAINAB bIBI")) << QStringLiteral("zainab b%");
    }

    void valuesComeBackIntact() {
        QFETCH(QString, table);
        QFETCH(QString, key);
        QFETCH(QString, column);
        QFETCH(Family, family);
        QFETCH(QVariant, written);
        QFETCH(QVariant, expected);
        QFETCH(QVariant, probe);
        QFETCH(QString, like);

        testdb::fresh();
        db::Connection &c = db::mainConnection();
        // Neither date-time nor picture columns belong to these tables; a scratch table
        // declared the same way stands in for them.
        db::Schema scratch;
        // Created for every data row, though only the date-time and blob rows use it.
        scratch.table("RoundTripScratch").identity("ID").column("Stamp", db::Type::DateTime).column("Picture", db::Type::Blob);
        db::applySchema(c, scratch);

        QVariant keyValue;
        // A table keyed by PRNO gets its key from the test; the others generate theirs, which
        // insertReturningKey hands back for the read below.
        if (key == QLatin1String("PRNO")) {
            keyValue = QStringLiteral("202402-00029");
            c.execute(QStringLiteral("insert into %1 (PRNO, %2) values (?, ?)").arg(table, column), {keyValue, written});
        } else {
            keyValue = c.insertReturningKey(QStringLiteral("insert into %1 (%2) values (?)").arg(table, column), {written}, key);
        }
        const QVariant read = c.scalar(QStringLiteral("select %1 from %2 where %3 = ?").arg(column, table, key), {keyValue});
        switch (family) {
        case Family::Date: QCOMPARE(db::toDate(read), expected.toDate()); break;
        case Family::Time: QCOMPARE(db::toTime(read), expected.toTime()); break;
        case Family::DateTime: QCOMPARE(db::toDateTime(read), expected.toDateTime()); break;
        case Family::Money: QCOMPARE(qlonglong(db::Money::fromVariant(read).cents()), expected.toLongLong()); break;
        // Drops a fraction the database may add: "987654321098765432.00" is compared as
        // "987654321098765432".
        case Family::Numeric: QCOMPARE(read.toString().section(u'.', 0, 0), expected.toString()); break;
        case Family::Blob: QCOMPARE(read.toByteArray(), expected.toByteArray()); break;
        case Family::Text: QCOMPARE(read.toString(), expected.toString()); break;
        }

        const QString found = QStringLiteral("select count(*) from %1 where %2 = ?").arg(table, column);
        // Searches by the column's own value rather than the key. Each data row starts on a fresh
        // database, so exactly one match is expected.
        QCOMPARE(c.scalar(found, {probe}).toInt(), 1);
        if (!like.isEmpty()) QCOMPARE(c.scalar(QStringLiteral("select count(*) from %1 where %2 like ?").arg(table, column), {like}).toInt(), 1);
    }

    void prNumberIsUnique_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("prNumber");
        QTest::addColumn<QString>("sameNumber");
        QTest::newRow("visit, twelve characters") << "PHistory" << "202401-00001" << "202401-00001";
        // The running number has outgrown five digits, so the column must hold 13 characters.
        QTest::newRow("visit, thirteen characters") << "PHistory" << "202401-100000" << "202401-100000";
        // The two texts differ only in the blank at the end and must still count as one number.
        QTest::newRow("visit, number with a trailing blank") << "PHistory" << "202401-00007" << "202401-00007 ";
        QTest::newRow("death certificate") << "DeathInfo" << "202401-100000" << "202401-100000";
    }

    void prNumberIsUnique() {
        QFETCH(QString, table);
        QFETCH(QString, prNumber);
        QFETCH(QString, sameNumber);
        testdb::fresh();
        db::Connection &c = db::mainConnection();
        const QString insert = QStringLiteral("insert into %1 (PRNO) values (?)").arg(table);
        c.execute(insert, {prNumber});
        // Has no condition, so it must run while the table holds one row. It shows that a
        // 13-character number was not cut.
        QCOMPARE(c.scalar(QStringLiteral("select PRNO from %1").arg(table)).toString(), prNumber);
        QVERIFY2(testdb::refusedAsDuplicate(insert, {sameNumber}), "a second row with the same PR number was accepted");
        // left(7) keeps "202401-", giving "202401-99999". That a different number is accepted
        // shows the refusal above was for the duplicate and not for any second row.
        c.execute(insert, {prNumber.left(7) + QStringLiteral("99999")});
        QCOMPARE(c.scalar(QStringLiteral("select count(*) from %1").arg(table)).toInt(), 2);
    }
};

// Supplies main(). The moc file is included after it because a class with Q_OBJECT defined in a
// .cpp file needs its generated code in the same unit.
QTEST_MAIN(TestDataModel)
#include "tst_datamodel.moc"
