/*
 * Opens frmFinance on a copy of the caller's options: tab 1 shown and 0 hidden with
 * RecoveryLevel2, otherwise the reverse.
 */
#include "accounts/screens/recoveryconfirmation.h"

#include "frame/core/session.h"

namespace accounts {

void RecoveryConfirmation(const frame::OpenOptions &options) {
    frame::OpenOptions o = options;
    const bool level2 = frame::session().has(frame::Right::RecoveryLevel2);
    o.shownTabs = {level2 ? 1 : 0};
    o.hiddenTabs = {level2 ? 0 : 1};
    frame::openScreen(QStringLiteral("frmFinance"), o);
}

}  // namespace accounts
