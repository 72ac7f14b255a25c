#pragma once
// The finance clearance of discharged in-patients: the patients discharged on a day with what
// their ledger charged and received, and the two confirmations kept on the visit (Leval1: the
// amount was received; Leval2: the admission's charges were paid).
//
//   frame::FillGrid(accounts::clearanceList(1, day, typedName, backend), MSL1);
//   accounts::confirmClearance(1, prNo);
#include <QDate>

#include "platform/db/connection.h"

namespace accounts {

inline const QString PendingStatus = QStringLiteral("Pending");
inline const QString ConfirmedStatus = QStringLiteral("Confirmed");

// One row per patient discharged on the day from an admission who has ledger rows: PRNo,
// Patient Name, Address, PContactNo, Doctor Name, Status1 (and Status2 at level 2), DueAmount,
// RecAmount, Balance. Level 2 leaves out the out-patient lines (codes 3, 4, 7 and 17). A name,
// when given, is matched literally as the start of the patient's name.
db::Statement clearanceList(int level, const QDate &day, const QString &name, db::Backend backend = db::mainConnection().backend());

// Sets the level's flag on the PR number's visit; gives the number of visits changed.
int confirmClearance(int level, const QString &prNo, db::Connection &connection = db::mainConnection());

}  // namespace accounts
