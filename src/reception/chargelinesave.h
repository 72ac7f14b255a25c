#pragma once
// The save of a charge tab whose lines each carry a token of their own (laboratory, special
// diagnostics, and the admission desk's tabs of the same kind): every line becomes one ledger
// row (PAccount) and one journal pair, both found again by the line token, so that a second save
// rewrites them instead of adding. Runs on the caller's transaction (the laboratory save writes
// its order in the same one) or opens its own.
//
//   reception::ChargeLineSave save{frame::Loc::OpdLaboratory, prNo, tokens.laboratory};
//   save.labNo = order; save.consultant = eid; save.lines = lines; save.removedTokens = removed;
//   if (const reception::MaybeRefusal refused = reception::saveChargeLines(save, ctx, connection)) ...;
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "frame/ledger/savecontext.h"
#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "reception/refusal.h"

namespace reception {

struct ChargeLine {
    QString token;          // TmpRNDT of the work line, ledger row and journal pair
    int account = 0;        // the title credited (ActNo)
    QString details;        // the ledger row's Details
    QString code;           // the ledger row's CODE
    QString narration;      // both journal legs' description
    db::Money price, discount;
    int serial = 0;         // the journal's RSNO
    int refNo = 0;          // the ledger row's RefNO
    std::optional<int> serial2;   // the ledger row's SNO2, written when the row is added
    std::optional<qint64> party;  // the journal's PerID; the visit's party number when not given
    int session = 0;        // the cash session the line was charged in
    int prints = 0;
    bool stored = false;    // loaded from its ledger row (not added since the load)
    db::Money net() const { return price - discount; }
};

struct ChargeLineSave {
    int loc = 0;
    QString prNo;
    QString voucherToken;   // RNDT of the tab's rows and legs
    int labNo = 0;          // the laboratory order the rows belong to; 0: the visit's rows of loc
    int consultant = 0;     // EID
    QList<ChargeLine> lines;      // every line of the tab at this desk
    QStringList removedTokens;    // lines removed at this desk since the load
    // An admission's charge: the stay's account is settled at discharge, so the row takes no
    // journal pair and nothing received, and keeps the date it was first written.
    bool onAccount = false;
};

// Refusal when another desk changed the same charges since this desk loaded them.
inline const QString ChargesChangedElsewhereText =
    QStringLiteral("These charges were changed at another desk since they were loaded. Load the visit again and repeat the changes.");

// Lines removed at this desk lose their ledger row and have their pair voided; every other line
// of the open session gets its ledger row and pair written; a line of a closed session stays as
// charged. Refused, writing nothing, when the stored rows are not the ones this desk loaded: a
// row nobody here loaded (added at another desk) or a loaded row that is gone (removed there).
// A tab left without lines also voids the stray journal lines of its scope.
MaybeRefusal saveChargeLines(const ChargeLineSave &save, const frame::SaveContext &context, db::Connection &connection);

// The check saveChargeLines makes first, for a caller that writes more before it (an order):
// the stored rows of the scope are the ones this desk loaded.
bool chargeLinesAsLoaded(const ChargeLineSave &save, db::Connection &connection);

}  // namespace reception
