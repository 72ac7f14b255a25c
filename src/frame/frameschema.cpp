/*
 * Registers under "frame" a callback that declares the user, printer, frame and statement tables,
 * then registers the printer screens.
 */
#include "frame/frmPrinter.h"
#include "frame/modules.h"
#include "frame/schemas.h"

namespace frame {

void registerModule() {
    Modules::instance().addSchema(QStringLiteral("frame"), [](db::Schema &schema) {
        declareUserTables(schema);
        declarePrinterTables(schema);
        declareFrameTables(schema);
        declareStatementTables(schema);
    });
    registerPrinterScreens();
}

}  // namespace frame
