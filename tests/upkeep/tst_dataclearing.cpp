// The year-end clearing on both backends, over a database with rows in every table it names:
// what each box empties and keeps, the numbering it restarts, the titles it keeps, the copy of
// the quantities, the new period, the suppliers' opening balances, and a failure that leaves
// everything as it was.
#include <QTest>

#include <optional>

#include "frame/core/modules.h"
#include "frame/ledger/recalc.h"
#include "platform/db/money.h"
#include "platform/db/schema.h"
#include "platform/ui/clock.h"
#include "support/faults.h"
#include "support/keptsums.h"
#include "support/testdb.h"
#include "stores/netquantity.h"
#include "stores/quantityrefresh.h"
#include "stores/stockledger.h"
#include "upkeep/dataclearing.h"

using Boxes = QSet<int>;
using keptsums::show;
using Tables = QStringList;

namespace {

db::Connection &conn() { return db::mainConnection(); }

// init fixes the clock to this day, so it is the date expected on the opening lines and as the
// start of the new period, whose end is then 2024-12-31.
const QDate Today(2024, 3, 5);

// Every table the clearing empties or renumbers, with two rows each in the fixture.
const Tables FixtureTables = {
    "Stock", "StockIssued", "BatchExpiry", "BatchExpIssued", "InvM", "InvR", "IssRM", "IssueM", "PurchM", "PRetM", "ConsM",
    "Lab", "Patients", "PHistory", "PAccount", "Admissions", "LabSample", "Staff", "StaffSecurity", "MonthCrt", "Advance",
    "PayRoll", "StaffAttendance", "AccTransactions", "incomestmt", "balancesheet", "GenExpenses", "Bank", "ExpHead", "TMain",
    "Company", "Departments", "StaffCateg", "Designations", "RoomTypes", "Supplier", "Vehicles", "EQAssets", "EQSections"};

// The work tables, emptied by every run.
const Tables WorkTables = {"TempAcc", "TempAdminAcc", "TempCons", "TempExtraLabAcc", "TempInv", "TempInvR", "TempIssRet", "TempIssue",
                           "TempLabAcc", "TempLabTest", "TempPR", "TempPurch", "TempSupp", "TempTestAcc", "PurchaseTemp", "IssueDetTemp"};

// The schema is built once, at the first call, and kept for the whole run, so the returned
// reference stays valid. The name is matched without regard to case.
const db::TableDef &declared(const QString &table) {
    static const db::Schema schema = frame::Modules::instance().schema();
    for (const db::TableDef &t : schema.tables())
        if (t.name.compare(table, Qt::CaseInsensitive) == 0) return t;
    // Ends the process, so a misspelt table name cannot pass as an empty result; it is also why no
    // return follows.
    qFatal("no table %s", qPrintable(table));
}

// A value of the column's type for row r, different from row to row.
QVariant valueFor(const db::ColumnDef &c, int r) {
    switch (c.type) {
    case db::Type::Integer:
    // The same row number gives the same id in different tables: row 1 of AccTransactions has
    // AccTID 9001, and so has row 1 of AccTitles, which is how the fixture's journal lines find
    // their titles.
    case db::Type::BigInt: return 9000 + r;
    case db::Type::Text: return QString::number(r);
    case db::Type::Money: return db::Money::fromUnits(10 * r).toVariant();
    case db::Type::Numeric:
    case db::Type::Real: return 1.5;
    // A real date only for r from 1 to 31; QDate is invalid beyond that.
    case db::Type::Date: return QDate(2024, 1, r);
    case db::Type::Time: return QTime(8, r);
    case db::Type::DateTime: return QDateTime(QDate(2024, 1, r), QTime(8, r));
    // Zero in every row, which makes the seeded AccTitles rows unfixed (isFix = 0); seedFixture
    // checks this.
    case db::Type::Bit: return 0;
    case db::Type::Blob: return QByteArray("x");
    }
    // Reached only by a type the switch does not list; the value is then an invalid QVariant.
    return {};
}

// Row r of the table, every column but the server-numbered one filled; overrides by column name.
void insertRow(const QString &table, int r, const QVariantMap &overrides = {}) {
    QStringList columns, marks;
    QVariantList values;
    for (const db::ColumnDef &c : declared(table).columns) {
        // Left to the server so that its numbering moves on with each row, which the tests on
        // restarted numbering depend on. An override for such a column has no effect.
        if (c.identity) continue;
        columns << c.name;
        marks << QStringLiteral("?");
        // The override's key must be spelt exactly as the column is declared, case included. Any
        // other spelling is ignored without a message and the column gets its generated value.
        values << (overrides.contains(c.name) ? overrides.value(c.name) : valueFor(c, r));
    }
    // Table and column names cannot be bound as parameters, so they go into the text; the values
    // are bound, in the same order as the columns.
    conn().execute(QStringLiteral("insert into %1 (%2) values (%3)").arg(table, columns.join(u','), marks.join(u',')), values);
}

qint64 rowCount(const QString &table) { return conn().scalar(QStringLiteral("select count(*) from %1").arg(table)).toLongLong(); }

// The column the server numbers when it is the table's key (the numbering the clearing restarts).
std::optional<QString> numberedColumn(const QString &table) {
    const db::TableDef &t = declared(table);
    for (const db::ColumnDef &c : t.columns)
        if (c.identity && t.primaryKey.size() == 1 && t.primaryKey.first().compare(c.name, Qt::CaseInsensitive) == 0) return c.name;
    // Also the answer for a table that has a server-numbered column outside its key, or a key of
    // several columns.
    return std::nullopt;
}

// The number the server gives the table's next row.
qint64 nextKey(const QString &table) {
    // The table must have a numbered key, since the optional is not checked here; nextKeys filters
    // its tables for that reason.
    const QString column = *numberedColumn(table);
    if (testdb::backend() == db::Backend::Sqlite) {
        // SQLite keeps the last number given, under the table name as it was spelt at creation,
        // hence the comparison without case. A table that has never had a row has no entry, and
        // both that and a stored 0 mean the next key is 1; a stored 2 means 3.
        const QVariant seq = conn().scalar(QStringLiteral("select seq from sqlite_sequence where name = ? collate nocase"), {table});
        return seq.isValid() ? seq.toLongLong() + 1 : 1;
    }
    // PostgreSQL folds unquoted names to lower case, and this function takes the column name
    // literally, so both are lowered first.
    const QString sequence = conn().scalar(QStringLiteral("select pg_get_serial_sequence(lower(?), lower(?))"), {table, column}).toString();
    db::Result r = conn().query(QStringLiteral("select last_value, is_called from %1").arg(sequence));
    r.next();
    // While is_called is false, last_value is itself the next number: a restarted sequence reads 1
    // and false, giving 1. After two rows it reads 2 and true, giving 3.
    return r.value(1).toBool() ? r.value(0).toLongLong() + 1 : r.value(0).toLongLong();
}

qint64 highestKey(const QString &table) {
    // An empty table gives 0 instead of null, which is below any number the server hands out from
    // 1.
    return conn().scalar(QStringLiteral("select coalesce(max(%1), 0) from %2").arg(*numberedColumn(table), table)).toLongLong();
}

// A snapshot keyed by table name, so two of them can be compared whole, before a run and after it.
QMap<QString, qint64> counts(const Tables &tables) {
    QMap<QString, qint64> m;
    for (const QString &t : tables) m.insert(t, rowCount(t));
    return m;
}

// Tables without a numbered key are left out, so whoever walks this map may call nextKey and
// highestKey on each of its keys.
QMap<QString, qint64> nextKeys() {
    QMap<QString, qint64> m;
    for (const QString &t : FixtureTables)
        if (numberedColumn(t)) m.insert(t, nextKey(t));
    return m;
}

QList<int> unfixedTitles() {
    QList<int> ids;
    db::Result r = conn().query(QStringLiteral("select AccTID from AccTitles where isFix = 0 order by AccTID"));
    while (r.next()) ids << r.value(0).toInt();
    return ids;
}

qint64 fixedTitleCount() { return conn().scalar(QStringLiteral("select count(*) from AccTitles where isFix = 1")).toLongLong(); }

// The journal's lines summed per day, to be held against the totals stored in AccDayTotals. The
// two must agree after a run, whatever it deleted or posted.
keptsums::ByDay journalByDay() { return keptsums::linesByDay(QStringLiteral("select AccTID, TrDate, DR, CR from AccTransactions")); }
keptsums::ByDay totalsByDay() {
    // A stored total whose figures are all zero has no journal lines to match it. Leaving such
    // rows out lets it compare equal to a day that is absent from the journal.
    return keptsums::keptByDay(
        QStringLiteral("select AccTID, Dy, DrCents, CrCents, Lines from AccDayTotals where Lines <> 0 or DrCents <> 0 or CrCents <> 0"));
}

// Two rows in every table; suppliers without balances unless a test gives them one. The two
// unfixed titles 9001 and 9002 carry the fixture's journal lines; 9100 has none.
void seedFixture() {
    for (const QString &table : FixtureTables + WorkTables)
        for (int r = 1; r <= 2; ++r) insertRow(table, r);
    // AccTitles is in neither list because its fixed titles must survive every run, so it is never
    // expected to be empty; the tests check it by title instead.
    insertRow("AccTitles", 1);
    insertRow("AccTitles", 2);
    insertRow("AccTitles", 100, {{"AccTID", 9100}});
    // The generated rows would carry balances of their own, and a run that keeps supplier balances
    // would post opening lines for them.
    conn().execute("update Supplier set Balance = 0");
    // A failure here counts as a failure of init, and Qt Test then skips the test function instead
    // of running it on a wrong fixture.
    QCOMPARE(unfixedTitles(), (QList<int>{9001, 9002, 9100}));
}

// One opening line as read from the journal or as expected. Both openingLines and openingLine fill
// it by position, so a change in the order of the fields must be made in both places as well as in
// the select.
struct OpeningLine {
    int title, loc, perId, rsno, period, uid;
    qint64 dr, cr;
    QString description, prNo, lineToken;
    QDate date;
    // Of RNDT only the length is compared, not the text; 20 characters are expected.
    int tokenLength;
    // Compares every field, so a field added later becomes part of the check by itself.
    bool operator==(const OpeningLine &) const = default;
};

QList<OpeningLine> openingLines() {
    QList<OpeningLine> lines;
    // Ordered by TrID, so a comparison with the expected list also checks the order in which the
    // lines were posted.
    db::Result r = conn().query(QStringLiteral("select AccTID, LOC, PerID, RSNO, Acc_pID, UID, DR, CR, Description, PRNo, TmpRNDT, TrDate, RNDT "
                                               "from AccTransactions where Description = 'Opening Balance' order by TrID"));
    while (r.next())
        lines << OpeningLine{r.value(0).toInt(), r.value(1).toInt(), r.value(2).toInt(), r.value(3).toInt(), r.value(4).toInt(),
                             r.value(5).toInt(), db::Money::fromVariant(r.value(6)).cents(), db::Money::fromVariant(r.value(7)).cents(),
                             r.value(8).toString(), r.value(9).toString(), r.value(10).toString(), db::toDate(r.value(11)),
                             int(r.value(12).toString().size())};
    return lines;
}

// A payable line of the supplier, row r of the fixture's journal.
void payableLine(int sid, int r, qint64 drCents, qint64 crCents) {
    // The row number only varies the filler columns. The description keeps the line out of
    // openingLines, while title 104 makes payablesOf count it.
    insertRow("AccTransactions", r, {{"AccTID", 104}, {"PerID", sid}, {"Description", "Purchase"},
                                     {"DR", db::Money::fromCents(drCents).toVariant()}, {"CR", db::Money::fromCents(crCents).toVariant()}});
}

// What each supplier is owed by the journal's payable lines, in cents.
QList<qint64> payablesOf(const QList<int> &suppliers) {
    // Credits raise what is owed and debits lower it: a credit of 20000 and a debit of 5000 leave
    // 15000. A supplier without lines gives 0, and the result follows the order of the ids passed
    // in.
    QList<qint64> owed;
    for (int sid : suppliers) {
        db::Money sum;
        db::Result r = conn().query("select DR, CR from AccTransactions where AccTID = 104 and PerID = ?", {sid});
        while (r.next()) sum = sum + db::Money::fromVariant(r.value(1)) - db::Money::fromVariant(r.value(0));
        owed << sum.cents();
    }
    return owed;
}

// The balances the supplier desks show, of suppliers 9001 to 9003, in cents.
QList<qint64> storedBalances() {
    // The three suppliers must exist. Supplier 9003 is only there once a test has inserted row 3,
    // and after a run that deletes suppliers there is nothing to read.
    QList<qint64> balances;
    for (int sid : {9001, 9002, 9003})
        balances << db::Money::fromVariant(conn().scalar("select Balance from Supplier where SID = ?", {sid})).cents();
    return balances;
}

// The supplier's id is expected in both PerID and RSNO, and 7 is the user passed to run. The
// balance stands on the credit side whatever its sign, so supplier 9002 with -2000 gives DR 0 and
// CR -2000, not a debit of 2000.
OpeningLine openingLine(int sid, qint64 cents) {
    return {104, 9, sid, sid, 1, 7, 0, cents, QStringLiteral("Opening Balance"), QStringLiteral("00"), QStringLiteral(".."), Today, 20};
}

// Item Q1's main store, batch B1 and point 2 as each reader has them: the stored rows, the
// counts the desks show (opening plus the documents), and the ledgers' closing figures.
QList<QList<qint64>> readers() {
    // Adds the first two columns of the statement's only row, the quantity and its bonus part; no
    // row counts as 0.
    const auto packs = [](const db::Statement &s) {
        db::Result r = conn().query(s.sql, s.params);
        return r.next() ? r.value(0).toLongLong() + r.value(1).toLongLong() : qint64(0);
    };
    const qint64 stored = conn().scalar("select Qty + Bonus from Stock where Code = 'Q1'").toLongLong();
    const qint64 storedBatch = conn().scalar("select Qty + Bon from BatchExpiry where Code = 'Q1' and Batch = 'B1'").toLongLong();
    const qint64 storedPoint = conn().scalar("select Qty from StockIssued where Code = 'Q1' and IssID = 2").toLongLong();
    // The ledger is built under this owner and read back by the same one, so the two calls must
    // use the same value.
    const stores::LedgerOwner me{.user = 7, .desk = QStringLiteral("DESK")};
    // The range runs from a year ago up to today, which takes in the documents the test dates
    // yesterday.
    stores::buildMainStoreLedger({.code = QStringLiteral("Q1"), .from = Today.addYears(-1), .to = Today}, me);
    const db::Statement rows = stores::mainStoreLedgerRows(me);
    db::Result r = conn().query(rows.sql, rows.params);
    // Each row overwrites the figure, so the last one read is the closing quantity; a ledger
    // without rows closes at 0.
    qint64 mainClosing = 0;
    while (r.next()) mainClosing = qRound64(r.value(7).toDouble());
    const std::optional<stores::PointQuantity> pointClosing = stores::buildPointLedger({.code = QStringLiteral("Q1"), .point = 2}, me);
    // Each inner list is main store, batch, point. Where a reader has no figure of its own, the
    // stored one fills the place: the point in the second list and the batch in the third. A
    // ledger that yields no closing for the point gives -1, which matches no expected quantity.
    return {{stored, storedBatch, storedPoint},
            {packs(stores::netQuantityOfItem(QStringLiteral("Q1"))), packs(stores::netQuantityOfBatch(QStringLiteral("Q1"), QStringLiteral("B1"))),
             storedPoint},
            {mainClosing, storedBatch, pointClosing ? pointClosing->packs : -1}};
}

}  // namespace

