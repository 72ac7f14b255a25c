/*
 * Turns one set of purchase filters into the SQL and label texts for a list, its totals and a
 * printed report. The filters become a single where tail, which the list and both totals share, so
 * they cover the same rows of StockPurchase. The list is handed back as a statement for the caller
 * to run, while the totals query the database at once. The report step joins these with the header
 * texts, and small lookups supply the pick lists, highest card and item name.
 */
#include "purchasing/purchaselisting.h"

#include <QLocale>

#include "frame/data/dataaccess.h"
#include "platform/db/dialect.h"
#include "reports/purchasing/rptPurchRep.h"
#include "reports/purchasing/rptPurchRep2.h"
#include "stores/companylists.h"

namespace purchasing {

namespace {

// The SQL text is built for the main connection's backend, so the statements must be run on that
// same backend.
db::Backend backend() { return db::mainConnection().backend(); }

// The C locale keeps month names in English whatever the user's settings, as in 05-Mar-2024.
QString dayMonthYearText(const QDate &date) { return QLocale::c().toString(date, QStringLiteral("dd-MMM-yyyy")); }

// "where 1 = 1" lets every condition start with " and", and keeps the statement valid when no
// filter is set. Only the tail's values are bound, so head and end must hold no placeholders of
// their own.
db::Statement withTail(const QString &head, const WhereTail &tail, const QString &end = {}) {
    return {head + QStringLiteral(" from StockPurchase where 1 = 1") + tail.sql + end, tail.params};
}

}  // namespace

// Each condition adds its text and its values together, because the placeholders are matched by
// position. Dates with a company give " and Dat >= ? and Dat <= ? and cmp = ?" and three values in
// that order.
WhereTail PurchaseListing::BuildReportSql(const PurchaseFilter &f) {
    WhereTail t;
    if (f.dates) {
        t.sql += QStringLiteral(" and Dat >= ? and Dat <= ?");
        t.params << f.dates->first << f.dates->second;
    }
    if (f.cards) {
        t.sql += QStringLiteral(" and CRD >= ? and CRD <= ?");
        t.params << f.cards->first << f.cards->second;
    }
    if (f.company) {
        t.sql += QStringLiteral(" and cmp = ?");
        t.params << *f.company;
    }
    if (f.supplier) {
        t.sql += QStringLiteral(" and SID = ?");
        t.params << *f.supplier;
    }
    if (f.item) {
        t.sql += QStringLiteral(" and Code = ?");
        t.params << *f.item;
    }
    // Categ holds 1 for purchases and 2 for returns; All adds no condition, so both are listed.
    if (f.kind != PurchaseKind::All) {
        t.sql += QStringLiteral(" and categ = ?");
        t.params << (f.kind == PurchaseKind::Purchases ? 1 : 2);
    }
    if (f.stockType != StockType::All) {
        t.sql += QStringLiteral(" and PType = ?");
        t.params << (f.stockType == StockType::General ? 1 : 2);
    }
    return t;
}

// The column names are quoted so that the grid's headings read the same on both backends
// (PostgreSQL folds unquoted names to lower case).
db::Statement PurchaseListing::listing(const PurchaseFilter &filter, ReportLayout layout) {
    const WhereTail tail = BuildReportSql(filter);
    const db::Backend b = backend();
    // The order uses the stored Dat, not the "Dated" text, which would sort by day first and put
    // 01-02-2024 ahead of 15-01-2024.
    if (layout == ReportLayout::Detailed)
        return withTail(QStringLiteral("select %1 as \"Dated\", CRD as \"Crd\", Code as \"Code\", Name as \"Name\", Qty + Bon as \"Purch\", "
                                           "Disc as \"Disc\", %2 as \"NetAmt\"")
                            .arg(db::dialect::dayMonthYear(b, QStringLiteral("Dat")), db::dialect::moneyText(b, QStringLiteral("Net"))),
                        tail, QStringLiteral(" order by Dat, CRD"));
    // Grouping is by code and name together, so an item stored under two names gets a row for
    // each.
    return withTail(QStringLiteral("select Code as \"Code\", Name as \"Name\", sum(Qty + Bon) as \"Purch\", %1 as \"NetAmt\"")
                        .arg(db::dialect::moneyText(b, db::dialect::moneySum(b, QStringLiteral("Net")))),
                    tail, QStringLiteral(" group by Code, Name order by Code, Name"));
}

// Rounding comes after the sum: two lines of 10.40 make 20.80 and give 21, where rounding each
// line first would give 20.
db::Money PurchaseListing::netTotal(const PurchaseFilter &filter) {
    const db::Statement s = withTail(QStringLiteral("select ") + db::dialect::moneySum(backend(), QStringLiteral("Net")), BuildReportSql(filter));
    return db::Money::fromVariant(frame::ReadRow(s, 1)[0]).roundedToUnits();
}

qint64 PurchaseListing::unitsTotal(const PurchaseFilter &filter) {
    // A sum over no rows is null in SQL; coalesce turns it into 0.
    const db::Statement s = withTail(QStringLiteral("select coalesce(sum(Qty + Bon), 0)"), BuildReportSql(filter));
    return frame::ReadRow(s, 1)[0].toLongLong();
}

QString PurchaseListing::typeText(StockType type) {
    switch (type) {
    case StockType::General: return QStringLiteral(", (Type :  General)");
    case StockType::SehatCard: return QStringLiteral(", (Type :  Sehat Card)");
    case StockType::All: break;
    }
    // Reached for All, which leaves the switch by its break.
    return QStringLiteral(", (Type :  All)");
}

QString PurchaseListing::unitsText(qint64 units) { return QStringLiteral("Units : ") + QString::number(units); }

// The filters decide whether a label shows a pick or "All", but the company, supplier and item
// names come from the heading, so the caller must keep the two in step.
reports::ReportRequest PurchaseListing::report(const PurchaseFilter &f, ReportLayout layout, const PurchaseReportHeading &heading,
                                               const QDate &today) {
    const bool detailed = layout == ReportLayout::Detailed;
    QMap<QString, QString> c;
    c.insert(QStringLiteral("Label10"), f.dates ? QStringLiteral("From Date : ") + dayMonthYearText(f.dates->first) +
                                                      QStringLiteral("   To Date : ") + dayMonthYearText(f.dates->second)
                                                : QStringLiteral("Date:  All"));
    // The wording follows the layout: cards 5 to 9 print as "From Card No # 5  To Card No # 9" in
    // detail and with "Inv" per item.
    const QString cardWord = detailed ? QStringLiteral("Card") : QStringLiteral("Inv");
    c.insert(QStringLiteral("Label11"), f.cards ? QStringLiteral("From %1 No # %2  To %1 No # %3")
                                                      .arg(cardWord, QString::number(f.cards->first), QString::number(f.cards->second))
                                                : QStringLiteral("%1 No #   All ").arg(cardWord));
    c.insert(QStringLiteral("Label13"), f.company ? QStringLiteral("Company : ") + heading.companyEntry.toUpper() : QStringLiteral("Company : All"));
    c.insert(QStringLiteral("Label14"), f.supplier ? QStringLiteral("Supplier : ") + heading.supplierEntry.toUpper() : QStringLiteral("Supplier : All"));
    // The brackets make the stock type follow either text, so no item and no type gives "Name :
    // All, (Type :  All)".
    c.insert(QStringLiteral("Label16"), (f.item ? QStringLiteral("Item Name : ") + *f.item + QStringLiteral(": ") + heading.itemName
                                                : QStringLiteral("Name : All")) + typeText(f.stockType));
    c.insert(QStringLiteral("Label17"), QStringLiteral("Reporting Date : ") + QLocale::c().toString(today, QStringLiteral("MMMM dd, yyyy")));
    c.insert(QStringLiteral("Label6"), f.kind == PurchaseKind::Purchases ? QStringLiteral("Purchase Only")
                                       : f.kind == PurchaseKind::Returns ? QStringLiteral("P.Return Only")
                                                                         : QStringLiteral("Purchase + P.Return"));
    // The footer counts the lines this report prints, whatever the screen last listed.
    c.insert(QStringLiteral("Label18"), netTotal(f).toString());
    // The two forms keep the units under different label names, so the key must change with the
    // form chosen below.
    c.insert(detailed ? QStringLiteral("Label22") : QStringLiteral("Label20"), unitsText(unitsTotal(f)));
    return {detailed ? reports::rptPurchRep() : reports::rptPurchRep2(), listing(f, layout), c};
}

db::Statement PurchaseListing::companies() { return stores::companiesById(); }

db::Statement PurchaseListing::suppliers() { return {QStringLiteral("select SID, Name from Supplier order by Name"), {}}; }

// The next number less one. It reads PurchM alone, so return numbers, kept in PRetM, do not count.
qint64 PurchaseListing::highestCard() { return frame::NextNumber(QStringLiteral("PurchM"), QStringLiteral("Crd")) - 1; }

QString PurchaseListing::itemName(const QString &code) {
    return frame::LookupValue(QStringLiteral("Stock"), QStringLiteral("Name"), QStringLiteral("Code = ?"), {code}).toString();
}

}  // namespace purchasing
