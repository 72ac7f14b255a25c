/*
 * Names and captions a screen and closes whichever window holds it.
 */
#include "frame/widgets/screen.h"

#include <QMdiSubWindow>

namespace frame {

Screen::Screen(const QString &objectName, const QString &caption, QWidget *parent, Qt::WindowFlags flags) : QWidget(parent, flags) {
    setObjectName(objectName);
    setWindowTitle(caption);
}

void Screen::LoadRecord(const QVariantList &) {}

void Screen::closeScreen() {
    // As an MDI child the screen's parent is the QMdiSubWindow, so that frame is closed.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget())) sub->close();
    else close();
}

}  // namespace frame
