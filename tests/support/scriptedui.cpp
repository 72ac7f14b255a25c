/*
 * Registers the object as the UI service for its lifetime and answers dialogs at once from queues
 * that the test fills. Message boxes, questions, input prompts and opened links are logged; file
 * and folder pickers are not. An empty queue gives a fallback answer, so no call waits for a user.
 */
#include "support/scriptedui.h"

namespace testsupport {

ScriptedUi::ScriptedUi() { ui::setService(this); }
ScriptedUi::~ScriptedUi() { ui::setService(nullptr); }

void ScriptedUi::clear() {
    messages.clear();
    questions.clear();
    answers.clear();
    inputs.clear();
    fileNames.clear();
    openedUrls.clear();
    pressEnter = false;
}

void ScriptedUi::message(const QString &text, const QString &title, ui::Icon icon) { messages.append({text, title, icon}); }

ui::Answer ScriptedUi::question(const QString &text, const QString &title, ui::Buttons buttons, ui::Icon icon, ui::Answer defaultButton,
                                const QString &detail) {
    questions.append({text, title, icon, defaultButton, detail});
    // A scripted answer wins over pressEnter; with neither, a Yes/No question gets Yes even when
    // its default button is No.
    if (!answers.isEmpty()) return answers.dequeue();
    if (pressEnter) return defaultButton;
    return buttons == ui::Buttons::YesNo || buttons == ui::Buttons::YesNoCancel ? ui::Answer::Yes : ui::Answer::Ok;
}

std::optional<QString> ScriptedUi::input(const QString &prompt, const QString &title, const QString &, bool) {
    questions.append({prompt, title, ui::Icon::None});
    return inputs.isEmpty() ? std::nullopt : inputs.dequeue();
}

// The three pickers draw on one queue, so fileNames must follow the order of the calls, whatever
// their kind.
QString ScriptedUi::openFileName(const QString &, const QString &, const QString &) { return fileNames.isEmpty() ? QString() : fileNames.dequeue(); }
QString ScriptedUi::saveFileName(const QString &, const QString &, const QString &) { return fileNames.isEmpty() ? QString() : fileNames.dequeue(); }
QString ScriptedUi::folderName(const QString &, const QString &) { return fileNames.isEmpty() ? QString() : fileNames.dequeue(); }

bool ScriptedUi::openUrl(const QUrl &url) {
    openedUrls.append(url);
    return true;
}

}  // namespace testsupport
