#pragma once
// The main window's services that screens below the shell call by name. The shell fills them
// when its main window is made and empties them when it goes; unfilled, each does nothing.
//
//   frame::RestartExpiryAlert();   // the stock card, after the expiry alert days changed
//   frame::RefreshLauncher();      // after a change the launcher shows (printer, letterhead)
#include <functional>

namespace frame {

struct MainWindowHooks {
    std::function<int()> restartExpiryAlert;
    std::function<void()> refreshLauncher;
};

MainWindowHooks &mainWindowHooks();

// Reads the alert days again, recounts the near-expiry batches into the session and starts
// the toolbar's alert timer. Gives the count (0 without a main window).
int RestartExpiryAlert();
// Loads the launcher's settings again when it is open.
void RefreshLauncher();

}  // namespace frame
