#pragma once
// A desk at work beside the upkeep, for the tests that run desks as processes of their own, as
// on other workstations: the main store and the counter stocked, a supplier and a patient's visit,
// and the desk's saves (a sale, a purchase on credit, a payment to the supplier) in rounds.
//
//   const qint64 pid = deskatwork::stockSupplierAndPatient();
//   ... in the desk's process: return deskatwork::savingDesk(pid, rounds, connection);
#include <QTextStream>
#include <functional>
#include <optional>

#include "frame/ledger/accountids.h"
#include "platform/db/transaction.h"
#include "platform/ui/clock.h"
#include "purchasing/purchasesave.h"
#include "purchasing/supplieraccountstore.h"
#include "sales/saleinvoice.h"
#include "stores/pointrebuild.h"
#include "stores/quantityprocs.h"
#include "support/purchasefixtures.h"
#include "support/salefixtures.h"
#include "support/savecontext.h"
#include "support/stockfixtures.h"
#include "support/testdb.h"
#include "upkeep/dataclearing.h"

namespace deskatwork {

inline constexpr int Supplier = 7;
inline constexpr int Opening = 5000;  // packs of each batch, in the main store and at the counter
inline const QString PrNo = QStringLiteral("202403-00001");
inline const QStringList Items{QStringLiteral("I1"), QStringLiteral("I2"), QStringLiteral("I3")};
inline const QStringList Batches{QStringLiteral("B1"), QStringLiteral("B2")};

// The clearing of a period: the present stock kept as the opening, the period's documents and
// journal gone, the suppliers' balances carried over.
inline const QSet<int> PeriodCleared{upkeep::box::KeepPresentQuantity, upkeep::box::PurchaseSaleIssue, upkeep::box::PatientAccountsAndJournal,
                                     upkeep::box::KeepSupplierBalances};

inline frame::SaveContext context() { return testsupport::saveContext(1, QStringLiteral("DESK-SAVES"), ui::Clock::now(), 1); }

template <typename T>
std::optional<QString> refusedText(const frame::SaveOutcome<T> &outcome) {
    if (outcome.saved()) return std::nullopt;
    return outcome.refusal() ? outcome.refusal()->text : QStringLiteral("not saved");
}

inline std::optional<QString> sell(qint64 pid, db::Connection &c) {
    sales::SaleDocument d;
    d.pid = pid;
    d.prNo = PrNo;
    for (const QString &code : Items) d.lines << saletest::line(code, Batches.first(), 1, 0);
    return refusedText(sales::SaveSaleInvoice(d, context(), c));
}

inline std::optional<QString> buy(db::Connection &c) {
    purchasing::PurchaseCard card{QString::number(Supplier), QStringLiteral("0"), purchasing::PaymentMode::Credit, {}};
    for (const QString &code : Items) card.lines << purchtest::tablets(code, Batches.last(), 2);
    return refusedText(purchasing::savePurchase(card, context(), c));
}

inline std::optional<QString> pay(db::Connection &c) {
    const db::Money amount = db::Money::fromString(QStringLiteral("10"));
    const frame::VoucherLines lines{{frame::PayableAccount, QStringLiteral("Account Payable"), Supplier, QStringLiteral("paid"), amount, {}, {}},
                                    {frame::CashAccount, QStringLiteral("Cash"), Supplier, QStringLiteral("cash"), {}, amount, {}}};
    return refusedText(purchasing::SupplierAccountStore(c).postVoucher(lines, context()));
}

// The desk at work: says "ready" once connected, starts on a line from the test, saves its
// rounds of a sale, a purchase and a payment, and reports "failed F refused R".
inline int savingDesk(qint64 pid, int rounds, db::Connection &c) {
    QTextStream out(stdout);
    out << "ready" << Qt::endl;
    QTextStream(stdin).readLine();
    int failed = 0, refused = 0;
    const std::function<std::optional<QString>()> saves[] = {[&] { return sell(pid, c); }, [&] { return buy(c); }, [&] { return pay(c); }};
    const char *names[] = {"sale", "purchase", "payment"};
    for (int round = 0; round < rounds; ++round)
        for (int k = 0; k < 3; ++k) {
            try {
                if (const auto refusal = saves[k]()) {
                    ++refused;
                    qWarning("%s %d refused: %s", names[k], round + 1, qPrintable(*refusal));
                }
            } catch (const db::Error &e) {
                ++failed;
                qWarning("%s %d failed: %s", names[k], round + 1, e.what());
            }
        }
    out << "failed " << failed << " refused " << refused << Qt::endl;
    return 0;
}

// The main store and the counter holding every item and batch, the supplier, and a patient's
// visit the sales are made to; gives the patient.
inline qint64 stockSupplierAndPatient() {
    db::Connection &c = db::mainConnection();
    c.execute("insert into Supplier (SID, Name, Address, Balance) values (?, 'Ferozsons', 'Lahore', 0)", {Supplier});
    for (const QString &code : Items) {
        stocktest::item(code, code + QStringLiteral(" tablets"), 1, Opening * int(Batches.size()));
        for (const QString &b : Batches) stocktest::batch(code, b, Opening);
        stocktest::pointRow(stores::SaleCounterPoint, code, 10, Opening * int(Batches.size()), 0, code + QStringLiteral(" tablets"));
        for (const QString &b : Batches) stocktest::pointBatch(stores::SaleCounterPoint, code, b, Opening);
        stores::UpdateQty({.ITC = code}, c);
        stores::ChkQtyIssue({.ITC = code, .Isid = stores::SaleCounterPoint}, c);
        for (const QString &b : Batches) {
            stores::UpdateBatchQtyM({.ITC = code, .BTC = b}, c);
            stores::ChkQtyIssueBatch({.ITC = code, .Isid = stores::SaleCounterPoint, .BTC = b}, c);
        }
    }
    const qint64 pid = saletest::patient(QStringLiteral("Amina"));
    saletest::visit(pid, PrNo, saletest::OutPatient);
    return pid;
}

}  // namespace deskatwork
