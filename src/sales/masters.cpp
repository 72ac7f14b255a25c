#include "sales/masters.h"

namespace sales {

const frame::MasterTable &genericNameTable() {
    // Named by the items given it, in the main store and at the points.
    static const frame::MasterTable master{QStringLiteral("GenericNames"), {"GID"}, QStringLiteral("GName"),
                                           {{QStringLiteral("Stock"), {"GID"}, {}}, {QStringLiteral("StockIssued"), {"GID"}, {}}}};
    return master;
}

void declareKeptNames(db::Schema &schema) { frame::keepNames(schema, genericNameTable()); }

}  // namespace sales
