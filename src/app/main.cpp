#include <QApplication>

#include "accounts/screens/module.h"
#include "reception/screens/module.h"
#include "inpatient/screens/module.h"
#include "laboratory/screens/module.h"
#include "stores/screens/module.h"
#include "purchasing/screens/module.h"
#include "sales/screens/module.h"
#include "staff/screens/module.h"
#include "frame/shell/app.h"
#include "frame/shell/module.h"
#include "upkeep/upkeep.h"

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    upkeep::install();
    frame::registerScreens();
    accounts::registerScreens();
    reception::registerScreens();
    inpatient::registerScreens();
    laboratory::registerScreens();
    stores::registerScreens();
    purchasing::registerScreens();
    sales::registerScreens();
    staff::registerScreens();
    return frame::Main(app);
}
