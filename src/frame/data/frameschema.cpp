/*
 * Registers the frame's master tables, then hands Modules one function that declares the frame's
 * tables, names and views on the schema it is given. Tables for users, printers and the frame come
 * before the views.
 */
#include "frame/core/modules.h"
#include "frame/data/module.h"
#include "frame/data/masters.h"
#include "frame/data/mastertable.h"
#include "frame/data/schemas.h"

namespace frame {

void registerSchema() {
    registerMasters(masterTables());
    Modules::instance().addSchema(QStringLiteral("frame"), [](db::Schema &schema) {
        declareUserTables(schema);
        declarePrinterTables(schema);
        declareFrameTables(schema);
        declareMasterNames(schema);
        keepNames(schema, masterTables());
        declareStatementTables(schema);
        declareVisitViews(schema);
        declareReceiptViews(schema);
        declareSaleLineViews(schema);
    });
}

}  // namespace frame
