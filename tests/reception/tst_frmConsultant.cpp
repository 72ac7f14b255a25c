// The consultant's page driven as a consultant uses it: the day list by the user's consultant
// setting, the locks by rights and the chosen visit, the notes composed from the codes and
// lists with their exact line breaks, the save, the slip, and the laboratory screens opened
// for the chosen visit only.
#include <QTest>

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <memory>
#include <optional>

#include "frame/core/modules.h"
#include "frame/core/session.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/screen.h"
#include "frame/widgets/screenopen.h"
#include "platform/db/connection.h"
#include "platform/report/preview.h"
#include "reception/consultantstore.h"
#include "reception/screens/frmConsultant.h"
#include "reception/visitsave.h"
#include "support/allmodules.h"
#include "support/savecontext.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/users.h"
#include "support/workstation.h"

using frame::Right;
using testsupport::child;
using testsupport::click;
using testsupport::type;

namespace {

// Asked for on each call, so no test keeps a reference from before the fresh database that init()
// sets up.
db::Connection &conn() { return db::mainConnection(); }

// The default for openPage(). The locks rows take single rights from it, to show which controls
// each one frees.
const QList<Right> AllConsultation{Right::ConsultationView,    Right::ConsultationSave,          Right::ConsultationReport,
                                   Right::ConsultationHistory, Right::ConsultationLabProposals,  Right::ConsultationLabRecord,
                                   Right::ConsultationLabPrescription};
// The final digit of each number matches the MSNO that seed() gives the visit, 101 for this one,
// and from that comes its time of day.
const QString Today1 = QStringLiteral("202403-00001");  // Amina, Dr Rahim, Medicine
const QString Today2 = QStringLiteral("202403-00002");  // Bilal, Dr Saba, Surgery
const QString Today3 = QStringLiteral("202403-00003");  // Chand, Dr Rahim, Medicine
const QString Earlier = QStringLiteral("202403-00000"); // the day before

// Patients and staff are inserted without keys, while the visits below name them by number. This
// relies on the keys being handed out from 1 in insert order: Dr Saba is EID 2, Chand Bibi PID 3.
// A row added in front of the others would shift them all.
void seed() {
    conn().execute("insert into Departments (DepID, DepName) values (1, 'Medicine'), (2, 'Surgery')");
    // The tag, degree, PMDC and location differ between the two, so theSlip() can tell whose block
    // was printed.
    conn().execute("insert into Staff (EmpName, isConsultant, DepID, profTag, Degree, PMDC, DLoc) values "
                   "('Dr Rahim', 1, 1, 'Consultant Physician', 'MBBS, FCPS', 'PMDC 12345-P', 'Room 4'), "
                   "('Dr Saba', 1, 2, 'Surgeon', 'MBBS, FRCS', 'PMDC 777-P', 'Room 9')");
    conn().execute("insert into Patients (PName, Gender, Address) values ('Amina Bibi', 'Female', 'Mall Road'), "
                   "('Bilal Khan', 'Male', 'Canal Road'), ('Chand Bibi', 'Female', 'Jail Road'), ('Dawood', 'Male', 'Ferozpur Road')");
    const QDate day = testsupport::Workstation::defaultMoment().date();
    // The minute is msno - 90, so visit 102 is registered at 09:12, the time theSlip() expects. An
    // msno outside 90 to 149 would give an invalid time. Higher numbers are later, which fixes the
    // newest-first order of the day list.
    const auto visit = [](const QString &prNo, int msno, int pid, int eid, int dep, const QDate &date, const char *age) {
        // The values are bound in column order, MSNO before PRNO, unlike the order of the lambda's
        // parameters. The four note columns are left out, and stored() reads them as empty text
        // until a test fills them.
        conn().execute("insert into PHistory (Mont, MSNO, PRNO, PID, RgDate, RTime, EID, DepID, Age, admitted) "
                       "values ('Mar-2024', ?, ?, ?, ?, ?, ?, ?, ?, 0)",
                       {msno, prNo, pid, date, QTime(9, msno - 90), eid, dep, QString::fromLatin1(age)});
    };
    // Yesterday's visit also belongs to Dr Rahim, so the row listing only his visits fails if the
    // date is not filtered as well.
    visit(Earlier, 100, 4, 1, 1, day.addDays(-1), "60");
    visit(Today1, 101, 1, 1, 1, day, "34");
    visit(Today2, 102, 2, 2, 2, day, "41");
    visit(Today3, 103, 3, 1, 1, day, "27");
    // FV is there twice, so a lookup has to settle on one row: CHID 1 is the one expected.
    conn().execute("insert into HistoryCode (CHID, CODE, Description) values (1, 'FV', 'Fever for three days'), "
                   "(2, 'CG', 'Dry cough'), (3, 'FV', 'A second fever phrase')");
    // PCM is both a full code and the beginning of PCM2. A search for it must list both items, yet
    // take the name from the exact match.
    conn().execute("insert into Medicines (SNO, CODE, ItemName) values (1, 'PCM', 'Panadol 500mg'), (2, 'PCM2', 'Panadol Extra'), "
                   "(3, 'AMX', 'Amoxil 250mg')");
    // T3 goes in before T1, so insert order and alphabetical order differ and the combo's sorting
    // can be seen.
    conn().execute("insert into PrescTiming (SNO, CODE, Timings) values (1, 'T3', '1+1+1 after meals'), (2, 'T1', '0+0+1 at night')");
    // 'Drink boiled water' is repeated in Advices below, to show that the merged list offers it
    // once.
    conn().execute("insert into Preventions (SNO, CODE, Prevention) values (1, 'P1', 'Avoid cold drinks'), (2, 'P2', 'Drink boiled water')");
    conn().execute("insert into Advices (SNO, CODE, Advice) values (1, 'A1', 'Drink boiled water'), (2, 'A2', 'Rest for two days')");
    // The codes end in -S, so a code in the match list tells whether it came from Stock or from
    // Medicines.
    conn().execute("insert into Stock (Code, Name) values ('PCM-S', 'Paracetamol syrup'), ('AMX-S', 'Amoxil syrup')");
    // The only laboratory order. Today1 is thus the one visit for which WanButton4 can become
    // usable.
    conn().execute("insert into Lab (PRNO, dat) values (?, ?)", {Today1, day});
}

// What the double of a laboratory screen was opened with.
struct Opened {
    QString screen;
    // Parsed from the arguments given to the constructor: modal, front and tab are checked from
    // here.
    frame::OpenOptions options;
    // What LoadRecord received, kept apart from the options: the PR number and a flag.
    QVariantList arguments;
};
// Filled by the doubles and emptied by init(). It has to live outside them, as a double may be
// deleted before the test looks.
QList<Opened> opened;

// Stands in for both laboratory screens. The options arrive with construction and the record with
// LoadRecord, so the entry is written only at LoadRecord, when both are known. A screen that is
// built but never loaded leaves no entry.
class LabScreenDouble : public frame::Screen {
public:
    explicit LabScreenDouble(const QString &name, const QVariantList &args)
        : Screen(name, name), m_options(frame::OpenOptions::from(args)) {}
    void LoadRecord(const QVariantList &arguments) override { opened.append({objectName(), m_options, arguments}); }

private:
    frame::OpenOptions m_options;
};

// Grid row 0 is the header, so the list starts at row 1 and entry k of the result is grid row k +
// 1. A grid with only its header gives an empty list.
QStringList column(frame::FlexGrid *grid, int col) {
    QStringList out;
    for (int r = 1; r < grid->Rows(); ++r) out << grid->TextMatrix(r, col);
    return out;
}

// Expects bare line feeds, as toPlainText() returns them; text already in CR LF would end up with
// a doubled carriage return. The parameter is a copy, so the caller's text stays as it was.
QString crlf(QString text) { return text.replace(QStringLiteral("\n"), QStringLiteral("\r\n")); }

// The note boxes' text as the page stores it.
QString noteOf(QWidget *w, const char *box) { return crlf(child<QPlainTextEdit>(w, box)->toPlainText()); }

// Joins the four notes with bars in the order History, Medicine, Advice, Tests. A visit with
// nothing but a history 'x' reads "x|||", and a visit that is gone reads "none", so a deleted row
// cannot be mistaken for an empty one.
QString stored(const QString &prNo) {
    db::Result r = conn().query("select History, Medicine, Advice, Tests from PHistory where PRNO = ?", {prNo});
    if (!r.next()) return QStringLiteral("none");
    QStringList parts;
    for (int k = 0; k < 4; ++k) parts << r.value(k).toString();
    return parts.join(u'|');
}

}  // namespace

