/*
 * Finds a column's declaration by table and column name through an index over the program's
 * schema, built on first use and rebuilt when the count of schemas in Modules changes.
 */
#include "frame/data/storedcolumn.h"

#include <QHash>

#include "frame/core/modules.h"

namespace frame {

namespace {

struct KnownColumns {
    qsizetype schemaCount = -1;
    db::Schema schema;
    QHash<QString, const db::ColumnDef *> byName;  // "table.column", lower case
};

QString key(const QString &table, const QString &column) { return table.toLower() + u'.' + column.toLower(); }

const KnownColumns &knownColumns() {
    static KnownColumns known;
    const Modules &modules = Modules::instance();
    if (known.schemaCount != modules.schemaCount()) {
        // The index points into this object's own copy of the schema, so it is emptied before the
        // copy is replaced and refilled from the new one.
        known.byName.clear();
        known.schema = modules.schema();
        known.schemaCount = modules.schemaCount();
        for (const db::TableDef &table : known.schema.tables())
            for (const db::ColumnDef &column : table.columns) known.byName.insert(key(table.name, column.name), &column);
    }
    return known;
}

}  // namespace

const db::ColumnDef *declaredColumn(const StoredColumn &column) {
    // value() gives nullptr for a name not in the index.
    return knownColumns().byName.value(key(QString::fromLatin1(column.table), QString::fromLatin1(column.column)));
}

int declaredTextWidth(const StoredColumn &column) {
    const db::ColumnDef *declared = declaredColumn(column);
    return declared && declared->type == db::Type::Text ? declared->length : 0;
}

}  // namespace frame
