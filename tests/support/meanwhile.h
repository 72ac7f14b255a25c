#pragma once
// Another desk's work done while a question waits for its answer: a delete confirmed after a
// voucher or a charge named the record, say. Installed over the workstation's scripted ui for
// its scope; the first question runs `meanwhile`, then everything is answered and recorded by
// the scripted ui as usual.
//
//   testsupport::WhileAsked asked(m_ws->ui, [] { postVoucherAtAnotherDesk(); });
//   click(screen, "Command3");   // "do you want to delete ...?" Yes: the delete counts the voucher
#include <functional>
#include <utility>

#include "support/scriptedui.h"

namespace testsupport {

class WhileAsked : public ui::Service {
public:
    WhileAsked(ScriptedUi &ui, std::function<void()> meanwhile) : m_ui(ui), m_meanwhile(std::move(meanwhile)) { ui::setService(this); }
    ~WhileAsked() override { ui::setService(&m_ui); }
    WhileAsked(const WhileAsked &) = delete;
    WhileAsked &operator=(const WhileAsked &) = delete;

    void message(const QString &text, const QString &title, ui::Icon icon) override { m_ui.message(text, title, icon); }
    ui::Answer question(const QString &text, const QString &title, ui::Buttons buttons, ui::Icon icon, ui::Answer defaultButton,
                        const QString &detail) override {
        if (m_meanwhile) std::exchange(m_meanwhile, {})();
        return m_ui.question(text, title, buttons, icon, defaultButton, detail);
    }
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
    ScriptedUi &m_ui;
    std::function<void()> m_meanwhile;
};

}  // namespace testsupport
