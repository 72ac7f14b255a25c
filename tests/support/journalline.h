#pragma once
// One journal line written as a direct insert leaves it, bypassing the posting layer: for the
// tests of what reads or keeps the journal (the day totals, a statement's running balance, a
// rewrite that finds lines written twice), whose fixtures need lines no posting would write.
//
//   testsupport::insertJournalLine(line);          // one side of a voucher, on its own
#include <QDateTime>

#include "frame/ledger/posting.h"
#include "platform/db/connection.h"
#include "platform/ui/clock.h"

namespace testsupport {

inline void insertJournalLine(const frame::TransactionParams &p, db::Connection &c = db::mainConnection()) {
    const QDateTime now = ui::Clock::now();
    c.execute(QStringLiteral("insert into AccTransactions (AccTID, TmpRNDT, Acc_pID, RefID, PerID, RNDT, LOC, TrDate, TrTime, Description, DR, "
                             "CR, RSNO, UID, PRNo, SnID, CSum, LabNo, InvNo) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {p.AccTD, p.TmpRND, p.AccPr, p.Ref, QVariant::fromValue<qlonglong>(p.PrD), p.RND, p.LC, p.TrD.isValid() ? p.TrD : now.date(),
               p.TrTm.isValid() ? p.TrTm : QTime(now.time().hour(), now.time().minute(), now.time().second()), p.Dsc, p.DrM.toVariant(),
               p.CrM.toVariant(), p.RSN, p.UD, p.PRN, p.SND, p.CSm.toVariant(), p.LbN, p.Inv});
}

}  // namespace testsupport
