// The journal's daily totals kept by the database's triggers, and the balances, trial
// balance and ledgers read from them, against sums taken line by line from the journal.
#include <QTest>

#include <QProcess>

#include "accounts/journalsums.h"
#include "accounts/daytotals.h"
#include "frame/core/modules.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "frame/ledger/posting.h"
#include "platform/db/connection.h"
#include "platform/db/schema.h"
#include "platform/db/transaction.h"
#include "support/deskprocess.h"
#include "support/journalline.h"
#include "support/keptsums.h"
#include "support/testdb.h"

namespace {

db::Connection &conn() { return db::mainConnection(); }

using keptsums::Sums;
using keptsums::show;

// Title/day -> sums, added up line by line in C++ from the journal.
keptsums::ByDay journalByDay() { return keptsums::linesByDay(QStringLiteral("select AccTID, TrDate, DR, CR from AccTransactions")); }

keptsums::ByDay totalsByDay() {
    return keptsums::keptByDay(
        QStringLiteral("select AccTID, Dy, DrCents, CrCents, Lines from AccDayTotals where Lines <> 0 or DrCents <> 0 or CrCents <> 0"));
}

// A title's lines between two dates (either may be open), added up line by line.
Sums journalRange(int title, const QDate &from, const QDate &to) {
    Sums s;
    db::Result r = conn().query("select TrDate, DR, CR from AccTransactions where AccTID = ?", {title});
    while (r.next()) {
        const QDate d = db::toDate(r.value(0));
        if ((from.isValid() || to.isValid()) && !d.isValid()) continue;
        if ((from.isValid() && d < from) || (to.isValid() && d > to)) continue;
        s.dr += db::Money::fromVariant(r.value(1)).cents();
        s.cr += db::Money::fromVariant(r.value(2)).cents();
        ++s.lines;
    }
    return s;
}

frame::TransactionParams line(const QDate &date, const QString &token = QStringLiteral("..")) {
    frame::TransactionParams p;
    p.AccPr = 1;
    p.UD = 1;
    p.RND = QStringLiteral("R") + date.toString(Qt::ISODate);
    p.TrD = date;
    p.TrTm = QTime(10, 0);
    p.TmpRND = token;
    p.PRN = QStringLiteral("202403-00001");
    return p;
}

void post(const QDate &date, int debit, int credit, qint64 cents) {
    frame::AddTransactions(frame::makePair(line(date), debit, credit, db::Money::fromCents(cents)));
}

// Lines on both sides of month ends, on first and last days, through three months and a year end.
void postSpreadOverMonths() {
    const QList<QDate> days{QDate(2023, 12, 31), QDate(2024, 1, 1),  QDate(2024, 1, 15), QDate(2024, 1, 16), QDate(2024, 1, 31),
                            QDate(2024, 2, 1),   QDate(2024, 2, 14), QDate(2024, 2, 29), QDate(2024, 3, 1),  QDate(2024, 3, 2),
                            QDate(2024, 3, 30),  QDate(2024, 3, 31), QDate(2024, 4, 1)};
    qint64 cents = 1010;
    for (const QDate &d : days) {
        post(d, frame::CashAccount, frame::SalesAccount, cents);
        post(d, frame::PurchasesAccount, frame::CashAccount, cents / 3 + 7);
        cents = cents * 7 % 100003 + 13;
    }
}

// One side of a voucher: the title and its debit (positive) or credit (negative) in cents.
void postLine(db::Connection &c, const QDate &date, int title, qint64 cents, const QString &token = QStringLiteral("V")) {
    frame::TransactionParams p = line(date);
    p.RND = token;
    p.AccTD = title;
    (cents > 0 ? p.DrM : p.CrM) = db::Money::fromCents(cents > 0 ? cents : -cents);
    testsupport::insertJournalLine(p, c);
}

// "Cash deposited" debits the bank and credits the cash; "cash drawn" the other way round:
// two vouchers writing the same two titles in opposite orders.
void postCashVoucher(db::Connection &c, const QDate &date, bool deposit, qint64 cents) {
    db::Transaction tx(c);
    const int first = deposit ? frame::BankAccount : frame::CashAccount;
    const int second = deposit ? frame::CashAccount : frame::BankAccount;
    postLine(c, date, first, cents);
    postLine(c, date, second, -cents);
    tx.commit();
}

constexpr int VouchersPerDesk = 150;

// One desk ("deposit" or "draw"): says "ready" once connected, starts on a line from the test,
// posts its vouchers on one day and reports "failed F".
int runDesk(const QStringList &arguments) {
    const bool deposit = arguments.at(0) == QLatin1String("deposit");
    db::Connection c(QStringLiteral("desk"));
    c.open(desktest::settingsFromArguments(arguments.mid(1)));
    QTextStream out(stdout);
    out << "ready" << Qt::endl;
    QTextStream(stdin).readLine();
    int failed = 0;
    for (int i = 0; i < VouchersPerDesk; ++i) {
        try {
            postCashVoucher(c, QDate(2024, 5, 2), deposit, 100 + i);
        } catch (const db::Error &e) {
            ++failed;
            qWarning("%s: voucher %d failed: %s", deposit ? "deposit" : "draw", i + 1, e.what());
        }
    }
    out << "failed " << failed << Qt::endl;
    return 0;
}


}  // namespace

