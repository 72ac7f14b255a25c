#pragma once
#include "frame/widgets/screenopen.h"

namespace accounts {

// "Recovery Confirmation": the finance screen frmFinance as the command asks, showing only
// the tab of the user's recovery level ("Leval 2" with RightRecoveryLevel2, else "Leval 1").
void RecoveryConfirmation(const frame::OpenOptions &options);

}  // namespace accounts
