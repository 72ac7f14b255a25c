// The history codes screen driven by its controls: the refusals in order, a code in use
// replaced on Yes, the serial of a new code taken at the save (two desks adding at once keep
// both codes), the searches by the start of the code and by any part of the description
// with typed wildcards taken literally, and the buttons by the master-records rights.
#include <QTest>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <memory>
#include <optional>

#include "frame/widgets/flexgrid.h"
#include "platform/db/connection.h"
#include "reception/historycodes.h"
#include "reception/screens/frmHistCode.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/workstation.h"

using frame::Right;
using testsupport::child;
using testsupport::click;
using testsupport::type;

namespace {

// The screen under test is given no connection, so the checks read the main one; the other desk's
// changes go through a second connection.
db::Connection &conn() { return db::mainConnection(); }

// Every row as "CHID:CODE=Description", in serial order.
QString rows() {
    QStringList out;
    db::Result r = conn().query("select CHID, CODE, Description from HistoryCode order by CHID");
    while (r.next()) out << r.value(0).toString() + u':' + r.value(1).toString() + u'=' + r.value(2).toString();
    return out.join(u'|');
}

// Starts at row 1 because grid row 0 is the heading, and takes column 2, the code. Order matters
// to the callers, which compare whole lists; an empty grid gives an empty list.
QStringList listedCodes(QWidget *w) {
    auto *grid = child<frame::FlexGrid>(w, "MSP");
    QStringList out;
    for (int r = 1; r < grid->Rows(); ++r) out << grid->TextMatrix(r, 2);
    return out;
}

// Must match the insert in init() row for row. Tests compare the whole table with it to show that
// a refused save wrote nothing. The underscore in C_1 and the percent sign in its description are
// there for the wildcard searches.
const QString Seeded = QStringLiteral("1:FV=Fever for three days|2:FX=Fracture of the wrist|3:AF=Atrial fibrillation|"
                                      "4:C_1=Pain 100% of the time");

}  // namespace

// Each test drives a real screen against a fresh database. The workstation's ui stands in for the
// user: answers queued there are used for questions, and the messages and questions shown are kept
// for checking.
class TestFrmHistCode : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> ws;

    // Needs ws filled, which init() does. By default the user holds the view, save and edit
    // rights, so the save button can be clicked.
    std::unique_ptr<reception::frmHistCode> openScreen(const QList<Right> &rights = {Right::MasterRecordsView, Right::MasterRecordsSave,
                                                                                     Right::MasterRecordsEdit}) {
        // The rights are set before the screen is built, so that it opens with them in force.
        ws->actAs(7, rights);
        auto w = std::make_unique<reception::frmHistCode>();
        w->show();
        return w;
    }
    static QString serialShown(QWidget *w) { return child<QLabel>(w, "Label4")->text(); }
    // Relies on type replacing what a box holds: over a loaded "Fracture of the wrist" the result
    // is the new text alone, not both joined.
    static void fill(QWidget *w, const QString &code, const QString &description) {
        type(w, "Text1", code);
        type(w, "Text2", description);
    }

