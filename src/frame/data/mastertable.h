#pragma once
// A master table (suppliers, items, account titles, issue points ...) as every desk's save, hold
// and delete needs it: its key, the column that names a record, and every column of every table
// that names a record of it. The list sits beside the master, in the model that owns it, and is
// what the master's delete counts, so that no delete leaves a row naming a record that is gone.
//
//   const frame::MasterTable &supplierTable() {
//       static const frame::MasterTable t{"Supplier", {"SID"}, "Name",
//           {{"PurchM", {"SID"}}, {"PRetM", {"SID"}}, {"AccTransactions", {"PerID"}, "AccTID = 104"}}};
//       return t;
//   }
//
// A record's number or code can be given again once it is deleted (the highest plus one, a
// code typed anew). So that a save or delete lands only on the record its screen showed, the
// database keeps the names of each record made under a key, each record its own generation
// (MasterNames, kept by triggers each master declares through keepNames): a screen's record is
// known by its key and the name it showed, and a record renamed since is still the same one,
// while one made anew under the key is not.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

#include "frame/core/refusal.h"
#include "frame/data/recordkey.h"
#include "platform/db/connection.h"
#include "platform/db/schema.h"
#include "platform/db/statement.h"

namespace frame {

// What refuses a master's delete while something names it: a count of the rows naming it and the
// refusal shown when it is not 0.
struct MasterUse {
    db::Statement count;  // "select count(*) from Purchase where SID = ?"
    Refusal refusal;
};

struct MasterRemoval {
    std::optional<Refusal> refusal;  // in use, or the record shown is gone: nothing deleted
    bool removed = false;            // false without a refusal: another desk deleted it already
    QString shownRecordName = {};    // the record as the delete named it, for what the screen says
};

// A column (or columns, for a key of several) of a table that names a master's record, in the
// order of the master's key; `where` narrows the rows that do (program text): a journal line
// names a supplier only on the payable title.
struct Reference {
    QString table;
    QStringList columns;
    QString where;
};

struct MasterTable {
    QString table;
    QStringList key;
    QString nameColumn;
    QList<Reference> references;
    // Rows that are the record's alone and hold nothing once no reference names it (a batch row
    // without stock, a running total kept from the journal, a title's place in a section): they
    // go with the record, so that one later made under its key starts with nothing.
    QList<Reference> owned = {};
    // The records that are never deleted (a built-in title; program text, on the master's row):
    // none is ever made anew under their key, and a screen may show them under captions of its
    // own, so their key alone tells them.
    QString permanent = {};
    // A key of several columns whose last, the record's number, is unique over the whole table
    // (a price list's items numbered across its titles): a number another record holds under
    // another title is taken all the same.
    bool numberedAcross = false;

    RecordKey keyOf(const QVariantList &values) const { return {table, key, values}; }
    // One count of every row that names the record (the key's values bound), for the delete.
    db::Statement countOfReferences(const QVariantList &values) const;
    // The delete's uses: the references counted together, refused with `refusal`.
    QList<MasterUse> uses(const QVariantList &values, const Refusal &refusal) const;
    // Whether any reference names the record now: what a screen asks before its question (the
    // delete counts again, inside its transaction).
    bool isNamed(const QVariantList &values, db::Connection &connection) const;
    // The owned rows held, in the order listed (a save writing one of them is waited for, and
    // what it wrote is then counted), and deleted.
    void holdOwned(const QVariantList &values, db::Connection &connection) const;
    void removeOwned(const QVariantList &values, db::Connection &connection) const;
};

// Every master of the program, as each model registers its own list at start (with its schema):
// what a read of a master's record takes its name column from (RecordRead::of), what a hold of a
// master's record named by its table finds it by (namedAsShown), and what the tests of the rule go
// over, master by master. Registering a master twice keeps it once.
void registerMasters(const QList<const MasterTable *> &masters);
QList<const MasterTable *> registeredMasters();
// The registered master of `table` (its name compared as the server compares it); none when
// no master keeps its records there.
const MasterTable *registeredMaster(const QString &table);

// The table of names each master's records had since they were made.
void declareMasterNames(db::Schema &schema);
// The triggers that keep `master`'s names (a new record's generation and name, a rename);
// declared by the model that owns the master, beside its table.
void keepNames(db::Schema &schema, const MasterTable &master);
void keepNames(db::Schema &schema, const QList<const MasterTable *> &masters);

// The key as the names table knows it: the values as text, joined.
QString keyText(const QVariantList &values);
// The key as a refusal shows it: a record of several key columns (a room of its type, a list's
// item under its title) by its own number, the last of them, as its screen lists it.
QString shownKey(const QVariantList &values);
// Whose name `shown` was under `key` of `table` (case and surrounding blanks aside): the record
// there now (it may have been renamed since), only a record deleted before it was made (the
// screen showed one that is gone), or none the names table knows (a master whose names are not
// kept, a name the screen copied from elsewhere): then the key alone tells the record.
enum class ShownName { Current, Earlier, Unknown };
ShownName shownNameOf(const QString &table, const QVariantList &key, const QString &shown, db::Connection &connection);

// "<shown record> was deleted at another desk; <key> is now <name>. Nothing was saved."
QString replacedRecordText(const QString &shownRecordName, const QString &key, const QString &nowName,
                           const QString &outcome = QStringLiteral("Nothing was saved."));

}  // namespace frame
