// The per-supplier totals the journal's triggers keep on the payable title, against sums taken
// line by line; the supplier balance and ledger totals read from them; and the running balance
// recomputed only from the first line written since the last look.
#include <QTest>

#include "accounts/payabletotals.h"
#include "frame/core/modules.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "frame/ledger/payabletotals.h"
#include "frame/ledger/posting.h"
#include "frame/ledger/recalc.h"
#include "platform/db/connection.h"
#include "purchasing/supplieraccountstore.h"
#include "support/atdesk.h"
#include "support/keptsums.h"
#include "support/testdb.h"

namespace {

db::Connection &conn() { return db::mainConnection(); }

using keptsums::Sums;
using keptsums::show;

// Supplier/day -> sums of the payable lines, added up in C++ from the journal.
keptsums::ByDay journalBySupplierDay() {
    return keptsums::linesByDay(QStringLiteral("select PerID, TrDate, DR, CR from AccTransactions where AccTID = ?"), {frame::PayableAccount});
}

// A supplier and day without journal lines has no entry on the journal side, so a kept row of all
// zeros is left out here. A row whose line count is zero but whose cents are not still comes
// through, and makes the comparison fail.
keptsums::ByDay keptBySupplierDay() {
    return keptsums::keptByDay(
        QStringLiteral("select PerID, Dy, DrCents, CrCents, Lines from PayableDayTotals where Lines <> 0 or DrCents <> 0 or CrCents <> 0"));
}

// The running balance of each of the supplier's payable lines, computed here in TrID order.
QList<db::Money> expectedRunning(qint64 supplier) {
    // The sums are worked out from DR and CR alone and CSum is never read, so a wrong stored
    // balance cannot find its way into the expected one.
    QList<db::Money> sums;
    db::Money running;
    db::Result r = conn().query("select DR, CR from AccTransactions where AccTID = ? and PerID = ? order by TrID", {frame::PayableAccount, supplier});
    while (r.next()) {
        // A credit raises what is owed to the supplier and a debit lowers it: a debit of 40.10
        // followed by a credit of 100.25 gives -40.10, then 60.15.
        running += db::Money::fromVariant(r.value(1)) - db::Money::fromVariant(r.value(0));
        sums << running;
    }
    return sums;
}

// Read in the same TrID order as expectedRunning, so the two lists can be compared position by
// position.
QList<db::Money> storedRunning(qint64 supplier) {
    QList<db::Money> sums;
    db::Result r = conn().query("select CSum from AccTransactions where AccTID = ? and PerID = ? order by TrID", {frame::PayableAccount, supplier});
    while (r.next()) sums << db::Money::fromVariant(r.value(0));
    return sums;
}

// The running balance is stored as 0, so a right value found later was put there by a recompute.
// The id returned is the highest in the table, which is the new line's as long as ids rise and no
// other connection inserts in between. A null date makes a line of no date.
qint64 insertLine(int title, qint64 supplier, const QDate &date, const QString &dr, const QString &cr) {
    conn().execute("insert into AccTransactions (AccTID, PerID, LOC, TrDate, Description, DR, CR, CSum, UID) values (?, ?, ?, ?, 'line', ?, ?, 0, 1)",
                   {title, supplier, frame::Loc::Purchase, date, db::Money::fromString(dr).toVariant(), db::Money::fromString(cr).toVariant()});
    return conn().scalar("select max(TrID) from AccTransactions").toLongLong();
}

// The token tells one voucher from another: posting again under a token already used, as the
// "repost" case does with V2, is meant to replace that voucher's lines. Each new voucher therefore
// needs a token of its own.
frame::TransactionParams params(qint64 supplier, const QDate &date, const QString &token) {
    frame::TransactionParams p;
    p.AccPr = 1;
    p.UD = 1;
    p.PrD = supplier;
    p.RND = token;
    p.TmpRND = token;
    p.LC = frame::Loc::SupplierVoucher;
    p.TrD = date;
    p.TrTm = QTime(10, 0);
    p.PRN = QStringLiteral("00");
    return p;
}

// Purchases on credit and payments for suppliers 7 and 8 over three months, through the
// posting procedures and direct inserts, with a line of no date and one of Null amounts.
void postHistory() {
    // The days sit on both sides of two month ends, one of them the 29th of a leap-year February,
    // so a range that is off by one day picks up or loses lines.
    const QList<QDate> days{QDate(2024, 1, 31), QDate(2024, 2, 1), QDate(2024, 2, 29), QDate(2024, 3, 1)};
    qint64 cents = 123457;
    int n = 0;
    for (const QDate &d : days) {
        for (qint64 supplier : {7, 8}) {
            frame::AddTransactions(frame::makePair(params(supplier, d, QStringLiteral("P%1").arg(++n)), frame::PurchasesAccount, frame::PayableAccount,
                                                   db::Money::fromCents(cents)));
            // The payment is a third of the purchase plus one cent, so it stays below it: 123457
            // cents bought, 41153 paid. Supplier 7's first two vouchers are P1 and V2, supplier
            // 8's are P3 and V4.
            frame::AddTransactions(frame::makePair(params(supplier, d, QStringLiteral("V%1").arg(++n)), frame::PayableAccount, frame::CashAccount,
                                                   db::Money::fromCents(cents / 3 + 1)));
            // This gives uneven amounts that are the same on each run: 123457 becomes 864210, then
            // 49463. The remainder keeps them between 11 and 1000013 cents, so a purchase is never
            // zero or negative.
            cents = cents * 7 % 1000003 + 11;
        }
    }
    insertLine(frame::PayableAccount, 7, QDate(), "0", "10.05");
    // DR, CR and CSum are not given here, so the totals and the running balance both have to cope
    // with a line that has no amounts.
    conn().execute("insert into AccTransactions (AccTID, PerID, TrDate) values (?, 8, ?)", {frame::PayableAccount, QDate(2024, 3, 2)});
    insertLine(frame::CashAccount, 7, QDate(2024, 3, 2), "99", "0");   // the supplier on another title
}

}  // namespace

