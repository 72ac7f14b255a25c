#include "stores/screens/issueprint.h"

#include "platform/ui/ui.h"

namespace stores {

// The rptIssue layout arrives with the issue screens; until then the print says so plainly
// instead of printing an empty page.
void PrintIssue(const db::Statement &, const QString &, const QString &, const QString &, const QString &) {
    ui::message(QStringLiteral("The report layout rptIssue is not available."), QStringLiteral("Print"), ui::Icon::Critical);
}

}  // namespace stores
