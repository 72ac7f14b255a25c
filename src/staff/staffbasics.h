#pragma once
// The four master lists that classify employees: categories, duty types, staff types (within a
// category) and designations (within a category and a staff type).
#include <QDate>
#include <QString>
#include <optional>

#include "frame/core/refusal.h"
#include "frame/data/namedrecords.h"
#include "frame/data/recordread.h"
#include "platform/db/connection.h"
#include "platform/db/statement.h"
#include "reports/frame/reportrequest.h"

namespace staff {

// In the order of the staff-basics tabs.
enum class BasicList { Category = 0, DutyType = 1, StaffType = 2, Designation = 3 };

// The master whose records a tab lists.
const frame::MasterTable &basicsMaster(BasicList list);

// One row as typed: its number (0: the next number, taken at the save), its name, and the codes
// it belongs to.
struct BasicRow {
    qint64 id = 0;
    QString name;
    qint64 category = 0;   // staff types and designations
    qint64 staffType = 0;  // designations
    // As their lists show them: the save holds them as shown, and a refusal names them.
    QString categoryName, staffTypeName;
    // The row as the screen read it before showing it (record()); empty for a new row.
    frame::RecordRead read;
    // `id` is the number the screen offered for a new row (nothing loaded).
    bool offered = false;
};

struct BasicSaved {
    std::optional<frame::Refusal> refusal;  // field: the box the focus goes to
    int tab = -1;                           // the tab to show with the refusal; -1 stays
    qint64 id = 0;
};

class StaffBasicsStore {
public:
    explicit StaffBasicsStore(db::Connection &connection = db::mainConnection()) : m_connection(connection) {}

    qint64 expectedNumber(BasicList list);
    // A row as its save writes it, named as the refusals name it ("Designation 3 Staff Nurse").
    frame::RecordShape record(BasicList list, qint64 id);
    // The stored row (its name and the codes it belongs to); none when it is gone.
    std::optional<BasicRow> load(BasicList list, qint64 id);
    // The row read is updated only as it was read, a number typed over it rewrites that row
    // (frame::landMasterSave); a row typed as new is added under its number, or under the next
    // one when another desk took the number offered meanwhile (BasicSaved::id). Refused, nothing
    // written, when the row read was changed or deleted at another desk since, or the category or
    // staff type it names was deleted (or made anew under its number) meanwhile.
    BasicSaved save(BasicList list, const BasicRow &row);
    // Anything names the row (staff::staffCategoryTable and the others; a staff type also as the
    // transport's driver category): it is kept.
    bool inUse(BasicList list, qint64 id);
    // Deletes the row as its grid showed it (`shown`: its name there; empty: the number alone
    // tells it), held first, unless it is in use or the row now under the number is one made
    // after the shown one was deleted.
    frame::MasterRemoval remove(BasicList list, qint64 id, const frame::Shown &shown);
    // Before the delete's question: the refusal its removal gives when the row shown is gone
    // (another desk deleted it since it was listed); nothing while it stands.
    std::optional<frame::Refusal> gone(BasicList list, qint64 id, const frame::Shown &shown);

    static db::Statement grid(BasicList list);
    static reports::ReportRequest report(BasicList list, const QDate &today, bool heading);

private:
    db::Connection &m_connection;
};

// An entry of one of the lists as a save that names it holds it ("Staff type 2 Nursing"): its name
// as the screen's list showed it (empty: the number alone tells it), so that an entry made anew
// under the number since is refused once the list's names are kept.
frame::NamedRecord namedEntry(BasicList list, qint64 id, const frame::Shown &shown, const QString &field);

// Whether the register finds a master list empty (and must send the user to fill it).
enum class StaffMaster { Departments, Categories, DutyTypes, Designations };
bool isEmpty(StaffMaster master, db::Connection &connection = db::mainConnection());

}  // namespace staff
