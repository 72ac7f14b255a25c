#pragma once
// Small helpers of the chart and price-list screen tests.
#include <QComboBox>

#include "frame/widgets/fillcontrols.h"
#include "platform/db/connection.h"

namespace chartfixtures {

inline db::Connection &conn() { return db::mainConnection(); }

// Makes the entry whose code is given current.
inline void choose(QComboBox *combo, qint64 code) {
    for (int i = 0; i < combo->count(); ++i)
        if (frame::ComboCode(combo->itemText(i)) == code) combo->setCurrentIndex(i);
}

}  // namespace chartfixtures
