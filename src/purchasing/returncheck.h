#pragma once
// How many packs of a batch may still go back to its supplier. A return takes paid and bonus
// packs together out of the batch's main-store stock, so it may take neither more than that
// stock (BatchExpiry Qty + Bon) nor more than was ever received of the batch (its opening packs
// and purchased packs, bonus included, less what earlier returns took back).
//
//   const int packs = purchasing::returnablePacks(code, batch);    // while typing
//   if (qty > packs) ui::message(purchasing::shortageText(packs), "Less Qty", ui::Icon::Critical);
//
// The save checks again inside its transaction: the stores' locking step holds the item and
// batch rows before its lines, so another desk's save of the batch waits, and after the lines
// and the batch's recount it reads what is left (packsLeftAfterReturn); below 0, the return
// takes too much. Two desks cannot return the same packs.
#include <QString>
#include <optional>

#include "platform/db/connection.h"

namespace purchasing {

// 0 for a batch that is not in BatchExpiry.
int returnablePacks(const QString &code, const QString &batch, db::Connection &connection = db::mainConnection());

// After the return's lines and the batch's recount: what may still go back, below 0 when the
// return takes more than the batch held or was ever received of it; none for a batch that is
// not in BatchExpiry.
std::optional<qint64> packsLeftAfterReturn(const QString &code, const QString &batch, db::Connection &connection);

// "The given Batch of item has Qty : 12. Please re-verify and try again."
QString shortageText(int packs);
inline const QString ShortageTitle = QStringLiteral("Less Qty");

}  // namespace purchasing
