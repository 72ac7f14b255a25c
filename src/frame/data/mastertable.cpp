#include "frame/data/mastertable.h"

#include "platform/db/identifier.h"

namespace frame {

namespace {

const QString NamesTable = QStringLiteral("MasterNames");

// The key of the row a trigger sees (`row`: NEW or OLD) as text, as keyText gives it, folded to
// lower case as the server folds it: codes compare without letter case, and the names table
// keeps plain text so that its index serves every look-up.
QString keyExpression(db::Backend backend, const QStringList &key, const QString &row) {
    QStringList parts;
    for (const QString &column : key) {
        const QString value = row.isEmpty() ? db::checkedIdentifier(column) : row + u'.' + db::checkedIdentifier(column);
        parts << (backend == db::Backend::Postgres ? value + QStringLiteral("::text") : QStringLiteral("CAST(%1 AS TEXT)").arg(value));
    }
    return QStringLiteral("lower(%1)").arg(parts.join(QStringLiteral(" || '|' || ")));
}

// The name as the names table keeps it: plain text.
QString nameExpression(db::Backend backend, const QString &name) {
    return backend == db::Backend::Postgres ? name + QStringLiteral("::text") : name;
}

db::TriggerSet nameTriggers(db::Backend backend, const MasterTable &master) {
    const QString table = db::checkedIdentifier(master.table);
    const QString tableText = table.toLower();
    const QString column = db::checkedIdentifier(master.nameColumn);
    const QString name = nameExpression(backend, QStringLiteral("NEW.") + column);
    const QString newKey = keyExpression(backend, master.key, QStringLiteral("NEW"));
    const QString oldKey = keyExpression(backend, master.key, QStringLiteral("OLD"));
    // A name is kept once per record: a record renamed back and forth keeps two.
    const QString remember = QStringLiteral(
                                 "INSERT INTO MasterNames (TableName, KeyText, Name) SELECT '%1', %2, %3 WHERE %3 IS NOT NULL AND NOT "
                                 "EXISTS (SELECT 1 FROM MasterNames WHERE TableName = '%1' AND KeyText = %2 AND Name = %3);")
                                 .arg(tableText, newKey, name);
    const QString forget = QStringLiteral("DELETE FROM MasterNames WHERE TableName = '%1' AND KeyText = %2;").arg(tableText, oldKey);
    QStringList watched{column};
    for (const QString &column : master.key) watched << db::checkedIdentifier(column);
    db::TriggerSet set;
    if (backend == db::Backend::Postgres) {
        const QString function = table + QStringLiteral("_names");
        set.names = {function};
        set.create = {QStringLiteral("CREATE OR REPLACE FUNCTION %1() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                                     "IF TG_OP = 'DELETE' THEN %2 RETURN OLD; END IF; "
                                     "IF TG_OP = 'UPDATE' AND %3 IS DISTINCT FROM %4 THEN %2 END IF; "
                                     "%5 RETURN NEW; END $$")
                          .arg(function, forget, oldKey, newKey, remember),
                      QStringLiteral("CREATE TRIGGER %1 AFTER INSERT OR DELETE OR UPDATE OF %2 ON %3 FOR EACH ROW EXECUTE FUNCTION %1()")
                          .arg(function, watched.join(QStringLiteral(", ")), table)};
    } else {
        const QString prefix = table + QStringLiteral("_names");
        set.names = {prefix + QStringLiteral("_ins"), prefix + QStringLiteral("_upd"), prefix + QStringLiteral("_del")};
        set.create = {QStringLiteral("CREATE TRIGGER %1 AFTER INSERT ON %2 BEGIN %3 END").arg(set.names[0], table, remember),
                      QStringLiteral("CREATE TRIGGER %1 AFTER UPDATE OF %2 ON %3 BEGIN DELETE FROM MasterNames WHERE TableName = '%4' AND "
                                     "KeyText = %5 AND %5 <> %6; %7 END")
                          .arg(set.names[1], watched.join(QStringLiteral(", ")), table, tableText, oldKey, newKey, remember),
                      QStringLiteral("CREATE TRIGGER %1 AFTER DELETE ON %2 BEGIN %3 END").arg(set.names[2], table, forget)};
    }
    // The records there before the triggers: each keeps the name it has now.
    set.catchUp = {QStringLiteral("DELETE FROM MasterNames WHERE TableName = '%1'").arg(tableText),
                   QStringLiteral("INSERT INTO MasterNames (TableName, KeyText, Name) SELECT '%1', %2, %3 FROM %4 WHERE %5 IS NOT NULL")
                       .arg(tableText, keyExpression(backend, master.key, {}), nameExpression(backend, column), table, column)};
    return set;
}

QString simplified(const QString &name) { return name.trimmed(); }

}  // namespace

db::Statement MasterTable::countOfReferences(const QVariantList &values) const {
    db::Statement s;
    QStringList exists;
    for (const Reference &reference : references) {
        QStringList conditions;
        for (const QString &column : reference.columns) conditions << db::checkedIdentifier(column) + QStringLiteral(" = ?");
        if (!reference.where.isEmpty()) conditions << u'(' + reference.where + u')';
        exists << QStringLiteral("exists (select 1 from %1 where %2)").arg(db::checkedIdentifier(reference.table), conditions.join(QStringLiteral(" and ")));
        for (int k = 0; k < reference.columns.size(); ++k) s.params << values.value(k);
    }
    s.sql = exists.isEmpty() ? QStringLiteral("select 0") : QStringLiteral("select case when %1 then 1 else 0 end").arg(exists.join(QStringLiteral(" or ")));
    return s;
}

QList<MasterUse> MasterTable::uses(const QVariantList &values, const Refusal &refusal) const {
    if (references.isEmpty()) return {};
    return {{countOfReferences(values), refusal}};
}

void declareMasterNames(db::Schema &schema) {
    schema.table(NamesTable)
        .column("TableName", db::Type::Text, 40).notNull().caseSensitive()
        .column("KeyText", db::Type::Text, 100).notNull().caseSensitive()
        .column("Name", db::Type::Text, 255).notNull().caseSensitive()
        .index({"TableName", "KeyText"});
}

void keepNames(db::Schema &schema, const MasterTable &master) {
    schema.triggers(master.table, [master](db::Backend backend) { return nameTriggers(backend, master); });
}

QString keyText(const QVariantList &values) {
    QStringList parts;
    for (const QVariant &value : values) parts << value.toString();
    return parts.join(u'|');
}

QString shownKey(const QVariantList &values) { return values.isEmpty() ? QString() : values.last().toString().trimmed(); }

bool everCalled(const QString &table, const QVariantList &key, const QString &shown, db::Connection &c) {
    // A master whose names are not kept has no row here at all: its key alone tells its records.
    db::Result r = c.query(QStringLiteral("select Name from MasterNames where TableName = ? and KeyText = lower(?)"), {table.toLower(), keyText(key)});
    bool kept = false;
    while (r.next()) {
        kept = true;
        if (r.value(0).toString().trimmed().compare(simplified(shown), Qt::CaseInsensitive) == 0) return true;
    }
    return !kept;
}

QString replacedRecordText(const QString &shownRecordName, const QString &key, const QString &nowName, const QString &outcome) {
    return shownRecordName + QStringLiteral(" was deleted at another desk; ") + key + QStringLiteral(" is now ") + nowName.trimmed() + QStringLiteral(". ") +
           outcome;
}

}  // namespace frame
