#include "stores/masters.h"

namespace stores {

const frame::MasterTable &itemTable() {
    static const frame::MasterTable master{QStringLiteral("Stock"), {"Code"}, QStringLiteral("Name"), {}};
    return master;
}

const frame::MasterTable &companyTable() {
    static const frame::MasterTable master{QStringLiteral("Company"), {"ID"}, QStringLiteral("Name"), {}};
    return master;
}

const frame::MasterTable &issuePointTable() {
    static const frame::MasterTable master{QStringLiteral("IssuePoints"), {"IssID"}, QStringLiteral("IssName"), {}};
    return master;
}

const frame::MasterTable &stockUnitTable() {
    static const frame::MasterTable master{QStringLiteral("StockUnits"), {"UnID"}, QStringLiteral("UnitName"), {}};
    return master;
}

const frame::MasterTable &sectionTable() {
    static const frame::MasterTable master{QStringLiteral("EQSections"), {"ScID"}, QStringLiteral("SectionName"), {}};
    return master;
}

const frame::MasterTable &equipmentTable() {
    static const frame::MasterTable master{QStringLiteral("EQAssets"), {"FID"}, QStringLiteral("FAName"), {}};
    return master;
}

void declareKeptNames(db::Schema &schema) {
    for (const frame::MasterTable *master : {&itemTable(), &companyTable(), &issuePointTable(), &stockUnitTable(), &sectionTable(), &equipmentTable()}) frame::keepNames(schema, *master);
}

}  // namespace stores
