/*
 * Lists, loads, checks, saves and deletes the rows of four masters: companies, suppliers, issue
 * points and stock units. tableOf describes each list once, with its table, key, boxes and message
 * texts, and the shared methods build their queries and refusals from that entry, while updateRow
 * and insertRow spell out the SQL of each list. A save goes through validate, then looks up where
 * the record lands inside a block that may run again, and from that refuses, updates or inserts. A
 * refusal is returned as a value naming the box to go back to. ShiftCompaniesToSuppliers stands
 * apart and copies one master into another.
 */
#include "purchasing/masterliststore.h"

#include <QSet>
#include <limits>

#include "frame/data/masterlanding.h"
#include "frame/data/masteronscreen.h"
#include "frame/data/namedrecords.h"
#include "frame/data/shownrecord.h"
#include "frame/ledger/accountids.h"
#include "platform/db/like.h"
#include "platform/db/numbering.h"
#include "purchasing/masters.h"
#include "reports/purchasing/rptCompany.h"
#include "reports/purchasing/rptIssuePoint.h"
#include "reports/purchasing/rptSupp.h"
#include "stores/masters.h"

namespace purchasing {

namespace {

// The objectNames of a tab's boxes; empty: the tab has none.
struct TabBoxes {
    // Kept in this order because the entries in tableOf fill them by position; a tab without an
    // account box passes {} first.
    QString account, code, name, address;

