// The test catalogue driven as the laboratory uses it: numbering of tests, headings and lines,
// both saves and their refusals, the moves, deletion, groups, price lists and rights.
#include <QTest>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include <functional>

#include "frame/data/recordread.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "laboratory/cataloguestore.h"
#include "laboratory/labscreen.h"
#include "laboratory/screens/frmTestEntry.h"
#include "laboratory/screens/testentrylists.h"
#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "platform/report/painter.h"
#include "platform/report/preview.h"
#include "support/pdftext.h"
#include "support/previews.h"
#include "frame/shell/frmMD.h"
#include "support/allmodules.h"
#include "support/meanwhile.h"
#include "support/numberboxcases.h"
#include "support/otherdesk.h"
#include "support/salescreen.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/textrows.h"
#include "support/workstation.h"

using frame::Right;
using testsupport::previewed;
using testsupport::child;
using testsupport::click;
using testsupport::type;

namespace {

// What open() grants by default, so a test that says nothing about rights works on an unrestricted
// screen. The rights() rows pass smaller sets.
const QList<Right> AllRights{Right::LaboratoryTestSave, Right::LaboratoryTestEdit, Right::LaboratoryTestDelete, Right::LaboratoryTestReport};

// Seeding and checks use the main connection; what a second desk does gets a connection of its
// own.
db::Connection &conn() { return db::mainConnection(); }

void addGroup(int hid, const QString &name) { conn().execute("insert into TestRepHeading (HID, HeadName) values (?, ?)", {hid, name}); }

// sno is the test's place in the print order and pop the letter of its layout: the tests use A and
// B for multi-heading tests and C and D for single-line ones. A hid with no row in TestRepHeading,
// such as 0 or 9, makes a test without a group.
void addTest(int sno, const QString &code, const QString &name, int hid, const QString &pop, int price, int account = 120) {
    conn().execute("insert into TMain (SNO, CODE, NAME, HID, POP, Price, AccTID) values (?, ?, ?, ?, ?, ?, ?)",
                   {sno, code, name, hid, pop, price, account});
}

// hsno identifies the heading within its test and hpno is its place in print. Moves change hpno
// only, so the two are given apart.
void addHeading(const QString &code, int hsno, const QString &heading, int hpno) {
    conn().execute("insert into THeading (Code, HSNO, Heading, HPNO) values (?, ?, ?, ?)", {code, hsno, heading, hpno});
}

// dsno identifies the line under its heading and dpno is its print place. Unit, result and range
// are left blank; a test that needs them inserts the row itself.
void addLine(const QString &code, int hsno, int dsno, const QString &des, int dpno) {
    conn().execute("insert into TDes (CODE, HSNO, DSNO, DES, UNIT, RESULT, Range, DPNO) values (?, ?, ?, ?, '', '', '', ?)",
                   {code, hsno, dsno, des, dpno});
}

// Two or more of these are added up in some checks, so that one number covers a test, its headings
// and its lines.
int count(const QString &sql, const QVariantList &params = {}) { return conn().scalar(sql, params).toInt(); }

// "code HSNO:HPNO ..." of the test's headings, by HSNO.
QString storedHeadings(const QString &code) {
    // Sorted by HSNO and not by place, so a move shows in the second number: "1:2 A,2:1 B" means A
    // still is heading 1 but now prints second.
    db::Result r = conn().query("select HSNO, HPNO, Heading from THeading where Code = ? order by HSNO", {code});
    QStringList out;
    while (r.next()) out << QStringLiteral("%1:%2 %3").arg(r.value(0).toInt()).arg(r.value(1).toInt()).arg(r.value(2).toString());
    return out.join(u',');
}

// One line for each test with the seven columns the saves can touch, as in "CBC 1 Blood count 1 A
// 500.00 120". Comparing the whole text also shows that no other test was altered.
QString wholeCatalogue() {
    db::Result r = conn().query("select CODE, SNO, NAME, HID, POP, Price, AccTID from TMain order by CODE");
    QStringList out;
    // The price goes through Money so that it always reads with two decimals, however the database
    // hands it over.
    while (r.next())
        out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                   .arg(r.value(0).toString(), r.value(1).toString(), r.value(2).toString(), r.value(3).toString(), r.value(4).toString(),
                        db::Money::fromVariant(r.value(5)).toString(), r.value(6).toString());
    return out.join(u'\n');
}

frame::FlexGrid *grid(QWidget *w, const char *name) { return child<frame::FlexGrid>(w, QString::fromLatin1(name)); }

// Reads a test on a tab as a person does: the code typed into its box, then Enter.
void readCode(QWidget *w, const QString &code, const QString &box = QStringLiteral("txtCode")) { salescreen::typeEnter(w, box, code); }

// Types into a grid cell as a person does: opens the cell, types, presses Enter. False when
// the cell does not open for typing.
bool typeCell(frame::FlexGrid *g, int row, int col, const QString &text) {
    // row counts the header as the grid's own calls do, while Qt's cells start at 0, hence the
    // minus one.
    g->setCurrentCell(row - 1, col);
    // Qt opens an editor only if the cell may be edited. No visible editor afterwards is therefore
    // the sign of a locked cell, which rights() relies on.
    g->editItem(g->item(row - 1, col));
    QLineEdit *editor = nullptr;
    for (QLineEdit *open : g->viewport()->findChildren<QLineEdit *>())  // a closed editor lingers until deleted
        if (open->isVisible()) editor = open;
    if (!editor) return false;
    // Selecting the old text makes the keys replace it instead of adding to it.
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // Lets work that the finished edit put in the event queue run before the caller looks at the
    // database or the grid.
    QCoreApplication::processEvents();
    return true;
}

// Goes by the code that ComboCode() reads from the entry's text and not by position, so refilled
// or reordered lists do not matter. A code not in the list leaves the choice as it was.
void choose(QComboBox *combo, qint64 code) {
    for (int i = 0; i < combo->count(); ++i)
        if (frame::ComboCode(combo->itemText(i)) == code) combo->setCurrentIndex(i);
}

// Rows of a query, each its columns joined by blanks, joined by commas.
QString rowsOf(const QString &sql) {
    db::Result r = conn().query(sql);
    QStringList rows;
    while (r.next()) {
        QStringList cells;
        // The number of columns is not asked for: reading past the last one gives an invalid
        // value, and that ends the row.
        for (int c = 0; r.value(c).isValid(); ++c) cells << r.value(c).toString();
        rows << cells.join(u' ');
    }
    return rows.join(u',');
}

// The cells of a grid's column, joined by commas.
QString column(frame::FlexGrid *g, int col) {
    // The empty row for a new entry counts as well, so a heading list with two headings reads "Red
    // cells,Film," with a comma at the end.
    QStringList cells;
    for (int r = 1; r < g->Rows(); ++r) cells << g->TextMatrix(r, col);
    return cells.join(u',');
}

// A small catalogue: CBC (multi-heading, group 1) with headings Blood (Haemoglobin, WBC) and
// Film; GLU (single-line, group 1); group 3 named by no test.
void seedCatalogue() {
    // CBC has print place 1 and GLU 2, one test for each of the two entry tabs. Group 3 is left
    // without tests so that another desk is able to delete it.
    addGroup(1, "Haematology");
    addGroup(3, "Chemistry");
    addTest(1, "CBC", "Blood count", 1, "A", 500);
    addHeading("CBC", 1, "Blood", 1);
    addHeading("CBC", 2, "Film", 2);
    conn().execute("insert into TDes (CODE, HSNO, DSNO, DES, UNIT, RESULT, Range, DPNO) values "
                   "('CBC', 1, 1, 'Haemoglobin', 'g/dL', 'nil', '13-17', 1), ('CBC', 1, 2, 'WBC', '/uL', 'nil', '4000-11000', 2), "
                   "('GLU', 1, 1, 'Glucose', 'mg/dL', 'nil', '70-110', 1)");
    // GLU is single-line and still has one heading and one line, the form such a test is stored
    // in.
    addTest(2, "GLU", "Glucose", 1, "C", 100);
    addHeading("GLU", 1, "Glucose", 1);
}

using laboratory::CatalogueStore;
using Desk = std::function<void(db::Connection &)>;
using Act = std::function<void(QWidget *)>;
using Shown = std::function<QString(QWidget *)>;

// What a second desk saves through the catalogue's own saves, each with the read its screen took.
void priceElsewhere(db::Connection &c) {
    CatalogueStore store(c);
    // Starts from the stored header and changes the price alone, from 500 to 800, so the first
    // desk's refusal can name that one field.
    laboratory::TestHeader t = store.multiTest("CBC")->header;
    t.price = db::Money::fromString("800");
    // The read is taken on this desk's own connection just before saving. Nothing changes in
    // between, so this save goes through, and it is the first desk's older read that no longer
    // fits.
    t.read = frame::RecordRead::of(CatalogueStore::test("CBC"), c);
    // A failed QVERIFY returns from this helper only: the test is marked as failed, but its
    // function runs on.
    QVERIFY(store.saveTest(t).isSaved());
}
void unitElsewhere(db::Connection &c) {
    CatalogueStore store(c);
    const laboratory::LoadedTest loaded = *store.singleLineTest("GLU");
    laboratory::SingleLineTest t;
    // Copies the header part that SingleLineTest inherits in one go. The line's own fields do not
    // belong to it and are set one by one below.
    static_cast<laboratory::TestHeader &>(t) = loaded.header;
    t.result = loaded.result;
    t.range = loaded.range;
    // The only real change; result and range are passed on as loaded.
    t.unit = "mmol/L";
    t.read = frame::RecordRead::of(CatalogueStore::test("GLU"), c);
    // A single-line test is stored in two places, its row in TMain and its line in TDes, and the
    // save takes a read of each.
    t.lineRead = frame::RecordRead::of(CatalogueStore::singleLine("GLU"), c);
    QVERIFY(store.saveSingleLine(t).isSaved());
}
// Returns the action instead of doing it, because the data rows are built long before the second
// desk acts. The code is captured by value for the same reason.
Desk deletedElsewhere(const QString &code) {
    return [code](db::Connection &c) { QVERIFY(CatalogueStore(c).deleteTest(code, frame::Shown::typedAlone()).removed); };
}
// With hsno 0 a heading is added at place 3, after the two that seedCatalogue() made. With another
// number that heading is renamed and keeps its place, which in that catalogue equals its number.
Desk headingElsewhere(qint64 hsno, const QString &heading) {
    return [=](db::Connection &c) {
        const auto written = CatalogueStore(c).writeHeading({.code = "CBC", .hsno = hsno, .heading = heading, .hpno = hsno ? hsno : 3}, 3,
                                                            frame::RecordRead::of(CatalogueStore::headingRows("CBC"), c), frame::Shown::typedAlone());
        QVERIFY(written.isSaved());
    };
}
void lineElsewhere(db::Connection &c) {
    // Changes the name from Haemoglobin to Hb and repeats the unit, result, range and place as
    // seeded, so the description is the only field that differs.
    const auto written = CatalogueStore(c).writeLine({.code = "CBC", .hsno = 1, .dsno = 1, .des = "Hb", .unit = "g/dL", .result = "nil", .range = "13-17", .dpno = 1}, 2,
                                                     frame::RecordRead::of(CatalogueStore::lineRows("CBC", 1), c), frame::Shown::typedAlone());
    QVERIFY(written.isSaved());
}

// The catalogue of the test tabs' own writes: HB, a single-line test of report heading 1 (SNO 1);
// LFT, a multi-heading test of heading 2 (SNO 2); ESR of heading 1 (SNO 3); heading 3 named by
// no test.
void seedTwoTabs() {
    // HB and LFT belong to different tabs and can be loaded side by side. The print places run
    // from 1 to 3, so a test added later gets 4.
    addGroup(1, "Haematology");
    addGroup(2, "Biochemistry");
    addGroup(3, "Serology");
    addTest(1, "HB", "Haemoglobin", 1, "C", 150);
    addHeading("HB", 1, "Haemoglobin", 1);
    conn().execute("insert into TDes (CODE, HSNO, DSNO, DES, UNIT, RESULT, Range, DPNO) values ('HB', 1, 1, 'Haemoglobin', 'g/dL', '', '13-17', 1)");
    addTest(2, "LFT", "Liver function", 2, "A", 600);
    addHeading("LFT", 1, "Proteins", 1);
    addLine("LFT", 1, 1, "Albumin", 1);
    addTest(3, "ESR", "ESR", 1, "C", 90);
}

// The data row (from 1) of a grid whose column holds the text; 0 when none does.
int rowWith(frame::FlexGrid *g, int col, const QString &text) {
    // The first match wins. Callers subtract one to reach Qt's row, so a text that is not found
    // turns into row -1, which is no cell.
    for (int r = 1; r < g->Rows(); ++r)
        if (g->TextMatrix(r, col) == text) return r;
    return 0;
}

}  // namespace

