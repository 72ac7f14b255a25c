#include "platform/db/foldkey.h"

#include <QHash>
#include <QMutex>

namespace db {

namespace {

// Letters whose lowercase lies beyond ASCII; a server whose lower() leaves them alone folds
// ASCII only.
const QString probe = QStringLiteral(u"\u00C4\u00C9\u0391\u0416");

QString serverKey(const Connection &c) {
    const ConnectionSettings &s = c.settings();
    return s.host + u'\x1f' + QString::number(s.port) + u'\x1f' + s.database;
}

// A UTF-16 unit moved so that comparing units compares code points: surrogates (a code point
// above U+FFFF) come after U+E000-U+FFFF.
char16_t inCodePointOrder(char16_t u) {
    if (u < 0xD800) return u;
    return u >= 0xE000 ? char16_t(u - 0x800) : char16_t(u + 0x2000);
}

}  // namespace

CaseFolding caseFolding(Connection &connection) {
    if (connection.backend() == Backend::Sqlite) return CaseFolding::Ascii;
    static QMutex lock;
    static QHash<QString, CaseFolding> known;
    const QString key = serverKey(connection);
    {
        QMutexLocker hold(&lock);
        const auto it = known.constFind(key);
        if (it != known.constEnd()) return *it;
    }
    const QString lowered = connection.scalar(QStringLiteral("select lower(cast(? as text))"), {probe}).toString();
    const CaseFolding folding = lowered == foldKey(probe, CaseFolding::Unicode) ? CaseFolding::Unicode : CaseFolding::Ascii;
    QMutexLocker hold(&lock);
    known.insert(key, folding);
    return folding;
}

QString foldKey(const QString &text, CaseFolding folding) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ') --end;
    if (folding == CaseFolding::Unicode) {
        // One code point to one, as the server's lower() maps each character (QString::toLower
        // would turn some into two).
        QList<uint> points = QStringView(text).left(end).toUcs4();
        for (uint &c : points) c = QChar::toLower(c);
        return QString::fromUcs4(reinterpret_cast<const char32_t *>(points.constData()), points.size());
    }
    QString key = text.left(end);
    for (QChar &ch : key)
        if (ch >= u'A' && ch <= u'Z') ch = QChar(ch.unicode() + 32);
    return key;
}

bool foldedBefore(const QString &a, const QString &b) {
    const qsizetype n = qMin(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = a.at(i).unicode(), y = b.at(i).unicode();
        if (x != y) return inCodePointOrder(x) < inCodePointOrder(y);
    }
    return a.size() < b.size();
}

}  // namespace db
