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
    // Only windows without a parent: a combo box's list is a window of its own owned by the box,
    // and deleting it first would leave the box to hide a list that is gone.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (!w->parentWidget()) open << w;
    for (const QPointer<QWidget> &w : open) delete w.data();
}

}  // namespace stafftest
