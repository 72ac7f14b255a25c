#include "stores/masters.h"

namespace stores {

namespace {

// A stock row holds stock while any of its counts, its opening among them, is not 0.
const QString MainStoreStock = QStringLiteral("coalesce(Qty, 0) <> 0 or coalesce(Bon, 0) <> 0 or coalesce(OpQty, 0) <> 0 or coalesce(OpBon, 0) <> 0");
const QString PointStock = QStringLiteral("coalesce(Qty, 0) <> 0 or coalesce(Units, 0) <> 0 or coalesce(OpQty, 0) <> 0 or coalesce(OpUnit, 0) <> 0");

}  // namespace

const frame::MasterTable &itemTable() {
    // Every document line names its item; so do a formula's chemicals. The item's rows in the
    // main store and at the points are its own: while one holds stock the item stays, and once
    // none does they go with it (with the movement totals kept of its lines), so that an item
    // later made under the code starts with nothing. The desks' unsaved lines are not counted:
    // their saves hold the item and refuse one gone.
    static const frame::MasterTable master{
        .table = QStringLiteral("Stock"),
        .key = {"Code"},
        .nameColumn = QStringLiteral("Name"),
        .references = {{QStringLiteral("Purchase"), {"CODE"}, {}},
                       {QStringLiteral("PReturn"), {"CODE"}, {}},
                       {QStringLiteral("PurchaseTemp"), {"Code"}, {}},
                       {QStringLiteral("Invoice"), {"Code"}, {}},
                       {QStringLiteral("InvoiceR"), {"Code"}, {}},
                       {QStringLiteral("IssueDet"), {"Code"}, {}},
                       {QStringLiteral("IssueDetTemp"), {"Code"}, {}},
                       {QStringLiteral("IssRetDet"), {"Code"}, {}},
                       {QStringLiteral("ConsumeDet"), {"Code"}, {}},
                       {QStringLiteral("TestChemicals"), {"PCode"}, {}},
                       {QStringLiteral("Stock"), {"Code"},
                        QStringLiteral("coalesce(Qty, 0) <> 0 or coalesce(Bonus, 0) <> 0 or coalesce(OpQty, 0) <> 0 or coalesce(OpBonus, 0) <> 0")},
                       {QStringLiteral("BatchExpiry"), {"Code"}, MainStoreStock},
                       {QStringLiteral("StockIssued"), {"Code"}, PointStock},
                       {QStringLiteral("BatchExpIssued"), {"Code"}, PointStock}},
        // In the order the stock locks take them: batches, then the points' items and batches.
        .owned = {{QStringLiteral("BatchExpiry"), {"Code"}, {}},
                  {QStringLiteral("StockIssued"), {"Code"}, {}},
                  {QStringLiteral("BatchExpIssued"), {"Code"}, {}},
                  {QStringLiteral("StockMoveTotals"), {"Code"}, {}},
                  {QStringLiteral("PointMoveTotals"), {"Code"}, {}}}};
    return master;
}

const frame::MasterTable &companyTable() {
    // A document line names an item, and an item its company: the items alone keep it.
    static const frame::MasterTable master{
        .table = QStringLiteral("Company"), .key = {"ID"}, .nameColumn = QStringLiteral("Name"), .references = {{QStringLiteral("Stock"), {"cmp"}, {}}}};
    return master;
}

const frame::MasterTable &issuePointTable() {
    static const frame::MasterTable master{.table = QStringLiteral("IssuePoints"),
                                           .key = {"IssID"},
                                           .nameColumn = QStringLiteral("IssName"),
                                           .references = {{QStringLiteral("IssueM"), {"IssID"}, {}},
                                                          {QStringLiteral("IssRM"), {"IssID"}, {}},
                                                          {QStringLiteral("ConsM"), {"IssID"}, {}},
                                                          {QStringLiteral("StockIssued"), {"IssID"}, {}},
                                                          {QStringLiteral("BatchExpIssued"), {"IssID"}, {}}},
                                           .owned = {{QStringLiteral("PointMoveTotals"), {"IssID"}, {}}}};
    return master;
}

const frame::MasterTable &stockUnitTable() {
    static const frame::MasterTable master{.table = QStringLiteral("StockUnits"),
                                           .key = {"UnID"},
                                           .nameColumn = QStringLiteral("UnitName"),
                                           .references = {{QStringLiteral("Stock"), {"UnID"}, {}}, {QStringLiteral("StockIssued"), {"UnID"}, {}}}};
    return master;
}

const frame::MasterTable &sectionTable() {
    static const frame::MasterTable master{.table = QStringLiteral("EQSections"),
                                           .key = {"ScID"},
                                           .nameColumn = QStringLiteral("SectionName"),
                                           .references = {{QStringLiteral("EQIssued"), {"ScID"}, {}},
                                                          {QStringLiteral("EQOut"), {"ScID"}, {}},
                                                          {QStringLiteral("EQReturn"), {"ScID"}, {}}}};
    return master;
}

const frame::MasterTable &equipmentTable() {
    static const frame::MasterTable master{.table = QStringLiteral("EQAssets"),
                                           .key = {"FID"},
                                           .nameColumn = QStringLiteral("FAName"),
                                           .references = {{QStringLiteral("EQPurchase"), {"FID"}, {}},
                                                          {QStringLiteral("EQIssued"), {"FID"}, {}},
                                                          {QStringLiteral("EQOut"), {"FID"}, {}},
                                                          {QStringLiteral("EQReturn"), {"FID"}, {}}}};
    return master;
}

QList<const frame::MasterTable *> masterTables() { return {&itemTable(), &companyTable(), &issuePointTable(), &stockUnitTable(), &sectionTable(), &equipmentTable()}; }

}  // namespace stores
