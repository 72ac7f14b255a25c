#pragma once
// What keeps a master's record from its delete, as a screen reads it before it asks its
// question, so that a record in use is refused without a question; the delete itself
// (frame::removeMaster) counts the same again with the row held.
//
//   const frame::MasterDelete doomed = store.deleteOf(depId, shownName);
//   if (const auto used = frame::usesRefusal(doomed, c)) return show(*used);
//   if (ask() == Yes) frame::removeMaster(doomed, c);
#include <QString>
#include <QVariantList>
#include <optional>

#include "frame/core/refusal.h"
#include "frame/data/namedrecords.h"
#include "platform/db/connection.h"

namespace frame {

// The rows of one table of the master's references that name the record, counted as one use
// with a refusal of its own: a delete whose screen names that table apart ("The User has some
// records in Account Transactions.").
MasterUse referenceUse(const MasterTable &master, const QString &table, const QVariantList &key, const Refusal &refusal);

}  // namespace frame
