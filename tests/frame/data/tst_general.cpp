// The statement work table: each workstation (or, for test details, each user) clears,
// fills, completes and reads only its own rows.
#include <QTest>

#include "frame/data/generaltable.h"
#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/money.h"
#include "support/atdesk.h"
#include "support/testdb.h"

// Checks that rows of the shared General table stay with the workstation, or the user, that wrote
// them, while statements are cleared, filled, completed and summed. Each test starts on a fresh
// database with the desk name set to DESK-A, so a table object built without a name works on
// DESK-A's rows, and one built with DESK-B plays the neighbour. Rows go in through the table
// object, and most ownership checks count them with plain SQL past its own filter, so a row
// stamped or cleared wrongly shows up.
class TestGeneral : public QObject {
    Q_OBJECT
    std::optional<testsupport::AtDesk> desk;

    // Counts over the whole table, whoever owns the rows, so the condition must name the owner
    // where that matters. The condition is pasted into the SQL; values go in as bound parameters.
    static int rowsOf(const QString &condition, const QVariantList &params = {}) {
        return db::mainConnection().scalar(QStringLiteral("select count(*) from General where ") + condition, params).toInt();
    }

    // Takes each line as debit and credit in cents. The number doubles as the day of May, so a
    // statement here can have at most 31 lines.
    static void writeStatement(frame::GeneralTable &g, const QList<QPair<qint64, qint64>> &lines) {
        g.clear();
        int sno = 0;
        for (const auto &[dr, cr] : lines)
            g.append({{"SNO", ++sno}, {"Dat", QDate(2024, 5, sno)}, {"Details", QStringLiteral("line %1").arg(sno)},
                      {"A2", db::Money::fromCents(dr).toVariant()}, {"B2", db::Money::fromCents(cr).toVariant()}, {"A1", "x"}});
        // Running balance, row by row in SNO order, as the ledgers complete their statements.
        db::Money balance;
        // Balances are collected first and written afterwards, so the result is closed before the
        // updates to the same rows begin.
        QList<QPair<int, db::Money>> rows;
        {
            db::Result r = g.read({"SNO", "A2", "B2"});
            while (r.next()) {
                balance += db::Money::fromVariant(r.value(1)) - db::Money::fromVariant(r.value(2));
                rows.append({r.value(0).toInt(), balance});
            }
        }
        // The row's number picks the row to complete; the balance is stored as text.
        for (const auto &[s, b] : rows) g.complete(s, {{"C1", b.toString()}});
    }

private slots:
    // The desk name is set before a test builds its tables, since those built without a name
    // depend on it.
    void init() {
        testdb::fresh();
        desk.emplace(QStringLiteral("DESK-A"));
    }
    // Qt Test runs this after a failed test too, so the desk name never carries over into the next
    // one.
    void cleanup() { desk.reset(); }

    void statementOnOneDeskLeavesOtherDesksAlone() {
        frame::GeneralTable labels(QStringLiteral("DESK-B"));
        labels.clear();
        for (int i = 1; i <= 3; ++i) labels.append({{"SNO", i}, {"Typ", QStringLiteral("CODE%1").arg(i)}, {"A1", "item"}, {"Des", "label"}});
        // A row left from earlier work on this desk, which the clear inside writeStatement must
        // remove.
        frame::GeneralTable ownLabels;
        ownLabels.append({{"SNO", 1}, {"Typ", "OLD"}, {"A1", "left over"}});

        frame::GeneralTable statement;
        writeStatement(statement, {{10000, 0}, {0, 2550}, {500, 0}});

        QCOMPARE(rowsOf("CompN = ?", {QStringLiteral("DESK-B")}), 3);
        QCOMPARE(rowsOf("CompN = ? and Typ = ?", {QStringLiteral("DESK-A"), QStringLiteral("OLD")}), 0);
        db::Result r = statement.read({"SNO", "Dat", "Details", "A2", "B2", "C1", "A1"});
        // 100.00 debit, less 25.50 credit gives 74.50, plus 5.00 debit gives 79.50.
        const QStringList balances{"100.00", "74.50", "79.50"};
        for (int i = 0; i < 3; ++i) {
            QVERIFY(r.next());
            QCOMPARE(r.value(0).toInt(), i + 1);
            QCOMPARE(db::toDate(r.value(1)), QDate(2024, 5, i + 1));
            QCOMPARE(r.value(5).toString(), balances[i]);
        }
        QVERIFY(!r.next());
    }