class TestPayableTotals : public QObject {
    Q_OBJECT
    std::optional<testsupport::AtDesk> desk;

private slots:
    // The database is made anew before the desk is set up on it, and cleanup drops the desk again
    // before the next row replaces the database. QTest runs both around each data row, so no row
    // sees another's writes.
    void init() {
        testdb::fresh();
        desk.emplace(QStringLiteral("DESK1"), 1);
    }
    void cleanup() { desk.reset(); }

    // Every kind of write to the journal keeps the supplier totals equal to the lines, and
    // the balance a purchase save stores equal to the lines' sum.
    void totalsFollowEveryWrite_data() {
        QTest::addColumn<QString>("write");
        // The empty name matches none of the branches in the test, so this row checks the history
        // by itself.
        QTest::newRow("postings and direct inserts") << "";
        QTest::newRow("a voucher saved again with other amounts") << "repost";
        QTest::newRow("an amount changed") << "amount";
        QTest::newRow("a date changed") << "date";
        QTest::newRow("a line moved to another supplier") << "supplier";
        QTest::newRow("a line moved off the payable title") << "off";
        QTest::newRow("a line moved onto the payable title") << "onto";
        QTest::newRow("only the narration and running balance changed") << "narration";
        QTest::newRow("some lines deleted") << "delete some";
        QTest::newRow("the journal cleared") << "clear";
        QTest::newRow("the journal truncated") << "truncate";
        QTest::newRow("rebuilt by the upkeep") << "rebuild";
    }
    // Each row writes the history, makes one further kind of write and then compares the kept
    // totals with sums taken afresh from the journal. The balances are checked after that, for
    // each supplier that a write can have touched.
    void totalsFollowEveryWrite() {
        QFETCH(QString, write);
        if (write == "truncate" && testdb::backend() == db::Backend::Sqlite) QSKIP("SQLite has no TRUNCATE");
        postHistory();
        // This is supplier 7's earliest payable line, from purchase P1 of 31 January. Changing it
        // shifts the running balance of each of his lines, so a recompute that starts too late
        // shows up.
        const qint64 first7 = conn().scalar("select min(TrID) from AccTransactions where AccTID = ? and PerID = 7", {frame::PayableAccount}).toLongLong();
        // V2 was supplier 7's payment of 411.53 on 31 January. It is saved again as 7.77 on 2
        // February, so the old amount has to leave one day and the new one appear on another.
        if (write == "repost")
            frame::UpdateTransactions(frame::makePair(params(7, QDate(2024, 2, 2), QStringLiteral("V2")), frame::PayableAccount, frame::CashAccount,
                                                      db::Money::fromCents(777)));
        // Both sides change at once and by different amounts: the balance falls by 0.99, while the
        // debit and credit totals each rise by their own step.
        if (write == "amount") conn().execute("update AccTransactions set CR = CR + 0.01, DR = DR + 1 where TrID = ?", {first7});
        // The line moves to another day but keeps its TrID, so the day totals change while the
        // running balance, which goes by TrID, does not.
        if (write == "date") conn().execute("update AccTransactions set TrDate = ? where TrID = ?", {QDate(2025, 1, 1), first7});
        // Supplier 9 has no lines until now, so his totals start from nothing while supplier 7's
        // shrink. This is why the loop below takes in 9, who has a zero balance in the other
        // cases.
        if (write == "supplier") conn().execute("update AccTransactions set PerID = 9 where TrID = ?", {first7});
        if (write == "off") conn().execute("update AccTransactions set AccTID = ? where TrID = ?", {frame::PurchasesAccount, first7});
        // One statement moves each cash line at once, among them the debit of 99 for supplier 7,
        // so the totals have to follow an update of many rows.
        if (write == "onto") conn().execute("update AccTransactions set AccTID = ? where AccTID = ?", {frame::PayableAccount, frame::CashAccount});
        // No amount changes, so the totals must stay as they are, but each payable line now stores
        // 5 as its running balance, and the recompute below has to replace it.
        if (write == "narration") conn().execute("update AccTransactions set Description = 'x', CSum = 5 where AccTID = ?", {frame::PayableAccount});
        // Both ends of the range hold lines of both suppliers, so several days empty out in one
        // statement. The line without a date matches neither comparison and stays.
        if (write == "delete some") conn().execute("delete from AccTransactions where TrDate >= ? and TrDate <= ?", {QDate(2024, 2, 1), QDate(2024, 2, 29)});
        if (write == "clear") conn().execute("delete from AccTransactions");
        // TRUNCATE does not fire row-level delete triggers, so this case shows whether the totals
        // are emptied by some other means.
        if (write == "truncate") conn().executeDirect("TRUNCATE AccTransactions");
        // Each kept credit is put one cent out and the restart marks are removed, so neither the
        // earlier totals nor the earlier marks can make the checks below pass: what they find has
        // to come from the rebuild.
        if (write == "rebuild") {
            conn().execute("update PayableDayTotals set CrCents = CrCents + 1");
            conn().execute("delete from PayableRunFrom");
            accounts::rebuildPayableTotals();
        }
        const QMap<QString, Sums> journal = journalBySupplierDay(), kept = keptBySupplierDay();
        QVERIFY2(journal == kept, qPrintable(show(journal) + QStringLiteral("\n") + show(kept)));
        // Two empty maps would also be equal. Only the two cases that empty the journal may end
        // that way; in the others, an empty journal means that the history was not written.
        QCOMPARE(journal.isEmpty(), write == "clear" || write == "truncate");
        for (qint64 supplier : {7, 8, 9}) {
            const QList<db::Money> running = expectedRunning(supplier);
            // A supplier without payable lines has an empty list and must come out at zero, not as
            // an error.
            const db::Money exact = running.isEmpty() ? db::Money() : running.last();
            QCOMPARE(frame::payableBalance(supplier), exact);
            // This balance comes back in whole units and is compared with the rounded sum, while
            // the two others must match to the cent.
            QCOMPARE(frame::RecalcSupplierBalance(int(supplier)), exact.roundedToUnits());
            // Whatever was written, the running balance comes out right from the marks alone.
            QCOMPARE(purchasing::SupplierAccountStore().RecalcRunningBalance(supplier), exact);
            // Read only after the recompute just above, which is what fills in CSum: the lines
            // inserted directly were stored with 0 or with nothing.
            QCOMPARE(storedRunning(supplier), running);
        }
    }

