#pragma once
// A sale invoice or sale return as the counter hands it to the save: the patient and visit,
// the discount, what was received, and the lines in the order they were typed.
#include <QList>
#include <QString>
#include <QTime>
#include <optional>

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
    db::Percent discount;   // of the retail price
    db::Money cost;         // per pack, of the batch
    db::Money tradePrice;   // TP, per pack
    int saleLine = 0;       // a return's: the line (SNO) of the sale it takes back; 0 typed
};

struct SaleDocument {
    qint64 pid = 0;
    QString prNo;
    QString remarks;        // "..." when blank
    InvoiceDiscount discount;
    db::Money received;     // ignored for a Sehat Card patient
    int freeId = -1;        // the consultant who made the bill free; -1 none
    QTime typedAt;          // a return: when it was typed (InvTime); invalid takes the save's time
    qint64 saleNo = 0;      // a return loaded from a sale: that sale's number; 0 typed
    // A return loaded from a sale: the net its screen showed, which the save refuses to pay back
    // when another return of the sale meanwhile made it another figure. None: not compared.
    std::optional<db::Money> shownNet;
    QList<SaleLine> lines;  // first typed first
};

// The patient box a refusal about the patient sends the focus back to (its objectName).
inline const QString PatientBox = QStringLiteral("Text1");

// A saved sale or return.
struct SavedSale {
    qint64 number = 0;      // InvNo read back from the header row
    QString token;          // RNDT of the header, the lines, the ledger row and the journal pair
    int patientKind = 0;
    int session = 0;        // the reception session the journal lines carry
    InvoiceTotals totals;
};

}  // namespace sales
