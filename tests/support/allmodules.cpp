/*
 * Installs the upkeep before the screens, whose registration a static flag limits to once per
 * process.
 */
#include "support/allmodules.h"

#include "app/screenlist.h"
#include "upkeep/upkeep.h"

namespace testsupport {

void registerAllScreens() {
    static bool done = false;
    if (done) return;
    done = true;
    app::registerEachScreen();
}

void registerAllModules() {
    upkeep::install();
    registerAllScreens();
}

}  // namespace testsupport
