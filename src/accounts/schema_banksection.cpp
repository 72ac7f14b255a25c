#include "accounts/schemas.h"

#include "frame/ledger/accountids.h"

namespace accounts {

// The bank ledger posts its bank lines to the title attached to the bank section and lists
// title 130; a new database has no title attached there, which would refuse every bank save
// and bank line. Title 130 is attached unless a site attached another.
void declareBankSectionTitle(db::Schema &schema) {
    schema.seed(QStringLiteral("Account_Sections"), {QStringLiteral("SecID")},
                {{QStringLiteral("SecID"), frame::BankLedgerSection}, {QStringLiteral("ActNo"), frame::BankAccount}});
}

}  // namespace accounts
