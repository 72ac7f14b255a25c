#pragma once
// One line of a voucher typed on a ledger screen: what the entry list holds and what the
// posting writes, shared by the entry widget and the ledger's posting.
#include <QList>
#include <QString>

#include "platform/db/money.h"

namespace frame {

struct VoucherLine {
    int account = 0;        // AccTID
    QString title;          // shown only
    qint64 party = 0;       // PerID: the bank, the expense head, the supplier; 0 on against lines
    QString explanation;
    db::Money debit;
    db::Money credit;
};

using VoucherLines = QList<VoucherLine>;

}  // namespace frame
