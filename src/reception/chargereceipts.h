#pragma once
// The receipts of the reception's charge tabs: the laboratory receipt (rptRecThermOPD) and the
// special-diagnostic receipt (rptSplDg) with their print counts and their DefOptions for
// printing at once. How either goes out (shown, or printed in copies without a dialog) is
// reception/screens/receiptprinting.h.
//
//   reception::ChargeReceipts receipts(session().computerName);
//   if (auto r = receipts.specialDiagnostics(prNo, lines, header, heading)) {
//       reception::printChargeReceipt(*r, receipts.options(reception::ChargeReceiptKind::SpecialDiagnostics));  // screens
//       receipts.countSpecialDiagnostics(prNo, lines);
//   }
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

#include "platform/db/connection.h"
#include "reports/frame/reportrequest.h"

namespace reception {

enum class ChargeReceiptKind { Laboratory, SpecialDiagnostics };

// DefOptions: laboratory rows 5 Valu2 (direct) and 7 Valu1 (copies), special diagnostics rows
// 6 Valu2 and 8 Valu1; a value that does not read as a number counts as 0.
struct ChargeReceiptOptions {
    bool direct = false;
    int copies = 0;
};

// Which saved special-diagnostic lines go on the receipt: every line of one account, or the
// lines with these tokens.
struct DiagnosticChoice {
    int account = 0;        // "Print Group" when not 0
    QStringList tokens;     // "Print selected"
};

// The chosen lines as an SQL condition, " and ACTNO = ?" or " and TmpRNDT in (?, ...)", its
// values appended to params; a choice of no account and no token matches no line.
QString diagnosticCondition(const DiagnosticChoice &choice, QVariantList &params);

// The chosen laboratory work lines as " and SNO in (?, ...)", their serials appended to params;
// "" (every line) when none is chosen.
QString serialCondition(const QList<int> &serials, QVariantList &params);

// The patient a laboratory receipt's page header prints: the one of the order's first test line
// (among the chosen serials, when any are chosen).
struct LabReceiptPatient {
    QString prNo;
    QDate ordered;
    QString name, age, gender, contact;
    qint64 pid = 0;
};
// nullopt when the order has no such line.
std::optional<LabReceiptPatient> labReceiptPatient(db::Connection &connection, qint64 order, const QList<int> &serials);

// When a receipt is printed, as its page header shows it ("14-Mar-2024 / 04:05:06 PM").
QString receiptPrintedAt(const QDateTime &moment);

// The page header the special-diagnostic receipt takes from the screen.
struct DiagnosticReceiptHead {
    QString prNo, date, name, age, gender, contact, bed;
};

// The special-diagnostic receipt (rptSplDg) over the rows the statement reads, whichever desk
// prints it: the head's patient and bed (a blank bed as one space), and the "SC" mark when
// `sehatCard`.
reports::ReportRequest specialDiagnosticsReceipt(const DiagnosticReceiptHead &head, db::Statement rows, bool sehatCard, bool heading);

class ChargeReceipts {
public:
    explicit ChargeReceipts(QString computerName, db::Connection &connection = db::mainConnection());

    ChargeReceiptOptions options(ChargeReceiptKind kind);

    // nullopt when the choice names no saved line of the PR number.
    std::optional<reports::ReportRequest> specialDiagnostics(const DiagnosticChoice &choice, const DiagnosticReceiptHead &head,
                                                             bool heading);
    // Raises the print count of the chosen ledger rows and of their work lines.
    void countSpecialDiagnostics(const QString &prNo, const DiagnosticChoice &choice);

    // The laboratory receipt of order labNo over this workstation's laboratory lines of the PR
    // number, all of them or those with the given serials; nullopt when the order has no such line.
    std::optional<reports::ReportRequest> laboratory(const QString &prNo, int labNo, const QList<int> &serials, qint64 pid,
                                                     int consultant, bool heading);
    void countLaboratory(const QString &prNo, const QList<int> &serials);

private:
    QString m_computer;
    db::Connection &m_connection;
};

}  // namespace reception
