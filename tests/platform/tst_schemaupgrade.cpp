// What the schema runner changes in a database an older build made: partial indexes, retired
// indexes, and work-table keys that compare as written. And many rows written at once.
#include <QTest>

#include "platform/db/bulkinsert.h"
#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "platform/db/schema.h"
#include "support/testdb.h"

namespace {

// Sorts the backends in two: whatever isn't PostgreSQL is handled as SQLite throughout these
// tests.
bool onServer() { return db::mainConnection().backend() == db::Backend::Postgres; }

// Names come back in lower case on both backends, so callers compare with lower-case literals.
// PostgreSQL keeps an unquoted table name folded, hence lower(?) around the argument; SQLite's
// tbl_name is compared as written, so pass the table in the spelling the schema declared.
QStringList indexesOf(const QString &table) {
    db::Connection &c = db::mainConnection();
    QStringList names;
    db::Result r = onServer() ? c.query("select indexname from pg_indexes where tablename = lower(?)", {table})
                              : c.query("select name from sqlite_master where type = 'index' and tbl_name = ?", {table});
    while (r.next()) names << r.value(0).toString().toLower();
    return names;
}

// The planner's plan of a statement with its values written in (neither server prepares "explain").
QString planOf(const QString &sql) {
    db::Connection &c = db::mainConnection();
    QStringList lines;
    // The readable plan text is column 0 of PostgreSQL's explain and column 3, the detail, of
    // SQLite's explain query plan.
    db::Result r = c.queryUnprepared((onServer() ? QStringLiteral("explain ") : QStringLiteral("explain query plan ")) + sql);
    while (r.next()) lines << r.value(onServer() ? 0 : 3).toString();
    return lines.join(u'\n');
}

// The order here is the order of values in every row list below: row[0] is No and row[5] is Rate.
// Changing it means changing the test rows and the numbered checks with it.
const QList<db::BulkColumn> bulkColumns{{"No", db::Type::Integer}, {"Name", db::Type::Text},  {"Amount", db::Type::Money},
                                         {"Dat", db::Type::Date},   {"Big", db::Type::BigInt}, {"Rate", db::Type::Real}};

}  // namespace

