/*
 * Shows messages, questions, prompts and file pickers as modal Qt dialogs, translating the
 * program's icons, buttons and answers to Qt's and back. Each dialog holds a ModalScope until its
 * call returns and takes its parent from dialogParent(). Callers get the service from service(),
 * which prefers a replacement given to setService() over the built-in desktop one.
 */
#include "platform/ui/desktopservice.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>

#include "platform/ui/modalscope.h"

namespace ui {

static QMessageBox::Icon boxIcon(Icon icon) {
    switch (icon) {
    case Icon::Information: return QMessageBox::Information;
    case Icon::Warning: return QMessageBox::Warning;
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    case Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

void DesktopService::message(const QString &text, const QString &title, Icon icon) {
    ModalScope scope;
    QMessageBox box(boxIcon(icon), title, text, QMessageBox::Ok, dialogParent());
    box.exec();
}

static QMessageBox::StandardButton boxButton(Answer answer) {
    switch (answer) {
    case Answer::Ok: return QMessageBox::Ok;
    case Answer::Cancel: return QMessageBox::Cancel;
    case Answer::Yes: return QMessageBox::Yes;
    case Answer::No: return QMessageBox::No;
    }
    return QMessageBox::NoButton;
}

// Ok for the sets that contain it, otherwise Yes: YesNoCancel gives Yes.
Answer firstButton(Buttons buttons) { return buttons == Buttons::Ok || buttons == Buttons::OkCancel ? Answer::Ok : Answer::Yes; }

Answer DesktopService::question(const QString &text, const QString &title, Buttons buttons, Icon icon, Answer defaultButton,
                                const QString &detail) {
    QMessageBox::StandardButtons set;
    switch (buttons) {
    case Buttons::Ok: set = QMessageBox::Ok; break;
    case Buttons::OkCancel: set = QMessageBox::Ok | QMessageBox::Cancel; break;
    case Buttons::YesNo: set = QMessageBox::Yes | QMessageBox::No; break;
    case Buttons::YesNoCancel: set = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
    }
    ModalScope scope;
    QMessageBox box(boxIcon(icon), title, text, set, dialogParent());
    box.setInformativeText(detail);
    // A default that is not among the buttons shown is passed over: Answer::Yes with
    // Buttons::OkCancel leaves the choice to Qt.
    if (set.testFlag(boxButton(defaultButton))) box.setDefaultButton(boxButton(defaultButton));
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Ok: return Answer::Ok;
    // Whatever is not Yes, No or Ok counts as Cancel.
    default: return Answer::Cancel;
    }
}

std::optional<QString> DesktopService::input(const QString &prompt, const QString &title, const QString &initial, bool secret) {
    ModalScope scope;
    bool ok = false;
    const QString text = QInputDialog::getText(dialogParent(), title, prompt, secret ? QLineEdit::Password : QLineEdit::Normal, initial, &ok);
    // Cancelling gives nullopt, while an accepted empty text comes back as an empty string, so
    // callers can tell the two apart.
    if (!ok) return std::nullopt;
    return text;
}

// A cancelled picker gives a null string, as Qt returns it; the two pickers below do the same.
QString DesktopService::openFileName(const QString &title, const QString &folder, const QString &filter) {
    ModalScope scope;
    return QFileDialog::getOpenFileName(dialogParent(), title, folder, filter);
}

QString DesktopService::saveFileName(const QString &title, const QString &suggested, const QString &filter) {
    ModalScope scope;
    return QFileDialog::getSaveFileName(dialogParent(), title, suggested, filter);
}

QString DesktopService::folderName(const QString &title, const QString &folder) {
    ModalScope scope;
    return QFileDialog::getExistingDirectory(dialogParent(), title, folder);
}

bool DesktopService::openUrl(const QUrl &url) { return QDesktopServices::openUrl(url); }

// Borrowed, not owned: a replacement must stay alive while it is set, and null brings back the
// desktop service.
static Service *g_service = nullptr;
// Turns null when the widget is destroyed, so that later dialogs open without a parent instead of
// with a dangling one.
static QPointer<QWidget> g_parent;

Service &service() {
    static DesktopService desktop;
    return g_service ? *g_service : desktop;
}

void setService(Service *s) { g_service = s; }
void setDialogParent(QWidget *parent) { g_parent = parent; }
QWidget *dialogParent() { return g_parent; }

}  // namespace ui
