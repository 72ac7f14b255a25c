#include "frame/data/masteronscreen.h"

#include <QObject>

#include "frame/data/namedrecords.h"
#include "frame/data/shownrecord.h"
#include "platform/db/connection.h"

namespace frame {

MasterOnScreen::~MasterOnScreen() { delete m_watch.data(); }

void MasterOnScreen::noteSet() {
    m_edited = false;
    m_since = readsAndDeletesNow();
}

void MasterOnScreen::offer(const QVariantList &key) {
    m_read = {};
    m_offered = key;
    noteSet();
}

void MasterOnScreen::loaded(RecordRead read) {
    m_read = std::move(read);
    m_offered.clear();
    noteSet();
}

void MasterOnScreen::clear() {
    m_read = {};
    m_offered.clear();
    noteSet();
}

void MasterOnScreen::edited() {
    m_edited = true;
    m_since = readsAndDeletesNow();
}

void MasterOnScreen::watch(QObject *watch) {
    delete m_watch.data();
    m_watch = watch;
}

// The screens of a desk delete on its main connection; a delete there after the box was last set
// or edited freed the number the box still holds.
bool MasterOnScreen::freedHere(const QVariantList &key) const {
    return deletedHereSince(m_master->keyOf(key), db::mainConnection(), m_since);
}

Shown MasterOnScreen::shown(const QVariantList &key) const {
    if (freedHere(key)) return Shown::offered();
    if (m_read.isOf(key) && m_read.wasFound()) return m_read.shown(key);
    return m_edited ? Shown::typedAlone() : Shown::offered();
}

MasterTarget MasterOnScreen::target(const QVariantList &key) const {
    const Shown shown = this->shown(key);
    // A number the user typed names the row under it, whatever the screen read of that number
    // before (free, or a record it deleted since): the save is not to take it for a new record.
    const bool typed = !shown.isOffered() && !(m_read.isOf(key) && m_read.wasFound());
    return {key, typed ? RecordRead() : m_read, shown.isOffered()};
}

std::optional<Shown> MasterOnScreen::toDelete(const QVariantList &key) const {
    return standingRecord(*m_master, key, shown(key), db::mainConnection());
}

QString MasterOnScreen::nothingToDeleteText(const QVariantList &key, const QString &what) const {
    // A shown record with a name is the one loaded, as read.
    const Shown asked = shown(key);
    if (asked.isOffered() || asked.name().isEmpty()) return notSavedText(what);
    const QString record = m_read.shape().name;
    return deletedMeanwhileText(record.contains(asked.name(), Qt::CaseInsensitive) ? record : withShownName(record, asked.name()));
}

QString notSavedText(const QString &what) { return QStringLiteral("This %1 is not saved, so nothing was deleted.").arg(what); }

QString deletedMeanwhileText(const QString &shownRecordName) {
    return shownRecordName + QStringLiteral(" was deleted at another desk meanwhile, so nothing was deleted.");
}

QString nothingDeletedText(const Shown &shown, const QString &what, const QString &shownRecordName) {
    return shown.isOffered() ? notSavedText(what) : deletedMeanwhileText(shownRecordName);
}

}  // namespace frame
