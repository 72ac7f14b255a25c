// The supplier accounts' model: the running balance of a supplier's payable lines, the
// ledger's filters and totals, the voucher's journal lines, the voucher report's lines.
#include <QTest>

#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "frame/ledger/voucherposting.h"
#include "platform/db/bulkinsert.h"
#include "platform/db/connection.h"
#include "purchasing/supplieraccountstore.h"
#include "frame/ledger/savecontext.h"
#include "support/atdesk.h"
#include "support/plans.h"
#include "support/postings.h"
#include "support/testdb.h"

using EntryType = frame::EntryType;
using purchasing::SupplierAccountStore;

namespace {

db::Connection &conn() { return db::mainConnection(); }
db::Money money(const QString &text) { return db::Money::fromString(text); }

// A journal line as a posting writes it; CSum starts at a stale value.
void line(int account, int supplier, const QDate &date, const QString &debit, const QString &credit, int loc = frame::Loc::Purchase,
          const QString &description = QStringLiteral("line")) {
    conn().execute("insert into AccTransactions (AccTID, PerID, LOC, TrDate, Description, DR, CR, CSum, UID) values (?, ?, ?, ?, ?, ?, ?, 42, 0)",
                   {account, supplier, loc, date, description, money(debit).toVariant(), money(credit).toVariant()});
}

QList<db::Money> runningBalances(int supplier) {
    QList<db::Money> sums;
    db::Result r = conn().query("select CSum from AccTransactions where AccTID = ? and PerID = ? order by TrID", {frame::PayableAccount, supplier});
    while (r.next()) sums << db::Money::fromVariant(r.value(0));
    return sums;
}

QList<qint64> listedIds(const db::Statement &statement) {
    QList<qint64> ids;
    db::Result r = conn().query(statement);
    while (r.next()) ids << r.value(QStringLiteral("TrID")).toLongLong();
    return ids;
}

const QDate day(2024, 3, 10);

constexpr qint64 PerLook = SupplierAccountStore::LinesRewrittenPerLook;

// A supplier's long history (7's unless said): two and a half looks' worth of payable lines,
// one a day from 2018, every third a debit and no two amounts alike, among supplier 8's lines
// and his own on another title. Every stored running balance starts at 0.
void longHistory(int supplier = 7) {
    QList<QVariantList> rows;
    for (int i = 0; i < PerLook * 5 / 2; ++i) {
        const QDate date = QDate(2018, 1, 1).addDays(i);
        const QVariant amount = db::Money::fromCents(100 + (i * 7919) % 500000).toVariant(), none = db::Money().toVariant();
        rows << QVariantList{frame::PayableAccount, supplier, frame::Loc::Purchase, date, "line", i % 3 == 0 ? amount : none, i % 3 == 0 ? none : amount};
        if (i % 4 == 0) rows << QVariantList{frame::PayableAccount, 8, frame::Loc::Purchase, date, "other", none, money("5").toVariant()};
        if (i % 5 == 0) rows << QVariantList{frame::PurchasesAccount, supplier, frame::Loc::Purchase, date, "title", money("3").toVariant(), none};
    }
    db::insertRows(conn(), "AccTransactions",
                   {{"AccTID", db::Type::Integer}, {"PerID", db::Type::BigInt}, {"LOC", db::Type::Integer}, {"TrDate", db::Type::Date},
                    {"Description", db::Type::Text}, {"DR", db::Type::Money}, {"CR", db::Type::Money}},
                   rows);
}

QList<qint64> payableIds(int supplier) {
    QList<qint64> ids;
    db::Result r = conn().query("select TrID from AccTransactions where AccTID = ? and PerID = ? order by TrID", {frame::PayableAccount, supplier});
    while (r.next()) ids << r.value(0).toLongLong();
    return ids;
}

// The running balance each of the supplier's payable lines should carry, by TrID.
QMap<qint64, db::Money> rightBalances(int supplier) {
    QMap<qint64, db::Money> right;
    db::Money running;
    db::Result r = conn().query("select TrID, DR, CR from AccTransactions where AccTID = ? and PerID = ? order by TrID", {frame::PayableAccount, supplier});
    while (r.next()) right.insert(r.value(0).toLongLong(), running += db::Money::fromVariant(r.value(2)) - db::Money::fromVariant(r.value(1)));
    return right;
}

QVariant runningMark(int supplier) { return conn().scalar("select TrID from PayableRunFrom where PerID = ?", {supplier}); }

// TrID and CSum of each listed line, in the order listed.
QList<QPair<qint64, db::Money>> listedBalances(const db::Statement &statement) {
    QList<QPair<qint64, db::Money>> listed;
    db::Result r = conn().query(statement);
    while (r.next()) listed.append({r.value(QStringLiteral("TrID")).toLongLong(), db::Money::fromVariant(r.value(QStringLiteral("CSum")))});
    return listed;
}

// The ledger read a page at a time, as the grid scrolls, newest first.
QList<QPair<qint64, db::Money>> pagedBalances(const SupplierAccountStore &store, const frame::StatementQuery &query, int rows) {
    QList<QPair<qint64, db::Money>> listed;
    for (QVariantList lastRow;;) {
        const QList<QPair<qint64, db::Money>> page = listedBalances(store.statementPage(query, lastRow, rows));
        listed += page;
        if (page.size() < rows) return listed;
        lastRow = {page.last().first};
    }
}

}  // namespace

