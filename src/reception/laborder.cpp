#include "reception/laborder.h"

#include <QHash>
#include <QSet>
#include <QUuid>

#include "frame/data/tokens.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "platform/db/bulkinsert.h"
#include "platform/db/dialect.h"
#include "platform/db/like.h"
#include "platform/db/numbering.h"

namespace reception {

namespace {

const QString DeskLines = QStringLiteral("PRNO = ? and CompN = ? and Desk = ?");

// A test line as the charge save takes it: its serial as RefNO and RSNO, its name as Details.
ChargeLine testLine(const QString &prNo, const CatalogueTest &test, int account, db::Money price, db::Money discount, int serial) {
    ChargeLine c;
    c.account = account;
    c.code = test.code;
    c.details = test.name;
    c.narration = QStringLiteral("Cash Debit to ") + test.name + QStringLiteral(" for (PRNo: ") + prNo + u')';
    c.price = price;
    c.discount = discount;
    c.serial = c.refNo = serial;
    c.tsno = test.sno;
    return c;
}

// The header: a new order is inserted and takes the number the database gives; a stored one is
// rewritten under its number and visit, and is gone (0) when neither matches any more.
int writeHeader(const ChargeDocument &d, const frame::SaveContext &ctx, db::Connection &c) {
    const LabOrderHeader &o = *d.order;
    const QVariantList values{d.prNo, ctx.day, d.consultant, ctx.day, o.price.toVariant(), o.discount.toVariant(),
                              (o.price - o.discount).toVariant(), ctx.desk, ctx.userId, o.donor ? 1 : 0, o.patientName};
    if (o.isNew)
        return int(c.insertReturningKey(
            QStringLiteral("insert into Lab (PRNO, Specimen, dat, EID, DelDat, BillT, Disc, Rec, Bal, CompN, EDT, UID, isDnr, DispName) "
                           "values (?, '..', ?, ?, ?, ?, ?, ?, 0, ?, 0, ?, ?, ?)"),
            values, QStringLiteral("InvNo")));
    QVariantList params = values;
    params << d.labNo << d.prNo;
    const int updated = c.execute(QStringLiteral("update Lab set PRNO = ?, Specimen = '..', dat = ?, EID = ?, DelDat = ?, BillT = ?, Disc = ?, "
                                                 "Rec = ?, Bal = 0, CompN = ?, EDT = 0, UID = ?, isDnr = ?, DispName = ? "
                                                 "where InvNo = ? and PRNO = ?"),
                                  params);
    return updated == 0 ? 0 : d.labNo;
}

// A test removed at this desk: the serial and code its ledger row was saved with, which its
// result lines carry, and the name it was charged under.
struct RemovedTest {
    int serial = 0;
    QString code, name;
};

QList<RemovedTest> removedTests(const ChargeDocument &d, int order, db::Connection &c) {
    QList<RemovedTest> tests;
    if (d.removedTokens.isEmpty()) return tests;
    QVariantList params{d.prNo, d.loc, order};
    for (const QString &token : d.removedTokens) params << token;
    db::Result r = c.query(QStringLiteral("select RefNO, CODE, Details from PAccount where PRNO = ? and LOC = ? and LabNO = ? and TmpRNDT in (%1) "
                                          "order by RefNO")
                               .arg(db::placeholders(d.removedTokens.size())),
                           params);
    while (r.next()) tests << RemovedTest{r.value(0).toInt(), r.value(1).toString(), r.value(2).toString()};
    return tests;
}

// The result lines of the tests removed at this desk, and each one's own announcement: the one
// its line was released under (Sav 1). A pending one under the same serial and code is a test
// added again since, waiting for this save to release it.
void removeResultLines(const ChargeDocument &d, int order, db::Connection &c) {
    for (const RemovedTest &test : removedTests(d, order, c)) {
        const QVariantList key{order, test.serial, test.code};
        c.execute(QStringLiteral("delete from LabTest where InvNo = ? and SNO = ? and Code = ?"), key);
        c.execute(QStringLiteral("delete from TestAlert where InvNo = ? and SNO = ? and Code = ? and Sav = 1"), key);
    }
}

// Serials of the order's result lines and alerts follow their work lines' new serials
// (RenumberOrderLines): rows that shared a serial keep sharing one. Ascending, each serial
// moves down onto one already freed.
void RenumberOrderLines(int order, const QList<ChargeLine> &before, db::Connection &c) {
    int serial = 0;
    for (const ChargeLine &line : before) {
        ++serial;
        if (line.serial == serial) continue;
        for (const QString &table : {QStringLiteral("LabTest"), QStringLiteral("TestAlert")})
            c.execute(QStringLiteral("update %1 set SNO = ? where InvNo = ? and SNO = ? and Code = ?").arg(table),
                      {serial, order, line.serial, line.code});
    }
}

// The desk's work lines are numbered 1, 2, 3, ... in their present order and marked saved under
// the order, in one statement.
void closeWorkLines(const ChargeDocument &d, int order, const frame::SaveContext &ctx, db::Connection &c) {
    const QString row = db::dialect::rowIdentity(c.backend());
    c.execute(QStringLiteral("update TempLabAcc set SNO = n.rn, Btch = 1, InvNo = ? "
                             "from (select %1 as rid, row_number() over (order by SNO) as rn from TempLabAcc where %2) n "
                             "where TempLabAcc.%1 = n.rid")
                  .arg(row, DeskLines),
              {order, d.prNo, ctx.desk, workDesk(d.desk)});
}

// One result line per catalogue line of each new test, RnSNO running over the save; their keys
// drawn together and the lines written in one go, however many the tests have.
void insertResultLines(const ChargeDocument &d, int order, db::Connection &c) {
    QList<int> tests;
    for (const ChargeLine &line : d.lines)
        if (!line.stored && !tests.contains(line.tsno)) tests << line.tsno;
    if (tests.isEmpty()) return;
    // Every new test's catalogue lines in one read, dealt out to the tests in line order.
    QHash<int, QList<QVariantList>> catalogue;
    {
        QVariantList params;
        for (int test : tests) params << test;
        db::Result r = c.query(QStringLiteral("select SNO, HSNO, DSNO, RESULT from QTestMain where SNO in (%1) order by SNO, HSNO, DSNO")
                                   .arg(db::placeholders(params.size())),
                               params);
        while (r.next()) catalogue[r.value(0).toInt()].append({r.value(1), r.value(2), r.value(3)});
    }
    QList<QVariantList> rows;
    for (const ChargeLine &line : d.lines) {
        if (line.stored) continue;
        for (const QVariantList &result : catalogue.value(line.tsno))
            rows.append({int(rows.size()) + 1, line.serial, order, line.tsno, line.code, result.at(0), result.at(1), result.at(2),
                         QStringLiteral("..."), line.prints, QStringLiteral("Y"), QVariant()});
    }
    if (rows.isEmpty()) return;
    QStringList keys;
    if (d.order->shortResultKeys)
        for (qsizetype i = 0; i < rows.size(); ++i) keys << frame::RandomToken(10);
    else
        keys = frame::MakeRndts(c, int(rows.size()), 20, QStringLiteral("AccTransactions"), QStringLiteral("PAccount"));
    for (qsizetype i = 0; i < rows.size(); ++i) rows[i][11] = keys.at(i);
    using db::Type;
    db::insertRows(c, QStringLiteral("LabTest"),
                   {{"RnSNO", Type::Integer}, {"SNO", Type::Integer}, {"InvNo", Type::Integer}, {"TSNO", Type::Integer}, {"Code", Type::Text},
                    {"HSNO", Type::Integer}, {"DSNO", Type::Integer}, {"Result", Type::Text}, {"Remarks", Type::Text},
                    {"Prints", Type::Integer}, {"PRT", Type::Text}, {"TmpRNDT", Type::Text}},
                   rows);
}

// The announcements of the tests added since the load: each line releases the alert its own add
// wrote, under the number the order took (a desk that announces at once wrote it under the number
// expected then), and writes it anew, released, where another desk's save dropped it meanwhile.
// Every other pending alert of the order's visit goes: a line abandoned unsaved (its screen
// closed, or its desk stopped before it could drop it) never reaches the laboratory, not even
// beside the same test added again. Only the visit's: another visit's pending alerts may carry
// the same expected number.
void releaseAlerts(const ChargeDocument &d, int order, db::Connection &c) {
    QList<const ChargeLine *> added;
    for (const ChargeLine &line : d.lines)
        if (!line.stored && !line.alertKey.isEmpty()) added << &line;
    if (!added.isEmpty()) {
        QVariantList keys;
        for (const ChargeLine *line : added) keys << line->alertKey;
        const QString among = db::placeholders(keys.size());
        QSet<QString> pending;
        {
            db::Result r = c.query(QStringLiteral("select AlertKey from TestAlert where PRNO = ? and Sav = 0 and AlertKey in (%1)").arg(among),
                                   QVariantList{d.prNo} + keys);
            while (r.next()) pending.insert(r.value(0).toString());
        }
        c.execute(QStringLiteral("update TestAlert set InvNo = ?, Sav = 1 where PRNO = ? and Sav = 0 and AlertKey in (%1)").arg(among),
                  QVariantList{order, d.prNo} + keys);
        for (const ChargeLine *line : added)
            if (!pending.contains(line->alertKey))
                c.execute(QStringLiteral("insert into TestAlert (InvNo, PRNO, Code, SNO, TestName, Sav, AlertKey) values (?, ?, ?, ?, ?, 1, ?)"),
                          {order, d.prNo, line->code.trimmed(), line->serial, line->details.trimmed(), line->alertKey});
    }
    c.execute(QStringLiteral("delete from TestAlert where InvNo = ? and PRNO = ? and Sav = 0"), {order, d.prNo});
}

}  // namespace

db::Statement testSearch(const QString &typed, db::Connection &c) {
    const QString text = typed.trimmed();
    return {QStringLiteral("select SNO, CODE, NAME, Price from TMain where CODE = ? or ") + db::likePrefixCondition(c.backend(), QStringLiteral("NAME")) +
                QStringLiteral(" order by NAME"),
            {text, db::likePrefix(text)}};
}

std::optional<CatalogueTest> catalogueTest(const QString &code, db::Connection &c) {
    db::Result r = c.query(QStringLiteral("select SNO, CODE, NAME, Price from TMain where CODE = ?"), {code.trimmed()});
    if (!r.next()) return std::nullopt;
    return CatalogueTest{r.value(0).toInt(), r.value(1).toString(), r.value(2).toString(), db::Money::fromVariant(r.value(3))};
}

std::optional<QPair<int, QString>> laboratoryAccount(db::Connection &c) {
    db::Result r = c.query(QStringLiteral("select t.AccTID, t.account_title from Account_Sections s inner join AccTitles t "
                                          "on t.AccTID = s.ActNo where s.SecID = ? order by s.ActNo"),
                           {frame::ChargeTitlesSection});
    if (!r.next()) return std::nullopt;
    return QPair<int, QString>(r.value(0).toInt(), r.value(1).toString());
}

int expectedOrderNumber(db::Connection &c) { return int(db::nextNumber(c, QStringLiteral("Lab"), QStringLiteral("InvNo"))); }

int resultsEntered(const QString &prNo, int order, const QString &token, int serial, db::Connection &c) {
    return c
        .scalar(QStringLiteral("select coalesce(sum(TrackR), 0) from QTrackTestResult where TmpRNDT = ? and SNO = ? and InvNo = ? and PRNo = ?"),
                {token, serial, order, prNo})
        .toInt();
}

QList<int> visitOrders(const QString &prNo, db::Connection &c) {
    QList<int> out;
    db::Result r = c.query(QStringLiteral("select InvNo from Lab where PRNO = ? order by InvNo"), {prNo});
    while (r.next()) out.append(r.value(0).toInt());
    return out;
}

void dropPendingAlert(const QString &alertKey, db::Connection &c) {
    if (alertKey.isEmpty()) return;
    c.execute(QStringLiteral("delete from TestAlert where AlertKey = ? and Sav = 0"), {alertKey});
}

db::Statement oldAlertsPurge(const QDate &today) {
    // From the alerts, which their results and this purge keep few, to each one's order by its
    // number: a list of the orders dated before the cut would read nearly every order of ten years
    // at each test added (the embedded database builds that list before it deletes).
    return {QStringLiteral("delete from TestAlert where exists (select 1 from Lab l where l.InvNo = TestAlert.InvNo and l.dat < ?)"),
            {today.addDays(-AlertDays)}};
}

void purgeOldAlerts(const QDate &today, db::Connection &c) {
    const db::Statement purge = oldAlertsPurge(today);
    c.execute(purge.sql, purge.params);
}

void announceTest(const AddedTest &n, ChargeLine &line, const QDate &today, db::Connection &c) {
    const bool stored = n.orderStored && c.scalar(QStringLiteral("select count(*) from Lab where InvNo = ?"), {n.order}).toInt() > 0;
    line.alertKey.clear();
    if (n.announceNow || stored) {
        // The alert's own key, drawn at the add: the line's token is drawn only by its save.
        const QString key = QUuid::createUuid().toString(QUuid::Id128);
        c.execute(QStringLiteral("insert into TestAlert (InvNo, PRNO, Code, SNO, TestName, Sav, AlertKey) values (?, ?, ?, ?, ?, 0, ?)"),
                  {n.order, n.prNo, n.code.trimmed(), line.serial, n.name.trimmed(), key});
        line.alertKey = key;
    }
    purgeOldAlerts(today, c);
}

QString labWorkTable() { return QStringLiteral("TempLabAcc"); }

QVariantMap labWorkRow(const ChargeLine &l, const QString &prNo) {
    return {{QStringLiteral("PRNO"), prNo},          {QStringLiteral("ActNO"), l.account},
            {QStringLiteral("Code"), l.code},        {QStringLiteral("AccTitle"), l.details},
            {QStringLiteral("SecID"), 1},            {QStringLiteral("Price"), l.price.toVariant()},
            {QStringLiteral("Disc"), l.discount.toVariant()}, {QStringLiteral("Net"), l.net().toVariant()},
            {QStringLiteral("TSNO"), l.tsno},        {QStringLiteral("SnID"), l.session},
            {QStringLiteral("Prints"), l.prints},    {QStringLiteral("TmpRNDT"), l.token},
            {QStringLiteral("Btch"), l.stored ? 1 : 2}};
}

std::vector<ChargeLine> orderLines(ChargeDesk desk, const QString &prNo, int order, db::Connection &c) {
    std::vector<ChargeLine> lines;
    db::Result r = c.query(QStringLiteral("select a.TmpRNDT, a.ActNo, a.Details, a.CODE, a.Amount, a.Disc, a.RefNO, a.SnID, a.Prints, m.SNO, a.SNO "
                                          "from PAccount a left join TMain m on m.CODE = a.CODE "
                                          "where a.PRNO = ? and a.LOC = ? and a.LabNO = ? order by a.RefNO, a.SNO"),
                           {prNo, chargeLocation(desk, ChargeKind::Laboratory), order});
    while (r.next()) {
        const CatalogueTest test{r.value(9).toInt(), r.value(3).toString(), r.value(2).toString(), {}};
        ChargeLine line = testLine(prNo, test, r.value(1).toInt(), db::Money::fromVariant(r.value(4)), db::Money::fromVariant(r.value(5)),
                                      r.value(6).toInt());
        line.token = r.value(0).toString();
        line.session = r.value(7).toInt();
        line.prints = r.value(8).toInt();
        line.stored = true;
        line.ledgerRow = r.value(10).toLongLong();
        lines.push_back(line);
    }
    return lines;
}

ChargeLine newTestLine(const QString &prNo, const CatalogueTest &test, int account, const QString &accountName, db::Money price,
                       db::Money discount, int serial) {
    ChargeLine line = testLine(prNo, {test.sno, test.code.trimmed(), test.name.trimmed(), test.price}, account, price, discount, serial);
    line.titleName = accountName.trimmed();
    return line;
}

int writeLabOrder(ChargeDocument &d, const frame::SaveContext &ctx, db::Connection &c) {
    const int order = writeHeader(d, ctx, c);
    if (order == 0) return 0;
    removeResultLines(d, order, c);
    releaseAlerts(d, order, c);
    closeWorkLines(d, order, ctx, c);
    RenumberOrderLines(order, d.lines, c);
    int serial = 0;
    for (ChargeLine &line : d.lines) line.serial = line.refNo = ++serial;
    insertResultLines(d, order, c);
    return order;
}

std::optional<frame::Refusal> refuseRetiredTests(const ChargeDocument &d, db::Connection &c) {
    QVariantList tests;
    for (const ChargeLine &line : d.lines)
        if (!line.stored && !tests.contains(line.tsno)) tests << line.tsno;
    if (tests.isEmpty()) return std::nullopt;
    QSet<int> listed;
    db::Result r = c.query(QStringLiteral("select SNO from TMain where SNO in (%1)").arg(db::placeholders(tests.size())) +
                               db::dialect::lockRows(c.backend()),
                           tests);
    while (r.next()) listed.insert(r.value(0).toInt());
    for (int i = 0; i < d.lines.size(); ++i) {
        const ChargeLine &line = d.lines[i];
        if (!line.stored && !listed.contains(line.tsno))
            return frame::Refusal{{}, RetiredTestText.arg(line.details.trimmed()), QStringLiteral("Save"), i};
    }
    return std::nullopt;
}

HeldResultLines holdResultLines(int order, const QString &code, std::optional<int> serial, db::Connection &c) {
    QString sql = QStringLiteral("select SNO, TrackR from LabTest where InvNo = ?");
    QVariantList params{order};
    if (!code.isEmpty()) {
        sql += QStringLiteral(" and Code = ?");
        params << code;
    }
    if (serial) {
        sql += QStringLiteral(" and SNO = ?");
        params << *serial;
    }
    HeldResultLines held;
    db::Result r = c.query(sql + QStringLiteral(" order by SNO") + db::dialect::lockRows(c.backend()), params);
    while (r.next()) {
        if (!held.serials.contains(r.value(0).toInt())) held.serials << r.value(0).toInt();
        held.entered += r.value(1).toInt();
    }
    return held;
}

std::optional<frame::Refusal> refuseResultedRemovals(const ChargeDocument &d, db::Connection &c) {
    if (!d.order || d.order->isNew) return std::nullopt;
    for (const RemovedTest &test : removedTests(d, d.labNo, c))
        if (holdResultLines(d.labNo, test.code, test.serial, c).entered > 0)
            return frame::Refusal{{}, ResultEnteredMeanwhileText.arg(test.name.trimmed()), QStringLiteral("Delete"), -1, frame::Meanwhile::Changed};
    return std::nullopt;
}

std::optional<frame::Refusal> refuseLabOrderRemoval(const ChargeDocument &d, db::Connection &c) {
    if (holdResultLines(d.labNo, {}, std::nullopt, c).entered > 0)
        return frame::Refusal{{}, ResultEnteredText, QStringLiteral("Delete"), -1, frame::Meanwhile::Changed};
    return std::nullopt;
}

void removeLabOrder(const ChargeDocument &d, db::Connection &c) {
    c.execute(QStringLiteral("delete from TestAlert where InvNo = ?"), {d.labNo});
    c.execute(QStringLiteral("delete from LabTest where InvNo = ?"), {d.labNo});
    c.execute(QStringLiteral("delete from Lab where InvNo = ? and PRNO = ?"), {d.labNo, d.prNo});
}

}  // namespace reception
