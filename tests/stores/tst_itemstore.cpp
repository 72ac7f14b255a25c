// The main-store item master as the main item card uses it: saving with its refusals and
// without ever overwriting another item, deleting with its refusals, the code proposal, the
// searches, the reporting tab's statement and the expiry alert days.
#include <QTest>


#include "frame/data/mainwindowstore.h"
#include "stores/itemprices.h"
#include "stores/itemstore.h"
#include "support/stockfixtures.h"
#include "support/deskrace.h"
#include "support/testdb.h"

using namespace stocktest;
using stores::ItemStore;
using stores::StockItemEdit;

// Lets a whole report choice travel as one QTest column: addColumn and QFETCH pass values through
// QVariant, which needs the type registered. It stands outside the unnamed namespace because the
// macro specializes a Qt template and must be at global scope, ahead of its first use in
// stockReport_data.
Q_DECLARE_METATYPE(stores::StockReportChoice)

namespace {

// An entry that passes every check of saveItem, so a test spoils one box and sees that box's
// refusal alone. The blanks around the name are there on purpose: the stored name must come back
// trimmed. The prices agree with each other: 100 less 10% is 90, and 90 less 5% is 85.5. Packing
// stays unset, and company 7 has to exist, which init() sees to.
StockItemEdit panadol(const QString &code = QStringLiteral("P500")) {
    StockItemEdit e;
    e.code = code;
    e.name = QStringLiteral("  Panadol 500mg ");
    e.retail = QStringLiteral("100");
    e.companyDiscount = QStringLiteral("10");
    e.tradePrice = QStringLiteral("90");
    e.extraDiscount = QStringLiteral("5");
    e.cost = QStringLiteral("85.5");
    e.salesTax = QStringLiteral("1.25");
    e.company = 7;
    e.companySerial = 3;
    e.type = stores::ProductType::SehatCard;
    return e;
}

// Keeps the order in which the statement returns its rows, so comparing the result with a list
// checks the sorting as well as the selection.
QStringList codes(const db::Statement &s) {
    QStringList out;
    db::Result r = conn().query(s);
    const int column = r.record().indexOf("Code");
    while (r.next()) out << r.value(column).toString();
    return out;
}

}  // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name without the suffix, which then runs once for each row.
class TestItemStore : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test and again before each row of a data-driven one, so no row sees what an
    // earlier one stored. The two companies are the ones the entries and fixtures below refer to
    // by number.
    void init() {
        testdb::fresh();
        company(7, "Getz Pharma");
        company(8, "Abbott");
    }

    void newItemStartsWithNothing() {
        ItemStore store;
        StockItemEdit e = panadol();
        e.packing.clear();
        // The empty second argument says that no item is loaded, so this is a new item. An empty
        // result means that it was saved; otherwise the refusal comes back.
        QCOMPARE(store.saveItem(e, {}), std::nullopt);
        db::Result r = conn().query("select Name, Packing, Retail, CDisc, TP, Disc, Cost, Stax, cmp, CmpSNO, PType, OpQty, OpBonus, Qty, Bonus, MinQty "
                                    "from Stock where Code = 'P500'");
        QVERIFY(r.next());
        QCOMPARE(r.value("Name").toString(), QStringLiteral("Panadol 500mg"));
        QCOMPARE(r.value("Packing").toString(), QStringLiteral("1x1"));
        QCOMPARE(db::Money::fromVariant(r.value("Retail")), db::Money::fromUnits(100));
        QCOMPARE(r.value("CDisc").toDouble(), 10.0);
        // Money is compared in whole cents, so 85.5 must be exactly 8550, with no tolerance for a
        // rounding difference.
        QCOMPARE(db::Money::fromVariant(r.value("Cost")), db::Money::fromCents(8550));
        QCOMPARE(db::Money::fromVariant(r.value("Stax")), db::Money::fromCents(125));
        QCOMPARE(r.value("cmp").toInt(), 7);
        QCOMPARE(r.value("CmpSNO").toInt(), 3);
        // The product type is stored as a number, and SehatCard is 2. The other tests write that
        // number straight into PType, so the enum's value must not shift.
        QCOMPARE(r.value("PType").toInt(), 2);
        for (const char *c : {"OpQty", "OpBonus", "Qty", "Bonus", "MinQty"}) QCOMPARE(r.value(c).toInt(), 0);
    }

    // The item starts under company 8 with a purchase of 12 and 3 bonus. Saving the card must
    // change the master data, work the quantities out again from the purchase, and carry name and
    // prices to the item's rows at points 1 and 3, leaving the other item's point row alone.
    void savingALoadedItemRebuildsAndCopiesToThePoints() {
        item("P500", "Old name", 8);
        item("OTHER");
        batch("P500", "B1");
        purchase("P500", "B1", 12, 3);
        pointRow(1, "P500");
        pointRow(3, "P500");
        pointRow(1, "OTHER", 1, 0, 0, "Other name");
        ItemStore store;
        QCOMPARE(store.saveItem(panadol("p500"), "P500"), std::nullopt);  // the code as typed, in another case
        // Still two items: "p500" was taken as the loaded P500 and updated it. Had letter case
        // counted, the save would have been refused or have added a third row.
        QCOMPARE(intAt("select count(*) from Stock"), 2);
        QCOMPARE(intAt("select cmp from Stock where Code = 'P500'"), 7);
        QCOMPARE(intAt("select Qty from Stock where Code = 'P500'"), 12);
        QCOMPARE(intAt("select Bonus from Stock where Code = 'P500'"), 3);
        // Both point rows must carry the new name, retail price and sales tax at once; a row that
        // missed one of them drops out of the count.
        QCOMPARE(intAt("select count(*) from StockIssued where Code = 'P500' and Name = 'Panadol 500mg' and Retail = 100 and Stax = 1.25"), 2);
        QCOMPARE(conn().scalar("select Name from StockIssued where Code = 'OTHER'").toString(), QStringLiteral("Other name"));
    }

    // Each row empties one box and those checked after it, so the refusal expected also proves the
    // order of the checks: company, code, name, trade price, cost. With "tp,cost" empty, for
    // example, the trade price is the one reported.
    void refusals_data() {
        QTest::addColumn<QString>("blank");
        QTest::addColumn<QString>("field");  // the box the card goes back to
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("company first") << "company,code,name,tp,cost" << "cboCompany" << "Enter company please" << "Company";
        QTest::newRow("then code") << "code,name,tp,cost" << "txtCode" << "Enter Item Code please" << "Code";
        QTest::newRow("then name") << "name,tp,cost" << "txtName" << "Enter Item Name please" << "Name";
        QTest::newRow("then trade price") << "tp,cost" << "txtTP" << "Enter Trade Price please" << "TP";
        QTest::newRow("then cost") << "cost" << "txtCost" << "Enter Cost Price please" << "Cost";
        QTest::newRow("blanks are empty") << "blank name" << "txtName" << "Enter Item Name please" << "Name";
    }
    void refusals() {
        QFETCH(QString, blank);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, title);
        StockItemEdit e = panadol();
        const QStringList fields = blank.split(u',');
        if (fields.contains("company")) e.company.reset();
        if (fields.contains("code")) e.code.clear();
        if (fields.contains("name")) e.name.clear();
        // The list is searched for whole entries, so "blank name" does not also set off the "name"
        // case above. A name of blanks must be refused like an empty one, which means that the
        // check looks at the trimmed text.
        if (fields.contains("blank name")) e.name = QStringLiteral("   ");
        if (fields.contains("tp")) e.tradePrice.clear();
        if (fields.contains("cost")) e.cost.clear();
        const auto refusal = ItemStore().saveItem(e, {});
        QVERIFY(refusal);
        QCOMPARE(refusal->field, field);
        QCOMPARE(refusal->text, text);
        QCOMPARE(refusal->title, title);
        // A refused save leaves nothing behind, not even a partly filled item.
        QCOMPARE(intAt("select count(*) from Stock"), 0);
    }

    void defaultsOfTheBoxes() {
        StockItemEdit e = panadol();
        e.packing = e.extraDiscount = e.salesTax = e.retail = QString();
        e.tradePrice = QStringLiteral("90");
        // Works on the entry alone, without a store or the database. Empty boxes get their
        // default, and prices already typed are written out to three decimals, so 85.5 becomes
        // "85.500". The extra discount is a percentage, and its default is a plain "0".
        const StockItemEdit d = ItemStore::withDefaults(e);
        QCOMPARE(d.packing, QStringLiteral("1x1"));
        QCOMPARE(d.extraDiscount, QStringLiteral("0"));
        QCOMPARE(d.salesTax, QStringLiteral("0.000"));
        QCOMPARE(d.retail, QStringLiteral("0.000"));
        QCOMPARE(d.tradePrice, QStringLiteral("90.000"));
        QCOMPARE(d.cost, QStringLiteral("85.500"));
    }

    // The prices the boxes work out are the cents the columns keep, halves away from zero.
    void priceArithmetic_data() {
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QString>("less");       // the price less the discount, as shown
        QTest::addColumn<QString>("grossedUp");  // the price grossed up by it, as shown; empty: none
        // Grossing up divides by what the discount leaves: 100 / 0.9 = 111.11..., kept as 111.11
        // and shown with three decimals.
        QTest::newRow("whole") << "100" << "10" << "90.000" << "111.110";
        QTest::newRow("below half a cent") << "33.33" << "12.5" << "29.160" << "38.090";   // 29.16375, 38.0914...
        QTest::newRow("exactly half a cent") << "0.05" << "50" << "0.030" << "0.100";    // 0.025 away from zero
        // The rate must not be cut to two places: 1000 x 0.999875 = 999.875, which rounds to
        // 999.88, and 1000 / 0.999875 = 1000.125..., which rounds to 1000.13. A rate of 0.01 would
        // give 999.90 and 1000.10.
        QTest::newRow("a rate to four places") << "1000" << "0.0125" << "999.880" << "1000.130";
        QTest::newRow("no discount") << "87.49" << "0" << "87.490" << "87.490";
        QTest::newRow("binary noise a double would carry") << "0.70" << "10" << "0.630" << "0.780";   // 0.7 x 0.9 = 0.63
        // Nothing is left to divide by at 100%, so there is no grossed-up price. The same holds
        // above 100%, where the price less the discount simply turns negative: 90 x -0.2 = -18.
        QTest::newRow("the whole price off") << "90" << "100" << "0.000" << "";
        QTest::newRow("more than the whole off") << "90" << "120" << "-18.000" << "";
        // Half a cent goes away from zero on the negative side too: -5.005 becomes -5.01, not
        // -5.00.
        QTest::newRow("a negative price") << "-10.01" << "50" << "-5.010" << "-20.020";   // -5.005
    }
    void priceArithmetic() {
        QFETCH(QString, price);
        QFETCH(QString, discount);
        QFETCH(QString, less);
        QFETCH(QString, grossedUp);
        const db::Money amount = db::Money::fromString(price);
        const db::Percent rate = db::Percent::fromString(discount);
        QCOMPARE(stores::priceText(stores::tradePrice(amount, rate)), less);
        // Cost from trade price is the same sum as trade price from retail, so the two must agree
        // to the cent on every row, negative results included.
        QCOMPARE(stores::costPrice(amount, rate), stores::tradePrice(amount, rate));
        const std::optional<db::Money> retail = stores::retailFromTradePrice(amount, rate);
        // An empty string stands for "no price" in the table, which keeps it apart from a price of
        // zero, shown as "0.000".
        QCOMPARE(retail ? stores::priceText(*retail) : QString(), grossedUp);
    }

    void boxesAreReadExactly_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qint64>("cents");
        QTest::newRow("plain") << "85.5" << qint64(8550);
        QTest::newRow("thousands separated") << "1,234.50" << qint64(123450);
        // The third decimal is rounded, not cut: 29.165 is 2916.5 cents and becomes 2917.
        QTest::newRow("a third decimal rounds") << "29.165" << qint64(2917);
        QTest::newRow("a leading number") << "12.5 Rs" << qint64(1250);
        // Text without a leading number reads as zero, as an empty box does, so a caller cannot
        // tell the two apart by the amount.
        QTest::newRow("none") << "Rs" << qint64(0);
        QTest::newRow("empty") << "" << qint64(0);
        // 1,000,000,000,001 cents does not fit in 32 bits, hence the qint64 column. The last cent
        // must survive the reading.
        QTest::newRow("ten thousand million and a cent") << "10000000000.01" << qint64(1000000000001);
    }
    void boxesAreReadExactly() {
        QFETCH(QString, typed);
        QFETCH(qint64, cents);
        QCOMPARE(stores::boxMoney(typed).cents(), cents);
    }

    void anExistingCodeIsRefusedWhenNoItemIsLoaded() {
        item("P500", "Someone else's item", 8);
        ItemStore store;
        // The typed code has a leading blank and a small letter, yet must be recognised as the
        // P500 already there. A plain comparison would let a second item in under what users take
        // for the same code.
        const auto refusal = store.saveItem(panadol(" p500"), {});
        QVERIFY(refusal);
        QCOMPARE(refusal->field, QStringLiteral("txtCode"));
        QVERIFY2(refusal->text.contains("p500"), qPrintable(refusal->text));
        // Loaded as another item: the same.
        QVERIFY(store.saveItem(panadol(), "OTHER"));
        // Name and company are read back to show that neither refused save touched the item that
        // owns the code.
        QCOMPARE(conn().scalar("select Name from Stock where Code = 'P500'").toString(), QStringLiteral("Someone else's item"));
        QCOMPARE(intAt("select cmp from Stock where Code = 'P500'"), 8);
    }

    // Checking for the code first and then inserting is not enough here, since desk 2 cannot see
    // desk 1's uncommitted row. Desk 2 has to wait for desk 1 and then get the ordinary refusal on
    // the code box, neither a database error nor a second item.
    void twoDesksSavingOneNewCode() {
        // Desk 1 has saved but not yet committed when desk 2 saves the same new code.
        std::optional<frame::Refusal> firstRefusal, refusal;
        const bool blocked = testsupport::raceTwoDesks(
            [&] {
                StockItemEdit e = panadol();
                e.name = QStringLiteral("Desk one");
                firstRefusal = ItemStore().saveItem(e, {});
            },
            [&](db::Connection &second) {
                StockItemEdit e = panadol();
                e.name = QStringLiteral("Desk two");
                // The store is built on the second connection. On the main one it would share desk
                // 1's transaction, and there would be no race.
                refusal = ItemStore(second).saveItem(e, {});
            });
        QCOMPARE(firstRefusal, std::nullopt);
        // Without a wait the two saves merely ran one after the other, and the refusal below would
        // prove nothing about the race.
        QVERIFY2(blocked, "desk 2 never waited for desk 1");
        QVERIFY(refusal);
        QCOMPARE(refusal->field, QStringLiteral("txtCode"));
        QCOMPARE(intAt("select count(*) from Stock"), 1);
        QCOMPARE(conn().scalar("select Name from Stock where Code = 'P500'").toString(), QStringLiteral("Desk one"));
    }

    void loadShowsTheStoredItem() {
        ItemStore store;
        QCOMPARE(store.saveItem(panadol(), {}), std::nullopt);
        // A missing extra discount must load as zero per cent, which the comparison with a default
        // Percent checks below.
        conn().execute("update Stock set Disc = null where Code = 'P500'");
        const auto loaded = store.loadItem("p500");
        QVERIFY(loaded);
        // Looked up as "p500", the item comes back with its code as stored, not as typed.
        QCOMPARE(loaded->code, QStringLiteral("P500"));
        QCOMPARE(loaded->name, QStringLiteral("Panadol 500mg"));
        QCOMPARE(loaded->tradePrice, db::Money::fromUnits(90));
        QCOMPARE(loaded->extraDiscount, db::Percent());
        QCOMPARE(loaded->companyDiscount, db::Percent::fromUnits(10));
        QCOMPARE(loaded->company, 7);
        QCOMPARE(loaded->companyName, QStringLiteral("Getz Pharma"));
        QCOMPARE(loaded->companySerial, 3);
        QCOMPARE(loaded->productType, 2);
        // A missing name loads as three dots and a missing packing as a single blank, not as empty
        // strings, so code that tests for a missing value must not rely on isEmpty().
        conn().execute("update Stock set Name = null, Packing = null");
        QCOMPARE(store.loadItem("P500")->name, QStringLiteral("..."));
        QCOMPARE(store.loadItem("P500")->packing, QStringLiteral(" "));
        QCOMPARE(store.loadItem("NONE"), std::nullopt);
    }

    void nextCodeAndSerials() {
        ItemStore store;
        QCOMPARE(store.numericSerial(), false);
        // With no items yet the proposal starts at 1.
        QCOMPARE(store.nextCode(true).proposed, QStringLiteral("1"));
        item("117");
        item("118");
        stores::NextCode next = store.nextCode(true);
        QCOMPARE(next.lastCode, QStringLiteral("118"));
        QCOMPARE(next.proposed, QStringLiteral("119"));
        // The serial proposed is one above the highest in the table and is separate from the code:
        // here the codes are at 118 whatever the serials are.
        QCOMPARE(next.sno, qint64(intAt("select max(SNO) from Stock") + 1));
        // With numeric codes switched off no code is proposed, and the user types one.
        QCOMPARE(store.nextCode(false).proposed, QString());
        store.setNumericSerial(true);
        QCOMPARE(store.numericSerial(), true);
        QCOMPARE(conn().scalar("select Valu2 from Info where SNO = 9").toString(), QStringLiteral("1"));

        // Serials run within each company: 1 for a company whose items carry none, otherwise one
        // above its highest, so 4 gives 5. Company 8 still starts at 1 after company 7 has moved
        // on.
        QCOMPARE(store.companySerial(7), 1);
        conn().execute("update Stock set cmp = 7, CmpSNO = 4 where Code = '117'");
        QCOMPARE(store.companySerial(7), 5);
        QCOMPARE(store.companySerial(8), 1);
    }

    // Every row naming the item keeps it: a document line of any kind, a formula's chemical, a
    // batch or point row holding stock (an opening too). What is its alone and holds nothing
    // goes with it, so that an item made later under the code starts with nothing.
    void deleting_data() {
        QTest::addColumn<QString>("naming");
        QTest::addColumn<bool>("refused");
        QTest::newRow("sale line") << "sale" << true;
        QTest::newRow("sale-return line") << "saleret" << true;
        QTest::newRow("purchase line") << "purchase" << true;
        QTest::newRow("purchase-return line") << "preturn" << true;
        QTest::newRow("issue line") << "issue" << true;
        QTest::newRow("issue-return line") << "issueret" << true;
        QTest::newRow("consumption line") << "consume" << true;
        QTest::newRow("formula chemical") << "formula" << true;
        QTest::newRow("batch holding stock") << "batch stock" << true;
        QTest::newRow("batch with an opening") << "batch opening" << true;
        QTest::newRow("point row holding stock") << "point stock" << true;
        QTest::newRow("point batch holding loose units") << "point batch units" << true;
        QTest::newRow("nothing: its empty rows go with it") << "" << false;
    }
    void deleting() {
        QFETCH(QString, naming);
        QFETCH(bool, refused);
        // P500 gets one empty row in each of four tables: master, batch, point and point batch.
        // OTHER gets three, with no point batch. These are the 4 and the 3 counted at the end.
        item("P500");
        batch("P500", "B1");
        pointRow(2, "P500");
        pointBatch(2, "P500", "B1");
        item("OTHER");
        batch("OTHER", "B1", 4);
        pointRow(2, "OTHER");
        if (naming == "sale") sale("P500", "B1", 1, 0);
        if (naming == "saleret") sale("P500", "B1", 0, 1, true);
        if (naming == "purchase") purchase("P500", "B1", 1, 0);
        if (naming == "preturn") purchaseReturn("P500", "B1", 1, 0);
        if (naming == "issue") issue(2, "P500", "B1", 1);
        if (naming == "issueret") issueReturn(2, "P500", "B1", 1);
        if (naming == "consume") consume(2, "P500", "B1", 0, 1);
        // The formula names the item in small letters, so the search for references must ignore
        // letter case or the item would be deleted from under the formula.
        if (naming == "formula") conn().execute("insert into TestChemicals (sno, CODE, PCode) values (1, 'GLU', 'p500')");
        // Bonus units alone are enough to keep a batch, even with no ordinary quantity.
        if (naming == "batch stock") conn().execute("update BatchExpiry set Bon = 2 where Code = 'P500'");
        if (naming == "batch opening") conn().execute("update BatchExpiry set OpQty = 3 where Code = 'P500'");
        // A negative quantity counts as stock too. A test for "greater than zero" would let this
        // row go.
        if (naming == "point stock") conn().execute("update StockIssued set Qty = -3 where Code = 'P500'");
        if (naming == "point batch units") conn().execute("update BatchExpIssued set Units = 4 where Code = 'P500'");
        // Taken before the deletion because the number differs from case to case. A refused
        // deletion must leave exactly as many.
        const int movementTotals = intAt("select count(*) from StockMoveTotals where Code = 'P500'") +
                                   intAt("select count(*) from PointMoveTotals where Code = 'P500'");
        ItemStore store;
        // The question asked beforehand and the deletion itself must give the same answer. The
        // first only asks: the item must still be there for the second.
        QCOMPARE(bool(store.deleteRefusal("P500")), refused);
        const auto refusal = store.deleteItem("P500", frame::Shown::typedAlone());
        QCOMPARE(bool(refusal), refused);
        if (refusal) {
            QCOMPARE(refusal->text, QStringLiteral("Unable to delete the Item. Some records are associated with the Code"));
            QCOMPARE(refusal->title, QStringLiteral("Can not Delete"));
        }
        const auto rowsOf = [](const QString &code) {
            return intAt("select count(*) from Stock where Code = ?", {code}) + intAt("select count(*) from BatchExpiry where Code = ?", {code}) +
                   intAt("select count(*) from StockIssued where Code = ?", {code}) + intAt("select count(*) from BatchExpIssued where Code = ?", {code});
        };
        // All or nothing: a refusal keeps all four rows, and a deletion leaves none in any of the
        // four tables.
        QCOMPARE(rowsOf(QStringLiteral("P500")), refused ? 4 : 0);
        QCOMPARE(intAt("select count(*) from StockMoveTotals where Code = 'P500'") + intAt("select count(*) from PointMoveTotals where Code = 'P500'"),
                 refused ? movementTotals : 0);
        QCOMPARE(rowsOf(QStringLiteral("OTHER")), 3);  // another item's rows stay
    }

    // Q900 "Quinine 300" was deleted with nothing to its name; an item made later under the code
    // holds nothing of it.
    void anItemMadeAgainUnderACodeStartsWithNothing() {
        item("Q900", "Quinine 300");
        batch("Q900", "K1");
        pointRow(1, "Q900", 10);
        pointBatch(1, "Q900", "K1");
        ItemStore store;
        QCOMPARE(store.deleteItem("Q900", frame::Shown::as("Quinine 300")), std::nullopt);
        StockItemEdit quinapril = panadol("Q900");
        quinapril.name = QStringLiteral("Quinapril 5");
        // Saved as a new item, which works only because the deletion removed the master row. Had
        // it stayed, the code would be refused as taken.
        QCOMPARE(store.saveItem(quinapril, {}), std::nullopt);
        QCOMPARE(intAt("select Qty + Bonus from Stock where Code = 'Q900'"), 0);
        // Left-over batch or point rows would not stop the save, but would show up as stock of the
        // new item, so each table is checked for them.
        QCOMPARE(intAt("select count(*) from BatchExpiry where Code = 'Q900'") + intAt("select count(*) from StockIssued where Code = 'Q900'") +
                     intAt("select count(*) from BatchExpIssued where Code = 'Q900'"),
                 0);
    }

    // Each item wanted has a neighbour that a wildcard reading would add: "50%" would also find
    // "500 Dextrose", and "A_B" would also find "Tab AxB". The typed text may stand anywhere in
    // the name, as "A_B" does in "Tab A_B".
    void searchesMatchTheTypedTextLiterally_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("percent sign") << "50%" << QStringList{"D50"};
        QTest::newRow("underscore") << "A_B" << QStringList{"AUB"};
        QTest::newRow("backslash") << "C\\D" << QStringList{"CD"};
        QTest::newRow("any case") << "dextrose" << QStringList{"D50", "D500"};
        QTest::newRow("a quote") << "O'" << QStringList{"OQ"};
    }
    void searchesMatchTheTypedTextLiterally() {
        QFETCH(QString, typed);
        QFETCH(QStringList, expected);
        item("D50", "50% Dextrose");
        item("D500", "500 Dextrose");
        item("AUB", "Tab A_B");
        item("AXB", "Tab AxB");
        item("CD", "Syp C\\D");
        item("OQ", "O'Neil drops");
        QCOMPARE(codes(ItemStore::itemList({.name = typed})), expected);
    }

    void itemListFilters() {
        item("A", "Alpha", 7);
        item("B", "Beta", 8);
        item("C", "Gamma", 7);
        conn().execute("update Stock set PType = 2 where Code = 'C'");
        // An unset filter does not narrow the list, and those that are set must all hold: company
        // 7 has A and C, and of these only A is of the general type.
        QCOMPARE(codes(ItemStore::itemList({})), (QStringList{"A", "B", "C"}));
        QCOMPARE(codes(ItemStore::itemList({.company = 7})), (QStringList{"A", "C"}));
        QCOMPARE(codes(ItemStore::itemList({.company = 7, .type = stores::ProductType::General})), QStringList{"A"});
        QCOMPARE(codes(ItemStore::itemList({.type = stores::ProductType::SehatCard})), QStringList{"C"});
        // Beta contains an "a" too but belongs to company 8. "amm" below is found in the middle of
        // Gamma, so this grid does not search by the start of the name.
        QCOMPARE(codes(ItemStore::minQtyGrid("a", 7)), (QStringList{"A", "C"}));
        QCOMPARE(codes(ItemStore::minQtyGrid("amm", 7)), QStringList{"C"});
    }

    // The rows are chosen for the stock that stockReport() sets up: A has 4 with a minimum of 6
    // and is of type 2, B has 5 with a minimum of 1, C has 9. A and C belong to company 7. The
    // captions are compared letter for letter, blanks included.
    void stockReport_data() {
        using stores::QtyComparison;
        using stores::ValueBasis;
        QTest::addColumn<stores::StockReportChoice>("choice");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("everything at retail") << stores::StockReportChoice{} << " Based on Retail Price,  Type: (All Items) " << QStringList{"A", "B", "C"};
        // Of company 7's items A has 4 and C has 9, so C alone is above 5. The company's number
        // does the filtering, while its entry text goes into the caption as it stands.
        QTest::newRow("a company, more than 5, at cost")
            << stores::StockReportChoice{.basis = ValueBasis::Cost, .company = 7, .companyEntry = "7      Getz Pharma", .comparison = QtyComparison::GreaterThan, .quantity = 5}
            << "Company : 7      Getz Pharma and Qty>5 Based on Cost Price,  Type: (All Items) " << QStringList{"C"};
        QTest::newRow("not equal, general, trade price")
            << stores::StockReportChoice{.basis = ValueBasis::TradePrice, .comparison = QtyComparison::NotEqualTo, .quantity = 4, .type = stores::ProductType::General}
            << " and Qty<>4 Based on Trade Price,  Type: (General Items ) " << QStringList{"B", "C"};
        // This comparison sets each item against its own minimum and needs no quantity: A passes
        // with 4 <= 6, B fails with 5 > 1.
        QTest::newRow("at or below the minimum, Sehat Card")
            << stores::StockReportChoice{.comparison = QtyComparison::MinimumQuantity, .type = stores::ProductType::SehatCard}
            << " and Qty<=Minqty Based on Retail Price,  Type: (Sehat Card Items Only) " << QStringList{"A"};
        // The limit itself is left out: C has exactly 9 and is not listed.
        QTest::newRow("less than, equal to")
            << stores::StockReportChoice{.comparison = QtyComparison::LessThan, .quantity = 9} << " and Qty<9 Based on Retail Price,  Type: (All Items) "
            << QStringList{"A", "B"};
    }
    void stockReport() {
        QFETCH(stores::StockReportChoice, choice);
        QFETCH(QString, caption);
        QFETCH(QStringList, items);
        item("A", "Alpha", 7);
        item("B", "Beta", 8);
        item("C", "Gamma", 7);
        conn().execute("update Stock set Qty = 4, MinQty = 6, PType = 2 where Code = 'A'");
        conn().execute("update Stock set Qty = 5, MinQty = 1 where Code = 'B'");
        conn().execute("update Stock set Qty = 9, Retail = 2, TP = 1.5, Cost = 1.25 where Code = 'C'");
        const reports::ReportRequest report = ItemStore::stockReport(choice);
        QCOMPARE(report.layout.name(), QStringLiteral("rptStock"));
        QCOMPARE(report.captions, (QMap<QString, QString>{{"Label14", caption}}));
        QCOMPARE(codes(report.statement), items);
        if (choice.basis == stores::ValueBasis::Cost) {
            db::Result r = conn().query(report.statement);
            QVERIFY(r.next());
            // The basis chosen decides the price behind the value: 9 x 1.25 = 11.25 at cost, where
            // retail would give 18 and the trade price 13.50. C is the single row of this report,
            // so the first record is the right one.
            QCOMPARE(db::Money::fromVariant(r.value("Net")), db::Money::fromCents(1125));
            QCOMPARE(r.value("TQty").toInt(), 9);
        }
        QCOMPARE(ItemStore::quantityComparisons(), (QStringList{"Greater than", "Less than", "Equal to", "Not Equal to", "Minimum Quantity"}));
    }

    void alertDaysAreStoredAndRecounted() {
        item("A");
        batch("A", "B1", 5, 0, QDate(2025, 3, 20));
        batch("A", "B2", 5, 0, QDate(2025, 5, 1));
        batch("A", "B3", 0, 0, QDate(2025, 3, 1));  // nothing left of it
        ItemStore store;
        // The counts below rest on the batches' quantities, so these are brought up to date before
        // any count is taken.
        store.refreshQuantities();
        store.setExpiryAlertDays(30);
        QCOMPARE(frame::MainWindowStore::expiryAlertDays(), 30);
        // A fixed day keeps the result independent of when the test runs. 30 days on is 31 March,
        // which takes in B1 alone; 90 days on is 30 May, which takes in B2 as well.
        const QDate today(2025, 3, 1);
        QCOMPARE(frame::MainWindowStore::expiringBatchCount(today.addDays(frame::MainWindowStore::expiryAlertDays())), 1);
        store.setExpiryAlertDays(90);
        QCOMPARE(frame::MainWindowStore::expiringBatchCount(today.addDays(frame::MainWindowStore::expiryAlertDays())), 2);
    }

    // Four of each item are issued to point 2, but the point rows still stand at zero. The
    // report's refresh must bring them up to date for the items it covers and leave the others.
    void expiryReportRebuildsThePointsOfItsItemsFirst() {
        item("A", "Alpha", 7);
        item("B", "Beta", 7);
        batch("A", "B1", 10, 0, QDate(2026, 2, 28));
        batch("B", "B1", 10, 0, QDate(2026, 3, 1));
        for (const char *code : {"A", "B"}) {
            pointRow(2, code, 10);
            pointBatch(2, code, "B1");
            issue(2, code, "B1", 4);
        }
        ItemStore store;
        store.refreshQuantities();
        // The cut-off is the first day of the first date's month and is itself excluded: A's batch
        // of 28 February is in, B's of 1 March is out.
        const QDate cutoff = ItemStore::expiryCutoff(QDate(2026, 3, 15), QDate(2025, 3, 15));
        QCOMPARE(cutoff, QDate(2026, 3, 1));
        store.refreshPointsOfExpiringItems(cutoff, std::nullopt);
        QCOMPARE(intAt("select Qty from StockIssued where Code = 'A'"), 4);
        QCOMPARE(intAt("select Qty from BatchExpIssued where Code = 'A'"), 4);
        // Still zero after both refreshes, which also shows that refreshQuantities() leaves the
        // point rows alone; a caller who needs them current must ask for that separately.
        QCOMPARE(intAt("select Qty from StockIssued where Code = 'B'"), 0);  // expires on the cut-off: not in the report
        const reports::ReportRequest report = ItemStore::expiryReport(cutoff, std::nullopt, "All", QDate(2026, 3, 15));
        QCOMPARE(codes(report.statement), QStringList{"A"});
        QCOMPARE(report.captions.value("Label14"), QStringLiteral("All   ( Expiry Upto : Mar-2026)"));
        // Company 8 has no items here, so its report is empty although A's batch is before the
        // cut-off.
        QCOMPARE(codes(ItemStore::expiryReport(cutoff, 8, "Abbott", QDate(2026, 3, 15)).statement), QStringList{});
    }

    void minimumGridCells() {
        item("A");
        ItemStore store;
        // A grid cell is written back by the item's serial, not by its code, so the serial is read
        // first.
        const int sno = intAt("select SNO from Stock where Code = 'A'");
        store.setMinimum(sno, stores::MinimumColumn::MinQty, 12);
        store.setMinimum(sno, stores::MinimumColumn::ReqQty, 40);
        QCOMPARE(intAt("select MinQty from Stock"), 12);
        QCOMPARE(intAt("select ReqQty from Stock"), 40);
        conn().execute("update Stock set MinQty = null, ReqQty = null, Bonus = null");
        store.fillMissingQuantities();
        // A comparison with null is never true in SQL, so the row is counted only if all three
        // columns really hold zero. Reading them with toInt() would not do, as null gives 0 there
        // too.
        QCOMPARE(intAt("select count(*) from Stock where MinQty = 0 and ReqQty = 0 and Bonus = 0"), 1);
    }
};

// Runs the tests without a GUI application, so no display is needed. The .moc file is included
// after it because a Q_OBJECT class declared in a .cpp file needs its generated code in the same
// file.
QTEST_GUILESS_MAIN(TestItemStore)
#include "tst_itemstore.moc"
