#include "reception/otherchargestore.h"

#include "frame/data/renumbercolumn.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "platform/db/dialect.h"
#include "platform/db/transaction.h"

namespace reception {

namespace {

const QString OtherChargeWork = QStringLiteral("TempOPDExp");

QString debitNarration(const QString &name, const QString &prNo) {
    return QStringLiteral("Cash Debit to ") + name + QStringLiteral(" for (PRNo: ") + prNo + u')';
}

QString creditNarration(const QString &name, const QString &prNo) {
    return name + QStringLiteral(" Credited against Cash for (PRNo: ") + prNo + u')';
}

}  // namespace

OtherChargeStore::OtherChargeStore(QString computerName, db::Connection &connection)
    : m_computer(std::move(computerName)), m_connection(connection) {}

bool OtherChargeStore::addedOn(const QString &prNo, int code, const QDate &day) {
    return m_connection.scalar(QStringLiteral("select count(*) from TempOPDExp where PRNO = ? and Code = ? and Dat = ?"), {prNo, code, day})
               .toInt() > 0;
}

void OtherChargeStore::storeLine(const QString &prNo, const OtherChargeEntry &e, int session, const QDate &day) {
    db::Transaction tx(m_connection);
    int serial = e.serial;
    if (serial == 0) {
        serial = m_connection.scalar(QStringLiteral("select coalesce(max(SNO), 0) + 1 from TempOPDExp where PRNO = ?"), {prNo}).toInt();
        m_connection.execute(QStringLiteral("insert into TempOPDExp (SNO, Dat, PRNO, OPRNDT, SnID, Prints, CompN) values (?, ?, ?, '', ?, 0, ?)"),
                             {serial, day, prNo, session, m_computer});
    }
    m_connection.execute(QStringLiteral("update TempOPDExp set SecID = 3, Code = ?, AccTitle = ?, ACTNo = ?, Amount = ?, Disc = ?, Net = ? "
                                        "where PRNO = ? and SNO = ? and CompN = ?"),
                         {e.code, e.name.trimmed(), frame::OtherChargesHead, e.rate.toVariant(), e.discount.toVariant(), e.net().toVariant(),
                          prNo, serial, m_computer});
    tx.commit();
}

QList<OtherChargeLine> OtherChargeStore::lines(const QString &prNo) {
    QList<OtherChargeLine> found;
    db::Result r = m_connection.query(QStringLiteral("select SNO, Dat, OPRNDT, Code, AccTitle, Amount, Disc, SnID, Prints from TempOPDExp "
                                                     "where PRNO = ? and CompN = ? order by SNO"),
                                      {prNo, m_computer});
    while (r.next())
        found.append({r.value(1).toDate(),
                      {r.value(0).toInt(), r.value(3).toInt(), r.value(4).toString(), db::Money::fromVariant(r.value(5)),
                       db::Money::fromVariant(r.value(6))},
                      r.value(2).toString().trimmed(), r.value(7).toInt(), r.value(8).toInt()});
    return found;
}

std::optional<OtherChargeLine> OtherChargeStore::line(const QString &prNo, int serial) {
    for (const OtherChargeLine &l : lines(prNo))
        if (l.entry.serial == serial) return l;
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

ChargeDocument OtherChargeStore::document(const QString &prNo, int consultant) {
    ChargeDocument d = chargeDocument(ChargeDesk::Reception, ChargeKind::General, prNo, {}, consultant);
    QStringList stored;
    {
        db::Result r = m_connection.query(QStringLiteral("select TmpRNDT from PAccount where PRNO = ? and LOC = ?"), {prNo, d.loc});
        while (r.next()) stored << r.value(0).toString();
    }
    for (const OtherChargeLine &l : lines(prNo)) {
        ChargeLine line;
        line.token = l.token;
        line.account = frame::OtherChargesHead;
        line.details = l.entry.name;
        line.narration = debitNarration(l.entry.name, prNo);
        line.creditNarration = creditNarration(l.entry.name, prNo);
        line.price = l.entry.rate;
        line.discount = l.entry.discount;
        line.serial = line.refNo = l.entry.serial;
        line.serial2 = l.entry.code;
        line.session = l.session;
        line.prints = l.prints;
        line.stored = !l.token.isEmpty() && stored.contains(l.token);
        d.lines << line;
    }
    // A row whose line is on no workstation any more was deleted from the list.
    db::Result r = m_connection.query(QStringLiteral("select TmpRNDT from PAccount a where a.PRNO = ? and a.LOC = ? and not exists "
                                                     "(select 1 from TempOPDExp w where w.PRNO = a.PRNO and w.OPRNDT = a.TmpRNDT)"),
                                      {prNo, d.loc});
    while (r.next()) d.removedTokens << r.value(0).toString();
    return d;
}

void OtherChargeStore::takeTokens(const QString &prNo, const QStringList &tokens) {
    db::Transaction tx(m_connection);
    const QList<OtherChargeLine> listed = lines(prNo);
    for (int i = 0; i < listed.size() && i < tokens.size(); ++i)
        m_connection.execute(QStringLiteral("update TempOPDExp set OPRNDT = ? where PRNO = ? and CompN = ? and SNO = ?"),
                             {tokens[i], prNo, m_computer, listed[i].entry.serial});
    tx.commit();
}

}  // namespace reception
