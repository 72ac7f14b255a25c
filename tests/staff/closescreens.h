#pragma once
// Closes every window a staff test left open. The main window goes with the workstation, so this
// runs after it; a screen deleted with its parent leaves a null pointer behind, not a dangling one.
#include <QApplication>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace stafftest {

inline void closeScreens() {
    QList<QPointer<QWidget>> open;
    for (QWidget *w : QApplication::topLevelWidgets()) open << w;
    for (const QPointer<QWidget> &w : open) delete w.data();
}

}  // namespace stafftest
