// The patient search driven as a receptionist drives it: opened from the registration screen's
// two buttons (and as the admission desk opens it), boxes typed, rows listed for the purpose,
// a row handed back to the screen that asked for it.
#include <QTest>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <optional>

#include "frame/core/rights.h"
#include "frame/ledger/accountids.h"
#include "frame/widgets/gridview.h"
#include "frame/widgets/screenopen.h"
#include "platform/db/connection.h"
#include "reception/screens/frmPSearch.h"
#include "reception/screens/frmPatient.h"
#include "reception/visitnumbers.h"
#include "support/columnholds.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/workstation.h"

using frame::Right;
using testsupport::child;
using testsupport::click;
using testsupport::type;

namespace {

db::Connection &conn() { return db::mainConnection(); }

const QList<Right> AllReception = {Right::ReceptionView, Right::ReceptionSave, Right::ReceptionEdit, Right::ReceptionDelete,
                                   Right::ReceptionReport, Right::ReceptionDiscount};
const QDate Today(2024, 3, 5);  // the workstation's clock

// One entry becomes one Patients row and one PHistory row, so the tests can name a visit by its
// patient. That holds only while the names in the table stay unique.
struct Visit {
    const char *name, *contact, *address;
    QDate date;
    // Two visits share serial 12 in different months and a third has 100012, which ends in 00012
    // as well, so one search for "00012" must find all three.
    int serial;
    int admitted;  // 0 out-patient, 1 admitted, 2 discharged
};

// Oldest first, so that the last is the newest visit.
const Visit Visits[] = {
    {"Ahmed_Ali", "0301-5550001", "Gulberg III", {2023, 8, 8}, 5, 0},
    {"Ali Raza", "0302-5550002", "Model Town", {2023, 9, 9}, 100012, 0},
    {"D'Souza", "0303-5550003", "Gulberg II", {2023, 11, 11}, 120, 0},
    {"Sana 5%", "0304-5550004", "Canal Road", {2023, 12, 1}, 3, 0},
    {"Zara Khan", "0305-5550005", "Gulberg I", {2024, 1, 20}, 12, 0},
    {"Kamran Ali", "0306-5550006", "Mall Road", {2024, 2, 10}, 12, 2},
    {"Bilal Ahmed", "0307-5550007", "Johar Town", {2024, 3, 1}, 2, 1},
    {"Amina Bibi", "0308-5550008", "Gulberg V", {2024, 3, 5}, 1, 0},
};

// The Staff insert leaves EID to the database while DepReg and PHistory write 1, so Dr Rahim has
// to be the first staff row. The visits go in last because they point at him and at department 1.
void seed() {
    conn().execute("insert into Departments (DepID, DepName) values (1, 'Medicine')");
    conn().execute("insert into Staff (EmpName, isConsultant, CFee, DepID) values ('Dr Rahim', 1, 800, 1)");
    conn().execute("insert into DepReg (EID, DepID) values (1, 1)");
    // This 50 and the consultant's CFee of 800 make the 850 that Text19 must show for a new entry;
    // change one and that expectation changes too.
    conn().execute("update AccTitles set DefVal = 50 where AccTID = ?", {frame::MedicalServicesAccount});
    conn().execute("insert into Account_Sections (SecID, ActNo) values (1, ?)", {frame::MedicalServicesAccount});
    for (const Visit &v : Visits) {
        const qint64 pid = conn().insertReturningKey("insert into Patients (PName, Gender, PContactNo, Address, RDate) values (?, 'Male', ?, ?, ?)",
                                                     {v.name, v.contact, v.address, v.date}, "PID");
        // The serial also feeds the visit number: Kamran Ali, discharged with serial 12, gets
        // admType 1 and VisitID 7012, the number typed into Text6 below. An out-patient gets 0 for
        // both.
        conn().execute("insert into PHistory (Mont, MSNO, PRNO, PID, RgDate, RTime, EID, DepID, admitted, admType, VisitID) "
                       "values (?, ?, ?, ?, ?, ?, 1, 1, ?, ?, ?)",
                       {reception::monthKey(v.date), v.serial, reception::prNumber(v.date, v.serial), pid, v.date, QTime(10, 0), v.admitted,
                        v.admitted == 0 ? 0 : 1, v.admitted == 0 ? 0 : 7000 + v.serial});
    }
}

// Gives the right key only while the name has a single Patients row. Saving a new entry adds a
// second one of the same name, so the key has to be asked for before CmdSave is clicked.
qint64 pidOf(const QString &name) { return conn().scalar("select PID from Patients where PName = ?", {name}).toLongLong(); }

// The finder on screen, as the registration screen's buttons open it.
reception::frmPSearch *shownFinder() {
    // A finder that was closed but not yet deleted is still among the top-level widgets, so the
    // type alone is not enough and isVisible() decides. With none on screen the result is null,
    // which the caller checks.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *f = qobject_cast<reception::frmPSearch *>(w); f && f->isVisible()) return f;
    return nullptr;
}

// The finder's list of visits.
frame::GridView *results(QWidget *f) { return child<frame::GridView>(f, "DgSr"); }

// The names of the rows the finder lists, top to bottom.
QStringList listed(reception::frmPSearch *f) {
    const frame::GridView *grid = results(f);
    QStringList names;
    // Row 0 holds the headings and Rows() counts it, so the visits start at 1 and a list without
    // visits yields no names. Column 5 is PName.
    for (int row = 1; row < grid->Rows(); ++row) names << grid->TextMatrix(row, 5);
    return names;
}

// The row number counts the heading, so the first visit is row 1 and 0 is free to mean "not
// listed".
int rowOf(reception::frmPSearch *f, const QString &name) {
    const frame::GridView *grid = results(f);
    for (int row = 1; row < grid->Rows(); ++row)
        if (grid->TextMatrix(row, 5) == name) return row;
    return 0;
}

void pressEnter(QWidget *parent, const QString &name) { QTest::keyClick(child<QWidget>(parent, name), Qt::Key_Return); }

}  // namespace

