// The stock movement totals kept by the database's triggers, against the same sums added up
// line by line, after every kind of document, edit, delete, voucher moved to another point,
// table cleared, refresh and upgrade; and the recounts that read them.
#include <QTest>

#include "frame/core/modules.h"
#include "platform/db/transaction.h"
#include "purchasing/purchasereturn.h"
#include "purchasing/purchasesave.h"
#include "sales/saleinvoice.h"
#include "sales/salereturn.h"
#include "stores/movementtotals.h"
#include "stores/pointvouchersave.h"
#include "stores/quantityprocs.h"
#include "stores/quantityrefresh.h"
#include "support/salefixtures.h"
#include "support/savecontext.h"
#include "support/stockfixtures.h"
#include "support/stockmoves.h"
#include "support/testdb.h"

using namespace stocktest;

namespace {

// Chooses between the two SQL dialects below: trigger names, DROP TRIGGER syntax and the way a
// table is emptied all differ by backend.
bool onServer() { return conn().backend() == db::Backend::Postgres; }

qint64 numberOf(const char *sql) { return conn().scalar(QString::fromLatin1(sql)).toLongLong(); }

// Items A and C (and "a" typed in lower case on some lines), two batches, points 1 and 2,
// and lines of every kind: with a batch, without one (Null), with an empty batch, without a code.
void documents() {
    // Has to run first, because the inserts that follow attach their lines to vouchers it creates:
    // the lowest IssNo at point 1, and invoice 1.
    everyKindOfDocument(true);
    // Lines a batch recount never sees, and one no recount sees.
    conn().execute("insert into IssueDet (sno, Code, name, Batch, Qty, IssNo) select 2, 'A', 'Item', null, 2, min(IssNo) from IssueM where IssID = 1");
    // An empty batch is a different key from a Null one. The totals store both as '' and tell them
    // apart by Batched, which is 0 for Null and 1 otherwise.
    conn().execute("insert into Invoice (SNO, RNDT, Code, Name, Batch, Qty, Units, Pack, InvNo) values (9, 'X', 'C', 'Item', '', 1, 3, 10, 1)");
    // The line without a code belongs to no item, so its 50 packs must appear in no total. The
    // large count makes a slip easy to see.
    conn().execute("insert into Purchase (sno, RNDT, CODE, name, Batch, Qty, Bon, Crd) values (9, 'X', null, 'Item', 'B1', 50, 5, 1)");
}

// Empties a table as the data clearing would: with TRUNCATE on the server, a delete without a
// condition on SQLite (which has no truncate).
void clear(const QString &table) {
    // TRUNCATE does not fire DELETE triggers in PostgreSQL, so this path checks something a plain
    // delete would not. The table name is pasted into the text because an identifier cannot be
    // bound as a parameter.
    if (onServer()) conn().executeDirect(QStringLiteral("TRUNCATE %1").arg(table));
    else conn().execute(QStringLiteral("delete from %1").arg(table));
}

// The issue lines' triggers: per statement on the server, per row on SQLite.
QStringList lineTriggers() {
    const QString stem = QStringLiteral("StockMoves_IssueDet");
    // The insert trigger must stay first in both lists: the "update database" step takes first()
    // and expects the upgrade to report having created it.
    return onServer() ? QStringList{stem + "_inserted", stem + "_updated", stem + "_deleted"} : QStringList{stem + "_ins", stem + "_upd", stem + "_del"};
}

void dropLineTriggers() {
    // PostgreSQL names a trigger together with its table, so the ON clause is required there,
    // while SQLite does not accept one. IF EXISTS lets this run when an earlier step has already
    // dropped a trigger.
    for (const QString &name : lineTriggers())
        conn().executeDirect(onServer() ? QStringLiteral("DROP TRIGGER IF EXISTS %1 ON IssueDet").arg(name) : QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(name));
}

// Builds a purchase line with the same expiry and trade price each time. Only the retail price is
// left to the caller among the prices, so a test can tell from the stored price which of several
// lines for one batch was applied last.
purchasing::PurchaseLine bought(const QString &code, const QString &batch, int qty, int bonus, const QString &retail) {
    purchasing::PurchaseLine l;
    l.code = code;
    l.name = QStringLiteral("Item");
    l.batch = batch;
    l.expiry = QDate(2030, 6, 15);
    l.retail = db::Money::fromString(retail);
    l.tradePrice = db::Money::fromString(QStringLiteral("8"));
    l.qty = qty;
    l.bonus = bonus;
    return l;
}

}  // namespace

