// What the issue points keep per item, as the issue-point item card uses it: the points a user
// may work on, loading and saving one point's row with its refusals and pack rules, the batch
// prices written to the three tables, and the card's read kept past the screen's own writes.
#include <QTest>

#include "stores/pointstockstore.h"
#include "support/otherdesk.h"
#include "support/stockfixtures.h"
#include "support/testdb.h"

using namespace stocktest;
using stores::PointItemEdit;
using stores::PointStockStore;

namespace {

// An edit that saveItem accepts as it stands; each test changes only the boxes it is about. The
// pack of 12 differs on purpose from the 10 that most rows here are made with, so a saved pack can
// be told from a kept one.
PointItemEdit rowEdit(int point, const QString &code = QStringLiteral("A")) {
    PointItemEdit e;
    e.point = point;
    e.code = code;
    e.name = QStringLiteral("Amoxil");
    e.retail = QStringLiteral("120.50");
    e.location = QStringLiteral("Shelf 4");
    e.minQty = QStringLiteral("6");
    e.pack = QStringLiteral("12");
    return e;
}

// A missing row gives an empty list, which compares unequal to any list of values. Retail is
// turned into whole cents so that 120.50 is compared exactly as 12050.
QVariantList pointRowValues(int point, const QString &code = QStringLiteral("A")) {
    db::Result r = conn().query("select Pack, Retail, MinQty, Location from StockIssued where IssID = ? and Code = ?", {point, code});
    if (!r.next()) return {};
    return {r.value(0).toInt(), qint64(db::Money::fromVariant(r.value(1)).cents()), r.value(2).toInt(), r.value(3).toString()};
}

}  // namespace

class TestPointStockStore : public QObject {
    Q_OBJECT

private slots:
    // Runs before each data row, which is what allows the tests to count rows over whole tables
    // without a condition.
    void init() { testdb::fresh(); }

    // A point is listed only when both rights of its pair are held, and the pairs differ: save and
    // edit for points 1 and 3, edit and delete for point 2.
    void pointsByRights_data() {
        using frame::Right;
        QTest::addColumn<QList<Right>>("granted");
        QTest::addColumn<QList<int>>("points");
        QTest::newRow("none") << QList<Right>{} << QList<int>{};
        QTest::newRow("pharmacy save and edit") << QList<Right>{Right::PharmacySave, Right::PharmacyEdit} << QList<int>{1};
        QTest::newRow("pharmacy edit alone") << QList<Right>{Right::PharmacyEdit} << QList<int>{};
        QTest::newRow("laboratory edit and delete") << QList<Right>{Right::LaboratoryEdit, Right::LaboratoryDelete} << QList<int>{2};
        QTest::newRow("collection save and edit") << QList<Right>{Right::LabCollectionSave, Right::LabCollectionEdit} << QList<int>{3};
        // The rights are granted from the last point to the first, so the expected 1, 2, 3 shows
        // that the list has its own order and does not follow the grants.
        QTest::newRow("all three, in order")
            << QList<Right>{Right::LabCollectionEdit, Right::LabCollectionSave, Right::LaboratoryDelete, Right::LaboratoryEdit, Right::PharmacyEdit,
                            Right::PharmacySave}
            << QList<int>{1, 2, 3};
    }
    void pointsByRights() {
        QFETCH(QList<frame::Right>, granted);
        QFETCH(QList<int>, points);
        frame::RightFlags rights;
        for (frame::Right r : granted) rights.set(r, true);
        const QList<stores::PointEntry> entries = stores::allowedPoints(rights);
        QList<int> got;
        for (const stores::PointEntry &e : entries) got << e.point;
        QCOMPARE(got, points);
        // The entry text is matched by point number, not by place in the list: a list holding only
        // point 2 must show names[1].
        const QStringList names{"1     Pharmacy", "2     Laboratory", "3     Lab Collection"};
        for (const stores::PointEntry &e : entries) QCOMPARE(e.entry, names[e.point - 1]);
    }

