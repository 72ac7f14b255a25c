#include "frame/ledger/partyledgerstore.h"


namespace frame {

VoucherPreview PartyLedgerStore::nextVoucher() const { return frame::nextVoucher(m_rules.posting, m_connection); }

// The tabs post for the signed-in desk: the context is made here, at the screen's edge.
QString PartyLedgerStore::postVoucher(const VoucherLines &lines) const {
    return frame::postVoucher({lines, m_rules.posting}, SaveContext::fromSession(), m_connection).saved()->token;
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

db::Statement PartyLedgerStore::statementRows(const StatementQuery &query, bool newestFirst) const {
    const LineFilter filter = statementFilter(query);
    return {QStringLiteral("select ") + m_rules.statementColumns +
                QStringLiteral(" from QTransactionDetails where TrDate >= ? and TrDate <= ? and ") + filter.condition +
                (newestFirst ? QStringLiteral(" order by TrID desc") : QStringLiteral(" order by TrID")),
            QVariantList{query.from, query.to} + filter.params};
}

db::Statement PartyLedgerStore::statementList(const StatementQuery &query) const { return statementRows(query, true); }

DebitCredit PartyLedgerStore::statementTotals(const StatementQuery &query) const {
    return transactionTotals(query.from, query.to, statementFilter(query), m_connection);
}

}  // namespace frame