class TestDayTotals : public QObject {
    Q_OBJECT

private slots:
    void init() { testdb::fresh(); }

    // Every way of writing the journal keeps the totals equal to its sums.
    void totalsFollowEveryWrite_data() {
        QTest::addColumn<QString>("ending");
        QTest::newRow("postings, rewrites, voids, direct SQL") << "";
        QTest::newRow("then some lines deleted") << "delete some";
        QTest::newRow("then the journal cleared") << "clear";
        QTest::newRow("then the journal truncated") << "truncate";
        QTest::newRow("then rebuilt by the upkeep") << "rebuild";
        QTest::newRow("then every line copied by one statement") << "copy";
    }
    void totalsFollowEveryWrite() {
        QFETCH(QString, ending);
        if (ending == "truncate" && testdb::backend() == db::Backend::Sqlite) QSKIP("SQLite has no TRUNCATE");
        postSpreadOverMonths();
        // A charge saved, saved again with another amount and date, then under another title.
        frame::UpdateTransactions(frame::makePair(line(QDate(2024, 1, 31), "TOKEN1"), frame::CashAccount, frame::LabTestsAccount, db::Money::fromCents(30050)));
        frame::UpdateTransactions(frame::makePair(line(QDate(2024, 2, 1), "TOKEN1"), frame::CashAccount, frame::LabTestsAccount, db::Money::fromCents(12575)));
        frame::UpdateTransactions(frame::makePair(line(QDate(2024, 2, 1), "TOKEN1"), frame::CashAccount, frame::XRayAccount, db::Money::fromCents(12575)));
        frame::UpdateTransactions(frame::makePair(line(QDate(2024, 3, 5), "TOKEN2"), frame::CashAccount, frame::LabTestsAccount, db::Money::fromCents(999)));
        frame::VoidReceptionCharge(QStringLiteral("TOKEN2"));
        frame::TransactionParams visit = line(QDate(2024, 3, 6), "...");
        visit.LC = frame::Loc::OpdConsultation;
        visit.RSN = 1;
        frame::UpdatePatTransactions(frame::makePair(visit, frame::CashAccount, frame::DoctorFeeHead, db::Money::fromCents(50000)));
        visit.TrD = QDate(2024, 4, 2);
        frame::UpdatePatTransactions(frame::makePair(visit, frame::CashAccount, frame::DoctorFeeHead, db::Money::fromCents(45000)));
        // Direct SQL: a line without a date, Null sides, a line moved to another title and month.
        conn().execute("insert into AccTransactions (AccTID, DR, CR) values (?, ?, ?)", {frame::BankAccount, 1234.56, QVariant()});
        conn().execute("insert into AccTransactions (AccTID, TrDate, DR) values (?, ?, ?)", {frame::BankAccount, QDate(2024, 2, 10), 0.1});
        conn().execute("update AccTransactions set AccTID = ?, TrDate = ? where TrID = 3", {frame::BankAccount, QDate(2024, 5, 1)});
        conn().execute("update AccTransactions set Description = 'only the narration' where TrID = 4");

        if (ending == "delete some") conn().execute("delete from AccTransactions where TrDate >= ? and TrDate <= ?", {QDate(2024, 1, 15), QDate(2024, 2, 14)});
        if (ending == "clear") conn().execute("delete from AccTransactions");
        if (ending == "truncate") conn().executeDirect("TRUNCATE AccTransactions");
        if (ending == "copy") conn().execute("insert into AccTransactions (AccTID, TrDate, DR, CR) select AccTID, TrDate, DR, CR from AccTransactions");
        if (ending == "rebuild") {
            conn().execute("update AccDayTotals set DrCents = DrCents + 1");
            accounts::rebuildDayTotals();
        }
        const QMap<QString, Sums> journal = journalByDay(), totals = totalsByDay();
        QVERIFY2(journal == totals, qPrintable(show(journal) + QStringLiteral("\n") + show(totals)));
        QCOMPARE(journal.isEmpty(), ending == "clear" || ending == "truncate");
    }

