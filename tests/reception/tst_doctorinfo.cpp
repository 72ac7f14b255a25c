// The doctor-block editor driven by its control names: opened by name with an employee number,
// the lines saved as the slip prints them (blank lines as ".", a blank name keeping the stored
// one), an unknown number refused.
#include <QTest>

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <optional>

#include "frame/widgets/screenopen.h"
#include "platform/db/connection.h"
#include "reception/doctorblock.h"
#include "reception/screens/frmDoctorInfo.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/workstation.h"

using testsupport::child;
using testsupport::click;
using testsupport::type;

namespace {

db::Connection &conn() { return db::mainConnection(); }

// The boxes in the order of the columns that stored() selects. The two must stay in step, because
// the tests compare their joined texts directly.
const char *const Boxes[] = {"Text1", "Text2", "Text3", "Text4", "Text5"};

// The consultant's stored lines: tag/name/degree/registration/other.
QString stored(qint64 eid) {
    db::Result r = conn().query("select profTag, EmpName, Degree, PMDC, DLoc from Staff where EID = ?", {eid});
    // An empty text means no such row. A row whose columns are all blank gives "////" instead, so
    // the two cases can be told apart.
    if (!r.next()) return {};
    QStringList parts;
    for (int k = 0; k < 5; ++k) parts << r.value(k).toString();
    return parts.join(u'/');
}

// Takes the texts as they stand in the boxes, untrimmed. The slash is the separator, so test
// values must not contain one.
QString shown(QWidget *w) {
    QStringList parts;
    for (const char *box : Boxes) parts << child<QLineEdit>(w, box)->text();
    return parts.join(u'/');
}

}  // namespace

class TestDoctorInfo : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> ws;
    // Numbers given out by the database, read back in init and not assumed.
    qint64 rahim = 0, saba = 0;

