/*
 * Builds the statements, single-row reads and report requests behind the admission status screen.
 * Screen lists and their printed twins are kept as pairs of statements: both visit lists take
 * their condition from listConditions, so the print holds the rows the screen shows. Most
 * functions only return a statement with its bound values and leave running it to the caller; the
 * visit, donor and stay reads query the connection themselves. The two patient records go through
 * patientRecord, which adds the patient block and the consultant's heading to a layout. No state
 * is kept between calls.
 */
#include "inpatient/admissionstatus.h"

#include <QLocale>

#include "inpatient/staystore.h"
#include "inpatient/reportday.h"
#include "platform/db/dialect.h"
#include "platform/db/like.h"
#include "reception/doctorblock.h"
#include "reception/patientstore.h"
#include "reception/visitprints.h"
#include "reports/inpatient/rptPatSpDg.h"
#include "reports/inpatient/rptPatTest.h"
#include "reports/inpatient/rptPatientAdmnStat.h"

namespace inpatient {

namespace {

// Bound as PAccount.LOC by both special diagnostics statements, so that the screen and the print
// pick the same rows.
constexpr int SpecialDiagnosticsLocation = 7;

// A where clause and its values, which must stay in the order of the placeholders in the text.
struct Conditions {
    QString where;
    QVariantList params;
};

// The dates mean different days by option: Registered and Admitted look at RgDate, Discharged at
// DischargeDate. Admitted takes every non-zero state, so discharged patients are in it too: a
// visit registered on the 3rd and discharged on the 5th is listed under Admitted for the 1st to
// the 4th, and under Discharged only when the range holds the 5th.
Conditions listConditions(db::Backend backend, const StatusListFilter &f) {
    Conditions c;
    switch (f.option) {
    case StatusOption::Registered: c.where = QStringLiteral("RgDate between ? and ? and Admitted = 0"); break;
    case StatusOption::Admitted: c.where = QStringLiteral("RgDate between ? and ? and Admitted <> 0"); break;
    case StatusOption::Discharged: c.where = QStringLiteral("DischargeDate between ? and ? and Admitted = 2"); break;
    }
    // The two days come first because each option's text opens with their placeholders; the name's
    // value follows, as its condition does.
    c.params << f.from << f.to;
    const QString name = f.name.trimmed();
    // A name of blanks only adds no condition, so the whole range is listed.
    if (!name.isEmpty()) {
        c.where += QStringLiteral(" and ") + db::likeContainsCondition(backend, QStringLiteral("PName"));
        c.params << db::likeContains(name);
    }
    return c;
}

// Whatever is neither 0 nor 1, a null included, falls to the else and reads 'Discharged'.
constexpr auto kAdmitStatus = "case Admitted when 0 then 'OPD' when 1 then 'Admitted' else 'Discharged' end";

QString suffix(StatusOption o) {
    switch (o) {
    case StatusOption::Registered: return QStringLiteral(" (OPD)");
    case StatusOption::Admitted: return QStringLiteral(" (Admitted)");
    case StatusOption::Discharged: return QStringLiteral(" (Discharged)");
    }
    return {};
}

// Keys are put in lower case, so callers must look up "prno", not "PRNo", whatever case the
// database reports. Of two columns whose names differ only by case the later one wins.
std::optional<QVariantMap> firstRow(db::Result r) {
    if (!r.next()) return std::nullopt;
    QVariantMap row;
    for (int i = 0; i < r.columnCount(); ++i) row.insert(r.columnName(i).toLower(), r.value(i));
    return row;
}

// The consultant's heading lines, or the heading frame left out, as Info row 5 says.
std::optional<reports::ReportRequest> patientRecord(report::Layout layout, const db::Statement &rows, const QString &prNo,
                                                    db::Connection &c) {
    reception::PatientStore patients(c);
    // Without a visit there is no patient block to print, so the caller gets nullopt rather than a
    // report with empty captions.
    const std::optional<reception::VisitRecord> visit = patients.visitByPrNumber(prNo);
    if (!visit) return std::nullopt;
    reports::ReportRequest request{std::move(layout), rows, reception::visitCaptions(*visit)};
    const reception::DoctorBlock doctor = reception::DoctorBlockStore(c).printedBlock(visit->visit.consultant);
    if (!doctor.shown) {
        // The frame and the five labels which the other branch fills. A heading label added to one
        // branch belongs in the other too, or it would stay on the page when the heading is left
        // out.
        for (const QString &name : {QStringLiteral("Shape6"), QStringLiteral("Label4"), QStringLiteral("Label2"), QStringLiteral("Label3"),
                                    QStringLiteral("Label10"), QStringLiteral("Label11")})
            request.layout.control(name).visible = false;
    } else {
        request.captions.insert(QStringLiteral("Label4"), doctor.name);
        request.captions.insert(QStringLiteral("Label2"), doctor.title);
        request.captions.insert(QStringLiteral("Label3"), doctor.degree);
        request.captions.insert(QStringLiteral("Label10"), doctor.registration);
        request.captions.insert(QStringLiteral("Label11"), doctor.location);
    }
    return request;
}

}  // namespace

// The four pieces go in with a single arg call, which replaces them in one pass, so a percent sign
// inside an inserted piece is not taken for a placeholder. The name searched for is never part of
// the text; it travels in the parameters.
db::Statement AdmissionStatus::patientList(const StatusListFilter &filter, db::Connection &c) {
    const db::Backend b = c.backend();
    const Conditions w = listConditions(b, filter);
    return {QStringLiteral("select SNO, MSNO, PRNo, PID, PName, Gender, Address, PContactNo, EmpName as Consultant, %1 as Dated, "
                           "%2 as DischDate, %3 as \"Admit Status\" from QPatientRecord where %4 order by SNO")
                .arg(db::dialect::dayMonthYear(b, QStringLiteral("RgDate")), db::dialect::dayMonthYear(b, QStringLiteral("DischargeDate")),
                     QLatin1String(kAdmitStatus), w.where),
            w.params};
}

// The row number runs over the same order as the rows, so SrNo counts 1, 2, 3 down the page; the
// two orders must be changed together.
db::Statement AdmissionStatus::patientListPrint(const StatusListFilter &filter, db::Connection &c) {
    const Conditions w = listConditions(c.backend(), filter);
    return {QStringLiteral("select row_number() over (order by SNO) as SrNo, RgDate, PRNo, PID, PName, Gender, PContactNo, "
                           "%1 as \"Admit Status\", DischargeDate from QPatientRecord where %2 order by SNO")
                .arg(QLatin1String(kAdmitStatus), w.where),
            w.params};
}

QString AdmissionStatus::listCaption(const StatusListFilter &f) {
    return QStringLiteral("From Date : ") + dayText(f.from) + QStringLiteral("  To : ") + dayText(f.to) + suffix(f.option);
}

// `today` is only printed as the reporting date; the rows depend on the filter alone.
reports::ReportRequest AdmissionStatus::patientListReport(const StatusListFilter &filter, const QDate &today, db::Connection &c) {
    return {reports::rptPatientAdmnStat(), patientListPrint(filter, c),
            {{QStringLiteral("lblDate"), QStringLiteral("Reporting Date: ") + dayText(today)},
             {QStringLiteral("lblCaption"), listCaption(filter)}}};
}

std::optional<QVariantMap> AdmissionStatus::visit(qint64 sno, db::Connection &c) {
    return firstRow(c.query(QStringLiteral("select * from QPatientRecord where SNO = ?"), {sno}));
}

// Expects one visit to a PR number: no order is given and only the first row is read.
std::optional<QVariantMap> AdmissionStatus::visitOf(const QString &prNo, db::Connection &c) {
    return firstRow(c.query(QStringLiteral("select * from QPatientRecord where PRNo = ?"), {prNo}));
}

QStringList AdmissionStatus::bloodDonors(const QString &prNo, db::Connection &c) {
    QStringList names;
    db::Result r = c.query(QStringLiteral("select DName from BloodDonation where PRNO = ? order by SNO"), {prNo});
    while (r.next()) names << r.value(0).toString();
    return names;
}

// Left joins keep a stay listed, with empty names, when its room type, room or bed row no longer
// exists. A room is matched on its type and number together, a bed on its id alone.
db::Statement AdmissionStatus::stays(const QString &prNo) {
    return {QStringLiteral("select a.SNO, a.RTID, t.RoomType, a.RoomID, r.RoomName, a.BedID, b.BedRefName, a.FDate, a.TDate, a.PRNO, "
                           "a.Dys, a.Rate, a.Disc, a.Net, a.TAmount from Admissions a "
                           "left join RoomTypes t on t.RTID = a.RTID "
                           "left join Rooms r on r.RTID = a.RTID and r.RoomID = a.RoomID "
                           "left join Beds b on b.BedID = a.BedID where a.PRNO = ? order by a.SNO"),
            {prNo}};
}

// Reads the stored stays first and then passes them through countedOn for the day, so the figures
// may differ from those stays() gives.
frame::RowSet AdmissionStatus::staysOn(const QString &prNo, const QDate &today, db::Connection &c) {
    return StayStore(c).countedOn(frame::readRowSet(stays(prNo), c), prNo, today);
}

db::Statement AdmissionStatus::labTests(const QString &prNo) {
    return {QStringLiteral("select InvNo, TSNO, TName, HEADING, DES, Result from QLabTest where PRNO = ? order by InvNo, TSNO, NSNO"), {prNo}};
}

db::Statement AdmissionStatus::labTestsPrint(const QString &prNo) {
    return {QStringLiteral("select row_number() over (order by InvNo, TSNO, NSNO) as SrNo, InvNo, Dat, TName, HEADING, DES, Result "
                           "from QLabTest where PRNO = ? order by InvNo, TSNO, NSNO"),
            {prNo}};
}

// Sorted by the stored date, not by the formatted Dated column: as day-first text, 1 March would
// come before 15 February.
db::Statement AdmissionStatus::specialDiagnostics(const QString &prNo, db::Connection &c) {
    return {QStringLiteral("select SNO, %1 as Dated, Details from PAccount where PRNO = ? and LOC = ? order by dat, SNO")
                .arg(db::dialect::dayMonthYear(c.backend(), QStringLiteral("dat"))),
            {prNo, SpecialDiagnosticsLocation}};
}

db::Statement AdmissionStatus::specialDiagnosticsPrint(const QString &prNo, db::Connection &c) {
    return {QStringLiteral("select row_number() over (order by dat, SNO) as SrNo, %1 as Dated, Details from PAccount "
                           "where PRNO = ? and LOC = ? order by dat, SNO")
                .arg(db::dialect::dayMonthYear(c.backend(), QStringLiteral("dat"))),
            {prNo, SpecialDiagnosticsLocation}};
}

std::optional<reports::ReportRequest> AdmissionStatus::labTestsReport(const QString &prNo, db::Connection &c) {
    return patientRecord(reports::rptPatTest(), labTestsPrint(prNo), prNo, c);
}

std::optional<reports::ReportRequest> AdmissionStatus::diagnosticsReport(const QString &prNo, db::Connection &c) {
    return patientRecord(reports::rptPatSpDg(), specialDiagnosticsPrint(prNo, c), prNo, c);
}

}  // namespace inpatient