    // An older database whose journal has lines before the totals exist: the update that
    // creates the triggers fills the totals in from the journal.
    void triggersCreatedOnceAndCatchUp() {
        const bool sqlite = conn().backend() == db::Backend::Sqlite;
        // PostgreSQL's take a statement's inserted or deleted lines at once.
        const QString inserted = sqlite ? QStringLiteral("AccDayTotals_ins") : QStringLiteral("AccDayTotals_inserted");
        const QString deleted = sqlite ? QStringLiteral("AccDayTotals_del") : QStringLiteral("AccDayTotals_deleted");
        postSpreadOverMonths();
        for (const QString &name : {inserted, QStringLiteral("AccDayTotals_upd"), deleted, QStringLiteral("AccDayTotals_truncate")})
            conn().executeDirect(sqlite ? QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(name)
                                        : QStringLiteral("DROP TRIGGER IF EXISTS %1 ON AccTransactions").arg(name));
        conn().execute("delete from AccDayTotals");
        post(QDate(2024, 6, 1), frame::CashAccount, frame::BankAccount, 777);
        const db::SchemaReport upgraded = frame::createOrUpgradeDatabase(conn());
        QVERIFY(upgraded.createdTriggers.contains(inserted));
        QCOMPARE(totalsByDay(), journalByDay());
        QCOMPARE(frame::createOrUpgradeDatabase(conn()).createdTriggers, QStringList());
        post(QDate(2024, 6, 2), frame::CashAccount, frame::BankAccount, 5);
        QCOMPARE(totalsByDay(), journalByDay());
        if (conn().backend() == db::Backend::Postgres) {
            // A database of a build whose triggers wrote the totals line by line (no deferred
            // step): the line triggers are made again with it.
            conn().executeDirect("DROP TRIGGER AccDayTotals_apply ON AccDayTotalsPending");
            const QStringList created = frame::createOrUpgradeDatabase(conn()).createdTriggers;
            QVERIFY(created.contains(inserted) && created.contains(QStringLiteral("AccDayTotals_apply")));
            post(QDate(2024, 6, 3), frame::CashAccount, frame::BankAccount, 9);
            QCOMPARE(totalsByDay(), journalByDay());
            QCOMPARE(conn().scalar("select count(*) from AccDayTotalsPending").toInt(), 0);
            // A database of a build whose triggers recorded inserted and deleted lines one by one:
            // those go when the statement triggers come, or every line would count twice.
            for (const QString &name : {inserted, deleted}) conn().executeDirect(QStringLiteral("DROP TRIGGER %1 ON AccTransactions").arg(name));
            conn().executeDirect("CREATE TRIGGER AccDayTotals_ins AFTER INSERT ON AccTransactions FOR EACH ROW EXECUTE FUNCTION AccDayTotals_keep()");
            conn().executeDirect("CREATE TRIGGER AccDayTotals_del AFTER DELETE ON AccTransactions FOR EACH ROW EXECUTE FUNCTION AccDayTotals_keep()");
            QVERIFY(frame::createOrUpgradeDatabase(conn()).createdTriggers.contains(inserted));
            QCOMPARE(conn().scalar("select count(*) from pg_trigger where tgname in ('accdaytotals_ins', 'accdaytotals_del')").toInt(), 0);
            post(QDate(2024, 6, 4), frame::CashAccount, frame::BankAccount, 11);
            conn().execute("delete from AccTransactions where TrDate = ?", {QDate(2024, 6, 1)});
            QCOMPARE(totalsByDay(), journalByDay());
        }
    }

