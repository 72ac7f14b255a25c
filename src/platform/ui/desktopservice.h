/*
 * Declares the Service that ui::service() gives out while no other one is installed, so a call to
 * a free function of ui.h, such as ui::question, ends in the override of the same name here; the
 * class adds no state of its own.
 */
#pragma once
#include "platform/ui/ui.h"

namespace ui {

// The real dialogs of the desktop.
class DesktopService : public Service {
public:
    void message(const QString &text, const QString &title, Icon icon) override;
    Answer question(const QString &text, const QString &title, Buttons buttons, Icon icon, Answer defaultButton, const QString &detail) override;
    std::optional<QString> input(const QString &prompt, const QString &title, const QString &initial, bool secret) override;
    QString openFileName(const QString &title, const QString &folder, const QString &filter) override;
    QString saveFileName(const QString &title, const QString &suggested, const QString &filter) override;
    QString folderName(const QString &title, const QString &folder) override;
    bool openUrl(const QUrl &url) override;
};

}  // namespace ui
