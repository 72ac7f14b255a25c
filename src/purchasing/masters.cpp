#include "purchasing/masters.h"

namespace purchasing {

const frame::MasterTable &supplierTable() {
    static const frame::MasterTable master{QStringLiteral("Supplier"), {"SID"}, QStringLiteral("Name"), {}};
    return master;
}

void declareKeptNames(db::Schema &schema) {
    for (const frame::MasterTable *master : {&supplierTable()}) frame::keepNames(schema, *master);
}

}  // namespace purchasing
