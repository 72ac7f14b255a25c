#include "laboratory/masters.h"

#include "frame/ledger/accountids.h"

namespace laboratory {

// Left out of every list here: the per-workstation work tables of unsaved lines (TempLabAcc,
// TempAdminAcc) and the report work tables (General, TempAAAA). A test's own result sheet
// (THeading, TDes) and chemical formula (TestChemicals) are its alone: they go with it.

const frame::MasterTable &testTable() {
    // Its result lines on the orders, their alerts, and its charges in the patient ledger. An
    // alert not yet saved with its order (Sav 0) stands beside the order's result lines, counted
    // already, or announces a line still being typed at the admission desk: left out as the work
    // tables are, that line's save refusing a test gone by then.
    static const frame::MasterTable master{QStringLiteral("TMain"), {"CODE"}, QStringLiteral("NAME"),
                                           {{"LabTest", {"Code"}},
                                            {"TestAlert", {"Code"}, QStringLiteral("Sav <> 0")},
                                            {"PAccount", {"CODE"}, QStringLiteral("ActNo = %1").arg(frame::LabTestsAccount)}}};
    return master;
}

const frame::MasterTable &testGroupTable() {
    static const frame::MasterTable master{QStringLiteral("TestRepHeading"), {"HID"}, QStringLiteral("HeadName"), {{"TMain", {"HID"}}}};
    return master;
}

const frame::MasterTable &phraseTable() {
    static const frame::MasterTable master{QStringLiteral("Dictionary"), {"ID"}, QStringLiteral("Phrase"), {}};
    return master;
}

QList<const frame::MasterTable *> masterTables() { return {&testTable(), &testGroupTable(), &phraseTable()}; }

}  // namespace laboratory
