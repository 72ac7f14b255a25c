#include "accounts/partyledgerstore.h"

#include "frame/data/dataaccess.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "frame/ledger/qrydes.h"
#include "frame/ledger/voucherposting.h"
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

db::Statement PartyLedgerStore::parties() const {
    return {QStringLiteral("select %1, %2 from %3 order by %1").arg(keyColumn(), nameColumn(), table()), {}};
}

db::Statement PartyLedgerStore::partyGrid() const {
    return {QStringLiteral("select %1, %2, AccTID from %3 order by %1").arg(keyColumn(), detailColumns().join(QStringLiteral(", ")), table()), {}};
}

SectionAccount PartyLedgerStore::sectionAccount() const {
    const frame::Row row = frame::ReadRow({QStringLiteral("select AccTID, Account_Title from QAcc_Sections where SecID = ? order by AccTID"), {section()}}, 2);
    return {row[0].toString(), row[1].toString()};
}

qint64 PartyLedgerStore::nextPartyNumber() const { return frame::NextNumber(table(), keyColumn()); }

bool PartyLedgerStore::partyExists(qint64 number) const {
    return m_connection.scalar(QStringLiteral("select count(*) from %1 where %2 = ?").arg(table(), keyColumn()), {number}).toInt() > 0;
}

qint64 PartyLedgerStore::saveParty(qint64 number, int account, const QVariantList &details) const {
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

void PartyLedgerStore::deleteParty(qint64 number) const {
    m_connection.execute(QStringLiteral("delete from %1 where %2 = ?").arg(table(), keyColumn()), {number});
}

QString PartyLedgerStore::postVoucher(const frame::VoucherLines &lines, const frame::SaveContext &context) const {
    return frame::postVoucher({lines, {.location = location()}}, context, m_connection).saved()->token;
}

LineFilter PartyLedgerStore::withParty(LineFilter filter, qint64 party) const {
    if (party != 0) {
        filter.condition += QStringLiteral(" and PerID = ?");
        filter.params << party;
    }
    return filter;
}

db::Statement PartyLedgerStore::details(const QDate &from, const QDate &to, qint64 party) const {
    return transactionDetails(from, to, withParty(detailLines(), party));
}

LineTotals PartyLedgerStore::totals(const QDate &from, const QDate &to, const LineFilter &filter) const {
    const frame::DebitCredit sums = frame::transactionTotals(from, to, filter, m_connection);
    return {sums.debit.toString(0), sums.credit.toString(0)};
}

LineTotals PartyLedgerStore::detailTotals(const QDate &from, const QDate &to, qint64 party) const {
    return totals(from, to, withParty(detailLines(), party));
}

reports::ReportRequest PartyLedgerStore::detailsReport(const QDate &from, const QDate &to, qint64 party, const QDate &today) const {
    return transactionReport(from, to, today, false, withParty(detailLines(), party));
}

LineFilter PartyLedgerStore::statementFilter(const StatementQuery &query) const {
    LineFilter filter = withParty(statementLines(), query.party);
    if (query.type == TypeFilter::Debits) filter.condition += QStringLiteral(" and DR > 0");
    if (query.type == TypeFilter::Credits) filter.condition += QStringLiteral(" and CR > 0");
    return filter;
}

db::Statement PartyLedgerStore::statementRows(const StatementQuery &query, bool newestFirst) const {
    const LineFilter filter = statementFilter(query);
    return {QStringLiteral("select TrID, TrDate, Description, DR, CR, Name from QTransactionDetails where TrDate >= ? and TrDate <= ? and ") +
                filter.condition + (newestFirst ? QStringLiteral(" order by TrID desc") : QStringLiteral(" order by TrID")),
            QVariantList{query.from, query.to} + filter.params};
}

db::Statement PartyLedgerStore::statementList(const StatementQuery &query) const { return statementRows(query, true); }

LineTotals PartyLedgerStore::statementTotals(const StatementQuery &query) const { return totals(query.from, query.to, statementFilter(query)); }

reports::ReportRequest PartyLedgerStore::statementReport(const StatementQuery &query, const QDate &today) const {
    const db::Statement rows = frame::QryDes(statementRows(query, false), m_connection);
    return {statementLayout(), rows,
            {{QStringLiteral("Label11"), partyCaptionLead() + query.partyText},
             {QStringLiteral("Label15"), QStringLiteral("From : ") + dmy(query.from) + QStringLiteral("   To :") + dmy(query.to) +
                                             QStringLiteral(",   Type : ") + typeCaption(query.type)},
             {QStringLiteral("lblDate"), reportingDate(today)}}};
}

// Bank ledger

QStringList BankStore::detailColumns() const {
    return {QStringLiteral("Name"), QStringLiteral("AccNo"), QStringLiteral("ByName"), QStringLiteral("Contact")};
}
int BankStore::section() const { return frame::BankLedgerSection; }
int BankStore::location() const { return frame::Loc::BankLedger; }

bool BankStore::partyHasLines(qint64 number) const {
    const QVariant attached = sectionAccount().id.trimmed().isEmpty() ? QVariant(frame::BankAccount) : QVariant(sectionAccount().id.toInt());
    return m_connection.scalar(QStringLiteral("select count(*) from AccTransactions where PerID = ? and (AccTID = ? or AccTID = ?)"),
                               {number, frame::BankAccount, attached})
               .toInt() > 0;
}

LineFilter BankStore::detailLines() const { return {QStringLiteral("(AccTID = ? or RefID = ?)"), {frame::BankAccount, frame::BankAccount}}; }
LineFilter BankStore::statementLines() const { return {QStringLiteral("AccTID = ?"), {frame::BankAccount}}; }
report::Layout BankStore::statementLayout() const { return reports::rptBankStat(); }

reports::ReportRequest BankStore::partyReport(const QDate &today) const {
    return {reports::rptBank(), {QStringLiteral("select BSNO, Name, AccNo, Contact, ByName from Bank order by BSNO"), {}},
            {{QStringLiteral("lblDate"), QStringLiteral("Date: ") + today.toString(QStringLiteral("dd-MMM-yyyy"))}}};
}

QString BankStore::typeCaption(TypeFilter type) const {
    switch (type) {
    case TypeFilter::Debits: return QStringLiteral("Deposite");
    case TypeFilter::Credits: return QStringLiteral("Withdrawal");
    default: return QStringLiteral("All Type Transactions");
    }
}

// Expenses ledger

int ExpenseHeadStore::section() const { return frame::ExpensesLedgerSection; }
int ExpenseHeadStore::location() const { return frame::Loc::ExpensesLedger; }

bool ExpenseHeadStore::partyHasLines(qint64 number) const {
    return m_connection.scalar(QStringLiteral("select count(*) from AccTransactions where PerID = ? and LOC = ?"), {number, location()}).toInt() > 0;
}

LineFilter ExpenseHeadStore::detailLines() const { return {QStringLiteral("LOC = ?"), {frame::Loc::ExpensesLedger}}; }
report::Layout ExpenseHeadStore::statementLayout() const { return reports::rptExp(); }

reports::ReportRequest ExpenseHeadStore::partyReport(const QDate &today) const {
    return {reports::rptExpH(), {QStringLiteral("select EHD, HName from ExpHead order by EHD"), {}},
            {{QStringLiteral("lblDate"), QStringLiteral("Date: ") + today.toString(QStringLiteral("dd-MMM-yyyy"))}}};
}

QString ExpenseHeadStore::typeCaption(TypeFilter type) const {
    switch (type) {
    case TypeFilter::Debits: return QStringLiteral("Debit");
    case TypeFilter::Credits: return QStringLiteral("Credit");
    default: return QStringLiteral("All Type Transactions");
    }
}

}  // namespace accounts
