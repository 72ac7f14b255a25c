#pragma once
// The bank ledger (the bank) and the expenses ledger (the expense head): party ledgers
// (frame/ledger/partyledgerstore.h) that keep their own master list of parties, list their
// journal lines on a details tab and print their statement with a running balance. BankStore
// and ExpenseHeadStore say where they differ.
//
//   accounts::BankStore banks;
//   const qint64 bsno = banks.saveParty(0, section.account, {name, accNo, byName, contact});
//   frame::FillGrid(banks.details(from, to, bsno), MSTrD);
//   const frame::StatementQuery year{from, to, bsno, "1      City Bank", frame::EntryType::All};
//   frame::ShowReport(banks.statementReport(year, today));   // the lines as they stand now
#include <QDate>
#include <QString>
#include <QStringList>

#include "accounts/ledgerlisting.h"
#include "frame/ledger/partyledgerstore.h"
#include "platform/db/connection.h"
#include "reports/frame/reportrequest.h"

namespace accounts {

// The title attached to the ledger's section: its number and name, blank when none.
struct SectionAccount {
    QString id = QStringLiteral(" ");
    QString title = QStringLiteral(" ");
};

class PartyMasterStore : public frame::PartyLedgerStore {
public:
    // Every party, number and name in number order (the ledgers pick from the whole list).
    db::Statement partyList(const QString &namePrefix = {}) const override;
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

    // Transaction details tab: the ledger's lines of a period, of one party or all.
    db::Statement details(const QDate &from, const QDate &to, qint64 party) const;
    frame::DebitCredit detailTotals(const QDate &from, const QDate &to, qint64 party) const;
    reports::ReportRequest detailsReport(const QDate &from, const QDate &to, qint64 party, const QDate &today) const;

    // The statement printed, its running balance written through QryDes from the lines read
    // now: never the lines a list read before, which others may have joined since.
    reports::ReportRequest statementReport(const frame::StatementQuery &query, const QDate &today) const;

    virtual QString table() const = 0;
    virtual QString keyColumn() const = 0;
    virtual QString nameColumn() const = 0;
    virtual QStringList detailColumns() const = 0;   // written by saveParty, in order
    virtual int section() const = 0;

protected:
    PartyMasterStore(frame::PartyLedgerRules rules, db::Connection &connection) : PartyLedgerStore(std::move(rules), connection) {}
    // Lines the details tab lists: the party's (0: every party's).
    virtual LineFilter detailLines(qint64 party) const = 0;
    virtual report::Layout statementLayout() const = 0;
    virtual QString partyCaptionLead() const = 0;                    // "Bank : "
    virtual QString typeCaption(frame::EntryType type) const = 0;   // "Deposite"
};

class BankStore : public PartyMasterStore {
public:
    explicit BankStore(db::Connection &connection = db::mainConnection());
    // A bank is kept while a line names it as party on title 130 or on the bank section's title.
    bool partyHasLines(qint64 number) const override;
    QString table() const override { return QStringLiteral("Bank"); }
    QString keyColumn() const override { return QStringLiteral("BSNO"); }
    QString nameColumn() const override { return QStringLiteral("Name"); }
    QStringList detailColumns() const override;
    int section() const override;
    reports::ReportRequest partyReport(const QDate &today) const override;

protected:
    // The lines on the bank title, and the other line of each pair posted against one of them
    // (an advance or a salary paid by cheque). A bank's own: its lines on the bank title, and
    // the lines paired with those; a pair's other line names the employee, whose number may
    // be a bank's too, so it is known by its pair, never by its party.
    LineFilter detailLines(qint64 bank) const override;
    report::Layout statementLayout() const override;
    QString partyCaptionLead() const override { return QStringLiteral("Bank : "); }
    QString typeCaption(frame::EntryType type) const override;
};

class ExpenseHeadStore : public PartyMasterStore {
public:
    explicit ExpenseHeadStore(db::Connection &connection = db::mainConnection());
    // A head is kept while any expense line names it, whatever its title.
    bool partyHasLines(qint64 number) const override;
    QString table() const override { return QStringLiteral("ExpHead"); }
    QString keyColumn() const override { return QStringLiteral("EHD"); }
    QString nameColumn() const override { return QStringLiteral("HName"); }
    QStringList detailColumns() const override { return {QStringLiteral("HName")}; }
    int section() const override;
    reports::ReportRequest partyReport(const QDate &today) const override;

protected:
    LineFilter detailLines(qint64 head) const override;
    report::Layout statementLayout() const override;
    QString partyCaptionLead() const override { return QStringLiteral("ExpHead : "); }
    QString typeCaption(frame::EntryType type) const override;
};

}  // namespace accounts
