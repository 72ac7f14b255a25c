#pragma once
// "PRICE LIST": priced items grouped under a heading, numbered within each group. Used for
// the sub-account price list and the laboratory's test prices; each caller brings its own
// two statements: a group statement whose rows give the heading, and an item statement whose
// rows give SrNo, ExpName (or the test name) and Amount (the price), related to the groups by
// the caller's columns:
//
//   reports::PriceList list = reports::rptTestPriceGroup(groups, items, {{"AccTID", "AccTID"}},
//                                                        "account_title", {"SrNo", "ExpName", "Amount"}, today);
//   report::Data data = frame::readGrouped(list.groups, list.items, list.relate);
//   frame::SetPageHeader(list.layout);
//   frame::ShowGroupedReport(list.layout, data);
#include <QDate>
#include <QStringList>

#include "platform/db/statement.h"
#include "platform/report/data.h"
#include "platform/report/layout.h"

namespace reports {

struct PriceList {
    report::Layout layout;
    db::Statement groups;
    db::Statement items;
    report::Relation relate;
};

// The layout with txtHeading bound to the heading column and txtSNO, txtName, txtPrice to
// the three item columns, dated the day given.
PriceList rptTestPriceGroup(const db::Statement &groups, const db::Statement &items, const report::Relation &relate,
                            const QString &headingColumn, const QStringList &itemColumns, const QDate &today);

}  // namespace reports
