#pragma once
// The movement ledger of one item, built as GenSummary rows of the user's workstation: the
// main store over a period (FlagID 1) or one point over all time (FlagID 2), numbered in
// date-then-document order.
//
//   const stores::LedgerOwner me{.user = session.userId, .desk = session.computerName};
//   if (stores::buildMainStoreLedger({.code = "A1", .from = from, .to = to}, me, conn))
//       print(stores::mainStoreLedgerRows(me));
#include <QDate>
#include <QString>
#include <optional>

#include "platform/db/connection.h"
#include "platform/db/statement.h"
#include "stores/quantityprocs.h"

namespace stores {

struct LedgerOwner {
    int user = 0;
    QString desk;
};

inline constexpr int MainStoreLedgerFlag = 1;
inline constexpr int PointLedgerFlag = 2;

struct MainLedgerRequest {
    QString code;
    QDate from, to;
};

// Rebuilds the item's main-store quantity, then replaces the owner's main-store ledger:
// the opening before From, then every purchase, issue, issue return and purchase return of
// the period with the running balance. False, and nothing written, when the store lacks the code.
bool buildMainStoreLedger(const MainLedgerRequest &request, const LedgerOwner &owner, db::Connection &connection = db::mainConnection());
// id, Dat, A1, NBR, Details, A2 (in), B2 (out), C2 (balance), in line order.
db::Statement mainStoreLedgerRows(const LedgerOwner &owner);

// Packs in and out before `from` added to the opening: the main store's stock when the period opens.
qint64 mainStoreOpening(const QString &code, const QDate &from, db::Connection &connection = db::mainConnection());

struct PointLedgerRequest {
    QString code;
    int point = 0;
};

// Rebuilds the item's quantities, then replaces the owner's point ledger: the point's opening,
// then issues to it, sales and sale returns (at the sale counter only), consumption and issue
// returns. Returns the point's quantity for the closing footer; none, and nothing written,
// when the point does not hold the code.
std::optional<PointQuantity> buildPointLedger(const PointLedgerRequest &request, const LedgerOwner &owner,
                                              db::Connection &connection = db::mainConnection());
// id, Dat, A1, NBR, Details, A2 (packs in), B2 (units in), C2 (packs out), D2 (units out).
db::Statement pointLedgerRows(const LedgerOwner &owner);

QString pointClosingText(const PointQuantity &closing);

}  // namespace stores
