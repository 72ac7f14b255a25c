#include "reception/visitsave.h"

#include <QHash>
#include <algorithm>

#include "frame/data/shownrecord.h"
#include "frame/data/tokens.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "frame/ledger/opensession.h"
#include "frame/ledger/posting.h"
#include "platform/db/bulkinsert.h"
#include "platform/db/numbering.h"
#include "platform/db/transaction.h"
#include "platform/db/writestogether.h"
#include "reception/chargeposting.h"
#include "reception/masters.h"
#include "reception/visitnumbers.h"
#include "reception/workaccount.h"

namespace reception {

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

// The visit's row with its details, under the number just taken.
qint64 insertVisit(db::Connection &c, const VisitNumber &number, qint64 pid, const VisitDetails &v) {
    return c.insertReturningKey(
        QStringLiteral("insert into PHistory (Mont, MSNO, PRNO, RgDate, RTime, OPDEmerg, PID, Refby, EID, DepID, BP, PWeight, Age, Remarks, "
                       "AttendantName, AttRelation, AttGender, AttAge, AttContactNo, admitted, admType, TrtSNo, TrtName, TrtAmount, VisitID) "
                       "values (?, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, '..', 0, 0)"),
        {number.mont, number.msno, number.prNo, v.date, v.time, pid, v.referredBy, v.consultant, v.department, v.bp, v.weight, v.age, v.remarks,
         v.attendantName, v.attendantRelation, v.attendantGender, v.attendantAge, v.attendantContact},
        QStringLiteral("SNO"));
}

QString consultationNarration(const ConsultationLine &line, const QString &prNo) { return line.title + QStringLiteral("(PRNo: ") + prNo + u')'; }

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
void writeConsultation(db::Connection &c, const SavedVisit &visit, const VisitDetails &details, const QList<ConsultationLine> &lines,
                       int openSession, const frame::SaveContext &ctx) {
    QList<LedgerLine> ledger = consultationLedger(c, visit.prNo, visit.sno);
    QHash<int, int> sessionOfHead;
    for (const ConsultationLine &line : lines) {
        auto saved = std::find_if(ledger.begin(), ledger.end(), [&](const LedgerLine &l) { return l.head == line.head; });
        if (saved != ledger.end() && saved->session != openSession) continue;  // a closed session's charge stays as charged
        if (saved == ledger.end())
            c.execute(QStringLiteral("insert into PAccount (LOC, RefNO, dat, Details, ActNo, RNDT, PRNO) values (?, ?, ?, ?, ?, ?, ?)"),
                      {frame::Loc::OpdConsultation, visit.sno, details.date, line.title, line.head, visit.token, visit.prNo});
        c.execute(QStringLiteral("update PAccount set CODE = 'OPD', EID = ?, Amount = ?, Disc = ?, AmountIn = ?, AmtRec = ?, "
                                 "CompN = ?, UID = ?, SnID = ? where PRNO = ? and LOC = ? and RefNO = ? and ActNo = ?"),
                  {details.consultant, line.price.toVariant(), line.discount.toVariant(), line.net().toVariant(),
                   line.net().toVariant(), ctx.desk, ctx.userId, openSession, visit.prNo, frame::Loc::OpdConsultation,
                   visit.sno, line.head});
        sessionOfHead.insert(line.head, openSession);
    }

    ledger = consultationLedger(c, visit.prNo, visit.sno);
    for (int serial = 1; serial <= ledger.size(); ++serial) {
        const int head = ledger[serial - 1].head;
        if (!sessionOfHead.contains(head)) continue;
        const ConsultationLine &line = *std::find_if(lines.begin(), lines.end(), [&](const auto &l) { return l.head == head; });
        const frame::TransactionParams shared = chargeLineParams(ctx, frame::Loc::OpdConsultation, visit.prNo, visit.token,
                                                                 consultationNarration(line, visit.prNo), serial, sessionOfHead.value(head),
                                                                 QStringLiteral("..."));
        frame::UpdatePatTransactions(frame::makePair(shared, frame::CashAccount, head, line.net()), c);
    }
}

// A new visit has no ledger yet: each line is one ledger row of the open session, and its
// journal serial is its place among them. Its voucher token was drawn for it, so no journal line
// carries it yet: the pairs are appended (rewriting them would find nothing), all rows of each
// table in one statement.
void writeNewConsultation(db::Connection &c, const SavedVisit &visit, const VisitDetails &details, const QList<ConsultationLine> &lines,
                          int openSession, const frame::SaveContext &ctx) {
    using db::Type;
    static const QList<db::BulkColumn> ledgerColumns{
        {"LOC", Type::Integer},    {"RefNO", Type::Integer}, {"dat", Type::Date},       {"Details", Type::Text}, {"ActNo", Type::Integer},
        {"RNDT", Type::Text},      {"PRNO", Type::Text},     {"CODE", Type::Text},      {"EID", Type::Integer},  {"Amount", Type::Money},
        {"Disc", Type::Money},     {"AmountIn", Type::Money}, {"AmtRec", Type::Money},  {"CompN", Type::Text},   {"UID", Type::Integer},
        {"SnID", Type::Integer}};
    QList<QVariantList> ledger;
    QList<frame::TransactionPair> journal;
    for (const ConsultationLine &line : lines) {
        ledger << QVariantList{frame::Loc::OpdConsultation, visit.sno, details.date, line.title, line.head, visit.token, visit.prNo,
                               QStringLiteral("OPD"), details.consultant, line.price.toVariant(), line.discount.toVariant(),
                               line.net().toVariant(), line.net().toVariant(), ctx.desk, ctx.userId, openSession};
        const frame::TransactionParams shared =
            chargeLineParams(ctx, frame::Loc::OpdConsultation, visit.prNo, visit.token, consultationNarration(line, visit.prNo),
                             int(journal.size()) + 1, openSession, QStringLiteral("..."));
        journal << frame::makePair(shared, frame::CashAccount, line.head, line.net());
    }
    if (ledger.isEmpty()) return;
    db::insertRows(c, QStringLiteral("PAccount"), ledgerColumns, ledger);
    frame::AddTransactions(journal, c);
}

// A new visit's rows written under its stand-in number take the number it keeps: the visit,
// its ledger lines, and its journal lines (PR number, party number and narration).
// They go to the server at once: other desks' new visits of the month wait from the number
// to this save's commit.
void renumberNewVisit(db::Connection &c, const SavedVisit &visit, const VisitNumber &standIn, const VisitNumber &number, bool hasLines) {
    QList<db::Statement> writes{
        {QStringLiteral("update PHistory set Mont = ?, MSNO = ?, PRNO = ? where SNO = ?"), {number.mont, number.msno, number.prNo, visit.sno}}};
    if (hasLines)
        writes << db::Statement{QStringLiteral("update PAccount set PRNO = ? where PRNO = ?"), {number.prNo, standIn.prNo}}
               << db::Statement{QStringLiteral("update AccTransactions set PRNo = ?, PerID = ?, Description = replace(Description, ?, ?) "
                                               "where RNDT = ? and PRNo = ?"),
                                {number.prNo, partyNumber(number.prNo), standIn.prNo, number.prNo, visit.token, standIn.prNo}};
    db::executeTogether(c, writes);
}

Refusal noSession() { return Refusal{{}, NoSessionText, QStringLiteral("Session")}; }

// The columns the visit's save writes from what the desk shows, with the captions it shows them under.
frame::RecordShape visitShape(qint64 sno) {
    return {QStringLiteral("PHistory"),
            QStringLiteral("SNO = ?"),
            {sno},
            {{QStringLiteral("PID"), QStringLiteral("Patient ID")},
             {QStringLiteral("Refby"), QStringLiteral("Refered by")},
             {QStringLiteral("DepID"), QStringLiteral("Department")},
             {QStringLiteral("EID"), QStringLiteral("Consultant")},
             {QStringLiteral("BP"), QStringLiteral("B. P.")},
             {QStringLiteral("PWeight"), QStringLiteral("Weight")},
             {QStringLiteral("Age"), QStringLiteral("Age")},
             {QStringLiteral("Remarks"), QStringLiteral("Remarks")},
             {QStringLiteral("AttendantName"), QStringLiteral("Att: Name")},
             {QStringLiteral("AttGender"), QStringLiteral("Att: Gender")},
             {QStringLiteral("AttAge"), QStringLiteral("Att: Age")},
             {QStringLiteral("AttContactNo"), QStringLiteral("Att: Contact #")},
             {QStringLiteral("AttRelation"), QStringLiteral("Att: Relation")},
             {QStringLiteral("admitted"), QStringLiteral("Admit Status")}},
            {},
            {}};
}

// The visit's patient, found through the visit: the screen knows only the visit's number when
// it takes its read.
frame::RecordShape patientShape(qint64 sno) {
    return {QStringLiteral("Patients"),
            QStringLiteral("PID = (select PID from PHistory where SNO = ?)"),
            {sno},
            patientFields(),
            {},
            {}};
}

// Both rows held, visit then patient as every desk locks them, and compared as one record.
std::optional<Refusal> changedSinceRead(const VisitRead &read, const QString &prNo, db::Connection &c) {
    const frame::RecordCheck visit = read.visit.hold(c);
    const frame::RecordCheck patient = read.patient.hold(c);
    frame::RecordCheck both;
    if (visit.state == frame::RecordState::Gone || patient.state == frame::RecordState::Gone) {
        both.state = frame::RecordState::Gone;
    } else if (visit.state == frame::RecordState::Changed || patient.state == frame::RecordState::Changed) {
        both.state = frame::RecordState::Changed;
        both.captions = patient.captions + visit.captions;
        both.captions.removeDuplicates();  // the remark is kept on both
    }
    return frame::recordRefusal(both, QStringLiteral("Visit ") + prNo, QStringLiteral("Save"));
}

// The visit's consultation rows as stored now, as a desk reads them.
QList<ReadCharge> storedConsultation(const QString &prNo, db::Connection &c) {
    QList<ConsultationLine> lines;
    db::Result r = c.query(QStringLiteral("select ActNo, Amount, Disc, SnID from PAccount where PRNO = ? and LOC = ?"),
                           {prNo, frame::Loc::OpdConsultation});
    while (r.next())
        lines.append({r.value(0).toInt(), {}, db::Money::fromVariant(r.value(1)), db::Money::fromVariant(r.value(2)), r.value(3).toInt()});
    return readConsultation(lines);
}

// The reports give a doctor the charges of his visits, whichever desk wrote them: the visit's
// charge rows name the consultant it was saved with.
void moveChargesToConsultant(const QString &prNo, int consultant, db::Connection &c) {
    c.execute(QStringLiteral("update PAccount set EID = ? where PRNO = ? and LOC in (?, ?, ?, ?) and (EID is null or EID <> ?)"),
              {consultant, prNo, frame::Loc::OpdLaboratory, frame::Loc::OpdConsultation, frame::Loc::OpdSpecialDiagnostics,
               frame::Loc::OpdOtherCharges, consultant});
}

// The lines on screen as the save reads them: the work lines under the PR number shown, as
// many and adding up to what the grid shows.
std::optional<QList<ConsultationLine>> linesOnScreen(const ShownLines &shown, db::Connection &c) {
    const QList<ConsultationLine> lines = WorkAccount(shown.computer, c).consultationLines(shown.prNo);
    db::Money total;
    for (const ConsultationLine &line : lines) total += line.net();
    if (lines.size() != shown.count || total != shown.total) return std::nullopt;
    return lines;
}

}  // namespace