// Each test gets its own database, workstation and rows from init(), and cleanup() takes the
// screens and the workstation away again. Finders come from openFinder(), except in the test of
// the chosen row, which goes through the registration screen because the row must travel back to
// it. The workstation sits in an optional so that it can be rebuilt for each test while this
// object lives for the whole run.
class TestPatientSearch : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> ws;

    // Caller and mode decide which visits the finder lists, and they travel as the screen's
    // arguments. The result is null unless the opened widget is a frmPSearch.
    reception::frmPSearch *openFinder(int caller, int mode) {
        frame::OpenOptions o;
        // Modal does not mean blocking here: openScreen() returns with the finder still up, and
        // the test goes on to type into it.
        o.modal = true;
        return qobject_cast<reception::frmPSearch *>(frame::openScreen(QStringLiteral("frmPSearch"), o, {caller, mode}));
    }

    void closeAll() {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<frame::Screen *>(w)) w->close();
        // For a delete-on-close widget close() only queues the deletion, and no event loop runs
        // here to carry it out. Sending the queued deletions now keeps an old screen from being
        // found or destroyed during the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    // Runs before every data row too, so a visit saved in one row is gone in the next. seed() has
    // to follow fresh(), since it writes to the database set up there.
    void init() {
        testdb::fresh();
        ws.emplace("DESK-A");
        ws->actAs(7, AllReception);
        seed();
    }
    // Also runs after a failed test, which may have left its finder open. Screens close first so
    // that none outlives the workstation it was opened at.
    void cleanup() {
        closeAll();
        ws.reset();
    }

    // What each purpose lists, and what the boxes narrow it to. Boxes are typed in the order
    // given; "Enter" after a box's text presses Enter in it.
    void listsWhatThePurposeAllows_data() {
        QTest::addColumn<int>("caller");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("typing");  // "box=text" or "box=text|Enter"
        QTest::addColumn<QStringList>("names");   // newest first
        const int reg = reception::SearchCallerRegistration, adm = reception::SearchCallerAdmission;
        const int newEntry = reception::SearchModeNewEntry, editing = reception::SearchModeEditing;
        // Two of the eight visits are left out: Amina Bibi's is dated 5 March 2024, the
        // workstation's today, and Bilal Ahmed is still admitted (1). Kamran Ali (2) may start a
        // new visit.
        QTest::newRow("new entry: not today, not admitted; discharged listed")
            << reg << newEntry << QStringList{} << QStringList{"Kamran Ali", "Zara Khan", "Sana 5%", "D'Souza", "Ali Raza", "Ahmed_Ali"};
        QTest::newRow("editing: out-patients, today's too")
            << reg << editing << QStringList{} << QStringList{"Amina Bibi", "Zara Khan", "Sana 5%", "D'Souza", "Ali Raza", "Ahmed_Ali"};
        QTest::newRow("admission: admitted and discharged") << adm << editing << QStringList{} << QStringList{"Bilal Ahmed", "Kamran Ali"};
        // The text is looked for anywhere in the PR number: 202402-00012, 202401-00012 and
        // 202309-100012 all contain 00012.
        QTest::newRow("visit 12 of every month, six-digit serial too")
            << reg << newEntry << QStringList{"Text4=00012|Enter"} << QStringList{"Kamran Ali", "Zara Khan", "Ali Raza"};
        QTest::newRow("month and serial across the hyphen")
            << reg << editing << QStringList{"Text4=01-000|Enter"} << QStringList{"Zara Khan"};
        QTest::newRow("part of a name in the middle") << reg << newEntry << QStringList{"Text1=mran|Enter"} << QStringList{"Kamran Ali"};
        // Kamran Ali matches the text too but is discharged, so the purpose still keeps him out of
        // an editing search.
        QTest::newRow("a name part in any case")
            << reg << editing << QStringList{"Text1=ALI|Enter"} << QStringList{"Ali Raza", "Ahmed_Ali"};
        // Taken as an SQL wildcard, a lone % would match every name and list all six out-patients
        // instead of one.
        QTest::newRow("percent is a percent sign") << reg << editing << QStringList{"Text1=%|Enter"} << QStringList{"Sana 5%"};
        QTest::newRow("underscore is an underscore") << reg << editing << QStringList{"Text1=d_a|Enter"} << QStringList{"Ahmed_Ali"};
        QTest::newRow("an apostrophe is found") << reg << editing << QStringList{"Text1='sou|Enter"} << QStringList{"D'Souza"};
        // No Enter follows, so the typing itself must already have changed the list.
        QTest::newRow("address searches as it is typed") << reg << editing << QStringList{"Text3=gulberg"}
                                                         << QStringList{"Amina Bibi", "Zara Khan", "D'Souza", "Ahmed_Ali"};
        QTest::newRow("name and address") << reg << editing << QStringList{"Text3=gulberg", "Text1=z|Enter"} << QStringList{"Zara Khan", "D'Souza"};
        QTest::newRow("every filled box must match")
            << reg << editing << QStringList{"Text2=5550003", "Text3=gulberg", "Text1=z|Enter"} << QStringList{"D'Souza"};
        // No Enter is pressed in the name box, yet the Enter in Text4 must apply both boxes. Of
        // the three visits with 00012, Zara Khan's falls to the name.
        QTest::newRow("name and PR number both match")
            << reg << newEntry << QStringList{"Text1=ali", "Text4=00012|Enter"} << QStringList{"Kamran Ali", "Ali Raza"};
        QTest::newRow("contact takes effect with the next search")
            << reg << editing << QStringList{"Text2=0305|Enter", "Text4=2024|Enter"} << QStringList{"Zara Khan"};
        QTest::newRow("nothing matches") << reg << editing << QStringList{"Text1=Karachi|Enter"} << QStringList{};
        QTest::newRow("visit number on admissions") << adm << editing << QStringList{"Text6=7012|Enter"} << QStringList{"Kamran Ali"};
    }
    void listsWhatThePurposeAllows() {
        QFETCH(int, caller);
        QFETCH(int, mode);
        QFETCH(QStringList, typing);
        QFETCH(QStringList, names);
        reception::frmPSearch *f = openFinder(caller, mode);
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QString("Patient Search"));
        for (const QString &step : typing) {
            // "Text4=00012|Enter" gives box Text4 and text 00012. Only the first = separates, so
            // the text may hold another one, but it cannot hold a |, which starts the Enter mark.
            const QString box = step.section(u'=', 0, 0), text = step.section(u'=', 1).section(u'|', 0, 0);
            type(f, box, text);
            if (step.endsWith(QLatin1String("|Enter"))) pressEnter(f, box);
        }
        QCOMPARE(listed(f), names);
        QCOMPARE(ws->ui.messages.size(), 0);
    }

    void theGridShowsThePartsColumns() {
        reception::frmPSearch *f = openFinder(reception::SearchCallerRegistration, reception::SearchModeEditing);
        const frame::GridView *grid = results(f);
        QStringList headings;
        for (int c = 1; c < grid->Cols(); ++c) headings << grid->TextMatrix(0, c);
        QCOMPARE(headings, (QStringList{"SNO", "MSNO", "PRNo", "PID", "PName", "Gender", "Address", "PContactNo", "DepName", "RgDate",
                                        "RTime", "Admit Status"}));
        QCOMPARE(grid->ColWidth(2), 0);  // MSNO hidden
        QCOMPARE(grid->ColWidth(0), 0);
        QVERIFY(grid->ColWidth(5) > grid->ColWidth(4));
        const int zara = rowOf(f, "Zara Khan");
        QVERIFY(zara > 0);
        QCOMPARE(grid->TextMatrix(zara, 3), QString("202401-00012"));
        QCOMPARE(grid->TextMatrix(zara, 12), QString("OPD"));
        // The visit number box belongs to admissions.
        QVERIFY(!child<QLineEdit>(f, "Text6")->isEnabled());
        QCOMPARE(child<QLineEdit>(f, "Text4")->toolTip(), QString("Press \"Enter\" after typing."));
        // The first finder is still open at this point; cleanup() closes both. Column 12, which
        // read OPD for state 0, must read Discharged for 2 and Admitted for 1.
        reception::frmPSearch *a = openFinder(reception::SearchCallerAdmission, reception::SearchModeEditing);
        QVERIFY(child<QLineEdit>(a, "Text6")->isEnabled());
        QCOMPARE(results(a)->TextMatrix(rowOf(a, "Kamran Ali"), 12), QString("Discharged"));
        QCOMPARE(results(a)->TextMatrix(rowOf(a, "Bilal Ahmed"), 12), QString("Admitted"));
    }

    // The newest 50 while the Name box is empty, whatever else is typed; every match once a
    // name is typed.
    // The columns whose values have a known longest form (a PR number, a date, the admission
    // status) show it whole, and their headings too, in the shown window at the program's size.
    void longestFormsShowWhole() {
        reception::frmPSearch *f = openFinder(reception::SearchCallerAdmission, reception::SearchModeEditing);
        const frame::GridView *grid = results(f);
        QVERIFY(grid->isVisible());
        QVERIFY(grid->Rows() > 2);
        // Measuring the longest form as well as the seeded values means that a width which happens
        // to suit these two visits is not enough. "Discharged" is the longest of the three states
        // the grid shows.
        const QList<std::pair<int, QString>> columns{{3, reception::longestPrNumber()}, {10, "8888-88-88"}, {12, "Discharged"}};
        QStringList cut;
        for (const auto &[col, longest] : columns) {
            cut << testsupport::cutHeading(grid, col) << testsupport::cutInColumn(grid, col, longest);
            for (int row = 1; row < grid->Rows(); ++row) cut << testsupport::cutInColumn(grid, col, grid->TextMatrix(row, col));
        }
        // A text that fits comes back as an empty string. Once those are removed only cut texts
        // are left, and the failure message lists them one to a line.
        cut.removeAll(QString());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }

    void theNewest50OnlyWithoutAName_data() {
        QTest::addColumn<QStringList>("typing");
        QTest::addColumn<int>("rows");
        QTest::newRow("nothing typed") << QStringList{} << 50;
        QTest::newRow("PR number typed") << QStringList{"Text4=2022|Enter"} << 50;
        QTest::newRow("address typed") << QStringList{"Text3=Street"} << 50;
        QTest::newRow("name typed") << QStringList{"Text1=Many|Enter"} << 55;
        QTest::newRow("name typed, few") << QStringList{"Text1=Many 1|Enter"} << 11;  // 1, 10..19
    }
    void theNewest50OnlyWithoutAName() {
        QFETCH(QStringList, typing);
        QFETCH(int, rows);
        for (int k = 1; k <= 55; ++k) {
            // The remainder runs from 0 to 11, so the month stays within 1 to 12: k = 11 gives
            // December, k = 12 January.
            const QDate date(2022, 1 + k % 12, 1);
            const qint64 pid = conn().insertReturningKey("insert into Patients (PName, Gender, Address) values (?, 'Male', ?)",
                                                         {QStringLiteral("Many %1").arg(k), QStringLiteral("Street %1").arg(k)}, "PID");
            conn().execute("insert into PHistory (Mont, MSNO, PRNO, PID, RgDate, EID, DepID, admitted) values (?, ?, ?, ?, ?, 1, 1, 0)",
                           {reception::monthKey(date), 100 + k, reception::prNumber(date, 100 + k), pid, date});
        }
        reception::frmPSearch *f = openFinder(reception::SearchCallerRegistration, reception::SearchModeEditing);
        for (const QString &step : typing) {
            const QString box = step.section(u'=', 0, 0), text = step.section(u'=', 1).section(u'|', 0, 0);
            type(f, box, text);
            if (step.endsWith(QLatin1String("|Enter"))) pressEnter(f, box);
        }
        // The model hands over its rows in batches and Rows() knows just those fetched so far. All
        // must be fetched before counting, or the count would measure the batch and not the limit.
        frame::GridView *grid = results(f);
        while (grid->model()->canFetchMore({})) grid->model()->fetchMore({});
        QCOMPARE(grid->Rows() - 1, rows);
        // Newest first.
        QVERIFY(grid->TextMatrix(1, 1).toLongLong() > grid->TextMatrix(2, 1).toLongLong());
    }

    // A row chosen for a new entry: the registration screen starts a new visit with the
    // patient's details; for editing: it loads that visit. Chosen by the button, Enter in the
    // grid or a double click.
    void theChosenRowGoesBackToTheRegistrationScreen_data() {
        QTest::addColumn<QString>("button");  // on the registration screen
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("name");
        QTest::newRow("new entry, Insert") << "WanButton5" << "Insert" << "Kamran Ali";
        QTest::newRow("new entry, Enter in the grid") << "WanButton5" << "Enter" << "Zara Khan";
        QTest::newRow("editing, Insert") << "CmdSearch" << "Insert" << "Zara Khan";
        QTest::newRow("editing, double click") << "CmdSearch" << "double click" << "Amina Bibi";
    }
    void theChosenRowGoesBackToTheRegistrationScreen() {
        QFETCH(QString, button);
        QFETCH(QString, how);
        QFETCH(QString, name);
        auto *w = new reception::frmPatient;
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
        // Read before the finder opens, because a new entry must keep this number whatever row is
        // chosen; it is compared again after the choice and after saving.
        const QString newPrNo = child<QLineEdit>(w, "Text2")->text();
        click(w, button);
        // Handing back a row may delete the finder, which would leave a plain pointer dangling.
        // QPointer turns null instead, so the check after the choice accepts a finder that is gone
        // or merely hidden.
        QPointer<reception::frmPSearch> f = shownFinder();
        QVERIFY(f);
        QVERIFY(f->isModal());
        const int row = rowOf(f, name);
        QVERIFY(row > 0);
        frame::GridView *grid = results(f);
        grid->setRow(row);
        if (how == "Insert") {
            click(f, "WanButton1");
        } else if (how == "Enter") {
            QTest::keyClick(grid, Qt::Key_Return);
        } else {
            // The model has no heading row, so grid row 1 is model row 0. visualRect() answers in
            // viewport coordinates, and the viewport is what takes the mouse in a Qt item view, so
            // the clicks go there.
            const QRect cell = grid->visualRect(grid->model()->index(row - 1, 5));
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        }
        QVERIFY(!f || !f->isVisible());
        QCOMPARE(reception::frmPatient::shown(), w);  // no second registration screen
        QCOMPARE(child<QLineEdit>(w, "Text3")->text(), name);
        const qint64 pid = pidOf(name);
        QCOMPARE(child<QLineEdit>(w, "Text1")->text(), QString::number(pid));
        const QString prNo = conn().scalar("select PRNO from PHistory where PID = ?", {pid}).toString();
        if (button == "WanButton5") {
            // A new visit with the patient's details: the PR number of a new visit, saved as a new patient.
            QCOMPARE(child<QLineEdit>(w, "Text2")->text(), newPrNo);
            QCOMPARE(child<QLineEdit>(w, "Text7")->text(), conn().scalar("select Address from Patients where PID = ?", {pid}).toString());
            QCOMPARE(child<QLineEdit>(w, "Text19")->text(), QString("850"));  // the registration line and the consultant's fee
            click(w, "CmdSave");
            QCOMPARE(ws->ui.questions.last().text, QString("Do you want to save this record?"));
            // The seed put in one row of this name; the save must add another patient and not
            // reuse the first.
            QCOMPARE(conn().scalar("select count(*) from Patients where PName = ?", {name}).toInt(), 2);
            QCOMPARE(conn().scalar("select PRNO from PHistory order by SNO desc limit 1").toString(), newPrNo);
        } else {
            QCOMPARE(child<QLineEdit>(w, "Text2")->text(), prNo);
            // Today's visit can be corrected; an older one is read-only.
            QCOMPARE(child<QWidget>(w, "CmdSave")->isEnabled(), name == "Amina Bibi");
        }
    }

    // The admission desk's finder takes only a patient still admitted; a discharged row leaves it open.
    void aDischargedAdmissionIsIgnored() {
        reception::frmPSearch *f = openFinder(reception::SearchCallerAdmission, reception::SearchModeEditing);
        // Kamran Ali is in the admission desk's list, so it is the choice and not the listing that
        // must refuse him.
        results(f)->setRow(rowOf(f, "Kamran Ali"));
        click(f, "WanButton1");
        QVERIFY(f->isVisible());
        QCOMPARE(ws->ui.messages.size(), 0);
        // On the finder WanButton5 closes it; the button of the same name on the registration
        // screen opens one.
        click(f, "WanButton5");
        QVERIFY(!f->isVisible());
    }
};

QTEST_MAIN(TestPatientSearch)
#include "tst_patientsearch.moc"
