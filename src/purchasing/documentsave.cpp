/*
 * Carries a purchase card or return from the typed form to stored rows, in steps that the caller
 * runs in order on one connection. The keys are brought to their stored form first, since the
 * stock locks and the inserted lines use them as they stand. The supplier is locked before the
 * stock, and either step can end the save with a refusal. The header insert then yields the number
 * that the lines carry as Crd, while the token is written on header and lines alike.
 * DocumentTables and DocumentPosting hold what differs between the two kinds of document.
 */
#include "purchasing/documentsave.h"

#include "frame/data/namedrecords.h"
#include "frame/data/shownrecord.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/posting.h"
#include "frame/ledger/supplierhold.h"
#include "platform/db/bulkinsert.h"
#include "purchasing/masters.h"
#include "purchasing/purchasesave.h"
#include "stores/namedstock.h"
#include "stores/storedkey.h"

namespace purchasing {

// Works on a copy: only the lines change, and the supplier, reference and other fields stay as
// typed.
PurchaseCard withStoredKeys(const PurchaseCard &typed) {
    PurchaseCard card = typed;
    card.lines = stores::withStoredKeys(typed.lines);
    return card;
}

std::optional<frame::Refusal> lockSupplier(const PurchaseCard &card, db::Connection &connection) {
    // Held as every writer of his payable holds it, before anything else, which also tells
    // whether he is there. No row to hold (none typed, none has the code, or another desk deleted
    // it) is refused as the screen's check refuses it; should the check find one after all (added
    // in between), it is held then.
    const int supplier = supplierCode(card.supplier);
    // An empty list means that no code was left without a row, so the supplier is held and the
    // loop ends. Otherwise purchaseRefusal decides: a refusal ends the save, and none means the
    // row has appeared since, so the hold is tried again.
    while (!frame::holdSuppliers({supplier}, connection).isEmpty())
        if (auto refusal = purchaseRefusal(card, connection)) return refusal;
    // Held now: he must be the supplier the desk showed, not one made anew under his code since.
    const int code = supplierCode(card.supplier);
    return frame::firstMadeAnew({frame::namedAsShown(supplierTable(), {code}, frame::Shown::as(card.supplierName),
                                                     frame::shownRecord(QStringLiteral("Supplier"), code, card.supplierName), SupplierBox)},
                                QStringLiteral("Supplier"), connection);
}

DocumentStock lockDocumentStock(const QList<PurchaseLine> &lines, db::Connection &connection) {
    stores::StockRows rows(connection);
    // All the lines are gathered before anything is locked, so that one call takes the locks of
    // the whole document.
    for (const PurchaseLine &line : lines) rows.batch(line.code, line.batch);
    const stores::HeldItems held = stores::lockFindingItems(rows, connection);
    QList<frame::NamedRecord> items;
    // The index i goes with each item, in line order, so that a refusal can point at the first
    // line whose item is gone.
    for (int i = 0; i < lines.size(); ++i) items << stores::namedItem(lines[i].code, frame::Shown::as(lines[i].itemShown), CodeBox, i);
    return {rows, stores::firstGone(items, held, QStringLiteral("Item"), connection)};
}

qint64 insertDocumentHeader(const DocumentTables &tables, const PurchaseCard &card, const QString &token, const frame::SaveContext &context,
                            db::Connection &connection) {
    // A reference of blanks alone counts as none: "  " is stored as "0", and " A12 " as "A12".
    const QString reference = card.reference.trimmed().isEmpty() ? QStringLiteral("0") : card.reference.trimmed();
    return connection.insertReturningKey(QStringLiteral("insert into %1 (RNDT, dat, SID, RefNO, CompN, UID) values (?, ?, ?, ?, ?, ?)").arg(tables.header),
                                         {token, context.day, supplierCode(card.supplier), reference, context.desk, context.userId},
                                         QStringLiteral("Crd"));
}

void insertDocumentLines(const DocumentTables &tables, const QList<PurchaseLine> &lines, const QString &token, qint64 number,
                         db::Connection &connection) {
    using db::Type;
    // The values of a row stand in the order of the column list given to insertRows below, 16 of
    // each; a column added to one must be added at the same place in the other.
    QList<QVariantList> rows;
    rows.reserve(lines.size());
    int sno = 0;
    // sno is raised before it is used, so the first line of the list is stored as 1. Cost and Net
    // are worked out from the line here, not taken from typed text.
    for (const PurchaseLine &line : lines)
        rows.append({++sno, token, line.code, line.name, line.batch, line.expiry, line.retail.toVariant(), line.companyDiscount.toVariant(),
                     line.tradePrice.toVariant(), line.discount.toVariant(), line.salesTax.toVariant(), line.cost().toVariant(), line.qty,
                     line.bonus, line.amount().toVariant(), number});
    db::insertRows(connection, tables.lines,
                   {{"sno", Type::Integer}, {"RNDT", Type::Text}, {"CODE", Type::Text}, {"name", Type::Text}, {"Batch", Type::Text},
                    {"Expiry", Type::Date}, {"Retail", Type::Money}, {"CDisc", Type::Numeric}, {"TP", Type::Money}, {"Disc", Type::Numeric},
                    {"Stax", Type::Money}, {"Cost", Type::Money}, {"Qty", Type::BigInt}, {"Bon", Type::BigInt}, {"Net", Type::Money},
                    {"Crd", Type::BigInt}},
                   rows);
}

void postAgainstPurchases(const DocumentPosting &posting, const frame::SaveContext &context, db::Connection &connection) {
    frame::TransactionParams shared = context.journalLine();
    shared.PrD = posting.supplier;
    shared.RND = posting.token;
    shared.LC = posting.location;
    shared.PRN = QStringLiteral("000");
    shared.TmpRND = QStringLiteral("..");
    // The account named first is debited. A purchase of 500 on payable 104 debits 136 and credits
    // 104; a return of 500 swaps the two.
    frame::TransactionPair pair = posting.titleDebited ? frame::makePair(shared, posting.title, frame::PurchasesAccount, posting.amount)
                                                       : frame::makePair(shared, frame::PurchasesAccount, posting.title, posting.amount);
    // Puts the title's line first in both directions: it is the credit of a purchase and the debit
    // of a return.
    pair.creditFirst = !posting.titleDebited;
    // References into the pair, so what is set through them below is what AddTransactions
    // receives.
    frame::TransactionParams &titleLine = posting.titleDebited ? pair.debit : pair.credit;
    frame::TransactionParams &purchasesLine = posting.titleDebited ? pair.credit : pair.debit;
    titleLine.RSN = posting.supplier;
    titleLine.Dsc = posting.titleNarration;
    titleLine.CSm = posting.runningBalance;
    purchasesLine.RSN = 0;
    purchasesLine.Dsc = posting.purchasesNarration;
    frame::AddTransactions(pair, connection);
}

// The user and the desk must both match, so lines the same user has open on another desk stay.
void deleteWorkLines(const DocumentTables &tables, const frame::SaveContext &context, db::Connection &connection) {
    connection.execute(QStringLiteral("delete from %1 where UID = ? and CompN = ?").arg(tables.workLines), {context.userId, context.desk});
}

}  // namespace purchasing
