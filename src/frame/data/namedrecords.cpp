#include "frame/data/namedrecords.h"

#include <QSet>

#include "platform/db/dialect.h"
#include "platform/db/foldkey.h"
#include "platform/db/identifier.h"
#include "platform/db/transaction.h"

namespace frame {

namespace {

QString selectKey(const RecordKey &key, const QString &lock) {
    return QStringLiteral("select %1 from %2 where %3%4")
        .arg(db::checkedIdentifier(key.columns.value(0)), db::checkedIdentifier(key.table), key.condition(), lock);
}

// One text per record as the server tells records apart: the table and each key value folded.
QString identity(const RecordKey &key, db::CaseFolding folding) {
    QStringList parts{db::foldKey(key.table, db::CaseFolding::Ascii)};
    for (const QVariant &value : key.values) parts << db::foldKey(value.toString(), folding);
    return parts.join(QChar(0x1f));
}

}  // namespace

QString deletedRecordText(const QString &name) {
    return name + QStringLiteral(" does not exist: another desk deleted it. Nothing was saved.");
}

std::optional<Refusal> holdNamed(const QList<NamedRecord> &records, const QString &title, db::Connection &c) {
    const QString lock = db::dialect::keepRows(c.backend());
    const db::CaseFolding folding = db::caseFolding(c);
    QSet<QString> held;
    for (const NamedRecord &record : records) {
        const QString id = identity(record.key, folding);
        if (held.contains(id)) continue;
        held.insert(id);
        if (!c.query(selectKey(record.key, lock), record.key.values).next())
            return Refusal{record.field, deletedRecordText(record.name), title, record.line, Meanwhile::NamedGone};
    }
    return std::nullopt;
}

MasterRemoval removeMaster(const RecordKey &record, const QList<MasterUse> &uses, db::Connection &c, const std::function<void()> &alsoRemove) {
    db::Transaction tx(c);
    if (!c.query(selectKey(record, db::dialect::lockRows(c.backend())), record.values).next()) return {};
    for (const MasterUse &use : uses) {
        if (c.scalar(use.count.sql, use.count.params).toLongLong() > 0) return {use.refusal, false};
    }
    if (alsoRemove) alsoRemove();
    c.execute(QStringLiteral("delete from %1 where %2").arg(db::checkedIdentifier(record.table), record.condition()), record.values);
    tx.commit();
    return {std::nullopt, true};
}

}  // namespace frame
