#pragma once
#include <QImage>

#include "platform/db/money.h"
#include "platform/report/layout.h"

namespace reports {

// Every amount on the slip, its month's details and its totals alike: whole rupees, grouped
// ("18,667").
inline const QString SlipAmountFormat = QStringLiteral("#,##0");
QString slipAmount(const db::Money &amount);

// One employee's salary slip for a month, with his photograph (none when the image is null):
// 27 boxes bound in order to EID, EmpName, FName, Gender, CNIC, Address, DOB, DOH, BPS,
// CategName, Designation, ContactNo1, SchSession, GPay, Mont, Dys, Pay, PrevC, PrevT, Pother,
// DAdv, DOP, Dother, DSec, Total, Paid, Bal. Callers set lblDate, the totals over all months
// LbPrc, LbPOth, LbDAd, LbDOP, LbOth, LbSec and the advance balance Label40.
report::Layout rptEmpSSlip(const QImage &photo = {});

}  // namespace reports
