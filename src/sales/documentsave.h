#pragma once
// The steps a sale and a sale return save alike, each on the caller's transaction. Each step
// that can refuse gives its refusal; the caller then returns without committing, so nothing
// of the save remains.
#include <QHash>
#include <QString>
#include <optional>

#include "platform/db/connection.h"
#include "sales/saledocument.h"

namespace sales {

// The tables and codes that tell a sale from a return.
struct DocumentTables {
    const char *header;     // InvM, InvR
    const char *lines;      // Invoice, InvoiceR
    const char *workLines;  // TempInv, TempInvR
};

inline constexpr DocumentTables SaleTables{"InvM", "Invoice", "TempInv"};
inline constexpr DocumentTables ReturnTables{"InvR", "InvoiceR", "TempInvR"};

// The pharmacy's row of an item, read and locked for the rest of the save.
struct CounterItem {
    QString code;
    QString name;
    int kind = 0;  // PType
    int pack = 1;  // effective: below 1 counts as 1
};
using CounterItems = QHash<QString, CounterItem>;  // by upper-case code

QString itemKey(const QString &code);

// Refusals that need no database: no patient code, a line without quantity or with loose
// units of a pack or more, a negative count.
std::optional<SaveRefusal> checkTypedDocument(const SaleDocument &document);

// The patient exists and the PR number is one of the patient's visits; gives the visit's kind.
std::optional<SaveRefusal> checkPatient(const SaleDocument &document, int *kind, db::Connection &c);

// Locks the pharmacy rows of the document's items in code order and checks that each exists
// and, when kindMustMatch, is of the item kind the patient may be sold.
std::optional<SaveRefusal> lockCounterItems(const SaleDocument &document, int patientKind, bool kindMustMatch,
                                            CounterItems *items, db::Connection &c);

// The open reception session, read in the save; a refusal when none is open.
std::optional<SaveRefusal> readSession(int *session, db::Connection &c);

// The lines' summed net, each worked out with the item's pack at the pharmacy.
db::Money linesNet(const SaleDocument &document, const CounterItems &items);

// The lines in typing order (SNO 1 for the first typed), with their exact nets and profits.
void insertLines(const DocumentTables &tables, const SaleDocument &document, const CounterItems &items,
                 const QString &token, qint64 number, db::Connection &c);

// Recounts the pharmacy's stock of every item and batch of the document.
void recountCounterStock(const SaleDocument &document, db::Connection &c);

// After the recount: a refusal naming the first item or batch the document drove below zero.
std::optional<SaveRefusal> checkCounterStock(const SaleDocument &document, const CounterItems &items, db::Connection &c);

void deleteWorkLines(const DocumentTables &tables, db::Connection &c);

// The hook of setAfterLinesHook, when set.
void runAfterLinesHook();

}  // namespace sales
