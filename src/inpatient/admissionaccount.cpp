/*
 * Answers small questions the admission screen asks by PR number, laboratory number or patient id.
 * Each method runs its own queries on the connection given at construction and keeps no result
 * between calls, so they can be called in any order.
 */
#include "inpatient/admissionaccount.h"

#include "frame/ledger/locationcodes.h"

namespace inpatient {

AdmissionAccount::AdmissionAccount(QString computerName, db::Connection &connection)
    : m_computer(std::move(computerName)), m_connection(connection) {}

// The rows are ordered by TrID, so with several vouchers the earliest row's token is the one used.
QString AdmissionAccount::laboratoryToken(const QString &prNo) {
    return m_connection
        .scalar(QStringLiteral("select RNDT from AccTransactions where PRNO = ? and LOC = ? order by TrID"),
                {prNo, frame::Loc::OpdSpecialDiagnostics})
        .toString()
        .trimmed();
}

QList<int> AdmissionAccount::labNumbers(const QString &prNo) {
    QList<int> numbers;
    db::Result r = m_connection.query(QStringLiteral("select InvNo from Lab where PRNO = ? order by InvNo"), {prNo});
    while (r.next()) numbers.append(r.value(0).toInt());
    return numbers;
}

AdmissionAccount::TestFor AdmissionAccount::testFor(const QString &prNo, int labNo) {
    TestFor t;
    t.donor = m_connection.scalar(QStringLiteral("select isDnr from Lab where PRNO = ? and InvNo = ?"), {prNo, labNo}).toInt() != 0;
    // The name is looked up without labNo, so an order that is not the first still shows the first
    // order's name.
    if (t.donor)
        t.donorName = m_connection.scalar(QStringLiteral("select DispName from Lab where PRNO = ? order by InvNo"), {prNo}).toString();
    return t;
}

QString AdmissionAccount::bedLocation(qint64 pid) {
    const QString bed = m_connection.scalar(QStringLiteral("select BedLoc from QPatBedInfo where PID = ?"), {pid}).toString();
    // A null or blank bed becomes one space; any other text is returned untrimmed.
    return bed.trimmed().isEmpty() ? QStringLiteral(" ") : bed;
}

}  // namespace inpatient
