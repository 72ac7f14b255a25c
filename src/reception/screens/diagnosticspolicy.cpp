/*
 * Charges special diagnostics from price list items and keeps the typed lines in step with the
 * ledger. addItem() looks for the item among the lines, asks before adding it twice and leaves a
 * refusal to the derived desk. After a save the lines are read again before the desk's own steps
 * run. The visit number comes from the derived class's documentHeader(), so neither loading nor
 * adding may be called from this class's constructor.
 */
#include "reception/screens/diagnosticspolicy.h"

#include <algorithm>

#include "platform/ui/ui.h"

namespace reception {

DiagnosticsPolicy::DiagnosticsPolicy(QWidget &screen, ChargeDeskParts parts)
    : ChargePolicy(screen, [&] {
          parts.kind = ChargeKind::Diagnostics;
          return std::move(parts);
      }()) {}

void DiagnosticsPolicy::loadStored(WorkRowsCopied copied) { load(diagnosticLines(chargeDesk(), documentHeader().prNo), copied); }

bool DiagnosticsPolicy::addItem(const DiagnosticItem &item) {
    const std::vector<ChargeLine> &typed = lines().lines();
    const auto same = std::find_if(typed.begin(), typed.end(),
                                   [&](const ChargeLine &line) { return line.account == item.account && line.refNo == item.item; });
    // One past the highest serial, not the line count, so a gap is not filled with a number in
    // use: serials 1, 2 and 5 give 6, and an empty list gives 1.
    int serial = 0;
    for (const ChargeLine &line : typed) serial = qMax(serial, line.serial);
    ChargeLine fresh = diagnosticLine(documentHeader().prNo, item, serial + 1);
    // The two wordings of the same question stay as they were learnt.
    const QString question = visitLoaded() ? QStringLiteral("The Diognostic process already exist. Do you want to add another one?")
                                           : QStringLiteral("The Diaognastic process already exists. Do you want to add another one?");
    if (same != typed.end() && ui::questionDefaultNo(question, QStringLiteral("Duplicate"), ui::Icon::Question) != ui::Answer::Yes) {
        secondLineDeclined(int(same - typed.begin()) + 1, fresh);
        return false;
    }
    lines().add(std::move(fresh));
    return true;
}

QStringList DiagnosticsPolicy::storedOfAccount(int account) const {
    QStringList tokens;
    for (const ChargeLine &line : lines().lines())
        if (line.stored && line.account == account) tokens << line.token;
    return tokens;
}

void DiagnosticsPolicy::afterSave(const SavedCharges &saved) {
    // The lines as the ledger holds them now: numbered in its order, with their rows.
    loadStored();
    // Called after the reload, so the desk's steps see the ledger's tokens and rows.
    chargesSaved(saved);
}

}  // namespace reception
