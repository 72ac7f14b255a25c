/*
 * Hands the receipt's own texts to thermalReceipt, which builds the whole layout from them.
 */
#include "reports/frame/rptInvTherm1.h"

#include "reports/frame/thermalreceipt.h"

namespace reports {

report::Layout rptInvTherm1() {
    return thermalReceipt({QStringLiteral("rptInvTherm1"), QStringLiteral("I N V O I C E"), QStringLiteral("Patnt :"), QStringLiteral("Pck")});
}

}  // namespace reports
