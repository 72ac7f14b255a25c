#include "laboratory/schema.h"

namespace laboratory {

// The result lines of an order as result entry types them: each line with its test's name and
// report group, the heading and line texts and unit from the catalogue, and the print orders of
// heading and line. NSNO is the test's serial within the order, TmpRNDT the line's own key
// (what finds it when the order's serials move). Outer joins: a line whose
// catalogue row was removed still shows, and keeps its result.
void declareResultViews(db::Schema &schema) {
    schema.view("QLabTestWOR",
                QStringLiteral("select l.InvNo as Invno, l.SNO as NSNO, l.Code, t.NAME as TName, l.HSNO, h.Heading, l.DSNO, "
                               "d.DES as Des, d.UNIT as Unit, l.Result, r.HeadName, l.Remarks, l.PRT, l.RnSNO, "
                               "h.HPNO, d.DPNO, t.HID, l.TrackR, l.TmpRNDT "
                               "from LabTest l "
                               "left join TMain t on t.CODE = l.Code "
                               "left join TestRepHeading r on r.HID = t.HID "
                               "left join THeading h on h.Code = l.Code and h.HSNO = l.HSNO "
                               "left join TDes d on d.CODE = l.Code and d.HSNO = l.HSNO and d.DSNO = l.DSNO"));
}

}  // namespace laboratory
