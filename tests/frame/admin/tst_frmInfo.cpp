// The hospital information screen as the administrator uses it: the heading lines and their
// refusals, the heading switches written at once, the logo, and the database location.
#include <QTest>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>

#include "frame/admin/frmInfo.h"
#include "frame/core/localfiles.h"
#include "frame/core/session.h"
#include "frame/data/settingsstore.h"
#include "frame/shell/frmMD.h"
#include "support/otherdesk.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/workstation.h"

using testsupport::child;
using testsupport::click;
using testsupport::type;

namespace {

// Reads a setting straight from the table, past the screen and the session. The column name goes
// into the SQL text because a placeholder can stand only for a value, so callers pass fixed column
// names. In these tests rows 1, 2 and 3 hold name, address and contacts in Valu, row 26 the
// database location, and CHK of rows 1, 2 and 5 the switches.
QVariant infoValue(int sno, const char *column) {
    return db::mainConnection().scalar(QStringLiteral("select %1 from Info where SNO = ?").arg(QLatin1String(column)), {sno});
}

// A file that cannot be opened reads as empty, so a missing file fails any comparison with
// non-empty content instead of needing a check of its own.
QByteArray bytesOf(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates the folder when needed and replaces earlier content. The bytes are on disk once the
// function returns, since the QFile closes as it goes out of scope. A failing QVERIFY marks the
// test as failed but leaves only this helper; the caller carries on.
void writeFile(const QString &path, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The same size and seed give the same bytes each time, so a failure can be repeated. Values range
// over 0 to 255, including zero bytes and line ends, so treating the logo as text anywhere on its
// way would show up as a difference.
QByteArray noise(int size, quint32 seed) {
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator gen(seed);
    for (char &b : bytes) b = char(gen.bounded(256));
    return bytes;
}

}  // namespace

// A test prepares rows of Info, opens the screen from the menu and acts on it, then checks up to
// three places a setting lives in: the table through infoValue(), the local files of the desk, and
// the settings held by the session. They have to agree after a write and stay untouched after a
// refusal or a cancelled chooser. Changes by a second desk are made over a connection of their own
// while the screen is already open.
class TestFrmInfo : public QObject {
    Q_OBJECT

    std::optional<testsupport::Workstation> m_ws;

    // Opened from its menu entry, as the administrator does.
    frame::frmInfo *open() {
        frame::frmMD &main = m_ws->openMainWindow();
        // The rights are taken on before the menu entry is examined, because whether it is enabled
        // depends on them.
        m_ws->actAs(1, {frame::Right::HospitalInfo});
        QAction *entry = main.entry(QStringLiteral("mnuHosp"));
        // Triggering a disabled action does nothing, so a missing or disabled entry is reported as
        // null here and stops the test at its QVERIFY.
        if (!entry || !entry->isEnabled()) return nullptr;
        entry->trigger();
        return qobject_cast<frame::frmInfo *>(main.childScreen(QStringLiteral("frmInfo")));
    }

private slots:
    void init() {
        testdb::fresh();
        // The workstation name is part of the results: databaseLocation() expects it as the server
        // in the stored path, as in \\PC1\Data\.
        m_ws.emplace(QStringLiteral("PC1"));
        // Gives row 16 a known date, so that a save which wrongly touches that row can be noticed.
        db::mainConnection().execute("update Info set Valu = '2024-03-04' where SNO = 16");
    }
    void cleanup() { m_ws.reset(); }

    void nullContactsShowAndSaveDots() {
        // A contact line that is null, not merely empty: the screen has to show three dots for it.
        db::mainConnection().execute("update Info set Valu = null where SNO = 3");
        db::mainConnection().execute("update Info set Valu = 'City Hospital', CHK = 1 where SNO = 1");
        frame::frmInfo *screen = open();
        QVERIFY(screen);
        QCOMPARE(child<QLineEdit>(screen, "Text1")->text(), QString("City Hospital"));
        QCOMPARE(child<QLineEdit>(screen, "Text3")->text(), QString("..."));
        QVERIFY(child<QCheckBox>(screen, "Check3")->isChecked());
        QVERIFY(frame::session().settings.printHeadingPrescription);
        // Only the address is typed. Name and contacts are saved as the screen shows them, which
        // is how the dots get into the table in place of the null.
        type(screen, "Text5", "Main Road");
        click(screen, "Command1");

        QCOMPARE(m_ws->ui.lastMessage(), QString("Information Seved"));
        QCOMPARE(infoValue(3, "Valu").toString(), QString("..."));
        QCOMPARE(infoValue(2, "Valu").toString(), QString("Main Road"));
        QCOMPARE(infoValue(1, "CHK").toInt(), 1);
        // The margin box is not stored over the daily-run date.
        QCOMPARE(infoValue(16, "Valu").toString(), QString("2024-03-04"));
        // The local file holds name, address and contacts in this order, one per line, with the
        // dots included.
        QCOMPARE(frame::readLocalFile(frame::localfile::HospitalName), (QStringList{"City Hospital", "Main Road", "..."}));
        // The running session picks up the new address at once, without the screen being opened
        // again.
        QCOMPARE(frame::session().settings.headerAddress, QString("Main Road"));
    }

    void saveRefusals_data() {
        QTest::addColumn<QString>("blanked");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("name") << "Text1" << "Enter Clinic Name Please";
        QTest::newRow("address") << "Text5" << "Enter Clinic Address Please";
        QTest::newRow("contacts, blanks only") << "Text3" << "Enter Clinic Contacts Please";
    }
    void saveRefusals() {
        QFETCH(QString, blanked);
        QFETCH(QString, refusal);
        frame::frmInfo *screen = open();
        QVERIFY(screen);
        // All three boxes get acceptable new text before one is blanked, so exactly one refusal
        // can follow, and the new name would reach the table if the save wrote anything before it
        // had checked every box.
        for (const char *box : {"Text1", "Text5", "Text3"}) type(screen, box, "Changed");
        // Two blanks and not an empty text, for each of the three boxes: a check for emptiness
        // alone would let them through.
        type(screen, blanked, "  ");
        click(screen, "Command1");
        QCOMPARE(m_ws->ui.messages.size(), 1);
        QCOMPARE(m_ws->ui.lastMessage(), refusal);
        QCOMPARE(m_ws->ui.messages.last().title, QString("Information"));
        QCOMPARE(m_ws->ui.messages.last().icon, ui::Icon::Critical);
        QCOMPARE(infoValue(1, "Valu").toString(), QString("WELKARA SUITE"));
        // The local copy of the heading must not appear either, since the refusal comes before
        // anything is written.
        QVERIFY(!frame::localFileExists(frame::localfile::HospitalName));
    }

    void switchesWriteAtOnce_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("row");
        QTest::newRow("heading on prescription") << "Check3" << 1;
        QTest::newRow("heading on other reports") << "Check4" << 2;
        QTest::newRow("doctor block") << "Check1" << 5;
    }
    void switchesWriteAtOnce() {
        QFETCH(QString, box);
        QFETCH(int, row);
        // All three switches start on, so the click turns one off, and a write to the wrong row
        // shows as a 0 where 1 is expected.
        db::mainConnection().execute("update Info set CHK = 1 where SNO in (1, 2, 5)");
        frame::frmInfo *screen = open();
        QVERIFY(screen);
        // A click and no save: the table is read right afterwards, so the switch has to write by
        // itself.
        child<QCheckBox>(screen, box)->click();
        QCOMPARE(infoValue(row, "CHK").toInt(), 0);
        for (int other : {1, 2, 5})
            if (other != row) QCOMPARE(infoValue(other, "CHK").toInt(), 1);
        // The session follows the table. Check4 writes row 2, so the report heading goes off and
        // the prescription heading stays on; Check1 writes row 5 and leaves both on.
        QCOMPARE(frame::session().settings.printHeadingPrescription, row != 1);
        QCOMPARE(frame::session().settings.printHeadingReports, row != 2);
        QVERIFY(m_ws->ui.messages.isEmpty());
    }

    void logoStoredByteForByte_data() {
        QTest::addColumn<int>("size");
        // The row names imply pieces of 10000 bytes. 15000 ends in a half-filled piece and 20000
        // exactly on a boundary, the two cases where a copy loop may lose bytes or add some.
        QTest::newRow("a piece and a half") << 15000;
        QTest::newRow("two whole pieces") << 20000;
    }
    void logoStoredByteForByte() {
        QFETCH(int, size);
        const QByteArray logo = noise(size, quint32(size));
        const QString chosen = m_ws->folder() + "pick/clinic.jpg";
        writeFile(chosen, logo);
        // Files in the logo folder whose names merely contain the chosen file's title.
        const QString neighbour = frame::localFilePath("Mono/old-clinic.jpg");
        // The name old-clinic.jpg contains clinic.jpg, so clearing the folder by a loose name
        // match would remove this file too.
        writeFile(neighbour, "neighbour");
        // A logo is already in place, so storing the new one has to replace it whole, with no
        // remains of the old content.
        writeFile(frame::localFilePath(frame::localfile::Logo), "previous logo, longer than nothing");
        frame::frmInfo *screen = open();
        QVERIFY(screen);
        // The file chooser takes its answer from this list, so the name must be there before the
        // button is pressed. With an empty list the chooser counts as cancelled.
        m_ws->ui.fileNames << chosen;
        click(screen, "Command2");

        QCOMPARE(infoValue(1, "Picture").toByteArray(), logo);
        QCOMPARE(infoValue(1, "FileLength").toInt(), size);
        QCOMPARE(infoValue(1, "DES").toString(), QString("Logo"));
        QCOMPARE(bytesOf(frame::localFilePath(frame::localfile::Logo)), logo);
        QCOMPARE(bytesOf(neighbour), QByteArray("neighbour"));
        // The neighbour and the logo are the only files allowed: no copy under the chosen name and
        // no temporary file may stay behind.
        QCOMPARE(QDir(frame::localFilePath("Mono")).entryList(QDir::Files).size(), 2);
    }

    void cancelledChooserChangesNothing() {
        const QByteArray stored = noise(3000, 7);
        // Table and local file start with the same bytes, so a change to either one is noticed
        // after the cancelled choice.
        db::mainConnection().execute("update Info set Picture = ?, FileLength = ? where SNO = 1", {stored, qlonglong(stored.size())});
        writeFile(frame::localFilePath(frame::localfile::Logo), stored);
        frame::frmInfo *screen = open();
        QVERIFY(screen);
        click(screen, "Command2");  // the chooser is cancelled: no file name
        QCOMPARE(infoValue(1, "Picture").toByteArray(), stored);
        QCOMPARE(bytesOf(frame::localFilePath(frame::localfile::Logo)), stored);
        QVERIFY(m_ws->ui.messages.isEmpty());
    }

    void databaseLocation_data() {
        QTest::addColumn<QString>("chosen");  // empty: typed into the box instead
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        // The file name is dropped and the drive gives way to the workstation: D:\Data\x.mdb
        // becomes \\PC1\Data\.
        QTest::newRow("chosen with a drive") << "D:\\Data\\x.mdb" << "" << "\\\\PC1\\Data\\";
        // Without a drive the workstation is put in front of the folder as it stands, slashes
        // unchanged. The apostrophe has to reach the table as it is, which fails if the path is
        // pasted into an SQL string unescaped.
        QTest::newRow("chosen without a drive, apostrophe") << "/srv/o'hara/x.mdb" << "" << "\\\\PC1/srv/o'hara/";
        // Blanks go only from the ends; the one inside the folder name stays.
        QTest::newRow("typed, apostrophe, trimmed") << "" << "  \\\\PC2\\O'Brien Data\\ " << "\\\\PC2\\O'Brien Data\\";
    }
    void databaseLocation() {
        QFETCH(QString, chosen);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        frame::frmInfo *screen = open();
        QVERIFY(screen);
        if (!chosen.isEmpty()) {
            m_ws->ui.fileNames << chosen;
            click(screen, "Command999");
            QCOMPARE(child<QLineEdit>(screen, "Text2")->text(), stored);
        } else {
            QLineEdit *box = child<QLineEdit>(screen, "Text2");
            box->setText(typed);
            // The event is sent straight to the box, so the test does not depend on the window
            // really having the keyboard focus.
            QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
            QCoreApplication::sendEvent(box, &leave);
        }
        // Both ways store the location at once, without the save button.
        QCOMPARE(infoValue(26, "Valu").toString(), stored);
    }

    // What this desk writes over a setting another desk changed since the screen showed it: the
    // write is refused, names the setting, and the screen shows every setting as stored.
    void aWriteOverAnotherDesksChangeIsRefused_data() {
        QTest::addColumn<QString>("meanwhile");   // what the other desk saved
        QTest::addColumn<QString>("action");      // what this desk then does
        QTest::addColumn<QString>("changed");     // the caption the refusal names
        QTest::newRow("heading saved over a new address") << "address" << "save" << "Address:";
        // The heading lines themselves are unchanged at the other desk here. A switch that differs
        // from what the screen shows is enough to refuse the save.
        QTest::newRow("heading saved over a switch turned off") << "switch" << "save" << "Print Heading on Prescription";
        QTest::newRow("a switch written over the same switch") << "switch" << "switch" << "Print Heading on Prescription";
        QTest::newRow("a logo over another logo") << "logo" << "logo" << "Hospital Logo:";
        QTest::newRow("a typed location over another") << "location" << "location" << "Database Location:";
    }
    void aWriteOverAnotherDesksChangeIsRefused() {
        QFETCH(QString, meanwhile);
        QFETCH(QString, action);
        QFETCH(QString, changed);
        // Known values are stored before the screen opens, because a later write is judged against
        // what the screen showed then.
        db::mainConnection().execute("update Info set CHK = 1 where SNO = 1");
        db::mainConnection().execute("update Info set Valu = 'Mall Road' where SNO = 2");
        db::mainConnection().execute("update Info set Valu = '042-111' where SNO = 3");
        db::mainConnection().execute("update Info set Valu = 'kept' where SNO = 26");
        frame::frmInfo *screen = open();
        QVERIFY(screen);
        // This name is typed in every case and never saved. After the refusal it must be gone from
        // the box, which shows that the whole screen was read again and not just the setting in
        // conflict.
        type(screen, "Text1", "City Hospital");
        const QByteArray otherLogo = noise(5000, 3);
        // The second desk writes after the screen was opened and before this desk acts, which
        // leaves the screen out of date. Its own writes must succeed, and a result that tests
        // false means there was no refusal. A QVERIFY in here leaves only the lambda, not the
        // test.
        testsupport::atOtherDesk([&](db::Connection &desk) {
            frame::SettingsStore elsewhere(desk);
            if (meanwhile == "address") {
                frame::SettingsStore::HospitalHeading h = elsewhere.hospitalHeading();
                h.address = QStringLiteral("New Road");
                QVERIFY(!elsewhere.saveHospitalHeading(h));
            } else if (meanwhile == "switch") {
                QVERIFY(!elsewhere.setHeadingSwitch(1, false));
            } else if (meanwhile == "logo") {
                QVERIFY(!elsewhere.storeLogo(otherLogo));
            } else {
                QVERIFY(!elsewhere.setDatabaseLocation(QStringLiteral("\\\\PC2\\Data\\")));
            }
        });
        const QString chosen = m_ws->folder() + "pick/clinic.jpg";
        writeFile(chosen, noise(4000, 9));
        if (action == "save") {
            click(screen, "Command1");
        } else if (action == "switch") {
            // Both desks turn the same switch off, so the outcome would be the same either way,
            // yet the write is refused because the stored value is no longer the one shown.
            child<QCheckBox>(screen, "Check3")->click();   // shown ticked: this desk turns it off
        } else if (action == "logo") {
            m_ws->ui.fileNames << chosen;
            click(screen, "Command2");
        } else {
            QLineEdit *box = child<QLineEdit>(screen, "Text2");
            box->setText(QStringLiteral("\\\\PC1\\New\\"));
            QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
            QCoreApplication::sendEvent(box, &leave);
        }
        QCOMPARE(m_ws->ui.lastMessage(), "The hospital information was changed at another desk since it was shown (" + changed +
                                             "). It is shown as stored now: repeat the changes.");
        QCOMPARE(m_ws->ui.messages.last().icon, ui::Icon::Critical);
        // Nothing of this desk's is stored; the screen shows what the other desk left.
        QCOMPARE(infoValue(1, "Valu").toString(), QStringLiteral("WELKARA SUITE"));
        QCOMPARE(child<QLineEdit>(screen, "Text1")->text(), QStringLiteral("WELKARA SUITE"));
        if (meanwhile == "address") QCOMPARE(infoValue(2, "Valu").toString(), QStringLiteral("New Road"));
        // These checks compare the screen with the table instead of fixed texts, so they hold for
        // each of the five cases, whichever setting the other desk changed.
        QCOMPARE(child<QLineEdit>(screen, "Text5")->text(), infoValue(2, "Valu").toString());
        QCOMPARE(child<QCheckBox>(screen, "Check3")->isChecked(), infoValue(1, "CHK").toInt() == 1);
        // Outside the logo case no picture was ever stored, so the column must still be empty.
        QCOMPARE(infoValue(1, "Picture").toByteArray(), meanwhile == "logo" ? otherLogo : QByteArray());
        QCOMPARE(child<QLineEdit>(screen, "Text2")->text(), infoValue(26, "Valu").toString());
        QVERIFY(!frame::localFileExists(frame::localfile::HospitalName));
    }

    // A location left as shown is not written when the box is left: another desk's stays.
    void aLocationLeftAsShownWritesNothing() {
        // The box opens showing this text. Leaving it untouched must not count as an edit, or the
        // old text would be written over the other desk's value or bring up a refusal.
        db::mainConnection().execute("update Info set Valu = 'kept' where SNO = 26");
        frame::frmInfo *screen = open();
        QVERIFY(screen);
        QVERIFY(!testsupport::atOtherDesk([](db::Connection &desk) { return frame::SettingsStore(desk).setDatabaseLocation(QStringLiteral("elsewhere")); }));
        QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(child<QLineEdit>(screen, "Text2"), &leave);
        QCOMPARE(infoValue(26, "Valu").toString(), QStringLiteral("elsewhere"));
        QVERIFY(m_ws->ui.messages.isEmpty());
    }

    void cancelledLocationChooserWritesNothing() {
        db::mainConnection().execute("update Info set Valu = 'kept' where SNO = 26");
        frame::frmInfo *screen = open();
        QVERIFY(screen);
        // No file name was queued, so the chooser returns nothing, and neither the table nor the
        // box may lose its value to an empty path.
        click(screen, "Command999");
        QCOMPARE(infoValue(26, "Valu").toString(), QString("kept"));
        QCOMPARE(child<QLineEdit>(screen, "Text2")->text(), QString("kept"));
    }
};

QTEST_MAIN(TestFrmInfo)
#include "tst_frmInfo.moc"
