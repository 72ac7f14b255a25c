// The sale return save on both backends: the rows one return writes for a cash and a Sehat
// Card patient, no limit by the stock, a batch never held refused, a failure half-way, and a
// sale's last pack returned on two desks at once.
#include <QTest>

#include <optional>
#include <thread>

#include "frame/core/session.h"
#include "frame/data/tokens.h"
#include "sales/saleinvoice.h"
#include "sales/salereturn.h"
#include "support/faults.h"
#include "support/postings.h"
#include "support/salefixtures.h"
#include "support/testdb.h"
#include "support/workstation.h"

using db::Money;
using namespace saletest;

namespace {

// Sales and returns share one document type, so the race test also uses this to build the sale it
// later returns. Discount, typed time and sale number keep their defaults until a test sets them.
sales::SaleDocument returnOf(qint64 pid, const QString &prNo, QList<sales::SaleLine> lines) {
    sales::SaleDocument d;
    d.pid = pid;
    d.prNo = prNo;
    d.lines = std::move(lines);
    return d;
}

using Outcome = frame::SaveOutcome<sales::SavedSale>;

// Saves over the main connection, so it belongs to the test's own thread; the race test calls the
// save itself with a connection per thread.
Outcome giveBack(const sales::SaleDocument &d) { return sales::SaveSaleReturn(d, frame::SaveContext::fromSession(), db::mainConnection()); }

}  // namespace

// Each test builds a document, saves it and reads the tables back, so what is checked is the
// stored rows and not just the outcome. The optional lets the workstation start and end with each
// test row instead of living as long as the test object.
class TestSaleReturnSave : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> ws;
    qint64 cash = 0, card = 0;

