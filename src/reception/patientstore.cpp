/*
 * Turns database rows of patients and visits into the structs of the registration screen, all
 * through one borrowed connection. The visit lookups share one column list and one row reader,
 * which are tied by position alone, so the two have to change together. A lookup of a patient or
 * visit that finds no row gives nullopt. The receipt size is the one setting written here; the
 * other methods ask for data or for the next number.
 */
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
    // The values fill PatientDetails by position, in the same order visitRecord uses for its
    // patient part, so a reordered select would put texts in the wrong fields without a compile
    // error.
    return PatientDetails{text(r.value(0)), text(r.value(1)), text(r.value(2)), text(r.value(3)),
                          text(r.value(4)), text(r.value(5)), text(r.value(6))};
}

// Newest means the highest SNO, not the latest RgDate. With no visits at all the result is the
// default: sno 0, an empty number and an invalid date.
NewestVisit PatientStore::newestVisit() {
    db::Result r = m_connection.query(QStringLiteral("select SNO, PRNO, RgDate from PHistory order by SNO desc limit 1"));
    if (!r.next()) return {};
    return {r.value(0).toLongLong(), text(r.value(1)), r.value(2).toDate()};
}

namespace {

// The position in this list is the index visitRecord reads, from 0 for SNO to 29 for Medicine.
// Append new columns at the end and raise VisitColumnCount with them, because visitToLoad finds
// its own extra columns by that count.
const QString VisitColumns = QStringLiteral(
    "q.SNO, q.PID, q.PRNo, q.PName, q.Gender, q.Address, q.PContactNo, q.BloodGroup, q.Remarks, q.CNIC, q.RgDate, q.RTime, "
    "q.EID, q.DepID, q.RefBy, q.BP, q.PWeight, q.Age, q.HRemarks, q.AttendantName, q.AttRelation, q.AttGender, q.AttAge, "
    "q.AttContactNo, q.EmpName, q.DepName, q.CFee, q.History, q.Tests, q.Medicine");
constexpr int VisitColumnCount = 30;

QString bedText(const QVariant &bed) { return bed.isValid() && !bed.isNull() ? bed.toString() : QStringLiteral(" "); }

VisitRecord visitRecord(const db::Result &r) {
    VisitRecord v;
    // PID (column 1) goes in before SNO (column 0), the reverse of their order in the select.
    v.saved = {r.value(1).toLongLong(), r.value(0).toLongLong(), text(r.value(2))};
    v.patient = {text(r.value(3)), text(r.value(4)), text(r.value(5)), text(r.value(6)),
                 text(r.value(7)), text(r.value(8)), text(r.value(9))};
    // A CNIC that is null, empty or only spaces is replaced by BlankCnic; patient() makes no such
    // replacement and hands over the stored text.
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

}  // namespace

std::optional<VisitRecord> PatientStore::outPatientVisit(qint64 sno) {
    db::Result r = m_connection.query(
        QStringLiteral("select ") + VisitColumns + QStringLiteral(" from QPatientRecord q where q.SNO = ? and q.Admitted = 0"), {sno});
    if (!r.next()) return std::nullopt;
    return visitRecord(r);
}

std::optional<VisitRecord> PatientStore::visitByPrNumber(const QString &prNo) {
    db::Result r = m_connection.query(QStringLiteral("select ") + VisitColumns + QStringLiteral(" from QPatientRecord q where q.PRNo = ?"), {prNo});
    if (!r.next()) return std::nullopt;
    return visitRecord(r);
}

// The newest visit is joined as a one-row subselect, so the visit still comes back as a single
// row. The lookups of order, laboratory number and bed are scalar subselects: where they find
// nothing they give null and do not drop the row.
std::optional<VisitToLoad> PatientStore::visitToLoad(qint64 sno) {
    // Every part is a key lookup or the end of an index: one statement instead of five.
    db::Result r = m_connection.query(
        QStringLiteral("select ") + VisitColumns +
            QStringLiteral(", n.SNO, n.PRNO, n.RgDate, "
                           "(select max(a.LabNO) from PAccount a where a.PRNO = q.PRNo and a.LOC = 3), "
                           "(select max(l.InvNo) from Lab l), "
                           "(select b.BedLoc from QPatBedInfo b where b.PID = q.PID limit 1) "
                           "from QPatientRecord q cross join (select SNO, PRNO, RgDate from PHistory order by SNO desc limit 1) n "
                           "where q.SNO = ? and q.Admitted = 0"),
        {sno});
    if (!r.next()) return std::nullopt;
    VisitToLoad v;
    v.record = visitRecord(r);
    // The extra columns start right after the shared ones: 30 to 32 hold the newest visit, 33 the
    // visit's laboratory order, 34 the highest InvNo and 35 the bed.
    const int c = VisitColumnCount;
    v.newest = {r.value(c).toLongLong(), text(r.value(c + 1)), r.value(c + 2).toDate()};
    const int order = r.value(c + 3).toInt();
    // A null order reads as 0 and counts as none, so the next laboratory number stands in: with a
    // highest InvNo of 41 the result is 42, and with an empty Lab table it is 1.
    v.laboratoryOrder = order ? order : (r.value(c + 4).isNull() ? 1 : r.value(c + 4).toInt() + 1);
    v.bedLocation = bedText(r.value(c + 5));
    return v;
}

QString PatientStore::bedLocation(qint64 pid) {
    return bedText(m_connection.scalar(QStringLiteral("select BedLoc from QPatBedInfo where PID = ?"), {pid}));
}

// Same filter as the order subselect of visitToLoad, but a visit without an order gives 0 here and
// not the expected number.
int PatientStore::newestLaboratoryOrder(const QString &prNo) {
    return m_connection.scalar(QStringLiteral("select coalesce(max(LabNO), 0) from PAccount where PRNO = ? and LOC = 3"), {prNo}).toInt();
}

int PatientStore::expectedLaboratoryNumber() {
    return int(db::nextNumber(m_connection, QStringLiteral("Lab"), QStringLiteral("InvNo")));
}

ReceiptSize PatientStore::receiptSize() {
    const int value = m_connection.scalar(QStringLiteral("select Valu1 from DefOptions where SNO = 1")).toInt();
    // Only 1 and 0 are matched by value; whatever else is stored, 2 included, reads as Small. A
    // stored null converts to 0 and so gives None.
    return value == 1 ? ReceiptSize::Normal : value == 0 ? ReceiptSize::None : ReceiptSize::Small;
}

void PatientStore::setReceiptSize(ReceiptSize size) {
    // The enum's own numbers are what is stored, so renumbering ReceiptSize would change the
    // meaning of the saved setting.
    m_connection.execute(QStringLiteral("update DefOptions set Valu1 = ? where SNO = 1"), {int(size)});
}

}  // namespace reception