// Lets QTest::addColumn() and QFETCH carry these function types; Qt has to know a type before a
// data row can hold it.
Q_DECLARE_METATYPE(Desk)
Q_DECLARE_METATYPE(Act)
Q_DECLARE_METATYPE(Shown)

class TestTestEntry : public QObject {
    Q_OBJECT

    std::optional<testsupport::Workstation> m_ws;

    // Screen and workstation both live for one test row; the screen goes first, being a local of
    // the test function.
    std::unique_ptr<laboratory::frmTestEntry> open(const QList<Right> &rights = AllRights) {
        return labfixture::openAs<laboratory::frmTestEntry>(*m_ws, rights);
    }
    // Questions are recorded in a list of their own, so this gives the last message box and not
    // the last thing asked.
    QString message() const { return m_ws->ui.lastMessage(); }

    // The "Test Headings" tab as the number-box cases drive it.
    testsupport::NumberBoxDesk headingDesk(QWidget *w) {
        // Bundles the tab's actions as callbacks for checkNumberBox() and checkGone(). They hold
        // the plain pointer w, so the result may not outlive the screen.
        return {.screen = w,
                .box = "txtHID",
                .ui = &m_ws->ui,
                .load = [w](const QString &hid) {
                    // Sends the signal of a double click directly, without a mouse. rowWith()
                    // counts the header and the signal does not, and column 1 holds the heading's
                    // number.
                    frame::FlexGrid *groups = grid(w, "grdGroups");
                    emit groups->cellDoubleClicked(rowWith(groups, 1, hid) - 1, 1);
                },
                .remove = [w] { click(w, "cmdDelGroup"); },
                .save = [w](const QString &name) {
                    // The name is typed and saved under whatever number the box holds at that
                    // moment; the number box itself is not touched.
                    type(w, "txtHName", name);
                    click(w, "cmdSaveGroup");
                },
                .elsewhere = [](const QString &hid, const QString &name) {
                    // A new connection saves under the same number with an empty read, so this
                    // desk names no earlier state of the heading.
                    QVERIFY(testsupport::atOtherDesk(
                        [&](db::Connection &c) { return CatalogueStore(c).saveGroup({{hid.toLongLong()}, {}, true}, name).isSaved(); }));
                },
                .deleteElsewhere = [](const QString &hid) {
                    // Checks that a heading really was removed, since a delete that found nothing
                    // would make the later refusals meaningless.
                    QVERIFY(testsupport::atOtherDesk([&](db::Connection &c) { return CatalogueStore(c).deleteGroup(hid.toLongLong(), frame::Shown::typedAlone()).removed; }));
                },
                .stored = [] { return testsupport::textRows({"select HID, HeadName from TestRepHeading order by HID", {}}); },
                .keptSays = "Double click a heading to delete."};
    }

private Q_SLOTS:
    // Runs once before all tests; the menu test opens its screens by name.
    void initTestCase() { testsupport::registerAllModules(); }
    // Every data row starts on an empty catalogue, so each test adds the groups and tests it needs
    // before it opens the screen.
    void init() {
        testdb::fresh();
        m_ws.emplace();
        // A preview shown by an earlier test is put away, so that previewed() finds only a list
        // this test asked for.
        for (const char *layout : {"rptTestPrice", "rptTestPriceGroup"}) report::hidePreview(QLatin1String(layout));
    }
    // Also runs when the test has failed, so no workstation is carried over.
    void cleanup() { m_ws.reset(); }

