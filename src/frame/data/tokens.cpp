#include "frame/data/tokens.h"

#include <QRandomGenerator>
#include <stdexcept>

#include "frame/data/dataaccess.h"
#include "platform/db/error.h"
#include "platform/db/identifier.h"

namespace frame {

// Enough draws for any realistic table; only a nearly exhausted short token space gets here.
static constexpr int MaxDraws = 1000;

static std::function<QString(int)> &drawOverride() {
    static std::function<QString(int)> draw;
    return draw;
}

void setTokenDraw(std::function<QString(int length)> draw) { drawOverride() = std::move(draw); }

QString RandomToken(int length) {
    if (length < 1) throw std::invalid_argument("a token has at least one character");
    if (drawOverride()) return drawOverride()(length);
    QRandomGenerator *random = QRandomGenerator::system();
    QString token;
    token.reserve(length);
    token.append(QChar(u'A' + random->bounded(26)));
    for (int i = 1; i < length; ++i) {
        if (random->bounded(2) == 0) token.append(QChar(u'0' + random->bounded(10)));
        else token.append(QChar(u'A' + random->bounded(26)));
    }
    return token;
}

static QString uniqueToken(int length, const QString &column, const QString &firstTable, const QString &secondTable, db::Connection &connection) {
    const QString second = secondTable.trimmed();
    db::checkedIdentifier(firstTable);
    if (!second.isEmpty()) db::checkedIdentifier(second);
    auto taken = [&](const QString &table, const QString &token) {
        return connection.scalar(QStringLiteral("select count(*) from %1 where %2 = ?").arg(table, column), {token}).toInt() > 0;
    };
    for (int draw = 0; draw < MaxDraws; ++draw) {
        const QString token = RandomToken(length);
        if (taken(firstTable, token)) continue;
        if (!second.isEmpty() && taken(second, token)) continue;
        return token;
    }
    throw db::Error(db::ErrorKind::Statement,
                    QStringLiteral("No unused %1-character token could be drawn for %2.").arg(length).arg(firstTable));
}

QString MakeRndt(int length, const QString &firstTable, const QString &secondTable, db::Connection &connection) {
    return uniqueToken(length, QStringLiteral("RNDT"), firstTable, secondTable, connection);
}

QString MakeTmpRndt(int length, const QString &firstTable, const QString &secondTable, db::Connection &connection) {
    return uniqueToken(length, QStringLiteral("TmpRNDT"), firstTable, secondTable, connection);
}

QString RetryRndt(int length, const QString &firstTable, const QString &secondTable) {
    return MakeRndt(length, firstTable, secondTable);
}

QString RetryTmpRndt(int length, const QString &firstTable, const QString &secondTable) {
    return MakeTmpRndt(length, firstTable, secondTable);
}

}  // namespace frame
