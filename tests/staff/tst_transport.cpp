// The transport register as a person uses it: the four saves with their refusals in order,
// numbers taken at the save, rewriting only a row loaded for editing, the deletes and what
// keeps a row, the driver list, the rights, a call of another day, and the three lists printed.
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <optional>

#include "frame/core/session.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/screenopen.h"
#include "platform/db/connection.h"
#include "platform/report/preview.h"
#include "frame/data/recordread.h"
#include "staff/transportstore.h"
#include "staffseed.h"
#include "support/deskrace.h"
#include "support/meanwhile.h"
#include "support/numberboxcases.h"
#include "support/otherdesk.h"
#include "support/pickentry.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/textrows.h"
#include "support/workstation.h"
#include "closescreens.h"
#include "tabbedscreen.h"

using frame::Right;
using staff::TransportList;
using staff::TransportStore;
using stafftest::selectRow;
using testsupport::child;
using testsupport::click;
using testsupport::pickStarting;
using testsupport::type;

namespace {

db::Connection &conn() { return db::mainConnection(); }

// The seeded route and call carry this date. theListsPrinted expects it on paper as 05-Mar-2024
// and one statement further down writes it out as '2024-03-05', so a change of the default moment
// has to reach those texts too.
const QDate today = testsupport::Workstation::defaultMoment().date();

// Drivers are staff type 2 (Nurses in the seeded lists stand in for drivers here); the
// register holds a type, a vehicle, today's route and a call on it.
void seedFleet() {
    stafftest::seedMasters();
    // Employees are numbered in the order they are added and the vehicle below names driver 1, so
    // Karim has to come first. The last argument is the staff type: 2 puts him on the driver list,
    // 1 keeps Dr Sana off it.
    stafftest::addEmployee("Karim Driver", 1, 1, 2);  // EID 1
    stafftest::addEmployee("Dr Sana", 1, 1, 1);       // EID 2
    // The category is stored as the pick list shows it, number first and then the name. This is an
    // update, so it does nothing unless a row with SNO 1 is there already.
    conn().execute("update DefOptions set Valu2 = '2      Nurses' where SNO = 1");
    // The rows hang together: call 1 names route 1 and vehicle 1, route 1 names vehicle 1, vehicle
    // 1 names type 1 and driver 1. Type 2, Van, is named by none of them. The next number is
    // therefore 3 for a type and 2 for a vehicle, a route or a call, which the tests below write
    // out as plain figures.
    conn().execute("insert into VehType (VTID, VTname) values (1, 'Ambulance'), (2, 'Van')");
    conn().execute("insert into Vehicles (VID, VTID, RegNo, VName, DrID) values (1, 1, 'LEA-101', 'Rescue One', 1)");
    conn().execute("insert into ActRouts (RID, Dat, VID, RName) values (1, ?, 1, 'City Loop')", {today});
    conn().execute("insert into Emergency (EmID, Dat, VID, RID, EmName, Details) values (1, ?, 1, 1, 'Road accident', 'Two hurt')",
                   {today});
}

// The tabs are 0 types, 1 vehicles, 2 routes and 3 calls. Many tests cast the same figure to
// TransportList or use it as an index into arrays of widget names, so the tabs, the enum and those
// arrays have to keep one order.
QWidget *openTransport(int tab) { return stafftest::openOnTab(QStringLiteral("frmtransport"), tab); }

// Puts every item of every page on a line of its own, in the order the pages hold them. The line
// breaks matter to the callers: theListsPrinted finds a total by looking for the item that
// directly follows "TOTAL:".
QString printedText(const report::Document &doc) {
    QStringList texts;
    for (const report::Page &page : doc.pages)
        for (const report::Primitive &p : page.items) texts << p.text;
    return texts.join(u'\n');
}

// The table's name is put into the statement's text because a placeholder can stand for a value
// but not for a table.
int count(const char *table) { return conn().scalar(QStringLiteral("select count(*) from %1").arg(QLatin1String(table))).toInt(); }

// What an entry typed on a tab names: a vehicle its type and driver, a route its vehicle, a call
// its vehicle and route.
struct Named {
    // The defaults fit aSaveNamingARowMadeAnewOrRenamedMeanwhile, which passes {} and seeds type
    // 3, vehicle 2 and route 2 beside the driver 1 of seedFleet(). Other callers replace some of
    // them with designated initializers, which must follow the order of these fields to compile.
    qint64 type = 3, driver = 1, vehicle = 2, route = 2;
};

// The entry typed on the tab (1 vehicle, 2 route, 3 call) as a person types it, naming those rows.
void typeEntry(QWidget *w, int tab, const Named &named) {
    // Tab 0 would land in the default branch and fill a call's boxes, so callers type a vehicle
    // type's name themselves. No date is set here: a route or a call keeps the day the screen
    // opened with.
    switch (tab) {
    case 1:
        testsupport::pickCode(w, "Combo2", named.type);
        type(w, "Text4", "LEC-9");
        type(w, "Text5", "Carrier");
        testsupport::pickCode(w, "Combo3", named.driver);
        break;
    case 2:
        testsupport::pickCode(w, "Combo4", named.vehicle);
        type(w, "Text6", "Ring Road");
        break;
    default:
        // The vehicle of a call need not be the one its route runs on:
        // aSaveNamingARowDeletedMeanwhile picks vehicle 3 together with route 2, which is seeded
        // on vehicle 1.
        testsupport::pickCode(w, "Combo5", named.vehicle);
        testsupport::pickCode(w, "Combo6", named.route);
        type(w, "Text10", "Fall");
        child<QPlainTextEdit>(w, "Text9")->setPlainText("Hip");
        break;
    }
}

}  // namespace

// Drives the transport screen through its widgets, found by object name, and checks the outcome in
// the tables with plain SQL. A test seeds its rows, opens the screen on a tab, then types, picks
// and clicks. The workstation's ui stands in for the message boxes: it keeps the messages and
// questions shown and takes its replies from the answers queued before the click. Other desks are
// played by a second connection or by statements run directly on the tables, so the open screen is
// not told of them.
class TestTransport : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> ws;

    // Turns rights on and leaves the others as they are. A test that needs a right missing clears
    // it itself before it opens the screen, and init() grants it again for the next one.
    void grant(std::initializer_list<Right> rights) {
        for (Right r : rights) frame::session().rightFlags.set(r, true);
    }

