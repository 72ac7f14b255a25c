#include "laboratory/ordertestremoval.h"

#include "frame/ledger/locationcodes.h"
#include "frame/ledger/opensession.h"
#include "frame/ledger/posting.h"
#include "platform/db/transaction.h"
#include "reception/chargesave.h"
#include "reception/laborder.h"
#include "reception/settledcharges.h"

namespace laboratory {

namespace {

// The serials the test's ledger rows on the order were charged under, as their journal pairs carry them.
QList<int> chargedSerials(const OrderedTest &t, db::Connection &c) {
    QList<int> serials;
    db::Result r = c.query(QStringLiteral("select RefNO from PAccount where PRNO = ? and LabNO = ? and CODE = ? and RefNO is not null"),
                           {t.prNo, t.labNo, t.code});
    while (r.next()) serials << r.value(0).toInt();
    return serials;
}

}  // namespace

bool chargeInOpenSession(const QString &prNo, int labNo, db::Connection &c) {
    const QVariant loc = c.scalar(QStringLiteral("select LOC from PAccount where PRNO = ? and LabNO = ?"), {prNo, labNo});
    const bool reception = loc.toInt() == frame::Loc::OpdLaboratory;
    const int open = frame::openSession(reception ? frame::CashDesk::Reception : frame::CashDesk::Admission, c);
    const int charged = c.scalar(QStringLiteral("select SnID from PAccount where PRNO = ? and LabNO = ? and LOC = ?"),
                                 {prNo, labNo, reception ? frame::Loc::OpdLaboratory : frame::Loc::AdmissionLaboratory})
                            .toInt();
    return charged == open;
}

std::optional<QString> settledAdmission(const OrderedTest &t, db::Connection &c) {
    // Taken in turn with the admission's other charges and its discharge.
    if (!reception::lockVisit(t.prNo, c)) return reception::visitGone(t.prNo, {}).text;
    return reception::settledChargeRemoval(t.prNo, c);
}

std::optional<QString> removeOrderedTest(const OrderedTest &t, db::Connection &c) {
    db::Transaction tx(c);
    // The visit's row first, as the charge saves take it, then the result lines.
    if (std::optional<QString> refused = settledAdmission(t, c)) return refused;
    // The result lines next, held as the order's save holds those it removes, so that a result
    // saved at the bench a moment ago is seen.
    // A test may stand on its order more than once, each time a line under a serial of its own:
    // every one of them goes, with the journal pair its serial names.
    const reception::HeldResultLines held = reception::holdResultLines(t.labNo, t.code, std::nullopt, c);
    QList<int> serials = held.serials;
    for (const int serial : chargedSerials(t, c))
        if (!serials.contains(serial)) serials << serial;
    if (held.entered > 0) return TestHasResultText;
    if (!chargeInOpenSession(t.prNo, t.labNo, c)) return ChargeOutOfSessionText;
    c.execute(QStringLiteral("delete from PAccount where PRNO = ? and LabNO = ? and CODE = ?"), {t.prNo, t.labNo, t.code});
    c.execute(QStringLiteral("delete from LabTest where InvNo = ? and Code = ?"), {t.labNo, t.code});
    for (const int serial : serials) {
        // A line reception voided before keeps its own narration: it tells why it stands at zero.
        c.execute(QStringLiteral("update AccTransactions set Description = ?, CR = 0, DR = 0 where PRNO = ? and LabNo = ? and LOC in (?, ?) "
                                 "and RSNO = ? and coalesce(Description, '') <> ?"),
                  {RemovedTestNarration, t.prNo, t.labNo, frame::Loc::OpdLaboratory, frame::Loc::AdmissionLaboratory, serial,
                   frame::VoidedChargeNarration});
        c.execute(QStringLiteral("delete from TestAlert where InvNo = ? and SNO = ?"), {t.labNo, serial});
    }
    tx.commit();
    return std::nullopt;
}

}  // namespace laboratory
