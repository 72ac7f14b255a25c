#include "frame/ledger/partyledgerstore.h"


namespace frame {

VoucherPreview PartyLedgerStore::nextVoucher() const { return frame::nextVoucher(m_rules.posting, m_connection); }

SaveOutcome<PostedVoucher> PartyLedgerStore::postVoucher(const VoucherLines &lines, const SaveContext &context) const {
    return frame::postVoucher({lines, m_rules.posting}, context, m_connection);
}

LineFilter PartyLedgerStore::withParty(LineFilter filter, qint64 party) {
    if (party != 0) {
        filter.condition += QStringLiteral(" and PerID = ?");
        filter.params << party;
    }
    return filter;
}

LineFilter PartyLedgerStore::statementFilter(const StatementQuery &query) const {
    LineFilter filter = withParty(m_rules.statementLines, query.party);
    if (query.type == EntryType::Debits) filter.condition += QStringLiteral(" and DR > 0");
    if (query.type == EntryType::Credits) filter.condition += QStringLiteral(" and CR > 0");
    return filter;
}

db::Statement PartyLedgerStore::statementRows(const StatementQuery &query, bool newestFirst, const std::optional<QVariantList> &pageAfter) const {
    return statementRowsWith({m_rules.statementColumns, {}}, query, newestFirst, pageAfter);
}

db::Statement PartyLedgerStore::statementRowsWith(const db::Statement &columns, const StatementQuery &query, bool newestFirst,
                                                  const std::optional<QVariantList> &pageAfter) const {
    LineFilter filter = statementFilter(query);
    if (pageAfter && !pageAfter->isEmpty()) {
        filter.condition += QStringLiteral(" and TrID < ?");
        filter.params << pageAfter->first();
    }
    // SQLite seeks no index on a date written with a unary plus: it is checked in the party's index.
    const QString date = m_rules.byPartyIndex && query.party != 0 && m_connection.backend() == db::Backend::Sqlite ? QStringLiteral("+a.TrDate")
                                                                                                                 : QStringLiteral("a.TrDate");
    // A page names each line's user by a look-up of its own, run for the page's lines only. As a
    // join it lets the server, when it plans the statement once for any party and period (it
    // then expects a line or two), hash every line of the party and sort them for each page.
    // A whole read joins the users once.
    const bool page = pageAfter.has_value();
    const QString user = page ? QStringLiteral("(select u.Name from Users u where u.UID = a.UID)") : QStringLiteral("u.Name");
    // The journal itself, not QTransactionDetails: the view's join to the titles would make
    // every line fetch its table row, where the ledger's index carries all the statement shows.
    return {QStringLiteral("select %1, %2 as %3 from AccTransactions a%4 where %5 >= ? and %5 <= ? and ")
                    .arg(columns.sql, user, m_rules.userColumn, page ? QString() : QStringLiteral(" left join Users u on u.UID = a.UID"), date) +
                filter.condition + (newestFirst ? QStringLiteral(" order by TrID desc") : QStringLiteral(" order by TrID")),
            columns.params + QVariantList{query.from, query.to} + filter.params};
}

db::Statement PartyLedgerStore::statementList(const StatementQuery &query) const { return statementRows(query, true); }

db::Statement PartyLedgerStore::statementPage(const StatementQuery &query, const QVariantList &lastRow, int rows) const {
    // From the last line read down: a page far into the list costs what the first does.
    db::Statement s = statementRows(query, true, lastRow);
    s.sql += QStringLiteral(" limit ?");
    s.params << rows;
    return s;
}

DebitCredit PartyLedgerStore::statementTotals(const StatementQuery &query) const {
    return transactionTotals(query.from, query.to, statementFilter(query), m_connection);
}

StatementLines PartyLedgerStore::statementLines(const StatementQuery &query) const {
    StatementLines read{query, readRowSet(statementRows(query, false), m_connection), {}};
    // Each amount rounded to the cent as read, Null as 0: the sums the server gives.
    for (const QVariantList &line : read.lines.rows) {
        read.totals.debit += db::Money::fromVariant(line.at(3));
        read.totals.credit += db::Money::fromVariant(line.at(4));
    }
    return read;
}

}  // namespace frame
