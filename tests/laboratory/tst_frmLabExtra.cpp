// "Laboratory Extra" driven by its control names: a visit's special-diagnostics reports (load
// on a whole PR number, save by rights, "." for blanks, literal text) and its test pictures
// (byte-for-byte storage, serials per visit, the picture of the clicked row, delete, print),
// the search panel, the menu's tabs and the read-only use of the consultant's page.
#include <QTest>

#include <QBuffer>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTemporaryDir>

#include "frame/shell/frmMD.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/screenopen.h"
#include "laboratory/labscreen.h"
#include "laboratory/screens/frmLabExtra.h"
#include "laboratory/screens/module.h"
#include "laboratory/specialreportstore.h"
#include "laboratory/testimagestore.h"
#include "platform/db/connection.h"
#include "platform/report/painter.h"
#include "platform/report/preview.h"
#include "reception/visitnumbers.h"
#include "reception/visitsave.h"
#include "support/columnholds.h"
#include "support/gridcolumn.h"
#include "support/pdftext.h"
#include "support/savecontext.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/typingways.h"
#include "support/workstation.h"

using frame::Right;
using laboratory::frmLabExtra;
using testsupport::child;
using testsupport::click;

namespace {

// Fetches the main connection afresh on each call, so no helper keeps a reference from before init
// prepares the database. Tests that need another desk open their own named db::Connection beside
// this one.
db::Connection &conn() { return db::mainConnection(); }

// The three numbers are exactly 12 characters long, because the screen loads a visit at that
// length and at no other tried here. loadsOnAWholePrNumber cuts the first to 11 characters and
// lengthens it to 13 to show both sides of the rule.
const QString FirstVisit = QStringLiteral("AB2403050001");
const QString SecondVisit = QStringLiteral("AB2403050002");
const QString OtherPatientVisit = QStringLiteral("AB2403050003");
// One right per report box, in the order of ReportBoxes. A box whose right is missing stays
// read-only. LaboratoryRegistration is not in the list, so a test that saves has to add it, or
// cmdSave stays disabled.
const QList<Right> AllReportRights{Right::LaboratoryUltraSound, Right::LaboratoryXRay, Right::LaboratoryEcg, Right::LaboratoryCtScan,
                                   Right::LaboratoryMri};
// The order must match the columns selected in storedReports: position i means the same report in
// the boxes, in the stored texts and in the typed and expected lists of the tests.
const QStringList ReportBoxes{"txtUltrasound", "txtXRay", "txtECG", "txtCTScan", "txtMRI"};
const QStringList ReportColumns{"Ultrasound", "XRAY", "ECG", "CTScan", "MRI"};

// Holds the patient keys the database generated. Tests need them to store pictures directly and to
// look pictures up by patient, visit and serial.
struct Seeded {
    qint64 amina = 0;  // two visits
    qint64 omar = 0;   // one visit
};

// Two patients, three visits with a laboratory order each; the first visit has reports.
Seeded seedVisits() {
    // The inserts run in order of need: the staff key and the patient keys returned here go into
    // the visits below, and the visits must exist before the update that fills in the first one's
    // reports.
    Seeded s;
    conn().execute("insert into Departments (DepID, DepName) values (1, 'Radiology')");
    const qint64 eid = conn().insertReturningKey("insert into Staff (EmpName, DepID) values ('Dr Rahim', 1)", {}, "EID");
    s.amina = conn().insertReturningKey("insert into Patients (PName, Gender) values ('Amina Bibi', 'Female')", {}, "PID");
    // The doubled quote is SQL's way of writing one apostrophe, so the stored name is Omar O'Neil.
    // The search test finds him by typing O'N.
    s.omar = conn().insertReturningKey("insert into Patients (PName, Gender) values ('Omar O''Neil', 'Male')", {}, "PID");
    const struct {
        QString prNo;
        qint64 pid;
        QDate date;
    } visits[] = {{FirstVisit, s.amina, QDate(2024, 3, 5)}, {SecondVisit, s.amina, QDate(2024, 3, 6)}, {OtherPatientVisit, s.omar, QDate(2024, 3, 6)}};
    for (const auto &v : visits) {
        // The age, department and date written here come back in the particulars label, so
        // changing them means changing the text expected by loadsOnAWholePrNumber.
        conn().execute("insert into PHistory (PRNO, PID, DepID, EID, Age, RgDate) values (?, ?, 1, ?, '30 Y', ?)", {v.prNo, v.pid, eid, v.date});
        conn().execute("insert into Lab (PRNO, dat) values (?, ?)", {v.prNo, v.date});
    }
    // ECG is left null on purpose: the screen must show it as "." and a refused or partial save
    // must leave it null. The other two visits get no reports at all, so a save that strayed to
    // them would show as something other than five nulls.
    conn().execute("update PHistory set Ultrasound = 'Liver normal', XRAY = 'Chest clear', ECG = null, CTScan = 'No bleed', MRI = 'Spine ok' "
                   "where PRNO = ?",
                   {FirstVisit});
    return s;
}

// Returns the five reports in the order of ReportBoxes. A null is written as "<null>" to tell it
// from an empty text and from the "." that a save stores for a blank. An unknown or deleted visit
// gives an empty list, which is what the deleted-visit case compares with.
QStringList storedReports(const QString &prNo) {
    db::Result r = conn().query("select Ultrasound, XRAY, ECG, CTScan, MRI from PHistory where PRNO = ?", {prNo});
    QStringList out;
    if (r.next())
        for (int i = 0; i < 5; ++i) out << (r.value(i).isNull() ? QStringLiteral("<null>") : r.value(i).toString());
    return out;
}

// Reads the boxes in the order of ReportBoxes, so the result can be compared position by position
// with the expected lists.
QStringList boxTexts(QWidget *w) {
    QStringList out;
    for (const QString &name : ReportBoxes) out << child<QPlainTextEdit>(w, name)->toPlainText();
    return out;
}

// The array starts uninitialised because the loop overwrites each byte. bounded(256) yields 0 to
// 255, so zero bytes, quotes and values above 127 can turn up, which a column treated as text
// would be likely to damage.
QByteArray randomBytes(int size) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i) bytes[i] = char(QRandomGenerator::global()->bounded(256));
    return bytes;
}

