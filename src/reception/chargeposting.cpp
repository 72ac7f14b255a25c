/*
 * Fills the journal values shared by both legs of a reception charge over the context's own
 * defaults; accounts and amount are left to the caller, which may also replace the party number.
 */
#include "reception/chargeposting.h"

#include "reception/visitnumbers.h"

namespace reception {

frame::TransactionParams chargeLineParams(const frame::SaveContext &context, int loc, const QString &prNo, const QString &voucherToken, const QString &narration,
                                          int serial, int session, const QString &lineToken) {
    frame::TransactionParams p = context.journalLine();
    p.PrD = partyNumber(prNo);
    p.RND = voucherToken;
    p.LC = loc;
    p.Dsc = narration;
    p.RSN = serial;
    p.SND = session;
    p.PRN = prNo;
    p.TmpRND = lineToken;
    return p;
}

}  // namespace reception
