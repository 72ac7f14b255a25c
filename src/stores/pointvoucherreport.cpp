#include "stores/pointvoucherreport.h"

#include <QLocale>

#include "reports/stores/rptIssue.h"

namespace stores {

reports::ReportRequest pointVoucherReport(const VoucherKind &kind, const QString &title, qint64 number, const QString &pointEntry,
                                          const QDate &date) {
    return {reports::rptIssue(),
            {QStringLiteral("select sno, Code, name as Name, Qty from %1 where %2 = ? order by sno").arg(kind.lines, kind.number), {number}},
            {{QStringLiteral("Label1"), title},
             {QStringLiteral("LbPoint"), pointEntry},
             {QStringLiteral("LbIssNo"), QString::number(number)},
             {QStringLiteral("LbDate"), QLocale::c().toString(date, QStringLiteral("dd-MMM-yyyy"))}}};
}

}  // namespace stores
