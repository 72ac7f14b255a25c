#include "reception/masters.h"

namespace reception {

const frame::MasterTable &departmentTable() {
    static const frame::MasterTable master{QStringLiteral("Departments"), {"DepID"}, QStringLiteral("DepName"), {}};
    return master;
}

void declareKeptNames(db::Schema &schema) {
    for (const frame::MasterTable *master : {&departmentTable()}) frame::keepNames(schema, *master);
}

}  // namespace reception
