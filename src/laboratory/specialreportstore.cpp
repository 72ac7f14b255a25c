/*
 * Reads and writes the diagnostic report texts on a visit's PHistory row, where each Diagnostic
 * has its own column. visit() loads all of them with the patient and department, while save()
 * updates just the columns it is given. save() needs the read the screen started from, compares it
 * with the row as it now stands, and returns a fresh read to pass to the next save. reports()
 * describes which columns such a read covers.
 */
#include "laboratory/specialreportstore.h"

#include <QLocale>

#include "frame/data/namedrecords.h"
#include "platform/db/dialect.h"
#include "platform/db/like.h"
#include "platform/db/transaction.h"

namespace laboratory {

// The C locale keeps the month name English whatever language the desk runs in: 5 March 2024
// prints as 05-Mar-2024.
QString VisitReports::particulars() const {
    return QStringLiteral("Name: ") + name + QStringLiteral(",  Age: ") + age + QStringLiteral(", Dep: ") + department +
           QStringLiteral(", Date: ") + QLocale::c().toString(date, QStringLiteral("dd-MMM-yyyy"));
}

// These names are joined into the SQL text of save(), so they must match the PHistory columns
// exactly.
QString SpecialReportStore::column(Diagnostic diagnostic) {
    switch (diagnostic) {
    case Diagnostic::Ultrasound: return QStringLiteral("Ultrasound");
    case Diagnostic::XRay: return QStringLiteral("XRAY");
    case Diagnostic::Ecg: return QStringLiteral("ECG");
    case Diagnostic::CtScan: return QStringLiteral("CTScan");
    case Diagnostic::Mri: return QStringLiteral("MRI");
    }
    return {};
}

QString SpecialReportStore::caption(Diagnostic diagnostic) {
    switch (diagnostic) {
    case Diagnostic::Ultrasound: return QStringLiteral("Ultrasound Report");
    case Diagnostic::XRay: return QStringLiteral("X-Ray Report");
    case Diagnostic::Ecg: return QStringLiteral("ECG Details");
    case Diagnostic::CtScan: return QStringLiteral("CT Scan Impression");
    case Diagnostic::Mri: return QStringLiteral("MRI Impression");
    }
    return {};
}

frame::RecordShape SpecialReportStore::reports(const QString &prNo, const QList<Diagnostic> &written) {
    QList<frame::RecordField> fields;
    for (const Diagnostic d : written) fields.append({column(d), caption(d)});
    return {.table = QStringLiteral("PHistory"),
            .where = QStringLiteral("PRNO = ?"),
            .params = {prNo.trimmed()},
            .fields = fields,
            .order = {},
            .name = QStringLiteral("Visit ") + prNo.trimmed()};
}

std::optional<VisitReports> SpecialReportStore::visit(const QString &prNo) {
    const QString p = prNo.trimmed();
    if (p.isEmpty()) return std::nullopt;
    // The inner joins drop a visit whose patient or department row is missing, so this can give
    // nothing where exists(), which looks at PHistory alone, says true.
    db::Result r = m_db.query(QStringLiteral("select p.PName, h.PRNO, p.PID, h.Age, h.RgDate, d.DepName, "
                                             "h.Ultrasound, h.XRAY, h.ECG, h.CTScan, h.MRI from PHistory h "
                                             "inner join Patients p on h.PID = p.PID "
                                             "inner join Departments d on h.DepID = d.DepID where h.PRNO = ?"),
                              {p});
    if (!r.next()) return std::nullopt;
    VisitReports v;
    v.name = r.value(0).toString();
    v.prNo = r.value(1).toString();
    v.pid = r.value(2).toLongLong();
    v.age = r.value(3).toString();
    v.date = db::toDate(r.value(4));
    v.department = r.value(5).toString();
    // Columns 6 to 10 must stay in the order of the Diagnostic enum: i = 3 reads column 9,
    // h.CTScan, into the place of Diagnostic::CtScan.
    for (int i = 0; i < DiagnosticCount; ++i) v.reports[i] = r.value(6 + i).isNull() ? BlankReport : r.value(6 + i).toString();
    // A second row makes the PR number ambiguous. The test comes after the values are copied
    // because next() moves off the first row.
    if (r.next()) return std::nullopt;
    return v;
}

bool SpecialReportStore::exists(const QString &prNo) {
    return m_db.scalar(QStringLiteral("select count(*) from PHistory where PRNO = ?"), {prNo.trimmed()}).toLongLong() > 0;
}

frame::SaveOutcome<frame::RecordRead> SpecialReportStore::save(const QString &prNo, const QMap<Diagnostic, QString> &reports,
                                                                const frame::RecordRead &read) {
    const QString p = prNo.trimmed();
    const QString title = QStringLiteral("Save");
    // Opened before the holds so that the checks, the update and the read back belong to one
    // transaction. The early returns below leave it uncommitted.
    db::Transaction tx(m_db);
    const frame::NamedRecord visit = frame::namedRecord(frame::RecordKey::of(QStringLiteral("PHistory"), QStringLiteral("PRNO"), p),
                                                        QStringLiteral("Visit ") + p, QStringLiteral("txtPRNo"));
    if (std::optional<frame::Refusal> refused = frame::holdNamed({visit}, title, m_db)) return *refused;
    if (std::optional<frame::Refusal> refused = read.holdAsRead(title, m_db)) return *refused;
    // A user who writes no report has nothing to write and nothing to read back.
    if (reports.isEmpty()) return frame::RecordRead();
    // Both lists grow together, so each "?" meets its own value: Ultrasound " ok " and Ecg "" give
    // "Ultrasound = ?, ECG = ?" with "ok", ".", and then the PR number for the where clause.
    QStringList sets;
    QVariantList params;
    for (auto it = reports.cbegin(); it != reports.cend(); ++it) {
        const QString text = it.value().trimmed();
        sets << column(it.key()) + QStringLiteral(" = ?");
        params << (text.isEmpty() ? BlankReport : text);
    }
    params << p;
    m_db.execute(QStringLiteral("update PHistory set ") + sets.join(QStringLiteral(", ")) + QStringLiteral(" where PRNO = ?"), params);
    // Read after the update but before the commit, so the result shows this save's own text. The
    // parameter reports hides the method of that name, hence this->.
    frame::RecordRead written = frame::RecordRead::of(this->reports(p, reports.keys()), m_db);
    tx.commit();
    return written;
}

db::Statement SpecialReportStore::recentVisits(const QString &name) const {
    // The cutoff comes from the highest serial of all visits, before the name or the laboratory
    // join narrows them: with 1000 as the highest, serials 801 to 1000 qualify, and a name search
    // reaches no further back. A visit with two Lab rows is listed twice.
    QString sql = QStringLiteral("select q.SNO, q.PRNo, q.PID, q.PName, q.Gender, q.Address, q.PContactNo, l.InvNo as Invno "
                                 "from QPatientRecord q inner join Lab l on q.PRNo = l.PRNO "
                                 "where q.SNO > (select max(r.SNO) from QPatientRecord r) - 200");
    QVariantList params;
    if (!name.trimmed().isEmpty()) {
        sql += QStringLiteral(" and ") + db::likeContainsCondition(m_db.backend(), QStringLiteral("q.PName"));
        params << db::likeContains(name.trimmed());
    }
    return {sql + QStringLiteral(" order by q.SNO desc, l.InvNo desc"), params};
}

}  // namespace laboratory
