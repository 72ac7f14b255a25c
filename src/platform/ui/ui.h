#pragma once
// Every message box, question, input box, file dialog and URL opening goes through here,
// so that tests can answer them with a scripted responder and never block.
//
//   ui::message("Enter User Name please.", "Users", ui::Icon::Information);
//   if (ui::question("Save this record?", "Confirm") == ui::Answer::Yes) ...
//   if (ui::questionDefaultNo("Delete this record?", "Delete") == ui::Answer::Yes) ...
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

class QWidget;

namespace ui {

enum class Icon { None, Information, Warning, Critical, Question };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

// The button that Enter presses when a question names none: the first of the set.
Answer firstButton(Buttons buttons);

class Service {
public:
    virtual ~Service() = default;
    virtual void message(const QString &text, const QString &title, Icon icon) = 0;
    // defaultButton is the one Enter presses; it is one of buttons. `detail`, when given, is what
    // the question is about (the row a list's Delete removes), shown beneath its words.
    virtual Answer question(const QString &text, const QString &title, Buttons buttons, Icon icon, Answer defaultButton,
                            const QString &detail) = 0;
    // Empty optional when the user cancels.
    virtual std::optional<QString> input(const QString &prompt, const QString &title, const QString &initial, bool secret) = 0;
    virtual QString openFileName(const QString &title, const QString &folder, const QString &filter) = 0;
    virtual QString saveFileName(const QString &title, const QString &suggested, const QString &filter) = 0;
    virtual QString folderName(const QString &title, const QString &folder) = 0;
    // Opens a web address, a file or a folder with the desktop's default program.
    virtual bool openUrl(const QUrl &url) = 0;
};

// The service in use; the desktop one unless a test installed another.
Service &service();
// Installs a service (nullptr restores the desktop one). The caller keeps ownership.
void setService(Service *service);
// The parent window for dialogs (the main window once it exists).
void setDialogParent(QWidget *parent);
QWidget *dialogParent();

inline void message(const QString &text, const QString &title = {}, Icon icon = Icon::Information) { service().message(text, title, icon); }
inline Answer question(const QString &text, const QString &title = {}, Buttons buttons = Buttons::YesNo, Icon icon = Icon::Question) {
    return service().question(text, title, buttons, icon, firstButton(buttons), {});
}
inline Answer question(const QString &text, const QString &title, Buttons buttons, Icon icon, Answer defaultButton) {
    return service().question(text, title, buttons, icon, defaultButton, {});
}
// A Yes/No question whose Yes deletes, discards or goes on at a loss: No is the default, so
// that Enter pressed by reflex changes nothing.
inline Answer questionDefaultNo(const QString &text, const QString &title = {}, Icon icon = Icon::Question) {
    return service().question(text, title, Buttons::YesNo, icon, Answer::No, {});
}
// The same about one thing, `detail` beneath the words: the words stay as they are, whatever
// they are about.
inline Answer questionDefaultNo(const QString &text, const QString &title, Icon icon, const QString &detail) {
    return service().question(text, title, Buttons::YesNo, icon, Answer::No, detail);
}
inline std::optional<QString> input(const QString &prompt, const QString &title = {}, const QString &initial = {}, bool secret = false) {
    return service().input(prompt, title, initial, secret);
}
inline QString openFileName(const QString &title, const QString &folder = {}, const QString &filter = {}) { return service().openFileName(title, folder, filter); }
inline QString saveFileName(const QString &title, const QString &suggested = {}, const QString &filter = {}) { return service().saveFileName(title, suggested, filter); }
inline QString folderName(const QString &title, const QString &folder = {}) { return service().folderName(title, folder); }
inline bool openUrl(const QUrl &url) { return service().openUrl(url); }

}  // namespace ui
