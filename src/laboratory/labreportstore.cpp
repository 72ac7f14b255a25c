/*
 * Turns test results and patient ledger lines into the statements, work rows and layouts of the
 * laboratory's reports. The positive and negative report fills the workstation's rows of General
 * first and totals them afterwards, so its totals mean nothing before the fill. The account
 * summary copies ledger lines into TempAAAA under a user and desk key, labels them with groups and
 * reads them back before it commits. The day's charges need no work rows: grid and report share
 * one statement builder. Values are bound by position throughout, so a change to the SQL text must
 * keep its parameter list in step.
 */
#include "laboratory/labreportstore.h"

#include <QLocale>

#include "frame/data/deskkey.h"
#include "frame/data/generaltable.h"
#include "laboratory/samplestore.h"
#include "laboratory/schema.h"
#include "platform/db/dialect.h"
#include "platform/db/statement.h"
#include "platform/db/transaction.h"
#include "reports/laboratory/rptAdmPatAcc2.h"
#include "reports/laboratory/rptOPDPatAcc.h"
#include "reports/laboratory/rptPNRep.h"

namespace laboratory {

namespace {

namespace dialect = db::dialect;

// Whether a result reads as the bound word or as a phrase of the dictionary group: the whole
// text, compared as the server compares text (letter case and trailing blanks aside).
QString readsAs(db::Backend b, int group) {
    // The expression leaves one placeholder open for the word, so a caller binds one value per
    // call, in the order the calls stand in its SQL.
    const QString result = dialect::foldedText(b, QStringLiteral("rtrim(l.Result)"));
    return QStringLiteral("case when %1 = %2 or exists (select 1 from Dictionary d where d.GRP = %3 and %4 = %1) "
                          "then 1 else 0 end")
        .arg(result, dialect::foldedText(b, QStringLiteral("?")), QString::number(group),
             dialect::foldedText(b, QStringLiteral("rtrim(d.Phrase)")));
}

// "(66.67%)": a share of the total in percent, two decimals, from exact numbers.
QString shareText(db::Backend b, const QString &part, const QString &total) {
    // Multiplying first keeps the rounding on the percentage: 2 of 3 becomes 200 / 3. The factor
    // is simply put before `part`, so `part` must be a single term or stand in brackets.
    return dialect::concat({QStringLiteral("'('"), dialect::moneyText(b, dialect::divide(QStringLiteral("100 * ") + part, total)),
                            QStringLiteral("'%)'")});
}

// A room charge's bed: the number formed by the text's first digit and the character after it.
int roomOf(const QString &details) {
    // Two characters at most are passed on: "Bed 12 rent" passes "12", "Bed 7 rent" passes "7 ".
    for (qsizetype i = 0; i < details.size(); ++i)
        if (details.at(i).isDigit()) return leadingNumber(details.mid(i, 2));
    // Text without a digit gives 0, the RoomID the work rows are inserted with.
    return 0;
}

// Takes the user id, then the desk key. accountSummary appends both after a statement's other
// values, so this condition must hold the last placeholders of the SQL.
constexpr auto kOwned = "UID = ? and CompN = ?";

}  // namespace

// Each branch adds its condition and its values together, which keeps placeholders and parameters
// in the same order. The text starts with " and", so the caller's SQL must already have a where
// clause; a filter with nothing set gives empty text.
db::Statement resultConditions(const ResultFilter &filter, const QString &alias) {
    db::Statement s;
    if (filter.consultant) {
        s.sql += QStringLiteral(" and %1EID = ?").arg(alias);
        s.params << *filter.consultant;
    }
    if (filter.period) {
        // Both ends count: a period from the 1st to the 31st includes results of either day.
        s.sql += QStringLiteral(" and %1dat >= ? and %1dat <= ?").arg(alias);
        s.params << filter.period->from << filter.period->to;
    }
    // An empty list means no limit on tests; it has to be skipped, as "in ()" is not valid SQL
    // everywhere.
    if (!filter.tests.isEmpty()) {
        s.sql += QStringLiteral(" and %1Code in (%2)").arg(alias, db::placeholders(filter.tests.size()));
        for (const QString &code : filter.tests) s.params << code;
    }
    return s;
}

// The C locale keeps the month's name English whatever the desk's regional settings are.
QString headingDate(const QDate &date) { return QLocale::c().toString(date, QStringLiteral("dd-MMM-yyyy")); }

QList<ListEntry> LabReportStore::heads() const {
    // The Extra branch yields a row for each SubAccounts row; plain union folds them into one,
    // where "union all" would list Extra again and again.
    db::Result r = m_connection.query(QStringLiteral(
        "select 123 as SNO, 'X-RAY' as Head from SubAccounts where SNO = 1 "
        "union select 120 as SNO, 'Lab Tests' as Head from SubAccounts where SNO = 1 "
        "union select 0 as SNO, 'Extra' as Head from SubAccounts "
        "order by 1"));
    QList<ListEntry> entries;
    while (r.next()) entries.append({r.value(0).toString() + QStringLiteral("      ") + r.value(1).toString(), r.value(0).toInt()});
    return entries;
}

QList<ListEntry> LabReportStore::items() const {
    // The comparison with 'Nil' also drops items whose name is null. Sorting by number puts "Lab
    // Tests" at 120 among the price list's own items.
    db::Result r = m_connection.query(QStringLiteral(
        "select SNO, ExpName as Head from SubAccounts where AccTID = 124 and ExpName <> 'Nil' "
        "union select 120 as SNO, 'Lab Tests' as Head from SubAccounts where SNO = 1 "
        "order by 1, 2"));
    QList<ListEntry> entries;
    while (r.next()) entries.append({r.value(0).toString() + QStringLiteral("     ") + r.value(1).toString(), r.value(1).toString()});
    return entries;
}

// --- Positive and negative results -------------------------------------------------------

int LabReportStore::fillPositiveNegative(const ResultFilter &filter, const QString &computerName) const {
    // The two flags are worked out separately, so a result that reads as neither still gets a row,
    // with 0 in both A2 and B2.
    const db::Backend b = m_connection.backend();
    const db::Statement conditions = resultConditions(filter, QStringLiteral("g."));
    // With a period, a statement built for those dates takes the place of QTestInvGroup as the
    // joined source, and it brings its own values.
    const db::Statement tests = filter.period ? orderedTestsOn(b, filter.period->from, filter.period->to) : db::Statement{QStringLiteral("QTestInvGroup"), {}};
    const QString sql = QStringLiteral("select g.Code, g.NAME, %1, %2 "
                                       "from LabTest l join %4 g on g.InvNo = l.InvNo and g.SNO = l.SNO and g.Code = l.Code "
                                       "where g.POP in ('C', 'D')%3")
                            .arg(readsAs(b, 2), readsAs(b, 3), conditions.sql, tests.sql);
    // The order follows the finished SQL, not the numbers of its markers: the two words in the
    // select list, the values of the joined source (%4), then those of the where clause (%3).
    const QVariantList params = QVariantList{QStringLiteral("Positive"), QStringLiteral("Negative")} + tests.params + conditions.params;
    // Clearing and filling commit together, so a fill that fails leaves the workstation's earlier
    // rows in place.
    db::Transaction tx(m_connection);
    frame::GeneralTable general(computerName, m_connection);
    general.clear();
    // Columns pair up by position: Code goes to A1, NAME to B1, the positive flag to A2 and the
    // negative flag to B2.
    const int rows = general.appendFromQuery({QStringLiteral("A1"), QStringLiteral("B1"), QStringLiteral("A2"), QStringLiteral("B2")}, sql, params);
    tx.commit();
    return rows;
}

db::Statement LabReportStore::positiveNegativeTotals(const QString &computerName) const {
    const db::Backend b = m_connection.backend();
    const QString positives = QStringLiteral("sum(A2)"), negatives = QStringLiteral("sum(B2)");
    // Results that read as neither are not part of the total: of 10 rows with 2 positive and 1
    // negative, the total is 3 and the shares are 66.67 and 33.33.
    const QString total = QStringLiteral("(sum(A2) + sum(B2))");
    // The having clause does more than shorten the list: it leaves out tests whose total is 0, by
    // which the shares would otherwise be divided.
    return {QStringLiteral("select A1, B1, CAST(%1 AS INTEGER) as PSTV1, CAST(%2 AS INTEGER) as NTV1, CAST(%3 AS INTEGER) as TTL, "
                           "%4 as PerPst, %5 as PerNGT "
                           "from General where CompN = ? group by A1, B1 having sum(A2) > 0 or sum(B2) > 0 order by A1")
                .arg(positives, negatives, total, shareText(b, positives, total), shareText(b, negatives, total)),
            {computerName}};
}

QString LabReportStore::positiveNegativeCaption(const std::optional<DateRange> &period, const QString &consultantName) {
    QString caption;
    if (period) caption = QStringLiteral("From : ") + headingDate(period->from) + QStringLiteral(" To : ") + headingDate(period->to);
    // Only a null name leaves the consultant out; an empty name that is not null still writes the
    // label.
    if (!consultantName.isNull()) caption += QStringLiteral(",   Consultant : ") + consultantName.trimmed();
    return caption;
}

reports::ReportRequest LabReportStore::positiveNegativeReport(const ResultFilter &filter, const QString &caption,
                                                              const QString &computerName, const QDate &today) const {
    // Must come first: the statement returned below only names the workstation, and its totals
    // come from whatever rows General holds when it is run.
    fillPositiveNegative(filter, computerName);
    return {reports::rptPNRep(), positiveNegativeTotals(computerName),
            {{QStringLiteral("lblFilter"), caption}, {QStringLiteral("lblDate"), QStringLiteral("Reporting Date : ") + headingDate(today)}}};
}

// --- Admitted and discharged patients, account summary ------------------------------------

db::Statement LabReportStore::patients(const DateRange &range, bool byDischarge) const {
    const db::Backend b = m_connection.backend();
    // Admitted = 1 shows as 'Admitted' and other non-zero values as 'Discharged'; 0 and null are
    // left out. The range compares the stored date, not the formatted text, and by discharge it
    // drops patients who have no discharge date.
    return {QStringLiteral("select PRNo, PID, PName, Gender, Address, PContactNo, %1 as RDate, EmpName, "
                           "case when Admitted = 1 then 'Admitted' else 'Discharged' end as Status, %2 as DischargeDate "
                           "from QPatientRecord where Admitted <> 0 and %3 >= ? and %3 <= ? order by SNO desc")
                .arg(dialect::dayMonthYear(b, QStringLiteral("RgDate")), dialect::dayMonthYear(b, QStringLiteral("DischargeDate")),
                     byDischarge ? QStringLiteral("DischargeDate") : QStringLiteral("RgDate")),
            {range.from, range.to}};
}

report::Data LabReportStore::accountSummary(const QString &prNo, const ReportOwner &owner, const reports::ReadGrouped &read) const {
    const QVariantList key{owner.userId, frame::deskKey(owner.computerName)};
    // Puts the ownership condition in place of %1 and binds the key after the statement's own
    // values, so every change stays within this owner's rows.
    auto run = [&](const QString &sql, QVariantList params = {}) { return m_connection.execute(sql.arg(QLatin1String(kOwned)), params + key); };
    db::Transaction tx(m_connection);
    // Rows of the owner's previous run are still stored, since each run commits its own; left in
    // place they would be added to this patient's summary.
    run(QStringLiteral("delete from TempAAAA where %1"));
    // The key is bound before the PR number because its placeholders stand in the select list. The
    // casts give those two a type, as no column beside them does. GCode 0 and 'ABC' are starting
    // values: lines that no update below matches keep them and still appear, as a group of their
    // Loc.
    m_connection.execute(QStringLiteral("insert into TempAAAA (Dat, Loc, PRNO, Details, Amount, Disc, AmountIn, Code, LabNo, GCode, GName, "
                                        "RoomID, RoomName, UID, CompN) "
                                        "select a.dat, a.LOC, a.PRNO, a.Details, a.Amount, a.Disc, a.AmountIn, a.CODE, a.LabNO, 0, 'ABC', 0, "
                                        "'XYZ', CAST(? AS INTEGER), CAST(? AS TEXT) "
                                        "from QPatientRecord q join PAccount a on a.PRNO = q.PRNo where a.PRNO = ?"),
                         key + QVariantList{prNo});

    // Admission receipts, general charges and the settlement: a group per charge item.
    db::Result codes = m_connection.query(QStringLiteral("select distinct Code from TempAAAA where Loc = 6 and %1").arg(QLatin1String(kOwned)), key);
    // GCode is the number the charge's code starts with, while the code itself is bound untrimmed
    // so that it matches the stored rows. GName comes from each row's own Details, so one code
    // with two different texts makes two groups.
    for (const QVariantList &row : codes.rows())
        run(QStringLiteral("update TempAAAA set GCode = ?, GName = Details where Loc = 6 and Code = ? and %1"),
            {leadingNumber(row.value(0).toString().trimmed()), row.value(0)});
    // Room charges, with the bed their text names.
    run(QStringLiteral("update TempAAAA set GCode = 1005, GName = ? where Loc = 5 and %1"), {QStringLiteral("Room Charges")});
    db::Result rooms = m_connection.query(QStringLiteral("select distinct Details from TempAAAA where Loc = 5 and %1").arg(QLatin1String(kOwned)), key);
    // One update for each distinct text is enough, since the bed depends on nothing but Details.
    for (const QVariantList &row : rooms.rows())
        run(QStringLiteral("update TempAAAA set RoomID = ? where Loc = 5 and Details = ? and %1"), {roomOf(row.value(0).toString()), row.value(0)});
    run(QStringLiteral("update TempAAAA set GCode = 1018, GName = ? where Loc = 18 and %1"), {QStringLiteral("Laboratory Charges")});
    // Loc 19 is split by Code. X-ray lines share the heading of Loc 18 but have another GCode, so
    // they form a group of their own.
    run(QStringLiteral("update TempAAAA set GCode = 1026, GName = ? where Loc = 19 and Code = ? and %1"),
        {QStringLiteral("Laboratory Charges"), QStringLiteral("X-Ray")});
    run(QStringLiteral("update TempAAAA set GCode = 1027, GName = ? where Loc = 19 and Code = ? and %1"),
        {QStringLiteral("Special Diagnostics"), QStringLiteral("Special Diagnostics")});

    // A null GName is read as blank here and in the lines below; null equals nothing, so such a
    // group would otherwise find none of its lines.
    const db::Statement groups{QStringLiteral("select GCode, coalesce(GName, '') as GName, Loc as LOC from TempAAAA where %1 "
                                              "group by GName, GCode, Loc order by Loc, GCode, GName")
                                   .arg(QLatin1String(kOwned)),
                               key};
    const db::Statement lines{QStringLiteral("select PRNO, Dat, Details, Amount, Disc, AmountIn, GCode, coalesce(GName, '') as GName, "
                                             "Loc as LOC from TempAAAA where %1 order by Dat, Details")
                                  .arg(QLatin1String(kOwned)),
                              key};
    // All three pairs are needed: the name alone would join the 'Laboratory Charges' of Loc 18
    // with those of Loc 19.
    report::Data data = read(groups, lines, {{QStringLiteral("GCode"), QStringLiteral("GCode")}, {QStringLiteral("GName"), QStringLiteral("GName")},
                                             {QStringLiteral("LOC"), QStringLiteral("LOC")}});
    tx.commit();
    return data;
}

// Sets the captions on a local layout. `regDate` is printed as the text it was given; only today's
// date is formatted here.
report::Layout LabReportStore::accountSummaryLayout(const QString &prNo, const QString &patientName, const QString &regDate, const QDate &today) {
    report::Layout r = reports::rptAdmPatAcc2();
    r.control(QStringLiteral("lblPRNO")).caption = QStringLiteral("PRNO : ") + prNo;
    r.control(QStringLiteral("lblPName")).caption = QStringLiteral("P.Name : ") + patientName;
    r.control(QStringLiteral("lblRegDate")).caption = QStringLiteral("Reg.Date : ") + regDate;
    r.control(QStringLiteral("lblRepDate")).caption = QStringLiteral("Rep.Date : ") + headingDate(today);
    return r;
}

// --- A day's out-patient charges ----------------------------------------------------------

namespace {

db::Statement dayLines(db::Backend b, const QDate &day, int head, const QStringList &items, bool numbered) {
    // PRN shows the last five characters, "0012345" as "12345", but grouping uses the whole PRNO,
    // so two numbers with the same ending stay apart. The row number is taken after grouping and
    // counts output lines, not ledger lines.
    QString sql = QStringLiteral("select %1substr(a.PRNO, length(a.PRNO) - 4, 5) as PRN, q.PName as \"Patent Name\", "
                                 "q.EmpName as \"Doctor Name\", %2 as Amt, %3 as Dsc, %4 as Net "
                                 "from PAccount a join QPatientRecord q on a.PRNO = q.PRNo "
                                 "where a.LOC in (3, 7, 17) and a.dat = ?")
                      .arg(numbered ? QStringLiteral("ROW_NUMBER() OVER (ORDER BY a.PRNO) as SrNo, ") : QString(),
                           dialect::moneySum(b, QStringLiteral("a.Amount")), dialect::moneySum(b, QStringLiteral("a.Disc")),
                           dialect::moneySum(b, QStringLiteral("a.AmountIn")));
    QVariantList params{day};
    // These two heads select by ActNo and give one row per patient: charges of 300 and 200 show as
    // 500. `items` plays no part here.
    if (head == LabTestsHead || head == XRayHead) {
        sql += QStringLiteral(" and a.ActNo = ? group by a.PRNO, q.PName, q.EmpName order by a.PRNO");
        params << head;
    } else {
        // Grouping by Details as well gives a patient one row per item. At least one placeholder
        // is written, even for an empty list.
        sql += QStringLiteral(" and a.Details in (%1) group by a.PRNO, q.PName, q.EmpName, a.Details order by a.PRNO, a.Details")
                   .arg(db::placeholders(qMax<qsizetype>(items.size(), 1)));
        // A null is bound to that single placeholder; no Details equals null, so choosing no items
        // gives an empty result instead of invalid SQL.
        if (items.isEmpty()) params << QVariant(QMetaType(QMetaType::QString));
        for (const QString &item : items) params << item;
    }
    return {sql, params};
}

}  // namespace

db::Statement LabReportStore::dayGrid(const QDate &day, int head, const QStringList &items) const {
    // The same lines as dayReport, without the SrNo column.
    return dayLines(m_connection.backend(), day, head, items, false);
}

reports::ReportRequest LabReportStore::dayReport(const QDate &day, int head, const QString &headText, const QStringList &items) const {
    QString headLine = QStringLiteral("Head : ") + headText;
    // For the extra items the heading lists their names in place of `headText`. The quotes are for
    // the reader only; the query binds the names as values.
    if (head != LabTestsHead && head != XRayHead) {
        QString listed;
        for (const QString &item : items) listed += u'\'' + item + QStringLiteral("',");
        headLine = QStringLiteral("Head : Extra (") + listed + u')';
    }
    return {reports::rptOPDPatAcc(), dayLines(m_connection.backend(), day, head, items, true),
            {{QStringLiteral("lblDate"), QStringLiteral("Date : ") + headingDate(day)}, {QStringLiteral("lblHead"), headLine}}};
}

}  // namespace laboratory
