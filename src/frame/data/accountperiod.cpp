/*
 * Reads the lowest ACC_PID marked current, folding both a missing row and a Null into 0.
 */
#include "frame/data/accountperiod.h"

namespace frame {

int AccountPeriod(db::Connection &connection) {
    const QVariant id = connection.scalar(QStringLiteral("select ACC_PID from AccPeriod where Stat = 1 order by ACC_PID"));
    return id.isValid() && !id.isNull() ? id.toInt() : 0;
}

}  // namespace frame
