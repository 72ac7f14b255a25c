#include "reception/schema.h"

namespace reception {

// Each result line of an order with the token of the charge line it belongs to: the ledger row
// of the same order, serial and code (reception or admission), so that the desks can tell
// whether a charged test has a result before they let it go.
void declareOrderViews(db::Schema &schema) {
    schema.view("QTrackTestResult",
                QStringLiteral("select l.PRNO as PRNo, t.InvNo, t.Code, t.SNO, t.TrackR, a.TmpRNDT "
                               "from LabTest t "
                               "join Lab l on l.InvNo = t.InvNo "
                               "left join PAccount a on a.PRNO = l.PRNO and a.LabNO = t.InvNo and a.RefNO = t.SNO "
                               "and a.CODE = t.Code and a.LOC in (3, 18)"));

    // One row per test line of a laboratory order (the result lines of a test share its serial),
    // with the patient of the order's visit: the laboratory receipts' header rows.
    schema.view("QInvTestPrice",
                QStringLiteral("select l.InvNo as Invno, t.SNO as sno, l.PRNO, l.dat, p.PName, h.Age, p.Gender, p.PContactNo, p.PID "
                               "from Lab l inner join (select distinct InvNo, SNO from LabTest) t on t.InvNo = l.InvNo "
                               "left join PHistory h on h.PRNO = l.PRNO left join Patients p on p.PID = h.PID"));
}

}  // namespace reception
