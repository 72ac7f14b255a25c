#include "reception/patientstore.h"

#include "platform/db/numbering.h"

namespace reception {

namespace {
QString text(const QVariant &v) { return v.isNull() ? QString() : v.toString(); }
}  // namespace

qint64 PatientStore::expectedPatientNumber() {
    return db::nextNumber(m_connection, QStringLiteral("Patients"), QStringLiteral("PID"));
}

std::optional<PatientDetails> PatientStore::patient(qint64 pid) {
    db::Result r = m_connection.query(
        QStringLiteral("select PName, Gender, Address, PContactNo, BloodGroup, Remarks, CNIC from Patients where PID = ?"), {pid});
    if (!r.next()) return std::nullopt;
    return PatientDetails{text(r.value(0)), text(r.value(1)), text(r.value(2)), text(r.value(3)),
                          text(r.value(4)), text(r.value(5)), text(r.value(6))};
}

NewestVisit PatientStore::newestVisit() {
    db::Result r = m_connection.query(QStringLiteral("select SNO, PRNO, RgDate from PHistory order by SNO desc limit 1"));
    if (!r.next()) return {};
    return {r.value(0).toLongLong(), text(r.value(1)), r.value(2).toDate()};
}

std::optional<VisitRecord> PatientStore::outPatientVisit(qint64 sno) {
    db::Result r = m_connection.query(
        QStringLiteral("select SNO, PID, PRNo, PName, Gender, Address, PContactNo, BloodGroup, Remarks, CNIC, RgDate, RTime, "
                       "EID, DepID, RefBy, BP, PWeight, Age, HRemarks, AttendantName, AttRelation, AttGender, AttAge, AttContactNo, "
                       "EmpName, DepName, CFee, History, Tests, Medicine from QPatientRecord where SNO = ? and Admitted = 0"),
        {sno});
    if (!r.next()) return std::nullopt;
    VisitRecord v;
    v.saved = {r.value(1).toLongLong(), r.value(0).toLongLong(), text(r.value(2))};
    v.patient = {text(r.value(3)), text(r.value(4)), text(r.value(5)), text(r.value(6)),
                 text(r.value(7)), text(r.value(8)), text(r.value(9))};
    if (v.patient.cnic.trimmed().isEmpty()) v.patient.cnic = BlankCnic;
    v.visit.date = r.value(10).toDate();
    v.visit.time = r.value(11).toTime();
    v.visit.consultant = r.value(12).toInt();
    v.visit.department = r.value(13).toInt();
    v.visit.referredBy = text(r.value(14));
    v.visit.bp = text(r.value(15));
    v.visit.weight = text(r.value(16));
    v.visit.age = text(r.value(17));
    v.visit.remarks = text(r.value(18));
    v.visit.attendantName = text(r.value(19));
    v.visit.attendantRelation = text(r.value(20));
    v.visit.attendantGender = text(r.value(21));
    v.visit.attendantAge = text(r.value(22));
    v.visit.attendantContact = text(r.value(23));
    v.consultantName = text(r.value(24));
    v.departmentName = text(r.value(25));
    v.consultantFee = db::Money::fromVariant(r.value(26));
    v.history = text(r.value(27));
    v.tests = text(r.value(28));
    v.medicine = text(r.value(29));
    return v;
}

QString PatientStore::bedLocation(qint64 pid) {
    const QVariant bed = m_connection.scalar(QStringLiteral("select BedLoc from QPatBedInfo where PID = ?"), {pid});
    return bed.isValid() && !bed.isNull() ? bed.toString() : QStringLiteral(" ");
}

int PatientStore::newestLaboratoryOrder(const QString &prNo) {
    return m_connection.scalar(QStringLiteral("select coalesce(max(LabNO), 0) from PAccount where PRNO = ? and LOC = 3"), {prNo}).toInt();
}

int PatientStore::expectedLaboratoryNumber() {
    return int(db::nextNumber(m_connection, QStringLiteral("Lab"), QStringLiteral("InvNo")));
}

ReceiptSize PatientStore::receiptSize() {
    const int value = m_connection.scalar(QStringLiteral("select Valu1 from DefOptions where SNO = 1")).toInt();
    return value == 1 ? ReceiptSize::Normal : value == 0 ? ReceiptSize::None : ReceiptSize::Small;
}

void PatientStore::setReceiptSize(ReceiptSize size) {
    m_connection.execute(QStringLiteral("update DefOptions set Valu1 = ? where SNO = 1"), {int(size)});
}

}  // namespace reception
