/*
 * Builds the SQL for an order's tests and header, for the search of orders, and for the listing
 * places held in TMain. Some methods only return a statement or record shape for the caller to
 * use, while the others run their query on m_db at once. The shape from listingPlaces is what the
 * caller's read must be based on before swapListingPlaces can check it and write.
 */
#include "laboratory/testreportstore.h"

#include "platform/db/dialect.h"
#include "platform/db/like.h"
#include "platform/db/transaction.h"

namespace laboratory {

namespace {

// Steps the result to its end; a NULL in the column comes out as an empty string.
QStringList firstColumn(db::Result r) {
    QStringList values;
    while (r.next()) values << r.value(0).toString();
    return values;
}

// The column name becomes part of the SQL text, so it must come from the code. The text starts
// with " and", so a condition must stand before it: PRNTS gives " and PRNTS = 0", which also drops
// rows where PRNTS is NULL.
QString unprinted(bool newOnly, const QString &column) {
    return newOnly ? QStringLiteral(" and %1 = 0").arg(column) : QString();
}

}  // namespace

db::Statement TestReportStore::printableTests(qint64 labNo, bool newOnly) {
    return {QStringLiteral("select SNO, LabNo, Code, Name, RTYpe, HID, HeadName, POP, OrdSNO, PRNTS from QLabtestDone "
                           "where LabNo = ?%1 order by OrdSNO, HID, Code, SNO")
                .arg(unprinted(newOnly, QStringLiteral("PRNTS"))),
            {labNo}};
}

std::optional<OrderHeader> TestReportStore::orderHeader(qint64 labNo) {
    db::Result r = m_db.query(QStringLiteral("select InvNo, PRNO, PID, PName, EmpName, Age, Gender, dat, isDnr, DispName "
                                             "from QLabMain where InvNo = ?"),
                              {labNo});
    if (!r.next()) return std::nullopt;
    OrderHeader h;
    // Values are read by position, so the select list and these numbers must change together.
    h.invNo = r.value(0).toLongLong();
    h.prNo = r.value(1).toString();
    h.pid = r.value(2).toString();
    h.patientName = r.value(3).toString();
    h.consultant = r.value(4).toString();
    h.age = r.value(5).toString();
    h.gender = r.value(6).toString();
    h.orderDate = db::toDate(r.value(7));
    // A NULL isDnr reads as 0 and so means no donor.
    h.donor = r.value(8).toInt() == 1;
    h.donorName = r.value(9).toString();
    return h;
}

QStringList TestReportStore::reportTypes(qint64 labNo, bool newOnly) {
    return firstColumn(m_db.query(QStringLiteral("select RType from QTestInvGroup where InvNo = ?%1 group by RType order by RType")
                                      .arg(unprinted(newOnly, QStringLiteral("Prints"))),
                                  {labNo}));
}

QStringList TestReportStore::testNames(qint64 labNo, bool newOnly) {
    return firstColumn(m_db.query(QStringLiteral("select NAME from QTestInvGroup where InvNo = ?%1 group by NAME order by NAME")
                                      .arg(unprinted(newOnly, QStringLiteral("Prints"))),
                                  {labNo}));
}

// max over an empty table gives NULL, which toLongLong turns into 0.
qint64 TestReportStore::newestLabNo() { return m_db.scalar(QStringLiteral("select max(InvNo) from Lab")).toLongLong(); }

qint64 TestReportStore::firstOrderOf(const QString &prNo) {
    return m_db.scalar(QStringLiteral("select min(InvNo) from Lab where PRNO = ?"), {prNo.trimmed()}).toLongLong();
}

db::Statement TestReportStore::visitsWithOrders(const QString &text) const {
    const QString typed = text.trimmed();
    // The join gives one row per order: a visit with three orders appears three times, one without
    // orders not at all.
    QString sql = QStringLiteral("select v.SNO, v.PRNo, v.PID, v.PName, v.Gender, v.Address, v.PContactNo, m.InvNo as Invno "
                                 "from QPatientRecord v join Lab m on m.PRNO = v.PRNo");
    QVariantList params;
    if (!typed.isEmpty()) {
        sql += QStringLiteral(" where (%1 or %2)")
                   .arg(db::likePrefixCondition(m_db.backend(), QStringLiteral("v.PName")),
                        db::likeContainsCondition(m_db.backend(), QStringLiteral("v.PRNo")));
        // Bound in the order of the marks above: the name's prefix first, then the PR number's
        // pattern.
        params << db::likePrefix(typed) << db::likeContains(typed);
    }
    // The second key is an expression so that it is sorted: the embedded server otherwise
    // takes a visit's orders in the order it walks the PR-number index, oldest first.
    sql += QStringLiteral(" order by v.SNO desc, m.InvNo + 0 desc limit 200");
    return {sql, params};
}

frame::RecordShape TestReportStore::listingPlaces(qint64 labNo) {
    return {.table = QStringLiteral("TMain"),
            .where = QStringLiteral("CODE in (select Code from LabTest where InvNo = ?)"),
            .params = {labNo},
            .fields = {{QStringLiteral("SNO"), QStringLiteral("S.No")}},
            .order = QStringLiteral("CODE"),
            .name = QStringLiteral("The listing order of the tests of Lab No. %1").arg(labNo)};
}

std::optional<frame::Refusal> TestReportStore::swapListingPlaces(const QString &code, int place, const QString &otherCode, int otherPlace,
                                                                 const frame::RecordRead &read) {
    db::Transaction tx(m_db);
    // Checked inside the transaction that writes, and before either update, so a refusal leaves
    // both places as they were.
    if (std::optional<frame::Refusal> refused = read.holdAsRead(QStringLiteral("Move"), m_db, QStringLiteral("MSF1"))) return refused;
    const QString sql = QStringLiteral("update TMain set SNO = ? where CODE = ?");
    // The places are the caller's, not read again here: with code at 3 and otherCode at 7, code
    // gets 7 and otherCode gets 3.
    m_db.execute(sql, {otherPlace, code});
    m_db.execute(sql, {place, otherCode});
    tx.commit();
    return std::nullopt;
}

}  // namespace laboratory
