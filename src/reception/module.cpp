/*
 * Registers the reception masters with the frame, then adds a schema step that declares the tables
 * before keeping the masters' names.
 */
#include "reception/module.h"

#include "reception/schema.h"
#include "frame/core/modules.h"
#include "reception/masters.h"

namespace reception {

void registerSchema() {
    frame::registerMasters(masterTables());
    frame::Modules::instance().addSchema(QStringLiteral("reception"), [](db::Schema &schema) {
        declareTables(schema);
        frame::keepNames(schema, masterTables());
    });
}

}  // namespace reception
