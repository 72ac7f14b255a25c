#pragma once
// A report to print: its layout, the statement whose rows it prints, the captions its caller
// sets (the date line, the filter line) and whether the letterhead and the logo go on it. The
// owner's model builds it; the report runner (frame::ShowReport) prints it. Nothing here needs
// a window, so a model can build one and a test can read it.
//
//   reports::ReportRequest PurchasingReports::supplierBalances(const QDate &today) const {
//       return {reports::rptSuppBal(), m_store.supplierBalances(),
//               {{QStringLiteral("lblDate"), reportingDate(today)}}};
//   }
//   frame::ShowReport(reports.supplierBalances(ui::Clock::today()));
#include <QMap>
#include <QString>
#include <functional>

#include "platform/db/statement.h"
#include "platform/report/data.h"
#include "platform/report/layout.h"

namespace reports {

struct ReportRequest {
    report::Layout layout;
    db::Statement statement;
    QMap<QString, QString> captions;  // control name -> its caption for this run
    bool heading = true;              // the hospital's name, address and phone in the report header
    bool logo = true;                 // the logo file in the report header's Image1
    // When set, the owner's own read of the rows, in place of the runner running the statement:
    // for a read that numbers its rows as they come, plans in a transaction of its own, or adds
    // to the rows what the day makes of them (a patient's account with his stays counted to it).
    std::function<report::Table()> read = {};
};

}  // namespace reports
