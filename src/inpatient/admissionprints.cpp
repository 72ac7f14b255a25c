/*
 * Builds the admission desk's print requests and counts laboratory and diagnostics prints. The
 * statement and the account summary both start from AccountOfDay, so for one day they rest on the
 * same lines. The receipts carry an SQL statement with its parameters, and take the patient's
 * details from a PatientHead. The slip and the receipts that look up rows return nullopt when they
 * find none. Building a laboratory or diagnostics request does not raise Prints; the caller does
 * that with the matching count method and the same choice.
 */
#include "inpatient/admissionprints.h"

#include <QHash>
#include <algorithm>

#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "inpatient/accountofday.h"
#include "platform/db/dialect.h"
#include "platform/db/money.h"
#include "platform/report/render.h"
#include "platform/ui/clock.h"
#include "reception/chargesave.h"
#include "reception/patientaccount.h"
#include "reception/visitprints.h"
#include "reports/inpatient/rptAdmPatAcc.h"
#include "reports/inpatient/rptGenReceipt.h"
#include "reports/inpatient/rptRecTherm.h"

namespace inpatient {

namespace {

const QString ReceiptDate = QStringLiteral("dd-MMM-yyyy");

// Only the test trims; text that is not blank is returned with its own spaces.
QString blankAsSpace(const QString &text) { return text.trimmed().isEmpty() ? QStringLiteral(" ") : text; }

// Two decimals with grouped thousands: 1234.5 gives 1,234.50. The result is text for display, so
// sums are made in db::Money before this is called.
QString figure(db::Money amount) { return report::formatValue(amount.toDouble(), QStringLiteral("#,##0.00")); }

// Columns are matched by position, not by name: the names must stand in the order of the select
// list, and there may not be more of them than it has fields.
report::Table readTable(db::Result r, const QStringList &columns) {
    report::Table t(columns);
    while (r.next()) {
        QVariantList row;
        for (int c = 0; c < columns.size(); ++c) row << r.value(c);
        t.append(row);
    }
    return t;
}

}  // namespace

std::optional<reports::ReportRequest> PrintPatientStatement(const QString &prNo, const QDate &today, bool heading, db::Connection &c) {
    // The bill is the account the desk shows on the day, room charges counted to it.
    const AccountOfDay account = AccountOfDay::read(prNo.trimmed(), today, c);
    // The lines and the balance come from the same read, so the closing figure belongs to the rows
    // printed above it.
    return reception::patientStatement(prNo,
                                       {.date = reception::StatementDate::WithTimeInBrackets,
                                        .bedLocation = true,
                                        .heading = heading,
                                        .today = today,
                                        .account = reception::StatementAccount{account.statementLines(), account.balance()}},
                                       c);
}

namespace {

// A title's or a detail's sums in the account summary.
struct SummaryGroup {
    // When grouping by title alone, details stays empty.
    int loc = 0;
    QString title, details;
    db::Money amount, discount, net;
};

// The account's lines grouped by location, account title and, with `byDetails`, details (text
// compared as the server compares it), in that order. A group that charged nothing (the
// receipts, which the receipt lines show) stays out; every other group counts, a return's or a
// refund's below 0 too, so that the grand total is the statement's. A line charged to an
// account without a title is not summed.
QList<SummaryGroup> summaryGroups(const QList<AccountOfDay::Line> &lines, const QMap<int, QString> &titles, bool byDetails) {
    // The groups are built in one pass over the lines, with the hash giving each key's position in
    // the list. The positions hold because nothing is removed or sorted until the pass is over.
    QList<SummaryGroup> groups;
    QHash<QString, qsizetype> index;
    for (const AccountOfDay::Line &line : lines) {
        const auto title = titles.constFind(line.account);
        if (title == titles.constEnd()) continue;
        // The separator keeps neighbouring parts from running together: without it, title AB with
        // detail C would share a key with title A and detail BC. Case is folded, and details are
        // also trimmed, so "X-Ray " and "x-ray" fall into one group.
        const QString key = QString::number(line.loc) + u'\x1f' + title->toCaseFolded() + u'\x1f' +
                            (byDetails ? line.details.trimmed().toCaseFolded() : QString());
        qsizetype at = index.value(key, -1);
        if (at < 0) {
            // The group shows the title and details as its first line spells them; later spellings
            // add their sums only.
            at = groups.size();
            index.insert(key, at);
            groups.append({line.loc, *title, byDetails ? line.details : QString()});
        }
        groups[at].amount += line.amount;
        groups[at].discount += line.discount;
        groups[at].net += line.net;
    }
    // All three sums must be 0. A charge of 500 with a discount of 500 nets to 0 but stays, while
    // a charge of 500 and a return of -500 without discounts cancel and go. A group dropped here
    // adds nothing to any total, so leaving it out does not change the grand total.
    groups.removeIf([](const SummaryGroup &g) { return g.amount.isZero() && g.discount.isZero() && g.net.isZero(); });
    // Location decides first, then title, then details, both without regard to case. When grouping
    // by title the details are all empty and play no part.
    std::stable_sort(groups.begin(), groups.end(), [](const SummaryGroup &a, const SummaryGroup &b) {
        if (a.loc != b.loc) return a.loc < b.loc;
        if (const int t = a.title.compare(b.title, Qt::CaseInsensitive)) return t < 0;
        return a.details.compare(b.details, Qt::CaseInsensitive) < 0;
    });
    return groups;
}

}  // namespace

// Works in three steps: it fills tables of titles, details and medicines, appends the footer
// figures to the first two as extra columns, then nests the tables for the report. The footers are
// worked out here, not left to the layout.
GroupedReport PrintAccountSummary(const QString &prNo, const QDate &today, const QString &patientName, const QString &consultant,
                                  db::Connection &c) {
    // The account as the desk shows it on the day, room charges counted to it.
    const AccountOfDay account = AccountOfDay::read(prNo, today, c);
    const QList<AccountOfDay::Line> lines = account.lines();
    const QMap<int, QString> accountTitles = account.accountTitles(c);

    // Titles: every title the PR number's rows carry that charged or gave back something.
    report::Table titles({QStringLiteral("Grp"), QStringLiteral("Loc"), QStringLiteral("PRNO")});
    // Titles and details are grouped from the same lines and the same title map, so both levels
    // describe one read of the account.
    for (const SummaryGroup &g : summaryGroups(lines, accountTitles, false)) titles.append({g.title, g.loc, prNo});
    // Details of each title, with the same rule.
    report::Table details({QStringLiteral("Details"), QStringLiteral("Grp"), QStringLiteral("Loc"), QStringLiteral("PRNO"), QStringLiteral("Amt"),
                           QStringLiteral("DSC"), QStringLiteral("TAmount")});
    for (const SummaryGroup &g : summaryGroups(lines, accountTitles, true))
        details.append({g.details, g.title, g.loc, prNo, g.amount.toVariant(), g.discount.toVariant(), g.net.toVariant()});
    // The medicines sold to the PR number at the counter, under the sales title's rows of the
    // sales (not under the medicine returned, which counts in the totals alone). The line number
    // keeps two equal lines of one invoice apart.
    report::Table medicines = readTable(
        c.query(QStringLiteral("select t.account_title, a.PRNO, a.LOC, m.InvNo, i.Code, i.Name, i.Qty, i.Net, i.Profit, "
                               "coalesce(i.Net, 0) - coalesce(i.Profit, 0) "
                               "from PAccount a inner join AccTitles t on t.AccTID = a.ACTNo "
                               "inner join InvM m on m.PRNO = a.PRNO inner join Invoice i on i.InvNo = m.InvNo "
                               "where a.PRNO = ? and a.ACTNo = ? and a.LOC = ? "
                               "group by t.account_title, a.PRNO, a.LOC, m.InvNo, i.SNO, i.Code, i.Name, i.Qty, i.Net, i.Profit "
                               "order by m.InvNo, i.SNO"),
                {prNo, frame::SalesAccount, frame::Loc::Sale}),
        {QStringLiteral("Grp"), QStringLiteral("PRNO"), QStringLiteral("Loc"), QStringLiteral("InvNo"), QStringLiteral("Code"),
         QStringLiteral("Name"), QStringLiteral("Qty"), QStringLiteral("NET"), QStringLiteral("Profit"), QStringLiteral("Net2")});

    // The totals, exact in money: a medicine footer per detail, a group footer per title, the
    // grand total over the details printed.
    const auto sameKey = [](const report::Table &a, int ra, const report::Table &b2, int rb, const QStringList &keys) {
        // Columns are found by name in each table, because Loc, Grp and PRNO stand at different
        // positions in them. The values are compared as text, exactly and with regard to case.
        for (const QString &k : keys)
            if (a.rows[ra].value(a.indexOf(k)).toString() != b2.rows[rb].value(b2.indexOf(k)).toString()) return false;
        return true;
    };
    const QStringList detailKeys{QStringLiteral("Loc"), QStringLiteral("Grp"), QStringLiteral("PRNO")};
    const QStringList titleKeys{QStringLiteral("Loc"), QStringLiteral("Grp")};
    // The three names are added once, and the loop below then appends three cells to each row,
    // blank ones included, so that rows and columns stay the same length.
    details.columns << QStringLiteral("MNet") << QStringLiteral("MProfit") << QStringLiteral("MNet2");
    for (int d = 0; d < details.rowCount(); ++d) {
        db::Money net, profit, net2;
        // Tells a detail without medicines, whose footer stays blank, from one whose medicines add
        // up to 0, which prints 0.00.
        bool any = false;
        for (int m = 0; m < medicines.rowCount(); ++m) {
            if (!sameKey(details, d, medicines, m, detailKeys)) continue;
            any = true;
            // Positions 7, 8 and 9 are NET, Profit and Net2 in the column list given to readTable
            // above. A change to that select or its names must be carried over here.
            net += db::Money::fromVariant(medicines.rows[m].value(7));
            profit += db::Money::fromVariant(medicines.rows[m].value(8));
            net2 += db::Money::fromVariant(medicines.rows[m].value(9));
        }
        details.rows[d] << (any ? figure(net) : QString()) << (any ? figure(profit) : QString()) << (any ? figure(net2) : QString());
    }
    titles.columns << QStringLiteral("GAmt") << QStringLiteral("GDsc") << QStringLiteral("GNet");
    // In this array and in sums, 0 is the amount, 1 the discount and 2 the net.
    db::Money grand[3];
    for (int g = 0; g < titles.rowCount(); ++g) {
        db::Money sums[3];
        for (int d = 0; d < details.rowCount(); ++d) {
            if (!sameKey(titles, g, details, d, titleKeys)) continue;
            // Positions 4, 5 and 6 of a detail row are Amt, DSC and TAmount. The medicine footers
            // were appended behind them, at 7 to 9, and do not shift them. Two details of 1,000
            // less 100 and 500 less 0 give the title 1,500, 100 and 1,400.
            for (int k = 0; k < 3; ++k) sums[k] += db::Money::fromVariant(details.rows[d].value(4 + k));
        }
        for (int k = 0; k < 3; ++k) {
            titles.rows[g] << figure(sums[k]);
            // The grand total adds the Money sums, not the formatted text, and only details that
            // matched a title reach it.
            grand[k] += sums[k];
        }
    }

    GroupedReport out{reports::rptAdmPatAcc(), report::Data(titles)};
    // The links use the same columns as titleKeys, so the details printed under a title are those
    // its footer summed.
    out.data.nest(details, {{QStringLiteral("Loc"), QStringLiteral("Loc")}, {QStringLiteral("Grp"), QStringLiteral("Grp")}});
    // PRNO is linked here as well, matching detailKeys, so the medicines listed agree with the
    // MNet, MProfit and MNet2 footers.
    out.data.nest(medicines, {{QStringLiteral("Loc"), QStringLiteral("Loc")},
                              {QStringLiteral("Grp"), QStringLiteral("Grp")},
                              {QStringLiteral("PRNO"), QStringLiteral("PRNO")}});
    out.layout.control(QStringLiteral("Label3")).caption = QStringLiteral("Patient Name : ") + patientName + QStringLiteral("  (PRNO : ") + prNo + u')';
    out.layout.control(QStringLiteral("Label2")).caption = QStringLiteral("Consultant : ") + consultant;
    // Function4 takes the amount, Function5 the discount and Function6 the net. The captions
    // replace whatever the layout holds, so these three controls must keep their names.
    for (int k = 0; k < 3; ++k) out.layout.control(QStringLiteral("Function%1").arg(4 + k)).caption = figure(grand[k]);
    return out;
}

// Fills the layout from its arguments alone and reads no table. The caller therefore decides which
// lines are printed and whose details stand above them, and passes the print time as finished
// text.
reports::ReportRequest laboratoryReceipt(const PatientHead &head, int order, const QDate &ordered, const QString &printed,
                                         db::Statement rows, bool heading) {
    reports::ReportRequest request{reports::rptRecTherm(),
                                   std::move(rows),
                                   {{QStringLiteral("Label12"), head.prNo},
                                    {QStringLiteral("Label13"), ordered.toString(ReceiptDate)},
                                    {QStringLiteral("Label14"), printed},
                                    {QStringLiteral("Label16"), head.name},
                                    {QStringLiteral("Label17"), head.age},
                                    {QStringLiteral("Label18"), head.gender},
                                    {QStringLiteral("Label19"), head.contact},
                                    {QStringLiteral("Label20"), QStringLiteral("Lab # : ") + QString::number(order)},
                                    {QStringLiteral("Label21"), QStringLiteral("PID # : ") + QString::number(head.pid)},
                                    {QStringLiteral("Label15"), blankAsSpace(head.bed)},
                                    {QStringLiteral("Label24"), blankAsSpace(head.donor)}}};
    // Label25 shows only for a Sehat Card patient.
    request.layout.control(QStringLiteral("Label25")).visible = head.sehatCard;
    // One flag switches heading and logo together.
    request.heading = request.logo = heading;
    return request;
}

// The date printed is the one passed in, not the day of printing.
reports::ReportRequest diagnosticsReceipt(const PatientHead &head, const QDate &date, db::Statement rows, bool heading) {
    const QString day = date.toString(ReceiptDate);
    const QString bed = head.bed.trimmed().isEmpty() ? QString() : head.bed;  // a blank bed prints as one space
    return reception::specialDiagnosticsReceipt({head.prNo, day, head.name, head.age, head.gender, head.contact, bed}, std::move(rows),
                                                head.sehatCard, heading);
}

AdmissionPrints::AdmissionPrints(QString computerName, db::Connection &connection)
    : m_computer(std::move(computerName)), m_connection(connection) {}

// The caller holds the visit's SNO while the slip goes by PR number, so the number is looked up
// first. A missing visit and a blank number both end without a slip.
std::optional<reports::ReportRequest> AdmissionPrints::slip(qint64 visitSno, bool heading) {
    const QVariant prNo = m_connection.scalar(QStringLiteral("select PRNO from PHistory where SNO = ?"), {visitSno});
    if (prNo.isNull() || prNo.toString().trimmed().isEmpty()) return std::nullopt;
    return reception::VisitPrints(m_computer, m_connection).visitSlip(prNo.toString(), heading);
}

std::optional<reports::ReportRequest> AdmissionPrints::generalReceipt(qint64 ledgerSno, const PatientHead &head) {
    // The row must match both the serial and the PR number, so a serial belonging to another
    // patient's row yields no receipt.
    db::Result r = m_connection.query(QStringLiteral("select dat, AmtRec from PAccount where PRNO = ? and SNO = ?"), {head.prNo, ledgerSno});
    // A row that received nothing, such as a plain charge, has no receipt to print. The test is
    // for exactly 0, so a negative amount still prints.
    if (!r.next() || db::Money::fromVariant(r.value(1)).isZero()) return std::nullopt;
    const QDate date = db::toDate(r.value(0));
    // The date is already copied out, so the result is let go before the request is put together.
    r = db::Result();
    // The line itself is not copied: the request carries a select for the same row, with the
    // received amount named Net for the layout.
    reports::ReportRequest request{reports::rptGenReceipt(),
                                   {QStringLiteral("select Details, AmtRec as Net from PAccount where PRNO = ? and SNO = ? order by SNO"),
                                    {head.prNo, ledgerSno}},
                                   {{QStringLiteral("Label12"), head.prNo},
                                    {QStringLiteral("Label14"), date.toString(ReceiptDate)},
                                    {QStringLiteral("Label16"), head.name},
                                    {QStringLiteral("Label17"), head.age},
                                    {QStringLiteral("Label18"), head.gender},
                                    {QStringLiteral("Label19"), head.contact},
                                    {QStringLiteral("Label15"), blankAsSpace(head.bed)}}};
    return request;
}

reception::ChargeReceiptOptions AdmissionPrints::options(reception::ChargeReceiptKind kind) {
    return reception::ChargeReceipts(m_computer, m_connection).options(kind);
}

std::optional<reports::ReportRequest> AdmissionPrints::laboratory(const LabChoice &choice, const PatientHead &head, bool heading) {
    // The patient is sought by the order and the chosen serials; without one there is no receipt.
    const auto patient = reception::labReceiptPatient(m_connection, choice.order, choice.serials);
    if (!patient) return std::nullopt;
    // The parameters follow the question marks of the select below: PR number, workstation, desk.
    // The values of the serial condition come after them because its text is joined on behind.
    QVariantList params{choice.prNo, m_computer, reception::workDesk(reception::ChargeDesk::Admission)};
    const QString condition = reception::serialCondition(choice.serials, params);
    // For a Sehat Card patient the tests are listed with 0 in place of their net; the stored rows
    // keep their amounts.
    const QString amount = head.sehatCard ? QStringLiteral("0 as Amt") : QStringLiteral("Net as Amt");
    // The order's own patient lines; the bed, the number and the donor are the screen's.
    PatientHead page = head;
    // page begins as a copy of head, so pid, bed, donor and the Sehat Card flag stay as the screen
    // gave them.
    page.prNo = patient->prNo;
    page.name = patient->name;
    page.age = patient->age;
    page.gender = patient->gender;
    page.contact = patient->contact;
    return laboratoryReceipt(page, choice.order, patient->ordered, reception::receiptPrintedAt(ui::Clock::now()),
                             {QStringLiteral("select AccTitle, ") + amount +
                                  QStringLiteral(" from TempLabAcc where PRNO = ? and CompN = ? and Desk = ?") + condition +
                                  QStringLiteral(" order by AccTitle"),
                              params},
                             heading);
}

void AdmissionPrints::countLaboratory(const LabChoice &choice) {
    // Only this order's laboratory rows count the print: the other rows of the PR number were
    // not on the paper.
    QVariantList lineParams{choice.prNo, m_computer, reception::workDesk(reception::ChargeDesk::Admission)};
    // The condition and its parameters serve both updates below, since the subselect and the
    // second update ask for PR number, workstation and desk in the same order.
    const QString lines = reception::serialCondition(choice.serials, lineParams);
    // The ledger rows are reached through the tokens of the chosen work lines, so this must run
    // while those lines are still in TempLabAcc. A null count is taken as 0, so a first print
    // gives 1.
    m_connection.execute(QStringLiteral("update PAccount set Prints = coalesce(Prints, 0) + 1 where PRNO = ? and LOC = ? and LabNO = ? "
                                        "and TmpRNDT in (select TmpRNDT from TempLabAcc where PRNO = ? and CompN = ? and Desk = ?") +
                             lines + u')',
                         QVariantList{choice.prNo, frame::Loc::AdmissionLaboratory, choice.order} + lineParams);
    // The work rows are counted too, so that the copy the desk works on keeps step with the
    // ledger.
    m_connection.execute(QStringLiteral("update TempLabAcc set Prints = coalesce(Prints, 0) + 1 where PRNO = ? and CompN = ? and Desk = ?") + lines,
                         lineParams);
}

std::optional<reports::ReportRequest> AdmissionPrints::specialDiagnostics(const reception::DiagnosticChoice &choice, const PatientHead &head,
                                                                          const QDate &admissionDate, bool heading) {
    // The PR number goes in first because its question mark stands before the condition's. The
    // same list then serves both the count and the receipt's select.
    QVariantList params{head.prNo};
    const QString condition = reception::diagnosticCondition(choice, params);
    // The count uses the condition of the receipt itself, so a choice that matches no row ends
    // here and does not print an empty page.
    if (m_connection.scalar(QStringLiteral("select count(*) from PAccount where PRNO = ?") + condition, params).toInt() == 0)
        return std::nullopt;
    // As on the laboratory receipt, a Sehat Card patient's lines print with 0, here in place of
    // AmountIn.
    const QString amount = head.sehatCard ? QStringLiteral("0 as Amt") : QStringLiteral("AmountIn as Amt");
    return diagnosticsReceipt(
        head, admissionDate,
        {QStringLiteral("select Details, ") + amount + QStringLiteral(" from PAccount where PRNO = ?") + condition + QStringLiteral(" order by SNO"),
         params},
        heading);
}

void AdmissionPrints::countSpecialDiagnostics(const QString &prNo, const reception::DiagnosticChoice &choice) {
    QVariantList params{prNo};
    const QString condition = reception::diagnosticCondition(choice, params);
    // Apart from the PR number, diagnosticCondition alone decides which ledger rows are counted.
    // It must get the same choice as the receipt, or rows that were not on the paper are counted.
    m_connection.execute(QStringLiteral("update PAccount set Prints = coalesce(Prints, 0) + 1 where PRNO = ?") + condition, params);
    QVariantList workParams{m_computer, reception::workDesk(reception::ChargeDesk::Admission), prNo};
    // The condition is built a second time because its values must follow a different start,
    // workstation, desk and PR number, so the first list cannot be reused.
    const QString workCondition = reception::diagnosticCondition(choice, workParams);
    m_connection.execute(QStringLiteral("update TempExtraLabAcc set Prints = coalesce(Prints, 0) + 1 where CompN = ? and Desk = ? and PRNO = ?") +
                             workCondition,
                         workParams);
}

}  // namespace inpatient
