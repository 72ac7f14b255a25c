/*
 * Builds the main window's menus and toolbar from the command table, then switches them as users
 * log in and out. installMainWindowCommands comes first: it registers the screens if need be,
 * makes the menus and the toolbar, and fills the hooks. The actions run their commands through
 * pointers into the table, and toolbar actions are found again by object name through
 * frmMD::instance(). The expiry button gets its state either at once from setExpiryAlert or on a
 * tick of Timer2, which goes by the count kept in the session settings.
 */
#include "frame/shell/mainwindowcommands.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

#include "frame/admin/frmAdmin.h"
#include "frame/admin/frmAdminVw.h"
#include "frame/admin/frmInfo.h"
#include "frame/admin/frmOptions.h"
#include "frame/admin/frmSession.h"
#include "frame/admin/frmChangePW.h"
#include "frame/core/makerdetails.h"
#include "frame/core/modules.h"
#include "frame/core/session.h"
#include "frame/data/mainwindowstore.h"
#include "frame/shell/commandicon.h"
#include "frame/shell/commands.h"
#include "frame/shell/frmMD.h"
#include "frame/shell/frmMain.h"
#include "frame/shell/frmabout.h"
#include "frame/widgets/screen.h"
#include "frame/widgets/ticker.h"
#include "platform/ui/clock.h"

namespace frame {

namespace {

// Starts at 0 and goes up by one with each call of applyCommandGates, so the first login gives 1.
int g_loginGeneration = 0;
// An icon cannot be asked which image it was made from, so the index is kept as a property on the
// action for expiryButtonImage to read.
const char *const ImageProperty = "imageIndex";
const QString TimerName = QStringLiteral("Timer2");

QIcon expiryIcon(int image) {
    return commandIcon(QStringLiteral("!"), image == ExpiryAlertImage ? QColor(200, 40, 40) : QColor(150, 150, 150), 32);
}

QToolBar *mainToolBar() {
    frmMD *main = frmMD::instance();
    return main ? main->toolBar() : nullptr;
}

void setExpiryImage(QAction *button, int image) {
    button->setProperty(ImageProperty, image);
    button->setIcon(expiryIcon(image));
}

void buildMenus(frmMD &main) {
    const QList<Command> &table = commandTable();
    // Create every menu and entry (the window's own entries take the table's handler).
    for (const Command &c : table) {
        switch (c.place) {
        case Place::TopMenu:
            main.addTopMenu(c.name, c.caption);
            break;
        case Place::SubMenu:
            main.addSubMenu(c.parent, c.name, c.caption);
            break;
        case Place::MenuEntry: {
            // The lambda keeps a pointer to the table's own element, so the table must outlive the
            // window and must not be rebuilt meanwhile.
            const Command *command = &c;
            QAction *a = main.addEntry(c.parent, c.name, c.caption, [command] { runCommand(*command); });
            if (a && !c.shortcut.isEmpty()) a->setShortcut(QKeySequence(c.shortcut));
            break;
        }
        default:
            break;
        }
    }
    // Then put each menu's items in the table's order, with the separators between groups.
    QStringList menus;
    // Collects each parent once, in order of first appearance. This has to wait for the first
    // pass, because submenus and entries must exist before they can be placed.
    for (const Command &c : table)
        if ((c.place == Place::MenuEntry || c.place == Place::SubMenu || c.place == Place::MenuSeparator) && !menus.contains(c.parent))
            menus.append(c.parent);
    for (const QString &menuName : menus) {
        QMenu *menu = main.topMenu(menuName);
        if (!menu) continue;
        // actions() returns a copy of the list, so removing does not upset the loop. removeAction
        // takes an action out without deleting it, which lets the same actions go back in below.
        for (QAction *a : menu->actions()) menu->removeAction(a);
        for (const Command &c : table) {
            if (c.parent != menuName) continue;
            if (c.place == Place::MenuSeparator) menu->addSeparator();
            else if (c.place == Place::SubMenu) {
                if (QMenu *sub = main.topMenu(c.name)) menu->addAction(sub->menuAction());
            } else if (c.place == Place::MenuEntry) {
                if (QAction *a = main.entry(c.name)) menu->addAction(a);
            }
        }
    }
    // The maker's web entry names the configured address.
    if (QMenu *maker = main.topMenu(QStringLiteral("mnuZandrel"))) {
        // The text is put together from the table's caption each time, not from the current text,
        // so the address is not appended twice. Running it again whenever the menu is about to
        // open picks up a system path set after start.
        auto refresh = [&main] {
            if (QAction *web = main.entry(QStringLiteral("mnuZanWeb")))
                web->setText(findCommand(QStringLiteral("mnuZanWeb"))->caption + makerDetails(session().systemPath).webAddress);
        };
        refresh();
        QObject::connect(maker, &QMenu::aboutToShow, &main, refresh);
    }
}

void buildToolBar(frmMD &main) {
    QToolBar *bar = main.toolBar();
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->setIconSize(QSize(28, 28));
    int colour = 0;
    QList<const Command *> items;
    for (const Command &c : commandTable())
        if (c.place == Place::ToolButton || c.place == Place::ToolSeparator) items.append(&c);
    // Only position decides the order on the bar. std::sort may swap items of equal position, so
    // positions should be distinct.
    std::sort(items.begin(), items.end(), [](const Command *a, const Command *b) { return a->position < b->position; });
    for (const Command *c : items) {
        QAction *a = nullptr;
        if (c->place == Place::ToolSeparator) {
            a = bar->addSeparator();
        } else {
            // The colour index moves on for buttons only; separators do not use one up.
            a = bar->addAction(commandIcon(commandInitials(c->caption), commandColour(colour++), 32), c->caption);
            QObject::connect(a, &QAction::triggered, &main, [c] { runCommand(*c); });
        }
        // This name is the key toolbarAction searches for.
        a->setObjectName(c->name);
        a->setProperty("position", c->position);
    }
    // The pharmacy button also drops down the pharmacy menu.
    if (QAction *pharmacy = toolbarAction(QStringLiteral("M6"))) {
        // As a child of the bar, the menu is covered by toolbarAction's search, which goes through
        // children at every depth and so finds these entries too.
        auto *menu = new QMenu(bar);
        menu->setObjectName(QStringLiteral("TbMainPharmacy"));
        for (const Command *c : commandsAt(Place::ToolMenuEntry)) {
            QAction *a = menu->addAction(c->caption);
            a->setObjectName(c->name);
            QObject::connect(a, &QAction::triggered, &main, [c] { runCommand(*c); });
        }
        pharmacy->setMenu(menu);
        // MenuButtonPopup splits the button: a click still runs the command, while the arrow opens
        // the menu.
        if (auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(pharmacy))) button->setPopupMode(QToolButton::MenuButtonPopup);
    }
    // toolbarAction goes through frmMD::instance(), not through main, so instance() must already
    // return this window here, or the set-up of the button is passed over.
    if (QAction *expiry = toolbarAction(QStringLiteral("E11"))) {
        setExpiryImage(expiry, ExpiryQuietImage);
        expiry->setEnabled(false);
    }
    // Until a launcher has loaded, only the buttons that need no right show.
    for (const Command *c : items)
        if (c->position >= 3 && c->position <= 19)
            if (QAction *a = toolbarAction(c->name)) a->setVisible(false);

