/*
 * Turns a screen's choices into a request made of a layout, the statement that feeds it and the
 * captions for this run; nothing is printed here. Each builder picks the layout and statement
 * together, since the layout prints that statement's rows, and keys the captions by the label they
 * fill. Names, dates and closing text reach only the captions, so the caller must pass ones that
 * agree with the ids and filters that select the rows.
 */
#include "stores/stockreportrequests.h"

#include <QLocale>

#include "frame/ledger/journallisting.h"
#include "reports/stores/rptEQPurch.h"
#include "reports/stores/rptEQTransaction.h"
#include "reports/stores/rptEquipments.h"
#include "reports/stores/rptSecEquipment.h"
#include "reports/stores/rptStUnitPosition.h"
#include "reports/stores/rptStock.h"
#include "reports/stores/rptStockAll.h"
#include "reports/stores/rptStockIssue.h"
#include "reports/stores/rptStockIssued.h"
#include "reports/stores/rptStockPosition.h"
#include "reports/stores/rptStockPurch.h"
#include "reports/stores/rptStockSale.h"
#include "stores/equipmentstore.h"

namespace stores {

namespace {

// The C locale keeps month names in English whatever the machine's settings, as in 14-Dec-2026. An
// invalid date gives empty text.
QString shortDate(const QDate &d, const char *format = "dd-MMM-yyyy") { return QLocale::c().toString(d, QString::fromLatin1(format)); }

}  // namespace

// The company id narrows the rows while companyName is only printed. Store 0 and the points above
// it return early, so -1, or any other negative number, falls through to the list of every store.
reports::ReportRequest presentStockReport(const PresentStockChoice &c) {
    const QString company = QStringLiteral("Company : ") + c.companyName;
    if (c.store == 0)
        return {reports::rptStock(), presentStockMain(c.company), {{QStringLiteral("Label14"), QStringLiteral("Main Store,     ") + company}}};
    if (c.store > 0)
        return {reports::rptStockIssued(), presentStockPoint(c.store, c.company),
                {{QStringLiteral("Label14"), QStringLiteral("Section : ") + c.storeName + QStringLiteral(",     ") + company}}};
    return {reports::rptStockAll(), presentStockAll(c.company), {{QStringLiteral("Label14"), company}}};
}

reports::ReportRequest stockListReport(const StockListChoice &c) {
    // The layout is kept as a function pointer, so only the chosen list's layout gets built.
    struct Shape {
        report::Layout (*layout)();
        const char *title;
        const char *lead;  // before the company: the issue lists name their section
    };
    // Indexed by the value of StockList, so the rows must stay in the enumerators' order:
    // SaleReturn is 3 and takes the fourth row, rptStockSale titled "SALE RETURN". A new list
    // needs its row at the same position. A list and its return share a layout, which is why the
    // title is sent as a caption.
    static const Shape shapes[] = {{reports::rptStockPurch, "STOCK PURCHASE", nullptr},
                                   {reports::rptStockPurch, "PURCHASE RETURN", nullptr},
                                   {reports::rptStockSale, "STOCK SALE", nullptr},
                                   {reports::rptStockSale, "SALE RETURN", nullptr},
                                   {reports::rptStockIssue, "STOCK ISSUED", "To section : "},
                                   {reports::rptStockIssue, "STOCK RETURNED TO STORE", "From Section : "}};
    const Shape &shape = shapes[static_cast<int>(c.list)];
    QString who = QStringLiteral("Company : ") + c.companyName;
    // The section goes in front of the company text already built, giving "To section : X,
    // Company : Y".
    if (shape.lead) who = QString::fromLatin1(shape.lead) + c.pointName + QStringLiteral(",    ") + who;
    QString period = QStringLiteral("From : ") + shortDate(c.filter.from) + QStringLiteral("  To : ") + shortDate(c.filter.to);
    // Follows the tick, not the code: ticked with no code typed, the heading still appears with
    // nothing after it.
    if (c.itemTicked) period += QStringLiteral(",    Item Code : ") + c.filter.code.value_or(QString());
    return {shape.layout(), stockList(c.list, c.filter),
            {{QStringLiteral("Label1"), QString::fromLatin1(shape.title)}, {QStringLiteral("Label14"), who}, {QStringLiteral("Label15"), period}}};
}

// The owner alone selects the rows; code, name and both dates are heading text and filter nothing,
// so they must be those the ledger rows were made for.
reports::ReportRequest mainStoreLedgerReport(const LedgerOwner &owner, const QString &code, const QString &name, const QDate &from,
                                             const QDate &to) {
    return {reports::rptStockPosition(), mainStoreLedgerRows(owner),
            {{QStringLiteral("Label14"), QStringLiteral("Item : ") + code + QStringLiteral(" / ") + name},
             {QStringLiteral("Label15"), QStringLiteral("From : ") + shortDate(from, "dd-MM-yyyy") + QStringLiteral(" To : ") + shortDate(to, "dd-MM-yyyy")}}};
}

// The closing figure comes from the caller as a quantity and is put into words for its own label,
// not taken from the rows here.
reports::ReportRequest pointLedgerReport(const LedgerOwner &owner, const QString &code, const QString &name, const PointQuantity &closing) {
    return {reports::rptStUnitPosition(), pointLedgerRows(owner),
            {{QStringLiteral("Label14"), QStringLiteral("Item : ") + code + QStringLiteral(" / ") + name},
             {QStringLiteral("lblClosing"), pointClosingText(closing)}}};
}

// The date is only printed; the summary statement takes none.
reports::ReportRequest equipmentsReport(const QDate &today) {
    return {reports::rptEquipments(), EquipmentStore::itemSummary(),
            {{QStringLiteral("lblDate"), frame::reportingDate(today, QStringLiteral("Reporting Date : "))}}};
}

reports::ReportRequest sectionEquipmentReport(qint64 section, const QString &sectionName, const QDate &today) {
    return {reports::rptSecEquipment(), EquipmentStore::sectionSummary(section),
            {{QStringLiteral("lblDate"), frame::reportingDate(today, QStringLiteral("Reporting Date : "))},
             {QStringLiteral("lblSub"), QStringLiteral("Section : ") + sectionName.trimmed()}}};
}

reports::ReportRequest equipTransactionReport(EquipMove move, const EquipReportChoice &c, const QDate &today) {
    const EquipMoveKind &kind = equipMoveKind(move);
    QString sub;
    // The period is named only when both ends are set.
    if (c.filter.from && c.filter.to) sub = QStringLiteral("From : ") + shortDate(*c.filter.from) + QStringLiteral("  To : ") + shortDate(*c.filter.to);
    // This gap separates period and item; the trim below removes it when either one is absent, so
    // an item alone prints as "Item Name : X".
    sub += QStringLiteral("     ");
    if (c.filter.item) sub += QStringLiteral(" Item Name : ") + c.itemName;
    reports::ReportRequest r{move == EquipMove::Purchase ? reports::rptEQPurch() : reports::rptEQTransaction(),
                             EquipVoucherStore(move).report(c.filter),
                             {{QStringLiteral("lblDate"), frame::reportingDate(today, QStringLiteral("Reporting Date : "))},
                              {QStringLiteral("lblSub"), sub.trimmed()}}};
    // Moves other than a purchase share one layout and need their own title in Label1; the
    // purchase layout is left with the title it has.
    if (move != EquipMove::Purchase) r.captions.insert(QStringLiteral("Label1"), kind.reportTitle);
    return r;
}

}  // namespace stores
