#include "accounts/journalsums.h"

namespace accounts {

TitleSums titleSums(int title, const QDate &from, const QDate &to, db::Connection &connection) {
    db::Result r = connection.query(titleSumsStatement(from, to, title));
    TitleSums sums;
    if (r.next()) {
        sums.debit = db::Money::fromCents(r.value(1).toLongLong());
        sums.credit = db::Money::fromCents(r.value(2).toLongLong());
        sums.lines = r.value(3).toLongLong();
    }
    return sums;
}

db::Money closingBalance(int title, const QDate &upTo, db::Connection &connection) {
    return titleSums(title, {}, upTo, connection).balance();
}

db::Money openingBalance(int title, const QDate &from, db::Connection &connection) {
    return closingBalance(title, from.addDays(-1), connection);
}

db::Statement trialBalance(const QDate &from, const QDate &to) {
    const db::Statement sums = titleSumsStatement(from, to);
    return {QStringLiteral("select s.AccTID, t.account_title, s.DrCents / 100.0 as Dr1, s.CrCents / 100.0 as Cr1 "
                           "from (%1) s inner join AccTitles t on t.AccTID = s.AccTID inner join AccHeads h on h.AccHID = t.AccHID "
                           "where s.Lines > 0 order by s.AccTID")
                .arg(sums.sql),
            sums.params};
}

namespace {

const QString LedgerColumns = QStringLiteral("a.TrID, a.TrDate, a.TrTime, a.Description, a.DR, a.CR, a.UID, u.Name");

}  // namespace

db::Statement titleLedger(int title, const QDate &from, const QDate &to, int firstLines, db::Backend backend) {
    // A whole range on the server is written on the pair (title, date), which only the indexes
    // led by the title serve: the planner would otherwise walk every line of the period through
    // the date index (whose order follows the table's) and keep the title's. The first lines of
    // a range keep the plain form: that walk stops as soon as it has them, where the pair form
    // would start the title's index at its first line ever. SQLite takes the title's index for
    // the plain form, and walks it in ledger order only for that form.
    const bool server = backend == db::Backend::Postgres && firstLines <= 0;
    db::Statement s{QStringLiteral("select ") + LedgerColumns +
                        QStringLiteral(" from AccTransactions a left join Users u on u.UID = a.UID where a.AccTID = ? and ") +
                        (server ? QStringLiteral("(a.AccTID, a.TrDate) >= (?, ?) and (a.AccTID, a.TrDate) <= (?, ?)")
                                : QStringLiteral("a.TrDate >= ? and a.TrDate <= ?")) +
                        QStringLiteral(" order by a.TrDate, a.TrID"),
                    server ? QVariantList{title, title, from, title, to} : QVariantList{title, from, to}};
    if (firstLines > 0) {
        s.sql += QStringLiteral(" limit ?");
        s.params << firstLines;
    }
    return s;
}

db::Statement titleLedgerPage(int title, const QDate &from, const QDate &to, qint64 afterLine, int rows, const QString &columns, db::Backend backend) {
    // A page stops after its rows wherever it starts, so it walks the title's index (title, date,
    // line) from the page's first line: the range is written on whole keys of that index alone,
    // which only indexes led by the title serve and which start the walk there (an equality on
    // the title beside them would start it at the title's first line ever, and the server might
    // rather take the date index and sort). The two bounds hold the one title between them. A
    // later page starts right after the last line shown, its date read by its number.
    db::Statement s{QStringLiteral("select %1 from AccTransactions a left join Users u on u.UID = a.UID where ")
                        .arg(columns.isEmpty() ? LedgerColumns : columns),
                    {}};
    if (afterLine > 0) {
        // SQLite seeks that index on a row of values only where each is known before the walk:
        // with the last line's date read by a sub-select it would start at the title's first
        // line ever. It takes the title as an equality and seeks the date and line from there.
        s.sql += backend == db::Backend::Sqlite
                     ? QStringLiteral("a.AccTID = ? and (a.TrDate, a.TrID) > ((select TrDate from AccTransactions where TrID = ?), ?)")
                     : QStringLiteral("(a.AccTID, a.TrDate, a.TrID) > (?, (select TrDate from AccTransactions where TrID = ?), ?)");
        s.params << title << afterLine << afterLine;
    } else {
        s.sql += QStringLiteral("(a.AccTID, a.TrDate) >= (?, ?)");
        s.params << title << from;
    }
    s.sql += QStringLiteral(" and (a.AccTID, a.TrDate) <= (?, ?) order by a.AccTID, a.TrDate, a.TrID limit ?");
    s.params << title << to << rows;
    return s;
}

}  // namespace accounts
