#include "frame/ledger/voucherposting.h"

#include "frame/data/tokens.h"
#include "frame/ledger/posting.h"
#include "platform/db/transaction.h"

namespace frame {

SaveOutcome<PostedVoucher> postVoucher(const Voucher &voucher, const SaveContext &context, db::Connection &connection) {
    db::Transaction tx(connection);
    const QString token = MakeRndt(connection, 20, QStringLiteral("AccTransactions"), voucher.posting.tokenTable);
    TransactionParams shared = context.journalLine();
    shared.RND = token;
    shared.LC = voucher.posting.location;
    for (const VoucherLine &line : voucher.lines) {
        TransactionParams p = shared;
        p.AccTD = line.account;
        p.PrD = line.party;
        p.RSN = voucher.posting.partyAsSerial ? int(line.party) : 0;
        p.Dsc = line.explanation;
        p.DrM = line.debit;
        p.CrM = line.credit;
        AddTransactions(p, connection);
    }
    tx.commit();
    return PostedVoucher{token};
}

}  // namespace frame
