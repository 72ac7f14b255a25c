#pragma once
// What a staff test reads off the desk: the screen a menu opened, the text of a box or label, the
// report a button printed to the screen, and the rights the signed-in user holds.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QWidget>

#include "frame/core/rights.h"
#include "frame/core/session.h"
#include "platform/report/preview.h"
#include "support/screen.h"

namespace stafftest {

// The open screen of that name, if one shows.
inline QWidget *shownScreen(const QString &name) {
    for (QWidget *w : QApplication::allWidgets())
        if (w->objectName() == name && w->isVisible()) return w;
    return nullptr;
}

// The text of a box, or of a label where the screen only shows the figure.
inline QString shownText(QWidget *screen, const QString &name) {
    if (auto *box = screen->findChild<QLineEdit *>(name)) return box->text();
    return testsupport::child<QLabel>(screen, name)->text();
}

// The document the preview of that layout shows, or none while it is hidden.
inline const report::Document *shownReport(const QString &layout) {
    report::PreviewWindow *preview = report::previewWindow(layout);
    return preview && preview->isVisible() ? &preview->document() : nullptr;
}

// The signed-in user holds exactly these rights.
inline void grant(const QList<frame::Right> &rights) {
    frame::session().rightFlags.clear();
    for (frame::Right r : rights) frame::session().rightFlags.set(r, true);
}

}  // namespace stafftest
