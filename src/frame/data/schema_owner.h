#pragma once
// The columns that say whose rows a work table holds, declared once so that every work table
// names its owner alike and with the width of a workstation name. The workstation's name is
// compared as written: only the program writes it, and work tables are written in bulk.
//
//   db::TableBuilder t = s.table("TempInv");
//   t.column("sno", db::Type::Integer) ... ;
//   frame::ownedByUserAndDesk(t, {"sno"});   // UID, CompN, index (UID, CompN, sno)
#include <QStringList>

#include "platform/db/schema.h"

namespace frame {

enum class OwnerKey {
    Index,       // an index leads with the owner
    PrimaryKey,  // the owner and the following columns are the table's key (never null)
};

// Rows typed by one user at one workstation: UID and CompN, keyed by both and then `thenBy`.
void ownedByUserAndDesk(db::TableBuilder table, const QStringList &thenBy = {}, OwnerKey key = OwnerKey::Index);

// Rows kept per workstation whoever is signed in: CompN, indexed with `thenBy` after it.
void ownedByDesk(db::TableBuilder table, const QStringList &thenBy = {});

}  // namespace frame
