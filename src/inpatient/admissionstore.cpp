/*
 * Answers the admission desk's questions from the database: one admission in full, who is
 * admitted, which visit comes next, and what the lists of departments, consultants and packages
 * hold. Lists meant for a grid or combo are returned as statements; the other reads run on the
 * connection given to the constructor, which must outlive the store because only a reference is
 * held. Patient and department reads are passed on to the reception stores. Number lookups rely on
 * a null result converting to 0, which callers take as "none".
 */
#include "inpatient/admissionstore.h"

#include "platform/db/dialect.h"
#include "platform/db/numbering.h"
#include "reception/departmentstore.h"
#include "reception/patientstore.h"

namespace inpatient {

namespace {

// Turns a database null into an empty string before any conversion, so that no default text of a
// type stands in for a missing value.
QString text(const QVariant &v) { return v.isNull() ? QString() : v.toString(); }

constexpr int AdmissionSection = 2;  // AccSessions.SecID and QAcc_Sections.SecID of the admission desk

}  // namespace

// Columns are read by position: Admitted is 26, OPDEmerg 34 and the first stay day 35. A column
// put in the middle of the select shifts every index after it, so new ones are best added at the
// end.
std::optional<AdmissionRecord> AdmissionStore::admission(qint64 sno) {
    // The visit with its patient, consultant and department, and the first day of its stays: one
    // round trip.
    db::Result r = m_connection.query(
        QStringLiteral("select q.SNO, q.PID, q.PRNo, q.PName, q.Gender, q.Address, q.PContactNo, q.BloodGroup, q.Remarks, q.CNIC, "
                       "q.RgDate, q.RTime, q.EID, q.DepID, q.RefBy, q.BP, q.PWeight, q.Age, q.HRemarks, q.AttendantName, "
                       "q.AttRelation, q.AttGender, q.AttAge, q.AttContactNo, q.EmpName, q.DepName, q.Admitted, q.AdmType, "
                       "q.TrtSNo, q.TrtName, q.TrtAmount, q.VisitID, q.DischargeDate, q.DischRem, h.OPDEmerg, "
                       "(select min(a.FDate) from Admissions a where a.PRNO = q.PRNo) "
                       "from QPatientRecord q inner join PHistory h on h.SNO = q.SNO where q.SNO = ?"),
        {sno});
    if (!r.next()) return std::nullopt;
    AdmissionRecord a;
    // The patient number goes before the visit number here, the reverse of the select, hence
    // column 1 ahead of column 0.
    a.saved = {r.value(1).toLongLong(), r.value(0).toLongLong(), text(r.value(2)), {}};
    reception::PatientDetails &p = a.details.patient;
    p = {text(r.value(3)), text(r.value(4)), text(r.value(5)), text(r.value(6)), text(r.value(7)), text(r.value(8)), text(r.value(9))};
    // A CNIC that is empty or only blanks is shown as the blank form, so the loaded details never
    // carry an empty one.
    if (p.cnic.trimmed().isEmpty()) p.cnic = reception::BlankCnic;
    reception::VisitDetails &v = a.details.visit;
    v.date = db::toDate(r.value(10));
    v.time = db::toTime(r.value(11));
    v.consultant = r.value(12).toInt();
    v.department = r.value(13).toInt();
    v.referredBy = text(r.value(14));
    v.bp = text(r.value(15));
    v.weight = text(r.value(16));
    v.age = text(r.value(17));
    v.remarks = text(r.value(18));
    v.attendantName = text(r.value(19));
    v.attendantRelation = text(r.value(20));
    v.attendantGender = text(r.value(21));
    v.attendantAge = text(r.value(22));
    v.attendantContact = text(r.value(23));
    a.consultantName = text(r.value(24));
    a.departmentName = text(r.value(25));
    // Clamped before the cast so that a stored number outside the three states cannot become an
    // unnamed one: 5 reads as 2, -1 as 0, and a null as 0.
    a.state = AdmissionState(std::clamp(r.value(26).toInt(), 0, 2));
    // Only 2 means SehatCard; 0, 1 and null all load as General.
    a.details.type = r.value(27).toInt() == 2 ? AdmissionType::SehatCard : AdmissionType::General;
    a.details.treatment = {r.value(28).toInt(), text(r.value(29)), db::Money::fromVariant(r.value(30))};
    a.details.visitId = r.value(31).toLongLong();
    a.dischargeDate = r.value(32).isNull() ? QDate() : db::toDate(r.value(32));
    a.dischargeRemarks = text(r.value(33));
    a.opdEmergency = r.value(34).toInt();
    // With no stays min() gives null, which is kept as an invalid QDate and not converted.
    a.firstStayDay = r.value(35).isNull() ? QDate() : db::toDate(r.value(35));
    return a;
}

std::optional<reception::PatientDetails> AdmissionStore::patient(qint64 pid) { return reception::PatientStore(m_connection).patient(pid); }

qint64 AdmissionStore::expectedPatientNumber() { return reception::PatientStore(m_connection).expectedPatientNumber(); }

// max() over an empty table is null, and that converts to 0.
qint64 AdmissionStore::newestVisitNumber() {
    return m_connection.scalar(QStringLiteral("select max(SNO) from PHistory")).toLongLong();
}

// The halves cannot overlap, since the second leaves out admitted = 1: with 12 patients in beds
// and 3 discharged today the count is 15, and a visit still marked admitted but dated today is
// counted once.
int AdmissionStore::admittedCount(AdmissionType type, const QDate &today) {
    // Two index reads rather than one "or" that would read every visit of the type.
    return m_connection
        .scalar(QStringLiteral("select (select count(*) from PHistory where admitted = 1 and admType = ?) + "
                               "(select count(*) from PHistory where admType = ? and DischargeDate = ? and admitted <> 1)"),
                {int(type), int(type), today})
        .toInt();
}

db::Statement AdmissionStore::admittedList(AdmissionType type, const QDate &today) {
    // As the count: two index reads, those in a bed and those who left today (each visit once),
    // rather than one "or". The day is given as an expression no index holds, so that neither
    // half is read by walking every visit in date order to spare sorting a few hundred rows
    // (which SQLite chose, its statistics saying a third of the visits lie in a bed).
    const QString columns = QStringLiteral("select h.PRNO, p.PName, p.Gender, p.Address, "
                                           "case h.admitted when 1 then 'Admitted' when 2 then 'Discharged' end as Status, "
                                           "coalesce(h.RgDate, h.RgDate) as AdmnDate, h.DischargeDate as DischDate, h.SNO "
                                           "from Patients p inner join PHistory h on p.PID = h.PID where ");
    // The halves exclude each other, so union all repeats no visit and saves the work of removing
    // duplicates. A null state needs its own test because null <> 1 is not true. The parameters
    // follow the placeholders: type, type, day. SNO settles the order of visits admitted on the
    // same day.
    return {columns + QStringLiteral("h.admitted = 1 and h.admType = ? union all ") + columns +
                QStringLiteral("h.admType = ? and h.DischargeDate = ? and (h.admitted <> 1 or h.admitted is null) order by AdmnDate, SNO"),
            {int(type), int(type), today}};
}

// Reads admittedList by column position, so its select list and this loop change together. Null
// dates become invalid QDates.
QList<AdmissionStore::AdmittedRow> AdmissionStore::admittedRows(AdmissionType type, const QDate &today) {
    QList<AdmittedRow> rows;
    db::Result r = m_connection.query(admittedList(type, today));
    while (r.next())
        rows.append({text(r.value(0)), text(r.value(1)), text(r.value(2)), text(r.value(3)), text(r.value(4)),
                     r.value(5).isNull() ? QDate() : db::toDate(r.value(5)), r.value(6).isNull() ? QDate() : db::toDate(r.value(6)),
                     r.value(7).toLongLong()});
    return rows;
}

// Steps by visit number across both admission types. With admitted visits 4, 9 and 15, going back
// from 9 gives 4 and back from 4 gives 0. The starting visit need not be admitted itself.
qint64 AdmissionStore::previousAdmitted(qint64 sno) {
    return m_connection.scalar(QStringLiteral("select max(SNO) from PHistory where admitted = 1 and SNO < ?"), {sno}).toLongLong();
}

qint64 AdmissionStore::nextAdmitted(qint64 sno) {
    return m_connection.scalar(QStringLiteral("select min(SNO) from PHistory where admitted = 1 and SNO > ?"), {sno}).toLongLong();
}

// The admission's own PR number is left out so that saving it again does not clash with its own
// id.
bool AdmissionStore::visitIdTaken(qint64 visitId, const QString &ownPrNo) {
    if (visitId <= 0) return false;
    return m_connection.scalar(QStringLiteral("select count(*) from PHistory where VisitID = ? and PRNO <> ?"), {visitId, ownPrNo}).toInt() > 0;
}

// When several visits carry the id, the lowest visit number is returned.
qint64 AdmissionStore::visitWithId(qint64 visitId) {
    if (visitId <= 0) return 0;
    return m_connection.scalar(QStringLiteral("select min(SNO) from PHistory where VisitID = ?"), {visitId}).toLongLong();
}

db::Statement AdmissionStore::departments() { return reception::DepartmentStore::codesAndNames(); }

// Goes through DepReg, so a consultant registered in two departments appears in the list of each.
db::Statement AdmissionStore::consultantsOf(int department) {
    return {QStringLiteral("select DepReg.EID, Staff.EmpName from DepReg inner join Staff on DepReg.EID = Staff.EID "
                           "where Staff.isConsultant = 1 and DepReg.DepID = ? order by Staff.EID"),
            {department}};
}

db::Statement AdmissionStore::treatments() {
    return {QStringLiteral("select SNO, ExpName from GenExpenses where AccTID = ? order by ExpName"), {TreatmentHead}};
}

// The head is checked as well as the number, so an expense under another head is never priced as a
// package. An unknown package gives a default price that is not editable.
AdmissionStore::PackagePrice AdmissionStore::packagePrice(int package) {
    db::Result r = m_connection.query(QStringLiteral("select Amount, EDT from GenExpenses where AccTID = ? and SNO = ?"), {TreatmentHead, package});
    if (!r.next()) return {};
    return {db::Money::fromVariant(r.value(0)), r.value(1).toInt() != 0};
}

// When the section has several heads, the one with the lowest AccTID is used.
QString AdmissionStore::sectionHead() {
    db::Result r = m_connection.query(
        QStringLiteral("select AccTID, Account_Title from QAcc_Sections where SecID = ? order by AccTID"), {AdmissionSection});
    if (!r.next()) return {};
    return r.value(0).toString() + QStringLiteral("     ") + text(r.value(1));
}

// Validity is tested first because toInt alone would give 0 both for a missing visit and for a
// flag of 0.
std::optional<int> AdmissionStore::opdEmergency(const QString &prNo) {
    const QVariant v = m_connection.scalar(QStringLiteral("select OPDEmerg from PHistory where PRNO = ?"), {prNo});
    if (!v.isValid()) return std::nullopt;
    return v.toInt();
}

QStringList AdmissionStore::donors(const QString &prNo) {
    QStringList names;
    db::Result r = m_connection.query(QStringLiteral("select DName from BloodDonation where PRNO = ? order by SNO"), {prNo});
    while (r.next()) names << text(r.value(0));
    return names;
}

}  // namespace inpatient
