#pragma once
// What a screen read of a record it may save back, and the save's check that no other desk
// changed or deleted it since. The screen keeps the RecordRead it took when it showed the
// record; the save, inside its transaction and before it writes, holds the same rows until the
// commit and compares them with what was read. Found otherwise, nothing is written: the screen
// says what changed and shows the record as stored (or clears it, when it is gone). So a save
// never writes back, over another desk's change, a field its user did not change.
//
//   // the store says what the record is: its rows and the columns the save writes
//   frame::RecordShape EmployeeStore::record(qint64 eid);
//   // the screen's load takes the read first, then reads what it shows
//   m_read = frame::RecordRead::of(EmployeeStore::record(eid), c);
//   // the save, in its transaction
//   if (auto refused = entry.read.holdAsRead(QStringLiteral("Record"), c)) return *refused;
//
// Taken before the screen's own read, a change landing between the two makes the save refuse
// rather than overwrite. A screen takes its read again after each save it made itself.
//
// Several rows make one record where the save writes them together (a test's result lines): the
// order makes them comparable one to one, and a row added or removed is a change. A record not
// found when read is compared as no rows: one created since is a change. An empty RecordRead
// (a new record typed from nothing) has nothing to compare.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

#include "frame/core/refusal.h"
#include "frame/data/recordkey.h"
#include "frame/data/shown.h"
#include "platform/db/connection.h"

namespace frame {

// A column the save writes and the caption the screen shows it under (what a refusal names).
struct RecordField {
    QString column;
    QString caption;
};

struct RecordShape {
    QString table;
    QString where;             // which rows, values bound: "EID = ?"
    QVariantList params;
    QList<RecordField> fields; // the columns the save writes
    QString order;             // several rows: the columns that order them (their keys)
    QString name;              // how a refusal names the record: "Employee 7 Saleem"
    // A master's record (`where` its key, `params` the key's values): the column of its own
    // name, so that one made anew under the key after the one read was deleted is told from it
    // (frame/data/mastertable.h) and refused as gone, naming what the key is now. RecordRead::of
    // takes it from the registered master of `table` whenever `where` is that master's key.
    QString nameColumn;
};

enum class RecordState { Unchanged, Changed, Gone };

struct RecordCheck {
    RecordState state = RecordState::Unchanged;
    QStringList captions;  // Changed: the fields found otherwise (empty: rows added or removed)
    QString nowCalled;     // Gone: the name of the record made anew under the key, if one was,
    QString key;           // and that key as text
};

class RecordRead {
public:
    RecordRead() = default;

    // The record's rows as they stand. A shape of a registered master's record by its key reads
    // the record's name too, from the master's name column, whatever the shape says.
    static RecordRead of(RecordShape shape, db::Connection &connection = db::mainConnection());
    // Several records a screen shows and saves as one (a user's row and the sections of his
    // rights, the numbered settings rows), each read on its own so that a refusal names the
    // fields by the captions of its own row; the save holds them with frame::holdAsRead below.
    static QList<RecordRead> ofEach(const QList<RecordShape> &shapes, db::Connection &connection = db::mainConnection());
    // The record as the screen's own statement read it, where one statement reads many records
    // at once (a day's attendance sheet): each row's values in the order of the shape's fields,
    // read from those columns. Compared at the save as a read taken by of().
    static RecordRead asRead(RecordShape shape, const QList<QVariantList> &rows, db::Connection &connection = db::mainConnection());

    // Nothing read, or a read of a master's record that this desk itself deleted since, on the
    // connection it was read on (frame::removeMaster): the screen holds nothing to compare, and
    // what it saves next is a new record. Another desk's delete keeps the read, which then
    // refuses as gone.
    bool isEmpty() const { return !live(); }
    // Whether the record had rows when read.
    bool wasFound() const { return live() && !m_rows.isEmpty(); }
    // Whether this desk itself deleted the record since it read it (the read is then empty): the
    // screen's boxes still showing its key make a new record, not an edit of one another desk made.
    bool wasDeletedHere() const { return m_read && !live(); }
    const RecordShape &shape() const { return m_shape; }
    // Whether this is a read of the record the values name (its shape's params), as the server it
    // was read from compares keys: a screen hands its save the read only while its boxes still
    // hold the record it read.
    bool isOf(const QVariantList &params) const { return live() && sameKey(m_shape.params, params, m_folding); }
    // The text read of one of the shape's columns (its first row): what the screen showed of the
    // record, whatever its boxes hold now. Empty when not read.
    QString readText(const QString &column) const;
    // What the screen showed of the record the values name, for a delete or a save naming it: the
    // master's record as read while this is a read of it; an offered number when the read found
    // no record under them, or this desk deleted it since; otherwise a number typed alone.
    Shown shown(const QVariantList &params) const;

    // Inside the save's transaction, before it writes: the rows locked until the commit (another
    // desk's save or delete of them waits), then compared with what was read.
    RecordCheck hold(db::Connection &connection) const;
    // The same as the refusal the screen shows (title as given, focus to `field`); nothing when
    // the record is as read, or when nothing was read.
    std::optional<Refusal> holdAsRead(const QString &title, db::Connection &connection, const QString &field = {}) const;
    // Compared without holding: for a question or a print before any save.
    RecordCheck compare(db::Connection &connection) const;
    // This read with those columns as they stand now and the others as read: taken, and shown,
    // right after another window of the same screen saved them, as a screen takes its read again
    // after its own save, while another desk's change to the others still refuses its save. A
    // record gone, or with rows added or removed, keeps the read as it was.
    RecordRead withStored(const QStringList &columns, db::Connection &connection) const;

private:
    struct Rows {
        QList<QStringList> rows;  // each row's fields as comparable text
        QString name;             // a master's record: its own name
    };
    Rows readRows(db::Connection &connection, const QString &lock) const;
    RecordCheck compareWith(const Rows &now, db::Connection &connection) const;
    bool live() const;

    RecordShape m_shape;
    QList<QStringList> m_rows;
    QString m_name;
    bool m_read = false;
    db::CaseFolding m_folding = db::CaseFolding::Ascii;  // how the server read from folds a key's letters
    // Which master's record this read is of, on which connection, and when it was taken: a delete
    // of that record on the same connection after it drops the read.
    QString m_record;
    qint64 m_taken = 0;
};

// This desk's own delete of a master's record on `connection` has committed: every read of the
// record taken on that connection before now is dropped (RecordRead::isEmpty). Called by
// frame::removeMaster.
void dropReadsOf(const RecordKey &record, db::Connection &connection);
// Reads and this desk's own deletes are ordered by one count; a screen notes it when it last set
// its number box or its user last edited it (frame::MasterOnScreen).
qint64 readsAndDeletesNow();
// Whether this desk itself deleted the master's record on `connection` after the count `since`.
bool deletedHereSince(const RecordKey &record, db::Connection &connection, qint64 since);

// "<name> was changed at another desk since it was shown (Fee, Mobile #). It is shown as stored
// now: repeat the changes."
QString changedRecordText(const QString &name, const QStringList &captions);
// "<name> was deleted at another desk since it was shown. Nothing was saved."
QString goneRecordText(const QString &name);
// Records read together (RecordRead::ofEach), held together inside the save's transaction: the
// refusal of the first found otherwise; nothing when all are as read.
std::optional<Refusal> holdAsRead(const QList<RecordRead> &reads, const QString &title, db::Connection &connection, const QString &field = {});
// The refusal of a check: nothing when unchanged.
std::optional<Refusal> recordRefusal(const RecordCheck &check, const QString &name, const QString &title, const QString &field = {});

}  // namespace frame
