#pragma once
// One save for a sale and a sale return: the patient, the session, the sold or returned items
// locked at the pharmacy, the lines with their exact nets, the recount of the pharmacy's stock,
// the header, the ledger row and the journal pair, the work lines cleared. All in one
// transaction: a refusal or a failure leaves nothing.
#include <QDate>
#include <QString>
#include <QTime>
#include <functional>

#include "frame/ledger/posting.h"
#include "platform/db/connection.h"
#include "sales/saledocument.h"

namespace sales {

// The tables that tell a sale from a return.
struct DocumentTables {
    const char *header;     // InvM, InvR
    const char *lines;      // Invoice, InvoiceR
    const char *workLines;  // TempInv, TempInvR
};

inline constexpr DocumentTables SaleTables{"InvM", "Invoice", "TempInv"};
inline constexpr DocumentTables ReturnTables{"InvR", "InvoiceR", "TempInvR"};

// How a sale and a return differ in their save.
struct DocumentRules {
    DocumentTables tables;
    bool limitedByStock = false;   // a sale may not drive the pharmacy's stock below zero
    bool kindMustMatch = false;    // the items must be of the patient's item kind
    bool batchMustBeHeld = false;  // the pharmacy must have held each line's batch
    // Writes the header and gives its number.
    std::function<qint64(const SaleDocument &, int kind, const InvoiceTotals &, db::Connection &)> insertHeader;
    // Writes the ledger row and the journal pair.
    std::function<void(const SaleDocument &, qint64 number, int kind, int session, const InvoiceTotals &, db::Connection &)> post;
};

SaveResult saveDocument(const SaleDocument &document, const QString &token, const DocumentRules &rules, db::Connection &c);

// The document's row in the patient ledger (account 108, no cash session).
struct LedgerRow {
    QString details;
    int loc = 0;
    db::Money amount, disc, amountIn, amtRec;
};
void insertLedgerRow(const SaleDocument &document, const QString &token, qint64 number, const LedgerRow &row, db::Connection &c);

// What both journal lines of the document share: the patient as party and serial, the token,
// the location, the session, the number and the PR number.
frame::TransactionParams journalLine(const SaleDocument &document, const QString &token, qint64 number, int loc, int session);

// The remarks as stored: "..." for none.
QString remarksText(const SaleDocument &document);

// The day and time a document is saved at, as its header stores them.
QDate saveDay();
QTime saveTime();

}  // namespace sales
