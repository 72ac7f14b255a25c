#include "frame/data/masterlanding.h"

#include "platform/db/dialect.h"
#include "platform/db/identifier.h"

namespace frame {

namespace {

bool isBlank(const QVariantList &key) {
    for (const QVariant &value : key)
        if (!value.isNull() && !value.toString().trimmed().isEmpty()) return false;
    return true;
}

// The key of the row that holds the number now, held until the commit when there is one (the save
// writes over it, or it stays another record): the row under the whole key, or, for a master
// numbered across the table, the row holding the key's last value under whatever other columns.
std::optional<QVariantList> holderOf(const MasterTable &master, const QVariantList &key, db::Connection &c) {
    const QString lock = db::dialect::lockRows(c.backend());
    if (master.numberedAcross && master.key.size() > 1) {
        QStringList columns;
        for (const QString &column : master.key) columns << db::checkedIdentifier(column);
        db::Result r = c.query(QStringLiteral("select %1 from %2 where %3 = ?%4")
                                   .arg(columns.join(QStringLiteral(", ")), db::checkedIdentifier(master.table), columns.last(), lock),
                               {key.last()});
        if (!r.next()) return std::nullopt;
        QVariantList holder;
        for (int i = 0; i < columns.size(); ++i) holder << r.value(i);
        return holder;
    }
    const RecordKey record = master.keyOf(key);
    if (!c.query(QStringLiteral("select 1 from %1 where %2%3").arg(db::checkedIdentifier(record.table), record.condition(), lock), record.values).next())
        return std::nullopt;
    return key;
}

// A number the screen offered for a new record is taken, and the master has no next number to
// give instead (its codes are typed): the user picks another, what he typed kept.
Refusal takenRefusal(const MasterTarget &target, const QString &title, const QString &field) {
    const QString name = target.read.isOf(target.key) && !target.read.shape().name.isEmpty() ? target.read.shape().name : shownKey(target.key);
    return {field, QStringLiteral("%1 was taken at another desk meanwhile. Nothing was saved: give another.").arg(name), title, -1,
            Meanwhile::Nothing};
}

}  // namespace

MasterLanding landMasterSave(const MasterTable &master, const MasterTarget &target, const std::function<QVariantList()> &next,
                             const QString &title, db::Connection &c, const QString &field) {
    MasterLanding landing;
    const bool blank = isBlank(target.key);
    if (!blank && target.read.isOf(target.key) && target.read.wasFound()) {
        landing.refusal = target.read.holdAsRead(title, c, field);
        landing.kind = MasterLanding::Kind::Shown;
        landing.key = target.key;
        return landing;
    }
    // A new record: the number offered, one the screen read as free, or the boxes of the record
    // this desk deleted, kept as they stood.
    const bool readFree = !blank && target.read.isOf(target.key);
    const db::CaseFolding folding = db::caseFolding(c);
    const bool deletedHere = target.read.wasDeletedHere() && sameKey(target.read.shape().params, target.key, folding);
    const bool newRecord = target.offered || readFree || deletedHere;
    if (!blank) {
        if (const std::optional<QVariantList> holder = holderOf(master, target.key, c)) {
            // Typed over a record (loaded or not) with its number: that record is written over.
            if (!newRecord && sameKey(*holder, target.key, folding)) {
                landing.kind = MasterLanding::Kind::Typed;
                landing.key = target.key;
                return landing;
            }
            // Another desk took the number offered meanwhile, or it is another title's: the record
            // typed is another one, under the next free number.
            if (const QVariantList free = next ? next() : QVariantList{}; !isBlank(free)) {
                landing.key = free;
                return landing;
            }
            landing.refusal = takenRefusal(target, title, field);
            landing.key = target.key;
            return landing;
        }
    }
    landing.key = blank && next ? next() : target.key;
    return landing;
}

}  // namespace frame
