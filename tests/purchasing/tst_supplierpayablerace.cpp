// Two desks writing one supplier's payable at once on the server: the supplier accounts post a
// payment to him while the purchase desk saves a card or a return on debit for him, or while
// another voucher names the same two suppliers in the other order. The payment is held by a
// trigger the test plants just after its first payable line went in (its supplier's day total
// taken), until the other desk is seen waiting; then both saves must go through one after the
// other, neither failed as the loser of a deadlock, and each supplier's stored balance is the
// journal's. Only the server's row locks can cross so: the embedded database lets one desk write
// at a time.
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTest>
#include <QThread>
#include <functional>
#include <future>

#include "frame/ledger/accountids.h"
#include "frame/ledger/payabletotals.h"
#include "platform/db/connection.h"
#include "purchasing/purchasereturn.h"
#include "purchasing/purchasesave.h"
#include "purchasing/supplieraccountstore.h"
#include "stores/quantityprocs.h"
#include "support/plantedtrigger.h"
#include "support/savecontext.h"
#include "support/stockfixtures.h"
#include "support/testdb.h"

namespace {

db::Connection &conn() { return db::mainConnection(); }
db::Money money(const char *text) { return db::Money::fromString(QString::fromLatin1(text)); }

constexpr int Supplier = 7, OtherSupplier = 8;
// The advisory lock the test holds while the payment waits in its planted trigger.
constexpr int HeldPayment = 7311;
const QString HeldLine = QStringLiteral("held here");

frame::SaveContext deskContext(int user, const QString &desk) {
    return testsupport::saveContext(user, desk, QDateTime(QDate(2025, 3, 1), QTime(9, 0)));
}

frame::VoucherLine payableLine(int supplier, const char *debit, const char *credit, const QString &explanation) {
    return {frame::PayableAccount, QStringLiteral("Account Payable"), supplier, explanation, money(debit), money(credit), {}};
}
frame::VoucherLine cashLine(int supplier, const char *debit, const char *credit) {
    return {frame::CashAccount, QStringLiteral("Cash"), supplier, QStringLiteral("cash"), money(debit), money(credit), {}};
}

purchasing::PurchaseCard card(purchasing::PaymentMode mode) {
    purchasing::PurchaseLine line;
    line.code = QStringLiteral("A1");
    line.name = QStringLiteral("Item A1");
    line.batch = QStringLiteral("B1");
    line.expiry = QDate(2027, 6, 1);
    line.tradePrice = money("100");
    line.qty = 1;
    return {QString::number(Supplier), QStringLiteral("0"), mode, {line}};
}

struct DeskResult {
    bool saved = false;
    QString failure;   // what the save threw
};

// A desk of its own, on its own connection and thread, saving once.
std::future<DeskResult> startDesk(const QString &name, std::function<bool(db::Connection &)> save) {
    return std::async(std::launch::async, [name, save = std::move(save)] {
        DeskResult result;
        db::Connection c(name);
        testdb::open(c);
        try {
            result.saved = save(c);
        } catch (const db::Error &e) {
            result.failure = e.message();
        }
        return result;
    });
}

// Whether as many sessions of this database as asked are waiting for a lock, within 10 s.
bool desksWaiting(int desks) {
    QElapsedTimer timer;
    timer.start();
    const QString waiting = QStringLiteral("select count(*) from pg_stat_activity where datname = current_database() and wait_event_type = 'Lock'");
    while (conn().scalar(waiting).toInt() < desks) {
        if (timer.elapsed() > 10000) return false;
        QThread::msleep(5);
    }
    return true;
}

}  // namespace

class TestSupplierPayableRace : public QObject {
    Q_OBJECT

private slots:
    void init() {
        testdb::fresh();
        conn().execute("insert into Supplier (SID, Name, Balance) values (?, 'Medi Co', 0), (?, 'Shifa Traders', 0)", {Supplier, OtherSupplier});
        stocktest::item(QStringLiteral("A1"));
        stocktest::batch(QStringLiteral("A1"), QStringLiteral("B1"));
        stocktest::purchase(QStringLiteral("A1"), QStringLiteral("B1"), 10, 2);
        stores::UpdateQty({.ITC = QStringLiteral("A1")});
        stores::UpdateBatchQtyM({.ITC = QStringLiteral("A1"), .BTC = QStringLiteral("B1")});
        // What each is owed for earlier cards.
        conn().execute("insert into AccTransactions (AccTID, PerID, RNDT, LOC, TrDate, CR, DR) values (104, ?, 'CARD7', 8, ?, 5000, 0), "
                       "(104, ?, 'CARD8', 8, ?, 3000, 0)",
                       {Supplier, QDate(2025, 2, 1), OtherSupplier, QDate(2025, 2, 1)});
    }

