#pragma once
// How many packs of a batch may still go back to its supplier. A return takes paid and bonus
// packs together out of the batch's main-store stock, so it may take neither more than that
// stock (BatchExpiry Qty + Bon) nor more than was ever received of the batch (its opening packs
// and purchased packs, bonus included, less what earlier returns took back).
//
//   const int packs = purchasing::returnablePacks(code, batch);    // while typing
//   if (qty > packs) ui::message(purchasing::shortageText(packs), "Less Qty", ui::Icon::Critical);
//
// The save checks again inside its transaction with the batch row locked, counting the batch's
// packs from its lines as they stand (lockReturnablePacks), so two desks cannot return the same
// packs.
#include <QString>

#include "platform/db/connection.h"

namespace purchasing {

// Against the batch's stored stock; 0 for a batch that is not in BatchExpiry.
int returnablePacks(const QString &code, const QString &batch, db::Connection &connection = db::mainConnection());

// Inside a saving transaction: makes another desk's return of the same batch wait until this
// transaction ends, then gives what may go back with the batch's stock counted from its lines.
int lockReturnablePacks(const QString &code, const QString &batch, db::Connection &connection);

// "The given Batch of item has Qty : 12. Please re-verify and try again."
QString shortageText(int packs);
inline const QString ShortageTitle = QStringLiteral("Less Qty");

}  // namespace purchasing
