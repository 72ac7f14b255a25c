// Every list with a Delete, used with the keys alone, on both backends: the list is one stop in
// the tab order, the arrow keys choose its row, and that row stays chosen while Tab goes on to
// the Delete; Space there and Yes delete that row and no other, after a question that names the
// row as the list shows it. Shift+Tab leaves the list in one step too, and Tab back finds the
// row still chosen. Every key goes to the widget that has the focus, as a person's keys go. A row
// another desk deleted after the list was filled is said gone, in the words its removal would
// use, before any question: nothing asked, nothing else deleted.
#include <QAbstractItemView>
#include <QApplication>
#include <QTabWidget>
#include <QTest>

#include "frame/widgets/listdelete.h"
#include "frame/widgets/screenopen.h"
#include "platform/db/connection.h"
#include "support/allmodules.h"
#include "support/chosenrow.h"
#include "support/everyright.h"
#include "support/otherdesk.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/workstation.h"

namespace {

db::Connection &conn() { return db::mainConnection(); }

// One list: the screen and tab that show it, its Delete (a button, or the Delete key on the list
// where the screen has no button), three rows stored, and what the Delete of the middle one asks
// and leaves.
struct ListCase {
    const char *screen;
    int tab;  // of the screen's first tab widget; -1: none
    const char *grid, *button;
    QStringList seed;
    const char *stored;  // the keys stored, in order
    const char *left;    // the keys left after the middle row is deleted, joined by '|'
    const char *question, *row;  // none: the Delete asks nothing
    const char *gone;            // the middle row's delete at another desk
    const char *goneName;        // the row as the Delete then names it, saying it is gone
};

const QList<ListCase> &cases() {
    static const QList<ListCase> all{
        {"frmDepartment", -1, "MSD", "WanButton3",
         {"insert into Departments (DepID, DepName) values (1, 'Cardiology'), (2, 'Medicine'), (3, 'Surgery')"},
         "select DepID from Departments order by DepID", "1|3", "Do you want to delete this record?", "2, Medicine",
         "delete from Departments where DepID = 2", "Department 2 Medicine"},
        {"frmStaffBasic", 0, "MSCt", "WanButton3", {"insert into StaffCateg (CID, CategName) values (1, 'Medical'), (2, 'Admin'), (3, 'Spare')"},
         "select CID from StaffCateg order by CID", "1|3", "Do you want to delete this record?", "2, Admin",
         "delete from StaffCateg where CID = 2", "Staff category 2 Admin"},
        {"frmStaffBasic", 1, "MSDT", "WanButton3", {"insert into DutyType (DtyID, DutyName) values (1, 'Morning'), (2, 'Night'), (3, 'Evening')"},
         "select DtyID from DutyType order by DtyID", "1|3", "Do you want to delete this record?", "2, Night",
         "delete from DutyType where DtyID = 2", "Duty type 2 Night"},
        {"frmStaffBasic", 2, "MSST", "WanButton3",
         {"insert into StaffCateg (CID, CategName) values (1, 'Medical')",
          "insert into StaffType (TypID, CID, TypeName) values (1, 1, 'Doctors'), (2, 1, 'Nurses'), (3, 1, 'Clerks')"},
         "select TypID from StaffType order by TypID", "1|3", "Do you want to delete this record?", "2, Nurses, Medical",
         "delete from StaffType where TypID = 2", "Staff type 2 Nurses"},
        {"frmStaffBasic", 3, "MSDg", "WanButton3",
         {"insert into StaffCateg (CID, CategName) values (1, 'Medical')", "insert into StaffType (TypID, CID, TypeName) values (1, 1, 'Doctors')",
          "insert into Designations (DgID, CID, TypID, Designation) values (1, 1, 1, 'Registrar'), (2, 1, 1, 'Consultant'), (3, 1, 1, 'Resident')"},
         "select DgID from Designations order by DgID", "1|3", "Do you want to delete this record?", "2, Consultant, Medical, Doctors",
         "delete from Designations where DgID = 2", "Designation 2 Consultant"},
        {"frmtransport", 0, "MSTY", "WB5", {"insert into VehType (VTID, VTname) values (1, 'Ambulance'), (2, 'Van'), (3, 'Car')"},
         "select VTID from VehType order by VTID", "1|3", nullptr, nullptr,
         "delete from VehType where VTID = 2", "Vehicle type 2 Van"},
        {"frmRooms", 0, "MSF1", "cmdDelete", {"insert into RoomTypes (RTID, RoomType) values (1, 'General Ward'), (2, 'Private'), (3, 'Suite')"},
         "select RTID from RoomTypes order by RTID", "1|3", "Do you want to delete this record?", "2, Private",
         "delete from RoomTypes where RTID = 2", "Room type 2 Private"},
        {"frmRooms", 1, "MSF2", "cmdDelete",
         {"insert into RoomTypes (RTID, RoomType) values (1, 'General Ward')",
          "insert into Rooms (RTID, RoomID, RoomName, Charges) values (1, 1, 'Room A', 500), (1, 2, 'Room B', 600), (1, 3, 'Room C', 700)"},
         "select RoomID from Rooms order by RoomID", "1|3", "Do you want to delete this record?", "General Ward, 2, Room B, 600",
         "delete from Rooms where RoomID = 2", "Room 2 Room B of room type 1"},
        {"frmRooms", 2, "MSF3", "cmdDelete",
         {"insert into RoomTypes (RTID, RoomType) values (1, 'General Ward')",
          "insert into Rooms (RTID, RoomID, RoomName, Charges) values (1, 1, 'Room A', 500)",
          "insert into Beds (RTID, RoomID, BedID, BedRefName, PID) values (1, 1, 1, 'A-1', 0), (1, 1, 2, 'A-2', 0), (1, 1, 3, 'A-3', 0)"},
         "select BedID from Beds order by BedID", "1|3", "Do you want to delete this record?", "General Ward, Room A, 2, A-2",
         "delete from Beds where BedID = 2", "Bed 2 A-2"},
        {"frmPresc", 0, "MSM", "WanButton4",
         {"insert into Medicines (SNO, CODE, ItemName) values (1, 'A', 'Amoxil'), (2, 'B', 'Brufen'), (3, 'C', 'Calpol')"},
         "select CODE from Medicines order by SNO", "A|C", "Do yu want to delete this Item?", "2, B, Brufen",
         "delete from Medicines where CODE = 'B'", "Medicine B Brufen"},
        {"frmPresc", 1, "MST", "WanButton9",
         {"insert into PrescTiming (SNO, CODE, Timings) values (1, 'OD', 'Once'), (2, 'BD', 'Twice'), (3, 'TDS', 'Thrice')"},
         "select CODE from PrescTiming order by SNO", "OD|TDS", "Do yu want to delete this Timing?", "2, BD, Twice",
         "delete from PrescTiming where CODE = 'BD'", "Timing BD Twice"},
        {"frmPresc", 2, "MSP", "WanButton11",
         {"insert into Preventions (SNO, CODE, Prevention) values (1, 'A', 'No sugar'), (2, 'B', 'No salt'), (3, 'C', 'No oil')"},
         "select CODE from Preventions order by SNO", "A|C", "Do yu want to delete this Detail?", "2, B, No salt",
         "delete from Preventions where CODE = 'B'", "Prevention B No salt"},
        {"frmPresc", 3, "MSA", "WanButton14",
         {"insert into Advices (SNO, CODE, Advice) values (1, 'A', 'Rest'), (2, 'B', 'Walk daily'), (3, 'C', 'Drink water')"},
         "select CODE from Advices order by SNO", "A|C", "Do yu want to delete this Detail?", "2, B, Walk daily",
         "delete from Advices where CODE = 'B'", "Advice B Walk daily"},
        {"frmTestEntry", 2, "grdTests", "cmdDelete",
         {"insert into TestRepHeading (HID, HeadName) values (1, 'Haematology')",
          "insert into TMain (SNO, CODE, NAME, HID, POP, Price, AccTID) values (1, 'CBC', 'Blood Count', 1, 'No', 500, 120),"
          " (2, 'ESR', 'Sedimentation Rate', 1, 'No', 300, 120), (3, 'HB', 'Haemoglobin', 1, 'No', 200, 120)"},
         "select CODE from TMain order by SNO", "CBC|ESR", "Do you want to delete this test record?", "3, HB, Haemoglobin, No, 200",
         "delete from TMain where CODE = 'HB'", "Test HB Haemoglobin"},
        {"frmStockCard", 1, "grdList", "cmdDelete",
         {"insert into Stock (Code, Name, cmp, PType) values ('A1', 'Amoxil', 7, 1), ('B2', 'Brufen', 7, 1), ('C3', 'Calpol', 7, 1)"},
         "select Code from Stock order by Code", "A1|C3", "Are you sure to delete the selected Item?",
         "2, B2, Brufen, 0, 0, 0, 0, 0, 0, 7, 0, 0",
         "delete from Stock where Code = 'B2'", "Item B2 Brufen"},
        {"frmDictionary", 0, "grdPhrases1", nullptr,
         {"insert into Dictionary (GRP, Phrase) values (1, 'Anaemia'), (1, 'Bacteria'), (1, 'Cyst')"},
         "select Phrase from Dictionary order by Phrase", "Anaemia|Cyst", "do you want to delete the selected phrase?", "Bacteria",
         "delete from Dictionary where Phrase = 'Bacteria'", "Phrase Bacteria"},
    };
    return all;
}

QString storedKeys(const char *sql) {
    QStringList keys;
    db::Result r = conn().query(QString::fromLatin1(sql));
    while (r.next()) keys << r.value(0).toString();
    return keys.join(u'|');
}

}  // namespace

