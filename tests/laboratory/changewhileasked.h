#pragma once
// Another desk's change made while this desk's question is open, between the checks a screen
// makes before it asks and the save that follows the answer: the question is recorded and
// answered by the workstation's scripted ui, the change runs first (once).
//
//   labfixture::ChangeWhileAsked meanwhile(ws.ui, [] { deleteTheTestOnAnotherDesk(); });
//   click(w, "cmdSave");   // "Do you want to save these records?" -> the change, then Yes
#include <functional>
#include <utility>

#include "support/scriptedui.h"

namespace labfixture {

class ChangeWhileAsked : public ui::Service {
public:
    ChangeWhileAsked(testsupport::ScriptedUi &ui, std::function<void()> change) : m_ui(ui), m_change(std::move(change)) { ui::setService(this); }
    ~ChangeWhileAsked() override { ui::setService(&m_ui); }
    ChangeWhileAsked(const ChangeWhileAsked &) = delete;
    ChangeWhileAsked &operator=(const ChangeWhileAsked &) = delete;

    ui::Answer question(const QString &text, const QString &title, ui::Buttons buttons, ui::Icon icon, ui::Answer defaultButton) override {
        if (m_change) std::exchange(m_change, {})();
        return m_ui.question(text, title, buttons, icon, defaultButton);
    }
    void message(const QString &text, const QString &title, ui::Icon icon) override { m_ui.message(text, title, icon); }
    std::optional<QString> input(const QString &prompt, const QString &title, const QString &initial, bool secret) override {
        return m_ui.input(prompt, title, initial, secret);
    }
    QString openFileName(const QString &title, const QString &folder, const QString &filter) override { return m_ui.openFileName(title, folder, filter); }
    QString saveFileName(const QString &title, const QString &suggested, const QString &filter) override {
        return m_ui.saveFileName(title, suggested, filter);
    }
    QString folderName(const QString &title, const QString &folder) override { return m_ui.folderName(title, folder); }
    bool openUrl(const QUrl &url) override { return m_ui.openUrl(url); }

private:
    testsupport::ScriptedUi &m_ui;
    std::function<void()> m_change;
};

}  // namespace labfixture
