#include "reception/visitnumbers.h"

#include "platform/db/numbering.h"

namespace reception {

QString monthKey(const QDate &date) {
    static const char *const names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return QString::fromLatin1(names[date.month() - 1]) + u'-' + QString::number(date.year());
}

QString prNumber(const QDate &date, qint64 serial) {
    // Five digits is a minimum width: serial 123456 gives "201601-123456", nothing cut off.
    return date.toString(QStringLiteral("yyyyMM")) + u'-' + QStringLiteral("%1").arg(serial, 5, 10, QLatin1Char('0'));
}

QString longestPrNumber() {
    QString widest = prNumber(QDate(2000, 1, 1), 0);
    for (QChar &c : widest)
        if (c.isDigit()) c = u'8';
    return widest;
}

qint64 partyNumber(const QString &prNo) {
    const QString serial = prNo.mid(7);
    return (prNo.left(6) + QString::number(serial.toLongLong())).toLongLong();
}

namespace {

VisitNumber numberFor(const QDate &date, qint64 serial) { return {monthKey(date), serial, prNumber(date, serial)}; }

}  // namespace

VisitNumber expectedVisitNumber(const QDate &date, db::Connection &connection) {
    return numberFor(date, db::nextNumber(connection, QStringLiteral("PHistory"), QStringLiteral("MSNO"),
                                          QStringLiteral("Mont = ?"), {monthKey(date)}));
}

VisitNumber takeVisitNumber(const QDate &date, db::Connection &connection) { return expectedVisitNumber(date, connection); }

VisitNumber standInVisitNumber(const QString &token) {
    // The tilde and eleven token characters match the twelve of "200001-00000"; the month key
    // below takes the first eight.
    const QString prNo = u'~' + token.left(prNumber(QDate(2000, 1, 1), 0).size() - 1);
    return {prNo.left(monthKey(QDate(2000, 1, 1)).size()), 0, prNo};
}

}  // namespace reception