    void rangesAddUpAsTheLinesDo_data() {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::newRow("whole journal") << QDate() << QDate();
        QTest::newRow("up to a day early in a month") << QDate() << QDate(2024, 2, 14);
        QTest::newRow("up to a day late in a month") << QDate() << QDate(2024, 3, 30);
        QTest::newRow("up to a month end") << QDate() << QDate(2024, 1, 31);
        QTest::newRow("up to a month start") << QDate() << QDate(2024, 3, 1);
        QTest::newRow("up to before the first line") << QDate() << QDate(2023, 12, 30);
        QTest::newRow("from a day on") << QDate(2024, 2, 29) << QDate();
        QTest::newRow("within one month") << QDate(2024, 1, 2) << QDate(2024, 1, 30);
        QTest::newRow("one day") << QDate(2024, 3, 1) << QDate(2024, 3, 1);
        QTest::newRow("across a year end") << QDate(2023, 12, 31) << QDate(2024, 1, 15);
        QTest::newRow("mid-month to mid-month") << QDate(2024, 1, 16) << QDate(2024, 3, 2);
        QTest::newRow("late to early") << QDate(2024, 1, 31) << QDate(2024, 3, 1);
        QTest::newRow("whole months") << QDate(2024, 1, 1) << QDate(2024, 3, 31);
        QTest::newRow("reversed") << QDate(2024, 3, 1) << QDate(2024, 1, 1);
    }
    void rangesAddUpAsTheLinesDo() {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        postSpreadOverMonths();
        conn().execute("insert into AccTransactions (AccTID, DR, CR) values (?, 5, 0)", {frame::CashAccount});  // no date
        for (int title : {frame::CashAccount, frame::SalesAccount, frame::PurchasesAccount, frame::BankAccount}) {
            const accounts::TitleSums got = accounts::titleSums(title, from, to);
            const Sums expected = journalRange(title, from, to);
            QCOMPARE((Sums{got.debit.cents(), got.credit.cents(), got.lines}), expected);
        }
        if (to.isValid()) {
            const Sums upTo = journalRange(frame::CashAccount, {}, to);
            QCOMPARE(accounts::closingBalance(frame::CashAccount, to).cents(), upTo.dr - upTo.cr);
            const Sums before = journalRange(frame::CashAccount, {}, to.addDays(-1));
            QCOMPARE(accounts::openingBalance(frame::CashAccount, to).cents(), before.dr - before.cr);
        }
        if (from.isValid() && to.isValid()) {
            // The trial balance: gross debits and credits of the titles with lines in the range.
            db::Result r = conn().query(accounts::trialBalance(from, to));
            QList<int> titles;
            for (const QVariantList &row : r.rows()) {
                titles << row[0].toInt();
                const Sums expected = journalRange(row[0].toInt(), from, to);
                QCOMPARE(db::Money::fromVariant(row[2]).cents(), expected.dr);
                QCOMPARE(db::Money::fromVariant(row[3]).cents(), expected.cr);
                QVERIFY(!row[1].toString().isEmpty());
            }
            QList<int> expectedTitles;
            for (int title : {frame::CashAccount, frame::SalesAccount, frame::PurchasesAccount})
                if (journalRange(title, from, to).lines > 0) expectedTitles << title;
            QCOMPARE(titles, expectedTitles);
        }
    }

    // A save reads balances that count its own lines before it commits (a cash or supplier
    // balance shown after posting); another desk sees none of them until then, and afterwards
    // no difference is left waiting.
    void aSaveSeesItsOwnLinesBeforeCommitting() {
        postSpreadOverMonths();
        const QDate day(2024, 3, 30);
        const db::Money cashBefore = accounts::closingBalance(frame::CashAccount, day);
        const accounts::TitleSums bankBefore = accounts::titleSums(frame::BankAccount, {}, {});
        db::Connection other(QStringLiteral("other"));
        testdb::open(other);
        {
            db::Transaction tx(conn());
            postLine(conn(), day, frame::CashAccount, 12345);
            postLine(conn(), day, frame::BankAccount, -12345);
            postLine(conn(), QDate(2024, 3, 31), frame::CashAccount, 7);  // after the day: not in its balance
            postLine(conn(), QDate(2024, 3, 31), frame::BankAccount, -7);
            conn().execute("update AccTransactions set DR = DR + 1 where TrID = 1");  // an older cash line rewritten, one unit more
            QCOMPARE(accounts::closingBalance(frame::CashAccount, day).cents(), cashBefore.cents() + 12345 + 100);
            const accounts::TitleSums bank = accounts::titleSums(frame::BankAccount, {}, {});
            QCOMPARE(bank.credit.cents(), bankBefore.credit.cents() + 12352);
            QCOMPARE(bank.lines, bankBefore.lines + 2);
            db::Result trial = conn().query(accounts::trialBalance(day, day));
            bool bankListed = false;
            for (const QVariantList &row : trial.rows()) bankListed = bankListed || row[0].toInt() == frame::BankAccount;
            QVERIFY(bankListed);
            if (testdb::backend() == db::Backend::Postgres) {
                QCOMPARE(accounts::closingBalance(frame::CashAccount, day, other).cents(), cashBefore.cents());
                QCOMPARE(accounts::titleSums(frame::BankAccount, {}, {}, other).lines, bankBefore.lines);
            }
            tx.commit();
        }
        QCOMPARE(accounts::closingBalance(frame::CashAccount, day, other).cents(), cashBefore.cents() + 12345 + 100);
        QCOMPARE(conn().scalar("select count(*) from AccDayTotalsPending").toInt(), 0);
        QCOMPARE(totalsByDay(), journalByDay());
    }

