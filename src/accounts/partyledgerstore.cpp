#include "accounts/partyledgerstore.h"

#include "frame/data/dataaccess.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "frame/ledger/qrydes.h"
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
    return {QStringLiteral("select %1, %2 from %3 order by %1").arg(keyColumn(), nameColumn(), table()), {}};
}

db::Statement PartyMasterStore::partyGrid() const {
    return {QStringLiteral("select %1, %2, AccTID from %3 order by %1").arg(keyColumn(), detailColumns().join(QStringLiteral(", ")), table()), {}};
}

SectionAccount PartyMasterStore::sectionAccount() const {
    const frame::Row row = frame::ReadRow({QStringLiteral("select AccTID, Account_Title from QAcc_Sections where SecID = ? order by AccTID"), {section()}}, 2);
    return {row[0].toString(), row[1].toString()};
}

qint64 PartyMasterStore::nextPartyNumber() const { return frame::NextNumber(table(), keyColumn()); }

bool PartyMasterStore::partyExists(qint64 number) const {
    return m_connection.scalar(QStringLiteral("select count(*) from %1 where %2 = ?").arg(table(), keyColumn()), {number}).toInt() > 0;
}

qint64 PartyMasterStore::saveParty(qint64 number, int account, const QVariantList &details) const {
    const QStringList columns = detailColumns();
    const QStringList marks(columns.size() + 2, QStringLiteral("?"));
    const QString insert = QStringLiteral("insert into %1 (%2, AccTID, %3) values (%4)").arg(table(), keyColumn(), columns.join(QStringLiteral(", ")), marks.join(u','));
    if (number <= 0) {
        qint64 taken = 0;
        db::saveWithNumberRetry(m_connection, [&] {
            taken = db::nextNumber(m_connection, table(), keyColumn());
            m_connection.execute(insert, QVariantList{taken, account} + details);
        });
        return taken;
    }
    db::Transaction tx(m_connection);
    if (partyExists(number)) {
        QStringList assignments;
        for (const QString &c : columns) assignments << c + QStringLiteral(" = ?");
        m_connection.execute(QStringLiteral("update %1 set AccTID = ?, %2 where %3 = ?").arg(table(), assignments.join(QStringLiteral(", ")), keyColumn()),
                             QVariantList{account} + details + QVariantList{number});
    } else {
        m_connection.execute(insert, QVariantList{number, account} + details);
    }
    tx.commit();
    return number;
}

void PartyMasterStore::deleteParty(qint64 number) const {
    m_connection.execute(QStringLiteral("delete from %1 where %2 = ?").arg(table(), keyColumn()), {number});
}

db::Statement PartyMasterStore::details(const QDate &from, const QDate &to, qint64 party) const {
    return transactionDetails(from, to, withParty(detailLines(), party));
}

frame::DebitCredit PartyMasterStore::detailTotals(const QDate &from, const QDate &to, qint64 party) const {
    return frame::transactionTotals(from, to, withParty(detailLines(), party), m_connection);
}

reports::ReportRequest PartyMasterStore::detailsReport(const QDate &from, const QDate &to, qint64 party, const QDate &today) const {
    return transactionReport(from, to, today, false, withParty(detailLines(), party));
}

reports::ReportRequest PartyMasterStore::statementReport(const frame::StatementQuery &query, const QDate &today,
                                                         const frame::StatementLines *listed) const {
    const bool same = listed && listed->query == query;
    const db::Statement rows = frame::QryDes(statementRows(query, false), same ? &listed->lines.rows : nullptr, m_connection);
    return {statementLayout(), rows,
            {{QStringLiteral("Label11"), partyCaptionLead() + query.partyText},
             {QStringLiteral("Label15"), QStringLiteral("From : ") + dmy(query.from) + QStringLiteral("   To :") + dmy(query.to) +
                                             QStringLiteral(",   Type : ") + typeCaption(query.type)},
             {QStringLiteral("lblDate"), reportingDate(today)}}};
}

// Bank ledger

BankStore::BankStore(db::Connection &connection)
    : PartyMasterStore({.posting = {.location = frame::Loc::BankLedger}, .statementLines = {QStringLiteral("AccTID = ?"), {frame::BankAccount}}},
                       connection) {}

QStringList BankStore::detailColumns() const {
    return {QStringLiteral("Name"), QStringLiteral("AccNo"), QStringLiteral("ByName"), QStringLiteral("Contact")};
}
int BankStore::section() const { return frame::BankLedgerSection; }

bool BankStore::partyHasLines(qint64 number) const {
    const QVariant attached = sectionAccount().id.trimmed().isEmpty() ? QVariant(frame::BankAccount) : QVariant(sectionAccount().id.toInt());
    return m_connection.scalar(QStringLiteral("select count(*) from AccTransactions where PerID = ? and (AccTID = ? or AccTID = ?)"),
                               {number, frame::BankAccount, attached})
               .toInt() > 0;
}

LineFilter BankStore::detailLines() const { return {QStringLiteral("(AccTID = ? or RefID = ?)"), {frame::BankAccount, frame::BankAccount}}; }
report::Layout BankStore::statementLayout() const { return reports::rptBankStat(); }

reports::ReportRequest BankStore::partyReport(const QDate &today) const {
    return {reports::rptBank(), {QStringLiteral("select BSNO, Name, AccNo, Contact, ByName from Bank order by BSNO"), {}},
            {{QStringLiteral("lblDate"), QStringLiteral("Date: ") + today.toString(QStringLiteral("dd-MMM-yyyy"))}}};
}

QString BankStore::typeCaption(frame::EntryType type) const {
    switch (type) {
    case frame::EntryType::Debits: return QStringLiteral("Deposite");
    case frame::EntryType::Credits: return QStringLiteral("Withdrawal");
    default: return QStringLiteral("All Type Transactions");
    }
}

// Expenses ledger

ExpenseHeadStore::ExpenseHeadStore(db::Connection &connection)
    : PartyMasterStore({.posting = {.location = frame::Loc::ExpensesLedger},
                        .statementLines = {QStringLiteral("LOC = ?"), {frame::Loc::ExpensesLedger}}},
                       connection) {}

int ExpenseHeadStore::section() const { return frame::ExpensesLedgerSection; }

bool ExpenseHeadStore::partyHasLines(qint64 number) const {
    return m_connection.scalar(QStringLiteral("select count(*) from AccTransactions where PerID = ? and LOC = ?"), {number, frame::Loc::ExpensesLedger}).toInt() > 0;
}

LineFilter ExpenseHeadStore::detailLines() const { return {QStringLiteral("LOC = ?"), {frame::Loc::ExpensesLedger}}; }
report::Layout ExpenseHeadStore::statementLayout() const { return reports::rptExp(); }

reports::ReportRequest ExpenseHeadStore::partyReport(const QDate &today) const {
    return {reports::rptExpH(), {QStringLiteral("select EHD, HName from ExpHead order by EHD"), {}},
            {{QStringLiteral("lblDate"), QStringLiteral("Date: ") + today.toString(QStringLiteral("dd-MMM-yyyy"))}}};
}

QString ExpenseHeadStore::typeCaption(frame::EntryType type) const {
    switch (type) {
    case frame::EntryType::Debits: return QStringLiteral("Debit");
    case frame::EntryType::Credits: return QStringLiteral("Credit");
    default: return QStringLiteral("All Type Transactions");
    }
}

}  // namespace accounts
