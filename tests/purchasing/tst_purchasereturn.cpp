// The purchase return's save: what may go back of a batch (paid and bonus packs together,
// against its stock and against what was received), the rows and journal pair a return writes,
// nothing left after a failure, and two desks returning the last packs of one batch.
#include <QTest>


#include "frame/core/session.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "frame/ledger/posting.h"
#include "platform/db/connection.h"
#include "purchasing/purchasereturn.h"
#include "purchasing/returncheck.h"
#include "stores/quantityprocs.h"
#include "platform/ui/clock.h"
#include "support/faults.h"
#include "support/postings.h"
#include "support/savecontext.h"
#include "support/stockfixtures.h"
#include "support/deskrace.h"
#include "support/testdb.h"

using purchasing::PaymentMode;
using purchasing::PurchaseLine;

namespace {

// The main connection, used by the fixtures' checks and by save. The race test needs a second one
// and therefore calls the save directly.
db::Connection &conn() { return db::mainConnection(); }
// Amounts are written as text so that they are exact; a double could not hold most cents.
db::Money money(const char *text) { return db::Money::fromString(QString::fromLatin1(text)); }

constexpr int Supplier = 7;

// Recounts the stored stock of the item and then of the batch. Tests call it after adding
// purchase, return or issue lines directly; those that want an outdated stored figure leave it
// out.
void rebuild(const QString &code, const QString &batch) {
    stores::UpdateQty({.ITC = code});
    stores::UpdateBatchQtyM({.ITC = code, .BTC = batch});
}

// A batch of 10 paid and 2 bonus packs received on a purchase.
void batchOfTenPlusTwo(const QString &code = QStringLiteral("A1"), const QString &batch = QStringLiteral("B1")) {
    // Item and batch come first, then the purchase that fills them, and the recount last so that
    // it sees the purchase. Afterwards 12 packs may go back, the limit most tests work from.
    stocktest::item(code);
    stocktest::batch(code, batch);
    stocktest::purchase(code, batch, 10, 2);
    rebuild(code, batch);
}

// A returned line at trade price tp less disc percent, no tax.
PurchaseLine returned(const QString &code, const QString &batch, int qty, int bon, const char *tp = "100", double disc = 0) {
    // The defaults give a plain line at 100 without discount, so a test names just the figures it
    // is about.
    PurchaseLine l;
    l.code = code;
    l.name = QStringLiteral("Item ") + code;
    l.batch = batch;
    // The same day is expected back in the Expiry column of the written lines.
    l.expiry = QDate(2027, 6, 30);
    l.retail = money("120");
    // Set apart from the line's own discount and without effect on the net: 90 less 10 percent is
    // 81.00 a pack, and 3 packs come to 243.00, whatever stands here.
    l.companyDiscount = purchasing::Percent::fromDouble(5);
    l.tradePrice = money(tp);
    l.discount = purchasing::Percent::fromDouble(disc);
    l.qty = qty;
    l.bonus = bon;
    return l;
}

// The supplier travels as text, as the card holds it, which lets a test put in a code that does
// not exist. Without a mode the return goes on the supplier's account.
purchasing::PurchaseCard card(QList<PurchaseLine> lines, PaymentMode mode = PaymentMode::Credit) {
    return {QString::number(Supplier), QString(), mode, std::move(lines)};
}

// User 4 at DESK1. The save is expected to write both into the header and to clear the work lines
// of just this pair.
frame::SaveContext ctx() { return testsupport::saveContext(4, QStringLiteral("DESK1"), ui::Clock::now()); }

using Outcome = frame::SaveOutcome<purchasing::SavedPurchase>;
// The outcome holds either the saved return or a refusal with its text. A database failure is
// neither: it comes out as an exception.
Outcome save(const purchasing::PurchaseCard &c) { return purchasing::savePurchaseReturn(c, ctx(), conn()); }

// A table name cannot be bound as a value, so it is put into the text of the statement.
int count(const char *table) { return conn().scalar(QStringLiteral("select count(*) from %1").arg(QLatin1String(table))).toInt(); }
// Reads the stored figures, paid and bonus together, and so shows whether the save brought them up
// to date.
int batchPacks(const QString &code, const QString &batch) {
    return conn().scalar("select Qty + Bon from BatchExpiry where Code = ? and Batch = ?", {code, batch}).toInt();
}

}  // namespace

