#pragma once
// The pharmacy's stock as the repair tools of "Data Settings and Backup" meet it, and a counter
// desk at work beside them, for the tools' tests and their race with the desk:
//
//   repairtest::seedPharmacy({.items = 300, .batchesPerItem = 10, .issueLines = 6000});
//   repairtest::writeClosing(closingFile, repairtest::closingOfEveryBatch());
//   repairtest::CounterDesk desk(pid);                 // on a connection of its own
//   desk.sell(c); desk.buy(c);                        // a sale and a purchase of the seeded batches
#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <algorithm>
#include <optional>

#include "frame/ledger/savecontext.h"
#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "platform/db/transaction.h"
#include "purchasing/purchasesave.h"
#include "sales/saleinvoice.h"
#include "stores/quantityrefresh.h"
#include "support/purchasefixtures.h"
#include "support/salefixtures.h"
#include "support/savecontext.h"
#include "support/testdb.h"

namespace repairtest {

inline db::Connection &conn() { return db::mainConnection(); }

// A closing database's batch row.
struct ClosingBatch {
    QString code;
    QString batch;
    int qty = 0;
    int bon = 0;
};

// The closing database as an embedded file of its own (its table as the tools read it), whatever
// the shared database's backend.
inline db::ConnectionSettings closingFile(const QString &path) {
    db::ConnectionSettings s;
    s.backend = db::Backend::Sqlite;
    s.sqliteFile = path;
    return s;
}

inline void writeClosing(const QString &path, const QList<ClosingBatch> &batches) {
    db::Connection closing(QStringLiteral("closingSeed"));
    closing.open(closingFile(path));
    closing.executeDirect(QStringLiteral("create table if not exists BatchExpiry (Code text, Batch text, Qty integer, Bon integer)"));
    db::Transaction tx(closing);
    closing.execute(QStringLiteral("delete from BatchExpiry"));
    for (const ClosingBatch &b : batches)
        closing.execute(QStringLiteral("insert into BatchExpiry (Code, Batch, Qty, Bon) values (?, ?, ?, ?)"), {b.code, b.batch, b.qty, b.bon});
    tx.commit();
}

// Items R1000, R1001, ... with batches B10, B11, ... each, in the main store and at the pharmacy
// (10 to a pack) with a large opening, and issue lines to the pharmacy and the laboratory in turn,
// spread over every batch, ten to a voucher; every quantity recounted.
struct PharmacySize {
    int items = 0;
    int batchesPerItem = 0;
    int issueLines = 0;
};

inline constexpr int PharmacyOpening = 100000;

inline QString itemCode(int item) { return QStringLiteral("R%1").arg(1000 + item); }
inline QString batchName(int batch) { return QStringLiteral("B%1").arg(10 + batch); }

inline void seedPharmacy(const PharmacySize &size) {
    const QString seq = QStringLiteral("with recursive seq(n) as (select 0 union all select n + 1 from seq where n + 1 < ?) ");
    const int most = std::max({size.items, size.batchesPerItem, size.issueLines});
    db::Connection &c = conn();
    db::Transaction tx(c);
    c.execute(seq + QStringLiteral("insert into Stock (Code, Name, cmp, PType, OpQty, OpBonus, Qty, Bonus, MinQty, ReqQty) "
                                   "select 'R' || (1000 + n), 'R' || (1000 + n) || ' tablets', 1, 1, 0, 0, 0, 0, 0, 0 from seq where n < ?"),
              {most, size.items});
    c.execute(seq + QStringLiteral("insert into BatchExpiry (SNO, Code, Batch, ExpDate, OpQty, OpBon, Qty, Bon) "
                                   "select b.n + 1, 'R' || (1000 + i.n), 'B' || (10 + b.n), ?, ?, 0, 0, 0 from seq i cross join seq b "
                                   "where i.n < ? and b.n < ?"),
              {most, QDate(2030, 1, 1), PharmacyOpening, size.items, size.batchesPerItem});
    c.execute(seq + QStringLiteral("insert into StockIssued (IssID, Code, Name, PType, Pack, OpQty, OpUnit, Qty, Units, Cost, Retail) "
                                   "select 1, 'R' || (1000 + n), 'R' || (1000 + n) || ' tablets', 1, 10, ?, 0, 0, 0, 80, 100 from seq where n < ?"),
              {most, PharmacyOpening * size.batchesPerItem, size.items});
    c.execute(seq + QStringLiteral("insert into BatchExpIssued (SNO, IssID, Code, Batch, OpQty, OpUnit, Qty, Units) "
                                   "select b.n + 1, 1, 'R' || (1000 + i.n), 'B' || (10 + b.n), ?, 0, 0, 0 from seq i cross join seq b "
                                   "where i.n < ? and b.n < ?"),
              {most, PharmacyOpening, size.items, size.batchesPerItem});
    const int vouchers = (size.issueLines + 9) / 10;
    c.execute(seq + QStringLiteral("insert into IssueM (IssDate, IssID, UID) select ?, 1 + n % 2, 1 from seq where n < ?"),
              {most, QDate(2024, 5, 3), vouchers});
    // Line n: item n % items, batch (n / items) % batches, in voucher 1 + n / 10.
    c.execute(seq + QStringLiteral("insert into IssueDet (sno, Code, name, Batch, Qty, IssNo) select 1 + n % 10, 'R' || (1000 + n % ?), 'Item', "
                                   "'B' || (10 + (n / ?) % ?), 1 + n % 3, (select min(IssNo) from IssueM) + n / 10 from seq where n < ?"),
              {most, size.items, size.items, size.batchesPerItem, size.issueLines});
    tx.commit();
    stores::refreshMainStoreQuantities(c);
    stores::refreshPointQuantities(1, c);
    stores::refreshPointQuantities(2, c);
    // The statistics a database of this size has, which the server plans the tools' statements by.
    c.executeDirect(QStringLiteral("ANALYZE"));
}

// Every seeded batch's closing packs: the batch's number among all, and a bonus pack in three.
inline QList<ClosingBatch> closingOfEveryBatch(const PharmacySize &size) {
    QList<ClosingBatch> batches;
    for (int i = 0; i < size.items; ++i)
        for (int b = 0; b < size.batchesPerItem; ++b) {
            const int n = i * size.batchesPerItem + b;
            batches.append({itemCode(i), batchName(b), n, n % 3 == 0 ? 1 : 0});
        }
    return batches;
}

inline constexpr int Supplier = 7;
inline const QString PrNo = QStringLiteral("202403-00001");

// The supplier the purchases are made from and the patient the sales are made to; gives the
// patient's number.
inline qint64 supplierAndPatient() {
    conn().execute("insert into Supplier (SID, Name, Address, Balance) values (?, 'Ferozsons', 'Lahore', 0)", {Supplier});
    const qint64 pid = saletest::patient(QStringLiteral("Amina"));
    saletest::visit(pid, PrNo, saletest::OutPatient);
    return pid;
}

// A counter desk's saves: a sale of one pack of each batch named, and a purchase of two packs of
// each, as the sale and purchase screens save them. Each gives the refusal's text when refused
// and throws db::Error when it fails.
class CounterDesk {
public:
    explicit CounterDesk(qint64 pid) : m_pid(pid) {}