    const QString &of(MasterField field) const {
        switch (field) {
        case MasterField::Account: return account;
        case MasterField::Code: return code;
        case MasterField::Name: return name;
        case MasterField::Address: return address;
        }
        return account;
    }
};

// A column the tab's save writes: its caption on the tab and the box's field of the record.
struct WrittenColumn {
    QString column, caption;
    // A pointer to a member of MasterRecord, which lets load fill the right field without a switch
    // over the lists.
    QString MasterRecord::*box;
};

// Where each list is kept, its tab's boxes, and how the desk names it in its messages.
struct ListTable {
    QString table, key, name;
    TabBoxes boxes;
    QString recordNoun;  // "Supplier 22 Noor Traders": a refusal names the row so
    // Must name the same columns that updateRow sets for the list: record describes a row by them
    // and load reads them.
    QList<WrittenColumn> written;
    QString noun;                 // "Company Code 5 is already in use."
    QString codeText, codeTitle;  // the tab's message for a code that is not a whole number
    QString inUseText;
    QString deleteText;
    // The master: every column that names one of its rows, which its delete counts.
    const frame::MasterTable &master;
};

// The entries are built at the first call and live until the program ends, so the references
// handed out stay valid.
const ListTable &tableOf(MasterList list) {
    static const ListTable company{
        QStringLiteral("Company"), QStringLiteral("ID"), QStringLiteral("Name"),
        {{}, QStringLiteral("cText1"), QStringLiteral("cText2"), QStringLiteral("Text9")},
        QStringLiteral("Company"),
        {{QStringLiteral("Name"), QStringLiteral("Company Name"), &MasterRecord::name},
         {QStringLiteral("SHtName"), QStringLiteral("Short Name"), &MasterRecord::shortName},
         {QStringLiteral("Address"), QStringLiteral("Address"), &MasterRecord::address},
         {QStringLiteral("Contact"), QStringLiteral("Contact Number"), &MasterRecord::contact}},
        QStringLiteral("Company Code"), QStringLiteral("Company Code is invalid"), QStringLiteral("Code"),
        QStringLiteral("There are some records attached to the company. Can not delete"),
        QStringLiteral("Are you sure to delete the company?"),
        stores::companyTable()};
    static const ListTable supplier{
        QStringLiteral("Supplier"), QStringLiteral("SID"), QStringLiteral("Name"),
        {QStringLiteral("Text1"), QStringLiteral("Text7"), QStringLiteral("Text8"), QStringLiteral("Text13")},
        QStringLiteral("Supplier"),
        {{QStringLiteral("Name"), QStringLiteral("Name"), &MasterRecord::name},
         {QStringLiteral("Address"), QStringLiteral("Address"), &MasterRecord::address},
         {QStringLiteral("Contact"), QStringLiteral("Contact"), &MasterRecord::contact}},
        QStringLiteral("Supplier Code"), QStringLiteral("Supplier Code is invalid"), QStringLiteral("Code"),
        QStringLiteral("There are some account records attached to the Supplier. Can not delete"),
        QStringLiteral("Are you sure to delete the Supplier?"),
        supplierTable()};
    // The remarks of an issue point travel in MasterRecord::address, which is why the address box,
    // load and the SQL of both writes use that field for Remarks.
    static const ListTable issuePoint{
        QStringLiteral("IssuePoints"), QStringLiteral("IssID"), QStringLiteral("IssName"),
        {{}, QStringLiteral("Text12"), QStringLiteral("Text11"), QStringLiteral("Text25")},
        QStringLiteral("Issue point"),
        {{QStringLiteral("IssName"), QStringLiteral("Name"), &MasterRecord::name},
         {QStringLiteral("Remarks"), QStringLiteral("Remarsk"), &MasterRecord::address}},
        QStringLiteral("Issue Point ID"), QStringLiteral("Issue Point ID is invalid"), QStringLiteral("ID"),
        QStringLiteral("There are some records attached to the IssuePoint. Can not delete"),
        QStringLiteral("Are you sure to delete the IssuePoint?"),
        stores::issuePointTable()};
    // This tab has no address box, so asking for that field's box gives an empty name.
    static const ListTable stockUnit{
        QStringLiteral("StockUnits"), QStringLiteral("UnID"), QStringLiteral("UnitName"),
        {{}, QStringLiteral("Text21"), QStringLiteral("Text22"), {}},
        QStringLiteral("Stock unit"),
        {{QStringLiteral("UnitName"), QStringLiteral("Name"), &MasterRecord::name}},
        QStringLiteral("Unit ID"), QStringLiteral("Unit ID is invalid"), QStringLiteral("ID"),
        QStringLiteral("There are some records attached to the Stock Unit. Can not delete"),
        QStringLiteral("Are you sure to delete the Stock Unit?"),
        stores::stockUnitTable()};
    switch (list) {
    case MasterList::Company: return company;
    case MasterList::Supplier: return supplier;
    case MasterList::IssuePoint: return issuePoint;
    case MasterList::StockUnit: return stockUnit;
    }
    // Reached only by a value that none of the cases names.
    return company;
}

// A refusal sending the focus back to the list's box of the field.
frame::Refusal refused(MasterList list, MasterField field, const QString &text, const QString &title) {
    return {tableOf(list).boxes.of(field), text, title};
}

QString dated(const QDate &today) { return QStringLiteral("Date: ") + today.toString(QStringLiteral("dd-MMM-yyyy")); }

// The statement takes no parameters; the day goes in as the text of lblDate, for example "Date:
// 05-Mar-2024".
reports::ReportRequest listReport(report::Layout layout, const QString &sql, const QDate &today) {
    return {std::move(layout), {sql, {}}, {{QStringLiteral("lblDate"), dated(today)}}};
}

// An optional box's stored value when left empty.
QString orDefault(const QString &typed, const QString &fallback) { return typed.trimmed().isEmpty() ? fallback : typed.trimmed(); }

}  // namespace

// Gives the code when the trimmed text is made of the digits 0 to 9 alone: " 22 " gives 22 and
// "007" gives 7, while an empty text, "-3", "+3" and "1.5" give nothing. Zero is accepted.
std::optional<qint64> wholeCode(const QString &text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    // isDigit also accepts the decimal digits of other scripts, so the second test keeps to ASCII.
    for (const QChar c : t)
        if (!c.isDigit() || c.unicode() > 127) return std::nullopt;
    bool ok = false;
    // ok turns false when the digits overflow 64 bits; the limit below then stops smaller numbers
    // that are still too large. 2147483647 passes and 2147483648 does not.
    const qint64 code = t.toLongLong(&ok);
    // Codes are whole-number columns: nothing that would not fit one reaches the database.
    if (!ok || code > std::numeric_limits<qint32>::max()) return std::nullopt;
    return code;
}

// A null short name, address or contact is listed as empty text.
db::Statement MasterListStore::companies(const QString &search, bool orderByName) {
    db::Statement s{QStringLiteral("select ID, Name, coalesce(ShtName, '') as SHTName, coalesce(Address, '') as Address, "
                                   "coalesce(Contact, '') as Contact from Company"),
                    {}};
    if (!search.isEmpty()) {
        s.sql += QStringLiteral(" where ") + db::likeCondition(QStringLiteral("Name"));
        // The search text goes in as a bound parameter and never becomes part of the SQL.
        s.params << db::likePrefix(search);
    }
    // The ID breaks ties, so companies of the same name come in a fixed order.
    s.sql += orderByName ? QStringLiteral(" order by Name, ID") : QStringLiteral(" order by ID");
    return s;
}

db::Statement MasterListStore::suppliers(const QString &search) {
    db::Statement s{QStringLiteral("select SID, Name, coalesce(Address, '') as Address, coalesce(Contact, '') as Contact, Balance "
                                   "from Supplier"),
                    {}};
    // A search of blanks alone counts as none and lists every supplier.
    if (!search.trimmed().isEmpty()) {
        s.sql += QStringLiteral(" where ") + db::likeCondition(QStringLiteral("Name"));
        s.params << db::likePrefix(search.trimmed());
    }
    s.sql += QStringLiteral(" order by SID");
    return s;
}

db::Statement MasterListStore::issuePoints() {
    return {QStringLiteral("select IssID, IssName, coalesce(Remarks, '') as Remarks from IssuePoints order by IssID"), {}};
}

db::Statement MasterListStore::stockUnits() { return {QStringLiteral("select UnID, UnitName from StockUnits order by UnID"), {}}; }

reports::ReportRequest MasterListStore::companiesReport(const QDate &today) {
    return listReport(reports::rptCompany(), QStringLiteral("select ID, Name, Address, Contact, ShtName from Company order by ID"), today);
}

reports::ReportRequest MasterListStore::suppliersReport(const QDate &today) {
    return listReport(reports::rptSupp(), QStringLiteral("select SID, Name, Address, Contact, Balance from Supplier order by SID"), today);
}

reports::ReportRequest MasterListStore::issuePointsReport(const QDate &today) {
    return listReport(reports::rptIssuePoint(), QStringLiteral("select IssID, IssName, Remarks from IssuePoints order by IssID"), today);
}

// The number can be taken by another desk before the record is saved, so save does not rely on it:
// it checks the code again, and can number a record that has none.
qint64 MasterListStore::nextCode(MasterList list) {
    const ListTable &t = tableOf(list);
    return db::nextNumber(m_connection, t.table, t.key);
}

const frame::MasterTable &MasterListStore::master(MasterList list) { return tableOf(list).master; }

QString MasterListStore::boxName(MasterList list, MasterField field) { return tableOf(list).boxes.of(field); }

frame::Refusal MasterListStore::codeRefusal(MasterList list) {
    const ListTable &t = tableOf(list);
    return refused(list, MasterField::Code, t.codeText, t.codeTitle);
}

// Looks at the typed texts alone, without the database, and returns the first fault it meets, so
// the order of the checks decides which box gets the focus.
std::optional<frame::Refusal> MasterListStore::validate(MasterList list, const MasterRecord &record) {
    auto empty = [](const QString &text) { return text.trimmed().isEmpty(); };
    // The local variable hides the method of the same name, hence the qualified call.
    const frame::Refusal codeRefusal = MasterListStore::codeRefusal(list);
    const bool codeValid = wholeCode(record.code).has_value();
    switch (list) {
    case MasterList::Company:
        if (!codeValid) return codeRefusal;
        if (empty(record.name)) return refused(list, MasterField::Name, QStringLiteral("Company name is invalid"), QStringLiteral("Name"));
        break;
    case MasterList::Supplier:
        // The account has to be filled in but is not what gets stored: insertRow writes
        // PayableAccount, and updateRow leaves the account column alone.
        if (empty(record.account))
            return refused(list, MasterField::Account, QStringLiteral("Account Code is invalid"), QStringLiteral("Account"));
        if (!codeValid) return codeRefusal;
        if (empty(record.name)) return refused(list, MasterField::Name, QStringLiteral("Supplier name is invalid"), QStringLiteral("Name"));
        if (empty(record.address))
            return refused(list, MasterField::Address, QStringLiteral("Supplier Address is invalid"), QStringLiteral("Address"));
        break;
    case MasterList::IssuePoint:
        if (!codeValid) return codeRefusal;
        if (empty(record.name)) return refused(list, MasterField::Name, QStringLiteral("Issue Point name is invalid"), QStringLiteral("Name"));
        break;
    case MasterList::StockUnit:
        if (empty(record.name)) return refused(list, MasterField::Name, QStringLiteral("Unit name is invalid"), QStringLiteral("Name"));
        // Only here may the code be blank, and save then numbers the unit itself. Something typed
        // that is no whole number, such as "abc", is still refused.
        if (!empty(record.code) && !codeValid) return codeRefusal;
        break;
    }
    return std::nullopt;
}

// Gives the name and the detail that replaceQuestion shows, or nothing when no row has the code.
std::optional<ExistingRow> MasterListStore::existing(MasterList list, qint64 code) {
    const ListTable &t = tableOf(list);
    // An SQL literal of empty text, so the query has a second column for suppliers and stock units
    // too.
    QString detail = QStringLiteral("''");
    if (list == MasterList::Company) detail = QStringLiteral("Address");
    if (list == MasterList::IssuePoint) detail = QStringLiteral("Remarks");
    db::Result r = m_connection.query(QStringLiteral("select %1, %2 from %3 where %4 = ?").arg(t.name, detail, t.table, t.key), {code});
    if (!r.next()) return std::nullopt;
    return ExistingRow{r.value(0).toString(), r.value(1).toString()};
}

// Works for a code without a row as well: the record is then named without a name.
frame::RecordShape MasterListStore::record(MasterList list, qint64 code) {
    const ListTable &t = tableOf(list);
    const std::optional<ExistingRow> row = existing(list, code);
    frame::RecordShape shape{t.table, t.key + QStringLiteral(" = ?"), {code}, {}, {},
                             frame::shownRecord(t.recordNoun, code, row ? row->name : QString()), t.master.nameColumn};
    for (const WrittenColumn &w : t.written) shape.fields.append({w.column, w.caption});
    return shape;
}

// Fills the code and the fields listed in written; a supplier's account is not among them and
// stays unset.
std::optional<MasterRecord> MasterListStore::load(MasterList list, qint64 code) {
    const ListTable &t = tableOf(list);
    QStringList columns;
    // A null column would otherwise reach the box as null; here it loads as empty text. The
    // columns are selected in the order of written, which the loop below relies on to match value
    // i with field i.
    for (const WrittenColumn &w : t.written) columns << QStringLiteral("coalesce(%1, '')").arg(w.column);
    db::Result r = m_connection.query(QStringLiteral("select %1 from %2 where %3 = ?").arg(columns.join(QStringLiteral(", ")), t.table, t.key), {code});
    if (!r.next()) return std::nullopt;
    MasterRecord record;
    record.code = QString::number(code);
    for (int i = 0; i < t.written.size(); ++i) record.*(t.written[i].box) = r.value(i).toString();
    return record;
}

// The name is shown in capitals, and the detail only for companies and issue points. A company
// "Noor" with the address "Main Road" gives "Company exists with the name NOOR Main Road. Do you
// want to replace?".
Question MasterListStore::replaceQuestion(MasterList list, const ExistingRow &row) {
    const QString name = row.name.toUpper();
    switch (list) {
    case MasterList::Company:
        return {QStringLiteral("Company exists with the name ") + name + u' ' + row.detail + QStringLiteral(". Do you want to replace?"),
                QStringLiteral("Company Exists")};
    case MasterList::Supplier:
        return {QStringLiteral("Supplier exists with the name ") + name + QStringLiteral(". Do you want to replace?"),
                QStringLiteral("Supplier Exists")};
    case MasterList::IssuePoint:
        return {QStringLiteral("Issue Point exists with the name ") + name + u' ' + row.detail + QStringLiteral(". Do you want to replace?"),
                QStringLiteral("Issue Point Exists")};
    case MasterList::StockUnit:
        return {QStringLiteral("Stock Unit exists with the name ") + name + QStringLiteral(". Do you want to replace?"), QStringLiteral("Unit")};
    }
    return {};
}

namespace {

// The update of a row the user chose to replace: its texts only (a supplier's balance and
// account stay).
void updateRow(db::Connection &c, MasterList list, qint64 code, const MasterRecord &r) {
    switch (list) {
    case MasterList::Company:
        c.execute(QStringLiteral("update Company set Name = ?, Address = ?, Contact = ?, SHtName = ? where ID = ?"),
                  {r.name.trimmed(), orDefault(r.address, QStringLiteral(" ")), orDefault(r.contact, QStringLiteral("00")),
                   r.shortName.trimmed(), code});
        return;
    // The address needs no fallback, because validate has refused a supplier without one.
    case MasterList::Supplier:
        c.execute(QStringLiteral("update Supplier set Name = ?, Address = ?, Contact = ? where SID = ?"),
                  {r.name.trimmed(), r.address.trimmed(), orDefault(r.contact, QStringLiteral(" ")), code});
        return;
    case MasterList::IssuePoint:
        c.execute(QStringLiteral("update IssuePoints set IssName = ?, Remarks = ? where IssID = ?"),
                  {r.name.trimmed(), orDefault(r.address, QStringLiteral("...")), code});
        return;
    case MasterList::StockUnit:
        c.execute(QStringLiteral("update StockUnits set UnitName = ? where UnID = ?"), {r.name.trimmed(), code});
        return;
    }
}

void insertRow(db::Connection &c, MasterList list, qint64 code, const MasterRecord &r) {
    switch (list) {
    case MasterList::Company:
        c.execute(QStringLiteral("insert into Company (ID, Name, Address, Contact, SHtName) values (?, ?, ?, ?, ?)"),
                  {code, r.name.trimmed(), orDefault(r.address, QStringLiteral(" ")), orDefault(r.contact, QStringLiteral("00")),
                   r.shortName.trimmed()});
        return;
    // A new supplier starts with a balance of 0 under the payable account.
    case MasterList::Supplier:
        c.execute(QStringLiteral("insert into Supplier (SID, Name, Address, Contact, Balance, ACCTID) values (?, ?, ?, ?, 0, ?)"),
                  {code, r.name.trimmed(), r.address.trimmed(), orDefault(r.contact, QStringLiteral(" ")), frame::PayableAccount});
        return;
    case MasterList::IssuePoint:
        c.execute(QStringLiteral("insert into IssuePoints (IssID, IssName, Remarks) values (?, ?, ?)"),
                  {code, r.name.trimmed(), orDefault(r.address, QStringLiteral("..."))});
        return;
    case MasterList::StockUnit:
        c.execute(QStringLiteral("insert into StockUnits (UnID, UnitName) values (?, ?)"), {code, r.name.trimmed()});
        return;
    }
}

}  // namespace

// The refusal is empty when the record was written, and code is then the number it was saved
// under. A record that fails validate comes back with code 0 before the database is touched.
MasterListStore::SaveResult MasterListStore::save(MasterList list, const MasterRecord &record, Write write) {
    if (auto refusal = validate(list, record)) return {refusal, 0};
    const ListTable &t = tableOf(list);
    // Empty only for a stock unit whose code was left blank, as validate has refused the other
    // lists without a code. The target then has no key, and the numbering function given to
    // landMasterSave can supply one.
    const std::optional<qint64> typed = wholeCode(record.code);
    // A read that found no row (a code typed for a new one) has nothing to compare: the code alone
    // tells whether another desk took it since.
    const frame::MasterTarget target{typed ? QVariantList{*typed} : QVariantList{}, record.read.wasFound() ? record.read : frame::RecordRead{},
                                     record.offered};
    // Declared outside the block so that it outlives it; the last run decides what is returned.
    SaveResult result;
    // A unique violation (another desk inserted the code between our look and our insert)
    // runs the save again, which then finds the row.
    db::saveWithNumberRetry(m_connection, [&] {
        // Clears what an earlier run left, so that its refusal or code is not reported for this
        // one.
        result = {};
        const frame::MasterLanding at = frame::landMasterSave(
            t.master, target, [&] { return QVariantList{db::nextNumber(m_connection, t.table, t.key)}; }, t.recordNoun, m_connection, t.boxes.name);
        // The code is taken before the refusals are looked at, because their texts name it.
        result.code = at.key.value(0).toLongLong();
        // The assignment is intended: it stores the refusal and tests it in one step, and a
        // refusal leaves the block before anything is written.
        if ((result.refusal = at.refusal)) return;
        // The user meant to add a new record, so a row found under the code belongs to someone
        // else's save and must not be overwritten. The text reads "Company Code 5 is already in
        // use ...".
        if (write == Write::Insert && at.writesOver()) {
            result.refusal = refused(list, MasterField::Code,
                                     t.noun + u' ' + QString::number(result.code) +
                                         QStringLiteral(" is already in use (saved from another desk meanwhile). Nothing was saved."),
                                     t.codeTitle);
            return;
        }
        // The opposite case: the user agreed to replace a row that is no longer there. Inserting
        // it would bring back a record another desk deleted, so the save is refused and marked as
        // Gone.
        if (write == Write::Replace && !at.writesOver()) {
            result.refusal = refused(list, MasterField::Code, frame::goneRecordText(frame::shownRecord(t.recordNoun, result.code)), t.recordNoun);
            result.refusal->meanwhile = frame::Meanwhile::Gone;
            return;
        }
        // From here on an Insert has no row under its code and a Replace has one, so writesOver
        // alone picks the statement.
        if (at.writesOver()) updateRow(m_connection, list, result.code, record);
        else insertRow(m_connection, list, result.code, record);
    });
    return result;
}

// Lets a caller learn that the row is named elsewhere before asking deleteQuestion. It is no
// substitute for the check in the delete, since another desk can name the row in between; remove
// passes the same refusal along for that.
std::optional<frame::Refusal> MasterListStore::inUse(MasterList list, qint64 code) {
    const ListTable &t = tableOf(list);
    // A count that fails throws: a check that could not run must block the delete.
    if (t.master.isNamed({code}, m_connection)) return refused(list, MasterField::Code, t.inUseText, QStringLiteral("Delete"));
    return std::nullopt;
}

Question MasterListStore::deleteQuestion(MasterList list) { return {tableOf(list).deleteText, QStringLiteral("Delete")}; }

// The noun is put in lower case because it stands inside a sentence, for example "issue point".
frame::Refusal MasterListStore::nothingToDeleteRefusal(MasterList list, const frame::MasterOnScreen &onScreen, qint64 code) {
    return refused(list, MasterField::Code, onScreen.nothingToDeleteText({code}, tableOf(list).recordNoun.toLower()), QStringLiteral("Delete"));
}

// Deletes the row under the code, with shown saying which record the desk had on screen, and gives
// back the reason when it was not deleted.
std::optional<frame::Refusal> MasterListStore::remove(MasterList list, qint64 code, const frame::Shown &shown) {
    const ListTable &t = tableOf(list);
    // Designated initializers have to follow the order in which MasterDelete declares its members.
    const frame::MasterDelete doomed{.master = t.master,
                                     .key = {code},
                                     .shown = shown,
                                     .shownRecordName = frame::shownRecord(t.recordNoun, code, shown.name()),
                                     .inUse = refused(list, MasterField::Code, t.inUseText, QStringLiteral("Delete")),
                                     .field = t.boxes.code};
    // Nothing under the code when the delete held it: never "Record Deleted" for it.
    return frame::removeMasterOrSayWhy(doomed, t.recordNoun.toLower(), m_connection).refusal;
}

// Copies each company whose name no supplier has yet into Supplier and returns how many were
// copied. Names copied by one run are found by the next, which skips them.
int MasterListStore::ShiftCompaniesToSuppliers() {
    int copied = 0;
    db::saveWithNumberRetry(m_connection, [&] {
        // Counted afresh in each run of the block; otherwise a retry would add to the count of the
        // failed run.
        copied = 0;
        // The supplier numbering lock is taken first, so a second desk's copy waits for ours.
        qint64 n = db::nextNumber(m_connection, QStringLiteral("Supplier"), QStringLiteral("SID")) - 1;
        // Names are compared trimmed and in capitals, so " Noor Traders" and "NOOR TRADERS" count
        // as the same.
        QSet<QString> supplierNames;
        for (const QVariantList &row : m_connection.query(QStringLiteral("select Name from Supplier order by SID")).rows())
            supplierNames.insert(row.value(0).toString().trimmed().toUpper());
        const QList<QVariantList> companies =
            m_connection.query(QStringLiteral("select Name, Address, Contact from Company order by ID")).rows();
        for (const QVariantList &company : companies) {
            if (supplierNames.contains(company.value(0).toString().trimmed().toUpper())) continue;
            // The supplier gets the next free number, not the company's ID. With 23 as the next
            // number, n starts at 22; of three companies whose second is already a supplier, the
            // first becomes 23 and the third 24, and 2 is returned.
            m_connection.execute(QStringLiteral("insert into Supplier (SID, Name, Address, Contact, Balance, ACCTID) values (?, ?, ?, ?, 0, ?)"),
                                 {++n, company.value(0), company.value(1), company.value(2), frame::PayableAccount});
            ++copied;
        }
        // Makes sure that supplier 0, "General", exists. It is added only when missing and is not
        // part of the returned count.
        if (m_connection.scalar(QStringLiteral("select count(*) from Supplier where SID = 0")).toInt() == 0)
            m_connection.execute(QStringLiteral("insert into Supplier (SID, Name, Address, Contact, Balance, ACCTID) "
                                                "values (0, 'General', 'Local', '000', 0, ?)"),
                                 {frame::PayableAccount});
    });
    return copied;
}

}  // namespace purchasing