// The tests go through the real save and then read the tables, so they hold for what is written
// and not just for what the save reports.
class TestPurchaseReturn : public QObject {
    Q_OBJECT

private slots:
    void init() {
        testdb::fresh();
        testsupport::sessionElsewhere();
        // The supplier starts with a balance of 0, so any other figure found later was written by
        // the save.
        conn().execute("insert into Supplier (SID, Name, Balance) values (?, 'Medi Co', 0)", {Supplier});
    }

    void whatMayGoBack_data() {
        QTest::addColumn<QString>("batch");
        QTest::addColumn<int>("earlier");     // packs returned before
        QTest::addColumn<int>("issued");      // packs issued to a point
        QTest::addColumn<int>("qty");
        QTest::addColumn<int>("bon");
        // A refusal names the packs that could still go back, so this column holds that number and
        // not the excess asked for.
        QTest::addColumn<int>("refusedWith"); // -1: accepted
        QTest::newRow("all twelve packs") << "B1" << 0 << 0 << 12 << 0 << -1;
        QTest::newRow("thirteen") << "B1" << 0 << 0 << 13 << 0 << 12;
        // Bonus packs count against the same limit: 12 + 2 = 14 is more than the 12 held, although
        // the paid packs alone would fit.
        QTest::newRow("twelve paid and two bonus") << "B1" << 0 << 0 << 12 << 2 << 12;
        // Exactly the purchase itself, 10 + 2 = 12, which is still allowed.
        QTest::newRow("ten paid and two bonus") << "B1" << 0 << 0 << 10 << 2 << -1;
        QTest::newRow("an unknown batch") << "ZZ" << 0 << 0 << 1 << 0 << 0;
        QTest::newRow("the rest after an earlier return") << "B1" << 5 << 0 << 7 << 0 << -1;
        QTest::newRow("more than the rest") << "B1" << 5 << 0 << 8 << 0 << 7;
        // Of 12 packs, 6 have left for a point, so 12 - 6 = 6 remain and 7 are refused.
        QTest::newRow("packs issued to a point stay there") << "B1" << 0 << 6 << 7 << 0 << 6;
    }
    void whatMayGoBack() {
        QFETCH(QString, batch);
        QFETCH(int, earlier);
        QFETCH(int, issued);
        QFETCH(int, qty);
        QFETCH(int, bon);
        QFETCH(int, refusedWith);
        batchOfTenPlusTwo();
        if (earlier) stocktest::purchaseReturn("A1", "B1", earlier, 0);
        if (issued) stocktest::issue(1, "A1", "B1", issued);
        // The earlier return and the issue were added as bare lines, so the stored stock has to be
        // recounted before the limit is asked for.
        rebuild("A1", "B1");
        // An earlier return made by the fixture may already have a row here, so the count is
        // compared with this one and not with zero.
        const int before = count("PRetM");
        const int limit = 12 - earlier - issued;
        // An unknown batch has nothing to give back, whatever the limit of B1 is.
        QCOMPARE(purchasing::returnablePacks("A1", batch), batch == "B1" ? limit : 0);

        const Outcome saved = save(card({returned("A1", batch, qty, bon)}));
        if (refusedWith < 0) {
            QVERIFY(saved.saved() && !saved.refusal());
            // After an accepted return the stock has gone down by paid and bonus packs: with 5
            // returned before and 7 now, 12 - 5 - 7 = 0.
            QCOMPARE(batchPacks("A1", "B1"), limit - qty - bon);
            return;
        }
        QVERIFY(saved.refusal() && !saved.saved());
        QCOMPARE(saved.refusal()->text, purchasing::shortageText(refusedWith));
        QCOMPARE(saved.refusal()->title, purchasing::ShortageTitle);
        QCOMPARE(saved.refusal()->line, 0);  // the card's one line, of that batch
        // The text is checked against the written sentence too, since the comparison with
        // shortageText would follow any change made in that function.
        QCOMPARE(saved.refusal()->text,
                 QStringLiteral("The given Batch of item has Qty : %1. Please re-verify and try again.").arg(refusedWith));
        // A refusal must leave no trace, neither a return header nor a journal line.
        QCOMPARE(count("PRetM"), before);
        QCOMPARE(count("AccTransactions"), 0);
    }

