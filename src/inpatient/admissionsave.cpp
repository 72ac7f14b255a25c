#include "inpatient/admissionsave.h"

#include "frame/data/namedrecords.h"
#include "frame/data/tokens.h"
#include "frame/ledger/locationcodes.h"
#include "inpatient/admissionlock.h"
#include "inpatient/staystore.h"
#include "platform/db/numbering.h"
#include "platform/db/transaction.h"
#include "platform/db/writestogether.h"
#include "reception/generalcharges.h"
#include "reception/visitnumbers.h"
#include "reception/visitsave.h"

namespace inpatient {

namespace {

using reception::PatientDetails;
using reception::VisitDetails;

const QString AdmissionSaveTitle = QStringLiteral("Save");

// The rows a save of a loaded admission writes back, with the captions the screen shows them under.
frame::RecordShape patientRecord(qint64 pid) {
    return {QStringLiteral("Patients"),
            QStringLiteral("PID = ?"),
            {pid},
            reception::patientFields(),
            {},
            QStringLiteral("Patient %1").arg(pid)};
}

frame::RecordShape visitRecord(qint64 sno, const QString &prNo) {
    return {QStringLiteral("PHistory"),
            QStringLiteral("SNO = ?"),
            {sno},
            {{QStringLiteral("PID"), QStringLiteral("Patient ID")},
             {QStringLiteral("Refby"), QStringLiteral("Refered by")},
             {QStringLiteral("EID"), QStringLiteral("Consultant")},
             {QStringLiteral("DepID"), QStringLiteral("Department")},
             {QStringLiteral("BP"), QStringLiteral("B. P.")},
             {QStringLiteral("PWeight"), QStringLiteral("Weight")},
             {QStringLiteral("Age"), QStringLiteral("Age")},
             {QStringLiteral("Remarks"), QStringLiteral("Remarks")},
             {QStringLiteral("AttendantName"), QStringLiteral("Att: Name")},
             {QStringLiteral("AttRelation"), QStringLiteral("Relation")},
             {QStringLiteral("AttGender"), QStringLiteral("Attendant Gender")},
             {QStringLiteral("AttAge"), QStringLiteral("Attendant Age")},
             {QStringLiteral("AttContactNo"), QStringLiteral("Attendant Contact #")},
             {QStringLiteral("admitted"), QStringLiteral("Status")},
             {QStringLiteral("admType"), QStringLiteral("Admission Type")},
             {QStringLiteral("TrtSNo"), QStringLiteral("Treatment")},
             {QStringLiteral("TrtAmount"), QStringLiteral("Treatment Amount")},
             {QStringLiteral("VisitID"), QStringLiteral("Visit ID")}},
            {},
            QStringLiteral("Admission ") + prNo};
}

// The days and totals are recounted by every save that charges the room: not compared.
frame::RecordShape staysRecord(const QString &prNo) {
    return {QStringLiteral("Admissions"),
            QStringLiteral("PRNO = ?"),
            {prNo},
            {{QStringLiteral("RTID"), QStringLiteral("Ward Type")},
             {QStringLiteral("RoomID"), QStringLiteral("Ward/Room")},
             {QStringLiteral("BedID"), QStringLiteral("Room/Bed No")},
             {QStringLiteral("Disc"), QStringLiteral("Discount")},
             {QStringLiteral("Net"), QStringLiteral("Net Charges")}},
            QStringLiteral("SNO"),
            QStringLiteral("The bed of admission ") + prNo};
}

// The masters the admission names: its department and consultant, as a visit names them, and on
// its first save the package it charges.
QList<frame::NamedRecord> namedRecords(const AdmissionSave &s) {
    QList<frame::NamedRecord> named = reception::visitMasters(s.details.visit);
    const Treatment &t = s.details.treatment;
    if (s.postTreatment && t.package > 0)
        named << reception::namedGeneralCharge(TreatmentHead, t.package, frame::Shown::as(t.name),
                                               QStringLiteral("Treatment package %1 %2").arg(t.package).arg(t.name.trimmed()).trimmed(), QStringLiteral("Combo6"));
    return named;
}

// The loaded admission as its screen read it: the visit locked first, then refused when another
// desk deleted or discharged it, or changed what the save writes back.
std::optional<frame::Refusal> refuseChangedAdmission(db::Connection &c, const AdmissionSave &s) {
    const AdmissionLock lock = lockForEdit(c, s.prNo, AdmissionSaveTitle);
    if (lock.refusal) return lock.refusal;
    for (const frame::RecordRead *read : {&s.read.patient, &s.read.visit, &s.read.stays})
        if (auto refused = read->holdAsRead(AdmissionSaveTitle, c)) return refused;
    return std::nullopt;
}

qint64 insertPatient(db::Connection &c, const PatientDetails &p, const QDate &date) {
    return c.insertReturningKey(
        QStringLiteral("insert into Patients (PName, Gender, Address, PContactNo, BloodGroup, Remarks, CNIC, RDate) values (?, ?, ?, ?, ?, ?, ?, ?)"),
        {p.name, p.gender, p.address, p.contact, p.bloodGroup, p.remarks, p.cnic, date}, QStringLiteral("PID"));
}

void updatePatient(db::Connection &c, qint64 pid, const PatientDetails &p) {
    c.execute(QStringLiteral("update Patients set PName = ?, Gender = ?, Address = ?, PContactNo = ?, BloodGroup = ?, Remarks = ?, CNIC = ? "
                             "where PID = ?"),
              {p.name, p.gender, p.address, p.contact, p.bloodGroup, p.remarks, p.cnic, pid});
}

qint64 insertVisit(db::Connection &c, const reception::VisitNumber &number, const VisitDetails &v) {
    return c.insertReturningKey(
        QStringLiteral("insert into PHistory (Mont, MSNO, PRNO, RgDate, RTime, OPDEmerg, CaseAmt, DedP, NetCaseAmt) "
                       "values (?, ?, ?, ?, ?, 0, 0, 0, 0)"),
        {number.mont, number.msno, number.prNo, v.date, v.time}, QStringLiteral("SNO"));
}

void writeAdmissionDetails(db::Connection &c, qint64 sno, qint64 pid, const AdmissionDetails &d) {
    const VisitDetails &v = d.visit;
    c.execute(QStringLiteral("update PHistory set PID = ?, Refby = ?, EID = ?, DepID = ?, BP = ?, PWeight = ?, Age = ?, Remarks = ?, "
                             "AttendantName = ?, AttRelation = ?, AttGender = ?, AttAge = ?, AttContactNo = ?, admitted = 1, admType = ?, "
                             "TrtSNo = ?, TrtName = ?, TrtAmount = ?, VisitID = ? where SNO = ?"),
              {pid, v.referredBy, v.consultant, v.department, v.bp, v.weight, v.age, v.remarks, v.attendantName, v.attendantRelation,
               v.attendantGender, v.attendantAge, v.attendantContact, int(d.type), d.treatment.package, d.treatment.name,
               d.treatment.amount.toVariant(), d.visitId, sno});
}

// The package charge: one ledger row per PR number with no journal lines of its own; an amount
// of 0 removes it with any journal lines once made for it.
// Gives the token stamped on the row (drawn here when the screen holds none), empty when none
// was written.
QString PostTreatmentCharge(db::Connection &c, const QString &prNo, const AdmissionSave &s, const frame::SaveContext &ctx) {
    const Treatment &t = s.details.treatment;
    if (t.amount == db::Money()) {
        c.execute(QStringLiteral("delete from PAccount where PRNO = ? and ActNo = ? and LOC = ?"), {prNo, TreatmentHead, frame::Loc::TreatmentPackage});
        c.execute(QStringLiteral("delete from AccTransactions where PRNO = ? and LOC = ? and ((AccTID = 150 and RefID = 106) or (AccTID = 106 and RefID = 150))"),
                  {prNo, frame::Loc::TreatmentPackage});
        return {};
    }
    const QString details = QStringLiteral("Treatment : ") + t.name;
    const QString token =
        s.labToken.trimmed().isEmpty() ? frame::MakeRndt(c, 20, QStringLiteral("AccTransactions"), QStringLiteral("PAccount")) : s.labToken;
    const QVariantList values = {details, token, ctx.day, t.amount.toVariant(), t.amount.toVariant(), ctx.desk, ctx.userId,
                                 t.package, s.details.visit.consultant};
    const int updated = c.execute(QStringLiteral("update PAccount set Details = ?, RNDT = ?, TmpRNDT = '0', ChmT = 0, LabNO = 0, Disc = 0, AmtRec = 0, "
                                                 "CODE = '0', Prints = 0, dat = ?, Amount = ?, AmountIn = ?, CompN = ?, UID = ?, RefNO = ?, EID = ?, SnID = 1 "
                                                 "where PRNO = ? and ActNo = ? and LOC = ?"),
                                  values + QVariantList{prNo, TreatmentHead, frame::Loc::TreatmentPackage});
    if (updated > 0) return token;
    c.execute(QStringLiteral("insert into PAccount (Details, RNDT, TmpRNDT, ChmT, LabNO, Disc, AmtRec, CODE, Prints, dat, Amount, AmountIn, CompN, UID, "
                             "RefNO, EID, SnID, PRNO, ActNo, LOC) values (?, ?, '0', 0, 0, 0, 0, '0', 0, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?, ?)"),
              values + QVariantList{prNo, TreatmentHead, frame::Loc::TreatmentPackage});
    return token;
}

ChargeStamp stampOf(const AdmissionSave &s, const frame::SaveContext &ctx) {
    return {s.details.visit.date, s.details.visit.consultant, ctx.desk, ctx.userId};
}

// At once: other desks' new admissions and visits of the month wait from the number to this
// save's commit.
void renumber(db::Connection &c, qint64 sno, const QString &standIn, const reception::VisitNumber &number) {
    db::executeTogether(c, {{QStringLiteral("update PHistory set Mont = ?, MSNO = ?, PRNO = ? where SNO = ?"), {number.mont, number.msno, number.prNo, sno}},
                            {QStringLiteral("update PAccount set PRNO = ? where PRNO = ?"), {number.prNo, standIn}},
                            {QStringLiteral("update Admissions set PRNO = ? where PRNO = ?"), {number.prNo, standIn}}});
}

SavedAdmission saveNew(db::Connection &c, const AdmissionSave &s, const frame::SaveContext &ctx) {
    SavedAdmission saved;
    // A patient looked up by number keeps his gender and blood group as typed; the admission
    // goes to a new patient row.
    if (s.lookedUpPid > 0)
        c.execute(QStringLiteral("update Patients set Gender = ?, BloodGroup = ? where PID = ?"),
                  {s.details.patient.gender, s.details.patient.bloodGroup, s.lookedUpPid});
    const QString token = frame::MakeRndt(c, 20, QStringLiteral("AccTransactions"), QStringLiteral("PAccount"));
    saved.pid = insertPatient(c, s.details.patient, s.details.visit.date);
    // Rows under a stand-in number first: another desk's new admission waits from the number to
    // this save's commit, so the number is the last step.
    const reception::VisitNumber standIn = reception::standInVisitNumber(token);
    saved.sno = insertVisit(c, standIn, s.details.visit);
    writeAdmissionDetails(c, saved.sno, saved.pid, s.details);
    // Nothing is held yet under the stand-in number: without a package there is nothing to post
    // or to take back.
    if (s.details.treatment.amount != db::Money()) saved.packageToken = PostTreatmentCharge(c, standIn.prNo, s, ctx);
    StayStore stays(c);
    stays.StartStay(standIn.prNo, saved.pid, s.bed, s.details.visit.date);
    saved.roomChargeToken = stays.chargeToDate(standIn.prNo, ctx.day, stampOf(s, ctx));
    const reception::VisitNumber number = reception::takeVisitNumber(s.details.visit.date, c);
    renumber(c, saved.sno, standIn.prNo, number);
    saved.prNo = number.prNo;
    return saved;
}

SavedAdmission saveLoaded(db::Connection &c, const AdmissionSave &s, const frame::SaveContext &ctx) {
    SavedAdmission saved{s.pid, s.sno, s.prNo, {}, {}};
    updatePatient(c, s.pid, s.details.patient);
    writeAdmissionDetails(c, s.sno, s.pid, s.details);
    if (s.postTreatment) saved.packageToken = PostTreatmentCharge(c, s.prNo, s, ctx);
    StayStore stays(c);
    // An out-patient visit admitted from here gets its first stay; an admission keeps its bed
    // and takes the discount typed for its open stay.
    if (stays.stays(s.prNo).isEmpty()) {
        stays.StartStay(s.prNo, s.pid, s.bed, s.details.visit.date);
    } else {
        c.execute(QStringLiteral("update Admissions set Disc = ?, Net = ? where PRNO = ? and RTID = ? and RoomID = ? and BedID = ? "
                                 "and SNO = (select max(SNO) from Admissions where PRNO = ?)"),
                  {s.bed.discount.toVariant(), s.bed.net().toVariant(), s.prNo, s.bed.ward, s.bed.room, s.bed.bed, s.prNo});
    }
    saved.roomChargeToken = stays.chargeToDate(s.prNo, ctx.day, stampOf(s, ctx));
    return saved;
}

void fillBlanks(AdmissionSave &s) {
    reception::fillBlanks(s.details.patient, s.details.visit);
}

}  // namespace

AdmissionRead readAdmission(qint64 sno, db::Connection &c) {
    db::Result r = c.query(QStringLiteral("select PID, PRNO from PHistory where SNO = ?"), {sno});
    if (!r.next()) return {};
    const qint64 pid = r.value(0).toLongLong();
    const QString prNo = r.value(1).toString();
    return {frame::RecordRead::of(patientRecord(pid), c), frame::RecordRead::of(visitRecord(sno, prNo), c), readStays(prNo, c)};
}

frame::RecordRead readStays(const QString &prNo, db::Connection &c) { return frame::RecordRead::of(staysRecord(prNo), c); }

frame::SaveOutcome<SavedAdmission> saveAdmission(const AdmissionSave &typed, const frame::SaveContext &ctx, db::Connection &c) {
    AdmissionSave s = typed;
    fillBlanks(s);
    frame::SaveOutcome<SavedAdmission> outcome;
    try {
        db::saveWithNumberRetry(c, [&] {
            if (auto refused = s.sno > 0 ? refuseChangedAdmission(c, s) : std::nullopt) {
                outcome = *refused;
                return;
            }
            if (auto gone = frame::holdNamed(namedRecords(s), AdmissionSaveTitle, c)) {
                outcome = *gone;
                return;
            }
            outcome = s.sno > 0 ? saveLoaded(c, s, ctx) : saveNew(c, s, ctx);
        });
    } catch (const BedTaken &) {
        return bedTakenRefusal();
    }
    return outcome;
}

std::optional<frame::Refusal> savePatientOnly(const AdmissionSave &save, db::Connection &c) {
    reception::PatientDetails p = save.details.patient;
    reception::VisitDetails unused;
    reception::fillBlanks(p, unused);
    db::Transaction tx(c);
    // The discharged visit is locked as any edit of the admission locks it; being discharged is
    // why only its patient row is written.
    if (auto gone = lockAdmission(c, save.prNo, AdmissionSaveTitle)) return gone;
    if (auto refused = save.read.patient.holdAsRead(AdmissionSaveTitle, c)) return refused;
    updatePatient(c, save.pid, p);
    tx.commit();
    return std::nullopt;
}

std::optional<frame::Refusal> deleteAdmission(qint64 sno, db::Connection &c) {
    const auto opdPatient = [] {
        return frame::Refusal{{}, QStringLiteral("OPD patient cannot be deleted in this section."), QStringLiteral("OPD Patient")};
    };
    db::Transaction tx(c);
    const QVariant visit = c.scalar(QStringLiteral("select PRNO from PHistory where SNO = ?"), {sno});
    if (visit.isNull() || !visit.isValid()) return opdPatient();
    const QString prNo = visit.toString();
    // Before the reads: a charge being saved on the visit is waited for and removed with it.
    if (auto gone = lockAdmission(c, prNo, QStringLiteral("Delete"))) return gone;
    db::Result r = c.query(QStringLiteral("select PID, OPDEmerg, admitted from PHistory where SNO = ?"), {sno});
    if (!r.next() || r.value(1).toInt() == 0) return opdPatient();
    const qint64 pid = r.value(0).toLongLong();
    if (r.value(2).toInt() == int(AdmissionState::Discharged))
        return dischargedRefusal();
    if (c.scalar(QStringLiteral("select count(*) from AccTransactions where PRNO = ?"), {prNo}).toInt() > 0)
        return frame::Refusal{{}, PrNumberWithLedgerText, QStringLiteral("Delete")};
    c.execute(QStringLiteral("update Beds set PID = 0 where PID = ? and BedID in (select BedID from Admissions where PRNO = ?)"), {pid, prNo});
    c.execute(QStringLiteral("delete from Admissions where PRNO = ?"), {prNo});
    c.execute(QStringLiteral("delete from PAccount where PRNO = ?"), {prNo});
    c.execute(QStringLiteral("delete from BloodDonation where PRNO = ?"), {prNo});
    c.execute(QStringLiteral("delete from PHistory where SNO = ?"), {sno});
    c.execute(QStringLiteral("delete from Patients where PID = ? and not exists (select 1 from PHistory where PID = ?)"), {pid, pid});
    tx.commit();
    return std::nullopt;
}

}  // namespace inpatient
