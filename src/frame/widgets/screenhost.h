#pragma once
// The window that holds the screens. The main window implements it; the screen registry
// presents screens through it without knowing the main window, which sits above it.
class QString;
class QWidget;

namespace frame {

class ScreenHost {
public:
    virtual ~ScreenHost() = default;
    // The window that owns modal screens.
    virtual QWidget *hostWindow() = 0;
    // Shows a screen as a child window (once per objectName); gives the screen shown.
    virtual QWidget *showChild(QWidget *screen, bool bringToFront, bool maximized) = 0;
    // The child screen of that objectName, or nullptr.
    virtual QWidget *childScreen(const QString &objectName) const = 0;
    // The screen of the active child window, or nullptr.
    virtual QWidget *activeChild() const = 0;
};

// The host of this run; nullptr when screens show as windows of their own (tests, start-up).
ScreenHost *screenHost();
void setScreenHost(ScreenHost *host);

}  // namespace frame
