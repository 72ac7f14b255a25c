#include "staff/masters.h"

namespace staff {

const frame::MasterTable &employeeTable() {
    static const frame::MasterTable master{QStringLiteral("Staff"), {"EID"}, QStringLiteral("EmpName"), {}};
    return master;
}

void declareKeptNames(db::Schema &schema) {
    for (const frame::MasterTable *master : {&employeeTable()}) frame::keepNames(schema, *master);
}

}  // namespace staff