QList<frame::RecordField> patientFields() {
    return {{QStringLiteral("PName"), QStringLiteral("Name")},
            {QStringLiteral("Gender"), QStringLiteral("Gender")},
            {QStringLiteral("Address"), QStringLiteral("Address")},
            {QStringLiteral("PContactNo"), QStringLiteral("Contact #")},
            {QStringLiteral("BloodGroup"), QStringLiteral("Blood Group")},
            {QStringLiteral("Remarks"), QStringLiteral("Remarks")},
            {QStringLiteral("CNIC"), QStringLiteral("CNIC #")}};
}

QList<frame::NamedRecord> visitMasters(const VisitDetails &v) {
    // The consultant is the staff model's employee, which the reception cannot see: found among
    // the registered masters.
    return {frame::namedAsShown(departmentTable(), {v.department}, frame::Shown::as(v.departmentName),
                                frame::shownRecord(QStringLiteral("Department"), v.department, v.departmentName), QStringLiteral("Combo4")),
            frame::namedAsShown(QStringLiteral("Staff"), {v.consultant}, frame::Shown::as(v.consultantName),
                                frame::shownRecord(QStringLiteral("Consultant"), v.consultant, v.consultantName), QStringLiteral("Combo5"))};
}

VisitRead readVisit(qint64 sno, db::Connection &c) {
    VisitRead read;
    read.visit = frame::RecordRead::of(visitShape(sno), c);
    read.patient = frame::RecordRead::of(patientShape(sno), c);
    return read;
}

