#pragma once
// Posting a voucher typed on the general voucher or a ledger screen: a fresh voucher token and
// one journal line per voucher line, in list order, all in one transaction. A failure leaves
// nothing, so the screen keeps its lines for another try.
//
//   const auto posted = frame::postVoucher({lines, {.location = frame::Loc::BankLedger}}, frame::SaveContext::fromSession(), conn);
//   if (const frame::PostedVoucher *saved = posted.saved()) LbRndt->setText(saved->token);
//
// Every line carries the context's period and user, the token, the location, the context's day
// and time, "00" as PR number and ".." as line token; RefID, session and document 0; its
// party as lineParty gives it (and as its serial where the posting says so).
//
// The titles and parties the lines name are held from before the first line is written to the
// commit: a title, bank, expense head or supplier another desk deleted since the screen listed
// it refuses the voucher, naming it, and nothing is posted, and so does one made anew under its
// number since (known by the name the list showed: a rename is the same record); its delete,
// holding its row first, waits for a voucher naming it and then counts its lines.
//
// A line on the payable title writes its party's payable: that supplier's row is taken before
// anything else (frame/ledger/supplierhold.h, the order of every save writing a supplier's
// payable), and his stored balance is worked out again before the commit, whichever screen
// typed the voucher.
#include <QString>
#include <optional>

#include "frame/data/mastertable.h"
#include "frame/data/partyledger.h"
#include "frame/core/saveoutcome.h"
#include "frame/data/voucherline.h"
#include "frame/ledger/savecontext.h"
#include "platform/db/connection.h"

namespace frame {

// The master record a ledger's lines name as their party: a bank, an expense head, a supplier.
// A line names the party its pick showed, and one made anew under the number since is refused.
struct VoucherParty {
    const MasterTable *master = nullptr;
    QString caption;   // how a refusal names it: "Bank" (then the number and the name the pick showed)
    QString field = QStringLiteral("Combo1");   // the pick it was chosen from
    // A line on this title names its party even when the party is 0: the payable title's
    // supplier 0 is the General supplier. 0: only a party other than 0 is a record.
    int ownTitle = 0;
};

// The party of a master table (frame::MasterTable).
VoucherParty voucherParty(const MasterTable &master, const QString &caption, const QString &field = QStringLiteral("Combo1"), int ownTitle = 0);

struct VoucherPosting {
    int location = 0;
    bool partyAsSerial = false;   // supplier vouchers carry the party in RSNO as well
    QString tokenTable = QStringLiteral("InvM");  // the document table the token must not clash with besides the journal
    std::optional<VoucherParty> party;             // none: the lines name no party record
    QString titleField = QStringLiteral("Combo2"); // the list a line's title was picked from
};

// The party a line of the posting carries. The party of a line on the bank title is a bank,
// and only the bank ledger's vouchers name one: on any other voucher (a supplier's) such a
// line names no bank (0), as the general voucher's bank lines do, and shows in the statement
// of every bank only.
qint64 lineParty(const VoucherPosting &posting, int account, qint64 party);

// What a voucher screen shows before posting: the journal's next line number and a token free
// in the journal and the posting's document table.
VoucherPreview nextVoucher(const VoucherPosting &posting, db::Connection &connection = db::mainConnection());

struct Voucher {
    VoucherLines lines;
    VoucherPosting posting;
};

// Refused, with nothing written, as frame::unbalancedVoucher refuses (a line on both sides,
// debits unequal to credits), whatever the screen checked before, and when a title or party a
// line names is gone (title "Accounts", that line); no lines: nothing posted.
SaveOutcome<PostedVoucher> postVoucher(const Voucher &voucher, const SaveContext &context, db::Connection &connection);

}  // namespace frame
