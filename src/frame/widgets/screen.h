#pragma once
// The base of every screen: its name and caption, the close of its window, the
// arguments it is opened with, and its registration by name.
//
//   class frmPatient : public frame::Screen {
//   public:
//       frmPatient() : Screen(QStringLiteral("frmPatient"), QStringLiteral("Patient")) { ... }
//       void LoadRecord(const QVariantList &arguments) override;  // the caller's PR number
//   };
//   frame::registerScreen<frmPatient>("frmPatient");   // in reception::registerScreens()
//   frame::openScreen("frmPatient", {}, {prNo});       // anywhere: shown, then LoadRecord({prNo})
//
// A registered opener only makes the screen; frame::openScreen shows it (screenopen.h).
#include <QVariantList>
#include <QWidget>

#include "frame/core/modules.h"

namespace frame {

class Screen : public QWidget {
    Q_OBJECT
public:
    Screen(const QString &objectName, const QString &caption, QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    // The arguments a caller passed after the open options; runs once the screen is shown,
    // each time it is opened with arguments (opened without, it is not called).
    virtual void LoadRecord(const QVariantList &arguments);
    // Runs each time openScreen has shown the screen, newly made or shown again.
    virtual void presented() {}
    // Closes the screen's window: its child window inside the main window, or its own.
    void closeScreen();
    // A screen that fills the main window whenever it is shown (the launcher).
    bool fillsMainWindow() const { return m_fillsMainWindow; }

Q_SIGNALS:
    // A save of the record it shows went in. A screen that opened this one as a window of its
    // own hears of it: what its own window wrote is part of its read, not another desk's change.
    void recordSaved();

protected:
    void setFillsMainWindow(bool fills) { m_fillsMainWindow = fills; }

private:
    bool m_fillsMainWindow = false;
};

// Registers a screen under a name: opening that name makes a new T (the registry shows it;
// a screen of the same objectName already shown is shown again instead).
template <typename T>
void registerScreen(const QString &name) {
    Modules::instance().addScreen(name, [](const QVariantList &) -> QWidget * { return new T; });
}

}  // namespace frame