frame::SaveOutcome<SavedVisit> saveNewVisit(const NewVisit &typed, const frame::SaveContext &ctx, db::Connection &c) {
    PatientDetails patient = typed.patient;
    VisitDetails visit = typed.visit;
    fillBlanks(patient, visit);
    frame::SaveOutcome<SavedVisit> outcome;
    // The retry takes a new number should two desks still meet on it.
    db::saveWithNumberRetry(c, [&] {
        outcome = {};
        // Everything that needs no number first.
        QList<ConsultationLine> lines = typed.lines;
        if (typed.shown) {
            const std::optional<QList<ConsultationLine>> shown = linesOnScreen(*typed.shown, c);
            if (!shown) {
                outcome = Refusal{{}, LinesNotOnScreenText, QStringLiteral("Save OPD")};
                return;
            }
            lines = *shown;
        }
        const int session = ctx.openSession(c);
        if (session == 0 && !lines.isEmpty()) {
            outcome = noSession();
            return;
        }
        if (std::optional<Refusal> refused = frame::holdNamed(visitMasters(visit), QStringLiteral("Save OPD"), c)) {
            outcome = *refused;
            return;
        }
        SavedVisit saved;
        saved.token = frame::MakeRndt(c, 20, QStringLiteral("AccTransactions"), QStringLiteral("PAccount"));
        saved.pid = insertPatient(c, patient, visit.date);
        // Every row under a stand-in number first: another desk's new visit waits from the number
        // to this save's commit, so the number is the last step and rewrites only a few rows.
        const VisitNumber standIn = standInVisitNumber(saved.token);
        saved.prNo = standIn.prNo;
        saved.sno = insertVisit(c, standIn, saved.pid, visit);
        writeNewConsultation(c, saved, visit, lines, session, ctx);

        const VisitNumber number = takeVisitNumber(visit.date, c);
        renumberNewVisit(c, saved, standIn, number, !lines.isEmpty());
        saved.prNo = number.prNo;
        if (typed.shown && saved.prNo != typed.shown->prNo) WorkAccount(typed.shown->computer, c).renumber(typed.shown->prNo, saved.prNo);
        outcome = saved;
    });
    return outcome;
}

