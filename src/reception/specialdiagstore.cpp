/*
 * Builds the price list query for special diagnostics and moves a visit's charges between three
 * forms: picked items, charge lines in memory and work rows in TempExtraLabAcc. New and stored
 * lines share one builder, so they carry the same fields and narration. Stored lines are read from
 * PAccount by PR number and desk location, and the work rows are copied from there in SQL under
 * the same filter and order. A reload empties the desk's work rows before copying.
 */
#include "reception/specialdiagstore.h"

#include "frame/data/workrows.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "platform/db/like.h"

namespace reception {

namespace {

// For title Scan and PR number 12 this gives "Cash Debit to Scan for (PRNo: 12)".
QString diagnosticNarration(const QString &title, const QString &prNo) {
    return QStringLiteral("Cash Debit to ") + title + QStringLiteral(" for (PRNo: ") + prNo + u')';
}

}  // namespace

SpecialDiagStore::SpecialDiagStore(db::Connection &connection) : m_connection(connection) {}

// Returns the statement without running it. The inner joins drop an item whose account is not tied
// to the section.
db::Statement SpecialDiagStore::priceList(const QString &text) const {
    QString sql = QStringLiteral("select s.ActNo as ACTNo, t.account_title, i.SNO, i.ExpName, i.Amount "
                                 "from Sections c inner join Account_Sections s on s.SecID = c.SecID "
                                 "inner join AccTitles t on t.AccTID = s.ActNo "
                                 "inner join SubAccounts i on i.AccTID = t.AccTID where c.SecID = ?");
    QVariantList params{frame::SpecialDiagnosticsSection};
    const QString typed = text.trimmed();
    // Text of spaces alone counts as blank and adds no condition. The pattern is bound after the
    // section, matching the order of the question marks.
    if (!typed.isEmpty()) {
        sql += QStringLiteral(" and ") + db::likeContainsCondition(m_connection.backend(), QStringLiteral("i.ExpName"));
        params << db::likeContains(typed);
    }
    sql += QStringLiteral(" order by s.ActNo, i.SNO");
    return {sql, params};
}

// Fills what the item alone decides. Discount, token, session, ledger row and the stored mark keep
// their defaults, and diagnosticLines() sets them for a line already in the ledger.
ChargeLine diagnosticLine(const QString &prNo, const DiagnosticItem &item, int serial) {
    ChargeLine line;
    line.serial = serial;
    line.serial2 = serial;
    line.account = item.account;
    line.code = item.title;
    line.refNo = item.item;
    line.party = item.item;
    line.details = item.name;
    line.titleName = item.title;
    line.itemName = item.name;
    line.price = item.price;
    line.narration = diagnosticNarration(item.title, prNo);
    return line;
}

// Left joins keep a charge whose title or item is gone from the masters; its name then comes from
// the row's own Details. The price is the amount charged on the row, not today's list price.
// Values are read by position, so the select list and the indexes below must change together.
std::vector<ChargeLine> diagnosticLines(ChargeDesk desk, const QString &prNo, db::Connection &c) {
    std::vector<ChargeLine> lines;
    db::Result r = c.query(QStringLiteral("select a.SNO, a.ActNo, t.account_title, a.RefNO, coalesce(s.ExpName, a.Details), a.Amount, a.Disc, "
                                          "a.TmpRNDT, a.SnID, a.Prints "
                                          "from PAccount a left join AccTitles t on t.AccTID = a.ActNo "
                                          "left join SubAccounts s on s.AccTID = a.ActNo and s.SNO = a.RefNO "
                                          "where a.PRNO = ? and a.LOC = ? order by a.SNO"),
                           {prNo, chargeLocation(desk, ChargeKind::Diagnostics)});
    while (r.next()) {
        const DiagnosticItem item{r.value(1).toInt(), r.value(2).toString(), r.value(3).toInt(), r.value(4).toString(),
                                  db::Money::fromVariant(r.value(5))};
        ChargeLine line = diagnosticLine(prNo, item, int(lines.size()) + 1);
        line.ledgerRow = r.value(0).toLongLong();
        line.discount = db::Money::fromVariant(r.value(6));
        line.token = r.value(7).toString();
        line.session = r.value(8).toInt();
        line.prints = r.value(9).toInt();
        line.stored = true;
        lines.push_back(line);
    }
    return lines;
}

// copyDiagnosticLines() spells the same table name in its SQL, so a rename must reach both.
QString diagnosticWorkTable() { return QStringLiteral("TempExtraLabAcc"); }

// The keys are the work table's column names. SNO, CompN and Desk are not among them, so the row
// does not say whose it is or where it stands.
QVariantMap diagnosticWorkRow(const ChargeLine &l, const QString &prNo) {
    return {{QStringLiteral("PRNO"), prNo},
            {QStringLiteral("SvSNO"), l.stored ? l.ledgerRow : qint64(-1)},
            {QStringLiteral("ID"), l.refNo},
            {QStringLiteral("TmpRNDT"), l.token},
            {QStringLiteral("ACTNo"), l.account},
            {QStringLiteral("AccTitle"), l.code},
            {QStringLiteral("Details"), l.details},
            {QStringLiteral("Price"), l.price.toVariant()},
            {QStringLiteral("Disc"), l.discount.toVariant()},
            {QStringLiteral("Net"), l.net().toVariant()},
            {QStringLiteral("SnID"), l.session},
            {QStringLiteral("Prints"), l.prints}};
}

// Emptying must come first, or the copy would add the visit's rows a second time beside the old
// ones.
void reloadDiagnosticLines(const QString &computer, ChargeDesk desk, const QString &prNo, db::Connection &c) {
    frame::WorkRows(diagnosticWorkTable(), workOwner(computer, desk), c).removeAll();
    copyDiagnosticLines(computer, desk, prNo, c);
}

// Work lines are numbered from 1 by ledger order, as diagnosticLines() numbers its lines, so both
// agree on a line's number. The ledger row goes into SvSNO, and Net is taken from the stored
// AmountIn instead of being worked out again. The casts give the two bound values in the select
// list a definite type. Parameters follow the question marks: computer, desk, PR number, location.
void copyDiagnosticLines(const QString &computer, ChargeDesk desk, const QString &prNo, db::Connection &c) {
    const int work = workDesk(desk);
    // Every row of the visit, titled or not: a row left out here would read at the next save as
    // one added at another desk.
    c.execute(QStringLiteral("insert into TempExtraLabAcc (SNO, PRNO, CompN, Desk, SvSNO, ID, TmpRNDT, ACTNo, AccTitle, Details, "
                             "Price, Disc, Net, SnID, Prints) "
                             "select row_number() over (order by a.SNO), a.PRNO, cast(? as varchar(50)), cast(? as integer), a.SNO, a.RefNO, "
                             "a.TmpRNDT, a.ActNo, t.account_title, coalesce(s.ExpName, ''), a.Amount, a.Disc, a.AmountIn, a.SnID, a.Prints "
                             "from PAccount a left join AccTitles t on t.AccTID = a.ActNo "
                             "left join SubAccounts s on s.AccTID = a.ActNo and s.SNO = a.RefNO "
                             "where a.PRNO = ? and a.LOC = ?"),
              {computer, work, prNo, chargeLocation(desk, ChargeKind::Diagnostics)});
}

}  // namespace reception
