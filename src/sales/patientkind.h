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
// The same inside a save of the counter, the visit's row held until the transaction ends: the
// counter writes the visit's ledger, so it takes turns with every other desk writing there (the
// charges, the visit's delete, a Sehat Card case's payment), each reading what the other left.
std::optional<Visit> lockedVisitOf(const QString &prNo, db::Connection &connection);

inline const QString PaidCardCaseText =
    QStringLiteral("This patient's Sehat Card case has already been paid by the scheme: nothing more can be charged to the card. "
                   "The sale is made for cash, as to a patient without a card.");

// The kind a sale to the visit is made as: its own kind, but a Sehat Card case the scheme has
// already paid takes no more on its card (such a charge could never be collected), so its
// patient buys as one without a card. The counter's desk and its save both ask here.
int saleKindOf(const QString &prNo, const Visit &visit, db::Connection &connection = db::mainConnection());

}  // namespace sales
