#pragma once
// The main window: a multiple-document frame that holds every screen as a child window, with
// the menu bar and the toolbar TbMain.
//
//   frmMD *main = frmMD::instance();
//   main->setMenuEnabled("mnuPatient", false);
//   main->showChild(new frmPatient);           // shown inside the frame, brought to the front
//
// The menus, entries, toolbar and their gates all come from the command table (commands.h);
// menus and entries are found by objectName, and adding one that exists returns it (an entry
// takes the new handler).
#include <QMainWindow>
#include <functional>

#include "frame/widgets/screenhost.h"

class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QAction;
class QToolBar;

namespace frame {

class frmMD : public QMainWindow, public ScreenHost {
    Q_OBJECT
public:
    explicit frmMD(QWidget *parent = nullptr);
    ~frmMD() override;

    // The one main window of the run (nullptr before it is made and after it is gone).
    static frmMD *instance();

    QMdiArea *mdiArea() const { return m_area; }
    QToolBar *toolBar() const { return m_toolBar; }

    QMenu *addTopMenu(const QString &objectName, const QString &caption);
    QMenu *topMenu(const QString &objectName) const;
    QMenu *addSubMenu(const QString &parentMenu, const QString &objectName, const QString &caption);
    QAction *addEntry(const QString &menuName, const QString &objectName, const QString &caption, std::function<void()> handler);
    QAction *entry(const QString &objectName) const;
    // Enables or shows a top menu, submenu or entry by name; unknown names are ignored.
    void setMenuEnabled(const QString &objectName, bool enabled);
    void setMenuVisible(const QString &objectName, bool visible);
    bool isMenuEnabled(const QString &objectName) const;
    bool isMenuVisible(const QString &objectName) const;

    // Shows a screen inside the frame (once: a screen of the same objectName already there is
    // shown again instead, and the new one deleted). Gives the screen that is shown.
    QWidget *showChild(QWidget *screen, bool bringToFront = true, bool maximized = false) override;
    // The child screen of that objectName, or nullptr.
    QWidget *childScreen(const QString &objectName) const override;

    QWidget *hostWindow() override { return this; }
    QWidget *activeChild() const override;

    void MDIForm_Load();
    // The working top menus and the toolbar off (the maker's menu stays usable).
    void DisableMenus();
    // The toolbar on, and the menus, entries and buttons gated by the signed-in user's rights
    // (the command table's gates).
    void EnableMenusByRights();
    // Menus off, the active child closed, the login window shown empty.
    void LogOff();
    // Shows the login window (made on first use), filling the frame and in front.
    QWidget *showLogin();
    // Puts the login window out of the way once a user is signed in: hidden, it is never the
    // screen the frame falls back to when another closes.
    void hideLogin();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QMdiSubWindow *addChild(QWidget *screen, Qt::WindowFlags flags = {});
    void activatePrevious(QMdiSubWindow *gone);
    void fitInArea(QMdiSubWindow *sub, QWidget *screen, const QSize &asked);
    void fitLogin();

    QMdiArea *m_area = nullptr;
    QToolBar *m_toolBar = nullptr;
    bool m_fallingBack = false;
    QHash<QString, QMetaObject::Connection> m_handlers;
};

}  // namespace frame