    void twoLinesOfOneBatchCountTogether_data() {
        QTest::addColumn<QString>("secondCode");
        QTest::addColumn<QString>("secondBatch");
        QTest::newRow("written alike") << "A1" << "B1";
        // Codes that differ in case or by a trailing blank still mean the same batch. Were they
        // counted apart, each line would pass by itself.
        QTest::newRow("another case, a trailing blank") << "a1" << "b1 ";
    }
    void twoLinesOfOneBatchCountTogether() {
        QFETCH(QString, secondCode);
        QFETCH(QString, secondBatch);
        batchOfTenPlusTwo();
        // Neither line is too much alone, 6 and 6 + 1 packs, but together they ask for 13 of the
        // 12 held.
        const Outcome saved = save(card({returned("A1", "B1", 6, 0), returned(secondCode, secondBatch, 6, 1)}));
        QVERIFY(saved.refusal() && !saved.saved());
        QCOMPARE(saved.refusal()->text, purchasing::shortageText(12));
        // The refusal concerns several lines but can point to one, and that is the first line of
        // the batch, counted from zero.
        QCOMPARE(saved.refusal()->line, 0);  // the batch's first line
        QCOMPARE(batchPacks("A1", "B1"), 12);
        // The refused return took no number: the next one is the first.
        const Outcome next = save(card({returned("A1", "B1", 12, 0)}));
        QVERIFY(next.saved());
        QCOMPARE(next.saved()->card, 1);
    }

    void anUnknownSupplierIsRefused() {
        batchOfTenPlusTwo();
        purchasing::PurchaseCard unknown = card({returned("A1", "B1", 1, 0)});
        // The pack itself could go back, so the supplier is the one reason left for a refusal.
        unknown.supplier = QStringLiteral("99");
        const Outcome saved = save(unknown);
        QVERIFY(saved.refusal() && !saved.saved());
        QCOMPARE(saved.refusal()->text, QStringLiteral(" Supplier with code 99 does not exist."));
        QCOMPARE(count("PRetM"), 0);
    }

    void aStaleStoredStockStillCapsAtWhatWasReceived() {
        batchOfTenPlusTwo();
        // The stored figure now claims more than was ever received. The 12 packs of the purchase
        // must remain the upper limit.
        conn().execute("update BatchExpiry set Qty = 50 where Code = 'A1'");
        QCOMPARE(purchasing::returnablePacks("A1", "B1"), 12);
    }

    // The save counts the batch from its lines, not from a stored figure an issue left behind.
    void theSaveCountsTheBatchFromItsLines() {
        batchOfTenPlusTwo();
        // There is no recount after this issue, so the stored figures know nothing of the 6 packs
        // that left.
        stocktest::issue(1, "A1", "B1", 6);
        conn().execute("update BatchExpiry set Qty = 50 where Code = 'A1'");
        // By the stored 50, or by the 12 received, 7 packs would pass. Counted from the lines, 12
        // - 6 = 6 are left, which is also the number the refusal names.
        const Outcome refused = save(card({returned("A1", "B1", 7, 0)}));
        QVERIFY(refused.refusal() && !refused.saved());
        QCOMPARE(refused.refusal()->text, purchasing::shortageText(6));
        QVERIFY(save(card({returned("A1", "B1", 6, 0)})).saved());
        // The save has also replaced the wrong stored figure: it now shows 0, not 50 less the 6
        // returned.
        QCOMPARE(batchPacks("A1", "B1"), 0);
    }