    std::optional<QString> sell(const QList<std::pair<QString, QString>> &batches, db::Connection &c) const {
        sales::SaleDocument d;
        d.pid = m_pid;
        d.prNo = PrNo;
        for (const auto &[code, batch] : batches) {
            sales::SaleLine line = saletest::line(code, batch, 1, 0);
            line.name = code + QStringLiteral(" tablets");
            d.lines << line;
        }
        return refused(sales::SaveSaleInvoice(d, context(), c));
    }

    std::optional<QString> buy(const QList<std::pair<QString, QString>> &batches, db::Connection &c) const {
        purchasing::PurchaseCard card{QString::number(Supplier), QStringLiteral("0"), purchasing::PaymentMode::Credit, {}};
        for (const auto &[code, batch] : batches) card.lines << purchtest::tablets(code, batch, 2);
        return refused(purchasing::savePurchase(card, context(), c));
    }

private:
    static frame::SaveContext context() {
        return testsupport::saveContext(1, QStringLiteral("COUNTER"), QDateTime(QDate(2026, 12, 14), QTime(10, 0)), 1);
    }
    template <typename T>
    static std::optional<QString> refused(const frame::SaveOutcome<T> &outcome) {
        if (outcome.saved()) return std::nullopt;
        return outcome.refusal() ? outcome.refusal()->text : QStringLiteral("not saved");
    }

    qint64 m_pid;
};

}  // namespace repairtest
