/*
 * Turns one set of sale filters into bound SQL, and from that builds the grid's list, the printed
 * rows, the totals and the report requests. The list, report and total statements pass through
 * withTail, which picks the view for the layout and appends the conditions of BuildSaleFilter, so
 * the same filters select the same rows on screen and on paper. The company summary calls
 * BuildSaleFilter itself, because it joins a second table. Most methods only compose a statement
 * for the caller to run; the totals, the pick lists and the two lookups read the database at once.
 * Nothing is kept between calls.
 */
#include "sales/salelisting.h"

#include <QLocale>

#include "frame/data/dataaccess.h"
#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "reports/sales/rptCompSale.h"
#include "reports/sales/rptSale.h"
#include "reports/sales/rptSale2.h"
#include "reports/sales/rptSaleInvSum.h"

namespace sales {

namespace {

// The SQL text is shaped for the main connection's backend, so a statement built here has to run
// on that backend.
db::Backend backend() { return db::mainConnection().backend(); }

// Decides both the view that is read and whether the company, item and stock type filters take
// part. A new layout counts as item by item unless it is excluded here.
bool itemWise(SaleLayout layout) { return layout != SaleLayout::InvoiceSummary; }

QString source(SaleLayout layout) { return itemWise(layout) ? QStringLiteral("StockSale2") : QStringLiteral("QStockSaleSummary"); }

// "where 1 = 1" lets each condition start with " and ", and keeps the statement valid when no
// filter is set. Returns alone in the detailed layout give "from StockSale2 where 1 = 1 and SType
// = ?" with "R" bound. Only the filter's values are bound, so `head` and `end` must hold no
// placeholders of their own.
db::Statement withTail(const QString &head, const SaleFilter &f, SaleLayout layout, const QString &end = {}) {
    const SaleWhere w = SaleListing::BuildSaleFilter(f, layout);
    return {head + QStringLiteral(" from ") + source(layout) + QStringLiteral(" where 1 = 1") + w.sql + end, w.params};
}

QString money(const QString &expr) { return db::dialect::moneyText(backend(), expr); }
// `less` names a column to take off the summed one, as the net less profit figures need.
QString moneySum(const QString &column, const QString &less = {}) { return db::dialect::moneySum(backend(), column, less); }

// The C locale keeps the month names in English whatever the machine is set to.
QString dateText(const QDate &d) { return QLocale::c().toString(d, QStringLiteral("dd-MMM-yyyy")); }

// Both dates are printed, but of the times only the starting one, on a twelve-hour clock: 13:05:00
// reads "01:05:00  PM".
QString dateLabel(const SaleFilter &f) {
    if (!f.moments) return QStringLiteral("Date:  All");
    return QStringLiteral("From Date : ") + dateText(f.moments->first.date()) + QStringLiteral("   To Date : ") +
           dateText(f.moments->second.date()) + QStringLiteral(" (From : ") +
           QLocale::c().toString(f.moments->first.time(), QStringLiteral("hh:mm:ss  AP")) + u')';
}

// The filter decides whether a doctor is named and the heading only supplies the words, so the
// caller must fill both from the same pick.
QString doctorLabel(const SaleFilter &f, const SaleReportHeading &h) {
    return f.doctor ? QStringLiteral("Doctor : ") + h.doctorEntry.toUpper() : QStringLiteral("Doctors : All");
}

QString kindLabel(SaleKind kind) {
    return kind == SaleKind::Sales ? QStringLiteral("Sale Only") : kind == SaleKind::Returns ? QStringLiteral("Return Only") : QStringLiteral("Sale and Return");
}

QString reportingDate(const QDate &today) {
    return QStringLiteral("Reporting Date : ") + QLocale::c().toString(today, QStringLiteral("MMMM dd, yyyy"));
}

// The query must select the id first and the name second, whichever way the entry shows them: id 7
// named Abc reads "7      Abc" with `idFirst`, else "Abc      7". The entries keep the query's
// order.
QList<PickEntry> entries(const db::Statement &s, bool idFirst) {
    QList<PickEntry> list;
    frame::Recordset rs = frame::OpenRecordset(s);
    while (rs.next()) {
        const QString id = frame::valueText(rs.value(0)), name = frame::valueText(rs.value(1));
        list.append({idFirst ? id + QStringLiteral("      ") + name : name + QStringLiteral("      ") + id, rs.value(0).toLongLong()});
    }
    return list;
}

}  // namespace

// Placeholders are matched by position, so each block must append its values in the order of its
// question marks, and a new condition must add text and values together. `p` is pasted into the
// SQL, so it has to be a table alias from the code, never typed text.
SaleWhere SaleListing::BuildSaleFilter(const SaleFilter &f, SaleLayout layout, const QString &p) {
    SaleWhere w;
    const bool items = itemWise(layout);
    // From 14:00 on the 1st to 09:00 on the 3rd, the dates admit all three days, then TM drops
    // what came before 14:00 on the 1st and after 09:00 on the 3rd. One arg(p) fills every %1.
    if (f.moments) {
        // The dates alone first, so that the documents' date index narrows the read; the
        // moments then cut the first and the last day at their times.
        w.sql += QStringLiteral(" and %1Dat >= ? and %1Dat <= ? and %1TM >= ? and %1TM <= ?").arg(p);
        w.params << f.moments->first.date() << f.moments->second.date() << f.moments->first << f.moments->second;
    }
    // Equal ends pick a single number; a first number above the second matches nothing.
    if (f.invoices) {
        w.sql += QStringLiteral(" and %1InvNo >= ? and %1InvNo <= ?").arg(p);
        w.params << f.invoices->first << f.invoices->second;
    }
    if (f.company && items) {
        w.sql += QStringLiteral(" and %1cmp = ?").arg(p);
        w.params << *f.company;
    }
    if (f.doctor) {
        w.sql += QStringLiteral(" and %1EID = ?").arg(p);
        w.params << *f.doctor;
    }
    if (f.item && items) {
        w.sql += QStringLiteral(" and %1Code = ?").arg(p);
        w.params << *f.item;
    }
    if (f.kind != SaleKind::All) {
        w.sql += QStringLiteral(" and %1SType = ?").arg(p);
        w.params << (f.kind == SaleKind::Sales ? QStringLiteral("S") : QStringLiteral("R"));
    }
    // All is ruled out by the condition, so the 2 stands for SehatCard. A further stock type would
    // also fall to 2 unless this choice is extended.
    if (f.stockType != SaleStockType::All && items) {
        w.sql += QStringLiteral(" and %1PType = ?").arg(p);
        w.params << (f.stockType == SaleStockType::General ? 1 : 2);
    }
    return w;
}

// The column names are quoted so that the grid's headings read the same on both backends.
db::Statement SaleListing::listing(const SaleFilter &f, SaleLayout layout) {
    switch (layout) {
    case SaleLayout::Detailed:
        // Sorting goes by the Dat column and not by the Dated text, whose leading day would put
        // the 2nd of one month before the 10th of the month before.
        return withTail(QStringLiteral("select %1 as \"Dated\", InvNo as \"InvNo\", SType as \"SType\", Code as \"Code\", Name as \"Name\", "
                                       "InvTime as \"InvTime\", Qty1 as \"Sale\", UNT1 as \"Unt1\", %2 as \"profit\", %3 as \"NetAmt\"")
                            .arg(db::dialect::dayMonthYear(backend(), QStringLiteral("Dat")), money(QStringLiteral("Prof1")),
                                 money(QStringLiteral("Net1"))),
                        f, layout, QStringLiteral(" order by Dat, TM, InvNo, SNO"));
    case SaleLayout::Grouped:
        // SType is part of the grouping, so an item both sold and returned gets two rows, and the
        // descending order puts "S" ahead of "R". The sums are taken first and only then turned
        // into money text.
        return withTail(QStringLiteral("select SType as \"SType\", Code as \"Code\", Name as \"Name\", sum(Qty1) as \"Sale\", "
                                       "sum(UNT1) as \"Units\", %1 as \"Profit\", %2 as \"NetAmt\"")
                            .arg(money(moneySum(QStringLiteral("Prof1"))), money(moneySum(QStringLiteral("Net1")))),
                        f, layout, QStringLiteral(" group by SType, Code, Name order by SType desc, Code, Name"));
    case SaleLayout::InvoiceSummary:
        break;
    }
    return withTail(QStringLiteral("select SType as \"SType\", InvNo as \"InvNo\", EID as \"EID\", EmpName as \"EmpName\", %1 as \"Dat\", "
                                   "InvTime as \"InvTime\", %2 as \"GTotal\", %3 as \"DiscAmt\", %4 as \"NetTotal\"")
                        .arg(db::dialect::dayMonthYear(backend(), QStringLiteral("Dat")), money(QStringLiteral("GTotal")),
                             money(QStringLiteral("DiscAmt")), money(QStringLiteral("NetTotal"))),
                    f, layout, QStringLiteral(" order by InvNo, Dat, TM, SType"));
}

// Filters and ordering match those of listing() for each layout, so paper and grid run in the same
// sequence; change the two together. Here Dat goes out as the plain column instead of formatted
// text.
db::Statement SaleListing::reportRows(const SaleFilter &f, SaleLayout layout) {
    switch (layout) {
    case SaleLayout::Detailed:
        // Net2 is the net less the profit: 500 with a profit of 80 gives 420. Without coalesce, a
        // null in either column would make the whole result null.
        return withTail(QStringLiteral("select Dat as \"Dat\", InvNo as \"InvNo\", SType as \"SType\", Code as \"Code\", Name as \"Name\", "
                                       "Qty1 as \"Sale\", UNT1 as \"Unt1\", %1 as \"profit\", %2 as \"NetAmt\", %3 as \"Net2\", "
                                       "InvTime as \"InvTime\"")
                            .arg(money(QStringLiteral("Prof1")), money(QStringLiteral("Net1")),
                                 money(QStringLiteral("coalesce(Net1, 0) - coalesce(Prof1, 0)"))),
                        f, layout, QStringLiteral(" order by Dat, TM, InvNo, SNO"));
    case SaleLayout::Grouped:
        return withTail(QStringLiteral("select SType as \"SType\", Code as \"Code\", Name as \"Name\", sum(Qty1) as \"Sale\", "
                                       "sum(UNT1) as \"Units\", %1 as \"Profit\", %2 as \"NetAmt\", %3 as \"Net2\"")
                            .arg(money(moneySum(QStringLiteral("Prof1"))), money(moneySum(QStringLiteral("Net1"))),
                                 money(moneySum(QStringLiteral("Net1"), QStringLiteral("Prof1")))),
                        f, layout, QStringLiteral(" group by SType, Code, Name order by SType desc, Code, Name"));
    case SaleLayout::InvoiceSummary:
        break;
    }
    return withTail(QStringLiteral("select SType as \"SType\", InvNo as \"InvNo\", Dat as \"Dat\", InvTime as \"InvTime\", "
                                   "EmpName as \"EmpName\", %1 as \"GTotal\", %2 as \"DiscAmt\", %3 as \"NetTotal\"")
                        .arg(money(QStringLiteral("GTotal")), money(QStringLiteral("DiscAmt")), money(QStringLiteral("NetTotal"))),
                    f, layout, QStringLiteral(" order by InvNo, Dat, TM, SType"));
}

// No grouping or ordering is added, so the aggregates give one row even when nothing matches.
SaleTotals SaleListing::totals(const SaleFilter &f, SaleLayout layout) {
    SaleTotals t;
    if (itemWise(layout)) {
        const frame::Row row = frame::ReadRow(
            withTail(QStringLiteral("select %1, %2, coalesce(sum(Qty1), 0)").arg(moneySum(QStringLiteral("Net1")), moneySum(QStringLiteral("Prof1"))),
                     f, layout),
            3);
        // Rounding follows the summing: three lines of 10.40 make 31.20 and show 31, where
        // rounding each line first would give 30.
        t.net = db::Money::fromVariant(row[0]).roundedToUnits();
        t.second = db::Money::fromVariant(row[1]).roundedToUnits();
        t.packs = row[2].toLongLong();
        return t;
    }
    // `packs` stays unset for the invoice summary, and packsText turns that into an empty text.
    const frame::Row row = frame::ReadRow(
        withTail(QStringLiteral("select %1, %2").arg(moneySum(QStringLiteral("NetTotal")), moneySum(QStringLiteral("GTotal"))), f, layout), 2);
    t.net = db::Money::fromVariant(row[0]).roundedToUnits();
    t.second = db::Money::fromVariant(row[1]).roundedToUnits();
    return t;
}

QString SaleListing::typeText(SaleStockType type) {
    switch (type) {
    case SaleStockType::General: return QStringLiteral(", (Type :  General)");
    case SaleStockType::SehatCard: return QStringLiteral(", (Type :  Sehat Card)");
    case SaleStockType::All: break;
    }
    return QStringLiteral(", (Type :  All)");
}

QString SaleListing::packsText(std::optional<qint64> packs) {
    return packs ? QStringLiteral("Units : ") + QString::number(*packs) : QString();
}

// The label names are slots whose meaning depends on the report: Label11 holds the invoice range
// here but the doctor in companySummary.
reports::ReportRequest SaleListing::report(const SaleFilter &f, SaleLayout layout, const SaleReportHeading &h, const QDate &today) {
    QMap<QString, QString> c;
    c.insert(QStringLiteral("Label10"), dateLabel(f));
    c.insert(QStringLiteral("Label11"), f.invoices ? QStringLiteral("From Inv No # %1  To Inv No # %2")
                                                         .arg(QString::number(f.invoices->first), QString::number(f.invoices->second))
                                                   : QStringLiteral("Inv No #   All "));
    c.insert(QStringLiteral("Label14"), doctorLabel(f, h));
    c.insert(QStringLiteral("Label6"), kindLabel(f.kind));
    // The invoice summary leaves before the company and item labels, since its rows ignore those
    // filters.
    if (!itemWise(layout)) {
        c.insert(QStringLiteral("Label17"), reportingDate(today) + typeText(f.stockType));
        return {reports::rptSaleInvSum(), reportRows(f, layout), c};
    }
    c.insert(QStringLiteral("Label17"), reportingDate(today));
    c.insert(QStringLiteral("Label13"), f.company ? QStringLiteral("Company : ") + h.companyEntry.toUpper() : QStringLiteral("Company : All"));
    c.insert(QStringLiteral("Label16"), (f.item ? QStringLiteral("Item Name : ") + *f.item + QStringLiteral(": ") + h.itemName
                                                : QStringLiteral("Name : All")) + typeText(f.stockType));
    // Only the detailed report fills the footer labels, so the totals query is run for it alone.
    if (layout == SaleLayout::Grouped) return {reports::rptSale2(), reportRows(f, layout), c};
    // The footer counts the lines this report prints, whatever the screen last listed.
    const SaleTotals t = totals(f, layout);
    c.insert(QStringLiteral("Label18"), t.net.toString());
    c.insert(QStringLiteral("Label20"), t.second.toString(0));
    c.insert(QStringLiteral("Label22"), packsText(t.packs));
    return {reports::rptSale(), reportRows(f, layout), c};
}

// Copying just three filters into a fresh SaleFilter leaves the others unset, so BuildSaleFilter
// adds no condition for them.
db::Statement SaleListing::companyRows(const SaleFilter &filter) {
    SaleFilter f;  // the stock type, company, item and invoices do not apply here
    f.moments = filter.moments;
    f.doctor = filter.doctor;
    f.kind = filter.kind;
    // The prefix must match the alias of StockSale2 in the query below, as both joined tables have
    // a Name column.
    const SaleWhere w = BuildSaleFilter(f, SaleLayout::Detailed, QStringLiteral("s."));
    // Gross is the net less the profit. The inner join leaves out lines whose cmp has no row in
    // Company.
    return {QStringLiteral("select s.cmp as \"cmp\", c.Name as \"CmpName\", %1 as \"Gross\", %2 as \"NetAmt\" "
                           "from StockSale2 s inner join Company c on c.ID = s.cmp where 1 = 1%3 "
                           "group by s.cmp, c.Name order by c.Name")
                .arg(money(moneySum(QStringLiteral("s.Net1"), QStringLiteral("s.Prof1"))), money(moneySum(QStringLiteral("s.Net1"))), w.sql),
            w.params};
}

reports::ReportRequest SaleListing::companySummary(const SaleFilter &f, const SaleReportHeading &h, const QDate &today) {
    QMap<QString, QString> c;
    c.insert(QStringLiteral("Label10"), dateLabel(f));
    c.insert(QStringLiteral("Label11"), doctorLabel(f, h));
    c.insert(QStringLiteral("Label17"), reportingDate(today));
    c.insert(QStringLiteral("Label6"), kindLabel(f.kind));
    return {reports::rptCompSale(), companyRows(f), c};
}

QList<PickEntry> SaleListing::companies() {
    return entries({QStringLiteral("select ID, Name from Company order by Name"), {}}, false);
}

QList<PickEntry> SaleListing::doctors() {
    return entries({QStringLiteral("select EID, EmpName from Staff where isConsultant = 1 order by act, EmpName"), {}}, true);
}

// Counts sales only: returns are numbered in InvR. Zero for an empty table depends on NextNumber
// starting at 1.
qint64 SaleListing::highestInvoice() { return frame::NextNumber(QStringLiteral("InvM"), QStringLiteral("InvNo")) - 1; }

QString SaleListing::itemName(const QString &code) {
    return frame::LookupValue(QStringLiteral("Stock"), QStringLiteral("Name"), QStringLiteral("Code = ?"), {code}).toString();
}

}  // namespace sales
