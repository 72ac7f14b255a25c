/*
 * Registers the supplier master with the frame, then adds two schema callbacks, tables first and
 * views second.
 */
#include "purchasing/module.h"

#include "purchasing/schema.h"
#include "frame/core/modules.h"
#include "purchasing/masters.h"

namespace purchasing {

void registerSchema() {
    frame::registerMasters(masterTables());
    frame::Modules::instance().addSchema(QStringLiteral("purchasing"), [](db::Schema &schema) {
        declareTables(schema);
        // Takes the same list as registerMasters above, so a master added to masterTables()
        // reaches both.
        frame::keepNames(schema, masterTables());
    });
    frame::Modules::instance().addSchema(QStringLiteral("purchasing views"), [](db::Schema &schema) { declareViews(schema); });
}

}  // namespace purchasing
