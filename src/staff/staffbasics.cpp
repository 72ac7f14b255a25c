/*
 * Keeps four lists of numbered names (staff categories, duty types, staff types and designations)
 * through one set of methods that take the list as a parameter. tableOf and fieldsOf describe a
 * list's table and columns, and most of the SQL is put together from them. The lists depend on
 * each other: a staff type belongs to a category, a designation to a category and a staff type. So
 * save holds the rows named before it writes, and the methods concerned with deleting share the
 * description built by basicDelete.
 */
#include "staff/staffbasics.h"

#include "frame/data/masterlanding.h"
#include "frame/data/masteruses.h"
#include "frame/data/shownrecord.h"
#include "frame/data/stafflists.h"
#include "platform/db/numbering.h"
#include "platform/db/transaction.h"
#include "reports/staff/rptDesignations.h"
#include "reports/staff/rptDutyType.h"
#include "reports/staff/rptStaffCateg.h"
#include "reports/staff/rptStaffType.h"
#include "staff/masters.h"

namespace staff {

namespace {

// The name box of each tab, where the focus goes after an empty name.
QString nameBox(BasicList list) {
    // Picked by the enum's number, so the entries must keep the order of BasicList, and a list
    // added there needs an entry here or the read runs past the end.
    static const QString boxes[] = {QStringLiteral("Text2"), QStringLiteral("Text4"), QStringLiteral("Text6"), QStringLiteral("Text7")};
    return boxes[int(list)];
}

// The table and column names are pasted into SQL text, so they must stay fixed names from the
// code; typed values travel as bound parameters.
struct ListTable {
    QString table, key, name;
    QString message, title;
    QString what, caption;  // how a refusal names a row of the list, and its name's box
};

// Designation leaves the switch and is answered by the last return, which also gives the function
// a value on every path.
ListTable tableOf(BasicList list) {
    switch (list) {
    case BasicList::Category:
        return {"StaffCateg", "CID", "CategName", "Enter Staff Category Name Please.", "Staff Categ", "Staff category", "Category Name"};
    case BasicList::DutyType:
        return {"DutyType", "DtyID", "DutyName", "Enter Staff Duty Type Name Please.", "Staff Duty Type", "Duty type", "Duty Type"};
    case BasicList::StaffType:
        return {"StaffType", "TypID", "TypeName", "Enter Staff Staff Type Name Please.", "Staff Type", "Staff type", "Staff Type"};
    case BasicList::Designation:
        break;
    }
    return {"Designations", "DgID", "Designation", "Enter Staff Designation Name Please.", "Staff Designation", "Designation", "Designation"};
}

QString rowName(const ListTable &t, qint64 id, const QString &name) { return frame::shownRecord(t.what, id, name); }

// The category and staff type a row belongs to, as their lists showed them: the save holds them,
// and refuses when another desk deleted one meanwhile, or made another under its number.
QList<frame::NamedRecord> namedBy(BasicList list, const BasicRow &row) {
    // Categories and duty types belong to nothing and give an empty list. The category's box
    // differs between the staff type and the designation, as each has a combo box of its own for
    // it.
    QList<frame::NamedRecord> named;
    if (list == BasicList::StaffType || list == BasicList::Designation)
        named << namedEntry(BasicList::Category, row.category, frame::Shown::as(row.categoryName),
                            list == BasicList::StaffType ? QStringLiteral("Combo1") : QStringLiteral("Combo2"));
    if (list == BasicList::Designation)
        named << namedEntry(BasicList::StaffType, row.staffType, frame::Shown::as(row.staffTypeName), QStringLiteral("Combo3"));
    return named;
}

// The columns a row's save writes: its name and the codes it belongs to.
QList<frame::RecordField> fieldsOf(BasicList list) {
    const ListTable t = tableOf(list);
    // The order is a contract with load, which reads by position: the name is column 0, CID column
    // 1 and TypID column 2. A new column belongs at the end, and in save as well.
    QList<frame::RecordField> fields{{t.name, t.caption}};
    if (list == BasicList::StaffType || list == BasicList::Designation) fields << frame::RecordField{QStringLiteral("CID"), QStringLiteral("Category")};
    if (list == BasicList::Designation) fields << frame::RecordField{QStringLiteral("TypID"), QStringLiteral("Staff Type")};
    return fields;
}

// The delete of a row as its grid shows it: refused while anything names it, the transport's
// driver category among what names a staff type.
frame::MasterDelete basicDelete(BasicList list, qint64 id, const frame::Shown &shown) {
    const ListTable t = tableOf(list);
    const frame::Refusal used{{}, rowName(t, id, {}) + QStringLiteral(" is in use: it cannot be deleted."), t.title};
    frame::MasterDelete doomed{.master = basicsMaster(list), .key = {id}, .shown = shown, .shownRecordName = rowName(t, id, shown.name()), .inUse = used};
    // Only a staff type has this extra use: the DefOptions row with SNO 1 keeps a staff type's
    // number in Valu2. If type 4 were deleted while Valu2 is 4, that setting would point at
    // nothing.
    if (list == BasicList::StaffType) doomed.uses << listEntryUse(QStringLiteral("DefOptions"), QStringLiteral("Valu2"), QStringLiteral("SNO = 1"), id, used);
    return doomed;
}

}  // namespace

// Has to name the same table as tableOf for each list: save settles the row's key through this one
// and writes through the other.
const frame::MasterTable &basicsMaster(BasicList list) {
    switch (list) {
    case BasicList::Category: return staffCategoryTable();
    case BasicList::DutyType: return dutyTypeTable();
    case BasicList::StaffType: return staffTypeTable();
    case BasicList::Designation: break;
    }
    return designationTable();
}

// Reads the next number without reserving it, so another desk may take it first. For that reason
// save asks for the number again when it writes a new row.
qint64 StaffBasicsStore::expectedNumber(BasicList list) {
    const ListTable t = tableOf(list);
    return db::nextNumber(m_connection, t.table, t.key);
}

// Checks the input before touching the database, then settles the key, holds the named rows and
// writes, all in one block that can be repeated. The number beside a refusal is 0 for a missing
// category, 2 for a missing staff type and -1 for the other refusals.
BasicSaved StaffBasicsStore::save(BasicList list, const BasicRow &row) {
    const ListTable t = tableOf(list);
    const QString name = row.name.trimmed();
    // A designation needs both codes, and 0 means that none was chosen. These tests come before
    // the one for the name, so a missing category is reported first even when the name is empty
    // too.
    if (list == BasicList::Designation) {
        if (row.category == 0)
            return {frame::Refusal{QStringLiteral("Text2"), QStringLiteral("Please enter staff category first to save any designation."),
                                   QStringLiteral("Category?")},
                    0, row.id};
        if (row.staffType == 0)
            return {frame::Refusal{QStringLiteral("Text5"), QStringLiteral("Please enter staff type first to save any designation."),
                                   QStringLiteral("CatStaff Type?")},
                    2, row.id};
    }
    if (name.isEmpty()) return {frame::Refusal{nameBox(list), t.message, t.title}, -1, row.id};

    // The two lists grow in step, since each value is bound by its position: a designation ends
    // with the name, the category and the staff type, in the order fieldsOf gives them.
    QStringList columns{t.name};
    QVariantList values{name};
    if (list == BasicList::StaffType || list == BasicList::Designation) {
        columns << QStringLiteral("CID");
        values << row.category;
    }
    if (list == BasicList::Designation) {
        columns << QStringLiteral("TypID");
        values << row.staffType;
    }
    BasicSaved saved;
    db::saveWithNumberRetry(m_connection, [&] {
        // The block may run again after a number clash, so each try starts from an empty result
        // and nothing of an earlier one is returned.
        saved = {};
        // A row read is written only as it was read, and never again once deleted meanwhile.
        const frame::MasterLanding at = frame::landMasterSave(
            basicsMaster(list), {row.id > 0 ? QVariantList{row.id} : QVariantList{}, row.read, row.offered},
            [&] { return QVariantList{db::nextNumber(m_connection, t.table, t.key)}; }, t.title, m_connection, nameBox(list));
        // The named rows are held only if the row itself may be saved, and both come before the
        // write, so a refusal leaves the block with nothing written. The caller then gets back the
        // id it came with, not a newly worked out number.
        std::optional<frame::Refusal> refused = at.refusal;
        if (!refused) refused = frame::holdNamed(namedBy(list, row), t.title, m_connection);
        if (refused) {
            saved = {refused, -1, row.id};
            return;
        }
        saved.id = at.key.value(0).toLongLong();
        if (at.writesOver()) {
            // The separator supplies " = ?" between the columns and the template adds the last
            // one. A staff type gives "update StaffType set TypeName = ?, CID = ? where TypID =
            // ?", which is why the id is bound after the values.
            m_connection.execute(QStringLiteral("update %1 set %2 = ? where %3 = ?").arg(t.table, columns.join(QStringLiteral(" = ?, ")), t.key),
                                 QVariantList(values) << saved.id);
            return;
        }
        // The first mark is for the key and one more is repeated for each column: a designation
        // has three columns and so four marks. Here the id is bound first, the other way round
        // from the update.
        m_connection.execute(QStringLiteral("insert into %1 (%2, %3) values (?%4)")
                                 .arg(t.table, t.key, columns.join(QStringLiteral(", ")), QStringLiteral(", ?").repeated(columns.size())),
                             QVariantList{saved.id} + values);
    });
    return saved;
}

// Asks through basicDelete, so what counts as a use here is what remove is given too. No name is
// compared, as the caller passes only a number.
bool StaffBasicsStore::inUse(BasicList list, qint64 id) { return frame::usesRefusal(basicDelete(list, id, frame::Shown::typedAlone()), m_connection).has_value(); }

frame::NamedRecord namedEntry(BasicList list, qint64 id, const frame::Shown &shown, const QString &field) {
    // The name shown to the user goes into the row's description, so a refusal speaks of the row
    // as the screen had it. namedBy uses this for the rows that a save depends on.
    const ListTable t = tableOf(list);
    return frame::namedAsShown(basicsMaster(list), {id}, shown, rowName(t, id, shown.name()), field);
}

// Takes the same description as remove, so both judge the row by the same key and the same shown
// name.
std::optional<frame::Refusal> StaffBasicsStore::gone(BasicList list, qint64 id, const frame::Shown &shown) {
    return frame::goneBeforeDelete(basicDelete(list, id, shown), m_connection);
}

frame::MasterRemoval StaffBasicsStore::remove(BasicList list, qint64 id, const frame::Shown &shown) {
    return frame::removeMaster(basicDelete(list, id, shown), m_connection);
}

// Covers the columns that save writes. It takes the same parameters as load because readForEditing
// calls both with one key, this one first.
frame::RecordShape StaffBasicsStore::record(BasicList list, qint64 id) {
    const ListTable t = tableOf(list);
    const QString name = m_connection.scalar(QStringLiteral("select %1 from %2 where %3 = ?").arg(t.name, t.table, t.key), {id}).toString();
    return {t.table, t.key + QStringLiteral(" = ?"), {id}, fieldsOf(list), {}, rowName(t, id, name)};
}

std::optional<BasicRow> StaffBasicsStore::load(BasicList list, qint64 id) {
    const ListTable t = tableOf(list);
    // Asks only for the columns the list has, so a category or duty type leaves both codes at
    // their starting value. The codes are filled in but not the names shown for them.
    QStringList columns;
    for (const frame::RecordField &f : fieldsOf(list)) columns << f.column;
    db::Result r = m_connection.query(QStringLiteral("select %1 from %2 where %3 = ?").arg(columns.join(QStringLiteral(", ")), t.table, t.key), {id});
    if (!r.next()) return std::nullopt;
    BasicRow row;
    row.id = id;
    row.name = r.value(0).toString();
    if (columns.size() > 1) row.category = r.value(1).toLongLong();
    if (columns.size() > 2) row.staffType = r.value(2).toLongLong();
    return row;
}

db::Statement StaffBasicsStore::grid(BasicList list) {
    switch (list) {
    case BasicList::Category:
        return frame::staffCategories();
    case BasicList::DutyType:
        return {QStringLiteral("select DtyID, DutyName from DutyType order by DtyID"), {}};
    case BasicList::StaffType:
        // Being an inner join, it leaves out a staff type whose category does not exist.
        return {QStringLiteral("select StaffType.TypID, StaffType.TypeName, StaffCateg.CID, StaffCateg.CategName from StaffCateg"
                               " inner join StaffType on StaffCateg.CID = StaffType.CID order by StaffType.TypID"),
                {}};
    case BasicList::Designation:
        break;
    }
    // A designation is listed only if its staff type belongs to the designation's own category.
    // With CID 1 and TypID 5 it does not appear when type 5 stands under category 2.
    return {QStringLiteral("select Designations.DgID, Designations.Designation, StaffCateg.CID, StaffCateg.CategName, StaffType.TypID,"
                           " StaffType.TypeName from StaffCateg inner join StaffType on StaffCateg.CID = StaffType.CID"
                           " inner join Designations on StaffCateg.CID = Designations.CID and StaffType.TypID = Designations.TypID"
                           " order by Designations.DgID"),
            {}};
}

reports::ReportRequest StaffBasicsStore::report(BasicList list, const QDate &today, bool heading) {
    // Starts out as the category report; the other lists replace layout and statement together,
    // because a layout is made for the columns of its query. Staff types and designations do not
    // reuse grid, since the print leaves out the codes of the category and staff type.
    report::Layout layout = reports::rptStaffCateg();
    db::Statement statement = frame::staffCategories();
    switch (list) {
    case BasicList::Category:
        break;
    case BasicList::DutyType:
        layout = reports::rptDutyType();
        statement = grid(list);
        break;
    case BasicList::StaffType:
        layout = reports::rptStaffType();
        statement = {QStringLiteral("select StaffType.TypID, StaffType.TypeName, StaffCateg.CategName from StaffCateg"
                                    " inner join StaffType on StaffCateg.CID = StaffType.CID order by StaffType.TypID"),
                     {}};
        break;
    case BasicList::Designation:
        layout = reports::rptDesignations();
        statement = {QStringLiteral("select Designations.DgID, Designations.Designation, StaffType.TypeName, StaffCateg.CategName"
                                    " from StaffCateg inner join StaffType on StaffCateg.CID = StaffType.CID"
                                    " inner join Designations on StaffCateg.CID = Designations.CID"
                                    " and StaffType.TypID = Designations.TypID order by Designations.DgID"),
                     {}};
        break;
    }
    reports::ReportRequest request{layout, statement,
                                   {{QStringLiteral("lblDate"), QStringLiteral("Reporting Date : ") + today.toString(QStringLiteral("dd-MMM-yyyy"))}}};
    request.heading = heading;
    request.logo = heading;
    return request;
}

bool isEmpty(StaffMaster master, db::Connection &connection) {
    // Picked by the number of StaffMaster, which is not BasicList: departments are among these
    // tables and staff types are not. A table name cannot be a bound parameter, so it is put into
    // the text from this fixed list.
    static const char *const tables[] = {"Departments", "StaffCateg", "DutyType", "Designations"};
    return connection.scalar(QStringLiteral("select count(*) from %1").arg(QString::fromLatin1(tables[int(master)]))).toInt() == 0;
}

}  // namespace staff
