#pragma once
// The laboratory's test catalogue: tests (TMain), the headings and lines of their result sheets
// (THeading, TDes), the report groups (TestRepHeading), the print order and the price lists.
//
//   laboratory::CatalogueStore store;
//   frame::FillGrid(laboratory::CatalogueStore::headings(code), grdHeadings);
//   const laboratory::HeadingRow written = store.writeHeading({.code = code, .heading = "Blood"}, 4);
//
// Every number taken as "highest plus one" is drawn inside the saving transaction, and every
// swap of two print positions writes both rows in one transaction.
//
// A save holds what its screen read (the test, a sheet's headings or lines, the print order, a
// group) and the records it names (the test a row belongs to, the group, the account title):
// changed or deleted at another desk meanwhile, it is refused and writes nothing; the screen
// shows what is stored and fills its lists again. A save gives back what it left, the read the
// screen keeps for its next save.
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

#include "frame/core/saveoutcome.h"
#include "frame/data/masterlanding.h"
#include "frame/data/namedrecords.h"
#include "frame/data/recordread.h"
#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "platform/db/statement.h"
#include "reports/frame/reportrequest.h"
#include "reports/frame/rptTestPriceGroup.h"

namespace laboratory {

// The captions of what the test tabs show of a test and its one line (CatalogueStore::test and
// singleLine): the fields a refusal names, and those a tab shows again when a write of its own
// screen changed them.
namespace testfield {
inline const QString Name = QStringLiteral("Test Name");
inline const QString Group = QStringLiteral("Report Heading");
inline const QString Layout = QStringLiteral("Type");
inline const QString Price = QStringLiteral("Price");
inline const QString Account = QStringLiteral("Account Head");
inline const QString Unit = QStringLiteral("Unit");
inline const QString Result = QStringLiteral("Initial Result");
inline const QString Range = QStringLiteral("Range");
}  // namespace testfield

// What both saves write to TMain.
struct TestHeader {
    QString code;
    QString name;
    qint64 group = 0;   // HID; 0: none chosen
    QString layout;     // POP, "A" to "D"
    db::Money price;
    qint64 account = 0; // AccTID
    QString groupName;    // as the lists show them, for a refusal that names them
    QString accountName;
    frame::RecordRead read;  // what the screen read of the test (CatalogueStore::test)
};

// A single-line test: the header and its one result line.
struct SingleLineTest : TestHeader {
    QString unit;
    QString result;
    QString range;
    frame::RecordRead lineRead;  // what the screen read of its line (CatalogueStore::singleLine)
};

// What a save of a test left: its SNO and the reads of what it wrote.
struct SavedTest {
    qint64 sno = 0;
    frame::RecordRead test;
    frame::RecordRead line;  // single-line tests only
};

// A row of a sheet as written, and the sheet's grid as the write left it.
template <typename Row>
struct WrittenRow {
    Row row;
    frame::RecordRead grid;
};

// A test as the two tabs load it. The group is empty when the test's group no longer exists.
struct SavedGroup {
    qint64 hid = 0;
    frame::RecordRead read;  // as the save left it, for the next save to compare
};

struct LoadedTest {
    qint64 sno = 0;
    TestHeader header;
    std::optional<qint64> group;
    QString groupName;
    QString unit, result, range;  // single-line tests only
};

// A heading row of a sheet; a number of 0 stands for a blank cell.
struct HeadingRow {
    QString code;
    qint64 hsno = 0;
    QString heading;
    qint64 hpno = 0;
};

// A result line under a heading; a number of 0 stands for a blank cell.
struct LineRow {
    QString code;
    qint64 hsno = 0;
    qint64 dsno = 0;
    QString des, unit, result, range;
    qint64 dpno = 0;
};

enum class TestSearch { None, Code, Name };

// The boxes a refusal of the test tabs sends the focus to.
struct TestBoxes {
    QString code, group, account;
};
inline const TestBoxes MultiTestBoxes{QStringLiteral("txtCode"), QStringLiteral("cmbHead"), QStringLiteral("txtAcc")};
inline const TestBoxes SingleLineBoxes{QStringLiteral("txtCode2"), QStringLiteral("cmbHead2"), QStringLiteral("txtAcc2")};

inline const QString TestInUseText = QStringLiteral("Some records are attached to this test code. Cannot delete it.");
inline const QString GroupInUseText = QStringLiteral("The heading is in use. cannot delete it.");

class CatalogueStore {
public:
    explicit CatalogueStore(db::Connection &connection = db::mainConnection()) : m_db(connection) {}

