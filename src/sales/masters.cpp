#include "sales/masters.h"

namespace sales {

const frame::MasterTable &genericNameTable() {
    // Named by the items given it, in the main store and at the points.
    static const frame::MasterTable master{QStringLiteral("GenericNames"), {"GID"}, QStringLiteral("GName"),
                                           {{QStringLiteral("Stock"), {"GID"}, {}}, {QStringLiteral("StockIssued"), {"GID"}, {}}}};
    return master;
}

QList<const frame::MasterTable *> masterTables() { return {&genericNameTable()}; }

}  // namespace sales