private slots:
    // Qt Test runs this before every test function and again for each data row, so no test sees
    // another's rows.
    void init() {
        testdb::fresh();
        ws.emplace(QStringLiteral("DESK-A"));
        // Serials are given outright as 1 to 4, which makes 5 the next one that the tests expect.
        conn().execute("insert into HistoryCode (CHID, CODE, Description) values (1, 'FV', 'Fever for three days'), "
                       "(2, 'FX', 'Fracture of the wrist'), (3, 'AF', 'Atrial fibrillation'), (4, 'C_1', 'Pain 100% of the time')");
    }
    void cleanup() { ws.reset(); }

    void opening() {
        auto w = openScreen();
        QCOMPARE(w->windowTitle(), QString("History Coding"));
        // The highest seeded serial is 4, so a newly opened screen proposes 5.
        QCOMPARE(serialShown(w.get()), QString("5"));
        QCOMPARE(listedCodes(w.get()), (QStringList{"FV", "FX", "AF", "C_1"}));
    }

    // Each row grants a single right, so a button tied to the wrong right would fail here.
    void rights_data() {
        QTest::addColumn<QList<Right>>("rights");
        QTest::addColumn<bool>("save");
        QTest::addColumn<bool>("edit");
        QTest::newRow("view only") << QList<Right>{Right::MasterRecordsView} << false << false;
        QTest::newRow("save") << QList<Right>{Right::MasterRecordsSave} << true << false;
        QTest::newRow("edit") << QList<Right>{Right::MasterRecordsEdit} << false << true;
    }
    void rights() {
        QFETCH(QList<Right>, rights);
        QFETCH(bool, save);
        QFETCH(bool, edit);
        auto w = openScreen(rights);
        QCOMPARE(child<QPushButton>(w.get(), "WanButton1")->isEnabled(), save);
        QCOMPARE(child<QPushButton>(w.get(), "WanButton6")->isEnabled(), edit);
    }

    void refusals_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("focus");
        // Two spaces count as blank, the same as an empty box.
        QTest::newRow("blank code") << "  " << "Cough" << "Enter code please" << "Code" << "Text1";
        QTest::newRow("blank description") << "CG" << "   " << "Enter Description please" << "Description" << "Text2";
        // Both boxes would be refused, yet a single message is expected: the first refusal ends
        // the save.
        QTest::newRow("both blank: the code first") << "" << "" << "Enter code please" << "Code" << "Text1";
    }
    void refusals() {
        QFETCH(QString, code);
        QFETCH(QString, description);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(QString, focus);
        auto w = openScreen();
        // Qt reports a focus widget only for an active window, so the focus check below depends on
        // this.
        QApplication::setActiveWindow(w.get());
        fill(w.get(), code, description);
        click(w.get(), "WanButton1");
        QCOMPARE(ws->ui.messages.size(), 1);
        QCOMPARE(ws->ui.lastMessage(), message);
        QCOMPARE(ws->ui.messages.last().title, title);
        QCOMPARE(ws->ui.messages.last().icon, ui::Icon::Critical);
        QVERIFY(ws->ui.questions.isEmpty());
        QCOMPARE(rows(), Seeded);
        // Some platforms give a test window no focus; the check is then skipped instead of
        // failing.
        if (QApplication::focusWidget()) QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    }

    void aCodeInUse_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Yes replaces the row's description")
            << int(ui::Answer::Yes) << "1:FV=High fever|2:FX=Fracture of the wrist|3:AF=Atrial fibrillation|4:C_1=Pain 100% of the time";
        QTest::newRow("No leaves it") << int(ui::Answer::No) << Seeded;
    }
    void aCodeInUse() {
        QFETCH(int, answer);
        QFETCH(QString, expected);
        auto w = openScreen();
        // Blanks and letter case are put in on purpose: " fv " must still find FV, and the
        // description must be stored trimmed as "High fever".
        fill(w.get(), " fv ", "  High fever ");
        // Queued before the click, because the question is asked and answered while the click is
        // still being handled.
        ws->ui.answers << ui::Answer(answer);
        click(w.get(), "WanButton1");
        QCOMPARE(ws->ui.questions.size(), 1);
        QCOMPARE(ws->ui.questions.last().text, QString("This code is already in use. Do you want to replcae?"));
        QCOMPARE(ws->ui.questions.last().defaultButton, ui::Answer::No);
        QCOMPARE(rows(), expected);
        // After Yes the screen stands on the replaced row, serial 1; after No it keeps the
        // proposed 5.
        QCOMPARE(serialShown(w.get()), answer == int(ui::Answer::Yes) ? QString("1") : QString("5"));
    }

    void aLoadedRowKeepsItsSerialAndCode() {
        auto w = openScreen();
        auto *grid = child<frame::FlexGrid>(w.get(), "MSP");
        // setCurrentCell counts data rows from 0 without the heading, unlike TextMatrix: row 1
        // here is the second code, FX, with serial 2.
        grid->setCurrentCell(1, 2);
        emit grid->cellDoubleClicked(1, 2);
        QCOMPARE(serialShown(w.get()), QString("2"));
        QCOMPARE(child<QLineEdit>(w.get(), "Text1")->text(), QString("FX"));
        fill(w.get(), "FZ", "Fracture of the left wrist");
        click(w.get(), "WanButton1");
        QVERIFY(ws->ui.questions.isEmpty());
        // The save goes by serial 2: the description changes, but the typed FZ is dropped and FX
        // stays.
        QCOMPARE(rows(), QString("1:FV=Fever for three days|2:FX=Fracture of the left wrist|3:AF=Atrial fibrillation|"
                                 "4:C_1=Pain 100% of the time"));
    }

    // The row loaded from the list was described otherwise, or removed, at another desk before
    // the save: nothing is written over it or in its place; the screen shows the row as stored,
    // or a new code when it is gone.
    void aLoadedRowAnotherDeskChanged_data() {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("expected");  // the rows after the save
        QTest::addColumn<QString>("shown");     // Label4|Text1|Text2 after it
        QTest::newRow("described otherwise")
            << "described"
            << "History code 2 was changed at another desk since it was shown (Description). It is shown as stored now: repeat the changes."
            << "1:FV=Fever for three days|2:FX=Fracture of the right wrist|3:AF=Atrial fibrillation|4:C_1=Pain 100% of the time"
            << "2|FX|Fracture of the right wrist";
        // Serial 2 is gone and three rows remain, yet the screen proposes 5, not 4: the next
        // serial is not the row count plus one.
        QTest::newRow("removed") << "removed" << "History code 2 was deleted at another desk since it was shown. Nothing was saved."
                                 << "1:FV=Fever for three days|3:AF=Atrial fibrillation|4:C_1=Pain 100% of the time" << "5||";
    }
    void aLoadedRowAnotherDeskChanged() {
        QFETCH(QString, meanwhile);
        QFETCH(QString, message);
        QFETCH(QString, expected);
        QFETCH(QString, shown);
        auto w = openScreen();
        auto *grid = child<frame::FlexGrid>(w.get(), "MSP");
        grid->setCurrentCell(1, 2);
        // The row has to be loaded before the other desk acts, since the save is judged against
        // the row as it was shown.
        emit grid->cellDoubleClicked(1, 2);
        {
            db::Connection other(QStringLiteral("desk2"));
            testdb::open(other);
            // The other desk reads the row afresh just before saving, so its own save is not
            // refused as outdated.
            if (meanwhile == "described")
                QVERIFY(!reception::HistoryCodes(other).save(2, "FX", "Fracture of the right wrist",
                                                            frame::RecordRead::of(reception::HistoryCodes::record(2), other)).refusal);
            else
                other.execute("delete from HistoryCode where CHID = 2");
        }
        fill(w.get(), "FX2", "Fracture of the left wrist");
        click(w.get(), "WanButton1");
        QCOMPARE(ws->ui.lastMessage(), message);
        QCOMPARE(ws->ui.messages.last().icon, ui::Icon::Critical);
        QCOMPARE(rows(), expected);
        QCOMPARE(QStringList({serialShown(w.get()), child<QLineEdit>(w.get(), "Text1")->text(), child<QLineEdit>(w.get(), "Text2")->text()})
                     .join(u'|'),
                 shown);
        // Bars separate rows, so three bars mean four rows and two mean three. The list must be
        // filled again even though the save was refused.
        QCOMPARE(listedCodes(w.get()).size(), expected.count(u'|') + 1);
    }

    // Both desks show serial 5 for their new code; each code gets its own row, and a second
    // save changes the row the first one wrote.
    void twoDesksAddingAtOnce() {
        auto a = openScreen();
        // Both screens must be open before either saves; opened after the first save, the second
        // would not propose 5 as well.
        auto b = openScreen();
        QCOMPARE(serialShown(a.get()), QString("5"));
        QCOMPARE(serialShown(b.get()), QString("5"));
        fill(a.get(), "HD", "Headache");
        click(a.get(), "WanButton1");
        QCOMPARE(serialShown(a.get()), QString("5"));
        fill(b.get(), "VM", "Vomiting");
        click(b.get(), "WanButton1");
        // Serial 5 went to HD in the meantime, so VM is stored under 6 and the label follows.
        QCOMPARE(serialShown(b.get()), QString("6"));
        fill(a.get(), "HD", "Headache since morning");
        ws->ui.answers << ui::Answer::Yes;  // its own code is in use now
        click(a.get(), "WanButton1");
        QCOMPARE(rows(), Seeded + QStringLiteral("|5:HD=Headache since morning|6:VM=Vomiting"));
        QVERIFY(ws->ui.messages.isEmpty());
        // Four seeded codes and two new ones: the save also brought in VM, which the other screen
        // added.
        QCOMPARE(listedCodes(a.get()).size(), 6);
        // Clear proposes the next serial and keeps the search text.
        type(a.get(), "Text3", "H");
        click(a.get(), "WanButton2");
        QCOMPARE(serialShown(a.get()), QString("7"));
        QCOMPARE(child<QLineEdit>(a.get(), "Text3")->text(), QString("H"));
        QCOMPARE(child<QLineEdit>(a.get(), "Text1")->text(), QString());
    }

    void search_data() {
        QTest::addColumn<bool>("byCode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("listed");
        // AF contains an F but does not start with one, so it is left out; the lower-case f still
        // matches.
        QTest::newRow("code: its start") << true << "f" << QStringList{"FV", "FX"};
        QTest::newRow("code: not inside it") << true << "V" << QStringList{};
        QTest::newRow("code: an underscore is an underscore") << true << "C_" << QStringList{"C_1"};
        // Taken as a wildcard, the underscore would match the first character of all four codes.
        QTest::newRow("code: as a wildcard it matches nothing") << true << "_" << QStringList{};
        QTest::newRow("description: any part") << false << "FIB" << QStringList{"AF"};
        // Taken as a wildcard, the percent sign would list all four rows.
        QTest::newRow("description: a percent sign is a percent sign") << false << "%" << QStringList{"C_1"};
        QTest::newRow("description: blanks around trimmed") << false << "  of the  " << QStringList{"FX", "C_1"};
        QTest::newRow("blank: everything") << false << "  " << QStringList{"FV", "FX", "AF", "C_1"};
    }
    void search() {
        QFETCH(bool, byCode);
        QFETCH(QString, typed);
        QFETCH(QStringList, listed);
        auto w = openScreen();
        // The kind of search is chosen before typing, so the list checked comes from that kind; no
        // search button is pressed.
        child<QRadioButton>(w.get(), byCode ? "Option1" : "Option2")->click();
        type(w.get(), "Text3", typed);
        QCOMPARE(listedCodes(w.get()), listed);
    }
};

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestFrmHistCode)
#include "tst_frmHistCode.moc"