// Qt Test runs init() and cleanup() around every data row, so each row has its own database,
// workstation and page. The page is a local of the test function and is destroyed before cleanup()
// takes the workstation away.
class TestFrmConsultant : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> ws;

    // Opens the page as user 7. The user row must exist before SeePat can be updated, and both the
    // setting and the rights are in place before the page is built, as the tests expect them to
    // show from the first moment.
    std::unique_ptr<reception::frmConsultant> openPage(const QString &seePat = QStringLiteral("0      All"),
                                                       const QList<Right> &rights = AllConsultation) {
        testsupport::seedUser(7, "doctor", rights);
        conn().execute("update Users set SeePat = ? where UID = 7", {seePat});
        ws->actAs(7, rights);
        auto page = std::make_unique<reception::frmConsultant>();
        page->show();
        return page;
    }
    static frame::FlexGrid *dayList(QWidget *w) { return child<frame::FlexGrid>(w, "MSP"); }
    // Chooses the day-list row with that PR number, as a click on it does.
    static void choose(QWidget *w, const QString &prNo) {
        // Two ways of counting meet here: the grid's own rows count the header as 0, while
        // setCurrentCell() and cellClicked() start at the first data row. With all three visits
        // listed, Today1 has index 2, grid row 3 and cell row 2.
        frame::FlexGrid *grid = dayList(w);
        const int row = column(grid, 6).indexOf(prNo) + 1;
        // A number that is not listed has index -1 and so row 0, which fails here. QVERIFY returns
        // from this helper only: the failure is recorded, but the calling test runs on.
        QVERIFY(row >= 1);
        grid->setCurrentCell(row - 1, 1);
        // Emitted directly, so it reaches the page even while the grid is disabled. The lock test
        // depends on this: the page itself has to ignore the choice.
        emit grid->cellClicked(row - 1, 1);
    }
    // Closes the doubles of both names, whichever button opened them, and frees them at once.
    static void closeLabScreens() {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->objectName() == "frmTestRep" || top->objectName() == "frmLabExtra") {
                top->close();
                top->deleteLater();
            }
        // deleteLater() only posts an event, and no event loop runs between the steps of a test.
        // Sending the deferred deletes by hand keeps old windows from being found again among the
        // top-level widgets.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Looked up as a plain QWidget, so the same call serves line edits and combo boxes.
    static void enter(QWidget *w, const char *name) { QTest::keyClick(child<QWidget>(w, name), Qt::Key_Return); }

