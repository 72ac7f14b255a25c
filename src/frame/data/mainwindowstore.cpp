/*
 * Gathers what the main window needs from several tables: heading texts and switches, the current
 * period, the default printer, open sessions and the expiry alert. readGlobalSettings fills one
 * GlobalSettings through a series of small queries on the connection it is given. The supplier and
 * stock lists are returned as statements for the caller to run. Numbers that are missing or Null
 * become 0.
 */
#include "frame/data/mainwindowstore.h"

#include "frame/data/accountperiod.h"

namespace frame {

namespace {

int intOrZero(const QVariant &value) { return value.isValid() && !value.isNull() ? value.toInt() : 0; }

int openSession(db::Connection &c, int desk) {
    // Should a desk have several active sessions, the highest SnID comes first and is the one
    // taken; 0 means none is open.
    return intOrZero(c.scalar(QStringLiteral("select SnID from AccSessions where SecID = ? and Act = 1 order by SnID desc"), {desk}));
}

}  // namespace

// readGlobalSettings takes the headings by their place in SNO order, so a row numbered 0 or less
// would push each heading one field along.
void MainWindowStore::removeInfoRowsBelowOne(db::Connection &c) { c.execute(QStringLiteral("delete from Info where SNO < 1")); }

GlobalSettings MainWindowStore::readGlobalSettings(int userId, const QDate &today, db::Connection &c) {
    GlobalSettings g;
    g.printHeadingPrescription = intOrZero(c.scalar(QStringLiteral("select CHK from Info where SNO = 1"))) != 0;
    g.printHeadingReports = intOrZero(c.scalar(QStringLiteral("select CHK from Info where SNO = 2"))) != 0;
    g.accountPeriod = AccountPeriod(c);

    // With several defaults for one user, the lowest SNO wins. With none, the printer fields keep
    // their initial values.
    db::Result printer = c.query(QStringLiteral("select SNO, PrinterName from DefaultPrinter where Def = 1 and UID = ? order by SNO"), {userId});
    if (printer.next()) {
        g.printerSno = intOrZero(printer.value(0));
        g.printerName = printer.value(1).toString();
    }

    g.receptionSession = openSession(c, 1);
    g.admissionSession = openSession(c, 2);

    // The first three rows become name, address and phone by position, not by SNO: a gap in the
    // numbers does not leave a field empty, it moves the later texts up.
    db::Result heads = c.query(QStringLiteral("select Valu from Info order by SNO"));
    QString *const headers[] = {&g.headerName, &g.headerAddress, &g.headerPhone};
    for (QString *header : headers) {
        // With fewer than three rows, the remaining headings keep their initial values.
        if (!heads.next()) break;
        *header = heads.value(0).toString();
    }

    g.expiryAlertDays = expiryAlertDays(c);
    // Needs the days read just before. With 30 days and today 1 March, the limit is 31 March, and
    // batches expiring on that day count as well, as do those already expired.
    g.expiryAlertCount = expiringBatchCount(today.addDays(g.expiryAlertDays), c);
    return g;
}

int MainWindowStore::expiryAlertDays(db::Connection &c) { return intOrZero(c.scalar(QStringLiteral("select Valu3 from DefOptions where SNO = 1"))); }

int MainWindowStore::expiringBatchCount(const QDate &limit, db::Connection &c) {
    // A batch with nothing left raises no alert. A Null in Qty or Bon makes the sum Null, so that
    // row is not counted either.
    return intOrZero(c.scalar(QStringLiteral("select count(*) from QExpiryM where ExpDate <= ? and Qty + Bon > 0"), {limit}));
}

int MainWindowStore::departmentCount(db::Connection &c) { return intOrZero(c.scalar(QStringLiteral("select count(*) from Departments"))); }

db::Statement MainWindowStore::supplierBalances() {
    // Only the lines on the supplier's own account count: a supplier is also a party of
    // other titles (purchases, cash), whose lines are not what the supplier is owed.
    return {QStringLiteral("select Supplier.SID, Supplier.Name, Supplier.Address, sum(AccTransactions.DR) as Debit, "
                           "sum(AccTransactions.CR) as Credit, sum(AccTransactions.CR) - sum(AccTransactions.DR) as Balance "
                           "from Supplier inner join AccTransactions "
                           "on Supplier.SID = AccTransactions.PerID and Supplier.ACCTID = AccTransactions.AccTID "
                           "group by Supplier.SID, Supplier.Name, Supplier.Contact, Supplier.Address order by Supplier.SID"),
            {}};
}

db::Statement MainWindowStore::stockExpiry(const QDate &limit) {
    // Uses the same date and quantity tests as expiringBatchCount, but reads other tables: the
    // inner joins drop a batch whose item or company row is missing, so the list can be shorter
    // than the batch table suggests.
    return {QStringLiteral("select Company.Name as CmpName, Stock.Code, Stock.Name, BatchExpiry.Batch, BatchExpiry.ExpDate, "
                           "BatchExpiry.Qty + BatchExpiry.Bon as TQty "
                           "from Stock inner join BatchExpiry on Stock.Code = BatchExpiry.Code "
                           "inner join Company on Stock.cmp = Company.ID "
                           "where BatchExpiry.ExpDate <= ? and BatchExpiry.Qty + BatchExpiry.Bon > 0 "
                           "order by Company.Name, Stock.Name, BatchExpiry.ExpDate"),
            {limit}};
}

}  // namespace frame
