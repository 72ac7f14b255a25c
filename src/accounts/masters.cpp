#include "accounts/masters.h"

namespace accounts {

const frame::MasterTable &titleTable() {
    static const frame::MasterTable master{QStringLiteral("AccTitles"), {"AccTID"}, QStringLiteral("account_title"), {}};
    return master;
}

const frame::MasterTable &bankTable() {
    static const frame::MasterTable master{QStringLiteral("Bank"), {"BSNO"}, QStringLiteral("Name"), {}};
    return master;
}

const frame::MasterTable &expenseHeadTable() {
    static const frame::MasterTable master{QStringLiteral("ExpHead"), {"EHD"}, QStringLiteral("HName"), {}};
    return master;
}

const frame::MasterTable &subAccountTable() {
    static const frame::MasterTable master{QStringLiteral("SubAccounts"), {"AccTID", "SNO"}, QStringLiteral("ExpName"), {}};
    return master;
}

const frame::MasterTable &generalChargeTable() {
    static const frame::MasterTable master{QStringLiteral("GenExpenses"), {"AccTID", "SNO"}, QStringLiteral("ExpName"), {}};
    return master;
}

void declareKeptNames(db::Schema &schema) {
    for (const frame::MasterTable *master : {&titleTable(), &bankTable(), &expenseHeadTable(), &subAccountTable(), &generalChargeTable()}) frame::keepNames(schema, *master);
}

}  // namespace accounts