class TestSupplierAccounts : public QObject {
    Q_OBJECT
    std::optional<testsupport::AtDesk> desk;

private slots:
    void init() {
        testdb::fresh();
        desk.emplace(QStringLiteral("DESK1"), 4);
    }
    void cleanup() { desk.reset(); }

    void theRunningBalanceIsExact_data() {
        QTest::addColumn<QStringList>("amounts");   // "+c" a credit, "-d" a debit
        QTest::newRow("large and small together") << QStringList{"+1234567.89", "+0.01", "-0.03", "+9876543.21", "-0.07"};
        QTest::newRow("cents above a hundred thousand") << QStringList{"+100000.01", "+100000.01", "-0.01", "+0.01"};
        QTest::newRow("falling below zero") << QStringList{"-2500.50", "+1000.25", "-0.75"};
        QTest::newRow("one line") << QStringList{"+7.35"};
    }
    void theRunningBalanceIsExact() {
        QFETCH(QStringList, amounts);
        QList<db::Money> expected;
        db::Money running;
        for (const QString &a : amounts) {
            const bool credit = a.startsWith(u'+');
            line(frame::PayableAccount, 7, day, credit ? "0" : a.mid(1), credit ? a.mid(1) : "0");
            running += credit ? money(a.mid(1)) : -money(a.mid(1));
            expected << running;
            line(frame::PayableAccount, 8, day, "0", "5");         // another supplier between them
            line(frame::PurchasesAccount, 7, day, "3", "0");       // the supplier on another title
        }
        SupplierAccountStore store;
        QCOMPARE(store.RecalcRunningBalance(7), expected.last());
        QCOMPARE(runningBalances(7), expected);
        for (const db::Money &other : runningBalances(8)) QCOMPARE(other, money("42"));
        QCOMPARE(conn().scalar("select count(*) from AccTransactions where AccTID = ? and CSum <> 42", {frame::PurchasesAccount}).toInt(), 0);
        // A second run finds every line right and changes nothing.
        QCOMPARE(store.RecalcRunningBalance(7), expected.last());
        QCOMPARE(runningBalances(7), expected);
    }

    void aSupplierWithoutLinesHasNoBalance() { QCOMPARE(SupplierAccountStore().RecalcRunningBalance(3), db::Money()); }

