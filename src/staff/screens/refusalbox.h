#pragma once
// A payroll save's refusal as its screen shows it: the critical box with the refusal's text and
// title, then the focus on the box the refusal names.
#include <QWidget>

#include "frame/core/refusal.h"
#include "platform/ui/ui.h"

namespace staff {

inline void showRefusal(const frame::Refusal &refusal, QWidget *screen, ui::Icon icon = ui::Icon::Critical) {
    ui::message(refusal.text, refusal.title, icon);
    if (QWidget *box = refusal.field.isEmpty() ? nullptr : screen->findChild<QWidget *>(refusal.field)) box->setFocus();
}

}  // namespace staff
