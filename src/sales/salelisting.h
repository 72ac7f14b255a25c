#pragma once
// The sale report's reads over StockSale2 (lines) and QStockSaleSummary (documents): the list
// item by item, per item or per invoice, its totals, the printed reports and the company
// summary, all from one set of filters (each value bound, none pasted).
//
//   sales::SaleFilter f;
//   f.moments = {{QDateTime(first, QTime(0, 0)), QDateTime(today, QTime(23, 59, 59))}};
//   f.kind = sales::SaleKind::Returns;
//   frame::FillGrid(sales::SaleListing::listing(f, sales::SaleLayout::Detailed), MSG);
//   const sales::SaleTotals t = sales::SaleListing::totals(f, sales::SaleLayout::Detailed);
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

#include "platform/db/money.h"
#include "platform/db/statement.h"
#include "reports/frame/reportrequest.h"

namespace sales {

enum class SaleKind { All, Sales, Returns };
enum class SaleStockType { All, General, SehatCard };
enum class SaleLayout { Detailed, Grouped, InvoiceSummary };

// Each filter that is set narrows the list; an unset one lets everything through. The invoice
// summary applies only the moments, invoices, doctor and kind; the company summary only the
// moments, doctor and kind.
struct SaleFilter {
    std::optional<std::pair<QDateTime, QDateTime>> moments;  // date and time of day, both ends included
    std::optional<std::pair<qint64, qint64>> invoices;       // both ends included
    std::optional<qint64> company;
    std::optional<qint64> doctor;
    std::optional<QString> item;
    SaleKind kind = SaleKind::All;
    SaleStockType stockType = SaleStockType::All;
};

// What the printed header says about the picks, as the screen shows them.
struct SaleReportHeading {
    QString companyEntry;  // the company list's entry
    QString doctorEntry;   // the doctor list's entry
    QString itemName;      // the name shown beside the item code
};

// The sums under the grid: net and profit (item lists) or net and gross (invoice summary) in
// whole units; the packs of the item lists.
struct SaleTotals {
    db::Money net;
    db::Money second;
    std::optional<qint64> packs;
};

// A where-clause tail (" and ...") with its bound values.
struct SaleWhere {
    QString sql;
    QVariantList params;
};

// An entry of a pick list and the id it stands for.
struct PickEntry {
    QString text;
    qint64 id = 0;
};

class SaleListing {
public:
    // The conditions of the filters the layout applies, in the order moments, invoices,
    // company, doctor, item, sale or return, stock type; column names after `prefix`.
    static SaleWhere BuildSaleFilter(const SaleFilter &filter, SaleLayout layout, const QString &prefix = {});

    // The grid's list: Dated (dd-mm-yyyy), InvNo, SType, Code, Name, InvTime, Sale, Unt1,
    // profit, NetAmt by date, time and number (Detailed); SType, Code, Name, Sale, Units,
    // Profit, NetAmt per item (Grouped); SType, InvNo, EID, EmpName, Dat, InvTime, GTotal,
    // DiscAmt, NetTotal by number (InvoiceSummary).
    static db::Statement listing(const SaleFilter &filter, SaleLayout layout);
    // The rows the printed report binds, in the layout's order.
    static db::Statement reportRows(const SaleFilter &filter, SaleLayout layout);
    static SaleTotals totals(const SaleFilter &filter, SaleLayout layout);
    // ", (Type :  General)" and its kin.
    static QString typeText(SaleStockType type);
    static QString packsText(std::optional<qint64> packs);

    // rptSale, rptSale2 or rptSaleInvSum with every header label (and the footer's totals),
    // counted over the very filters it prints.
    static reports::ReportRequest report(const SaleFilter &filter, SaleLayout layout, const SaleReportHeading &heading,
                                         const QDate &today);
    // rptCompSale: net and gross per company over the moments, doctor and kind.
    static reports::ReportRequest companySummary(const SaleFilter &filter, const SaleReportHeading &heading, const QDate &today);
    static db::Statement companyRows(const SaleFilter &filter);

    // The pick lists: companies by name ("<name>      <id>"), consultants with the inactive
    // ones first ("<id>      <name>").
    static QList<PickEntry> companies();
    static QList<PickEntry> doctors();
    // The highest sale invoice number, 0 when there is none.
    static qint64 highestInvoice();
    // The item's name, "" for an unknown code.
    static QString itemName(const QString &code);
};

}  // namespace sales