    // A look after one of a supplier's early lines changed rewrites no more than its share of
    // his later lines, and leaves him marked from the first it left: the next looks carry on
    // there (a line posted in between changes nothing of that), until every line is right.
    void aLookRewritesItsShareAndTheNextCarriesOn_data() {
        QTest::addColumn<QString>("write");
        QTest::addColumn<int>("changed");   // the first of the supplier's lines whose balance moves
        QTest::newRow("the first line's amount") << "amount" << 0;
        QTest::newRow("the first line deleted") << "delete" << 0;
        QTest::newRow("the first line moved to another supplier") << "supplier" << 0;
        QTest::newRow("a line a fifth of the way in") << "fifth" << int(PerLook / 2);
        QTest::newRow("a line posted between the looks") << "posted" << 0;
    }
    void aLookRewritesItsShareAndTheNextCarriesOn() {
        QFETCH(QString, write);
        QFETCH(int, changed);
        longHistory();
        SupplierAccountStore store;
        store.RecalcRunningBalance(7);
        const QList<qint64> ids = payableIds(7);
        if (write == "amount") conn().execute("update AccTransactions set DR = DR + 12.34 where TrID = ?", {ids.first()});
        if (write == "delete") conn().execute("delete from AccTransactions where TrID = ?", {ids.first()});
        if (write == "supplier") conn().execute("update AccTransactions set PerID = 9 where TrID = ?", {ids.first()});
        if (write == "fifth") conn().execute("update AccTransactions set CR = CR + 0.01 where TrID = ?", {ids.at(changed)});
        if (write == "posted") conn().execute("update AccTransactions set DR = DR + 1 where TrID = ?", {ids.first()});

        int looks = 0;
        for (bool due = true; due && looks < 10;) {
            store.updateRunningBalance(7);
            ++looks;
            if (write == "posted" && looks == 1) line(frame::PayableAccount, 7, day, "0", "250");
            const QList<qint64> now = payableIds(7);
            const QMap<qint64, db::Money> right = rightBalances(7);
            // The lines before the change and this many looks' share after it hold their balance.
            const qsizetype done = qMin(now.size(), qsizetype(changed + looks * PerLook));
            for (qsizetype i = 0; i < now.size(); ++i) {
                const db::Money stored = db::Money::fromVariant(conn().scalar("select CSum from AccTransactions where TrID = ?", {now.at(i)}));
                if (i < done) QCOMPARE(stored, right.value(now.at(i)));
                else QVERIFY2(stored != right.value(now.at(i)), qPrintable(QStringLiteral("line %1 rewritten by look %2").arg(i).arg(looks)));
            }
            due = done < now.size();
            QCOMPARE(runningMark(7), due ? QVariant(now.at(done)) : QVariant());
            if (!due) QCOMPARE(store.RecalcRunningBalance(7), right.last());
        }
        const qsizetype lines = payableIds(7).size();
        QCOMPARE(looks, int((lines - changed + PerLook - 1) / PerLook));
    }

    // Every way the ledger is read shows each line's running balance, whether a look has
    // rewritten it yet or not: a page at a time as the grid scrolls (of any size, far back or of
    // one type) and read whole, newest or oldest first. The lines listed are the period's and type's.
    void everyListShowsTheRunningBalanceWithLooksDue_data() {
        QTest::addColumn<int>("looks");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("rows");
        const QDate first(2018, 1, 1), last(2030, 1, 1);
        for (int looks : {0, 1}) {
            const QByteArray when = looks ? "after a look: " : "before any look: ";
            QTest::newRow(when + "the whole history, pages of 300") << looks << first << last << int(EntryType::All) << 300;
            QTest::newRow(when + "the whole history, pages of 7") << looks << first << last << int(EntryType::All) << 7;
            QTest::newRow(when + "a period far back") << looks << QDate(2019, 3, 1) << QDate(2019, 6, 30) << int(EntryType::All) << 31;
            QTest::newRow(when + "debits") << looks << first << last << int(EntryType::Debits) << 50;
            QTest::newRow(when + "credits of a year") << looks << QDate(2020, 1, 1) << QDate(2020, 12, 31) << int(EntryType::Credits) << 31;
        }
    }
    void everyListShowsTheRunningBalanceWithLooksDue() {
        QFETCH(int, looks);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(int, type);
        QFETCH(int, rows);
        longHistory();
        SupplierAccountStore store;
        store.RecalcRunningBalance(7);
        conn().execute("update AccTransactions set DR = DR + 12.34 where TrID = ?", {payableIds(7).first()});
        if (looks) store.updateRunningBalance(7);
        QVERIFY(!runningMark(7).isNull());

        const QMap<qint64, db::Money> right = rightBalances(7);
        QList<QPair<qint64, db::Money>> expected;
        db::Result r = conn().query("select TrID, TrDate, DR, CR from AccTransactions where AccTID = ? and PerID = 7 order by TrID desc", {frame::PayableAccount});
        while (r.next()) {
            const QDate date = r.value(1).toDate();
            const bool debit = db::Money::fromVariant(r.value(2)) > db::Money(), credit = db::Money::fromVariant(r.value(3)) > db::Money();
            if (date < from || date > to || (type == int(EntryType::Debits) && !debit) || (type == int(EntryType::Credits) && !credit)) continue;
            expected.append({r.value(0).toLongLong(), right.value(r.value(0).toLongLong())});
        }
        QVERIFY(expected.size() > 2 * rows);
        const frame::StatementQuery query{from, to, 7, {}, EntryType(type)};
        QCOMPARE(pagedBalances(store, query, rows), expected);
        QCOMPARE(listedBalances(store.ledger(query)), expected);
        const frame::StatementLines whole = store.statementLines(query);
        QList<QPair<qint64, db::Money>> oldestFirst;
        for (const QVariantList &line : whole.lines.rows) oldestFirst.prepend({line.at(0).toLongLong(), db::Money::fromVariant(line.at(5))});
        QCOMPARE(oldestFirst, expected);
    }

