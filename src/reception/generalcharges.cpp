/*
 * Builds and runs the searches on QGenExp for a charge desk. Each query gets its condition from
 * matching and its parameters from values, and both look at the desk: the reception's queries
 * carry an extra account condition and its parameter, the admission desk's do not. find, pickList
 * and picks share one search and differ only in columns.
 */
#include "reception/generalcharges.h"

#include "frame/ledger/accountids.h"
#include "platform/db/like.h"

namespace reception {

namespace {

// chargeOf reads these columns by position, so the two must change together.
const QString ChargeColumns = QStringLiteral("select SNO, AccTID, account_title, ExpName, Amount, Edt");

GeneralCharge chargeOf(const db::Result &r) {
    return {r.value(0).toInt(), r.value(1).toInt(), r.value(2).toString(), r.value(3).toString(), db::Money::fromVariant(r.value(4)),
            r.value(5).toInt() == 1};
}

}  // namespace

GeneralChargeList::GeneralChargeList(ChargeDesk desk, db::Connection &connection) : m_desk(desk), m_connection(connection) {}

QString GeneralChargeList::matching(const QString &condition) const {
    const QString title = m_desk == ChargeDesk::Reception ? QStringLiteral("AccTID = ? and ") : QString();
    // The brackets matter because the search condition holds an "or": without them the account
    // would bind only to the serial, and names from other titles would match too.
    return QStringLiteral(" from QGenExp where ") + title + u'(' + condition + u')';
}

QVariantList GeneralChargeList::values(QVariantList params) const {
    // Put first because the account's question mark comes ahead of the condition's own.
    if (m_desk == ChargeDesk::Reception) params.prepend(frame::OtherChargesHead);
    return params;
}

db::Statement GeneralChargeList::search(const QString &columns, const QString &text) const {
    const QString typed = text.trimmed();
    // Text that is not a number converts to 0: "12" looks for serial 12 or names starting with
    // "12", while "abc" looks for serial 0 or names starting with "abc".
    return {columns + matching(QStringLiteral("SNO = ? or ") + db::likePrefixCondition(m_connection.backend(), QStringLiteral("ExpName"))) +
                QStringLiteral(" order by ExpName"),
            values({typed.toLongLong(), db::likePrefix(typed)})};
}

QList<GeneralCharge> GeneralChargeList::find(const QString &text) {
    const db::Statement found = search(ChargeColumns, text);
    QList<GeneralCharge> charges;
    db::Result r = m_connection.query(found.sql, found.params);
    while (r.next()) charges.append(chargeOf(r));
    return charges;
}

db::Statement GeneralChargeList::pickList(const QString &text) const {
    return search(QStringLiteral("select SNO, AccTID, ExpName, account_title, Amount, Edt"), text);
}

db::Statement GeneralChargeList::picks(const QString &text) const {
    return search(QStringLiteral("select AccTID, SNO as Code, ExpName as Name, account_title, Amount, Edt"), text);
}

std::optional<GeneralCharge> GeneralChargeList::charge(int code) {
    // At the reception, a code that exists only under another title gives nothing.
    db::Result r = m_connection.query(ChargeColumns + matching(QStringLiteral("SNO = ?")), values({code}));
    if (!r.next()) return std::nullopt;
    return chargeOf(r);
}

// The key is the account and the number together, in that order.
frame::NamedRecord namedGeneralCharge(int account, int number, const frame::Shown &shown, const QString &name, const QString &field, int line) {
    // The accounts model's price list, which the reception cannot see: found among the registered masters.
    return frame::namedAsShown(QStringLiteral("GenExpenses"), {account, number}, shown, name, field, line);
}

}  // namespace reception
