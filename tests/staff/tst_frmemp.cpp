// The employee register as a person uses it: opened by its menu action, typed and saved,
// loaded by number and by the search, activated, pictures added; the master lists it sends
// the user to first.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTest>
#include <optional>

#include "frame/core/modules.h"
#include "frame/core/session.h"
#include "frame/printing/reportrunner.h"
#include "frame/shell/frmMD.h"
#include "frame/shell/mainwindowcommands.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/screenopen.h"
#include "platform/db/connection.h"
#include "platform/report/painter.h"
#include "frame/data/recordread.h"
#include "staff/employeestore.h"
#include "staff/staffbasics.h"
#include "staff/staffpictures.h"
#include "staff/screens/frmEmp.h"
#include "staffseed.h"
#include "support/columnholds.h"
#include "support/chosenrow.h"
#include "support/numberboxcases.h"
#include "support/otherdesk.h"
#include "support/pdftext.h"
#include "support/pickentry.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/textrows.h"
#include "support/workstation.h"
#include "closescreens.h"
#include "screenlookup.h"

using frame::Right;
using testsupport::child;
using testsupport::click;
using testsupport::pickStarting;
using testsupport::type;
using stafftest::grant;
using stafftest::shownScreen;

namespace {

db::Connection &conn() { return db::mainConnection(); }

const QList<Right> AllStaffRights{Right::StaffView, Right::StaffSave, Right::StaffEdit, Right::StaffDelete, Right::StaffReport};

staff::frmEmp *openRegister() { return qobject_cast<staff::frmEmp *>(frame::openScreen(QStringLiteral("frmEmp"))); }

void pressEnter(QWidget *screen, const QString &box) { QTest::keyClick(child<QLineEdit>(screen, box), Qt::Key_Return); }

// The register opened on the employee, made a consultant, as Enter in the number box loads him.
staff::frmEmp *openConsultant(qint64 eid) {
    conn().execute("update Staff set isConsultant = 1 where EID = ?", {eid});
    staff::frmEmp *w = openRegister();
    type(w, "Text1", QString::number(eid));
    pressEnter(w, "Text1");
    return w;
}

bool enabled(QWidget *screen, int button) { return child<QPushButton>(screen, QStringLiteral("WB%1").arg(button))->isEnabled(); }

// The buttons whose state follows the employee shown (Clear, Close, Search and the steps are always on).
QString enabledButtons(QWidget *screen) {
    QStringList on;
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 20}) {
        auto *button = child<QPushButton>(screen, QStringLiteral("WB%1").arg(n));
        if (button->isEnabled() && !button->isHidden()) on << QString::number(n);
    }
    return on.join(u',');
}

// The register as the number-box cases drive it. Another desk registers an employee under the
// number expected as its register saves a new one; a number this desk freed the server never
// gives again (a new employee here takes the next), so there another desk's employee under it
// is one written with his number.
testsupport::NumberBoxDesk registerDesk(QWidget *w, testsupport::ScriptedUi &ui, bool freedHere) {
    return {.screen = w,
            .box = "Text1",
            .ui = &ui,
            .load = [w](const QString &eid) {
                type(w, "Text1", eid);
                pressEnter(w, "Text1");
            },
            .remove = [w] { click(w, "WB15"); },
            .save = [w](const QString &name) {
                type(w, "Text2", name);
                type(w, "Text3", "Father");
                click(w, "WB12");
            },
            .elsewhere = [freedHere](const QString &eid, const QString &name) {
                testsupport::atOtherDesk([&](db::Connection &c) {
                    if (freedHere)
                        c.execute("insert into Staff (EID, act, EmpName, Fname, CID, TypID, DgID, DtyID, DepID) values (?, 1, ?, 'Father', 1, 1, 1, 1, 1)",
                                  {eid.toLongLong(), name});
                    else
                        QCOMPARE(stafftest::addEmployee(name, 1, 1, 1, 1, 1, "0300-1111111", "Main Road", c), eid.toLongLong());
                });
            },
            .deleteElsewhere = [](const QString &eid) {
                QVERIFY(testsupport::atOtherDesk([&](db::Connection &c) { return staff::EmployeeStore(c).remove(eid.toLongLong(), frame::Shown::typedAlone()).removed; }));
            },
            .stored = [] { return testsupport::textRows({"select EID, EmpName from Staff order by EID", {}}); },
            .deletedSays = "Record Deleted.",
            .keptSays = frame::notSavedText("employee"),
            .savedSays = "Record Saved.",
            .reusesFreed = false};
}

}  // namespace

class TestFrmEmp : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> ws;

