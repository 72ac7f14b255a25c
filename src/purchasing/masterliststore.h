#pragma once
// The pharmacy's four small master lists (companies, suppliers, issue points, stock units):
// their grids, the saves with their checks, the deletes with their reference checks, the
// printed lists, and the copy of every company into the suppliers.
//
//   purchasing::MasterListStore store;
//   if (auto refusal = store.validate(MasterList::Supplier, record)) { show(*refusal); return; }
//   if (auto row = store.existing(MasterList::Supplier, code))          // ask, then:
//       store.save(MasterList::Supplier, record, MasterListStore::Write::Replace);
//
// Every value is bound; a code is a whole number checked before any statement runs.
#include <QDate>
#include <QString>
#include <optional>

#include "frame/core/refusal.h"
#include "frame/data/mastertable.h"
#include "frame/data/recordread.h"
#include "platform/db/connection.h"
#include "platform/db/statement.h"
#include "reports/frame/reportrequest.h"

namespace frame {
class MasterOnScreen;
}

namespace purchasing {

enum class MasterList { Company, Supplier, IssuePoint, StockUnit };

// The boxes of a tab the shared buttons read and write.
enum class MasterField { Account, Code, Name, Address };

// What a tab's boxes hold when it saves; the boxes a list does not have stay empty.
struct MasterRecord {
    QString code;
    QString name;
    QString shortName;  // company
    QString address;    // company and supplier; the remarks of an issue point
    QString contact;    // company and supplier
    QString account;    // supplier: the fixed ledger account shown beside it
    // What the tab read of the row under the code (MasterListStore::record) when it showed it or
    // asked to replace it; the save holds and compares it. Empty: nothing was read.
    frame::RecordRead read{};
    // The code is the one the tab proposed for a new row, nothing loaded: should another desk
    // take it meanwhile, the row is added under the next code instead.
    bool offered = false;
};

// A row found under a code: its name and the detail its replace question quotes.
struct ExistingRow {
    QString name;
    QString detail;  // company: address; issue point: remarks
};

// A question for the user: text and title.
struct Question {
    QString text;
    QString title;
};

class MasterListStore {
public:
    explicit MasterListStore(db::Connection &connection = db::mainConnection()) : m_connection(connection) {}

    // The grids. Companies by name or by code, those whose name starts with the search text;
    // suppliers by code, those whose name starts with it; an empty search lists all.
    static db::Statement companies(const QString &search, bool orderByName);
    static db::Statement suppliers(const QString &search);
    static db::Statement issuePoints();
    static db::Statement stockUnits();

    // The printed lists, dated by the caller.
    static reports::ReportRequest companiesReport(const QDate &today);
    static reports::ReportRequest suppliersReport(const QDate &today);
    static reports::ReportRequest issuePointsReport(const QDate &today);

    // The highest code of the list plus one (1 on an empty list).
    qint64 nextCode(MasterList list);

    // The tab's checks in their order; the first that fails, naming the tab's box the focus goes
    // back to. An empty stock-unit code passes: the save numbers it.
    static std::optional<frame::Refusal> validate(MasterList list, const MasterRecord &record);
    // The tab's message for a code that is not a whole number.
    static frame::Refusal codeRefusal(MasterList list);
    // The master whose records the list holds.
    static const frame::MasterTable &master(MasterList list);
    // The objectName of the list's tab's box of the field; empty when the tab has none.
    static QString boxName(MasterList list, MasterField field);
    // The row stored under a valid code, if any.
    std::optional<ExistingRow> existing(MasterList list, qint64 code);
    // The row under the code as the tab shows it and its save writes, named as the tab names it
    // ("Supplier 22 Noor Traders"); read it before the tab's own read of the row.
    frame::RecordShape record(MasterList list, qint64 code);
    // The row's boxes as stored; none when no row has the code.
    std::optional<MasterRecord> load(MasterList list, qint64 code);
    static Question replaceQuestion(MasterList list, const ExistingRow &row);

    // Insert refuses a code typed that another desk took meanwhile instead of overwriting its
    // row, and gives the code proposed (`offered`) that another desk took the next one; Replace
    // refuses one deleted meanwhile instead of adding it again. Either way the row is held and
    // compared with the record's read first: one another desk changed or deleted since the tab
    // showed it is refused, naming it (and what is under the code now, when it was made anew). A
    // refusal writes nothing.
    enum class Write { Insert, Replace };
    struct SaveResult {
        std::optional<frame::Refusal> refusal;
        qint64 code = 0;  // the code saved (a stock unit saved without one, or a code proposed and taken meanwhile, gets the next)
    };
    // One transaction; the optional boxes take their defaults.
    SaveResult save(MasterList list, const MasterRecord &record, Write write);

    // The refusal when any column of the master's list names the row.
    std::optional<frame::Refusal> inUse(MasterList list, qint64 code);
    static Question deleteQuestion(MasterList list);
    // The row the tab shows (`shown`: its name there, or nothing: the code alone tells it) held
    // first, then the checks again (a save naming the row either committed before and is
    // counted, or waits and finds the row gone), then the delete, in one transaction. A row made
    // anew under the code since the tab showed its own is refused, naming both; so is a code under
    // which no row stands (another desk deleted it already, or none was saved): nothing refused
    // means the row was deleted.
    std::optional<frame::Refusal> remove(MasterList list, qint64 code, const frame::Shown &shown);
    // Why a Delete of the code has nothing to delete (the tab's toDelete gave nothing), said before
    // any question: the row the tab loaded was deleted at another desk meanwhile, or the code names
    // no row ("This supplier is not saved, so nothing was deleted.").
    static frame::Refusal nothingToDeleteRefusal(MasterList list, const frame::MasterOnScreen &onScreen, qint64 code);

    // Copies every company whose name (in capitals) no supplier has, numbered on after the
    // highest supplier code in company order, and ensures the default supplier 0 "General";
    // every row written on the payable account. One transaction; gives the companies copied.
    int ShiftCompaniesToSuppliers();

private:
    db::Connection &m_connection;
};

// A code box's text as a whole number of at least 0; nothing when it is not one.
std::optional<qint64> wholeCode(const QString &text);

}  // namespace purchasing
