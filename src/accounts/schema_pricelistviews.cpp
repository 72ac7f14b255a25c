#include "accounts/schemas.h"

namespace accounts {

// The general charges with their title, as the reception and admission searches read them.
void declarePriceListViews(db::Schema &schema) {
    schema.view("QGenExp",
                "select g.AccTID, t.account_title, g.SNO, g.ExpName, g.Amount, g.EDT as Edt "
                "from GenExpenses g inner join AccTitles t on t.AccTID = g.AccTID");
}

}  // namespace accounts
