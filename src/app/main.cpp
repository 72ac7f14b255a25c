/*
 * Starts Qt, installs upkeep, registers the screens, then runs the frame's main.
 */
#include <QApplication>

#include "app/screenlist.h"
#include "frame/shell/app.h"
#include "upkeep/upkeep.h"

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    upkeep::install();
    app::registerEachScreen();
    return frame::Main(app);
}
