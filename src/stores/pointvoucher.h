#pragma once
// A document that moves main-store batches to or from an issue point (a stock issue or an issue
// return) as its screen hands it to the save: the point, the date and the lines in the order
// they were typed. Who typed it where comes with the save's frame::SaveContext.
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

#include "frame/core/refusal.h"

namespace stores {

struct VoucherLine {
    QString code;
    QString name;
    QString batch;
    qint64 qty = 0;  // whole packs
    qint64 units = 0;  // loose units, on documents that move them (a consumption)
    // The item's name as the desk showed it for the code (empty: none shown, the code alone tells
    // the item): an item made anew under the code since is refused.
    QString itemShown{};
    bool operator==(const VoucherLine &) const = default;
};

struct PointVoucher {
    int point = 0;
    QDate date;
    QList<VoucherLine> lines;  // first typed first; saved as sno 1, 2, ...
    QString pointName{};       // as the point list shows it, for a refusal naming a point deleted meanwhile
};

// The boxes a refusal sends the focus back to (their objectNames on both desks): the point
// list, the date, and the code box for a line's refusal (whose line is the refusal's line).
inline const QString PointBox = QStringLiteral("Combo1");
inline const QString DateBox = QStringLiteral("txtDate");
inline const QString CodeBox = QStringLiteral("txtCode");

// A saved document: the number the database gave its header.
struct SavedVoucher {
    qint64 number = 0;
};

// "The given Batch of item has Qty : n. Please re-verify and try again." (title "Less Qty").
frame::Refusal shortOfStock(int line, qint64 available);

// The point and the date, checked before anything is written.
std::optional<frame::Refusal> headerRefusal(const PointVoucher &voucher);

}  // namespace stores