class TestListKeys : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> ws;
    QWidget *screen = nullptr;
    QAbstractItemView *grid = nullptr;

    // The case's screen open on its tab, active, its rows listed; the focus Tabbed onto its list
    // and the middle row chosen with the arrow keys from the row the list makes current.
    void openAndChoose(const ListCase &c) {
        for (const QString &sql : c.seed) conn().execute(sql);
        screen = frame::openScreen(QString::fromLatin1(c.screen));
        QVERIFY(screen);
        screen->show();
        QApplication::setActiveWindow(screen->window());
        QVERIFY(QTest::qWaitForWindowActive(screen->window()));
        if (c.tab >= 0) {
            auto *tabs = screen->findChild<QTabWidget *>();
            QVERIFY(tabs);
            tabs->setCurrentIndex(c.tab);
        }
        grid = testsupport::child<QAbstractItemView>(screen, c.grid);
        QCOMPARE(grid->model()->rowCount(), 3);
        if (!QApplication::focusWidget()) screen->nextInFocusChain()->setFocus(Qt::TabFocusReason);
        QVERIFY2(testsupport::tabTo(grid), "Tab never comes to the list");
        testsupport::pressOnFocus(Qt::Key_Down);
        testsupport::pressOnFocus(Qt::Key_Down);
        testsupport::pressOnFocus(Qt::Key_Up);
        QCOMPARE(frame::chosenRow(grid), 2);
    }

