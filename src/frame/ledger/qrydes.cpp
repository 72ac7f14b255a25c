#include "frame/ledger/qrydes.h"

#include "frame/core/session.h"
#include "frame/data/generaltable.h"
#include "platform/db/transaction.h"

namespace frame {

QString runningBalanceText(db::Money balance) {
    const QString text = balance.toString(0);
    return balance <= db::Money() ? u'[' + text + u']' : text;
}

namespace {

db::Statement statement(const QString &computer) {
    return {QStringLiteral("select SNO, Dat, Details, A2, B2, C1, A1 from General where CompN = ? order by SNO"), {computer}};
}

const QStringList statementColumns{QStringLiteral("SNO"), QStringLiteral("Dat"), QStringLiteral("Details"), QStringLiteral("A2"),
                                   QStringLiteral("B2"),  QStringLiteral("A1"),  QStringLiteral("C1")};

}  // namespace

db::Statement qryDesFromRows(const QList<QVariantList> &lines, db::Connection &connection) {
    const QString computer = session().computerName;
    db::Money balance;
    int sno = 0;
    QList<QVariantList> rows;
    rows.reserve(lines.size());
    for (const QVariantList &line : lines) {
        const db::Money debit = db::Money::fromVariant(line.at(3)), credit = db::Money::fromVariant(line.at(4));
        balance = (balance + debit - credit).roundedToUnits();
        rows.append({++sno, line.at(1), line.at(2), debit.toVariant(), credit.toVariant(), line.at(5), runningBalanceText(balance)});
    }
    db::Transaction tx(connection);
    GeneralTable general(computer, connection);
    general.clear();
    // Written in a few statements of many rows each, not one statement a line.
    general.appendRows(statementColumns, rows);
    tx.commit();
    return statement(computer);
}

db::Statement QryDes(const db::Statement &lines, db::Connection &connection) {
    // Read whole before writing: a server connection drops an open result at the next statement.
    return qryDesFromRows(connection.query(lines).rows(), connection);
}

}  // namespace frame
