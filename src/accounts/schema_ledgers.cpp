#include "accounts/schemas.h"

namespace accounts {

using db::Type;

// Price lists, bank and expense ledgers and the accounts' other tables.
void declareLedgerTables(db::Schema &schema) {
    // Items of the X-ray and special-diagnostic titles; an item number is unique across titles,
    // so a charge line finds its item by number alone.
    schema.table("SubAccounts")
        .column("AccTID", Type::Integer).notNull()
        .column("SNO", Type::Integer).notNull()
        .column("ExpName", Type::Text, 100)
        .column("Amount", Type::Money).defaultValue(0)
        .primaryKey({"AccTID", "SNO"})
        .uniqueIndex({"SNO"});

    // Items of the general-charge lists (admission, surgery, gynaecology, out-patient,
    // treatment packages), numbered across all lists like the price list above.
    schema.table("GenExpenses")
        .column("AccTID", Type::Integer).notNull()
        .column("SNO", Type::Integer).notNull()
        .column("ExpName", Type::Text, 100)
        .column("Amount", Type::Money).defaultValue(0)
        .column("EDT", Type::Bit).defaultValue(0)
        .primaryKey({"AccTID", "SNO"})
        .uniqueIndex({"SNO"});

    // The hospital's bank accounts; a bank voucher names its bank as the party.
    schema.table("Bank")
        .column("BSNO", Type::Integer).notNull()
        .column("Name", Type::Text, 100)
        .column("AccNo", Type::Text, 50)
        .column("ByName", Type::Text, 100)
        .column("Contact", Type::Text, 50)
        .column("AccTID", Type::Integer)
        .primaryKey({"BSNO"});

    // Expense heads; an expense voucher names its head as the party.
    schema.table("ExpHead")
        .column("EHD", Type::Integer).notNull()
        .column("AccTID", Type::Integer)
        .column("HName", Type::Text, 100)
        .primaryKey({"EHD"});
}

}  // namespace accounts
