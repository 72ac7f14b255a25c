/*
 * Runs the three groups of screen registrations, then adds RecoveryConfirmation as an action
 * rather than a screen: its argument list is turned into OpenOptions each time the action is
 * called.
 */
#include "accounts/screens/module.h"

#include "accounts/screens/chartscreens.h"
#include "accounts/screens/ledgerscreens.h"
#include "accounts/screens/recoveryconfirmation.h"
#include "accounts/screens/statementscreens.h"
#include "frame/core/modules.h"

namespace accounts {

void registerScreens() {
    registerChartScreens();
    registerLedgerScreens();
    registerStatementScreens();
    frame::Modules::instance().addAction(QStringLiteral("RecoveryConfirmation"), [](const QVariantList &arguments) {
        RecoveryConfirmation(frame::OpenOptions::from(arguments));
    });
}

}  // namespace accounts