QList<ReadCharge> readConsultation(const QList<ConsultationLine> &lines) {
    QList<ReadCharge> read;
    for (const ConsultationLine &line : lines) read << ReadCharge{QString::number(line.head), line.price, line.discount, line.session};
    return read;
}

frame::SaveOutcome<SavedVisit> saveVisit(const VisitEdit &edit, const frame::SaveContext &ctx, db::Connection &c) {
    PatientDetails patient = edit.patient;
    VisitDetails visit = edit.visit;
    fillBlanks(patient, visit);
    db::Transaction tx(c);
    const int session = ctx.openSession(c);
    if (session == 0) return noSession();
    SavedVisit saved = edit.saved;
    if (saved.token.isEmpty()) saved.token = frame::MakeRndt(c, 20, QStringLiteral("AccTransactions"), QStringLiteral("PAccount"));
    // The charge desks lock the visit's row too: a save here and a charge save there take turns,
    // each reading what the other left.
    if (!lockVisit(saved.prNo, c)) return visitGone(saved.prNo, QStringLiteral("Save"));
    if (std::optional<Refusal> refused = frame::holdNamed(visitMasters(visit), QStringLiteral("Save"), c)) return *refused;
    if (std::optional<Refusal> refused = changedSinceRead(edit.record, saved.prNo, c)) return *refused;
    if (edit.read) {
        const QList<ReadCharge> stored = storedConsultation(saved.prNo, c);
        if (stored.size() != edit.read->size() || !chargesAsRead(*edit.read, stored))
            return chargesChangedElsewhere();
    }
    updatePatient(c, saved.pid, patient);
    writeVisitDetails(c, saved.sno, saved.pid, visit);
    writeConsultation(c, saved, visit, edit.lines, session, ctx);
    moveChargesToConsultant(saved.prNo, visit.consultant, c);
    tx.commit();
    return saved;
}

std::optional<Refusal> deleteVisit(const SavedVisit &saved, const frame::SaveContext &ctx, db::Connection &c) {
    db::Transaction tx(c);
    // Held before anything is read: a charge saved meanwhile at another desk is either deleted
    // with the visit or waits and finds it gone, never left as rows of no visit.
    if (!lockVisit(saved.prNo, c)) return visitGone(saved.prNo, QStringLiteral("Delete"));
    const QVariant emergency = c.scalar(QStringLiteral("select OPDEmerg from PHistory where SNO = ? and PRNO = ?"),
                                        {saved.sno, saved.prNo});
    if (!emergency.isValid()) return visitGone(saved.prNo, QStringLiteral("Delete"));
    if (emergency.toInt() == 1)
        return Refusal{{}, QStringLiteral("Admission Section patient cannot be deleted in this section."),
                       QStringLiteral("Admitted Patient")};
    const int session = ctx.openSession(c);
    const QList<int> receptionCodes = {frame::Loc::OpdLaboratory, frame::Loc::OpdConsultation,
                                       frame::Loc::OpdSpecialDiagnostics, frame::Loc::OpdOtherCharges};
    const QVariant otherSession = c.scalar(
        QStringLiteral("select count(*) from PAccount where PRNO = ? and LOC in (3, 4, 7, 17) and coalesce(SnID, 0) <> ?"),
        {saved.prNo, session});
    if (otherSession.toInt() > 0)
        return Refusal{{}, QStringLiteral("Cannot delete record of previous session."), QStringLiteral("Delete")};
    const QVariant results = c.scalar(
        QStringLiteral("select count(*) from LabTest inner join Lab on Lab.InvNo = LabTest.InvNo "
                       "where Lab.PRNO = ? and coalesce(LabTest.TrackR, 0) > 0"),
        {saved.prNo});
    if (results.toInt() > 0)
        return Refusal{{}, QStringLiteral("The test result is already entered. Cannot be deleted."), QStringLiteral("Delete")};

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