    // One statement's lines wait as one difference per title and day, not one per line, and
    // reach the totals whole; so do the lines one statement deletes.
    void aStatementsLinesWaitByTitleAndDay() {
        if (testdb::backend() == db::Backend::Sqlite) QSKIP("SQLite's triggers write the totals at once");
        postSpreadOverMonths();
        const int lines = conn().scalar("select count(*) from AccTransactions").toInt();
        const QString groups = QStringLiteral("select count(*) from (select distinct AccTID, TrDate from AccTransactions) g");
        const int titleDays = conn().scalar(groups).toInt();
        QVERIFY(titleDays < lines);
        {
            db::Transaction tx(conn());
            conn().execute("insert into AccTransactions (AccTID, TrDate, DR, CR) select AccTID, TrDate, DR, CR from AccTransactions");
            QCOMPARE(conn().scalar("select count(*) from AccDayTotalsPending").toInt(), titleDays);
            QCOMPARE(conn().scalar("select sum(Lines) from AccDayTotalsPending").toInt(), lines);
            QCOMPARE(conn().scalar("select sum(Arms) from AccDayTotalsPending").toInt(), 1);
            tx.commit();
        }
        QCOMPARE(totalsByDay(), journalByDay());
        {
            db::Transaction tx(conn());
            conn().execute("delete from AccTransactions where TrID > ?", {lines});
            QCOMPARE(conn().scalar("select count(*) from AccDayTotalsPending").toInt(), titleDays);
            tx.commit();
        }
        QCOMPARE(conn().scalar("select count(*) from AccDayTotalsPending").toInt(), 0);
        QCOMPARE(totalsByDay(), journalByDay());
    }

    // Savepoints rolled back take their lines' differences with them, and lines written after
    // them still reach the totals.
    void savepointsRolledBack_data() {
        QTest::addColumn<bool>("linesBeforeTheSavepoint");
        QTest::newRow("lines before and after") << true;
        QTest::newRow("the first lines rolled back") << false;
    }
    void savepointsRolledBack() {
        QFETCH(bool, linesBeforeTheSavepoint);
        if (testdb::backend() == db::Backend::Sqlite) QSKIP("the saves use no savepoints; PostgreSQL defers the totals");
        {
            db::Transaction tx(conn());
            if (linesBeforeTheSavepoint) postLine(conn(), QDate(2024, 1, 2), frame::CashAccount, 500);
            conn().executeDirect("SAVEPOINT half");
            postLine(conn(), QDate(2024, 1, 2), frame::BankAccount, 70);
            postLine(conn(), QDate(2024, 1, 3), frame::CashAccount, -70);
            conn().executeDirect("ROLLBACK TO SAVEPOINT half");
            postLine(conn(), QDate(2024, 1, 4), frame::SalesAccount, -900);
            tx.commit();
        }
        QCOMPARE(totalsByDay(), journalByDay());
        QCOMPARE(accounts::titleSums(frame::SalesAccount, {}, {}).credit.cents(), 900);
        QCOMPARE(accounts::titleSums(frame::BankAccount, {}, {}).lines, 0);
    }

