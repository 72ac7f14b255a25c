#include "frame/ledger/qrydes.h"

#include "frame/core/session.h"
#include "frame/data/generaltable.h"
#include "platform/db/transaction.h"

namespace frame {

QString runningBalanceText(db::Money balance) {
    const QString text = balance.toString(0);
    return balance <= db::Money() ? u'[' + text + u']' : text;
}

db::Statement QryDes(const db::Statement &lines, db::Connection &connection) {
    const QString computer = session().computerName;
    db::Transaction tx(connection);
    GeneralTable general(computer, connection);
    general.clear();
    db::Result rows = connection.query(lines);
    db::Money balance;
    int sno = 0;
    while (rows.next()) {
        const db::Money debit = db::Money::fromVariant(rows.value(3));
        const db::Money credit = db::Money::fromVariant(rows.value(4));
        balance = (balance + debit - credit).roundedToUnits();
        general.append({{QStringLiteral("SNO"), ++sno},
                        {QStringLiteral("Dat"), rows.value(1)},
                        {QStringLiteral("Details"), rows.value(2)},
                        {QStringLiteral("A2"), debit.toVariant()},
                        {QStringLiteral("B2"), credit.toVariant()},
                        {QStringLiteral("A1"), rows.value(5)},
                        {QStringLiteral("C1"), runningBalanceText(balance)}});
    }
    tx.commit();
    return {QStringLiteral("select SNO, Dat, Details, A2, B2, C1, A1 from General where CompN = ? order by SNO"), {computer}};
}

}  // namespace frame