    // An older database whose journal has payable lines before the totals exist: the update
    // that creates the triggers fills the totals in and marks every supplier for a whole recompute.
    void triggersCreatedOnceAndCatchUp() {
        postHistory();
        const db::Schema schema = frame::Modules::instance().schema();
        // The names come from the schema's own declaration for the backend in use, so a trigger
        // added later is dropped too if its name starts with PayableTotals. SQLite finds a trigger
        // by its name alone; the other form has to name the table as well.
        for (const db::TriggerDef &t : schema.triggerSets())
            for (const QString &name : t.declare(conn().backend()).names)
                if (name.startsWith(QStringLiteral("PayableTotals")))
                    conn().executeDirect(conn().backend() == db::Backend::Sqlite ? QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(name)
                                                                                 : QStringLiteral("DROP TRIGGER IF EXISTS %1 ON AccTransactions").arg(name));
        // The tables are emptied after the triggers are gone, and the line of 1 June is written
        // after that. Nothing records that line, so the totals can only agree later if the update
        // reads the whole journal.
        conn().execute("delete from PayableDayTotals");
        conn().execute("delete from PayableRunFrom");
        insertLine(frame::PayableAccount, 7, QDate(2024, 6, 1), "0", "5");
        const db::SchemaReport upgraded = frame::createOrUpgradeDatabase(conn());
        QVERIFY(upgraded.createdTriggers.contains(QStringLiteral("PayableTotals_ins")));
        QCOMPARE(keptBySupplierDay(), journalBySupplierDay());
        // A second update must find the triggers in place and create none.
        QCOMPARE(frame::createOrUpgradeDatabase(conn()).createdTriggers, QStringList());
        // With the marks deleted above, the recompute depends on those the update leaves. The line
        // of 1 June was stored with a running balance of 0, so the whole list is right only if the
        // recompute reaches it.
        QCOMPARE(purchasing::SupplierAccountStore().RecalcRunningBalance(7), expectedRunning(7).last());
        QCOMPARE(storedRunning(7), expectedRunning(7));
    }

