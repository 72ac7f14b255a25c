#pragma once
// What the sale and return receipts read: the print options of DefOptions, the document's
// header from InvLog or InvRlog, the lines in line order and the visit kind of the document's
// PR number. Only reads: a receipt never changes the document it prints.
//
//   frame::ReceiptStore store;
//   const int kind = store.visitKind(frame::ReceiptDocument::Sale, invNo);   // a reprint's kind
//   const db::Statement customer = frame::receiptLines(frame::ReceiptDocument::Sale, invNo, kind <= 1);
#include <QDate>
#include <QString>
#include <QTime>

#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "platform/db/statement.h"

namespace frame {

enum class ReceiptDocument { Sale, Return };

// Visit kinds (PHistory.admType): the discount block prints for admitted patients only, the
// Sehat Card mark for the card's patients.
namespace visitkind {
inline constexpr int OutPatient = 0;
inline constexpr int Admitted = 1;
inline constexpr int SehatCard = 2;
}  // namespace visitkind

struct ReceiptOptions {
    int copies = 1;       // the customer copy included
    bool direct = false;  // print without the preview
};

// What a sale or return charged or gave back, as its save stored it: the lines' total in whole
// units, the net posted to the ledger and the journal, and the discount between them. Every
// print and viewer of one document shows these, so that its figures add up and equal the
// ledger's.
struct DocumentFigures {
    db::Money total;
    db::Money discount;  // total - net
    db::Money net;
};

// One document's row of InvLog (sale) or InvRlog (return); found is false when there is none.
struct ReceiptHeader {
    bool found = false;
    int pid = 0;
    QString patientName;
    QString address;
    QDate date;
    QTime time;
    QString computer;
    QString userName;     // the user who saved the document
    DocumentFigures figures;
};

class ReceiptStore {
public:
    explicit ReceiptStore(db::Connection &connection = db::mainConnection()) : m_db(connection) {}

    // Sale: copies DefOptions 5 Valu1, direct print 8 Valu2; return: 6 Valu1 and 9 Valu2.
    ReceiptOptions options(ReceiptDocument document);
    ReceiptHeader header(ReceiptDocument document, int number);
    // The document's figures as saved (none found: all 0). A document saved without its total
    // takes its lines' nets in whole units.
    DocumentFigures figures(ReceiptDocument document, qint64 number);
    // admType of the visit whose PR number the document carries; out-patient when none is found.
    int visitKind(ReceiptDocument document, int number);

private:
    db::Connection &m_db;
};

// The document's lines as both receipt layouts bind them (Name, STP, qty, Units, Disc, NT1), in
// line order; without amounts NT1 is 0 (the Sehat Card patient's own copy).
db::Statement receiptLines(ReceiptDocument document, int number, bool withAmounts);

}  // namespace frame