private slots:
    // Two consultants are on file so that a save for one can be shown to leave the other alone.
    void init() {
        testdb::fresh();
        ws.emplace("DESK-A");
        conn().execute("insert into Staff (EmpName, isConsultant, profTag, Degree, PMDC, DLoc) values "
                       "('Dr Rahim', 1, 'Consultant Physician', 'MBBS, FCPS', 'PMDC 12345-P', 'Room 4'), "
                       "('Dr Saba', 1, 'Gynaecologist', 'MBBS', 'PMDC 777-P', 'Room 9')");
        rahim = conn().scalar("select EID from Staff where EmpName = 'Dr Rahim'").toLongLong();
        saba = conn().scalar("select EID from Staff where EmpName = 'Dr Saba'").toLongLong();
    }
    void cleanup() { ws.reset(); }

    // Goes through the opener by screen name, with the employee number as the hand-over, instead
    // of building the class directly. The boxes being filled proves that the number reached the
    // screen.
    void openedByNameWithAnEmployeeNumber() {
        frame::OpenOptions o;
        o.modal = true;
        QWidget *screen = frame::openScreen(QStringLiteral("frmDoctorInfo"), o, {saba});
        QVERIFY(screen);
        QCOMPARE(screen->objectName(), QString("frmDoctorInfo"));
        QCOMPARE(screen->windowTitle(), QString("Doctor Info"));
        QVERIFY(screen->isModal());
        QCOMPARE(child<QLabel>(screen, "EmpNo")->text(), QString::number(saba));
        QCOMPARE(shown(screen), QString("Gynaecologist/Dr Saba/MBBS/PMDC 777-P/Room 9"));
        click(screen, "Command555");
        // The button hides the screen but does not destroy it: the pointer is still used here, and
        // the test deletes it itself.
        QVERIFY(!screen->isVisible());
        delete screen;
    }

    // A number that names no staff row leaves the screen as it was.
    void loadingAnUnknownNumberChangesNothing() {
        reception::frmDoctorInfo w;
        QCOMPARE(child<QLabel>(&w, "EmpNo")->text(), QString("0"));
        w.LoadEmp(rahim);
        // The number lies beyond both fixture rows, so it matches nobody. The label and boxes must
        // still show the employee loaded before it, with no message raised.
        w.LoadEmp(saba + 100);
        QCOMPARE(child<QLabel>(&w, "EmpNo")->text(), QString::number(rahim));
        QCOMPARE(shown(&w), QString("Consultant Physician/Dr Rahim/MBBS, FCPS/PMDC 12345-P/Room 4"));
        QVERIFY(ws->ui.messages.isEmpty());
    }

    void save_data() {
        QTest::addColumn<QString>("typed");      // the five boxes, "/"-separated
        QTest::addColumn<QString>("expected");  // stored: tag/name/degree/registration/other
        QTest::newRow("every line changed") << "Senior Physician/Dr A. Rahim/MBBS, FCPS, MRCP/PMDC 12345-P/Room 5"
                                            << "Senior Physician/Dr A. Rahim/MBBS, FCPS, MRCP/PMDC 12345-P/Room 5";
        // Three spaces count as blank. Only the name falls back to the stored text; the other
        // lines have their own rule, shown in the next row.
        QTest::newRow("a blank name keeps the stored one") << "Physician/   /MBBS/PMDC 1/Room 1" << "Physician/Dr Rahim/MBBS/PMDC 1/Room 1";
        // Splits into five parts: empty, the name, one space, two spaces, empty. All four blanks
        // are stored as ".", whether they hold spaces or nothing.
        QTest::newRow("blank lines become dots") << "/Dr Rahim/ /  /" << "./Dr Rahim/././.";
        QTest::newRow("texts are trimmed") << "  Physician  /  Dr R  / MBBS /P1 / R1 " << "Physician/Dr R/MBBS/P1/R1";
        QTest::newRow("an apostrophe stays") << "Children's Doctor/Dr O'Neil/MBBS/P2/Children's Ward"
                                             << "Children's Doctor/Dr O'Neil/MBBS/P2/Children's Ward";
    }
    void save() {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        reception::frmDoctorInfo w;
        w.LoadEmp(rahim);
        // Empty parts are kept by the split, so a row with blank boxes still yields five entries;
        // a row with fewer than four slashes would run past the end below.
        const QStringList parts = typed.split(u'/');
        for (int k = 0; k < 5; ++k) child<QLineEdit>(&w, Boxes[k])->setText(parts.at(k));
        click(&w, "Command111");
        QCOMPARE(ws->ui.lastMessage(), QString("Record saved."));
        QCOMPARE(ws->ui.messages.last().title, QString("Saved"));
        QCOMPARE(ws->ui.messages.last().icon, ui::Icon::Information);
        QCOMPARE(stored(rahim), expected);
        QCOMPARE(stored(saba), QString("Gynaecologist/Dr Saba/MBBS/PMDC 777-P/Room 9"));  // only his row
        // The boxes show the lines as stored; the name box keeps what was typed.
        const QStringList after = shown(&w).split(u'/'), want = expected.split(u'/');
        // Index 1, the name, is left out because its box is not refreshed: after a blank name it
        // still holds the spaces while the row holds "Dr Rahim".
        for (int k : {0, 2, 3, 4}) QCOMPARE(after.at(k), want.at(k));
        QCOMPARE(after.at(1), parts.at(1));
        // The slip prints what was saved.
        conn().execute("update Info set CHK = 1 where SNO = 5");
        const reception::DoctorBlock printed = reception::DoctorBlockStore().printedBlock(rahim);
        QCOMPARE(QStringList({printed.title, printed.name, printed.degree, printed.registration, printed.location}).join(u'/'), expected);
    }

    // Another desk saved his lines while this editor showed them: a save that typed only
    // another line is refused rather than put the old qualification back; shown as stored, the
    // line typed again is saved beside the other desk's.
    void linesAnotherDeskSavedAreShownAsStored() {
        // Loaded before the other desk saves, so this editor holds the old qualification when its
        // own save comes.
        reception::frmDoctorInfo w;
        w.LoadEmp(rahim);
        // The screen that opened it hears of its saves, not of a refusal.
        QSignalSpy saved(&w, &frame::Screen::recordSaved);
        {
            // A second named connection plays the other desk. The block ends its life before this
            // desk goes on.
            db::Connection other(QStringLiteral("desk2"));
            testdb::open(other);
            reception::DoctorBlockStore desk(other);
            // The record is read before the save, and the save is given that reading to compare
            // with what is stored by then. The editor's own reading is older, which is why its
            // save is refused later.
            const frame::RecordRead read = frame::RecordRead::of(reception::DoctorBlockStore::record(rahim), other);
            reception::DoctorBlock lines = *desk.lines(rahim);
            lines.degree = "MBBS, FCPS, MRCP";
            // A save hands back something only when it is refused, so an empty result is success.
            QVERIFY(!desk.save(rahim, lines, read));
        }
        type(&w, "Text5", "Room 5");
        click(&w, "Command111");
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("Employee %1 was changed at another desk since it was shown (Qualification). "
                                                      "It is shown as stored now: repeat the changes.").arg(rahim));
        QCOMPARE(ws->ui.messages.last().icon, ui::Icon::Critical);
        // The refusal is of the whole save: the other desk's degree is there, and the location is
        // still Room 4, not the Room 5 typed here.
        QCOMPARE(stored(rahim), QString("Consultant Physician/Dr Rahim/MBBS, FCPS, MRCP/PMDC 12345-P/Room 4"));
        // The boxes were refilled from the row, so the typed Room 5 is gone and has to be entered
        // again.
        QCOMPARE(shown(&w), stored(rahim));
        QCOMPARE(saved.count(), 0);
        type(&w, "Text5", "Room 5");
        click(&w, "Command111");
        QCOMPARE(ws->ui.lastMessage(), QString("Record saved."));
        // The second attempt goes through because showing the stored lines also renewed the
        // reading. Both desks' changes are now in the row.
        QCOMPARE(stored(rahim), QString("Consultant Physician/Dr Rahim/MBBS, FCPS, MRCP/PMDC 12345-P/Room 5"));
        QCOMPARE(saved.count(), 1);
    }

    void anUnknownEmployeeIsRefused_data() {
        QTest::addColumn<bool>("loaded");
        QTest::newRow("never loaded: number 0") << false;
        QTest::newRow("the employee left meanwhile") << true;
    }
    // Covers two ways to have no row behind the number: the editor still at 0, and a row deleted
    // after it was loaded. The delete must follow the load, or the editor would never take the
    // number.
    void anUnknownEmployeeIsRefused() {
        QFETCH(bool, loaded);
        reception::frmDoctorInfo w;
        if (loaded) {
            w.LoadEmp(saba);
            conn().execute("delete from Staff where EID = ?", {saba});
        }
        type(&w, "Text2", "Dr Nobody");
        click(&w, "Command111");
        QCOMPARE(ws->ui.lastMessage(), QString("Employee does not exist."));
        QCOMPARE(ws->ui.messages.last().title, QString("Employee"));
        QCOMPARE(ws->ui.messages.last().icon, ui::Icon::Critical);
        // The save must not create a staff row out of the typed name when there is none to update.
        QCOMPARE(conn().scalar("select count(*) from Staff where EmpName = 'Dr Nobody'").toInt(), 0);
        QCOMPARE(stored(rahim), QString("Consultant Physician/Dr Rahim/MBBS, FCPS/PMDC 12345-P/Room 4"));
    }
};

QTEST_MAIN(TestDoctorInfo)
#include "tst_doctorinfo.moc"
