#pragma once
// What the saves of a purchase card and of a purchase return share, each on the caller's
// transaction: the supplier checked and held, the header numbered by the database, the lines,
// the journal pair against purchases, the work lines emptied.
#include <QDate>
#include <QString>
#include <optional>

#include "frame/core/refusal.h"
#include "frame/ledger/savecontext.h"
#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "purchasing/purchasecard.h"
#include "stores/stocklocks.h"

namespace purchasing {

// The tables of one kind of document: PurchM, Purchase, TempPurch or PRetM, PReturn, TempPR.
struct DocumentTables {
    QString header;
    QString lines;
    QString workLines;
};

// The card with each line's code and batch as the stores keep them (stores::storedKey): what the
// save holds, checks and writes.
PurchaseCard withStoredKeys(const PurchaseCard &typed);

// The supplier's row held until the save ends, first of all its locks as every writer of his
// payable takes it (frame/ledger/supplierhold.h), refused as purchaseRefusal refuses when there
// is none: his balance read then, and recomputed at the save's end, counts every document another
// desk saved meanwhile.
// Refused too when the supplier under the code is not the one the desk showed (card.supplierName)
// but one made anew under it since.
std::optional<frame::Refusal> lockSupplier(const PurchaseCard &card, db::Connection &connection);

// The main store's items and batches of the lines, locked through the stores' one locking step
// (after the supplier's row, before anything is read of them); the recounts run on them. The
// first item of the lines the locks found no row of (another desk deleted it meanwhile) is
// refused by name with its first line (the code box takes the focus).
struct DocumentStock {
    stores::StockRows rows;
    std::optional<frame::Refusal> goneItem;
};
DocumentStock lockDocumentStock(const QList<PurchaseLine> &lines, db::Connection &connection);

// Inserts the header (the context's day, desk and user, the reference "0" when blank) and gives
// the number the database assigned it.
qint64 insertDocumentHeader(const DocumentTables &tables, const PurchaseCard &card, const QString &token, const frame::SaveContext &context,
                            db::Connection &connection);

// The lines under the document's number in one statement, numbered 1, 2, ... in order, each
// with its amount and unit cost; the expiry as given.
void insertDocumentLines(const DocumentTables &tables, const QList<PurchaseLine> &lines, const QString &token, qint64 number,
                         db::Connection &connection);

// The document's amount on the cash or payable title against purchases 136, location `location`,
// the title's line first, carrying the supplier as its serial (and `runningBalance` as CSum);
// the purchases line second with serial 0. A purchase credits the title, a return debits it.
struct DocumentPosting {
    int location = 0;
    int supplier = 0;
    QString token;
    int title = 0;                 // cash 107 or payable 104
    bool titleDebited = false;
    db::Money amount;
    QString titleNarration;
    QString purchasesNarration;
    db::Money runningBalance;
};
void postAgainstPurchases(const DocumentPosting &posting, const frame::SaveContext &context, db::Connection &connection);

// Deletes the context's user's work lines on its desk.
void deleteWorkLines(const DocumentTables &tables, const frame::SaveContext &context, db::Connection &connection);

}  // namespace purchasing