    // Owned by the window and looked up by name in expiryTimer, so no pointer to it has to be
    // kept.
    auto *timer = new Ticker(TimerName, 2000, &main);
    QObject::connect(timer, &Ticker::timeout, &main, [] { Timer2_Timer(); });
}

// Renews the days and the count in the session settings before starting the timer, because the
// tick goes by that count. With today 10 March and 30 alert days, the date passed to the count is
// 9 April. The button itself is left to the tick.
int restartExpiryAlert() {
    GlobalSettings &g = session().settings;
    g.expiryAlertDays = MainWindowStore::expiryAlertDays();
    g.expiryAlertCount = MainWindowStore::expiringBatchCount(ui::Clock::today().addDays(g.expiryAlertDays));
    if (Ticker *timer = expiryTimer()) timer->start();
    return g.expiryAlertCount;
}

frmMain *openLauncher() {
    frmMD *main = frmMD::instance();
    return main ? qobject_cast<frmMain *>(main->childScreen(QStringLiteral("frmMain"))) : nullptr;
}

void refreshLauncher() {
    if (frmMain *launcher = openLauncher()) launcher->Form_Load();
}

}  // namespace

void registerMainWindowScreens() {
    Modules &m = Modules::instance();
    // One launcher: the one shown already is shown again (it loads again for a new login).
    m.addScreen(QStringLiteral("frmMain"), [](const QVariantList &) -> QWidget * {
        frmMain *launcher = openLauncher();
        return launcher ? launcher : new frmMain;
    });
    registerScreen<frmChangePW>(QStringLiteral("frmChangePW"));
    registerScreen<frmAdmin>(QStringLiteral("frmAdmin"));
    registerScreen<frmInfo>(QStringLiteral("frmInfo"));
    registerScreen<frmOptions>(QStringLiteral("frmOptions"));
    registerScreen<frmSession>(QStringLiteral("frmSession"));
    registerScreen<frmAdminVw>(QStringLiteral("frmAdminVw"));
    m.addScreen(QStringLiteral("frmabout"), [](const QVariantList &) -> QWidget * { return new frmabout(frmMD::instance()); });
}

