#include "frame/data/masteruses.h"

namespace frame {

std::optional<Refusal> usesRefusal(const MasterDelete &doomed, db::Connection &c) {
    QList<MasterUse> uses = doomed.uses;
    uses << doomed.master.uses(doomed.key, doomed.inUse);
    for (const MasterUse &use : std::as_const(uses))
        if (c.scalar(use.count.sql, use.count.params).toLongLong() > 0) return use.refusal;
    return std::nullopt;
}

MasterUse referenceUse(const MasterTable &master, const QString &table, const QVariantList &key, const Refusal &refusal) {
    MasterTable one{master.table, master.key, master.nameColumn, {}};
    for (const Reference &reference : master.references)
        if (reference.table.compare(table, Qt::CaseInsensitive) == 0) one.references << reference;
    Q_ASSERT(!one.references.isEmpty());
    return {one.countOfReferences(key), refusal};
}

}  // namespace frame
