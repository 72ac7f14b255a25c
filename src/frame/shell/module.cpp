/*
 * Registers the frame's screens: the printer's first, then the main window's.
 */
#include "frame/shell/module.h"

#include "frame/printing/frmPrinter.h"
#include "frame/shell/mainwindowcommands.h"

namespace frame {

void registerScreens() {
    registerPrinterScreens();
    registerMainWindowScreens();
}

}  // namespace frame
