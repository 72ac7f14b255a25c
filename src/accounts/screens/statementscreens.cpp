/*
 * Registers the accounts screens and statements under the names that open them. Screens are
 * registered by class, statements by a function that builds a document for the current day and
 * previews it.
 */
#include "accounts/screens/statementscreens.h"

#include "accounts/screens/frmCashTransaction.h"
#include "accounts/screens/frmFinance.h"
#include "accounts/screens/frmTrialBal.h"
#include "accounts/statements.h"
#include "frame/core/modules.h"
#include "frame/widgets/guard.h"
#include "platform/report/preview.h"
#include "platform/ui/clock.h"

namespace accounts {

namespace {

// A statement is a report, not a screen: it shows its preview and leaves nothing to present.
template <typename MakeDocument>
void addStatement(const QString &name, MakeDocument make) {
    // make is captured by value, since the registered function runs after addStatement has
    // returned.
    frame::Modules::instance().addScreen(name, [make](const QVariantList &) -> QWidget * {
        // The day is read at each opening, not at registration, so a program left running past
        // midnight uses the new date.
        frame::guard([&] { report::showPreview(make(ui::Clock::today())); });
        return nullptr;
    });
}

}  // namespace

void registerStatementScreens() {
    frame::registerScreen<frmCashTransaction>(QStringLiteral("frmCashTransaction"));
    frame::registerScreen<frmTrialBal>(QStringLiteral("frmTrialBal"));
    frame::registerScreen<frmFinance>(QStringLiteral("frmFinance"));
    addStatement(QStringLiteral("rpt_incomestmt"), [](const QDate &today) { return incomeStatementDocument(today); });
    addStatement(QStringLiteral("rpt_balancesheet"), [](const QDate &today) { return balanceSheetDocument(today); });
}

}  // namespace accounts
