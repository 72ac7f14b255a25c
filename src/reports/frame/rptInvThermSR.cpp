#include "reports/frame/rptInvThermSR.h"

#include "reports/frame/thermalreceipt.h"

namespace reports {

report::Layout rptInvThermSR() {
    report::Layout r = thermalReceipt({QStringLiteral("rptInvThermSR"), QStringLiteral("Sale Return"), QStringLiteral("Customer :"), QStringLiteral("Pack"), true});
    const report::Control &balance = r.control(QStringLiteral("Label35"));
    r.section(report::sections::ReportFooter)
        // After the caption, which fills its box: inside it the sign was drawn over the colon.
        .label(QStringLiteral("Label27"), QStringLiteral("="), {balance.rect.right(), balance.rect.top(), 3, balance.rect.height()}).size(8).bold();
    return r;
}

}  // namespace reports
