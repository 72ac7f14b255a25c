#include "frame/ledger/qrydes.h"

#include "frame/core/session.h"
#include "frame/data/generaltable.h"
#include "platform/db/transaction.h"

namespace frame {

QString runningBalanceText(db::Money balance) {
    const db::Money shown = balance.roundedToUnits();
    const QString text = shown.toString(0);
    return shown <= db::Money() ? u'[' + text + u']' : text;
}

namespace {

db::Statement statement(const QString &computer) {
    return {QStringLiteral("select SNO, Dat, Details, A2, B2, C1, A1 from General where CompN = ? order by SNO"), {computer}};
}

const QStringList statementColumns{QStringLiteral("SNO"), QStringLiteral("Dat"), QStringLiteral("Details"), QStringLiteral("A2"),
                                   QStringLiteral("B2"),  QStringLiteral("A1"),  QStringLiteral("C1")};

// The server numbers the lines and carries the balance itself, writing the statement in one
// statement without the lines leaving it. numeric round goes half away from zero, as
// runningBalanceText does.
void writeOnServer(GeneralTable &general, const db::Statement &lines) {
    general.appendFromQuery(statementColumns,
                            QStringLiteral("select r.sno, r.TrDate, r.Description, r.DR, r.CR, r.Name, "
                                           "case when round(r.b) <= 0 then '[' || round(r.b)::text || ']' else round(r.b)::text end "
                                           "from (select row_number() over w as sno, q.TrDate, q.Description, q.DR, q.CR, q.Name, "
                                           "sum(coalesce(q.DR, 0) - coalesce(q.CR, 0)) over w as b from (") +
                                lines.sql +
                                QStringLiteral(") as q (TrID, TrDate, Description, DR, CR, Name) "
                                               "window w as (order by q.TrID rows between unbounded preceding and current row)) r"),
                            lines.params);
}

// The lines numbered with their running balance, written in a few statements of many rows each.
void writeRows(GeneralTable &general, const QList<QVariantList> &lines) {
    db::Money balance;
    int sno = 0;
    QList<QVariantList> rows;
    rows.reserve(lines.size());
    for (const QVariantList &line : lines) {
        const db::Money debit = db::Money::fromVariant(line.at(3)), credit = db::Money::fromVariant(line.at(4));
        balance = balance + debit - credit;
        rows.append({++sno, line.at(1), line.at(2), debit.toVariant(), credit.toVariant(), line.at(5), runningBalanceText(balance)});
    }
    general.appendRows(statementColumns, rows);
}

}  // namespace

db::Statement QryDes(const db::Statement &lines, db::Connection &connection) {
    const QString computer = session().computerName;
    const bool server = connection.backend() == db::Backend::Postgres;
    // Read whole before writing: a server connection drops an open result at the next statement.
    const QList<QVariantList> read = server ? QList<QVariantList>() : connection.query(lines).rows();
    db::Transaction tx(connection);
    GeneralTable general(computer, connection);
    general.clear();
    if (server) writeOnServer(general, lines);
    else writeRows(general, read);
    tx.commit();
    return statement(computer);
}

}  // namespace frame
