#pragma once
// The master records a save names (a title, a head, a supplier, an item, a point, a section, a
// consultant ...) held by the save from its first read to its commit, and refused when another
// desk deleted one since the screen listed it. A master's delete (frame::removeMaster) locks its
// row before it counts what names it, so the two cannot cross: the delete waits for a save that
// holds the row and then counts what that save wrote, or the save waits for the delete and finds
// the row gone.
//
//   db::saveWithNumberRetry(c, [&] {
//       const QList<frame::NamedRecord> named{frame::namedAsShown(purchasing::supplierTable(), {supplier},
//           frame::Shown::as(card.supplierName), frame::shownRecord("Supplier", supplier, card.supplierName), "Text1")};
//       if (auto refused = frame::holdNamed(named, "Supplier", c)) { outcome = *refused; return; }
//       ... the document's rows ...
//   });
//
// On PostgreSQL the rows are held "for key share": saves naming one record do not wait for
// one another, nor for a desk updating the record's other columns (a supplier's balance, an
// item's quantities); only its delete waits. SQLite's write transaction lets one desk write at a
// time, so there the read alone decides. Hold the masters before the stock rows a save locks
// (stores::lockStockRows); an item a save also moves is checked after those locks, which already
// hold it.
#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "frame/core/refusal.h"
#include "frame/data/mastertable.h"
#include "frame/data/recordkey.h"
#include "frame/data/shown.h"
#include "platform/db/connection.h"
#include "platform/db/statement.h"

namespace frame {

// A record a document names, as its refusal names it. A master's record (a supplier, an item, a
// title ...) is named only through namedAsShown, with what its screen showed of it (frame::Shown);
// any other row a save holds (a visit, a patient, a point's stock row) through namedRecord.
class NamedRecord {
public:
    RecordKey key;
    QString name;   // how the refusal names it: "Supplier 22", "Item Q500", "Account title 502 Repairs"
    QString field;  // objectName of the box that names it on the screen; the focus goes back there
    int line = -1;  // the document's line that names it (first typed is 0); -1: its header
    // A master's record: its own name as the screen showed it, and the column that holds it, so
    // that a record made under the same key after the one shown was deleted is refused, one
    // renamed since is not. An empty name: the screen showed none, and the key alone tells it.
    QString shown;
    QString nameColumn;
    QString permanent;  // the master's records known by their key alone (MasterTable::permanent)

private:
    NamedRecord(RecordKey key, QString name, QString field, int line) : key(std::move(key)), name(std::move(name)), field(std::move(field)), line(line) {}
    friend NamedRecord namedRecord(RecordKey key, QString name, QString field, int line);
    friend NamedRecord namedAsShown(const MasterTable &master, const QVariantList &key, const Shown &shown, QString name, QString field, int line);
};

// A row a save holds that is no master's record (a visit, a patient, a laboratory order, a
// point's stock row), or a master's row found by other columns than its key. Holding a master's
// record by its key this way is a fault of the caller: holdNamed throws std::logic_error.
NamedRecord namedRecord(RecordKey key, QString name, QString field = {}, int line = -1);

// A master's record as its screen showed it: its key, what the screen showed (frame::Shown), and
// how a refusal names it ("Supplier 1 Ali").
NamedRecord namedAsShown(const MasterTable &master, const QVariantList &key, const Shown &shown, QString name, QString field = {}, int line = -1);
// The same for a master of a model this one cannot see (the accounts' titles from the ledger, a
// price list's item from the reception), found among the registered masters by its table;
// throws std::logic_error when no master of that table is registered.
NamedRecord namedAsShown(const QString &masterTable, const QVariantList &key, const Shown &shown, QString name, QString field = {}, int line = -1);

// "<name> does not exist: another desk deleted it. Nothing was saved."
QString deletedRecordText(const QString &name);

// Inside the save's transaction, before it writes: holds every named row until the commit and
// gives the refusal (title as given) naming the first record that is gone, in the order given.
// A record named twice is held once; the records of one table are held by one statement.
// Nothing written.
std::optional<Refusal> holdNamed(const QList<NamedRecord> &records, const QString &title, db::Connection &connection);

// Of records the save holds already by a lock of its own (a stock document's items, taken by the
// stock locks; a supplier held by the write of his balance): the first one that is not the record
// its screen showed, made under the key after that one was deleted, refused as holdNamed refuses
// it. A record renamed since, or one shown without a name, passes. Nothing written.
std::optional<Refusal> firstMadeAnew(const QList<NamedRecord> &records, const QString &title, db::Connection &connection);

// A master record's delete, in one transaction, as its screen showed the record (`shown`, which a
// delete cannot leave out). A number the screen only offered (Shown::offered()) names no record:
// nothing is deleted, nothing refused (removed false). Refused, nothing deleted, when the record under the key is one made
// after the shown one was deleted (`shownRecordName` names it: "Item Q900 Quinine 300"). Otherwise
// its row is locked first (a save holding it is waited for, and what it wrote is then counted),
// the rows it owns held, then `uses` of its own counted, then every reference of the master
// (`inUse` refusing), the first use found refusing; then the row deleted with the rows it owns and
// whatever `alsoRemove` deletes beside it (its sub-rows). Once it is deleted, every read this
// desk's screens took of the record on the same connection is dropped (RecordRead::isEmpty): what
// the screen saves next is a new record, not one another desk deleted.
struct MasterDelete {
    const MasterTable &master;
    QVariantList key;
    Shown shown;
    QString shownRecordName;
    Refusal inUse;
    QList<MasterUse> uses = {};     // checked first, each with its own refusal
    QString title = QStringLiteral("Delete");
    QString field = {};
};
MasterRemoval removeMaster(const MasterDelete &doomed, db::Connection &connection, const std::function<void()> &alsoRemove = {});
// The refusal that delete would give for what names the record now: its own uses first, then the
// master's references; nothing while nothing names it, or when the screen only offered the number.
// Nothing held: what a screen asks before
// its question (frame/data/masteruses.h).
std::optional<Refusal> usesRefusal(const MasterDelete &doomed, db::Connection &connection);
// What a Delete of the record under `key` acts on, read before its question, from what the screen
// showed (`shown`, MasterOnScreen::shown): a record shown by its name is that record while a record
// stands under its key; a number typed alone names the record standing under it now, by the name
// it has now, so that a Delete whose record another desk deletes while the question waits says so,
// and one made anew under the number meanwhile is refused by name; a number offered, freed by this
// desk's delete, or typed with no record under it, and a record shown that another desk deleted
// since, name no stored record: nothing, and the Delete says so before any question
// (MasterOnScreen::nothingToDeleteText) and asks nothing.
std::optional<Shown> standingRecord(const MasterTable &master, const QVariantList &key, const Shown &shown, db::Connection &connection);
// Before a Delete's question: the refusal its removal would give (deletedMeanwhileText naming
// `shownRecordName`, Meanwhile::Gone) when no record stands under the key shown any more (another
// desk deleted it since the screen showed it), so that the Delete says so and asks nothing;
// nothing while one stands (one made anew there is refused by the delete, naming both), or when
// the screen only offered the number.
std::optional<Refusal> goneBeforeDelete(const MasterDelete &doomed, db::Connection &connection);
// The delete's removal, with a refusal that says why when it removed nothing without one
// (frame::nothingDeletedText; `what`: "user"): a delete never removes nothing in silence.
MasterRemoval removeMasterOrSayWhy(const MasterDelete &doomed, const QString &what, db::Connection &connection,
                                   const std::function<void()> &alsoRemove = {});

}  // namespace frame
