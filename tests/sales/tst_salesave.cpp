// The sale invoice save on both backends: the line and invoice arithmetic, the rows one save
// writes, every refusal writing nothing, a failure half-way, and two counters at once.
#include <QTest>

#include <optional>
#include <thread>

#include "frame/core/session.h"
#include "frame/data/tokens.h"
#include "platform/db/dialect.h"
#include "platform/db/transaction.h"
#include "sales/invoicetotals.h"
#include "sales/lineamount.h"
#include "sales/saleinvoice.h"
#include "stores/stocklocks.h"
#include "support/deskrace.h"
#include "support/faults.h"
#include "support/postings.h"
#include "support/salefixtures.h"
#include "support/testdb.h"
#include "support/workstation.h"

using db::Money;
using namespace saletest;

namespace {

// The visits created in init use these numbers. The refusal table spells out the second one in its
// expected text, so the two must change together.
const QString PrCash = QStringLiteral("202403-00001");
const QString PrCard = QStringLiteral("202403-00002");

// Ids are given out by the database, so init fills them in for each test; 0 doubles as the value
// for no patient entered.
struct Patients {
    qint64 cash = 0;
    qint64 card = 0;
};

sales::SaleDocument documentFor(qint64 pid, const QString &prNo, QList<sales::SaleLine> lines) {
    sales::SaleDocument d;
    d.pid = pid;
    d.prNo = prNo;
    d.lines = std::move(lines);
    return d;
}

using Outcome = frame::SaveOutcome<sales::SavedSale>;

// Uses the main connection unless one is given. The tests with several desks pass their own, so
// that each sale runs in a transaction apart from the others.
Outcome sell(const sales::SaleDocument &d, db::Connection &c = db::mainConnection()) {
    return sales::SaveSaleInvoice(d, frame::SaveContext::fromSession(), c);
}

// Adds up headers, lines, ledger rows and journal lines. Counts cannot be negative, so a sum of 0
// proves that all four tables are empty.
int rowsOfAnySale() {
    return intAt("select count(*) from InvM") + intAt("select count(*) from Invoice") + intAt("select count(*) from PAccount") +
           intAt("select count(*) from AccTransactions");
}

}  // namespace

// The arithmetic is tested first without the database, then whole saves by the rows they leave,
// then refusals and failures by the rows they do not leave, and last several desks at once. Stock
// is compared as Qty * 10 + Units, because A1 and S1 have 10 units to a pack.
class TestSaleSave : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> ws;
    Patients p;

