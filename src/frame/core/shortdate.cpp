/*
 * Formats and parses with one shared pattern, so text written by shortDateText reads back through
 * shortDateValue under the same locale.
 */
#include "frame/core/shortdate.h"

#include <QLocale>
#include <QRegularExpression>

namespace frame {

QString shortDateFormat() {
    // The lookarounds match a whole run of one to three y: "dd/MM/yy" becomes "dd/MM/yyyy", while
    // a four-letter year stays as it is.
    static const QRegularExpression shortYear(QStringLiteral("(?<!y)y{1,3}(?!y)"));
    return QLocale().dateFormat(QLocale::ShortFormat).replace(shortYear, QStringLiteral("yyyy"));
}

QString shortDateText(const QDate &date) { return QLocale().toString(date, shortDateFormat()); }

QDate shortDateValue(const QString &text) { return QLocale().toDate(text.trimmed(), shortDateFormat()); }

}  // namespace frame
