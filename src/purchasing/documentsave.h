#pragma once
// The pieces a purchase card's save and a purchase return's save share: the header whose
// number the database gives, the lines, the stock rebuilds of each line, and the journal pair.
// Each runs on the caller's transaction.
#include <QString>

#include "frame/ledger/posting.h"
#include "platform/db/connection.h"
#include "purchasing/documentline.h"

namespace purchasing {

// PurchM or PRetM, PurchaseTemp or PReturn: the tables of one kind of document.
struct DocumentTables {
    QString header;
    QString lines;
};

struct DocumentHeader {
    QString token;
    int supplier = 0;
    QString reference;
};

// Inserts the header (today, this desk and user) and gives the number the database assigned.
int insertDocumentHeader(const DocumentTables &tables, const DocumentHeader &header, db::Connection &connection);
// The lines under the number, sno 1 for the first entered.
void insertDocumentLines(const DocumentTables &tables, const DocumentLines &lines, const QString &token, int crd, db::Connection &connection);
// UpdateQty and UpdateBatchQtyM once per line, with its code and batch.
void rebuildLineStock(const DocumentLines &lines, db::Connection &connection);
// The sum of the line amounts, rounded to whole units half away from zero.
db::Money documentTotal(const DocumentLines &lines);
// Deletes the work lines of this user on this desk.
void clearWorkLines(const QString &table, db::Connection &connection);

}  // namespace purchasing
