#include "purchasing/documentsave.h"

#include "frame/ledger/accountids.h"
#include "frame/ledger/posting.h"
#include "purchasing/purchasesave.h"

namespace purchasing {

std::optional<frame::Refusal> lockSupplier(const PurchaseCard &card, db::Connection &connection) {
    if (auto refusal = purchaseRefusal(card, connection)) return refusal;
    connection.execute(QStringLiteral("update Supplier set SID = SID where SID = ?"), {supplierCode(card.supplier)});
    return std::nullopt;
}

stores::StockRows lockDocumentStock(const QList<PurchaseLine> &lines, db::Connection &connection) {
    stores::StockRows rows(connection);
    for (const PurchaseLine &line : lines) rows.batch(line.code, line.batch);
    stores::lockStockRows(rows, connection);
    return rows;
}

qint64 insertDocumentHeader(const DocumentTables &tables, const PurchaseCard &card, const QString &token, const frame::SaveContext &context,
                            db::Connection &connection) {
    const QString reference = card.reference.trimmed().isEmpty() ? QStringLiteral("0") : card.reference.trimmed();
    return connection.insertReturningKey(QStringLiteral("insert into %1 (RNDT, dat, SID, RefNO, CompN, UID) values (?, ?, ?, ?, ?, ?)").arg(tables.header),
                                         {token, context.day, supplierCode(card.supplier), reference, context.desk, context.userId},
                                         QStringLiteral("Crd"));
}

void insertDocumentLine(const DocumentTables &tables, const PurchaseLine &line, int sno, const QDate &expiry, const QString &token,
                        qint64 number, db::Connection &connection) {
    connection.execute(QStringLiteral("insert into %1 (sno, RNDT, CODE, name, Batch, Expiry, Retail, CDisc, TP, Disc, Stax, Cost, "
                                      "Qty, Bon, Net, Crd) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                           .arg(tables.lines),
                       {sno, token, line.code, line.name, line.batch, expiry, line.retail.toVariant(), line.companyDiscount.toDouble(),
                        line.tradePrice.toVariant(), line.discount.toDouble(), line.salesTax.toVariant(), line.cost().toVariant(), line.qty,
                        line.bonus, line.amount().toVariant(), number});
}

void postAgainstPurchases(const DocumentPosting &posting, const frame::SaveContext &context, db::Connection &connection) {
    frame::TransactionParams shared = context.journalLine();
    shared.PrD = posting.supplier;
    shared.RND = posting.token;
    shared.LC = posting.location;
    shared.PRN = QStringLiteral("000");
    shared.TmpRND = QStringLiteral("..");
    frame::TransactionPair pair = posting.titleDebited ? frame::makePair(shared, posting.title, frame::PurchasesAccount, posting.amount)
                                                       : frame::makePair(shared, frame::PurchasesAccount, posting.title, posting.amount);
    pair.creditFirst = !posting.titleDebited;
    frame::TransactionParams &titleLine = posting.titleDebited ? pair.debit : pair.credit;
    frame::TransactionParams &purchasesLine = posting.titleDebited ? pair.credit : pair.debit;
    titleLine.RSN = posting.supplier;
    titleLine.Dsc = posting.titleNarration;
    titleLine.CSm = posting.runningBalance;
    purchasesLine.RSN = 0;
    purchasesLine.Dsc = posting.purchasesNarration;
    frame::AddTransactions(pair, connection);
}

void deleteWorkLines(const DocumentTables &tables, const frame::SaveContext &context, db::Connection &connection) {
    connection.execute(QStringLiteral("delete from %1 where UID = ? and CompN = ?").arg(tables.workLines), {context.userId, context.desk});
}

}  // namespace purchasing