    // Loose units are counted against the pack size, so once any have moved at a point its pack
    // may no longer change. Whole packs alone leave it free, even when they were both sold and
    // returned.
    void packLock_data() {
        QTest::addColumn<QString>("movement");
        QTest::addColumn<bool>("locked");
        QTest::newRow("nothing yet") << "" << false;
        QTest::newRow("a loose-unit sale") << "sale units" << true;
        QTest::newRow("a loose-unit sale return") << "return units" << true;
        QTest::newRow("whole-pack sales and returns") << "sale packs" << false;
        QTest::newRow("loose units consumed at the point") << "consume units" << true;
        QTest::newRow("whole packs consumed at the point") << "consume packs" << false;
        QTest::newRow("loose units consumed at another point") << "consume units elsewhere" << false;
        QTest::newRow("loose units opened with at the point") << "opening units" << true;
        QTest::newRow("another item's loose-unit sale") << "other sale units" << false;
    }
    void packLock() {
        QFETCH(QString, movement);
        QFETCH(bool, locked);
        item("A");
        // The row starts with a pack of 10 and rowEdit types 12, so the value stored at the end
        // tells whether the lock held.
        pointRow(1, "A", 10);
        if (movement == "sale units") sale("A", "B1", 0, 3);
        if (movement == "return units") sale("A", "B1", 0, 2, true);
        if (movement == "sale packs") {
            sale("A", "B1", 2, 0);
            sale("A", "B1", 1, 0, true);
        }
        // The four packs are issued to the point before anything is consumed there, so the point
        // has stock to take the units from.
        if (movement == "consume units") {
            issue(1, "A", "B1", 4);
            consume(1, "A", "B1", 0, 5);
        }
        if (movement == "consume packs") {
            issue(1, "A", "B1", 4);
            consume(1, "A", "B1", 2, 0);
        }
        if (movement == "consume units elsewhere") {
            // Point 2 gets its own row, so the movement there is a complete one and still must not
            // lock point 1.
            pointRow(2, "A", 10);
            issue(2, "A", "B1", 4);
            consume(2, "A", "B1", 0, 5);
        }
        // An opening in loose units locks the pack with no document at all, so the lock cannot be
        // decided from document lines alone.
        if (movement == "opening units") conn().execute("update StockIssued set OpUnit = 3 where IssID = 1");
        if (movement == "other sale units") sale("Z", "B1", 0, 3);
        PointStockStore store;
        QCOMPARE(store.packLocked(1, "A"), locked);
        // A locked pack keeps its value whatever the box says.
        QCOMPARE(store.saveItem(rowEdit(1)), std::nullopt);
        // Saving with a locked pack is not refused: saveItem returns no refusal and the other
        // boxes are saved, while the typed 12 is dropped and the row stays at 10.
        QCOMPARE(pointRowValues(1).value(0).toInt(), locked ? 10 : 12);
    }