class TestSchemaUpgrade : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row, so tests can
    // declare tables of the same name, such as Bulk, with different layouts.
    void init() { testdb::fresh(testdb::Empty); }

    // Applies two schemas in turn to one database, the way an upgrade meets it: the older makes
    // the plain index, the newer retires it and asks for a partial one on the same columns. Then
    // it checks the names, a search, its plan and a second run.
    void retiredIndexGoesAndPartialIndexServesItsRows() {
        db::Schema older;
        // No index name is given; it is built from the table and its columns, here
        // ix_work_uid_typ. The checks below depend on that pattern.
        older.table("Work").column("UID", db::Type::Integer).column("Typ", db::Type::Text, 10).index({"UID", "Typ"});
        db::applySchema(db::mainConnection(), older);
        QVERIFY(indexesOf("Work").contains("ix_work_uid_typ"));

        db::Schema newer;
        // Both entries name the same columns. The partial index ends in _where, so the retired
        // name can be dropped without touching its replacement.
        newer.table("Work").column("UID", db::Type::Integer).column("Typ", db::Type::Text, 10)
            .partialIndex({"UID", "Typ"}, "UID is not null").retiredIndex({"UID", "Typ"});
        db::applySchema(db::mainConnection(), newer);
        const QStringList now = indexesOf("Work");
        QVERIFY2(!now.contains("ix_work_uid_typ"), qPrintable(now.join(',')));
        QVERIFY2(now.contains("ix_work_uid_typ_where"), qPrintable(now.join(',')));

        db::Connection &c = db::mainConnection();
        // Multiples of 3 get a UID and the rest get null: 67 of the 200 rows (0, 3, ... 198) fall
        // inside the partial index, 133 outside.
        for (int i = 0; i < 200; ++i) c.execute("insert into Work (UID, Typ) values (?, ?)", {i % 3 == 0 ? QVariant(i) : QVariant(), "T"});
        c.executeDirect("ANALYZE");
        // A table this small reads quicker whole; the question is whether the index can serve.
        if (onServer()) c.executeDirect("SET enable_seqscan = off");
        // UID 30 was written once, with an upper-case T. Finding it by "t" shows the text still
        // compares without regard to case.
        QCOMPARE(c.scalar("select count(*) from Work where UID = ? and Typ = ?", {30, "t"}).toInt(), 1);
        // The values are written into the text so that the planner sees UID = 30, which implies
        // the index's condition "UID is not null". Without that implication a partial index can't
        // be used.
        QVERIFY2(planOf("select count(*) from Work where UID = 30 and Typ = 'T'").contains("ix_Work_UID_Typ_where", Qt::CaseInsensitive),
                 "a search naming the user reads the partial index");
        if (onServer()) c.executeDirect("RESET enable_seqscan");
        // Run again: nothing to do, and the partial index stays.
        db::applySchema(db::mainConnection(), newer);
        QVERIFY(indexesOf("Work").contains("ix_work_uid_typ_where"));
    }

    // A key looked up by its whole value gets a hash index on the server, added to an older
    // database, which finds the key typed in any letter case as the column compares it. The
    // embedded database gets none.
    void aKeyLookupIndexFindsTheKeyInAnyCase() {
        db::Schema older;
        older.table("Visit").column("PRNO", db::Type::Text, 20).column("PID", db::Type::Integer);
        db::applySchema(db::mainConnection(), older);
        db::Schema newer;
        newer.table("Visit").column("PRNO", db::Type::Text, 20).column("PID", db::Type::Integer).keyLookupIndex("PRNO");
        db::applySchema(db::mainConnection(), newer);
        // One check covers both backends: the index must exist on the server and must be absent on
        // SQLite, so the expected value is onServer() itself.
        QCOMPARE(indexesOf("Visit").contains("hx_visit_prno"), onServer());

        db::Connection &c = db::mainConnection();
        // The number is padded to five digits, so i = 42 is stored as "P2603-00042x". The look-up
        // below types it as "p2603-00042X", with both letters in the other case.
        for (int i = 0; i < 300; ++i) c.execute("insert into Visit (PRNO, PID) values (?, ?)", {QStringLiteral("P2603-%1x").arg(i, 5, 10, QChar(u'0')), i});
        c.executeDirect("ANALYZE");
        if (onServer()) c.executeDirect("SET enable_seqscan = off");
        QCOMPARE(c.scalar("select PID from Visit where PRNO = ?", {"p2603-00042X"}).toInt(), 42);
        if (onServer()) {
            QVERIFY2(planOf("select PID from Visit where PRNO = 'p2603-00042X'").contains("hx_visit_prno", Qt::CaseInsensitive),
                     "the look-up reads the hash index");
            c.executeDirect("RESET enable_seqscan");
        }
    }

    // The older column compares without case and is part of an index. The upgrade has to change
    // how it compares while keeping the row and the index.
    void caseSensitiveKeyIsConvertedWithItsRows() {
        db::Schema older;
        older.table("Desk").column("CompN", db::Type::Text, 30).column("SNO", db::Type::Integer).index({"CompN", "SNO"});
        db::applySchema(db::mainConnection(), older);
        db::Connection &c = db::mainConnection();
        c.execute("insert into Desk (CompN, SNO) values (?, ?)", {"Ward-PC", 1});

        db::Schema newer;
        newer.table("Desk").column("CompN", db::Type::Text, 30).caseSensitive().column("SNO", db::Type::Integer).index({"CompN", "SNO"});
        db::applySchema(db::mainConnection(), newer);
        // The exact spelling has to find the row on both backends. The checks after it, on the
        // converted type and on the other spelling failing, are made on the server alone.
        QCOMPARE(c.scalar("select SNO from Desk where CompN = ?", {"Ward-PC"}).toInt(), 1);
        if (onServer()) {
            // The catalog holds unquoted names in lower case, hence 'desk' and 'compn'. The plain
            // text type compares letter case as written.
            QCOMPARE(c.scalar("select udt_name from information_schema.columns where table_name = 'desk' and column_name = 'compn'").toString(),
                     QStringLiteral("text"));
            QCOMPARE(c.scalar("select count(*) from Desk where CompN = ?", {"WARD-PC"}).toInt(), 0);
            QVERIFY(indexesOf("Desk").contains("ix_desk_compn_sno"));
        }
        // A new database makes the column as declared on both backends.
        db::Schema fresh;
        fresh.table("Desk2").column("CompN", db::Type::Text, 30).caseSensitive();
        db::applySchema(db::mainConnection(), fresh);
        c.execute("insert into Desk2 (CompN) values (?)", {"Ward-PC"});
        // Unlike the upgraded Desk, a table created with the case-sensitive column must refuse the
        // other spelling on SQLite too.
        QCOMPARE(c.scalar("select count(*) from Desk2 where CompN = ?", {"WARD-PC"}).toInt(), 0);
    }

    // A column an older build named otherwise is renamed with its values and its index; where
    // a database already has the new name, the old column is left alone.
    void aColumnKeepsItsValuesUnderItsNewName_data() {
        QTest::addColumn<QStringList>("olderColumns");
        QTest::addColumn<QStringList>("renamed");
        QTest::addColumn<QStringList>("columnsAfter");
        QTest::addColumn<QString>("field");  // what the view reads of the row written under the first older name
        QTest::newRow("older name only") << QStringList{"Speciality"} << QStringList{"Person.Field"} << QStringList{"eid", "field"}
                                         << "Cardiology";
        // The value was written under Speciality, which stays a separate column, so the view reads
        // an empty Field. Three columns remain and nothing is reported as renamed.
        QTest::newRow("both names") << QStringList{"Speciality", "Field"} << QStringList{} << QStringList{"eid", "field", "speciality"} << "";
        QTest::newRow("new name only") << QStringList{"Field"} << QStringList{} << QStringList{"eid", "field"} << "Cardiology";
    }
    void aColumnKeepsItsValuesUnderItsNewName() {
        QFETCH(QStringList, olderColumns);
        QFETCH(QStringList, renamed);
        QFETCH(QStringList, columnsAfter);
        QFETCH(QString, field);
        db::Schema older;
        // The builder is kept in a variable because the number of older columns varies by data
        // row. The loop ignores what column() returns and relies on the call adding to the older
        // schema.
        db::TableBuilder person = older.table("Person").column("EID", db::Type::Integer);
        for (const QString &c : olderColumns) person.column(c, db::Type::Text, 50);
        person.index({olderColumns.first()});
        db::applySchema(db::mainConnection(), older);
        db::Connection &c = db::mainConnection();
        // A column name can't be a bound parameter, so it is put into the statement text; it comes
        // from the fixed data rows above.
        c.execute(QStringLiteral("insert into Person (EID, %1) values (1, 'Cardiology')").arg(olderColumns.first()));

        db::Schema newer;
        newer.table("Person").column("EID", db::Type::Integer).column("Field", db::Type::Text, 50).formerlyNamed("Speciality");
        // The view selects Field, so it can answer only when the column exists under its new name.
        newer.view("QPerson", "select EID, Field from Person");
        // Renames are reported as table and new column name, for example "Person.Field" when
        // Speciality became Field.
        QCOMPARE(db::applySchema(c, newer).renamedColumns, renamed);
        QStringList columns;
        for (const QString &name : db::existingColumns(c, "Person")) columns << name.toLower();
        // Sorted because the test is about which columns exist, not their position in the table.
        columns.sort();
        QCOMPARE(columns, columnsAfter);
        QCOMPARE(c.scalar("select Field from QPerson where EID = 1").toString(), field);
        if (!renamed.isEmpty()) {
            QCOMPARE(c.scalar("select count(*) from Person where Field = 'cardiology'").toInt(), 1);   // still case-insensitive
            // The index keeps the name made from the older column. Comparing the whole list also
            // shows that no second index was added for Field.
            QCOMPARE(indexesOf("Person"), QStringList{"ix_person_speciality"});                       // the index went with it
        }
        QCOMPARE(db::applySchema(c, newer).renamedColumns, QStringList{});   // again: nothing to rename
    }

    // Covers both ways a table gets the setting: Lines exists already and must be altered, Lines2
    // is created with it. The repeated run and the insert show that the table still works
    // afterwards.
    void roomForRewrittenRowsOnNewAndOlderTables() {
        db::Schema older;
        older.table("Lines").column("No", db::Type::Integer).column("Running", db::Type::Money);
        db::applySchema(db::mainConnection(), older);
        db::Schema newer;
        newer.table("Lines").column("No", db::Type::Integer).column("Running", db::Type::Money).fillFactor(90);
        newer.table("Lines2").column("No", db::Type::Integer).fillFactor(80);
        db::applySchema(db::mainConnection(), newer);
        db::applySchema(db::mainConnection(), newer);   // again: nothing to change
        db::Connection &c = db::mainConnection();
        c.execute("insert into Lines (No, Running) values (1, 2.50)");
        QCOMPARE(c.scalar("select count(*) from Lines").toInt(), 1);
        if (!onServer()) return;   // SQLite has no such setting
        // reloptions is an array of "name=value" texts; joined with commas, a table with this one
        // setting reads "fillfactor=90".
        auto options = [&](const QString &table) {
            return c.scalar("select array_to_string(reloptions, ',') from pg_class where relname = lower(?)", {table}).toString();
        };
        QCOMPARE(options("Lines"), QStringLiteral("fillfactor=90"));
        QCOMPARE(options("Lines2"), QStringLiteral("fillfactor=80"));
    }

    void bulkRowsArriveAsWritten_data() {
        QTest::addColumn<QVariantList>("row");
        QTest::addColumn<QString>("name");   // as read back: trailing blanks go, as from every bound text
        // 123456 cents is 1234.56, 9000000000 doesn't fit in 32 bits, and 29 February exists
        // because 2024 is a leap year.
        QTest::newRow("plain") << QVariantList{1, "Cheque 1021", db::Money::fromCents(123456).toVariant(), QDate(2024, 2, 29), qlonglong(9000000000LL), 0.125} << QStringLiteral("Cheque 1021");
        QTest::newRow("nulls") << QVariantList{2, QVariant(), QVariant(), QVariant(), QVariant(), QVariant()} << QStringLiteral("");
        // An empty name must arrive as empty text, not null, while an invalid QDate must arrive as
        // null. The nulls row above reads back the same "" but differs in isNull().
        QTest::newRow("empty date box") << QVariantList{3, "", db::Money::fromCents(-5).toVariant(), QDate(), 0, 0.0} << QStringLiteral("");
        // Quotes, braces, commas and backslashes can act as delimiters or escapes when many values
        // are packed into one text, so they must come back unchanged.
        QTest::newRow("quotes, braces, commas") << QVariantList{4, R"(O'Brien said "paid", {in full} \ ok)", 0.1, QDate(2020, 1, 1), -1, -2.5} << QStringLiteral(R"(O'Brien said "paid", {in full} \ ok)");
        QTest::newRow("the word NULL and letters beyond ASCII") << QVariantList{5, QStringLiteral("NULL") + QChar(0x00e9), 99.99, QDate(1999, 12, 31), 7, 1e-3} << QStringLiteral("NULL") + QChar(0x00e9);
        QTest::newRow("leading and trailing spaces") << QVariantList{6, "  two  ", 1, QDate(2030, 6, 15), 8, 3.0} << QStringLiteral("  two");
    }

    void bulkRowsArriveAsWritten() {
        QFETCH(QVariantList, row);
        QFETCH(QString, name);
        db::Schema s;
        s.table("Bulk").column("No", db::Type::Integer).column("Name", db::Type::Text, 100).column("Amount", db::Type::Money)
            .column("Dat", db::Type::Date).column("Big", db::Type::BigInt).column("Rate", db::Type::Real);
        db::applySchema(db::mainConnection(), s);
        db::Connection &c = db::mainConnection();
        db::insertRows(c, "Bulk", bulkColumns, {row});
        db::Result r = c.query("select No, Name, Amount, Dat, Big, Rate from Bulk");
        QVERIFY(r.next());
        QCOMPARE(r.value(0).toInt(), row[0].toInt());
        // Keeps null and empty apart, which the toString() comparison below can't do, since both
        // give "".
        QCOMPARE(r.value(1).isNull(), row[1].isNull());
        QCOMPARE(r.value(1).toString(), name);
        QCOMPARE(db::Money::fromVariant(r.value(2)), db::Money::fromVariant(row[2]));
        // True for a null value as well as for an invalid QDate, so both are expected back as
        // null.
        const bool noDate = !row[3].toDate().isValid();
        QCOMPARE(r.value(3).isNull(), noDate);
        if (!noDate) QCOMPARE(r.value(3).toDate(), row[3].toDate());
        QCOMPARE(r.value(4).isNull(), row[4].isNull());
        QCOMPARE(r.value(4).toLongLong(), row[4].toLongLong());
        QCOMPARE(r.value(5).toDouble(), row[5].toDouble());
        QVERIFY(!r.next());
        // The date compares as a date with a bound one.
        if (!noDate) QCOMPARE(c.scalar("select count(*) from Bulk where Dat = ?", {row[3].toDate()}).toInt(), 1);
    }

    void manyBulkRowsKeepTheirOrderAndCount() {
        db::Schema s;
        s.table("Bulk").column("No", db::Type::Integer).column("Name", db::Type::Text, 100).column("Amount", db::Type::Money)
            .column("Dat", db::Type::Date).column("Big", db::Type::BigInt).column("Rate", db::Type::Real);
        db::applySchema(db::mainConnection(), s);
        QList<QVariantList> rows;
        // 25001 rows of six values make 150006 values. The day offset wraps after 366, which keeps
        // the dates inside the leap year 2024.
        for (int i = 0; i < 25001; ++i) rows.append({i, QStringLiteral("line %1").arg(i), db::Money::fromCents(i).toVariant(), QDate(2024, 1, 1).addDays(i % 366), i, 0.5});
        db::Connection &c = db::mainConnection();
        db::insertRows(c, "Bulk", bulkColumns, rows);
        QCOMPARE(c.scalar("select count(*) from Bulk").toInt(), 25001);
        // The plain count would miss one row written twice while another was lost; with the
        // distinct count equal to it, No 0 to 25000 are each there once.
        QCOMPARE(c.scalar("select count(distinct No) from Bulk").toInt(), 25001);
        QCOMPARE(db::Money::fromVariant(c.scalar("select Amount from Bulk where No = ?", {25000})).cents(), 25000);
        QCOMPARE(c.scalar("select Name from Bulk where No = ?", {12345}).toString(), QStringLiteral("line 12345"));
        // An empty list must be accepted and leave the table as it is.
        db::insertRows(c, "Bulk", bulkColumns, {});
        QCOMPARE(c.scalar("select count(*) from Bulk").toInt(), 25001);
    }

    // More values than the embedded engine takes bound in one statement (six a row): every row is
    // updated, in parts, and nothing runs for no rows.
    void aLongUpdateListRunsInParts() {
        db::Schema s;
        s.table("Bulk").column("No", db::Type::Integer).column("Name", db::Type::Text, 100).column("Amount", db::Type::Money)
            .column("Dat", db::Type::Date).column("Big", db::Type::BigInt).column("Rate", db::Type::Real).primaryKey({"No"});
        db::applySchema(db::mainConnection(), s);
        db::Connection &c = db::mainConnection();
        constexpr int Rows = 45000;
        QList<QVariantList> rows, changes;
        for (int i = 0; i < Rows; ++i) {
            // The starting values differ from the changes in Name and Dat, so a row the update
            // skipped can't be counted as changed below.
            rows.append({i, QString(), 0, QDate(), 0, 0.0});
            changes.append({i, QStringLiteral("n%1").arg(i), db::Money::fromCents(i).toVariant(), QDate(2024, 1, 1), i, 0.5});
        }
        db::insertRows(c, "Bulk", bulkColumns, rows);
        int parts = 0;
        // The callback runs once per part, and v carries that part's text and its own parameters.
        // The two belong together and have to be executed inside the call.
        db::forEachRowsTable(c, "v", bulkColumns, changes, [&](const db::Statement &v) {
            ++parts;
            c.execute("with " + v.sql + " update Bulk set Name = v.Name, Amount = v.Amount, Dat = v.Dat, Big = v.Big, Rate = v.Rate "
                      "from v where Bulk.No = v.No", v.params);
        });
        QVERIFY(parts > 1);
        // Checks each row against its own number: No 7 needs the name "n7" and Big 7. A change
        // that landed on the wrong row lowers the count.
        QCOMPARE(c.scalar("select count(*) from Bulk where Name = 'n' || cast(No as varchar(10)) and Big = No and Dat = ?", {QDate(2024, 1, 1)}).toInt(),
                 Rows);
        QCOMPARE(db::Money::fromVariant(c.scalar("select Amount from Bulk where No = ?", {Rows - 1})).cents(), Rows - 1);
        const int before = parts;
        // With no rows the callback must not run at all, since a statement over an empty list
        // would have nothing to join.
        db::forEachRowsTable(c, "v", bulkColumns, {}, [&](const db::Statement &) { ++parts; });
        QCOMPARE(parts, before);
    }
};

QTEST_MAIN(TestSchemaUpgrade)
#include "tst_schemaupgrade.moc"
