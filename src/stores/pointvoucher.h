#pragma once
// A document that moves main-store batches to or from an issue point (a stock issue or an issue
// return) as its screen hands it to the save: the point, the date, who typed it where, and the
// lines in the order they were typed.
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace stores {

struct VoucherLine {
    QString code;
    QString name;
    QString batch;
    qint64 qty = 0;  // whole packs
    bool operator==(const VoucherLine &) const = default;
};

struct PointVoucher {
    int point = 0;
    QDate date;
    QString computerName;
    int userId = 0;
    QList<VoucherLine> lines;  // first typed first; saved as sno 1, 2, ...
};

// What keeps a document from being saved: the box to go back to, the line (index into lines)
// for a line's refusal, and the critical box's text and title.
enum class VoucherField { Point, Date, Quantity };
struct VoucherRefusal {
    VoucherField field = VoucherField::Point;
    int line = -1;
    QString text;
    QString title;
    bool operator==(const VoucherRefusal &) const = default;
};

// The outcome of a save: the number the database gave the header, or why nothing was written.
struct VoucherSave {
    qint64 number = 0;
    std::optional<VoucherRefusal> refusal;
    bool saved() const { return !refusal && number > 0; }
};

// "The given Batch of item has Qty : n. Please re-verify and try again." (title "Less Qty").
VoucherRefusal shortOfStock(int line, qint64 available);

// The point and the date, checked before anything is written.
std::optional<VoucherRefusal> headerRefusal(const PointVoucher &voucher);

}  // namespace stores