    // More rows than one insert carries: every row once, in order, each stamped with the desk.
    void manyRowsAreWrittenWholeAndStamped_data() {
        QTest::addColumn<int>("count");
        QTest::newRow("none") << 0;
        QTest::newRow("one") << 1;
        QTest::newRow("exactly one insert's worth") << 500;
        // 1203 rows split as 500, 500 and 203.
        QTest::newRow("three inserts, the last short") << 1203;
    }
    void manyRowsAreWrittenWholeAndStamped() {
        QFETCH(int, count);
        frame::GeneralTable other(QStringLiteral("DESK-B"));
        other.append({{"SNO", 1}, {"A1", "theirs"}});
        QList<QVariantList> rows;
        // The apostrophe would break SQL that quoted the text itself, the empty variant must come
        // back as null, and the amount, 1.01 times the row number, differs on each row so that a
        // swap shows.
        for (int i = 1; i <= count; ++i)
            rows.append({i, QDate(2024, 1, 1).addDays(i), QStringLiteral("it's line %1").arg(i), db::Money::fromCents(i * 101).toVariant(), QVariant(),
                         QStringLiteral("u"), QString::number(i)});
        frame::GeneralTable statement;
        statement.appendRows({"SNO", "Dat", "Details", "A2", "B2", "A1", "C1"}, rows);
        QCOMPARE(rowsOf("CompN = ?", {QStringLiteral("DESK-A")}), count);
        QCOMPARE(rowsOf("CompN = ?", {QStringLiteral("DESK-B")}), 1);
        db::Result r = statement.read({"SNO", "Dat", "Details", "A2", "B2", "C1"});
        int seen = 0;
        while (r.next()) {
            ++seen;
            QCOMPARE(r.value(0).toInt(), seen);
            QCOMPARE(db::toDate(r.value(1)), QDate(2024, 1, 1).addDays(seen));
            QCOMPARE(r.value(2).toString(), QStringLiteral("it's line %1").arg(seen));
            QCOMPARE(db::Money::fromVariant(r.value(3)).cents(), qint64(seen) * 101);
            QVERIFY(r.value(4).isNull());
            QCOMPARE(r.value(5).toString(), QString::number(seen));
        }
        QCOMPARE(seen, count);
    }

    void emptyStatementLeavesNoRows() {
        frame::GeneralTable statement;
        writeStatement(statement, {{100, 0}});
        // With no lines, only the clear has any effect, and it must still happen.
        writeStatement(statement, {});
        QCOMPARE(rowsOf("CompN = ?", {QStringLiteral("DESK-A")}), 0);
    }

    void testDetailsBelongToTheUser() {
        frame::GeneralTable mine = frame::GeneralTable::forTestDetails(4);
        frame::GeneralTable theirs = frame::GeneralTable::forTestDetails(5);
        frame::GeneralTable desk;
        // This row carries the desk's name. The count of 1 below shows that the users' rows are
        // not stamped with it: otherwise user 5's two would make it 3.
        desk.append({{"SNO", 1}, {"A1", "desk row"}});
        for (frame::GeneralTable *g : {&mine, &theirs}) {
            g->clear();
            g->append({{"A1", "B-test"}, {"A2", 2}, {"B1", "x"}, {"Des", QString(5000, u'd')}});
            g->append({{"A1", "A-test"}, {"A2", 1}, {"B1", "y"}, {"Des", "short"}});
        }
        // The clear returns how many rows it removed: user 4's two, with user 5's left in place.
        QCOMPARE(mine.clear(), 2);
        QCOMPARE(rowsOf("UID = ?", {5}), 2);
        QCOMPARE(rowsOf("CompN = ?", {QStringLiteral("DESK-A")}), 1);
        // Sorted by A1, the row written second comes first; the other's 5000 characters must come
        // back uncut.
        db::Result r = theirs.read({"A1", "A2", "B1", "Des"}, {"A1"});
        QVERIFY(r.next());
        QCOMPARE(r.value(0).toString(), QStringLiteral("A-test"));
        QVERIFY(r.next());
        QCOMPARE(r.value(3).toString().size(), 5000);
    }

