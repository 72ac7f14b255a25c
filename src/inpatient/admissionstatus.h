#pragma once
// The reads of the admission status report (frmAdmStat): the visits of a date range by kind,
// one visit's record, its stays, laboratory tests and special diagnostics, and the printed list
// and patient records; its ledger is the account of the day (AccountOfDay). Nothing here writes.
//
//   frame::FillGrid(AdmissionStatus::patientList({StatusOption::Admitted, from, to, name}), MSF1);
#include <QDate>
#include <QMap>
#include <QString>
#include <QVariantMap>
#include <optional>

#include "frame/data/rowset.h"
#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "platform/db/statement.h"
#include "reports/frame/reportrequest.h"

namespace inpatient {

enum class StatusOption { Registered, Admitted, Discharged };

struct StatusListFilter {
    StatusOption option = StatusOption::Admitted;
    QDate from, to;  // both days included
    QString name;    // part of the name, anywhere
};

class AdmissionStatus {
public:
    // SNO, MSNO, PRNo, PID, PName, Gender, Address, PContactNo, Consultant, Dated, DischDate,
    // "Admit Status", ordered by SNO.
    static db::Statement patientList(const StatusListFilter &filter, db::Connection &c = db::mainConnection());
    static db::Statement patientListPrint(const StatusListFilter &filter, db::Connection &c = db::mainConnection());
    static QString listCaption(const StatusListFilter &filter);
    static reports::ReportRequest patientListReport(const StatusListFilter &filter, const QDate &today,
                                                    db::Connection &c = db::mainConnection());

    // The QPatientRecord row of the visit, by column name; nullopt when it has gone.
    static std::optional<QVariantMap> visit(qint64 sno, db::Connection &c = db::mainConnection());
    static std::optional<QVariantMap> visitOf(const QString &prNo, db::Connection &c = db::mainConnection());
    static QStringList bloodDonors(const QString &prNo, db::Connection &c = db::mainConnection());
    static db::Statement stays(const QString &prNo);
    // The stays as the admission desk shows them on `today` (StayStore::countedOn).
    static frame::RowSet staysOn(const QString &prNo, const QDate &today, db::Connection &c = db::mainConnection());
    static db::Statement labTests(const QString &prNo);
    static db::Statement labTestsPrint(const QString &prNo);
    static db::Statement specialDiagnostics(const QString &prNo, db::Connection &c = db::mainConnection());
    static db::Statement specialDiagnosticsPrint(const QString &prNo, db::Connection &c = db::mainConnection());

    // rptPatTest / rptPatSpDg for the PR number: the patient block from its visit and the
    // consultant's heading as Info row 5 says; nullopt when the visit has gone.
    static std::optional<reports::ReportRequest> labTestsReport(const QString &prNo, db::Connection &c = db::mainConnection());
    static std::optional<reports::ReportRequest> diagnosticsReport(const QString &prNo, db::Connection &c = db::mainConnection());
};

}  // namespace inpatient