private slots:
    void initTestCase() {
        testsupport::registerAllScreens();  // before the doubles, which it would replace
        for (const char *name : {"frmTestRep", "frmLabExtra"}) {
            const QString screen = QString::fromLatin1(name);
            // The factory outlives this loop, so it holds its own copy of the name instead of a
            // reference to the loop variable.
            frame::Modules::instance().addScreen(screen, [screen](const QVariantList &args) -> QWidget * {
                return new LabScreenDouble(screen, args);
            });
        }
    }
    void init() {
        // The database comes first: seed() inserts fixed keys and counts on fresh numbering, so it
        // needs empty tables.
        testdb::fresh();
        ws.emplace(QStringLiteral("DESK-A"));
        seed();
        opened.clear();
    }
    void cleanup() { ws.reset(); }

    void dayList_data() {
        QTest::addColumn<QString>("seePat");
        QTest::addColumn<int>("daysBack");
        QTest::addColumn<QStringList>("listed");  // PR numbers, top to bottom
        QTest::newRow("None lists nobody") << "-1      None" << 0 << QStringList{};
        QTest::newRow("None, five blanks") << "-1     None" << 0 << QStringList{};
        QTest::newRow("All: every visit, newest first") << "0      All" << 0 << QStringList{Today3, Today2, Today1};
        // The text after the name must not disturb the choice. The leading 1 is also Dr Rahim's
        // EID from seed().
        QTest::newRow("a consultant: only his") << "1      Dr Rahim      500" << 0 << QStringList{Today3, Today1};
        QTest::newRow("the other consultant") << "2      Dr Saba" << 0 << QStringList{Today2};
        QTest::newRow("another day") << "0      All" << 1 << QStringList{Earlier};
    }
    void dayList() {
        QFETCH(QString, seePat);
        QFETCH(int, daysBack);
        QFETCH(QStringList, listed);
        auto w = openPage(seePat);
        auto *combo = child<QComboBox>(w.get(), "Combo3");
        QCOMPARE(combo->currentText(), seePat);
        // The setting decides whose patients are seen, so the combo must show it without letting
        // the user type another one.
        QTest::keyClicks(combo, "9");  // typing changes nothing
        QCOMPARE(combo->currentText(), seePat);
        // Only the date is changed and no button is pressed: the page has to reload the list by
        // itself. With 0 days back, the list checked is the one loaded at opening.
        if (daysBack) child<QDateEdit>(w.get(), "DTP")->setDate(ws->defaultMoment().date().addDays(-daysBack));
        frame::FlexGrid *grid = dayList(w.get());
        QCOMPARE(column(grid, 6), listed);
        QCOMPARE(child<QLabel>(w.get(), "Label3")->text(), QStringLiteral("TOTAL : ") + QString::number(listed.size()));
        QCOMPARE(child<QLabel>(w.get(), "Label4")->text(), QString());
        QStringList header;
        // Starts at column 1, as column 0 carries no heading that this test checks.
        for (int c = 1; c < grid->Cols(); ++c) header << grid->TextMatrix(0, c);
        QCOMPARE(header, (QStringList{"Patient Name", "Gender", "Age", "OPD", "Doctor", "PRNO", "SNO", "EID"}));
        // SNO and EID stay in the grid as columns of no width: out of the user's sight, but still
        // there in the header.
        QCOMPARE(grid->ColWidth(7), 0);
        QCOMPARE(grid->ColWidth(8), 0);
        // Only the Dr Rahim row lists two visits, so the names are checked there alone, in the
        // same newest-first order as the numbers.
        if (listed.size() == 2) QCOMPARE(column(grid, 1), (QStringList{"Chand Bibi", "Amina Bibi"}));
    }

    void choosingAVisitShowsThePatientLineAndNotes() {
        // Written before the page opens. Medicine is left unset, to show that a missing note
        // appears as an empty box and does not keep anything from another field.
        conn().execute("update PHistory set History = 'Old history', Advice = 'Old advice' where PRNO = ?", {Today2});
        auto w = openPage();
        choose(w.get(), Today2);
        QCOMPARE(child<QLabel>(w.get(), "Label4")->text(),
                 QStringLiteral("PRNO : 202403-00002    Patient Name : Bilal Khan   OPD : Surgery"));
        QCOMPARE(noteOf(w.get(), "Text3"), QString("Old history"));
        QCOMPARE(noteOf(w.get(), "Text6"), QString());
        QCOMPARE(noteOf(w.get(), "Text7"), QString("Old advice"));
        // A reload forgets the choice: no patient line, the notes locked.
        click(w.get(), "WanButton11");
        QCOMPARE(child<QLabel>(w.get(), "Label4")->text(), QString());
        // Read-only again although the user holds the history right: the lock depends on the
        // chosen visit as well as on the right.
        QVERIFY(child<QPlainTextEdit>(w.get(), "Text3")->isReadOnly());
    }

    void locks_data() {
        QTest::addColumn<QList<Right>>("rights");
        QTest::addColumn<QString>("prNo");  // chosen; empty: none
        QTest::addColumn<QString>("usable");
        const QList<Right> view{Right::ConsultationView};
        // Each mark covers a whole group: + when every control in it is usable, - when none is.
        // The words must stand in the order in which locks() builds its state line.
        QTest::newRow("every right, nobody chosen") << AllConsultation << QString() << "history- proposals- prescription- record- tests-";
        QTest::newRow("every right, a visit with an order") << AllConsultation << Today1 << "history+ proposals+ prescription+ record+ tests+";
        QTest::newRow("every right, no order") << AllConsultation << Today2 << "history+ proposals+ prescription+ record+ tests-";
        QTest::newRow("history only") << (view + QList<Right>{Right::ConsultationHistory}) << Today1
                                      << "history+ proposals- prescription- record- tests-";
        // Today1 does have an order, yet tests stays locked: the order alone does not free
        // WanButton4 without the record right.
        QTest::newRow("lab proposals only") << (view + QList<Right>{Right::ConsultationLabProposals}) << Today1
                                            << "history- proposals+ prescription- record- tests-";
        QTest::newRow("prescription only") << (view + QList<Right>{Right::ConsultationLabPrescription}) << Today1
                                           << "history- proposals- prescription+ record- tests-";
        QTest::newRow("lab record, an order") << (view + QList<Right>{Right::ConsultationLabRecord}) << Today1
                                              << "history- proposals- prescription- record+ tests+";
        // The counterpart of the row above: the same right, but a visit with no row in Lab, so the
        // five record buttons open and WanButton4 does not.
        QTest::newRow("lab record, no order") << (view + QList<Right>{Right::ConsultationLabRecord}) << Today3
                                              << "history- proposals- prescription- record+ tests-";
    }
    void locks() {
        QFETCH(QList<Right>, rights);
        QFETCH(QString, prNo);
        QFETCH(QString, usable);
        auto w = openPage(QStringLiteral("0      All"), rights);
        if (!prNo.isEmpty()) choose(w.get(), prNo);
        // The text boxes are locked by read-only and may still be enabled, so isEnabled() would
        // call them usable. Buttons and combos have no such state and are judged by isEnabled().
        const auto editable = [&](const char *name) {
            QWidget *c = child<QWidget>(w.get(), name);
            if (auto *line = qobject_cast<QLineEdit *>(c)) return !line->isReadOnly();
            if (auto *plain = qobject_cast<QPlainTextEdit *>(c)) return !plain->isReadOnly();
            return c->isEnabled();
        };
        // Every control of a group agrees, or the group shows as "?".
        const auto group = [&](const char *label, std::initializer_list<const char *> names) {
            int on = 0;
            for (const char *n : names) on += editable(n) ? 1 : 0;
            // If just one of the three history boxes were usable, on would be 1 and the mark "?".
            // No row expects that, so a half-locked group fails.
            const char *mark = on == 0 ? "-" : on == int(names.size()) ? "+" : "?";
            return QString::fromLatin1(label) + QString::fromLatin1(mark);
        };
        const QString state = QStringList{group("history", {"Text1", "Text2", "Text3"}), group("proposals", {"Text8"}),
                                          group("prescription", {"Text4", "Text5", "Text6", "Text7", "Combo1", "Combo2"}),
                                          group("record", {"WanButton6", "WanButton7", "WanButton8", "WanButton9", "WanButton10"}),
                                          group("tests", {"WanButton4"})}
                                  .join(u' ');
        QCOMPARE(state, usable);
        // Save and report follow the rights alone: they are enabled even in the row where nobody
        // is chosen.
        QCOMPARE(child<QPushButton>(w.get(), "WanButton1")->isEnabled(), rights.contains(Right::ConsultationSave));
        QCOMPARE(child<QPushButton>(w.get(), "WanButton2")->isEnabled(), rights.contains(Right::ConsultationReport));
    }

    void aDayWithoutVisitsLocksEveryNote() {
        auto w = openPage();
        // A date with no seeded visit. The user holds every right here, so only the missing visit
        // can be what locks the controls.
        child<QDateEdit>(w.get(), "DTP")->setDate(QDate(2020, 1, 1));
        QCOMPARE(child<QLabel>(w.get(), "Label3")->text(), QString("TOTAL : 0"));
        for (const char *box : {"Text1", "Text2", "Text4", "Text5"}) QVERIFY2(child<QLineEdit>(w.get(), box)->isReadOnly(), box);
        for (const char *box : {"Text3", "Text6", "Text7", "Text8"}) QVERIFY2(child<QPlainTextEdit>(w.get(), box)->isReadOnly(), box);
        for (const char *c : {"Combo1", "Combo2", "WanButton4", "WanButton6", "WanButton10"}) QVERIFY2(!child<QWidget>(w.get(), c)->isEnabled(), c);
    }

    void composingTheNotes() {
        auto w = openPage();
        choose(w.get(), Today1);
        QWidget *p = w.get();
        // History: the first row of the code; an unknown code gives a blank detail.
        type(p, "Text1", " fv ");
        // The blanks around the code and its lower case are ignored, so " fv " finds FV.
        enter(p, "Text1");
        QCOMPARE(child<QLineEdit>(p, "Text2")->text(), QString("Fever for three days"));
        // Enter here moves the detail into Text3, followed by an empty line, and clears the code
        // box for the next entry.
        enter(p, "Text2");
        type(p, "Text1", "XX");
        enter(p, "Text1");
        QCOMPARE(child<QLineEdit>(p, "Text2")->text(), QString());
        type(p, "Text2", "Since Monday");
        enter(p, "Text2");
        // Both entries end in two line breaks, the last one too, so a later entry begins after an
        // empty line.
        QCOMPARE(noteOf(p, "Text3"), QString("Fever for three days\r\n\r\nSince Monday\r\n\r\n"));
        QCOMPARE(child<QLineEdit>(p, "Text1")->text(), QString());

        // Prescription: the list of matches, picked with Enter; the timing appended.
        type(p, "Text4", "pcm");
        enter(p, "Text4");
        auto *found = child<frame::FlexGrid>(p, "MSPr");
        QVERIFY(found->isVisible());
        QCOMPARE(column(found, 2), (QStringList{"PCM", "PCM2"}));
        QCOMPARE(child<QLineEdit>(p, "Text5")->text(), QString("Panadol 500mg"));  // exact code
        // Second data row, PCM2. Text5 already holds the name for the exact code PCM, so the
        // checks below show that the picked row replaces both code and name.
        found->setCurrentCell(1, 3);
        QTest::keyClick(found, Qt::Key_Return);
        QVERIFY(!found->isVisible());
        QCOMPARE(child<QLineEdit>(p, "Text4")->text(), QString("PCM2"));
        QCOMPARE(child<QLineEdit>(p, "Text5")->text(), QString("Panadol Extra"));
        auto *timing = child<QComboBox>(p, "Combo1");
        QCOMPARE(timing->itemText(0), QString("0+0+1 at night"));  // alphabetical
        // In the sorted list this is '1+1+1 after meals'.
        timing->setCurrentIndex(1);
        // Enter in the timing box completes the line: name, blanks, the timing in brackets and a
        // line break. The code is not part of it.
        enter(p, "Combo1");
        // A second line, Escape closing the list on the way.
        type(p, "Text4", "AMX");
        enter(p, "Text4");
        // Escape only hides the list. The name found by the exact code stays in Text5 and goes
        // into the second line.
        QTest::keyClick(found, Qt::Key_Escape);
        QVERIFY(!found->isVisible());
        QCOMPARE(child<QLineEdit>(p, "Text5")->text(), QString("Amoxil 250mg"));
        timing->setCurrentIndex(0);
        enter(p, "Combo1");
        QCOMPARE(noteOf(p, "Text6"), QString("Panadol Extra       ( 1+1+1 after meals )\r\nAmoxil 250mg       ( 0+0+1 at night )\r\n"));
        QCOMPARE(child<QLineEdit>(p, "Text4")->text(), QString());
        QCOMPARE(child<QLineEdit>(p, "Text5")->text(), QString());

        // Advice: both lists once each, a phrase in both offered once.
        auto *advice = child<QComboBox>(p, "Combo2");
        QStringList phrases;
        for (int k = 0; k < advice->count(); ++k) phrases << advice->itemText(k);
        QCOMPARE(phrases, (QStringList{"Avoid cold drinks", "Drink boiled water", "Rest for two days"}));
        advice->setCurrentIndex(1);
        enter(p, "Combo2");
        advice->setCurrentIndex(2);
        enter(p, "Combo2");
        QCOMPARE(noteOf(p, "Text7"), QString("Drink boiled water\r\nRest for two days\r\n"));

        click(p, "WanButton1");
        QCOMPARE(ws->ui.lastMessage(), QString("Saved Successfully"));
        QCOMPARE(ws->ui.messages.last().title, QString("Saved"));
        QCOMPARE(ws->ui.messages.last().icon, ui::Icon::Information);
        // The text ends with a bar because Text8 was never filled, so Tests is empty.
        QCOMPARE(stored(Today1), QString("Fever for three days\r\n\r\nSince Monday\r\n\r\n|"
                                         "Panadol Extra       ( 1+1+1 after meals )\r\nAmoxil 250mg       ( 0+0+1 at night )\r\n|"
                                         "Drink boiled water\r\nRest for two days\r\n|"));
    }

    void theDayListStaysLockedUntilSaved_data() {
        QTest::addColumn<QString>("entryBox");  // the box whose Enter composes an entry
        QTest::newRow("history") << "Text2";
        QTest::newRow("prescription") << "Combo1";
        QTest::newRow("advice") << "Combo2";
    }
    void theDayListStaysLockedUntilSaved() {
        QFETCH(QString, entryBox);
        auto w = openPage();
        frame::FlexGrid *grid = dayList(w.get());
        // Nothing is typed before Enter: pressing it in the entry box is enough to lock the list.
        // A failed check in here leaves only the lambda, not the test.
        const auto compose = [&] {
            choose(w.get(), Today1);
            QVERIFY(grid->isEnabled());
            QTest::keyClick(child<QWidget>(w.get(), entryBox), Qt::Key_Return);
            QVERIFY(!grid->isEnabled());
        };
        // A clear keeps the lock (and the patient line); the save lifts it.
        compose();
        click(w.get(), "WanButton3");
        QVERIFY(!grid->isEnabled());
        click(w.get(), "WanButton1");
        QCOMPARE(ws->ui.lastMessage(), QString("Saved Successfully"));
        QVERIFY(grid->isEnabled());
        // A reload keeps it too; no other visit can be chosen, and with no patient line the
        // save does nothing.
        ws->ui.clear();
        // The messages were cleared just before, so an empty list further down proves that the
        // second press of save reported nothing.
        compose();
        click(w.get(), "WanButton11");
        QVERIFY(!grid->isEnabled());
        // The click signal gets through the disabled grid, so the empty patient line shows that
        // the page refused the choice.
        choose(w.get(), Today2);
        QCOMPARE(child<QLabel>(w.get(), "Label4")->text(), QString());
        click(w.get(), "WanButton1");
        QVERIFY(ws->ui.messages.isEmpty());
        QVERIFY(!grid->isEnabled());
    }

    void save_data() {
        QTest::addColumn<QStringList>("typed");  // Text3, Text6, Text7, Text8
        QTest::addColumn<QString>("expected");   // History|Medicine|Advice|Tests
        // Empty fields are not all treated alike: History and Medicine are written as empty, while
        // blank Advice and Tests, even two spaces, leave the stored text alone. The result is
        // "||Stored advice|Stored tests".
        QTest::newRow("history and prescription emptied, blank advice and tests kept")
            << QStringList{"", "", "  ", ""} << "||Stored advice|Stored tests";
        QTest::newRow("every note written, lines in CR LF")
            << QStringList{"Pain\nin back", "Brufen", "Rest", "CBC\nESR"} << "Pain\r\nin back|Brufen|Rest|CBC\r\nESR";
        QTest::newRow("an apostrophe") << QStringList{"Patient's mother says", "O'Brien's drops", "Don't lift", "Ca'"}
                                       << "Patient's mother says|O'Brien's drops|Don't lift|Ca'";
        // Quotes, comment marks and wildcards must come back unchanged. None of the texts contains
        // a bar, which would blur the fields that stored() joins.
        QTest::newRow("statement text stays text")
            << QStringList{"x'; drop table PHistory; --", "a\" or 1=1", "'); delete from Patients; --", "%_\\"}
            << "x'; drop table PHistory; --|a\" or 1=1|'); delete from Patients; --|%_\\";
    }
    void save() {
        QFETCH(QStringList, typed);
        QFETCH(QString, expected);
        // No where clause: every visit starts with the same notes, so the check on Today1 after
        // the save shows that only the chosen visit was written.
        conn().execute("update PHistory set History = 'Stored history', Medicine = 'Stored medicine', Advice = 'Stored advice', "
                       "Tests = 'Stored tests'");
        auto w = openPage();
        choose(w.get(), Today2);
        const char *boxes[] = {"Text3", "Text6", "Text7", "Text8"};
        // Set directly and not composed with Enter, so each box holds exactly the text of its row.
        for (int k = 0; k < 4; ++k) child<QPlainTextEdit>(w.get(), boxes[k])->setPlainText(typed.at(k));
        click(w.get(), "WanButton1");
        QCOMPARE(ws->ui.lastMessage(), QString("Saved Successfully"));
        QCOMPARE(stored(Today2), expected);
        QCOMPARE(stored(Today1), QString("Stored history|Stored medicine|Stored advice|Stored tests"));
        QCOMPARE(conn().scalar("select count(*) from Patients").toInt(), 4);
        // Chosen again, the page shows what it saved.
        choose(w.get(), Today1);
        // Today1 was chosen in between, so the notes must be loaded again and are not simply what
        // was still in the boxes.
        choose(w.get(), Today2);
        // Rows that stored an empty history are skipped; for the rest, section 0 is the part
        // before the first bar.
        if (!expected.startsWith(u'|')) QCOMPARE(noteOf(w.get(), "Text3"), expected.section(u'|', 0, 0));
    }

    // Another desk wrote the chosen visit between this page's choice and its save: a note the
    // other consultant saved is not written back empty, a visit the reception deleted is not
    // reported saved. The page says so and shows what is stored; the list is free again.
    void aSaveOverAnotherDesksWriteIsRefused_data() {
        QTest::addColumn<QString>("prNo");
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("expected");   // History|Medicine|Advice|Tests after the refusal
        QTest::addColumn<QStringList>("listed");  // the day list after it
        // The message speaks of Prescription where the column is called Medicine. Only fields that
        // the other desk really changed are named, so Advice and Tests do not appear.
        QTest::newRow("another page saved history and prescription")
            << Today1 << "notes"
            << "Visit 202403-00001 was changed at another desk since it was shown (History, Prescription). "
               "It is shown as stored now: repeat the changes."
            << "Cough for a week\r\n\r\n|Syrup Y       ( 1+0+1 )\r\n||" << QStringList{Today3, Today2, Today1};
        QTest::newRow("the reception deleted the visit")
            << Today2 << "deleted" << "Visit 202403-00002 was deleted at another desk since it was shown. Nothing was saved."
            << "none" << QStringList{Today3, Today1};
    }
    void aSaveOverAnotherDesksWriteIsRefused() {
        QFETCH(QString, prNo);
        QFETCH(QString, meanwhile);
        QFETCH(QString, message);
        QFETCH(QString, expected);
        QFETCH(QStringList, listed);
        auto w = openPage();
        QWidget *p = w.get();
        choose(p, prNo);
        {
            // A second connection plays the other desk. It lives only in this block, so it is gone
            // before the page tries its own save.
            db::Connection other(QStringLiteral("desk2"));
            testdb::open(other);
            if (meanwhile == "notes") {
                // The other desk reads the visit itself just before writing, so its save passes
                // the check for changes that the page's older read will fail.
                const frame::RecordRead read = frame::RecordRead::of(reception::ConsultantStore::notesRecord(prNo), other);
                QVERIFY(!reception::ConsultantStore(other).saveNotes(
                    prNo, {"Cough for a week\r\n\r\n", "Syrup Y       ( 1+0+1 )\r\n", "", ""}, read));
            } else {
                db::Result visit = other.query("select PID, SNO from PHistory where PRNO = ?", {prNo});
                QVERIFY(visit.next());
                // Takes the visit's own PID and SNO from the database, so the delete is aimed at
                // the row that the page has on show.
                const reception::SavedVisit saved{visit.value(0).toLongLong(), visit.value(1).toLongLong(), prNo, {}};
                // Done as user 8 at DESK-B, while the page belongs to user 7 at DESK-A. An empty
                // result means success, as with the save above.
                QVERIFY(!reception::deleteVisit(saved, testsupport::saveContext(8, "DESK-B", ws->defaultMoment()), other));
            }
        }
        // An unsaved change in a field the other desk did not touch. It is refused with the rest
        // and must be typed again.
        QTest::keyClicks(child<QPlainTextEdit>(p, "Text8"), "CBC");
        enter(p, "Combo2");  // an advice phrase composed: the list locked
        click(p, "WanButton1");
        QCOMPARE(ws->ui.lastMessage(), message);
        QCOMPARE(ws->ui.messages.last().icon, ui::Icon::Critical);
        QCOMPARE(stored(prNo), expected);
        QCOMPARE(column(dayList(p), 6), listed);
        QVERIFY(dayList(p)->isEnabled());
        // With the visit deleted there is nothing to show, so the patient line and all four boxes
        // are empty and the test ends here.
        if (meanwhile != "notes") {
            QCOMPARE(child<QLabel>(p, "Label4")->text(), QString());
            for (const char *box : {"Text3", "Text6", "Text7", "Text8"}) QVERIFY2(noteOf(p, box).isEmpty(), box);
            return;
        }
        // Shown as stored; the proposal typed again is saved beside the other desk's notes.
        QCOMPARE(noteOf(p, "Text3"), QString("Cough for a week\r\n\r\n"));
        QCOMPARE(noteOf(p, "Text6"), QString("Syrup Y       ( 1+0+1 )\r\n"));
        QCOMPARE(noteOf(p, "Text7"), QString());
        QCOMPARE(noteOf(p, "Text8"), QString());
        QTest::keyClicks(child<QPlainTextEdit>(p, "Text8"), "CBC");
        click(p, "WanButton1");
        QCOMPARE(ws->ui.lastMessage(), QString("Saved Successfully"));
        // The save writes CBC and keeps the other desk's history and prescription, because the
        // page had reloaded them before this attempt.
        QCOMPARE(stored(prNo), QString("Cough for a week\r\n\r\n|Syrup Y       ( 1+0+1 )\r\n||CBC"));
        // Its own save is no change of another desk: the next save goes through too.
        child<QPlainTextEdit>(p, "Text8")->appendPlainText("ESR");
        // The page was not reloaded by the user in between. It must count the notes it has just
        // stored as its last read, or it would take its own save for a change from elsewhere.
        click(p, "WanButton1");
        QCOMPARE(ws->ui.lastMessage(), QString("Saved Successfully"));
        QCOMPARE(stored(prNo), QString("Cough for a week\r\n\r\n|Syrup Y       ( 1+0+1 )\r\n||CBC\r\nESR"));
    }

    void prescriptionSource_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("listed");  // codes in MSPr
        QTest::addColumn<QString>("name");         // Text5
        // Two tables are at work: the matches come from Stock, so PCM-S is listed, while the name
        // for the exact code PCM still comes from Medicines.
        QTest::newRow("pharmacy items, name from the list") << "1" << "PCM" << QStringList{"PCM-S"} << "Panadol 500mg";
        // 'amoxil' matches part of an item name in Stock, whatever the case. It is not a code, so
        // Text5 stays empty.
        QTest::newRow("pharmacy items by name") << "1" << "amoxil" << QStringList{"AMX-S"} << "";
        QTest::newRow("the list") << "0" << "PCM" << QStringList{"PCM", "PCM2"} << "Panadol 500mg";
        QTest::newRow("the list by name") << "" << "Pana" << QStringList{"PCM", "PCM2"} << "";
        // Taken as a wildcard, it would match every item; as a plain character it matches none,
        // and the list stays hidden.
        QTest::newRow("a percent sign is a percent sign") << "0" << "%" << QStringList{} << "";
    }
    void prescriptionSource() {
        QFETCH(QString, source);
        QFETCH(QString, typed);
        QFETCH(QStringList, listed);
        QFETCH(QString, name);
        auto w = openPage();
        // Changed after the page was opened, so the page has to read the setting when it searches
        // and not when it is built.
        frame::session().prescriptionSource = source;
        choose(w.get(), Today1);
        type(w.get(), "Text4", typed);
        enter(w.get(), "Text4");
        auto *found = child<frame::FlexGrid>(w.get(), "MSPr");
        QCOMPARE(found->isVisible(), !listed.isEmpty());
        if (!listed.isEmpty()) QCOMPARE(column(found, 2), listed);
        QCOMPARE(child<QLineEdit>(w.get(), "Text5")->text(), name);
    }

    void theSlip_data() {
        QTest::addColumn<QVariant>("chk");
        QTest::addColumn<QString>("block");  // Label4/Label2/Label3/Label10/Label11
        QTest::addColumn<bool>("framed");
        // The block follows the visit's EID, 2 for Bilal Khan, and not the user who prints the
        // slip.
        QTest::newRow("switch on: the visit's consultant") << QVariant(1) << "Dr Saba/Surgeon/MBBS, FRCS/PMDC 777-P/Room 9" << true;
        // Five empty texts joined with slashes leave just the four slashes.
        QTest::newRow("switch off: hidden") << QVariant(0) << "////" << false;
        // Null is a third state beside 1 and 0: the texts are empty as with 0, but the frames are
        // still drawn.
        QTest::newRow("switch unset: neither filled nor hidden") << QVariant() << "////" << true;
    }
    void theSlip() {
        QFETCH(QVariant, chk);
        QFETCH(QString, block);
        QFETCH(bool, framed);
        // seed() does not insert this row, so it must already be there when the test starts;
        // otherwise the update would change nothing.
        conn().execute("update Info set CHK = ? where SNO = 5", {chk});
        conn().execute("update PHistory set History = 'Fever', Medicine = 'Brufen' where PRNO = ?", {Today2});
        // Preview windows are found by report name and can outlast a data row, so one left from
        // the row before would spoil the check that nothing was printed.
        report::hidePreview(QStringLiteral("rptParchi1"));
        auto w = openPage();
        click(w.get(), "WanButton2");  // nothing chosen: nothing printed
        report::PreviewWindow *shown = report::previewWindow(QStringLiteral("rptParchi1"));
        QVERIFY(!shown || !shown->isVisible());
        choose(w.get(), Today2);
        click(w.get(), "WanButton2");
        // Looked up again, since the first answer may have been null when no preview existed yet.
        shown = report::previewWindow(QStringLiteral("rptParchi1"));
        QVERIFY(shown && shown->isVisible());
        const report::Document doc = shown->document();
        QCOMPARE(doc.texts("LbPhNo"), QStringList{Today2});
        // The seeded minute, 102 - 90 = 12, together with the workstation's default date.
        QCOMPARE(doc.texts("LbDate"), QStringList{"05-Mar-2024  09:12:00"});
        QCOMPARE(doc.texts("Text1"), QStringList{"Fever"});
        QCOMPARE(doc.texts("Text2"), QStringList{"Brufen"});
        const auto text = [&](const char *c) { return doc.texts(QString::fromLatin1(c)).join(u'|'); };
        QCOMPARE(QStringList({text("Label4"), text("Label2"), text("Label3"), text("Label10"), text("Label11")}).join(u'/'), block);
        // Each frame appears once or not at all, which tells a hidden block from one that is
        // merely empty.
        for (const char *frame : {"Shape2", "Line32", "Shape7"}) QCOMPARE(doc.items(QString::fromLatin1(frame)).size(), framed ? 1 : 0);
    }

    void laboratoryScreensOpenForTheChosenVisitOnly() {
        auto w = openPage();
        choose(w.get(), Today1);
        click(w.get(), "WanButton4");
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.at(0).screen, QString("frmTestRep"));
        QVERIFY(!opened.at(0).options.modal);
        QVERIFY(opened.at(0).options.front);
        // The second argument is true here and for the five buttons below.
        QCOMPARE(opened.at(0).arguments, (QVariantList{Today1, true}));
        // The order matters: the position in this array is the tab expected, from WanButton6 for
        // tab 0 to WanButton10 for tab 4.
        const char *buttons[] = {"WanButton6", "WanButton7", "WanButton8", "WanButton9", "WanButton10"};
        for (int tab = 0; tab < 5; ++tab) {
            click(w.get(), QString::fromLatin1(buttons[tab]));
            // A reference into the list, valid only until the next screen is added, so it is taken
            // afresh in each round.
            const Opened &o = opened.last();
            QCOMPARE(o.screen, QString("frmLabExtra"));
            QVERIFY(o.options.modal);
            QCOMPARE(o.options.tab, tab);
            QCOMPARE(o.arguments, (QVariantList{Today1, true}));
            closeLabScreens();  // a modal window is closed before the next button can be pressed
        }
        // One entry from WanButton4 and five from the loop, so no button opened a second screen.
        QCOMPARE(opened.size(), 6);
        closeLabScreens();
    }
};

// Provides main() with a QApplication, which the widgets need. The include after it brings in the
// moc code for the class, as Q_OBJECT stands in a source file and not in a header.
QTEST_MAIN(TestFrmConsultant)
#include "tst_frmConsultant.moc"