// Encodes a plain coloured picture in memory. JPEG loses some precision, so a colour read back is
// close to the one given but need not be equal; the tests that look at pixels therefore allow a
// margin.
QByteArray jpeg(const QSize &size, const QColor &colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

// Writes the row straight into the table, past the screen, so a test can choose serials the screen
// would not give next, such as 300 or a lone 4. The patient passed must be the one the visit
// belongs to, and FileLength is kept equal to the byte count, as the screen stores it.
void storePicture(qint64 pid, const QString &prNo, qint64 sno, const QByteArray &bytes) {
    conn().execute("insert into TestImages (SNO, PRNO, PID, Description, FileLength, TImage) values (?, ?, ?, 'Film', ?, ?)",
                   {sno, prNo, pid, qint64(bytes.size()), bytes});
}

// Rows of the picture list as "PRNo/SNO".
QStringList listed(frame::FlexGrid *grid) {
    // Row 0 is the heading, so a list without pictures gives an empty result. Column 3 holds the
    // PR number and column 1 the serial; both are needed, since two visits may each have a serial
    // 1.
    QStringList out;
    for (int r = 1; r < grid->Rows(); ++r) out << grid->TextMatrix(r, 3) + u'/' + grid->TextMatrix(r, 1);
    return out;
}

// Clicks the picture list's row showing that PR number and serial, as a person would.
bool clickPicture(frame::FlexGrid *grid, const QString &prNo, int sno) {
    for (int r = 1; r < grid->Rows(); ++r)
        if (grid->TextMatrix(r, 3) == prNo && grid->TextMatrix(r, 1).toInt() == sno) {
            // TextMatrix counts the heading as row 0 but item() does not, so the first picture is
            // row 1 for the one and row 0 for the other. The column number is the same for both.
            QTableWidgetItem *item = grid->item(r - 1, 1);
            // The rectangle used for the click is in viewport coordinates. Without scrolling
            // first, a row outside the visible part would have its centre outside the viewport and
            // the click would miss it.
            grid->scrollToItem(item);
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(item).center());
            return true;
        }
    // No such row in the list. Callers wrap the call in QVERIFY, so the test stops here and does
    // not go on with whatever row was current.
    return false;
}

}  // namespace

// Each test starts from a fresh database, a new workstation and the seeded visits, all made in
// init. The workstation's ui stands in for the dialogs: file names and answers are queued before
// the click that needs them, and messages and questions are read back after it. Tests then compare
// what the screen shows with what the tables hold, since either could be right alone.
class TestFrmLabExtra : public QObject {
    Q_OBJECT

    std::optional<testsupport::Workstation> m_ws;
    // Filled again by init before each test, because the keys belong to that test's database.
    Seeded m_seed;
    // One folder for the whole run, not one per test, which is why addPicture gives its files
    // random names. It is removed together with the test object.
    QTemporaryDir m_files;

