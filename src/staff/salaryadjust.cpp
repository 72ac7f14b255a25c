/*
 * Finds an employee among a month's salary rows, loads his figures, recomputes them and builds the
 * salary slip's request. A typed text becomes one EID in FindSalaryStaff, and LoadMonthSalary
 * gathers the particulars, the row and the advance balance for it. The recomputing functions take
 * and return plain values and never touch the database. monthRow serves both the screen and the
 * save, which compares the two readings field by field, so both must be filled the same way.
 */
#include "staff/salaryadjust.h"

#include <QImage>

#include "frame/ledger/journallisting.h"
#include "platform/db/dialect.h"
#include "platform/db/like.h"
#include "reports/staff/rptEmpSSlip.h"
#include "staff/payrollstore.h"
#include "staff/staffpictures.h"

namespace staff {

namespace {

QVariant adjustEid(qint64 eid) { return QVariant::fromValue<qlonglong>(eid); }

db::Money money(const QVariant &v) { return db::Money::fromVariant(v); }

}  // namespace

// The order matters, since each figure builds on the one before. With a total of 10000, PrevT 500
// and Paid 4000, the grand total is 10500 and the balance 6500.
SalaryFigures salaryTotals(SalaryFigures f) {
    f.total = monthTotal(f.pay, f.prevC, f.pother, f.dadv, f.dop, f.dother);
    f.grandTotal = f.total + f.prevT;
    f.balance = f.grandTotal - f.paid;
    return f;
}

// Overwrites pay from grossPay and days, so a pay typed by hand is lost here; salaryTotals alone
// keeps it, which is why the save calls that one.
SalaryFigures RecalcMonthSalary(SalaryFigures f) {
    f.pay = payForDays(f.grossPay, f.days);
    return salaryTotals(f);
}

// Starts from the grand total and Paid, not from the balance field. With 10500 and 4000, typing
// 1000 shows 5500 for a payment and 7500 for a deduction, matching the save, where a deduction
// lowers Paid.
db::Money previewBalance(const SalaryFigures &f, db::Money amount, bool deduction) {
    return deduction ? f.grandTotal - f.paid + amount : f.grandTotal - f.paid - amount;
}

SalaryFind SalaryAdjustStore::FindSalaryStaff(const QString &typed, const QString &month) {
    const QString text = typed.trimmed();
    bool isNumber = false;
    // Text that is not a whole number searches EID for -1, leaving the match to the name. A number
    // is tried against the names as well.
    const qlonglong number = text.toLongLong(&isNumber);
    // The month's rows carry the employee: a name typed finds the row, never another register entry.
    db::Result r = m_connection.query(
        QStringLiteral("select EID from MonthSalary where (EID = ? or %1) and Mont = ? order by EID limit 2")
            .arg(db::likeContainsCondition(m_connection.backend(), QStringLiteral("name"))),
        {isNumber ? number : -1, db::likeContains(text), month.trimmed()});
    // The query stops at two rows, enough to tell one match from several.
    QList<qint64> found;
    while (r.next()) found.append(r.value(0).toLongLong());
    if (found.size() == 1) return {found.first(), false};
    return {std::nullopt, found.size() > 1};
}

// Reads the register, not the month's rows, so an employee picked here may have no row in the
// month; LoadMonthSalary then leaves figures unset.
db::Statement SalaryAdjustStore::searchList(const QString &typed) const {
    return {QStringLiteral("select EID, EmpName, Designation, BPS from QStaffGen where %1 and act = 1 order by EmpName")
                .arg(db::likeContainsCondition(m_connection.backend(), QStringLiteral("EmpName"))),
            {db::likeContains(typed.trimmed())}};
}

LoadedSalary SalaryAdjustStore::LoadMonthSalary(qint64 eid, const QString &month) {
    LoadedSalary l;
    l.eid = eid;
    {
        db::Result r = m_connection.query(
            QStringLiteral("select EmpName, Designation, CategName, BPS, ContactNo1 from QStaff2 where EID = ?"), {adjustEid(eid)});
        if (r.next())
            l.particulars = SalaryParticulars{r.value(0).toString(), r.value(1).toString(), r.value(2).toString(), r.value(3).toString(),
                                              r.value(4).toString()};
    }
    l.figures = monthRow(eid, month);
    l.advanceBalance = lastAdvanceBalance(eid, m_connection);
    return l;
}

// The columns are read by position, so the select list and the indexes below must change together.
std::optional<SalaryFigures> SalaryAdjustStore::monthRow(qint64 eid, const QString &month, bool forSave) {
    db::Result r = m_connection.query(QStringLiteral("select Dys, Pay, GPay, PrevC, Pother, Dadv, DOP, Dother, Total, PrevT, Paid, Bal "
                                                     "from MonthSalary where EID = ? and Mont = ?") +
                                          (forSave ? db::dialect::lockRows(m_connection.backend()) : QString()),
                                      {adjustEid(eid), month.trimmed()});
    if (!r.next()) return std::nullopt;
    SalaryFigures f;
    // A null Dys counts as the full 30 days, as the salary run also reads it.
    f.days = r.value(0).isNull() ? 30 : r.value(0).toInt();
    f.pay = money(r.value(1));
    f.grossPay = money(r.value(2));
    f.prevC = money(r.value(3));
    f.pother = money(r.value(4));
    f.dadv = money(r.value(5));
    f.dop = money(r.value(6));
    f.dother = money(r.value(7));
    f.total = money(r.value(8));
    f.prevT = money(r.value(9));
    f.paid = money(r.value(10));
    f.balance = money(r.value(11));
    // The grand total is not selected but derived from the stored Total and PrevT; Total and Bal
    // stay as stored, so the save's comparison notices a change in either.
    f.grandTotal = f.total + f.prevT;
    return f;
}

QByteArray SalaryAdjustStore::photo(qint64 eid) { return StaffPictureStore(m_connection).picture(eid, StaffPicture::Photo); }

// Only the sign of step counts. If the month's open rows run from EID 3 to 20, stepping down from
// 5 gives the highest active number among 3 and 4, and stepping up from 20 gives none. The number
// comes from Staff, so he may have no row in the month.
std::optional<qint64> SalaryAdjustStore::stepEmployee(qint64 from, int step, const QString &month) {
    const QString bound = step < 0 ? QStringLiteral("min") : QStringLiteral("max");
    const QVariant limit =
        m_connection.scalar(QStringLiteral("select %1(EID) from MonthSalary where Mont = ? and Clos = 0").arg(bound), {month.trimmed()});
    // min or max over no rows gives null: the month is closed or has no rows.
    if (!limit.isValid() || limit.isNull()) return std::nullopt;
    const qint64 end = limit.toLongLong();
    if (step < 0 ? from <= end : from >= end) return std::nullopt;
    const QVariant next = m_connection.scalar(
        step < 0 ? QStringLiteral("select max(EID) from Staff where EID < ? and EID >= ? and act = 1")
                 : QStringLiteral("select min(EID) from Staff where EID > ? and EID <= ? and act = 1"),
        {adjustEid(from), adjustEid(end)});
    if (!next.isValid() || next.isNull()) return std::nullopt;
    return next.toLongLong();
}

bool SalaryAdjustStore::hasDepartments() {
    return m_connection.scalar(QStringLiteral("select count(*) from Departments")).toInt() > 0;
}

bool SalaryAdjustStore::employeeExists(qint64 eid) {
    return m_connection.scalar(QStringLiteral("select count(*) from Staff where EID = ?"), {adjustEid(eid)}).toInt() > 0;
}

reports::ReportRequest SalaryAdjustStore::slip(qint64 eid, const QString &month, const QString &advanceBalance, const QDate &today) {
    const db::Backend b = m_connection.backend();
    // The advance balance is the screen's figure, printed in the slip's one amount format.
    const QString balance = advanceBalance.trimmed().isEmpty() ? QString() : reports::slipAmount(db::Money::fromString(advanceBalance));
    // A blank advance balance prints as blank, not as a zero amount.
    QMap<QString, QString> captions{{QStringLiteral("lblDate"), frame::reportingDate(today)}, {QStringLiteral("Label40"), balance}};
    {
        // Columns and labels are paired by position, so an entry added to one list needs its
        // partner at the same place in the other.
        const QStringList columns{"PrevC", "Pother", "DAdv", "DOP", "Dother", "DSec"};
        const QStringList labels{"LbPrc", "LbPOth", "LbDAd", "LbDOP", "LbOth", "LbSec"};
        QStringList sums;
        for (const QString &col : columns) sums << db::dialect::moneySum(b, col);
        db::Result r = m_connection.query(QStringLiteral("select %1 from QStaff where EID = ?").arg(sums.join(u',')), {adjustEid(eid)});
        // A sum without grouping gives one row even when the employee has no months, so the result
        // of next is not tested.
        r.next();
        for (int k = 0; k < labels.size(); ++k) captions.insert(labels[k], reports::slipAmount(money(r.value(k))));
    }
    QImage picture;
    picture.loadFromData(photo(eid));
    return {reports::rptEmpSSlip(picture),
            {QStringLiteral("select EID, EmpName, FName, Gender, CNIC, Address, DOB, DOH, BPS, CategName, Designation, ContactNo1, "
                            "SchSession, GPay, Mont, Dys, Pay, PrevC, PrevT, Pother, DAdv, DOP, Dother, DSec, Total, Paid, Bal "
                            "from QStaff where EID = ? and Mont = ?"),
             {adjustEid(eid), month.trimmed()}},
            captions};
}

}  // namespace staff
