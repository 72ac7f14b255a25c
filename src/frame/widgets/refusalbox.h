#pragma once
// A save's refusal as its screen shows it: the message box with the refusal's text and title,
// then the focus on the box the refusal names. What the screen shows after it (the record as
// stored, its lists filled again) follows from the refusal's `meanwhile`.
#include <QWidget>

#include "frame/core/refusal.h"
#include "platform/ui/ui.h"

namespace frame {

inline void showRefusal(const Refusal &refusal, QWidget *screen, ui::Icon icon = ui::Icon::Critical) {
    ui::message(refusal.text, refusal.title, icon);
    if (QWidget *box = refusal.field.isEmpty() || !screen ? nullptr : screen->findChild<QWidget *>(refusal.field)) box->setFocus();
}

}  // namespace frame
