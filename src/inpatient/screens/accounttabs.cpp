/*
 * Connects the laboratory, diagnostics and charges tabs to the admission screen through the shared
 * hooks. installAccountTabs registers the handlers; buildTabs creates the tab widgets, and the
 * other handlers find them again with findChild, so no tab pointer is kept here and a tab whose
 * page was missing is skipped. Loading an account settles the lab number and tokens in the
 * screen's state before the grids are refreshed.
 */
#include "inpatient/screens/accounttabs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QTabWidget>
#include <QVBoxLayout>

#include "frame/core/session.h"
#include "frame/widgets/guard.h"
#include "inpatient/admissionaccount.h"
#include "inpatient/admissionlab.h"
#include "inpatient/screens/admissionhooks.h"
#include "inpatient/screens/admissionlabtab.h"
#include "inpatient/screens/chargestab.h"
#include "inpatient/screens/diagnosticstab.h"
#include "inpatient/screens/frmPatAdmission.h"

namespace inpatient {

namespace {

template <class Tab>
void putOn(QWidget *page, Tab *tab) {
    // The page must have no layout yet: Qt does not install a second one, and the tab would not be
    // laid out.
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tab);
}

// A token different from each of the others given.
QString tokenApartFrom(AdmissionAccount &account, QString token, const QStringList &others) {
    while (token.isEmpty() || others.contains(token)) token = account.newToken();
    return token;
}

void buildTabs(frmPatAdmission &screen, QTabWidget &tabs) {
    // The donor box of "Test For" lives on the laboratory tab.
    QComboBox *donor = screen.labDonorBox();
    // This only ends the old layout's hold on the box, which stays a child of its holder until
    // something reparents it.
    if (QWidget *holder = donor->parentWidget(); holder && holder->layout()) holder->layout()->removeWidget(donor);
    if (QWidget *p = tabPage(tabs, QStringLiteral("Charges"))) putOn(p, new ChargesTab(screen, p));
    if (QWidget *p = tabPage(tabs, QStringLiteral("&Special Diagnosting"))) putOn(p, new DiagnosticsTab(screen, p));
    if (QWidget *p = tabPage(tabs, QStringLiteral("Lab Tests"))) putOn(p, new AdmissionLabTab(screen, p));
}

void loadAccount(frmPatAdmission &screen, int mode, int labNo) {
    frame::guard([&] {
        AdmissionScreenState &st = screen.state();
        auto *lab = screen.findChild<AdmissionLabTab *>();
        auto *diagnostics = screen.findChild<DiagnosticsTab *>();
        auto *charges = screen.findChild<ChargesTab *>();
        const QString computer = frame::session().computerName;
        // Runs before CurrentLabNo is replaced below, so it gets the number the screen was on, not
        // the one being loaded.
        AdmissionLab(computer).abandonUnsaved(st.CurrentLabNo);
        AdmissionAccount account(computer);
        account.LoadAccount(mode, st.CurrentPrNo, labNo);
        // Mode 0 with a nonzero lab number enters neither branch, so the lab number, its new-order
        // flag and the tokens stay as they were.
        if (mode != 0) {
            if (lab) lab->showLabNumber(labNo);
            st.CurrentLabNo = labNo;
            st.IsNewLabOrder = false;
            // The account's laboratory token is kept unless it is empty or equals the room charge
            // or receipt token.
            st.LabToken = tokenApartFrom(account, account.laboratoryToken(st.CurrentPrNo), {st.RoomChargeToken, st.ReceiptToken});
            // Starting from an empty string forces a new token; LabToken must be settled first, as
            // it is among those excluded.
            st.DiagnosticsToken = tokenApartFrom(account, QString(), {st.RoomChargeToken, st.ReceiptToken, st.LabToken});
            st.BedLocation = account.bedLocation(st.CurrentPatientId);
        } else if (labNo == 0) {
            const int expected = account.expectedLabNumber();
            if (lab) lab->showLabNumber(expected);
            st.CurrentLabNo = expected;
            st.IsNewLabOrder = true;
        }
        if (lab) {
            lab->removedCleared();
            lab->RefreshLabGrid();
        }
        if (diagnostics) {
            diagnostics->removedCleared();
            diagnostics->RefreshDiagnosticsGrid();
        }
        if (charges) charges->FillChargesList();
        screen.RefreshLedger();
    });
}

void listLabNumbers(frmPatAdmission &screen) {
    if (auto *lab = screen.findChild<AdmissionLabTab *>()) lab->ListLabNumbers();
}

void clearAll(frmPatAdmission &screen) {
    if (auto *lab = screen.findChild<AdmissionLabTab *>()) lab->reset();
    if (auto *charges = screen.findChild<ChargesTab *>()) {
        charges->clearEntry();
        charges->FillChargesList();
    }
    // Only the price list is refilled here; the diagnostics grid is refreshed in loadAccount.
    if (auto *diagnostics = screen.findChild<DiagnosticsTab *>()) diagnostics->FillDiagnosticsPriceList();
}

void setChargeControls(frmPatAdmission &screen, bool enabled) {
    if (auto *lab = screen.findChild<AdmissionLabTab *>()) lab->setChargeControls(enabled);
    if (auto *charges = screen.findChild<ChargesTab *>()) charges->setChargeControls(enabled);
    if (auto *diagnostics = screen.findChild<DiagnosticsTab *>()) diagnostics->setChargeControls(enabled);
}

}  // namespace

void installAccountTabs() {
    static bool installed = false;
    // chain keeps the handlers already there, so a second pass would run each one twice and
    // buildTabs would create duplicate tabs.
    if (installed) return;
    installed = true;
    AdmissionHooks &hooks = admissionHooks();
    // The explicit std::function is needed because chain deduces Args from both parameters, and a
    // bare function name would not match.
    chain(hooks.buildTabs, std::function<void(frmPatAdmission &, QTabWidget &)>(buildTabs));
    chain(hooks.LoadAccount, std::function<void(frmPatAdmission &, int, int)>(loadAccount));
    chain(hooks.ListLabNumbers, std::function<void(frmPatAdmission &)>(listLabNumbers));
    chain(hooks.ClearAll, std::function<void(frmPatAdmission &)>(clearAll));
    chain(hooks.SetChargeControls, std::function<void(frmPatAdmission &, bool)>(setChargeControls));
}

}  // namespace inpatient
