/*
 * Builds the receipts for special diagnostics and laboratory charges and counts their prints.
 * Building and counting are separate calls, so a caller passes the same selection to both; the
 * build gives nothing when no row matches. Counting raises Prints on the ledger rows and on this
 * computer's reception work rows. The condition helpers append their values to the caller's list
 * while writing the placeholders, so values for earlier placeholders must already be in the list
 * when a helper is called.
 */
#include "reception/chargereceipts.h"

#include "frame/data/settingsstore.h"
#include "frame/ledger/locationcodes.h"
#include "platform/db/dialect.h"
#include "platform/db/statement.h"
#include "platform/ui/clock.h"
#include "reception/chargesave.h"
#include "reports/reception/rptRecThermOPD.h"
#include "reports/reception/rptSplDg.h"

namespace reception {

namespace {

const QString ChargeReceiptDate = QStringLiteral("dd-MMM-yyyy");

// The whole trimmed text must be a number: " 12 " gives 12, while "12a", an empty text or a null
// gives 0.
int optionNumber(const QVariant &value) {
    bool ok = false;
    const int n = value.toString().trimmed().toInt(&ok);
    return ok ? n : 0;
}

}  // namespace

QString diagnosticCondition(const DiagnosticChoice &choice, QVariantList &params) {
    // An account takes precedence, and the tokens are then ignored.
    if (choice.account != 0) {
        params << choice.account;
        return QStringLiteral(" and ACTNO = ?");
    }
    // With neither account nor tokens the condition is false for each row, so a receipt finds
    // nothing and a count changes nothing. An empty condition would take in all of the visit's
    // rows.
    if (choice.tokens.isEmpty()) return QStringLiteral(" and 1 = 0");
    for (const QString &token : choice.tokens) params << token;
    return QStringLiteral(" and TmpRNDT in (%1)").arg(db::placeholders(choice.tokens.size()));
}

QString serialCondition(const QList<int> &serials, QVariantList &params) {
    // Here an empty list means no restriction, the opposite of diagnosticCondition. Serials 3 and
    // 7 give two placeholders and append 3 and 7 in that order.
    if (serials.isEmpty()) return {};
    for (int s : serials) params << s;
    return QStringLiteral(" and SNO in (%1)").arg(db::placeholders(serials.size()));
}

// The patient's details are taken from the first matching row by sno; an order without a matching
// row gives nothing, which laboratory passes on as no receipt.
std::optional<LabReceiptPatient> labReceiptPatient(db::Connection &connection, qint64 order, const QList<int> &serials) {
    QVariantList params{order};
    const QString condition = serialCondition(serials, params);
    db::Result r = connection.query(QStringLiteral("select PRNO, dat, PName, Age, Gender, PContactNo, PID from QInvTestPrice where Invno = ?") +
                                        condition + QStringLiteral(" order by sno"),
                                    params);
    if (!r.next()) return std::nullopt;
    return LabReceiptPatient{r.value(0).toString(), db::toDate(r.value(1)), r.value(2).toString(), r.value(3).toString(),
                             r.value(4).toString(), r.value(5).toString(), r.value(6).toLongLong()};
}

QString receiptPrintedAt(const QDateTime &moment) {
    // The AP mark puts hh on the 12-hour clock: 15:04:05 prints as 03:04:05 with the PM mark.
    return moment.date().toString(ChargeReceiptDate) + QStringLiteral(" / ") + moment.time().toString(QStringLiteral("hh:mm:ss AP"));
}

reports::ReportRequest specialDiagnosticsReceipt(const DiagnosticReceiptHead &head, db::Statement rows, bool sehatCard, bool heading) {
    reports::ReportRequest request{reports::rptSplDg(),
                                   std::move(rows),
                                   {{QStringLiteral("Label12"), head.prNo},
                                    {QStringLiteral("Label13"), head.date},
                                    {QStringLiteral("Label14"), head.date},
                                    {QStringLiteral("Label16"), head.name},
                                    {QStringLiteral("Label17"), head.age},
                                    {QStringLiteral("Label18"), head.gender},
                                    {QStringLiteral("Label19"), head.contact},
                                    {QStringLiteral("Label15"), head.bed.isEmpty() ? QStringLiteral(" ") : head.bed}}};
    // The card label is shown or hidden per request; the receipt built by
    // ChargeReceipts::specialDiagnostics passes false and so hides it.
    request.layout.control(QStringLiteral("Label20")).visible = sehatCard;
    request.heading = request.logo = heading;
    return request;
}

ChargeReceipts::ChargeReceipts(QString computerName, db::Connection &connection)
    : m_computer(std::move(computerName)), m_connection(connection) {}

ChargeReceiptOptions ChargeReceipts::options(ChargeReceiptKind kind) {
    frame::SettingsStore settings(m_connection);
    const bool lab = kind == ChargeReceiptKind::Laboratory;
    // The laboratory reads options 5 and 7, the other kind 6 and 8. The first value is on at
    // exactly 1, so 0, 2 or unreadable text leaves it off; the second is passed on as a number, 0
    // when unreadable.
    return {optionNumber(settings.option(lab ? 5 : 6, "Valu2")) == 1, optionNumber(settings.option(lab ? 7 : 8, "Valu1"))};
}

std::optional<reports::ReportRequest> ChargeReceipts::specialDiagnostics(const DiagnosticChoice &choice, const DiagnosticReceiptHead &head,
                                                                         bool heading) {
    // The PR number goes in first because its placeholder stands before the condition's. The same
    // list then serves the count and the receipt's rows, so both select alike.
    QVariantList params{head.prNo};
    const QString condition = diagnosticCondition(choice, params);
    if (m_connection.scalar(QStringLiteral("select count(*) from PAccount where PRNO = ?") + condition, params).toInt() == 0)
        return std::nullopt;
    return specialDiagnosticsReceipt(
        head, {QStringLiteral("select Details, AmountIn as Amt from PAccount where PRNO = ?") + condition + QStringLiteral(" order by SNO"), params},
        false, heading);
}

void ChargeReceipts::countSpecialDiagnostics(const QString &prNo, const DiagnosticChoice &choice) {
    QVariantList params{prNo};
    const QString condition = diagnosticCondition(choice, params);
    // The coalesce matters for a row whose Prints is null: null + 1 would stay null, whereas this
    // makes its first print 1.
    m_connection.execute(QStringLiteral("update PAccount set Prints = coalesce(Prints, 0) + 1 where PRNO = ?") + condition, params);
    // The condition is built a second time because its values must follow the three that this
    // update binds first. Work rows whose SvSNO is null or 0 are passed over.
    QVariantList workParams{m_computer, workDesk(ChargeDesk::Reception), prNo};
    const QString workCondition = diagnosticCondition(choice, workParams);
    m_connection.execute(QStringLiteral("update TempExtraLabAcc set Prints = coalesce(Prints, 0) + 1 where CompN = ? and Desk = ? and PRNO = ? "
                                        "and SvSNO > 0") + workCondition,
                         workParams);
}

std::optional<reports::ReportRequest> ChargeReceipts::laboratory(const QString &prNo, int labNo, const QList<int> &serials, qint64 pid,
                                                                 int consultant, bool heading) {
    // The heading comes from the order, by labNo, while the printed lines come from this desk's
    // work table, by PR number; both are narrowed by the same serials. The two numbers must belong
    // to the same visit for heading and lines to agree.
    const auto patient = labReceiptPatient(m_connection, labNo, serials);
    if (!patient) return std::nullopt;
    const QString consultantName = m_connection.scalar(QStringLiteral("select EmpName from Staff where EID = ?"), {consultant}).toString();
    QVariantList params{prNo, m_computer, workDesk(ChargeDesk::Reception)};
    const QString lines =
        QStringLiteral("select AccTitle, Net from TempLabAcc where PRNO = ? and CompN = ? and Desk = ?") + serialCondition(serials, params);
    reports::ReportRequest request{reports::rptRecThermOPD(),
                                   {lines + QStringLiteral(" order by AccTitle"), params},
                                   {{QStringLiteral("Label12"), patient->prNo},
                                    {QStringLiteral("Label13"), patient->ordered.toString(ChargeReceiptDate)},
                                    {QStringLiteral("Label14"), receiptPrintedAt(ui::Clock::now())},
                                    {QStringLiteral("Label16"), patient->name},
                                    {QStringLiteral("Label17"), patient->age},
                                    {QStringLiteral("Label18"), patient->gender},
                                    {QStringLiteral("Label19"), patient->contact},
                                    {QStringLiteral("Label20"), QStringLiteral("Lab # : ") + QString::number(labNo)},
                                    {QStringLiteral("Label21"), QStringLiteral("PID # : ") + QString::number(pid)},
                                    {QStringLiteral("Label15"), consultantName}}};
    request.heading = request.logo = heading;
    return request;
}

void ChargeReceipts::countLaboratory(const QString &prNo, const QList<int> &serials) {
    QVariantList params{prNo, m_computer, workDesk(ChargeDesk::Reception)};
    const QString condition = serialCondition(serials, params);
    // The serials are matched to the work table's SNO, so the ledger rows are reached through the
    // line tokens the two tables share. LOC and PRNO stand before the subselect, hence their
    // values go in front of params, which then serves the second update unchanged.
    m_connection.execute(QStringLiteral("update PAccount set Prints = coalesce(Prints, 0) + 1 where LOC = ? and PRNO = ? and TmpRNDT in "
                                        "(select TmpRNDT from TempLabAcc where PRNO = ? and CompN = ? and Desk = ?") + condition + u')',
                         QVariantList{frame::Loc::OpdLaboratory, prNo} + params);
    m_connection.execute(QStringLiteral("update TempLabAcc set Prints = coalesce(Prints, 0) + 1 where PRNO = ? and CompN = ? and Desk = ?") +
                             condition,
                         params);
}

}  // namespace reception
