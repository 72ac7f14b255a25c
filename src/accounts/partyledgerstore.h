#pragma once
// The bank ledger (the bank) and the expenses ledger (the expense head): party ledgers
// (frame/ledger/partyledgerstore.h) that keep their own master list of parties, list their
// journal lines on a details tab and print their statement with a running balance. BankStore
// and ExpenseHeadStore say where they differ.
//
//   accounts::BankStore banks;
//   const auto saved = banks.saveParty({0, section.account, section.title, {name, accNo, byName, contact}});
//   frame::FillGrid(banks.details(from, to, bsno), MSTrD);
//   const frame::StatementQuery year{from, to, bsno, "1      City Bank", frame::EntryType::All};
//   frame::ShowReport(banks.statementReport(year, today));   // the lines as they stand now
#include <QDate>
#include <QString>
#include <QStringList>

#include "accounts/ledgerlisting.h"
#include "frame/core/saveoutcome.h"
#include "frame/data/namedrecords.h"
#include "frame/data/recordread.h"
#include "frame/ledger/partyledgerstore.h"
#include "platform/db/connection.h"
#include "reports/frame/reportrequest.h"

namespace accounts {

// The title attached to the ledger's section: its number and name, blank when none.
struct SectionAccount {
    QString id = QStringLiteral(" ");
    QString title = QStringLiteral(" ");
};

// A party as the master tab saves it.
struct PartyEntry {
    qint64 number = 0;         // 0: a new party under the next number
    int account = 0;           // the section's title, as the master tab shows it
    QString accountTitle;      // its name, for a refusal naming it
    QVariantList details;      // in detailColumns() order
    frame::RecordRead read{};  // what the screen last read (partyRecord); empty: nothing
    bool offered = false;      // `number` is the one the screen offered for a new party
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
    // The party's details as stored (detailColumns() order); nothing when there is none.
    std::optional<QVariantList> party(qint64 number) const;
    // "Bank 1 City", "Expense head 2 Stationery": a party as a refusal names it.
    QString partyName(qint64 number, const QString &name) const;
    // The party as its save writes it (its details under the captions given, in
    // detailColumns() order, and its title), for the screen that loads it to keep.
    frame::RecordShape partyRecord(qint64 number, const QStringList &captions, const QString &name) const;
    // Number 0, or the number offered when another desk took it meanwhile: a new party under the
    // next number, taken inside the save (two desks saving at once get two numbers). Otherwise
    // the party with that number, rewritten when it exists (the one loaded, or one whose number
    // was typed). Gives the number written. Refused, nothing written, when another desk deleted
    // the title or changed or deleted the party loaded.
    frame::SaveOutcome<qint64> saveParty(const PartyEntry &entry) const;
    // Journal lines that name the party (its master's list) keep it from being deleted.
    bool partyHasLines(qint64 number) const;
    // Deletes the party as the screen shows it unless
    // lines name it (then `inUse` is the refusal), counted with its row held: a voucher naming
    // it, posted meanwhile, is waited for and then counted; a party made anew under the number
    // since is refused, naming both.
    frame::MasterRemoval deleteParty(qint64 number, const frame::Refusal &inUse, const frame::Shown &shown) const;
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

    // The master: its table and every column that names one of its parties.
    virtual const frame::MasterTable &master() const = 0;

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
    QString table() const override { return QStringLiteral("Bank"); }
    QString keyColumn() const override { return QStringLiteral("BSNO"); }
    QString nameColumn() const override { return QStringLiteral("Name"); }
    QStringList detailColumns() const override;
    int section() const override;
    reports::ReportRequest partyReport(const QDate &today) const override;

protected:
    const frame::MasterTable &master() const override;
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
    QString table() const override { return QStringLiteral("ExpHead"); }
    QString keyColumn() const override { return QStringLiteral("EHD"); }
    QString nameColumn() const override { return QStringLiteral("HName"); }
    QStringList detailColumns() const override { return {QStringLiteral("HName")}; }
    int section() const override;
    reports::ReportRequest partyReport(const QDate &today) const override;

protected:
    const frame::MasterTable &master() const override;
    LineFilter detailLines(qint64 head) const override;
    report::Layout statementLayout() const override;
    QString partyCaptionLead() const override { return QStringLiteral("ExpHead : "); }
    QString typeCaption(frame::EntryType type) const override;
};

}  // namespace accounts
