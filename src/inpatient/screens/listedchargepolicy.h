#pragma once
// A charge tab of the admission desk whose lines come from a list of its own (the laboratory
// catalogue, the diagnostics price list) rather than the desk's entry row: no line is taken back
// into an entry row (a discount is typed on the grid), the desk's picker never looks up, and the
// tab says when Save may be pressed.
#include "reception/screens/chargedesk.h"

namespace inpatient {

class ListedChargePolicy : public reception::ChargePolicy {
public:
    ListedChargePolicy(QWidget &screen, reception::ChargeDeskParts parts) : ChargePolicy(screen, std::move(parts)) {
        picker().setAllowed([] { return false; });
    }

    bool mayEdit(int) override { return false; }
    bool completeLine(int) override { return false; }
    void loadLine(int) override {}
    void clearEntry() override {}
    void itemPicked(const frame::PickedItem &) override {}

protected:
    // No question before the save, no function keys, Save left as the tab sets it.
    static frame::DeskSettings listedSettings() {
        frame::DeskSettings settings;
        settings.saveQuestion.clear();
        settings.keys.clear();
        settings.saveStaysEnabled = true;
        return settings;
    }
};

}  // namespace inpatient
