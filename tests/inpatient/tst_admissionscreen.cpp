// The admission screen driven by its controls: new admissions of each kind and what they
// write, every validation message, visit ids, a bed taken meanwhile, the admitted lists and
// stepping, a settled account left alone, and the ways the screen is opened.
#include <QTest>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <optional>

#include "frame/core/rights.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/screenopen.h"
#include "inpatient/admissionsave.h"
#include "inpatient/screens/frmPatAdmission.h"
#include "platform/db/connection.h"
#include "reception/visitnumbers.h"
#include "support/columnholds.h"
#include "support/pickentry.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/typingways.h"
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
using wardfixtures::value;
using wardfixtures::Today;

// The default rights of open(), so a test meets a control closed for lack of a right just when it
// passes a shorter list, as chargeControlsNeedTheirRights does.
const QList<Right> AllAdmission = {Right::AdmissionView, Right::AdmissionSave, Right::AdmissionEdit, Right::AdmissionDelete,
                                   Right::AdmissionReport, Right::AdmissionDiscount, Right::AdmissionRoomCharges,
                                   Right::AdmissionAccountReports};

// Picks from the outside in, because the screen fills the rooms from the ward type and the beds
// from the room. In another order the wanted code would not be in the list yet. The numbers are
// the codes at the start of the list entries: 2, 2, 5 is ward type 2, its room 2 and bed 5.
void chooseBed(QWidget *w, int ward, int room, int bed) {
    pickCode(w, "Combo8", ward);
    pickCode(w, "Combo9", room);
    pickCode(w, "Combo10", bed);
}

// An admission saved by another desk, days before today.
inpatient::SavedAdmission admitted(const QString &name, int daysAgo, int bed, inpatient::AdmissionType kind = inpatient::AdmissionType::General) {
    // Works out ward type and room from the bed number: beds 1 to 3 lie in ward type 1, room 1,
    // and from bed 4 on the ward type is 2 and the room is the bed number less 3. Bed 5 thus gives
    // ward type 2, room 2. The rate is 1500 for whichever bed, even where the screen would offer
    // another one.
    return wardfixtures::admitted(name, Today.addDays(-daysAgo), wardfixtures::bed(bed <= 3 ? 1 : 2, bed <= 3 ? 1 : bed - 3, bed, 1500), kind);
}

}  // namespace

// Drives the screen by the object names of its controls and then reads the tables to see what was
// written. Renaming a control in the form therefore breaks these tests, though nothing changes for
// the user. A slot ending in _data gives the rows with which the slot of the same name is run.
class TestAdmissionScreen : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> ws;

    // Sets the user and his rights before the screen is built, so that the screen opens under
    // them. The caller owns the screen, and as a local of the test it is destroyed before
    // cleanup() takes the workstation away.
    std::unique_ptr<inpatient::frmPatAdmission> open(const QList<Right> &rights = AllAdmission) {
        ws->actAs(7, rights);
        auto w = std::make_unique<inpatient::frmPatAdmission>();
        w->show();
        return w;
    }

    // The fields a new admission needs besides its patient.
    void fillAdmission(QWidget *w, int bed = 2) {
        // The consultant is not picked here, since choosing department 1 leaves one selected.
        // Department 3 does not, and validation uses that to reach the consultant message.
        pickCode(w, "Combo4", 1);
        chooseBed(w, 1, 1, bed);
    }