    void theSaveWritesTheReturnAndTakesTheStockOut() {
        batchOfTenPlusTwo("A1", "B1");
        batchOfTenPlusTwo("A2", "B7");
        // The three rows differ in user or desk, so a clean-up that looked at just one of the two
        // would remove too many.
        conn().execute("insert into TempPR (sno, code, UID, compN) values (1, 'A1', 4, 'DESK1'), (1, 'A1', 4, 'DESK2'), (1, 'A1', 5, 'DESK1')");
        // The first line is 3 x 81.00 = 243.00 after its discount, with the bonus pack free; the
        // second is 2 x 90.00 = 180.00.
        const Outcome result = save(card({returned("A1", "B1", 3, 1, "90", 10), returned("A2", "B7", 2, 0, "90")}));
        QVERIFY(result.saved());
        const purchasing::SavedPurchase saved = *result.saved();
        QCOMPARE(saved.token.size(), 20);
        // The header must carry the number and the token the save gave back, because the lines and
        // the journal are tied to the return by them.
        db::Result h = conn().query("select Crd, RNDT, SID, RefNO, CompN, UID, dat from PRetM");
        QVERIFY(h.next());
        QCOMPARE(h.value(0).toLongLong(), saved.card);
        QCOMPARE(h.value(1).toString(), saved.token);
        QCOMPARE(h.value(2).toInt(), Supplier);
        QCOMPARE(h.value(3).toString(), QStringLiteral("0"));
        QCOMPARE(h.value(4).toString(), QStringLiteral("DESK1"));
        QCOMPARE(h.value(5).toInt(), 4);
        QCOMPARE(db::toDate(h.value(6)), ui::Clock::today());

        db::Result l = conn().query("select sno, CODE, Batch, Qty, Bon, Cost, Net, Crd, RNDT, Expiry from PReturn order by sno");
        // The unit cost spreads the discounted trade price over paid and bonus packs: 81 x 3 / 4.
        const QList<QVariantList> expected{{1, "A1", "B1", 3, 1, 60.75, "243.00"}, {2, "A2", "B7", 2, 0, 90.0, "180.00"}};
        for (const QVariantList &e : expected) {
            QVERIFY(l.next());
            // Each value is converted to a fixed type before the comparison, so the type a
            // database driver happens to return does not matter.
            QCOMPARE((QVariantList{l.value(0).toInt(), l.value(1).toString(), l.value(2).toString(), l.value(3).toInt(), l.value(4).toInt(),
                                   l.value(5).toDouble(), db::Money::fromVariant(l.value(6)).toString()}),
                     e);
            QCOMPARE(l.value(7).toLongLong(), saved.card);
            QCOMPARE(l.value(8).toString(), saved.token);
            QCOMPARE(db::toDate(l.value(9)), QDate(2027, 6, 30));
        }
        // Paid and bonus packs both leave the batch: 12 - 3 - 1 = 8.
        QCOMPARE(batchPacks("A1", "B1"), 8);
        // The item's own stock follows as well as the batch's: 12 - 2 = 10 for the second item.
        QCOMPARE(conn().scalar("select Qty + Bonus from Stock where Code = 'A2'").toInt(), 10);
        // The posted amount is the sum over both lines, 243.00 + 180.00.
        QCOMPARE(saved.posted, money("423"));
        // This user's work lines on this desk are gone; another desk's and another user's stay.
        QCOMPARE(conn().scalar("select count(*) from TempPR where UID = 4 and compN = 'DESK1'").toInt(), 0);
        QCOMPARE(count("TempPR"), 2);
    }

