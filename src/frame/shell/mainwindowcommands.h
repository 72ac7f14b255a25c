#pragma once
// The main window's commands made real: the menu tree and the toolbar TbMain built from the
// command table, their switching at login and log off, and the toolbar's expiry alert.
//
// frmMD calls the three hooks:
//   installMainWindowCommands(*this);   // once, when the window is made (also fills the
//                                       // main-window hooks of frame/widgets/mainwindowhooks.h)
//   applyCommandGates(*this);           // EnableMenusByRights, after a login
//   disableCommands(*this);             // DisableMenus, at start and at log off
#include <QString>

#include "frame/widgets/mainwindowhooks.h"

class QAction;

namespace frame {

class frmMD;
class Ticker;

void installMainWindowCommands(frmMD &main);
void applyCommandGates(frmMD &main);
void disableCommands(frmMD &main);

// Counts the logins of this run; the launcher reloads its settings for a new login.
int loginGeneration();

// Registers the screens the main window opens by name (the launcher frmMain, the change of
// password, the about box and the administrator's screen). Registering again replaces what
// was there.
void registerMainWindowScreens();

// A toolbar button, separator or drop-down entry of TbMain by its key ("M3", "E11",
// "TbMainSep8", "S21"); nullptr when the window or the key is missing.
QAction *toolbarAction(const QString &key);

// Hides toolbar buttons 3 to 19, then shows each by its broad right (buttons 1, 2 and 20
// always show).
void applyToolbarRights();

// The "Expiry" button (E11) and the expiry-alert timer Timer2 after a count of near-expiry
// batches: none disables the button (quiet image) and stops the timer; some enable it (alert
// image) and start the timer.
void setExpiryAlert(int count);
// One tick of Timer2: hides the button for a user without the store's report right,
// disables it when nothing is near expiry, else shows the alert; then stops the timer.
void Timer2_Timer();
// Timer2, on the clock service (frame::RestartExpiryAlert of mainwindowhooks.h starts it again).
Ticker *expiryTimer();
// The image-list index the "Expiry" button shows: 22 alert, 23 quiet.
inline constexpr int ExpiryAlertImage = 22;
inline constexpr int ExpiryQuietImage = 23;
int expiryButtonImage();

}  // namespace frame