    // The screen shown on its pictures tab for a user with these rights, the visit loaded.
    std::unique_ptr<frmLabExtra> opened(const QList<Right> &rights, const QString &prNo = FirstVisit) {
        // The pictures tab is brought to the front because widgets on a hidden tab are not visible
        // and could not be clicked as a person would. Setting the whole number at once then loads
        // the visit, as pasting does. The caller owns the screen, so it is gone before cleanup
        // resets the workstation.
        auto w = labfixture::openAs<frmLabExtra>(*m_ws, rights);
        child<QTabWidget>(w.get(), "SST")->setCurrentIndex(5);
        child<QLineEdit>(w.get(), "txtPRNo")->setText(prNo);
        return w;
    }
    // Writes the bytes and returns the path for the file dialog to hand over. A short write ends
    // the run, as the later comparison would otherwise blame the screen. The file is closed when
    // the function returns, before the screen opens it.
    QString file(const QString &name, const QByteArray &bytes) {
        const QString path = m_files.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    // Adds the bytes as a picture through the file dialog.
    void addPicture(frmLabExtra *w, const QByteArray &bytes, const QString &description = {}) {
        // An empty description is a case of its own: the screen then stores its standard text,
        // which picturesComeBackByteForByte checks.
        child<QLineEdit>(w, "txtDetails")->setText(description);
        // The name must be queued before the click, since the dialog opens during it. With nothing
        // queued the dialog counts as cancelled, and the cancel case relies on that.
        m_ws->ui.fileNames << file(QStringLiteral("picture%1.jpg").arg(QRandomGenerator::global()->generate()), bytes);
        click(w, "cmdAddImage");
    }

private Q_SLOTS:
    // Needed once per run: the menu and consultant tests open the screen by its name, which works
    // through this registration.
    void initTestCase() { laboratory::registerScreens(); }
    // The database comes first, since the seeding writes to it. Emplacing the workstation anew
    // also drops the messages, answers and file names left by the test before.
    void init() {
        testdb::fresh();
        m_ws.emplace();
        m_seed = seedVisits();
    }
    // Qt runs this after a failed test as well. The preview is closed so that
    // printsTheClickedPicture cannot find one left by an earlier test, and it goes before the
    // workstation does.
    void cleanup() {
        if (report::PreviewWindow *p = report::previewWindow("rptTestImage")) p->close();
        m_ws.reset();
    }

    void loadsOnAWholePrNumber_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("keyByKey");  // typed key by key rather than pasted
        QTest::addColumn<QString>("particulars");
        QTest::addColumn<QStringList>("boxes");
        // Used where nothing was looked up. The case of a whole number without a visit differs:
        // there the label gets a single blank, and the test tells the two apart.
        const QString none;
        const QStringList empty{"", "", "", "", ""};
        const QStringList first{"Liver normal", "Chest clear", ".", "No bleed", "Spine ok"};
        const QString aminaFirst = "Name: Amina Bibi,  Age: 30 Y, Dep: Radiology, Date: 05-Mar-2024";
        QTest::newRow("11 characters") << FirstVisit.left(11) << true << none << empty;
        QTest::newRow("12 characters typed") << FirstVisit << true << aminaFirst << first;
        QTest::newRow("12 characters pasted") << FirstVisit << false << aminaFirst << first;
        // One character too many must not load the visit whose number it begins with, so the
        // length is compared exactly.
        QTest::newRow("13 characters pasted") << FirstVisit + "9" << false << none << empty;
        QTest::newRow("12 characters, no visit") << "ZZ9999999999" << false << " " << empty;
    }
    void loadsOnAWholePrNumber() {
        QFETCH(QString, typed);
        QFETCH(bool, keyByKey);
        QFETCH(QString, particulars);
        QFETCH(QStringList, boxes);
        // The screen is built directly and not through opened(), which would already have put a PR
        // number in the box. Rights are set first, as the screen is constructed for the user
        // signed in.
        m_ws->actAs(7, AllReportRights);
        frmLabExtra w;
        // Typing passes through each shorter length, so the load has to happen at the twelfth
        // character; setText delivers the whole text in one change.
        if (keyByKey) QTest::keyClicks(child<QLineEdit>(&w, "txtPRNo"), typed);
        else child<QLineEdit>(&w, "txtPRNo")->setText(typed);
        QCOMPARE(child<QLabel>(&w, "lblParticulars")->text(), particulars);
        QCOMPARE(boxTexts(&w), boxes);
        // The label's length tells whether a visit is expected: 0 for a number of the wrong
        // length, 1 for the blank shown when no visit is found, and more for real particulars.
        // Only in the last case may a loaded number be reported.
        QCOMPARE(w.loadedPrNo(), particulars.size() > 1 ? FirstVisit : QString());
    }

