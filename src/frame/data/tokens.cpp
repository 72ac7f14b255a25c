#include "frame/data/tokens.h"

#include <QRandomGenerator>
#include <QStringList>
#include <algorithm>
#include <stdexcept>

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

static QString uniqueToken(db::Connection &connection, int length, const QString &column, const QString &firstTable,
                           const QString &secondTable) {
    QStringList tables{db::checkedIdentifier(firstTable)};
    if (!secondTable.trimmed().isEmpty()) tables << db::checkedIdentifier(secondTable.trimmed());
    for (int draw = 0; draw < MaxDraws; ++draw) {
        const QString token = RandomToken(length);
        const bool used = std::any_of(tables.begin(), tables.end(), [&](const QString &table) {
            return connection.scalar(QStringLiteral("select count(*) from %1 where %2 = ?").arg(table, column), {token}).toInt() > 0;
        });
        if (!used) return token;
    }
    throw db::Error(db::ErrorKind::Statement,
                    QStringLiteral("No unused %1-character token could be drawn for %2.").arg(length).arg(firstTable));
}

QString MakeRndt(int length, const QString &firstTable, const QString &secondTable) {
    return uniqueToken(db::mainConnection(), length, QStringLiteral("RNDT"), firstTable, secondTable);
}

QString MakeRndt(db::Connection &connection, int length, const QString &firstTable, const QString &secondTable) {
    return uniqueToken(connection, length, QStringLiteral("RNDT"), firstTable, secondTable);
}

QString MakeTmpRndt(int length, const QString &firstTable, const QString &secondTable) {
    return uniqueToken(db::mainConnection(), length, QStringLiteral("TmpRNDT"), firstTable, secondTable);
}

QString MakeTmpRndt(db::Connection &connection, int length, const QString &firstTable, const QString &secondTable) {
    return uniqueToken(connection, length, QStringLiteral("TmpRNDT"), firstTable, secondTable);
}

QString RetryRndt(int length, const QString &firstTable, const QString &secondTable) {
    return MakeRndt(length, firstTable, secondTable);
}

QString RetryTmpRndt(int length, const QString &firstTable, const QString &secondTable) {
    return MakeTmpRndt(length, firstTable, secondTable);
}

}  // namespace frame