    // After a look, a write marks the supplier from its line on: the lines before it keep
    // their stored balance (a wrong one planted there stays, proving they were not read
    // again), those from it on are right, and a look with nothing written changes nothing.
    void theRunningBalanceRestartsAtTheFirstChangedLine_data() {
        QTest::addColumn<QString>("write");
        QTest::newRow("a new line") << "insert";
        QTest::newRow("a middle line's amount") << "amount";
        QTest::newRow("a middle line deleted") << "delete";
        QTest::newRow("a middle line moved to another supplier") << "supplier";
    }
    void theRunningBalanceRestartsAtTheFirstChangedLine() {
        QFETCH(QString, write);
        QList<qint64> ids;
        for (int i = 0; i < 6; ++i) ids << insertLine(frame::PayableAccount, 7, QDate(2024, 1, 1 + i), i % 3 ? "0" : "40.10", i % 3 ? "100.25" : "0");
        purchasing::SupplierAccountStore store;
        store.RecalcRunningBalance(7);
        QCOMPARE(storedRunning(7), expectedRunning(7));
        // The first look uses up the supplier's mark. Were it still there, the next look would
        // start from the beginning and overwrite the wrong balance planted below.
        QCOMPARE(conn().scalar("select count(*) from PayableRunFrom where PerID = 7").toInt(), 0);

        conn().execute("update AccTransactions set CSum = 1 where TrID = ?", {ids[1]});   // not a write the marks follow
        if (write == "insert") insertLine(frame::PayableAccount, 7, QDate(2024, 2, 1), "0", "3.33");
        // The line keeps its debit of 40.10, so its net effect becomes -32.33: the balance there
        // goes from 120.30 to 128.07, and the last one from 320.80 to 328.57.
        if (write == "amount") conn().execute("update AccTransactions set CR = 7.77 where TrID = ?", {ids[3]});
        if (write == "delete") conn().execute("delete from AccTransactions where TrID = ?", {ids[3]});
        if (write == "supplier") conn().execute("update AccTransactions set PerID = 8 where TrID = ?", {ids[3]});
        // Taken between the write and the second look, so the comparison below shows that the look
        // left the first three stored balances alone.
        const QList<db::Money> before = storedRunning(7);
        const db::Money last = store.RecalcRunningBalance(7);

        QList<db::Money> expected = expectedRunning(7);
        QCOMPARE(last, expected.last());
        expected[1] = db::Money::fromUnits(1);
        QCOMPARE(storedRunning(7), expected);
        QCOMPARE(storedRunning(7).mid(0, 3), before.mid(0, 3));
        // The moved line is the only one supplier 8 has, so his balance has to become -40.10: the
        // move marks the supplier who receives the line as well as the one who loses it.
        if (write == "supplier") QCOMPARE(store.RecalcRunningBalance(8), expectedRunning(8).last());

        // The look before this one cleared the mark, so the planted 2 must stay where 160.40
        // belongs. Had the lines been read again, it would have been put right.
        conn().execute("update AccTransactions set CSum = 2 where TrID = ?", {ids[2]});
        store.RecalcRunningBalance(7);
        QCOMPARE(conn().scalar("select CSum from AccTransactions where TrID = ?", {ids[2]}).toDouble(), 2.0);
    }