    void savesTheReportsTyped_data() {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("stored");
        QTest::newRow("all blank") << QStringList{"", "", "", "", ""} << QStringList{".", ".", ".", ".", "."};
        // Blanks at the ends are trimmed and a report of blanks alone becomes ".". The
        // apostrophes, the percent sign and the semicolon must arrive unchanged, which holds only
        // if the text is passed as a value and not pasted into the statement.
        QTest::newRow("blanks around and an apostrophe")
            << QStringList{"  Patient's liver normal ", "Chest clear", " ", "CT's fine", "50% of '; drop"}
            << QStringList{"Patient's liver normal", "Chest clear", ".", "CT's fine", "50% of '; drop"};
    }
    void savesTheReportsTyped() {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, stored);
        // The report rights unlock the boxes, but the Save button follows LaboratoryRegistration,
        // so both are needed.
        auto w = opened(AllReportRights + QList<Right>{Right::LaboratoryRegistration});
        for (int i = 0; i < 5; ++i) child<QPlainTextEdit>(w.get(), ReportBoxes[i])->setPlainText(typed[i]);
        click(w.get(), "cmdSave");
        QCOMPARE(storedReports(FirstVisit), stored);
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Record Saved."));
        QCOMPARE(m_ws->ui.messages.last().title, QStringLiteral("Save"));
        // The other visit of the same patient must still be untouched, which shows that the update
        // is limited to the PR number and does not go by patient.
        QCOMPARE(storedReports(SecondVisit), (QStringList{"<null>", "<null>", "<null>", "<null>", "<null>"}));
    }

    void savingAnUnknownPrNumberWritesNothing() {
        auto w = opened(AllReportRights + QList<Right>{Right::LaboratoryRegistration});
        child<QLineEdit>(w.get(), "txtPRNo")->setText("ZZ99999999");  // not 12 characters: the first visit stays loaded
        child<QPlainTextEdit>(w.get(), "txtUltrasound")->setPlainText("Changed");
        click(w.get(), "cmdSave");
        // The save goes by the number in the box, not by the visit still loaded behind it. If it
        // used the loaded one, "Changed" would land in the first visit, which the last comparison
        // rules out.
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Record with PRNO: ZZ99999999 does not exist."));
        QCOMPARE(m_ws->ui.messages.last().icon, ui::Icon::Critical);
        QCOMPARE(m_ws->ui.messages.last().title, QStringLiteral("Search"));
        QCOMPARE(storedReports(FirstVisit).first(), QStringLiteral("Liver normal"));
    }

    // Each desk writes only the report its right unlocks: the X-ray text another desk saved
    // after this screen loaded it survives an ultrasound save.
    void aSaveLeavesLockedReportsAsOthersSavedThem() {
        auto w = opened({Right::LaboratoryUltraSound, Right::LaboratoryRegistration});
        QVERIFY(!child<QPlainTextEdit>(w.get(), "txtUltrasound")->isReadOnly());
        for (const QString &box : ReportBoxes.mid(1)) QVERIFY2(child<QPlainTextEdit>(w.get(), box)->isReadOnly(), qPrintable(box));
        // A connection with its own name, opened on the same test database, so the update reaches
        // the table without the screen hearing of it.
        db::Connection xrayDesk(QStringLiteral("xrayDesk"));
        testdb::open(xrayDesk);
        xrayDesk.execute("update PHistory set XRAY = 'Fracture of left radius' where PRNO = ?", {FirstVisit});
        child<QPlainTextEdit>(w.get(), "txtUltrasound")->setPlainText("Gall stones");
        click(w.get(), "cmdSave");
        // ECG stays null here. A save that wrote all five boxes would have turned it into "." and
        // put the old "Chest clear" back over the fracture.
        QCOMPARE(storedReports(FirstVisit), (QStringList{"Gall stones", "Fracture of left radius", "<null>", "No bleed", "Spine ok"}));
    }

    // What another desk did to the visit since the screen showed it: an ultrasound report saved
    // over the one typed here, or the visit deleted under a picture being added, refuses the
    // save with the reason and writes nothing; the screen shows the visit as stored, or clears.
    void anotherDesksChangeRefusesTheSave_data() {
        QTest::addColumn<bool>("picture");  // adding a picture, else saving the reports
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("reports");  // the first visit's as stored afterwards
        QTest::addColumn<QString>("shown");        // the ultrasound box afterwards
        // The message names the report that differs. ECG is still null in the expected row, which
        // shows that the refused save wrote none of its five texts and not just that it spared the
        // ultrasound.
        QTest::newRow("report saved elsewhere")
            << false << "Visit AB2403050001 was changed at another desk since it was shown (Ultrasound Report). It is shown as stored now: repeat the changes."
            << QStringList{"Fatty liver", "Chest clear", "<null>", "No bleed", "Spine ok"} << "Fatty liver";
        QTest::newRow("visit deleted under a picture") << true << "Visit AB2403050001 does not exist: another desk deleted it. Nothing was saved."
                                                       << QStringList{} << "";
    }
    void anotherDesksChangeRefusesTheSave() {
        QFETCH(bool, picture);
        QFETCH(QString, message);
        QFETCH(QStringList, reports);
        QFETCH(QString, shown);
        auto w = opened(AllReportRights + QList<Right>{Right::LaboratoryRegistration});
        QCOMPARE(w->loadedPrNo(), FirstVisit);
        // Typed in both cases, so that the box afterwards tells something: it must hold the other
        // desk's text or be empty, but not this one.
        child<QPlainTextEdit>(w.get(), "txtUltrasound")->setPlainText("Gall stones");
        db::Connection desk2(QStringLiteral("desk2"));
        testdb::open(desk2);
        if (picture) {
            // The deletion needs the visit's own key, which is read from the table since the
            // seeding does not keep it.
            const reception::SavedVisit visit{m_seed.amina, desk2.scalar("select SNO from PHistory where PRNO = ?", {FirstVisit}).toLongLong(), FirstVisit, {}};
            QVERIFY(!reception::deleteVisit(visit, testsupport::saveContext(8, "DESK-B", QDateTime(QDate(2024, 3, 5), QTime(10, 0))), desk2));
            addPicture(w.get(), jpeg({8, 8}, Qt::red));
        } else {
            const QList<laboratory::Diagnostic> ultrasound{laboratory::Diagnostic::Ultrasound};
            // The second desk reads the record immediately before it saves, so its own save is up
            // to date and goes through. That leaves the reading taken by the screen in opened()
            // out of date, which is the state under test.
            QVERIFY(laboratory::SpecialReportStore(desk2)
                        .save(FirstVisit, {{laboratory::Diagnostic::Ultrasound, "Fatty liver"}},
                              frame::RecordRead::of(laboratory::SpecialReportStore::reports(FirstVisit, ultrasound), desk2))
                        .isSaved());
            click(w.get(), "cmdSave");
        }
        QCOMPARE(m_ws->ui.lastMessage(), message);
        QCOMPARE(m_ws->ui.messages.last().icon, ui::Icon::Critical);
        QCOMPARE(storedReports(FirstVisit), reports);
        // Holds for both cases: no picture was added in the first, and in the second the row must
        // not be left behind for a visit that is gone.
        QCOMPARE(conn().scalar("select count(*) from TestImages").toInt(), 0);
        QCOMPARE(child<QPlainTextEdit>(w.get(), "txtUltrasound")->toPlainText(), shown);
    }

    void buttonsFollowTheRights_data() {
        QTest::addColumn<QList<Right>>("rights");
        QTest::addColumn<QList<bool>>("enabled");  // save, add, delete, print, show all
        // Each right is tried alone, so a button that wrongly follows another right shows up.
        // Registration governs saving and adding, deletion has its own right, and LaboratoryReport
        // opens both printing and the show-all box.
        QTest::newRow("none") << QList<Right>{} << QList<bool>{false, false, false, false, false};
        QTest::newRow("registration") << QList<Right>{Right::LaboratoryRegistration} << QList<bool>{true, true, false, false, false};
        QTest::newRow("delete") << QList<Right>{Right::LaboratoryDelete} << QList<bool>{false, false, true, false, false};
        QTest::newRow("report") << QList<Right>{Right::LaboratoryReport} << QList<bool>{false, false, false, true, true};
    }
    void buttonsFollowTheRights() {
        QFETCH(QList<Right>, rights);
        QFETCH(QList<bool>, enabled);
        auto w = opened(rights);
        QList<bool> got;
        // The order of the names must match the order of the flags in the data rows.
        for (const char *c : {"cmdSave", "cmdAddImage", "cmdDeleteImage", "cmdPrintImage", "chkShowAll"}) got << child<QWidget>(w.get(), c)->isEnabled();
        QCOMPARE(got, enabled);
        // None of the rights tried here unlocks a report box; that takes the box's own right.
        for (const QString &box : ReportBoxes) QVERIFY(child<QPlainTextEdit>(w.get(), box)->isReadOnly());
    }

    void clearEmptiesAllButThePrNumber() {
        auto w = opened(AllReportRights);
        child<QLineEdit>(w.get(), "txtDetails")->setText("Film");
        click(w.get(), "cmdClear");
        // The number stays although the boxes are emptied, so a cleared screen may still show a PR
        // number with no reports beneath it.
        QCOMPARE(child<QLineEdit>(w.get(), "txtPRNo")->text(), FirstVisit);
        QCOMPARE(boxTexts(w.get()), (QStringList{"", "", "", "", ""}));
        QVERIFY(child<QLineEdit>(w.get(), "txtDetails")->text().isEmpty());
    }

    void picturesComeBackByteForByte_data() {
        QTest::addColumn<int>("size");
        QTest::newRow("one byte") << 1;
        // The sizes sit around multiples of 10000 bytes, the piece the row names speak of: 30000
        // is three whole pieces, 20001 leaves a rest of one byte and 29999 falls one byte short. A
        // lost or padded rest would change the length or the content.
        QTest::newRow("3 whole pieces") << 30000;
        QTest::newRow("2 pieces and a small rest") << 20001;
        QTest::newRow("2 pieces and half a piece") << 25000;
        QTest::newRow("2 pieces and almost a piece") << 29999;
    }
    void picturesComeBackByteForByte() {
        QFETCH(int, size);
        auto w = opened({Right::LaboratoryRegistration});
        const QByteArray bytes = randomBytes(size);
        // Random bytes are in all likelihood no readable picture, so the bytes have to be stored
        // as they come, without decoding and encoding them again.
        addPicture(w.get(), bytes);
        db::Result r = conn().query("select SNO, Description, FileLength, TImage from TestImages where PID = ? and PRNO = ?",
                                    {m_seed.amina, FirstVisit});
        QVERIFY(r.next());
        QCOMPARE(r.value(0).toInt(), 1);
        // The text the screen stores when no description was typed. It is compared letter by
        // letter, so it must stay as spelled here.
        QCOMPARE(r.value(1).toString(), QStringLiteral("Test Sheet Iamge"));
        QCOMPARE(r.value(2).toInt(), size);
        QVERIFY(r.value(3).toByteArray() == bytes);
        // The same bytes are read a second way, through the store and its key of patient, visit
        // and serial, which is the key a clicked row has to supply.
        QVERIFY(laboratory::TestImageStore().picture({m_seed.amina, FirstVisit, 1}) == bytes);
        QVERIFY(!r.next());
    }

    void anEmptyFileOrACancelStoresNothing_data() {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("empty file") << false;
        QTest::newRow("dialog cancelled") << true;
    }
    void anEmptyFileOrACancelStoresNothing() {
        QFETCH(bool, cancel);
        // Serial 4 sits on the patient's other visit. The label's next serial is then 4 + 1 = 5,
        // where counting the pictures would give 2 and looking at the loaded visit alone would
        // give 1.
        storePicture(m_seed.amina, SecondVisit, 4, jpeg({8, 8}, Qt::red));
        auto w = opened({Right::LaboratoryRegistration});
        if (cancel) click(w.get(), "cmdAddImage");
        else addPicture(w.get(), {});
        // The one row is the picture stored above, so neither an empty file nor a cancelled dialog
        // may add another.
        QCOMPARE(conn().scalar("select count(*) from TestImages").toInt(), 1);
        QVERIFY(m_ws->ui.messages.isEmpty());
        // The label tells the next serial over the patient's visits only after a file was chosen.
        QCOMPARE(child<QLabel>(w.get(), "lblSNO")->text(), cancel ? QString() : QStringLiteral("5"));
    }

    // The picture list shows a PR number of the longest form whole.
    void thePictureListHoldsTheLongestPrNumber() {
        auto w = opened({Right::LaboratoryRegistration, Right::LaboratoryReport});
        addPicture(w.get(), jpeg({8, 8}, Qt::red));
        frame::FlexGrid *images = child<frame::FlexGrid>(w.get(), "grdImages");
        QCOMPARE(images->TextMatrix(1, 3), FirstVisit);
        // The check measures the longest number the reception can issue, not the one in the list,
        // so the column stays wide enough for numbers longer than the seeded ones. The helper
        // returns an empty text when nothing is cut off, and otherwise the text used as the
        // failure message.
        const QString cut = testsupport::cutInColumn(images, 3, reception::longestPrNumber());
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
    }

    // Serials count within the visit; the label shows the next over all the patient's visits.
    void serialsAndTheList() {
        auto w = opened({Right::LaboratoryRegistration, Right::LaboratoryReport});
        addPicture(w.get(), jpeg({8, 8}, Qt::red), "Chest film");
        addPicture(w.get(), jpeg({8, 8}, Qt::red));
        child<QLineEdit>(w.get(), "txtPRNo")->setText(SecondVisit);
        addPicture(w.get(), jpeg({8, 8}, Qt::red));
        // The highest serial over the patient's visits is 2, from the first visit, so the label
        // says 3. The picture itself is stored as serial 1, being the first of the second visit.
        QCOMPARE(child<QLabel>(w.get(), "lblSNO")->text(), QStringLiteral("3"));
        frame::FlexGrid *images = child<frame::FlexGrid>(w.get(), "grdImages");
        // The list runs by serial first and by PR number within it, across the patient's visits,
        // so the second visit's picture stands between the two of the first.
        QCOMPARE(listed(images), (QStringList{FirstVisit + "/1", SecondVisit + "/1", FirstVisit + "/2"}));
        // Ticking this box narrows the list to the loaded visit; unticked, it shows the pictures
        // of the patient's other visits too. Its name suggests the opposite.
        child<QCheckBox>(w.get(), "chkShowAll")->setChecked(true);
        QCOMPARE(listed(images), QStringList{SecondVisit + "/1"});
        QCOMPARE(conn().scalar("select Description from TestImages where PRNO = ? and SNO = 1", {FirstVisit}).toString(),
                 QStringLiteral("Chest film"));
    }

    void theClickedRowsPictureShows_data() {
        QTest::addColumn<QString>("prNo");
        QTest::addColumn<int>("sno");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QSize>("twips");
        // The picture keeps its proportions within 4300 by 5700 twips. 80 by 40 fills the width,
        // giving 4300 by 2150. 40 by 160 at full width would be 17200 high, so the height decides:
        // 5700 * 40 / 160 = 1425 wide.
        QTest::newRow("serial 300, wide") << FirstVisit << 300 << QColor(Qt::red) << QSize(4300, 2150);
        QTest::newRow("another visit's serial 1, tall") << SecondVisit << 1 << QColor(Qt::blue) << QSize(1425, 5700);
        QTest::newRow("this visit's serial 1, square") << FirstVisit << 1 << QColor(Qt::green) << QSize(4300, 4300);
    }
    void theClickedRowsPictureShows() {
        QFETCH(QString, prNo);
        QFETCH(int, sno);
        QFETCH(QColor, colour);
        QFETCH(QSize, twips);
        storePicture(m_seed.amina, FirstVisit, 300, jpeg({80, 40}, Qt::red));
        // Two pictures share serial 1 and differ in visit and colour, so a lookup by serial alone
        // could bring up the wrong one.
        storePicture(m_seed.amina, SecondVisit, 1, jpeg({40, 160}, Qt::blue));
        storePicture(m_seed.amina, FirstVisit, 1, jpeg({50, 50}, Qt::green));
        // No rights at all: looking at a picture has to work without them.
        auto w = opened({});
        QVERIFY(clickPicture(child<frame::FlexGrid>(w.get(), "grdImages"), prNo, sno));
        QLabel *picture = child<QLabel>(w.get(), "imgTest");
        QVERIFY(picture->isVisible());
        const QImage shown = picture->pixmap().toImage();
        // The centre is far from the edges, where scaling and JPEG encoding could blur the colour.
        // The margin of 40 per channel still tells red, green and blue apart.
        const QColor centre = shown.pixelColor(shown.width() / 2, shown.height() / 2);
        QVERIFY2(qAbs(centre.red() - colour.red()) < 40 && qAbs(centre.green() - colour.green()) < 40 && qAbs(centre.blue() - colour.blue()) < 40,
                 qPrintable(centre.name()));
        // Twips depend on the resolution, so the expected size goes through the same conversion as
        // the grid's and holds on other displays.
        QCOMPARE(picture->size(), QSize(frame::FlexGrid::twipsToPixels(twips.width(), w.get()),
                                        frame::FlexGrid::twipsToPixels(twips.height(), w.get())));
    }

    void deleteAsksFirst_data() {
        QTest::addColumn<ui::Answer>("answer");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("no") << ui::Answer::No << QStringList{FirstVisit + "/1", SecondVisit + "/1"};
        QTest::newRow("yes") << ui::Answer::Yes << QStringList{FirstVisit + "/1"};
    }
    void deleteAsksFirst() {
        QFETCH(ui::Answer, answer);
        QFETCH(QStringList, left);
        storePicture(m_seed.amina, FirstVisit, 1, jpeg({8, 8}, Qt::red));
        storePicture(m_seed.amina, SecondVisit, 1, jpeg({8, 8}, Qt::red));
        auto w = opened({Right::LaboratoryDelete});
        // The clicked row belongs to the visit that is not loaded, and both pictures have serial
        // 1. Deleting by the loaded number would remove the wrong one.
        QVERIFY(clickPicture(child<frame::FlexGrid>(w.get(), "grdImages"), SecondVisit, 1));
        // Queued before the click, because the question is asked while the click is being handled.
        m_ws->ui.answers << answer;
        click(w.get(), "cmdDeleteImage");
        QCOMPARE(m_ws->ui.questions.size(), 1);
        QCOMPARE(m_ws->ui.questions.last().text, QStringLiteral("Do you want to delete the selected test?"));
        QCOMPARE(m_ws->ui.questions.last().title, QStringLiteral("Delete"));
        // No is the default, so pressing Enter without reading keeps the picture.
        QCOMPARE(m_ws->ui.questions.last().defaultButton, ui::Answer::No);
        QCOMPARE(listed(child<frame::FlexGrid>(w.get(), "grdImages")), left);
        QStringList stored;
        db::Result r = conn().query("select PRNO, SNO from TestImages order by PRNO, SNO");
        while (r.next()) stored << r.value(0).toString() + u'/' + r.value(1).toString();
        // The list and the table are compared with the same rows: a list refreshed without a
        // deletion, or the reverse, would fail one of the two.
        QCOMPARE(stored, left);
    }

    void printsTheClickedPicture() {
        storePicture(m_seed.amina, FirstVisit, 1, jpeg({60, 30}, Qt::green));
        storePicture(m_seed.amina, SecondVisit, 1, jpeg({30, 60}, Qt::blue));
        auto w = opened({Right::LaboratoryReport});
        QVERIFY(clickPicture(child<frame::FlexGrid>(w.get(), "grdImages"), SecondVisit, 1));
        click(w.get(), "cmdPrintImage");
        report::PreviewWindow *preview = report::previewWindow("rptTestImage");
        QVERIFY(preview);
        const report::Document &doc = preview->document();
        QCOMPARE(doc.pageCount(), 1);
        // The label carries the loaded visit's number, while the picture comes from the clicked
        // row of the other visit.
        QCOMPARE(doc.texts("Label1"), QStringList{FirstVisit});
        const QList<const report::Primitive *> pictures = doc.items("imgTest");
        QCOMPARE(pictures.size(), 1);
        // The report gets the picture in its stored pixels, 30 by 60, not the enlarged copy shown
        // on the screen. The point (15, 30) taken next is its centre, and blue there rules out the
        // green picture.
        QCOMPARE(pictures.first()->image.size(), QSize(30, 60));
        const QColor centre = pictures.first()->image.pixelColor(15, 30);
        QVERIFY2(centre.blue() > 200 && centre.green() < 60, qPrintable(centre.name()));
        report::writePdf(doc, m_files.filePath("image.pdf"));
        QVERIFY(testsupport::pdfText(m_files.filePath("image.pdf")).contains(FirstVisit));
    }

    void searchFindsNamesLiterally_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("found");
        // Opening the panel lists the visits of all patients before anything is typed, in falling
        // order of PR number.
        QTest::newRow("nothing typed") << QString() << QStringList{OtherPatientVisit, SecondVisit, FirstVisit};
        QTest::newRow("part of a name") << "bib" << QStringList{SecondVisit, FirstVisit};
        QTest::newRow("apostrophe") << "O'N" << QStringList{OtherPatientVisit};
        // In an SQL pattern a bare percent sign would match every name. Here it has to be taken as
        // a character, and no seeded name contains one.
        QTest::newRow("wildcard is a character") << "%" << QStringList{};
    }
    void searchFindsNamesLiterally() {
        QFETCH(QString, typed);
        QFETCH(QStringList, found);
        auto w = opened({});
        click(w.get(), "cmdSearch");
        QVERIFY(child<QGroupBox>(w.get(), "fraSearch")->isVisible());
        // With nothing typed the box is left alone, so the first row checks the list as the panel
        // opens with it.
        if (!typed.isEmpty()) QTest::keyClicks(child<QLineEdit>(w.get(), "txtSearch"), typed);
        QCOMPARE(testsupport::gridColumn(child<frame::FlexGrid>(w.get(), "grdSearch"), 2), found);
    }

    // A name put in the search box by whatever way filters the list, and its row taken is the
    // visit loaded.
    void searchFollowsEveryWayOfTyping_data() {
        QTest::addColumn<testsupport::Typing>("typing");
        // The ways come from the shared helper, so a way added there is tried here without a
        // change.
        for (const auto &[way, typing] : testsupport::replacingWays()) QTest::newRow(way) << typing;
    }
    void searchFollowsEveryWayOfTyping() {
        QFETCH(testsupport::Typing, typing);
        auto w = opened({});
        click(w.get(), "cmdSearch");
        frame::FlexGrid *visits = child<frame::FlexGrid>(w.get(), "grdSearch");
        testsupport::replaceText(child<QLineEdit>(w.get(), "txtSearch"), typing, "bib");
        QCOMPARE(testsupport::gridColumn(visits, 2), (QStringList{SecondVisit, FirstVisit}));
        visits->setFocus();
        // Row 1 is the first below the heading, here the second visit. opened() loaded the first
        // visit, so finding the second one loaded proves that Enter took the row.
        visits->setRow(1);
        QTest::keyClick(visits, Qt::Key_Return);
        QCOMPARE(w->loadedPrNo(), SecondVisit);
    }

    // The list of visits shows a PR number of the longest form whole.
    void theSearchHoldsTheLongestPrNumber() {
        auto w = opened({});
        click(w.get(), "cmdSearch");
        frame::FlexGrid *visits = child<frame::FlexGrid>(w.get(), "grdSearch");
        // Confirms that column 2 is the PR number before its width is measured.
        QCOMPARE(visits->TextMatrix(1, 2), OtherPatientVisit);
        const QString cut = testsupport::cutInColumn(visits, 2, reception::longestPrNumber());
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
    }

    void aSearchRowLoadsItsVisit_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("loaded");
        // Row 1 is the other patient's visit, so the two keys end differently: Enter loads it,
        // Escape leaves the visit loaded before.
        QTest::newRow("enter") << int(Qt::Key_Return) << OtherPatientVisit;
        QTest::newRow("escape") << int(Qt::Key_Escape) << FirstVisit;
    }
    void aSearchRowLoadsItsVisit() {
        QFETCH(int, key);
        QFETCH(QString, loaded);
        auto w = opened({});
        click(w.get(), "cmdSearch");
        frame::FlexGrid *visits = child<frame::FlexGrid>(w.get(), "grdSearch");
        visits->setFocus();
        visits->setRow(1);
        QTest::keyClick(visits, Qt::Key(key));
        QVERIFY(!child<QGroupBox>(w.get(), "fraSearch")->isVisible());
        // Only the heading is left: closing the panel by either key also empties its list.
        QCOMPARE(visits->Rows(), 1);
        QCOMPARE(w->loadedPrNo(), loaded);
        QCOMPARE(child<QLineEdit>(w.get(), "txtPRNo")->text(), loaded);
    }

    void theMenuOpensItsTab_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("tab");
        // The position of each entry is the index of the tab it has to open, so the order here
        // matters. The last one, index 5, is the pictures tab used by opened().
        const char *entries[] = {"mnuUltraSound", "mnuXRay", "mnuECG", "mnuCTScan", "mnumri", "mnuTestImages"};
        for (int i = 0; i < 6; ++i) QTest::newRow(entries[i]) << QString::fromLatin1(entries[i]) << i;
    }
    void theMenuOpensItsTab() {
        QFETCH(QString, entry);
        QFETCH(int, tab);
        m_ws->openMainWindow();
        m_ws->actAs(7, {Right::LaboratoryView});
        m_ws->main()->entry(entry)->trigger();
        QWidget *screen = m_ws->main()->childScreen("frmLabExtra");
        QVERIFY(screen);
        QCOMPARE(screen->windowTitle(), QStringLiteral("Laboratory Extra"));
        QCOMPARE(child<QTabWidget>(screen, "SST")->currentIndex(), tab);
    }

    void theConsultantsPageReadsOnly() {
        storePicture(m_seed.amina, FirstVisit, 1, jpeg({8, 8}, Qt::red));
        // The user has the rights to save, add, delete and write an ultrasound report. That the
        // buttons are disabled below therefore comes from the way the screen was opened and not
        // from missing rights.
        m_ws->actAs(7, {Right::LaboratoryRegistration, Right::LaboratoryDelete, Right::LaboratoryReport, Right::LaboratoryUltraSound});
        frame::OpenOptions o;
        o.modal = true;
        o.tab = 5;
        // The values handed over are the PR number to load and the flag that makes the page
        // read-only. The cast gives null if the name opens nothing or another screen, and the next
        // check stops the test then.
        auto *w = qobject_cast<frmLabExtra *>(frame::openScreen("frmLabExtra", o, {FirstVisit, true}));
        QVERIFY(w);
        QVERIFY(w->isModal());
        QCOMPARE(w->loadedPrNo(), FirstVisit);
        QCOMPARE(listed(child<frame::FlexGrid>(w, "grdImages")), QStringList{FirstVisit + "/1"});
        QVERIFY(child<QLineEdit>(w, "txtPRNo")->isReadOnly());
        for (const char *c : {"cmdSearch", "cmdSave", "cmdClear", "cmdAddImage", "cmdDeleteImage"}) QVERIFY2(!child<QPushButton>(w, c)->isEnabled(), c);
        // Printing changes nothing, so it stays available to a user with the report right.
        QVERIFY(child<QPushButton>(w, "cmdPrintImage")->isEnabled());
        // Closed here because the test does not own this screen, unlike those from opened(), and a
        // modal one left open would block the tests after it.
        w->close();
    }
};

QTEST_MAIN(TestFrmLabExtra)
#include "tst_frmLabExtra.moc"
