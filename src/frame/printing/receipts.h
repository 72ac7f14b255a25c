#pragma once
// The sale and return receipts on the thermal roll, printed the same way by every screen that
// prints them (sale, return, the viewers, the Sehat Card desk): a customer copy from the first
// statement, then the office copies from the second, by the copies and direct-print options of
// DefOptions (sale rows 5 and 8, return rows 6 and 9). With direct print the customer copy
// prints once and the office copies copies - 1 times on the desk's current printer; without it
// each pass is shown in the layout's preview window, the second replacing the first.
//
//   const int kind = frame::ReceiptStore().visitKind(frame::ReceiptDocument::Sale, invNo);
//   frame::PrintSaleReceipt(reports::rptInvTherm1(),
//                           frame::receiptLines(frame::ReceiptDocument::Sale, invNo, kind <= 1),
//                           frame::receiptLines(frame::ReceiptDocument::Sale, invNo, true),
//                           true, invNo, kind);
//
// The routines only read: they never change the document. Failures (db::Error, report::Error
// for a missing printer) reach the calling handler's guard.
#include "frame/data/receiptstore.h"
#include "platform/db/statement.h"
#include "platform/report/layout.h"
#include "reports/frame/reportrequest.h"

namespace frame {

// Gives the invoice's patient number, 0 when InvLog has no row for it.
int PrintSaleReceipt(const report::Layout &layout, const db::Statement &customerCopy, const db::Statement &officeCopy, bool heading,
                     int invNo, int visitKind);
void PrintReturnReceipt(const report::Layout &layout, const db::Statement &customerCopy, const db::Statement &officeCopy, bool heading,
                        int returnNo, int visitKind);

// The layout filled for one document, without its statement: the header and footer labels,
// the "SC" mark (kind 2) and the discount and net-balance block (kind 1 only). Both routines
// print through it; *pid gets the patient number the view gives (0 without a row).
reports::ReportRequest receiptRequest(ReceiptDocument document, const report::Layout &layout, bool heading, int number, int visitKind,
                                      int *pid = nullptr);

}  // namespace frame
