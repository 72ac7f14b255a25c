/*
 * Keeps the stay's special diagnostics as typed lines and mirrors them in TempExtraLabAcc, under
 * this workstation and the admission desk. lines() reads the mirror, the screen changes the
 * vector, and keepWorkRows() writes the whole vector back. The ledger is read here for row numbers
 * and print counts but not written.
 */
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
    // Rounding happens once, as the line is made, so the price shown, stored and netted is the
    // same figure.
    line.price = item.price.roundedToUnits();
    return line;
}

AdmissionDiagnostics::AdmissionDiagnostics(QString computerName, db::Connection &connection)
    : m_computer(std::move(computerName)), m_connection(connection) {}

std::vector<reception::ChargeLine> AdmissionDiagnostics::lines(const QString &prNo) {
    // The work rows both desks share, read as the reception reads its own; a stay's lines post
    // no journal, so the narration they carry goes unused.
    const QList<reception::ChargeLine> read = reception::SpecialDiagStore(m_computer, m_connection, AdmissionDesk).chargeLines(prNo);
    return {read.begin(), read.end()};
}

void AdmissionDiagnostics::keepWorkRows(const QString &prNo, const std::vector<reception::ChargeLine> &lines) {
    db::Connection &c = m_connection;
    db::Transaction tx(c);
    // The delete goes by workstation and desk, not by PR number, so rows left from another patient
    // go as well. An empty vector therefore leaves this desk without work rows.
    c.execute(QStringLiteral("delete from TempExtraLabAcc where CompN = ? and Desk = ?"), {m_computer, AdmissionDesk});
    int number = 0;
    for (const reception::ChargeLine &line : lines) {
        // A stored line's row keeps the number of its ledger row, as the load wrote it.
        const QVariant saved = line.stored ? c.scalar(QStringLiteral("select SNO from PAccount where PRNO = ? and LOC = ? and TmpRNDT = ?"),
                                                      {prNo, frame::Loc::AdmissionSpecialDiagnostics, line.token})
                                           : QVariant();
        // SNO restarts at 1, so three lines become rows 1, 2 and 3 whatever was removed between
        // them. SvSNO is -1 for a new line, and also for a stored one whose token finds no ledger
        // row. AccTitle takes line.code and ID takes refNo, matching how diagnosticLine fills
        // them.
        c.execute(QStringLiteral("insert into TempExtraLabAcc (SNO, SvSNO, PRNO, CompN, Desk, ID, TmpRNDT, ACTNo, AccTitle, Details, "
                                 "Price, Disc, Net, SnID, Prints) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {++number, saved.isValid() && !saved.isNull() ? saved.toLongLong() : qint64(-1), prNo, m_computer, AdmissionDesk, line.refNo,
                   line.token, line.account, line.code, line.details, line.price.toVariant(), line.discount.toVariant(),
                   line.net().toVariant(), line.session, line.prints});
    }
    tx.commit();
}

// Rows with the same token collapse into one entry, the last one read; a null count reads as 0.
QHash<QString, int> AdmissionDiagnostics::prints(const QString &prNo) {
    QHash<QString, int> out;
    db::Result r = m_connection.query(QStringLiteral("select TmpRNDT, Prints from PAccount where PRNO = ? and LOC = ?"),
                                      {prNo, frame::Loc::AdmissionSpecialDiagnostics});
    while (r.next()) out.insert(r.value(0).toString(), r.value(1).toInt());
    return out;
}

}  // namespace inpatient