    void countsFromOneQueryAreSummedPerGroup() {
        frame::GeneralTable other(QStringLiteral("DESK-B"));
        // Were this desk's 100s let into the sums, Sugar would show 101 instead of 1.
        other.append({{"A1", "Sugar"}, {"B1", "Blood"}, {"A2", 100}, {"B2", 100}});
        frame::GeneralTable counts;
        counts.clear();
        const int written = counts.appendFromQuery({"A1", "B1", "A2", "B2"},
                                                   "select ?, 'Blood', 1, 0 union all select ?, 'Blood', 0, 1 union all select 'Urea', 'Blood', 1, 0",
                                                   {QStringLiteral("Sugar"), QStringLiteral("sugar")});
        QCOMPARE(written, 3);
        db::Result r = counts.readSums({"A1", "B1"}, {"A2", "B2"});
        QVERIFY(r.next());
        // Sugar and sugar fall into one group; either spelling may stand for it, hence the lower
        // case.
        QCOMPARE(r.value(0).toString().toLower(), QStringLiteral("sugar"));
        QCOMPARE(db::Money::fromVariant(r.value(2)), db::Money::fromUnits(1));
        QCOMPARE(db::Money::fromVariant(r.value(3)), db::Money::fromUnits(1));
        QVERIFY(r.next());
        QCOMPARE(r.value(0).toString(), QStringLiteral("Urea"));
        QVERIFY(!r.next());
    }

    // Amounts bound into a query's select list, summed exactly: the statements' totals.
    void amountsFromAQueryAreSummedExactly() {
        frame::GeneralTable statement;
        const QString money = db::dialect::moneyParameter();
        // The marker is replaced at all five places, giving eight parameters in reading order. In
        // binary floating point 0.10 + 0.20 - 0.30 leaves a tiny remainder; here the sum must be
        // exactly zero.
        const int written = statement.appendFromQuery(
            {"A1", "A2", "B2"},
            QStringLiteral("select ?, %1, %1 union all select ?, %1, %1 union all select ?, %1, null").arg(money),
            {"Cash", db::Money::fromCents(10).toVariant(), db::Money().toVariant(), "Cash", db::Money::fromCents(20).toVariant(),
             db::Money().toVariant(), "Cash", db::Money::fromCents(-30).toVariant()});
        QCOMPARE(written, 3);
        // Inserted straight from bound values as well (no subquery around them).
        db::mainConnection().execute("insert into General (CompN, A1, A2, B2) select ?, ?, ?, ?",
                                     {QStringLiteral("DESK-A"), "Bank", db::Money::fromCents(1).toVariant(), db::Money::fromCents(1).toVariant()});
        db::Result r = statement.readSums({"A1"}, {"A2", "B2"});
        QVERIFY(r.next());
        QCOMPARE(r.value(0).toString(), QStringLiteral("Bank"));
        QVERIFY(r.next());
        QCOMPARE(r.value(0).toString(), QStringLiteral("Cash"));
        QCOMPARE(db::Money::fromVariant(r.value(1)), db::Money());
        // Zero, zero and null must add up to zero, not to null.
        QVERIFY(!r.value(2).isNull());
        QCOMPARE(db::Money::fromVariant(r.value(2)), db::Money());
        // A filter on the exact sum drops the settled group.
        const QString unsettled = QStringLiteral("select count(*) from (select A1 from General where CompN = ? group by A1 having %1 <> 0) g")
                                      .arg(db::dialect::moneySum(db::mainConnection().backend(), "A2", "B2"));
        QCOMPARE(db::mainConnection().scalar(unsettled, {QStringLiteral("DESK-A")}).toInt(), 0);
    }

    void unknownColumnIsRefused() {
        frame::GeneralTable g;
        // Column names can't be bound as parameters, so an unknown one must throw before it
        // reaches the SQL, in the sort list as well as among the values.
        QVERIFY_THROWS_EXCEPTION(db::Error, g.append({{"A1; drop table General", 1}}));
        QVERIFY_THROWS_EXCEPTION(db::Error, g.read({"SNO"}, {"1; delete from General"}));
        // Counts all owners' rows; the query itself would fail if the table had been dropped.
        QCOMPARE(rowsOf("1 = 1"), 0);
    }
};

QTEST_MAIN(TestGeneral)
#include "tst_general.moc"
