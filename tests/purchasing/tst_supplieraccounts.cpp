// The supplier accounts' model: the running balance of a supplier's payable lines, the
// ledger's filters and totals, the voucher's journal lines, the voucher report's lines.
#include <QTest>

#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "platform/db/connection.h"
#include "purchasing/supplieraccountstore.h"
#include "frame/ledger/savecontext.h"
#include "support/atdesk.h"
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