    // The SNO a new test would take now (1 on an empty catalogue).
    qint64 nextTestNumber();
    bool exists(const QString &code);
    // Whether two typed codes name one test to the server (its letter case as the server folds it).
    bool sameCode(const QString &a, const QString &b);
    // POP of the test; empty when there is no such test.
    QString layoutOf(const QString &code);
    // The test with its group, the group left empty when it no longer exists.
    std::optional<LoadedTest> multiTest(const QString &code);
    // The test with its one result line, as the orders read it (the header alone when the
    // line is missing).
    std::optional<LoadedTest> singleLineTest(const QString &code);

    // What the screen reads of a record before it shows it, for the saves to hold:
    // the test's header (TMain), a single-line test's line, a sheet's headings, a heading's
    // lines, the print order as listed, a report group.
    static frame::RecordShape test(const QString &code);
    static frame::RecordShape singleLine(const QString &code);
    static frame::RecordShape headingRows(const QString &code);
    static frame::RecordShape lineRows(const QString &code, qint64 hsno);
    frame::RecordShape printOrderRows(const QString &name, const QString &layout) const;
    static frame::RecordShape group(qint64 hid);

    // Code, HSNO, Heading, HPNO of a test's headings in print order.
    static db::Statement headings(const QString &code);
    // CODE, HSNO, DSNO, DES, UNIT, RESULT, Range, DPNO of a heading's lines in print order.
    static db::Statement lines(const QString &code, qint64 hsno);

    // Writes a heading row of the test: a blank HSNO takes the code's next one (a new heading),
    // a blank HPNO the grid's row count. `grid` is what the screen read of the headings.
    // `test`: the test the sheet shows, as the screen showed it.
    frame::SaveOutcome<WrittenRow<HeadingRow>> writeHeading(HeadingRow row, int gridRows, const frame::RecordRead &grid, const frame::Shown &test);
    // Writes a line row of the heading: a blank DSNO takes the heading's next one, a blank DPNO
    // the grid's row count. `grid` is what the screen read of the heading's lines.
    frame::SaveOutcome<WrittenRow<LineRow>> writeLine(LineRow row, int gridRows, const frame::RecordRead &grid, const frame::Shown &test);

    // The multi-heading save: adds the test under the next SNO when its code is new, then
    // writes its header.
    frame::SaveOutcome<SavedTest> saveTest(const TestHeader &test);
    // The single-line save: the header, the one heading and the one line, in one transaction.
    // A code whose sheet has several headings or lines is refused and nothing is written.
    frame::SaveOutcome<SavedTest> saveSingleLine(const SingleLineTest &test);
    // Whether the code's sheet has more than one heading or line.
    bool hasSeveralRows(const QString &code);

    // Swap the print positions of two headings, two lines of a heading, or two tests as the
    // grid the screen read (`grid`) lists them; each swap writes both rows in one transaction.
    std::optional<frame::Refusal> swapHeadings(const QString &code, qint64 hsnoA, qint64 hsnoB, const frame::RecordRead &grid);
    std::optional<frame::Refusal> swapLines(const QString &code, qint64 hsno, qint64 dsnoA, qint64 dsnoB, const frame::RecordRead &grid);
    std::optional<frame::Refusal> swapTests(const QString &codeA, const QString &codeB, const frame::RecordRead &grid);

