#pragma once
// Typing on the sale and sale-return screens as the counter does, by control names.
//
//   salescreen::typeEnter(w, "Text1", "12");                 // the patient search
//   salescreen::typeLine(w, "A1", 1, 5);                     // default batch, 1 pack 5 units
#include <QLineEdit>
#include <QTest>

#include "support/screen.h"

namespace salescreen {

inline void enter(QWidget *screen, const QString &name) {
    QTest::keyClick(testsupport::child<QWidget>(screen, name), Qt::Key_Return);
}

inline void typeEnter(QWidget *screen, const QString &name, const QString &text) {
    testsupport::type(screen, name, text);
    enter(screen, name);
}

// Code, then the default batch or the one given, packs, units (when the pack holds more than
// one), and Enter in the discount box, which completes the line.
inline void typeLine(QWidget *screen, const QString &code, int packs, int units, const QString &batch = {}) {
    typeEnter(screen, "txtCode", code);
    if (!batch.isEmpty()) testsupport::type(screen, "txtBatch", batch);
    enter(screen, "txtBatch");
    typeEnter(screen, "txtQty", QString::number(packs));
    if (!testsupport::child<QLineEdit>(screen, "txtUnit")->isReadOnly()) typeEnter(screen, "txtUnit", QString::number(units));
    enter(screen, "txtDisc");
}

}  // namespace salescreen
