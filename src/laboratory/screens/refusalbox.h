#pragma once
// A laboratory save's refusal as its screen shows it: the critical box with the refusal's text
// and title, then the focus on the box the refusal names. The screen then shows what is stored.
#include <QWidget>

#include "frame/core/refusal.h"
#include "platform/ui/ui.h"

namespace laboratory {

inline void showRefusal(const frame::Refusal &refusal, QWidget *screen) {
    ui::message(refusal.text, refusal.title, ui::Icon::Critical);
    if (QWidget *box = refusal.field.isEmpty() ? nullptr : screen->findChild<QWidget *>(refusal.field)) box->setFocus();
}

}  // namespace laboratory
