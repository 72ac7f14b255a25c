#pragma once
// A record as a refusal names it: what it is, its number and, when known, the name the screen
// showed ("Account title 502 Repairs", "Supplier 22 Noor Traders", "User 4", "Item Q900 Quinine 300").
#include <QString>

namespace frame {

inline QString shownRecord(const QString &kind, const QString &key, const QString &name = {}) {
    const QString shown = kind + u' ' + key.trimmed();
    return name.trimmed().isEmpty() ? shown : shown + u' ' + name.trimmed();
}

inline QString shownRecord(const QString &kind, qint64 number, const QString &name = {}) { return shownRecord(kind, QString::number(number), name); }

// A record as a refusal names it, followed by the name its screen showed where the record's name
// does not end with it already ("Item Q500" shown as "Quinine 500": "Item Q500 Quinine 500").
inline QString withShownName(const QString &record, const QString &shown) {
    const QString name = shown.trimmed();
    if (name.isEmpty() || record.trimmed().endsWith(name, Qt::CaseInsensitive)) return record.trimmed();
    return record.trimmed() + u' ' + name;
}

// The name a list entry showed after its code ("12      Dr Saleem" -> "Dr Saleem"); empty for an
// entry of a code alone.
inline QString listedName(const QString &entry) { return entry.trimmed().section(u' ', 1, -1).trimmed(); }

}  // namespace frame
