/*
 * Turns a date of birth into an age text by first reducing the value to a moment, then comparing
 * calendar dates. A null, unreadable or future value ends in an empty string.
 */
#include "frame/core/agetext.h"

#include <QDateTime>

#include "platform/db/dialect.h"
#include "platform/ui/clock.h"

namespace frame {

static QDateTime asMoment(const QVariant &value) {
    if (!value.isValid() || value.isNull()) return {};
    const QDateTime moment = db::toDateTime(value);
    if (moment.isValid()) return moment;
    // Dates typed the way the desks write them.
    const QString text = value.toString().trimmed();
    for (const char *format : {"d/M/yyyy", "d-M-yyyy", "d-MMM-yyyy"}) {
        const QDate date = QDate::fromString(text, QLatin1String(format));
        if (date.isValid()) return date.startOfDay();
    }
    return {};
}

QString AgeText(const QVariant &dateOfBirth) {
    const QDateTime born = asMoment(dateOfBirth);
    const QDateTime now = ui::Clock::now();
    if (!born.isValid() || born > now) return {};
    const QDate birth = born.date();
    const QDate today = now.date();
    int years = today.year() - birth.year();
    // The year difference is one too many until the birthday is reached: born 20 May 2000, on 19
    // May 2024 it is 24, corrected to 23.
    if (today.month() < birth.month() || (today.month() == birth.month() && today.day() < birth.day())) --years;
    return QString::number(years) + QStringLiteral(" yrs");
}

}  // namespace frame
