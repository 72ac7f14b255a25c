#include "accounts/journalsums.h"

#include "accounts/monthtotals.h"

namespace accounts {

namespace {

// The parts a range is added up from: whole months of the totals and dated runs of lines,
// each added or taken away.
class RangeSum {
public:
    RangeSum(int title) : m_title(title) {}

    void months(int afterMonth, int upToMonth) {
        if (upToMonth <= afterMonth) return;
        m_parts << QStringLiteral("select AccTID, DrCents as d, CrCents as c, Lines as n from AccMonthTotals where Mon > ? and Mon <= ?%1")
                       .arg(titleCondition());
        m_params << afterMonth << upToMonth;
        addTitle();
    }
    void allMonths() {
        m_parts << QStringLiteral("select AccTID, DrCents as d, CrCents as c, Lines as n from AccMonthTotals where 1 = 1%1").arg(titleCondition());
        addTitle();
    }
    void lines(const QDate &from, const QDate &to, bool subtract) {
        if (to < from) return;
        const QString sign = subtract ? QStringLiteral("-") : QString();
        // Added up here, so that only one row per title goes on into the union.
        m_parts << QStringLiteral("select AccTID, %1sum(%2) as d, %1sum(%3) as c, %1count(*) as n from AccTransactions "
                                  "where TrDate >= ? and TrDate <= ?%4 group by AccTID")
                       .arg(sign, centsSql(QStringLiteral("DR")), centsSql(QStringLiteral("CR")), titleCondition());
        m_params << from << to;
        addTitle();
    }

    db::Statement statement() const {
        if (m_parts.isEmpty())
            return {QStringLiteral("select AccTID, DrCents, CrCents, Lines from AccMonthTotals where 1 = 0"), {}};
        return {QStringLiteral("select AccTID, sum(d) as DrCents, sum(c) as CrCents, sum(n) as Lines from (%1) u group by AccTID")
                    .arg(m_parts.join(QStringLiteral(" union all "))),
                m_params};
    }

private:
    QString titleCondition() const { return m_title ? QStringLiteral(" and AccTID = ?") : QString(); }
    void addTitle() {
        if (m_title) m_params << m_title;
    }

    int m_title;
    QStringList m_parts;
    QVariantList m_params;
};

// Where a range's end cuts its month: the months up to there come from the totals, and the
// part-month from the lines of its shorter side, added (up to the day) or taken away (after it).
struct MonthCut {
    int monthsUpTo;
    QDate linesFrom, linesTo;
    bool subtract;
};

MonthCut cutAfter(const QDate &day) {
    const QDate first(day.year(), day.month(), 1);
    const QDate last = first.addMonths(1).addDays(-1);
    if (last.day() - day.day() < day.day()) return {monthKey(day), day.addDays(1), last, true};
    return {monthKey(day) - 1, first, day, false};  // yyyymm - 1 lies below the month and above the one before
}

constexpr int NoMonth = 0;          // below every month; undated lines sit there
constexpr int AfterAllMonths = 999999;

}  // namespace

db::Statement titleSumsStatement(const QDate &from, const QDate &to, int title) {
    RangeSum sum(title);
    if (!from.isValid() && !to.isValid()) {
        sum.allMonths();
        return sum.statement();
    }
    if (from.isValid() && to.isValid()) {
        if (to < from) return sum.statement();
        if (from.year() == to.year() && from.month() == to.month()) {
            sum.lines(from, to, false);  // within one month: its own lines
            return sum.statement();
        }
    }
    // Everything up to "to", less everything up to the day before "from".
    int lower = NoMonth, upper = AfterAllMonths;
    if (to.isValid()) {
        const MonthCut cut = cutAfter(to);
        upper = cut.monthsUpTo;
        sum.lines(cut.linesFrom, cut.linesTo, cut.subtract);
    }
    if (from.isValid()) {
        const MonthCut cut = cutAfter(from.addDays(-1));
        lower = cut.monthsUpTo;
        sum.lines(cut.linesFrom, cut.linesTo, !cut.subtract);
    }
    sum.months(lower, upper);
    return sum.statement();
}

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

db::Statement titleLedger(int title, const QDate &from, const QDate &to, int firstLines) {
    db::Statement s{QStringLiteral("select a.TrID, a.TrDate, a.TrTime, a.Description, a.DR, a.CR, a.UID, "
                                   "(select u.Name from Users u where u.UID = a.UID) as Name from AccTransactions a "
                                   "where a.AccTID = ? and a.TrDate >= ? and a.TrDate <= ? order by a.TrDate, a.TrID"),
                    {title, from, to}};
    if (firstLines > 0) {
        s.sql += QStringLiteral(" limit ?");
        s.params << firstLines;
    }
    return s;
}

}  // namespace accounts
