#pragma once
#include <QLabel>

#include "frame/widgets/form.h"

namespace accounts {

// The large centred heading at the top of an accounts screen.
inline QLabel *screenHeading(frame::Form &form, const QString &name, const QString &text) {
    QLabel *heading = form.label(name, text);
    QFont big = heading->font();
    big.setPointSize(14);
    big.setBold(true);
    heading->setFont(big);
    heading->setAlignment(Qt::AlignCenter);
    return heading;
}

}  // namespace accounts
