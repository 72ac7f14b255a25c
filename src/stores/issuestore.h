#pragma once
// The stock issue to a point behind frmStockIssue: the item choice and search of its entry row,
// the batch panels, the line check, a purchase card's lines to issue, the save and the print.
//
//   stores::IssueStore issues;
//   frame::FillGrid(stores::IssueStore::itemSearch(typed), grdSearch);
//   const auto saved = issues.save(voucher, frame::SaveContext::fromSession());
//   if (const frame::Refusal *refused = saved.refusal()) { ui::critical(refused->text, refused->title); focus(refused->field); }
//   frame::ShowReport(stores::IssueStore::issueReport(saved.saved()->number, cboPoint->currentText(), date));
//
// Reads and the save throw db::Error on a failed statement.
#include <QStringList>
#include <optional>

#include "frame/core/saveoutcome.h"
#include "frame/ledger/savecontext.h"
#include "platform/db/connection.h"
#include "reports/frame/reportrequest.h"
#include "stores/itemstockview.h"
#include "stores/pointvoucher.h"

namespace stores {

// A line of a document loaded onto the screen, with the line number it shows.
struct NumberedLine {
    int sno = 0;
    VoucherLine line;
    bool operator==(const NumberedLine &) const = default;
};

// Which main-store batch the entry row proposes: the first in batch order with stock not zero
// (an item taken from the code box) or above zero (one taken from the search box).
enum class BatchProposal { NotZero, Positive };

// IssID, IssName of every issue point, in point order, for the point lists.
db::Statement issuePointList();

class IssueStore {
public:
    explicit IssueStore(db::Connection &connection = db::mainConnection()) : m_db(connection) {}

    // Code, Name of the items whose code is the typed text or whose name starts with it.
    static db::Statement itemChoice(const QString &typed);
    // The search box's rows: Code, Name, Retail, CDisc, Cost, TP, Stax, Qty (paid and bonus packs).
    static db::Statement itemSearch(const QString &typed);
    // The batch the entry row proposes; empty when the item has none.
    QString proposedBatch(const QString &code, BatchProposal proposal);
    // ShowBatches: the item's retail price, main-store packs and batches in stock; none without
    // a Stock row.
    std::optional<ItemStockView> batches(const QString &code);
    // The line check: paid and bonus packs of the main-store batch, 0 when there is no such batch.
    qint64 batchAvailable(const QString &code, const QString &batch);
    bool itemExists(const QString &code);

    // The lines of purchase card crd to issue to the pharmacy, in the card's order, each with
    // its paid and bonus packs together; none when there is no such card.
    std::optional<QList<NumberedLine>> purchaseLines(qint64 crd);

    // The header, lines (typed order), point rows, rebuilds, line copy and the end of the work rows.
    frame::SaveOutcome<SavedVoucher> save(const PointVoucher &voucher, const frame::SaveContext &context);

    // rptIssue of issue number: "ISSUE REPORT" with the point list's entry and the date box as shown.
    static reports::ReportRequest issueReport(qint64 number, const QString &pointEntry, const QString &date);

private:
    db::Connection &m_db;
};

}  // namespace stores
