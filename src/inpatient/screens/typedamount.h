#pragma once
// The amount typed in a box of the charge tabs; a blank box counts as 0.
#include <QLineEdit>

#include "platform/db/money.h"

namespace inpatient {

inline db::Money amountIn(const QLineEdit *box) {
    const QString text = box->text().trimmed();
    return db::Money::fromString(text.isEmpty() ? QStringLiteral("0") : text);
}

}  // namespace inpatient
