/*
 * Registers the laboratory's masters directly, but hands over its table and view declarations as a
 * callback, which declares them on whatever schema it is given, kept names last.
 */
#include "laboratory/module.h"

#include "laboratory/schema.h"
#include "frame/core/modules.h"
#include "laboratory/masters.h"

namespace laboratory {

void registerSchema() {
    frame::registerMasters(masterTables());
    frame::Modules::instance().addSchema(QStringLiteral("laboratory"), [](db::Schema &schema) {
        declareTables(schema);
        declareCatalogueViews(schema);
        declareOrderViews(schema);
        declareResultViews(schema);
        declareChemicalViews(schema);
        declareReportViews(schema);
        frame::keepNames(schema, masterTables());
    });
}

}  // namespace laboratory