private slots:
    // A1 has 10 units to a pack and starts with 1 pack in B1. C1's batch G1 is on record with
    // nothing in it, which sets it apart from a batch that was never held: the first can take a
    // return, the second is refused.
    void init() {
        testdb::fresh();
        ws.emplace(QStringLiteral("DESK-A"));
        signInAtCounter();
        cash = patient("Amina");
        visit(cash, "202403-00001", OutPatient);
        card = patient("Bilal");
        visit(card, "202403-00002", SehatCard);
        counterItem("A1", "Alpha", 10);
        counterBatch("A1", "B1", 1, 0);
        counterItem("C1", "Gamma", 1);
        counterBatch("C1", "G1", 0, 0);
    }
    void cleanup() { ws.reset(); }

    // The two rows differ in who is owed. A cash return pays out 106.00 through account 107; a
    // Sehat Card return moves no cash, so AmtRec is 0.00 and account 106 carries the full 118.00
    // without the discount.
    void savesEveryRow_data() {
        QTest::addColumn<bool>("sehatCard");
        QTest::addColumn<int>("party");
        QTest::addColumn<QString>("amtRec");
        QTest::addColumn<QString>("net");
        QTest::addColumn<QString>("creditText");
        QTest::addColumn<QString>("debitText");
        QTest::newRow("cash, 10 % off") << false << 107 << "-106.00" << "106.00" << "Cash Credited for Return of goods R.Inv # 1"
                                        << "Sale of goods Debited for Cash  Inv # 1";
        QTest::newRow("Sehat Card, no discount") << true << 106 << "0.00" << "118.00" << "Account Rec Credited for Return of goods R.Inv # 1"
                                                 << "Sale of goods Debited for ACC Rec  R.Inv # 1";
    }
    void savesEveryRow() {
        QFETCH(bool, sehatCard);
        QFETCH(int, party);
        QFETCH(QString, amtRec);
        QFETCH(QString, net);
        QFETCH(QString, creditText);
        QFETCH(QString, debitText);
        // Typed A1 (2 packs 3 units at 50 + tax 1: 117.30), then C1 (1 pack at 1): 118.30, total 118;
        // 10 % off is 11.80, net 106.20 rounded to 106.
        sales::SaleLine a = line("A1", "B1", 2, 3, "50");
        a.tax = Money::fromUnits(1);
        sales::SaleDocument d = returnOf(sehatCard ? card : cash, sehatCard ? "202403-00002" : "202403-00001", {a, line("C1", "G1", 1, 0, "1", "1")});
        d.discount = {sales::DiscountType::Percentage, Money::fromUnits(10)};
        conn().execute("insert into TempInvR (sno, code, UID, CompN) values (1, 'A1', 7, 'DESK-A')");

        // The stored time must be this typed one and not the moment of the save.
        d.typedAt = QTime(9, 12, 40);
        const Outcome saved = giveBack(d);
        // Must come before the dereference below: a refused save has no SavedSale, and the macro
        // leaves the test with the refusal's text.
        QVERIFY2(saved.saved(), qPrintable(saved.refusal() ? saved.refusal()->text : QString()));
        const sales::SavedSale &r = *saved.saved();
        QCOMPARE(r.number, 1);
        QCOMPARE(r.token.size(), 20);
        QCOMPARE(intAt("select count(*) from InvR where InvNo = 1 and RNDT = ? and PID = ? and dat = ? and RefNO = '...' "
                       "and DiscType = ? and UID = 7 and CompN = 'DESK-A'",
                       {r.token, d.pid, QDate(2024, 3, 5), sehatCard ? 1 : 2}),
                 1);
        QCOMPARE(db::toTime(conn().scalar("select InvTime from InvR")), QTime(9, 12, 40));
        QCOMPARE(moneyAt("select Net from InvR"), net);
        // The document keeps the exact discount, 11.80, while the ledger takes the whole
        // difference between total and net: -118.00 - (-12.00) = -106.00.
        QCOMPARE(moneyAt("select DiscAmount from InvR"), sehatCard ? QString("0.00") : QString("11.80"));
        QCOMPARE(moneyAt("select Net from InvoiceR where SNO = 1 and Code = 'A1' and Pack = 10 and Qty = 2 and Units = 3"), QString("117.30"));
        QCOMPARE(intAt("select count(*) from InvoiceR where SNO = 2 and Code = 'C1' and InvNo = 1"), 1);

        // The ledger row is the sale's negated, its discount too: Amount - Disc = AmountIn.
        QCOMPARE(intAt("select count(*) from PAccount where Details = 'Medicine (Returned)' and LOC = 12 and ActNo = 108 and RefNO = 1 "
                       "and RNDT = ? and SnID is null",
                       {r.token}),
                 1);
        QCOMPARE(moneyAt("select Amount from PAccount"), QString("-118.00"));
        QCOMPARE(moneyAt("select Disc from PAccount"), sehatCard ? QString("0.00") : QString("-12.00"));
        QCOMPARE(moneyAt("select AmountIn from PAccount"), "-" + net);
        QCOMPARE(moneyAt("select AmtRec from PAccount"), amtRec);

        // The whole journal: the credit line first, both at location 12 in the open session, with
        // the patient as party and serial, the return's number, the period and the user.
        const auto posted = [&](int title, int against, const QString &dr, const QString &cr, const QString &text) {
            return testsupport::posted({title, against, dr, cr, text, 12, 1, r.token, d.pid, d.pid, 1, d.prNo, 3, 7, "2024-03-05"});
        };
        QCOMPARE(testsupport::postings(PostedColumns),
                 QStringList({posted(party, 108, "0.00", net, creditText), posted(108, party, net, "0.00", debitText)}));

        // Returned stock is back at the pharmacy, not limited by what it held.
        QCOMPARE(intAt("select Qty * 10 + Units from StockIssued where IssID = 1 and Code = 'A1'"), 33);
        QCOMPARE(intAt("select Qty from BatchExpIssued where IssID = 1 and Code = 'C1' and Batch = 'G1'"), 1);
        QCOMPARE(intAt("select count(*) from TempInvR"), 0);
    }

    void refusals_data() {
        QTest::addColumn<QString>("batch");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("a batch never held") << "NEW" << "A1 name (A1), batch NEW: Item with given batch does not exist in record. Please correct Batch." << "Batch ??";
        QTest::newRow("a blank batch") << " " << "Enter Item Batch Please." << "Batch";
    }
    // The line index 0 points at the first line of the document. Neither refusal may leave a
    // header or a ledger row.
    void refusals() {
        QFETCH(QString, batch);
        QFETCH(QString, text);
        QFETCH(QString, title);
        const Outcome r = giveBack(returnOf(cash, "202403-00001", {line("A1", batch, 1, 0)}));
        QVERIFY(!r.saved());
        QVERIFY(r.refusal());
        QCOMPARE(r.refusal()->text, text);
        QCOMPARE(r.refusal()->title, title);
        QCOMPARE(r.refusal()->line, 0);
        QCOMPARE(intAt("select count(*) from InvR") + intAt("select count(*) from PAccount"), 0);
    }

    // The insert that fails comes late, so the header and lines are written by then and must be
    // rolled back. The stock of 1 pack shows that the return was not counted in either.
    void failureAfterTheLinesLeavesNothing() {
        // The ledger row comes after the header, the lines and the recount.
        testsupport::failEveryInsert(QStringLiteral("PAccount"));
        QVERIFY_THROWS_EXCEPTION(db::Error, giveBack(returnOf(cash, "202403-00001", {line("A1", "B1", 1, 0)})));
        QCOMPARE(intAt("select count(*) from InvR") + intAt("select count(*) from InvoiceR") + intAt("select count(*) from PAccount") +
                     intAt("select count(*) from AccTransactions"),
                 0);
        QCOMPARE(intAt("select Qty from StockIssued where IssID = 1 and Code = 'A1'"), 1);
    }

    // The last pack of a sale returned on two desks at the same moment: one return is saved,
    // the other refused, and the pack is taken back once.
    void twoDesksReturnTheLastPackOfASale() {
        sales::SaleDocument sale = returnOf(cash, "202403-00001", {line("A1", "B1", 1, 0)});
        const auto sold = sales::SaveSaleInvoice(sale, frame::SaveContext::fromSession(), db::mainConnection());
        QVERIFY(sold.saved());
        const std::optional<sales::SaleStore::SavedSale> saved = sales::SaleStore().savedSale(sold.saved()->number);
        QVERIFY(saved);
        sales::SaleDocument back = returnOf(cash, "202403-00001", {saved->lines.first().line});
        // Naming the sale ties the return to what that invoice sold. The stock sets no limit on a
        // return, so this is what lets the second desk be refused.
        back.saleNo = saved->number;
        // Each thread opens a connection of its own and writes to its own outcome. Both read the
        // same document by reference, so it must stay unchanged until they are joined.
        const auto desk = [&back](const QString &name, Outcome *result) {
            db::Connection c(name);
            testdb::open(c);
            *result = sales::SaveSaleReturn(back, frame::SaveContext::fromSession(), c);
        };
        Outcome a, b;
        std::thread first(desk, QStringLiteral("A"), &a);
        std::thread second(desk, QStringLiteral("B"), &b);
        // Both joins come before any check, because a failed check returns from the test and
        // destroying a running std::thread ends the program.
        first.join();
        second.join();
        QCOMPARE(int(a.isSaved()) + int(b.isSaved()), 1);
        const Outcome &refused = a.isSaved() ? b : a;
        QVERIFY(refused.refusal());
        QVERIFY2(refused.refusal()->text.contains("only 0 packs and 0 units of invoice"), qPrintable(refused.refusal()->text));
        QCOMPARE(intAt("select count(*) from InvR"), 1);
        // The sale has its own ledger row at location 11, so the count is limited to the return's
        // location.
        QCOMPARE(intAt("select count(*) from PAccount where LOC = 12"), 1);
        // The sale took the stock from 1 to 0 and one return brings it back to 1; 2 would mean
        // that the pack was taken back twice.
        QCOMPARE(intAt("select Qty from StockIssued where IssID = 1 and Code = 'A1'"), 1);
    }
};

QTEST_GUILESS_MAIN(TestSaleReturnSave)
#include "tst_salereturnsave.moc"