    // The ledger tab's totals of one supplier come from his day totals, the others from the lines.
    void ledgerTotalsAgreeWithTheLines_data() {
        QTest::addColumn<int>("supplier");
        QTest::addColumn<int>("type");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::newRow("one supplier, all, one month") << 7 << int(frame::EntryType::All) << QDate(2024, 2, 1) << QDate(2024, 2, 29);
        QTest::newRow("one supplier, all, a day") << 8 << int(frame::EntryType::All) << QDate(2024, 3, 1) << QDate(2024, 3, 1);
        QTest::newRow("one supplier, all, the whole history") << 7 << int(frame::EntryType::All) << QDate(2000, 1, 1) << QDate(2030, 1, 1);
        // Asking for debits alone is a case apart from the day totals, and so is supplier 0, which
        // stands for all of them; both must still agree with the ledger's lines.
        QTest::newRow("one supplier, debits") << 7 << int(frame::EntryType::Debits) << QDate(2024, 1, 1) << QDate(2024, 12, 31);
        QTest::newRow("every supplier") << 0 << int(frame::EntryType::All) << QDate(2024, 1, 1) << QDate(2024, 12, 31);
    }
    // The same query goes to the ledger and to its totals. The ledger's rows are added up here one
    // by one and must give the figures that ledgerTotals returns.
    void ledgerTotalsAgreeWithTheLines() {
        QFETCH(int, supplier);
        QFETCH(int, type);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        postHistory();
        const frame::StatementQuery query{from, to, supplier, {}, frame::EntryType(type)};
        db::Money dr, cr;
        db::Result r = conn().query(purchasing::SupplierAccountStore().ledger(query));
        while (r.next()) {
            dr += db::Money::fromVariant(r.value(QStringLiteral("DR")));
            cr += db::Money::fromVariant(r.value(QStringLiteral("CR")));
        }
        const frame::DebitCredit totals = purchasing::SupplierAccountStore().ledgerTotals(query);
        QCOMPARE(totals.debit, dr);
        QCOMPARE(totals.credit, cr);
        // Zero on both sides would also agree, so the range has to contain amounts for the
        // comparison to mean anything.
        QVERIFY(!(dr + cr).isZero());
    }
};

QTEST_MAIN(TestPayableTotals)
#include "tst_payabletotals.moc"