    // SNO, Code, Name, POP, Price of the tests matching the search and layout, by name.
    db::Statement testList(TestSearch by, const QString &text, const QString &layout) const;
    // The test's headings and lines (QTestGroup).
    static db::Statement sheet(const QString &code);
    // Whether anything names the test (laboratory::testTable): an order line, an alert, a
    // laboratory charge.
    bool inUse(const QString &code);
    // Removes the test as its list showed it (`shown`: its name there; empty: the code alone
    // tells it) with its headings, lines and formula, unless something names it (TestInUseText),
    // the test's row held before the count; refused too when the test now under the code is one
    // made after the shown one was deleted.
    frame::MasterRemoval deleteTest(const QString &code, const frame::Shown &shown);
    // Before the delete's question: the refusal its removal gives when the row shown is gone
    // (another desk deleted it since it was listed); nothing while it stands.
    std::optional<frame::Refusal> testGone(const QString &code, const frame::Shown &shown);

    // Report groups.
    static db::Statement groups();       // HID, HeadName by number
    static db::Statement groupNames();   // HeadName by name
    // The lowest group number from 1 to 100 not yet used; none when all are.
    std::optional<int> freeGroupNumber();
    // Adds the group, or renames it, where the boxes say (frame::landMasterSave): the group read
    // is compared; a number offered or read as free that another desk took meanwhile gives the
    // lowest free one (refused, what was typed kept, when none is free); a number typed over one
    // renames the group there. Gives the number saved and the group as the save left it.
    frame::SaveOutcome<SavedGroup> saveGroup(const frame::MasterTarget &target, const QString &name);
    bool groupExists(qint64 hid);
    // The group's name; none when there is no such group.
    std::optional<QString> groupName(qint64 hid);
    // Removes the group as its screen showed it (`shown`: its name there; empty: the number alone
    // tells it) unless a test names it (GroupInUseText), or the group now under the number is one
    // made after the shown one was deleted; not removed, without a refusal, when another desk
    // removed it already.
    frame::MasterRemoval deleteGroup(qint64 hid, const frame::Shown &shown);
    // SNO, Code, Name, HID, POP of the group's tests whose name starts with the filter.
    db::Statement groupTests(qint64 hid, const QString &filter) const;
    // SNO, Code, Name, Price, HID of the other groups' tests whose name starts with the filter.
    db::Statement otherTests(qint64 hid, const QString &filter) const;
    // Moves the test into the group (named as the list shows it); refused when another desk
    // deleted the test or the group.
    std::optional<frame::Refusal> moveToGroup(const QString &code, const frame::Shown &test, qint64 hid, const frame::Shown &group);
    // SNO, Code, Name, POP, Price by SNO of the tests whose name holds the text and, when a
    // layout letter is given, of that layout.
    db::Statement printOrder(const QString &name, const QString &layout) const;

    // The laboratory's account titles: AccTID, Account_Title.
    static db::Statement accountTitles();
    // AccTID, Account_Title of one title.
    static db::Statement accountTitle(qint64 accTid);

    // rptTestPrice of the tests of the listed layouts (all tests when allLayouts).
    static reports::ReportRequest priceList(const QStringList &layouts, bool allLayouts, const QDate &today);
    // rptTestPriceGroup of the named groups, numbered from 1 in each group in name order.
    static reports::PriceList groupedPriceList(const QStringList &groupNames, const QDate &today);
    // HeadName, NAME, Price of the named groups' tests, by group and name.
    static db::Statement groupedExport(const QStringList &groupNames);

private:
    // A test just saved: its SNO and read, with the read of its line (single-line tests).
    SavedTest savedTest(const QString &code, frame::RecordRead line);
    // The condition and values of the print order's rows.
    db::Statement printOrderFilter(const QString &name, const QString &layout) const;

    db::Connection &m_db;
};

}  // namespace laboratory
