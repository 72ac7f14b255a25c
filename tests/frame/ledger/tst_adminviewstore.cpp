// The management view's reads without a window: the account summary from the kept day totals
// against the journal's own lines, and a sale invoice's particulars.
#include <QTest>

#include "frame/ledger/accountids.h"
#include "frame/ledger/adminviewstore.h"
#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "platform/db/transaction.h"
#include "support/testdb.h"

namespace {

db::Connection &conn() { return db::mainConnection(); }

void line(int title, const QDate &date, double dr, double cr) {
    conn().execute("insert into AccTransactions (AccTID, TrDate, Description, DR, CR, LOC) values (?, ?, 'x', ?, ?, 0)", {title, date, dr, cr});
}

// Title | head | debits | credits, exact to the cent.
QStringList summary() {
    // The statement's columns are read by position: 1 is the head, 2 the title, 4 the debits and 5
    // the credits. A reordering in accountSummary() shows up here as wrong strings, not as an
    // error.
    db::Result r = conn().query(frame::AdminViewStore().accountSummary());
    QStringList rows;
    while (r.next())
        rows << QStringLiteral("%1|%2|%3|%4")
                    .arg(r.value(2).toString(), r.value(1).toString(), db::Money::fromVariant(r.value(4)).toString(2),
                         db::Money::fromVariant(r.value(5)).toString(2));
    return rows;
}

// The same, added up from the journal's lines.
QStringList summaryFromLines() {
    // Ordering by head number before title is what puts 130 ahead of 108 in the expected list:
    // both asset titles come before the revenue title.
    db::Result r = conn().query("select AccTID, HeadName, sum(DR), sum(CR) from QTransactionDetails group by AccTID, HeadName, AccHID "
                                "order by AccHID, AccTID");
    QStringList rows;
    while (r.next())
        rows << QStringLiteral("%1|%2|%3|%4")
                    .arg(r.value(0).toString(), r.value(1).toString(), db::Money::fromVariant(r.value(2)).toString(2),
                         db::Money::fromVariant(r.value(3)).toString(2));
    return rows;
}

}  // namespace

class TestAdminViewStore : public QObject {
    Q_OBJECT

private slots:
    void init() { testdb::fresh(); }

    void theSummaryIsTheJournalsTotals_data() {
        QTest::addColumn<bool>("uncommitted");  // the lines still in the reader's own transaction
        QTest::newRow("committed") << false;
        QTest::newRow("in the reader's transaction") << true;
    }
    void theSummaryIsTheJournalsTotals() {
        QFETCH(bool, uncommitted);
        // Held in an optional so that one body serves both rows. Nothing here commits it, so in
        // the second row the totals have to be right from inside the open transaction.
        std::optional<db::Transaction> tx;
        if (uncommitted) tx.emplace(conn());
        // 0.1 and 0.2 have no exact binary form and add up to slightly more than 0.3 as doubles.
        // The summary must still print 0.30.
        line(frame::CashAccount, QDate(2024, 3, 4), 0.1, 0);
        line(frame::CashAccount, QDate(2024, 3, 4), 0.2, 0);
        line(frame::SalesAccount, QDate(2024, 3, 4), 0, 0.3);
        line(frame::CashAccount, QDate(2010, 1, 1), 0, 1234567.89);
        line(frame::BankAccount, QDate(), 1234567.89, 0);  // undated: still the whole journal's
        line(frame::PurchasesAccount, QDate(2024, 3, 5), 10, 0);
        // A title whose only line is deleted must leave the summary altogether, so no purchases
        // row is expected, not even one of zeros.
        conn().execute("delete from AccTransactions where AccTID = ?", {frame::PurchasesAccount});
        const QStringList expected{"107|Assets|0.30|1234567.89", "130|Assets|1234567.89|0.00", "108|Revenue|0.00|0.30"};
        // The journal's own sums are checked first, so a failure on this line points at the
        // fixture and one on the next at the summary.
        QCOMPARE(summaryFromLines(), expected);
        QCOMPARE(summary(), expected);
    }

    void aLineOnATitleMissingFromTheChartStillCounts() {
        line(4242, QDate(2024, 3, 4), 15, 0);
        line(frame::CashAccount, QDate(2024, 3, 4), 0, 15);
        // Title 4242 has no head to show, so its second field is empty and it sorts after the
        // known title.
        QCOMPARE(summary(), QStringList({"107|Assets|0.00|15.00", "4242||15.00|0.00"}));
    }

    void anInvoicesParticulars() {
        conn().execute("insert into Users (UID, Name) values (3, 'amina')");
        conn().execute("insert into InvM (RNDT, dat, PID, PRNO, UID) values ('K7QW2M9XR4T8B1C5D6E3', ?, 15, '2403-003', 3)", {QDate(2024, 3, 4)});
        // The insert gives no InvNo, so the number the database assigned is read back. Being the
        // highest, it also makes number + 1 certain to be unused.
        const qint64 number = conn().scalar("select max(InvNo) from InvM").toLongLong();
        frame::AdminViewStore store;
        const std::optional<frame::InvoiceParticulars> inv = store.invoice(number);
        QVERIFY(inv);
        QCOMPARE(inv->dated, QDate(2024, 3, 4));
        QCOMPARE(inv->prNo, QStringLiteral("2403-003"));
        QCOMPARE(inv->userName, QStringLiteral("amina"));
        QCOMPARE(inv->token, QStringLiteral("K7QW2M9XR4T8B1C5D6E3"));
        QVERIFY(!store.invoice(number + 1));
    }
};

QTEST_MAIN(TestAdminViewStore)
#include "tst_adminviewstore.moc"
