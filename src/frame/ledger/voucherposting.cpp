#include "frame/ledger/voucherposting.h"

#include "frame/data/tokens.h"
#include "frame/ledger/posting.h"
#include "platform/db/numbering.h"
#include "platform/db/transaction.h"

namespace frame {

VoucherPreview nextVoucher(const VoucherPosting &posting, db::Connection &connection) {
    return {db::nextNumber(connection, QStringLiteral("AccTransactions"), QStringLiteral("TrID")),
            MakeRndt(connection, 20, QStringLiteral("AccTransactions"), posting.tokenTable)};
}

QString postVoucher(const VoucherLines &lines, const VoucherPosting &posting, db::Connection &connection) {
    db::Transaction tx(connection);
    const QString token = MakeRndt(connection, 20, QStringLiteral("AccTransactions"), posting.tokenTable);
    TransactionParams shared = TransactionParams::fromSession();
    shared.RND = token;
    shared.LC = posting.location;
    for (const VoucherLine &line : lines) {
        TransactionParams p = shared;
        p.AccTD = line.account;
        p.PrD = line.party;
        p.RSN = posting.partyAsSerial ? int(line.party) : 0;
        p.Dsc = line.explanation;
        p.DrM = line.debit;
        p.CrM = line.credit;
        AddTransactions(p, connection);
    }
    tx.commit();
    return token;
}

}  // namespace frame
