#pragma once
// The model of a ledger screen whose vouchers name a party: the bank ledger (the bank) and the
// expenses ledger (the expense head). Both keep a master list of parties, post vouchers under
// their own location code, list their journal lines and build a statement with a running
// balance; BankStore and ExpenseHeadStore say where they differ.
//
//   accounts::BankStore banks;
//   const qint64 bsno = banks.saveParty(0, section.account, {name, accNo, byName, contact});
//   frame::FillGrid(banks.details(from, to, bsno), MSTrD);
//   frame::ShowReport(banks.statementReport({from, to, bsno, "1      City Bank", TypeFilter::All}, today));
#include <QDate>
#include <QPair>
#include <QString>
#include <QStringList>

#include "accounts/ledgerlisting.h"
#include "frame/data/voucherline.h"
#include "frame/ledger/savecontext.h"
#include "platform/db/connection.h"
#include "reports/frame/reportrequest.h"

namespace accounts {

// The statement tab's "Transaction Type:" options.
enum class TypeFilter { All, Debits, Credits };

struct StatementQuery {
    QDate from;
    QDate to;
    qint64 party = 0;        // 0: every party
    QString partyText;       // the party list's entry, for the heading
    TypeFilter type = TypeFilter::All;
};

// The title attached to the ledger's section: its number and name, blank when none.
struct SectionAccount {
    QString id = QStringLiteral(" ");
    QString title = QStringLiteral(" ");
};

struct LineTotals {
    QString debit;
    QString credit;
};

class PartyLedgerStore {
public:
    virtual ~PartyLedgerStore() = default;

    // Party number and name in number order, for the party lists.
    db::Statement parties() const;
    // Every column of the master, number first, for the master grid.
    db::Statement partyGrid() const;
    SectionAccount sectionAccount() const;
    qint64 nextPartyNumber() const;
    bool partyExists(qint64 number) const;
    // Number 0: a new party under the next number, taken inside the save (two desks saving at
    // once get two numbers). Otherwise the party with that number, rewritten when it exists.
    // `details` follow detailColumns(). Gives the number written.
    qint64 saveParty(qint64 number, int account, const QVariantList &details) const;
    // Journal lines that name the party keep it from being deleted.
    virtual bool partyHasLines(qint64 number) const = 0;
    void deleteParty(qint64 number) const;
    virtual reports::ReportRequest partyReport(const QDate &today) const = 0;

    // The voucher, posted under the ledger's location; gives its token.
    QString postVoucher(const frame::VoucherLines &lines, const frame::SaveContext &context) const;

    // Transaction details tab: the ledger's lines of a period, of one party or all.
    db::Statement details(const QDate &from, const QDate &to, qint64 party) const;
    LineTotals detailTotals(const QDate &from, const QDate &to, qint64 party) const;
    reports::ReportRequest detailsReport(const QDate &from, const QDate &to, qint64 party, const QDate &today) const;

    // Statement tab: the list (newest first), its totals, and the report built through QryDes.
    db::Statement statementList(const StatementQuery &query) const;
    LineTotals statementTotals(const StatementQuery &query) const;
    reports::ReportRequest statementReport(const StatementQuery &query, const QDate &today) const;

    virtual QString table() const = 0;
    virtual QString keyColumn() const = 0;
    virtual QString nameColumn() const = 0;
    virtual QStringList detailColumns() const = 0;   // written by saveParty, in order
    virtual int section() const = 0;
    virtual int location() const = 0;

protected:
    explicit PartyLedgerStore(db::Connection &connection) : m_connection(connection) {}
    // Lines the details tab lists, and those the statement runs over.
    virtual LineFilter detailLines() const = 0;
    virtual LineFilter statementLines() const = 0;
    virtual report::Layout statementLayout() const = 0;
    virtual QString partyCaptionLead() const = 0;             // "Bank : "
    virtual QString typeCaption(TypeFilter type) const = 0;   // "Deposite"

    db::Connection &m_connection;

private:
    LineFilter withParty(LineFilter filter, qint64 party) const;
    LineFilter statementFilter(const StatementQuery &query) const;
    db::Statement statementRows(const StatementQuery &query, bool newestFirst) const;
    LineTotals totals(const QDate &from, const QDate &to, const LineFilter &filter) const;
};

class BankStore : public PartyLedgerStore {
public:
    explicit BankStore(db::Connection &connection = db::mainConnection()) : PartyLedgerStore(connection) {}
    // A bank is kept while a line names it as party on title 130 or on the bank section's title.
    bool partyHasLines(qint64 number) const override;
    QString table() const override { return QStringLiteral("Bank"); }
    QString keyColumn() const override { return QStringLiteral("BSNO"); }
    QString nameColumn() const override { return QStringLiteral("Name"); }
    QStringList detailColumns() const override;
    int section() const override;
    int location() const override;
    reports::ReportRequest partyReport(const QDate &today) const override;

protected:
    LineFilter detailLines() const override;
    LineFilter statementLines() const override;
    report::Layout statementLayout() const override;
    QString partyCaptionLead() const override { return QStringLiteral("Bank : "); }
    QString typeCaption(TypeFilter type) const override;
};

class ExpenseHeadStore : public PartyLedgerStore {
public:
    explicit ExpenseHeadStore(db::Connection &connection = db::mainConnection()) : PartyLedgerStore(connection) {}
    // A head is kept while any expense line names it, whatever its title.
    bool partyHasLines(qint64 number) const override;
    QString table() const override { return QStringLiteral("ExpHead"); }
    QString keyColumn() const override { return QStringLiteral("EHD"); }
    QString nameColumn() const override { return QStringLiteral("HName"); }
    QStringList detailColumns() const override { return {QStringLiteral("HName")}; }
    int section() const override;
    int location() const override;
    reports::ReportRequest partyReport(const QDate &today) const override;

protected:
    LineFilter detailLines() const override;
    LineFilter statementLines() const override { return detailLines(); }
    report::Layout statementLayout() const override;
    QString partyCaptionLead() const override { return QStringLiteral("ExpHead : "); }
    QString typeCaption(TypeFilter type) const override;
};

}  // namespace accounts
