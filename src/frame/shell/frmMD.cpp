#include "frame/shell/frmMD.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>
#include <QStyle>
#include <QToolBar>

#include "frame/core/loginsteps.h"
#include "frame/core/session.h"
#include "frame/shell/commands.h"
#include "frame/shell/frmLogin2.h"
#include "frame/shell/mainwindowcommands.h"
#include "frame/widgets/ticker.h"

namespace frame {

namespace {
frmMD *g_instance = nullptr;
}

frmMD::frmMD(QWidget *parent) : QMainWindow(parent) {
    g_instance = this;
    setScreenHost(this);
    setObjectName(QStringLiteral("frmMD"));
    setWindowTitle(QStringLiteral("Welkara Suite"));
    m_area = new QMdiArea(this);
    m_area->setObjectName(QStringLiteral("MDIArea"));
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The launcher fills the frame behind the screens opened over it; a screen coming to the
    // front keeps its own size and leaves the launcher as it is.
    m_area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    setCentralWidget(m_area);
    m_area->viewport()->installEventFilter(this);
    m_toolBar = addToolBar(QStringLiteral("Toolbar"));
    m_toolBar->setObjectName(QStringLiteral("TbMain"));
    m_toolBar->setMovable(false);

    // The whole menu tree, the toolbar and their handlers come from the command table.
    installMainWindowCommands(*this);

    // The upkeep timer: it ticks while somebody is signed in; the upkeep decides what a tick does.
    auto *upkeepTimer = new Ticker(QStringLiteral("Timer1"), 10000, this);
    connect(upkeepTimer, &Ticker::timeout, this, [] { runUpkeepTick(); });
}

frmMD::~frmMD() {
    if (g_instance == this) {
        g_instance = nullptr;
        mainWindowHooks() = {};
    }
    if (screenHost() == this) setScreenHost(nullptr);
}

frmMD *frmMD::instance() { return g_instance; }

QWidget *frmMD::activeChild() const {
    QMdiSubWindow *active = m_area->activeSubWindow();
    return active ? active->widget() : nullptr;
}

QMenu *frmMD::addTopMenu(const QString &objectName, const QString &caption) {
    if (QMenu *existing = topMenu(objectName)) return existing;
    QMenu *menu = menuBar()->addMenu(caption);
    menu->setObjectName(objectName);
    return menu;
}

QMenu *frmMD::topMenu(const QString &objectName) const { return findChild<QMenu *>(objectName); }

QMenu *frmMD::addSubMenu(const QString &parentMenu, const QString &objectName, const QString &caption) {
    if (QMenu *existing = topMenu(objectName)) return existing;
    QMenu *parent = topMenu(parentMenu);
    if (!parent) return nullptr;
    QMenu *menu = parent->addMenu(caption);
    menu->setObjectName(objectName);
    return menu;
}

QAction *frmMD::addEntry(const QString &menuName, const QString &objectName, const QString &caption, std::function<void()> handler) {
    QAction *action = entry(objectName);
    if (!action) {
        QMenu *menu = topMenu(menuName);
        if (!menu) return nullptr;
        action = menu->addAction(caption);
        action->setObjectName(objectName);
    } else {
        action->setText(caption);
        disconnect(m_handlers.take(objectName));
    }
    if (handler) m_handlers.insert(objectName, connect(action, &QAction::triggered, this, std::move(handler)));
    return action;
}

QAction *frmMD::entry(const QString &objectName) const { return findChild<QAction *>(objectName); }

static QAction *menuOrEntry(const frmMD *window, const QString &objectName) {
    if (QMenu *menu = window->topMenu(objectName)) return menu->menuAction();
    return window->entry(objectName);
}

void frmMD::setMenuEnabled(const QString &objectName, bool enabled) {
    if (QAction *action = menuOrEntry(this, objectName)) action->setEnabled(enabled);
}

void frmMD::setMenuVisible(const QString &objectName, bool visible) {
    if (QAction *action = menuOrEntry(this, objectName)) action->setVisible(visible);
}

bool frmMD::isMenuEnabled(const QString &objectName) const {
    const QAction *action = menuOrEntry(this, objectName);
    return action && action->isEnabled();
}

bool frmMD::isMenuVisible(const QString &objectName) const {
    const QAction *action = menuOrEntry(this, objectName);
    return action && action->isVisible();
}

QWidget *frmMD::childScreen(const QString &objectName) const {
    for (QMdiSubWindow *sub : m_area->subWindowList())
        if (sub->widget() && sub->widget()->objectName() == objectName) return sub->widget();
    return nullptr;
}

// The least size a screen's layout lets it shrink to.
static QSize leastSize(const QWidget *screen) { return screen->minimumSizeHint().expandedTo(screen->minimumSize()); }

// The size a screen's layout asks for: the size the screen set itself, or else what its
// layout would like, never below what its layout needs.
static QSize askedSize(const QWidget *screen) {
    const QSize asked = screen->testAttribute(Qt::WA_Resized) ? screen->size() : screen->sizeHint();
    return asked.expandedTo(leastSize(screen));
}

QWidget *frmMD::showChild(QWidget *screen, bool bringToFront, bool maximized) {
    QMdiSubWindow *sub = nullptr;
    if (QWidget *existing = childScreen(screen->objectName()); existing && existing != screen) {
        screen->deleteLater();
        screen = existing;
    }
    sub = qobject_cast<QMdiSubWindow *>(screen->parentWidget());
    const bool opening = !sub;
    // Asked before the window holding the screen lays it out at a size of its own.
    const QSize asked = opening ? askedSize(screen) : QSize();
    if (opening) sub = addChild(screen);
    if (maximized) sub->showMaximized();
    else {
        sub->show();
        // Sized once shown: the area works out its scroll bars from the windows it shows.
        if (opening) fitInArea(sub, screen, asked);
    }
    screen->show();
    if (bringToFront) {
        sub->raise();
        m_area->setActiveSubWindow(sub);
    }
    return screen;
}

QMdiSubWindow *frmMD::addChild(QWidget *screen, Qt::WindowFlags flags) {
    QMdiSubWindow *sub = m_area->addSubWindow(screen, flags);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->installEventFilter(this);
    return sub;
}

// A screen opens at the size it asks for, wholly inside the area. One larger than the area fills
// it as far as its layout lets it shrink; what the layout cannot give up lies beyond the area's
// edge, and the area's scroll bars reach it. The area places a new window by its own rule (the
// least overlap, at the size the screen's layout would like) before this.
void frmMD::fitInArea(QMdiSubWindow *sub, QWidget *screen, const QSize &asked) {
    const QMargins frame = sub->contentsMargins() + (sub->layout() ? sub->layout()->contentsMargins() : QMargins());
    const QSize border(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QSize least = leastSize(screen) + border;
    // A screen that cannot shrink to the area brings up the area's scroll bar, which takes
    // its breadth from the other way.
    QSize area = m_area->viewport()->size();
    const int bar = m_area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_area);
    if (least.height() > area.height()) area.rwidth() -= bar;
    if (least.width() > area.width()) area.rheight() -= bar;
    const QSize size = (asked + border).boundedTo(area).expandedTo(least);
    sub->resize(size);
    const QPoint at = sub->pos();
    sub->move(std::clamp(at.x(), 0, std::max(0, area.width() - size.width())), std::clamp(at.y(), 0, std::max(0, area.height() - size.height())));
}

bool frmMD::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_area->viewport() && event->type() == QEvent::Resize) fitLogin();
    // A child window closed or put away while it was the active one: the area leaves no
    // window active, and the window system would pick the next by its own order (the login
    // window, say). The front goes to the window that was active before it.
    if (event->type() == QEvent::Hide && !m_fallingBack) {
        auto *gone = qobject_cast<QMdiSubWindow *>(watched);
        if (gone && gone->isHidden() && (!m_area->activeSubWindow() || m_area->activeSubWindow() == gone)) {
            // Activating a window may hide others (a maximized one restored): one fall-back at a time.
            m_fallingBack = true;
            activatePrevious(gone);
            m_fallingBack = false;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmMD::activatePrevious(QMdiSubWindow *gone) {
    const QList<QMdiSubWindow *> history = m_area->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = history.crbegin(); it != history.crend(); ++it)
        if (*it != gone && !(*it)->isHidden() && !(*it)->isMinimized()) {
            m_area->setActiveSubWindow(*it);
            return;
        }
}

void frmMD::MDIForm_Load() {
    Session &s = session();
    if (s.systemPath.isEmpty()) s.systemPath = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u'/';
    QDir().mkpath(s.systemPath);
    DisableMenus();
}

void frmMD::DisableMenus() {
    for (const QString &name : workingTopMenus()) setMenuEnabled(name, false);
    m_toolBar->setEnabled(false);
    disableCommands(*this);
    if (auto *upkeepTimer = findChild<Ticker *>(QStringLiteral("Timer1"))) upkeepTimer->stop();
}

void frmMD::EnableMenusByRights() {
    m_toolBar->setEnabled(true);
    applyCommandGates(*this);
    if (auto *upkeepTimer = findChild<Ticker *>(QStringLiteral("Timer1")); upkeepTimer && !upkeepTimer->isActive()) upkeepTimer->start();
}

QWidget *frmMD::showLogin() {
    QWidget *login = childScreen(QStringLiteral("frmLogin2"));
    if (!login) {
        login = new frmLogin2;
        addChild(login, Qt::FramelessWindowHint);
    }
    login = showChild(login, true, false);
    fitLogin();
    return login;
}

// The login fills the frame without being maximized: of two maximized windows, the frame's
// caption follows the one maximized first, and the launcher maximized behind the login (after
// a log off) must keep showing the caption of the next login.
void frmMD::fitLogin() {
    if (QWidget *login = childScreen(QStringLiteral("frmLogin2")))
        if (auto *sub = qobject_cast<QMdiSubWindow *>(login->parentWidget()); sub && sub->isVisible())
            sub->setGeometry(m_area->viewport()->rect());
}

void frmMD::hideLogin() {
    if (QWidget *login = childScreen(QStringLiteral("frmLogin2")))
        if (auto *sub = qobject_cast<QMdiSubWindow *>(login->parentWidget())) sub->hide();
}

void frmMD::LogOff() {
    DisableMenus();
    // The login comes to the front first, so that the screen closed under it hands the front
    // to nothing else on the way.
    QMdiSubWindow *active = m_area->activeSubWindow();
    auto *login = qobject_cast<frmLogin2 *>(showLogin());
    if (active && active->widget() != login) active->close();
    if (login) login->ClearForLogOff();
}

}  // namespace frame
