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

// Whether a row stands under the key, held until the commit when it does: the save writes over it.
bool heldRow(const MasterTable &master, const QVariantList &key, db::Connection &c) {
    const RecordKey record = master.keyOf(key);
    return c.query(QStringLiteral("select 1 from %1 where %2%3")
                       .arg(db::checkedIdentifier(record.table), record.condition(), db::dialect::lockRows(c.backend())),
                   record.values)
        .next();
}

}  // namespace

MasterLanding landMasterSave(const MasterTable &master, const MasterTarget &target, const std::function<QVariantList()> &next,
                             const QString &title, db::Connection &c, const QString &field) {
    MasterLanding landing;
    if (!isBlank(target.key) && target.read.isOf(target.key)) {
        // A read that found no row is compared too (one made since refuses), and then adds it.
        landing.refusal = target.read.holdAsRead(title, c, field);
        landing.kind = target.read.wasFound() ? MasterLanding::Kind::Shown : MasterLanding::Kind::New;
        landing.key = target.key;
        return landing;
    }
    // The record this desk deleted, its boxes kept: typed anew, as if offered.
    const bool deletedHere = target.read.wasDeletedHere() && sameKey(target.read.shape().params, target.key);
    const bool newRecord = target.offered || isBlank(target.key) || deletedHere;
    if (!isBlank(target.key) && heldRow(master, target.key, c)) {
        // A number the screen offered that another desk took since: the record typed is another.
        if (newRecord && next) {
            landing.key = next();
            return landing;
        }
        landing.kind = MasterLanding::Kind::Typed;
        landing.key = target.key;
        return landing;
    }
    landing.key = isBlank(target.key) && next ? next() : target.key;
    return landing;
}

}  // namespace frame
