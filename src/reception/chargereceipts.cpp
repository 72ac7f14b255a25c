#include "reception/chargereceipts.h"

#include "frame/data/settingsstore.h"
#include "frame/ledger/locationcodes.h"
#include "platform/ui/clock.h"
#include "reception/workaccount.h"
#include "reports/reception/rptRecThermOPD.h"
#include "reports/reception/rptSplDg.h"

namespace reception {

namespace {

const QString ChargeReceiptDate = QStringLiteral("dd-MMM-yyyy");

QString markList(qsizetype n) {
    QStringList marks;
    for (qsizetype i = 0; i < n; ++i) marks << QStringLiteral("?");
    return marks.join(u',');
}

// " and ACTNO = ?" or " and TmpRNDT in (?, ...)", with its values after `params`.
QString diagnosticCondition(const DiagnosticChoice &choice, QVariantList &params) {
    if (choice.account != 0) {
        params << choice.account;
        return QStringLiteral(" and ACTNO = ?");
    }
    for (const QString &token : choice.tokens) params << token;
    return QStringLiteral(" and TmpRNDT in (%1)").arg(choice.tokens.isEmpty() ? QStringLiteral("''") : markList(choice.tokens.size()));
}

QString serialCondition(const QList<int> &serials, QVariantList &params) {
    if (serials.isEmpty()) return {};
    for (int s : serials) params << s;
    return QStringLiteral(" and sno in (%1)").arg(markList(serials.size()));
}

int optionNumber(const QVariant &value) {
    bool ok = false;
    const int n = value.toString().trimmed().toInt(&ok);
    return ok ? n : 0;
}

}  // namespace

ChargeReceipts::ChargeReceipts(QString computerName, db::Connection &connection)
    : m_computer(std::move(computerName)), m_connection(connection) {}

ChargeReceiptOptions ChargeReceipts::options(ChargeReceiptKind kind) {
    frame::SettingsStore settings(m_connection);
    const bool lab = kind == ChargeReceiptKind::Laboratory;
    return {optionNumber(settings.option(lab ? 5 : 6, "Valu2")) == 1, optionNumber(settings.option(lab ? 7 : 8, "Valu1"))};
}

std::optional<reports::ReportRequest> ChargeReceipts::specialDiagnostics(const DiagnosticChoice &choice, const DiagnosticReceiptHead &head,
                                                                         bool heading) {
    QVariantList params{head.prNo};
    const QString condition = diagnosticCondition(choice, params);
    if (m_connection.scalar(QStringLiteral("select count(*) from PAccount where PRNO = ?") + condition, params).toInt() == 0)
        return std::nullopt;
    reports::ReportRequest request{reports::rptSplDg(),
                                   {QStringLiteral("select Details, AmountIn as Amt from PAccount where PRNO = ?") + condition +
                                        QStringLiteral(" order by SNO"),
                                    params},
                                   {{QStringLiteral("Label12"), head.prNo},
                                    {QStringLiteral("Label13"), head.date},
                                    {QStringLiteral("Label14"), head.date},
                                    {QStringLiteral("Label16"), head.name},
                                    {QStringLiteral("Label17"), head.age},
                                    {QStringLiteral("Label18"), head.gender},
                                    {QStringLiteral("Label19"), head.contact},
                                    {QStringLiteral("Label15"), head.bed.isEmpty() ? QStringLiteral(" ") : head.bed}}};
    request.layout.control(QStringLiteral("Label20")).visible = false;
    request.heading = request.logo = heading;
    return request;
}

void ChargeReceipts::countSpecialDiagnostics(const QString &prNo, const DiagnosticChoice &choice) {
    QVariantList params{prNo};
    const QString condition = diagnosticCondition(choice, params);
    m_connection.execute(QStringLiteral("update PAccount set Prints = coalesce(Prints, 0) + 1 where PRNO = ?") + condition, params);
    QVariantList workParams{m_computer, ReceptionDesk, prNo};
    const QString workCondition = diagnosticCondition(choice, workParams);
    m_connection.execute(QStringLiteral("update TempExtraLabAcc set Prints = coalesce(Prints, 0) + 1 where CompN = ? and Desk = ? and PRNO = ? "
                                        "and SvSNO > 0") + workCondition,
                         workParams);
}

std::optional<reports::ReportRequest> ChargeReceipts::laboratory(const QString &prNo, int labNo, const QList<int> &serials, qint64 pid,
                                                                 int consultant, bool heading) {
    QVariantList headParams{labNo};
    const QString headCondition = serialCondition(serials, headParams);
    db::Result head = m_connection.query(QStringLiteral("select PRNO, dat, PName, Age, Gender, PContactNo from QInvTestPrice where Invno = ?") +
                                             headCondition + QStringLiteral(" order by sno"),
                                         headParams);
    if (!head.next()) return std::nullopt;
    QVariantList first;
    for (int k = 0; k < 6; ++k) first << head.value(k);
    head = db::Result();  // one statement open at a time
    const QDateTime now = ui::Clock::now();
    const QString consultantName = m_connection.scalar(QStringLiteral("select EmpName from Staff where EID = ?"), {consultant}).toString();
    QVariantList params{prNo, m_computer, ReceptionDesk};
    QString lines = QStringLiteral("select AccTitle, Net from TempLabAcc where PRNO = ? and CompN = ? and Desk = ?");
    if (!serials.isEmpty()) {
        for (int s : serials) params << s;
        lines += QStringLiteral(" and SNO in (%1)").arg(markList(serials.size()));
    }
    reports::ReportRequest request{reports::rptRecThermOPD(),
                                   {lines + QStringLiteral(" order by AccTitle"), params},
                                   {{QStringLiteral("Label12"), first[0].toString()},
                                    {QStringLiteral("Label13"), first[1].toDate().toString(ChargeReceiptDate)},
                                    {QStringLiteral("Label14"), now.date().toString(ChargeReceiptDate) + QStringLiteral(" / ") +
                                                                    now.time().toString(QStringLiteral("hh:mm:ss AP"))},
                                    {QStringLiteral("Label16"), first[2].toString()},
                                    {QStringLiteral("Label17"), first[3].toString()},
                                    {QStringLiteral("Label18"), first[4].toString()},
                                    {QStringLiteral("Label19"), first[5].toString()},
                                    {QStringLiteral("Label20"), QStringLiteral("Lab # : ") + QString::number(labNo)},
                                    {QStringLiteral("Label21"), QStringLiteral("PID # : ") + QString::number(pid)},
                                    {QStringLiteral("Label15"), consultantName}}};
    request.heading = request.logo = heading;
    return request;
}

void ChargeReceipts::countLaboratory(const QString &prNo, const QList<int> &serials) {
    QVariantList params{prNo, m_computer, ReceptionDesk};
    QString condition;
    if (!serials.isEmpty()) {
        for (int s : serials) params << s;
        condition = QStringLiteral(" and SNO in (%1)").arg(markList(serials.size()));
    }
    m_connection.execute(QStringLiteral("update PAccount set Prints = coalesce(Prints, 0) + 1 where LOC = ? and PRNO = ? and TmpRNDT in "
                                        "(select TmpRNDT from TempLabAcc where PRNO = ? and CompN = ? and Desk = ?") + condition + u')',
                         QVariantList{frame::Loc::OpdLaboratory, prNo} + params);
    m_connection.execute(QStringLiteral("update TempLabAcc set Prints = coalesce(Prints, 0) + 1 where PRNO = ? and CompN = ? and Desk = ?") +
                             condition,
                         params);
}

}  // namespace reception
