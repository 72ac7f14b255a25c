#include "inpatient/admissionaccount.h"

#include "frame/data/tokens.h"
#include "frame/ledger/locationcodes.h"
#include "platform/db/numbering.h"
#include "platform/db/transaction.h"
#include "reception/specialdiagstore.h"

namespace inpatient {

AdmissionAccount::AdmissionAccount(QString computerName, db::Connection &connection)
    : m_computer(std::move(computerName)), m_connection(connection) {}

void AdmissionAccount::LoadAccount(int mode, const QString &prNo, int labNo) {
    db::Connection &c = m_connection;
    db::Transaction tx(c);
    c.execute(QStringLiteral("delete from TempExtraLabAcc where CompN = ? and Desk = ?"), {m_computer, AdmissionDesk});
    c.execute(QStringLiteral("delete from TempLabAcc where CompN = ? and Desk = ?"), {m_computer, AdmissionDesk});
    if (mode != 0) {
        reception::copyDiagnosticLines(m_computer, reception::ChargeDesk::Admission, prNo, c);  // emptied just above
        c.execute(QStringLiteral("insert into TempLabAcc (SNO, PRNO, CompN, Desk, ActNO, Code, AccTitle, Price, Disc, Net, TSNO, "
                                 "SnID, Prints, TmpRNDT, SecID, Btch, InvNo) "
                                 "select row_number() over (order by a.SNO), a.PRNO, cast(? as varchar(50)), cast(? as integer), a.ActNo, "
                                 "a.CODE, a.Details, a.Amount, a.Disc, a.AmountIn, m.SNO, a.SnID, a.Prints, a.TmpRNDT, 1, 1, a.LabNO "
                                 "from PAccount a inner join AccTitles t on t.AccTID = a.ActNo left join TMain m on m.CODE = a.CODE "
                                 "where a.PRNO = ? and a.LOC = ? and a.LabNO = ?"),
                  {m_computer, AdmissionDesk, prNo, frame::Loc::AdmissionLaboratory, labNo});
    }
    tx.commit();
}

QString AdmissionAccount::laboratoryToken(const QString &prNo) {
    return m_connection
        .scalar(QStringLiteral("select RNDT from AccTransactions where PRNO = ? and LOC = ? order by TrID"),
                {prNo, frame::Loc::OpdSpecialDiagnostics})
        .toString()
        .trimmed();
}

QString AdmissionAccount::newToken() {
    return frame::MakeRndt(m_connection, 20, QStringLiteral("AccTransactions"), QStringLiteral("PAccount"));
}

QList<int> AdmissionAccount::labNumbers(const QString &prNo) {
    QList<int> numbers;
    db::Result r = m_connection.query(QStringLiteral("select InvNo from Lab where PRNO = ? order by InvNo"), {prNo});
    while (r.next()) numbers.append(r.value(0).toInt());
    return numbers;
}

int AdmissionAccount::expectedLabNumber() { return int(db::nextNumber(m_connection, QStringLiteral("Lab"), QStringLiteral("InvNo"))); }

AdmissionAccount::TestFor AdmissionAccount::testFor(const QString &prNo, int labNo) {
    TestFor t;
    t.donor = m_connection.scalar(QStringLiteral("select isDnr from Lab where PRNO = ? and InvNo = ?"), {prNo, labNo}).toInt() != 0;
    if (t.donor)
        t.donorName = m_connection.scalar(QStringLiteral("select DispName from Lab where PRNO = ? order by InvNo"), {prNo}).toString();
    return t;
}

QString AdmissionAccount::bedLocation(qint64 pid) {
    const QString bed = m_connection.scalar(QStringLiteral("select BedLoc from QPatBedInfo where PID = ?"), {pid}).toString();
    return bed.trimmed().isEmpty() ? QStringLiteral(" ") : bed;
}

}  // namespace inpatient
