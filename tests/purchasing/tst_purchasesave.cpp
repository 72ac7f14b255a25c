// Saving a purchase card: the line arithmetic, every row the save writes for each payment mode,
// its refusals, two desks saving at once and a failure part-way through.
#include <QTest>
#include <future>
#include <thread>

#include "frame/core/session.h"
#include "frame/ledger/accountids.h"
#include "platform/db/error.h"
#include "platform/ui/clock.h"
#include "purchasing/purchasesave.h"
#include "support/faults.h"
#include "support/savecontext.h"
#include "support/stockfixtures.h"
#include "support/postings.h"
#include "support/testdb.h"

Q_DECLARE_METATYPE(purchasing::PaymentMode)

using namespace purchasing;
using namespace stocktest;

namespace {

const QDateTime Now(QDate(2026, 3, 10), QTime(10, 30, 15));
constexpr int Supplier = 7;
constexpr int User = 3;
const QString Desk = QStringLiteral("DESK-1");

db::Money money(const char *text) { return db::Money::fromString(QString::fromLatin1(text)); }
QString moneyAt(const QString &sql, const QVariantList &params = {}) { return db::Money::fromVariant(conn().scalar(sql, params)).toString(); }

PurchaseLine line(const QString &code, const QString &batch, const char *tp, const char *disc, const char *tax, int qty, int bonus) {
    PurchaseLine l;
    l.code = code;
    l.name = code + QStringLiteral(" tablets");
    l.batch = batch;
    l.expiry = QDate(2029, 6, 17);
    l.retail = money("100");
    l.companyDiscount = Percent::fromText(QStringLiteral("10"));
    l.tradePrice = money(tp);
    l.discount = Percent::fromText(QString::fromLatin1(disc));
    l.salesTax = money(tax);
    l.qty = qty;
    l.bonus = bonus;
    return l;
}

PurchaseCard card(PaymentMode mode, const QList<PurchaseLine> &lines) {
    return PurchaseCard{QString::number(Supplier), QStringLiteral("INV-9"), mode, lines};
}

// Two items: AMX with a batch in stock, PAN with one older batch.
void stockedItems() {
    item("AMX", "Amoxil", 1, 5);
    item("PAN", "Panadol");
    batch("AMX", "B1", 5, 0, QDate(2027, 1, 1));
    conn().execute("update BatchExpiry set Cost = 50, Retail = 80, TP = 70 where Code = 'AMX' and Batch = 'B1'");
    batch("PAN", "P0");
}

void workLine(int uid, const QString &desk) {
    conn().execute("insert into TempPurch (sno, code, Name, Batch, UID, CompN) values (1, 'AMX', 'Amoxil', 'B1', ?, ?)", {uid, desk});
}

int count(const QString &sql, const QVariantList &params = {}) { return conn().scalar(sql, params).toInt(); }

frame::SaveContext ctx() { return testsupport::saveContext(User, Desk, Now, 2); }
frame::SaveOutcome<SavedPurchase> save(const PurchaseCard &card) { return savePurchase(card, ctx(), conn()); }

QVariantList row(const QString &sql, const QVariantList &params = {}) {
    db::Result r = conn().query(sql, params);
    QVariantList values;
    if (r.next())
        for (int i = 0; i < r.columnCount(); ++i) values << r.value(i);
    return values;
}

// What the save may change, to compare before and after a failed save.
QStringList everythingASaveTouches() {
    QStringList state;
    for (const char *sql : {"select count(*) from PurchM", "select count(*) from Purchase", "select count(*) from PurchaseTemp",
                            "select count(*) from AccTransactions", "select count(*) from BatchExpiry",
                            "select count(*) from TempPurch", "select Balance from Supplier where SID = 7"})
        state << conn().scalar(QString::fromLatin1(sql)).toString();
    db::Result r = conn().query("select Code, Qty, Bonus, Retail, TP, Cost from Stock order by Code");
    while (r.next()) state << r.value(0).toString() + u'/' + r.value(1).toString() + u'/' + r.value(2).toString() + u'/' +
                                  db::Money::fromVariant(r.value(3)).toString() + u'/' + db::Money::fromVariant(r.value(5)).toString();
    return state;
}

}  // namespace