    void theJournalPairPerMode_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("debited");
        QTest::addColumn<QString>("debitText");
        QTest::addColumn<QString>("creditText");
        QTest::addColumn<QString>("runningBalance");
        // A cash return leaves the supplier's debt alone, so the debit line carries no running
        // balance.
        QTest::newRow("on cash") << int(PaymentMode::Cash) << frame::CashAccount << "Cash Debited for purchase Return R.Crd  # "
                                 << "Purch Return Credited for Cash R.Crd  # " << "0.00";
        // The debit line's running balance is what is still owed after the return: 500 - 120 =
        // 380.
        QTest::newRow("on debit") << int(PaymentMode::Credit) << frame::PayableAccount << "Acc Payable Debited for Purch Return R.Crd  # "
                                  << "Purch Return of goods Credited for Acc Payable R.Crd  # " << "380.00";
    }
    void theJournalPairPerMode() {
        QFETCH(int, mode);
        QFETCH(int, debited);
        QFETCH(QString, debitText);
        QFETCH(QString, creditText);
        QFETCH(QString, runningBalance);
        batchOfTenPlusTwo();
        // The supplier is owed 500 for an earlier card.
        conn().execute("insert into AccTransactions (AccTID, PerID, RNDT, LOC, CR, DR) values (104, ?, 'OPENING', 8, 500, 0)", {Supplier});
        // One pack at 120 without discount, so the journal amount can be read straight from the
        // price.
        const Outcome result = save(card({returned("A1", "B1", 1, 0, "120")}, PaymentMode(mode)));
        QVERIFY(result.saved());
        const purchasing::SavedPurchase saved = *result.saved();
        // The return's journal: the debit line first, with the supplier as party; the supplier's
        // serial and running balance on the debit line only.
        const QString crd = QString::number(saved.card);
        // Selecting by the token leaves out the opening entry and shows the return's own two
        // lines. Each names the other's account, and the debit equals the credit.
        QCOMPARE(testsupport::postings("RNDT = ?", {saved.token},
                                       {"AccTID", "RefID", "PerID", "RSNO", "LOC", "RNDT", "DR", "CR", "CSum", "Description", "PRNo", "UID"}),
                 QStringList({testsupport::posted({debited, frame::PurchasesAccount, Supplier, Supplier, frame::Loc::PurchaseReturn, saved.token,
                                                   "120.00", "0.00", runningBalance, debitText + crd, "000", 4}),
                              testsupport::posted({frame::PurchasesAccount, debited, Supplier, 0, frame::Loc::PurchaseReturn, saved.token,
                                                   "0.00", "120.00", "0.00", creditText + crd, "000", 4})}));
        // The balance is recomputed inside the save: a return on debit lowers what is owed.
        const db::Money owed = mode == int(PaymentMode::Credit) ? money("380") : money("500");
        QCOMPARE(saved.balance, owed);
        // The stored balance must agree with the one handed back, or a screen would show a
        // different debt from the supplier's record.
        QCOMPARE(db::Money::fromVariant(conn().scalar("select Balance from Supplier where SID = ?", {Supplier})), owed);
    }

    void theTotalIsPostedInWholeUnits_data() {
        QTest::addColumn<QString>("net");
        QTest::addColumn<QString>("posted");
        QTest::newRow("a half goes up") << "1199.50" << "1200.00";
        QTest::newRow("below a half goes down") << "1199.49" << "1199.00";
    }
    void theTotalIsPostedInWholeUnits() {
        QFETCH(QString, net);
        QFETCH(QString, posted);
        batchOfTenPlusTwo();
        // A single pack without discount makes the price typed here the total of the return.
        const Outcome saved = save(card({returned("A1", "B1", 1, 0, qPrintable(net))}));
        QVERIFY(saved.saved());
        QCOMPARE(saved.saved()->posted.toString(), posted);
        QCOMPARE(testsupport::postings({"AccTID", "DR", "CR"}), QStringList({testsupport::posted({frame::PayableAccount, posted, "0.00"}),
                                                                           testsupport::posted({frame::PurchasesAccount, "0.00", posted})}));
        // Just the posting is rounded. The line keeps its cents, so 1199.50 stays in PReturn while
        // 1200.00 goes to the journal.
        QCOMPARE(db::Money::fromVariant(conn().scalar("select Net from PReturn")).toString(), db::Money::fromString(net).toString());
    }

    // What the supplier is owed moved since the screen showed it (a card and a payment posted at
    // other desks, one of them in cents): the return is saved, and the running balance it writes
    // and the balance it stores are the journal's with it, not the figure shown.
    void aBalanceMovedElsewhereIsTheJournals_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("owed");          // credited by the card before
        QTest::addColumn<QString>("runningBalance"); // CSum of the return's line on the title
        QTest::addColumn<QString>("balance");        // stored and given back, whole units
        // Owed 1215.00, paid 1000.00, returned 81.00: 1215 - 1000 - 81 = 134.
        QTest::newRow("on debit") << int(PaymentMode::Credit) << "1215.00" << "134.00" << "134.00";
        // The running balance keeps the 40 cents, while the balance stored with the supplier is in
        // whole units.
        QTest::newRow("on debit, owed in cents") << int(PaymentMode::Credit) << "1215.40" << "134.40" << "134.00";
        // The 81.00 comes back in cash, so the debt stays at 1215 - 1000 = 215 and the cash line
        // has no running balance.
        QTest::newRow("on cash") << int(PaymentMode::Cash) << "1215.00" << "0.00" << "215.00";
    }
    void aBalanceMovedElsewhereIsTheJournals() {
        QFETCH(int, mode);
        QFETCH(QString, owed);
        QFETCH(QString, runningBalance);
        QFETCH(QString, balance);
        batchOfTenPlusTwo();
        // Both entries go straight into the journal, and the supplier's stored balance stays at 0.
        // A save that started from the stored figure would miss them.
        conn().execute("insert into AccTransactions (AccTID, PerID, RNDT, LOC, CR, DR) values (104, ?, 'CARD', 8, ?, 0)",
                       {Supplier, money(qPrintable(owed)).toVariant()});
        conn().execute("insert into AccTransactions (AccTID, PerID, RNDT, LOC, CR, DR) values (104, ?, 'PAYMENT', 9, 0, 1000)", {Supplier});
        const Outcome result = save(card({returned("A1", "B1", 1, 0, "90", 10)}, PaymentMode(mode)));
        // On a failure the message shows the refusal's text, which may be read just when there is
        // a refusal.
        QVERIFY2(result.saved(), result.refusal() ? qPrintable(result.refusal()->text) : "not saved");
        QCOMPARE(result.saved()->posted.toString(), QStringLiteral("81.00"));
        // The debit line is the one with the running balance, and its account depends on how the
        // return is settled.
        const int title = mode == int(PaymentMode::Credit) ? frame::PayableAccount : frame::CashAccount;
        QCOMPARE(testsupport::postings("RNDT = ? and AccTID = ?", {result.saved()->token, title}, {"DR", "CSum"}),
                 QStringList{testsupport::posted({"81.00", runningBalance})});
        QCOMPARE(result.saved()->balance.toString(), balance);
        QCOMPARE(db::Money::fromVariant(conn().scalar("select Balance from Supplier where SID = ?", {Supplier})).toString(), balance);
        QCOMPARE(count("PRetM"), 1);
        QCOMPARE(batchPacks("A1", "B1"), 11);
    }

    void aFailureAfterTheLinesLeavesNothing() {
        batchOfTenPlusTwo();
        conn().execute("insert into TempPR (sno, code, UID, compN) values (1, 'A1', 4, 'DESK1')");
        // Makes the journal insert fail, at a point where the header and the lines have already
        // been written, so they have to be undone.
        testsupport::failInsertsWhen(QStringLiteral("AccTransactions"), QStringLiteral("new.LOC = 10"));
        // The failure must reach the caller as an exception and not pass for a refusal, which
        // would mean that the return itself was at fault.
        QVERIFY_THROWS_EXCEPTION(db::Error, save(card({returned("A1", "B1", 4, 0)})));
        QCOMPARE(count("PRetM"), 0);
        QCOMPARE(count("PReturn"), 0);
        QCOMPARE(count("AccTransactions"), 0);
        // The user's work line is still there, so clearing the work lines belongs to the same
        // transaction and the return can be saved again.
        QCOMPARE(count("TempPR"), 1);
        QCOMPARE(batchPacks("A1", "B1"), 12);
        // Paid packs alone, hence 10 where the batch count above, with the bonus, gives 12.
        QCOMPARE(conn().scalar("select Qty from Stock where Code = 'A1'").toInt(), 10);
    }

    // Desk 1 has returned the last packs held (the others went to a point) but not yet
    // committed when desk 2 saves one more: desk 2 waits for the batch and is then refused.
    void twoDesksCannotReturnTheSamePacks() {
        batchOfTenPlusTwo();
        // Leaves 12 - 6 = 6 packs, which desk 1 takes in full with 4 paid and 2 bonus.
        stocktest::issue(1, "A1", "B1", 6);
        rebuild("A1", "B1");
        bool firstSaved = false;
        // Empty until desk 2 has finished its save, so the check for a value below must come
        // before the outcome is read.
        std::optional<Outcome> second;
        // Desk 2 saves over the connection it is given; on the main one it would be inside desk
        // 1's own work and would not have to wait. The result tells whether it did wait.
        const bool blocked = testsupport::raceTwoDesks(
            [&] { firstSaved = bool(save(card({returned("A1", "B1", 4, 2)})).saved()); },
            [&](db::Connection &other) { second = purchasing::savePurchaseReturn(card({returned("A1", "B1", 1, 0)}), ctx(), other); });
        QVERIFY(firstSaved);
        QVERIFY2(blocked, "desk 2 never waited for desk 1");
        QVERIFY(second.has_value());
        QVERIFY(second->refusal());
        // Zero shows that desk 2 counted after desk 1 had committed. A count taken before the wait
        // would have found 6 packs and let the return through.
        QCOMPARE(second->refusal()->text, purchasing::shortageText(0));
        QCOMPARE(count("PRetM"), 1);
        QCOMPARE(batchPacks("A1", "B1"), 0);
    }
};

// Runs the class as a program of its own, so its database and session are not shared with the
// other test classes.
QTEST_MAIN(TestPurchaseReturn)
#include "tst_purchasereturn.moc"
