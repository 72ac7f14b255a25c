/*
 * Registers the in-patient masters with the frame, then adds a schema step that declares the
 * tables before keeping the masters' names.
 */
#include "inpatient/module.h"

#include "inpatient/schema.h"
#include "frame/core/modules.h"
#include "inpatient/masters.h"

namespace inpatient {

void registerSchema() {
    frame::registerMasters(masterTables());
    frame::Modules::instance().addSchema(QStringLiteral("inpatient"), [](db::Schema &schema) {
        declareTables(schema);
        frame::keepNames(schema, masterTables());
    });
}

}  // namespace inpatient
