#include "reception/visitsave.h"

#include <QHash>
#include <algorithm>

#include "frame/core/session.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "frame/ledger/opensession.h"
#include "frame/ledger/posting.h"
#include "platform/db/numbering.h"
#include "platform/db/transaction.h"
#include "reception/chargeposting.h"
#include "reception/visitnumbers.h"
#include "reception/workaccount.h"

namespace reception {

namespace {
std::function<void()> afterLedgerHook;
}

void fillBlanks(PatientDetails &p, VisitDetails &v) {
    for (QString *text : {&p.name, &p.gender, &p.address, &p.contact, &p.bloodGroup, &p.remarks, &p.cnic, &v.referredBy,
                          &v.bp, &v.weight, &v.age, &v.remarks, &v.attendantName, &v.attendantRelation,
                          &v.attendantGender, &v.attendantAge, &v.attendantContact})
        *text = text->trimmed();
    for (QString *text : {&p.address, &p.remarks, &v.referredBy, &v.bp, &v.weight, &v.age, &v.remarks,
                          &v.attendantName, &v.attendantRelation, &v.attendantAge})
        if (text->isEmpty()) *text = BlankText;
    for (QString *text : {&p.contact, &v.attendantContact})
        if (text->isEmpty()) *text = BlankContact;
    if (p.cnic.isEmpty()) p.cnic = BlankCnic;
    v.remarks = p.remarks;  // one remark, kept on the patient and on the visit
}

namespace {

const QVariantList patientValues(const PatientDetails &p) {
    return {p.name, p.gender, p.address, p.contact, p.bloodGroup, p.remarks, p.cnic};
}

qint64 insertPatient(db::Connection &c, const PatientDetails &p, const QDate &date) {
    QVariantList values = patientValues(p);
    values << date;
    return c.insertReturningKey(
        QStringLiteral("insert into Patients (PName, Gender, Address, PContactNo, BloodGroup, Remarks, CNIC, RDate) "
                       "values (?, ?, ?, ?, ?, ?, ?, ?)"),
        values, QStringLiteral("PID"));
}

void updatePatient(db::Connection &c, qint64 pid, const PatientDetails &p) {
    QVariantList values = patientValues(p);
    values << pid;
    c.execute(QStringLiteral("update Patients set PName = ?, Gender = ?, Address = ?, PContactNo = ?, BloodGroup = ?, "
                             "Remarks = ?, CNIC = ? where PID = ?"),
              values);
}

void writeVisitDetails(db::Connection &c, qint64 sno, qint64 pid, const VisitDetails &v) {
    c.execute(QStringLiteral("update PHistory set PID = ?, Refby = ?, EID = ?, DepID = ?, BP = ?, PWeight = ?, Age = ?, "
                             "Remarks = ?, AttendantName = ?, AttRelation = ?, AttGender = ?, AttAge = ?, AttContactNo = ?, "
                             "admitted = 0, admType = 0, TrtSNo = 0, TrtName = '..', TrtAmount = 0, VisitID = 0 where SNO = ?"),
              {pid, v.referredBy, v.consultant, v.department, v.bp, v.weight, v.age, v.remarks, v.attendantName,
               v.attendantRelation, v.attendantGender, v.attendantAge, v.attendantContact, sno});
}

struct LedgerLine {
    qint64 sno = 0;
    int head = 0;
    int session = 0;
};

QList<LedgerLine> consultationLedger(db::Connection &c, const QString &prNo, qint64 visitSno) {
    QList<LedgerLine> lines;
    db::Result r = c.query(QStringLiteral("select SNO, ActNo, SnID from PAccount where PRNO = ? and LOC = ? and RefNO = ? "
                                          "order by SNO"),
                           {prNo, frame::Loc::OpdConsultation, visitSno});
    while (r.next()) lines.append({r.value(0).toLongLong(), r.value(1).toInt(), r.value(2).toInt()});
    return lines;
}

// Ledger first, then the journal: the ledger's row order is the lines' order for the life of
// the visit (new heads after the saved ones), so a head keeps its journal serial at every save.
void writeConsultation(db::Connection &c, const SavedVisit &visit, const VisitDetails &details,
                       const QList<ConsultationLine> &lines, const QString &token, int openSession) {
    const frame::Session &s = frame::session();
    QList<LedgerLine> ledger = consultationLedger(c, visit.prNo, visit.sno);
    QHash<int, int> sessionOfHead;
    for (const ConsultationLine &line : lines) {
        auto saved = std::find_if(ledger.begin(), ledger.end(), [&](const LedgerLine &l) { return l.head == line.head; });
        if (saved != ledger.end() && saved->session != openSession) continue;  // a closed session's charge stays as charged
        if (saved == ledger.end())
            c.execute(QStringLiteral("insert into PAccount (LOC, RefNO, dat, Details, ActNo, RNDT, PRNO) values (?, ?, ?, ?, ?, ?, ?)"),
                      {frame::Loc::OpdConsultation, visit.sno, details.date, line.title, line.head, token, visit.prNo});
        c.execute(QStringLiteral("update PAccount set CODE = 'OPD', EID = ?, Amount = ?, Disc = ?, AmountIn = ?, AmtRec = ?, "
                                 "CompN = ?, UID = ?, SnID = ? where PRNO = ? and LOC = ? and RefNO = ? and ActNo = ?"),
                  {details.consultant, line.price.toVariant(), line.discount.toVariant(), line.net().toVariant(),
                   line.net().toVariant(), s.computerName, s.userId, openSession, visit.prNo, frame::Loc::OpdConsultation,
                   visit.sno, line.head});
        sessionOfHead.insert(line.head, openSession);
    }

    if (afterLedgerHook) afterLedgerHook();
    ledger = consultationLedger(c, visit.prNo, visit.sno);
    for (int serial = 1; serial <= ledger.size(); ++serial) {
        const int head = ledger[serial - 1].head;
        if (!sessionOfHead.contains(head)) continue;
        const ConsultationLine &line = *std::find_if(lines.begin(), lines.end(), [&](const auto &l) { return l.head == head; });
        const frame::TransactionParams shared =
            chargeLineParams(frame::Loc::OpdConsultation, visit.prNo, token, line.title + QStringLiteral("(PRNo: ") + visit.prNo + u')',
                             serial, sessionOfHead.value(head), QStringLiteral("..."));
        frame::UpdatePatTransactions(frame::makePair(shared, frame::CashAccount, head, line.net()), c);
    }
}

MaybeRefusal noSession() { return Refusal{NoSessionText, QStringLiteral("Session")}; }

}  // namespace

void setAfterLedgerHook(std::function<void()> hook) { afterLedgerHook = std::move(hook); }

namespace {

// Thrown out of a save's transaction, so that nothing it wrote stays.
struct RefusedSave {
    Refusal refusal;
};

// The lines are read inside the save's transaction; moveLines, when given, takes them to the
// PR number the visit was given.
VisitSaveResult insertNewVisit(PatientDetails patient, VisitDetails visit, const std::function<QList<ConsultationLine>()> &readLines,
                               const std::function<void(const QString &prNo)> &moveLines, const QString &voucherToken,
                               db::Connection &c) {
    fillBlanks(patient, visit);
    VisitSaveResult result;
    try {
        db::saveWithNumberRetry(c, [&] {
            const QList<ConsultationLine> lines = readLines();
            const int session = frame::openSession(frame::CashDesk::Reception, c);
            if (session == 0 && !lines.isEmpty()) {
                result.refusal = noSession();
                return;
            }
            SavedVisit saved;
            saved.pid = insertPatient(c, patient, visit.date);
            const VisitNumber number = takeVisitNumber(visit.date, c);
            saved.prNo = number.prNo;
            saved.sno = c.insertReturningKey(
                QStringLiteral("insert into PHistory (Mont, MSNO, PRNO, RgDate, RTime, OPDEmerg, admType) values (?, ?, ?, ?, ?, 0, 0)"),
                {number.mont, number.msno, number.prNo, visit.date, visit.time}, QStringLiteral("SNO"));
            if (moveLines) moveLines(saved.prNo);
            writeVisitDetails(c, saved.sno, saved.pid, visit);
            writeConsultation(c, saved, visit, lines, voucherToken, session);
            result.visit = saved;
        });
    } catch (const RefusedSave &refused) {
        return {refused.refusal, {}};
    }
    return result;
}

}  // namespace

VisitSaveResult saveNewVisit(PatientDetails patient, VisitDetails visit, const QList<ConsultationLine> &lines,
                             const QString &voucherToken, db::Connection &c) {
    return insertNewVisit(std::move(patient), std::move(visit), [&] { return lines; }, {}, voucherToken, c);
}

VisitSaveResult saveNewVisit(PatientDetails patient, VisitDetails visit, const ShownLines &shown, const QString &voucherToken,
                             db::Connection &c) {
    WorkAccount work(shown.computer, c);
    auto readLines = [&] {
        const QList<ConsultationLine> lines = work.consultationLines(shown.prNo);
        db::Money total;
        for (const ConsultationLine &line : lines) total += line.net();
        if (lines.size() != shown.count || total != shown.total)
            throw RefusedSave{{LinesNotOnScreenText, QStringLiteral("Save OPD")}};
        return lines;
    };
    auto moveLines = [&](const QString &prNo) {
        if (prNo != shown.prNo) work.renumber(shown.prNo, prNo);
    };
    return insertNewVisit(std::move(patient), std::move(visit), readLines, moveLines, voucherToken, c);
}

VisitSaveResult saveVisit(const SavedVisit &saved, PatientDetails patient, VisitDetails visit,
                          const QList<ConsultationLine> &lines, const QString &voucherToken, db::Connection &c) {
    fillBlanks(patient, visit);
    db::Transaction tx(c);
    const int session = frame::openSession(frame::CashDesk::Reception, c);
    if (session == 0) return {noSession(), saved};
    updatePatient(c, saved.pid, patient);
    writeVisitDetails(c, saved.sno, saved.pid, visit);
    writeConsultation(c, saved, visit, lines, voucherToken, session);
    tx.commit();
    return {std::nullopt, saved};
}

MaybeRefusal deleteVisit(const SavedVisit &saved, db::Connection &c) {
    db::Transaction tx(c);
    const QVariant emergency = c.scalar(QStringLiteral("select OPDEmerg from PHistory where SNO = ? and PRNO = ?"),
                                        {saved.sno, saved.prNo});
    if (!emergency.isValid()) return Refusal{QStringLiteral("The visit is not saved."), QStringLiteral("Delete")};
    if (emergency.toInt() == 1)
        return Refusal{QStringLiteral("Admission Section patient cannot be deleted in this section."),
                       QStringLiteral("Admitted Patient")};
    const int session = frame::openSession(frame::CashDesk::Reception, c);
    const QList<int> receptionCodes = {frame::Loc::OpdLaboratory, frame::Loc::OpdConsultation,
                                       frame::Loc::OpdSpecialDiagnostics, frame::Loc::OpdOtherCharges};
    const QVariant otherSession = c.scalar(
        QStringLiteral("select count(*) from PAccount where PRNO = ? and LOC in (3, 4, 7, 17) and coalesce(SnID, 0) <> ?"),
        {saved.prNo, session});
    if (otherSession.toInt() > 0)
        return Refusal{QStringLiteral("Cannot delete record of previous session."), QStringLiteral("Delete")};
    const QVariant results = c.scalar(
        QStringLiteral("select count(*) from LabTest inner join Lab on Lab.InvNo = LabTest.InvNo "
                       "where Lab.PRNO = ? and LabTest.Result is not null and LabTest.Result <> ''"),
        {saved.prNo});
    if (results.toInt() > 0)
        return Refusal{QStringLiteral("The test result is already entered. Cannot be deleted."), QStringLiteral("Delete")};

    for (int loc : receptionCodes) frame::VoidReceptionCharges(saved.prNo, loc, 0, c);
    c.execute(QStringLiteral("delete from PAccount where PRNO = ? and LOC in (3, 4, 7, 17)"), {saved.prNo});
    c.execute(QStringLiteral("delete from TestAlert where PRNO = ?"), {saved.prNo});
    c.execute(QStringLiteral("delete from LabTest where InvNo in (select InvNo from Lab where PRNO = ?)"), {saved.prNo});
    c.execute(QStringLiteral("delete from Lab where PRNO = ?"), {saved.prNo});
    c.execute(QStringLiteral("delete from PHistory where SNO = ?"), {saved.sno});
    c.execute(QStringLiteral("delete from Patients where PID = ? and not exists (select 1 from PHistory where PID = ?)"),
              {saved.pid, saved.pid});
    tx.commit();
    return std::nullopt;
}

}  // namespace reception