    // The test catalogue and the phrase dictionary open under the same right, so one test covers
    // both entries.
    void openFromTheLaboratoryMenu_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("caption");
        QTest::newRow("test entry") << "mnuTestEntry" << "frmTestEntry" << "Test Entry";
        QTest::newRow("phrase dictionary") << "mnuPhDic" << "frmDictionary" << "Dictionary";
    }
    void openFromTheLaboratoryMenu() {
        QFETCH(QString, entry);
        QFETCH(QString, screen);
        QFETCH(QString, caption);
        m_ws->openMainWindow();
        // Without rights the entry must open nothing. The second try, with LaboratoryTestSave
        // alone, shows that this one right is enough.
        m_ws->actAs(7, {});
        m_ws->main()->entry(entry)->trigger();
        QVERIFY(!m_ws->main()->childScreen(screen));
        m_ws->actAs(7, {Right::LaboratoryTestSave});
        m_ws->main()->entry(entry)->trigger();
        QWidget *opened = m_ws->main()->childScreen(screen);
        QVERIFY(opened);
        QCOMPARE(opened->windowTitle(), caption);
    }

    void emptyCatalogueStartsAtOne() {
        auto w = open();
        // The next free print place is offered on both entry tabs, and with no test stored it is
        // 1.
        QCOMPARE(child<QLabel>(w.get(), "lblSNo")->text(), QStringLiteral("1"));
        QCOMPARE(child<QLabel>(w.get(), "lblSNo2")->text(), QStringLiteral("1"));
        type(w.get(), "txtCode", "CBC");
        type(w.get(), "txtName", "Blood count");
        click(w.get(), "cmdSave");
        QCOMPARE(conn().scalar("select SNO from TMain where CODE = 'CBC'").toInt(), 1);
        // The account stored has to be the one the screen showed in txtAcc. The check after it
        // rules out that both sides agree only because both are 0.
        QCOMPARE(conn().scalar("select AccTID from TMain where CODE = 'CBC'").toLongLong(),
                 frame::ComboCode(child<QLineEdit>(w.get(), "txtAcc")->text()));
        QVERIFY(conn().scalar("select AccTID from TMain where CODE = 'CBC'").toInt() > 0);
    }

    void headingNumbers_data() {
        QTest::addColumn<QList<int>>("stored");  // HSNO of the headings already there, in print order
        QTest::addColumn<QString>("expected");
        // The same typed heading is added to a test without headings and to one with a gap in its
        // numbers.
        QTest::newRow("first heading") << QList<int>{} << "1:1 Urine";
        // The new number follows the highest, not the gap: after 1, 2 and 5 it is 6. The print
        // place follows the three places in use and is 4, which gives "6:4 Urine".
        QTest::newRow("fourth heading") << QList<int>{1, 2, 5} << "1:1 H1,2:2 H2,5:3 H5,6:4 Urine";
    }
    void headingNumbers() {
        QFETCH(QList<int>, stored);
        QFETCH(QString, expected);
        addTest(1, "UR", "Urine", 0, "A", 100);
        // The place comes from the loop and the number from the list, so number 5 is stored at
        // place 3.
        for (int i = 0; i < stored.size(); ++i) addHeading("UR", stored[i], QStringLiteral("H%1").arg(stored[i]), i + 1);
        auto w = open();
        readCode(w.get(), "UR");
        frame::FlexGrid *headings = grid(w.get(), "grdHeadings");
        QVERIFY(headings->isEnabled());
        QCOMPARE(headings->Rows(), stored.size() + 2);  // header, stored rows, the new row
        // The new row is the last one: with three headings stored the grid has five rows and the
        // new one is row 4. The Enter that ends the cell stores the heading; no Save button is
        // pressed.
        QVERIFY(typeCell(headings, stored.size() + 1, 3, "Urine"));
        QCOMPARE(storedHeadings("UR"), expected);
    }

    void lineNeedsAHeading() {
        addTest(1, "UR", "Urine", 0, "A", 100);
        auto w = open();
        readCode(w.get(), "UR");
        frame::FlexGrid *lines = grid(w.get(), "grdLines");
        // With no heading there is nothing a line could belong to, so the line grid is closed
        // until the first heading is stored.
        QVERIFY(!lines->isEnabled());
        QVERIFY(typeCell(grid(w.get(), "grdHeadings"), 1, 3, "Physical"));
        QVERIFY(lines->isEnabled());
        QVERIFY(typeCell(lines, 1, 4, "Colour"));
        // Row 2 exists only because storing "Colour" in row 1 made room for a further new line.
        QVERIFY(typeCell(lines, 2, 4, "Volume"));
        db::Result r = conn().query("select HSNO, DSNO, DPNO, DES from TDes where CODE = 'UR' order by DSNO");
        QStringList rows;
        while (r.next()) rows << QStringLiteral("%1.%2 @%3 %4").arg(r.value(0).toInt()).arg(r.value(1).toInt()).arg(r.value(2).toInt()).arg(r.value(3).toString());
        QCOMPARE(rows, (QStringList{"1.1 @1 Colour", "1.2 @2 Volume"}));
    }

    // Saves the same test twice from the same screen without loading it in between, which is how a
    // second insert would show up.
    void singleLineSaveUpdatesInPlace() {
        addGroup(3, "Chemistry");
        auto w = open();
        child<QTabWidget>(w.get(), "SSTab1")->setCurrentIndex(1);
        type(w.get(), "txtCode2", "GLU");
        type(w.get(), "txtName2", "Glucose");
        type(w.get(), "txtUnit", "mg/dL");
        // The group, layout, price and account are never touched, so the last check also shows
        // what the tab fills in: the only group there is (3), layout C, price 0.00 and account
        // 120.
        click(w.get(), "cmdSave2");
        QCOMPARE(message(), QStringLiteral("Record Saved."));
        QCOMPARE(m_ws->ui.messages.last().title, QStringLiteral("Saved"));
        type(w.get(), "txtUnit", "mmol/L");
        type(w.get(), "txtRange", "3.9-5.5");
        click(w.get(), "cmdSave2");
        // One heading and one line after two saves: the second save changed the rows of the first.
        QCOMPARE(count("select count(*) from THeading where Code = 'GLU'"), 1);
        QCOMPARE(count("select count(*) from TDes where CODE = 'GLU'"), 1);
        QCOMPARE(conn().scalar("select UNIT from TDes where CODE = 'GLU'").toString(), QStringLiteral("mmol/L"));
        QCOMPARE(conn().scalar("select Range from TDes where CODE = 'GLU'").toString(), QStringLiteral("3.9-5.5"));
        QCOMPARE(wholeCatalogue(), QStringLiteral("GLU 1 Glucose 3 C 0.00 120"));
    }

    // Also pins the other values a single-line save supplies by itself: a price of 0.00 and a
    // heading named after the test, with number 1 and place 1.
    void blankRangeIsADot() {
        addGroup(3, "Chemistry");
        auto w = open();
        child<QTabWidget>(w.get(), "SSTab1")->setCurrentIndex(1);
        type(w.get(), "txtCode2", "ESR");
        type(w.get(), "txtName2", "ESR");
        click(w.get(), "cmdSave2");
        QCOMPARE(conn().scalar("select Range from TDes where CODE = 'ESR'").toString(), QStringLiteral("."));
        QCOMPARE(db::Money::fromVariant(conn().scalar("select Price from TMain where CODE = 'ESR'")).toString(), QStringLiteral("0.00"));
        QCOMPARE(conn().scalar("select Heading from THeading where Code = 'ESR' and HSNO = 1 and HPNO = 1").toString(), QStringLiteral("ESR"));
    }

    // Each row leaves out one thing and fills in the rest, so the message can only be about what
    // is missing. The title names the box concerned.
    void refusals_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("blank");  // the box left blank; "account": no laboratory title
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("multi: account") << 0 << "account" << "Manage an Account head please." << "Account";
        QTest::newRow("multi: code") << 0 << "txtCode" << "Enter Test Code please." << "Code";
        QTest::newRow("multi: name") << 0 << "txtName" << "Enter Test Name please." << "Name";
        QTest::newRow("single: account") << 1 << "account" << "Manage an Account head please." << "Account";
        QTest::newRow("single: code") << 1 << "txtCode2" << "Enter Test Code please." << "Code";
        QTest::newRow("single: name") << 1 << "txtName2" << "Enter Test Name please." << "Name";
        QTest::newRow("single: heading") << 1 << "group" << "Enter Test heading please." << "Head Name";
    }
    void refusals() {
        QFETCH(int, tab);
        QFETCH(QString, blank);
        QFETCH(QString, text);
        QFETCH(QString, title);
        // Empties the table of account titles before the screen opens, so it finds no title to
        // charge the test to.
        if (blank == QLatin1String("account")) conn().execute("delete from Account_Sections");
        // Without a group the heading list is empty and there is nothing to choose. The other rows
        // get one, so this refusal cannot stand in for theirs.
        if (blank != QLatin1String("group")) addGroup(1, "General");
        auto w = open();
        child<QTabWidget>(w.get(), "SSTab1")->setCurrentIndex(tab);
        // The boxes of the single-line tab have the same names as those of the first with a 2 at
        // the end.
        const QString suffix = tab == 0 ? QString() : QStringLiteral("2");
        type(w.get(), "txtCode" + suffix, "T1");
        type(w.get(), "txtName" + suffix, "Test one");
        // Both boxes are filled first and the one under test is emptied again. "account" and
        // "group" are no boxes; they were dealt with before the screen opened.
        if (blank.startsWith(QLatin1String("txt"))) child<QLineEdit>(w.get(), blank)->clear();
        click(w.get(), "cmdSave" + suffix);
        QCOMPARE(message(), text);
        QCOMPARE(m_ws->ui.messages.last().title, title);
        QCOMPARE(m_ws->ui.messages.last().icon, ui::Icon::Critical);
        // Nothing may be written before the checks are through, neither the test nor a heading for
        // it.
        QCOMPARE(count("select count(*) from TMain"), 0);
        QCOMPARE(count("select count(*) from THeading"), 0);
    }

    void existingMultiTestAsksBeforeChanging() {
        addGroup(1, "Haematology");
        addTest(1, "CBC", "Blood count", 1, "A", 500);
        auto w = open();
        readCode(w.get(), "CBC");
        QCOMPARE(child<QLineEdit>(w.get(), "txtName")->text(), QStringLiteral("Blood count"));
        type(w.get(), "txtName", "Full blood count");
        // The answer is queued before the click because the question comes up and is answered
        // while the click is still running.
        m_ws->ui.answers << ui::Answer::No;
        click(w.get(), "cmdSave");
        QCOMPARE(m_ws->ui.questions.last().text, QStringLiteral("A test with this code is already exist. Do you want to change?"));
        QCOMPARE(m_ws->ui.questions.last().title, QStringLiteral("Change?"));
        // No is the default, so a quick Enter does not change a stored test.
        QCOMPARE(m_ws->ui.questions.last().defaultButton, ui::Answer::No);
        QCOMPARE(wholeCatalogue(), QStringLiteral("CBC 1 Blood count 1 A 500.00 120"));
        // The name typed is still in the box after No, so saving again with Yes writes it. Place,
        // group, price and account stay as they were.
        m_ws->ui.answers << ui::Answer::Yes;
        click(w.get(), "cmdSave");
        QCOMPARE(wholeCatalogue(), QStringLiteral("CBC 1 Full blood count 1 A 500.00 120"));
    }

    void singleLineSaveRefusesASheet() {
        addGroup(1, "Haematology");
        // Two headings make this a sheet that the single-line tab, which stores one heading and
        // one line, has no room for.
        addTest(1, "CBC", "Blood count", 1, "A", 500);
        addHeading("CBC", 1, "Red cells", 1);
        addHeading("CBC", 2, "White cells", 2);
        addLine("CBC", 1, 1, "RBC", 1);
        auto w = open();
        child<QTabWidget>(w.get(), "SSTab1")->setCurrentIndex(1);
        // The code is typed without Enter, so the sheet is not loaded and the save has to find out
        // about it by itself.
        type(w.get(), "txtCode2", "CBC");
        type(w.get(), "txtName2", "Overwritten");
        click(w.get(), "cmdSave2");
        QVERIFY(message().startsWith(QStringLiteral("This code has a result sheet of several headings or lines.")));
        // Both headings are still there under their own names and numbers, and the row in TMain
        // kept its name as well.
        QCOMPARE(storedHeadings("CBC"), QStringLiteral("1:1 Red cells,2:2 White cells"));
        QCOMPARE(wholeCatalogue(), QStringLiteral("CBC 1 Blood count 1 A 500.00 120"));
        // A rule of the save, not another desk's doing: what was typed stays to be mended.
        QCoreApplication::processEvents();
        QCOMPARE(child<QTabWidget>(w.get(), "SSTab1")->currentIndex(), 1);
        QCOMPARE(child<QLineEdit>(w.get(), "txtName2")->text(), QStringLiteral("Overwritten"));
    }

    void headingMoves_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("expected");
        QTest::newRow("up from the first") << 1 << "cmdHUp" << "1:1 A,2:2 B,3:3 C";
        // Number and name stay together while the places change hands: B goes from 2 to 1 and A
        // from 1 to 2. At the first and last row nothing moves.
        QTest::newRow("up from the second") << 2 << "cmdHUp" << "1:2 A,2:1 B,3:3 C";
        QTest::newRow("down from the last") << 3 << "cmdHDown" << "1:1 A,2:2 B,3:3 C";
        QTest::newRow("down from the second") << 2 << "cmdHDown" << "1:1 A,2:3 B,3:2 C";
    }
    void headingMoves() {
        QFETCH(int, row);
        QFETCH(QString, button);
        QFETCH(QString, expected);
        addTest(1, "LFT", "Liver", 0, "B", 300);
        addHeading("LFT", 1, "A", 1);
        addHeading("LFT", 2, "B", 2);
        addHeading("LFT", 3, "C", 3);
        auto w = open();
        readCode(w.get(), "LFT");
        // Moves act on the current row. The data counts rows from 1 and Qt from 0.
        grid(w.get(), "grdHeadings")->setCurrentCell(row - 1, 3);
        // Text that was never saved serves as a mark: only loading the test again can put "Liver"
        // back in its place.
        child<QLineEdit>(w.get(), "txtName")->setText("typed, not saved");
        click(w.get(), button);
        QCOMPARE(storedHeadings("LFT"), expected);
        if (button == QLatin1String("cmdHUp"))  // the move reloads the test, also when nothing moved
            QCOMPARE(child<QLineEdit>(w.get(), "txtName")->text(), QStringLiteral("Liver"));
    }

    void lineMoves_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("button");
        // As with headings, the line numbers stay and the places are swapped: the third line moved
        // up gives "1:1,2:3,3:2".
        QTest::addColumn<QString>("expected");  // DSNO:DPNO of the heading's lines
        QTest::newRow("up from the first") << 1 << "cmdLUp" << "1:1,2:2,3:3";
        QTest::newRow("up from the third") << 3 << "cmdLUp" << "1:1,2:3,3:2";
        QTest::newRow("down from the last") << 3 << "cmdLDown" << "1:1,2:2,3:3";
        QTest::newRow("down from the first") << 1 << "cmdLDown" << "1:2,2:1,3:3";
    }
    void lineMoves() {
        QFETCH(int, row);
        QFETCH(QString, button);
        QFETCH(QString, expected);
        addTest(1, "LFT", "Liver", 0, "B", 300);
        addHeading("LFT", 1, "Proteins", 1);
        addHeading("LFT", 2, "Enzymes", 2);
        // Both headings get lines with the same numbers and places, so a swap that forgot the
        // heading would also change the lines of Enzymes.
        for (int d = 1; d <= 3; ++d) {
            addLine("LFT", 1, d, QStringLiteral("P%1").arg(d), d);
            addLine("LFT", 2, d, QStringLiteral("E%1").arg(d), d);
        }
        auto w = open();
        readCode(w.get(), "LFT");
        // No heading is picked: after loading, the line grid shows the lines of the first heading.
        grid(w.get(), "grdLines")->setCurrentCell(row - 1, 4);
        click(w.get(), button);
        db::Result r = conn().query("select HSNO, DSNO, DPNO from TDes where CODE = 'LFT' order by HSNO, DSNO");
        QStringList first, second;
        while (r.next()) (r.value(0).toInt() == 1 ? first : second) << r.value(1).toString() + u':' + r.value(2).toString();
        QCOMPARE(first.join(u','), expected);
        QCOMPARE(second.join(u','), QStringLiteral("1:1,2:2,3:3"));  // the other heading's lines stay
        // The header, the three lines of the one heading, and the row for a new line; the lines of
        // the other heading are not mixed in.
        QCOMPARE(grid(w.get(), "grdLines")->Rows(), 5);
    }

    void rangeEditorWritesTheLine() {
        addTest(1, "LFT", "Liver", 0, "B", 300);
        addHeading("LFT", 1, "Proteins", 1);
        addLine("LFT", 1, 1, "Albumin", 1);
        auto w = open();
        readCode(w.get(), "LFT");
        frame::FlexGrid *lines = grid(w.get(), "grdLines");
        // Column 7 is the range. A double click there opens a text editor of its own instead of a
        // cell editor, because Enter has to be free for new lines.
        emit lines->cellDoubleClicked(0, 7);
        auto *editor = child<QWidget>(w.get(), "txtRangeEditor");
        QVERIFY(editor->isVisible());
        QTest::keyClicks(editor, "Adult: 3.5-5.0");
        QTest::keyClick(editor, Qt::Key_Return);  // a range may run over several lines
        QTest::keyClicks(editor, "Child: 3.8-5.4");
        // Escape closes the editor without dropping the text, against the usual meaning of the
        // key.
        QTest::keyClick(editor, Qt::Key_Escape);
        QVERIFY(!editor->isVisible());
        QTest::keyClick(lines, Qt::Key_Return);
        // The line break typed with Return is stored as it is between the two ranges.
        QCOMPARE(conn().scalar("select Range from TDes where CODE = 'LFT'").toString(), QStringLiteral("Adult: 3.5-5.0\nChild: 3.8-5.4"));
    }

    // A test is kept if an order names it or if its code was charged to the laboratory's account.
    // 120 is the account addTest() gives the test; a charge of the same code to 121 belongs to
    // another title and does not hold it back.
    void deletion_data() {
        QTest::addColumn<QString>("use");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("unused") << "" << true;
        QTest::newRow("ordered") << "insert into LabTest (InvNo, SNO, Code, HSNO, DSNO) values (5, 1, 'UR', 1, 1)" << false;
        QTest::newRow("charged by the laboratory") << "insert into PAccount (PRNO, ActNo, CODE, Amount) values ('P1', 120, 'UR', 100)" << false;
        QTest::newRow("another title's charge") << "insert into PAccount (PRNO, ActNo, CODE, Amount) values ('P1', 121, 'UR', 100)" << true;
    }
    void deletion() {
        QFETCH(QString, use);
        QFETCH(bool, deleted);
        addTest(1, "UR", "Urine", 0, "A", 100);
        addHeading("UR", 1, "Physical", 1);
        addLine("UR", 1, 1, "Colour", 1);
        if (!use.isEmpty()) conn().execute(use);
        auto w = open();
        child<QTabWidget>(w.get(), "SSTab1")->setCurrentIndex(2);
        frame::FlexGrid *tests = grid(w.get(), "grdTests");
        QCOMPARE(tests->Rows(), 2);
        // Making a row current is enough to show that test's sheet in the detail grid beside it.
        tests->setCurrentCell(0, 2);
        QCOMPARE(grid(w.get(), "grdDetail")->TextMatrix(1, 3), QStringLiteral("Physical"));
        // An answer is queued for the refused rows as well, although they are turned away before
        // any question is asked.
        m_ws->ui.answers << ui::Answer::Yes;
        click(w.get(), "cmdDelete");
        if (!deleted) {
            QCOMPARE(message(), QStringLiteral("Some records are attached to this test code. Cannot delete it."));
            QCOMPARE(m_ws->ui.questions.size(), 0);
            // One test, one heading and one line make 3: a refused delete takes no part of the
            // sheet.
            QCOMPARE(count("select count(*) from TMain") + count("select count(*) from THeading") + count("select count(*) from TDes"), 3);
            return;
        }
        QCOMPARE(m_ws->ui.questions.last().text, QStringLiteral("Do you want to delete this test record?"));
        // The headings and lines go with the test. Rows left behind would come back under a new
        // test with the same code, which the end of this test looks for.
        QCOMPARE(count("select count(*) from TMain") + count("select count(*) from THeading") + count("select count(*) from TDes"), 0);
        QCOMPARE(tests->Rows(), 1);
        // A new test under the code starts with an empty sheet.
        child<QTabWidget>(w.get(), "SSTab1")->setCurrentIndex(0);
        // The code is used again on purpose; the heading grid would list any heading that had
        // outlived the old test.
        type(w.get(), "txtCode", "UR");
        type(w.get(), "txtName", "Urine again");
        click(w.get(), "cmdSave");
        QCOMPARE(grid(w.get(), "grdHeadings")->Rows(), 2);  // header and the new row only
    }

    // The test ordered at another desk while "delete?" is asked: the delete counts again after
    // the answer and is refused, the test and its sheet kept.
    void deletionRefusedWhenOrderedWhileAsked() {
        addTest(1, "UR", "Urine", 0, "A", 100);
        addHeading("UR", 1, "Physical", 1);
        addLine("UR", 1, 1, "Colour", 1);
        auto w = open();
        child<QTabWidget>(w.get(), "SSTab1")->setCurrentIndex(2);
        grid(w.get(), "grdTests")->setCurrentCell(0, 2);
        m_ws->ui.answers << ui::Answer::Yes;
        {
            // Runs the given action while the question is waiting. It lives in a block of its own
            // so that it covers this one click and nothing later.
            testsupport::WhileAsked asked(m_ws->ui, [] {
                db::Connection desk2(QStringLiteral("desk2"));
                testdb::open(desk2);
                desk2.execute("insert into LabTest (InvNo, SNO, Code, HSNO, DSNO) values (5, 1, 'UR', 1, 1)");
            });
            click(w.get(), "cmdDelete");
        }
        // One question was asked, so the count before it found nothing. The refusal comes from the
        // count made after the answer.
        QCOMPARE(m_ws->ui.questions.size(), 1);
        QCOMPARE(message(), QStringLiteral("Some records are attached to this test code. Cannot delete it."));
        QCOMPARE(count("select count(*) from TMain") + count("select count(*) from THeading") + count("select count(*) from TDes"), 3);
    }

    // The test Delete asks about is deleted at another desk while the question waits: Yes removes
    // nothing, and the screen says so.
    void aTestDeletedWhileAskedIsSaidToBeGone() {
        addTest(1, "UR", "Urine", 0, "A", 100);
        // The list is filled while the test still exists, so Delete starts from a row that is
        // stale by the time Yes is given.
        auto w = open();
        child<QTabWidget>(w.get(), "SSTab1")->setCurrentIndex(2);
        grid(w.get(), "grdTests")->setCurrentCell(0, 2);
        m_ws->ui.answers << ui::Answer::Yes;
        {
            testsupport::WhileAsked asked(m_ws->ui, [] { testsupport::atOtherDesk(deletedElsewhere("UR")); });
            click(w.get(), "cmdDelete");
        }
        // Exactly one message: the notice takes the place of any word that the delete succeeded.
        QCOMPARE(m_ws->ui.messages.size(), 1);
        QCOMPARE(message(), QStringLiteral("Test UR Urine was deleted at another desk meanwhile, so nothing was deleted."));
        // The list is read again as well, leaving only the header.
        QCOMPARE(grid(w.get(), "grdTests")->Rows(), 1);
    }

    // The second test lacks its group (and, single-line, its line): it still shows its own
    // name, price and account, never what the first test left in the boxes.
    void testWithoutItsGroupLoadsItsOwnValues_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("suffix");  // of the tab's box names
        // The layout letter decides which tab holds the test: B the first, D the second, whose box
        // names end in 2.
        QTest::newRow("multi-heading") << "B" << "";
        QTest::newRow("single-line, no line") << "D" << "2";
    }
    void testWithoutItsGroupLoadsItsOwnValues() {
        QFETCH(QString, layout);
        QFETCH(QString, suffix);
        addGroup(1, "Haematology");
        // The first test is given the same kind of layout as the second, A beside B or C beside D,
        // so both load on the same tab one after the other.
        addTest(1, "CBC", "Blood count", 1, layout == QLatin1String("B") ? "A" : "C", 500);
        addHeading("CBC", 1, "Blood count", 1);
        addLine("CBC", 1, 1, "Blood count", 1);
        // Every value differs from CBC's: price 75 against 500, account 121 against 120, and group
        // 9, which does not exist. Anything left over from CBC would show.
        addTest(2, "OLD", "Orphan test", 9, layout, 75, 121);
        auto w = open();
        for (const char *code : {"CBC", "OLD"}) {
            readCode(w.get(), code, "txtCode" + suffix);
        }
        const QString head = suffix.isEmpty() ? QStringLiteral("cmbHead") : QStringLiteral("cmbHead2");
        const QString kind = suffix.isEmpty() ? QStringLiteral("cmbType") : QStringLiteral("cmbType2");
        QCOMPARE(child<QLineEdit>(w.get(), "txtName" + suffix)->text(), QStringLiteral("Orphan test"));
        QCOMPARE(child<QLineEdit>(w.get(), "txtPrice" + suffix)->text(), QStringLiteral("75"));
        // An unknown group leaves the box empty. Keeping CBC's group here would write it to the
        // wrong test at the next save.
        QCOMPARE(child<QComboBox>(w.get(), head)->currentText(), QString());
        // The entries of the layout box begin with the letter that is stored.
        QCOMPARE(child<QComboBox>(w.get(), kind)->currentText().left(1), layout);
        QCOMPARE(frame::ComboCode(child<QLineEdit>(w.get(), "txtAcc" + suffix)->text()), 121);
    }

    void singleLineTestOpensOnItsTab() {
        addGroup(2, "Chemistry");
        addTest(1, "HB", "Haemoglobin", 2, "D", 150);
        addHeading("HB", 1, "Haemoglobin", 1);
        conn().execute("insert into TDes (CODE, HSNO, DSNO, DES, UNIT, RESULT, Range, DPNO) values ('HB', 1, 1, 'Haemoglobin', 'g/dL', 'normal', '13-17', 1)");
        auto w = open();
        // The code is entered on the first tab, which is for multi-heading tests; reading it turns
        // to the second tab and fills the boxes there.
        readCode(w.get(), "HB");
        QCOMPARE(child<QTabWidget>(w.get(), "SSTab1")->currentIndex(), 1);
        QCOMPARE(child<QLineEdit>(w.get(), "txtUnit")->text(), QStringLiteral("g/dL"));
        QCOMPARE(child<QLineEdit>(w.get(), "txtRange")->text(), QStringLiteral("13-17"));
        QCOMPARE(frame::ComboCode(child<QComboBox>(w.get(), "cmbHead2")->currentText()), 2);
        // Layout D is shown as stored, not the C that a new single-line test gets.
        QCOMPARE(child<QComboBox>(w.get(), "cmbType2")->currentText().left(1), QStringLiteral("D"));
    }

    void freeGroupNumber_data() {
        QTest::addColumn<QList<int>>("stored");
        QTest::addColumn<QString>("proposed");
        // The lowest free number is proposed, here the gap at 3 and not 5.
        QTest::newRow("gap") << QList<int>{1, 2, 4} << "3";
        QList<int> all;
        for (int i = 1; i <= 100; ++i) all << i;
        // With 1 to 100 taken nothing is proposed and the number in the box stays.
        QTest::newRow("all taken") << all << "55";
    }
    void freeGroupNumber() {
        QFETCH(QList<int>, stored);
        QFETCH(QString, proposed);
        for (int hid : stored) addGroup(hid, QStringLiteral("G%1").arg(hid));
        auto w = open();
        // Gives the box a known content before the click: in the first row 3 has to replace it, in
        // the second it has to remain.
        type(w.get(), "txtHID", "55");
        click(w.get(), "cmdNewGroup");
        QCOMPARE(child<QLineEdit>(w.get(), "txtHID")->text(), proposed);
    }

    // A number the tab offered for a new heading, or the one its own Delete freed, that another
    // desk took meanwhile: Save adds the heading under the lowest free number and shows it, the
    // other desk's heading left as it is, with no refusal.
    void aHeadingNumberTakenMeanwhileGivesTheNextFree_data() {
        QTest::addColumn<bool>("deletedHere");
        QTest::newRow("offered") << false;
        QTest::newRow("freed by the tab's own delete") << true;
    }
    void aHeadingNumberTakenMeanwhileGivesTheNextFree() {
        QFETCH(bool, deletedHere);
        addGroup(1, "Haematology");
        addGroup(3, "Chemistry");
        // Both rows arrive at number 2 in the box, one because it is the free gap between 1 and 3
        // and one because the heading that had it is deleted below.
        if (deletedHere) addGroup(2, "Parasitology");
        auto w = open();
        child<QTabWidget>(w.get(), "SSTab1")->setCurrentIndex(3);
        if (deletedHere) {
            // The second row of the list is heading 2. Loading it puts number and name into the
            // boxes, and the name is still there after the delete.
            emit grid(w.get(), "grdGroups")->cellDoubleClicked(1, 1);
            m_ws->ui.answers << ui::Answer::Yes;
            click(w.get(), "cmdDelGroup");
            QCOMPARE(rowsOf("select HID from TestRepHeading order by HID"), QStringLiteral("1,3"));
        } else {
            type(w.get(), "txtHName", "Parasitology");
        }
        QCOMPARE(child<QLineEdit>(w.get(), "txtHID")->text(), QStringLiteral("2"));
        // The other desk takes number 2 after this screen has shown it as free.
        QVERIFY(testsupport::atOtherDesk([](db::Connection &c) { return CatalogueStore(c).saveGroup({{2}, {}, true}, "Serology").isSaved(); }));
        const qsizetype shownBefore = m_ws->ui.messages.size();
        click(w.get(), "cmdSaveGroup");
        // The change of number is not announced by any message; the user sees it in the box.
        QCOMPARE(m_ws->ui.messages.size(), shownBefore);
        // With 2 gone to the other desk, 1, 2 and 3 are in use and the heading gets 4.
        QCOMPARE(rowsOf("select HID, HeadName from TestRepHeading order by HID"), QStringLiteral("1 Haematology,2 Serology,3 Chemistry,4 Parasitology"));
        QCOMPARE(child<QLineEdit>(w.get(), "txtHID")->text(), QStringLiteral("4"));
        QCOMPARE(child<QLineEdit>(w.get(), "txtHName")->text(), QStringLiteral("Parasitology"));
        // The next change and Save edit that heading alone.
        type(w.get(), "txtHName", "Mycology");
        // Had the screen kept 2 as the number being edited, this save would rename Serology.
        click(w.get(), "cmdSaveGroup");
        QCOMPARE(rowsOf("select HID, HeadName from TestRepHeading order by HID"), QStringLiteral("1 Haematology,2 Serology,3 Chemistry,4 Mycology"));
    }

    // "Head ID:" as its user left it, another desk's heading saved under the number: only a
    // number typed names that heading; one offered, or freed by the tab's own Delete, names none.
    void headingNumberBox_data() { testsupport::addNumberBoxRows(); }
    void headingNumberBox() {
        QFETCH(testsupport::BoxHeld, held);
        addGroup(1, "Haematology");
        // Some rows of the shared list begin with heading 2 already stored. It has to be there
        // before the screen opens, so that the tab reads it.
        if (testsupport::startsStored(held)) addGroup(2, "Parasitology");
        auto w = open();
        child<QTabWidget>(w.get(), "SSTab1")->setCurrentIndex(3);
        testsupport::checkNumberBox(headingDesk(w.get()));
    }

    // The heading Delete asks about, loaded or its number typed, is deleted at another desk while
    // the question waits: said so by the name it had; made anew under its number meanwhile, the
    // other heading is kept and named. A number typed whose heading is gone before Delete names
    // none: said so, nothing asked.
    void aHeadingDeletedWhileAskedIsSaidToBeGone_data() {
        // The same sentence is expected whether the heading was loaded by double click or only its
        // number typed, since by the time of the question the screen knows its name in both cases.
        const QString meanwhile = QStringLiteral("Report heading 2 Parasitology was deleted at another desk meanwhile, so nothing was deleted.");
        testsupport::addGoneRows(
            {{.typedSays = meanwhile,
              .loadedSays = meanwhile,
              .typedNoneSays = "Double click a heading to delete.",
              .typedMadeAnewSays = "Report heading 2 Parasitology was deleted at another desk; 2 is now Theirs. Nothing was deleted."}});
    }
    void aHeadingDeletedWhileAskedIsSaidToBeGone() {
        addGroup(1, "Haematology");
        // Heading 2 with this name is the one the expected sentences speak of; heading 1 is only
        // there beside it.
        addGroup(2, "Parasitology");
        auto w = open();
        child<QTabWidget>(w.get(), "SSTab1")->setCurrentIndex(3);
        testsupport::checkGone(headingDesk(w.get()));
    }

    void groupInUseIsKept() {
        addGroup(1, "Haematology");
        addTest(1, "CBC", "Blood count", 1, "A", 500);
        auto w = open();
        type(w.get(), "txtHID", "1");
        m_ws->ui.answers << ui::Answer::Yes;
        click(w.get(), "cmdDelGroup");
        // Here the question comes first and the refusal after it. Deleting a test that is in use
        // works the other way round and asks nothing, as deletion() shows.
        QCOMPARE(m_ws->ui.questions.size(), 1);
        QCOMPARE(message(), QStringLiteral("The heading is in use. cannot delete it."));
        QCOMPARE(count("select count(*) from TestRepHeading"), 1);
    }

    void movingATestChangesOnlyItsGroup() {
        addGroup(1, "Haematology");
        addGroup(2, "Chemistry");
        addTest(1, "CBC", "Blood count", 1, "A", 500);
        addTest(2, "GLU", "Glucose", 2, "C", 100);
        addTest(3, "UR", "Urea", 2, "C", 120);
        auto w = open();
        // Choosing a group splits the tests in two grids: those in it and, in grdOtherTests, those
        // of other groups. With group 1 chosen these are Glucose and Urea, and the header makes
        // three rows.
        choose(child<QComboBox>(w.get(), "cmbHead3"), 1);
        frame::FlexGrid *others = grid(w.get(), "grdOtherTests");
        QCOMPARE(others->Rows(), 3);
        const QString before = wholeCatalogue();
        others->setCurrentCell(1, 2);  // Urea
        click(w.get(), "cmdMove");
        // Built from the catalogue as it was, with the one number replaced, so a change to a
        // price, a place or another test fails the comparison too.
        QString expected = before;
        expected.replace(QStringLiteral("UR 3 Urea 2"), QStringLiteral("UR 3 Urea 1"));
        QCOMPARE(wholeCatalogue(), expected);
        // CBC and Urea with the header on this side, Glucose with the header on the other: both
        // grids follow the move.
        QCOMPARE(grid(w.get(), "grdGroupTests")->Rows(), 3);
        QCOMPARE(others->Rows(), 2);
    }

    void testOrderSwap() {
        addTest(1, "A1", "Alpha", 0, "A", 1);
        addTest(2, "B1", "Beta", 0, "A", 1);
        // The gap between 2 and 7 is deliberate. A swap exchanges the stored places, so Beta gets
        // 7 and Gamma 2; numbering the list anew would give 3 and 2.
        addTest(7, "C1", "Gamma", 0, "A", 1);
        auto w = open();
        frame::FlexGrid *order = grid(w.get(), "grdOrder");
        order->setCurrentCell(0, 2);
        click(w.get(), "cmdTestUp");  // the first row up: nothing
        // The third row is Gamma, which moves up past Beta.
        order->setCurrentCell(2, 2);
        click(w.get(), "cmdTestUp");
        db::Result r = conn().query("select CODE, SNO from TMain order by CODE");
        QStringList rows;
        while (r.next()) rows << r.value(0).toString() + u'=' + r.value(1).toString();
        QCOMPARE(rows, (QStringList{"A1=1", "B1=7", "C1=2"}));
    }

    void priceListByType_data() {
        QTest::addColumn<QStringList>("ticked");
        QTest::addColumn<QStringList>("names");
        // Sorted by name: Bilirubin comes first although its print place is 3 and that of Glucose
        // is 2.
        QTest::newRow("only C") << QStringList{"chkC"} << QStringList{"Bilirubin", "Glucose"};
        // With no type ticked a list is still shown, only without lines; it does not fall back to
        // all tests.
        QTest::newRow("none") << QStringList{} << QStringList{};
    }
    void priceListByType() {
        QFETCH(QStringList, ticked);
        QFETCH(QStringList, names);
        addGroup(1, "Haematology");
        addGroup(2, "Chemistry");
        addTest(1, "CBC", "Blood count", 1, "A", 500);
        addTest(2, "GLU", "Glucose", 2, "C", 100);
        addTest(3, "BIL", "Bilirubin", 2, "C", 120);
        addTest(4, "HB", "Haemoglobin", 1, "D", 150);
        auto w = open();
        for (const QString &box : ticked) child<QCheckBox>(w.get(), box)->setChecked(true);
        click(w.get(), "cmdTypeReport");
        const report::Document *doc = previewed("rptTestPrice");
        QVERIFY(doc);
        QCOMPARE(doc->texts("txtName"), names);
        for (const QString &t : doc->texts("txtType")) QCOMPARE(t, QStringLiteral("C"));
        // An empty list has no lines to look for on paper.
        if (names.isEmpty()) return;
        // Printed, the list reads as it was laid out: one line per test under the column heads.
        const QString pdf = m_ws->folder() + QStringLiteral("prices.pdf");
        report::writePdf(*doc, pdf);
        const QStringList lines = testsupport::pdfText(pdf).split(u'\n');
        // Finds the first line with the given text and shrinks runs of blanks to one, as the gaps
        // between columns in the PDF have no fixed width. If no line has it, the empty string
        // makes the comparison fail and show what was missing.
        const auto lineWith = [&](const QString &text) {
            for (const QString &l : lines)
                if (l.contains(text)) return l.simplified();
            return QString();
        };
        QCOMPARE(lineWith("TEST REPORTS"), QStringLiteral("TEST REPORTS"));
        QCOMPARE(lineWith("Reporting Date"), QStringLiteral("Reporting Date : 05-Mar-2024"));
        QCOMPARE(lineWith("Test Heading"), QStringLiteral("Test Heading Type Code Test Name Price"));
        QCOMPARE(lineWith("Bilirubin"), QStringLiteral("Chemistry C BIL Bilirubin 120"));
        QCOMPARE(lineWith("Glucose"), QStringLiteral("Chemistry C GLU Glucose 100"));
    }

    void groupedListNumbersEachGroup() {
        addGroup(1, "Haematology");
        addGroup(2, "Chemistry");
        // The apostrophe has to survive the query that picks the groups by name or number.
        addGroup(3, "Widal's group");
        addTest(1, "CBC", "Blood count", 1, "A", 500);
        addTest(2, "ESR", "ESR", 1, "C", 90);
        addTest(3, "GLU", "Glucose", 2, "C", 100);
        addTest(4, "BIL", "Bilirubin", 2, "C", 120);
        addTest(5, "WID", "Widal", 3, "C", 300);
        auto w = open();
        auto *heads = child<QListWidget>(w.get(), "lstHeads");
        // Nothing is selected yet, so the report is refused with a message and not shown empty.
        click(w.get(), "cmdHeadReport");
        QCOMPARE(message(), QStringLiteral("No record selected."));
        // Selects every group but Haematology, so its two tests must stay out of the list.
        for (int i = 0; i < heads->count(); ++i) heads->item(i)->setSelected(heads->item(i)->text() != QLatin1String("Haematology"));
        click(w.get(), "cmdHeadReport");
        const report::Document *doc = previewed("rptTestPriceGroup");
        QVERIFY(doc);
        QCOMPARE(doc->texts("txtHeading"), (QStringList{"Chemistry", "Widal's group"}));
        QCOMPARE(doc->texts("txtName"), (QStringList{"Bilirubin", "Glucose", "Widal"}));
        // The numbering starts again with each group: Bilirubin 1, Glucose 2, then Widal 1.
        QCOMPARE(doc->texts("txtSNO"), (QStringList{"1", "2", "1"}));

        // The tick for all brings Haematology back in for the export.
        click(w.get(), "chkAll");
        click(w.get(), "cmdExport");
        frame::FlexGrid *sheet = grid(w.get(), "grdExport");
        QStringList shown;
        for (int r = 1; r < sheet->Rows(); ++r) shown << sheet->TextMatrix(r, 1) + u'|' + sheet->TextMatrix(r, 2);
        // A group's name is written on its first row only and left blank below it, so "|Glucose"
        // still belongs to Chemistry.
        QCOMPARE(shown, (QStringList{"Chemistry|Bilirubin", "|Glucose", "Haematology|Blood count", "|ESR", "Widal's group|Widal"}));
    }

    // What the catalogue screen showed, changed or deleted at another desk before its save: the
    // save is refused with what changed (or what is gone), nothing of it is written, and the
    // screen shows what is stored, or fills its lists again when a record it names is gone.
    void anotherDesksChangeIsNotWrittenOver_data() {
        // Each row is a small play in four steps: load, the other desk's change, the save, and
        // then what is stored and shown. The functions are kept in the data so that one test body
        // serves every kind of record.
        QTest::addColumn<Act>("load");       // what the first desk shows before the second desk's save
        QTest::addColumn<Desk>("meanwhile");
        QTest::addColumn<Act>("save");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("query");  // the stored rows afterwards
        QTest::addColumn<QString>("stored");
        QTest::addColumn<Shown>("shown");    // what the screen shows afterwards
        QTest::addColumn<QString>("onScreen");

        const Act loadCbc = [](QWidget *w) { readCode(w, "CBC"); };
        const Act loadGlu = [](QWidget *w) { readCode(w, "GLU"); };
        // Saving over a stored multi-heading test asks for consent first, so a Yes is queued;
        // otherwise the save would not get as far as the comparison of reads.
        const Act saveName = [this](QWidget *w) {
            type(w, "txtName", "Full blood count");
            m_ws->ui.answers << ui::Answer::Yes;
            click(w, "cmdSave");
        };
        // The typed range equals the one seeded. In the stored line the unit therefore is the only
        // thing that tells whether the other desk's change survived.
        const Act saveRange = [](QWidget *w) {
            type(w, "txtRange", "70-110");
            click(w, "cmdSave2");
        };
        // Makes a reader for one line edit. It keeps only the name and looks the box up when
        // called, as no screen exists while the rows are built.
        const auto text = [](const char *name) { return Shown([name](QWidget *w) { return child<QLineEdit>(w, name)->text(); }); };
        const QString tests = "select CODE, NAME, HID from TMain order by CODE";
        const QString lineOf = "select DES, UNIT, Range from TDes where CODE = 'GLU'";
        const QString headingsOf = "select HSNO, HPNO, Heading from THeading where Code = 'CBC' order by HSNO";
        // The placeholder takes the label of the changed field in brackets, such as " (Price)", or
        // nothing when no single field is to blame.
        const QString changed = " was changed at another desk since it was shown%1. It is shown as stored now: repeat the changes.";

        QTest::newRow("multi-heading test: price changed") << loadCbc << Desk(priceElsewhere) << saveName
                                                           << "Test CBC" + changed.arg(" (Price)") << tests << "CBC Blood count 1,GLU Glucose 1"
                                                           << text("txtPrice") << "800";
        // The list of tests shows that the save did not bring CBC back, and the emptied code box
        // that the screen let go of it.
        QTest::newRow("multi-heading test: deleted") << loadCbc << deletedElsewhere("CBC") << saveName
                                                     << "Test CBC was deleted at another desk since it was shown. Nothing was saved." << tests
                                                     << "GLU Glucose 1" << text("txtCode") << "";
        QTest::newRow("single-line test: unit changed") << loadGlu << Desk(unitElsewhere) << saveRange << "Test GLU" + changed.arg(" (Unit)")
                                                        << lineOf << "Glucose mmol/L 70-110" << text("txtUnit") << "mmol/L";
        // Same as for CBC, on the single-line tab: GLU stays deleted and its boxes are cleared.
        QTest::newRow("single-line test: deleted") << loadGlu << deletedElsewhere("GLU") << saveRange
                                                   << "Test GLU was deleted at another desk since it was shown. Nothing was saved." << tests
                                                   << "CBC Blood count 1" << text("txtCode2") << "";
        // Row 3 is the new row after Blood and Film. No heading at all is left under CBC: the
        // delete took the sheet, and the typed heading was not stored without its test.
        QTest::newRow("heading typed on a test deleted") << loadCbc << deletedElsewhere("CBC")
                                                         << Act([](QWidget *w) { typeCell(grid(w, "grdHeadings"), 3, 3, "Smear"); })
                                                         << "Test CBC does not exist: another desk deleted it. Nothing was saved." << headingsOf << ""
                                                         << text("txtCode") << "";
        // Both desks rename the same heading. The other desk's name stays and replaces "Blood
        // cells" on the screen.
        QTest::newRow("heading renamed") << loadCbc << headingElsewhere(1, "Red cells")
                                         << Act([](QWidget *w) { typeCell(grid(w, "grdHeadings"), 1, 3, "Blood cells"); })
                                         << "The heading list of test CBC" + changed.arg(" (Heading)") << headingsOf << "1 1 Red cells,2 2 Film"
                                         << Shown([](QWidget *w) { return column(grid(w, "grdHeadings"), 3); }) << "Red cells,Film,";
        // The added heading changes neither of the two rows being swapped. The move is still
        // refused, as the list is compared as a whole, and no field is named because a row was
        // added and none altered.
        QTest::newRow("heading moved after one was added") << loadCbc << headingElsewhere(0, "Smear") << Act([](QWidget *w) {
            grid(w, "grdHeadings")->setCurrentCell(0, 3);
            click(w, "cmdHDown");
        }) << "The heading list of test CBC" + changed.arg("") << headingsOf << "1 1 Blood,2 2 Film,3 3 Smear"
                                                           << Shown([](QWidget *w) { return column(grid(w, "grdHeadings"), 3); }) << "Blood,Film,Smear,";
        // The lines of one heading are compared as a list of their own, which is why the message
        // names heading 1 and the test.
        QTest::newRow("line changed") << loadCbc << Desk(lineElsewhere) << Act([](QWidget *w) { typeCell(grid(w, "grdLines"), 1, 4, "HGB"); })
                                      << "The line list of heading 1 of test CBC" + changed.arg(" (DES)")
                                      << "select DSNO, DES from TDes where CODE = 'CBC' order by DSNO" << "1 Hb,2 WBC"
                                      << Shown([](QWidget *w) { return column(grid(w, "grdLines"), 4); }) << "Hb,WBC,";
        // Both desks ask for the very same swap. Carried out twice it would restore the old order;
        // the refusal keeps CBC at 2 and GLU at 1, as the other desk left them.
        QTest::newRow("print order swapped") << Act([](QWidget *w) { child<QTabWidget>(w, "SSTab1")->setCurrentIndex(4); })
                                             << Desk([](db::Connection &c) {
                                                    CatalogueStore store(c);
                                                    QVERIFY(!store.swapTests("CBC", "GLU", frame::RecordRead::of(store.printOrderRows({}, {}), c)));
                                                })
                                             << Act([](QWidget *w) {
                                                    // The second row is GLU in the order this screen
                                                    // still shows, and moving it up would swap it with
                                                    // CBC.
                                                    grid(w, "grdOrder")->setCurrentCell(1, 2);
                                                    click(w, "cmdTestUp");
                                                })
                                             << "The test print order" + changed.arg(" (SNO)") << "select CODE, SNO from TMain order by CODE"
                                             << "CBC 2,GLU 1" << Shown([](QWidget *w) { return column(grid(w, "grdOrder"), 2); }) << "GLU,CBC";
        // The first row of the list is heading 1. The other desk renames it with a proper read,
        // and the box then shows that name in place of the typed one.
        QTest::newRow("group renamed") << Act([](QWidget *w) {
            child<QTabWidget>(w, "SSTab1")->setCurrentIndex(3);
            emit grid(w, "grdGroups")->cellDoubleClicked(0, 1);
        }) << Desk([](db::Connection &c) { QVERIFY(CatalogueStore(c).saveGroup({{1}, frame::RecordRead::of(CatalogueStore::group(1), c)}, "Blood bank").isSaved()); })
                                       << Act([](QWidget *w) {
                                              type(w, "txtHName", "Haem");
                                              click(w, "cmdSaveGroup");
                                          })
                                       << "Report heading 1" + changed.arg(" (H. Name)") << "select HID, HeadName from TestRepHeading order by HID"
                                       << "1 Blood bank,3 Chemistry" << text("txtHName") << "Blood bank";
        // The heading is named by number and by the name it had on this screen, as it can no
        // longer be looked up.
        const QString chemistryGone = "Report heading 3 Chemistry does not exist: another desk deleted it. Nothing was saved.";
        const Desk groupDeleted = [](db::Connection &c) { QVERIFY(CatalogueStore(c).deleteGroup(3, frame::Shown::typedAlone()).removed); };
        // The test is new and has no read that could be out of date; the group it points to is
        // what has vanished. Typing is kept, and the group list shrinks to one entry.
        QTest::newRow("new test naming a group deleted") << Act([](QWidget *w) {
            child<QTabWidget>(w, "SSTab1")->setCurrentIndex(1);
            type(w, "txtCode2", "ALB");
            type(w, "txtName2", "Albumin");
            choose(child<QComboBox>(w, "cmbHead2"), 3);
        }) << groupDeleted << Act([](QWidget *w) { click(w, "cmdSave2"); }) << chemistryGone << tests << "CBC Blood count 1,GLU Glucose 1"
                                                         << Shown([](QWidget *w) {
                                                                auto *groups = child<QComboBox>(w, "cmbHead2");
                                                                return child<QLineEdit>(w, "txtName2")->text() + u'/' + QString::number(groups->count());
                                                            })
                                                         << "Albumin/1";
        // The number is in use again but for something else. Checking only that 3 exists would put
        // Albumin under Virology, so the name shown is checked as well.
        QTest::newRow("new test naming a group made anew") << Act([](QWidget *w) {
            child<QTabWidget>(w, "SSTab1")->setCurrentIndex(1);
            type(w, "txtCode2", "ALB");
            type(w, "txtName2", "Albumin");
            choose(child<QComboBox>(w, "cmbHead2"), 3);
        }) << Desk([](db::Connection &c) {
            // Plain SQL does both steps at once here: the row goes and another takes its number.
            c.execute("delete from TestRepHeading where HID = 3");
            c.execute("insert into TestRepHeading (HID, HeadName) values (3, 'Virology')");
        }) << Act([](QWidget *w) { click(w, "cmdSave2"); })
                                                          << "Report heading 3 Chemistry was deleted at another desk; 3 is now Virology. Nothing was saved."
                                                          << tests << "CBC Blood count 1,GLU Glucose 1" << Shown([](QWidget *w) {
                                                                 return child<QLineEdit>(w, "txtName2")->text() + u'/' +
                                                                        laboratory::comboName(child<QComboBox>(w, "cmbHead2")->itemText(1));
                                                             })
                                                          << "Albumin/Virology";
        // Moving a test is a save too and needs the same check of the group it goes to; CBC
        // remains in group 1.
        QTest::newRow("test moved into a group deleted") << Act([](QWidget *w) {
            child<QTabWidget>(w, "SSTab1")->setCurrentIndex(3);
            choose(child<QComboBox>(w, "cmbHead3"), 3);
            grid(w, "grdOtherTests")->setCurrentCell(0, 2);
        }) << groupDeleted << Act([](QWidget *w) { click(w, "cmdMove"); }) << chemistryGone << tests << "CBC Blood count 1,GLU Glucose 1"
                                                         << Shown([](QWidget *w) { return QString::number(child<QComboBox>(w, "cmbHead3")->count()); })
                                                         << "1";
    }
    void anotherDesksChangeIsNotWrittenOver() {
        QFETCH(Act, load);
        QFETCH(Desk, meanwhile);
        QFETCH(Act, save);
        QFETCH(QString, refusal);
        QFETCH(QString, query);
        QFETCH(QString, stored);
        QFETCH(Shown, shown);
        QFETCH(QString, onScreen);
        seedCatalogue();
        auto w = open();
        load(w.get());
        {
            // The second desk opens after the first has loaded and is closed again before the
            // first saves, so the two never write at the same time.
            db::Connection desk2(QStringLiteral("desk2"));
            testdb::open(desk2);
            meanwhile(desk2);
        }
        save(w.get());
        QCOMPARE(message(), refusal);
        QCOMPARE(m_ws->ui.messages.last().icon, ui::Icon::Critical);
        QCOMPARE(rowsOf(query), stored);
        // The message can come before the screen has filled its boxes again, so this comparison is
        // repeated for a while before it fails.
        QTRY_COMPARE(shown(w.get()), onScreen);
    }

    // One desk, nothing else writing: what a tab of the screen writes (a test moved to another
    // report heading, the print order, a test added or deleted, a report heading deleted or
    // added) becomes part of what every other tab read and shows, so a save there goes through
    // and keeps both changes; no refusal names another desk.
    void anotherTabIsNotAnotherDesk_data() {
        // The first action writes on one tab and the second saves on another. The stored rows then
        // have to hold both changes.
        QTest::addColumn<Act>("write");   // on one tab, with HB and LFT loaded on theirs
        QTest::addColumn<Act>("save");    // on another
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<Shown>("shown");
        QTest::addColumn<QString>("onScreen");

        // The helper is copied into each action below, since these run after this function has
        // returned.
        const auto tab = [](QWidget *w, int index) { child<QTabWidget>(w, "SSTab1")->setCurrentIndex(index); };
        // With group 2 chosen HB is among the tests of other groups. It is looked up by its code
        // in column 2, not by a fixed row.
        const Act moveHbToHeading2 = [tab](QWidget *w) {
            tab(w, 3);
            choose(child<QComboBox>(w, "cmbHead3"), 2);
            frame::FlexGrid *others = grid(w, "grdOtherTests");
            others->setCurrentCell(rowWith(others, 2, "HB") - 1, 2);
            click(w, "cmdMove");
        };
        // HB is already loaded on the single-line tab, and that tab still holds what it read
        // before the other write.
        const Act saveUnit = [tab](QWidget *w) {
            tab(w, 1);
            type(w, "txtUnit", "g/L");
            click(w, "cmdSave2");
        };
        // Moves the second test in the print order above the first. In the seeded catalogue that
        // gives LFT place 1 and HB place 2.
        const Act swapFirstTwo = [tab](QWidget *w) {
            tab(w, 4);
            grid(w, "grdOrder")->setCurrentCell(1, 2);
            click(w, "cmdTestUp");
        };
        // Reads the number of the group that a box shows, as the names alone would not tell two
        // equal ones apart.
        const auto groupShown = [](const char *combo) {
            return Shown([combo](QWidget *w) { return QString::number(frame::ComboCode(child<QComboBox>(w, combo)->currentText())); });
        };
        const auto label = [](const char *name) { return Shown([name](QWidget *w) { return child<QLabel>(w, name)->text(); }); };
        const QString tests = "select CODE, SNO, NAME, HID from TMain order by CODE";
        // Joins the test with its line, so one row shows the change made on each tab: the group
        // from the move and the unit from the save.
        const QString hb = "select t.HID, d.UNIT from TMain t join TDes d on d.CODE = t.CODE where t.CODE = 'HB'";

        // If the tab still held group 1, its save would either be refused or put HB back there.
        // The expected "2 g/L" has the new group and the new unit.
        QTest::newRow("single-line test moved to another heading") << moveHbToHeading2 << saveUnit << hb << "2 g/L" << groupShown("cmbHead2") << "2";
        // The order is turned round: the unit is typed first and not saved. Bringing the tab up to
        // date after the move must change the group and leave the typed unit alone.
        QTest::newRow("unit typed before the test moved") << Act([tab, moveHbToHeading2](QWidget *w) {
            tab(w, 1);
            type(w, "txtUnit", "g/L");
            moveHbToHeading2(w);
        }) << Act([tab](QWidget *w) {
            tab(w, 1);
            click(w, "cmdSave2");
        }) << hb << "2 g/L" << Shown([](QWidget *w) { return child<QLineEdit>(w, "txtUnit")->text(); }) << "g/L";
        // The same for the first tab: LFT goes from group 2 to group 1, and then its name is saved
        // there. The queued Yes is for the question about changing a stored test.
        QTest::newRow("single page test moved to another heading") << Act([tab](QWidget *w) {
            tab(w, 3);
            choose(child<QComboBox>(w, "cmbHead3"), 1);
            frame::FlexGrid *others = grid(w, "grdOtherTests");
            others->setCurrentCell(rowWith(others, 2, "LFT") - 1, 2);
            click(w, "cmdMove");
        }) << Act([this, tab](QWidget *w) {
            tab(w, 0);
            type(w, "txtName", "Liver function tests");
            m_ws->ui.answers << ui::Answer::Yes;
            click(w, "cmdSave");
        }) << tests << "ESR 3 ESR 1,HB 1 Haemoglobin 1,LFT 2 Liver function tests 1" << groupShown("cmbHead") << "1";
        // Both tabs show the place of their test, so both labels have to follow the swap: HB reads
        // 2 and LFT reads 1. The save of the unit must not write the old place back.
        QTest::newRow("print order swapped") << swapFirstTwo << saveUnit << tests << "ESR 3 ESR 1,HB 2 Haemoglobin 1,LFT 1 Liver function 2"
                                             << Shown([](QWidget *w) {
                                                    return child<QLabel>(w, "lblSNo2")->text() + u'/' + child<QLabel>(w, "lblSNo")->text();
                                                })
                                             << "2/1";
        // CRP gets place 4, the next after 3. The order tab was filled before it existed and has
        // to take it in, or its swap would be refused as a changed list.
        QTest::newRow("test added, then the print order swapped") << Act([tab](QWidget *w) {
            tab(w, 1);
            type(w, "txtCode2", "CRP");
            type(w, "txtName2", "C-reactive protein");
            choose(child<QComboBox>(w, "cmbHead2"), 1);
            click(w, "cmdSave2");
        }) << swapFirstTwo << tests << "CRP 4 C-reactive protein 1,ESR 3 ESR 1,HB 2 Haemoglobin 1,LFT 1 Liver function 2"
                                                                  << Shown([](QWidget *w) { return column(grid(w, "grdOrder"), 2); }) << "LFT,HB,ESR,CRP";
        const Act deleteLft = [this, tab](QWidget *w) {
            tab(w, 2);
            frame::FlexGrid *list = grid(w, "grdTests");
            list->setCurrentCell(rowWith(list, 2, "LFT") - 1, 2);
            m_ws->ui.answers << ui::Answer::Yes;
            click(w, "cmdDelete");
        };
        // LFT was loaded on the first tab when it was deleted, so saving the code again must add a
        // test and not change the vanished one. Its place is 4, one above the highest left, and
        // not its old 2.
        QTest::newRow("test deleted, then made anew") << deleteLft << Act([tab](QWidget *w) {
            tab(w, 0);
            type(w, "txtCode", "LFT");
            type(w, "txtName", "Liver panel");
            click(w, "cmdSave");
        }) << tests << "ESR 3 ESR 1,HB 1 Haemoglobin 1,LFT 4 Liver panel 1" << label("lblSNo") << "4";
        // With LFT gone the two tests left are HB at 1 and ESR at 3, and the swap gives ESR 1 and
        // HB 3. The slash followed by nothing shows that the first tab dropped the deleted code.
        QTest::newRow("test deleted, then the print order swapped") << deleteLft << swapFirstTwo << tests << "ESR 1 ESR 1,HB 3 Haemoglobin 1"
                                                                    << Shown([](QWidget *w) {
                                                                           return column(grid(w, "grdOrder"), 2) + u'/' + child<QLineEdit>(w, "txtCode")->text();
                                                                       })
                                                                    << "ESR,HB/";
        // After the delete the number 3 is still in the box. Saving a new name under it adds the
        // heading again, and the group list on another tab has to show it.
        QTest::newRow("report heading deleted, its number saved again") << Act([this, tab](QWidget *w) {
            tab(w, 3);
            frame::FlexGrid *groups = grid(w, "grdGroups");
            emit groups->cellDoubleClicked(rowWith(groups, 1, "3") - 1, 1);
            m_ws->ui.answers << ui::Answer::Yes;
            click(w, "cmdDelGroup");
        }) << Act([](QWidget *w) {
            type(w, "txtHName", "Immunology");
            click(w, "cmdSaveGroup");
        }) << "select HID, HeadName from TestRepHeading order by HID" << "1 Haematology,2 Biochemistry,3 Immunology"
                                                                         << Shown([](QWidget *w) {
                                                                                auto *groups = child<QComboBox>(w, "cmbHead2");
                                                                                QStringList names;
                                                                                for (int i = 0; i < groups->count(); ++i) names << laboratory::comboName(groups->itemText(i));
                                                                                return names.join(u',');
                                                                            })
                                                                         << "Haematology,Biochemistry,Immunology";
        // Here nothing is typed after the delete: Save alone brings the heading back with its old
        // number and name.
        QTest::newRow("report heading deleted, saved again as it stands") << Act([this, tab](QWidget *w) {
            tab(w, 3);
            frame::FlexGrid *groups = grid(w, "grdGroups");
            emit groups->cellDoubleClicked(rowWith(groups, 1, "3") - 1, 1);
            m_ws->ui.answers << ui::Answer::Yes;
            click(w, "cmdDelGroup");
        }) << Act([](QWidget *w) { click(w, "cmdSaveGroup"); }) << "select HID, HeadName from TestRepHeading order by HID"
                                                                  << "1 Haematology,2 Biochemistry,3 Serology"
                                                                  << Shown([](QWidget *w) {
                                                                         return child<QLineEdit>(w, "txtHID")->text() + u' ' +
                                                                                child<QLineEdit>(w, "txtHName")->text();
                                                                     })
                                                                  << "3 Serology";
        // Numbers 1 to 3 are taken, so the new heading gets 4. choose() finds that number on the
        // single-line tab only if its list was filled again after the save.
        QTest::newRow("report heading added, chosen for a test") << Act([tab](QWidget *w) {
            tab(w, 3);
            click(w, "cmdNewGroup");
            type(w, "txtHName", "Virology");
            click(w, "cmdSaveGroup");
        }) << Act([tab](QWidget *w) {
            tab(w, 1);
            choose(child<QComboBox>(w, "cmbHead2"), 4);
            click(w, "cmdSave2");
        }) << hb << "4 g/dL" << groupShown("cmbHead2") << "4";
    }
    void anotherTabIsNotAnotherDesk() {
        QFETCH(Act, write);
        QFETCH(Act, save);
        QFETCH(QString, query);
        QFETCH(QString, stored);
        QFETCH(Shown, shown);
        QFETCH(QString, onScreen);
        seedTwoTabs();
        auto w = open();
        // Both tests are loaded before anything is written, so each tab holds a read that the
        // later write makes old.
        readCode(w.get(), "LFT");
        readCode(w.get(), "HB", "txtCode2");
        QCOMPARE(child<QTabWidget>(w.get(), "SSTab1")->currentIndex(), 1);
        write(w.get());
        save(w.get());
        // Refusals are shown as critical messages; other notes, such as the one for a saved
        // record, are allowed. The text is printed so that a failure tells which refusal came up.
        for (const auto &shownMessage : m_ws->ui.messages)
            QVERIFY2(shownMessage.icon != ui::Icon::Critical, qPrintable(shownMessage.text));
        QCOMPARE(rowsOf(query), stored);
        // Compared at once and without waiting: the tabs have to be up to date by the time the
        // save returns.
        QCOMPARE(shown(w.get()), onScreen);
    }

    // Saving and editing are separate rights, and the first two rows hold one without the other to
    // show which control follows which.
    void rights_data() {
        QTest::addColumn<QList<Right>>("rights");
        QTest::newRow("save, no edit") << QList<Right>{Right::LaboratoryTestSave};
        QTest::newRow("edit, no save") << QList<Right>{Right::LaboratoryTestEdit};
        QTest::newRow("delete and report only") << QList<Right>{Right::LaboratoryTestDelete, Right::LaboratoryTestReport};
    }
    void rights() {
        QFETCH(QList<Right>, rights);
        // The expected state is worked out from the rights themselves, so a further row needs no
        // expected values of its own.
        const bool save = rights.contains(Right::LaboratoryTestSave);
        const bool edit = rights.contains(Right::LaboratoryTestEdit);
        const bool remove = rights.contains(Right::LaboratoryTestDelete);
        const bool report = rights.contains(Right::LaboratoryTestReport);
        addTest(1, "LFT", "Liver", 0, "B", 300);
        addHeading("LFT", 1, "Proteins", 1);
        auto w = open(rights);
        // Called directly because the code boxes are disabled without the edit right and nothing
        // could be typed there.
        w->LoadTest("LFT");
        // Reading a stored test by its code belongs to editing it, so these boxes follow the edit
        // right and not the save right.
        for (const char *box : {"txtCode", "txtCode2"}) QCOMPARE(child<QWidget>(w.get(), box)->isEnabled(), edit);
        for (const char *move : {"cmdHUp", "cmdHDown", "cmdLUp", "cmdLDown", "cmdTestUp", "cmdTestDown"})
            QCOMPARE(child<QWidget>(w.get(), move)->isEnabled(), edit);
        // These write new records or put a test in another group and follow the save right, while
        // the moves above need the edit right.
        for (const char *button : {"cmdSave", "cmdSave2", "cmdSaveGroup", "cmdMove"}) QCOMPARE(child<QWidget>(w.get(), button)->isEnabled(), save);
        for (const char *button : {"cmdDelete", "cmdDelGroup"}) QCOMPARE(child<QWidget>(w.get(), button)->isEnabled(), remove);
        for (const char *button : {"cmdOrderReport", "cmdTypeReport", "cmdHeadReport"}) QCOMPARE(child<QWidget>(w.get(), button)->isEnabled(), report);
        frame::FlexGrid *headings = grid(w.get(), "grdHeadings");
        // Header, Proteins and the new row make 3; without the save right there are only 2.
        QCOMPARE(headings->Rows(), save ? 3 : 2);  // the new row only for a user who may add
        // Changing a heading that is already stored needs the edit right. With save alone the cell
        // does not open, although the new row below it is offered, and the stored name stays
        // "Proteins".
        QCOMPARE(typeCell(headings, 1, 3, "Changed"), edit);
        QCOMPARE(conn().scalar("select Heading from THeading where Code = 'LFT'").toString(), edit ? QStringLiteral("Changed") : QStringLiteral("Proteins"));
    }
};

// A program of its own with its own main(), so these tests start from a process that no other test
// class has touched.
QTEST_MAIN(TestTestEntry)
#include "tst_testentry.moc"
