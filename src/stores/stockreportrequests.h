#pragma once
// The stock report screen's and the equipment screens' printed reports, as requests the
// report runner prints: layout, statement and the captions of this run.
//
//   frame::ShowReport(stores::presentStockReport({.store = 0, .companyName = "All"}));
#include <QDate>
#include <QString>
#include <optional>

#include "reports/frame/reportrequest.h"
#include "stores/equipmentvoucher.h"
#include "stores/quantityprocs.h"
#include "stores/stockledger.h"
#include "stores/stockposition.h"

namespace stores {

struct PresentStockChoice {
    int store = -1;                 // -1 every store, 0 the main store, else a point
    QString storeName;              // the point's name
    std::optional<int> company;
    QString companyName;
};
reports::ReportRequest presentStockReport(const PresentStockChoice &choice);

struct StockListChoice {
    StockList list = StockList::Purchase;
    StockListFilter filter;
    bool itemTicked = false;        // "Item code" ticked, with or without a code
    QString companyName;
    QString pointName;
};
reports::ReportRequest stockListReport(const StockListChoice &choice);

reports::ReportRequest mainStoreLedgerReport(const LedgerOwner &owner, const QString &code, const QString &name, const QDate &from,
                                             const QDate &to);
reports::ReportRequest pointLedgerReport(const LedgerOwner &owner, const QString &code, const QString &name, const PointQuantity &closing);

reports::ReportRequest equipmentsReport(const QDate &today);
reports::ReportRequest sectionEquipmentReport(qint64 section, const QString &sectionName, const QDate &today);

struct EquipReportChoice {
    EquipVoucherStore::ReportFilter filter;
    QString itemName;               // shown when the item filter is used
};
reports::ReportRequest equipTransactionReport(EquipMove move, const EquipReportChoice &choice, const QDate &today);

}  // namespace stores
