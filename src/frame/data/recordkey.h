#pragma once
// The rows of one table a save names or rewrites, by their key columns: a master record a
// document names (a supplier, a title, an item), or the record a screen loaded.
//
//   const frame::RecordKey supplier = frame::RecordKey::of("Supplier", "SID", 23);
//   const frame::RecordKey batch{"BatchExpiry", {"code", "BNO"}, {code, batch}};
//
// Table and column names come from code and are checked as identifiers where they reach SQL;
// the values are bound.
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "platform/db/foldkey.h"

namespace frame {

struct RecordKey {
    QString table;
    QStringList columns;  // the key columns
    QVariantList values;  // their values, in the same order

    static RecordKey of(const QString &table, const QString &column, const QVariant &value) { return {table, {column}, {value}}; }

    // "a = ? and b = ?", the names checked; bind values().
    QString condition() const;
    bool operator==(const RecordKey &) const = default;
};

// Whether two keys name the same record: their values as text, as the server compares them
// (db::foldKey: the letter case the server folds, and no more; a number read as 3 and one typed
// as 3 of another integer type are one key). Values as the program binds them: a blank before a
// code counts, as it does to the server.
bool sameKey(const QVariantList &a, const QVariantList &b, db::CaseFolding folding);

}  // namespace frame