class TestPurchaseSave : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        testsupport::sessionElsewhere();
        ui::Clock::fix(Now);
    }
    void cleanupTestCase() { ui::Clock::fix({}); }
    void init() {
        testdb::fresh();
        conn().execute("insert into Supplier (SID, Name, Address, Balance) values (?, 'Ferozsons', 'Lahore', 0)", {Supplier});
    }

    void arithmetic_data() {
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("expected");
        QTest::newRow("trade price from retail and company discount") << tradePrice(money("100"), Percent::fromText("10")).toString() << "90.00";
        QTest::newRow("line amount") << lineAmount(money("90"), Percent::fromText("10"), money("1.5"), 10).toString() << "825.00";
        QTest::newRow("unit cost with bonus") << unitCost(money("90"), Percent::fromText("10"), 10, 2).toString() << "67.50";
        QTest::newRow("unit cost without bonus") << unitCost(money("90"), Percent::fromText("10"), 10, 0).toString() << "81.00";
        QTest::newRow("unit cost with nothing received") << unitCost(money("90"), Percent{}, 0, 0).toString() << "0.00";
        QTest::newRow("half a cent rounds away from zero") << lineAmount(money("0.05"), Percent::fromText("50"), {}, 1).toString() << "0.03";
        QTest::newRow("a four-place discount is exact") << lineAmount(money("7.50"), Percent::fromText("13.3333"), {}, 1000).toString() << "6500.00";
        QTest::newRow("a third of the packs free") << unitCost(money("10"), Percent{}, 2, 1).toString() << "6.67";
        QTest::newRow("a half posts up") << postedTotal(money("2467.50")).toString() << "2468.00";
        QTest::newRow("below a half posts down") << postedTotal(money("2467.49")).toString() << "2467.00";
        QTest::newRow("no trade price: retail less 15 percent") << defaultTradePrice(money("10.01")).toString() << "8.51";
        QTest::newRow("a percentage read from a box") << Percent::fromText(" 12.5 %").toString() << "12.5";
    }
    void arithmetic() {
        QFETCH(QString, result);
        QFETCH(QString, expected);
        QCOMPARE(result, expected);
    }

    void saveWritesEveryRow_data() {
        QTest::addColumn<PaymentMode>("mode");
        QTest::addColumn<int>("creditTitle");
        QTest::addColumn<QString>("creditText");
        QTest::addColumn<QString>("debitText");
        QTest::addColumn<QString>("balance");
        QTest::newRow("on credit") << PaymentMode::Credit << frame::PayableAccount << "Acc Payable Credited for purchase of goods Crd # "
                                   << "Purchase of goods Debited for Acc Payable Crd # " << "978.00";
        QTest::newRow("on cash") << PaymentMode::Cash << frame::CashAccount << "Cash Credited for purchase of goods Crd # "
                                 << "Purchase Debited for Cash of goods Crd # " << "100.00";
    }
    void saveWritesEveryRow() {
        QFETCH(PaymentMode, mode);
        QFETCH(int, creditTitle);
        QFETCH(QString, creditText);
        QFETCH(QString, debitText);
        QFETCH(QString, balance);
        stockedItems();
        // The supplier was owed 100 before; another card already took number 1.
        conn().execute("insert into AccTransactions (AccTID, PerID, RNDT, LOC, CR, DR) values (104, ?, 'OPENING', 9, 100, 0)", {Supplier});
        conn().execute("insert into PurchM (RNDT, SID) values ('EARLIER', 1)");
        workLine(User, Desk);
        workLine(User, QStringLiteral("DESK-2"));

        PurchaseLine known = line("AMX", "B1", "90", "10", "1.5", 10, 2);
        PurchaseLine fresh = line("PAN", "P1", "17.5", "0", "0", 3, 0);
        fresh.retail = money("20");
        fresh.companyDiscount = Percent::fromText("12.5");
        fresh.expiry = QDate(2028, 3, 15);
        const frame::SaveOutcome<SavedPurchase> r = save(card(mode, {known, fresh}));
        QVERIFY(!r.refusal());
        QVERIFY(r.saved());
        const SavedPurchase &saved = *r.saved();
        QCOMPARE(saved.card, 2);
        QCOMPARE(saved.token.size(), 20);
        QCOMPARE(saved.posted.toString(), QStringLiteral("878.00"));  // 825.00 + 52.50
        QCOMPARE(saved.balance.toString(), balance);

        QCOMPARE(row("select RNDT, SID, RefNO, CompN, UID from PurchM where Crd = ?", {saved.card}),
                 (QVariantList{saved.token, Supplier, "INV-9", Desk, User}));
        QCOMPARE(db::toDate(conn().scalar("select dat from PurchM where Crd = ?", {saved.card})), Now.date());
        QCOMPARE(row("select sno, CODE, name, Batch, Qty, Bon, Crd, RNDT from Purchase where Crd = ? order by sno", {saved.card}),
                 (QVariantList{1, "AMX", "AMX tablets", "B1", 10, 2, saved.card, saved.token}));
        QCOMPARE(db::toDate(conn().scalar("select Expiry from Purchase where CODE = 'PAN'")), QDate(2028, 3, 1));
        QCOMPARE(moneyAt("select Net from Purchase where CODE = 'AMX'"), QStringLiteral("825.00"));
        QCOMPARE(moneyAt("select Cost from Purchase where CODE = 'AMX'"), QStringLiteral("67.50"));
        QCOMPARE(moneyAt("select Stax from Purchase where CODE = 'AMX'"), QStringLiteral("1.50"));
        QCOMPARE(conn().scalar("select CDisc from Purchase where CODE = 'PAN'").toDouble(), 12.5);
        QCOMPARE(conn().scalar("select Disc from Purchase where CODE = 'AMX'").toDouble(), 10.0);
        QCOMPARE(moneyAt("select Net from Purchase where CODE = 'PAN'"), QStringLiteral("52.50"));

        // The known batch keeps its expiry and cost and takes the new prices; the new one is the
        // item's second batch, with no opening stock.
        QCOMPARE(db::toDate(conn().scalar("select ExpDate from BatchExpiry where Code = 'AMX' and Batch = 'B1'")), QDate(2027, 1, 1));
        QCOMPARE(moneyAt("select Cost from BatchExpiry where Code = 'AMX' and Batch = 'B1'"), QStringLiteral("50.00"));
        QCOMPARE(moneyAt("select Retail from BatchExpiry where Code = 'AMX' and Batch = 'B1'"), QStringLiteral("100.00"));
        QCOMPARE(moneyAt("select TP from BatchExpiry where Code = 'AMX' and Batch = 'B1'"), QStringLiteral("90.00"));
        QCOMPARE(row("select SNO, Qty, Bon from BatchExpiry where Code = 'AMX'"), (QVariantList{1, 15, 2}));
        QCOMPARE(row("select SNO, OpQty, OpBon, Qty, Bon from BatchExpiry where Code = 'PAN' and Batch = 'P1'"), (QVariantList{2, 0, 0, 3, 0}));
        QCOMPARE(db::toDate(conn().scalar("select ExpDate from BatchExpiry where Code = 'PAN' and Batch = 'P1'")), QDate(2028, 3, 1));
        QCOMPARE(moneyAt("select Cost from BatchExpiry where Code = 'PAN' and Batch = 'P1'"), QStringLiteral("17.50"));
        QCOMPARE(moneyAt("select TP from BatchExpiry where Code = 'PAN' and Batch = 'P1'"), QStringLiteral("17.50"));

        // The items: main-store packs and the latest prices and unit cost.
        QCOMPARE(row("select Qty, Bonus from Stock where Code = 'AMX'"), (QVariantList{15, 2}));
        QCOMPARE(row("select Qty, Bonus from Stock where Code = 'PAN'"), (QVariantList{3, 0}));
        QCOMPARE(moneyAt("select Retail from Stock where Code = 'AMX'"), QStringLiteral("100.00"));
        QCOMPARE(moneyAt("select TP from Stock where Code = 'AMX'"), QStringLiteral("90.00"));
        QCOMPARE(moneyAt("select Stax from Stock where Code = 'AMX'"), QStringLiteral("1.50"));
        QCOMPARE(moneyAt("select Cost from Stock where Code = 'AMX'"), QStringLiteral("67.50"));
        QCOMPARE(conn().scalar("select Disc from Stock where Code = 'AMX'").toDouble(), 10.0);
        QCOMPARE(conn().scalar("select CDisc from Stock where Code = 'PAN'").toDouble(), 12.5);

        QCOMPARE(row("select SNO, RNDT, Code, Batch, Qty, Bon from PurchaseTemp where Crd = ? order by SNO", {saved.card}),
                 (QVariantList{1, saved.token, "AMX", "B1", 10, 2}));
        QCOMPARE(count("select count(*) from PurchaseTemp where Crd = ?", {saved.card}), 2);
        QCOMPARE(moneyAt("select Cost from PurchaseTemp where Code = 'AMX'"), QStringLiteral("67.50"));

        // The journal: the credit line first, both at location 8 with the supplier as party.
        const QString number = QString::number(saved.card);
        const QStringList line{"AccTID", "RefID", "PerID", "LOC", "DR", "CR", "RSNO", "Description", "Acc_pID", "UID", "PRNo", "TmpRNDT"};
        const auto posted = [&](int title, int against, const QString &dr, const QString &cr, qint64 serial, const QString &text) {
            return QStringList{QString::number(title), QString::number(against), QString::number(Supplier), QStringLiteral("8"), dr, cr,
                               QString::number(serial), text, QStringLiteral("2"), QString::number(User), QStringLiteral("000"), QStringLiteral("..")}
                .join(u'|');
        };
        QCOMPARE(testsupport::postings("RNDT = ?", {saved.token}, line),
                 QStringList({posted(creditTitle, frame::PurchasesAccount, "0.00", "878.00", Supplier, creditText + number),
                              posted(frame::PurchasesAccount, creditTitle, "878.00", "0.00", 0, debitText + number)}));
        QCOMPARE(db::toDate(conn().scalar("select min(TrDate) from AccTransactions where RNDT = ?", {saved.token})), Now.date());

        // This desk's work lines are gone, another desk's stay; the stored balance is the one shown.
        QCOMPARE(count("select count(*) from TempPurch where CompN = ?", {Desk}), 0);
        QCOMPARE(count("select count(*) from TempPurch"), 1);
        QCOMPARE(moneyAt("select Balance from Supplier where SID = ?", {Supplier}), balance);
    }

    void ofTwoLinesOfOneItemTheLaterSetsItsPrices() {
        stockedItems();
        PurchaseLine first = line("AMX", "B2", "90", "0", "0", 1, 0);
        PurchaseLine later = line("AMX", "A9", "60", "0", "0", 1, 0);
        QVERIFY(save(card(PaymentMode::Credit, {first, later})).saved());
        QCOMPARE(moneyAt("select Cost from Stock where Code = 'AMX'"), QStringLiteral("60.00"));
        QCOMPARE(moneyAt("select TP from Stock where Code = 'AMX'"), QStringLiteral("60.00"));
        // Batches numbered in the order they were written; the item counts every line.
        QCOMPARE(count("select count(*) from BatchExpiry where Code = 'AMX'"), 3);
        QCOMPARE(count("select Qty from Stock where Code = 'AMX'"), 7);
    }

    void refusals_data() {
        QTest::addColumn<QString>("supplier");
        QTest::addColumn<QString>("text");
        QTest::newRow("no supplier") << "  " << "Enter Supplier Code Please";
        QTest::newRow("an unknown supplier") << "99" << " Supplier with code 99 does not exist.";
        QTest::newRow("a name is code 0, which is gone") << "Ferozsons" << " Supplier with code 0 does not exist.";
    }
    void refusals() {
        QFETCH(QString, supplier);
        QFETCH(QString, text);
        stockedItems();
        conn().execute("delete from Supplier where SID = 0");
        PurchaseCard c = card(PaymentMode::Credit, {line("AMX", "B1", "90", "0", "0", 1, 0)});
        c.supplier = supplier;
        const auto before = everythingASaveTouches();
        const std::optional<frame::Refusal> refusal = purchaseRefusal(c);
        QVERIFY(refusal);
        QCOMPARE(refusal->text, text);
        QCOMPARE(refusal->title, QStringLiteral("Supplier"));
        QCOMPARE(refusal->field, QStringLiteral("Text1"));
        const frame::SaveOutcome<SavedPurchase> r = save(c);
        QVERIFY(r.refusal());
        QCOMPARE(*r.refusal(), *refusal);
        QVERIFY(!r.saved());
        QCOMPARE(everythingASaveTouches(), before);
    }

    void aCardWithoutLinesSavesNothing() {
        const frame::SaveOutcome<SavedPurchase> r = save(card(PaymentMode::Credit, {}));
        QVERIFY(!r.refusal());
        QVERIFY(!r.saved());
        QCOMPARE(count("select count(*) from PurchM"), 0);
    }

    void aFailureAtTheJournalLeavesNothing() {
        stockedItems();
        workLine(User, Desk);
        const auto before = everythingASaveTouches();
        testsupport::failEveryInsert(QStringLiteral("AccTransactions"));
        QVERIFY_THROWS_EXCEPTION(db::Error, save(card(PaymentMode::Credit, {line("AMX", "B1", "90", "10", "1.5", 10, 2),
                                                                                    line("PAN", "NEW", "5", "0", "0", 4, 1)})));
        QCOMPARE(everythingASaveTouches(), before);
        QCOMPARE(moneyAt("select Retail from BatchExpiry where Code = 'AMX' and Batch = 'B1'"), QStringLiteral("80.00"));
        // Saving again after the failure gives one whole card.
        testsupport::stopFailingInserts(QStringLiteral("AccTransactions"));
        const frame::SaveOutcome<SavedPurchase> r = save(card(PaymentMode::Credit, {line("AMX", "B1", "90", "10", "1.5", 10, 2)}));
        QVERIFY(r.saved());
        QCOMPARE(count("select count(*) from PurchM"), 1);
        QCOMPARE(count("select count(*) from AccTransactions"), 2);
    }

    void twoDesksSaveAtOnce() {
        stockedItems();
        constexpr int CardsPerDesk = 6;
        const auto desk = [](const QString &name, QList<SavedPurchase> *saved) {
            db::Connection c(name);
            testdb::open(c);
            for (int i = 0; i < CardsPerDesk; ++i) {
                // Both desks buy both items, and the same new batch of PAN.
                PurchaseCard pc = card(PaymentMode::Credit, {line("PAN", "SHARED", "10", "0", "0", 2, 0), line("AMX", name, "10", "0", "0", 1, 1)});
                saved->append(*savePurchase(pc, ctx(), c).saved());
            }
        };
        QList<SavedPurchase> a, b;
        std::thread first(desk, QStringLiteral("D1"), &a);
        std::thread second(desk, QStringLiteral("D2"), &b);
        first.join();
        second.join();
        QSet<qint64> numbers;
        for (const SavedPurchase &s : a + b) {
            numbers.insert(s.card);
            QCOMPARE(count("select count(*) from PurchM where Crd = ? and RNDT = ?", {s.card, s.token}), 1);
            QCOMPARE(count("select count(*) from Purchase where Crd = ? and RNDT = ?", {s.card, s.token}), 2);
            QCOMPARE(count("select count(*) from AccTransactions where RNDT = ? and Description like ?", {s.token, "% " + QString::number(s.card)}), 2);
        }
        QCOMPARE(numbers.size(), 2 * CardsPerDesk);
        // No count was taken before the other desk's lines were in.
        QCOMPARE(row("select Qty, Bonus from Stock where Code = 'PAN'"), (QVariantList{4 * CardsPerDesk, 0}));
        QCOMPARE(row("select Qty, Bonus from Stock where Code = 'AMX'"), (QVariantList{5 + 2 * CardsPerDesk, 2 * CardsPerDesk}));
        QCOMPARE(count("select count(*) from BatchExpiry where Code = 'PAN' and Batch = 'SHARED'"), 1);
        QCOMPARE(count("select Qty from BatchExpiry where Code = 'PAN' and Batch = 'SHARED'"), 4 * CardsPerDesk);
        QCOMPARE(moneyAt("select Balance from Supplier where SID = ?", {Supplier}), QString::number(2 * CardsPerDesk * 30) + ".00");
    }
};

QTEST_MAIN(TestPurchaseSave)
#include "tst_purchasesave.moc"
