#include "frame/data/schemas.h"

#include "platform/db/dialect.h"

namespace frame {

namespace {

// The lines' nets of each sale invoice, summed once per invoice before any join, so that a
// patient with several visits never counts a line twice.
QString invoiceLineNets(db::Backend backend, const QString &lines = QStringLiteral("Invoice")) {
    return QStringLiteral("select InvNo, %1 as LinesNet from %2 group by InvNo").arg(db::dialect::moneySum(backend, QStringLiteral("Net")), lines);
}

}  // namespace

void declareReceiptViews(db::Schema &schema) {
    // One row per sale invoice, with its totals, the user who saved it and the consultant and
    // department of the visit the invoice was made for (its own PR number). Outer joins keep an
    // invoice whose visit, patient or user row is gone: its receipt still prints.
    schema.view("InvLog", [](db::Backend backend) {
        return QStringLiteral(
                   "select m.InvNo, m.dat as Dat, m.RefNO as RefNo, p.PID, p.PName, p.Address, p.PContactNo, m.CompN, m.Total, "
                   "m.DiscType, m.Disc, m.DiscAmount, coalesce(l.LinesNet, 0) - coalesce(m.DiscAmount, 0) as Net1, m.InvTime, m.Rec, "
                   "m.Returned, m.UID, m.InvTime as TM, m.PRNO, u.Name as UserName, v.EID, v.EmpName, v.DepID, v.DepName "
                   "from InvM m "
                   "left join Patients p on p.PID = m.PID "
                   "left join Users u on u.UID = m.UID "
                   "left join QPatientRecord v on v.PRNo = m.PRNO "
                   "left join (%1) l on l.InvNo = m.InvNo")
            .arg(invoiceLineNets(backend));
    });
    // One row per sale return with its figures as saved, shaped as InvLog: the visit is the
    // return's own (its PR number), so a patient with several visits still gives one row. A
    // return's total and net are what it paid back (the last part of a sale pays what is left,
    // not its lines); a return saved without them shows its lines' nets.
    schema.view("InvLogR", [](db::Backend backend) {
        return QStringLiteral(
                   "select r.InvNo, r.dat as Dat, r.RefNO as RefNo, p.PID, p.PName, p.Address, p.PContactNo, r.CompN, r.DiscType, "
                   "r.Disc, r.DiscAmount, r.InvTime, coalesce(r.Total, l.LinesNet, 0) as Total, "
                   "coalesce(r.Net, coalesce(l.LinesNet, 0) - coalesce(r.DiscAmount, 0)) as Net1, v.EID, v.EmpName, v.DepID, v.DepName, "
                   "r.PRNO as PRNo "
                   "from InvR r "
                   "left join Patients p on p.PID = r.PID "
                   "left join QPatientRecord v on v.PRNo = r.PRNO "
                   "left join (%1) l on l.InvNo = r.InvNo")
            .arg(invoiceLineNets(backend, QStringLiteral("InvoiceR")));
    });
    // One row per sale return, as the return receipt prints it; Net is the amount the return
    // saved (its lines less its discount).
    schema.view("InvRlog",
                "select r.InvNo, r.PID, p.PName, p.Address, r.dat, r.InvTime, r.CompN, u.Name as UserName, r.DiscAmount, "
                "r.Net, r.PRNO, r.UID "
                "from InvR r "
                "left join Patients p on p.PID = r.PID "
                "left join Users u on u.UID = r.UID");
}

}  // namespace frame
