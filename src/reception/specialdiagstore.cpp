#include "reception/specialdiagstore.h"

#include "frame/data/tokens.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "frame/ledger/posting.h"
#include "platform/db/like.h"
#include "platform/db/transaction.h"
#include "reception/chargeposting.h"
#include "reception/visitsave.h"
#include "reception/workaccount.h"

namespace reception {

namespace {

const QString LinesOfDesk = QStringLiteral("CompN = ? and Desk = ? and PRNO = ?");

struct WorkLine {
    int serial = 0;
    qint64 saved = -1;
    int account = 0;
    QString title;
    int item = 0;
    QString name;
    db::Money price, discount, net;
    QString token;
    int session = 0;
    int prints = 0;
};

QString narration(const WorkLine &line, const QString &prNo) {
    return QStringLiteral("Cash Debit to ") + line.title + QStringLiteral(" for (PRNo: ") + prNo + u')';
}

}  // namespace

SpecialDiagStore::SpecialDiagStore(QString computerName, db::Connection &connection)
    : m_computer(std::move(computerName)), m_connection(connection) {}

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

int SpecialDiagStore::sameItemLines(const QString &prNo, int account, int item) {
    return m_connection
        .scalar(QStringLiteral("select count(*) from TempExtraLabAcc where ") + LinesOfDesk + QStringLiteral(" and ACTNo = ? and ID = ?"),
                {m_computer, ReceptionDesk, prNo, account, item})
        .toInt();
}

QString SpecialDiagStore::addLine(const QString &prNo, const DiagnosticItem &item, int session) {
    db::Transaction tx(m_connection);
    QString token = frame::MakeTmpRndt(15, QStringLiteral("AccTransactions"), QStringLiteral("TempExtraLabAcc"));
    const int serial = m_connection
                           .scalar(QStringLiteral("select coalesce(max(SNO), 0) + 1 from TempExtraLabAcc where ") + LinesOfDesk,
                                   {m_computer, ReceptionDesk, prNo})
                           .toInt();
    m_connection.execute(QStringLiteral("insert into TempExtraLabAcc (SNO, PRNO, SvSNO, ACTNo, AccTitle, Details, ID, Price, Disc, Net, "
                                        "TmpRNDT, CompN, Desk, SnID, Prints) values (?, ?, -1, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, 0)"),
                         {serial, prNo, item.account, item.title, item.name, item.item, item.price.toVariant(), item.price.toVariant(),
                          token, m_computer, ReceptionDesk, session});
    tx.commit();
    return token;
}

db::Statement SpecialDiagStore::grid(const QString &prNo) const {
    return {QStringLiteral("select PRNO, ACTNo, AccTitle, ID, Details, Price, Disc, Net, CompN, SnID, SNO, SvSNO, TmpRNDT, Prints "
                           "from TempExtraLabAcc where ") + LinesOfDesk + QStringLiteral(" order by SNO"),
            {m_computer, ReceptionDesk, prNo}};
}

db::Money SpecialDiagStore::total(const QString &prNo) {
    db::Result r = m_connection.query(QStringLiteral("select Net from TempExtraLabAcc where ") + LinesOfDesk,
                                      {m_computer, ReceptionDesk, prNo});
    db::Money sum;
    while (r.next()) sum += db::Money::fromVariant(r.value(0));
    return sum;
}

bool SpecialDiagStore::setDiscount(const QString &prNo, const QString &token, db::Money discount) {
    const QVariant price = m_connection.scalar(QStringLiteral("select Price from TempExtraLabAcc where ") + LinesOfDesk +
                                                   QStringLiteral(" and TmpRNDT = ?"),
                                               {m_computer, ReceptionDesk, prNo, token});
    if (discount < db::Money() || discount > db::Money::fromVariant(price)) return false;
    m_connection.execute(QStringLiteral("update TempExtraLabAcc set Disc = ?, Net = Price - ? where ") + LinesOfDesk +
                             QStringLiteral(" and TmpRNDT = ?"),
                         {discount.toVariant(), discount.toVariant(), m_computer, ReceptionDesk, prNo, token});
    return true;
}

bool SpecialDiagStore::hasLine(const QString &prNo, int account, const QString &token) {
    return m_connection
               .scalar(QStringLiteral("select count(*) from TempExtraLabAcc where ") + LinesOfDesk +
                           QStringLiteral(" and ACTNo = ? and TmpRNDT = ?"),
                       {m_computer, ReceptionDesk, prNo, account, token})
               .toInt() > 0;
}

void SpecialDiagStore::deleteLine(const QString &prNo, int account, const QString &token) {
    m_connection.execute(QStringLiteral("delete from TempExtraLabAcc where ") + LinesOfDesk + QStringLiteral(" and ACTNo = ? and TmpRNDT = ?"),
                         {m_computer, ReceptionDesk, prNo, account, token});
}

void SpecialDiagStore::countPrints(const QString &prNo, const QStringList &tokens) {
    for (const QString &token : tokens)
        m_connection.execute(QStringLiteral("update TempExtraLabAcc set Prints = coalesce(Prints, 0) + 1 where ") + LinesOfDesk +
                                 QStringLiteral(" and TmpRNDT = ?"),
                             {m_computer, ReceptionDesk, prNo, token});
}

MaybeRefusal SpecialDiagStore::save(const DiagnosticVisit &visit, const frame::SaveContext &ctx) {
    db::Connection &c = m_connection;
    const int loc = frame::Loc::OpdSpecialDiagnostics;
    db::Transaction tx(c);
    QList<WorkLine> lines;
    {
        db::Result r = c.query(QStringLiteral("select SNO, SvSNO, ACTNo, AccTitle, ID, Details, Price, Disc, Net, TmpRNDT, SnID, Prints "
                                              "from TempExtraLabAcc where ") + LinesOfDesk + QStringLiteral(" order by SNO"),
                               {m_computer, ReceptionDesk, visit.prNo});
        while (r.next())
            lines.append({r.value(0).toInt(), r.value(1).isNull() ? -1 : r.value(1).toLongLong(), r.value(2).toInt(),
                          r.value(3).toString(), r.value(4).toInt(), r.value(5).toString(), db::Money::fromVariant(r.value(6)),
                          db::Money::fromVariant(r.value(7)), db::Money::fromVariant(r.value(8)), r.value(9).toString(),
                          r.value(10).toInt(), r.value(11).toInt()});
    }
    const int session = ctx.openSession(c);
    if (session == 0 && !lines.isEmpty()) return Refusal{{}, NoSessionText, QStringLiteral("Session")};

    // The ledger rows whose line was removed at this desk go, and their pairs are voided.
    QList<qint64> kept;
    for (const WorkLine &line : lines)
        if (line.saved > 0) kept << line.saved;
    {
        db::Result r = c.query(QStringLiteral("select SNO, TmpRNDT from PAccount where PRNO = ? and LOC = ?"), {visit.prNo, loc});
        QList<QPair<qint64, QString>> removed;
        while (r.next())
            if (!kept.contains(r.value(0).toLongLong())) removed.append({r.value(0).toLongLong(), r.value(1).toString()});
        for (const auto &[sno, token] : removed) {
            if (!token.isEmpty()) frame::VoidReceptionCharge(token, c);
            c.execute(QStringLiteral("delete from PAccount where SNO = ?"), {sno});
        }
    }

    for (const WorkLine &line : lines) {
        qint64 sno = line.saved;
        const bool exists = sno > 0 && c.scalar(QStringLiteral("select count(*) from PAccount where PRNO = ? and ActNo = ? and LOC = ? and SNO = ?"),
                                                {visit.prNo, line.account, loc, sno}).toInt() > 0;
        if (!exists)
            sno = c.insertReturningKey(QStringLiteral("insert into PAccount (PRNO, ActNo, RNDT, SNO2, LOC) values (?, ?, ?, ?, ?)"),
                                       {visit.prNo, line.account, visit.voucherToken, line.serial, loc}, QStringLiteral("SNO"));
        c.execute(QStringLiteral("update PAccount set Details = ?, dat = ?, Amount = ?, Disc = ?, AmountIn = ?, AmtRec = ?, CODE = ?, "
                                 "CompN = ?, TmpRNDT = ?, UID = ?, LOC = ?, RefNO = ?, EID = ?, SnID = ?, Prints = ? where SNO = ?"),
                  {line.name, ctx.day, line.price.toVariant(), line.discount.toVariant(), line.net.toVariant(), line.net.toVariant(),
                   line.title, m_computer, line.token, ctx.userId, loc, line.item, visit.consultant, line.session, line.prints, sno});

        // The party of a diagnostic line is its item, not the visit.
        frame::TransactionParams shared = chargeLineParams(ctx, loc, visit.prNo, visit.voucherToken, narration(line, visit.prNo),
                                                           line.serial, line.session, line.token);
        shared.PrD = line.item;
        shared.LbN = 0;
        frame::UpdateTransactions(frame::makePair(shared, frame::CashAccount, line.account, line.net), c);
    }
    if (lines.isEmpty()) {
        frame::VoidReceptionCharges(visit.prNo, loc, 0, c);
        c.execute(QStringLiteral("delete from PAccount where PRNO = ? and LOC = ?"), {visit.prNo, loc});
    }
    WorkAccount(m_computer, c).reloadDiagnostics(visit.prNo);
    tx.commit();
    return std::nullopt;
}

}  // namespace reception