private slots:
    void initTestCase() { testsupport::registerAllModules(); }
    void init() {
        testdb::fresh();
        ws.emplace("DESK-A");
        ws->actAs(7, testsupport::everyRight());
    }
    void cleanup() {
        delete screen;
        screen = nullptr;
        ws.reset();
    }

    void theRowChosenWithTheKeysIsTheOneDeleted_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < cases().size(); ++i) QTest::addRow("%s %s", cases()[i].screen, cases()[i].grid) << i;
    }
    void theRowChosenWithTheKeysIsTheOneDeleted() {
        QFETCH(int, index);
        const ListCase &c = cases()[index];
        openAndChoose(c);
        if (QTest::currentTestFailed()) return;
        if (c.button) {
            testsupport::pressOnFocus(Qt::Key_Tab);
            QVERIFY2(QApplication::focusWidget() != grid, "Tab stays in the list");
            QVERIFY2(testsupport::tabTo(testsupport::child<QWidget>(screen, c.button)), "Tab never comes to the Delete");
            QCOMPARE(frame::chosenRow(grid), 2);
            ws->ui.answers << ui::Answer::Yes;
            testsupport::pressOnFocus(Qt::Key_Space);
        } else {
            ws->ui.answers << ui::Answer::Yes;
            testsupport::pressOnFocus(Qt::Key_Delete);
        }
        QCOMPARE(ws->ui.questions.size(), c.question ? 1 : 0);
        if (c.question) {
            QCOMPARE(ws->ui.questions.last().text, QString::fromLatin1(c.question));
            QCOMPARE(ws->ui.questions.last().detail, QString::fromLatin1(c.row));
            QCOMPARE(ws->ui.questions.last().defaultButton, ui::Answer::No);
        }
        QCOMPARE(storedKeys(c.stored), QString::fromLatin1(c.left));
    }

    void aRowDeletedAtAnotherDeskIsSaidGoneBeforeAnyQuestion_data() { theRowChosenWithTheKeysIsTheOneDeleted_data(); }
    void aRowDeletedAtAnotherDeskIsSaidGoneBeforeAnyQuestion() {
        QFETCH(int, index);
        const ListCase &c = cases()[index];
        openAndChoose(c);
        if (QTest::currentTestFailed()) return;
        testsupport::atOtherDesk([&](db::Connection &other) { return other.execute(QString::fromLatin1(c.gone)); });
        if (c.button) {
            QVERIFY2(testsupport::tabTo(testsupport::child<QWidget>(screen, c.button)), "Tab never comes to the Delete");
            ws->ui.answers << ui::Answer::Yes;
            testsupport::pressOnFocus(Qt::Key_Space);
        } else {
            ws->ui.answers << ui::Answer::Yes;
            testsupport::pressOnFocus(Qt::Key_Delete);
        }
        QCOMPARE(ws->ui.questions.size(), 0);
        QCOMPARE(ws->ui.lastMessage(), QString::fromLatin1(c.goneName) + QStringLiteral(" was deleted at another desk meanwhile, so nothing was deleted."));
        QCOMPARE(storedKeys(c.stored), QString::fromLatin1(c.left));
        // The list shows what stands.
        QCOMPARE(grid->model()->rowCount(), 2);
    }

    void shiftTabLeavesTheListInOneStep_data() { theRowChosenWithTheKeysIsTheOneDeleted_data(); }
    void shiftTabLeavesTheListInOneStep() {
        QFETCH(int, index);
        openAndChoose(cases()[index]);
        if (QTest::currentTestFailed()) return;
        testsupport::pressOnFocus(Qt::Key_Tab, Qt::ShiftModifier);
        QWidget *before = QApplication::focusWidget();
        QVERIFY2(before != grid, "Shift+Tab stays in the list");
        testsupport::pressOnFocus(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(grid));
        QCOMPARE(frame::chosenRow(grid), 2);
    }
};

QTEST_MAIN(TestListKeys)
#include "tst_listkeys.moc"
