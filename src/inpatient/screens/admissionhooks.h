#pragma once
// What the admission screen calls that its other tabs provide: the charge work lines, the
// laboratory numbers and the patient ledger. Each is empty until the tab that owns it installs
// itself; an empty hook is passed over.
#include <QString>
#include <functional>

class QTabWidget;
class QWidget;

namespace inpatient {

class frmPatAdmission;

struct AdmissionHooks {
    // LoadAccount(mode, lab number): 0 resets the work lines for a new admission, 2 loads the
    // PR number's lines.
    std::function<void(frmPatAdmission &, int mode, int labNo)> LoadAccount;
    std::function<void(frmPatAdmission &)> ListLabNumbers;
    std::function<void(frmPatAdmission &)> RefreshLedger;
    // The screen's reset (ClearAll) and its charge controls switched on or off.
    std::function<void(frmPatAdmission &)> ClearAll;
    std::function<void(frmPatAdmission &, bool enabled)> SetChargeControls;
    // Builds a tab's controls into its page when the screen is made ("Charges", "Lab Tests", ...).
    std::function<void(frmPatAdmission &, QTabWidget &tabs)> buildTabs;
};

// The one set of hooks; later tabs fill their entries at start-up.
AdmissionHooks &admissionHooks();

// The page of the screen's tab with that caption, nullptr when there is none.
QWidget *tabPage(QTabWidget &tabs, const QString &caption);

// Adds a tab's handler to a hook after whatever the tabs installed before it.
template <class... Args>
void chain(std::function<void(Args...)> &hook, std::function<void(Args...)> mine) {
    std::function<void(Args...)> before = hook;
    hook = [before, mine](Args... args) {
        if (before) before(args...);
        mine(args...);
    };
}

}  // namespace inpatient
