/*
 * Sends a receipt either to its preview or straight to the printer; with direct printing and zero
 * copies the report still runs, but nothing is printed.
 */
#include "reception/screens/receiptprinting.h"

#include "frame/printing/reportrunner.h"
#include "platform/report/painter.h"
#include "platform/report/preview.h"

namespace reception {

void printChargeReceipt(const reports::ReportRequest &request, const ChargeReceiptOptions &options) {
    if (!options.direct) {
        frame::ShowReport(request);
        return;
    }
    const report::Document doc = frame::RunReport(request);
    if (options.copies > 0) report::printDocument(doc, {}, options.copies);
    report::hidePreview(request.layout.name());
}

}  // namespace reception
