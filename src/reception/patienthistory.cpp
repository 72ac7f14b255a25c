/*
 * Two kinds of reads stand side by side: patientList and visitsOf only build a statement for the
 * caller to run, while the other methods query m_connection at once. The keys link them: a PID
 * from the list selects the visits, and a PRNO from there selects the notes, the laboratory order,
 * the slip and the name. A PR number without a row gives nullopt or false.
 */
#include "reception/patienthistory.h"

#include "reception/patientstore.h"
#include "reception/visitprints.h"

namespace reception {

db::Statement PatientHistory::patientList(const HistoryFilters &f) {
    VisitSearch s;
    s.name = f.name;
    s.contact = f.contact;
    s.address = f.address;
    s.prNo = f.prNo;
    s.nameMatch = Match::Anywhere;
    s.prNoMatch = Match::Anywhere;
    s.state = f.state;
    s.limit = HistoryListRows;
    s.columns = SearchColumns::History;
    return visitSearch(s);
}

db::Statement PatientHistory::visitsOf(qint64 pid) {
    // SNO desc settles the order of several visits on one day, the higher SNO first.
    return {QStringLiteral("select PRNO, RgDate, RTime, EmpName, DepName, EID from QPatientRecord where PID = ? order by RgDate desc, SNO desc"),
            {pid}};
}

std::optional<HistoryNotes> PatientHistory::notes(const QString &prNo) {
    db::Result r = m_connection.query(QStringLiteral("select History, Medicine, Advice, Tests from PHistory where PRNO = ?"), {prNo});
    if (!r.next()) return std::nullopt;
    const auto note = [&](int k) {
        // A null column reads as an empty string, so null and empty both turn into "..".
        const QString text = r.value(k).toString();
        return text.isEmpty() ? QStringLiteral("..") : text;
    };
    return HistoryNotes{note(0), note(1), note(2), note(3)};
}

bool PatientHistory::hasLaboratoryOrder(const QString &prNo) {
    // The constant 1 makes the scalar valid as soon as one row exists, whatever its columns hold.
    return m_connection.scalar(QStringLiteral("select 1 from QLabMain where PRNO = ?"), {prNo}).isValid();
}

std::optional<reports::ReportRequest> PatientHistory::slip(const QString &prNo, const QString &computerName, bool heading) {
    const std::optional<VisitRecord> visit = PatientStore(m_connection).visitByPrNumber(prNo);
    if (!visit) return std::nullopt;
    std::optional<reports::ReportRequest> request = VisitPrints(computerName, m_connection).visitSlip(prNo, heading);
    if (request)
        request->captions.insert(QStringLiteral("LbDate"), visit->visit.date.toString(QStringLiteral("dd-MMM-yyyy")) + QStringLiteral(" / ") +
                                                               visitTimeText(visit->visit.time));
    return request;
}

std::optional<std::pair<QString, QString>> PatientHistory::nameAndCnic(const QString &prNo) {
    db::Result r = m_connection.query(QStringLiteral("select PName, CNIC from QPatientRecord where PRNo = ?"), {prNo});
    if (!r.next()) return std::nullopt;
    return std::make_pair(r.value(0).toString(), r.value(1).toString());
}

}  // namespace reception
