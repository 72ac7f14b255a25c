#pragma once
// The four equipment movement vouchers (purchase, issue, withdrawal, return): one design, four
// parameter sets. A voucher has no header; each line row carries its number, date and section.
// Their save is stores::saveEquipVoucher (equipmentvouchersave.h).
//
//   const stores::EquipMoveKind &kind = stores::equipMoveKind(stores::EquipMove::Return);
//   if (const auto limit = stores::equipLimit(kind.move, fid, section); limit && qty > *limit)
//       refuse(stores::equipLimitText(kind.move, *limit));
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

#include "platform/db/connection.h"
#include "platform/db/statement.h"

namespace stores {

enum class EquipMove { Purchase, Issue, Withdrawal, Return };

struct EquipMoveKind {
    EquipMove move;
    QString screen;        // frmEqIssue ...
    QString table;         // EQIssued ...
    QString number;        // IssID ...
    QString date;          // IssDate ...
    bool hasSection;       // the purchase has none
    bool fromSection;      // withdrawal and return: items offered are those the section holds
    QString entryTab;      // "Issue" ...
    QString viewTab;       // "Issue View" ...
    QString caption;       // "Equipment Issue" ...
    QString sectionCaption;  // "To Section:", "From Section:"; empty for the purchase
    QString limitText;     // refusal text before the limit; empty: no limit but above 0
    QString reportTitle;   // "Equipment Issued" ...
};

const EquipMoveKind &equipMoveKind(EquipMove move);

struct EquipLine {
    qint64 fid = 0;
    QString name;
    qint64 qty = 0;
    // The item's name as the desk showed it (empty: none shown, the number alone tells the item):
    // an item made anew under the number since is refused.
    QString itemShown{};
    bool operator==(const EquipLine &) const = default;
};

struct EquipVoucher {
    EquipMove kind = EquipMove::Issue;
    QDate date;
    qint64 section = 0;
    QList<EquipLine> lines;
    QString sectionName{};  // as the section list shows it, for a refusal naming a section deleted meanwhile
};

struct SavedEquipVoucher {
    qint64 number = 0;
};

// The quantity a line may not pass: the store's for an issue, the section's holding for a
// withdrawal or a return; none for a purchase.
std::optional<qint64> equipLimit(EquipMove move, qint64 fid, qint64 section, db::Connection &connection = db::mainConnection());
QString equipLimitText(EquipMove move, qint64 limit);

class EquipVoucherStore {
public:
    explicit EquipVoucherStore(EquipMove move, db::Connection &connection = db::mainConnection())
        : m_kind(equipMoveKind(move)), m_conn(connection) {}

    // Items the entry row may pick for a typed number or name start: FID, FAName, FDesc and
    // (from a section) NQty. The exact search matches the number too.
    db::Statement items(const QString &typed, qint64 section) const;
    db::Statement itemsByName(const QString &typed, qint64 section) const;

    qint64 lastVoucherNumber();

    struct Header {
        QDate date;
        QString sectionName;
    };
    std::optional<Header> header(qint64 number);
    // SNO, FID, Equipment Name, Qty of one voucher.
    db::Statement lines(qint64 number) const;
    // What the viewer of saved vouchers reads: the highest number, and a voucher's line count.
    db::Statement highestNumber() const;
    db::Statement lineCount(qint64 number) const;

    struct ReportFilter {
        std::optional<QDate> from, to;
        std::optional<qint64> item;
        std::optional<qint64> section;
    };
    // Date, number, name, qty, sno, FID (and section name) as the listings head them, in date,
    // number and line order.
    db::Statement report(const ReportFilter &filter) const;

private:
    const EquipMoveKind &m_kind;
    db::Connection &m_conn;
};

}  // namespace stores
