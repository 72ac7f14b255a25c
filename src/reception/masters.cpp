#include "reception/masters.h"

namespace reception {

// Left out of every list here: the per-workstation work tables of unsaved lines (Temp*) and the
// report work tables (General, GenSummary, TempAAAA), which hold copies for one desk's run only.

const frame::MasterTable &departmentTable() {
    // Its staff, its visits and its consultants' assignments.
    static const frame::MasterTable master{QStringLiteral("Departments"), {"DepID"}, QStringLiteral("DepName"),
                                           {{"Staff", {"DepID"}}, {"PHistory", {"DepID"}}, {"DepReg", {"DepID"}}}};
    return master;
}

const frame::MasterTable &medicineTable() {
    static const frame::MasterTable master{QStringLiteral("Medicines"), {"CODE"}, QStringLiteral("ItemName"), {}};
    return master;
}

const frame::MasterTable &timingTable() {
    static const frame::MasterTable master{QStringLiteral("PrescTiming"), {"CODE"}, QStringLiteral("Timings"), {}};
    return master;
}

const frame::MasterTable &preventionTable() {
    static const frame::MasterTable master{QStringLiteral("Preventions"), {"CODE"}, QStringLiteral("Prevention"), {}};
    return master;
}

const frame::MasterTable &adviceTable() {
    static const frame::MasterTable master{QStringLiteral("Advices"), {"CODE"}, QStringLiteral("Advice"), {}};
    return master;
}

QList<const frame::MasterTable *> masterTables() { return {&departmentTable(), &medicineTable(), &timingTable(), &preventionTable(), &adviceTable()}; }

}  // namespace reception