// Each test writes documents, then compares stockmoves::kept(), what the triggers hold, with
// stockmoves::fromLines(), the same figures summed afresh. Expected numbers are written out by
// hand only where saved quantities or recounts are checked.
class TestMovementTotals : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and again before every data row, so dropped
    // triggers or spoilt totals from one row cannot reach the next.
    void init() { testdb::fresh(); }

    // Each row is a list of steps run in order. A step is plain SQL unless it starts with "clear "
    // or is one of the words that totalsEqualTheLines() recognises, so a new keyword needs a
    // branch there or it will be executed as SQL.
    void totalsEqualTheLines_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("documents saved") << QStringList{};
        // A changed code must take the count off the old item and add it to the new one. Setting
        // the code to null takes the line out of the totals altogether.
        QTest::newRow("codes changed") << QStringList{"update IssueDet set Code = 'C' where Qty = 6", "update Purchase set CODE = 'c' where Qty = 20",
                                                      "update Invoice set Code = 'C' where Units = 13", "update ConsumeDet set Code = null where Units = 4"};
        // Going from a named batch to Null or to '' changes the key and not the count, so the old
        // key must lose exactly what the new one gains.
        QTest::newRow("batches changed") << QStringList{"update Invoice set Batch = 'B2' where Units = 7", "update Purchase set Batch = null where Qty = 7",
                                                        "update IssueDet set Batch = '' where Qty = 4", "update IssRetDet set Batch = 'b2'"};
        QTest::newRow("counts changed") << QStringList{"update Purchase set Qty = Qty + 3, Bon = 7", "update ConsumeDet set Units = 9, Qty = null",
                                                       "update InvoiceR set Units = Units + 1", "update IssueDet set Qty = 0 where Qty = 5"};
        // The line tables hold no point of their own; it comes from the voucher header. Changing
        // IssNo or CSNo can therefore move a line's count from one point to another with code,
        // batch and quantity untouched.
        QTest::newRow("line moved to another voucher")
            << QStringList{"update IssueDet set sno = 5, IssNo = (select max(IssNo) from IssueM where IssID = 2) where Qty = 6",
                           "update ConsumeDet set sno = 5, CSNo = (select min(CSNo) from ConsM) where Units = 2"};
        QTest::newRow("lines deleted") << QStringList{"delete from Invoice where Code = 'a'", "delete from PReturn", "delete from IssueDet where Qty = 4",
                                                      "delete from ConsumeDet where Qty = 1"};
        // Here only headers are updated, so triggers on the line tables alone would miss the
        // change. A null IssID leaves the return lines with no point to count under.
        QTest::newRow("voucher moved to another point") << QStringList{"update IssueM set IssID = 3 where IssID = 2", "update ConsM set IssID = 1 where CSNo = (select min(CSNo) from ConsM)",
                                                                      "update IssRM set IssID = null"};
        QTest::newRow("voucher renumbered") << QStringList{"update IssueM set IssNo = IssNo + 100 where IssID = 1"};
        QTest::newRow("vouchers deleted") << QStringList{"delete from IssRM", "delete from IssueM where IssID = 2", "delete from ConsM"};
        // Until header 900 exists its lines have no point. When it arrives with IssID 2, both
        // earlier lines must be picked up together: 8 + 1 = 9 packs of C, batch B2, at point 2.
        QTest::newRow("voucher written after its lines")
            << QStringList{"insert into IssueDet (sno, Code, name, Batch, Qty, IssNo) values (1, 'C', 'Item', 'B2', 8, 900)",
                           "insert into IssueDet (sno, Code, name, Batch, Qty, IssNo) values (2, 'C', 'Item', 'B2', 1, 900)",
                           "insert into IssueM (IssNo, IssDate, IssID, UID) values (900, '2024-05-07', 2, 1)"};
        // Several rows of one statement can share a key, and PostgreSQL refuses an ON CONFLICT DO
        // UPDATE that touches the same row twice, so they must be summed first. The first two
        // Invoice rows are one item and batch in different case: together 1 pack and 5 units.
        QTest::newRow("many lines in one insert")
            << QStringList{"insert into IssueDet (sno, Code, name, Batch, Qty, IssNo) select sno + 10, Code, name, Batch, Qty + 1, IssNo from IssueDet",
                           "insert into Invoice (SNO, RNDT, Code, Name, Batch, Qty, Units, Pack, InvNo) values (1, 'M', 'A', 'Item', 'B1', 1, 2, 10, 1), "
                           "(2, 'M', 'a', 'Item', 'b1', 0, 3, 10, 1), (3, 'M', 'A', 'Item', null, 1, 0, 10, 1), (4, 'M', 'A', 'Item', '', 2, 0, 10, 1), "
                           "(5, 'M', null, 'Item', 'B1', 5, 5, 10, 1), (6, 'M', 'C', 'Item', 'B2', 0, 0, 10, 1)",
                           "insert into Purchase (sno, RNDT, CODE, name, Batch, Qty, Bon, Crd) select sno + 10, RNDT, CODE, name, Batch, Qty, Bon, Crd from Purchase"};
        // One statement both takes from and adds to the same keys as A and C change places; the
        // else branch also gives code A to a line that had none. The rename and "Qty = Qty" fire
        // the update triggers but must leave the totals as they were.
        QTest::newRow("many lines updated at once")
            << QStringList{"update IssueDet set Code = case when Code = 'A' then 'C' else 'A' end", "update Invoice set Units = Units + 1, Batch = upper(Batch)",
                           "update Purchase set name = 'Renamed'", "update ConsumeDet set Qty = coalesce(Qty, 0) + 1, sno = CSNo + 100, CSNo = (select max(CSNo) from ConsM)",
                           "update IssRetDet set Qty = Qty"};
        // 3 - IssID turns 1 into 2 and 2 into 1, so each point gives up its issues and receives
        // the other's within a single update.
        QTest::newRow("vouchers of two points swapped at once") << QStringList{"update IssueM set IssID = 3 - IssID", "update ConsM set IssID = 1"};
        // Uses an ordinary delete on both backends, unlike the "clear" rows after it, which
        // truncate on the server.
        QTest::newRow("line tables emptied") << QStringList{"delete from Purchase", "delete from IssueDet", "delete from Invoice"};
        QTest::newRow("tables cleared") << QStringList{"clear Purchase", "clear IssRetDet", "clear InvoiceR", "clear ConsumeDet"};
        QTest::newRow("voucher table cleared") << QStringList{"clear IssueM"};
        QTest::newRow("totals spoilt, then refreshed") << QStringList{"spoil", "refresh"};
        QTest::newRow("totals spoilt, then refilled") << QStringList{"spoil", "refill"};
        QTest::newRow("triggers lost, then the database updated") << QStringList{"lose triggers", "update database"};
        QTest::newRow("an earlier build's row trigger, then the database updated") << QStringList{"earlier row trigger", "update database"};
    }

    void totalsEqualTheLines() {
        QFETCH(QStringList, steps);
        documents();
        // Without this check, two empty sets of totals would compare equal and the test would pass
        // having proved nothing.
        QVERIFY(!stockmoves::fromLines().isEmpty());
        for (const QString &step : steps) {
            // "clear " is six characters long, so mid(6) leaves just the table name.
            if (step.startsWith(QLatin1String("clear "))) clear(step.mid(6));
            else if (step == "spoil") {
                // The damage takes three forms: wrong figures, a missing row for item C at point
                // 1, and a surplus row for Z. A repair that only corrected existing rows would
                // fail on the last two.
                conn().execute("update StockMoveTotals set Qty = Qty + 5, Bon = Bon - 1");
                conn().execute("update PointMoveTotals set Units = Units + 2 where IssID = 2");
                conn().execute("delete from PointMoveTotals where IssID = 1 and Code = 'C'");
                conn().execute("insert into PointMoveTotals (IssID, Code, Batch, Batched, Qty, Units) values (1, 'Z', '', 0, 4, 4)");
                // Confirms that the comparison notices the damage; otherwise the repair step could
                // pass by doing nothing.
                QVERIFY(stockmoves::kept() != stockmoves::fromLines());
            } else if (step == "refresh") {
                stores::refreshMainStoreQuantities();
                // The spoilt point rows belong to points 1 and 2, so both are refreshed as well as
                // the main store.
                for (int point : {1, 2}) stores::refreshPointQuantities(point);
            } else if (step == "refill") stores::refillMovementTotals();
            else if (step == "lose triggers") {
                // The triggers go first and the totals are emptied after, so the upgrade has to
                // rebuild the figures from the lines as well as recreate the triggers. The 3 packs
                // issued next are known only from their line.
                dropLineTriggers();
                conn().execute("delete from StockMoveTotals");
                conn().execute("delete from PointMoveTotals");
                issue(2, "C", "B2", 3);  // written while nothing keeps the totals
            } else if (step == "earlier row trigger") {
                // The server's totals were once kept row by row under the names SQLite still
                // uses; an upgrade must not leave such a trigger counting beside the new ones.
                if (!onServer()) QSKIP("SQLite keeps its row triggers");
                // Removes the trigger that lineTriggers() lists first, so the following "update
                // database" step has something to create and report.
                conn().executeDirect("DROP TRIGGER StockMoves_IssueDet_inserted ON IssueDet");
                // Issues leave the main store, so the count goes in negated: a line of 6 adds -6.
                // A Null quantity counts as 0, and a line without a code inserts nothing.
                conn().executeDirect("CREATE OR REPLACE FUNCTION StockMoves_IssueDet() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                                     "INSERT INTO StockMoveTotals (Code, Batch, Batched, Qty, Bon) SELECT NEW.Code, coalesce(NEW.Batch, ''), "
                                     "CASE WHEN NEW.Batch IS NULL THEN 0 ELSE 1 END, -coalesce(NEW.Qty, 0), 0 WHERE NEW.Code IS NOT NULL "
                                     "ON CONFLICT (Code, Batch, Batched) DO UPDATE SET Qty = StockMoveTotals.Qty + excluded.Qty; RETURN NULL; END $$");
                // No line is written between this and the upgrade, so a leftover trigger would
                // show only in the closing issue of 2 packs, which would then be taken off twice,
                // as 4.
                conn().executeDirect("CREATE TRIGGER StockMoves_IssueDet_ins AFTER INSERT ON IssueDet FOR EACH ROW EXECUTE FUNCTION StockMoves_IssueDet()");
            } else if (step == "update database") {
                QVERIFY(frame::createOrUpgradeDatabase(conn()).createdTriggers.contains(lineTriggers().first()));
                // A second run straight after must create nothing, which shows that the upgrade
                // recognises its own triggers and can be repeated.
                QCOMPARE(frame::createOrUpgradeDatabase(conn()).createdTriggers, QStringList());
            } else conn().execute(step);
        }
        // Both sides are read once, so the failure message prints the same values that were
        // compared.
        const stockmoves::ByKey lines = stockmoves::fromLines(), kept = stockmoves::kept();
        QVERIFY2(lines == kept, qPrintable(QStringLiteral("lines: ") + stockmoves::show(lines) + QStringLiteral("\nkept:  ") + stockmoves::show(kept)));
        // The triggers keep working on what was left.
        issue(2, "A", "B2", 2);
        sale("c", "b1", 1, 1);
        QCOMPARE(stockmoves::kept(), stockmoves::fromLines());
    }

    // Documents saved whole whose lines name an item or a batch more than once, in either case:
    // each document's lines go in together, and the totals still equal the lines. A purchase's
    // batch named twice keeps one row, numbered after the item's batches, with the later line's
    // prices, and the item the last line's; an issue makes the point rows it lacks once.
    void documentsOfManyLinesKeepTheTotals() {
        twoItemsAtTwoPoints();
        item("D");
        conn().execute("insert into Supplier (SID, Name, Address) values (7, 'Supplier', '.')");
        const frame::SaveContext ctx = testsupport::saveContext(1, "DESK-1", QDateTime(QDate(2024, 5, 10), QTime(10, 0)), 1);
        // A/B1 arrives as 20 and then 5 at retail 11 and 12, and A/N1 as 4 and then 1 at 13 and
        // 16. The last line for item A is therefore the N1 line at 16.
        purchasing::PurchaseCard card{"7", "R1", purchasing::PaymentMode::Credit,
                                      {bought("A", "B1", 20, 2, "11"), bought("a", "b1", 5, 0, "12"), bought("A", "N1", 4, 0, "13"),
                                       bought("C", "B1", 7, 1, "14"), bought("D", "B1", 30, 0, "15"), bought("a", "n1", 1, 1, "16")}};
        // The purchase is saved first because the issues below hand out batch N1 and item D, which
        // come in with it.
        QVERIFY(purchasing::savePurchase(card, ctx, conn()).saved());
        const stores::PointVoucher toPoint1{.point = 1, .date = QDate(2024, 5, 11), .lines = {{"A", "Item", "B1", 3}, {"a", "Item", "b1", 2}, {"C", "Item", "B1", 1}}};
        QVERIFY(stores::saveStockIssue(toPoint1, ctx, conn()).saved());
        const stores::PointVoucher toPoint2{.point = 2, .date = QDate(2024, 5, 11),
                                    .lines = {{"A", "Item", "N1", 2}, {"D", "Item", "B1", 4}, {"d", "Item", "b1", 1}, {"a", "Item", "n1", 1}}};
        QVERIFY(stores::saveStockIssue(toPoint2, ctx, conn()).saved());
        QVERIFY(stores::saveIssueReturn({.point = 2, .date = QDate(2024, 5, 12), .lines = {{"D", "Item", "B1", 1}, {"d", "Item", "B1", 1}}}, ctx, conn()).saved());
        // On debit.
        QVERIFY(purchasing::savePurchaseReturn({"7", "R2", purchasing::PaymentMode::Credit, {bought("A", "B1", 1, 0, "11"), bought("a", "B1", 1, 0, "11")}},
                                               ctx, conn())
                    .saved());
        // The sale and its return take their save context from the session instead of ctx, so the
        // sign-in has to come before them.
        saletest::signInAtCounter();
        const qint64 pid = saletest::patient("Amina");
        saletest::visit(pid, "202405-00001", saletest::OutPatient);
        sales::SaleDocument sold;
        sold.pid = pid;
        sold.prNo = "202405-00001";
        sold.lines = {saletest::line("A", "B1", 1, 0), saletest::line("a", "b1", 0, 3), saletest::line("C", "B1", 0, 2)};
        QVERIFY(sales::SaveSaleInvoice(sold, frame::SaveContext::fromSession(), conn()).saved());
        // The same document is reused with new lines, so the return keeps the patient and visit
        // number of the sale.
        sold.lines = {saletest::line("a", "B1", 0, 1), saletest::line("A", "b1", 0, 1)};
        QVERIFY(sales::SaveSaleReturn(sold, frame::SaveContext::fromSession(), conn()).saved());

        const stockmoves::ByKey lines = stockmoves::fromLines(), kept = stockmoves::kept();
        QVERIFY2(lines == kept, qPrintable(QStringLiteral("lines: ") + stockmoves::show(lines) + QStringLiteral("\nkept:  ") + stockmoves::show(kept)));
        QCOMPARE(intAt("select count(*) from BatchExpiry where Code = 'A' and Batch = 'N1'"), 1);
        // A already has B1 and B2, so N1 takes number 3. D had no batch before, so its first one
        // takes number 1.
        QCOMPARE(intAt("select SNO from BatchExpiry where Code = 'A' and Batch = 'N1'"), 3);
        QCOMPARE(intAt("select SNO from BatchExpiry where Code = 'D' and Batch = 'B1'"), 1);
        QCOMPARE(saletest::moneyAt("select Retail from BatchExpiry where Code = 'A' and Batch = 'N1'"), QStringLiteral("16.00"));
        QCOMPARE(saletest::moneyAt("select Retail from BatchExpiry where Code = 'A' and Batch = 'B1'"), QStringLiteral("12.00"));
        QCOMPARE(saletest::moneyAt("select Retail from Stock where Code = 'A'"), QStringLiteral("16.00"));
        // 25 bought, 5 issued to point 1 and 2 sent back to the supplier leave 18. The counter
        // sale is not in the sum, because it draws on the point's stock.
        QCOMPARE(intAt("select Qty from BatchExpiry where Code = 'A' and Batch = 'B1'"), 20 + 5 - 3 - 2 - 1 - 1);
        QCOMPARE(intAt("select count(*) from StockIssued where IssID = 2 and Code = 'D'"), 1);
        QCOMPARE(intAt("select count(*) from BatchExpIssued where IssID = 2 and Code = 'A'"), 3);  // B1, B2 and the new N1
        QCOMPARE(intAt("select SNO from BatchExpIssued where IssID = 2 and Code = 'A' and Batch = 'N1'"), 3);
        // Two lines issue 4 + 1 and two lines return 1 + 1, leaving 3. Dropping either repeated
        // line would give a different figure.
        QCOMPARE(intAt("select Qty from BatchExpIssued where IssID = 2 and Code = 'D' and Batch = 'B1'"), 4 + 1 - 1 - 1);
    }

    // A save that fails after its lines were written takes its totals with it.
    void aRolledBackSaveLeavesNoTotals() {
        documents();
        const stockmoves::ByKey before = stockmoves::kept();
        {
            // Nothing commits tx before the block closes, so the issue and the sale are undone
            // together with whatever the triggers added for them.
            db::Transaction tx(conn());
            issue(2, "A", "B1", 9);
            sale("C", "B2", 2, 0);
            // Shows that the totals did move inside the transaction; if they had not, the
            // comparison after it would hold even with no triggers at all.
            QVERIFY(stockmoves::kept() != before);
        }
        QCOMPARE(stockmoves::kept(), before);
    }

    // The recounts read opening plus totals: what they write equals the figure added up from
    // the lines, whether an item's lines are few or many.
    void recountsReadTheTotals() {
        documents();
        // Odd turns sell B1 and even turns B2, so each batch gets 20 sales of 3 units, 120 units
        // in all.
        for (int i = 0; i < 40; ++i) sale("A", i % 2 ? "B1" : "B2", 0, 3);
        const qint64 saleUnits = 7 + 13 - 5 + 40 * 3, salePacks = 1;
        stores::ChkQtyIssue({.ITC = "A", .Isid = 1});
        stores::ChkQtyIssueBatch({.ITC = "A", .Isid = 1, .BTC = "B2"});
        stores::UpdateQty({.ITC = "A"});
        stores::UpdateBatchQtyM({.ITC = "A", .BTC = "B2"});
        // Point 1: issues 6 + 3 + 2 (no batch) packs, less the sales, 10 units to a pack.
        const stores::PointQuantity point = stores::inWholePacks(6 + 3 + 2 - salePacks, -saleUnits, 10);
        QCOMPARE(intAt("select Qty from StockIssued where IssID = 1 and Code = 'A'"), int(point.packs));
        QCOMPARE(intAt("select Units from StockIssued where IssID = 1 and Code = 'A'"), int(point.units));
        // Batch B2 at point 1: issued 3, sold 13 units and 20 x 3.
        const stores::PointQuantity batch = stores::inWholePacks(3, -(13 + 20 * 3), 10);
        QCOMPARE(intAt("select Qty from BatchExpIssued where IssID = 1 and Code = 'A' and Batch = 'B2'"), int(batch.packs));
        QCOMPARE(intAt("select Units from BatchExpIssued where IssID = 1 and Code = 'A' and Batch = 'B2'"), int(batch.units));
        // Main store: 20 + 10 bought, 1 returned, 6 + 3 + 2 + 4 issued, 1 returned from a point.
        QCOMPARE(intAt("select Qty from Stock where Code = 'A'"), 20 + 10 - 1 - 6 - 3 - 2 - 4 + 1);
        QCOMPARE(intAt("select Bonus from Stock where Code = 'A'"), 2 + 1 - 1);
        QCOMPARE(intAt("select Qty from BatchExpiry where Code = 'A' and Batch = 'B2'"), 10 - 1 - 3);
        // The number of rows depends on the distinct batches and not on how many lines were
        // written, so 40 more sales and lines typed as "a" add none.
        QCOMPARE(numberOf("select count(*) from StockMoveTotals where Code = 'A'"), qint64(3));  // B1, B2, no batch
    }
};

// Runs on a QCoreApplication, so no display is needed. The .moc include after it is required
// because a class with Q_OBJECT is defined in this .cpp.
QTEST_GUILESS_MAIN(TestMovementTotals)
#include "tst_movementtotals.moc"
