#pragma once
// The written reports of a visit's special diagnostics (ultrasound, X-ray, ECG, CT scan, MRI),
// kept on the visit row, and the list of recent visits with a laboratory order to pick from.
//
//   laboratory::SpecialReportStore store;
//   if (auto visit = store.visit(prNo)) show(visit->reports[int(Diagnostic::XRay)]);
//   store.save(prNo, {{Diagnostic::Ultrasound, typed}});   // the X-ray text stays as it is
#include <QDate>
#include <QMap>
#include <QString>
#include <array>
#include <optional>

#include "frame/core/saveoutcome.h"
#include "frame/data/recordread.h"
#include "platform/db/connection.h"
#include "platform/db/statement.h"

namespace laboratory {

enum class Diagnostic { Ultrasound = 0, XRay, Ecg, CtScan, Mri };
inline constexpr int DiagnosticCount = 5;

// What a blank report is stored as.
inline const QString BlankReport = QStringLiteral(".");

struct VisitReports {
    qint64 pid = 0;
    QString prNo;
    QString name;
    QString age;
    QString department;
    QDate date;
    std::array<QString, DiagnosticCount> reports;  // by Diagnostic; a Null column reads "."

    // "Name: ...,  Age: ..., Dep: ..., Date: dd-MMM-yyyy".
    QString particulars() const;
};

class SpecialReportStore {
public:
    explicit SpecialReportStore(db::Connection &connection = db::mainConnection()) : m_db(connection) {}

    // The visit of that PR number (trimmed) with its patient, department and reports; nothing
    // when no visit, or more than one, has it.
    std::optional<VisitReports> visit(const QString &prNo);
    bool exists(const QString &prNo);
    // The visit's reports of those diagnostics, as the save that writes them holds them.
    static frame::RecordShape reports(const QString &prNo, const QList<Diagnostic> &written);
    // Writes the given reports (trimmed, blank as ".") and leaves the others as they are, so
    // that two desks each writing their own diagnostic never undo each other's text. Refused,
    // nothing written, when another desk deleted the visit, or changed one of these reports
    // since the screen read them (`read`: reports(prNo, the diagnostics given)). Gives the
    // reports as written, the read for the next save.
    frame::SaveOutcome<frame::RecordRead> save(const QString &prNo, const QMap<Diagnostic, QString> &reports, const frame::RecordRead &read);

    // SNO, PRNo, PID, PName, Gender, Address, PContactNo, Invno of the visits among the newest
    // 200 visit serials that have a laboratory order, newest first; a name, when not blank,
    // narrows them to names holding it.
    db::Statement recentVisits(const QString &name = {}) const;

    static QString column(Diagnostic diagnostic);
    // The diagnostic's report as the screen's tab names it.
    static QString caption(Diagnostic diagnostic);

private:
    db::Connection &m_db;
};

}  // namespace laboratory
