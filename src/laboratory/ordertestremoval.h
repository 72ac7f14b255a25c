#pragma once
// Taking an ordered test off its order at the collection point, while no result is saved for
// it and its charge still belongs to the cash session open now: every line of the test on the
// order (it may be ordered twice) leaves the patient ledger, its result lines and alerts go, and
// the journal lines of each stay with zero amounts.
//
//   if (laboratory::testRemovable(prNo, labNo)) enable the button;
//   const auto outcome = laboratory::removeOrderedTest({prNo, labNo, code}, db::mainConnection());
#include <QString>
#include <optional>

#include "platform/db/connection.h"
#include "reception/laborder.h"

namespace laboratory {

struct OrderedTest {
    QString prNo;
    int labNo = 0;
    QString code;
};

inline const QString RemovedTestNarration = QStringLiteral("Lab Transaction Deleted from Collection Point");
// The same refusal as the reception's delete of a test with a result.
inline const QString &TestHasResultText = reception::ResultEnteredText;
inline const QString ChargeOutOfSessionText = QStringLiteral("The test's charge is not in the open session. Cannot be deleted.");

// Whether the order's charge belongs to the open session of its desk: a charge at the
// out-patient laboratory to the reception's, any other (the admission laboratory, or none) to
// the admission's. A missing session or charge counts as 0, so an order without a charge
// matches while no admission session is open.
bool chargeInOpenSession(const QString &prNo, int labNo, db::Connection &connection = db::mainConnection());

// Refused (reception::SettledChargeRemovalText) when the order's visit is an admission already
// discharged and settled: its charges stand as the settlement posted them. Runs in the caller's
// transaction and holds the visit's row until it ends.
std::optional<QString> settledAdmission(const OrderedTest &test, db::Connection &connection);

// One transaction that checks again what the button's state was read from (another desk may
// have saved a result or closed the session since) and then removes the test. Gives the
// refusal's text, or nothing when the test was removed.
std::optional<QString> removeOrderedTest(const OrderedTest &test, db::Connection &connection = db::mainConnection());

}  // namespace laboratory
