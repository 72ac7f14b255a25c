#include "reception/otherchargestore.h"

#include "frame/data/renumbercolumn.h"
#include "frame/data/tokens.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "frame/ledger/posting.h"
#include "platform/db/dialect.h"
#include "platform/db/like.h"
#include "platform/db/transaction.h"
#include "reception/chargeposting.h"
#include "reception/visitsave.h"

namespace reception {

namespace {

const QString OtherChargeLedger = QStringLiteral("PAccount");
const QString OtherChargeJournal = QStringLiteral("AccTransactions");
const QString OtherChargeWork = QStringLiteral("TempOPDExp");

// The general charges of the out-patient title, matched by number or by the start of the name.
QString chargesMatching(db::Backend backend) {
    return QStringLiteral(" from QGenExp where AccTID = ? and (SNO = ? or ") + db::likePrefixCondition(backend, QStringLiteral("ExpName")) +
           QStringLiteral(") order by ExpName");
}

QVariantList matchingValues(const QString &text) {
    const QString typed = text.trimmed();
    return {frame::OtherChargesHead, typed.toLongLong(), db::likePrefix(typed)};
}

QString debitNarration(const QString &name, const QString &prNo) {
    return QStringLiteral("Cash Debit to ") + name + QStringLiteral(" for (PRNo: ") + prNo + u')';
}

QString creditNarration(const QString &name, const QString &prNo) {
    return name + QStringLiteral(" Credited against Cash for (PRNo: ") + prNo + u')';
}

}  // namespace

OtherChargeStore::OtherChargeStore(QString computerName, db::Connection &connection)
    : m_computer(std::move(computerName)), m_connection(connection) {}

QList<GeneralCharge> OtherChargeStore::find(const QString &text) {
    QList<GeneralCharge> found;
    db::Result r = m_connection.query(QStringLiteral("select SNO, ExpName, Amount, Edt") + chargesMatching(m_connection.backend()),
                                      matchingValues(text));
    while (r.next()) found.append({r.value(0).toInt(), r.value(1).toString(), db::Money::fromVariant(r.value(2)), r.value(3).toInt() == 1});
    return found;
}

db::Statement OtherChargeStore::pickList(const QString &text) const {
    return {QStringLiteral("select SNO, AccTID, ExpName, account_title, Amount, Edt") + chargesMatching(m_connection.backend()),
            matchingValues(text)};
}

std::optional<GeneralCharge> OtherChargeStore::charge(int code) {
    // Only the out-patient title's items: the list holds four other titles' charges too.
    db::Result r = m_connection.query(QStringLiteral("select SNO, ExpName, Amount, EDT from GenExpenses where SNO = ? and AccTID = ?"),
                                      {code, frame::OtherChargesHead});
    if (!r.next()) return std::nullopt;
    return GeneralCharge{r.value(0).toInt(), r.value(1).toString(), db::Money::fromVariant(r.value(2)), r.value(3).toInt() == 1};
}

bool OtherChargeStore::addedOn(const QString &prNo, int code, const QDate &day) {
    return m_connection.scalar(QStringLiteral("select count(*) from TempOPDExp where PRNO = ? and Code = ? and Dat = ?"), {prNo, code, day})
               .toInt() > 0;
}

QString OtherChargeStore::newToken() {
    QString token;
    do token = frame::MakeRndt(m_connection, 20, OtherChargeJournal, OtherChargeLedger);
    while (token.isEmpty() ||
           m_connection.scalar(QStringLiteral("select count(*) from TempOPDExp where OPRNDT = ?"), {token}).toInt() > 0);
    return token;
}

void OtherChargeStore::storeLine(const QString &prNo, const OtherChargeEntry &e, int session, const QDate &day) {
    db::Transaction tx(m_connection);
    const bool listed = m_connection.scalar(QStringLiteral("select count(*) from TempOPDExp where PRNO = ? and CompN = ? and OPRNDT = ?"),
                                            {prNo, m_computer, e.token}).toInt() > 0;
    if (!listed) {
        const int serial = m_connection.scalar(QStringLiteral("select coalesce(max(SNO), 0) + 1 from TempOPDExp where PRNO = ?"), {prNo}).toInt();
        m_connection.execute(QStringLiteral("insert into TempOPDExp (SNO, Dat, PRNO, OPRNDT, SnID, Prints, CompN) values (?, ?, ?, ?, ?, 0, ?)"),
                             {serial, day, prNo, e.token, session, m_computer});
    }
    m_connection.execute(QStringLiteral("update TempOPDExp set SecID = 3, Code = ?, AccTitle = ?, ACTNo = ?, Amount = ?, Disc = ?, Net = ?, "
                                        "CompN = ? where PRNO = ? and OPRNDT = ? and CompN = ?"),
                         {e.code, e.name.trimmed(), frame::OtherChargesHead, e.rate.toVariant(), e.discount.toVariant(), e.net().toVariant(),
                          m_computer, prNo, e.token, m_computer});
    tx.commit();
}

QList<OtherChargeLine> OtherChargeStore::lines(const QString &prNo) {
    QList<OtherChargeLine> found;
    db::Result r = m_connection.query(QStringLiteral("select SNO, Dat, OPRNDT, Code, AccTitle, Amount, Disc, SnID from TempOPDExp "
                                                     "where PRNO = ? and CompN = ? order by SNO"),
                                      {prNo, m_computer});
    while (r.next())
        found.append({r.value(0).toInt(), r.value(1).toDate(),
                      {r.value(2).toString(), r.value(3).toInt(), r.value(4).toString(), db::Money::fromVariant(r.value(5)),
                       db::Money::fromVariant(r.value(6))},
                      r.value(7).toInt()});
    return found;
}

std::optional<OtherChargeLine> OtherChargeStore::line(const QString &prNo, int serial) {
    for (const OtherChargeLine &l : lines(prNo))
        if (l.serial == serial) return l;
    return std::nullopt;
}

void OtherChargeStore::deleteLine(const QString &prNo, int serial) {
    db::Transaction tx(m_connection);
    m_connection.execute(QStringLiteral("delete from TempOPDExp where SNO = ? and PRNO = ? and CompN = ?"), {serial, prNo, m_computer});
    frame::RenumberColumn(m_connection, OtherChargeWork, QStringLiteral("SNO"), QStringLiteral("PRNO = ?"), {prNo});
    tx.commit();
}

db::Statement OtherChargeStore::grid(const QString &prNo) const {
    const QString dated = QStringLiteral("replace(%1, '-', '.')").arg(db::dialect::dayMonthYear(m_connection.backend(), QStringLiteral("Dat")));
    return {QStringLiteral("select SNO, %1 as Dated, PRNO, Code, AccTitle, Amount, Disc, Net, SecID, CompN, OPRNDT, SnID as SNID, Prints "
                           "from TempOPDExp where PRNO = ? and CompN = ? order by SNO").arg(dated),
            {prNo, m_computer}};
}

db::Money OtherChargeStore::total(const QString &prNo) {
    db::Money sum;
    for (const OtherChargeLine &l : lines(prNo)) sum += l.entry.net();
    return sum;
}

void OtherChargeStore::LoadOtherCharges(const QString &prNo) {
    db::Transaction tx(m_connection);
    m_connection.execute(QStringLiteral("delete from TempOPDExp where CompN = ?"), {m_computer});
    m_connection.execute(QStringLiteral("insert into TempOPDExp (SNO, Dat, PRNO, ACTNo, AccTitle, Code, SecID, Amount, Disc, Net, CompN, "
                                        "OPRNDT, SnID, Prints) "
                                        "select RefNO, dat, PRNO, ?, Details, SNO2, 2, Amount, Disc, AmtRec, cast(? as varchar(50)), TmpRNDT, "
                                        "SnID, Prints from PAccount where PRNO = ? and LOC = ? order by SNO"),
                         {frame::OtherChargesHead, m_computer, prNo, frame::Loc::OpdOtherCharges});
    tx.commit();
}

MaybeRefusal OtherChargeStore::save(const QString &prNo, int consultant, const frame::SaveContext &ctx) {
    db::Connection &c = m_connection;
    const int loc = frame::Loc::OpdOtherCharges;
    db::Transaction tx(c);
    const QList<OtherChargeLine> work = lines(prNo);
    const int session = ctx.openSession(c);
    if (session == 0 && !work.isEmpty()) return Refusal{{}, NoSessionText, QStringLiteral("Session")};

    if (work.isEmpty()) {
        frame::VoidReceptionCharges(prNo, loc, 0, c);
        c.execute(QStringLiteral("delete from PAccount where PRNO = ? and LOC = ?"), {prNo, loc});
        tx.commit();
        return std::nullopt;
    }

    // A ledger row whose line is on no workstation any more goes, its pair voided.
    {
        QStringList removed;
        db::Result r = c.query(QStringLiteral("select TmpRNDT from PAccount a where a.PRNO = ? and a.LOC = ? and not exists "
                                              "(select 1 from TempOPDExp w where w.PRNO = a.PRNO and w.OPRNDT = a.TmpRNDT)"),
                               {prNo, loc});
        while (r.next()) removed << r.value(0).toString();
        for (const QString &token : removed) {
            c.execute(QStringLiteral("delete from PAccount where PRNO = ? and TmpRNDT = ? and LOC = ?"), {prNo, token, loc});
            if (!token.isEmpty()) frame::VoidReceptionCharge(token, c);
        }
    }

    for (const OtherChargeLine &line : work) {
        const OtherChargeEntry &e = line.entry;
        const bool saved = c.scalar(QStringLiteral("select count(*) from PAccount where PRNO = ? and ActNo = ? and LOC = ? and TmpRNDT = ?"),
                                    {prNo, frame::OtherChargesHead, loc, e.token}).toInt() > 0;
        if (!saved)
            c.execute(QStringLiteral("insert into PAccount (PRNO, ActNo, SNO2, Details, RNDT, TmpRNDT, ChmT, dat, SnID, LOC) "
                                     "values (?, ?, ?, ?, ?, ?, 0, ?, ?, ?)"),
                      {prNo, frame::OtherChargesHead, e.code, e.name, e.token, e.token, ctx.day, line.session, loc});
        c.execute(QStringLiteral("update PAccount set LabNO = 0, Amount = ?, Disc = ?, AmountIn = ?, AmtRec = ?, CompN = ?, UID = ?, "
                                 "RefNO = ?, EID = ?, Prints = (select coalesce(max(w.Prints), 0) from TempOPDExp w where w.OPRNDT = ?) "
                                 "where PRNO = ? and ActNo = ? and LOC = ? and TmpRNDT = ?"),
                  {e.rate.toVariant(), e.discount.toVariant(), e.net().toVariant(), e.net().toVariant(), m_computer, ctx.userId,
                   line.serial, consultant, e.token, prNo, frame::OtherChargesHead, loc, e.token});

        frame::TransactionParams shared =
            chargeLineParams(ctx, loc, prNo, e.token, debitNarration(e.name, prNo), line.serial, line.session, e.token);
        shared.LbN = 0;
        frame::TransactionPair pair = frame::makePair(shared, frame::CashAccount, frame::OtherChargesHead, e.net());
        pair.credit.Dsc = creditNarration(e.name, prNo);
        frame::UpdateTransactions(pair, c);
    }
    tx.commit();
    return std::nullopt;
}

}  // namespace reception
