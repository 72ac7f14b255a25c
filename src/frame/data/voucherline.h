#pragma once
// One line of a voucher typed on a ledger screen: what the entry list holds and what the
// posting writes, shared by the entry widget and the ledger's posting.
#include <QList>
#include <QString>
#include <optional>

#include "frame/core/refusal.h"
#include "platform/db/money.h"

namespace frame {

struct VoucherLine {
    int account = 0;        // AccTID
    QString title;          // shown only
    qint64 party = 0;       // PerID: the bank, the expense head, the supplier; 0 on against lines
    QString explanation;
    db::Money debit;
    db::Money credit;
    QString partyName;      // the party as its pick showed it: a refusal names the record by it
    // The title's and the party's own names as the entry's lists showed them (empty: none shown,
    // the number alone tells the record): a record made anew under the number since is refused.
    QString titleListed{};
    QString partyListed{};
};

using VoucherLines = QList<VoucherLine>;

struct PostedVoucher {
    QString token;   // the token the voucher was saved under
};

// What the voucher screens say of a line holding both amounts and of lines that do not balance.
inline const QString EitherDebitOrCredit = QStringLiteral("Please enter either in Debit or in Credit");
inline const QString DebitsUnequalCredits = QStringLiteral("Transaction is invalid. Credit is not equal to debit. Please re-check.");

// Why the lines cannot be posted as one voucher: a line with both a debit and a credit (title
// "Accounts", that line), or debits that differ from credits however little (title "Invalid").
// The posting refuses what this refuses, whoever typed the lines.
std::optional<Refusal> unbalancedVoucher(const VoucherLines &lines);

}  // namespace frame
