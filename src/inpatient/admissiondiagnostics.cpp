#include "inpatient/admissiondiagnostics.h"

#include "frame/data/tokens.h"
#include "platform/db/transaction.h"

namespace inpatient {

AdmissionDiagnostics::AdmissionDiagnostics(QString computerName, db::Connection &connection)
    : m_connection(connection), m_lines(computerName, connection, AdmissionDesk) {}

QString AdmissionDiagnostics::renew(const QString &prNo, const reception::DiagnosticItem &item, int session) {
    db::Connection &c = m_connection;
    db::Transaction tx(c);
    const QVariantList key{m_lines.computer(), AdmissionDesk, prNo, item.account, item.item};
    db::Result r = c.query(QStringLiteral("select SNO, SvSNO, TmpRNDT from TempExtraLabAcc where CompN = ? and Desk = ? and PRNO = ? "
                                          "and ACTNo = ? and ID = ? order by SNO"),
                           key);
    if (!r.next()) return {};
    const int serial = r.value(0).toInt();
    const bool saved = r.value(1).toLongLong() > 0;
    const QString oldToken = r.value(2).toString();
    const QString token = frame::MakeTmpRndt(c, 15, QStringLiteral("AccTransactions"), QStringLiteral("TempExtraLabAcc"));
    c.execute(QStringLiteral("update TempExtraLabAcc set SvSNO = -1, TmpRNDT = ?, Price = ?, Disc = 0, Net = ?, SnID = ?, Prints = 0 "
                             "where CompN = ? and Desk = ? and PRNO = ? and SNO = ?"),
              {token, item.price.toVariant(), item.price.toVariant(), session, m_lines.computer(), AdmissionDesk, prNo, serial});
    tx.commit();
    return saved ? oldToken : QString();
}

}  // namespace inpatient