void installMainWindowCommands(frmMD &main) {
    // frmMain stands for the whole set: when it is registered already, none of the screens is
    // registered again here.
    if (!Modules::instance().hasScreen(QStringLiteral("frmMain"))) registerMainWindowScreens();
    buildMenus(main);
    buildToolBar(main);
    mainWindowHooks() = {.restartExpiryAlert = restartExpiryAlert, .refreshLauncher = refreshLauncher};
}

int loginGeneration() { return g_loginGeneration; }

// Each call counts as a new login, so call it once per login. The gates are read at this moment;
// one that opens later shows in the menus only after the next call.
void applyCommandGates(frmMD &main) {
    ++g_loginGeneration;
    for (const Command &c : commandTable()) {
        if (c.gate == Gate::Follows) continue;
        // Toolbar places are left to applyToolbarRights.
        if (c.place != Place::TopMenu && c.place != Place::SubMenu && c.place != Place::MenuEntry) continue;
        if (c.effect == GateEffect::Show) main.setMenuVisible(c.name, gateOpen(c));
        else main.setMenuEnabled(c.name, gateOpen(c));
    }
}

void disableCommands(frmMD &main) {
    // A launcher left open behind the login window must not act on the last user's rights.
    if (auto *launcher = qobject_cast<frmMain *>(main.childScreen(QStringLiteral("frmMain")))) launcher->disableButtons();
    // A tick still due would otherwise change the expiry button after log off.
    if (Ticker *timer = expiryTimer()) timer->stop();
}

QAction *toolbarAction(const QString &key) {
    QToolBar *bar = mainToolBar();
    return bar ? bar->findChild<QAction *>(key) : nullptr;
}

void applyToolbarRights() {
    QList<const Command *> items;
    for (const Command &c : commandTable())
        if (c.place == Place::ToolButton || c.place == Place::ToolSeparator) items.append(&c);
    for (const Command *c : items)
        if (c->position >= 3 && c->position <= 19)
            if (QAction *a = toolbarAction(c->name)) a->setVisible(false);
    // This pass takes in every button and separator, not just 3 to 19, so gateOpen has the last
    // word on each.
    for (const Command *c : items)
        if (QAction *a = toolbarAction(c->name)) a->setVisible(gateOpen(*c));
}

Ticker *expiryTimer() {
    frmMD *main = frmMD::instance();
    return main ? main->findChild<Ticker *>(TimerName) : nullptr;
}

// Gives 0 when there is no button, which is neither of the two images.
int expiryButtonImage() {
    QAction *button = toolbarAction(QStringLiteral("E11"));
    return button ? button->property(ImageProperty).toInt() : 0;
}

// The count is not stored. The next tick decides again from the session settings, so the caller
// must keep both in step: with 5 passed here but 0 in the settings, the tick disables the button
// again.
void setExpiryAlert(int count) {
    QAction *button = toolbarAction(QStringLiteral("E11"));
    Ticker *timer = expiryTimer();
    if (!button || !timer) return;
    if (count < 1) {
        setExpiryImage(button, ExpiryQuietImage);
        button->setEnabled(false);
        timer->stop();
    } else {
        setExpiryImage(button, ExpiryAlertImage);
        button->setEnabled(true);
        timer->start();
    }
}

void Timer2_Timer() {
    QAction *button = toolbarAction(QStringLiteral("E11"));
    Ticker *timer = expiryTimer();
    if (!button || !timer) return;
    // A missing right comes before the count. Nothing here shows a hidden button again, and a
    // count of 0 disables the button but leaves its image as it was.
    if (!session().has(Right::StoreReport)) {
        button->setVisible(false);
    } else if (session().settings.expiryAlertCount <= 0) {
        button->setEnabled(false);
    } else {
        setExpiryImage(button, ExpiryAlertImage);
        button->setEnabled(true);
    }
    // Each start thus leads to one check; restartExpiryAlert or setExpiryAlert starts the next.
    timer->stop();
}

}  // namespace frame
