/*
 * Hooks the stores into the frame with one call, which hands over the master tables, a callback
 * that declares tables, totals and views on a schema, and the two net quantity counts.
 * Registration and name keeping share masterTables(), so a master added there reaches both.
 */
#include "stores/module.h"

#include "frame/core/modules.h"
#include "stores/masters.h"
#include "frame/ledger/recalc.h"
#include "stores/equipmentstore.h"
#include "stores/itemnamekey.h"
#include "stores/movementtotals.h"
#include "stores/netquantity.h"
#include "stores/schema.h"
#include "stores/stockposition.h"

namespace stores {

void registerSchema() {
    frame::registerMasters(masterTables());
    frame::Modules::instance().addSchema(QStringLiteral("stores"), [](db::Schema &schema) {
        declareTables(schema);
        declareItemNameKeys(schema);
        declareMovementTotals(schema);
        declareStockViews(schema);
        declareExpiryViews(schema);
        declarePointBatchView(schema);
        declareEquipmentViews(schema);
        declareStockPositionView(schema);
        frame::keepNames(schema, masterTables());
    });
    frame::setNetQuantityCount({netQuantityOfItem, netQuantityOfBatch});
}

}  // namespace stores
