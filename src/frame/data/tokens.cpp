/*
 * Draws random tokens of letters and digits that no row of one or two tables holds yet. Each
 * public function fixes the column, RNDT or TmpRNDT, and ends in uniqueTokens, which draws a
 * batch, asks the tables which are taken and draws those again until none is left open. The
 * drawing can be replaced for the whole program by setTokenDraw, while the check against the
 * tables stays the same.
 */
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

// Held in a function so that it is constructed at first use, whatever the order in which other
// static objects are set up.
static std::function<QString(int)> &drawOverride() {
    static std::function<QString(int)> draw;
    return draw;
}

// An empty function brings the random drawing back.
void setTokenDraw(std::function<QString(int length)> draw) { drawOverride() = std::move(draw); }

QString RandomToken(int length) {
    if (length < 1) throw std::invalid_argument("a token has at least one character");
    if (drawOverride()) return drawOverride()(length);
    QRandomGenerator *random = QRandomGenerator::system();
    QString token;
    token.reserve(length);
    // The first character is a letter, so a token never reads as a number.
    token.append(QChar(u'A' + random->bounded(26)));
    for (int i = 1; i < length; ++i) {
        // Digit or letter is decided first, at even odds, so a given digit comes up more often (1
        // in 20) than a given letter (1 in 52).
        if (random->bounded(2) == 0) token.append(QChar(u'0' + random->bounded(10)));
        else token.append(QChar(u'A' + random->bounded(26)));
    }
    return token;
}

// The column's values among the tokens, as the tables store them: both tables in one statement.
static QStringList storedAmong(db::Connection &connection, const QStringList &tables, const QString &column, const QStringList &tokens) {
    // Keeps the parameter count bounded: 1200 tokens go out as 500, 500 and 200, and two tables
    // double that to at most 1000 parameters in a statement.
    constexpr qsizetype PerStatement = 500;
    QStringList stored;
    for (qsizetype first = 0; first < tokens.size(); first += PerStatement) {
        const QStringList part = tokens.mid(first, PerStatement);
        const QString marks = QStringList(part.size(), QStringLiteral("?")).join(u',');
        QStringList selects;
        QVariantList params;
        for (const QString &table : tables) {
            selects << QStringLiteral("select %1 from %2 where %1 in (%3)").arg(column, table, marks);
            // The tokens are bound once more for each table, because each select has its own
            // placeholders.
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
    // A blank second table means that only the first is asked.
    if (!secondTable.trimmed().isEmpty()) tables << db::checkedIdentifier(secondTable.trimmed());
    // Both tables asked in one statement each round: a save draws its tokens inside its
    // transaction, where each round trip to a busy server lengthens the time it holds its locks.
    QStringList tokens(qMax(count, 0));
    // Positions still without an accepted token; at the start that is the whole batch, and a count
    // of zero or less skips the loop.
    QList<int> open;
    for (int i = 0; i < tokens.size(); ++i) open << i;
    int draws = 0;
    while (!open.isEmpty()) {
        // Checked before a round is drawn: a single token gets 1001 draws, and the next one
        // throws.
        if (draws + open.size() > MaxDraws + count)
            throw db::Error(db::ErrorKind::Statement,
                            QStringLiteral("No unused %1-character token could be drawn for %2.").arg(length).arg(firstTable));
        QStringList drawn;
        for (int i : open) {
            tokens[i] = RandomToken(length);
            drawn << tokens[i];
            ++draws;
        }
        // Compared in upper case, so a stored "ab1" also rules out a drawn "AB1".
        QSet<QString> used;
        for (const QString &token : storedAmong(connection, tables, column, drawn)) used.insert(token.toUpper());
        // A token taken by a table or by an earlier one of the batch is drawn again.
        QList<int> again;
        // Walks the whole batch, not just the new draws, so that a redrawn token is also held
        // against those kept. For A1, B2, A1 the third position is drawn again.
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

// One token: a batch of one, so that one token and many are checked alike.
static QString uniqueToken(db::Connection &connection, int length, const QString &column, const QString &firstTable,
                           const QString &secondTable) {
    return uniqueTokens(connection, 1, length, column, firstTable, secondTable).constFirst();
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

// Draws and checks afresh, just as the first call did; nothing is remembered of the token that
// failed.
QString RetryRndt(int length, const QString &firstTable, const QString &secondTable) {
    return MakeRndt(length, firstTable, secondTable);
}

QString RetryTmpRndt(int length, const QString &firstTable, const QString &secondTable) {
    return MakeTmpRndt(length, firstTable, secondTable);
}

}  // namespace frame