private slots:
    void init() {
        testdb::fresh();
        ws.emplace(QStringLiteral("DESK-A"));
        grant(AllStaffRights);
    }
    // The main window goes with the workstation; the screens shown without it go after.
    void cleanup() {
        ws.reset();
        stafftest::closeScreens();
    }

    void theMenuActionOpensTheRegister() {
        stafftest::seedMasters();
        QVERIFY(frame::Modules::instance().runAction(QStringLiteral("StaffRegistration")));
        QWidget *screen = shownScreen("frmEmp");
        QVERIFY(screen);
        QCOMPARE(screen->windowTitle(), QString("Employee Registration"));
        QCOMPARE(child<QLineEdit>(screen, "Text1")->text(), QString("1"));
        QVERIFY(ws->ui.messages.isEmpty());
    }

    void theMainWindowOpensTheScreens_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("toolbar");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("modal");
        QTest::newRow("menu: Staff Registration") << "mnuStaffReg" << false << "frmEmp" << false;
        QTest::newRow("toolbar: Employee") << "M8" << true << "frmEmp" << false;
        QTest::newRow("menu: Staff basics") << "mnuStaffBasic" << false << "frmStaffBasic" << true;
    }
    void theMainWindowOpensTheScreens() {
        QFETCH(QString, command);
        QFETCH(bool, toolbar);
        QFETCH(QString, screen);
        QFETCH(bool, modal);
        stafftest::seedMasters();
        ws->actAs(1, AllStaffRights + QList<Right>{Right::StaffMasterData});
        (toolbar ? frame::toolbarAction(command) : ws->main()->entry(command))->trigger();
        QWidget *shown = shownScreen(screen);
        QVERIFY(shown);
        QCOMPARE(shown->isModal(), modal);
        QVERIFY(ws->ui.messages.isEmpty());
    }

    void aMissingListSendsTheUserToIt_data() {
        QTest::addColumn<QString>("emptied");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<int>("nextTab");  // the staff basics' tab at their next opening
        QTest::newRow("departments") << "Departments" << "Enter Departments please." << "Departments" << "frmDepartment" << 0;
        QTest::newRow("categories") << "StaffCateg" << "Enter StaffCateg please." << "StaffCateg" << "frmStaffBasic" << 0;
        QTest::newRow("duty types") << "DutyType" << "Enter DutyType please." << "Duty Type" << "frmStaffBasic" << 1;
        QTest::newRow("designations") << "Designations" << "Enter Designations please." << "Designations" << "frmStaffBasic" << 3;
    }
    void aMissingListSendsTheUserToIt() {
        QFETCH(QString, emptied);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(QString, opened);
        QFETCH(int, nextTab);
        stafftest::seedMasters();
        conn().execute(QStringLiteral("delete from %1").arg(emptied));
        openRegister();
        QCOMPARE(ws->ui.lastMessage(), text);
        QCOMPARE(ws->ui.messages.last().title, title);
        QCOMPARE(ws->ui.messages.last().icon, ui::Icon::Critical);
        QVERIFY(!shownScreen("frmEmp"));
        QWidget *other = shownScreen(opened);
        QVERIFY(other);
        QCOMPARE(other->isModal(), opened == "frmStaffBasic");
        if (opened != "frmStaffBasic") return;
        QCOMPARE(child<QTabWidget>(other, "SST")->currentIndex(), 0);
        delete other;
        frame::OpenOptions modal;
        modal.modal = true;
        QWidget *again = frame::openScreen(QStringLiteral("frmStaffBasic"), modal);
        QCOMPARE(child<QTabWidget>(again, "SST")->currentIndex(), nextTab);
    }

    // The number shown was taken by another desk meanwhile: the employee gets the next one,
    // which the screen shows and keeps.
    void savingANewEmployeeShowsTheNumberItGot() {
        stafftest::seedMasters();
        staff::frmEmp *w = openRegister();
        QCOMPARE(child<QLineEdit>(w, "Text1")->text(), QString("1"));
        db::Connection second(QStringLiteral("second desk"));
        testdb::open(second);
        stafftest::addEmployee("Other Desk", 1, 1, 1, 1, 1, "0300", "Road", second);

        type(w, "Text2", "Amina");
        type(w, "Text3", "Karim");
        pickStarting(w, "Combo5", "2");  // Nurses: their designation only
        QCOMPARE(child<QComboBox>(w, "Combo6")->currentText(), QString("3      Staff Nurse"));
        click(w, "WB12");
        QCOMPARE(ws->ui.lastMessage(), QString("Record Saved."));
        QCOMPARE(ws->ui.messages.last().title, QString("Save"));
        QCOMPARE(child<QLineEdit>(w, "Text1")->text(), QString("2"));
        QCOMPARE(child<QLineEdit>(w, "Text4")->text(), QString("00000-0000000-0"));
        QCOMPARE(conn().scalar("select EmpName from Staff where EID = 1").toString(), QString("Other Desk"));
        QCOMPARE(conn().scalar("select EmpName || '/' || TypID || '/' || DgID || '/' || act from Staff where EID = 2").toString(),
                 QString("Amina/2/3/1"));
        // Saved again: the same row.
        type(w, "Text10", "Canal Road");
        click(w, "WB12");
        QCOMPARE(conn().scalar("select count(*) from Staff").toInt(), 2);
        QCOMPARE(conn().scalar("select Address from Staff where EID = 2").toString(), QString("Canal Road"));
    }

    // Dr. Saleem (fee 500) loaded here; another desk saves his fee as 800, or deletes him; this
    // desk then changes only "Mobile #" and saves.
    void aSaveFromAnOutOfDateScreen_data() {
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<QString>("message");  // %1: his number
        QTest::addColumn<QString>("stored");   // fee and mobile of his row afterwards; "" when he is gone
        QTest::addColumn<QString>("shownFee");
        QTest::addColumn<QString>("shownName");
        QTest::newRow("his fee saved as 800 at another desk")
            << false << "Employee %1 Dr. Saleem was changed at another desk since it was shown (Cons. Fee). It is shown as stored now: repeat the changes."
            << "800|0300-1111111" << "800" << "Dr. Saleem";
        QTest::newRow("deleted at another desk")
            << true << "Employee %1 Dr. Saleem was deleted at another desk since it was shown. Nothing was saved." << "" << "0" << "";
    }
    void aSaveFromAnOutOfDateScreen() {
        QFETCH(bool, deleted);
        QFETCH(QString, message);
        QFETCH(QString, stored);
        QFETCH(QString, shownFee);
        QFETCH(QString, shownName);
        stafftest::seedMasters();
        stafftest::addEmployee("Amina");
        const qint64 eid = stafftest::addEmployee("Dr. Saleem", 1, 1, 1, 2, 1);
        conn().execute("update Staff set isConsultant = 1, CFee = 500 where EID = ?", {eid});
        staff::frmEmp *w = openRegister();
        type(w, "Text1", QString::number(eid));
        pressEnter(w, "Text1");
        QCOMPARE(child<QLineEdit>(w, "Text14")->text(), QString("500"));

        db::Connection second(QStringLiteral("second desk"));
        testdb::open(second);
        staff::EmployeeStore otherDesk(second);
        if (deleted) {
            QVERIFY(otherDesk.remove(eid, frame::Shown::typedAlone()).removed);
        } else {
            staff::Employee there = *otherDesk.load(eid);
            there.read = frame::RecordRead::of(otherDesk.record(eid), second);
            there.fee = db::Money::fromUnits(800);
            QVERIFY(otherDesk.save(there).isSaved());
        }

        type(w, "Text5", "0300-2222222");
        click(w, "WB12");
        QCOMPARE(ws->ui.lastMessage(), message.arg(eid));
        QCOMPARE(ws->ui.messages.last().icon, ui::Icon::Critical);
        const QStringList rows = testsupport::textRows({"select CFee, ContactNo1 from Staff where EID = ?", {eid}});
        QCOMPARE(rows.isEmpty() ? QString() : db::Money::fromString(rows.first().section(u'|', 0, 0)).toString(0) + u'|' + rows.first().section(u'|', 1),
                 stored);
        // No new number for him either.
        QCOMPARE(conn().scalar("select count(*) from Staff").toInt(), deleted ? 1 : 2);
        QCOMPARE(child<QLineEdit>(w, "Text14")->text(), shownFee);
        QCOMPARE(child<QLineEdit>(w, "Text2")->text(), shownName);
        QCOMPARE(child<QLineEdit>(w, "Text1")->text(), QString::number(eid));
        if (deleted) return;
        // Typed again over what is stored, the change goes in and the fee stays.
        type(w, "Text5", "0300-2222222");
        click(w, "WB12");
        QCOMPARE(ws->ui.lastMessage(), QString("Record Saved."));
        QCOMPARE(testsupport::textRows({"select ContactNo1 from Staff where EID = ?", {eid}}), QStringList("0300-2222222"));
        QCOMPARE(db::Money::fromVariant(conn().scalar("select CFee from Staff where EID = ?", {eid})).toString(0), QString("800"));
    }

    // An older release stored texts of any length and a fee in paisa: loaded, another box
    // changed and saved, the address, the remarks and the fee are written back as they were.
    void aSaveOfAnotherBoxKeepsWhatTheRecordStores() {
        stafftest::seedMasters();
        const qint64 eid = stafftest::addEmployee("Dr. Saleem", 1, 1, 1, 2, 1);
        const QString address = QString("Street 9, House 14, ").repeated(13).trimmed();  // 259, the column 200 wide
        const QString remarks = QString("On call at night. ").repeated(14) + QString("x").repeated(8);  // 260
        conn().execute("update Staff set isConsultant = 1, CFee = ?, Address = ?, Remarks = ? where EID = ?",
                       {db::Money::fromCents(150050).toVariant(), address, remarks, eid});
        staff::frmEmp *w = openConsultant(eid);
        QCOMPARE(child<QLineEdit>(w, "Text10")->text(), address);
        QCOMPARE(child<QLineEdit>(w, "Text11")->text(), remarks);
        QCOMPARE(child<QLineEdit>(w, "Text14")->text(), QString("1500.50"));

        type(w, "Text5", "0300-2222222");
        click(w, "WB12");
        QCOMPARE(ws->ui.lastMessage(), QString("Record Saved."));
        const QStringList rows = testsupport::textRows({"select Address, Remarks, ContactNo1 from Staff where EID = ?", {eid}});
        QCOMPARE(rows, QStringList(address + u'|' + remarks + QStringLiteral("|0300-2222222")));
        QCOMPARE(db::Money::fromVariant(conn().scalar("select CFee from Staff where EID = ?", {eid})), db::Money::fromCents(150050));
    }

    // De-activation is a save of the employee shown: after another desk's change it is refused
    // and he is shown as stored, so that no later save here writes the old fee back.
    void aDeactivationAfterAnotherDesksChange() {
        stafftest::seedMasters();
        const qint64 eid = stafftest::addEmployee("Dr. Saleem", 1, 1, 1, 2, 1);
        conn().execute("update Staff set isConsultant = 1, CFee = 500 where EID = ?", {eid});
        staff::frmEmp *w = openRegister();
        type(w, "Text1", QString::number(eid));
        pressEnter(w, "Text1");
        db::Connection second(QStringLiteral("second desk"));
        testdb::open(second);
        staff::EmployeeStore otherDesk(second);
        staff::Employee there = *otherDesk.load(eid);
        there.read = frame::RecordRead::of(otherDesk.record(eid), second);
        there.fee = db::Money::fromUnits(800);
        QVERIFY(otherDesk.save(there).isSaved());

        child<QCheckBox>(w, "mmC1")->setChecked(false);
        ws->ui.answers << ui::Answer::Yes;
        click(w, "WB11");
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("Employee %1 Dr. Saleem was changed at another desk since it was shown (Cons. Fee). "
                                                      "It is shown as stored now: repeat the changes.").arg(eid));
        QCOMPARE(conn().scalar("select act from Staff where EID = ?", {eid}).toInt(), 1);
        QVERIFY(child<QCheckBox>(w, "mmC1")->isChecked());
        QCOMPARE(child<QLineEdit>(w, "Text14")->text(), QString("800"));
        // Repeated on what is stored, it goes in; so does a save after it, keeping the fee.
        child<QCheckBox>(w, "mmC1")->setChecked(false);
        ws->ui.answers << ui::Answer::Yes;
        click(w, "WB11");
        QCOMPARE(conn().scalar("select act from Staff where EID = ?", {eid}).toInt(), 0);
        child<QCheckBox>(w, "mmC1")->setChecked(true);
        ws->ui.answers << ui::Answer::Yes;
        click(w, "WB11");
        type(w, "Text5", "0300-2222222");
        click(w, "WB12");
        QCOMPARE(ws->ui.lastMessage(), QString("Record Saved."));
        QCOMPARE(db::Money::fromVariant(conn().scalar("select CFee from Staff where EID = ?", {eid})).toString(0), QString("800"));
    }

    // A designation deleted at the staff basics while a new employee was typed: the save names
    // it and writes nothing; the list no longer offers it and the typing stays.
    void aDesignationDeletedMeanwhileIsNamed() {
        stafftest::seedMasters();
        staff::frmEmp *w = openRegister();
        type(w, "Text2", "Amina");
        type(w, "Text3", "Karim");
        pickStarting(w, "Combo5", "2");  // Nurses: Staff Nurse only
        QCOMPARE(child<QComboBox>(w, "Combo6")->currentText(), QString("3      Staff Nurse"));
        db::Connection second(QStringLiteral("second desk"));
        testdb::open(second);
        QVERIFY(staff::StaffBasicsStore(second).remove(staff::BasicList::Designation, 3, frame::Shown::typedAlone()).removed);
        click(w, "WB12");
        QCOMPARE(ws->ui.lastMessage(), QString("Designation 3 Staff Nurse does not exist: another desk deleted it. Nothing was saved."));
        QCOMPARE(ws->ui.messages.last().icon, ui::Icon::Critical);
        QCOMPARE(conn().scalar("select count(*) from Staff").toInt(), 0);
        QCOMPARE(child<QComboBox>(w, "Combo6")->count(), 0);
        QCOMPARE(child<QComboBox>(w, "Combo5")->currentText(), QString("2      Nurses"));
        QCOMPARE(child<QLineEdit>(w, "Text2")->text(), QString("Amina"));
    }

    void validationMessages_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("father");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("focus");
        QTest::newRow("no name") << "  " << "" << "Enter Employee Name Please." << "Name" << "Text2";
        QTest::newRow("no father's name") << "Amina" << " " << "Enter Employee Father Name Please." << "Father Name" << "Text3";
    }
    void validationMessages() {
        QFETCH(QString, name);
        QFETCH(QString, father);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(QString, focus);
        stafftest::seedMasters();
        staff::frmEmp *w = openRegister();
        w->activateWindow();
        type(w, "Text2", name);
        type(w, "Text3", father);
        click(w, "WB12");
        QCOMPARE(ws->ui.lastMessage(), text);
        QCOMPARE(ws->ui.messages.last().title, title);
        QCOMPARE(ws->ui.messages.last().icon, ui::Icon::Warning);
        QCOMPARE(conn().scalar("select count(*) from Staff").toInt(), 0);
        QCOMPARE(w->focusWidget() ? w->focusWidget()->objectName() : QString(), focus);
    }

    // His own designation shows, not the first of his staff type, and a save keeps it.
    void loadingShowsTheStoredChoices() {
        stafftest::seedMasters();
        const qint64 eid = stafftest::addEmployee("Bilal", 1, 1, 1, 2, 2);
        conn().execute("update Staff set isConsultant = 1, CFee = 1500 where EID = ?", {eid});
        staff::frmEmp *w = openRegister();
        type(w, "Text1", QString::number(eid));
        pressEnter(w, "Text1");
        QCOMPARE(child<QLineEdit>(w, "Text2")->text(), QString("Bilal"));
        QCOMPARE(child<QComboBox>(w, "Combo6")->currentText(), QString("2      Consultant"));
        QCOMPARE(child<QComboBox>(w, "Combo3")->currentText(), QString("2      Surgery"));
        QCOMPARE(child<QCheckBox>(w, "mmCC")->text(), QString("Yes"));
        QCOMPARE(child<QLineEdit>(w, "Text14")->text(), QString("1500"));
        QVERIFY(!child<QLineEdit>(w, "Text14")->isHidden());
        QVERIFY(!child<QPushButton>(w, "WB20")->isHidden());  // "Add Details", for consultants
        QCOMPARE(child<QLineEdit>(w, "Text11")->text(), QString("."));  // a null remark
        click(w, "WB12");
        QCOMPARE(conn().scalar("select DgID from Staff where EID = ?", {eid}).toInt(), 2);
        QCOMPARE(conn().scalar("select count(*) from Staff").toInt(), 1);
        // A number with no row: an empty screen keeping the typed number.
        type(w, "Text1", "77");
        pressEnter(w, "Text1");
        QCOMPARE(child<QLineEdit>(w, "Text1")->text(), QString("77"));
        QCOMPARE(child<QLineEdit>(w, "Text2")->text(), QString());
        // An empty box: a reset showing 0.
        type(w, "Text1", "");
        pressEnter(w, "Text1");
        QCOMPARE(child<QLineEdit>(w, "Text1")->text(), QString("0"));
    }

    void stepButtonsStopAtTheEnds() {
        stafftest::seedMasters();
        for (const char *name : {"Amina", "Bilal", "Sara"}) stafftest::addEmployee(name);
        staff::frmEmp *w = openRegister();
        type(w, "Text1", "1");
        pressEnter(w, "Text1");
        click(w, "WB18");
        QCOMPARE(child<QLineEdit>(w, "Text1")->text(), QString("1"));
        click(w, "WB19");
        click(w, "WB19");
        QCOMPARE(child<QLineEdit>(w, "Text2")->text(), QString("Sara"));
        click(w, "WB19");
        QCOMPARE(child<QLineEdit>(w, "Text1")->text(), QString("3"));
        click(w, "WB18");
        QCOMPARE(child<QLineEdit>(w, "Text2")->text(), QString("Bilal"));
    }

    void buttonStates_data() {
        QTest::addColumn<int>("act");
        QTest::addColumn<QList<Right>>("rights");
        QTest::addColumn<QString>("afterReset");
        QTest::addColumn<QString>("afterLoad");
        QTest::newRow("active, every right") << 1 << AllStaffRights << "12,13,15" << "1,2,3,4,5,6,7,8,9,10,11,12,13,15";
        QTest::newRow("inactive: activation and deletion only") << 0 << AllStaffRights << "12,13,15" << "11,15";
        QTest::newRow("active, view and report only") << 1 << QList<Right>{Right::StaffView, Right::StaffReport} << "13"
                                                      << "1,2,3,4,5,6,7,8,9,10,11,13";
    }
    void buttonStates() {
        QFETCH(int, act);
        QFETCH(QList<Right>, rights);
        QFETCH(QString, afterReset);
        QFETCH(QString, afterLoad);
        grant(rights);
        stafftest::seedMasters();
        const qint64 eid = stafftest::addEmployee("Amina", act);
        staff::frmEmp *w = openRegister();
        QCOMPARE(enabledButtons(w), afterReset);
        type(w, "Text1", QString::number(eid));
        pressEnter(w, "Text1");
        QCOMPARE(enabledButtons(w), afterLoad);
    }

    void deactivationAndReactivation() {
        stafftest::seedMasters();
        const qint64 eid = stafftest::addEmployee("Amina");
        staff::frmEmp *w = openRegister();
        type(w, "Text1", QString::number(eid));
        pressEnter(w, "Text1");
        child<QCheckBox>(w, "mmC1")->setChecked(false);
        QCOMPARE(child<QCheckBox>(w, "mmC1")->text(), QString("Employee is OFF"));
        type(w, "Text13", "");
        ws->ui.answers << ui::Answer::Yes;
        click(w, "WB11");
        QCOMPARE(ws->ui.questions.last().text, QString("Do you want to de-activate this employee?"));
        QCOMPARE(ws->ui.questions.last().defaultButton, ui::Answer::No);
        QCOMPARE(conn().scalar("select act || '/' || DepartureRem from Staff where EID = ?", {eid}).toString(), QString("0/De-Activated"));
        QCOMPARE(enabledButtons(w), QString("11,15"));

        child<QCheckBox>(w, "mmC1")->setChecked(true);
        ws->ui.answers << ui::Answer::Yes;
        click(w, "WB11");
        QCOMPARE(ws->ui.questions.last().title, QString("Activate"));
        QCOMPARE(conn().scalar("select act || '/' || DepartureRem from Staff where EID = ?", {eid}).toString(), QString("1/"));
        QVERIFY(conn().scalar("select DODep from Staff where EID = ?", {eid}).isNull());
        QVERIFY(enabled(w, 12));
    }

    void deleteThroughTheScreen() {
        stafftest::seedMasters();
        const qint64 paid = stafftest::addEmployee("Paid");
        const qint64 free = stafftest::addEmployee("Free");
        conn().execute("insert into Advance (SNO, EID, Credit) values (1, ?, 100)", {paid});
        staff::frmEmp *w = openRegister();
        type(w, "Text1", QString::number(paid));
        pressEnter(w, "Text1");
        click(w, "WB15");
        QCOMPARE(ws->ui.lastMessage(), QString("There are some records attached to this person. Cannot be deleted."));
        QVERIFY(ws->ui.questions.isEmpty());

        type(w, "Text1", QString::number(free));
        pressEnter(w, "Text1");
        ws->ui.answers << ui::Answer::No;
        click(w, "WB15");
        QCOMPARE(conn().scalar("select count(*) from Staff").toInt(), 2);
        ws->ui.answers << ui::Answer::Yes;
        click(w, "WB15");
        QCOMPARE(ws->ui.lastMessage(), QString("Record Deleted."));
        QCOMPARE(conn().scalar("select count(*) from Staff where EID = ?", {free}).toInt(), 0);
        QCOMPARE(child<QLineEdit>(w, "Text2")->text(), QString());
    }

    // "Employee ID:" as its user left it, another desk's employee under the number: a number
    // typed names him, and Delete asks and removes him; one expected, read as free or freed by
    // the register's own delete names none: Delete says he is not saved and removes nothing, and
    // Save registers a new one.
    void theNumberBox_data() { testsupport::addNumberBoxRows(); }
    void theNumberBox() {
        QFETCH(testsupport::BoxHeld, held);
        stafftest::seedMasters();
        stafftest::addEmployee("Asif");
        if (testsupport::startsStored(held)) QCOMPARE(stafftest::addEmployee("Bilal"), 2);
        staff::frmEmp *w = openRegister();
        testsupport::checkNumberBox(registerDesk(w, ws->ui, testsupport::startsStored(held)));
    }

    // The employee Delete asks about is deleted at another desk while the question waits: said so;
    // loaded and deleted before Delete is pressed: said so before any question; a number typed with
    // nobody under it any more is not saved, said before any question.
    void anEmployeeDeletedWhileAskedIsSaidToBeGone_data() {
        testsupport::addGoneRows({{.loadedSays = "Employee 2 Bilal was deleted at another desk meanwhile, so nothing was deleted.",
                                   .when = {testsupport::GoneWhen::WhileAsked, testsupport::GoneWhen::BeforeDelete},
                                   .typedNoneSays = frame::notSavedText("employee")}});
    }
    void anEmployeeDeletedWhileAskedIsSaidToBeGone() {
        stafftest::seedMasters();
        stafftest::addEmployee("Asif");
        stafftest::addEmployee("Bilal");
        staff::frmEmp *w = openRegister();
        testsupport::checkGone(registerDesk(w, ws->ui, false));
    }

    // The employee shown is the one loaded, whatever his name box holds by the time Delete is
    // pressed: a name typed over is no sign of another desk.
    void aNameTypedOverIsStillTheEmployeeShown() {
        stafftest::seedMasters();
        const qint64 eid = stafftest::addEmployee("Free");
        staff::frmEmp *w = openRegister();
        type(w, "Text1", QString::number(eid));
        pressEnter(w, "Text1");
        type(w, "Text2", "Free Typed Over");
        ws->ui.answers << ui::Answer::Yes;
        click(w, "WB15");
        QCOMPARE(ws->ui.lastMessage(), QString("Record Deleted."));
        QCOMPARE(conn().scalar("select count(*) from Staff where EID = ?", {eid}).toInt(), 0);
    }

    void aPictureIsAddedShownAndDeleted() {
        stafftest::seedMasters();
        const qint64 eid = stafftest::addEmployee("Amina");
        QTemporaryDir dir;
        const QString file = dir.filePath("amina.jpg");
        QImage image(60, 120, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        QVERIFY(image.save(file, "JPG"));
        staff::frmEmp *w = openRegister();
        type(w, "Text1", QString::number(eid));
        pressEnter(w, "Text1");
        ws->ui.fileNames << file;
        click(w, "WB5");
        auto *photo = child<QLabel>(w, "Image1");
        QVERIFY(!photo->pixmap().isNull());
        QCOMPARE(photo->width() * 2, photo->height());  // upright: the full height, half as wide
        QCOMPARE(conn().scalar("select FileLength from StaffPic where EID = ?", {eid}).toLongLong(), QFileInfo(file).size());
        ws->ui.answers << ui::Answer::Yes;
        click(w, "WB7");
        QCOMPARE(ws->ui.questions.last().text, QString("Are you sure to delete this picture?"));
        QVERIFY(photo->pixmap().isNull());
        QCOMPARE(conn().scalar("select count(*) from StaffPic").toInt(), 0);
    }

    // Amina's photo shown here; another desk replaces it before this desk deletes it, or deletes
    // Amina before this desk adds a photo: neither reaches what the other desk did.
    void aPictureActsOnlyOnWhatItShows_data() {
        QTest::addColumn<bool>("employeeDeleted");
        QTest::addColumn<QString>("message");  // %1: her number
        QTest::addColumn<int>("pictures");     // StaffPic rows afterwards
        QTest::newRow("the photo replaced, then deleted here")
            << false << "The photo of Employee %1 Amina was changed at another desk since it was shown (Image). It is shown as stored now: repeat the changes." << 1;
        QTest::newRow("the employee deleted, then a photo added here")
            << true << "Employee %1 Amina does not exist: another desk deleted it. Nothing was saved." << 0;
    }
    void aPictureActsOnlyOnWhatItShows() {
        QFETCH(bool, employeeDeleted);
        QFETCH(QString, message);
        QFETCH(int, pictures);
        stafftest::seedMasters();
        const qint64 eid = stafftest::addEmployee("Amina");
        QTemporaryDir dir;
        auto photoFile = [&](const QString &name, const QSize &size) {
            QImage image(size, QImage::Format_RGB32);
            image.fill(Qt::darkGreen);
            const QString file = dir.filePath(name);
            image.save(file, "JPG");
            return file;
        };
        const QString first = photoFile("first.jpg", {60, 120}), second = photoFile("second.jpg", {120, 60});
        QFile firstBytes(first), secondBytes(second);
        QVERIFY(firstBytes.open(QIODevice::ReadOnly) && secondBytes.open(QIODevice::ReadOnly));
        if (!employeeDeleted) QVERIFY(staff::StaffPictureStore().store(eid, staff::StaffPicture::Photo, firstBytes.readAll(), {}, frame::Shown::typedAlone()).isSaved());
        staff::frmEmp *w = openRegister();
        type(w, "Text1", QString::number(eid));
        pressEnter(w, "Text1");
        db::Connection otherDesk(QStringLiteral("second desk"));
        testdb::open(otherDesk);
        if (employeeDeleted) {
            QVERIFY(staff::EmployeeStore(otherDesk).remove(eid, frame::Shown::typedAlone()).removed);
            ws->ui.fileNames << second;
            click(w, "WB5");
        } else {
            QVERIFY(staff::StaffPictureStore(otherDesk).store(eid, staff::StaffPicture::Photo, secondBytes.readAll(), {}, frame::Shown::typedAlone()).isSaved());
            ws->ui.answers << ui::Answer::Yes;
            click(w, "WB7");
        }
        QCOMPARE(ws->ui.lastMessage(), message.arg(eid));
        QCOMPARE(conn().scalar("select count(*) from StaffPic").toInt(), pictures);
        auto *photo = child<QLabel>(w, "Image1");
        if (employeeDeleted) {
            QCOMPARE(child<QLineEdit>(w, "Text2")->text(), QString());
            return;
        }
        // The photo now stored shows: the other desk's, lying on its side.
        QCOMPARE(conn().scalar("select FileLength from StaffPic where EID = ?", {eid}).toLongLong(), QFileInfo(second).size());
        QVERIFY(!photo->pixmap().isNull());
        QCOMPARE(photo->height() * 2, photo->width());
    }

    void theSearchHandsItsPickBack() {
        stafftest::seedMasters();
        stafftest::addEmployee("Amina", 1, 1, 1, 1);
        const qint64 sara = stafftest::addEmployee("Sara", 1, 1, 2, 3);
        stafftest::addEmployee("Sara Left", 0, 1, 2, 3);
        stafftest::addEmployee("Clerk", 1, 2, 3, 4);
        staff::frmEmp *w = openRegister();
        click(w, "WB17");
        QWidget *search = shownScreen("frmESearch");
        QVERIFY(search);
        QVERIFY(search->isModal());
        auto *grid = child<frame::FlexGrid>(search, "PFG");
        QCOMPARE(grid->Rows() - 1, 3);  // the active only

        // A category refills the designations with its own, the empty entry first.
        pickStarting(search, "Combo2", "1");
        auto *designations = child<QComboBox>(search, "Combo3");
        QStringList entries;
        for (int k = 0; k < designations->count(); ++k) entries << designations->itemText(k).trimmed();
        QCOMPARE(entries, QStringList({"", "1      Registrar", "2      Consultant", "3      Staff Nurse"}));
        QCOMPARE(grid->Rows() - 1, 2);
        // The empty category changes nothing.
        pickStarting(search, "Combo2", "  ");
        QCOMPARE(designations->count(), 4);
        QCOMPARE(grid->Rows() - 1, 2);

        type(search, "Text1", "sar");
        QCOMPARE(grid->Rows() - 1, 1);
        type(search, "Text1", "");
        QCOMPARE(grid->Rows() - 1, 3);  // the category list now says any
        type(search, "Text1", "sar");
        grid->setRow(1);
        QTest::keyClick(grid, Qt::Key_Space);  // any key takes the row
        QVERIFY(!search->isVisible());
        QCOMPARE(child<QLineEdit>(w, "Text1")->text(), QString::number(sara));
        QCOMPARE(child<QLineEdit>(w, "Text2")->text(), QString("Sara"));
    }

    // The employee's page: each value in its box beside its label, the dates as the page writes them.
    void theEmployeePagePrintsEachBoxBesideItsLabel() {
        stafftest::seedMasters();
        const qint64 eid = stafftest::addEmployee("Amina");
        conn().execute("update Staff set DOB = ?, DOH = ?, DODep = ?, act = 0, CNIC = '35202-1234567-1' where EID = ?",
                       {QDate(1990, 5, 1), QDate(2020, 1, 15), QDate(2024, 2, 29), eid});
        const report::Document doc = frame::RunReport(staff::EmployeeStore::employeeReport(eid, QDate(2024, 3, 5), false));
        QCOMPARE(doc.pages.size(), 1);
        // Label k+1 names box k.
        const QStringList expected{"Emp ID:=" + QString::number(eid), "Emp Name::=Amina", "Father Name:=Father", "Gender:=Male",
                                   "CNIC:=35202-1234567-1", "D.O. Birth:=1 May 1990", "D.O.Hiring:=15.January 2020",
                                   "Designation:=Registrar", "Department:=Medicine", "Staff Category:=Medical", "Duty Type:=Morning",
                                   "Professional:=MBBS", "D.O.Departure:=29 February 2024", "Is on Roll:=No", "Address:=Main Road"};
        QStringList printed;
        for (int k = 1; k <= 22; ++k) {
            const QStringList label = doc.texts(QStringLiteral("Label%1").arg(k + 1)), box = doc.texts(QStringLiteral("Text%1").arg(k));
            QCOMPARE(label.size(), 1);
            printed << label.first() + u'=' + box.value(0);
        }
        for (const QString &pair : expected) QVERIFY2(printed.contains(pair), qPrintable(pair + " in " + printed.join(" / ")));
        QCOMPARE(doc.texts("lblDate"), QStringList("Reporting Date : 05-Mar-2024"));
        // Printed, each value stands on its label's line.
        QTemporaryDir dir;
        report::writePdf(doc, dir.filePath("employee.pdf"));
        const QStringList lines = testsupport::pdfText(dir.filePath("employee.pdf")).split(u'\n');
        auto lineWith = [&](const QString &text) { return lines.filter(text).value(0).simplified(); };
        QCOMPARE(lineWith("Emp Name::"), QString("Emp Name:: Amina Department: Medicine"));
        QCOMPARE(lineWith("D.O.Hiring:"), QString("D.O.Hiring: 15.January 2020 D.O.Departure: 29 February 2024"));
    }

    // A letter pressed in a pick list neither types nor jumps to an entry starting with it.
    void pickListsRefuseTyping() {
        stafftest::seedMasters();
        staff::frmEmp *w = openRegister();
        auto *gender = child<QComboBox>(w, "Combo1");
        QTest::keyClicks(gender, "F");
        QCOMPARE(gender->currentText(), QString("Male"));
        auto *department = child<QComboBox>(w, "Combo3");
        QTest::keyClicks(department, "2");
        QCOMPARE(department->currentText(), QString("1      Medicine"));
        QTest::keyClick(gender, Qt::Key_Down);
        QCOMPARE(gender->currentText(), QString("Female"));
    }

    // A consultant's departments moved across; the buttons follow what each list holds.
    void aConsultantsDepartmentsAreAttached() {
        stafftest::seedMasters();
        const qint64 eid = stafftest::addEmployee("Dr Rahim");
        staff::frmEmp *w = openConsultant(eid);
        auto *free = child<frame::FlexGrid>(w, "MSDp");
        auto *attached = child<frame::FlexGrid>(w, "MSAD");
        free->setRow(2);  // Surgery
        click(w, "WB1");
        QCOMPARE(conn().scalar("select DepID from DepReg where EID = ?", {eid}).toInt(), 2);
        QCOMPARE(free->Rows() - 1, 1);
        QCOMPARE(attached->TextMatrix(1, 3), QString("Surgery"));
        // The narrow department-number columns show their headings whole on the shown screen.
        QVERIFY(free->isVisible());
        QCOMPARE(free->TextMatrix(0, 1).toUpper(), QString("DEPID"));
        QCOMPARE(attached->TextMatrix(0, 2).toUpper(), QString("DEPID"));
        QVERIFY2(testsupport::cutHeading(free, 1).isEmpty(), qPrintable(testsupport::cutHeading(free, 1)));
        QVERIFY2(testsupport::cutHeading(attached, 2).isEmpty(), qPrintable(testsupport::cutHeading(attached, 2)));
        click(w, "WB4");
        QCOMPARE(conn().scalar("select count(*) from DepReg where EID = ?", {eid}).toInt(), 2);
        const QRegularExpression departmentButtons("^(1|2|3|4|20)$");
        QCOMPARE(enabledButtons(w).split(u',').filter(departmentButtons).join(u','), QString("2,3"));
        attached->setRow(1);
        click(w, "WB2");
        QCOMPARE(conn().scalar("select DepID from DepReg where EID = ?", {eid}).toInt(), 2);
        click(w, "WB3");
        QCOMPARE(conn().scalar("select count(*) from DepReg").toInt(), 0);
        QCOMPARE(enabledButtons(w).split(u',').filter(departmentButtons).join(u','), QString("1,4,20"));
    }

    // Detach takes out only the department its user clicked in the attached list, not the top
    // one; once the lists were filled again (after that detach) none is chosen: said so, and
    // nothing more is detached.
    void detachTakesOnlyTheChosenDepartment() {
        stafftest::seedMasters();
        const qint64 eid = stafftest::addEmployee("Dr Rahim");
        staff::frmEmp *w = openConsultant(eid);
        click(w, "WB4");
        auto *attached = child<frame::FlexGrid>(w, "MSAD");
        QCOMPARE(attached->Rows() - 1, 2);
        const QString kept = attached->TextMatrix(1, 2);
        testsupport::clickRow(attached, 2, 3);
        click(w, "WB2");
        const QString departments = "select DepID from DepReg where EID = ? order by DepID";
        QCOMPARE(testsupport::textRows({departments, {eid}}), QStringList{kept});
        const qsizetype asked = ws->ui.questions.size(), said = ws->ui.messages.size();
        click(w, "WB2");
        testsupport::checkDeleteTold(ws->ui, asked, said, false);
        QCOMPARE(testsupport::textRows({departments, {eid}}), QStringList{kept});
    }

    // A consultant loaded, his name box typed over and not saved; another desk deletes him and
    // registers another under his number. What the register then writes of him (a department
    // attached, a photo added) names him as it read him: refused naming both, nothing written.
    void whatItWritesNamesTheEmployeeAsRead_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("written");  // counts what the button writes
        QTest::newRow("one department") << "WB1" << "select count(*) from DepReg";
        QTest::newRow("all departments") << "WB4" << "select count(*) from DepReg";
        QTest::newRow("a photo") << "WB5" << "select count(*) from StaffPic";
    }
    void whatItWritesNamesTheEmployeeAsRead() {
        QFETCH(QString, button);
        QFETCH(QString, written);
        stafftest::seedMasters();
        const qint64 eid = stafftest::addEmployee("Dr Rahim");
        staff::frmEmp *w = openConsultant(eid);
        type(w, "Text2", "Dr Rahim Khan");
        testsupport::atOtherDesk([&](db::Connection &desk) {
            desk.execute("delete from Staff where EID = ?", {eid});
            desk.execute("insert into Staff (EID, EmpName, isConsultant, act) values (?, 'Dr Zara', 1, 1)", {eid});
            return true;
        });
        child<frame::FlexGrid>(w, "MSDp")->setRow(2);  // Surgery
        QTemporaryDir dir;
        QImage photo(60, 120, QImage::Format_RGB32);
        photo.fill(Qt::darkGreen);
        QVERIFY(photo.save(dir.filePath("rahim.jpg"), "JPG"));
        ws->ui.fileNames << dir.filePath("rahim.jpg");
        click(w, button);
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("Employee %1 Dr Rahim was deleted at another desk; %1 is now Dr Zara. Nothing was saved.").arg(eid));
        QCOMPARE(conn().scalar(written).toInt(), 0);
    }

    // The doctor's window opened by "Add Details" writes his name: that is this screen's own
    // change, shown here and kept by the register's next save beside its own. What another desk
    // changed meanwhile, before or after the window's save, is still refused, named alone.
    void whatItsDoctorsWindowSavedIsItsOwn_data() {
        QTest::addColumn<QString>("otherDesk");  // when another desk writes: "", "before" or "after" the window's save
        QTest::addColumn<QString>("write");      // what it writes
        QTest::addColumn<QString>("refused");    // the caption the register's save names; "" when it saves
        QTest::addColumn<QString>("stored");     // name, mobile and fee of his row afterwards
        QTest::newRow("the window alone") << "" << "" << "" << "Dr. Saleem Akhtar|0300-2222222|500";
        QTest::newRow("and his fee at another desk first") << "before" << "update Staff set CFee = 800 where EID = ?" << "Cons. Fee"
                                                           << "Dr. Saleem Akhtar|0300-1111111|800";
        QTest::newRow("and his name at another desk after it") << "after" << "update Staff set EmpName = 'Dr. S. Akhtar' where EID = ?"
                                                               << "Name" << "Dr. S. Akhtar|0300-1111111|500";
    }
    void whatItsDoctorsWindowSavedIsItsOwn() {
        QFETCH(QString, otherDesk);
        QFETCH(QString, write);
        QFETCH(QString, refused);
        QFETCH(QString, stored);
        stafftest::seedMasters();
        const qint64 eid = stafftest::addEmployee("Dr. Saleem", 1, 1, 1, 2, 1);
        conn().execute("update Staff set isConsultant = 1, CFee = 500, profTag = 'Physician' where EID = ?", {eid});
        const auto atOtherDesk = [&] {
            testsupport::atOtherDesk([&](db::Connection &other) { return other.execute(write, {eid}); });
        };
        const auto row = [&] {
            const QStringList r = testsupport::textRows({"select EmpName, ContactNo1, CFee from Staff where EID = ?", {eid}});
            return r.value(0).section(u'|', 0, 1) + u'|' + db::Money::fromString(r.value(0).section(u'|', 2)).toString(0);
        };
        staff::frmEmp *w = openRegister();
        type(w, "Text1", QString::number(eid));
        pressEnter(w, "Text1");
        if (otherDesk == "before") atOtherDesk();
        click(w, "WB20");
        QWidget *details = shownScreen("frmDoctorInfo");
        QVERIFY(details);
        type(details, "Text2", "Dr. Saleem Akhtar");
        click(details, "Command111");
        QCOMPARE(ws->ui.lastMessage(), QString("Record saved."));
        click(details, "Command555");
        QCOMPARE(child<QLineEdit>(w, "Text2")->text(), QString("Dr. Saleem Akhtar"));
        if (otherDesk == "after") atOtherDesk();

        type(w, "Text5", "0300-2222222");
        click(w, "WB12");
        if (refused.isEmpty()) {
            QCOMPARE(ws->ui.lastMessage(), QString("Record Saved."));
        } else {
            QCOMPARE(ws->ui.lastMessage(), frame::changedRecordText(staff::EmployeeStore::employeeName(eid, "Dr. Saleem"), {refused}));
            QCOMPARE(child<QLineEdit>(w, "Text5")->text(), QString("0300-1111111"));
        }
        QCOMPARE(row(), stored);
        // The window's other lines stay as it saved them.
        QCOMPARE(conn().scalar("select profTag from Staff where EID = ?", {eid}).toString(), QString("Physician"));
    }

    void addDetailsOpensTheDoctorsBlockForHim() {
        stafftest::seedMasters();
        const qint64 eid = stafftest::addEmployee("Dr Rahim");
        staff::frmEmp *w = openConsultant(eid);
        click(w, "WB20");
        QWidget *details = shownScreen("frmDoctorInfo");
        QVERIFY(details);
        QVERIFY(details->isModal());
        QCOMPARE(child<QLabel>(details, "EmpNo")->text(), QString::number(eid));
    }
};

QTEST_MAIN(TestFrmEmp)
#include "tst_frmemp.moc"
