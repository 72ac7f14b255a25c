#include "reception/schema.h"

namespace reception {

// One row per patient-ledger line with the consultant of its visit or admission, for the
// consultants' takings by head.
void declareAccountViews(db::Schema &schema) {
    schema.view("QDocPatAcc",
                QStringLiteral("select a.SNO, a.PRNO, a.ActNo as ACTNO, a.Details, a.AmtRec, a.dat as Dat, a.LOC as Loc, h.EID "
                               "from PAccount a left join PHistory h on h.PRNO = a.PRNO"));
}

}  // namespace reception
