#pragma once
// The name, contact number and address of each visit's patient, kept beside the visit's number
// by triggers on PHistory and Patients. A search for a name start or a part of a text that many
// patients hold walks this narrow table newest visit first and meets its page of visits after
// reading a few hundred pages, where a walk of the visits themselves fetches every visit's
// patient on the way.
//
//   from VisitPatientText t inner join PHistory h on h.SNO = t.SNO ... where <like on t.Address>
//   order by t.SNO desc limit 200
//
// A visit whose patient does not exist has no row, as it joins no patient in any search.
#include <QString>

namespace db {
class Schema;
}  // namespace db

namespace reception {

inline const QString VisitPatientTextTable = QStringLiteral("VisitPatientText");

// The table, its triggers, and its first fill from the visits and patients already held.
void declareVisitPatientText(db::Schema &s);

}  // namespace reception
