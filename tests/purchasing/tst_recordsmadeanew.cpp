// A new master takes the highest number plus one, so a master deleted from the top of its list
// gives its number (or a typed code its code) to the next one made. A desk's save names the
// record its screen showed; another desk meanwhile deletes that record and makes another under
// its number. The save lands only on the record shown: one made anew under the number is
// refused naming both, and nothing is written; one renamed since is still the record shown.
#include <QTest>

#include "accounts/partyledgerstore.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "frame/ledger/voucherposting.h"
#include "platform/ui/clock.h"
#include "purchasing/purchasesave.h"
#include "purchasing/supplieraccountstore.h"
#include "stores/pointvouchersave.h"
#include "stores/quantityprocs.h"
#include "support/otherdesk.h"
#include "support/savecontext.h"
#include "support/stockfixtures.h"
#include "support/testdb.h"

using namespace stocktest;

namespace {

const QDateTime Now(QDate(2026, 3, 10), QTime(10, 30, 15));

frame::SaveContext ctx() { return testsupport::saveContext(3, QStringLiteral("DESK-1"), Now, 2); }
db::Money units(int n) { return db::Money::fromUnits(n); }
int count(const char *sql) { return conn().scalar(QString::fromLatin1(sql)).toInt(); }

// One master a save names: how it is made, how another desk renames it or makes another under
// its key after deleting it (the same statements for each, on that desk's connection).
struct Master {
    const char *make;     // inserts the record shown: key and name bound
    const char *rename;   // name, key
    const char *remove;   // key
};

const Master Supplier{"insert into Supplier (SID, Name, Address, Balance, ACCTID) values (?, ?, 'Mall Road', 0, 104)",
                      "update Supplier set Name = ? where SID = ?", "delete from Supplier where SID = ?"};
const Master Title{"insert into AccTitles (AccTID, account_title, AccHID, account_type, isFix) values (?, ?, 5, '.', 0)",
                   "update AccTitles set account_title = ? where AccTID = ?", "delete from AccTitles where AccTID = ?"};
const Master ExpenseHead{"insert into ExpHead (EHD, HName, AccTID) values (?, ?, 138)", "update ExpHead set HName = ? where EHD = ?",
                         "delete from ExpHead where EHD = ?"};
const Master IssuePoint{"insert into IssuePoints (IssID, IssName) values (?, ?)", "update IssuePoints set IssName = ? where IssID = ?",
                        "delete from IssuePoints where IssID = ?"};
const Master Item{"insert into Stock (Code, Name, cmp, PType, OpQty, OpBonus, Qty, Bonus, MinQty, ReqQty) values (?, ?, 1, 1, 0, 0, 0, 0, 0, 0)",
                  "update Stock set Name = ? where Code = ?", "delete from Stock where Code = ?"};

// The stock the issues and purchases move: ORS (batch O1, 6 packs bought) and the point it goes to.
void storeStock() {
    item("ORS", "ORS sachets");
    batch("ORS", "O1");
    purchase("ORS", "O1", 6, 0);
    stores::UpdateQty({.ITC = "ORS"});
    stores::UpdateBatchQtyM({.ITC = "ORS", .BTC = "O1"});
    conn().execute("insert into IssuePoints (IssID, IssName) values (4, 'Ward Store')");
}

// Each save as its desk hands it over, naming its records as the screen showed them.
frame::SaveOutcome<frame::PostedVoucher> supplierVoucher() {
    frame::VoucherLine paid{frame::PayableAccount, "Account Payable", 1, "paid to Ali", units(1000), {}, "Ali"};
    paid.partyListed = "Ali";  // the supplier pick; the payable title is the desk's own caption
    frame::VoucherLine cash{frame::CashAccount, "Cash", 0, "cash", {}, units(1000)};
    cash.titleListed = "Cash";
    return purchasing::SupplierAccountStore(conn()).postVoucher({paid, cash}, ctx());
}

purchasing::PurchaseCard purchaseCard() {
    purchasing::PurchaseLine line;
    line.code = "ORS";
    line.name = line.itemShown = "ORS sachets";
    line.batch = "O2";
    line.expiry = QDate(2029, 6, 1);
    line.retail = units(12);
    line.tradePrice = units(10);
    line.qty = 5;
    purchasing::PurchaseCard card{"1", "INV-1", purchasing::PaymentMode::Credit, {line}};
    card.supplierName = "Ali";
    return card;
}

frame::SaveOutcome<frame::PostedVoucher> generalVoucher() {
    frame::VoucherLine repairs{502, "Repairs", 0, "roof", units(300), {}};
    repairs.titleListed = "Repairs";
    frame::VoucherLine cash{frame::CashAccount, "Cash", 0, "cash", {}, units(300)};
    cash.titleListed = "Cash";
    return frame::postVoucher({{repairs, cash}, {.location = frame::Loc::GeneralVoucher}}, ctx(), conn());
}

frame::SaveOutcome<frame::PostedVoucher> expenseVoucher() {
    frame::VoucherLine fuel{frame::SalaryExpenseAccount, "Salary Expense", 1, "fuel", units(50), {}, "Fuel"};
    fuel.titleListed = "Salary Expense";
    fuel.partyListed = "Fuel";
    frame::VoucherLine cash{frame::CashAccount, "Cash", 0, "cash", {}, units(50)};
    cash.titleListed = "Cash";
    return accounts::ExpenseHeadStore(conn()).postVoucher({fuel, cash}, ctx());
}

frame::SaveOutcome<stores::SavedVoucher> stockIssue() {
    stores::VoucherLine line{"ORS", "ORS sachets", "O1", 2};
    line.itemShown = "ORS sachets";
    return stores::saveStockIssue({.point = 4, .date = Now.date(), .lines = {line}, .pointName = "Ward Store"}, ctx(), conn());
}

// What each save writes: nothing of it must be there after a refusal.
int journalLines() { return count("select count(*) from AccTransactions"); }
int purchases() { return count("select count(*) from PurchM") + count("select count(*) from Purchase"); }
int issues() { return count("select count(*) from IssueM") + count("select count(*) from IssueDet") + count("select count(*) from StockIssued"); }

}  // namespace

