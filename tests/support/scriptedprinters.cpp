/*
 * Serves as the print system while the object lives, then clears it and the current printer on
 * destruction.
 */
#include "support/scriptedprinters.h"

namespace testsupport {

ScriptedPrinters::ScriptedPrinters() { print::setSystem(this); }

ScriptedPrinters::~ScriptedPrinters() {
    print::setSystem(nullptr);
    print::setCurrentPrinter({});
}

bool ScriptedPrinters::makeUserDefault(const QString &printer) {
    madeDefault << printer;
    return true;
}

}  // namespace testsupport
