#pragma once
// The age shown beside a date of birth: whole years and " yrs" ("23 yrs"), counted to the
// program's clock; "" when the value is not a date or lies after the present moment.
#include <QString>
#include <QVariant>

namespace frame {

QString AgeText(const QVariant &dateOfBirth);

}  // namespace frame
