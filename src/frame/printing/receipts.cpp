#include "frame/printing/receipts.h"

#include "frame/core/session.h"
#include "frame/printing/reportrunner.h"
#include "platform/report/report.h"

namespace frame {

namespace {

const QStringList DiscountBlock{QStringLiteral("Label9"), QStringLiteral("Label18"), QStringLiteral("Label35"), QStringLiteral("Label36"),
                                QStringLiteral("Line4")};

QString amountText(db::Money amount) { return amount.toString(2); }

// The sale receipt names the user who saved the invoice, the return receipt the one printing
// it; both add the printing user's id.
QString userCaption(ReceiptDocument document, const ReceiptHeader &header) {
    const Session &s = session();
    const QString name = document == ReceiptDocument::Sale ? header.userName : s.userName;
    return name + QStringLiteral(" / ") + QString::number(s.userId);
}

// Without a view row the labels keep what the layout has: a receipt never shows another
// document's patient.
void fillCaptions(ReceiptDocument document, const ReceiptHeader &h, int number, int visitKind, QMap<QString, QString> &captions) {
    if (!h.found) return;
    const bool sale = document == ReceiptDocument::Sale;
    captions[QStringLiteral("Label7")] = sale ? h.patientName + u'-' + QString::number(h.pid) : h.patientName;
    captions[QStringLiteral("Label25")] = h.address;
    captions[QStringLiteral("Label14")] = QString::number(number);
    captions[QStringLiteral("Label15")] = h.date.toString(QStringLiteral("dd-MMM-yy")) + u'/' + h.time.toString(QStringLiteral("hh:mm:ss AP"));
    captions[QStringLiteral("Label8")] = h.computer;
    captions[QStringLiteral("Label16")] = userCaption(document, h);
    // The discount and the net as the document charged them: the lines' total less the
    // discount is the net, and the net is what the ledger holds.
    captions[QStringLiteral("Label18")] = amountText(h.figures.discount);
    captions[QStringLiteral("Label36")] = amountText(visitKind == visitkind::Admitted ? h.figures.net : db::Money());
}

reports::ReportRequest withLines(reports::ReportRequest request, const db::Statement &lines) {
    request.statement = lines;
    return request;
}

// The customer copy, then the office copies, each its own request.
void printPasses(const reports::ReportRequest (&requests)[2], const ReceiptOptions &options) {
    const int passCopies[2] = {1, options.copies - 1};
    for (int pass = 0; pass < 2; ++pass) {
        if (options.direct && passCopies[pass] < 1) continue;
        const report::Document doc = RunReport(requests[pass]);
        if (options.direct) report::printDocument(doc, {}, passCopies[pass]);
        else report::showPreview(doc);
    }
}

// "T O T A L :" on a return's copy that shows amounts is the total the return paid back, as
// saved: the return that took a sale's last units paid what was left of the sale's total, which
// its own lines' nets may round above. A copy without amounts keeps its sum of none.
void showSavedTotal(reports::ReportRequest &request, db::Money total) {
    report::Control &sum = request.layout.control(QStringLiteral("Function1"));
    sum.kind = report::Kind::Label;
    sum.caption = total.toString(0);
}

reports::ReportRequest requestOf(ReceiptDocument document, const ReceiptHeader &h, const report::Layout &layout, bool heading, int number,
                                 int visitKind) {
    reports::ReportRequest request{layout, {}, {}, heading, false};
    fillCaptions(document, h, number, visitKind, request.captions);
    request.layout.control(QStringLiteral("Label2")).visible = visitKind == visitkind::SehatCard;
    for (const QString &name : DiscountBlock) request.layout.control(name).visible = visitKind == visitkind::Admitted;
    return request;
}

}  // namespace

reports::ReportRequest receiptRequest(ReceiptDocument document, const report::Layout &layout, bool heading, int number, int visitKind, int *pid) {
    const ReceiptHeader h = ReceiptStore().header(document, number);
    if (pid) *pid = h.found ? h.pid : 0;
    return requestOf(document, h, layout, heading, number, visitKind);
}

int PrintSaleReceipt(const report::Layout &layout, const db::Statement &customerCopy, const db::Statement &officeCopy, bool heading, int invNo,
                     int visitKind) {
    int pid = 0;
    const reports::ReportRequest request = receiptRequest(ReceiptDocument::Sale, layout, heading, invNo, visitKind, &pid);
    printPasses({withLines(request, customerCopy), withLines(request, officeCopy)}, ReceiptStore().options(ReceiptDocument::Sale));
    return pid;
}

void PrintReturnReceipt(const report::Layout &layout, const db::Statement &customerCopy, const db::Statement &officeCopy, bool heading,
                        int returnNo, int visitKind) {
    // The total, the discount and the net from the one read of the return.
    const ReceiptHeader h = ReceiptStore().header(ReceiptDocument::Return, returnNo);
    const reports::ReportRequest request = requestOf(ReceiptDocument::Return, h, layout, heading, returnNo, visitKind);
    reports::ReportRequest passes[2] = {withLines(request, customerCopy), withLines(request, officeCopy)};
    const db::Statement withoutAmounts = receiptLines(ReceiptDocument::Return, returnNo, false);
    for (reports::ReportRequest &pass : passes)
        if (pass.statement.sql != withoutAmounts.sql) showSavedTotal(pass, h.figures.total);
    printPasses(passes, ReceiptStore().options(ReceiptDocument::Return));
}

}  // namespace frame
