/*
 * Registers the staff masters with the frame, then adds a schema callback that declares tables
 * before views and keeps the masters' names last.
 */
#include "staff/module.h"

#include "staff/schema.h"
#include "staff/views.h"
#include "frame/core/modules.h"
#include "staff/masters.h"

namespace staff {

void registerSchema() {
    frame::registerMasters(masterTables());
    frame::Modules::instance().addSchema(QStringLiteral("staff"), [](db::Schema &schema) {
        declareTables(schema);
        declareViews(schema);
        frame::keepNames(schema, masterTables());
    });
}

}  // namespace staff