    // Two saves writing the same titles' lines in opposite orders, each line after the other's:
    // neither waits on the other until they commit, in either order.
    void opposingVouchersNeverWaitOnEachOther_data() {
        QTest::addColumn<bool>("firstCommitsFirst");
        QTest::newRow("the first commits first") << true;
        QTest::newRow("the second commits first") << false;
    }
    void opposingVouchersNeverWaitOnEachOther() {
        QFETCH(bool, firstCommitsFirst);
        if (testdb::backend() == db::Backend::Sqlite) QSKIP("SQLite has one writer at a time");
        post(QDate(2024, 5, 2), frame::BankAccount, frame::CashAccount, 1000);  // the day's rows exist
        db::Connection second(QStringLiteral("second"));
        testdb::open(second);
        // A wait would fail the statement instead of holding the test.
        for (db::Connection *c : {&conn(), &second}) c->executeDirect("SET lock_timeout = '3s'");
        const QDate day(2024, 5, 2), nextDay(2024, 5, 3);
        auto tx1 = std::make_unique<db::Transaction>(conn());
        auto tx2 = std::make_unique<db::Transaction>(second);
        postLine(conn(), day, frame::BankAccount, 250);     // cash deposited
        postLine(second, day, frame::CashAccount, 40);      // cash drawn
        postLine(conn(), day, frame::CashAccount, -250);
        postLine(second, day, frame::BankAccount, -40);
        postLine(second, nextDay, frame::CashAccount, 5);   // rows not there yet, made by both
        postLine(conn(), nextDay, frame::BankAccount, 6);
        postLine(conn(), nextDay, frame::CashAccount, -6);
        postLine(second, nextDay, frame::BankAccount, -5);
        (firstCommitsFirst ? tx1 : tx2)->commit();
        (firstCommitsFirst ? tx2 : tx1)->commit();
        QCOMPARE(totalsByDay(), journalByDay());
        QCOMPARE(accounts::closingBalance(frame::CashAccount, nextDay).cents(), -1000 - 250 + 40 - 6 + 5);
    }

    // Two desks, each its own process, posting "cash deposited" and "cash drawn" vouchers on one
    // day back to back: every voucher is saved and the totals equal the journal afterwards.
    void desksPostingOpposingVouchersAtOnce() {
        const db::ConnectionSettings settings = testdb::current();
        QProcess desks[2];
        const char *names[2] = {"deposit", "draw"};
        for (int i = 0; i < 2; ++i) {
            desks[i].setProcessChannelMode(QProcess::ForwardedErrorChannel);
            desks[i].start(QCoreApplication::applicationFilePath(), QStringList{"--desk", names[i]} + desktest::settingsArguments(settings));
        }
        for (QProcess &d : desks) QCOMPARE(desktest::readLine(d), QStringLiteral("ready"));
        for (QProcess &d : desks) {
            d.write("go\n");
            QVERIFY(d.waitForBytesWritten(10000));
        }
        for (int i = 0; i < 2; ++i) {
            QVERIFY2(desks[i].waitForFinished(180000), names[i]);
            QCOMPARE(desks[i].exitCode(), 0);
            QCOMPARE(desktest::readLine(desks[i]), QStringLiteral("failed 0"));
        }
        QCOMPARE(conn().scalar("select count(*) from AccTransactions").toInt(), 4 * VouchersPerDesk);
        QCOMPARE(totalsByDay(), journalByDay());
        QCOMPARE(accounts::closingBalance(frame::CashAccount, QDate(2024, 5, 2)).cents(), 0);
    }

    void ledgerListsATitlesLinesByDate() {
        post(QDate(2024, 3, 2), frame::CashAccount, frame::SalesAccount, 100);
        post(QDate(2024, 3, 1), frame::CashAccount, frame::SalesAccount, 200);  // posted later, dated earlier
        post(QDate(2024, 3, 2), frame::SalesAccount, frame::CashAccount, 300);
        post(QDate(2024, 4, 1), frame::CashAccount, frame::SalesAccount, 400);
        db::Result r = conn().query(accounts::titleLedger(frame::CashAccount, QDate(2024, 3, 1), QDate(2024, 3, 31)));
        QList<qint64> amounts;
        while (r.next()) amounts << (db::Money::fromVariant(r.value(4)) - db::Money::fromVariant(r.value(5))).cents();
        QCOMPARE(amounts, (QList<qint64>{200, 100, -300}));
        db::Result first = conn().query(accounts::titleLedger(frame::CashAccount, QDate(2024, 1, 1), QDate(2024, 12, 31), 2));
        QCOMPARE(first.rows().size(), 2);
    }
};

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() > 1 && arguments.at(1) == QLatin1String("--desk")) return runDesk(arguments.mid(2));
    TestDayTotals test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_daytotals.moc"