    void aSaveOnTheSupplierWaitsForThePaymentAndBothGoThrough_data() {
        QTest::addColumn<QString>("other");
        QTest::addColumn<QString>("owed");        // to supplier 7 afterwards
        QTest::addColumn<QString>("otherOwed");   // to supplier 8 afterwards
        QTest::newRow("a purchase on credit") << "purchase" << "4100.00" << "2500.00";
        QTest::newRow("a return on debit") << "return" << "3900.00" << "2500.00";
        QTest::newRow("a voucher naming both suppliers in the other order") << "voucher" << "4100.00" << "2600.00";
    }
    void aSaveOnTheSupplierWaitsForThePaymentAndBothGoThrough() {
        if (testdb::backend() != db::Backend::Postgres) QSKIP("the embedded database lets one desk write at a time");
        QFETCH(QString, other);
        QFETCH(QString, owed);
        QFETCH(QString, otherOwed);
        // The payment: 1,000 to supplier 7 and 500 to supplier 8, in that order, against cash.
        testsupport::plantTrigger(QStringLiteral("zheld"), QStringLiteral("after insert"), QStringLiteral("AccTransactions"), {},
                                  QStringLiteral("if new.Description = '%1' then perform pg_advisory_xact_lock_shared(%2); end if; return new;")
                                      .arg(HeldLine)
                                      .arg(HeldPayment));
        conn().scalar("select pg_advisory_lock(?)", {HeldPayment});
        bool held = true;
        const auto release = qScopeGuard([&] {
            if (held) conn().scalar("select pg_advisory_unlock(?)", {HeldPayment});
        });

        std::future<DeskResult> payment = startDesk(QStringLiteral("payments"), [](db::Connection &c) {
            const frame::VoucherLines lines{payableLine(Supplier, "1000", "0", HeldLine), payableLine(OtherSupplier, "500", "0", QStringLiteral("paid")),
                                            cashLine(Supplier, "0", "1500")};
            return purchasing::SupplierAccountStore(c).postVoucher(lines, deskContext(9, QStringLiteral("ACCOUNTS"))).isSaved();
        });
        QVERIFY2(desksWaiting(1), "the payment never reached its held line");
        std::future<DeskResult> second = startDesk(QStringLiteral("second"), [other](db::Connection &c) {
            const frame::SaveContext ctx = deskContext(8, QStringLiteral("STORE"));
            if (other == QLatin1String("purchase")) return purchasing::savePurchase(card(purchasing::PaymentMode::Credit), ctx, c).isSaved();
            if (other == QLatin1String("return")) return purchasing::savePurchaseReturn(card(purchasing::PaymentMode::Credit), ctx, c).isSaved();
            // 100 owed to supplier 8 and 100 to supplier 7, against purchases.
            const frame::VoucherLines lines{payableLine(OtherSupplier, "0", "100", QStringLiteral("owed")),
                                            payableLine(Supplier, "0", "100", QStringLiteral("owed")),
                                            {frame::PurchasesAccount, QStringLiteral("Purchases"), Supplier, QStringLiteral("bought"), money("200"), {}, {}}};
            return purchasing::SupplierAccountStore(c).postVoucher(lines, ctx).isSaved();
        });
        const bool crossed = desksWaiting(2);
        conn().scalar("select pg_advisory_unlock(?)", {HeldPayment});
        held = false;
        const DeskResult paid = payment.get(), saved = second.get();
        QVERIFY2(crossed, "the second desk never waited");
        QVERIFY2(paid.saved, qPrintable(paid.failure));
        QVERIFY2(saved.saved, qPrintable(saved.failure));

        QCOMPARE(frame::payableBalance(Supplier).toString(), owed);
        QCOMPARE(frame::payableBalance(OtherSupplier).toString(), otherOwed);
        QCOMPARE(db::Money::fromVariant(conn().scalar("select Balance from Supplier where SID = ?", {Supplier})).toString(), owed);
        QCOMPARE(db::Money::fromVariant(conn().scalar("select Balance from Supplier where SID = ?", {OtherSupplier})).toString(), otherOwed);
    }
};

QTEST_GUILESS_MAIN(TestSupplierPayableRace)
#include "tst_supplierpayablerace.moc"
