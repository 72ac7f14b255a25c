#pragma once
// Every command of the main window in one table: the menu tree, the toolbar TbMain with its
// pharmacy drop-down and the launcher's buttons are all built from it, and a click on any of
// them runs the same dispatch: test the command's right, refuse in the command's way, or do
// what the command does (mostly: open a screen by name through the screen registry; a
// command that belongs to a subsystem runs the action that subsystem registered by name).
//
//   const frame::Command *c = frame::findCommand("mnuReceiption");
//   frame::runCommand(*c);            // opens frmPatient or says "Permission not granted."
//
// Two gates guard a toolbar or launcher button: a broad right decides at login whether it
// shows (toolbar) or is enabled (launcher, some menu entries), and a finer right is tested at
// the click. Both are columns of the table.
#include <QList>
#include <QString>
#include <functional>

#include "frame/core/rights.h"
#include "frame/widgets/screenopen.h"

namespace frame {

enum class Place {
    TopMenu,         // a menu of the menu bar
    SubMenu,         // a menu inside a menu
    MenuEntry,
    MenuSeparator,
    ToolButton,      // a button of TbMain (by position)
    ToolSeparator,
    ToolMenuEntry,   // an entry of the pharmacy drop-down of button M6
    LauncherButton,  // a button of frmMain
};

// What a missing right shows (every refusal has a critical icon).
enum class RightsRefusal {
    Standard,     // "Permission not granted."                 title "User Rights"
    Restriction,  // "User rights restriction."                title "Rights"
    Section,      // "Permission not granted to this section"  title "User Rights"
    Silent,       // nothing at all
};

enum class Action {
    None,                  // no command
    OpenScreen,            // the screen named by `screen`, with `open`
    Named,                 // the action its owner registered under `actionName`, given `open`
    LogOff,
    Exit,                  // ends the program at once
    NextPrinter,           // F6: the next printer of the user's queue
    WebPage,               // the maker's web page
    DownloadPage,          // the maker's page of program updates
    DatabaseUpdate,
    ViewsUpdate,
    PostingRepair,
    TempUpdate,            // the posting repair, then the fill of missing item names
    Message,               // shows `message`
};

// When, after login, a control is usable.
enum class Gate {
    Follows,  // keeps the state of the menu it is in
    Always,
    AnyOf,    // when the user has any of gateRights
    Never,
};
enum class GateEffect { Enable, Show };

struct Command {
    Place place = Place::MenuEntry;
    QString parent;  // owning menu, "TbMain", "M6" (drop-down) or the launcher frame
    QString name;    // objectName: "mnuReceiption", "M3", "S21", "WanButton5"
    QString caption;
    QString shortcut;       // "Ctrl+P", "F6"
    QList<Right> rights;    // tested at the click: any one suffices; none: no test
    RightsRefusal refusal = RightsRefusal::Standard;
    Action action = Action::None;
    QString screen;         // Action::OpenScreen
    QString actionName;     // Action::Named: registered by the subsystem that carries it out
    OpenOptions open;
    QString message;        // Action::Message
    Gate gate = Gate::Follows;
    QList<Right> gateRights;
    GateEffect effect = GateEffect::Enable;
    int position = 0;       // toolbar buttons and separators: 1..20
    bool beforeLogin = false;  // a top menu usable without a login (the maker's)

    bool isSeparator() const { return place == Place::MenuSeparator || place == Place::ToolSeparator; }
    bool isMenu() const { return place == Place::TopMenu || place == Place::SubMenu; }
};

// The whole table, menus first (in menu order), then the toolbar by position, its drop-down,
// and the launcher's buttons frame by frame.
const QList<Command> &commandTable();
// The top menus a login switches on and off (all but those usable before a login).
const QStringList &workingTopMenus();
// By objectName; nullptr when there is none.
const Command *findCommand(const QString &name);
QList<const Command *> commandsAt(Place place);

// The refusal texts and titles.
QString refusalText(RightsRefusal refusal);
QString refusalTitle(RightsRefusal refusal);
void refuse(RightsRefusal refusal);

// True when the command tests no right or the signed-in user has one of its rights.
bool rightsGranted(const Command &command);
// The login gate for the signed-in user (Follows counts as open).
bool gateOpen(const Command &command);

// The click: right test, refusal or action; every action runs under the failure convention.
void runCommand(const Command &command);
// By objectName; an unknown name does nothing.
void runCommand(const QString &name);

// How the program ends at once (QCoreApplication::exit unless replaced; tests replace it).
void setProgramExit(std::function<void()> exit);
void exitProgram();

// The main window's caption for a printer: "Welkara Suite    (Printer : <name> )".
QString mainWindowCaption(const QString &printerName);
// Puts the caption for the session's printer on the main window.
void refreshMainWindowCaption();

}  // namespace frame
