#include "stores/screens/issueprint.h"

#include "frame/printing/reportrunner.h"
#include "stores/pointvoucherreport.h"

namespace stores {

void PrintIssue(const db::Statement &lines, const QString &point, const QString &number, const QString &date, const QString &title) {
    frame::ShowReport(pointVoucherReport(lines, point, number, date, title));
}

}  // namespace stores
