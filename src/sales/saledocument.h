#pragma once
// A sale invoice or sale return as the counter hands it to the save: the patient and visit,
// the discount, what was received, and the lines in the order they were typed.
#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "sales/invoicetotals.h"

namespace sales {

struct SaleLine {
    QString code;
    QString name;
    QString batch;
    db::Money retail;       // STP, per pack
    int packs = 0;
    int units = 0;          // loose units, below the pack
    db::Money tax;          // Stax, per pack
    double discount = 0;    // percent of the retail price
    db::Money cost;         // per pack, of the batch
    db::Money tradePrice;   // TP, per pack
};

struct SaleDocument {
    qint64 pid = 0;
    QString prNo;
    QString remarks;        // "..." when blank
    InvoiceDiscount discount;
    db::Money received;     // ignored for a Sehat Card patient
    int freeId = -1;        // the consultant who made the bill free; -1 none
    QList<SaleLine> lines;  // first typed first
};

// Why a save wrote nothing: the text and title of the box the counter shows.
struct SaveRefusal {
    QString text;
    QString title;
};

struct SaveResult {
    bool saved = false;                 // false: nothing was written (refusal, or no line)
    std::optional<SaveRefusal> refusal;
    qint64 number = 0;                  // InvNo read back from the header row
    int patientKind = 0;
    int session = 0;                    // the reception session the journal lines carry
    InvoiceTotals totals;
};

// Tests: runs after the lines are stored, to fail a save half-way (empty: none).
void setAfterLinesHook(std::function<void()> hook);

}  // namespace sales
