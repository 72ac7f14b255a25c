/*
 * Formats a batch's expiry in English month names, whatever the desk's locale.
 */
#include "stores/itemstockview.h"

#include <QLocale>

#include "platform/db/dialect.h"

namespace stores {

QString expiryMonth(const QVariant &date) { return QLocale::c().toString(db::toDate(date), QStringLiteral("MMM-yy")); }

}  // namespace stores
