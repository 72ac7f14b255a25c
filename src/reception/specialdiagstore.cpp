#include "reception/specialdiagstore.h"

#include "frame/data/tokens.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "platform/db/like.h"
#include "platform/db/transaction.h"

namespace reception {

namespace {

const QString LinesOfDesk = QStringLiteral("CompN = ? and Desk = ? and PRNO = ?");

QString diagnosticNarration(const QString &title, const QString &prNo) {
    return QStringLiteral("Cash Debit to ") + title + QStringLiteral(" for (PRNo: ") + prNo + u')';
}

}  // namespace

SpecialDiagStore::SpecialDiagStore(QString computerName, db::Connection &connection, int desk)
    : m_computer(std::move(computerName)), m_connection(connection), m_desk(desk) {}

db::Statement SpecialDiagStore::priceList(const QString &text) const {
    QString sql = QStringLiteral("select s.ActNo as ACTNo, t.account_title, i.SNO, i.ExpName, i.Amount "
                                 "from Sections c inner join Account_Sections s on s.SecID = c.SecID "
                                 "inner join AccTitles t on t.AccTID = s.ActNo "
                                 "inner join SubAccounts i on i.AccTID = t.AccTID where c.SecID = ?");
    QVariantList params{frame::SpecialDiagnosticsSection};
    const QString typed = text.trimmed();
    if (!typed.isEmpty()) {
        sql += QStringLiteral(" and ") + db::likeContainsCondition(m_connection.backend(), QStringLiteral("i.ExpName"));
        params << db::likeContains(typed);
    }
    sql += QStringLiteral(" order by s.ActNo, i.SNO");
    return {sql, params};
}

QString SpecialDiagStore::addLine(const QString &prNo, const DiagnosticItem &item, int session) {
    db::Transaction tx(m_connection);
    QString token = frame::MakeTmpRndt(m_connection, 15, QStringLiteral("AccTransactions"), QStringLiteral("TempExtraLabAcc"));
    const int serial = m_connection
                           .scalar(QStringLiteral("select coalesce(max(SNO), 0) + 1 from TempExtraLabAcc where ") + LinesOfDesk,
                                   {m_computer, m_desk, prNo})
                           .toInt();
    m_connection.execute(QStringLiteral("insert into TempExtraLabAcc (SNO, PRNO, SvSNO, ACTNo, AccTitle, Details, ID, Price, Disc, Net, "
                                        "TmpRNDT, CompN, Desk, SnID, Prints) values (?, ?, -1, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, 0)"),
                         {serial, prNo, item.account, item.title, item.name, item.item, item.price.toVariant(), item.price.toVariant(),
                          token, m_computer, m_desk, session});
    tx.commit();
    return token;
}

QList<ChargeLine> SpecialDiagStore::chargeLines(const QString &prNo) {
    QList<ChargeLine> lines;
    db::Result r = m_connection.query(QStringLiteral("select SNO, SvSNO, ACTNo, AccTitle, ID, Details, Price, Disc, TmpRNDT, SnID, Prints "
                                                     "from TempExtraLabAcc where ") + LinesOfDesk + QStringLiteral(" order by SNO"),
                                      {m_computer, m_desk, prNo});
    while (r.next()) {
        ChargeLine line;
        line.serial = r.value(0).toInt();
        line.serial2 = line.serial;
        line.stored = r.value(1).toLongLong() > 0;
        line.account = r.value(2).toInt();
        line.code = r.value(3).toString();  // the title's name
        line.refNo = r.value(4).toInt();    // the item
        line.party = r.value(4).toLongLong();  // a diagnostic line's party is its item, not the visit
        line.details = r.value(5).toString();
        line.price = db::Money::fromVariant(r.value(6));
        line.discount = db::Money::fromVariant(r.value(7));
        line.token = r.value(8).toString();
        line.session = r.value(9).toInt();
        line.prints = r.value(10).toInt();
        line.narration = diagnosticNarration(line.code, prNo);
        lines.append(line);
    }
    return lines;
}

ChargeDocument SpecialDiagStore::document(const DiagnosticVisit &visit) {
    ChargeDocument d =
        chargeDocument(deskOfWork(m_desk), ChargeKind::Diagnostics, visit.prNo, visit.voucherToken, visit.consultant, visit.removedTokens);
    d.lines = chargeLines(visit.prNo);
    return d;
}

ChargeLine diagnosticLine(const QString &prNo, const DiagnosticItem &item, int serial) {
    ChargeLine line;
    line.serial = serial;
    line.serial2 = serial;
    line.account = item.account;
    line.code = item.title;
    line.refNo = item.item;
    line.party = item.item;
    line.details = item.name;
    line.price = item.price;
    line.narration = diagnosticNarration(item.title, prNo);
    return line;
}

std::vector<ChargeLine> diagnosticLines(ChargeDesk desk, const QString &prNo, db::Connection &c) {
    std::vector<ChargeLine> lines;
    db::Result r = c.query(QStringLiteral("select a.SNO, a.ActNo, t.account_title, a.RefNO, coalesce(s.ExpName, a.Details), a.Amount, a.Disc, "
                                          "a.TmpRNDT, a.SnID, a.Prints "
                                          "from PAccount a left join AccTitles t on t.AccTID = a.ActNo "
                                          "left join SubAccounts s on s.AccTID = a.ActNo and s.SNO = a.RefNO "
                                          "where a.PRNO = ? and a.LOC = ? order by a.SNO"),
                           {prNo, chargeLocation(desk, ChargeKind::Diagnostics)});
    while (r.next()) {
        const DiagnosticItem item{r.value(1).toInt(), r.value(2).toString(), r.value(3).toInt(), r.value(4).toString(),
                                  db::Money::fromVariant(r.value(5))};
        ChargeLine line = diagnosticLine(prNo, item, int(lines.size()) + 1);
        line.ledgerRow = r.value(0).toLongLong();
        line.discount = db::Money::fromVariant(r.value(6));
        line.token = r.value(7).toString();
        line.session = r.value(8).toInt();
        line.prints = r.value(9).toInt();
        line.stored = true;
        lines.push_back(line);
    }
    return lines;
}

QString diagnosticWorkTable() { return QStringLiteral("TempExtraLabAcc"); }

QVariantMap diagnosticWorkRow(const ChargeLine &l, const QString &prNo) {
    return {{QStringLiteral("PRNO"), prNo},
            {QStringLiteral("SvSNO"), l.stored ? l.ledgerRow : qint64(-1)},
            {QStringLiteral("ID"), l.refNo},
            {QStringLiteral("TmpRNDT"), l.token},
            {QStringLiteral("ACTNo"), l.account},
            {QStringLiteral("AccTitle"), l.code},
            {QStringLiteral("Details"), l.details},
            {QStringLiteral("Price"), l.price.toVariant()},
            {QStringLiteral("Disc"), l.discount.toVariant()},
            {QStringLiteral("Net"), l.net().toVariant()},
            {QStringLiteral("SnID"), l.session},
            {QStringLiteral("Prints"), l.prints}};
}

void reloadDiagnosticLines(const QString &computer, ChargeDesk desk, const QString &prNo, db::Connection &c) {
    c.execute(QStringLiteral("delete from TempExtraLabAcc where CompN = ? and Desk = ?"), {computer, workDesk(desk)});
    copyDiagnosticLines(computer, desk, prNo, c);
}

void copyDiagnosticLines(const QString &computer, ChargeDesk desk, const QString &prNo, db::Connection &c) {
    const int work = workDesk(desk);
    // Every row of the visit, titled or not: a row left out here would read at the next save as
    // one added at another desk.
    c.execute(QStringLiteral("insert into TempExtraLabAcc (SNO, PRNO, CompN, Desk, SvSNO, ID, TmpRNDT, ACTNo, AccTitle, Details, "
                             "Price, Disc, Net, SnID, Prints) "
                             "select row_number() over (order by a.SNO), a.PRNO, cast(? as varchar(50)), cast(? as integer), a.SNO, a.RefNO, "
                             "a.TmpRNDT, a.ActNo, t.account_title, coalesce(s.ExpName, ''), a.Amount, a.Disc, a.AmountIn, a.SnID, a.Prints "
                             "from PAccount a left join AccTitles t on t.AccTID = a.ActNo "
                             "left join SubAccounts s on s.AccTID = a.ActNo and s.SNO = a.RefNO "
                             "where a.PRNO = ? and a.LOC = ?"),
              {computer, work, prNo, chargeLocation(desk, ChargeKind::Diagnostics)});
}

}  // namespace reception
