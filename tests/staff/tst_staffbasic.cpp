// The staff basics as a person uses them: each tab's save (a second save renames the same
// row), the designation's two refusals that switch tabs, the silent delete refusals, the
// double-click edit, two desks adding at once, and the printed lists.
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <optional>

#include "frame/core/session.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/screenopen.h"
#include "platform/db/connection.h"
#include "frame/data/recordread.h"
#include "staff/staffbasics.h"
#include "support/deskrace.h"
#include "support/meanwhile.h"
#include "support/numberboxcases.h"
#include "support/otherdesk.h"
#include "staffseed.h"
#include "support/pickentry.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/textrows.h"
#include "support/workstation.h"
#include "closescreens.h"
#include "tabbedscreen.h"

using staff::BasicList;
using testsupport::child;
using testsupport::click;
using testsupport::pickStarting;
using testsupport::type;

namespace {

// Asked for anew at each use, so no test keeps a reference from before init() called
// testdb::fresh().
db::Connection &conn() { return db::mainConnection(); }

// The tabs run 0 category, 1 duty type, 2 staff type, 3 designation. Several tests cast the same
// number to BasicList, so the enumerators and the tabs must keep one order.
QWidget *openBasics(int tab) { return stafftest::openOnTab(QStringLiteral("frmStaffBasic"), tab); }

// The grid row whose key (its first column) is id, selected.
void selectRow(frame::FlexGrid *grid, qint64 id) { stafftest::selectRow(grid, 1, id); }

}  // namespace

// Drives the staff basics screen through its widgets and checks the outcome in three places: the
// boxes, the messages and questions recorded by the workstation's ui, and the tables read back by
// SQL. Qt Test runs init() and cleanup() around every data row, so rows share no records and no
// screen. What another desk does goes through a StaffBasicsStore on a connection of its own,
// without a second screen.
class TestStaffBasic : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> ws;