    // Lines are not always posted in date order: a line dated before the period but posted
    // after its first line, and one dated in it but posted late, still carry every earlier
    // posting in their running balance, whether the period is read whole or a page at a time.
    void aPeriodPostedOutOfDateOrder_data() {
        QTest::addColumn<bool>("rewritten");
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<qint64>>("ids");
        QTest::addColumn<QStringList>("balances");
        for (bool rewritten : {false, true}) {
            const QByteArray when = rewritten ? "every balance stored: " : "no look yet: ";
            QTest::newRow(when + "every line") << rewritten << int(EntryType::All) << QList<qint64>{10, 7, 4} << QStringList{"138.15", "130.15", "170.25"};
            QTest::newRow(when + "debits") << rewritten << int(EntryType::Debits) << QList<qint64>{7} << QStringList{"130.15"};
            QTest::newRow(when + "credits") << rewritten << int(EntryType::Credits) << QList<qint64>{10, 4} << QStringList{"138.15", "170.25"};
        }
    }
    void aPeriodPostedOutOfDateOrder() {
        QFETCH(bool, rewritten);
        QFETCH(int, type);
        QFETCH(QList<qint64>, ids);
        QFETCH(QStringList, balances);
        const QDate march(2024, 3, 1);
        line(frame::PayableAccount, 7, march.addDays(-70), "0", "20");      // 1: before the period
        line(frame::PayableAccount, 7, march.addDays(-55), "0", "100");     // 2: before it
        line(frame::PayableAccount, 8, march.addDays(3), "0", "5");          // 3: another supplier
        line(frame::PayableAccount, 7, march.addDays(19), "0", "50.25");    // 4: in it
        line(frame::PurchasesAccount, 7, march.addDays(4), "3", "0");       // 5: another title
        line(frame::PayableAccount, 7, march.addDays(-19), "30", "0");      // 6: before it, posted late
        line(frame::PayableAccount, 7, march.addDays(4), "10.10", "0");     // 7: in it, posted late
        line(frame::PayableAccount, 7, march.addDays(32), "0", "7");        // 8: after it
        line(frame::PayableAccount, 7, QDate(), "0", "0.5");                // 9: undated, in no period
        line(frame::PayableAccount, 7, march.addDays(30), "0", "0.5");      // 10: its last day
        QCOMPARE(payableIds(7), (QList<qint64>{1, 2, 4, 6, 7, 8, 9, 10}));
        QList<QPair<qint64, db::Money>> expected;
        for (int i = 0; i < ids.size(); ++i) expected.append({ids[i], money(balances[i])});
        SupplierAccountStore store;
        if (rewritten) {
            store.RecalcRunningBalance(7);
            QCOMPARE(runningMark(7), QVariant());
        }
        const frame::StatementQuery query{march, QDate(2024, 3, 31), 7, {}, EntryType(type)};
        QCOMPARE(listedBalances(store.ledger(query)), expected);
        QCOMPARE(pagedBalances(store, query, 2), expected);
        const frame::StatementLines whole = store.statementLines(query);
        QList<QPair<qint64, db::Money>> oldestFirst;
        for (const QVariantList &l : whole.lines.rows) oldestFirst.prepend({l.at(0).toLongLong(), db::Money::fromVariant(l.at(5))});
        QCOMPARE(oldestFirst, expected);
    }

    // A year read whole, far into a supplier's history, reads the table rows of its own lines
    // only: his earlier lines are summed from the party index.
    void aYearReadWholeReadsOnlyItsLinesRows() {
        longHistory();
        const frame::StatementQuery year{QDate(2019, 1, 1), QDate(2019, 12, 31), 7, {}, EntryType::All};
        const db::Statement read = SupplierAccountStore().ledger(year);
        QCOMPARE(listedIds(read).size(), 365);
        if (conn().backend() == db::Backend::Sqlite) {
            const QString plan = plans::queryPlan(conn(), read);
            static const QRegularExpression tableSearch(QStringLiteral("SEARCH AccTransactions USING INDEX [^\\n]*"));
            int searches = 0;
            for (auto m = tableSearch.globalMatch(plan); m.hasNext(); ++searches)
                QVERIFY2(m.next().captured().contains(QStringLiteral("TrID>? AND TrID<?")), qPrintable(plan));
            QVERIFY2(searches == 1, qPrintable(plan));
        } else {
            const QString plan = plans::customPlan(read);
            QVERIFY2(!plan.contains(QStringLiteral("Seq Scan on acctransactions")), qPrintable(plan));
            static const QRegularExpression tableRows(QStringLiteral("(?<!Only) Scan using \\S+ on acctransactions[^\\n]*actual rows=(\\d+)"));
            int scans = 0;
            for (auto m = tableRows.globalMatch(plan); m.hasNext(); ++scans)
                QVERIFY2(m.next().captured(1).toInt() <= 400, qPrintable(plan));
            QVERIFY2(scans >= 1, qPrintable(plan));
        }
    }

