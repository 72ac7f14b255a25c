#include "frame/ledger/voucherposting.h"

#include "frame/data/tokens.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "frame/ledger/posting.h"
#include "platform/db/numbering.h"
#include "platform/db/transaction.h"

namespace frame {

qint64 lineParty(const VoucherPosting &posting, int account, qint64 party) {
    return account == BankAccount && posting.location != Loc::BankLedger ? 0 : party;
}

VoucherPreview nextVoucher(const VoucherPosting &posting, db::Connection &connection) {
    return {db::nextNumber(connection, QStringLiteral("AccTransactions"), QStringLiteral("TrID")),
            MakeRndt(connection, 20, QStringLiteral("AccTransactions"), posting.tokenTable)};
}

SaveOutcome<PostedVoucher> postVoucher(const Voucher &voucher, const SaveContext &context, db::Connection &connection) {
    if (voucher.lines.isEmpty()) return {};
    if (std::optional<Refusal> refused = unbalancedVoucher(voucher.lines)) return *refused;
    db::Transaction tx(connection);
    const QString token = MakeRndt(connection, 20, QStringLiteral("AccTransactions"), voucher.posting.tokenTable);
    TransactionParams shared = context.journalLine();
    shared.RND = token;
    shared.LC = voucher.posting.location;
    QList<TransactionParams> lines;
    for (const VoucherLine &line : voucher.lines) {
        TransactionParams p = shared;
        p.AccTD = line.account;
        p.PrD = lineParty(voucher.posting, line.account, line.party);
        p.RSN = voucher.posting.partyAsSerial ? int(p.PrD) : 0;
        p.Dsc = line.explanation;
        p.DrM = line.debit;
        p.CrM = line.credit;
        lines << p;
    }
    AddTransactions(lines, connection);
    tx.commit();
    return PostedVoucher{token};
}

}  // namespace frame
