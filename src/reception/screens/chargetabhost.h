#pragma once
// What the registration screen tells its per-line charge tabs about the visit on screen, and
// what a tab asks of the screen back.
#include <QString>
#include <functional>

#include "reception/chargereceipts.h"

namespace reception {

struct VisitOnScreen {
    QString prNo;
    qint64 sno = 0;            // 0: not saved
    qint64 pid = 0;            // the Patient ID box
    bool loaded = false;       // found by the search or the visit buttons, not registered since the reset
    int consultant = 0;
    QString diagnosticsToken;  // LbRndt3
    DiagnosticReceiptHead head;
};

struct ChargeTabHost {
    std::function<VisitOnScreen()> visit;
    std::function<void()> accountsChanged;  // ShowAccountDetail
};

}  // namespace reception
