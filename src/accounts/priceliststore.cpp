/*
 * Reads, saves, deletes and prints the items of one of two price lists, the one given to the
 * constructor. That choice picks the table through master(), the columns (only general charges
 * have EDT) and, in useCount, the places where a charge may name an item. A save first holds the
 * item's title, then settles which number to write under, then writes, all inside a retry for
 * number clashes. inUse and remove share useCount, so the screen's check and the delete apply the
 * same test.
 */
#include "accounts/priceliststore.h"

#include <QLocale>

#include "accounts/chartstore.h"
#include "accounts/masters.h"
#include "frame/data/masterlanding.h"
#include "frame/data/shownrecord.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "platform/db/numbering.h"
#include "platform/db/transaction.h"
#include "reports/accounts/rptGenExp.h"

namespace accounts {

const frame::MasterTable &PriceListStore::master() const { return m_list == PriceList::SubAccounts ? subAccountTable() : generalChargeTable(); }

QString PriceListStore::table() const { return master().table; }

db::Statement PriceListStore::items(int title) const {
    const QString columns = m_list == PriceList::SubAccounts ? QStringLiteral("AccTID, SNO, ExpName, Amount")
                                                             : QStringLiteral("AccTID, SNO, ExpName, Amount, EDT as Edt");
    return {QStringLiteral("select %1 from %2 where AccTID = ? order by SNO").arg(columns, table()), {title}};
}

db::Statement PriceListStore::subAccountTitles() {
    return {QStringLiteral("select AccTID, account_title from AccTitles where AccTID in (?, ?) order by AccTID"),
            {frame::XRayAccount, frame::SpecialDiagnosticsAccount}};
}

db::Statement PriceListStore::titleName(int title) {
    return {QStringLiteral("select AccTID, Account_Title from AccTitles where AccTID = ?"), {title}};
}

// No title is passed, so numbers run across the whole table: if the highest item is 41 under one
// title, the next item under another title does not start again at 1.
qint64 PriceListStore::nextNumber() { return db::nextNumber(m_db, table(), QStringLiteral("SNO")); }

bool PriceListStore::exists(int title, qint64 number) {
    return m_db.query(QStringLiteral("select 1 from %1 where AccTID = ? and SNO = ?").arg(table()), {title, number}).next();
}

std::optional<PriceItem> PriceListStore::item(int title, qint64 number) {
    // Sub-accounts have no EDT column; the literal 0 stands in its place so that the flag is at
    // index 2 for both lists and reads as not editable.
    db::Result r = m_db.query(QStringLiteral("select ExpName, Amount, %1 from %2 where AccTID = ? and SNO = ?")
                                  .arg(m_list == PriceList::SubAccounts ? QStringLiteral("0") : QStringLiteral("EDT"), table()),
                              {title, number});
    if (!r.next()) return std::nullopt;
    return PriceItem{title, number, r.value(0).toString(), db::Money::fromVariant(r.value(1)), r.value(2).toInt() == 1};
}

// The fields have to match the columns save updates: one left out here would let another desk's
// change to it go unnoticed and be overwritten.
frame::RecordShape PriceListStore::itemRecord(int title, qint64 number, const QString &name) const {
    QList<frame::RecordField> fields{{QStringLiteral("ExpName"), QStringLiteral("Expense Name:")}, {QStringLiteral("Amount"), QStringLiteral("Charges:")}};
    if (m_list == PriceList::GeneralCharges) fields << frame::RecordField{QStringLiteral("EDT"), QStringLiteral("Value Editable")};
    return {table(), QStringLiteral("AccTID = ? and SNO = ?"), {title, number}, fields, {}, frame::shownRecord(QStringLiteral("Item"), number, name)};
}

bool PriceListStore::inUse(int title, qint64 number) {
    // The answer can be out of date as soon as it is given, so it suits a screen's early warning;
    // remove does not rely on it and hands over the count itself.
    const db::Statement count = useCount(title, number);
    return m_db.scalar(count.sql, count.params).toInt() != 0;
}

db::Statement PriceListStore::useCount(int title, qint64 number) const {
    QString sql;
    QVariantList params;
    if (m_list == PriceList::SubAccounts) {
        // A charge keeps its item in the ledger's RefNO and its journal credit's PerID, also
        // once voided.
        sql = QStringLiteral("select case when exists (select 1 from AccTransactions where AccTID = ? and PerID = ?) "
                             "or exists (select 1 from PAccount where ActNo = ? and RefNO = ?) then 1 else 0 end");
        params = {title, number, title, number};
    } else {
        // Reception's other charges keep the item in SNO2, admission charges in CODE, and a
        // visit's treatment package in PHistory.TrtSNo. (The journal's RSNO holds the charge
        // line's serial, not the item.)
        sql = QStringLiteral("select case when exists (select 1 from PAccount where LOC = ? and ActNo = ? and SNO2 = ?) "
                             "or exists (select 1 from PAccount where LOC = ? and ActNo = ? and CODE = ?)");
        // The values follow the order of the question marks. The first test uses the fixed
        // out-patient head whatever the title, which works because an item number is not repeated
        // under another title. CODE is compared as text, so item 17 is bound as "17".
        params = {frame::Loc::OpdOtherCharges, frame::OtherChargesHead, number, frame::Loc::Admission, title, QString::number(number)};
        // The extra test adds a sixth question mark, so its value must be appended last; the case
        // expression is closed only after this branch.
        if (title == frame::TreatmentServicesAccount) {
            sql += QStringLiteral(" or exists (select 1 from PHistory where TrtSNo = ?)");
            params << number;
        }
        sql += QStringLiteral(" then 1 else 0 end");
    }
    return {sql, params};
}

frame::SaveOutcome<qint64> PriceListStore::save(const PriceItem &item, bool newNumber) {
    frame::SaveOutcome<qint64> outcome;
    // The block may run again after a number clash, so it works out its number afresh and sets
    // outcome on each path; the last run's outcome is returned.
    db::saveWithNumberRetry(m_db, [&] {
        const QString title = QStringLiteral("Accounts");
        if (std::optional<frame::Refusal> gone = frame::holdNamed({ChartStore::namedTitle(item.title, frame::Shown::as(item.titleName))}, title, m_db)) {
            outcome = *gone;
            return;
        }
        // An empty key asks for a new number; otherwise the key is the item's own title and
        // number. The callback gives its key in the same order, AccTID then SNO, and value(1)
        // below depends on that.
        const frame::MasterLanding at = frame::landMasterSave(
            master(), {newNumber ? QVariantList{} : QVariantList{item.title, item.number}, item.read, item.offered},
            [&] { return QVariantList{item.title, nextNumber()}; }, title, m_db);
        if (at.refusal) {
            outcome = *at.refusal;
            return;
        }
        const qint64 number = at.key.value(1).toLongLong();
        // A new item starts as a bare key row, and the update below fills it, so new and existing
        // items share one write. From here on use number, not item.number: an offered 41 that
        // another desk took may have become 42.
        if (!at.writesOver()) m_db.execute(QStringLiteral("insert into %1 (AccTID, SNO) values (?, ?)").arg(table()), {item.title, number});
        if (m_list == PriceList::SubAccounts)
            m_db.execute(QStringLiteral("update SubAccounts set ExpName = ?, Amount = ? where AccTID = ? and SNO = ?"),
                         {item.name.trimmed(), item.amount.toVariant(), item.title, number});
        else
            m_db.execute(QStringLiteral("update GenExpenses set ExpName = ?, Amount = ?, EDT = ? where AccTID = ? and SNO = ?"),
                         {item.name.trimmed(), item.amount.toVariant(), item.editable ? 1 : 0, item.title, number});
        outcome = number;
    });
    return outcome;
}

frame::MasterRemoval PriceListStore::remove(int title, qint64 number, const frame::Shown &shown) {
    const frame::Refusal charged{{}, ItemInUseText, QStringLiteral("Exp Head")};
    // The count is passed as a statement, not run here, so that removeMaster can run it while it
    // holds the item's row.
    return frame::removeMaster({.master = master(),
                                .key = {title, number},
                                .shown = shown,
                                .shownRecordName = frame::shownRecord(QStringLiteral("Item"), number, shown.name()),
                                .inUse = charged,
                                .uses = {{useCount(title, number), charged}}},
                               m_db);
}

reports::ReportRequest PriceListStore::report(int title, const QString &caption, const QDate &today) const {
    // Selects its own columns rather than calling items(), so the report gets the same four for
    // both lists.
    db::Statement listed{QStringLiteral("select AccTID, SNO, ExpName, Amount from %1 where AccTID = ? order by SNO").arg(table()), {title}};
    // The C locale keeps the month names English whatever the desk's settings.
    const QString date = QLocale::c().toString(today, QStringLiteral("dd-MMM-yyyy"));
    return {reports::rptGenExp(), listed,
            {{QStringLiteral("Label6"), caption}, {QStringLiteral("lblDate"), QStringLiteral("Date: ") + date}}};
}

reports::PriceList PriceListStore::groupedSubAccounts(const QDate &today) {
    // The window's order repeats the outer one, so SrNo runs 1, 2, 3 down each title. The WHERE
    // applies before the numbering: of three items with "Nil" in the middle, the other two get 1
    // and 2. An item with a null name is left out too, as <> is not true for null.
    const db::Statement items{QStringLiteral("select row_number() over (partition by s.AccTID order by s.ExpName, s.SNO) as SrNo, t.AccTID, "
                            "t.account_title, s.ExpName, s.Amount from SubAccounts s inner join AccTitles t on t.AccTID = s.AccTID "
                            "where s.ExpName <> ? order by s.AccTID, s.ExpName, s.SNO"),
             {QStringLiteral("Nil")}};
    return reports::rptTestPriceGroup(subAccountTitles(), items, {{QStringLiteral("AccTID"), QStringLiteral("AccTID")}},
                                      QStringLiteral("account_title"),
                                      {QStringLiteral("SrNo"), QStringLiteral("ExpName"), QStringLiteral("Amount")}, today);
}

}  // namespace accounts
