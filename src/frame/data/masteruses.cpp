/*
 * Counts one table's references to a record through a cut-down copy of its master.
 */
#include "frame/data/masteruses.h"

namespace frame {

MasterUse referenceUse(const MasterTable &master, const QString &table, const QVariantList &key, const Refusal &refusal) {
    MasterTable one{master.table, master.key, master.nameColumn, {}};
    // A table listed more than once, by other columns or conditions, keeps every entry.
    for (const Reference &reference : master.references)
        if (reference.table.compare(table, Qt::CaseInsensitive) == 0) one.references << reference;
    Q_ASSERT(!one.references.isEmpty());
    return {one.countOfReferences(key), refusal};
}

}  // namespace frame
