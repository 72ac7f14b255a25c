#pragma once
// The generic names (a drug's generic name or product formula) and the items given one:
// the lists of the generics screen, its save, delete and assignment.
//
//   sales::GenericNameStore store;
//   const qint64 gid = *store.save({}, "Paracetamol").saved();   // a new name, numbered in the save
//   store.assign("PAN500", gid);
//
// The names screen keeps what it read of the name it loaded (record, read before its own read),
// or the number it offered for a new one (frame::MasterOnScreen); the save lands through it.
//   frame::FillGrid(sales::GenericNameStore::itemsOf(gid), MSGL);
#include <QString>
#include <optional>

#include "frame/core/refusal.h"
#include "frame/core/saveoutcome.h"
#include "frame/data/masterlanding.h"
#include "frame/data/namedrecords.h"
#include "frame/data/recordread.h"
#include "platform/db/connection.h"
#include "platform/db/statement.h"

namespace sales {

enum class ItemSearchBy { Code, Name };

class GenericNameStore {
public:
    // The most items the assignment list shows at once.
    static constexpr int ItemListLimit = 500;

    explicit GenericNameStore(db::Connection &connection = db::mainConnection()) : m_connection(connection) {}

    // GID, GName of the names that hold the search anywhere (all when it is blank), by name.
    static db::Statement names(const QString &search);
    // The number a new name would take now (the save takes its own).
    qint64 proposedNumber();
    // A name as the screen shows it and its save writes, named "Generic name 5 Paracetamol";
    // and its text as stored (none when it is gone).
    frame::RecordShape record(qint64 gid);
    std::optional<QString> name(qint64 gid);
    // The name the tab holds (frame::MasterOnScreen::target), saved: the entry loaded is renamed,
    // refused with nothing written when another desk renamed or deleted it since the tab read it
    // (one made anew under its number named too), never added again; a new entry takes the number
    // offered, or the next one when another desk took it meanwhile (no number: the next). A
    // number given alone renames the name stored under it, and is refused as gone when there is
    // none. Gives the number saved.
    frame::SaveOutcome<qint64> save(const frame::MasterTarget &entry, const QString &name);
    // Refused while an item has the name the screen shows (a number only offered names none).
    std::optional<frame::Refusal> inUse(qint64 gid, const frame::Shown &shown);
    // The name's row held first, then the items counted (an item given the name meanwhile either
    // is counted or finds it gone), then the delete, in one transaction. Nothing removed without
    // a refusal: the number names no name the screen showed (a number only offered), or another
    // desk deleted it already.
    frame::MasterRemoval remove(qint64 gid, const frame::Shown &shown);

    // Code, Name, GID of at most ItemListLimit items without the generic name, by name: by code
    // the item whose code is the text, by name those whose name holds it. Items without any
    // generic name are among them.
    static db::Statement itemsOutside(qint64 gid, ItemSearchBy by, const QString &text);
    // Code, Name of the items with the generic name, by name.
    static db::Statement itemsOf(qint64 gid);
    // Code, Name, GID, GName, Company of the items that have a generic name and a company: those
    // whose code or name holds the text (itemsWithGenerics) or whose generic name holds it.
    static db::Statement itemsWithGenerics(ItemSearchBy by, const QString &text);
    static db::Statement itemsOfGenericName(const QString &text);

    // Gives the item the generic name (moving it from any other), both held: either deleted
    // meanwhile, or made anew under its code or number since the screen listed it (known by the
    // names the screen shows, genericName and itemName), is refused by name, nothing written.
    std::optional<frame::Refusal> assign(const QString &code, qint64 gid, const QString &genericName = {}, const QString &itemName = {});

private:
    db::Connection &m_connection;
};

}  // namespace sales
