// The ward masters driven by their controls: a new room comes with one bed, every refusal of
// Delete, the edit right behind a rewrite, and the three printed lists.
#include <QTest>

#include <QComboBox>
#include <QTabWidget>
#include <optional>

#include "frame/core/rights.h"
#include "frame/data/namedrecords.h"
#include "frame/data/recordread.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/listdelete.h"
#include "frame/widgets/screenopen.h"
#include "inpatient/screens/frmRooms.h"
#include "platform/db/connection.h"
#include "frame/printing/reportrunner.h"
#include "platform/report/painter.h"
#include "platform/report/preview.h"
#include "inpatient/roomstore.h"
#include "support/deskrace.h"
#include "support/numberboxcases.h"
#include "support/otherdesk.h"
#include "support/pdftext.h"
#include "support/pickentry.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/textrows.h"
#include "support/workstation.h"
#include "wardfixtures.h"

using frame::Right;
using testsupport::child;
using testsupport::click;
using testsupport::pickCode;
using testsupport::type;

namespace {

using wardfixtures::conn;
using wardfixtures::count;

const QList<Right> AllMasters = {Right::MasterRecordsView, Right::MasterRecordsSave, Right::MasterRecordsEdit,
                                 Right::MasterRecordsDelete, Right::MasterRecordsReport};

// Selects the grid row whose column holds the text.
void selectRow(QWidget *w, const char *grid, int column, const QString &text) {
    frame::FlexGrid *g = child<frame::FlexGrid>(w, grid);
    for (int r = 1; r < g->Rows(); ++r)
        if (g->TextMatrix(r, column) == text) {
            g->setRow(r);
            return;
        }
    QFAIL("row not found");
}

// Loads the grid row whose column holds the text, as a double-click on it does.
void loadRow(QWidget *w, const char *grid, int column, const QString &text) {
    selectRow(w, grid, column, text);
    frame::FlexGrid *g = child<frame::FlexGrid>(w, grid);
    emit g->cellDoubleClicked(g->Row() - 1, column);
}

// Rows of the three lists under the name.
int namedAnywhere(const QString &name) {
    return count("select count(*) from RoomTypes where RoomType = ?", {name}) + count("select count(*) from Rooms where RoomName = ?", {name}) +
           count("select count(*) from Beds where BedRefName = ?", {name});
}

// Another desk's statements, in order, on a connection of its own.
void atAnotherDesk(const QStringList &statements) {
    testsupport::atOtherDesk([&](db::Connection &desk) {
        for (const QString &sql : statements) desk.execute(sql);
    });
}

}  // namespace

class TestRooms : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> ws;

    std::unique_ptr<inpatient::frmRooms> open(const QList<Right> &rights = AllMasters) {
        ws->actAs(7, rights);
        auto w = std::make_unique<inpatient::frmRooms>();
        w->show();
        return w;
    }

