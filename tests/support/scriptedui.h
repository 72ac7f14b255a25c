#pragma once
// Answers the program's dialogs in tests and records what was shown.
//
//   testsupport::ScriptedUi ui;                 // installed for the scope
//   ui.answers << ui::Answer::Yes;              // the next question gets "Yes"
//   ...
//   QCOMPARE(ui.messages.last().text, "Permission not granted.");
//   QCOMPARE(ui.questions.last().defaultButton, ui::Answer::No);  // what Enter would have pressed
#include <QList>
#include <QQueue>

#include "platform/ui/ui.h"

namespace testsupport {

struct Shown {
    QString text;
    QString title;
    ui::Icon icon;
    // A question's button that Enter presses; messages and input boxes leave it Ok.
    ui::Answer defaultButton = ui::Answer::Ok;
    // What a question is about, shown beneath its words (the row a list's Delete removes).
    QString detail;
};

class ScriptedUi : public ui::Service {
public:
    ScriptedUi();
    ~ScriptedUi() override;

    QList<Shown> messages;   // message boxes, in order
    QList<Shown> questions;  // questions asked, in order
    QQueue<ui::Answer> answers;          // default when empty: Yes / Ok, or see pressEnter
    // True: a question left without a scripted answer gets its default button, as a user
    // pressing Enter by reflex would answer it.
    bool pressEnter = false;
    QQueue<std::optional<QString>> inputs;  // default when empty: cancelled
    QQueue<QString> fileNames;           // default when empty: "" (cancelled)
    QList<QUrl> openedUrls;

    QString lastMessage() const { return messages.isEmpty() ? QString() : messages.last().text; }
    void clear();

    void message(const QString &text, const QString &title, ui::Icon icon) override;
    ui::Answer question(const QString &text, const QString &title, ui::Buttons buttons, ui::Icon icon, ui::Answer defaultButton,
                        const QString &detail) override;
    std::optional<QString> input(const QString &prompt, const QString &title, const QString &initial, bool secret) override;
    QString openFileName(const QString &title, const QString &folder, const QString &filter) override;
    QString saveFileName(const QString &title, const QString &suggested, const QString &filter) override;
    QString folderName(const QString &title, const QString &folder) override;
    bool openUrl(const QUrl &url) override;
};

}  // namespace testsupport
