/*
 * Registers the sales masters and adds a schema step that declares the tables, then the views,
 * then has the masters' names kept.
 */
#include "sales/module.h"

#include "sales/schema.h"
#include "frame/core/modules.h"
#include "sales/masters.h"

namespace sales {

void registerSchema() {
    frame::registerMasters(masterTables());
    frame::Modules::instance().addSchema(QStringLiteral("sales"), [](db::Schema &schema) {
        declareTables(schema);
        declareViews(schema);
        frame::keepNames(schema, masterTables());
    });
}

}  // namespace sales
