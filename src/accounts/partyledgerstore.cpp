/*
 * Keeps the master lists of banks and expense heads, and lists and prints the journal lines that
 * belong to them. PartyMasterStore holds the shared work and builds its SQL from the table,
 * columns, section and line filter each derived store supplies. Details travel as plain lists in
 * detailColumns() order, so reading, record comparison and saving all depend on that order. The
 * details tab, its totals and its report go through one filter, detailLines(); the printed
 * statement takes its rows from statementRows() and QryDes instead.
 */
#include "accounts/partyledgerstore.h"

#include "accounts/chartstore.h"
#include "accounts/masters.h"
#include "frame/data/masterlanding.h"
#include "frame/data/shownrecord.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "frame/ledger/qrydes.h"
#include "platform/db/dialect.h"
#include "platform/db/numbering.h"
#include "platform/db/transaction.h"
#include "reports/accounts/rptBank.h"
#include "reports/accounts/rptBankStat.h"
#include "reports/accounts/rptExp.h"
#include "reports/accounts/rptExpH.h"

namespace accounts {

namespace {

QString dmy(const QDate &date) { return date.toString(QStringLiteral("dd/MM/yyyy")); }

}  // namespace

db::Statement PartyMasterStore::partyList(const QString &) const {
    // Table and column names cannot be bound as parameters, so they are put into the text; they
    // come from the derived stores' overrides. Values such as a party number are bound with ?
    // throughout.
    return {QStringLiteral("select %1, %2 from %3 order by %1").arg(keyColumn(), nameColumn(), table()), {}};
}

db::Statement PartyMasterStore::partyGrid() const {
    return {QStringLiteral("select %1, %2, AccTID from %3 order by %1").arg(keyColumn(), detailColumns().join(QStringLiteral(", ")), table()), {}};
}

SectionAccount PartyMasterStore::sectionAccount() const {
    // The first title attached to the ledger's section: the one its party lines are posted on.
    db::Result r = m_connection.query(QStringLiteral("select AccTID, Account_Title from QAcc_Sections where SecID = ? order by AccTID"), {section()});
    SectionAccount account;   // blank when no title is attached
    if (!r.next()) return account;
    // A Null column leaves the blank that SectionAccount starts with, so the caller sees the same
    // blank as for a section without a title.
    if (!r.value(0).isNull()) account.id = r.value(0).toString();
    if (!r.value(1).isNull()) account.title = r.value(1).toString();
    return account;
}

// A proposal for the screen, which reserves nothing: another desk may take the number first, so
// saveParty asks again inside its save.
qint64 PartyMasterStore::nextPartyNumber() const { return db::nextNumber(m_connection, table(), keyColumn()); }

bool PartyMasterStore::partyExists(qint64 number) const {
    return m_connection.scalar(QStringLiteral("select count(*) from %1 where %2 = ?").arg(table(), keyColumn()), {number}).toInt() > 0;
}

std::optional<QVariantList> PartyMasterStore::party(qint64 number) const {
    db::Result r = m_connection.query(QStringLiteral("select %1 from %2 where %3 = ?").arg(detailColumns().join(QStringLiteral(", ")), table(), keyColumn()),
                                      {number});
    // No row gives nullopt, which differs from a party whose details are all Null: that one gives
    // a full list of Null values.
    if (!r.next()) return std::nullopt;
    QVariantList details;
    for (int i = 0; i < detailColumns().size(); ++i) details << r.value(i);
    return details;
}

QString PartyMasterStore::partyName(qint64 number, const QString &name) const {
    // Reads the caption through posting.party, so a derived store must set it in its rules, as
    // both constructors here do.
    return frame::shownRecord(m_rules.posting.party->caption, number, name);
}

frame::RecordShape PartyMasterStore::partyRecord(qint64 number, const QStringList &captions, const QString &name) const {
    QList<frame::RecordField> fields;
    const QStringList columns = detailColumns();
    // A column without a caption falls back on its own name, so a short caption list still covers
    // each column.
    for (int i = 0; i < columns.size(); ++i) fields << frame::RecordField{columns[i], captions.value(i, columns[i])};
    // The title is added by hand because saveParty writes AccTID too, while detailColumns() leaves
    // it out.
    fields << frame::RecordField{QStringLiteral("AccTID"), QStringLiteral("Acc. Title:")};
    return {table(), keyColumn() + QStringLiteral(" = ?"), {number}, fields, {}, partyName(number, name), nameColumn()};
}

frame::SaveOutcome<qint64> PartyMasterStore::saveParty(const PartyEntry &entry) const {
    const QStringList columns = detailColumns();
    // Two marks more than the details, for the number and AccTID: a bank with four details needs
    // six, an expense head with one needs three. entry.details must hold exactly one value per
    // detail column, or the bound values no longer fit the marks.
    const QStringList marks(columns.size() + 2, QStringLiteral("?"));
    const QString insert = QStringLiteral("insert into %1 (%2, AccTID, %3) values (%4)").arg(table(), keyColumn(), columns.join(QStringLiteral(", ")), marks.join(u','));
    frame::SaveOutcome<qint64> outcome;
    // The work may run again when the number was taken meanwhile, so everything that depends on
    // the number is worked out inside, and each way out sets outcome afresh.
    db::saveWithNumberRetry(m_connection, [&] {
        // The title the party is kept under, then where the party lands: the party loaded as it
        // was read, never a party the screen did not show for one typed as new.
        const QString title = QStringLiteral("Accounts");
        if (std::optional<frame::Refusal> gone = frame::holdNamed({ChartStore::namedTitle(entry.account, frame::Shown::as(entry.accountTitle), QStringLiteral("Text12"))}, title, m_connection)) {
            outcome = *gone;
            return;
        }
        // Number 0 passes an empty key, meaning a new party; number 7 passes {7}. The next number
        // is given as a function, to be read within this save and not before it.
        const frame::MasterLanding at = frame::landMasterSave(
            master(), {entry.number > 0 ? QVariantList{entry.number} : QVariantList{}, entry.read, entry.offered},
            [&] { return QVariantList{nextPartyNumber()}; }, title, m_connection, QStringLiteral("Text1"));
        if (at.refusal) {
            outcome = *at.refusal;
            return;
        }
        // From here on the landed key counts, not entry.number, which may be 0 or an offered
        // number that another desk has used since.
        const qint64 number = at.key.value(0).toLongLong();
        if (at.writesOver()) {
            QStringList assignments;
            for (const QString &c : columns) assignments << c + QStringLiteral(" = ?");
            // The values follow the order of the marks: title, details, then the number for the
            // where clause. The insert below starts with the number instead.
            m_connection.execute(QStringLiteral("update %1 set AccTID = ?, %2 where %3 = ?").arg(table(), assignments.join(QStringLiteral(", ")), keyColumn()),
                                 QVariantList{entry.account} + entry.details + QVariantList{number});
        } else {
            m_connection.execute(insert, QVariantList{number, entry.account} + entry.details);
        }
        outcome = number;
    });
    return outcome;
}

// Counts by the master's references, not by PerID alone: a bank is matched just on lines of the
// bank title or the bank ledger's location, since the same number elsewhere may be an employee's.
bool PartyMasterStore::partyHasLines(qint64 number) const { return master().isNamed({number}, m_connection); }

frame::MasterRemoval PartyMasterStore::deleteParty(qint64 number, const frame::Refusal &inUse, const frame::Shown &shown) const {
    // The name comes from what the screen showed, so the message speaks of the party the user
    // meant to delete.
    return frame::removeMaster(
        frame::MasterDelete{.master = master(), .key = {number}, .shown = shown, .shownRecordName = partyName(number, shown.name()), .inUse = inUse},
        m_connection);
}

db::Statement PartyMasterStore::details(const QDate &from, const QDate &to, qint64 party) const {
    return transactionDetails(from, to, detailLines(party));
}

frame::DebitCredit PartyMasterStore::detailTotals(const QDate &from, const QDate &to, qint64 party) const {
    return frame::transactionTotals(from, to, detailLines(party), m_connection);
}

reports::ReportRequest PartyMasterStore::detailsReport(const QDate &from, const QDate &to, qint64 party, const QDate &today) const {
    // The false is newestFirst: the printed listing does not start with the latest lines.
    return transactionReport(from, to, today, false, detailLines(party));
}

reports::ReportRequest PartyMasterStore::statementReport(const frame::StatementQuery &query, const QDate &today) const {
    const db::Statement rows = frame::QryDes(statementRows(query, false), m_connection);
    // Label15 for a bank's debits in January 2024 reads "From : 01/01/2024   To :31/01/2024,
    // Type : Deposite".
    return {statementLayout(), rows,
            {{QStringLiteral("Label11"), partyCaptionLead() + query.partyText},
             {QStringLiteral("Label15"), QStringLiteral("From : ") + dmy(query.from) + QStringLiteral("   To :") + dmy(query.to) +
                                             QStringLiteral(",   Type : ") + typeCaption(query.type)},
             {QStringLiteral("lblDate"), reportingDate(today)}}};
}

// Bank ledger

BankStore::BankStore(db::Connection &connection)
    : PartyMasterStore({.posting = {.location = frame::Loc::BankLedger,
                                    .party = frame::voucherParty(bankTable(), QStringLiteral("Bank")),
                                    .titleField = QStringLiteral("Combo5")},
                        .statementLines = {QStringLiteral("AccTID = ?"), {frame::BankAccount}}},
                       connection) {}

// Adding or moving a column here changes the order of party(), partyRecord() and saveParty() at
// once, so the screen's captions and entry.details must change with it.
QStringList BankStore::detailColumns() const {
    return {QStringLiteral("Name"), QStringLiteral("AccNo"), QStringLiteral("ByName"), QStringLiteral("Contact")};
}
int BankStore::section() const { return frame::BankLedgerSection; }

const frame::MasterTable &BankStore::master() const { return bankTable(); }

LineFilter BankStore::detailLines(qint64 bank) const {
    // Bank 0 takes lines on the bank title and lines that name it as the other title, with no pair
    // to look up. The brackets keep the "or" in one piece when the filter is joined to other
    // conditions.
    if (bank == 0) return {QStringLiteral("(AccTID = ? or RefID = ?)"), {frame::BankAccount, frame::BankAccount}};
    // A pair is posted whole by one save: its two lines share the location, the token, the
    // serial, the PR number, the day and the time, each names the other's title, and one's
    // debit is the other's credit.
    const db::Backend b = m_connection.backend();
    // Compares an amount of the paired line p with one of the listed line, both rounded as money
    // so that tiny floating point differences do not part a pair.
    const auto same = [b](const char *mine, const char *its) {
        return db::dialect::moneyRounded(b, QStringLiteral("p.") + QLatin1String(mine)) + QStringLiteral(" = ") +
               db::dialect::moneyRounded(b, QStringLiteral("QTransactionDetails.") + QLatin1String(its));
    };
    // Bank 3 pays employee 9 a salary of 500. The bank line (PerID 3, credit 500) matches the
    // first half. The salary line (PerID 9, debit 500, RefID the bank title) matches through
    // exists, which finds the bank line as p. Asked for bank 9, the salary line stays out, because
    // no bank line with PerID 9 pairs with it. The four values are bound in the order of their
    // marks.
    return {QStringLiteral("((AccTID = ? and PerID = ?) or (RefID = ? and exists (select 1 from AccTransactions p "
                           "where p.AccTID = QTransactionDetails.RefID and p.PerID = ? and p.RefID = QTransactionDetails.AccTID "
                           "and p.LOC = QTransactionDetails.LOC and p.RNDT = QTransactionDetails.RNDT and p.RSNO = QTransactionDetails.RSNO "
                           "and p.PRNo = QTransactionDetails.PRNo and p.TrDate = QTransactionDetails.TrDate "
                           "and p.TrTime = QTransactionDetails.TrTime and %1 and %2)))")
                .arg(same("DR", "CR"), same("CR", "DR")),
            {frame::BankAccount, bank, frame::BankAccount, bank}};
}
report::Layout BankStore::statementLayout() const { return reports::rptBankStat(); }

reports::ReportRequest BankStore::partyReport(const QDate &today) const {
    // The list holds every bank; today is only printed in the label.
    return {reports::rptBank(), {QStringLiteral("select BSNO, Name, AccNo, Contact, ByName from Bank order by BSNO"), {}},
            {{QStringLiteral("lblDate"), QStringLiteral("Date: ") + today.toString(QStringLiteral("dd-MMM-yyyy"))}}};
}

// Seen from the bank title, a debit is money paid in and a credit money taken out. Any other entry
// type falls to the caption for all.
QString BankStore::typeCaption(frame::EntryType type) const {
    switch (type) {
    case frame::EntryType::Debits: return QStringLiteral("Deposite");
    case frame::EntryType::Credits: return QStringLiteral("Withdrawal");
    default: return QStringLiteral("All Type Transactions");
    }
}

// Expenses ledger

ExpenseHeadStore::ExpenseHeadStore(db::Connection &connection)
    : PartyMasterStore({.posting = {.location = frame::Loc::ExpensesLedger,
                                    .party = frame::voucherParty(expenseHeadTable(), QStringLiteral("Expense head")),
                                    .titleField = QStringLiteral("Combo5")},
                        .statementLines = {QStringLiteral("LOC = ?"), {frame::Loc::ExpensesLedger}}},
                       connection) {}

int ExpenseHeadStore::section() const { return frame::ExpensesLedgerSection; }

const frame::MasterTable &ExpenseHeadStore::master() const { return expenseHeadTable(); }

// Chosen by location, not by title, so lines posted while the section held another title are still
// listed.
LineFilter ExpenseHeadStore::detailLines(qint64 head) const { return withParty({QStringLiteral("LOC = ?"), {frame::Loc::ExpensesLedger}}, head); }
report::Layout ExpenseHeadStore::statementLayout() const { return reports::rptExp(); }

reports::ReportRequest ExpenseHeadStore::partyReport(const QDate &today) const {
    return {reports::rptExpH(), {QStringLiteral("select EHD, HName from ExpHead order by EHD"), {}},
            {{QStringLiteral("lblDate"), QStringLiteral("Date: ") + today.toString(QStringLiteral("dd-MMM-yyyy"))}}};
}

// These words end up in the Type part of the statement's period line.
QString ExpenseHeadStore::typeCaption(frame::EntryType type) const {
    switch (type) {
    case frame::EntryType::Debits: return QStringLiteral("Debit");
    case frame::EntryType::Credits: return QStringLiteral("Credit");
    default: return QStringLiteral("All Type Transactions");
    }
}

}  // namespace accounts