private slots:
    // A1 holds 5 packs in B1 and 1 pack 5 units in B2, 50 + 15 = 65 units in all, which the
    // short-stock tests exceed by one. C1 is sold in packs of one and has 20, enough for the 12
    // sales of the numbering test. S1 is the Sehat Card stock.
    void init() {
        testdb::fresh();
        ws.emplace(QStringLiteral("DESK-A"));
        signInAtCounter();
        p.cash = patient("Amina");
        visit(p.cash, PrCash, OutPatient);
        p.card = patient("Bilal");
        visit(p.card, PrCard, SehatCard);
        counterItem("A1", "Alpha", 10);
        counterBatch("A1", "B1", 5, 0);
        counterBatch("A1", "B2", 1, 5);
        counterItem("C1", "Gamma", 1);
        counterBatch("C1", "G1", 20, 0);
        counterItem("S1", "Card stock", 10, 2);
        counterBatch("S1", "K1", 10, 0);
    }
    void cleanup() { ws.reset(); }

    // A line is priced per pack and loose units count as a fraction of it. In the first row 1 pack
    // and 5 of 10 units are 1.5 packs: (100 - 10 % + 5) * 1.5 = 142.50. The tax is no profit, so
    // that is (90 - 80) * 1.5 = 15.00.
    void lineArithmetic_data() {
        QTest::addColumn<QString>("retail");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QString>("tax");
        QTest::addColumn<QString>("cost");
        QTest::addColumn<int>("packs");
        QTest::addColumn<int>("units");
        QTest::addColumn<int>("pack");
        QTest::addColumn<QString>("net");
        QTest::addColumn<QString>("profit");
        QTest::newRow("packs and units, discount and tax") << "100" << "10" << "5" << "80" << 1 << 5 << 10 << "142.50" << "15.00";
        QTest::newRow("packs only") << "100" << "0" << "0" << "80" << 3 << 0 << 10 << "300.00" << "60.00";
        QTest::newRow("units only") << "100" << "0" << "0" << "80" << 0 << 3 << 10 << "30.00" << "6.00";
        QTest::newRow("a pack of one") << "12.35" << "0" << "0" << "10" << 2 << 0 << 1 << "24.70" << "4.70";
        // Thirds do not come out even, so the result is rounded to two places: 10 / 3 gives 3.33
        // and (10 - 8) / 3 gives 0.67.
        QTest::newRow("a third of a pack") << "10" << "0" << "0" << "8" << 0 << 1 << 3 << "3.33" << "0.67";
        // A price below cost must give a negative profit instead of stopping at zero.
        QTest::newRow("below cost") << "50" << "0" << "0" << "60" << 1 << 0 << 10 << "50.00" << "-10.00";
    }
    void lineArithmetic() {
        QFETCH(QString, retail);
        QFETCH(QString, discount);
        QFETCH(QString, tax);
        QFETCH(QString, cost);
        QFETCH(int, packs);
        QFETCH(int, units);
        QFETCH(int, pack);
        QFETCH(QString, net);
        QFETCH(QString, profit);
        const sales::LineQuantity q{packs, units, pack};
        QCOMPARE(sales::lineNet(Money::fromString(retail), db::Percent::fromString(discount), Money::fromString(tax), q).toString(), net);
        QCOMPARE(sales::lineProfit(Money::fromString(retail), db::Percent::fromString(discount), Money::fromString(cost), q).toString(), profit);
    }

    // Type 1 is an amount and 2 a percentage. An amount is taken off the rounded total as it
    // stands, 1000.00 - 12.25 = 987.75, while the net after a percentage is rounded to whole
    // units.
    void invoiceTotals_data() {
        QTest::addColumn<QString>("lines");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("discountAmount");
        QTest::addColumn<QString>("net");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("amount, not rounded") << "1000.40" << 1 << "12.25" << "1000.00" << "12.25" << "987.75" << "";
        QTest::newRow("percentage, rounded") << "1000" << 2 << "5" << "1000.00" << "50.00" << "950.00" << "";
        // The exact discount is 999 * 2.5 % = 24.975, which rounds up to 24.98. The net is rounded
        // on its own to 974.00, so total less discount amount need not equal the net to the last
        // decimal.
        QTest::newRow("percentage, half up") << "999" << 2 << "2.5" << "999.00" << "24.98" << "974.00" << "";
        QTest::newRow("whole total off") << "500" << 1 << "500" << "500.00" << "500.00" << "0.00" << "";
        // The limit is inclusive: 500 off 500 passes in the row above with a net of 0.00, and 501
        // is refused. The same goes for a percentage, where 100.5 is too much.
        QTest::newRow("amount above total") << "500" << 1 << "501" << "" << "" << "" << "The discount cannot be more than the total (500.00).";
        QTest::newRow("above 100 %") << "500" << 2 << "100.5" << "" << "" << "" << "The discount cannot be more than 100 %.";
        QTest::newRow("negative") << "500" << 1 << "-1" << "" << "" << "" << "The discount cannot be negative.";
    }
    void invoiceTotals() {
        QFETCH(QString, lines);
        QFETCH(int, type);
        QFETCH(QString, discount);
        QFETCH(QString, total);
        QFETCH(QString, discountAmount);
        QFETCH(QString, net);
        QFETCH(QString, refusal);
        const sales::InvoiceDiscount d{sales::DiscountType(type), Money::fromString(discount)};
        // No refusal is an empty optional, turned into an empty text here so that one column
        // serves both cases.
        QCOMPARE(sales::discountRefusal(Money::fromString(lines), d).value_or(QString()), refusal);
        // Refused rows leave the amounts empty, as there are no totals to compare for a discount
        // that was not accepted.
        if (!refusal.isEmpty()) return;
        const sales::InvoiceTotals t = sales::invoiceTotals(Money::fromString(lines), d);
        QCOMPARE(t.total.toString(), total);
        QCOMPARE(t.discountAmount().toString(), discountAmount);
        QCOMPARE(t.net.toString(), net);
    }

    // Cash: 1000.00 less 5 % is 950.00, and 1000.00 received gives 50.00 back. Sehat Card: nothing
    // is received or returned at the counter, whatever was typed, and the sale is debited to
    // account 106 instead of 107. The %1 in the texts stands for the invoice number.
    void savesEveryRow_data() {
        QTest::addColumn<bool>("card");
        QTest::addColumn<int>("debitAccount");
        QTest::addColumn<QString>("amtRec");
        QTest::addColumn<QString>("rec");
        QTest::addColumn<QString>("returned");
        QTest::addColumn<QString>("debitText");
        QTest::addColumn<QString>("creditText");
        QTest::newRow("cash") << false << 107 << "950.00" << "1000.00" << "50.00" << "Cash Debited for Sale of goods Inv # %1"
                              << "Sale of goods Credited for Cash  Inv # %1";
        QTest::newRow("Sehat Card") << true << 106 << "0.00" << "0.00" << "0.00" << "Account Rec Debited for Sale of goods Inv # %1"
                                    << "Sale of goods Credited for ACC Rec  Inv # %1";
    }
    void savesEveryRow() {
        QFETCH(bool, card);
        QFETCH(int, debitAccount);
        QFETCH(QString, amtRec);
        QFETCH(QString, rec);
        QFETCH(QString, returned);
        QFETCH(QString, debitText);
        QFETCH(QString, creditText);
        // Typed C, then A in B1, then A in B2: saved 1, 2, 3 in that order; 1000 in all, 5 % off
        // for cash (a Sehat Card sale takes no discount, whatever the box held).
        sales::SaleDocument d = card ? documentFor(p.card, PrCard, {line("S1", "K1", 10, 0)})
                                     : documentFor(p.cash, PrCash, {line("C1", "G1", 2, 0, "200"), line("A1", "B1", 5, 0), line("A1", "B2", 1, 0)});
        d.discount = {sales::DiscountType::Percentage, Money::fromUnits(5)};
        d.received = Money::fromUnits(1000);
        // Two work lines that differ in the desk alone, with the same user and code: clearing them
        // by user would also empty the other desk's unsaved sale.
        conn().execute("insert into TempInv (sno, code, UID, CompN) values (1, 'A1', 7, 'DESK-A'), (1, 'A1', 7, 'DESK-B')");

        const Outcome saved = sell(d);
        // Leaves the test with the refusal's text before the saved sale is dereferenced.
        QVERIFY2(saved.saved(), qPrintable(saved.refusal() ? saved.refusal()->text : QString()));
        const sales::SavedSale &r = *saved.saved();
        QCOMPARE(r.number, 1);
        QCOMPARE(r.token.size(), 20);
        const QString net = card ? "1000.00" : "950.00";

        QCOMPARE(intAt("select count(*) from InvM where InvNo = ? and RNDT = ? and PID = ? and PRNO = ? and RefNO = '...' and UID = 7 and CompN = 'DESK-A' "
                       "and dat = ? and InvTime is not null and FreeID = -1",
                       {r.number, r.token, d.pid, d.prNo, QDate(2024, 3, 5)}),
                 1);
        QCOMPARE(moneyAt("select Total from InvM"), QString("1000.00"));
        QCOMPARE(moneyAt("select Net from InvM"), net);
        QCOMPARE(moneyAt("select DiscAmount from InvM"), card ? QString("0.00") : QString("50.00"));
        QCOMPARE(moneyAt("select Rec from InvM"), rec);
        QCOMPARE(moneyAt("select Returned from InvM"), returned);

        // Folds each stored line into one text, as number, code, batch, packs+units/pack size, net
        // and invoice number, so a failure shows the whole line. The sort by SNO makes the
        // comparison check that typed order was kept.
        QStringList lines;
        db::Result l = conn().query("select SNO, Code, Batch, Qty, Units, Pack, Net, InvNo, RNDT from Invoice order by SNO");
        while (l.next())
            lines << QStringLiteral("%1 %2 %3 %4+%5/%6 %7 %8").arg(l.value(0).toInt()).arg(l.value(1).toString(), l.value(2).toString())
                         .arg(l.value(3).toInt()).arg(l.value(4).toInt()).arg(l.value(5).toInt())
                         .arg(Money::fromVariant(l.value(6)).toString()).arg(l.value(7).toInt());
        const QStringList expected = card ? QStringList{"1 S1 K1 10+0/10 1000.00 1"}
                                          : QStringList{"1 C1 G1 2+0/1 400.00 1", "2 A1 B1 5+0/10 500.00 1", "3 A1 B2 1+0/10 100.00 1"};
        QCOMPARE(lines, expected);

        QCOMPARE(intAt("select count(*) from PAccount where PRNO = ? and ActNo = 108 and Details = 'Medicine Invoice' and RNDT = ? and LOC = 11 "
                       "and RefNO = ? and SnID is null and UID = 7 and CompN = 'DESK-A'",
                       {d.prNo, r.token, r.number}),
                 1);
        QCOMPARE(moneyAt("select Amount from PAccount"), QString("1000.00"));
        QCOMPARE(moneyAt("select Disc from PAccount"), card ? QString("0.00") : QString("50.00"));
        QCOMPARE(moneyAt("select AmountIn from PAccount"), net);
        QCOMPARE(moneyAt("select AmtRec from PAccount"), amtRec);

        // The whole journal: the debit line first, both at location 11 in the open session, with
        // the patient as party and serial, the invoice's number, the period and the user.
        const auto posted = [&](int title, int against, const QString &dr, const QString &cr, const QString &text) {
            return testsupport::posted({title, against, dr, cr, text, 11, 1, r.token, d.pid, d.pid, 1, d.prNo, 3, 7, "2024-03-05"});
        };
        QCOMPARE(testsupport::postings(PostedColumns),
                 QStringList({posted(debitAccount, 108, net, "0.00", debitText.arg(1)), posted(108, debitAccount, "0.00", net, creditText.arg(1))}));

        // The counter's stock is counted down, and only this desk's work lines are gone.
        QCOMPARE(intAt("select count(*) from TempInv where CompN = 'DESK-A'"), 0);
        QCOMPARE(intAt("select count(*) from TempInv where CompN = 'DESK-B'"), 1);
        if (card) {
            QCOMPARE(intAt("select Qty * 10 + Units from StockIssued where IssID = 1 and Code = 'S1'"), 0);
        } else {
            // Item and batches are counted separately and must agree: 65 - 50 - 10 = 5 units are
            // left of A1, none of them in B1 and 15 - 10 = 5 in B2. For C1, 20 - 2 = 18 remain.
            QCOMPARE(intAt("select Qty * 10 + Units from StockIssued where IssID = 1 and Code = 'A1'"), 5);
            QCOMPARE(intAt("select Qty * 10 + Units from BatchExpIssued where IssID = 1 and Code = 'A1' and Batch = 'B1'"), 0);
            QCOMPARE(intAt("select Qty * 10 + Units from BatchExpIssued where IssID = 1 and Code = 'A1' and Batch = 'B2'"), 5);
            QCOMPARE(intAt("select Qty from StockIssued where IssID = 1 and Code = 'C1'"), 18);
        }
    }

    // The first column is a key that the test method translates into a change to a sale that would
    // otherwise be saved, so each row has one reason to be refused. A new key needs its own branch
    // there, or the sale goes through unchanged.
    void refusalsWriteNothing_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("no patient code") << "no pid" << "Enter Patients Code Please" << "Patients";
        QTest::newRow("unknown patient") << "unknown pid" << " Patients with code  999 does not exist." << "Patients";
        QTest::newRow("PR number of another patient") << "other visit" << "The PR number 202403-00002 is not a visit of patient %1. Load the patient again." << "Patients";
        QTest::newRow("general stock to a Sehat Card patient") << "card patient" << "Alpha (A1) is general stock; a Sehat Card patient is sold Sehat Card stock only. Delete the line and save again." << "Item Kind";
        QTest::newRow("Sehat Card stock for cash") << "card item" << "Card stock (S1) is Sehat Card stock; it is sold to Sehat Card patients only. Delete the line and save again." << "Item Kind";
        QTest::newRow("item not at the pharmacy") << "no item" << "Item with code : ZZ does not exist" << "No Item found";
        QTest::newRow("batch one unit short") << "batch short" << "Alpha (A1), batch B2: The given Batch of item has Qty : 1 and Units : 5. Please re-verify and try again." << "Less Qty";
        QTest::newRow("batch not at the pharmacy") << "no batch" << "Alpha (A1), batch NB: The given Batch of item has Qty : 0 and Units : 0. Please re-verify and try again." << "Less Qty";
        QTest::newRow("item one unit short over two batches") << "item short" << "Alpha (A1): There are only 65 Units in this item. Can not proceed." << "Less Quantity";
        QTest::newRow("discount above the total") << "discount" << "The discount cannot be more than the total (100.00)." << "Discount";
        QTest::newRow("no open session") << "session" << "No reception session is open. Open a session before saving." << "Session";
        QTest::newRow("a line without quantity") << "no quantity" << "Enter Quantity Please (A1)." << "Quantity";
    }
    // Starts from a good sale of one A1 pack from B2, applies the named change and checks the
    // text, the title, the field to return to and that no row was written.
    void refusalsWriteNothing() {
        QFETCH(QString, change);
        QFETCH(QString, text);
        QFETCH(QString, title);
        sales::SaleDocument d = documentFor(p.cash, PrCash, {line("A1", "B2", 1, 0)});
        if (change == "no pid") d.pid = 0;
        if (change == "unknown pid") d.pid = 999;
        // The visit exists but belongs to the card patient, so looking up the number alone would
        // not catch it.
        if (change == "other visit") d.prNo = PrCard;
        if (change == "card patient") d = documentFor(p.card, PrCard, {line("A1", "B2", 1, 0)});
        if (change == "card item") d.lines.append(line("S1", "K1", 1, 0));
        if (change == "no item") d.lines.append(line("ZZ", "Z1", 1, 0));
        // B2 has 15 units and 1 pack 6 units is 16. The item as a whole has 65, so the batch is
        // what falls short.
        if (change == "batch short") d.lines = {line("A1", "B2", 1, 6)};
        if (change == "no batch") d.lines = {line("A1", "NB", 0, 1)};
        // The lines ask for 50 + 16 = 66 of 65 units. B2 is short as well, yet the expected
        // refusal is the item's, so the item's sum over its lines is tested before the single
        // batches.
        if (change == "item short") d.lines = {line("A1", "B1", 5, 0), line("A1", "B2", 1, 6)};
        // One hundredth above the line's 100.00, the smallest step that must be refused.
        if (change == "discount") d.discount = {sales::DiscountType::Amount, Money::fromString("100.01")};
        if (change == "session") conn().execute("update AccSessions set Act = 0");
        if (change == "no quantity") d.lines = {line("A1", "B2", 0, 0)};
        const Outcome r = sell(d);
        QVERIFY(!r.saved());
        QVERIFY(r.refusal());
        // The patient's id is known at run time alone, so it is filled in here. Texts without the
        // marker are left as they are, since QString::arg warns when it finds no place marker.
        QCOMPARE(r.refusal()->text, text.contains("%1") ? text.arg(p.cash) : text);
        QCOMPARE(r.refusal()->title, title);
        // A refusal about the patient sends the counter back to the patient box.
        QCOMPARE(r.refusal()->field, title == "Patients" ? sales::PatientBox : QString());
        QCOMPARE(rowsOfAnySale(), 0);
        // The sale is refused as a whole: in the rows with an extra bad line, the good A1 line
        // must not have reduced the stock either.
        QCOMPARE(intAt("select Qty * 10 + Units from StockIssued where IssID = 1 and Code = 'A1'"), 65);
    }

    // What needs no row is checked before the sale takes its items' rows: while another desk
    // holds them, a sale refused on such a check comes back with its refusal instead of
    // waiting for the rows (and giving up after the wait).
    void aRefusalWaitsForNoRow_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("title");
        QTest::newRow("discount above the total") << "discount" << "Discount";
        QTest::newRow("general stock to a Sehat Card patient") << "card patient" << "Item Kind";
        QTest::newRow("no open session") << "session" << "Session";
    }
    void aRefusalWaitsForNoRow() {
        QFETCH(QString, change);
        QFETCH(QString, title);
        // There the other desk's open transaction would block the sale's writes as such, so the
        // test could not tell a row lock from the lock on the database.
        if (testdb::backend() == db::Backend::Sqlite) QSKIP("the embedded database lets one desk write at a time");
        sales::SaleDocument d = documentFor(p.cash, PrCash, {line("A1", "B2", 1, 0)});
        if (change == "discount") d.discount = {sales::DiscountType::Amount, Money::fromString("100.01")};
        if (change == "card patient") d = documentFor(p.card, PrCard, {line("A1", "B2", 1, 0)});
        // Changed before the other desk begins its transaction, so this update cannot itself run
        // into the locks.
        if (change == "session") conn().execute("update AccSessions set Act = 0");
        db::Connection otherDesk(QStringLiteral("other desk"));
        testdb::open(otherDesk);
        // The lock is held by this same thread until the function ends, so nothing would release
        // it while sell runs; a sale that asked for the row would wait until it gave up. Being
        // declared after the connection, the transaction is also destroyed before it.
        db::Transaction holding(otherDesk);
        stores::StockRows rows(otherDesk);
        // Points at the batch the sale wants, B2 of A1 at store 1, so the locked rows are the ones
        // a normal save would need.
        rows.pointBatch(1, "A1", "B2");
        stores::lockStockRows(rows, otherDesk);

        const Outcome r = sell(d);
        QVERIFY(r.refusal());
        QCOMPARE(r.refusal()->title, title);
        QCOMPARE(rowsOfAnySale(), 0);
    }

    // B2 holds 1 pack and 5 units. 15 splits into 1 and 5 and empties it, 16 splits into 1 and 6
    // and must leave it at 15.
    void lastUnitsOfABatch_data() {
        QTest::addColumn<int>("units");
        QTest::addColumn<bool>("saved");
        QTest::newRow("to the last unit") << 15 << true;
        QTest::newRow("one unit more") << 16 << false;
    }
    void lastUnitsOfABatch() {
        QFETCH(int, units);
        QFETCH(bool, saved);
        const Outcome r = sell(documentFor(p.cash, PrCash, {line("A1", "B2", units / 10, units % 10)}));
        QCOMPARE(r.isSaved(), saved);
        QCOMPARE(intAt("select Qty * 10 + Units from BatchExpIssued where IssID = 1 and Code = 'A1' and Batch = 'B2'"), saved ? 0 : 15);
    }

    // Fails late on purpose: by then the header and lines are written and the stock recounted, so
    // the rollback has something to undo. The work line must survive as well, or the counter would
    // lose what it had typed.
    void failureAfterTheLinesLeavesNothing() {
        conn().execute("insert into TempInv (sno, code, UID, CompN) values (1, 'A1', 7, 'DESK-A')");
        // The ledger row comes after the header, the lines and the recount.
        testsupport::failEveryInsert(QStringLiteral("PAccount"));
        QVERIFY_THROWS_EXCEPTION(db::Error, sell(documentFor(p.cash, PrCash, {line("A1", "B1", 1, 0)})));
        QCOMPARE(rowsOfAnySale(), 0);
        QCOMPARE(intAt("select count(*) from TempInv"), 1);
        QCOMPARE(intAt("select Qty from BatchExpIssued where IssID = 1 and Code = 'A1' and Batch = 'B1'"), 5);
        // The connection is left fit for the next save.
        testsupport::stopFailingInserts(QStringLiteral("PAccount"));
        QVERIFY(sell(documentFor(p.cash, PrCash, {line("A1", "B1", 1, 0)})).saved());
        // One line in all: the second sale's. A remnant of the failed one would make it two.
        QCOMPARE(intAt("select count(*) from Invoice"), 1);
    }

    // The session's cached setting says 1 while the database has 2 open. The save must read the
    // open session anew, or the takings would be posted to a closed one.
    void journalCarriesTheSessionOpenAtTheSave() {
        // The session read at login was 1; the desk closed it and opened 2 since.
        frame::session().settings.receptionSession = 1;
        conn().execute("update AccSessions set Act = 0 where SecID = 1");
        conn().execute("insert into AccSessions (SnID, SecID, SecName, Act) values (2, 1, 'Receiption', 1)");
        const Outcome r = sell(documentFor(p.cash, PrCash, {line("A1", "B1", 1, 0)}));
        QVERIFY(r.saved());
        QCOMPARE(r.saved()->session, 2);
        // Both journal lines must carry the new session, shown here as the sale's token followed
        // by 2.
        QCOMPARE(testsupport::postings({"RNDT", "SnID"}), QStringList({r.saved()->token + "|2", r.saved()->token + "|2"}));
    }

    void twoCountersGetTwoNumbers() {
        constexpr int PerDesk = 6;
        // The threads share the fixture but not a connection or a list, so the lists need no
        // mutex. A refused sale has no number to read, so the stock of C1 must cover the 2 * 6 =
        // 12 packs sold here.
        const auto desk = [this](const QString &name, QList<qint64> *numbers) {
            db::Connection c(name);
            testdb::open(c);
            for (int i = 0; i < PerDesk; ++i)
                numbers->append(sell(documentFor(p.cash, PrCash, {line("C1", "G1", 1, 0)}), c).saved()->number);
        };
        QList<qint64> a, b;
        std::thread first(desk, QStringLiteral("A"), &a);
        std::thread second(desk, QStringLiteral("B"), &b);
        first.join();
        second.join();
        // A set drops duplicates, so a number given to both desks, or twice to one, makes it
        // smaller than 12.
        QSet<qint64> all(a.begin(), a.end());
        all.unite(QSet<qint64>(b.begin(), b.end()));
        QCOMPARE(all.size(), 2 * PerDesk);
        QVERIFY(!all.contains(0));
        // Each header's lines, ledger row and journal lines carry the header's own number.
        QCOMPARE(intAt("select count(*) from Invoice i inner join InvM m on m.RNDT = i.RNDT where m.InvNo <> i.InvNo"), 0);
        // The token joins the journal to its sale independently of the number, so a line with
        // another sale's number would not count. Two lines for each of 12 sales make 24, which is
        // 4 * 6.
        QCOMPARE(intAt("select count(*) from AccTransactions t inner join InvM m on m.RNDT = t.RNDT where m.InvNo = t.InvNo"), 4 * PerDesk);
        QCOMPARE(intAt("select Qty from StockIssued where IssID = 1 and Code = 'C1'"), 20 - 2 * PerDesk);
    }

    // The counter writes the visit's ledger: a delete of the visit holding its row is waited for,
    // and the sale then finds the visit gone, writing nothing.
    void aSaleWaitsForTheVisitsDelete() {
        // Stays empty until the second desk's callback has run, so the check below also proves
        // that the sale was tried at all.
        std::optional<Outcome> sold;
        const bool blocked = testsupport::raceTwoDesks(
            [] {
                // Takes the visit's row before deleting it, so that the sale arriving meanwhile
                // meets a lock. The clause that locks differs by backend and comes from the
                // dialect.
                conn().query(QStringLiteral("select SNO from PHistory where PRNO = ?") + db::dialect::lockRows(conn().backend()), {PrCash}).next();
                conn().execute("delete from PHistory where PRNO = ?", {PrCash});
            },
            [&](db::Connection &desk) { sold = sell(documentFor(p.cash, PrCash, {line("A1", "B2", 1, 0)}), desk); });
        // Waiting is demanded on Postgres alone; on both backends the sale must end in a refusal
        // with no rows written.
        if (testdb::backend() == db::Backend::Postgres) QVERIFY2(blocked, "the sale never waited for the visit's delete");
        QVERIFY(sold && sold->refusal());
        QCOMPARE(rowsOfAnySale(), 0);
    }

    // Each sale would pass if it saw the 15 units on its own. One must therefore see the other's
    // result and be refused for lack of stock, leaving one invoice line and a batch at 0 instead
    // of -15.
    void twoCountersSellTheLastUnits() {
        // 15 units of B2 left; each counter sells all of them at the same moment.
        const auto desk = [this](const QString &name, Outcome *result) {
            db::Connection c(name);
            testdb::open(c);
            *result = sell(documentFor(p.cash, PrCash, {line("A1", "B2", 1, 5)}), c);
        };
        Outcome a, b;
        std::thread first(desk, QStringLiteral("A"), &a);
        std::thread second(desk, QStringLiteral("B"), &b);
        // Outcomes are read after both joins, when the threads have finished writing them. Which
        // desk wins is open, so the checks count the saved sales and then pick the refused one.
        first.join();
        second.join();
        QCOMPARE(int(a.isSaved()) + int(b.isSaved()), 1);
        const Outcome &refused = a.isSaved() ? b : a;
        QVERIFY(refused.refusal());
        QCOMPARE(refused.refusal()->title, QString("Less Qty"));
        QCOMPARE(intAt("select count(*) from Invoice"), 1);
        QCOMPARE(intAt("select Qty * 10 + Units from BatchExpIssued where IssID = 1 and Code = 'A1' and Batch = 'B2'"), 0);
    }
};

QTEST_GUILESS_MAIN(TestSaleSave)
#include "tst_salesave.moc"
