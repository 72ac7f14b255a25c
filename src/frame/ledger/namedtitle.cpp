#include "frame/ledger/namedtitle.h"

namespace frame {

NamedRecord namedTitle(qint64 number, const Shown &shown, const QString &name, const QString &field, int line) {
    // The accounts model's master table, which the ledger cannot see: found among the registered.
    return namedAsShown(QStringLiteral("AccTitles"), {number}, shown, name, field, line);
}

}  // namespace frame
