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
    // Read whole before writing: a server connection drops an open result at the next statement.
    struct Line {
        QVariant date, details, user;
        db::Money debit, credit;
    };
    QList<Line> read;
    {
        db::Result r = connection.query(lines);
        while (r.next())
            read << Line{r.value(1), r.value(2), r.value(5), db::Money::fromVariant(r.value(3)), db::Money::fromVariant(r.value(4))};
    }
    db::Money balance;
    int sno = 0;
    QList<QVariantList> rows;
    rows.reserve(read.size());
    for (const Line &line : read) {
        balance = (balance + line.debit - line.credit).roundedToUnits();
        rows.append({++sno, line.date, line.details, line.debit.toVariant(), line.credit.toVariant(), line.user, runningBalanceText(balance)});
    }
    general.appendRows({QStringLiteral("SNO"), QStringLiteral("Dat"), QStringLiteral("Details"), QStringLiteral("A2"), QStringLiteral("B2"),
                        QStringLiteral("A1"), QStringLiteral("C1")},
                       rows);
    tx.commit();
    return {QStringLiteral("select SNO, Dat, Details, A2, B2, C1, A1 from General where CompN = ? order by SNO"), {computer}};
}

}  // namespace frame
