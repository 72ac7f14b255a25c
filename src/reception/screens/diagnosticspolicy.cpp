#include "reception/screens/diagnosticspolicy.h"

#include <algorithm>

#include "platform/ui/ui.h"

namespace reception {

DiagnosticsPolicy::DiagnosticsPolicy(QWidget &screen, ChargeDeskParts parts)
    : ChargePolicy(screen, [&] {
          parts.kind = ChargeKind::Diagnostics;
          return std::move(parts);
      }()) {}

void DiagnosticsPolicy::loadStored() { load(diagnosticLines(chargeDesk(), documentHeader().prNo)); }

bool DiagnosticsPolicy::addItem(const DiagnosticItem &item) {
    const std::vector<ChargeLine> &typed = lines().lines();
    const bool twice = std::any_of(typed.begin(), typed.end(),
                                   [&](const ChargeLine &line) { return line.account == item.account && line.refNo == item.item; });
    if (twice && ui::questionDefaultNo(duplicateQuestion(), QStringLiteral("Duplicate"), ui::Icon::Question) != ui::Answer::Yes) return false;
    int serial = 0;
    for (const ChargeLine &line : typed) serial = qMax(serial, line.serial);
    lines().add(diagnosticLine(documentHeader().prNo, item, serial + 1));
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
    chargesSaved(saved);
}

}  // namespace reception
