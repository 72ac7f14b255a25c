#include <QApplication>

#include "accounts/module.h"
#include "frame/app.h"
#include "frame/modules.h"
#include "inpatient/module.h"
#include "laboratory/module.h"
#include "purchasing/module.h"
#include "reception/module.h"
#include "sales/module.h"
#include "staff/module.h"
#include "stores/module.h"

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    frame::registerModule();
    accounts::registerModule();
    reception::registerModule();
    inpatient::registerModule();
    laboratory::registerModule();
    stores::registerModule();
    purchasing::registerModule();
    sales::registerModule();
    staff::registerModule();
    return frame::Main(app);
}
