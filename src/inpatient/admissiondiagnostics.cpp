#include "inpatient/admissiondiagnostics.h"

#include "frame/ledger/locationcodes.h"
#include "inpatient/admissionaccount.h"
#include "platform/db/transaction.h"

namespace inpatient {

reception::ChargeLine diagnosticLine(const reception::DiagnosticItem &item) {
    reception::ChargeLine line;
    line.account = item.account;
    line.code = item.title;
    line.refNo = item.item;
    line.party = item.item;
    line.details = item.name;
    line.price = item.price.roundedToUnits();
    return line;
}

AdmissionDiagnostics::AdmissionDiagnostics(QString computerName, db::Connection &connection)
    : m_computer(std::move(computerName)), m_connection(connection) {}

std::vector<reception::ChargeLine> AdmissionDiagnostics::lines(const QString &prNo) {
    std::vector<reception::ChargeLine> out;
    db::Result r = m_connection.query(QStringLiteral("select SNO, SvSNO, ACTNo, AccTitle, ID, Details, Price, Disc, TmpRNDT, SnID, Prints "
                                                     "from TempExtraLabAcc where CompN = ? and Desk = ? and PRNO = ? order by SNO"),
                                      {m_computer, AdmissionDesk, prNo});
    while (r.next()) {
        reception::ChargeLine line;
        line.serial = r.value(0).toInt();
        line.serial2 = line.serial;
        line.stored = r.value(1).toLongLong() > 0;
        line.account = r.value(2).toInt();
        line.code = r.value(3).toString();
        line.refNo = r.value(4).toInt();
        line.party = r.value(4).toLongLong();
        line.details = r.value(5).toString();
        line.price = db::Money::fromVariant(r.value(6));
        line.discount = db::Money::fromVariant(r.value(7));
        line.token = r.value(8).toString();
        line.session = r.value(9).toInt();
        line.prints = r.value(10).toInt();
        out.push_back(std::move(line));
    }
    return out;
}

void AdmissionDiagnostics::keepWorkRows(const QString &prNo, const std::vector<reception::ChargeLine> &lines) {
    db::Connection &c = m_connection;
    db::Transaction tx(c);
    c.execute(QStringLiteral("delete from TempExtraLabAcc where CompN = ? and Desk = ?"), {m_computer, AdmissionDesk});
    int number = 0;
    for (const reception::ChargeLine &line : lines) {
        // A stored line's row keeps the number of its ledger row, as the load wrote it.
        const QVariant saved = line.stored ? c.scalar(QStringLiteral("select SNO from PAccount where PRNO = ? and LOC = ? and TmpRNDT = ?"),
                                                      {prNo, frame::Loc::AdmissionSpecialDiagnostics, line.token})
                                           : QVariant();
        c.execute(QStringLiteral("insert into TempExtraLabAcc (SNO, SvSNO, PRNO, CompN, Desk, ID, TmpRNDT, ACTNo, AccTitle, Details, "
                                 "Price, Disc, Net, SnID, Prints) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {++number, saved.isValid() && !saved.isNull() ? saved.toLongLong() : qint64(-1), prNo, m_computer, AdmissionDesk, line.refNo,
                   line.token, line.account, line.code, line.details, line.price.toVariant(), line.discount.toVariant(),
                   line.net().toVariant(), line.session, line.prints});
    }
    tx.commit();
}

QHash<QString, int> AdmissionDiagnostics::prints(const QString &prNo) {
    QHash<QString, int> out;
    db::Result r = m_connection.query(QStringLiteral("select TmpRNDT, Prints from PAccount where PRNO = ? and LOC = ?"),
                                      {prNo, frame::Loc::AdmissionSpecialDiagnostics});
    while (r.next()) out.insert(r.value(0).toString(), r.value(1).toInt());
    return out;
}

}  // namespace inpatient
