#pragma once
// The one save behind the stock issue and the issue return; IssueStore and IssueReturnStore say
// which kind they save. In one transaction: the point's row is held (a point another desk deleted
// meanwhile is refused by name), the main store's and the point's item and batch rows of the
// lines are taken through the locking step (stocklocks.h), an issue making the point's item and
// batch rows it lacks there, every item the lines move is checked there (one deleted meanwhile
// is refused by name, its line given), the header takes the number the database makes, the lines
// follow in typed order, the four rebuilds run for every item and batch named,
// every line is checked against its batch's stock as rebuilt there, and the typed work rows go.
// A line short of stock writes nothing and comes back as a refusal; a failed statement throws
// db::Error with nothing written.
//
//   const auto saved = stores::saveStockIssue(voucher, frame::SaveContext::fromSession(), conn);
//   if (const frame::Refusal *refused = saved.refusal()) ...; else txtIssNo->setText(QString::number(saved.saved()->number));
#include "frame/core/saveoutcome.h"
#include "frame/ledger/savecontext.h"
#include "platform/db/connection.h"
#include "stores/pointvoucher.h"

namespace stores {

struct VoucherKind {
    QString header;      // IssueM, IssRM
    QString number;      // IssNo, IRNo: identity of the header, carried by every line
    QString date;        // IssDate, IRDate
    QString lines;       // IssueDet, IssRetDet
    QString workLines;   // TempIssue, TempIssRet
    QString linesCopy;   // IssueDetTemp, or empty: a copy of the work rows kept with the number
    bool toPoint = true; // an issue: stock leaves the main store's batch and enters the point
    // Stock used up at the point alone (a consumption): the main store is not touched, the
    // lines carry loose units in this column too, and a line is checked in units against the
    // point's batch, a pack holding the point item's Pack units.
    bool atPointOnly = false;
    QString unitsColumn{};
};

// An issue to a point (IssueM, IssueDet, TempIssue, copied to IssueDetTemp) and a return from
// one (IssRM, IssRetDet, TempIssRet).
const VoucherKind &stockIssue();
const VoucherKind &issueReturn();

// The header carries the context's desk and user; their work rows there are what is emptied.
frame::SaveOutcome<SavedVoucher> savePointVoucher(const VoucherKind &kind, const PointVoucher &voucher, const frame::SaveContext &context,
                                                  db::Connection &connection);
inline frame::SaveOutcome<SavedVoucher> saveStockIssue(const PointVoucher &voucher, const frame::SaveContext &context, db::Connection &connection) {
    return savePointVoucher(stockIssue(), voucher, context, connection);
}
inline frame::SaveOutcome<SavedVoucher> saveIssueReturn(const PointVoucher &voucher, const frame::SaveContext &context, db::Connection &connection) {
    return savePointVoucher(issueReturn(), voucher, context, connection);
}

}  // namespace stores
