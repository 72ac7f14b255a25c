#include "frame/ledger/adminviewstore.h"

#include <QStringList>

#include "frame/ledger/titlesums.h"
#include "platform/db/dialect.h"

namespace frame {

namespace {

// "-1      All" reads back as -1: no consultant chosen.
bool oneConsultant(qint64 consultant) { return consultant > 0; }

// A consultant's condition that leaves the walk to the period's date index: through his own
// index the embedded database would read every visit of his years to keep one month's.
const QString ConsultantCondition = QStringLiteral(" and +EID = ?");

}  // namespace

db::Statement AdminViewStore::accountSummary() const {
    const db::Statement sums = titleSumsStatement({}, {});
    // By head in the chart's order, then by title. Outer joins as the journal view's: a line
    // on a title missing from the chart still counts. A title whose lines were all deleted
    // keeps a day row with no lines: it has nothing to show.
    return {QStringLiteral("select '' as \"I\", h.HeadName, s.AccTID, t.account_title, s.DrCents / 100.0 as \"DrSum\", "
                           "s.CrCents / 100.0 as \"CrSum\" "
                           "from (%1) s left join AccTitles t on t.AccTID = s.AccTID left join AccHeads h on h.AccHID = t.AccHID "
                           "where s.Lines > 0 order by %2, s.AccTID")
                .arg(sums.sql, db::dialect::orderNullsLast(QStringLiteral("h.AccHID"))),
            sums.params};
}

db::Statement AdminViewStore::transactions(const QDate &from, const QDate &to) {
    return {QStringLiteral("select TrID, HeadName, AccTID, account_title, account_type, AccHID, TrDate, TrTime, Description, DR, CR, Name "
                           "from QTransactionDetails where TrDate >= ? and TrDate <= ? order by TrID desc"),
            {from, to}};
}

db::Statement AdminViewStore::visits(const QDate &from, const QDate &to, qint64 consultant) {
    db::Statement s{QStringLiteral("select PRNo, RgDate, RTime, PName, PContactNo, DepName from QPatientRecord where RgDate >= ? and RgDate <= ?"),
                    {from, to}};
    if (oneConsultant(consultant)) {
        s.sql += ConsultantCondition;
        s.params << consultant;
    }
    s.sql += QStringLiteral(" order by SNO desc");
    return s;
}

db::Statement AdminViewStore::revenue(const QDate &from, const QDate &to, qint64 consultant) const {
    const db::Backend b = m_c.backend();
    QStringList heads;
    QVariantList params{from, to};
    for (int head : RevenueHeads) {
        heads << QStringLiteral("?");
        params << head;
    }
    // The heads are kept out before grouping rather than after: the same rows, without
    // grouping a month of lines that would be thrown away.
    db::Statement s{QStringLiteral("select Details, count(ActNo) as \"Count\", %1 as \"Amt\", %2 as \"TDisc\", %3 as \"Total\" from PAccount "
                                   "where dat >= ? and dat <= ? and ActNo in (%4)")
                        .arg(db::dialect::moneySum(b, QStringLiteral("Amount")), db::dialect::moneySum(b, QStringLiteral("Disc")),
                             db::dialect::moneySum(b, QStringLiteral("AmountIn")), heads.join(QStringLiteral(", "))),
                    params};
    if (oneConsultant(consultant)) {
        s.sql += ConsultantCondition;
        s.params << consultant;
    }
    s.sql += QStringLiteral(" group by ActNo, Details order by ActNo, Details");
    return s;
}

std::optional<InvoiceParticulars> AdminViewStore::invoice(qint64 invoiceNo) const {
    // The invoice's own token: the invoice log carries everything else the tab shows.
    db::Result r = m_c.query(QStringLiteral("select l.Dat, l.PID, l.PRNO, l.UserName, m.RNDT from InvLog l "
                                            "left join InvM m on m.InvNo = l.InvNo where l.InvNo = ?"),
                             {invoiceNo});
    if (!r.next()) return std::nullopt;
    return InvoiceParticulars{db::toDate(r.value(0)), r.value(1).toString(), r.value(2).toString(), r.value(3).toString(), r.value(4).toString()};
}

}  // namespace frame
