/*
 * Counts the rows of Departments, taking a null answer as zero.
 */
#include "staff/staffstore.h"

namespace staff {

int StaffStore::departmentCount(db::Connection &c) {
    const QVariant count = c.scalar(QStringLiteral("select count(*) from Departments"));
    return count.isNull() ? 0 : count.toInt();
}

}  // namespace staff
