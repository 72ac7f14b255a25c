#pragma once
// The patient kind of a pharmacy document: the admission type (PHistory.AdmType) of the visit
// whose PR number the document carries. Kind 2, a Sehat Card admission, sells only Sehat Card
// stock (item kind 2), charges the receivable and receives nothing; every other kind sells
// general stock (item kind 1) for cash.
#include <QString>
#include <optional>

#include "platform/db/connection.h"

namespace sales {

inline constexpr int GeneralKind = 1;    // the kind after a reset; also the general item kind
inline constexpr int SehatCardKind = 2;

// The item kind (StockIssued.PType) a patient of this kind may be sold.
inline int itemKindFor(int patientKind) { return patientKind == SehatCardKind ? SehatCardKind : GeneralKind; }

struct Visit {
    qint64 pid = 0;
    int kind = 0;  // an empty AdmType counts as an out-patient visit (0)
};

// The visit of a PR number; none when no visit has it.
std::optional<Visit> visitOf(const QString &prNo, db::Connection &connection = db::mainConnection());

}  // namespace sales
