#pragma once
// The store of a ledger whose vouchers and statements name a party: what the bank, expense and
// supplier ledgers share. A ledger gives its rules (where its vouchers post, which journal
// lines its statement runs over, the statement's columns) and adds its own party list and
// master; the voucher preview, the posting, the statement's filters and totals are here once.
// The posting takes the saving desk's context from the screen, which hands it to the voucher
// tab as a callback (frame/widgets may not reach this layer).
//
//   class BankStore : public frame::PartyLedgerStore {
//       BankStore() : PartyLedgerStore({.posting = {.location = frame::Loc::BankLedger},
//                                       .statementLines = {"AccTID = ?", {frame::BankAccount}}}) {}
//   };
//   const frame::StatementLines year = bank.statementLines({from, to, bsno});   // one read
//   frame::FillGrid(year.lines, grid, frame::RowOrder::LastFirst);
#include <optional>

#include "frame/data/partyledger.h"
#include "frame/ledger/journallisting.h"
#include "frame/ledger/savecontext.h"
#include "frame/ledger/voucherposting.h"
#include "platform/db/connection.h"

namespace frame {

struct PartyLedgerRules {
    VoucherPosting posting;
    LineFilter statementLines;   // before the party and the type are added
    // Always TrID, TrDate, Description, DR, CR first (the totals and QryDes read them there);
    // the posting user's name follows them under `userColumn`.
    QString statementColumns = QStringLiteral("TrID, TrDate, Description, DR, CR");
    QString userColumn = QStringLiteral("Name");
    // A party's statement is read through the (title, party, line) index, in line order with no
    // sort. SQLite, without statistics (a desk's database has none), would rather take the
    // title's date index, fetch every line of the title in the period and sort.
    bool byPartyIndex = false;
};

class PartyLedgerStore : public PartyLedger {
public:
    db::Money partyBalance(qint64) const override { return {}; }
    db::Statement mainHeads() const override { return frame::mainHeads(); }
    db::Statement titlesOfHead(qint64 head) const override { return frame::titlesOfHead(head); }
    VoucherPreview nextVoucher() const override;
    qint64 lineParty(int account, qint64 party) const override { return frame::lineParty(m_rules.posting, account, party); }
    // Every line or none, for the saving desk, as frame::postVoucher.
    SaveOutcome<PostedVoucher> postVoucher(const VoucherLines &lines, const SaveContext &context) const;
    void updateRunningBalance(qint64) const override {}
    db::Statement statementList(const StatementQuery &query) const override;
    db::Statement statementPage(const StatementQuery &query, const QVariantList &lastRow, int rows) const override;
    DebitCredit statementTotals(const StatementQuery &query) const override;
    StatementLines statementLines(const StatementQuery &query) const override;

    // The filter with "and PerID = ?" when a party is named (0: every party).
    static LineFilter withParty(LineFilter filter, qint64 party);

protected:
    PartyLedgerStore(PartyLedgerRules rules, db::Connection &connection) : m_rules(std::move(rules)), m_connection(connection) {}

    LineFilter statementFilter(const StatementQuery &query) const;
    // The statement's lines in TrID order, newest or oldest first: all of them, or (`pageAfter`
    // given) a page's lines older than the row it holds (empty: from the newest). A ledger that
    // works a column out as its lines are read gives its own.
    virtual db::Statement statementRows(const StatementQuery &query, bool newestFirst,
                                        const std::optional<QVariantList> &pageAfter = std::nullopt) const;
    // The same with these columns (and their bound values) in place of the rules' own.
    db::Statement statementRowsWith(const db::Statement &columns, const StatementQuery &query, bool newestFirst,
                                    const std::optional<QVariantList> &pageAfter) const;

    const PartyLedgerRules m_rules;
    db::Connection &m_connection;
};

}  // namespace frame
