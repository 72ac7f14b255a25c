#include "staff/staffbasics.h"

#include "frame/data/stafflists.h"
#include "platform/db/numbering.h"
#include "platform/db/transaction.h"
#include "reports/staff/rptDesignations.h"
#include "reports/staff/rptDutyType.h"
#include "reports/staff/rptStaffCateg.h"
#include "reports/staff/rptStaffType.h"

namespace staff {

namespace {

struct ListTable {
    QString table, key, name;
    QString message, title;
};

ListTable tableOf(BasicList list) {
    switch (list) {
    case BasicList::Category:
        return {"StaffCateg", "CID", "CategName", "Enter Staff Category Name Please.", "Staff Categ"};
    case BasicList::DutyType:
        return {"DutyType", "DtyID", "DutyName", "Enter Staff Duty Type Name Please.", "Staff Duty Type"};
    case BasicList::StaffType:
        return {"StaffType", "TypID", "TypeName", "Enter Staff Staff Type Name Please.", "Staff Type"};
    case BasicList::Designation:
        break;
    }
    return {"Designations", "DgID", "Designation", "Enter Staff Designation Name Please.", "Staff Designation"};
}

// The name box of each tab, where the focus goes after an empty name.
QString nameBox(BasicList list) {
    static const QString boxes[] = {QStringLiteral("Text2"), QStringLiteral("Text4"), QStringLiteral("Text6"), QStringLiteral("Text7")};
    return boxes[int(list)];
}

// The rows that keep a master row from being deleted, counted at once.
QString usesOf(BasicList list) {
    switch (list) {
    case BasicList::Category:
        return QStringLiteral("select (select count(*) from Staff where CID = ?) + (select count(*) from StaffType where CID = ?)"
                              " + (select count(*) from Designations where CID = ?)");
    case BasicList::DutyType:
        return QStringLiteral("select (select count(*) from Staff where DtyID = ?)");
    case BasicList::StaffType:
        return QStringLiteral("select (select count(*) from Designations where TypID = ?) + (select count(*) from Staff where TypID = ?)");
    case BasicList::Designation:
        break;
    }
    return QStringLiteral("select (select count(*) from Staff where DgID = ?)");
}

}  // namespace

qint64 StaffBasicsStore::expectedNumber(BasicList list) {
    const ListTable t = tableOf(list);
    return db::nextNumber(m_connection, t.table, t.key);
}

BasicSaved StaffBasicsStore::save(BasicList list, const BasicRow &row) {
    const ListTable t = tableOf(list);
    const QString name = row.name.trimmed();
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
        saved = {};
        const QString exists = QStringLiteral("select %1 from %2 where %1 = ?").arg(t.key, t.table);
        if (row.id > 0 && m_connection.scalar(exists, {row.id}).isValid()) {
            m_connection.execute(QStringLiteral("update %1 set %2 = ? where %3 = ?").arg(t.table, columns.join(QStringLiteral(" = ?, ")), t.key),
                                 QVariantList(values) << row.id);
            saved.id = row.id;
            return;
        }
        saved.id = db::nextNumber(m_connection, t.table, t.key);
        m_connection.execute(QStringLiteral("insert into %1 (%2, %3) values (?%4)")
                                 .arg(t.table, t.key, columns.join(QStringLiteral(", ")), QStringLiteral(", ?").repeated(columns.size())),
                             QVariantList{saved.id} + values);
    });
    return saved;
}

bool StaffBasicsStore::inUse(BasicList list, qint64 id) {
    const QString sql = usesOf(list);
    return m_connection.scalar(sql, QVariantList(sql.count(u'?'), id)).toInt() > 0;
}

bool StaffBasicsStore::remove(BasicList list, qint64 id) {
    const ListTable t = tableOf(list);
    db::Transaction tx(m_connection);
    if (inUse(list, id)) return false;
    m_connection.execute(QStringLiteral("delete from %1 where %2 = ?").arg(t.table, t.key), {id});
    tx.commit();
    return true;
}

db::Statement StaffBasicsStore::grid(BasicList list) {
    switch (list) {
    case BasicList::Category:
        return frame::staffCategories();
    case BasicList::DutyType:
        return {QStringLiteral("select DtyID, DutyName from DutyType order by DtyID"), {}};
    case BasicList::StaffType:
        return {QStringLiteral("select StaffType.TypID, StaffType.TypeName, StaffCateg.CID, StaffCateg.CategName from StaffCateg"
                               " inner join StaffType on StaffCateg.CID = StaffType.CID order by StaffType.TypID"),
                {}};
    case BasicList::Designation:
        break;
    }
    return {QStringLiteral("select Designations.DgID, Designations.Designation, StaffCateg.CID, StaffCateg.CategName, StaffType.TypID,"
                           " StaffType.TypeName from StaffCateg inner join StaffType on StaffCateg.CID = StaffType.CID"
                           " inner join Designations on StaffCateg.CID = Designations.CID and StaffType.TypID = Designations.TypID"
                           " order by Designations.DgID"),
            {}};
}

reports::ReportRequest StaffBasicsStore::report(BasicList list, const QDate &today, bool heading) {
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
    static const char *const tables[] = {"Departments", "StaffCateg", "DutyType", "Designations"};
    return connection.scalar(QStringLiteral("select count(*) from %1").arg(QString::fromLatin1(tables[int(master)]))).toInt() == 0;
}

}  // namespace staff
