/*
 * Carries out the save and the receipt print of the sale and return policies. Both saves run on
 * the main connection with a context taken from the session. Both prints first gather the receipt
 * through receiptOf, then hand it to the report of their own document.
 */
#include "sales/screens/counterpolicy.h"

#include "frame/data/receiptstore.h"
#include "frame/printing/receipts.h"
#include "reports/frame/rptInvTherm1.h"
#include "reports/frame/rptInvThermSR.h"
#include "sales/patientkind.h"
#include "sales/saleinvoice.h"
#include "sales/salereturn.h"

namespace sales {

namespace {

// A reprint of another document takes that document's own patient kind; a Sehat Card
// customer's copy shows no amounts.
struct Receipt {
    int kind;
    db::Statement customer;
    db::Statement office;
};

// The kind has to be looked up first, because it decides whether the customer's lines carry
// amounts. The office lines are requested with amounts whatever the kind.
Receipt receiptOf(frame::ReceiptDocument document, int number) {
    const int kind = frame::ReceiptStore().visitKind(document, number);
    return {kind, frame::receiptLines(document, number, kind != SehatCardKind), frame::receiptLines(document, number, true)};
}

}  // namespace

frame::SaveOutcome<SavedSale> SalePolicy::save(const SaleDocument &document) const {
    return SaveSaleInvoice(document, frame::SaveContext::fromSession(), db::mainConnection());
}

void SalePolicy::print(int number) const {
    const Receipt r = receiptOf(frame::ReceiptDocument::Sale, number);
    frame::PrintSaleReceipt(reports::rptInvTherm1(), r.customer, r.office, true, number, r.kind);
}

frame::SaveOutcome<SavedSale> ReturnPolicy::save(const SaleDocument &document) const {
    return SaveSaleReturn(document, frame::SaveContext::fromSession(), db::mainConnection());
}

void ReturnPolicy::print(int number) const {
    const Receipt r = receiptOf(frame::ReceiptDocument::Return, number);
    frame::PrintReturnReceipt(reports::rptInvThermSR(), r.customer, r.office, true, number, r.kind);
}

}  // namespace sales
