#include "accounts/priceliststore.h"

#include <QLocale>

#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "platform/db/numbering.h"
#include "reports/accounts/rptGenExp.h"

namespace accounts {

QString PriceListStore::table() const {
    return m_list == PriceList::SubAccounts ? QStringLiteral("SubAccounts") : QStringLiteral("GenExpenses");
}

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

qint64 PriceListStore::nextNumber() { return db::nextNumber(m_db, table(), QStringLiteral("SNO")); }

bool PriceListStore::exists(int title, qint64 number) {
    return m_db.query(QStringLiteral("select 1 from %1 where AccTID = ? and SNO = ?").arg(table()), {title, number}).next();
}

bool PriceListStore::inUse(int title, qint64 number) {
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
        params = {frame::Loc::OpdOtherCharges, frame::OtherChargesHead, number, frame::Loc::Admission, title, QString::number(number)};
        if (title == frame::TreatmentServicesAccount) {
            sql += QStringLiteral(" or exists (select 1 from PHistory where TrtSNo = ?)");
            params << number;
        }
        sql += QStringLiteral(" then 1 else 0 end");
    }
    return m_db.scalar(sql, params).toInt() != 0;
}

qint64 PriceListStore::save(const PriceItem &item, bool newNumber) {
    qint64 number = item.number;
    db::saveWithNumberRetry(m_db, [&] {
        number = newNumber ? nextNumber() : item.number;
        if (newNumber || !exists(item.title, number))
            m_db.execute(QStringLiteral("insert into %1 (AccTID, SNO) values (?, ?)").arg(table()), {item.title, number});
        if (m_list == PriceList::SubAccounts)
            m_db.execute(QStringLiteral("update SubAccounts set ExpName = ?, Amount = ? where AccTID = ? and SNO = ?"),
                         {item.name.trimmed(), item.amount.toVariant(), item.title, number});
        else
            m_db.execute(QStringLiteral("update GenExpenses set ExpName = ?, Amount = ?, EDT = ? where AccTID = ? and SNO = ?"),
                         {item.name.trimmed(), item.amount.toVariant(), item.editable ? 1 : 0, item.title, number});
    });
    return number;
}

void PriceListStore::remove(int title, qint64 number) {
    m_db.execute(QStringLiteral("delete from %1 where AccTID = ? and SNO = ?").arg(table()), {title, number});
}

reports::ReportRequest PriceListStore::report(int title, const QString &caption, const QDate &today) const {
    db::Statement listed{QStringLiteral("select AccTID, SNO, ExpName, Amount from %1 where AccTID = ? order by SNO").arg(table()), {title}};
    const QString date = QLocale::c().toString(today, QStringLiteral("dd-MMM-yyyy"));
    return {reports::rptGenExp(), listed,
            {{QStringLiteral("Label6"), caption}, {QStringLiteral("lblDate"), QStringLiteral("Date: ") + date}}};
}

reports::PriceList PriceListStore::groupedSubAccounts(const QDate &today) {
    const db::Statement items{QStringLiteral("select row_number() over (partition by s.AccTID order by s.ExpName, s.SNO) as SrNo, t.AccTID, "
                            "t.account_title, s.ExpName, s.Amount from SubAccounts s inner join AccTitles t on t.AccTID = s.AccTID "
                            "where s.ExpName <> ? order by s.AccTID, s.ExpName, s.SNO"),
             {QStringLiteral("Nil")}};
    return reports::rptTestPriceGroup(subAccountTitles(), items, {{QStringLiteral("AccTID"), QStringLiteral("AccTID")}},
                                      QStringLiteral("account_title"),
                                      {QStringLiteral("SrNo"), QStringLiteral("ExpName"), QStringLiteral("Amount")}, today);
}

}  // namespace accounts