// Qt Test runs the private slots as tests, and a slot with a _data partner once for each of its
// rows. init and cleanup surround every such run, so no row sees what another one cleared.
class TestDataClearing : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // The database comes first and the fixture last, as seeding needs the new tables. Starting
        // afresh also gives the numbering a known state.
        testdb::fresh();
        ui::Clock::fix(QDateTime(Today, QTime(10, 15)));
        seedFixture();
    }
    void cleanup() { ui::Clock::fix({}); }

    void eachBox_data() {
        using namespace upkeep::box;
        QTest::addColumn<Boxes>("ticked");
        QTest::addColumn<Tables>("emptied");
        QTest::newRow("none") << Boxes{} << Tables{};
        QTest::newRow("stock items") << Boxes{StockItems} << Tables{"Stock"};
        QTest::newRow("purchase, sale, issue") << Boxes{PurchaseSaleIssue} << Tables{"InvM", "InvR", "IssRM", "IssueM", "PurchM", "PRetM", "ConsM"};
        QTest::newRow("patient data") << Boxes{PatientData} << Tables{"Patients"};
        QTest::newRow("reception and admission") << Boxes{ReceptionAndAdmission} << Tables{"PHistory", "PAccount"};
        QTest::newRow("employee") << Boxes{Employee} << Tables{"Staff"};
        QTest::newRow("salary") << Boxes{SalaryAndAttendance} << Tables{"MonthCrt", "Advance", "PayRoll", "StaffSecurity", "StaffAttendance"};
        // Expected to empty none of the fixture's tables: this box works on AccTitles, which
        // unfixedTitles checks.
        QTest::newRow("accounts") << Boxes{Accounts} << Tables{};
        QTest::newRow("journal") << Boxes{PatientAccountsAndJournal}
                                 << Tables{"AccTransactions", "incomestmt", "balancesheet", "GenExpenses", "Bank", "ExpHead"};
        QTest::newRow("lab tests") << Boxes{LabTests} << Tables{"TMain", "Lab"};
        QTest::newRow("patient test record") << Boxes{PatientTestRecord} << Tables{"Lab"};
        // This box reaches well beyond its own lists: the journal, the lab tables and the stock go
        // as well.
        QTest::newRow("master data") << Boxes{MasterData}
                                     << Tables{"Company", "Departments", "StaffCateg", "Designations", "AccTransactions", "Lab", "TMain", "RoomTypes", "Stock"};
        QTest::newRow("wards") << Boxes{WardsRooms} << Tables{"RoomTypes"};
        QTest::newRow("departments") << Boxes{Departments} << Tables{"Departments"};
        QTest::newRow("staff types") << Boxes{StaffTypes} << Tables{"StaffCateg"};
        QTest::newRow("suppliers") << Boxes{SuppliersMainData} << Tables{"Supplier"};
        QTest::newRow("transport") << Boxes{Transport} << Tables{"Vehicles"};
        QTest::newRow("companies") << Boxes{Companies} << Tables{"Company"};
        QTest::newRow("assets") << Boxes{AssetsStore} << Tables{"EQAssets", "EQSections"};
        // Boxes ticked together must empty exactly the tables of each one, no more.
        QTest::newRow("stock with its documents, patients and their visits")
            << Boxes{StockItems, PurchaseSaleIssue, PatientData, ReceptionAndAdmission}
            << Tables{"Stock", "InvM", "InvR", "IssRM", "IssueM", "PurchM", "PRetM", "ConsM", "Patients", "PHistory", "PAccount"};
    }
    void eachBox() {
        QFETCH(Boxes, ticked);
        QFETCH(Tables, emptied);
        // All three snapshots must be taken before the run, since it changes what they read.
        const QMap<QString, qint64> before = counts(FixtureTables);
        const QMap<QString, qint64> keysBefore = nextKeys();
        const qint64 fixedBefore = fixedTitleCount();

        const upkeep::ClearingOutcome outcome = upkeep::DataClearing().run(ticked, 7);

        for (const QString &t : FixtureTables) {
            // The lower bound of two rows guards against a fixture that never filled the table,
            // where equal counts would prove nothing.
            if (emptied.contains(t)) QVERIFY2(rowCount(t) == 0, qPrintable(t + " kept its rows"));
            else QVERIFY2(rowCount(t) == before.value(t) && rowCount(t) >= 2, qPrintable(t + " lost rows"));
        }
        for (const QString &t : WorkTables) QVERIFY2(rowCount(t) == 0, qPrintable(t));
        QCOMPARE(fixedTitleCount(), fixedBefore);
        // Deleting journal lines must also take them out of the stored day totals, and this holds
        // for boxes that leave the journal alone too.
        QCOMPARE(show(totalsByDay()), show(journalByDay()));

        // Each table the boxes renumber starts at 1 when it was emptied, and otherwise goes on
        // above its rows; a table no box names keeps its numbering.
        const QStringList renumbered = upkeep::DataClearing::numberedTables(ticked);
        for (const QString &t : keysBefore.keys()) {
            if (renumbered.contains(t) && emptied.contains(t)) {
                QVERIFY2(nextKey(t) == 1, qPrintable(t));
                QVERIFY2(outcome.restartedTables.contains(t), qPrintable(t));
            } else {
                // Covers tables no box names as well as named ones that kept their rows; for both
                // the next number must be exactly what it was.
                QVERIFY2(nextKey(t) == keysBefore.value(t), qPrintable(t));
                QVERIFY2(!outcome.restartedTables.contains(t), qPrintable(t));
                // Numbering at or below an existing key would make a later insert clash. An empty
                // table has no key to compare with.
                if (rowCount(t) > 0) QVERIFY2(nextKey(t) > highestKey(t), qPrintable(t));
            }
        }
    }

    // Only emptied tables restart; a named table that keeps rows (block 2 names Lab and
    // Patients, block 13 Admissions) keeps numbering above them.
    void renumberingSkipsTablesWithRows() {
        using namespace upkeep::box;
        const qint64 patients = nextKey("Patients"), admissions = nextKey("Admissions");
        const upkeep::ClearingOutcome outcome = upkeep::DataClearing().run({StockItems, WardsRooms}, 7);
        QVERIFY(upkeep::DataClearing::numberedTables({StockItems, WardsRooms}).contains("Patients"));
        QVERIFY(upkeep::DataClearing::numberedTables({StockItems, WardsRooms}).contains("Admissions"));
        QCOMPARE(outcome.restartedTables, Tables{"Stock"});
        QCOMPARE(nextKey("Patients"), patients);
        QCOMPARE(nextKey("Admissions"), admissions);
        QCOMPARE(nextKey("Stock"), 1);
        // Checks the restart by a real insert and not only by reading the server's counter. Stock
        // is empty at this point, so the one SNO found belongs to this row.
        insertRow("Stock", 5);
        QCOMPARE(conn().scalar("select SNO from Stock").toInt(), 1);
    }

    void unfixedTitles_data() {
        using namespace upkeep::box;
        QTest::addColumn<Boxes>("ticked");
        QTest::addColumn<QList<int>>("remaining");
        QTest::newRow("none") << Boxes{} << QList<int>{9001, 9002, 9100};
        // Title 9100 goes because no journal line uses it; 9001 and 9002 stay because the
        // fixture's lines would otherwise lose their titles.
        QTest::newRow("accounts, journal kept: titles with lines stay") << Boxes{Accounts} << QList<int>{9001, 9002};
        QTest::newRow("accounts and journal") << Boxes{Accounts, PatientAccountsAndJournal} << QList<int>{};
        // Master data empties the journal as well, so no line is left to hold a title back.
        QTest::newRow("master data") << Boxes{MasterData} << QList<int>{};
    }
    void unfixedTitles() {
        QFETCH(Boxes, ticked);
        QFETCH(QList<int>, remaining);
        const qint64 fixedBefore = fixedTitleCount();
        upkeep::DataClearing().run(ticked, 7);
        // The leading colons pick the helper above; without them the name would mean this slot,
        // which hides it.
        QCOMPARE(::unfixedTitles(), remaining);
        QCOMPARE(fixedTitleCount(), fixedBefore);
        // Every line left still has its title.
        QCOMPARE(conn().scalar("select count(*) from AccTransactions t where not exists "
                               "(select 1 from AccTitles a where a.AccTID = t.AccTID)").toInt(), 0);
    }

    // The present quantity becomes the opening only as the documents go; kept beside them it
    // would count twice, so the opening then stays as it was.
    void keepPresentQuantity_data() {
        QTest::addColumn<bool>("keep");
        QTest::addColumn<bool>("documents");
        QTest::newRow("kept, documents cleared") << true << true;
        QTest::newRow("kept, documents stay") << true << false;
        QTest::newRow("not kept, documents cleared") << false << true;
        QTest::newRow("not kept, documents stay") << false << false;
    }
    void keepPresentQuantity() {
        QFETCH(bool, keep);
        QFETCH(bool, documents);
        // Present and opening figures differ in every table, and the two present figures differ
        // from each other, so a copy that was skipped or went to the wrong column shows in the
        // result.
        conn().execute("update Stock set Qty = 40, Bonus = 4, OpQty = 1, OpBonus = 1");
        conn().execute("update StockIssued set Qty = 30, Units = 3, OpQty = 1, OpUnit = 1");
        conn().execute("update BatchExpiry set Qty = 20, Bon = 2, OpQty = 1, OpBon = 1");
        conn().execute("update BatchExpIssued set Qty = 10, Units = 5, OpQty = 1, OpUnit = 1");
        Boxes ticked;
        if (keep) ticked << upkeep::box::KeepPresentQuantity;
        if (documents) ticked << upkeep::box::PurchaseSaleIssue;
        upkeep::DataClearing().run(ticked, 7);
        // Each expression packs two opening columns into one number. For Stock a copied 40 and 4
        // give 40 + 4 * 1000 = 4040, while an untouched opening of 1 and 1 gives 1001.
        const QList<QPair<QString, QString>> pairs = {{"Stock", "OpQty + OpBonus * 1000"},
                                                      {"StockIssued", "OpQty + OpUnit * 1000"},
                                                      {"BatchExpiry", "OpQty + OpBon * 1000"},
                                                      {"BatchExpIssued", "OpQty + OpUnit * 1000"}};
        const QList<int> present = {4040, 3030, 2020, 5010};
        for (int k = 0; k < pairs.size(); ++k) {
            // Both rows of a table hold the same figures, so when the copy is expected the minimum
            // also reveals a single row that was missed.
            const int opening = conn().scalar(QStringLiteral("select min(%1) from %2").arg(pairs[k].second, pairs[k].first)).toInt();
            QCOMPARE(opening, keep && documents ? present[k] : 1001);
        }
    }

    // Item Q1: 30 bought on batch B1, 10 of them issued to point 2. Whatever a run clears, every
    // reader of the stock (the stored rows, what the desks count, the ledgers, a later recount)
    // shows what it showed before when the quantity is kept, and the opening when it is not.
    void aKeptQuantityCountsOnce_data() {
        using namespace upkeep::box;
        QTest::addColumn<Boxes>("ticked");
        QTest::addColumn<QList<qint64>>("held");  // main store, batch B1, point 2 in packs
        // The purchase and the issue stay here, so the opening must not take over the present
        // quantity even though the box for it is ticked.
        QTest::newRow("journal cleared, quantity kept") << Boxes{PatientAccountsAndJournal, KeepPresentQuantity} << QList<qint64>{20, 20, 10};
        QTest::newRow("documents cleared, quantity kept") << Boxes{PurchaseSaleIssue, KeepPresentQuantity} << QList<qint64>{20, 20, 10};
        // The opening is 0 in all of the rows for Q1, so with the documents gone nothing remains.
        QTest::newRow("documents cleared, quantity not kept") << Boxes{PurchaseSaleIssue} << QList<qint64>{0, 0, 0};
        QTest::newRow("nothing but the quantity ticked") << Boxes{KeepPresentQuantity} << QList<qint64>{20, 20, 10};
    }
    void aKeptQuantityCountsOnce() {
        QFETCH(Boxes, ticked);
        QFETCH(QList<qint64>, held);
        // Opening and present quantities all start at 0, so whatever the readers show before the
        // run comes from the two documents alone.
        conn().execute("insert into Stock (Code, Name, OpQty, OpBonus, Qty, Bonus) values ('Q1', 'Quinine', 0, 0, 0, 0)");
        conn().execute("insert into BatchExpiry (SNO, Code, Batch, OpQty, OpBon, Qty, Bon) values (1, 'Q1', 'B1', 0, 0, 0, 0)");
        conn().execute("insert into StockIssued (IssID, Code, Name, Pack, OpQty, OpUnit, Qty, Units) values (2, 'Q1', 'Quinine', 10, 0, 0, 0, 0)");
        conn().execute("insert into BatchExpIssued (SNO, IssID, Code, Batch, OpQty, OpUnit, Qty, Units) values (1, 2, 'Q1', 'B1', 0, 0, 0, 0)");
        // The purchase line needs the key the server gave its header, so the header goes in first;
        // the issue voucher and its line below follow the same order.
        const qint64 card = conn().insertReturningKey("insert into PurchM (RNDT, dat, SID) values ('PQ1', ?, 0)", {Today.addDays(-1)}, "Crd");
        conn().execute("insert into Purchase (sno, RNDT, CODE, name, Batch, Qty, Bon, Crd) values (1, 'PQ1', 'Q1', 'Quinine', 'B1', 30, 0, ?)", {card});
        const qint64 voucher = conn().insertReturningKey("insert into IssueM (IssDate, IssID, UID) values (?, 2, 7)", {Today.addDays(-1)}, "IssNo");
        conn().execute("insert into IssueDet (sno, Code, name, Batch, Qty, IssNo) values (1, 'Q1', 'Quinine', 'B1', 10, ?)", {voucher});
        // Brings the stored quantities in line with the documents: 30 bought less 10 issued leaves
        // 20 in the main store, and point 2 gets 10.
        stores::refreshMainStoreQuantities();
        stores::refreshPointQuantities(2);
        const QList<qint64> before{20, 20, 10};
        // The readers must agree before the run, or their agreement afterwards would say nothing
        // about the clearing.
        QCOMPARE(readers(), (QList<QList<qint64>>{before, before, before}));

        upkeep::DataClearing().run(ticked, 7);
        QCOMPARE(readers(), (QList<QList<qint64>>{held, held, held}));
        // A recount works from opening and documents again, so it exposes a quantity counted
        // twice: an opening of 20 beside documents still in place would give 20 + 30 - 10 = 40.
        stores::refreshMainStoreQuantities();
        stores::refreshPointQuantities(2);
        QCOMPARE(readers(), (QList<QList<qint64>>{held, held, held}));
        // The document lines are not in the fixture's table list, so eachBox does not see them;
        // they have to go together with their headers.
        if (ticked.contains(upkeep::box::PurchaseSaleIssue))
            for (const char *lines : {"Purchase", "IssueDet"}) QCOMPARE(rowCount(lines), 0);
    }

    void periodStartsAgainFromToday() {
        // Removes any period the new database brought along, so the two inserted next are the only
        // ones the run finds.
        conn().execute("delete from AccPeriod");
        conn().execute("insert into AccPeriod (ACC_PID, Stat, PFrom, Pto) values (1, 0, ?, ?)", {QDate(2022, 1, 1), QDate(2022, 12, 31)});
        conn().execute("insert into AccPeriod (ACC_PID, Stat, PFrom, Pto) values (2, 1, ?, ?)", {QDate(2023, 1, 1), QDate(2023, 12, 31)});
        upkeep::DataClearing().run({upkeep::box::PatientAccountsAndJournal}, 7);
        db::Result r = conn().query("select ACC_PID, Stat, PFrom, Pto from AccPeriod");
        QVERIFY(r.next());
        QCOMPARE(r.value(0).toInt(), 1);
        QCOMPARE(r.value(1).toInt(), 1);
        QCOMPARE(db::toDate(r.value(2)), Today);
        QCOMPARE(db::toDate(r.value(3)), QDate(2024, 12, 31));
        // Both earlier periods must be gone, not merely marked, leaving the new one as the only
        // row.
        QVERIFY(!r.next());
    }

    void nothingTickedStillTidies() {
        insertRow("Supplier", 3, {{"Name", "NIL"}, {"Balance", 0}});
        insertRow("Stock", 3, {{"Code", "NIL"}});
        // Written in lower case on purpose: the clearing has to find the name however it is spelt.
        insertRow("Stock", 4, {{"Name", "nil"}});
        insertRow("Company", 3, {{"Name", "NIL"}});
        // Gives the run a balance it could carry over, so the check for no opening lines at the
        // end has something to catch.
        conn().execute("update Supplier set Balance = 25 where SID = 9001");
        const QMap<QString, qint64> before = counts({"Supplier", "Stock", "Company"});
        upkeep::DataClearing().run({}, 7);
        QCOMPARE(conn().scalar("select count(*) from Supplier where Name = 'NIL'").toInt(), 0);
        QCOMPARE(conn().scalar("select count(*) from Stock where Name = 'NIL' or Code = 'NIL'").toInt(), 0);
        QCOMPARE(conn().scalar("select count(*) from Company where Name = 'NIL'").toInt(), 0);
        QCOMPARE(rowCount("Supplier"), before.value("Supplier") - 1);
        // Two rows go, one by its code and one by its name. The count matters because the query
        // above, which asks for NIL in capitals, would not see a surviving nil where text compares
        // by case.
        QCOMPARE(rowCount("Stock"), before.value("Stock") - 2);
        QCOMPARE(rowCount("Company"), before.value("Company") - 1);
        for (const QString &t : WorkTables) QVERIFY2(rowCount(t) == 0, qPrintable(t));
        QVERIFY(openingLines().isEmpty());  // "Keep Supplier Balances" unticked carries none
    }

    // Suppliers 9001 and 9002 owe through payable lines (150 and -20), supplier 9003 only by
    // his stored balance (30). A run carries a balance over only for a supplier it left
    // without lines, and only with "Keep Supplier Balances" ticked; a second run with the same
    // boxes leaves every payable, stored balance and opening line as the first left them.
    void openingBalances_data() {
        using namespace upkeep::box;
        QTest::addColumn<Boxes>("ticked");
        QTest::addColumn<QList<int>>("carried");     // suppliers given an opening line, each run
        QTest::addColumn<QList<qint64>>("payables");  // cents of 9001, 9002, 9003 after each run
        // Also the balances before the run, so these rows expect nobody's debt to change.
        const QList<qint64> kept{15000, -2000, 3000};
        QTest::newRow("kept, journal kept") << Boxes{KeepSupplierBalances} << QList<int>{9003} << kept;
        // The second run empties the journal again, the first run's opening lines included, and
        // must post the same three from the balances.
        QTest::newRow("kept, journal emptied") << Boxes{KeepSupplierBalances, PatientAccountsAndJournal} << QList<int>{9001, 9002, 9003}
                                               << kept;
        QTest::newRow("kept, master data empties the journal") << Boxes{KeepSupplierBalances, MasterData} << QList<int>{9001, 9002, 9003}
                                                               << kept;
        // Supplier 9003 is deleted in the same run, yet his opening line is expected, so his
        // balance has to be used before his row goes. The second run finds no suppliers and must
        // leave that line alone.
        QTest::newRow("kept, suppliers deleted") << Boxes{KeepSupplierBalances, SuppliersMainData} << QList<int>{9003} << kept;
        // The balance of 9003 has no lines behind it and is not carried, so it is expected to
        // become 0, in the stored column too.
        QTest::newRow("not kept, journal kept") << Boxes{} << QList<int>{} << QList<qint64>{15000, -2000, 0};
        QTest::newRow("not kept, journal emptied") << Boxes{PatientAccountsAndJournal} << QList<int>{} << QList<qint64>{0, 0, 0};
    }
    void openingBalances() {
        QFETCH(Boxes, ticked);
        QFETCH(QList<int>, carried);
        QFETCH(QList<qint64>, payables);
        payableLine(9001, 3, 0, 20000);
        payableLine(9001, 4, 5000, 0);
        payableLine(9002, 5, 2000, 0);
        insertRow("Supplier", 3);
        // Sets the stored balances of these two from their lines. Supplier 9003 has no lines, so
        // his is written directly instead.
        for (int sid : {9001, 9002}) frame::RecalcSupplierBalance(sid);
        conn().execute("update Supplier set Balance = 30 where SID = 9003");
        const QList<qint64> before{15000, -2000, 3000};
        QCOMPARE(storedBalances(), before);
        QCOMPARE(payablesOf({9001, 9002, 9003}), (QList<qint64>{15000, -2000, 0}));

        QList<OpeningLine> expected;
        // The ids start at 9001, so subtracting it gives the place in the list: 9003 reads index
        // 2, which is 3000.
        for (int sid : carried) expected << openingLine(sid, before.at(sid - 9001));
        for (int run = 1; run <= 2; ++run) {
            const upkeep::ClearingOutcome outcome = upkeep::DataClearing().run(ticked, 7);
            // Checked for the first run only: where the journal is kept, the second has nothing to
            // post, as 9003 already has his opening line.
            if (run == 1) QCOMPARE(outcome.openingBalancesPosted, int(carried.size()));
            QCOMPARE(openingLines(), expected);
            QCOMPARE(payablesOf({9001, 9002, 9003}), payables);
            // Skipped when the run deletes the suppliers, as no stored balances remain to be read.
            if (!ticked.contains(upkeep::box::SuppliersMainData)) QCOMPARE(storedBalances(), payables);
            QCOMPARE(show(totalsByDay()), show(journalByDay()));
        }
        // Without a carried line the emptied journal would have no rows and no lowest number.
        if (ticked.contains(upkeep::box::PatientAccountsAndJournal) && !carried.isEmpty())  // the new journal starts at 1
            QCOMPARE(conn().scalar("select min(TrID) from AccTransactions").toInt(), 1);
    }

    // Every box ticked, and the last block's insert fails: nothing of the run is kept, the
    // restarted numbering included.
    void failureLeavesEverythingAsItWas() {
        // Gives the run an opening line to post. Without a balance there might be no insert into
        // the journal, and so nothing to fail.
        conn().execute("update Supplier set Balance = 5 where SID = 9002");
        Boxes all;
        // The boxes are numbered from 1 to Count without gaps, so this ticks the two keep boxes as
        // well.
        for (int b = 1; b <= upkeep::box::Count; ++b) all.insert(b);
        const QMap<QString, qint64> before = counts(FixtureTables + WorkTables + Tables{"AccTitles", "AccPeriod"});
        const QMap<QString, qint64> keysBefore = nextKeys();
        const QString totalsBefore = show(totalsByDay());

        testsupport::failEveryInsert("AccTransactions");
        QVERIFY_THROWS_EXCEPTION(db::Error, upkeep::DataClearing().run(all, 7));
        // Lifted before the checks so that the fault does not outlast the run it was meant for.
        testsupport::stopFailingInserts("AccTransactions");

        QCOMPARE(counts(FixtureTables + WorkTables + Tables{"AccTitles", "AccPeriod"}), before);
        // If the rows came back but the restarted numbering stayed, new rows would be numbered
        // from 1 again and clash with them.
        QCOMPARE(nextKeys(), keysBefore);
        QCOMPARE(show(totalsByDay()), totalsBefore);
        QCOMPARE(openingLines().size(), 0);
    }
};

// Supplies main for the class. The moc output is included after it because a class with Q_OBJECT
// that is declared in a source file needs its generated code in the same file.
QTEST_MAIN(TestDataClearing)
#include "tst_dataclearing.moc"
