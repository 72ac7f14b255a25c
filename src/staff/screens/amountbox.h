#pragma once
// The amount a payroll box holds (the boxes take digits only); text that is no number counts 0.
#include <QLineEdit>

#include "platform/db/money.h"

namespace staff {

inline db::Money amountIn(const QLineEdit *box) {
    bool ok = false;
    const db::Money m = db::Money::fromString(box->text().trimmed(), &ok);
    return ok ? m : db::Money();
}

}  // namespace staff
