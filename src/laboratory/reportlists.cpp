/*
 * Each list is one query read row by row into entries; both consultant lists come from one helper
 * and differ only in which half of the text stands first.
 */
#include "laboratory/reportlists.h"

namespace laboratory::reportlists {

namespace {

const QString SixBlanks = QStringLiteral("      ");

QList<ListEntry> consultants(bool nameFirst, db::Connection &c) {
    // Namesakes are ordered by EID; the number-first list keeps this name order too, so its
    // leading numbers do not ascend.
    db::Result r = c.query(QStringLiteral("select EmpName, EID from Staff where isConsultant = 1 order by EmpName, EID"));
    QList<ListEntry> entries;
    while (r.next()) {
        const QString name = r.value(0).toString(), number = r.value(1).toString();
        entries.append({nameFirst ? name + SixBlanks + number : number + SixBlanks + name, r.value(1).toLongLong()});
    }
    return entries;
}

}  // namespace

QList<ListEntry> consultantsNameFirst(db::Connection &c) { return consultants(true, c); }
QList<ListEntry> consultantsNumberFirst(db::Connection &c) { return consultants(false, c); }

// The code stays a string here, where a consultant's becomes a 64-bit integer.
QList<ListEntry> tests(db::Connection &c) {
    db::Result r = c.query(QStringLiteral("select CODE, NAME from TMain order by NAME, CODE"));
    QList<ListEntry> entries;
    while (r.next())
        entries.append({r.value(0).toString() + QStringLiteral("   (") + r.value(1).toString() + u')', r.value(0).toString()});
    return entries;
}

}  // namespace laboratory::reportlists