private slots:
    // Starts from a new database, because the tests expect exact numbers such as 202403-00001 and
    // count whole tables. The department added here is the third in the list and gets no
    // consultant, which the consultant row of validation relies on.
    void init() {
        testdb::fresh();
        ws.emplace("DESK-A");
        wardfixtures::seedWards();
        conn().execute("insert into Departments (DepID, DepName) values (3, 'Eyes')");
    }
    // Drops the workstation with its recorded messages and questions, so that lastMessage() in one
    // test cannot answer for a message of the test before.
    void cleanup() { ws.reset(); }

    // With no visit to load, the screen stands ready for a new admission and shows the numbers an
    // empty database would give next: patient 1 and the first PR number of the month. Stepping
    // back is closed, as nothing lies before.
    void openingWithNoAdmittedPatient() {
        auto w = open();
        QCOMPARE(w->windowTitle(), QString("Patient Admission"));
        QCOMPARE(child<QLabel>(w.get(), "LbSec")->text(), QString("PATIENT ADMISSION SECTION"));
        QCOMPARE(child<QLineEdit>(w.get(), "Text2")->text(), QString("202403-00001"));
        QCOMPARE(child<QLineEdit>(w.get(), "Text1")->text(), QString("1"));
        QVERIFY(!child<QPushButton>(w.get(), "WB7")->isEnabled());
        QVERIFY(child<QPushButton>(w.get(), "WB8")->isEnabled());
        QCOMPARE(child<QComboBox>(w.get(), "Combo4")->count(), 3);
        // A consultant is selected without a pick by the test, which is why fillAdmission leaves
        // this list alone.
        QCOMPARE(frame::ComboCode(child<QComboBox>(w.get(), "Combo5")->currentText()), 1);
        QCOMPARE(child<QComboBox>(w.get(), "Combo8")->count(), 2);  // both ward types have a free bed
        QCOMPARE(child<QTabWidget>(w.get(), "SST")->isTabVisible(2), false);
        QCOMPARE(child<QTabWidget>(w.get(), "SST")->tabText(0), QString("Admission"));
        QVERIFY(child<QRadioButton>(w.get(), "Option2")->isChecked());
        QCOMPARE(child<QLineEdit>(w.get(), "Text11")->text(), QString("0"));
    }

    // The third row picks package 2 but types 0 over its amount: the visit still records the
    // package number, while no package row goes to the ledger. That is why packageRows is a column
    // of its own and not worked out from the package.
    void aNewAdmission_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("package");       // 0: none picked
        QTest::addColumn<QString>("amount");    // typed over the package's amount; empty: as listed
        QTest::addColumn<int>("packageRows");
        QTest::newRow("General with a package") << "General" << 2 << "" << 1;
        QTest::newRow("Sehat Card") << "Sehat Card" << 1 << "" << 1;
        QTest::newRow("package amount 0") << "General" << 2 << "0" << 0;
        QTest::newRow("a looked-up patient") << "lookup" << 1 << "" << 1;
    }
    // Follows one admission from the typed fields through the save to the rows in five tables, and
    // then saves it a second time to show that the second save adds nothing. The same path serves
    // typed and looked-up patients, and the branches on kind mark where they differ.
    void aNewAdmission() {
        QFETCH(QString, kind);
        QFETCH(int, package);
        QFETCH(QString, amount);
        QFETCH(int, packageRows);
        // An older patient is there in all four cases, so a greater PID after the save proves that
        // a new row was inserted and the old one was not reused.
        const qint64 oldPid = conn().insertReturningKey("insert into Patients (PName, Gender, BloodGroup, RDate) values ('Old Karim', 'Male', ' ', ?)",
                                                        {Today.addYears(-1)}, "PID");
        auto w = open();
        if (kind == "lookup") {
            // Typing the number alone does not look the patient up; Return does. The row was
            // inserted without a CNIC, and the box then shows the form filled with zeros.
            type(w.get(), "Text1", QString::number(oldPid));
            QTest::keyClick(child<QLineEdit>(w.get(), "Text1"), Qt::Key_Return);
            QCOMPARE(child<QLineEdit>(w.get(), "Text3")->text(), QString("Old Karim"));
            QCOMPARE(child<QLineEdit>(w.get(), "Text9")->text(), QString("00000-0000000-0"));
            // Changes a field of the looked-up patient before the save. The old row is expected to
            // take this blood group too, although the admission itself goes to a new patient row.
            child<QComboBox>(w.get(), "Combo2")->setCurrentText("O+ive");
        } else {
            type(w.get(), "Text3", "Amina Bibi");
        }
        if (kind == "Sehat Card") click(w.get(), "Option1");
        QCOMPARE(child<QLabel>(w.get(), "Image2")->isVisible(), kind == "Sehat Card");
        // Thirteen digits are typed without dashes. The box sets them after the fifth and the
        // twelfth digit, giving 35202-1234567-1, and that form is also what the patient row
        // stores.
        type(w.get(), "Text9", "3520212345671");
        QCOMPARE(child<QLineEdit>(w.get(), "Text9")->text(), QString("35202-1234567-1"));
        fillAdmission(w.get());
        // Nobody typed this charge: picking bed 2 brought its rate.
        QCOMPARE(child<QLineEdit>(w.get(), "Text21")->text(), QString("1500"));
        pickCode(w.get(), "Combo6", package);
        // Must come after the package is picked, since the pick fills in the listed amount and
        // would overwrite what was set before.
        if (!amount.isEmpty()) child<QLineEdit>(w.get(), "Text13")->setText(amount);
        click(w.get(), "cmdSave");
        QCOMPARE(ws->ui.questions.last().text, QString("Do you want to save this record?"));
        QCOMPARE(ws->ui.questions.last().title, QString("Save OPD"));
        QCOMPARE(ws->ui.lastMessage(), QString("Record Saved."));

        // Read after the save, as the new patient has no row until then. The screen must show this
        // number and no longer that of the patient looked up.
        const qint64 pid = conn().scalar("select max(PID) from Patients").toLongLong();
        QVERIFY(pid > oldPid);  // a new patient row, whoever was looked up
        QCOMPARE(child<QLineEdit>(w.get(), "Text1")->text(), QString::number(pid));
        const QString prNo = "202403-00001";
        QCOMPARE(child<QLineEdit>(w.get(), "Text2")->text(), prNo);
        // The checks below go by position in this select, counted from 0, so a column put in the
        // middle shifts the ones after it.
        db::Result h = conn().query("select Mont, MSNO, PID, admitted, admType, TrtSNo, TrtAmount, VisitID, Age, AttContactNo, OPDEmerg, RgDate "
                                    "from PHistory where PRNO = ?", {prNo});
        QVERIFY(h.next());
        QCOMPARE(h.value(0).toString(), QString("Mar-2024"));
        QCOMPARE(h.value(1).toInt(), 1);
        QCOMPARE(h.value(2).toLongLong(), pid);
        QCOMPARE(h.value(3).toInt(), 1);
        QCOMPARE(h.value(4).toInt(), kind == "Sehat Card" ? 2 : 1);
        // Holds for the amount 0 case as well: the visit keeps package 2 even though the ledger
        // gets no row for it.
        QCOMPARE(h.value(5).toInt(), package);
        QCOMPARE(h.value(7).toInt(), 0);
        QCOMPARE(h.value(8).toString(), QString(".."));
        QCOMPARE(h.value(9).toString(), QString("000"));
        QCOMPARE(h.value(10).toInt(), 0);
        QCOMPARE(value("select CNIC from Patients where PID = ?", {pid}), QString("35202-1234567-1"));
        // Gives 1 for a package with an amount and 0 where the amount was typed as 0, so the zero
        // case leaves no empty ledger line behind.
        QCOMPARE(count("select count(*) from PAccount where PRNO = ? and ActNo = 150 and LOC = 21 and SnID = 1", {prNo}), packageRows);
        if (packageRows)
            QCOMPARE(value("select Details from PAccount where PRNO = ? and ActNo = 150", {prNo}),
                     package == 1 ? QString("Treatment : Appendectomy") : QString("Treatment : Normal Delivery"));
        // The stay opens with one day counted and no end date, so the day of admission is already
        // charged.
        QCOMPARE(count("select count(*) from Admissions where PRNO = ? and BedID = 2 and Dys = 1 and TDate is null", {prNo}), 1);
        QCOMPARE(count("select count(*) from PAccount where PRNO = ? and LOC = 5 and ActNo = 134 and RefNO = 2", {prNo}), 1);
        QCOMPARE(conn().scalar("select PID from Beds where BedID = 2").toLongLong(), pid);
        // Saving writes to PAccount but makes no journal lines. This matters later, because
        // deleteAdmission refuses a visit that has them.
        QCOMPARE(count("select count(*) from AccTransactions where PRNo = ?", {prNo}), 0);
        if (kind == "lookup") QCOMPARE(value("select BloodGroup from Patients where PID = ?", {oldPid}), QString("O+ive"));
        QCOMPARE(child<QLabel>(w.get(), "lblStatus")->text(), QString("Admitted"));

        // Saved again as loaded: the package row stays as it was, whatever the amount box says.
        const QString before = value("select Amount from PAccount where PRNO = ? and ActNo = 150", {prNo});
        // An amount unlike the stored one is put in the box, so a save that rewrote the package
        // row would show up as 99. In the amount 0 case a row added now would be caught by the
        // count instead.
        child<QLineEdit>(w.get(), "Text13")->setText("99");
        click(w.get(), "cmdSave");
        QCOMPARE(count("select count(*) from PAccount where PRNO = ? and ActNo = 150", {prNo}), packageRows);
        QCOMPARE(value("select Amount from PAccount where PRNO = ? and ActNo = 150", {prNo}), before);
        QCOMPARE(count("select count(*) from PHistory"), 1);
        QCOMPARE(count("select count(*) from Admissions"), 1);
    }

    // The first column says what is left out or spoiled, and the others what the user must then
    // see: text, title, icon, and the control that gets the focus so he can put it right. The icon
    // is held as int to be compared and printed simply.
    void validation_data() {
        QTest::addColumn<QString>("missing");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("focus");
        QTest::newRow("name") << "name" << "Enter Patient Name Please." << "Name" << int(ui::Icon::Warning) << "Text3";
        QTest::newRow("bed") << "bed" << "Enter Ward/Room/Bed complete information Please." << "Bed" << int(ui::Icon::Warning) << "Combo8";
        QTest::newRow("charges") << "charges" << "Add Bed charges please." << "Charges" << int(ui::Icon::Critical) << "Combo10";
        QTest::newRow("visit id") << "visit id" << "Visit ID already entered for another patient." << "Disc" << int(ui::Icon::Critical) << "Text11";
        QTest::newRow("discount") << "discount" << "Discount cannot be greater than total." << "Disc" << int(ui::Icon::Critical) << "Text22";
        QTest::newRow("department") << "department" << "Select a department please." << "Department" << int(ui::Icon::Warning) << "Combo4";
        QTest::newRow("consultant") << "consultant" << "Select a consultant please." << "Consulantt" << int(ui::Icon::Warning) << "Combo5";
    }
    // Fills in a complete admission except for the one thing the row names, so that no other check
    // can answer first. Each branch below spoils a single field.
    void validation() {
        QFETCH(QString, missing);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(int, icon);
        QFETCH(QString, focus);
        // Another patient's visit carries the id 77 and lies in bed 4, out of the way of bed 2
        // picked below. It is also the one visit the count at the end expects.
        const inpatient::SavedAdmission other = admitted("Bilal", 1, 4);
        conn().execute("update PHistory set VisitID = 77 where SNO = ?", {other.sno});
        auto w = open();
        // Needed because the screen opens on the newest admitted visit, here Bilal's. Without
        // clearing it, the save would be an edit of his admission.
        click(w.get(), "CmdClear");
        if (missing != "name") type(w.get(), "Text3", "Amina Bibi");
        if (missing == "department") child<QComboBox>(w.get(), "Combo4")->setCurrentIndex(-1);
        else pickCode(w.get(), "Combo4", missing == "consultant" ? 3 : 1);
        if (missing != "bed") chooseBed(w.get(), 1, 1, 2);
        // Cleared after the bed is chosen, since choosing it fills the charge in again.
        if (missing == "charges") child<QLineEdit>(w.get(), "Text21")->clear();
        if (missing == "visit id") type(w.get(), "Text11", "77");
        // Set directly and without Enter, so the amount stands until Save. 2000 against the bed's
        // 1500 is more than the total.
        if (missing == "discount") child<QLineEdit>(w.get(), "Text22")->setText("2000");
        // Forgets whatever was said while filling in, so that the single message counted below is
        // the one Save gave.
        ws->ui.clear();
        click(w.get(), "cmdSave");
        QCOMPARE(ws->ui.messages.size(), 1);
        QCOMPARE(ws->ui.lastMessage(), text);
        QCOMPARE(ws->ui.messages.last().title, title);
        QCOMPARE(int(ws->ui.messages.last().icon), icon);
        QVERIFY(w->focusWidget());
        QCOMPARE(w->focusWidget()->objectName(), focus);
        // The checks run before the user is asked whether to save, so a refused save does not put
        // that question first.
        QVERIFY(ws->ui.questions.isEmpty());
        QCOMPARE(count("select count(*) from PHistory"), 1);
        if (missing == "visit id") QCOMPARE(child<QLineEdit>(w.get(), "Text11")->styleSheet().contains("#FF8080"), true);
    }

    // A patient looked up by his number is the one the box names only until the number changes,
    // by whatever way: the admission is then saved as a new patient's, his row left alone.
    void aLookedUpPatientIsLeftWhenTheNumberChanges_data() {
        // One row for each way of replacing the text of a box, so that a handler tied to just one
        // kind of input would fail in the others.
        QTest::addColumn<testsupport::Typing>("typing");
        for (const auto &[way, typing] : testsupport::replacingWays()) QTest::newRow(way) << typing;
    }
    // The counterpart of the lookup case in aNewAdmission: there the number stays and the old row
    // takes the new blood group, here the number is changed before the save and the old row must
    // keep B+ive.
    void aLookedUpPatientIsLeftWhenTheNumberChanges() {
        QFETCH(testsupport::Typing, typing);
        const qint64 oldPid = conn().insertReturningKey("insert into Patients (PName, Gender, BloodGroup, RDate) values ('Old Karim', 'Male', 'B+ive', ?)",
                                                        {Today.addYears(-1)}, "PID");
        auto w = open();
        type(w.get(), "Text1", QString::number(oldPid));
        QTest::keyClick(child<QLineEdit>(w.get(), "Text1"), Qt::Key_Return);
        QCOMPARE(child<QLineEdit>(w.get(), "Text3")->text(), QString("Old Karim"));
        child<QComboBox>(w.get(), "Combo2")->setCurrentText("O+ive");
        // No patient 99 exists, and Return is not pressed. The change of the text alone must cut
        // the tie to the patient looked up.
        testsupport::replaceText(child<QLineEdit>(w.get(), "Text1"), typing, "99");
        // The name is not typed again. The save gets past the name check, and the new row has the
        // blood group chosen earlier, so the fields stay filled when the number changes.
        fillAdmission(w.get());
        click(w.get(), "cmdSave");
        QCOMPARE(ws->ui.lastMessage(), QString("Record Saved."));
        QCOMPARE(value("select BloodGroup from Patients where PID = ?", {oldPid}), QString("B+ive"));
        const qint64 pid = conn().scalar("select max(PID) from Patients").toLongLong();
        QVERIFY(pid > oldPid);
        QCOMPARE(value("select BloodGroup from Patients where PID = ?", {pid}), QString("O+ive"));
    }

    // The CNIC's dashes come as the user types it, by whatever way; a CNIC the screen shows
    // stays as stored. The visit id turns red whenever it is another visit's.
    void theCnicAndTheVisitIdFollowEveryWayOfTyping_data() {
        QTest::addColumn<testsupport::Typing>("typing");
        for (const auto &[way, typing] : testsupport::replacingWays()) QTest::newRow(way) << typing;
    }
    // The stored CNIC has no dashes, which tells a value merely shown from one the user types: the
    // first must stay bare, the second must get its dash.
    void theCnicAndTheVisitIdFollowEveryWayOfTyping() {
        QFETCH(testsupport::Typing, typing);
        const inpatient::SavedAdmission other = admitted("Bilal", 1, 4);
        conn().execute("update PHistory set VisitID = 77 where SNO = ?", {other.sno});
        const qint64 oldPid = conn().insertReturningKey(
            "insert into Patients (PName, Gender, BloodGroup, CNIC, RDate) values ('Old Karim', 'Male', ' ', '3520212345671', ?)", {Today.addYears(-1)}, "PID");
        auto w = open();
        click(w.get(), "CmdClear");
        type(w.get(), "Text1", QString::number(oldPid));
        QTest::keyClick(child<QLineEdit>(w.get(), "Text1"), Qt::Key_Return);
        QCOMPARE(child<QLineEdit>(w.get(), "Text9")->text(), QString("3520212345671"));
        // Five digits are enough to bring the first dash, so the box reads 35202- before a sixth
        // is typed.
        testsupport::replaceText(child<QLineEdit>(w.get(), "Text9"), typing, "35202");
        QCOMPARE(child<QLineEdit>(w.get(), "Text9")->text(), QString("35202-"));
        auto *visitId = child<QLineEdit>(w.get(), "Text11");
        // 77 is Bilal's and turns the box red, 78 is nobody's and must clear the colour again.
        // Testing both shows that the mark follows the text and does not stick.
        testsupport::replaceText(visitId, typing, "77");
        QVERIFY(visitId->styleSheet().contains("#FF8080"));
        testsupport::replaceText(visitId, typing, "78");
        QVERIFY(!visitId->styleSheet().contains("#FF8080"));
    }

    // A visit id of another PR number is refused; the admission's own is accepted.
    void aVisitIdBelongsToOnePrNumber() {
        // The one visit here holds the id itself, so the save below tests that the check for
        // duplicates leaves out the visit being saved.
        const inpatient::SavedAdmission a = admitted("Bilal", 1, 4);
        conn().execute("update PHistory set VisitID = 77 where SNO = ?", {a.sno});
        auto w = open();
        QCOMPARE(child<QLineEdit>(w.get(), "Text2")->text(), a.prNo);  // the newest admitted visit
        QCOMPARE(child<QLineEdit>(w.get(), "Text11")->text(), QString("77"));
        click(w.get(), "cmdSave");
        QCOMPARE(ws->ui.lastMessage(), QString("Record Saved."));
        // The visit-id search finds it.
        click(w.get(), "CmdClear");
        // The search box is hidden until this picture is clicked, and hides again once a visit has
        // been found.
        QTest::mouseClick(child<QLabel>(w.get(), "Image1"), Qt::LeftButton);
        QVERIFY(child<QLineEdit>(w.get(), "Text16")->isVisible());
        type(w.get(), "Text16", "77");
        QTest::keyClick(child<QLineEdit>(w.get(), "Text16"), Qt::Key_Return);
        QCOMPARE(child<QLineEdit>(w.get(), "Text2")->text(), a.prNo);
        QVERIFY(!child<QLineEdit>(w.get(), "Text16")->isVisible());
    }

    // Another desk took the bed between the pick and the save: told plainly, nothing saved,
    // the lists offer only free beds again.
    void aBedTakenMeanwhile() {
        // The order carries the test: the bed is picked while free, taken by Bilal, and then asked
        // for by Save. The screen still shows bed 3 as chosen, so the save itself has to find that
        // it is gone.
        auto w = open();
        type(w.get(), "Text3", "Amina Bibi");
        fillAdmission(w.get(), 3);
        admitted("Bilal", 0, 3);
        // Counted after Bilal's admission, so the number must stay the same through the refused
        // save.
        const int visits = count("select count(*) from PHistory");
        click(w.get(), "cmdSave");
        QCOMPARE(ws->ui.lastMessage(), inpatient::BedTakenText);
        QCOMPARE(count("select count(*) from PHistory"), visits);
        // The patient goes in with the admission or not at all: a refusal over the bed must not
        // leave a patient row without a visit.
        QCOMPARE(count("select count(*) from Patients where PName = 'Amina Bibi'"), 0);
        QCOMPARE(child<QComboBox>(w.get(), "Combo10")->count(), 0);
        pickCode(w.get(), "Combo8", 1);
        pickCode(w.get(), "Combo9", 1);
        QComboBox *beds = child<QComboBox>(w.get(), "Combo10");
        // Ward type 1, room 1 has beds 1 to 3, and with bed 3 gone two are left.
        QCOMPARE(beds->count(), 2);  // bed 3 is taken
        for (int i = 0; i < beds->count(); ++i) QVERIFY(frame::ComboCode(beds->itemText(i)) != 3);
    }

    // Captions count who lies in a bed now and who left today; the list colours today's rows.
    void theAdmittedListsAndTheirColours() {
        // Five admissions in five beds, as a bed already taken would be refused. General counts
        // Yesterday, Today and Left, who went today, which makes 3. Left before went yesterday and
        // is in no count, and Card is the single one of the other kind.
        admitted("Yesterday", 1, 1);
        const inpatient::SavedAdmission today = admitted("Today", 0, 2);
        const inpatient::SavedAdmission left = admitted("Left", 2, 3);
        conn().execute("update PHistory set admitted = 2, DischargeDate = ? where SNO = ?", {Today, left.sno});
        const inpatient::SavedAdmission gone = admitted("Left before", 5, 4);
        conn().execute("update PHistory set admitted = 2, DischargeDate = ? where SNO = ?", {Today.addDays(-1), gone.sno});
        admitted("Card", 0, 5, inpatient::AdmissionType::SehatCard);
        auto w = open();
        QCOMPARE(child<QPushButton>(w.get(), "WB12")->text(), QString("G. Admitted : 3"));
        QCOMPARE(child<QPushButton>(w.get(), "WB13")->text(), QString("SC. Admitted : 1"));
        click(w.get(), "WB12");
        frame::FlexGrid *list = child<frame::FlexGrid>(w.get(), "MsAdm");
        QVERIFY(list->isVisible());
        // The heading is a row too: three patients and one heading make 4.
        QCOMPARE(list->Rows(), 4);
        QCOMPARE(list->ColWidth(8), 0);
        // Finds the rows by name, so the test does not depend on the order of the list. TextMatrix
        // counts the heading as row 0 while item() starts at the first patient, hence the 1 taken
        // off below.
        QHash<QString, int> rowOf;
        for (int r = 1; r < list->Rows(); ++r) rowOf.insert(list->TextMatrix(r, 2), r);
        QCOMPARE(list->item(rowOf["Today"] - 1, 3)->background().color(), QColor(0, 255, 0));
        QCOMPARE(list->item(rowOf["Left"] - 1, 3)->background().color(), QColor(255, 0, 0));
        QCOMPARE(list->item(rowOf["Left"] - 1, 3)->foreground().color(), QColor(Qt::white));
        // No brush means that the row was left uncoloured, which is not the same as being painted
        // white.
        QCOMPARE(list->item(rowOf["Yesterday"] - 1, 3)->background().style(), Qt::NoBrush);
        // A double-click loads that row's admission and hides the list.
        list->setRow(rowOf["Today"]);
        // The signal is sent by hand, as a double-click on the cell would send it. Its row counts
        // without the heading, unlike setRow just before.
        emit list->cellDoubleClicked(rowOf["Today"] - 1, 2);
        QCOMPARE(child<QLineEdit>(w.get(), "Text2")->text(), today.prNo);
        QVERIFY(!list->isVisible());
    }

    // The admitted list shows a PR number of the longest form whole.
    void theAdmittedListHoldsTheLongestPrNumber() {
        // The number of this admission is an ordinary one. The list is opened for its column,
        // which is then measured against the longest number the numbering can give.
        admitted("Today", 0, 1);
        auto w = open();
        click(w.get(), "WB12");
        frame::FlexGrid *list = child<frame::FlexGrid>(w.get(), "MsAdm");
        QCOMPARE(list->TextMatrix(0, 1), QString("PRNO"));
        const QString cut = testsupport::cutInColumn(list, 1, reception::longestPrNumber());
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
    }

    // Stepping on past the newest admitted visit loads nothing.
    void nextPastTheNewestLoadsNothing() {
        // Goes back one and forward one, then tries to go beyond the end. Second is the newer
        // admission by a day, so the screen opens on it.
        const inpatient::SavedAdmission first = admitted("First", 2, 1);
        const inpatient::SavedAdmission second = admitted("Second", 1, 2);
        auto w = open();
        QCOMPARE(child<QLineEdit>(w.get(), "Text2")->text(), second.prNo);
        click(w.get(), "WB7");
        QCOMPARE(child<QLineEdit>(w.get(), "Text2")->text(), first.prNo);
        click(w.get(), "WB8");
        QCOMPARE(child<QLineEdit>(w.get(), "Text2")->text(), second.prNo);
        QVERIFY(!child<QPushButton>(w.get(), "WB8")->isEnabled());
        // The button is already disabled here, and a disabled button ignores clicks. Enabling it
        // by force lets the click reach the step itself, which must cope with finding no further
        // visit.
        child<QPushButton>(w.get(), "WB8")->setEnabled(true);
        click(w.get(), "WB8");
        QCOMPARE(child<QLineEdit>(w.get(), "Text2")->text(), second.prNo);
        // The step found nothing and leaves 0 here, while the visit on the screen stays as it was.
        QCOMPARE(w->navigationSno(), 0);
    }

    // Opening a discharged admission shows it as it was settled: its room charges are not rebuilt.
    void aDischargedAdmissionKeepsItsRoomCharges() {
        // Settles the account by direct updates: admitted three days ago and gone yesterday makes
        // 2 days, and 2 times 1500 is 3000.
        const inpatient::SavedAdmission a = admitted("Amina", 3, 1);
        conn().execute("update PHistory set admitted = 2, DischargeDate = ? where SNO = ?", {Today.addDays(-1), a.sno});
        conn().execute("update Admissions set TDate = ?, Dys = 2, TAmount = 3000 where PRNO = ?", {Today.addDays(-1), a.prNo});
        // The word put in Details is a marker. Rebuilding the room charges would write the row
        // anew and lose it.
        conn().execute("update PAccount set Amount = 3000, AmountIn = 3000, Details = 'settled' where PRNO = ? and LOC = 5", {a.prNo});
        conn().execute("update Beds set PID = 0 where BedID = 1");
        auto w = open();
        // Loaded by its key, since opening the screen by itself goes to an admitted visit and this
        // one is discharged.
        w->LoadRecord(QVariantList{a.sno});
        QCOMPARE(child<QLabel>(w.get(), "lblStatus")->text(), QString("Discharged"));
        QCOMPARE(value("select Details from PAccount where PRNO = ? and LOC = 5", {a.prNo}), QString("settled"));
        QVERIFY(!child<QPushButton>(w.get(), "cmdSave")->isEnabled());
    }

    // "Change Room" only for another bed than the current stay's; the move shows both stays.
    void changingTheRoom() {
        // The patient lies in bed 1 of ward type 1 and moves to bed 5, which is another ward type,
        // room and rate. The button, the stays, the ledger and both beds must all follow.
        const inpatient::SavedAdmission a = admitted("Amina", 2, 1);
        auto w = open();
        QCOMPARE(child<QLineEdit>(w.get(), "Text2")->text(), a.prNo);
        QPushButton *change = child<QPushButton>(w.get(), "cmdChangeRoom");
        QVERIFY(!change->isEnabled());
        chooseBed(w.get(), 2, 2, 5);
        QVERIFY(change->isEnabled());
        // The rate of the bed just picked, shown before the move is made. The stay in bed 1 was
        // saved at 1500.
        QCOMPARE(child<QLineEdit>(w.get(), "Text21")->text(), QString("5000"));
        click(w.get(), "cmdChangeRoom");
        frame::FlexGrid *stays = child<frame::FlexGrid>(w.get(), "MsStays");
        // One heading and two stays: the one in bed 1 and the new one in room P2.
        QCOMPARE(stays->Rows(), 3);
        QCOMPARE(stays->TextMatrix(2, 7), QString("P2"));
        QCOMPARE(count("select count(*) from PAccount where PRNO = ? and LOC = 5 and ActNo = 134", {a.prNo}), 2);
        // The count helper returns the first value of whatever select it is given, so this reads
        // the bed's PID and not a number of rows. 0 means that the bed is free.
        QCOMPARE(count("select PID from Beds where BedID = 1"), 0);
        QCOMPARE(conn().scalar("select PID from Beds where BedID = 5").toLongLong(), a.pid);
        QVERIFY(!change->isEnabled());  // now in the bed picked
    }

    // The ward type picked again, though already shown, offers its free rooms afresh: the
    // patient moves to another room of the same ward type.
    void anotherRoomOfTheSameWardType() {
        const inpatient::SavedAdmission a = admitted("Amina", 2, 4);  // Private, Room P1
        auto w = open();
        QCOMPARE(child<QLineEdit>(w.get(), "Text2")->text(), a.prNo);
        // The list already stands on ward type 2, so the pick that follows changes no selection. A
        // handler that reacts to changes alone would not refill the rooms.
        QCOMPARE(frame::ComboCode(child<QComboBox>(w.get(), "Combo8")->currentText()), 2);
        chooseBed(w.get(), 2, 2, 5);
        QVERIFY(child<QPushButton>(w.get(), "cmdChangeRoom")->isEnabled());
        click(w.get(), "cmdChangeRoom");
        QCOMPARE(child<frame::FlexGrid>(w.get(), "MsStays")->Rows(), 3);
        QCOMPARE(conn().scalar("select PID from Beds where BedID = 5").toLongLong(), a.pid);
        QCOMPARE(count("select PID from Beds where BedID = 4"), 0);
    }

    // The bed picked for "Change Room" taken by another patient meanwhile: told plainly, the
    // patient stays in his bed with his one stay, and the lists offer only free beds again.
    void aMoveToABedTakenMeanwhile() {
        // Like aBedTakenMeanwhile, but for a patient who already has a bed. The refused move must
        // leave him in the old one and must not close his stay.
        const inpatient::SavedAdmission a = admitted("Amina", 2, 1);
        auto w = open();
        QCOMPARE(child<QLineEdit>(w.get(), "Text2")->text(), a.prNo);
        chooseBed(w.get(), 2, 2, 5);
        QVERIFY(child<QPushButton>(w.get(), "cmdChangeRoom")->isEnabled());
        // Takes bed 5 after the button has opened for it, so the screen's own check has passed and
        // the move itself must refuse.
        admitted("Bilal", 0, 5);
        click(w.get(), "cmdChangeRoom");
        QCOMPARE(ws->ui.lastMessage(), inpatient::BedTakenText);
        QCOMPARE(conn().scalar("select PID from Beds where BedID = 1").toLongLong(), a.pid);
        QCOMPARE(count("select count(*) from Admissions where PRNO = ?", {a.prNo}), 1);
        QCOMPARE(child<QLabel>(w.get(), "lblStatus")->text(), QString("Admitted"));
        // The ward type is emptied as well, so the user has to pick again from the top and cannot
        // press the button for the lost bed.
        QCOMPARE(child<QComboBox>(w.get(), "Combo8")->currentIndex(), -1);
        QCOMPARE(child<QComboBox>(w.get(), "Combo10")->count(), 0);
        pickCode(w.get(), "Combo8", 2);
        QComboBox *rooms = child<QComboBox>(w.get(), "Combo9");
        QVERIFY(rooms->count() > 0);
        for (int i = 0; i < rooms->count(); ++i) QVERIFY(frame::ComboCode(rooms->itemText(i)) != 2);  // Room P2's one bed is taken
    }

    // A new admission saved opens its first stay: the discharge box is open at once, unticked.
    void theFirstStayMayBeDischarged() {
        // Before the save there is no stay to end, so the box is closed. The save must open it
        // without the admission having to be loaded again.
        auto w = open();
        click(w.get(), "CmdClear");
        QCheckBox *discharge = child<QCheckBox>(w.get(), "Check1");
        QVERIFY(!discharge->isEnabled());
        type(w.get(), "Text3", "Amina Bibi");
        fillAdmission(w.get());
        click(w.get(), "cmdSave");
        QCOMPARE(ws->ui.lastMessage(), QString("Record Saved."));
        QVERIFY(discharge->isEnabled());
        QVERIFY(!discharge->isChecked());
        // A tick brings up the discharge code, which shows that the box works and is not just
        // enabled.
        click(w.get(), "Check1");
        QVERIFY(child<QLabel>(w.get(), "DischargeCode")->isVisible());
    }

    // A discount above the daily charge, ended with Enter: told once, cut to the charge and
    // stored on the open stay; the next discount typed is taken as typed.
    void aDiscountAboveTheCharge() {
        const inpatient::SavedAdmission a = admitted("Amina", 2, 1);
        auto w = open();
        // Keyboard focus is real only in an active window, and this test depends on a box losing
        // it. Without the wait the focus steps below could pass without testing anything.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QCOMPARE(child<QLineEdit>(w.get(), "Text21")->text(), QString("1500"));
        QLineEdit *discount = child<QLineEdit>(w.get(), "Text22");
        QVERIFY(discount->isEnabled());
        // Selects the old text first so that the new amount replaces it, and ends with Enter as a
        // user would.
        const auto typeDiscount = [&](const QString &typed) {
            discount->setFocus();
            discount->selectAll();
            QTest::keyClicks(discount, typed);
            QTest::keyClick(discount, Qt::Key_Return);
        };
        // Counts this one message among all that were given, by text and title, so that others do
        // not disturb the check.
        const auto toldOfTheCut = [&] {
            int told = 0;
            for (const auto &m : ws->ui.messages) told += m.text == "Total amount Discounted." && m.title == "Discount";
            return told;
        };
        ws->ui.clear();
        typeDiscount("2000");
        // 2000 is cut to the charge of 1500, which leaves a net of 1500 - 1500 = 0.
        QCOMPARE(toldOfTheCut(), 1);
        QCOMPARE(discount->text(), QString("1500"));
        QCOMPARE(child<QLineEdit>(w.get(), "Text23")->text(), QString("0"));
        // Leaving the box can end the editing a second time after Enter has done so. The count
        // must stay at 1, or the user would be told twice of the same cut.
        child<QLineEdit>(w.get(), "Text3")->setFocus();
        QCOMPARE(toldOfTheCut(), 1);
        QCOMPARE(value("select Disc from Admissions where PRNO = ?", {a.prNo}).toDouble(), 1500.0);

        typeDiscount("300");
        // The messages were not cleared in between, so 1 still means the first cut. 300 is below
        // the charge and goes in as typed, with a net of 1500 - 300 = 1200.
        QCOMPARE(toldOfTheCut(), 1);
        QCOMPARE(discount->text(), QString("300"));
        QCOMPARE(child<QLineEdit>(w.get(), "Text23")->text(), QString("1200"));
        QCOMPARE(value("select Net from Admissions where PRNO = ?", {a.prNo}).toDouble(), 1200.0);
    }

    // The charge controls follow the rights as well as the flag.
    void chargeControlsNeedTheirRights() {
        // Has the rights to view and save but not the one for discounts. Saving works and the stay
        // is open, yet the discount box stays closed, while in aDiscountAboveTheCharge the full
        // rights open it.
        auto w = open({Right::AdmissionView, Right::AdmissionSave});
        type(w.get(), "Text3", "Amina Bibi");
        fillAdmission(w.get());
        click(w.get(), "cmdSave");
        QCOMPARE(ws->ui.lastMessage(), QString("Record Saved."));
        QVERIFY(!child<QLineEdit>(w.get(), "Text22")->isEnabled());
        QVERIFY(child<QComboBox>(w.get(), "Combo8")->isEnabled());
    }

    // The patient search hands its choice to the screen open by name; Search opens it as the
    // admission desk's caller.
    void theSearchLoadsAnAdmission() {
        // Second is the newer visit, so the screen would show that one by itself. Finding the
        // first proves that the key passed along was used.
        const inpatient::SavedAdmission a = admitted("First", 2, 1);
        admitted("Second", 1, 2);
        // The rights are set here directly, because the screen is opened by its name and not
        // through open().
        ws->actAs(7, AllAdmission);
        QWidget *screen = frame::openScreen(QStringLiteral("frmPatAdmission"), {}, {a.sno});
        QVERIFY(screen);
        QCOMPARE(child<QLineEdit>(screen, "Text2")->text(), a.prNo);
        click(screen, "CmdSearch");
        // The search is a window of its own and not a child of the admission screen, so it is
        // looked for among the top-level windows.
        QWidget *search = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->objectName() == "frmPSearch" && top->isVisible()) search = top;
        QVERIFY(search);
        search->close();
        // Removed by hand so that it does not live on into the next step or past the workstation.
        delete search;
        // Asking by name again must give back the same screen and not build a second one.
        QCOMPARE(frame::openScreen(QStringLiteral("frmPatAdmission")), screen);  // the one open
        // No unique_ptr holds this screen, so the test deletes it itself, before cleanup() drops
        // the workstation.
        delete screen;
    }
};

// Gives the program its main function, with a QApplication since widgets are built. The moc file
// is included after the class because the class with its Q_OBJECT is defined in this source file
// and not in a header.
QTEST_MAIN(TestAdmissionScreen)
#include "tst_admissionscreen.moc"
