#pragma once
// A master screen's hold on what its number box names: the record it read when it loaded one for
// editing, a number it offered for a new one, or a number its user typed. The screen tells it
// what it did (offered a number, loaded a record, saved one) and the box tells it what the user
// did (frame::watchNumberBox, frame/widgets: every change of the box the screen did not make
// through frame::setNumberBox is the user's); the screen hands
// its save target() and its delete shown(), and the frame does the rest: a record read is
// compared by the save and told from one made anew under its key, a delete names it as read, this
// desk's own delete drops the read, a record typed as new never lands on a row the screen did not
// show (frame/data/masterlanding.h), and a number the screen offered, or one its own delete freed,
// names no record until the user edits the box again, so a delete of it removes nothing.
//
//   frame::MasterOnScreen m_department{reception::departmentTable()};
//   frame::watchNumberBox(Text1, m_department);                       // a box the user types in
//   void frmDepartment::ClearAll() { m_department.offer({expected}); frame::setNumberBox(Text1, QString::number(expected)); ... }
//   bool frmDepartment::showDepartment(qint64 depId) { read first, then m_department.loaded(std::move(read)) when found ... }
//   m_store.save(m_department.target({Text1->text().toLongLong()}), Text2->text(), mayRename);
//   m_store.remove(depId, m_department.shown({depId}));  // or the grid row's name: frame::Shown::as(...)
//
// What the box holds is told by what happened to it, never by comparing its value with the
// number offered or read: a number typed that equals the one offered names the record under it,
// and a box the screen alone fills (a label, a read-only box: never watched) names nothing but
// the record read.
#include <QPointer>
#include <QVariantList>
#include <optional>

#include "frame/data/masterlanding.h"
#include "frame/data/mastertable.h"
#include "frame/data/recordkey.h"
#include "frame/data/recordread.h"
#include "frame/data/shown.h"

namespace frame {

class MasterOnScreen {
public:
    // The master whose records the boxes hold.
    explicit MasterOnScreen(const MasterTable &master) : m_master(&master) { noteSet(); }
    ~MasterOnScreen();
    // The box's edits reach this hold by its address.
    MasterOnScreen(const MasterOnScreen &) = delete;
    MasterOnScreen &operator=(const MasterOnScreen &) = delete;

    // Nothing read; `key` is the number the boxes now offer for a new record (empty: none).
    void offer(const QVariantList &key);
    // A record loaded for editing, as read before the screen read what it shows (an empty read:
    // the record was not found, and nothing is loaded; a read that found nothing: the number is
    // read as free, as one offered).
    void loaded(RecordRead read);
    // Nothing read and nothing offered.
    void clear();
    // The user changed the number box: from now on its number names the record under it, until
    // the screen sets the box or says again what it holds, or this desk deletes that record.
    void edited();
    // The screen set the number box itself (frame::setNumberBox): its number is the screen's.
    void setByScreen() { noteSet(); }
    // The user changed the box since the screen last said what it holds.
    bool typed() const { return m_edited; }
    // What brings the box's changes here (frame::watchNumberBox); ended with this hold.
    void watch(QObject *watch);

    // What the save of the key the boxes hold is given: the read (none for a number the user
    // typed, unless it is the record loaded), and whether the key names no record (a number
    // offered, read as free, or freed by this desk's own delete). A screen hands its save this
    // read, never read().
    MasterTarget target(const QVariantList &key) const;
    // What the screen showed of the record under `key`: the record as read while it is the one
    // loaded; a number typed by the user names the record under it (typedAlone); anything else
    // the screen put in its boxes itself (offered, read free, freed by its own delete of the
    // record loaded or typed) names none (offered).
    Shown shown(const QVariantList &key) const;
    // What a Delete of `key` acts on, read before its question (frame::standingRecord): the record
    // as read, or standing under a number typed; nothing when the number names no stored record
    // (the record loaded among them, deleted at another desk since), which the Delete says before
    // any question, in the words nothingToDeleteText gives.
    std::optional<Shown> toDelete(const QVariantList &key) const;
    // Why toDelete gave nothing: the record loaded was deleted at another desk meanwhile
    // (deletedMeanwhileText, naming it as its read does, with the name shown: "User 63 Ali was
    // deleted at another desk meanwhile, so nothing was deleted."); else the number names no record
    // (notSavedText(what)).
    QString nothingToDeleteText(const QVariantList &key, const QString &what) const;
    const RecordRead &read() const { return m_read; }
    // The key offered for a new record, empty when the boxes hold a record read.
    const QVariantList &offered() const { return m_offered; }
    const MasterTable &master() const { return *m_master; }

private:
    void noteSet();
    bool freedHere(const QVariantList &key) const;

    const MasterTable *m_master;
    RecordRead m_read;
    QVariantList m_offered;
    // The user edited the box since the screen last set it, and when either last happened.
    bool m_edited = false;
    qint64 m_since = 0;
    QPointer<QObject> m_watch;
};

// What a Delete that removed nothing says, in words true of what the boxes hold whatever another
// desk stored meanwhile. A number the screen offered, or its own delete freed, names no record,
// and a number typed may have none under it; said before any question:
// "This user is not saved, so nothing was deleted." (`what`: "user").
QString notSavedText(const QString &what);
// The record the boxes named (shown, or standing under a number typed when the Delete asked) was
// deleted at another desk before this one's delete held it:
// "User 4 Ali was deleted at another desk meanwhile, so nothing was deleted."
QString deletedMeanwhileText(const QString &shownRecordName);
// Which of the two a Delete that removed nothing says: a number offered or freed names no record,
// so it is not saved; any other record was deleted at another desk meanwhile. A number typed with
// no record under it never reaches the delete: MasterOnScreen::toDelete finds that before the
// question.
QString nothingDeletedText(const Shown &shown, const QString &what, const QString &shownRecordName);

}  // namespace frame
