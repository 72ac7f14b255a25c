// The journal's daily totals kept by the database's triggers, and the balances, trial
// balance and ledgers read from them, against sums taken line by line from the journal.
#include <QtTest>

#include "accounts/journalsums.h"
#include "accounts/daytotals.h"
#include "frame/core/modules.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "frame/ledger/posting.h"
#include "platform/db/connection.h"
#include "platform/db/schema.h"
#include "support/testdb.h"

namespace {

db::Connection &conn() { return db::mainConnection(); }

struct Sums {
    qint64 dr = 0, cr = 0, lines = 0;
    bool operator==(const Sums &) const = default;
};

QString show(const QMap<QString, Sums> &m) {
    QStringList out;
    for (auto it = m.begin(); it != m.end(); ++it) out << QStringLiteral("%1: %2/%3/%4").arg(it.key()).arg(it->dr).arg(it->cr).arg(it->lines);
    return out.join(QStringLiteral("; "));
}

// Title/day -> sums, added up line by line in C++ from the journal.
QMap<QString, Sums> journalByDay() {
    QMap<QString, Sums> m;
    db::Result r = conn().query("select AccTID, TrDate, DR, CR from AccTransactions");
    while (r.next()) {
        const QDate d = db::toDate(r.value(1));
        Sums &s = m[QStringLiteral("%1/%2").arg(r.value(0).toInt()).arg(d.isValid() ? accounts::dayKey(d) : 0)];
        s.dr += db::Money::fromVariant(r.value(2)).cents();
        s.cr += db::Money::fromVariant(r.value(3)).cents();
        ++s.lines;
    }
    return m;
}

QMap<QString, Sums> totalsByDay() {
    QMap<QString, Sums> m;
    db::Result r = conn().query("select AccTID, Dy, DrCents, CrCents, Lines from AccDayTotals where Lines <> 0 or DrCents <> 0 or CrCents <> 0");
    while (r.next())
        m[QStringLiteral("%1/%2").arg(r.value(0).toInt()).arg(r.value(1).toInt())] = {r.value(2).toLongLong(), r.value(3).toLongLong(),
                                                                                     r.value(4).toLongLong()};
    return m;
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
        postSpreadOverMonths();
        for (const char *name : {"AccDayTotals_ins", "AccDayTotals_upd", "AccDayTotals_del", "AccDayTotals_truncate"})
            conn().executeDirect(conn().backend() == db::Backend::Sqlite ? QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(QLatin1String(name))
                                                                         : QStringLiteral("DROP TRIGGER IF EXISTS %1 ON AccTransactions").arg(QLatin1String(name)));
        conn().execute("delete from AccDayTotals");
        post(QDate(2024, 6, 1), frame::CashAccount, frame::BankAccount, 777);
        const db::SchemaReport upgraded = frame::createOrUpgradeDatabase(conn());
        QVERIFY(upgraded.createdTriggers.contains(QStringLiteral("AccDayTotals_ins")));
        QCOMPARE(totalsByDay(), journalByDay());
        QCOMPARE(frame::createOrUpgradeDatabase(conn()).createdTriggers, QStringList());
        post(QDate(2024, 6, 2), frame::CashAccount, frame::BankAccount, 5);
        QCOMPARE(totalsByDay(), journalByDay());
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

QTEST_MAIN(TestDayTotals)
#include "tst_daytotals.moc"
