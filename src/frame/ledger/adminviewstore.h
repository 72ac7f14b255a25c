#pragma once
// What the management view reads, all of it read-only: the totals of every account title over
// the whole journal, the journal lines of a period, the visits of a period with the revenue of
// the consultation and diagnostic heads (for one consultant or all), and a sale invoice's
// particulars by its number.
//
//   frame::FillGrid(frame::AdminViewStore::accountSummary(), MSAS);
//   frame::FillGrid(frame::AdminViewStore::visits(from, to, consultant), MSPT);
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

#include "platform/db/connection.h"
#include "platform/db/statement.h"

namespace frame {

// The charge heads whose patient-ledger lines make up a consultant's revenue and diagnostics:
// consultation, surgery, other charges, the laboratory and diagnostic titles, and room charges.
// Every other head (the receivable 106, the patients' advances 135, ...) stays out.
inline const QList<int> RevenueHeads{113, 117, 119, 120, 122, 123, 124, 125, 126, 127, 128, 134};

// A sale invoice as the "General" tab shows it.
struct InvoiceParticulars {
    QDate dated;
    QString patientId;
    QString prNo;
    QString userName;
    QString token;  // the voucher token of its postings
};

class AdminViewStore {
public:
    explicit AdminViewStore(db::Connection &connection = db::mainConnection()) : m_c(connection) {}

    // One row per account title with lines, by head and title: I (blank), HeadName, AccTID, account_title,
    // DrSum, CrSum, from the kept day totals of the whole journal (no journal line is read).
    db::Statement accountSummary() const;
    // The period's journal lines (both ends inclusive), newest first: TrID, HeadName, AccTID,
    // account_title, account_type, AccHID, TrDate, TrTime, Description, DR, CR, Name.
    static db::Statement transactions(const QDate &from, const QDate &to);
    // The visits registered in the period, newest first: PRNo, RgDate, RTime, PName,
    // PContactNo, DepName. consultant 0 (or less): every consultant's.
    static db::Statement visits(const QDate &from, const QDate &to, qint64 consultant);
    // The period's patient-ledger lines of the revenue heads per head and line text: Details,
    // Count, Amt, TDisc, Total. consultant 0 (or less): every consultant's.
    db::Statement revenue(const QDate &from, const QDate &to, qint64 consultant) const;
    // The sale invoice of that number; none when there is no such invoice.
    std::optional<InvoiceParticulars> invoice(qint64 invoiceNo) const;

private:
    db::Connection &m_c;
};

}  // namespace frame
