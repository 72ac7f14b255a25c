#pragma once
// The purchase report's reads over StockPurchase: the list in detail or per item, its totals
// and the printed reports, all from one set of filters (each value bound, none pasted).
//
//   purchasing::PurchaseFilter f;
//   f.dates = {{first, today}};
//   f.kind = purchasing::PurchaseKind::Returns;
//   frame::FillGrid(purchasing::PurchaseListing::listing(f, purchasing::ReportLayout::Summarized), MSG);
//   Label2->setText(purchasing::PurchaseListing::netTotal(f).toString());
#include <QDate>
#include <QString>
#include <optional>
#include <utility>

#include "platform/db/money.h"
#include "platform/db/statement.h"
#include "reports/frame/reportrequest.h"

namespace purchasing {

enum class PurchaseKind { All, Purchases, Returns };
enum class StockType { All, General, SehatCard };
enum class ReportLayout { Detailed, Summarized };

// Each filter that is set narrows the list; an unset one lets everything through.
struct PurchaseFilter {
    std::optional<std::pair<QDate, QDate>> dates;      // both ends included
    std::optional<std::pair<qint64, qint64>> cards;    // card or return numbers, both ends included
    std::optional<qint64> company;
    std::optional<qint64> supplier;
    std::optional<QString> item;
    PurchaseKind kind = PurchaseKind::All;
    StockType stockType = StockType::All;
};

// What the printed header says about the picks, as the screen shows them.
struct PurchaseReportHeading {
    QString companyEntry;   // the company list's entry ("3      Getz")
    QString supplierEntry;  // the supplier list's entry
    QString itemName;       // the name shown beside the item code
};

// A where-clause tail (" and ...") with its bound values.
struct WhereTail {
    QString sql;
    QVariantList params;
};

class PurchaseListing {
public:
    // The conditions of the filters, in the order dates, cards, company, supplier, item,
    // purchase or return, stock type.
    static WhereTail BuildReportSql(const PurchaseFilter &filter);

    // "Detailed": Dated (dd-mm-yyyy), Crd, Code, Name, Purch (packs with bonus), Disc, NetAmt,
    // ordered by date and number. "Summarized": Code, Name, Purch, NetAmt per item.
    static db::Statement listing(const PurchaseFilter &filter, ReportLayout layout);
    // The net amount of the listed lines in whole units (half away from zero) and their packs.
    static db::Money netTotal(const PurchaseFilter &filter);
    static qint64 unitsTotal(const PurchaseFilter &filter);
    // ", (Type :  General)" and its kin, printed after the item line.
    static QString typeText(StockType type);
    // "Units : 120", the line under the totals.
    static QString unitsText(qint64 units);

    // rptPurchRep (detailed) or rptPurchRep2 (per item) with every header label and the
    // footer's totals, counted over the very filters it prints.
    static reports::ReportRequest report(const PurchaseFilter &filter, ReportLayout layout,
                                         const PurchaseReportHeading &heading, const QDate &today);

    // The pick lists: companies by code, suppliers by name ("code      name" entries).
    static db::Statement companies();
    static db::Statement suppliers();
    // The highest purchase card number, 0 when there is none.
    static qint64 highestCard();
    // The item's name, "" for an unknown code.
    static QString itemName(const QString &code);
};

}  // namespace purchasing