class TestRecordsMadeAnew : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        testsupport::sessionElsewhere();
        ui::Clock::fix(Now);
    }
    void cleanupTestCase() { ui::Clock::fix({}); }
    void init() { testdb::fresh(); }

    void aSaveLandsOnlyOnTheRecordItsScreenShowed_data() {
        QTest::addColumn<QString>("save");
        QTest::addColumn<QString>("named");      // which master of the save the other desk works on
        QTest::addColumn<bool>("madeAnew");      // else renamed
        QTest::addColumn<QString>("refusal");    // empty: saved
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("line");
        const auto both = [](const QString &shown, const QString &key, const QString &now) {
            return shown + " was deleted at another desk; " + key + " is now " + now + ". Nothing was saved.";
        };
        struct Row {
            const char *save, *named, *shown, *key, *now, *field;
            int line;
        };
        const Row rows[] = {
            {"supplier voucher", "supplier", "Supplier 1 Ali", "1", "Bashir", "Combo1", 0},
            {"purchase", "supplier", "Supplier 1 Ali", "1", "Bashir", "Text1", -1},
            {"purchase", "item", "Item ORS ORS sachets", "ORS", "Oral salts", "txtCode", 0},
            {"general voucher", "title", "Account title 502 Repairs", "502", "Rent", "Combo2", 0},
            {"expense voucher", "expense head", "Expense head 1 Fuel", "1", "Stationery", "Combo1", 0},
            {"stock issue", "issue point", "Issue point 4 Ward Store", "4", "Theatre Store", "Combo1", -1},
            {"stock issue", "item", "Item ORS ORS sachets", "ORS", "Oral salts", "txtCode", 0},
        };
        for (const Row &r : rows) {
            const QString name = QStringLiteral("%1, its %2").arg(r.save, r.named);
            QTest::addRow("%s made anew", qPrintable(name)) << r.save << r.named << true << both(r.shown, r.key, r.now) << r.field << r.line;
            QTest::addRow("%s renamed", qPrintable(name)) << r.save << r.named << false << QString() << QString() << -1;
        }
    }
    void aSaveLandsOnlyOnTheRecordItsScreenShowed() {
        QFETCH(QString, save);
        QFETCH(QString, named);
        QFETCH(bool, madeAnew);
        QFETCH(QString, refusal);
        QFETCH(QString, field);
        QFETCH(int, line);
        struct Shown {
            const Master *master;
            QVariant key;
            QString name, now;
        };
        const QMap<QString, Shown> shown{{"supplier", {&Supplier, 1, "Ali", "Bashir"}},
                                         {"title", {&Title, 502, "Repairs", "Rent"}},
                                         {"expense head", {&ExpenseHead, 1, "Fuel", "Stationery"}},
                                         {"issue point", {&IssuePoint, 4, "Ward Store", "Theatre Store"}},
                                         {"item", {&Item, "ORS", "ORS sachets", "Oral salts"}}};
        storeStock();
        for (const QString &m : {"supplier", "title", "expense head"})
            conn().execute(QString::fromLatin1(shown[m].master->make), {shown[m].key, shown[m].name});

        const Shown &other = shown[named];
        testsupport::atOtherDesk([&](db::Connection &desk) {
            if (madeAnew) {
                desk.execute(QString::fromLatin1(other.master->remove), {other.key});
                desk.execute(QString::fromLatin1(other.master->make), {other.key, other.now});
            } else {
                desk.execute(QString::fromLatin1(other.master->rename), {other.now, other.key});
            }
        });

        const QMap<QString, std::function<int()>> written{{"supplier voucher", journalLines}, {"general voucher", journalLines},
                                                          {"expense voucher", journalLines}, {"purchase", purchases}, {"stock issue", issues}};
        const int before = written[save]();
        std::optional<frame::Refusal> refused;
        bool saved = false;
        const auto take = [&](const auto &outcome) {
            if (outcome.refusal()) refused = *outcome.refusal();
            saved = outcome.isSaved();
        };
        if (save == "supplier voucher") take(supplierVoucher());
        else if (save == "purchase") take(purchasing::savePurchase(purchaseCard(), ctx(), conn()));
        else if (save == "general voucher") take(generalVoucher());
        else if (save == "expense voucher") take(expenseVoucher());
        else take(stockIssue());

        if (refusal.isEmpty()) {
            QVERIFY2(saved, qPrintable(refused ? refused->text : QStringLiteral("not saved")));
            QVERIFY(written[save]() > before);
            return;
        }
        QVERIFY(!saved);
        QVERIFY(refused);
        QCOMPARE(refused->text, refusal);
        QCOMPARE(refused->field, field);
        QCOMPARE(refused->line, line);
        QCOMPARE(refused->meanwhile, frame::Meanwhile::NamedGone);
        QCOMPARE(written[save](), before);
    }

    // A document restored or typed without the names shown (a code typed, never looked up) names
    // its records by their keys alone: the record under the key now is the one it means.
    void aRecordShownWithoutANameIsToldByItsKey() {
        storeStock();
        conn().execute(Supplier.make, {1, "Ali"});
        testsupport::atOtherDesk([](db::Connection &desk) {
            desk.execute(Supplier.remove, {1});
            desk.execute(Supplier.make, {1, "Bashir"});
        });
        purchasing::PurchaseCard card = purchaseCard();
        card.supplierName.clear();
        card.lines[0].itemShown.clear();
        QVERIFY(purchasing::savePurchase(card, ctx(), conn()).isSaved());
        QCOMPARE(conn().scalar("select SID from PurchM where RefNO = 'INV-1'").toInt(), 1);
    }
};

QTEST_MAIN(TestRecordsMadeAnew)
#include "tst_recordsmadeanew.moc"
