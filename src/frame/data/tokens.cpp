#include "frame/data/tokens.h"

#include <QRandomGenerator>
#include <QSet>
#include <QStringList>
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
    // Both tables asked in one statement: a save draws its tokens inside its transaction, where
    // each round trip to a busy server lengthens the time it holds its locks.
    QStringList counts;
    for (const QString &table : tables) counts << QStringLiteral("(select count(*) from %1 where %2 = ?)").arg(table, column);
    const QString sql = QStringLiteral("select ") + counts.join(QStringLiteral(" + "));
    for (int draw = 0; draw < MaxDraws; ++draw) {
        const QString token = RandomToken(length);
        if (connection.scalar(sql, QVariantList(tables.size(), token)).toInt() == 0) return token;
    }
    throw db::Error(db::ErrorKind::Statement,
                    QStringLiteral("No unused %1-character token could be drawn for %2.").arg(length).arg(firstTable));
}

// The column's values among the tokens, as the tables store them: both tables in one statement.
static QStringList storedAmong(db::Connection &connection, const QStringList &tables, const QString &column, const QStringList &tokens) {
    constexpr qsizetype PerStatement = 500;
    QStringList stored;
    for (qsizetype first = 0; first < tokens.size(); first += PerStatement) {
        const QStringList part = tokens.mid(first, PerStatement);
        const QString marks = QStringList(part.size(), QStringLiteral("?")).join(u',');
        QStringList selects;
        QVariantList params;
        for (const QString &table : tables) {
            selects << QStringLiteral("select %1 from %2 where %1 in (%3)").arg(column, table, marks);
            for (const QString &token : part) params << token;
        }
        db::Result r = connection.query(selects.join(QStringLiteral(" union all ")), params);
        while (r.next()) stored << r.value(0).toString();
    }
    return stored;
}

static QStringList uniqueTokens(db::Connection &connection, int count, int length, const QString &column, const QString &firstTable,
                                const QString &secondTable) {
    QStringList tables{db::checkedIdentifier(firstTable)};
    if (!secondTable.trimmed().isEmpty()) tables << db::checkedIdentifier(secondTable.trimmed());
    QStringList tokens(qMax(count, 0));
    QList<int> open;
    for (int i = 0; i < tokens.size(); ++i) open << i;
    int draws = 0;
    while (!open.isEmpty()) {
        if (draws + open.size() > MaxDraws + count)
            throw db::Error(db::ErrorKind::Statement,
                            QStringLiteral("No unused %1-character token could be drawn for %2.").arg(length).arg(firstTable));
        QStringList drawn;
        for (int i : open) {
            tokens[i] = RandomToken(length);
            drawn << tokens[i];
            ++draws;
        }
        QSet<QString> used;
        for (const QString &token : storedAmong(connection, tables, column, drawn)) used.insert(token.toUpper());
        // A token taken by a table or by an earlier one of the batch is drawn again.
        QList<int> again;
        QSet<QString> seen;
        for (int i = 0; i < tokens.size(); ++i) {
            const QString key = tokens[i].toUpper();
            if ((open.contains(i) && used.contains(key)) || seen.contains(key)) again << i;
            else seen.insert(key);
        }
        open = again;
    }
    return tokens;
}

QStringList MakeRndts(db::Connection &connection, int count, int length, const QString &firstTable, const QString &secondTable) {
    return uniqueTokens(connection, count, length, QStringLiteral("RNDT"), firstTable, secondTable);
}

QStringList MakeTmpRndts(db::Connection &connection, int count, int length, const QString &firstTable, const QString &secondTable) {
    return uniqueTokens(connection, count, length, QStringLiteral("TmpRNDT"), firstTable, secondTable);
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