private slots:
    void init() {
        testdb::fresh();
        ws.emplace("DESK-A");
        wardfixtures::seedWards();
    }
    void cleanup() { ws.reset(); }

    // A new room gets one bed named after it; saving it again adds none and keeps the bed's name.
    void aNewRoomComesWithOneBed() {
        auto w = open();
        child<QTabWidget>(w.get(), "SSTab1")->setCurrentIndex(1);
        pickCode(w.get(), "Combo1", 2);
        QCOMPARE(child<QLineEdit>(w.get(), "Text3")->text(), QString("3"));
        type(w.get(), "Text4", "Room P3");
        type(w.get(), "Text5", "6000");
        click(w.get(), "cmdSave");
        QCOMPARE(count("select count(*) from Rooms where RTID = 2 and RoomID = 3 and RoomName = 'Room P3' and Charges = 6000"), 1);
        QCOMPARE(count("select count(*) from Beds where RTID = 2 and RoomID = 3 and BedID = 6 and BedRefName = 'Room P3' and PID = 0"), 1);
        QCOMPARE(child<QLineEdit>(w.get(), "Text6")->text(), QString("6"));

        type(w.get(), "Text4", "Suite P3");
        click(w.get(), "cmdSave");
        QCOMPARE(count("select count(*) from Rooms where RTID = 2 and RoomID = 3 and RoomName = 'Suite P3'"), 1);
        QCOMPARE(count("select count(*) from Beds where RTID = 2 and RoomID = 3"), 1);
        QCOMPARE(count("select count(*) from Beds where BedID = 6 and BedRefName = 'Room P3'"), 1);
        // The same room number under another type is another room.
        pickCode(w.get(), "Combo1", 1);
        type(w.get(), "Text3", "3");
        type(w.get(), "Text4", "Ward C");
        click(w.get(), "cmdSave");
        QCOMPARE(count("select count(*) from Rooms where RoomID = 3"), 2);
    }

    // Without the edit right a saved row is not rewritten, by double-click or by its number.
    void rewritingNeedsTheEditRight() {
        auto w = open({Right::MasterRecordsView, Right::MasterRecordsSave});
        type(w.get(), "Text1", "1");
        type(w.get(), "Text2", "Renamed");
        click(w.get(), "cmdSave");
        QCOMPARE(conn().scalar("select RoomType from RoomTypes where RTID = 1").toString(), QString("General Ward"));
        QCOMPARE(ws->ui.messages.size(), 1);
    }

    void deleteRefusals_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("row");   // the grid row's text in that column
        QTest::addColumn<QString>("stay");  // RTID, RoomID, BedID of a stay to add first; empty: none
        QTest::addColumn<QString>("text");
        QTest::newRow("a type with rooms") << 0 << "MSF1" << 2 << "Private" << "" << "The selected room Type is in use. Cannot delete it.";
        QTest::newRow("a room with beds") << 1 << "MSF2" << 4 << "Room P2" << "" << "The selected room is in use. Cannot delete it.";
        QTest::newRow("a room number used by a stay of another type") << 1 << "MSF2" << 4 << "Room P9" << "1,9,9"
                                                                     << "The selected room  is in use. Cannot delete it.";
        QTest::newRow("a bed with a stay") << 2 << "MSF3" << 6 << "A-2" << "1,1,2" << "The selected Bed is in use. Cannot delete it.";
        QTest::newRow("a bed number used by another bed's stay") << 2 << "MSF3" << 6 << "P2" << "9,9,5"
                                                                << "The selected Bed  is in use. Cannot delete it.";
    }
    void deleteRefusals() {
        QFETCH(int, tab);
        QFETCH(QString, grid);
        QFETCH(int, column);
        QFETCH(QString, row);
        QFETCH(QString, stay);
        QFETCH(QString, text);
        conn().execute("insert into Rooms (RTID, RoomID, RoomName, Charges) values (2, 9, 'Room P9', 100)");
        if (!stay.isEmpty()) {
            const QStringList ids = stay.split(u',');
            conn().execute("insert into Admissions (PRNO, RTID, RoomID, BedID, FDate) values ('202403-00001', ?, ?, ?, '2024-03-01')",
                           {ids[0].toInt(), ids[1].toInt(), ids[2].toInt()});
        }
        const int rooms = count("select count(*) from Rooms"), beds = count("select count(*) from Beds"), types = count("select count(*) from RoomTypes");
        auto w = open();
        child<QTabWidget>(w.get(), "SSTab1")->setCurrentIndex(tab);
        selectRow(w.get(), qPrintable(grid), column, row);
        click(w.get(), "cmdDelete");
        QCOMPARE(ws->ui.lastMessage(), text);
        QCOMPARE(ws->ui.messages.last().title, QString("Delete"));
        QCOMPARE(ws->ui.messages.last().icon, ui::Icon::Critical);
        QVERIFY(ws->ui.questions.isEmpty());
        QCOMPARE(count("select count(*) from Rooms"), rooms);
        QCOMPARE(count("select count(*) from Beds"), beds);
        QCOMPARE(count("select count(*) from RoomTypes"), types);
    }

    // Delete acts only on the row the user chose in the tab's list: with none chosen (the screen
    // just opened, or the list filled again after a delete) it removes nothing, asks nothing and
    // says so.
    void deleteWithNoRowChosen_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("row");  // a free row deleted first
        QTest::newRow("room types") << 0 << "MSF1" << 2 << "Suite";
        QTest::newRow("rooms") << 1 << "MSF2" << 4 << "Room P9";
        QTest::newRow("beds") << 2 << "MSF3" << 6 << "A-3";
    }
    void deleteWithNoRowChosen() {
        QFETCH(int, tab);
        QFETCH(QString, grid);
        QFETCH(int, column);
        QFETCH(QString, row);
        conn().execute("insert into RoomTypes (RTID, RoomType) values (3, 'Suite')");
        conn().execute("insert into Rooms (RTID, RoomID, RoomName, Charges) values (2, 9, 'Room P9', 100)");
        const auto rows = [] {
            return count("select count(*) from RoomTypes") * 10000 + count("select count(*) from Rooms") * 100 + count("select count(*) from Beds");
        };
        const int before = rows();
        auto w = open();
        child<QTabWidget>(w.get(), "SSTab1")->setCurrentIndex(tab);
        click(w.get(), "cmdDelete");
        QVERIFY(ws->ui.questions.isEmpty());
        QCOMPARE(ws->ui.lastMessage(), frame::nothingChosenText());
        QCOMPARE(rows(), before);

        selectRow(w.get(), qPrintable(grid), column, row);
        click(w.get(), "cmdDelete");
        QCOMPARE(ws->ui.questions.size(), 1);
        const int deleted = rows();
        QVERIFY(deleted < before);
        click(w.get(), "cmdDelete");
        QCOMPARE(ws->ui.questions.size(), 1);
        QCOMPARE(ws->ui.lastMessage(), frame::nothingChosenText());
        QCOMPARE(rows(), deleted);
    }

    // Choosing again the entry a list shows changes nothing: the room loaded stays the room the
    // boxes name, and its Save edits it (no second room, no second bed); the bed loaded likewise.
    void aChoiceOfTheSameEntryKeepsTheRowLoaded() {
        auto w = open();
        child<QTabWidget>(w.get(), "SSTab1")->setCurrentIndex(1);
        loadRow(w.get(), "MSF2", 4, "Ward A");
        QCOMPARE(child<QLineEdit>(w.get(), "Text3")->text(), QString("1"));
        pickCode(w.get(), "Combo1", 1);
        QCOMPARE(child<QLineEdit>(w.get(), "Text3")->text(), QString("1"));
        type(w.get(), "Text5", "1600");
        click(w.get(), "cmdSave");
        QCOMPARE(count("select count(*) from Rooms where RoomName = 'Ward A'"), 1);
        QCOMPARE(count("select count(*) from Rooms where RTID = 1 and RoomID = 1 and Charges = 1600"), 1);
        QCOMPARE(count("select count(*) from Rooms"), 3);
        QCOMPARE(count("select count(*) from Beds"), 5);

        child<QTabWidget>(w.get(), "SSTab1")->setCurrentIndex(2);
        loadRow(w.get(), "MSF3", 6, "A-2");
        pickCode(w.get(), "Combo2", 1);
        pickCode(w.get(), "Combo3", 1);
        QCOMPARE(child<QLineEdit>(w.get(), "Text6")->text(), QString("2"));
        type(w.get(), "Text7", "A-2 window");
        click(w.get(), "cmdSave");
        QCOMPARE(testsupport::textRows({"select BedID, BedRefName from Beds where RTID = 1 order by BedID", {}}),
                 (QStringList{"1|A-1", "2|A-2 window", "3|A-3"}));
        QCOMPARE(count("select count(*) from Beds"), 5);
        // Another room chosen offers a new bed there.
        pickCode(w.get(), "Combo2", 2);
        QCOMPARE(child<QLineEdit>(w.get(), "Text6")->text(), QString("6"));
    }

    // "Beds", Clear: the room type the list shows, chosen, lists its rooms, and a bed typed is saved
    // in the first of them; the type chosen again keeps the room and the bed it shows.
    void theTypeShownListsItsRoomsWhenChosen() {
        auto w = open();
        child<QTabWidget>(w.get(), "SSTab1")->setCurrentIndex(2);
        click(w.get(), "cmdClear");
        auto *rooms = child<QComboBox>(w.get(), "Combo3");
        QCOMPARE(frame::ComboCode(child<QComboBox>(w.get(), "Combo2")->currentText()), 1);
        pickCode(w.get(), "Combo2", 1);
        QCOMPARE(rooms->count(), 1);
        QCOMPARE(frame::ComboCode(rooms->currentText()), 1);
        type(w.get(), "Text7", "A-4");
        click(w.get(), "cmdSave");
        QVERIFY2(!ws->ui.lastMessage().contains(QStringLiteral("valid Room")), qPrintable(ws->ui.lastMessage()));
        QCOMPARE(count("select count(*) from Beds where RTID = 1 and RoomID = 1 and BedID = 6 and BedRefName = 'A-4'"), 1);
        pickCode(w.get(), "Combo2", 1);
        QCOMPARE(frame::ComboCode(rooms->currentText()), 1);
        QCOMPARE(child<QLineEdit>(w.get(), "Text6")->text(), QString("6"));
    }

    // A row loaded for editing (double-click), renamed on the screen; another desk changes or
    // deletes it meanwhile: Save is refused naming what changed, nothing is written, and the
    // screen shows the row as stored, or a new one when it is gone.
    void aLoadedRowChangedElsewhere_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("nameBox");
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");  // the name box afterwards
        QTest::newRow("a type renamed") << 0 << "MSF1" << 2 << "Private" << "Text2" << "update RoomTypes set RoomType = 'Private Wing' where RTID = 2"
                                        << frame::changedRecordText("Room type 2", {"Room Type Name"}) << "Private Wing";
        QTest::newRow("a type deleted") << 0 << "MSF1" << 2 << "Private" << "Text2" << "delete from RoomTypes where RTID = 2"
                                        << frame::goneRecordText("Room type 2") << "";
        QTest::newRow("a room's charge changed") << 1 << "MSF2" << 4 << "Room P2" << "Text4"
                                                 << "update Rooms set Charges = 5500 where RTID = 2 and RoomID = 2"
                                                 << frame::changedRecordText("Room 2 of room type 2", {"Daily Charges"}) << "Room P2";
        QTest::newRow("a room deleted") << 1 << "MSF2" << 4 << "Room P2" << "Text4" << "delete from Rooms where RTID = 2 and RoomID = 2"
                                        << frame::goneRecordText("Room 2 of room type 2") << "";
        QTest::newRow("a bed renamed") << 2 << "MSF3" << 6 << "P2" << "Text7" << "update Beds set BedRefName = 'P2 Window' where BedID = 5"
                                       << frame::changedRecordText("Bed 5", {"Bed Name"}) << "P2 Window";
        QTest::newRow("a bed deleted") << 2 << "MSF3" << 6 << "P2" << "Text7" << "delete from Beds where BedID = 5"
                                       << frame::goneRecordText("Bed 5") << "";
    }
    void aLoadedRowChangedElsewhere() {
        QFETCH(int, tab);
        QFETCH(QString, grid);
        QFETCH(int, column);
        QFETCH(QString, row);
        QFETCH(QString, nameBox);
        QFETCH(QString, meanwhile);
        auto w = open();
        child<QTabWidget>(w.get(), "SSTab1")->setCurrentIndex(tab);
        loadRow(w.get(), qPrintable(grid), column, row);
        QCOMPARE(child<QLineEdit>(w.get(), nameBox)->text(), row);
        type(w.get(), nameBox, "Typed here");
        wardfixtures::atAnotherDesk(meanwhile);
        const int types = count("select count(*) from RoomTypes"), rooms = count("select count(*) from Rooms"), beds = count("select count(*) from Beds");
        click(w.get(), "cmdSave");
        QTEST(ws->ui.lastMessage(), "message");
        QCOMPARE(namedAnywhere("Typed here"), 0);
        QCOMPARE(count("select count(*) from RoomTypes"), types);
        QCOMPARE(count("select count(*) from Rooms"), rooms);
        QCOMPARE(count("select count(*) from Beds"), beds);
        QTEST(child<QLineEdit>(w.get(), nameBox)->text(), "shown");
        // As shown now, the row saves.
        if (child<QLineEdit>(w.get(), nameBox)->text().isEmpty()) return;
        type(w.get(), nameBox, "Typed here");
        click(w.get(), "cmdSave");
        QCOMPARE(namedAnywhere("Typed here"), 1);
    }

    // Nothing loaded, the tab offers the next number (after Clear, or as the screen opens), and
    // another desk saves its own row under that number meanwhile: this desk's row is added under
    // the next free number, which its box then shows, and the other desk's row keeps all it holds
    // (a room its charge and its bed).
    void aNumberOfferedAndTakenMeanwhileGivesTheNext_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("cleared");  // Clear pressed first; otherwise as the screen opens
        QTest::addColumn<QString>("numberBox");
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QStringList>("meanwhile");  // the other desk's row under the number offered
        QTest::addColumn<QStringList>("typed");      // "box=text"
        QTest::addColumn<QString>("added");          // this desk's row where it lands
        QTest::addColumn<QString>("kept");           // the other desk's row as it saved it
        QTest::addColumn<QString>("shown");          // the number box afterwards
        QTest::newRow("room type") << 0 << true << "Text1" << "3" << QStringList{"insert into RoomTypes (RTID, RoomType) values (3, 'Maternity')"}
                                   << QStringList{"Text2=ICU"} << "select count(*) from RoomTypes where RTID = 4 and RoomType = 'ICU'"
                                   << "select count(*) from RoomTypes where RTID = 3 and RoomType = 'Maternity'" << "4";
        const QStringList roomE{"insert into Rooms (RTID, RoomID, RoomName, Charges) values (1, 3, 'Room E', 3000)",
                                "insert into Beds (RTID, RoomID, BedID, BedRefName, PID) values (1, 3, 6, 'Room E', 0)"};
        const QString roomD = "select count(*) from Rooms r inner join Beds b on b.RTID = r.RTID and b.RoomID = r.RoomID "
                              "where r.RTID = 1 and r.RoomID = 4 and r.RoomName = 'Room D' and r.Charges = 2000 and b.BedID = 7";
        const QString keptE = "select count(*) from Rooms r inner join Beds b on b.RTID = r.RTID and b.RoomID = r.RoomID "
                              "where r.RTID = 1 and r.RoomID = 3 and r.RoomName = 'Room E' and r.Charges = 3000 and b.BedID = 6 and b.BedRefName = 'Room E'";
        QTest::newRow("room") << 1 << true << "Text3" << "3" << roomE << QStringList{"Text4=Room D", "Text5=2000"} << roomD << keptE << "4";
        QTest::newRow("room, as the screen opens") << 1 << false << "Text3" << "3" << roomE << QStringList{"Text4=Room D", "Text5=2000"} << roomD
                                                   << keptE << "4";
        QTest::newRow("bed") << 2 << true << "Text6" << "6"
                             << QStringList{"insert into Beds (RTID, RoomID, BedID, BedRefName, PID) values (1, 1, 6, 'Bed A3', 0)"}
                             << QStringList{"Text7=Bed A2"} << "select count(*) from Beds where RTID = 1 and RoomID = 1 and BedID = 7 and BedRefName = 'Bed A2'"
                             << "select count(*) from Beds where RTID = 1 and RoomID = 1 and BedID = 6 and BedRefName = 'Bed A3'" << "7";
    }
    void aNumberOfferedAndTakenMeanwhileGivesTheNext() {
        QFETCH(int, tab);
        QFETCH(bool, cleared);
        QFETCH(QString, numberBox);
        QFETCH(QStringList, meanwhile);
        QFETCH(QStringList, typed);
        QFETCH(QString, added);
        QFETCH(QString, kept);
        // A second room of the first type: the room number offered is 3.
        conn().execute("insert into Rooms (RTID, RoomID, RoomName, Charges) values (1, 2, 'Room B', 1500)");
        auto w = open();
        child<QTabWidget>(w.get(), "SSTab1")->setCurrentIndex(tab);
        if (tab == 2) {
            pickCode(w.get(), "Combo2", 1);
            pickCode(w.get(), "Combo3", 1);
        }
        if (cleared) click(w.get(), "cmdClear");
        QTEST(child<QLineEdit>(w.get(), numberBox)->text(), "offered");
        atAnotherDesk(meanwhile);
        for (const QString &pair : typed) type(w.get(), pair.section(u'=', 0, 0), pair.section(u'=', 1));
        click(w.get(), "cmdSave");
        QVERIFY2(ws->ui.messages.isEmpty(), qPrintable(ws->ui.lastMessage()));
        QCOMPARE(count(added), 1);
        QCOMPARE(count(kept), 1);
        QTEST(child<QLineEdit>(w.get(), numberBox)->text(), "shown");
        // Saved again, the row added is the one rewritten.
        type(w.get(), typed.first().section(u'=', 0, 0), "Renamed here");
        click(w.get(), "cmdSave");
        QCOMPARE(count(kept), 1);
        QCOMPARE(namedAnywhere("Renamed here"), 1);
    }

    // A number typed over a loaded row names the row stored under it: saving rewrites that row.
    void aNumberTypedOverALoadedRowRewritesThatRow() {
        auto w = open();
        loadRow(w.get(), "MSF1", 2, "General Ward");
        type(w.get(), "Text1", "2");
        type(w.get(), "Text2", "Private Wing");
        click(w.get(), "cmdSave");
        QVERIFY2(ws->ui.messages.isEmpty(), qPrintable(ws->ui.lastMessage()));
        QCOMPARE(wardfixtures::value("select RoomType from RoomTypes where RTID = 2"), QString("Private Wing"));
        QCOMPARE(wardfixtures::value("select RoomType from RoomTypes where RTID = 1"), QString("General Ward"));
        QCOMPARE(count("select count(*) from RoomTypes"), 2);
    }

    // A row loaded for editing that another desk deleted and made anew under its number: the save
    // is refused naming what the number is now, nothing written, and the tab offers a new row
    // instead of showing the other in its place: saved again, what was typed is a new row and the
    // other desk's row keeps its name.
    void aLoadedRowMadeAnewIsNotShownInItsPlace_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("nameBox");
        QTest::addColumn<QString>("numberBox");
        QTest::addColumn<QStringList>("meanwhile");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("offered");  // the number box after the refusal
        QTest::addColumn<QString>("other");    // counts the other desk's row as it made it
        QTest::newRow("a type") << 0 << "MSF1" << 2 << "Private" << "Text2" << "Text1"
                                << QStringList{"delete from RoomTypes where RTID = 2", "insert into RoomTypes (RTID, RoomType) values (2, 'Suite')"}
                                << frame::replacedRecordText("Room type 2 Private", "2", "Suite") << "3"
                                << "select count(*) from RoomTypes where RTID = 2 and RoomType = 'Suite'";
        QTest::newRow("a bed") << 2 << "MSF3" << 6 << "P2" << "Text7" << "Text6"
                               << QStringList{"delete from Beds where BedID = 5",
                                              "insert into Beds (RTID, RoomID, BedID, BedRefName, PID) values (2, 2, 5, 'P-1 corner', 0)"}
                               << frame::replacedRecordText("Bed 5 P2", "5", "P-1 corner") << "6"
                               << "select count(*) from Beds where BedID = 5 and BedRefName = 'P-1 corner'";
    }
    void aLoadedRowMadeAnewIsNotShownInItsPlace() {
        QFETCH(int, tab);
        QFETCH(QString, grid);
        QFETCH(int, column);
        QFETCH(QString, row);
        QFETCH(QString, nameBox);
        QFETCH(QString, numberBox);
        QFETCH(QStringList, meanwhile);
        QFETCH(QString, other);
        auto w = open();
        child<QTabWidget>(w.get(), "SSTab1")->setCurrentIndex(tab);
        loadRow(w.get(), qPrintable(grid), column, row);
        atAnotherDesk(meanwhile);
        type(w.get(), nameBox, "Typed here");
        click(w.get(), "cmdSave");
        QTEST(ws->ui.lastMessage(), "message");
        QCOMPARE(count(other), 1);
        QCOMPARE(child<QLineEdit>(w.get(), nameBox)->text(), QString());
        QTEST(child<QLineEdit>(w.get(), numberBox)->text(), "offered");
        type(w.get(), nameBox, "Typed here");
        click(w.get(), "cmdSave");
        QCOMPARE(count(other), 1);
        QCOMPARE(namedAnywhere("Typed here"), 1);
    }

    // A row this screen read (saved or loaded) and then deleted itself: typed again under the
    // same number, it is a new row, and no other desk is blamed.
    void aSaveAfterItsOwnDeleteIsANewRow_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("nameBox");
        QTest::addColumn<QString>("numbered");  // rows under its number
        QTest::addColumn<QString>("stored");    // the new row
        // Saved here first: Type ID 3 stays in its box after the delete.
        QTest::newRow("a room type") << 0 << "MSF1" << 2 << "Deluxe" << "Text2" << "select count(*) from RoomTypes where RTID = 3"
                                     << "select count(*) from RoomTypes where RTID = 3 and RoomType = 'Suite'";
        QTest::newRow("a room") << 1 << "MSF2" << 4 << "Room P9" << "Text4" << "select count(*) from Rooms where RTID = 2 and RoomID = 9"
                                << "select count(*) from Rooms where RTID = 2 and RoomID = 9 and RoomName = 'Suite'";
        // The highest bed: picking its room again proposes its number.
        QTest::newRow("a bed") << 2 << "MSF3" << 6 << "P2" << "Text7" << "select count(*) from Beds where BedID = 5"
                               << "select count(*) from Beds where RTID = 2 and RoomID = 2 and BedID = 5 and BedRefName = 'Suite'";
    }
    void aSaveAfterItsOwnDeleteIsANewRow() {
        QFETCH(int, tab);
        QFETCH(QString, grid);
        QFETCH(int, column);
        QFETCH(QString, row);
        QFETCH(QString, nameBox);
        QFETCH(QString, numbered);
        QFETCH(QString, stored);
        conn().execute("insert into Rooms (RTID, RoomID, RoomName, Charges) values (2, 9, 'Room P9', 100)");
        auto w = open();
        child<QTabWidget>(w.get(), "SSTab1")->setCurrentIndex(tab);
        frame::FlexGrid *g = child<frame::FlexGrid>(w.get(), grid);
        if (tab == 0) {
            type(w.get(), "Text2", "Deluxe");
            click(w.get(), "cmdSave");
            QCOMPARE(child<QLineEdit>(w.get(), "Text1")->text(), QString("3"));
        } else {
            selectRow(w.get(), qPrintable(grid), column, row);
            emit g->cellDoubleClicked(g->Row() - 1, column);
            QCOMPARE(child<QLineEdit>(w.get(), nameBox)->text(), row);
        }
        selectRow(w.get(), qPrintable(grid), column, row);
        ws->ui.answers << ui::Answer::Yes;
        click(w.get(), "cmdDelete");
        QCOMPARE(ws->ui.questions.size(), 1);
        QCOMPARE(count(numbered), 0);
        if (tab == 2) {
            pickCode(w.get(), "Combo2", 2);
            pickCode(w.get(), "Combo3", 2);
            QCOMPARE(child<QLineEdit>(w.get(), "Text6")->text(), QString("5"));
        }
        type(w.get(), nameBox, "Suite");
        click(w.get(), "cmdSave");
        QVERIFY2(ws->ui.messages.isEmpty(), qPrintable(ws->ui.lastMessage()));
        QCOMPARE(count(numbered), 1);
        QCOMPARE(count(stored), 1);
    }

    // A row loaded and deleted here, whose number another desk then takes: saved with the boxes
    // as they stand, it is a new row under the next number, which the box shows, and the other
    // desk's row is left as it saved it.
    void aNumberFreedHereAndTakenElsewhereGivesTheNext_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("numberBox");
        QTest::addColumn<QString>("taken");  // the other desk's row under the number freed
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("added");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a type") << 0 << "MSF1" << 2 << "Deluxe" << "Text1" << "insert into RoomTypes (RTID, RoomType) values (3, 'Suite')"
                                << "select count(*) from RoomTypes where RTID = 3 and RoomType = 'Suite'"
                                << "select count(*) from RoomTypes where RTID = 4 and RoomType = 'Deluxe'" << "4";
        QTest::newRow("a room") << 1 << "MSF2" << 4 << "Room P9" << "Text3"
                                << "insert into Rooms (RTID, RoomID, RoomName, Charges) values (2, 9, 'Room Q9', 100)"
                                << "select count(*) from Rooms where RTID = 2 and RoomID = 9 and RoomName = 'Room Q9'"
                                << "select count(*) from Rooms where RTID = 2 and RoomID = 10 and RoomName = 'Room P9'" << "10";
        QTest::newRow("a bed") << 2 << "MSF3" << 6 << "A-3" << "Text6"
                               << "insert into Beds (RTID, RoomID, BedID, BedRefName, PID) values (1, 1, 3, 'A-3 window', 0)"
                               << "select count(*) from Beds where BedID = 3 and BedRefName = 'A-3 window'"
                               << "select count(*) from Beds where RTID = 1 and RoomID = 1 and BedID = 6 and BedRefName = 'A-3'" << "6";
    }
    void aNumberFreedHereAndTakenElsewhereGivesTheNext() {
        QFETCH(int, tab);
        QFETCH(QString, grid);
        QFETCH(int, column);
        QFETCH(QString, row);
        QFETCH(QString, numberBox);
        QFETCH(QString, taken);
        QFETCH(QString, kept);
        QFETCH(QString, added);
        conn().execute("insert into RoomTypes (RTID, RoomType) values (3, 'Deluxe')");
        conn().execute("insert into Rooms (RTID, RoomID, RoomName, Charges) values (2, 9, 'Room P9', 100)");
        auto w = open();
        child<QTabWidget>(w.get(), "SSTab1")->setCurrentIndex(tab);
        loadRow(w.get(), qPrintable(grid), column, row);
        ws->ui.answers << ui::Answer::Yes;
        click(w.get(), "cmdDelete");
        QCOMPARE(namedAnywhere(row), 0);
        wardfixtures::atAnotherDesk(taken);
        click(w.get(), "cmdSave");
        QVERIFY2(ws->ui.messages.isEmpty(), qPrintable(ws->ui.lastMessage()));
        QCOMPARE(count(kept), 1);
        QCOMPARE(count(added), 1);
        QTEST(child<QLineEdit>(w.get(), numberBox)->text(), "shown");
    }

    // The number box holds a number, and another desk then saves its row under it: a room type,
    // a room of the Private type, a bed of Ward A. Typed by the user, even the number the tab
    // offered, it names that row: Save rewrites it. Offered, or freed by this screen's delete of
    // the grid's row under the number, it names none until typed again: Save adds a new row under
    // the next number. Delete acts on the grid's row selected, whatever the box holds: it only
    // frees a number here.
    void theNumberBoxNamesARowOnlyWhenTyped_data() {
        testsupport::addNumberBoxRows({{.name = "room type", .deletes = false, .typedSaves = true},
                                       {.name = "room", .deletes = false, .typedSaves = true},
                                       {.name = "bed", .deletes = false, .typedSaves = true}});
    }
    void theNumberBoxNamesARowOnlyWhenTyped() {
        QFETCH(int, screen);
        QFETCH(testsupport::BoxHeld, held);
        const int tab = screen;
        conn().execute("insert into RoomTypes (RTID, RoomType) values (3, 'Deluxe')");
        conn().execute("insert into Rooms (RTID, RoomID, RoomName, Charges) values (2, 9, 'Room P9', 100)");
        if (testsupport::startsStored(held)) {
            const char *seed[] = {"insert into RoomTypes (RTID, RoomType) values (4, 'Suite')",
                                  "insert into Rooms (RTID, RoomID, RoomName, Charges) values (2, 10, 'Room P10', 100)",
                                  "insert into Beds (RTID, RoomID, BedID, BedRefName, PID) values (1, 1, 6, 'A-6', 0)"};
            conn().execute(seed[tab]);
        }
        auto opened = open();
        QWidget *w = opened.get();
        child<QTabWidget>(w, "SSTab1")->setCurrentIndex(tab);
        // Rooms of the Private type, beds of Ward A.
        if (tab == 1) pickCode(w, "Combo1", 2);
        if (tab == 2) {
            pickCode(w, "Combo2", 1);
            pickCode(w, "Combo3", 1);
        }
        const char *grid = tab == 0 ? "MSF1" : tab == 1 ? "MSF2" : "MSF3";
        const int numberColumn = 2 * tab + 1;
        const QString nameBox = QStringList{"Text2", "Text4", "Text7"}.at(tab);
        const QString atStake = QStringList{"4", "10", "6"}.at(tab);
        testsupport::checkNumberBox({.screen = w,
                                     .box = QStringList{"Text1", "Text3", "Text6"}.at(tab),
                                     .ui = &ws->ui,
                                     .held = atStake,
                                     .load = [=](const QString &number) { loadRow(w, grid, numberColumn, number); },
                                     .remove = [=] {
                                         selectRow(w, grid, numberColumn, atStake);
                                         click(w, "cmdDelete");
                                     },
                                     .save = [=](const QString &name) {
                                         type(w, nameBox, name);
                                         if (tab == 1) type(w, "Text5", "100");
                                         click(w, "cmdSave");
                                     },
                                     .elsewhere = [tab](const QString &number, const QString &name) {
                                         testsupport::atOtherDesk([&](db::Connection &desk) {
                                             inpatient::RoomStore store(desk);
                                             const qint64 taken = number.toLongLong();
                                             const inpatient::RoomStore::Saved saved =
                                                 tab == 0   ? store.saveType({taken, name, {}, store.expectedTypeNumber() == taken}, true)
                                                 : tab == 1 ? store.saveRoom({2, taken, name, db::Money::fromUnits(100), {}, "Private", store.expectedRoomNumber(2) == taken}, true)
                                                            : store.saveBed({1, 1, taken, name, {}, "Ward A", store.expectedBedNumber() == taken}, true);
                                             QVERIFY(!saved.refusal);
                                             QCOMPARE(saved.number, taken);
                                         });
                                     },
                                     .stored = [tab] {
                                         return testsupport::textRows({tab == 0   ? "select RTID, RoomType from RoomTypes order by RTID"
                                                                       : tab == 1 ? "select RoomID, RoomName from Rooms where RTID = 2 order by RoomID"
                                                                                  : "select BedID, BedRefName from Beds where RTID = 1 and RoomID = 1 order by BedID",
                                                                       {}});
                                     }});
    }

    // Its own delete of another row leaves the read of the row loaded: another desk's change to
    // that one is still refused.
    void anOwnDeleteOfAnotherRowKeepsTheLoadedRead() {
        auto w = open();
        child<QTabWidget>(w.get(), "SSTab1")->setCurrentIndex(2);
        selectRow(w.get(), "MSF3", 6, "P1");
        frame::FlexGrid *g = child<frame::FlexGrid>(w.get(), "MSF3");
        emit g->cellDoubleClicked(g->Row() - 1, 6);
        selectRow(w.get(), "MSF3", 6, "A-3");
        ws->ui.answers << ui::Answer::Yes;
        click(w.get(), "cmdDelete");
        QCOMPARE(count("select count(*) from Beds where BedID = 3"), 0);
        wardfixtures::atAnotherDesk("update Beds set BedRefName = 'P1 Window' where BedID = 4");
        type(w.get(), "Text7", "Typed here");
        click(w.get(), "cmdSave");
        QCOMPARE(ws->ui.lastMessage(), frame::changedRecordText("Bed 4", {"Bed Name"}));
        QCOMPARE(wardfixtures::value("select BedRefName from Beds where BedID = 4"), QString("P1 Window"));
    }

    // A new room under a room type, a new bed in a room, that another desk deletes before the
    // save: refused naming it, nothing written, the lists read again.
    void aParentDeletedMeanwhile_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QString>("named");
        QTest::newRow("a room's type") << 1 << "delete from RoomTypes where RTID = 2" << "Room type 2 Private";
        QTest::newRow("a bed's room") << 2 << "delete from Rooms where RTID = 2 and RoomID = 2" << "Room 2 Room P2";
    }
    void aParentDeletedMeanwhile() {
        QFETCH(int, tab);
        QFETCH(QString, meanwhile);
        QFETCH(QString, named);
        auto w = open();
        child<QTabWidget>(w.get(), "SSTab1")->setCurrentIndex(tab);
        if (tab == 1) {
            pickCode(w.get(), "Combo1", 2);
            type(w.get(), "Text4", "Room P3");
        } else {
            pickCode(w.get(), "Combo2", 2);
            pickCode(w.get(), "Combo3", 2);
            type(w.get(), "Text7", "P2 Extra");
        }
        wardfixtures::atAnotherDesk(meanwhile);
        const int rooms = count("select count(*) from Rooms"), beds = count("select count(*) from Beds");
        click(w.get(), "cmdSave");
        QCOMPARE(ws->ui.lastMessage(), frame::deletedRecordText(named));
        QCOMPARE(count("select count(*) from Rooms"), rooms);
        QCOMPARE(count("select count(*) from Beds"), beds);
        QComboBox *types = child<QComboBox>(w.get(), tab == 1 ? "Combo1" : "Combo2");
        if (tab == 1) QCOMPARE(types->findText("Private", Qt::MatchEndsWith), -1);
    }

    // A bed's delete locks it before it counts its stays: an admission saving a stay in it
    // meanwhile is waited for, and the bed is then in use.
    void aBedDeleteWaitsForTheStayBeingSaved() {
        std::optional<frame::MasterRemoval> removal;
        const bool blocked = testsupport::raceTwoDesks(
            [] {
                QVERIFY(inpatient::saveAdmission(wardfixtures::newAdmission("Amina", wardfixtures::Today, wardfixtures::bed(1, 1, 3, 1500)),
                                                 testsupport::saveContext(3, "DESK-A", QDateTime(wardfixtures::Today, QTime(9, 0))), conn())
                            .saved());
            },
            [&](db::Connection &desk) { removal = inpatient::RoomStore(desk).removeBed(1, 1, 3, frame::Shown::typedAlone()); });
        QVERIFY2(blocked, "the delete never waited for the admission");
        QVERIFY(removal && removal->refusal);
        QCOMPARE(removal->refusal->text, QString("The selected Bed is in use. Cannot delete it."));
        QCOMPARE(count("select count(*) from Beds where BedID = 3"), 1);
    }

    // A free bed never used goes after the question, No being the default.
    void aFreeBedIsDeletedAfterTheQuestion() {
        auto w = open();
        child<QTabWidget>(w.get(), "SSTab1")->setCurrentIndex(2);
        selectRow(w.get(), "MSF3", 6, "A-3");
        click(w.get(), "cmdDelete");
        QCOMPARE(ws->ui.questions.last().text, QString("Do you want to delete this record?"));
        QCOMPARE(ws->ui.questions.last().defaultButton, ui::Answer::No);
        QCOMPARE(count("select count(*) from Beds where BedID = 3"), 0);
        QCOMPARE(child<frame::FlexGrid>(w.get(), "MSF3")->Rows(), 5);  // header and four beds
    }

    // The grid showed the row under its name; meanwhile another desk renamed it, or deleted it and
    // made another under its number. A rename is still the row shown: it goes. One made anew is
    // refused naming both, stays, and the grid shows it.
    void aRowMadeAnewUnderItsNumberIsNotDeleted_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("row");            // the grid row's name
        QTest::addColumn<QStringList>("meanwhile");  // the other desk's statements
        QTest::addColumn<QString>("left");           // the row's name stored afterwards; empty: gone
        QTest::addColumn<QString>("refusal");
        QTest::newRow("room type renamed") << 0 << "MSF1" << 2 << "Deluxe" << QStringList{"update RoomTypes set RoomType = 'Deluxe Ward' where RTID = 3"}
                                           << "" << "";
        QTest::newRow("room type made anew")
            << 0 << "MSF1" << 2 << "Deluxe" << QStringList{"delete from RoomTypes where RTID = 3", "insert into RoomTypes (RTID, RoomType) values (3, 'Suite')"}
            << "Suite" << "Room type 3 Deluxe was deleted at another desk; 3 is now Suite. Nothing was deleted.";
        QTest::newRow("room made anew")
            << 1 << "MSF2" << 4 << "Room P9"
            << QStringList{"delete from Rooms where RTID = 2 and RoomID = 9", "insert into Rooms (RTID, RoomID, RoomName, Charges) values (2, 9, 'Room Q9', 100)"}
            << "Room Q9" << "Room 9 Room P9 of room type 2 was deleted at another desk; 9 is now Room Q9. Nothing was deleted.";
        QTest::newRow("bed renamed") << 2 << "MSF3" << 6 << "P2" << QStringList{"update Beds set BedRefName = 'P2 window' where BedID = 5"} << "" << "";
        QTest::newRow("bed made anew")
            << 2 << "MSF3" << 6 << "P2"
            << QStringList{"delete from Beds where BedID = 5", "insert into Beds (RTID, RoomID, BedID, BedRefName, PID) values (2, 2, 5, 'P-1 corner', 0)"}
            << "P-1 corner" << "Bed 5 P2 was deleted at another desk; 5 is now P-1 corner. Nothing was deleted.";
        // Deleted and not made anew: nothing is deleted, and the screen says why.
        QTest::newRow("room type deleted") << 0 << "MSF1" << 2 << "Deluxe" << QStringList{"delete from RoomTypes where RTID = 3"} << ""
                                           << "Room type 3 Deluxe was deleted at another desk meanwhile, so nothing was deleted.";
        QTest::newRow("room deleted") << 1 << "MSF2" << 4 << "Room P9" << QStringList{"delete from Rooms where RTID = 2 and RoomID = 9"} << ""
                                      << "Room 9 Room P9 of room type 2 was deleted at another desk meanwhile, so nothing was deleted.";
        QTest::newRow("bed deleted") << 2 << "MSF3" << 6 << "A-3" << QStringList{"delete from Beds where BedID = 3"} << ""
                                     << "Bed 3 A-3 was deleted at another desk meanwhile, so nothing was deleted.";
    }
    void aRowMadeAnewUnderItsNumberIsNotDeleted() {
        QFETCH(int, tab);
        QFETCH(QString, grid);
        QFETCH(int, column);
        QFETCH(QString, row);
        QFETCH(QStringList, meanwhile);
        QFETCH(QString, left);
        QFETCH(QString, refusal);
        conn().execute("insert into RoomTypes (RTID, RoomType) values (3, 'Deluxe')");
        conn().execute("insert into Rooms (RTID, RoomID, RoomName, Charges) values (2, 9, 'Room P9', 100)");
        auto w = open();
        child<QTabWidget>(w.get(), "SSTab1")->setCurrentIndex(tab);
        selectRow(w.get(), qPrintable(grid), column, row);
        atAnotherDesk(meanwhile);
        ws->ui.answers << ui::Answer::Yes;
        click(w.get(), "cmdDelete");
        const QString stored = tab == 0   ? wardfixtures::value("select RoomType from RoomTypes where RTID = 3")
                               : tab == 1 ? wardfixtures::value("select RoomName from Rooms where RTID = 2 and RoomID = 9")
                                          : wardfixtures::value("select BedRefName from Beds where BedID = ?", {row == "A-3" ? 3 : 5});
        QCOMPARE(stored, left);
        if (refusal.isEmpty()) {
            QVERIFY2(ws->ui.messages.isEmpty(), qPrintable(ws->ui.lastMessage()));
            return;
        }
        QCOMPARE(ws->ui.lastMessage(), refusal);
        QCOMPARE(ws->ui.messages.last().title, QString("Delete"));
        // The grid shows the row as stored now: the one another desk made, or none.
        frame::FlexGrid *g = child<frame::FlexGrid>(w.get(), qPrintable(grid));
        QStringList names;
        for (int r = 1; r < g->Rows(); ++r) names << g->TextMatrix(r, column);
        QVERIFY2((left.isEmpty() || names.contains(left)) && !names.contains(row), qPrintable(names.join(u',')));
    }

    // A row of another table naming the row keeps it, counted by the store's delete whatever its
    // screen asked first: a bed naming a type with no room left under it, a room charge of a stay
    // whose bed number the ledger keeps.
    void aRowNamedElsewhereIsKept_data() {
        QTest::addColumn<QString>("naming");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("a type named by a bed alone") << "insert into Beds (RTID, RoomID, BedID, BedRefName, PID) values (3, 1, 9, 'ICU-1', 0)" << 0
                                                     << "The selected room Type is in use. Cannot delete it.";
        QTest::newRow("a bed named by a room charge")
            << "insert into PAccount (PRNO, LOC, ActNo, RefNO, CODE, dat, Amount) values ('202403-00001', 5, 134, 3, '1', '2024-03-01', 1500)" << 2
            << "The selected Bed  is in use. Cannot delete it.";
        QTest::newRow("a bed named by a stay") << "insert into Admissions (PRNO, RTID, RoomID, BedID, FDate) values ('202403-00001', 1, 1, 3, '2024-03-01')"
                                               << 2 << "The selected Bed is in use. Cannot delete it.";
    }
    void aRowNamedElsewhereIsKept() {
        QFETCH(QString, naming);
        QFETCH(int, tab);
        QFETCH(QString, refusal);
        conn().execute("insert into RoomTypes (RTID, RoomType) values (3, 'ICU')");
        testsupport::atOtherDesk([&](db::Connection &desk) { desk.execute(naming); });
        inpatient::RoomStore store;
        const frame::MasterRemoval removal = tab == 0 ? store.removeType(3, frame::Shown::as("ICU")) : store.removeBed(1, 1, 3, frame::Shown::as("A-3"));
        QVERIFY(removal.refusal);
        QCOMPARE(removal.refusal->text, refusal);
        QVERIFY(!removal.removed);
        QCOMPARE(count(tab == 0 ? "select count(*) from RoomTypes where RTID = 3" : "select count(*) from Beds where BedID = 3"), 1);
    }

    void theReportsListTheMasters_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("firstRow");  // the detail boxes' texts, Text1 first
        QTest::newRow("types") << 0 << "rptRoomTypes" << "ROOM TYPES" << QStringList{"1", "General Ward"};
        QTest::newRow("rooms") << 1 << "rptRooms" << "ROOMS LIST" << QStringList{"1", "Ward A", "General Ward", "1,500"};
        // The beds' boxes are bound out of their order: the bed, the type, the room, the name.
        QTest::newRow("beds") << 2 << "rptBeds" << "BEDS LIST" << QStringList{"1", "General Ward", "Ward A", "A-1"};
    }
    void theReportsListTheMasters() {
        QFETCH(int, tab);
        QFETCH(QString, layout);
        QFETCH(QString, title);
        QFETCH(QStringList, firstRow);
        auto w = open();
        child<QTabWidget>(w.get(), "SSTab1")->setCurrentIndex(tab);
        click(w.get(), "cmdReport");
        QVERIFY(!w->isVisible());  // closed before the report shows
        report::PreviewWindow *preview = report::previewWindow(layout);
        QVERIFY(preview);
        const report::Document &doc = preview->document();
        QCOMPARE(doc.texts("Label1"), QStringList{title});
        QCOMPARE(doc.texts("lblDate"), QStringList{"Reporting Date : 05-Mar-2024"});
        for (int k = 0; k < firstRow.size(); ++k) QCOMPARE(doc.texts(QStringLiteral("Text%1").arg(k + 1)).value(0), firstRow[k]);
        preview->close();
    }

    // Printed: each bed on its line under the captions, as the PDF reads back.
    void theBedListReadsBackFromItsPdf() {
        const report::Document doc = frame::RunReport(inpatient::RoomStore::report(inpatient::RoomStore::List::Beds, QDate(2024, 3, 5), true));
        const QString file = ws->folder() + "beds.pdf";
        report::writePdf(doc, file);
        const QString text = testsupport::pdfText(file);
        QVERIFY(text.contains("BEDS LIST"));
        QVERIFY(text.contains(QRegularExpression("Room Name\\s+Room Type\\s+Bed ID\\s+Bed Reference Name")));
        QVERIFY(text.contains(QRegularExpression("Room P2\\s+Private\\s+5\\s+P2")));
        QVERIFY(text.contains(QRegularExpression("Ward A\\s+General Ward\\s+3\\s+A-3")));
    }

    void theMenuOpensTheScreenModally() {
        ws->actAs(7, AllMasters);
        frame::OpenOptions o;
        o.modal = true;
        QWidget *screen = frame::openScreen(QStringLiteral("frmRooms"), o);
        QVERIFY(screen);
        QCOMPARE(screen->windowTitle(), QString("Rooms Basics"));
        QVERIFY(screen->isModal());
        QCOMPARE(child<frame::FlexGrid>(screen, "MSF2")->Rows(), 4);
        click(screen, "cmdClose");
        delete screen;
    }
};

QTEST_MAIN(TestRooms)
#include "tst_rooms.moc"