    // With no supplier picked, every supplier's lines are listed as stored: the look rewrites
    // all of the blank supplier's, however many.
    void aLookWithNoSupplierRewritesAllTheBlankSuppliers() {
        longHistory(0);
        SupplierAccountStore store;
        store.updateRunningBalance(0);
        QCOMPARE(runningMark(0), QVariant());
        const QMap<qint64, db::Money> right = rightBalances(0);
        QCOMPARE(runningBalances(0), right.values());
        QList<QPair<qint64, db::Money>> listed;
        for (const auto &line : pagedBalances(store, {QDate(2018, 1, 1), QDate(2030, 1, 1), 0, {}, EntryType::All}, 300))
            if (right.contains(line.first)) listed.prepend(line);
        QCOMPARE(listed.size(), right.size());
        for (const auto &line : listed) QCOMPARE(line.second, right.value(line.first));
    }

    // The ledger's print reads every stored balance: it rewrites whatever the looks left.
    void thePrintRewritesWhatTheLooksLeft() {
        longHistory();
        SupplierAccountStore store;
        store.updateRunningBalance(7);
        QVERIFY(!runningMark(7).isNull());
        store.ledgerReport(7, QStringLiteral("    7      Supplier"), day);
        QCOMPARE(runningMark(7), QVariant());
        QCOMPARE(runningBalances(7), rightBalances(7).values());
    }

    void theLedgerFiltersByTypePeriodAndSupplier_data() {
        QTest::addColumn<int>("supplier");
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<qint64>>("ids");
        QTest::addColumn<QString>("debit");
        QTest::addColumn<QString>("credit");
        QTest::newRow("all of supplier 7") << 7 << int(EntryType::All) << QList<qint64>{4, 2, 1} << "300.25" << "1000.50";
        QTest::newRow("debited") << 7 << int(EntryType::Debits) << QList<qint64>{4, 2} << "300.25" << "0.00";
        QTest::newRow("credited") << 7 << int(EntryType::Credits) << QList<qint64>{1} << "0.00" << "1000.50";
        QTest::newRow("no supplier: every supplier") << 0 << int(EntryType::All) << QList<qint64>{4, 3, 2, 1} << "300.25" << "1010.50";
    }
    void theLedgerFiltersByTypePeriodAndSupplier() {
        QFETCH(int, supplier);
        QFETCH(int, type);
        QFETCH(QList<qint64>, ids);
        QFETCH(QString, debit);
        QFETCH(QString, credit);
        line(frame::PayableAccount, 7, day, "0", "1000.50");
        line(frame::PayableAccount, 7, day, "100", "0");
        line(frame::PayableAccount, 9, day.addDays(1), "0", "10");
        line(frame::PayableAccount, 7, day.addDays(2), "200.25", "0");
        line(frame::PayableAccount, 7, day.addDays(30), "999", "0");   // after the period
        line(frame::CashAccount, 7, day, "55", "0");                   // not the payable title
        SupplierAccountStore store;
        const frame::StatementQuery query{day, day.addDays(5), supplier, {}, EntryType(type)};
        QCOMPARE(listedIds(store.ledger(query)), ids);
        const purchasing::DebitCredit totals = store.ledgerTotals(query);
        QCOMPARE(totals.debit, money(debit));
        QCOMPARE(totals.credit, money(credit));
    }

