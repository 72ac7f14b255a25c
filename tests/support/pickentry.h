#pragma once
// Picks an entry of a screen's list as its user does: the entry shown, then the list's activated,
// so the screen's own handler runs. A list without the entry fails the test.
//
//   testsupport::pickCode(screen, "Combo8", 2);               // the entry "2     Private"
//   testsupport::pickStarting(screen, "Combo3", "Medicine");  // the first entry so begun
#include <QComboBox>
#include <QTest>

#include "frame/widgets/fillcontrols.h"
#include "support/screen.h"

namespace testsupport {

template <typename Matches>
void pickEntry(QWidget *screen, const QString &list, Matches matches, const QString &wanted) {
    auto *combo = child<QComboBox>(screen, list);
    for (int k = 0; k < combo->count(); ++k)
        if (matches(combo->itemText(k))) {
            combo->setCurrentIndex(k);
            emit combo->activated(k);
            return;
        }
    QFAIL(qPrintable(QStringLiteral("no entry %1 in %2").arg(wanted, list)));
}

inline void pickCode(QWidget *screen, const QString &list, qint64 code) {
    pickEntry(screen, list, [code](const QString &entry) { return frame::ComboCode(entry) == code; }, QString::number(code));
}

inline void pickStarting(QWidget *screen, const QString &list, const QString &start) {
    pickEntry(screen, list, [&start](const QString &entry) { return entry.startsWith(start); }, start);
}

}  // namespace testsupport