    void packBox_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("pack");
        QTest::newRow("empty") << "" << 1;
        QTest::newRow("zero") << "0" << 1;
        QTest::newRow("twelve") << "12" << 12;
        QTest::newRow("blanks") << "  " << 1;
    }
    // An empty, blank or zero box becomes 1, so the pack that is stored can be divided by and
    // multiplied with.
    void packBox() {
        QFETCH(QString, typed);
        QFETCH(int, pack);
        QCOMPARE(PointStockStore::packFromText(typed), pack);
    }

    void refusals_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("field");  // the box the card goes back to
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("no code") << "code" << "txtCode" << "Enter Item Code please" << "Code";
        QTest::newRow("no name") << "name" << "txtName" << "Enter Item Name please" << "Name";
        QTest::newRow("no retail") << "retail" << "txtRetail" << "Enter Item Retail price please" << "Retail";
        QTest::newRow("retail 0") << "retail 0" << "txtRetail" << "Enter Item Retail price please" << "Retail";
        QTest::newRow("no row at this point") << "point 2" << "txtCode" << "Item Not found. Please add the item in StockIssued card first."
                                              << "New Item";
    }
    // Each row spoils one thing in an edit that would otherwise be saved, so the refusal can only
    // come from that one thing.
    void refusals() {
        QFETCH(QString, change);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, title);
        item("A");
        pointRow(1, "A", 10);
        PointItemEdit e = rowEdit(1);
        if (change == "code") e.code.clear();
        if (change == "name") e.name.clear();
        if (change == "retail") e.retail.clear();
        // A retail of zero is refused in the same words as an empty box, so the check is on the
        // amount and not just on the text.
        if (change == "retail 0") e.retail = QStringLiteral("0.00");
        // Only point 1 has a row for A. Saving at point 2 must refuse and not make the row.
        if (change == "point 2") e.point = 2;
        const QVariantList before = pointRowValues(1);
        const auto refusal = PointStockStore().saveItem(e);
        // QVERIFY leaves the test when there is no refusal, which guards the dereferences that
        // follow.
        QVERIFY(refusal);
        QCOMPARE(refusal->field, field);
        QCOMPARE(refusal->text, text);
        QCOMPARE(refusal->title, title);
        // A refusal must come before anything is written. The row is compared with its values from
        // before the call, and the row count shows that none was added.
        QCOMPARE(pointRowValues(1), before);
        QCOMPARE(intAt("select count(*) from StockIssued"), 1);
    }

    void loadAndSaveOnTheSamePoint() {
        item("A");
        pointRow(1, "A", 10, 0, 0, "At the pharmacy");
        pointRow(2, "A", 20, 0, 0, "At the laboratory");
        // The null location is there to be read back as "..", and the quantity of 3 belongs to
        // point 2 alone, so a load from the wrong point would show.
        conn().execute("update StockIssued set Location = null, Qty = 3 where IssID = 2");
        PointStockStore store;
        // The code is asked for in small letters although the row holds "A"; the load has to find
        // it all the same.
        const auto loaded = store.loadItem(2, "a");
        QVERIFY(loaded);
        QCOMPARE(loaded->name, QStringLiteral("At the laboratory"));
        QCOMPARE(loaded->pack, 20);
        QCOMPARE(loaded->qty, qint64(3));
        QCOMPARE(loaded->location, QStringLiteral(".."));
        // No row at the point gives nullopt, not an item with empty fields.
        QCOMPARE(store.loadItem(3, "A"), std::nullopt);

        PointItemEdit e = rowEdit(2);
        // An emptied location and a pack of 0 are both accepted and replaced on saving: the row
        // ends with ".." and a pack of 1. The location is therefore stored in the same form in
        // which a null one is loaded.
        e.location.clear();
        e.pack = QStringLiteral("0");
        QCOMPARE(store.saveItem(e), std::nullopt);
        QCOMPARE(pointRowValues(2), (QVariantList{1, qint64(12050), 6, QStringLiteral("..")}));
        // The same item at point 1 keeps its own pack, retail, minimum and location, so the save
        // must select its row by point as well as by code.
        QCOMPARE(pointRowValues(1), (QVariantList{10, qint64(0), 0, QStringLiteral("ABC")}));
    }

    void batchPriceGoesToTheThreeTables() {
        item("A");
        item("B");
        for (const char *b : {"B1", "B2"}) batch("A", b);
        batch("B", "B1");
        for (int point : {1, 2}) pointRow(point, "A");
        pointRow(1, "B");
        // The price is given for one batch but reaches further: the item's Stock row and its rows
        // at both points take it too. In BatchExpiry only A's B1 changes; A's B2 and the B1 of
        // item B stay as they were, so the batch is matched by item and batch number together.
        PointStockStore().saveBatchPrice("A", "B1", db::Money::fromCents(15050), db::Money::fromCents(12000), frame::Shown::typedAlone());
        QCOMPARE(intAt("select count(*) from Stock where Retail = 150.5 and Cost = 120"), 1);
        QCOMPARE(intAt("select count(*) from StockIssued where Code = 'A' and Retail = 150.5 and Cost = 120"), 2);
        QCOMPARE(intAt("select count(*) from BatchExpiry where Retail = 150.5 and Cost = 120"), 1);
        QCOMPARE(intAt("select count(*) from BatchExpiry where Code = 'A' and Batch = 'B1' and Retail = 150.5"), 1);
        QCOMPARE(intAt("select count(*) from StockIssued where Code = 'B' and Retail = 0"), 1);
    }

    // The card names the item as its batch list showed it: another desk's deleting it and making
    // another under its code meanwhile refuses the price, naming both, and writes nothing; a
    // rename is the same item, priced.
    void aBatchPriceLandsOnlyOnTheItemShown_data() {
        QTest::addColumn<bool>("madeAnew");  // else renamed
        QTest::addColumn<QString>("refusal");  // empty: saved
        QTest::newRow("made anew") << true << "Item A Amoxil 250 was deleted at another desk; A is now Panadol. Nothing was saved.";
        QTest::newRow("renamed") << false << QString();
    }
    void aBatchPriceLandsOnlyOnTheItemShown() {
        QFETCH(bool, madeAnew);
        QFETCH(QString, refusal);
        item("A", "Amoxil 250");
        batch("A", "B1");
        // The read is taken before the other desk acts. It is what lets the save tell a renamed
        // item from a new one under the same code, since in both cases the name in the table no
        // longer matches the one shown.
        const frame::RecordRead read = frame::RecordRead::of(PointStockStore::batchPriceRecord("A", "B1"));
        testsupport::atOtherDesk([&](db::Connection &c) {
            if (madeAnew) {
                c.execute("delete from Stock where Code = 'A'");
                // The new item takes the code A again, so a search by code alone would find a row
                // and price the wrong item.
                c.execute("insert into Stock (Code, Name, cmp, PType, OpQty, OpBonus, Qty, Bonus, MinQty, ReqQty) "
                          "values ('A', 'Panadol', 1, 1, 0, 0, 0, 0, 0, 0)");
            } else {
                c.execute("update Stock set Name = 'Amoxil 500' where Code = 'A'");
            }
        });
        // The name passed is the one the card showed, "Amoxil 250", even in the renamed case,
        // where the table already holds "Amoxil 500". That mismatch by itself must not refuse the
        // price.
        const std::optional<frame::Refusal> refused =
            PointStockStore().saveBatchPrice("A", "B1", db::Money::fromCents(15050), db::Money::fromCents(12000), frame::Shown::as("Amoxil 250"), read);
        if (refusal.isEmpty()) {
            QVERIFY2(!refused, qPrintable(refused ? refused->text : QString()));
            QCOMPARE(intAt("select count(*) from BatchExpiry where Code = 'A' and Batch = 'B1' and Retail = 150.5"), 1);
            // The renamed case ends here; what follows applies only to a refused save.
            return;
        }
        QVERIFY(refused);
        QCOMPARE(refused->text, refusal);
        QCOMPARE(refused->field, QStringLiteral("txtBRetail"));
        QCOMPARE(refused->meanwhile, frame::Meanwhile::NamedGone);
        // The refusal covers all the tables at once: neither the new item under A nor the batch
        // may have taken the price.
        QCOMPARE(intAt("select count(*) from Stock where Retail = 150.5"), 0);
        QCOMPARE(intAt("select count(*) from BatchExpiry where Retail = 150.5"), 0);
    }

    void batchPricesListOnlyBatchesInStock() {
        item("A");
        batch("A", "B1");
        batch("A", "B2");
        pointRow(1, "A", 10, 0, 0, "Amoxil 250");
        pointBatch(1, "A", "B1", 0, 3);
        pointBatch(1, "A", "B2");
        // The fixtures give their quantities as openings, so the current units are copied from
        // them here. B1 then has 3 units and no packs, which is enough to be in stock, while B2
        // has nothing and is left out.
        conn().execute("update BatchExpIssued set Units = OpUnit");
        QCOMPARE(conn().query(PointStockStore::batchPrices("amox")).rows().size(), 1);
        QCOMPARE(conn().query(PointStockStore::batchPrices("250")).rows().size(), 0);  // the name must start with the text
    }

    // The card reads item A at point 2; a batch price or a typed minimum is then written by the
    // same screen. Its read follows a write of its own row (the code as the database tells codes
    // apart), so that its save of a location goes through; a write of another row leaves the read
    // alone; a row another desk changed first stays a change, and the card's save refuses it.
    void theCardsReadFollowsItsScreensOwnWrites_data() {
        QTest::addColumn<QString>("write");
        QTest::addColumn<QString>("cardCode");
        // The price cases give 0 here, as a batch price goes to every point and the value is not
        // used.
        QTest::addColumn<int>("writtenPoint");  // of the minimum typed
        QTest::addColumn<bool>("otherDeskFirst");
        QTest::addColumn<bool>("written");
        QTest::newRow("a batch price of its item") << "price" << "A" << 0 << false << true;
        QTest::newRow("a batch price, its code typed in small letters") << "price" << "a" << 0 << false << true;
        // The card shows C while the price is written for A, so the card's row is not touched and
        // its read must stay as it was.
        QTest::newRow("a batch price of another item") << "price" << "C" << 0 << false << false;
        QTest::newRow("a minimum of its row") << "minimum" << "A" << 2 << false << true;
        QTest::newRow("a minimum of the item at another point") << "minimum" << "A" << 1 << false << false;
        // The required quantity is written to the card's own row and still does not count as a
        // change to follow, so the row alone does not decide; the column does too.
        QTest::newRow("a required quantity of its row, no column of the card's") << "required" << "A" << 2 << false << false;
        QTest::newRow("a batch price after another desk's location") << "price" << "A" << 0 << true << false;
        QTest::newRow("a minimum after another desk's location") << "minimum" << "A" << 2 << true << false;
    }
    void theCardsReadFollowsItsScreensOwnWrites() {
        QFETCH(QString, write);
        QFETCH(QString, cardCode);
        QFETCH(int, writtenPoint);
        QFETCH(bool, otherDeskFirst);
        QFETCH(bool, written);
        for (const char *code : {"A", "C"}) {
            item(code);
            batch(code, "B1");
            for (int point : {1, 2}) pointRow(point, code);
        }
        // All rows start with the same retail and location, so any difference found later comes
        // from a write made in this test.
        conn().execute("update StockIssued set Retail = 50, Location = 'Shelf 1'");
        // The card's read comes before both the other desk's save and the screen's own write;
        // otherwise it would already contain them and there would be nothing to follow or refuse.
        frame::RecordRead read = frame::RecordRead::of(PointStockStore::record(2, cardCode));
        // The other desk saves through the same store class on its own connection. Its edit
        // repeats the retail of 50 and the minimum of 0 that the row holds, so the location is the
        // change that the card's save must later name. The negation checks that this save itself
        // was not refused.
        if (otherDeskFirst)
            QVERIFY(!testsupport::atOtherDesk([](db::Connection &c) {
                PointItemEdit moved = rowEdit(2);
                moved.retail = QStringLiteral("50");
                moved.minQty = QStringLiteral("0");
                moved.pack = QStringLiteral("1");
                moved.location = QStringLiteral("Shelf 9");
                // The other desk needs a read of its own, taken through its connection, for its
                // save to be accepted.
                moved.read = frame::RecordRead::of(PointStockStore::record(2, "A"), c);
                return PointStockStore(c).saveItem(moved);
            }));
        // The store is handed a pointer to this object and updates it in place: the read moves
        // forward and written turns true when the screen's write touched what the card had read.
        stores::CardRead card{read};
        PointStockStore store;
        if (write == QLatin1String("price")) {
            QCOMPARE(store.saveBatchPrice("A", "B1", db::Money::fromCents(12000), db::Money::fromCents(9000), frame::Shown::typedAlone(), {}, &card), std::nullopt);
        } else {
            // The grid writes by the row's serial number, so the SNO is looked up for the point of
            // the case. That can be the card's row at point 2 or the same item's row at point 1.
            store.setMinimum(intAt("select SNO from StockIssued where IssID = ? and Code = 'A'", {writtenPoint}),
                             write == QLatin1String("required") ? stores::MinimumColumn::ReqQty : stores::MinimumColumn::MinQty, 7, &card);
        }
        // After another desk's change this stays false even though the screen's write did land on
        // the card's row. Moving the read forward then would take in the other desk's location and
        // hide it from the check in saveItem.
        QCOMPARE(card.written, written);

        // The card's save of a location, with the retail and minimum as it shows them after the write.
        PointItemEdit e = rowEdit(2, cardCode);
        // The boxes are filled from the row as it is after the write. Saving rowEdit's own retail
        // of 120.50 would overwrite the batch price of 120 that is checked at the end.
        const std::optional<stores::PointItem> shown = store.loadItem(2, cardCode);
        QVERIFY(shown);
        e.retail = shown->retail.toString();
        e.minQty = QString::number(shown->minQty);
        e.pack = QStringLiteral("1");
        e.location = QStringLiteral("Rack 7");
        // The read kept in the card is used, not the variable it was made from, since only the
        // card's copy follows the screen's write.
        e.read = card.read;
        const std::optional<frame::Refusal> refused = store.saveItem(e);
        if (otherDeskFirst) {
            QVERIFY(refused);
            QCOMPARE(refused->meanwhile, frame::Meanwhile::Changed);
            QVERIFY2(refused->text.contains(QStringLiteral("Location")), qPrintable(refused->text));
            // The refused save must leave the other desk's location in place.
            QCOMPARE(intAt("select count(*) from StockIssued where IssID = 2 and Code = 'A' and Location = 'Shelf 9'"), 1);
            return;
        }
        QCOMPARE(refused, std::nullopt);
        // The case typed in small letters is looked up in capitals, as the rows were made, and
        // must have been saved to that same row.
        QCOMPARE(pointRowValues(2, cardCode.toUpper()).value(3), QVariant(QStringLiteral("Rack 7")));
        // The other tab's write is kept beside the card's.
        if (write == QLatin1String("price")) QCOMPARE(intAt("select count(*) from StockIssued where IssID = 2 and Code = 'A' and Retail = 120"), 1);
        else QCOMPARE(intAt(write == QLatin1String("required") ? "select ReqQty from StockIssued where IssID = ? and Code = 'A'"
                                                                : "select MinQty from StockIssued where IssID = ? and Code = 'A'",
                            {writtenPoint}),
                      7);
    }

    void minimumGridCells() {
        item("A");
        pointRow(2, "A");
        PointStockStore store;
        // There is a single row, so the queries in this test need no condition.
        const int sno = intAt("select SNO from StockIssued");
        // The two columns are set to different values, 3 and 30, so that a write to the wrong one
        // would show.
        store.setMinimum(sno, stores::MinimumColumn::MinQty, 3);
        store.setMinimum(sno, stores::MinimumColumn::ReqQty, 30);
        QCOMPARE(intAt("select MinQty from StockIssued"), 3);
        QCOMPARE(intAt("select ReqQty from StockIssued"), 30);
        // Both columns are emptied first, because only missing quantities are filled; each must
        // become 0 and not stay null.
        conn().execute("update StockIssued set MinQty = null, ReqQty = null");
        store.fillMissingQuantities();
        QCOMPARE(intAt("select count(*) from StockIssued where MinQty = 0 and ReqQty = 0"), 1);
    }
};

// The guiless main makes a core application only, so these tests run without a display.
QTEST_GUILESS_MAIN(TestPointStockStore)
#include "tst_pointstockstore.moc"
