#pragma once
// The Sehat Card cases the report tests share, newest last:
//   SC-3 Chand   discharged, admitted 10 Feb, out 2 Mar: 500 due, 700 received (overpaid)
//   SC-1 Ali     discharged, admitted 1 Mar, out 10 Mar: package 22,500 and charges 13,350, settled
//   SC-2 Bilal   admitted 5 Mar: laboratory 800 due
//   GEN-4 Dawood a General admission of 5 Mar with a charge: never on the Sehat Card screens
//   SC-5 Ejaz    admitted 6 Mar, no ledger line yet
// SC-1's charges include medicines bought for 1,200 and 200 of them returned: the invoice and the
// return with their ledger rows, as the counter writes them.
#include "sehatcases.h"

namespace sehatcases {

inline const QDate Feb10(2024, 2, 10), Mar1(2024, 3, 1), Mar2(2024, 3, 2), Mar5(2024, 3, 5), Mar6(2024, 3, 6), Mar10(2024, 3, 10);

inline void titles() {
    conn().execute(QStringLiteral("delete from AccTitles where AccTID in (107, 108, 118, 123, 124, 127, 150)"));
    conn().execute(QStringLiteral("insert into AccTitles (AccTID, account_title) values (107, 'Cash'), (108, 'Sales'), (118, 'Laboratory'), "
                                  "(123, 'X-Ray'), (124, 'Diagnostics'), (127, 'Theatre'), (150, 'Treatment Services')"));
}

inline void seedCases() {
    wardfixtures::seedWards();
    titles();
    add({QStringLiteral("SC-3"), QStringLiteral("Chand"), Feb10, 2, 2, Mar2}, {{19, 124, QStringLiteral("ECG"), QStringLiteral("500"), QStringLiteral("700")}});
    add({QStringLiteral("SC-1"), QStringLiteral("Ali"), Mar1, 2, 2, Mar10},
        {{20, 150, QStringLiteral("Appendectomy"), QStringLiteral("22500")},
         {18, 118, QStringLiteral("CBC"), QStringLiteral("800")},
         {19, 123, QStringLiteral("X-Ray Chest"), QStringLiteral("600")},
         {19, 124, QStringLiteral("Ultrasound Abdomen"), QStringLiteral("1500")},
         {19, 124, QStringLiteral("ECG"), QStringLiteral("400")},
         {19, 124, QStringLiteral("Blood bag"), QStringLiteral("50")},
         {19, 127, QStringLiteral("Anesthesia"), QStringLiteral("3000")},
         {19, 127, QStringLiteral("Implant plate"), QStringLiteral("5000")},
         {19, 127, QStringLiteral("OTA charges"), QStringLiteral("1000")},
         {11, 108, QStringLiteral("Medicine Invoice"), QStringLiteral("1200")},
         {12, 108, QStringLiteral("Medicine (Returned)"), QStringLiteral("-200")},
         {20, 107, QStringLiteral("Cash Received"), QStringLiteral("0"), QStringLiteral("35850")}});
    add({QStringLiteral("SC-2"), QStringLiteral("Bilal"), Mar5, 1, 2, {}, QStringLiteral("Normal Delivery"), 18000, 1000},
        {{18, 118, QStringLiteral("CBC"), QStringLiteral("800")}});
    add({QStringLiteral("GEN-4"), QStringLiteral("Dawood"), Mar5, 1, 1}, {{18, 118, QStringLiteral("CBC"), QStringLiteral("900")}});
    add({QStringLiteral("SC-5"), QStringLiteral("Ejaz"), Mar6, 1, 2});
    conn().execute(QStringLiteral("insert into InvM (InvNo, RNDT, PRNO, dat) values (1, 'T1', 'SC-1', ?)"), {Mar2});
    conn().execute(QStringLiteral("insert into Invoice (InvNo, SNO, Code, Net) values (1, 1, 'A1', 700), (1, 2, 'B2', 500)"));
    conn().execute(QStringLiteral("insert into InvR (InvNo, RNDT, PRNO, dat) values (1, 'T2', 'SC-1', ?)"), {Mar5});
    conn().execute(QStringLiteral("insert into InvoiceR (InvNo, SNO, Code, Net) values (1, 1, 'A1', 200)"));
}

}  // namespace sehatcases