private slots:
    // Qt Test runs this before each test function and before each row of a data-driven one, so the
    // row numbers the tests expect do not depend on what ran earlier. AccountsDelete is among the
    // rights because the vehicle's CmdDel follows it and not TransportDelete.
    void init() {
        testdb::fresh();
        ws.emplace(QStringLiteral("DESK-A"));
        grant({Right::TransportView, Right::TransportSave, Right::TransportEdit, Right::TransportDelete, Right::TransportReport,
               Right::AccountsDelete});
    }
    // Qt Test calls this after a failed test as well. A failed QCOMPARE returns from the test at
    // once, so the tests leave the closing of their screens to this method.
    void cleanup() {
        ws.reset();
        stafftest::closeScreens();
    }

    // Each save with every box empty, then filled one box at a time: the refusals come in the
    // screen's order with their titles, nothing is written until the last box is filled, and
    // the row gets the number the key box showed.
    void refusalsInOrderThenTheRow_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("keyBox");
        QTest::addColumn<QString>("save");
        QTest::addColumn<QStringList>("steps");  // refusal text | title | box | what fills it
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("row");        // the written row after the key
        // The name is typed with two blanks on either side, while the row read back has to be
        // plain "Rickshaw". The vehicle's name and the call's details are entered with outer
        // blanks too and expected without them.
        QTest::newRow("type") << 0 << "Text1" << "WB2"
                              << QStringList{"Enter Type name please.|Name?|Text2|type:  Rickshaw  "} << "VehType"
                              << "select VTname from VehType where VTID = ?";
        QTest::newRow("vehicle") << 1 << "Text3" << "CmdSave"
                                 << QStringList{"Enter a valid Vehicle Type, Please.|Type|Combo2|pick:2",
                                                "Enter a valid Registration Number, Please.|Reg #|Text4|type:LEB-7",
                                                "Enter vehicle Name, Please.|Name|Text5|type: Carrier ",
                                                "Select Driver name, Please.|Driver |Combo3|pick:1"}
                                 << "Vehicles" << "select VTID, RegNo, VName, DrID from Vehicles where VID = ?";
        QTest::newRow("route") << 2 << "Text7" << "WB6"
                               << QStringList{"Enter a valid Vehicle  Please.|Vehicle|Combo4|pick:1",
                                              "Enter Active Rout Name, Please.|Rout Name|Text6|type:Hill Side"}
                               << "ActRouts" << "select RName, VID from ActRouts where RID = ?";
        // The apostrophe in O'Neil has to come back from the table as typed; pasted unescaped into
        // the text of an SQL statement it would end the string there.
        QTest::newRow("emergency") << 3 << "Text8" << "WB12"
                                   << QStringList{"Enter a valid Vehicle  Please.|Vehicle|Combo5|pick:1",
                                                  "Enter a valid Rout Name  Please.|Rout|Combo6|pick:1",
                                                  "Enter Emergency name, Please.|Name|Text10|type:Fall",
                                                  "Enter Details, Please.|Details|Text9|text: Hip, O'Neil ward "}
                                   << "Emergency" << "select EmName, Details, VID, RID from Emergency where EmID = ?";
    }
    void refusalsInOrderThenTheRow() {
        QFETCH(int, tab);
        QFETCH(QString, keyBox);
        QFETCH(QString, save);
        QFETCH(QStringList, steps);
        QFETCH(QString, table);
        QFETCH(QString, row);
        seedFleet();
        // Leaves the call tab with an empty table, so its first number is 1. The other tables keep
        // their rows, since the steps pick vehicle 1, route 1, type 2 and driver 1 from them.
        conn().execute("delete from Emergency");
        QWidget *w = openTransport(tab);
        // An empty list shows no entry, as a list without rows does.
        for (const char *list : {"Combo2", "Combo3", "Combo4", "Combo5", "Combo6"}) child<QComboBox>(w, list)->setCurrentIndex(-1);
        const int before = count(table.toLatin1());
        // The number offered before anything is typed: 3 for a type, 2 for a vehicle or a route, 1
        // for a call. After the save the box must still show it, and the written row is looked up
        // by it.
        const QString expected = child<QLineEdit>(w, keyBox)->text();
        for (const QString &step : steps) {
            // Gives the refusal, the title, the box and the filling, so none of these may hold a
            // bar itself. split() trims nothing: the title "Driver " keeps its last blank and is
            // compared with it.
            const QStringList parts = step.split(u'|');
            // Save is clicked before the step's box is filled, so the refusal is the one for this
            // box with all earlier ones filled. On the vehicle tab the second click comes with
            // type 2 picked and the registration number still empty, and has to ask for that
            // number.
            click(w, save);
            QCOMPARE(ws->ui.lastMessage(), parts.at(0));
            QCOMPARE(ws->ui.messages.last().title, parts.at(1));
            QCOMPARE(ws->ui.messages.last().icon, ui::Icon::Critical);
            // focusWidget() gives the child of the screen that last took the focus, even when the
            // window is not the active one. It is null when none did; the empty name then fails
            // the comparison instead of crashing the test.
            QCOMPARE(w->focusWidget() ? w->focusWidget()->objectName() : QString(), parts.at(2));
            QCOMPARE(count(table.toLatin1()), before);
            const QString fill = parts.at(3);
            // The prefixes "type:", "pick:" and "text:" are five characters long, which is what
            // mid(5) cuts off. A new kind of filling needs a prefix of the same length, or its own
            // branch.
            if (fill.startsWith("type:")) type(w, parts.at(2), fill.mid(5));
            else if (fill.startsWith("pick:")) pickStarting(w, parts.at(2), fill.mid(5));
            else child<QPlainTextEdit>(w, parts.at(2))->setPlainText(fill.mid(5));
        }
        // The refusals above are still in the list of messages, so a save without complaint shows
        // as an unchanged count and not as an empty list.
        const int messages = int(ws->ui.messages.size());
        click(w, save);
        QCOMPARE(int(ws->ui.messages.size()), messages);
        QCOMPARE(count(table.toLatin1()), before + 1);
        QCOMPARE(child<QLineEdit>(w, keyBox)->text(), expected);
        const QStringList written = testsupport::textRows({row, {expected.toLongLong()}});
        QCOMPARE(written.size(), 1);
        // One expected row per tab, in tab order, with the columns joined by bars as the row's
        // query selects them. For the vehicle, 2|LEB-7|Carrier|1 is the type picked, the two texts
        // typed and the driver picked.
        const QStringList wanted{{"Rickshaw"}, {"2|LEB-7|Carrier|1"}, {"Hill Side|1"}, {"Fall|Hip, O'Neil ward|1|1"}};
        QCOMPARE(written.first(), wanted.at(tab));
    }

    // On an empty table the first number is 1; two desks expecting the same number each keep
    // their own row.
    void numbersAreTakenAtTheSave_data() {
        QTest::addColumn<int>("list");
        QTest::newRow("type") << int(TransportList::VehicleType);
        QTest::newRow("vehicle") << int(TransportList::Vehicle);
        QTest::newRow("route") << int(TransportList::Route);
        QTest::newRow("emergency") << int(TransportList::Emergency);
    }
    void numbersAreTakenAtTheSave() {
        QFETCH(int, list);
        stafftest::seedMasters();
        stafftest::addEmployee("Karim Driver", 1, 1, 2);
        db::Connection second(QStringLiteral("second desk"));
        testdb::open(second);
        TransportStore deskA, deskB(second);
        const TransportList l = TransportList(list);
        // What the entries name exists first: a type 9, vehicle 9, route 9.
        conn().execute("insert into VehType (VTID, VTname) values (9, 'Bus')");
        conn().execute("insert into Vehicles (VID, VTID, RegNo, VName, DrID) values (9, 9, 'R', 'Nine', 1)");
        conn().execute("insert into ActRouts (RID, Dat, VID, RName) values (9, ?, 9, 'Nine')", {today});
        // Both arrays are indexed by the TransportList value, so they have to follow the order of
        // that enum.
        const char *tables[] = {"VehType", "Vehicles", "ActRouts", "Emergency"};
        const char *keys[] = {"VTID", "VID", "RID", "EmID"};
        // Removes row 9 from the table under test, which leaves it empty and its first number 1.
        // The rows 9 in the other tables stay, as the entries below name them.
        conn().execute(QStringLiteral("delete from %1 where %2 = 9").arg(tables[list], keys[list]));
        QCOMPARE(deskA.expectedNumber(l), 1);
        QCOMPARE(deskB.expectedNumber(l), 1);
        // Filled by position, so the values depend on the field order of TransportEntry. The id 0
        // leaves the number to the save: both desks were told to expect 1, yet the first save gets
        // 1 and the second 2. The same two entries serve all four lists.
        staff::TransportEntry a{0, "First", 9, "REG-1", 1, today, 9, 9, "Details A"};
        staff::TransportEntry b{0, "Second", 9, "REG-2", 1, today, 9, 9, "Details B"};
        const staff::TransportSaved savedA = deskA.save(l, a);
        const staff::TransportSaved savedB = deskB.save(l, b);
        QVERIFY(!savedA.refusal && !savedB.refusal);
        QCOMPARE(savedA.id, 1);
        QCOMPARE(savedB.id, 2);
        QCOMPARE(count(tables[list]), 2);
    }

    // A row is rewritten only when its edit button (or a double-click) loaded it.
    void onlyALoadedRowIsRewritten() {
        seedFleet();
        QWidget *w = openTransport(0);
        auto *grid = child<frame::FlexGrid>(w, "MSTY");
        // selectRow() takes the column that holds the key and then the key, so this selects the
        // row with 2 in column 1, the Van.
        selectRow(grid, 1, 2);
        click(w, "WB4");
        QCOMPARE(child<QLineEdit>(w, "Text1")->text(), QString("2"));
        QCOMPARE(child<QLineEdit>(w, "Text2")->text(), QString("Van"));
        type(w, "Text2", "Mini Van");
        click(w, "WB2");
        QCOMPARE(testsupport::textRows({"select VTID, VTname from VehType order by VTID", {}}),
                 QStringList({"1|Ambulance", "2|Mini Van"}));
        // After Clear the same name is a new type.
        click(w, "WB3");
        // Clear ends the editing of row 2 and the box offers the next free number. If row 2 were
        // still held as loaded, the save below would rewrite it and the count would stay at 2.
        QCOMPARE(child<QLineEdit>(w, "Text1")->text(), QString("3"));
        type(w, "Text2", "Mini Van");
        click(w, "WB2");
        // Types 2 and 3 now both read "Mini Van": a name already in the table does not keep a new
        // type out.
        QCOMPARE(count("VehType"), 3);
    }

    // Without the edit right neither the button nor a double-click loads a row, and a second
    // save adds a row instead of rewriting the first.
    void withoutTheEditRightNothingIsRewritten() {
        seedFleet();
        frame::session().rightFlags.set(Right::TransportEdit, false);
        QWidget *w = openTransport(1);
        QVERIFY(!child<QPushButton>(w, "CmdEdit")->isEnabled());
        auto *grid = child<frame::FlexGrid>(w, "MSVN");
        selectRow(grid, 3, 1);
        // Emits the grid's own signal, so the screen's handler runs as on a real double-click
        // although the edit button is disabled. Row() counts the heading line and the signal does
        // not, hence the minus one. The key box must go on showing 2, the next number, and not the
        // 1 of the row clicked.
        emit grid->cellDoubleClicked(grid->Row() - 1, 1);
        QCOMPARE(child<QLineEdit>(w, "Text3")->text(), QString("2"));
        QVERIFY(child<QLineEdit>(w, "Text5")->text().isEmpty());
        pickStarting(w, "Combo2", "1");
        type(w, "Text4", "LEC-9");
        type(w, "Text5", "Rescue Two");
        click(w, "CmdSave");
        // With the edit right the key box keeps the number just saved, as
        // refusalsInOrderThenTheRow checks. Without it the box moves on to 3, so the second click
        // stores the same entry once more as row 3 and leaves row 2 alone.
        QCOMPARE(child<QLineEdit>(w, "Text3")->text(), QString("3"));
        click(w, "CmdSave");
        QCOMPARE(testsupport::textRows({"select VID, VName from Vehicles order by VID", {}}),
                 QStringList({"1|Rescue One", "2|Rescue Two", "3|Rescue Two"}));
    }

    void deleteRefusals_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("keyColumn");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("refusal");  // "" when the row always goes
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("prepare");  // statements run first, split by ";"
        QTest::addColumn<QString>("freeing");  // statements that free it
        QTest::addColumn<bool>("asks");
        // Deleting a type asks no question, so asks is false: once the vehicles are gone a single
        // click removes it. The freeing statements go from the call up to the vehicle, the naming
        // rows before the rows they name. The two blanks in "V. Type  is" belong to the text
        // compared.
        QTest::newRow("type of a vehicle") << 0 << "MSTY" << 1 << "WB5" << "V. Type  is in use. Cannot delete it." << "Type" << "Text2"
                                           << "" << "delete from Emergency;delete from ActRouts;delete from Vehicles" << false;
        // Seeded vehicle 1 is named by both a route and a call. Deleting the call first leaves the
        // route as the one thing that keeps the vehicle; the next data row does the reverse. A
        // delete that looked at one of the two tables alone would fail one of these rows.
        QTest::newRow("vehicle of a route only") << 1 << "MSVN" << 3 << "CmdDel" << "Vehicle ID is in use. Cannot delete it." << "ID"
                                                 << "Text4" << "delete from Emergency" << "delete from ActRouts" << true;
        QTest::newRow("vehicle of a call only") << 1 << "MSVN" << 3 << "CmdDel" << "Vehicle ID is in use. Cannot delete it." << "ID"
                                                << "Text4" << "delete from ActRouts" << "delete from Emergency" << true;
        QTest::newRow("route of a call") << 2 << "MSAR" << 1 << "WB7" << "Rout is in use. Cannot delete it." << "Rout" << "Combo4"
                                         << "" << "delete from Emergency" << true;
        // No record names a call, so nothing refuses its delete. The empty refusal skips the first
        // half of the test.
        QTest::newRow("call") << 3 << "MSEm" << 1 << "WB13" << "" << "" << "" << "" << "" << true;
    }
    // Deletes the same row twice over. While something names it, the click must be refused and the
    // row stay; after the freeing statements the click goes through, first answered No and then
    // Yes where the list asks.
    void deleteRefusals() {
        QFETCH(int, tab);
        QFETCH(QString, grid);
        QFETCH(int, keyColumn);
        QFETCH(QString, button);
        QFETCH(QString, refusal);
        QFETCH(QString, title);
        QFETCH(QString, focus);
        QFETCH(QString, prepare);
        QFETCH(QString, freeing);
        QFETCH(bool, asks);
        seedFleet();
        for (const QString &statement : prepare.split(u';', Qt::SkipEmptyParts)) conn().execute(statement);
        // Each piece completes "select count(*) from", so the query counts the one row under test,
        // 1 while it stands and 0 once it is gone.
        const char *tables[] = {"VehType where VTID = 1", "Vehicles where VID = 1", "ActRouts where RID = 1", "Emergency where EmID = 1"};
        const QString rows = QStringLiteral("select count(*) from %1").arg(tables[tab]);
        QWidget *w = openTransport(tab);
        auto *list = child<frame::FlexGrid>(w, grid);
        if (!refusal.isEmpty()) {
            selectRow(list, keyColumn, 1);
            click(w, button);
            QCOMPARE(ws->ui.lastMessage(), refusal);
            QCOMPARE(ws->ui.messages.last().title, title);
            QCOMPARE(ws->ui.messages.last().icon, ui::Icon::Critical);
            QCOMPARE(w->focusWidget() ? w->focusWidget()->objectName() : QString(), focus);
            // A row in use is refused before the question: nobody is asked to confirm a delete
            // that cannot happen.
            QVERIFY(ws->ui.questions.isEmpty());
            QCOMPARE(conn().scalar(rows).toInt(), 1);
            // The naming rows go while the screen stays open, so the next click succeeds only if
            // the delete looks at the tables again and does not rely on the refusal it gave
            // before.
            for (const QString &statement : freeing.split(u';', Qt::SkipEmptyParts)) conn().execute(statement);
        }
        selectRow(list, keyColumn, 1);
        if (asks) {
            // Answers are queued before the click that brings up the question. No has to leave the
            // row in place, and the Yes queued below is for the second click.
            ws->ui.answers << ui::Answer::No;
            click(w, button);
            QCOMPARE(ws->ui.questions.size(), 1);
            QCOMPARE(ws->ui.questions.last().text, QString("Do you want to delete this record?"));
            QCOMPARE(ws->ui.questions.last().title, QString("Delete"));
            // With No as the default button, a hasty Enter on the question keeps the record.
            QCOMPARE(ws->ui.questions.last().defaultButton, ui::Answer::No);
            QCOMPARE(conn().scalar(rows).toInt(), 1);
            ws->ui.answers << ui::Answer::Yes;
        }
        click(w, button);
        // Questions are counted over the whole test: one for No and one for Yes make 2, and a
        // vehicle type, which is not asked about, makes 0.
        QCOMPARE(int(ws->ui.questions.size()), asks ? 2 : 0);
        QCOMPARE(conn().scalar(rows).toInt(), 0);
    }

    // The row Delete asks about is deleted at another desk while the question waits: Yes
    // removes nothing and says so.
    void aRowDeletedWhileAskedIsSaidToBeGone_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("keyColumn");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("freeing");  // what names the row, deleted first, statements split by ";"
        QTest::addColumn<QString>("says");
        // The naming rows are deleted up front so that the delete gets as far as its question.
        // Vehicle types have no row here because their delete asks none.
        QTest::newRow("vehicle") << 1 << "MSVN" << 3 << "CmdDel" << "delete from Emergency;delete from ActRouts"
                                 << "Vehicle 1 Rescue One was deleted at another desk meanwhile, so nothing was deleted.";
        QTest::newRow("route") << 2 << "MSAR" << 1 << "WB7" << "delete from Emergency"
                               << "Route 1 City Loop was deleted at another desk meanwhile, so nothing was deleted.";
        QTest::newRow("call") << 3 << "MSEm" << 1 << "WB13" << ""
                              << "Emergency call 1 Road accident was deleted at another desk meanwhile, so nothing was deleted.";
    }
    void aRowDeletedWhileAskedIsSaidToBeGone() {
        QFETCH(int, tab);
        QFETCH(QString, grid);
        QFETCH(int, keyColumn);
        QFETCH(QString, button);
        QFETCH(QString, freeing);
        QFETCH(QString, says);
        seedFleet();
        for (const QString &statement : freeing.split(u';', Qt::SkipEmptyParts)) conn().execute(statement);
        QWidget *w = openTransport(tab);
        selectRow(child<frame::FlexGrid>(w, grid), keyColumn, 1);
        {
            // The block keeps the hook in place for this one click. While the question waits, the
            // lambda deletes row 1 over another desk's connection, and its QVERIFY makes sure that
            // delete really took place; otherwise the message below would prove nothing.
            testsupport::WhileAsked asked(ws->ui, [tab] {
                QVERIFY(testsupport::atOtherDesk([&](db::Connection &c) { return TransportStore(c).remove(TransportList(tab), 1, frame::Shown::typedAlone()).removed; }));
            });
            click(w, button);
        }
        QCOMPARE(ws->ui.questions.size(), 1);
        // The message gives the number and name of a row that is no longer in the table when the
        // delete is carried out, such as Vehicle 1 Rescue One.
        QCOMPARE(ws->ui.lastMessage(), says);
    }

    // The drivers are the staff of the saved category, or of the first staff type when none is
    // saved; saving another category changes the list at the next opening.
    void theDriversFollowTheSavedCategory() {
        seedFleet();
        // With no category saved the list falls back to staff type 1, so it holds Dr Sana, and
        // Karim, who is type 2, is missing.
        conn().execute("update DefOptions set Valu2 = null where SNO = 1");
        QWidget *w = openTransport(1);
        auto entries = [](QComboBox *list) {
            QStringList texts;
            for (int k = 0; k < list->count(); ++k) texts << list->itemText(k);
            return texts;
        };
        QCOMPARE(entries(child<QComboBox>(w, "Combo3")), QStringList("2      Dr Sana"));
        // Combo1 and its save button WB1 are used from the first tab, so the test goes there
        // before it picks.
        child<QTabWidget>(w, "SST")->setCurrentIndex(0);
        pickStarting(w, "Combo1", "2");
        click(w, "WB1");
        QCOMPARE(conn().scalar("select Valu2 from DefOptions where SNO = 1").toString(), QString("2      Nurses"));
        // The category is in the table by now, but the open screen keeps the list it was opened
        // with.
        QCOMPARE(entries(child<QComboBox>(w, "Combo3")), QStringList("2      Dr Sana"));
        // The driver list follows the new category at an opening, so the old screen is deleted and
        // another one opened.
        delete w;
        w = openTransport(1);
        QCOMPARE(child<QComboBox>(w, "Combo1")->currentText(), QString("2      Nurses"));
        QCOMPARE(entries(child<QComboBox>(w, "Combo3")), QStringList("1      Karim Driver"));
        // A category without staff leaves nobody to pick.
        conn().execute("update DefOptions set Valu2 = '3      Clerks' where SNO = 1");
        delete w;
        w = openTransport(1);
        QCOMPARE(child<QComboBox>(w, "Combo3")->count(), 0);
        pickStarting(w, "Combo2", "1");
        type(w, "Text4", "LEC-9");
        type(w, "Text5", "Rescue Two");
        // Type, number and name are filled, so the missing driver is the one thing left to refuse.
        // The count below stays at the seeded vehicle.
        click(w, "CmdSave");
        QCOMPARE(ws->ui.lastMessage(), QString("Select Driver name, Please."));
        QCOMPARE(count("Vehicles"), 1);
    }

    // The buttons follow the rights; the vehicle delete follows the accounts' delete right.
    void theButtonsFollowTheRights_data() {
        QTest::addColumn<int>("right");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("save") << int(Right::TransportSave) << QStringList{"WB1", "WB2", "CmdSave", "WB6", "WB12"};
        QTest::newRow("edit") << int(Right::TransportEdit) << QStringList{"WB4", "CmdEdit", "WB11", "WB17"};
        QTest::newRow("delete") << int(Right::TransportDelete) << QStringList{"WB5", "WB7", "WB13"};
        QTest::newRow("accounts delete") << int(Right::AccountsDelete) << QStringList{"CmdDel"};
        QTest::newRow("report") << int(Right::TransportReport) << QStringList{"CmdRep", "WB9", "WB15"};
    }
    void theButtonsFollowTheRights() {
        QFETCH(int, right);
        QFETCH(QStringList, buttons);
        frame::session().rightFlags.set(Right(right), false);
        QWidget *w = openTransport(0);
        // Walks through the buttons of all four tabs, not just those of the right taken away, so a
        // right that switches off one button too many fails as well. WB3, CmdClear, WB8, WB14,
        // CmdClose and WanButton1 stand in no data row and must stay enabled throughout. A button
        // added to the screen is checked here once its name is added.
        for (const QString &name : {"WB1", "WB2", "WB4", "WB5", "CmdSave", "CmdEdit", "CmdDel", "CmdRep", "WB6", "WB7", "WB9", "WB11",
                                    "WB12", "WB13", "WB15", "WB17", "WB3", "CmdClear", "WB8", "WB14", "CmdClose", "WanButton1"})
            QCOMPARE(child<QPushButton>(w, name)->isEnabled(), !buttons.contains(name));
    }

    // A call of another day is tied to that day's route and listed under its own day.
    void aCallOfAnotherDay() {
        seedFleet();
        const QDate yesterday = today.addDays(-1);
        conn().execute("insert into ActRouts (RID, Dat, VID, RName) values (2, ?, 1, 'Night Run')", {yesterday});
        QWidget *w = openTransport(3);
        auto *routes = child<QComboBox>(w, "Combo6");
        QCOMPARE(routes->count(), 1);
        QCOMPARE(routes->itemText(0), QString("1      City Loop"));
        // A new date in the call's own date box reads the route list again for that day: City Loop
        // goes and Night Run comes, so a call cannot be tied to a route of a different day by
        // picking.
        child<QDateEdit>(w, "DTPE")->setDate(yesterday);
        QCOMPARE(routes->count(), 1);
        QCOMPARE(routes->itemText(0), QString("2      Night Run"));
        pickStarting(w, "Combo5", "1");
        type(w, "Text10", "Burns");
        child<QPlainTextEdit>(w, "Text9")->setPlainText("Kitchen fire");
        click(w, "WB12");
        QCOMPARE(testsupport::textRows({"select EmID, RID, EmName from Emergency where Dat = ?", {yesterday}}),
                 QStringList("2|2|Burns"));
        auto *grid = child<frame::FlexGrid>(w, "MSEm");
        // Rows() counts the heading, so 2 means one call. The grid goes by its own date box, DTP3,
        // and not by the DTPE of the entry, which is why the call just saved for yesterday is not
        // in it yet.
        QCOMPARE(grid->Rows(), 2);  // today's call only
        child<QDateEdit>(w, "DTP3")->setDate(yesterday);
        QCOMPARE(grid->Rows(), 2);
        // The number of rows is 2 for either day, so the name in the grid is what shows that the
        // list changed over to yesterday's call.
        QCOMPARE(grid->TextMatrix(1, 5), QString("Burns"));
        // Its edit brings back its day and its route, once the boxes are set to today again.
        child<QDateEdit>(w, "DTPE")->setDate(today);
        // Moving the date back picks today's route by itself. The entry now differs from the
        // stored call in both day and route, so the checks after the edit button pass only if it
        // sets both.
        QCOMPARE(routes->currentText(), QString("1      City Loop"));
        selectRow(grid, 1, 2);
        click(w, "WB17");
        QCOMPARE(child<QDateEdit>(w, "DTPE")->date(), yesterday);
        QCOMPARE(routes->currentText(), QString("2      Night Run"));
        QCOMPARE(child<QPlainTextEdit>(w, "Text9")->toPlainText(), QString("Kitchen fire"));
    }

    // A vehicle whose driver is gone drops out of the lists but stays to be picked.
    // Another desk deletes a row the open screen still offers: the save naming it writes
    // nothing, says which row went, and reads its lists again, which no longer offer it.
    void aSaveNamingARowDeletedMeanwhile_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("save");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("deleted");  // run by the other desk once the screen is open
        QTest::addColumn<QString>("list");     // the pick list of the deleted row
        QTest::addColumn<int>("code");         // the deleted row's number
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("again");    // saving once more, with nothing picked in its place
        // Airport Route (2), Van 2 (2), Van 3 (3) with its driver Bashir (3), the type Bus (3):
        // no record names them, so the other desk's deletes go through.
        const QString tail = QStringLiteral(" was deleted at another desk meanwhile. Nothing was saved: pick it again, please.");
        // When the row is simply gone, the refusal names it by kind and number, "Route 2", without
        // its name. The title and the focus are those of the ordinary refusal for that box.
        QTest::newRow("a call on a deleted route") << 3 << "WB12" << "Emergency" << "delete from ActRouts where RID = 2" << "Combo6" << 2
                                                   << "Route 2" + tail << "Rout" << "Enter a valid Rout Name  Please.";
        QTest::newRow("a call of a deleted vehicle") << 3 << "WB12" << "Emergency" << "delete from Vehicles where VID = 3" << "Combo5" << 3
                                                     << "Vehicle 3" + tail << "Vehicle" << "Enter a valid Vehicle  Please.";
        QTest::newRow("a route of a deleted vehicle") << 2 << "WB6" << "ActRouts" << "delete from Vehicles where VID = 2" << "Combo4" << 2
                                                      << "Vehicle 2" + tail << "Vehicle" << "Enter a valid Vehicle  Please.";
        QTest::newRow("a vehicle of a deleted driver") << 1 << "CmdSave" << "Vehicles" << "delete from Staff where EID = 3" << "Combo3" << 3
                                                       << "Driver 3" + tail << "Driver " << "Select Driver name, Please.";
        QTest::newRow("a vehicle of a deleted type") << 1 << "CmdSave" << "Vehicles" << "delete from VehType where VTID = 3" << "Combo2" << 3
                                                     << "Vehicle type 3" + tail << "Type" << "Enter a valid Vehicle Type, Please.";
    }
    void aSaveNamingARowDeletedMeanwhile() {
        QFETCH(int, tab);
        QFETCH(QString, save);
        QFETCH(QString, table);
        QFETCH(QString, deleted);
        QFETCH(QString, list);
        QFETCH(int, code);
        QFETCH(QString, refusal);
        QFETCH(QString, title);
        QFETCH(QString, again);
        seedFleet();
        stafftest::addEmployee("Bashir Driver", 1, 1, 2);  // EID 3
        conn().execute("insert into Vehicles (VID, VTID, RegNo, VName, DrID) values (2, 2, 'LEA-202', 'Van 2', 1), (3, 2, 'LEA-303', 'Van 3', 3)");
        // The route runs on vehicle 1, which leaves vehicles 2 and 3 without a route or a call
        // that names them.
        conn().execute("insert into ActRouts (RID, Dat, VID, RName) values (2, ?, 1, 'Airport Route')", {today});
        conn().execute("insert into VehType (VTID, VTname) values (3, 'Bus')");
        QWidget *w = openTransport(tab);
        // The entry as typed while the rows were there.
        typeEntry(w, tab, {.driver = 3, .vehicle = tab == 2 ? 2 : 3});
        // The deleted row is in a different table from the one saved to, in all five data rows, so
        // this picture of the table must hold unchanged to the end of the test.
        const QStringList before = testsupport::textRows({"select * from " + table, {}});
        // Goes to the table directly, so the lists on the open screen still offer the row and the
        // entry still names it.
        conn().execute(deleted);

        click(w, save);
        QCOMPARE(ws->ui.lastMessage(), refusal);
        QCOMPARE(ws->ui.messages.last().title, title);
        QCOMPARE(ws->ui.messages.last().icon, ui::Icon::Critical);
        QCOMPARE(testsupport::textRows({"select * from " + table, {}}), before);
        QCOMPARE(w->focusWidget() ? w->focusWidget()->objectName() : QString(), list);
        // The lists were read again: the deleted row is offered no more and nothing is picked in
        // its place; the other lists keep what was picked.
        auto *offered = child<QComboBox>(w, list);
        QCOMPARE(offered->currentIndex(), -1);
        for (int k = 0; k < offered->count(); ++k) QVERIFY(frame::ComboCode(offered->itemText(k)) != code);
        // Where the route went, vehicle 3 is still picked; where the vehicle went, route 2 is;
        // where the driver went, type 3 is. The user has one box to fill again and not the whole
        // entry.
        if (list == "Combo6") QCOMPARE(frame::ComboCode(child<QComboBox>(w, "Combo5")->currentText()), qint64(3));
        if (list == "Combo5") QCOMPARE(frame::ComboCode(child<QComboBox>(w, "Combo6")->currentText()), qint64(2));
        if (list == "Combo3") QCOMPARE(frame::ComboCode(child<QComboBox>(w, "Combo2")->currentText()), qint64(3));
        // With nothing picked in the list, the second save meets the ordinary refusal for an empty
        // box. Had the screen quietly moved to another entry when it read the list again, this
        // click would store a row the user did not choose.
        click(w, save);
        QCOMPARE(ws->ui.lastMessage(), again);
        QCOMPARE(testsupport::textRows({"select * from " + table, {}}), before);
    }

    // A delete of a vehicle and a route saved on it at the same moment: whichever comes first,
    // the vehicle is not deleted from under the route.
    void aDeleteWaitsForASaveNamingTheRow() {
        seedFleet();
        conn().execute("insert into Vehicles (VID, VTID, RegNo, VName, DrID) values (2, 2, 'LEA-202', 'Van 2', 1)");
        staff::TransportEntry route;
        route.vehicle = 2;
        route.date = today;
        route.name = "Ring Road";
        staff::TransportRemoved removed;
        // The first function saves route "Ring Road" on vehicle 2 and the second deletes that
        // vehicle from the other desk. The result tells whether the second had to wait for the
        // first. Having waited, the delete finds the new route and is refused; a delete that did
        // not wait could look before the route was there and take the vehicle away.
        const bool waited = testsupport::raceTwoDesks([&] { QVERIFY(!TransportStore().save(TransportList::Route, route).refusal); },
                                                      [&](db::Connection &c) { removed = TransportStore(c).remove(TransportList::Vehicle, 2, frame::Shown::typedAlone()); });
        QVERIFY(waited);
        // Checked on its own first, because the next line reads through it and there is no text to
        // read when the delete was not refused.
        QVERIFY(removed.refusal);
        QCOMPARE(removed.refusal->text, QString("Vehicle ID is in use. Cannot delete it."));
        QCOMPARE(conn().scalar("select count(*) from Vehicles where VID = 2").toInt(), 1);
    }

    // A row loaded for editing here; another desk renames it, or deletes it; this desk then
    // types another name and saves: nothing is written over the other desk's, nor added again.
    void aLoadedRowChangedOrDeletedMeanwhile_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("names");  // the table's names afterwards
        QTest::addColumn<QString>("shown");  // the key box and the name box afterwards
        // After a rename the boxes change to the stored row, so "Typed" gives way to "Renamed" and
        // the message asks for the changes again. After a delete, as in the next data row, there
        // is nothing stored to show: the number and the typed name stay in the boxes.
        QTest::newRow("a type renamed") << 0 << qint64(2) << false
                                        << "Vehicle type 2 Van was changed at another desk since it was shown (Type Name). It is shown as stored now: repeat the changes."
                                        << "Ambulance,Renamed" << "2|Renamed";
        QTest::newRow("a vehicle deleted") << 1 << qint64(2) << true << "Vehicle 2 Van 2 was deleted at another desk since it was shown. Nothing was saved."
                                           << "Rescue One" << "2|Typed";
        QTest::newRow("a route renamed") << 2 << qint64(1) << false
                                         << "Route 1 City Loop was changed at another desk since it was shown (Rout Name). It is shown as stored now: repeat the changes."
                                         << "Renamed" << "1|Renamed";
        // The one seeded call is the one deleted, so the table ends up empty and the joined names
        // are an empty text.
        QTest::newRow("a call deleted") << 3 << qint64(1) << true << "Emergency call 1 Road accident was deleted at another desk since it was shown. Nothing was saved."
                                        << "" << "1|Typed";
    }
    void aLoadedRowChangedOrDeletedMeanwhile() {
        QFETCH(int, tab);
        QFETCH(qint64, id);
        QFETCH(bool, deleted);
        QFETCH(QString, message);
        QFETCH(QString, names);
        QFETCH(QString, shown);
        seedFleet();
        conn().execute("insert into Vehicles (VID, VTID, RegNo, VName, DrID) values (2, 2, 'LEA-202', 'Van 2', 1)");
        const char *grids[] = {"MSTY", "MSVN", "MSAR", "MSEm"};
        // The key is in column 1 of the grids except for the vehicles, where it is in column 3.
        const int keyColumns[] = {1, 3, 1, 1};
        const char *edits[] = {"WB4", "CmdEdit", "WB11", "WB17"};
        const char *saves[] = {"WB2", "CmdSave", "WB6", "WB12"};
        const char *keyBoxes[] = {"Text1", "Text3", "Text7", "Text8"};
        const char *nameBoxes[] = {"Text2", "Text5", "Text6", "Text10"};
        const char *namesOf[] = {"select VTname from VehType order by VTID", "select VName from Vehicles order by VID",
                                 "select RName from ActRouts order by RID", "select EmName from Emergency order by EmID"};
        QWidget *w = openTransport(tab);
        selectRow(child<frame::FlexGrid>(w, grids[tab]), keyColumns[tab], id);
        click(w, edits[tab]);
        // Makes sure the row was loaded before the other desk touches it; the save below is to be
        // judged against that earlier reading.
        QCOMPARE(child<QLineEdit>(w, keyBoxes[tab])->text(), QString::number(id));

        db::Connection second(QStringLiteral("second desk"));
        testdb::open(second);
        TransportStore otherDesk(second);
        const TransportList list = TransportList(tab);
        if (deleted) {
            QVERIFY(otherDesk.remove(list, id, frame::Shown::typedAlone()).removed);
        } else {
            staff::TransportEntry there = *otherDesk.load(list, id);
            // Gives the other desk its own reading of the row, taken over its own connection just
            // before it renames it. Its save therefore rests on the current state of the row and
            // goes through, while the reading held by the open screen is now out of date.
            there.read = frame::RecordRead::of(otherDesk.record(list, id), second);
            there.name = QStringLiteral("Renamed");
            QVERIFY(!otherDesk.save(list, there).refusal);
        }
        // The name is typed after the other desk is done, so both desks have changed the same
        // field. The table must show the other desk's result and "Typed" nowhere.
        type(w, nameBoxes[tab], "Typed");
        click(w, saves[tab]);
        QCOMPARE(ws->ui.lastMessage(), message);
        QCOMPARE(ws->ui.messages.last().icon, ui::Icon::Critical);
        QCOMPARE(testsupport::textRows({namesOf[tab], {}}).join(u','), names);
        QCOMPARE(child<QLineEdit>(w, keyBoxes[tab])->text() + u'|' + child<QLineEdit>(w, nameBoxes[tab])->text(), shown);
    }

    // The entry names a row as its list showed it; another desk then deletes that row and saves
    // another under its number, or renames it. The first is refused naming both, nothing written,
    // the list read again with nothing picked; the renamed one is the row shown, and saved.
    void aSaveNamingARowMadeAnewOrRenamedMeanwhile_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("save");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("list");       // the pick list of the row named
        QTest::addColumn<QString>("meanwhile");  // run at the other desk once the entry is typed, split by ";"
        QTest::addColumn<QString>("refusal");    // empty: saved
        // Van 2 (2) and the type Rickshaw (3) name nothing, nor does the route Airport Route (2).
        QTest::newRow("a route on a vehicle made anew")
            << 2 << "WB6" << "ActRouts" << "Combo4"
            << "delete from Vehicles where VID = 2;insert into Vehicles (VID, VTID, RegNo, VName, DrID) values (2, 1, 'LEB-909', 'Bus 9', 1)"
            << "Vehicle 2 Van 2 was deleted at another desk; 2 is now Bus 9. Nothing was saved.";
        QTest::newRow("a vehicle of a type made anew") << 1 << "CmdSave" << "Vehicles" << "Combo2"
                                                       << "delete from VehType where VTID = 3;insert into VehType (VTID, VTname) values (3, 'Truck')"
                                                       << "Vehicle type 3 Rickshaw was deleted at another desk; 3 is now Truck. Nothing was saved.";
        // The statement is run without bound values, so the date is written out. The new route has
        // the number, the day and the vehicle of the old one and differs in its name, so a check
        // that route 2 exists today would let the call through.
        QTest::newRow("a call on a route made anew")
            << 3 << "WB12" << "Emergency" << "Combo6"
            << "delete from ActRouts where RID = 2;insert into ActRouts (RID, Dat, VID, RName) values (2, '2024-03-05', 1, 'Ring Road')"
            << "Route 2 Airport Route was deleted at another desk; 2 is now Ring Road. Nothing was saved.";
        QTest::newRow("a call of a vehicle made anew")
            << 3 << "WB12" << "Emergency" << "Combo5"
            << "delete from Vehicles where VID = 2;insert into Vehicles (VID, VTID, RegNo, VName, DrID) values (2, 1, 'LEB-909', 'Bus 9', 1)"
            << "Vehicle 2 Van 2 was deleted at another desk; 2 is now Bus 9. Nothing was saved.";
        // An update keeps the row itself, so the save goes through although the list still shows
        // the old name. Comparing names alone would refuse this case wrongly.
        QTest::newRow("a route on a vehicle renamed") << 2 << "WB6" << "ActRouts" << "Combo4" << "update Vehicles set VName = 'Van Two' where VID = 2"
                                                      << "";
        QTest::newRow("a vehicle of a type renamed") << 1 << "CmdSave" << "Vehicles" << "Combo2" << "update VehType set VTname = 'Auto' where VTID = 3"
                                                     << "";
    }
    void aSaveNamingARowMadeAnewOrRenamedMeanwhile() {
        QFETCH(int, tab);
        QFETCH(QString, save);
        QFETCH(QString, table);
        QFETCH(QString, list);
        QFETCH(QString, meanwhile);
        QFETCH(QString, refusal);
        seedFleet();
        conn().execute("insert into VehType (VTID, VTname) values (3, 'Rickshaw')");
        conn().execute("insert into Vehicles (VID, VTID, RegNo, VName, DrID) values (2, 2, 'LEA-202', 'Van 2', 1)");
        conn().execute("insert into ActRouts (RID, Dat, VID, RName) values (2, ?, 1, 'Airport Route')", {today});
        QWidget *w = openTransport(tab);
        // The defaults of Named pick type 3, driver 1, vehicle 2 and route 2, the rows that the
        // data rows replace or rename.
        typeEntry(w, tab, {});
        const QStringList before = testsupport::textRows({"select * from " + table, {}});
        testsupport::atOtherDesk([&](db::Connection &desk) {
            // Cut at each semicolon and run in order, the delete before the insert that takes its
            // number again. Empty pieces are not skipped here, so the text must not end in a
            // semicolon.
            for (const QString &statement : meanwhile.split(u';')) desk.execute(statement);
            return true;
        });
        click(w, save);
        if (refusal.isEmpty()) {
            QVERIFY(ws->ui.messages.isEmpty());
            // One row more than before, with no message shown: the entry was stored, not merely
            // left without a complaint.
            QCOMPARE(testsupport::textRows({"select * from " + table, {}}).size(), before.size() + 1);
            return;
        }
        QCOMPARE(ws->ui.lastMessage(), refusal);
        QCOMPARE(ws->ui.messages.last().icon, ui::Icon::Critical);
        QCOMPARE(testsupport::textRows({"select * from " + table, {}}), before);
        QCOMPARE(w->focusWidget() ? w->focusWidget()->objectName() : QString(), list);
        // The list offers what is there now, and the entry names nothing until one is picked.
        QCOMPARE(child<QComboBox>(w, list)->currentIndex(), -1);
    }

    // A row loaded and deleted on its tab stays in the boxes; Save makes it anew under its own
    // number, as it was.
    void aRowDeletedHereIsMadeAnewBySave_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("row");  // the row's columns, by its key
        QTest::newRow("type") << 0 << 3 << "select VTname from VehType where VTID = ?";
        QTest::newRow("vehicle") << 1 << 2 << "select VTID, RegNo, VName, DrID from Vehicles where VID = ?";
        QTest::newRow("route") << 2 << 2 << "select Dat, VID, RName from ActRouts where RID = ?";
        QTest::newRow("call") << 3 << 2 << "select Dat, VID, RID, EmName, Details from Emergency where EmID = ?";
    }
    void aRowDeletedHereIsMadeAnewBySave() {
        QFETCH(int, tab);
        QFETCH(int, id);
        QFETCH(QString, row);
        seedFleet();
        // Rows nothing names, each with a higher one beside it.
        conn().execute("insert into VehType (VTID, VTname) values (3, 'Rickshaw'), (4, 'Auto')");
        conn().execute("insert into Vehicles (VID, VTID, RegNo, VName, DrID) values (2, 2, 'LEA-202', 'Van 2', 1), (3, 2, 'LEA-303', 'Van 3', 1)");
        conn().execute("insert into ActRouts (RID, Dat, VID, RName) values (2, ?, 1, 'Airport'), (3, ?, 1, 'Cantt')", {today, today});
        conn().execute("insert into Emergency (EmID, Dat, VID, RID, EmName, Details) values (2, ?, 1, 1, 'Fall', 'Hip'), (3, ?, 1, 1, 'Burn', 'Arm')",
                       {today, today});
        const char *grids[] = {"MSTY", "MSVN", "MSAR", "MSEm"};
        const int keyColumns[] = {1, 3, 1, 1};
        const char *edits[] = {"WB4", "CmdEdit", "WB11", "WB17"};
        const char *deletes[] = {"WB5", "CmdDel", "WB7", "WB13"};
        const char *saves[] = {"WB2", "CmdSave", "WB6", "WB12"};
        const char *keyBoxes[] = {"Text1", "Text3", "Text7", "Text8"};
        // Read before the screen opens and compared again at the end, so the row made anew has to
        // match in all the columns selected, such as the day and the details of a call.
        const QStringList stored = testsupport::textRows({row, {id}});
        QCOMPARE(stored.size(), 1);
        QWidget *w = openTransport(tab);
        auto *grid = child<frame::FlexGrid>(w, grids[tab]);
        selectRow(grid, keyColumns[tab], id);
        click(w, edits[tab]);
        // Delete acts on the row selected in the grid and not on the one in the boxes, so the row
        // is selected again after the edit button has loaded it.
        selectRow(grid, keyColumns[tab], id);
        // An answer is queued just for the lists that ask. A vehicle type is deleted without a
        // question, so a Yes queued for it would be left over.
        if (TransportStore::asksBeforeDelete(TransportList(tab))) ws->ui.answers << ui::Answer::Yes;
        click(w, deletes[tab]);
        QVERIFY(testsupport::textRows({row, {id}}).isEmpty());
        click(w, saves[tab]);
        QVERIFY(ws->ui.messages.isEmpty());
        // Vehicle 3 is still there while vehicle 2 is made anew, so a number taken after the
        // highest one would read 4. The box has to show the row's own 2.
        QCOMPARE(child<QLineEdit>(w, keyBoxes[tab])->text(), QString::number(id));
        QCOMPARE(testsupport::textRows({row, {id}}), stored);
    }

    // The key box, read-only, as the register left it, another desk's row saved under its number:
    // offered for a new row, or freed by this tab's own Delete of a row loaded, it names none:
    // Save adds the row typed here under the next number, which the box then shows, and the other
    // desk's stays. Delete acts on the list's row selected: it only frees a number here.
    void theKeyBoxNamesNoRowItDidNotShow_data() {
        // The position in this list becomes the screen column, which the test uses as its tab, so
        // the four have to stay in tab order.
        testsupport::addNumberBoxRows({{.name = "type", .typed = false, .deletes = false},
                                       {.name = "vehicle", .typed = false, .deletes = false},
                                       {.name = "route", .typed = false, .deletes = false},
                                       {.name = "call", .typed = false, .deletes = false}});
    }
    void theKeyBoxNamesNoRowItDidNotShow() {
        QFETCH(int, screen);
        QFETCH(testsupport::BoxHeld, held);
        const int tab = screen;
        seedFleet();
        // The first number the seeded rows leave free: types 1 and 2 are taken, and one row in
        // each of the other tables. It is the number offered for a new row, or that of the spare
        // row stored below.
        const QString number = tab == 0 ? "3" : "2";
        if (testsupport::startsStored(held)) {
            const char *spare[] = {"insert into VehType (VTID, VTname) values (3, 'Rickshaw')",
                                   "insert into Vehicles (VID, VTID, RegNo, VName, DrID) values (2, 2, 'LEA-202', 'Van 2', 1)",
                                   "insert into ActRouts (RID, Dat, VID, RName) values (2, ?, 1, 'Airport')",
                                   "insert into Emergency (EmID, Dat, VID, RID, EmName, Details) values (2, ?, 1, 1, 'Burn', 'Arm')"};
            // The route and call statements have one placeholder for the date, the first two have
            // none, and the values passed have to match that.
            conn().execute(spare[tab], tab < 2 ? QVariantList{} : QVariantList{today});
        }
        const TransportList list = TransportList(tab);
        const char *grids[] = {"MSTY", "MSVN", "MSAR", "MSEm"};
        const int keyColumns[] = {1, 3, 1, 1};
        const char *edits[] = {"WB4", "CmdEdit", "WB11", "WB17"};
        const char *deletes[] = {"WB5", "CmdDel", "WB7", "WB13"};
        const char *saves[] = {"WB2", "CmdSave", "WB6", "WB12"};
        const char *nameBoxes[] = {"Text2", "Text5", "Text6", "Text10"};
        const char *rows[] = {"select VTID, VTname from VehType order by VTID", "select VID, VName from Vehicles order by VID",
                              "select RID, RName from ActRouts order by RID", "select EmID, EmName from Emergency order by EmID"};
        QWidget *w = openTransport(tab);
        auto *grid = child<frame::FlexGrid>(w, grids[tab]);
        // The steps are shared with other number boxes, and this test supplies how each one is
        // done on the transport screen. The functions capture local variables by reference, so
        // they may be called while this method runs and not later.
        testsupport::checkNumberBox({.screen = w,
                                     .box = QStringList{"Text1", "Text3", "Text7", "Text8"}.at(tab),
                                     .ui = &ws->ui,
                                     .held = number,
                                     .load = [&](const QString &id) {
                                         selectRow(grid, keyColumns[tab], id.toLongLong());
                                         click(w, edits[tab]);
                                     },
                                     .remove = [&] {
                                         selectRow(grid, keyColumns[tab], number.toLongLong());
                                         click(w, deletes[tab]);
                                     },
                                     .save = [&](const QString &name) {
                                         // The type tab has nothing but a name to fill, and
                                         // typeEntry() does not serve it. The others name row 1 of
                                         // each table, which is seeded and is not deleted in this
                                         // test.
                                         if (tab > 0) typeEntry(w, tab, {.type = 1, .driver = 1, .vehicle = 1, .route = 1});
                                         type(w, nameBoxes[tab], name);
                                         click(w, saves[tab]);
                                     },
                                     .elsewhere = [&](const QString &id, const QString &name) {
                                         testsupport::atOtherDesk([&](db::Connection &desk) {
                                             staff::TransportEntry there;
                                             there.id = id.toLongLong();
                                             there.name = name;
                                             there.vehicleType = there.driver = there.vehicle = there.route = 1;
                                             there.regNo = "LEB-9";
                                             there.date = today;
                                             there.details = "Arm";
                                             // Presents the id as a number offered for a new row,
                                             // not as that of a row loaded earlier. The check
                                             // below makes sure the other desk's row really stands
                                             // under that number; under the next one, the clash to
                                             // be tested would not arise.
                                             there.offered = true;
                                             QCOMPARE(TransportStore(desk).save(list, there).id, id.toLongLong());
                                         });
                                     },
                                     .stored = [&] { return testsupport::textRows({rows[tab], {}}); }});
    }

    // Vehicle 2 names driver 99, who is not on the staff. It is left out of the vehicle grid,
    // whose 2 rows are the heading and Rescue One, and out of the printed list, but the route
    // tab's pick list still offers it, so routes can be entered for it.
    void aVehicleWithoutItsDriverStaysInThePickLists() {
        seedFleet();
        conn().execute("insert into Vehicles (VID, VTID, RegNo, VName, DrID) values (2, 1, 'LEA-102', 'Orphan', 99)");
        QWidget *w = openTransport(1);
        QCOMPARE(child<frame::FlexGrid>(w, "MSVN")->Rows(), 2);
        QVERIFY(child<QComboBox>(w, "Combo4")->findText("2      Orphan") >= 0);
        QVERIFY(!printedText(frame::RunReport(TransportStore::vehiclesReport(today, false))).contains("Orphan"));
    }

    void theListsPrinted_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<QStringList>("texts");
        // Each text is looked for anywhere in the print. The vehicle list writes the date as
        // 05-Mar-2024 and the other two with blanks round the dashes, so the texts cannot be
        // shared between the rows.
        QTest::newRow("vehicles") << "CmdRep" << 1 << "rptVehicles" << false
                                  << QStringList{"VEHICLES LIST", "Date: 05-Mar-2024", "Reg. #", "Driver Name", "LEA-101", "Karim Driver"};
        QTest::newRow("routes") << "WB9" << 2 << "rptActRouts" << false
                                << QStringList{"ACTIVE ROUTS", "Dated : 05 - Mar - 2024", "R.Name", "Contact #", "City Loop"};
        QTest::newRow("emergency") << "WB15" << 3 << "rptEmergency" << true
                                   << QStringList{"EMERGENCY ENTERTAINED", "Dated : 05 - Mar - 2024", "Em Name", "Details",
                                                  "Road accident", "Two hurt"};
    }
    void theListsPrinted() {
        QFETCH(QString, button);
        QFETCH(int, tab);
        QFETCH(QString, layout);
        QFETCH(bool, landscape);
        QFETCH(QStringList, texts);
        seedFleet();
        QWidget *w = openTransport(tab);
        click(w, button);
        // The preview is looked up by the name of its layout, so this also proves that the button
        // opened the right list. It is checked for null before its document is read.
        report::PreviewWindow *preview = report::previewWindow(layout);
        QVERIFY(preview);
        const report::Document &doc = preview->document();
        QCOMPARE(doc.pages.first().landscape, landscape);
        const QString printed = printedText(doc);
        for (const QString &text : texts) QVERIFY2(printed.contains(text), qPrintable(text));
        // The item right after "TOTAL:" must be exactly 1, for the one seeded row of each list.
        // The line break or end of text behind it keeps 10 or 12 from passing as 1.
        QVERIFY(printed.contains(QRegularExpression("TOTAL:\\n1(\\n|$)")));
        // Hidden after the last look at the document, so the next data row does not find this
        // preview still open.
        report::hidePreview(layout);
    }
};

// Supplies main() with an application object that can show widgets, which the screens need. The
// moc file is included below because the class with Q_OBJECT is declared in this source file and
// not in a header.
QTEST_MAIN(TestTransport)
#include "tst_transport.moc"