    void aVoucherPostsEveryLineWithTheSupplier() {
        conn().execute("insert into Supplier (SID, Name) values (7, 'Alpha')");
        SupplierAccountStore store;
        const QString token = store.postVoucher({{frame::PayableAccount, "Account Payable", 7, "paid", money("1000"), {}},
                                                 {frame::CashAccount, "Cash", 7, "cash", {}, money("1000")}},
                                                frame::SaveContext::fromSession())
                                  .saved()
                                  ->token;
        // Both lines with the supplier as party and serial, under the one token, by user 4.
        QCOMPARE(token.size(), 20);
        const auto posted = [&](int title, const QString &text, const QString &dr, const QString &cr) {
            return testsupport::posted({title, 7, 7, frame::Loc::SupplierVoucher, token, 4, 0, text, dr, cr});
        };
        QCOMPARE(testsupport::postings({"AccTID", "PerID", "RSNO", "LOC", "RNDT", "UID", "RefID", "Description", "DR", "CR"}),
                 QStringList({posted(frame::PayableAccount, "paid", "1000.00", "0.00"), posted(frame::CashAccount, "cash", "0.00", "1000.00")}));
    }

    // Whichever screen typed it, a voucher with a line on the payable title leaves that line's
    // supplier's stored balance as the journal holds it: the supplier accounts' (every line
    // naming the supplier) and the general voucher's (whose payable lines name supplier 0,
    // "General").
    void aVoucherOnThePayableTitleStoresItsSuppliersBalance_data() {
        QTest::addColumn<int>("location");
        QTest::addColumn<int>("supplier");
        QTest::newRow("supplier voucher") << frame::Loc::SupplierVoucher << 7;
        QTest::newRow("general voucher") << frame::Loc::GeneralVoucher << 0;
    }
    void aVoucherOnThePayableTitleStoresItsSuppliersBalance() {
        QFETCH(int, location);
        QFETCH(int, supplier);
        conn().execute("insert into Supplier (SID, Name, Balance) values (7, 'Alpha', 0), (8, 'Beta', 0)");
        line(frame::PayableAccount, supplier, day, "0", "2500.40");   // owed for a card
        line(frame::PayableAccount, 8, day, "0", "300");              // another supplier's
        const frame::VoucherLines lines{{frame::PayableAccount, "Account Payable", supplier, "paid", money("1000"), {}, {}},
                                        {frame::CashAccount, "Cash", supplier, "cash", {}, money("1000"), {}}};
        const frame::SaveContext context = frame::SaveContext::fromSession();
        const auto posted = location == frame::Loc::SupplierVoucher ? SupplierAccountStore().postVoucher(lines, context)
                                                                   : frame::postVoucher({lines, {.location = location}}, context, conn());
        QVERIFY(posted.isSaved());
        const auto stored = [](int sid) { return db::Money::fromVariant(conn().scalar("select Balance from Supplier where SID = ?", {sid})).toString(); };
        QCOMPARE(stored(supplier), QStringLiteral("1500.00"));
        QCOMPARE(stored(8), QStringLiteral("0.00"));
    }

    void theVoucherReportListsOnlySupplierVouchers() {
        line(frame::PayableAccount, 7, day, "100", "0", frame::Loc::SupplierVoucher, "paid");
        line(frame::CashAccount, 7, day, "0", "100", frame::Loc::SupplierVoucher, "cash out");
        line(frame::PayableAccount, 7, day, "0", "500", frame::Loc::Purchase, "purchase");
        line(frame::PayableAccount, 9, day, "40", "0", frame::Loc::SupplierVoucher, "another supplier");
        const reports::ReportRequest request = SupplierAccountStore().voucherReport(day, day, 7, QDate(2024, 4, 1));
        QStringList described;
        db::Result r = conn().query(request.statement);
        while (r.next()) described << r.value(QStringLiteral("Description")).toString();
        QCOMPARE(described, (QStringList{"cash out", "paid"}));
        QCOMPARE(request.captions.value("Label11"), QStringLiteral("From : 10-Mar-2024    To : 10-Mar-2024"));
        QCOMPARE(request.layout.name(), QStringLiteral("rptTranDetails"));
    }

    void theSupplierSearchTakesTheTextLiterally() {
        conn().execute("insert into Supplier (SID, Name) values (5, 'Al-Shifa'), (6, 'Al_Noor'), (7, 'Alpha'), (8, 'O''Neil')");
        auto names = [](const QString &text) {
            QStringList found;
            db::Result r = conn().query(SupplierAccountStore().suppliersNamed(text));
            while (r.next()) found << r.value(1).toString();
            return found;
        };
        QCOMPARE(names("al"), (QStringList{"Al-Shifa", "Al_Noor", "Alpha"}));
        QCOMPARE(names("Al_"), QStringList{"Al_Noor"});
        QCOMPARE(names("O'N"), QStringList{"O'Neil"});
    }
};

QTEST_MAIN(TestSupplierAccounts)
#include "tst_supplieraccounts.moc"
