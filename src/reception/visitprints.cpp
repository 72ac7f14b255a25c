/*
 * Turns a stored visit into a report request: a layout, the SQL for its rows and the captions for
 * its labels. Each public print method first looks the visit up through PatientStore and gives
 * nullopt when it is not found; a visit without charges still gives a request. The slip and the
 * normal receipt share visitCaptions and the doctor block, while the small receipts set their own
 * few captions. Nothing is printed here: the caller gets the request to show.
 */
#include "reception/visitprints.h"

#include "frame/ledger/locationcodes.h"
#include "reports/reception/rptParchi1.h"
#include "reports/reception/rptParchi2.h"
#include "reports/reception/rptParchi3.h"

namespace reception {

namespace {

const QString DateFormat = QStringLiteral("dd-MMM-yyyy");

// The visit's date and registration time, as the slip prints it.
QString slipDate(const VisitDetails &v) {
    // Two spaces part date and 24-hour time, as in "05-Jan-2016  14:30:00".
    return v.date.toString(DateFormat) + QStringLiteral("  ") + v.time.toString(QStringLiteral("hh:mm:ss"));
}

}  // namespace

QString receiptDate(const VisitDetails &v) { return v.date.toString(DateFormat) + u'(' + visitTimeText(v.time) + u')'; }

QMap<QString, QString> visitCaptions(const VisitRecord &r) {
    // The keys are control names in the layouts and must match them. LbPhNo carries the PR number,
    // and LbBlood joins pressure and group: "120/80" with "B+ " gives "120/80 (B+)".
    return {{QStringLiteral("LbName"), r.patient.name},
            {QStringLiteral("LbAge"), r.visit.age},
            {QStringLiteral("LbRef"), r.visit.referredBy},
            {QStringLiteral("LbAddress"), r.patient.address},
            {QStringLiteral("LbDate"), slipDate(r.visit)},
            {QStringLiteral("LbGender"), r.patient.gender},
            {QStringLiteral("LbConsult"), r.consultantName},
            {QStringLiteral("LbPhNo"), r.saved.prNo},
            {QStringLiteral("LbWt"), r.visit.weight},
            {QStringLiteral("LbDep"), r.departmentName},
            {QStringLiteral("LbBlood"), r.visit.bp + QStringLiteral(" (") + r.patient.bloodGroup.trimmed() + u')'}};
}

namespace {

// Fills the doctor block, hides its frames when the switch is off, and leaves it as laid
// out when the switch is unset.
void applyDoctorBlock(reports::ReportRequest &request, const DoctorBlock &doctor, const QStringList &frames) {
    // hidden and shown are tested separately: with neither set, both the frames and the captions
    // stay as the layout has them.
    if (doctor.hidden)
        for (const QString &frame : frames) request.layout.control(frame).visible = false;
    if (!doctor.shown) return;
    // The label numbers do not follow the order of the block: the name goes to Label4, above title
    // and degree in 2 and 3.
    request.captions.insert(QStringLiteral("Label4"), doctor.name);
    request.captions.insert(QStringLiteral("Label2"), doctor.title);
    request.captions.insert(QStringLiteral("Label3"), doctor.degree);
    request.captions.insert(QStringLiteral("Label10"), doctor.registration);
    request.captions.insert(QStringLiteral("Label11"), doctor.location);
}

}  // namespace

// The connection is held by reference, here and for the doctor block's store, so it must outlive
// this object.
VisitPrints::VisitPrints(QString computerName, db::Connection &connection)
    : m_computer(std::move(computerName)), m_connection(connection), m_patients(connection) {}

DoctorBlock VisitPrints::doctorBlock(qint64 consultant) { return DoctorBlockStore(m_connection).printedBlock(consultant); }

std::optional<reports::ReportRequest> VisitPrints::visitSlip(qint64 sno, bool heading) {
    return slipOf(m_patients.outPatientVisit(sno), heading);
}

std::optional<reports::ReportRequest> VisitPrints::visitSlip(const QString &prNo, bool heading) {
    return slipOf(m_patients.visitByPrNumber(prNo), heading);
}

// Both visitSlip overloads end here, so a visit found by serial or by PR number gets the same
// slip. The notes are selected by the record's own PR number.
std::optional<reports::ReportRequest> VisitPrints::slipOf(const std::optional<VisitRecord> &visit, bool heading) {
    if (!visit) return std::nullopt;
    reports::ReportRequest request{reports::rptParchi1(),
                                   {QStringLiteral("select History, Medicine, Advice, Tests from PHistory where PRNO = ?"),
                                    {visit->saved.prNo}},
                                   visitCaptions(*visit)};
    request.heading = request.logo = heading;
    // The frames to hide are named per layout: three on the slip, one on the normal receipt.
    applyDoctorBlock(request, doctorBlock(visit->visit.consultant),
                     {QStringLiteral("Shape2"), QStringLiteral("Line32"), QStringLiteral("Shape7")});
    return request;
}

// The left join keeps a charge whose head has no row in AccTitles; coalesce then prints the text
// stored with the charge. Rows come in the order they were saved.
std::optional<reports::ReportRequest> VisitPrints::consultationReceipt(qint64 sno, ReceiptSize size, bool heading) {
    const std::optional<VisitRecord> visit = m_patients.outPatientVisit(sno);
    if (!visit) return std::nullopt;
    // The lines as saved: what the ledger, the statement and the session's cash hold.
    // Each under its head's title, as the grid shows it.
    const db::Statement lines{QStringLiteral("select coalesce(t.account_title, a.Details) as AccTitle, a.AmountIn as Net from PAccount a "
                                             "left join AccTitles t on t.AccTID = a.ActNo where a.PRNO = ? and a.LOC = ? order by a.SNO"),
                              {visit->saved.prNo, frame::Loc::OpdConsultation}};
    reports::ReportRequest request;
    if (size == ReceiptSize::Normal) {
        request = {reports::rptParchi2(), lines, visitCaptions(*visit)};
        // Must follow visitCaptions: insert replaces the slip's date, already under LbDate, with
        // the receipt's form.
        request.captions.insert(QStringLiteral("LbDate"), receiptDate(visit->visit));
        // The bed is looked up by patient, not by visit.
        request.captions.insert(QStringLiteral("Label23"), m_patients.bedLocation(visit->saved.pid));
        applyDoctorBlock(request, doctorBlock(visit->visit.consultant), {QStringLiteral("Shape6")});
    } else {
        // The small layout gets no doctor block, and its PR number goes under LbPrNo, not LbPhNo.
        request = {reports::rptParchi3(), lines,
                   {{QStringLiteral("LbName"), visit->patient.name},
                    {QStringLiteral("LbPrNo"), visit->saved.prNo},
                    {QStringLiteral("LbDate"), receiptDate(visit->visit)},
                    {QStringLiteral("LbConsult"), visit->consultantName},
                    {QStringLiteral("LbDep"), visit->departmentName}}};
    }
    // Set after the branches, since each assigns a whole new request and would discard flags set
    // earlier.
    request.heading = request.logo = heading;
    return request;
}

std::optional<reports::ReportRequest> VisitPrints::otherChargeReceipt(qint64 sno, bool heading) {
    const std::optional<VisitRecord> visit = m_patients.outPatientVisit(sno);
    if (!visit) return std::nullopt;
    // Shares the small layout with the consultation receipt, so the received amount is also named
    // Net. The date is printed without the time.
    reports::ReportRequest request{reports::rptParchi3(),
                                   {QStringLiteral("select Details, AmtRec as Net from PAccount where PRNO = ? and LOC = ? order by SNO"),
                                    {visit->saved.prNo, frame::Loc::OpdOtherCharges}},
                                   {{QStringLiteral("LbName"), visit->patient.name},
                                    {QStringLiteral("LbPrNo"), visit->saved.prNo},
                                    {QStringLiteral("LbDate"), visit->visit.date.toString(DateFormat)},
                                    {QStringLiteral("LbConsult"), visit->consultantName},
                                    {QStringLiteral("LbDep"), visit->departmentName}}};
    request.heading = request.logo = heading;
    return request;
}

}  // namespace reception
