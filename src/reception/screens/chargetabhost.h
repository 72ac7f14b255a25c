#pragma once
// What the registration screen tells its per-line charge tabs about the visit on screen, and
// what a tab asks of the screen back.
#include <QString>
#include <functional>

#include "reception/chargereceipts.h"
#include "reception/chargesave.h"

namespace reception {

struct VisitOnScreen {
    QString prNo;
    qint64 sno = 0;            // 0: not saved
    qint64 pid = 0;            // the Patient ID box
    bool loaded = false;       // found by the search or the visit buttons, not registered since the reset
    int consultant = 0;
    QString laboratoryToken;   // LbRNDT2; blank until the visit's first laboratory save draws it
    QString diagnosticsToken;  // LbRndt3; blank until its first special-diagnostic save
    DiagnosticReceiptHead head;
};

struct ChargeTabHost {
    std::function<VisitOnScreen()> visit;
    std::function<void()> accountsChanged;  // ShowAccountDetail
    // A tab saved its charges: the voucher token and laboratory order the save gave.
    std::function<void(ChargeKind kind, const SavedCharges &saved)> chargesSaved;
    // Another order of the visit chosen on the laboratory tab: every tab loads again with it.
    std::function<void(int order)> orderChosen;
    // The visit as stored now (a new one when another desk deleted it).
    std::function<void()> showVisitAsStored;
};

}  // namespace reception