private slots:
    // The database is renewed before the workstation is made, and the right to staff master data
    // is switched on before a test opens the screen. The lists start without rows: a test inserts
    // what it needs or calls seedMasters().
    void init() {
        testdb::fresh();
        ws.emplace(QStringLiteral("DESK-A"));
        frame::session().rightFlags.set(frame::Right::StaffMasterData, true);
    }
    // The main window goes with the workstation; the screens shown without it go after.
    void cleanup() {
        // Qt Test calls this after a failed check too, so a test that returns early still leaves
        // no workstation or screen to the next one.
        ws.reset();
        stafftest::closeScreens();
    }

    // The designation tab is left out: it cannot save without a category and a staff type, and has
    // its own tests below.
    void savingTwiceRenamesOneRow_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("idBox");
        QTest::addColumn<QString>("nameBox");
        QTest::addColumn<QString>("rows");  // the table after two saves
        QTest::newRow("category") << 0 << "Text1" << "Text2" << "select CID, CategName from StaffCateg";
        QTest::newRow("duty type") << 1 << "Text3" << "Text4" << "select DtyID, DutyName from DutyType";
        QTest::newRow("staff type") << 2 << "Text5" << "Text6" << "select TypID, TypeName from StaffType";
    }
    // The row is not loaded again between the two saves. The ID box keeps naming the row just
    // added, so the second click must update it; a second insert would show up in the count at the
    // end.
    void savingTwiceRenamesOneRow() {
        QFETCH(int, tab);
        QFETCH(QString, idBox);
        QFETCH(QString, nameBox);
        QFETCH(QString, rows);
        // Gives the staff type tab a category to save under. It also takes number 1, which is why
        // the category tab offers 2 while the other two tabs, whose tables are still empty, offer
        // 1.
        conn().execute("insert into StaffCateg (CID, CategName) values (1, 'Medical')");
        QWidget *w = openBasics(tab);
        QCOMPARE(child<QLineEdit>(w, idBox)->text(), QString(tab == 0 ? "2" : "1"));
        type(w, nameBox, "  First  ");
        click(w, "WanButton1");
        type(w, nameBox, "Second");
        click(w, "WanButton1");
        QVERIFY(ws->ui.messages.isEmpty());
        // Read after both saves, so the query looks for the row under the number the screen itself
        // shows.
        const QString id = child<QLineEdit>(w, idBox)->text();
        // The key column is cut out of the query: in "select CID, CategName from StaffCateg" the
        // second word is "CID,", and without its last character it gives "where CID = ?".
        QCOMPARE(testsupport::textRows({rows + " where " + rows.section(' ', 1, 1).chopped(1) + " = ?", {id}}),
                 QStringList(id + "|Second"));
        // The query is reused as a subselect, for which the alias t is needed. Categories come to
        // 2, the inserted Medical and the renamed row; the other lists hold the renamed row alone.
        QCOMPARE(conn().scalar(QStringLiteral("select count(*) from (%1) t").arg(rows)).toInt(), tab == 0 ? 2 : 1);
    }

    // Each tab has its own wording and title, compared to the letter.
    void anEmptyNameIsAsked_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("category") << 0 << "Enter Staff Category Name Please." << "Staff Categ";
        QTest::newRow("duty type") << 1 << "Enter Staff Duty Type Name Please." << "Staff Duty Type";
        QTest::newRow("staff type") << 2 << "Enter Staff Staff Type Name Please." << "Staff Type";
        QTest::newRow("designation") << 3 << "Enter Staff Designation Name Please." << "Staff Designation";
    }
    void anEmptyNameIsAsked() {
        QFETCH(int, tab);
        QFETCH(QString, text);
        QFETCH(QString, title);
        stafftest::seedMasters();
        // The four counts are added up, so a row wrongly saved into another tab's table would be
        // noticed as well.
        const int before = conn().scalar("select (select count(*) from StaffCateg) + (select count(*) from DutyType)"
                                         " + (select count(*) from StaffType) + (select count(*) from Designations)").toInt();
        QWidget *w = openBasics(tab);
        // Save is clicked with the name box as the screen opened it.
        click(w, "WanButton1");
        QCOMPARE(ws->ui.lastMessage(), text);
        QCOMPARE(ws->ui.messages.last().title, title);
        QCOMPARE(ws->ui.messages.last().icon, ui::Icon::Warning);
        QCOMPARE(conn().scalar("select (select count(*) from StaffCateg) + (select count(*) from DutyType)"
                               " + (select count(*) from StaffType) + (select count(*) from Designations)").toInt(), before);
    }

    // The column tab is where the refusal must leave the user: 0 to enter a category, 2 to enter a
    // staff type. The category is checked first, so with both lists empty the category is the one
    // asked for.
    void aDesignationNeedsCategoryAndType_data() {
        QTest::addColumn<bool>("categories");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("tab");
        QTest::newRow("no category") << false << "Please enter staff category first to save any designation." << "Category?" << 0;
        QTest::newRow("a category without types") << true << "Please enter staff type first to save any designation." << "CatStaff Type?" << 2;
    }
    void aDesignationNeedsCategoryAndType() {
        QFETCH(bool, categories);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(int, tab);
        // seedMasters() is not called here, as it would fill both lists. With this row there is a
        // category but still no staff type.
        if (categories) conn().execute("insert into StaffCateg (CID, CategName) values (1, 'Medical')");
        QWidget *w = openBasics(3);
        type(w, "Text7", "Registrar");
        click(w, "WanButton1");
        QCOMPARE(ws->ui.lastMessage(), text);
        QCOMPARE(ws->ui.messages.last().title, title);
        QCOMPARE(ws->ui.messages.last().icon, ui::Icon::Critical);
        // The screen opened on tab 3, so index 0 or 2 shows that the refusal itself changed the
        // tab.
        QCOMPARE(child<QTabWidget>(w, "SST")->currentIndex(), tab);
        QCOMPARE(conn().scalar("select count(*) from Designations").toInt(), 0);
    }

    // The grid's row into the boxes; saved with another category and type, one row still.
    void aDoubleClickedDesignationIsUpdated() {
        stafftest::seedMasters();
        QWidget *w = openBasics(3);
        auto *grid = child<frame::FlexGrid>(w, "MSDg");
        selectRow(grid, 3);
        // The signal is emitted directly instead of sending mouse events. It takes a row counted
        // from 0, one less than the grid's Row().
        emit grid->cellDoubleClicked(grid->Row() - 1, 1);
        QCOMPARE(child<QLineEdit>(w, "Text8")->text(), QString("3"));
        QCOMPARE(child<QLineEdit>(w, "Text7")->text(), QString("Staff Nurse"));
        QCOMPARE(child<QComboBox>(w, "Combo3")->currentText(), QString("2      Nurses"));
        // Picking category 2 changes the staff type box as well: it goes from "2      Nurses" to
        // "3      Clerks" without being touched. The saved row therefore carries category 2 and
        // type 3.
        pickStarting(w, "Combo2", "2");
        QCOMPARE(child<QComboBox>(w, "Combo3")->currentText(), QString("3      Clerks"));
        type(w, "Text7", "Ward Clerk");
        click(w, "WanButton1");
        QCOMPARE(testsupport::textRows({"select DgID, CID, TypID, Designation from Designations where DgID = 3", {}}),
                 QStringList("3|2|3|Ward Clerk"));
        // The four seeded designations are still four, so the save changed row 3 and added none.
        QCOMPARE(conn().scalar("select count(*) from Designations").toInt(), 4);
    }

    // Staff Nurse double-clicked here; another desk renames it, or deletes it; this desk then
    // types another name and saves.
    void aLoadedRowChangedOrDeletedMeanwhile_data() {
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("stored");  // designations afterwards
        // After a rename the box stays on 3 and the name becomes the stored one. After a deletion
        // the boxes are made ready for a new row: the highest number left is 4, so 5 is offered
        // with an empty name.
        QTest::addColumn<QString>("shownId");
        QTest::addColumn<QString>("shownName");
        QTest::newRow("renamed at another desk")
            << false << "Designation 3 Staff Nurse was changed at another desk since it was shown (Designation). It is shown as stored now: repeat the changes."
            << "1|Registrar,2|Consultant,3|Head Nurse,4|Accountant" << "3" << "Head Nurse";
        QTest::newRow("deleted at another desk")
            << true << "Designation 3 Staff Nurse was deleted at another desk since it was shown. Nothing was saved."
            << "1|Registrar,2|Consultant,4|Accountant" << "5" << "";
    }
    // The order matters: the double-click reads the row, the other desk changes it, and only then
    // does this desk save. With the change made before the double-click, this desk would have
    // loaded the new state and there would be nothing to report.
    void aLoadedRowChangedOrDeletedMeanwhile() {
        QFETCH(bool, deleted);
        QFETCH(QString, message);
        QFETCH(QString, stored);
        QFETCH(QString, shownId);
        QFETCH(QString, shownName);
        stafftest::seedMasters();
        QWidget *w = openBasics(3);
        auto *grid = child<frame::FlexGrid>(w, "MSDg");
        selectRow(grid, 3);
        emit grid->cellDoubleClicked(grid->Row() - 1, 1);
        // A separate connection opened on the test database stands for the other desk. It is a
        // local declared before the store that uses it, so it outlives that store.
        db::Connection second(QStringLiteral("second desk"));
        testdb::open(second);
        staff::StaffBasicsStore otherDesk(second);
        if (deleted) {
            QVERIFY(otherDesk.remove(BasicList::Designation, 3, frame::Shown::typedAlone()).removed);
        } else {
            staff::BasicRow there = *otherDesk.load(BasicList::Designation, 3);
            // The other desk saves with a record it has just read, so its own save finds the row
            // unchanged and is accepted.
            there.read = frame::RecordRead::of(otherDesk.record(BasicList::Designation, 3), second);
            there.name = QStringLiteral("Head Nurse");
            QVERIFY(!otherDesk.save(BasicList::Designation, there).refusal);
        }
        type(w, "Text7", "Ward Nurse");
        click(w, "WanButton1");
        QCOMPARE(ws->ui.lastMessage(), message);
        QCOMPARE(ws->ui.messages.last().icon, ui::Icon::Critical);
        // "Ward Nurse" appears in neither expected list: the name typed here must not reach the
        // table in either case.
        QCOMPARE(testsupport::textRows({"select DgID, Designation from Designations order by DgID", {}}).join(u','), stored);
        QCOMPARE(child<QLineEdit>(w, "Text8")->text(), shownId);
        QCOMPARE(child<QLineEdit>(w, "Text7")->text(), shownName);
    }

    // A category another desk deleted while a staff type was typed under it.
    void aCategoryDeletedMeanwhileIsNamed() {
        stafftest::seedMasters();
        // Nothing is entered under category 3, so the other desk's delete is not refused for use.
        conn().execute("insert into StaffCateg (CID, CategName) values (3, 'Spare')");
        QWidget *w = openBasics(2);
        // The category is picked while it still exists. The box was filled before the other desk's
        // delete and goes on offering it until Save.
        pickStarting(w, "Combo1", "3");
        type(w, "Text6", "Porters");
        db::Connection second(QStringLiteral("second desk"));
        testdb::open(second);
        QVERIFY(staff::StaffBasicsStore(second).remove(BasicList::Category, 3, frame::Shown::typedAlone()).removed);
        click(w, "WanButton1");
        QCOMPARE(ws->ui.lastMessage(), QString("Staff category 3 Spare does not exist: another desk deleted it. Nothing was saved."));
        QCOMPARE(conn().scalar("select count(*) from StaffType").toInt(), 3);
        // The refused save fills the category box again from the table: two entries remain and
        // none is selected, so the type cannot slip under a different category. The typed name
        // stays for another try.
        QCOMPARE(child<QComboBox>(w, "Combo1")->currentIndex(), -1);
        QCOMPARE(child<QComboBox>(w, "Combo1")->count(), 2);
        QCOMPARE(child<QLineEdit>(w, "Text6")->text(), QString("Porters"));
    }

    // Desk 1 saves a designation under a category, holding it; desk 2's delete of that category
    // waits, then finds the designation and keeps the category.
    void aDeleteWaitsForASaveNamingTheRow() {
        stafftest::seedMasters();
        conn().execute("insert into StaffCateg (CID, CategName) values (3, 'Spare')");
        // Staff type 4 is what the second desk tries to delete. The first desk's new designation
        // names it, with category 3 and type 4.
        conn().execute("insert into StaffType (TypID, CID, TypeName) values (4, 3, 'Porters')");
        frame::MasterRemoval removal;
        // The QVERIFY inside the first function returns from that function only, so the checks
        // after the race still run. The second function hands its result out through removal,
        // which is captured by reference.
        const bool waited = testsupport::raceTwoDesks(
            [] { QVERIFY(!staff::StaffBasicsStore().save(BasicList::Designation, {0, "Head Porter", 3, 4}).refusal); },
            [&](db::Connection &desk) { removal = staff::StaffBasicsStore(desk).remove(BasicList::StaffType, 4, frame::Shown::typedAlone()); });
        // Checked before the refusal: a delete that simply ran after the save would be refused
        // too, and would prove nothing about waiting.
        QVERIFY2(waited, "the delete never waited for the save");
        QVERIFY(removal.refusal);
        QCOMPARE(conn().scalar("select count(*) from StaffType where TypID = 4").toInt(), 1);
        QCOMPARE(conn().scalar("select count(*) from Designations where TypID = 4").toInt(), 1);
    }

    void deleteRefusalsAreSilent_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("use");      // what makes the row used, beyond the seeded lists
        QTest::addColumn<QString>("freeing");  // what then frees it, statements split by ";"
        // Category 2 is named by seeded staff types and by seeded designations, so both must go
        // before it is free. The column use is empty because the seeded rows are enough.
        QTest::newRow("category of staff types and designations") << 0 << 2 << ""
                                                                  << "delete from Designations where CID = 2;delete from StaffType where CID = 2";
        QTest::newRow("category of an employee only") << 0 << 3 << "insert into Staff (EmpName, CID) values ('A', 3)" << "delete from Staff";
        QTest::newRow("duty type of an employee") << 1 << 2 << "insert into Staff (EmpName, DtyID) values ('A', 2)" << "delete from Staff";
        QTest::newRow("staff type of a designation") << 2 << 1 << "" << "delete from Designations where TypID = 1";
        QTest::newRow("staff type of an employee only") << 2 << 4 << "insert into Staff (EmpName, TypID) values ('A', 4)" << "delete from Staff";
        QTest::newRow("designation of an employee") << 3 << 4 << "insert into Staff (EmpName, DgID) values ('A', 4)" << "delete from Staff";
    }
    // The refusal comes before the question: a row in use brings neither a question nor a message.
    // The second half then frees the same row, which shows that the use was what held it back.
    void deleteRefusalsAreSilent() {
        QFETCH(int, tab);
        QFETCH(int, id);
        QFETCH(QString, use);
        QFETCH(QString, freeing);
        stafftest::seedMasters();
        // No other row names category 3 or staff type 4. In the rows about an employee only, the
        // employee is thus the single reason for the refusal.
        conn().execute("insert into StaffCateg (CID, CategName) values (3, 'Spare')");
        conn().execute("insert into StaffType (TypID, CID, TypeName) values (4, 1, 'Spare')");
        if (!use.isEmpty()) conn().execute(use);
        // Both arrays are indexed by tab and must keep the order of the tabs. For tab 0 the count
        // below reads "select count(*) from StaffCateg where CID = ?".
        const char *grids[] = {"MSCt", "MSDT", "MSST", "MSDg"};
        const char *rows[] = {"StaffCateg where CID", "DutyType where DtyID", "StaffType where TypID", "Designations where DgID"};
        const QString count = QStringLiteral("select count(*) from %1 = ?").arg(rows[tab]);
        QWidget *w = openBasics(tab);
        auto *grid = child<frame::FlexGrid>(w, grids[tab]);
        selectRow(grid, id);
        click(w, "WanButton3");
        QVERIFY(ws->ui.messages.isEmpty());
        QVERIFY(ws->ui.questions.isEmpty());
        QCOMPARE(conn().scalar(count, {id}).toInt(), 1);
        // Once nothing uses it, the question comes and Yes deletes it.
        for (const QString &statement : freeing.split(u';')) conn().execute(statement);
        selectRow(grid, id);
        // Queued before the click, because the question is put and answered while the click is
        // being handled.
        ws->ui.answers << ui::Answer::Yes;
        click(w, "WanButton3");
        QCOMPARE(ws->ui.questions.size(), 1);
        QCOMPARE(ws->ui.questions.last().text, QString("Do you want to delete this record?"));
        QCOMPARE(ws->ui.questions.last().defaultButton, ui::Answer::No);
        QCOMPARE(conn().scalar(count, {id}).toInt(), 0);
    }

    // Both desks expect number 3; each row gets its own.
    void twoDesksAddingAtOnce() {
        stafftest::seedMasters();
        db::Connection second(QStringLiteral("second desk"));
        testdb::open(second);
        staff::StaffBasicsStore deskA, deskB(second);
        QCOMPARE(deskA.expectedNumber(BasicList::DutyType), 3);
        QCOMPARE(deskB.expectedNumber(BasicList::DutyType), 3);
        QCOMPARE(deskA.save(BasicList::DutyType, {0, "Evening"}).id, 3);
        QCOMPARE(deskB.save(BasicList::DutyType, {0, "Weekend"}).id, 4);
        QCOMPARE(testsupport::textRows({"select DtyID, DutyName from DutyType where DtyID > 2 order by DtyID", {}}),
                 QStringList({"3|Evening", "4|Weekend"}));
    }

    // The ID box offered a number for a new row; another desk took it meanwhile: the row typed
    // here is added under the next number, which the box then shows.
    void aNewRowNeverOverwritesAnotherDesks_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("idBox");
        QTest::addColumn<QString>("nameBox");
        // One more than the seeded rows of each list: 2 categories, 2 duty types, 3 staff types
        // and 4 designations give 3, 3, 4 and 5.
        QTest::addColumn<int>("offered");
        QTest::addColumn<QString>("rows");  // number and name of the rows from the one offered
        QTest::newRow("category") << 0 << "Text1" << "Text2" << 3 << "select CID, CategName from StaffCateg where CID >= ? order by CID";
        QTest::newRow("duty type") << 1 << "Text3" << "Text4" << 3 << "select DtyID, DutyName from DutyType where DtyID >= ? order by DtyID";
        QTest::newRow("staff type") << 2 << "Text5" << "Text6" << 4 << "select TypID, TypeName from StaffType where TypID >= ? order by TypID";
        QTest::newRow("designation") << 3 << "Text8" << "Text7" << 5
                                     << "select DgID, Designation from Designations where DgID >= ? order by DgID";
    }
    void aNewRowNeverOverwritesAnotherDesks() {
        QFETCH(int, tab);
        QFETCH(QString, idBox);
        QFETCH(QString, nameBox);
        QFETCH(int, offered);
        QFETCH(QString, rows);
        stafftest::seedMasters();
        QWidget *w = openBasics(tab);
        // Establishes that the box already showed the number before the other desk took it.
        QCOMPARE(child<QLineEdit>(w, idBox)->text(), QString::number(offered));
        db::Connection second(QStringLiteral("second desk"));
        testdb::open(second);
        // One record serves all four lists: number 0, a name, then category 1 and type 1 with
        // their names. The returned number must be the very one this screen offers.
        QCOMPARE(staff::StaffBasicsStore(second).save(BasicList(tab), {0, "Evening", 1, 1, "Medical", "Doctors"}).id, offered);
        type(w, nameBox, "Weekend");
        click(w, "WanButton1");
        // Moving on to the next number is not reported; the user sees it in the ID box alone.
        QVERIFY(ws->ui.messages.isEmpty());
        QCOMPARE(child<QLineEdit>(w, idBox)->text(), QString::number(offered + 1));
        // For the designation tab, offered is 5: Evening keeps 5 and Weekend becomes 6.
        QCOMPARE(testsupport::textRows({rows, {offered}}),
                 QStringList({QString::number(offered) + "|Evening", QString::number(offered + 1) + "|Weekend"}));
    }

    // A row double-clicked and deleted on its tab stays in the boxes; Save makes it anew under its
    // own number, as it was, with no word of another desk.
    void aRowDeletedHereIsMadeAnewBySave_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("row");  // the row's columns, by its key
        QTest::newRow("category") << 0 << 3 << "select CategName from StaffCateg where CID = ?";
        QTest::newRow("duty type") << 1 << 1 << "select DutyName from DutyType where DtyID = ?";
        QTest::newRow("staff type") << 2 << 4 << "select CID, TypeName from StaffType where TypID = ?";
        QTest::newRow("designation") << 3 << 2 << "select CID, TypID, Designation from Designations where DgID = ?";
    }
    void aRowDeletedHereIsMadeAnewBySave() {
        QFETCH(int, tab);
        QFETCH(int, id);
        QFETCH(QString, row);
        stafftest::seedMasters();
        // Rows nothing names, each below another of its list.
        conn().execute("insert into StaffCateg (CID, CategName) values (3, 'Spare'), (4, 'Visiting')");
        conn().execute("insert into StaffType (TypID, CID, TypeName) values (4, 1, 'Porters'), (5, 1, 'Guards')");
        const char *grids[] = {"MSCt", "MSDT", "MSST", "MSDg"};
        // Taken before anything is touched and compared again at the end, so the category and type
        // numbers must come back along with the name.
        const QStringList stored = testsupport::textRows({row, {id}});
        QCOMPARE(stored.size(), 1);
        QWidget *w = openBasics(tab);
        auto *grid = child<frame::FlexGrid>(w, grids[tab]);
        selectRow(grid, id);
        emit grid->cellDoubleClicked(grid->Row() - 1, 1);
        selectRow(grid, id);
        ws->ui.answers << ui::Answer::Yes;
        click(w, "WanButton3");
        // Makes sure the row is really gone; otherwise the save below would be an ordinary update
        // and the last comparison would hold without proving anything.
        QVERIFY(testsupport::textRows({row, {id}}).isEmpty());
        click(w, "WanButton1");
        QVERIFY(ws->ui.messages.isEmpty());
        QCOMPARE(testsupport::textRows({row, {id}}), stored);
    }

    // "Designation ID:" as its user left it, another desk's designation saved under the number:
    // a number typed names it, and Save renames it as the tab saves a number typed; one offered,
    // or freed by the tab's own Delete, names none, and Save adds the designation under the next.
    // Delete acts on the list's row selected, whatever the box holds: it only frees a number here.
    void theDesignationNumberBox_data() { testsupport::addNumberBoxRows({{.deletes = false, .typedSaves = true}}); }
    void theDesignationNumberBox() {
        QFETCH(testsupport::BoxHeld, held);
        // Entered by hand instead of by seedMasters() to keep the numbers low: with Registrar
        // alone the next designation is 2, and with Consultant stored as well it is 3.
        conn().execute("insert into StaffCateg (CID, CategName) values (1, 'Medical')");
        conn().execute("insert into StaffType (TypID, CID, TypeName) values (1, 1, 'Doctors')");
        conn().execute("insert into Designations (DgID, CID, TypID, Designation) values (1, 1, 1, 'Registrar')");
        if (testsupport::startsStored(held)) conn().execute("insert into Designations (DgID, CID, TypID, Designation) values (2, 1, 1, 'Consultant')");
        QWidget *w = openBasics(3);
        auto *grid = child<frame::FlexGrid>(w, "MSDg");
        // The course of the test lies in the shared checkNumberBox(); the functions given here
        // tell it how this screen loads, deletes and saves, how another desk saves, and how to
        // read the table. They capture w and grid by value, as plain pointers to the open screen.
        testsupport::checkNumberBox({
            .screen = w,
            .box = "Text8",
            .ui = &ws->ui,
            .load = [grid](const QString &id) {
                selectRow(grid, id.toLongLong());
                emit grid->cellDoubleClicked(grid->Row() - 1, 1);
            },
            .remove = [w, grid] {
                // Number 2 is fixed here because Consultant, the row inserted above for the cases
                // that start stored, has it.
                selectRow(grid, 2);
                click(w, "WanButton3");
            },
            .save = [w](const QString &name) {
                type(w, "Text7", name);
                click(w, "WanButton1");
            },
            .elsewhere = [](const QString &id, const QString &name) {
                testsupport::atOtherDesk([&](db::Connection &c) {
                    // The other desk must get exactly the number it asked for. Had its save moved
                    // on to another one, the box would not be in conflict with anything.
                    QCOMPARE(staff::StaffBasicsStore(c).save(BasicList::Designation, {id.toLongLong(), name, 1, 1, "Medical", "Doctors", {}, true}).id,
                             id.toLongLong());
                });
            },
            .stored = [] { return testsupport::textRows({"select DgID, Designation from Designations order by DgID", {}}); }});
    }

    // The row Delete asks about is deleted at another desk while the question waits, or named by
    // a new employee there: Yes removes nothing and says why.
    void aDeleteKeptAfterItsQuestionSaysWhy_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("meanwhile");  // what the other desk does, SQL; empty: deletes the row
        QTest::addColumn<QString>("says");
        // Each row is one that nothing seeded names, so the question does come; a row already in
        // use would be refused without it.
        QTest::newRow("category deleted") << 0 << 3 << "" << "Staff category 3 Spare was deleted at another desk meanwhile, so nothing was deleted.";
        QTest::newRow("duty type deleted") << 1 << 2 << "" << "Duty type 2 Night was deleted at another desk meanwhile, so nothing was deleted.";
        QTest::newRow("designation deleted") << 3 << 4 << "" << "Designation 4 Accountant was deleted at another desk meanwhile, so nothing was deleted.";
        QTest::newRow("designation given to an employee") << 3 << 4 << "insert into Staff (EmpName, DgID) values ('A', 4)"
                                                          << "Designation 4 is in use: it cannot be deleted.";
    }
    void aDeleteKeptAfterItsQuestionSaysWhy() {
        QFETCH(int, tab);
        QFETCH(int, id);
        QFETCH(QString, meanwhile);
        QFETCH(QString, says);
        stafftest::seedMasters();
        conn().execute("insert into StaffCateg (CID, CategName) values (3, 'Spare')");
        const char *grids[] = {"MSCt", "MSDT", "MSST", "MSDg"};
        QWidget *w = openBasics(tab);
        selectRow(child<frame::FlexGrid>(w, grids[tab]), id);
        {
            // The function runs while the question is open, after the check that let the question
            // appear and before the deletion. The object has to be alive during the click, hence
            // the block around both.
            testsupport::WhileAsked asked(ws->ui, [&] {
                testsupport::atOtherDesk([&](db::Connection &c) {
                    // An empty text deletes the very row being asked about, through the store;
                    // otherwise the SQL gives it to an employee, so it still exists but is in use.
                    if (!meanwhile.isEmpty()) c.execute(meanwhile);
                    else QVERIFY(staff::StaffBasicsStore(c).remove(BasicList(tab), id, frame::Shown::typedAlone()).removed);
                });
            });
            click(w, "WanButton3");
        }
        // The single question shows that the first check had passed, so the message below comes
        // from what was found after the answer.
        QCOMPARE(ws->ui.questions.size(), 1);
        QCOMPARE(ws->ui.lastMessage(), says);
    }

    void theReportClosesTheScreenFirst_data() {
        QTest::addColumn<int>("tab");
        // Parts are split at "|" and looked for one by one, so their order on the page does not
        // matter.
        QTest::addColumn<QString>("expected");  // texts that must print
        QTest::newRow("categories") << 0 << "Staff Categories|Category Name|Medical|Admin";
        QTest::newRow("duty types") << 1 << "Duty Types|Duty Type Name|Morning|Night";
        QTest::newRow("staff types") << 2 << "Staff Type|Category Name|Nurses|Clerks";
        QTest::newRow("designations") << 3 << "DESIGNATIONS|Type Name|Staff Nurse|Accountant";
    }
    void theReportClosesTheScreenFirst() {
        QFETCH(int, tab);
        QFETCH(QString, expected);
        stafftest::seedMasters();
        QWidget *w = openBasics(tab);
        click(w, "Command4");
        QVERIFY(!w->isVisible());
        // The report is built straight from the store rather than caught from the button, with a
        // fixed date so that the printed date line can be compared.
        const report::Document doc =
            frame::RunReport(staff::StaffBasicsStore::report(BasicList(tab), QDate(2024, 3, 5), false));
        QStringList texts;
        for (const report::Page &page : doc.pages)
            for (const report::Primitive &p : page.items) texts << p.text;
        // A line break between the items keeps an expected text from matching across the end of
        // one and the start of the next.
        const QString printed = texts.join(u'\n');
        for (const QString &text : expected.split(u'|')) QVERIFY2(printed.contains(text), qPrintable(text));
        QVERIFY(printed.contains("Reporting Date : 05-Mar-2024"));
    }
};

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestStaffBasic)
#include "tst_staffbasic.moc"
