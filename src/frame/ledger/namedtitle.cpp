#include "frame/ledger/namedtitle.h"

namespace frame {

NamedRecord namedTitle(qint64 number, const QString &shown, const QString &name, const QString &field, int line) {
    // AccTitles keeps its titles' names under their numbers (the accounts model's master table).
    return {RecordKey::of(QStringLiteral("AccTitles"), QStringLiteral("AccTID"), number), name, field, line, shown.trimmed(),
            QStringLiteral("account_title")};
}

}  // namespace frame
