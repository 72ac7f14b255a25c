#pragma once
// The steps a sale and a sale return share, each on the caller's transaction. SaveSaleInvoice
// and SaveSaleReturn run them in order: the checks that need no lock first (the typed lines,
// the patient and visit, the open session, the pharmacy's items, the totals, the token), then
// the counter's items and batches locked through the stores' one locking step just before the
// writes (header, lines, recount, ledger row, journal pair, work lines), so that a hot item's
// rows are held for the writes alone.
#include <QHash>
#include <QString>
#include <optional>

#include "frame/core/refusal.h"
#include "frame/ledger/posting.h"
#include "frame/ledger/savecontext.h"
#include "platform/db/connection.h"
#include "platform/db/foldkey.h"
#include "sales/saledocument.h"
#include "stores/stocklocks.h"
#include "stores/storedkey.h"

namespace sales {

// The tables that tell a sale from a return.
struct DocumentTables {
    const char *header;     // InvM, InvR
    const char *lines;      // Invoice, InvoiceR
    const char *workLines;  // TempInv, TempInvR
    const char *saleLine;   // a return line's column naming the sale line it takes back
};

inline constexpr DocumentTables SaleTables{"InvM", "Invoice", "TempInv", nullptr};
inline constexpr DocumentTables ReturnTables{"InvR", "InvoiceR", "TempInvR", "SaleSNO"};

// The pharmacy's row of an item.
struct CounterItem {
    QString code;
    QString name;
    int kind = 0;  // PType
    int pack = 1;  // below 1 counts as 1
};

// The pharmacy's items of the document, by code as the database tells codes apart.
struct CounterItems {
    explicit CounterItems(db::Connection &c) : folding(db::caseFolding(c)) {}
    db::CaseFolding folding;
    QHash<QString, CounterItem> byKey;

    QString itemKey(const QString &code) const { return db::foldKey(stores::storedKey(code), folding); }
    QString batchKey(const SaleLine &line) const { return itemKey(line.code) + QChar(u'\x1f') + db::foldKey(stores::storedKey(line.batch), folding); }
    CounterItem value(const QString &code) const { return byKey.value(itemKey(code)); }
};

// The document with each line's code and batch as the stores keep them (stores::storedKey): what
// the save checks, holds and writes.
SaleDocument withStoredKeys(const SaleDocument &typed);
// The lines as typed: a patient, and for every line a batch and a quantity that is not negative.
std::optional<frame::Refusal> checkTypedDocument(const SaleDocument &document);
// The patient exists and the PR number is one of the patient's visits; gives the visit's kind.
std::optional<frame::Refusal> checkPatient(const SaleDocument &document, int *patientKind, db::Connection &c);
// The reception session open now (the journal lines carry it).
std::optional<frame::Refusal> readSession(const frame::SaveContext &context, int *session, db::Connection &c);
// Every line's item at the pharmacy (read, not held: its name, kind and pack); a sale also
// checks each item is of the patient's item kind.
std::optional<frame::Refusal> readCounterItems(const SaleDocument &document, int patientKind, bool kindMustMatch, CounterItems *items,
                                               db::Connection &c);
// A return: the pharmacy holds a row of each line's batch, as the server finds the row the
// recount then writes.
std::optional<frame::Refusal> checkBatchesHeld(const SaleDocument &document, const CounterItems &items, db::Connection &c);
// The lines' nets, each line counted in its item's pack at the pharmacy.
db::Money documentLinesNet(const SaleDocument &document, const CounterItems &items);
// The totals from the lines (a Sehat Card patient takes no discount); a discount they cannot
// take is refused.
std::optional<frame::Refusal> workOutTotals(SaleDocument *document, int patientKind, const CounterItems &items, InvoiceTotals *totals);

// A fresh voucher token for the document's header and the journal.
QString drawToken(const DocumentTables &tables, db::Connection &c);
// The counter's items and batches of the lines, locked in the global order.
stores::StockRows lockCounterStock(const SaleDocument &document, db::Connection &c);

void insertLines(const DocumentTables &tables, const SaleDocument &document, const CounterItems &items, const QString &token, qint64 number,
                 db::Connection &c);
void recountCounterStock(const stores::StockRows &rows, db::Connection &c);
// A sale: no item or batch below zero after the recount.
std::optional<frame::Refusal> checkCounterStock(const SaleDocument &document, const CounterItems &items, db::Connection &c);
// Deletes the context's user's work lines at its desk.
void deleteWorkLines(const DocumentTables &tables, const frame::SaveContext &context, db::Connection &c);

// The document's row in the patient ledger (account 108, no cash session).
struct LedgerRow {
    QString details;
    int loc = 0;
    db::Money amount, disc, amountIn, amtRec;
};
void insertLedgerRow(const SaleDocument &document, const QString &token, qint64 number, const LedgerRow &row, const frame::SaveContext &context,
                     db::Connection &c);

// What both journal lines of the document share: the patient as party and serial, the token,
// the location, the session, the number and the PR number.
frame::TransactionParams journalLine(const SaleDocument &document, const QString &token, qint64 number, int loc, int session,
                                     const frame::SaveContext &context);

// The remarks as stored: "..." for none.
QString remarksText(const SaleDocument &document);

}  // namespace sales
