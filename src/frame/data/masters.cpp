#include "frame/data/masters.h"

namespace frame {

// Left out of the list: the per-workstation work tables of unsaved lines (Temp*) and the report
// work tables (General, GenSummary), which hold copies for one desk's run only. A user's rights
// and printer queue are his alone: they go with him.
const MasterTable &userTable() {
    // The screen searches the journal first, then the other tables in this order.
    static const MasterTable master{QStringLiteral("Users"),
                                    {"UID"},
                                    QStringLiteral("Name"),
                                    {{"AccTransactions", {"UID"}},
                                     {"Advance", {"UID"}},
                                     {"PayRoll", {"UID"}},
                                     {"InvM", {"UID"}},
                                     {"InvR", {"UID"}},
                                     {"IssRM", {"UID"}},
                                     {"IssueM", {"UID"}},
                                     {"PAccount", {"UID"}},
                                     {"AccSessions", {"UID"}},
                                     {"PurchM", {"UID"}},
                                     {"PRetM", {"UID"}},
                                     {"Lab", {"UID"}},
                                     {"SehatCard", {"UID"}},
                                     {"ConsM", {"UID"}}}};
    return master;
}

QList<const MasterTable *> masterTables() { return {&userTable()}; }

}  // namespace frame
