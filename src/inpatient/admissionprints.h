#pragma once
// The admission desk's six papers of the admission on screen: the slip, the patient
// statement, the grouped account summary, the general receipt of one ledger row, and the
// laboratory and special-diagnostic receipts of the order tabs with their print counts.
// Statement and summary are plain functions: the Sehat Card desk and the status report print
// them for any PR number too.
//
//   inpatient::AdmissionPrints prints(frame::session().computerName);
//   if (auto r = prints.laboratory({prNo, labNo, serials}, head, heading)) {
//       reception::printChargeReceipt(*r, prints.options(reception::ChargeReceiptKind::Laboratory));  // screens
//       prints.countLaboratory({prNo, labNo, serials});
//   }
//   frame::ShowGroupedReport(summary.layout, summary.data);
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/db/connection.h"
#include "platform/report/data.h"
#include "platform/report/layout.h"
#include "reception/chargereceipts.h"
#include "reports/frame/reportrequest.h"

namespace inpatient {

// The statement of the PR number (rptPAccounts) with the bed beside "Bed Info:": its account as
// it stands on `today` (AccountOfDay) and that account's balance; nullopt when no visit has that
// PR number.
std::optional<reports::ReportRequest> PrintPatientStatement(const QString &prNo, const QDate &today, bool heading,
                                                            db::Connection &connection = db::mainConnection());

// A layout with the nested rows it prints (title, detail, medicine).
struct GroupedReport {
    report::Layout layout;
    report::Data data;
};

// The account summary (rptAdmPatAcc) of the PR number's account as it stands on `today`
// (AccountOfDay): each account title that charged or gave back something (not the receipts),
// its details likewise,
// and the medicines sold to the PR number under the details of the sales title. `patientName`
// and `consultant` are the captions of the patient and consultant lines as the screen shows them.
GroupedReport PrintAccountSummary(const QString &prNo, const QDate &today, const QString &patientName, const QString &consultant,
                                  db::Connection &connection = db::mainConnection());

// What a receipt's page header takes from the screen.
struct PatientHead {
    QString prNo, name, age, gender, contact, bed;
    qint64 pid = 0;
    bool sehatCard = false;  // amounts print as 0 and the "SC" mark shows
    QString donor;           // the blood donor the tests were taken from, empty for the patient
};

// The pages of the two order receipts, whichever desk prints them: the head's patient and bed
// above the rows the statement reads, and the "SC" mark when the head is a Sehat Card case's.
// `ordered` and `printed` are the dates as the laboratory receipt shows them.
reports::ReportRequest laboratoryReceipt(const PatientHead &head, int order, const QDate &ordered, const QString &printed,
                                         db::Statement rows, bool heading);
reports::ReportRequest diagnosticsReceipt(const PatientHead &head, const QDate &date, db::Statement rows, bool heading);

// The laboratory lines on a receipt: the order's lines of this workstation, all of them or the
// ones with these line numbers.
struct LabChoice {
    QString prNo;
    int order = 0;
    QList<int> serials;  // empty: "Print All"
};

class AdmissionPrints {
public:
    explicit AdmissionPrints(QString computerName, db::Connection &connection = db::mainConnection());

    // The slip of the admission with visit number `visitSno`, through the one slip routine;
    // nullopt when that visit does not exist.
    std::optional<reports::ReportRequest> slip(qint64 visitSno, bool heading);

    // The general receipt of ledger row `ledgerSno` of the PR number; nullopt when the row
    // received nothing (or is not the PR number's).
    // The bed line is the ward and room as the screen shows them.
    std::optional<reports::ReportRequest> generalReceipt(qint64 ledgerSno, const PatientHead &head);

    reception::ChargeReceiptOptions options(reception::ChargeReceiptKind kind);

    // The laboratory receipt (rptRecTherm); nullopt when the order has no such line.
    std::optional<reports::ReportRequest> laboratory(const LabChoice &choice, const PatientHead &head, bool heading);
    // One more print on the order's laboratory ledger rows (only the chosen lines') and on their
    // work lines.
    void countLaboratory(const LabChoice &choice);

    // The special-diagnostic receipt (rptSplDg); nullopt when the choice names no ledger row.
    std::optional<reports::ReportRequest> specialDiagnostics(const reception::DiagnosticChoice &choice, const PatientHead &head,
                                                             const QDate &admissionDate, bool heading);
    void countSpecialDiagnostics(const QString &prNo, const reception::DiagnosticChoice &choice);

private:
    QString m_computer;
    db::Connection &m_connection;
};

}  // namespace inpatient
