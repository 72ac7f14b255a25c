/*
 * Holds the one set of hooks the program shares, made on first use; each call looks there afresh
 * and skips an empty hook.
 */
#include "frame/widgets/mainwindowhooks.h"

namespace frame {

MainWindowHooks &mainWindowHooks() {
    static MainWindowHooks hooks;
    return hooks;
}

int RestartExpiryAlert() {
    const MainWindowHooks &h = mainWindowHooks();
    return h.restartExpiryAlert ? h.restartExpiryAlert() : 0;
}

void RefreshLauncher() {
    const MainWindowHooks &h = mainWindowHooks();
    if (h.refreshLauncher) h.refreshLauncher();
}

}  // namespace frame
