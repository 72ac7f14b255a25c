// The result report desk driven as the laboratory uses it: loading an order by number or PR
// number under both filters, stepping through orders up to the newest read by the timer,
// the restricted mode of the consultant's page, reordering tests and the search panel.
#include <QTest>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "frame/shell/frmMD.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/screenopen.h"
#include "laboratory/labordersfixture.h"
#include "laboratory/labscreen.h"
#include "laboratory/screens/frmTestRep.h"
#include "laboratory/testreportstore.h"
#include "platform/ui/clock.h"
#include "support/allmodules.h"
#include "support/salescreen.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/typingways.h"
#include "support/workstation.h"

using frame::Right;
using labfixture::conn;
using testsupport::child;
using testsupport::click;
using testsupport::type;

namespace {

// The rights open() grants unless a test names others. LaboratoryTestEdit is the one the reorder
// buttons need: reorderingNeedsTheEditRight() opens with the other two and finds cmdUp and cmdDown
// disabled.
const QList<Right> DeskRights{Right::LaboratoryReport, Right::LaboratoryTestReport, Right::LaboratoryTestEdit};

// The codes the tests grid lists, in grid order.
QStringList listedCodes(QWidget *w) {
    // FlexGrid counts its header as row 0, so data starts at row 1 and an empty grid gives an
    // empty list.
    auto *grid = child<frame::FlexGrid>(w, "MSF1");
    QStringList codes;
    for (int r = 1; r < grid->Rows(); ++r) codes << grid->TextMatrix(r, 3);
    return codes;
}

QString text(QWidget *w, const char *name) {
    // A label of that name is tried first and a line edit second, so one helper reads both
    // lblPatient and Text1.
    if (auto *label = w->findChild<QLabel *>(QLatin1String(name))) return label->text();
    return child<QLineEdit>(w, QLatin1String(name))->text();
}

// Loading hangs on the Enter that typeEnter() presses after the digits.
void enterNumber(QWidget *w, const QString &number) { salescreen::typeEnter(w, "Text1", number); }

// A code that is not listed leaves the current row where it was, so callers pass a code the order
// holds.
void selectCode(QWidget *w, const QString &code) {
    auto *grid = child<frame::FlexGrid>(w, "MSF1");
    for (int r = 1; r < grid->Rows(); ++r)
        if (grid->TextMatrix(r, 3) == code) grid->setRow(r);
}

void doubleClickRow(QWidget *w) {
    auto *grid = child<frame::FlexGrid>(w, "MSF1");
    // currentRow() and item() are Qt's own calls and count data rows from 0, while setRow() and
    // TextMatrix() count the header too. The rectangle is in viewport coordinates, which is why
    // the mouse events go to the viewport and not to the grid.
    const QRect cell = grid->visualItemRect(grid->item(grid->currentRow(), 4));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

// Returns the first column only, in the order the query gives, so callers put an "order by" in the
// SQL to get a list they can compare.
QStringList column(const QString &sql) {
    db::Result r = conn().query(sql);
    QStringList out;
    while (r.next()) out << r.value(0).toString();
    return out;
}

}  // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus "_data". init() and cleanup() run around every such row, so rows do not see each other's
// writes.
class TestFrmTestRep : public QObject {
    Q_OBJECT

    std::optional<testsupport::Workstation> m_ws;

    // The caller owns the screen. Held in a local, it is destroyed when the test function returns,
    // which is before cleanup() takes the workstation away.
    std::unique_ptr<laboratory::frmTestRep> open(const QList<Right> &rights = DeskRights) {
        return labfixture::openAs<laboratory::frmTestRep>(*m_ws, rights);
    }

private slots:
    // Runs once, before the first init(). Some tests open the desk by its name, "frmTestRep",
    // through the menu or openScreen().
    void initTestCase() { testsupport::registerAllScreens(); }
    // The database is renewed first, so orders, print counts and listing places written by one
    // test cannot reach the next.
    void init() {
        testdb::fresh();
        m_ws.emplace();
        labfixture::seedAll();
    }
    // Runs after a failed test as well, so the next init() does not start beside an old
    // workstation.
    void cleanup() { m_ws.reset(); }

    // The entry is tried twice. LaboratoryTestReport alone opens nothing; LaboratoryReport alone
    // opens the desk, so that is the right the menu goes by.
    void opensFromTheLaboratoryMenu() {
        m_ws->openMainWindow();
        m_ws->actAs(7, {Right::LaboratoryTestReport});
        m_ws->main()->entry("mnuTestRep")->trigger();
        QVERIFY(!m_ws->main()->childScreen("frmTestRep"));
        m_ws->actAs(7, {Right::LaboratoryReport});
        m_ws->main()->entry("mnuTestRep")->trigger();
        QWidget *opened = m_ws->main()->childScreen("frmTestRep");
        QVERIFY(opened);
        QCOMPARE(opened->windowTitle(), QStringLiteral("Test Report"));
        // It opens on the newest order.
        QCOMPARE(text(opened, "Text1"), QStringLiteral("3"));
        QCOMPARE(listedCodes(opened), QStringList{"SUG"});
    }

    // Order 1 holds six tests, and URE is the one the "new only" filter drops. The four report
    // kinds stay the same in both rows, while the list of test names loses Urea along with the
    // grid.
    void loadsAnOrderUnderEitherFilter_data() {
        QTest::addColumn<bool>("newOnly");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QString>("reports");
        QTest::addColumn<QString>("tests");
        QTest::newRow("show all") << false << QStringList{"CBC", "ESR", "LFT", "SUG", "URE", "WID"}
                                  << "Reports : 1--Long,  2--Multi,  3--Short,  4--Single"
                                  << "Blood count,  Blood sugar,  Liver profile,  Sedimentation rate,  Urea,  Widal";
        QTest::newRow("show new only") << true << QStringList{"CBC", "ESR", "LFT", "SUG", "WID"}
                                       << "Reports : 1--Long,  2--Multi,  3--Short,  4--Single"
                                       << "Blood count,  Blood sugar,  Liver profile,  Sedimentation rate,  Widal";
    }
    void loadsAnOrderUnderEitherFilter() {
        QFETCH(bool, newOnly);
        QFETCH(QStringList, codes);
        QFETCH(QString, reports);
        QFETCH(QString, tests);
        auto w = open();
        enterNumber(w.get(), "1");
        // The filter is clicked after the order is loaded, so the click itself has to list the
        // shown order again.
        if (newOnly) click(w.get(), "Option2");
        QCOMPARE(listedCodes(w.get()), codes);
        QCOMPARE(text(w.get(), "lblReports"), reports);
        QCOMPARE(text(w.get(), "lblTests"), tests);
        QCOMPARE(text(w.get(), "Text2"), QStringLiteral("P2403-00011"));
        QCOMPARE(text(w.get(), "lblPatient"), QStringLiteral("Saima Bano : 41"));
        QCOMPARE(text(w.get(), "lblPhysician"), QStringLiteral("Dr Nadia"));
        QCOMPARE(text(w.get(), "lblDate1"), QStringLiteral("01-Mar-2024"));
        QCOMPARE(text(w.get(), "lblDate2"), QStringLiteral("05-Mar-2024 (09:30:15 AM)"));

        // The grid shows the row counter, number, code, name, report type and group; the rest
        // is hidden for the actions.
        auto *grid = child<frame::FlexGrid>(w.get(), "MSF1");
        // The count and the list below work together: five columns have width 0 and the five named
        // ones are among them, so no other column is hidden.
        QList<int> widths;
        for (int c = 0; c < grid->Cols(); ++c) widths << grid->ColWidth(c);
        QCOMPARE(widths.count(0), 5);
        for (int hidden : {1, 6, 8, 9, 10}) QCOMPARE(grid->ColWidth(hidden), 0);
        QCOMPARE(grid->toolTip(), QStringLiteral("Double click to show test report"));

        // Typing a number switches back to all tests.
        type(w.get(), "Text1", "1");
        // The row that clicked Option2 is the one that gives this check its force; the other row
        // never left the full list.
        QVERIFY(child<QRadioButton>(w.get(), "Option1")->isChecked());
    }

    // A number without an order empties the grid and leaves the header as it was.
    void aNumberWithoutAnOrderKeepsTheHeader() {
        auto w = open();
        // Order 1 goes first so that the header holds a patient and a PR number that the miss on
        // 99 could wipe.
        enterNumber(w.get(), "1");
        enterNumber(w.get(), "99");
        QCOMPARE(listedCodes(w.get()), QStringList{});
        QCOMPARE(text(w.get(), "lblPatient"), QStringLiteral("Saima Bano : 41"));
        QCOMPARE(text(w.get(), "Text2"), QStringLiteral("P2403-00011"));
        // The report list follows the grid and not the header: only its fixed prefix is left.
        QCOMPARE(text(w.get(), "lblReports"), QStringLiteral("Reports : "));
    }

    void loadsByPrNumber_data() {
        QTest::addColumn<QString>("prNo");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QStringList>("codes");
        // This visit has orders 2 and 3, and the lower number is loaded. The desk opens on order
        // 3, so SUG alone in the later rows means the grid was not touched, while Text1 is
        // emptied.
        QTest::newRow("visit with two orders: the first") << "P2403-00012" << "2" << QStringList{"LFT", "SUG"};
        QTest::newRow("typed with blanks around") << "  P2403-00012 " << "2" << QStringList{"LFT", "SUG"};
        QTest::newRow("no order: nothing loads") << "P2403-00099" << "" << QStringList{"SUG"};
        // Pasted between quotes in SQL, this text would read 'P' or ''='', which is true for every
        // row. Taken as a value it matches no PR number.
        QTest::newRow("an apostrophe is only text") << "P' or ''='" << "" << QStringList{"SUG"};
    }
    void loadsByPrNumber() {
        QFETCH(QString, prNo);
        QFETCH(QString, number);
        QFETCH(QStringList, codes);
        auto w = open();  // on the newest order, 3 (SUG)
        salescreen::typeEnter(w.get(), "Text2", prNo);
        QCOMPARE(text(w.get(), "Text1"), number);
        QCOMPARE(listedCodes(w.get()), codes);
    }

    void stepsBetweenOrders_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("to");
        // Each of the three ways runs the same four cases, giving twelve rows. At either end of
        // the orders, 1 and 3, the step stays where it is.
        for (const char *how : {"button", "arrow", "enter"}) {
            QTest::addRow("previous on 1 (%s)", how) << "1" << QStringLiteral("prev-") + how << "1";
            QTest::addRow("previous on 3 (%s)", how) << "3" << QStringLiteral("prev-") + how << "2";
            QTest::addRow("next on the newest (%s)", how) << "3" << QStringLiteral("next-") + how << "3";
            QTest::addRow("next on 1 (%s)", how) << "1" << QStringLiteral("next-") + how << "2";
        }
    }
    void stepsBetweenOrders() {
        QFETCH(QString, from);
        QFETCH(QString, how);
        QFETCH(QString, to);
        auto w = open();
        enterNumber(w.get(), from);
        // The tag carries direction and way together: "prev-arrow" makes previous true and,
        // further down, sends Key_Left to the number box.
        const bool previous = how.startsWith(QLatin1String("prev"));
        auto *button = child<QPushButton>(w.get(), previous ? "cmdPrev" : "cmdNext");
        if (how.endsWith(QLatin1String("button"))) {
            button->click();
        } else if (how.endsWith(QLatin1String("arrow"))) {
            QTest::keyClick(child<QLineEdit>(w.get(), "Text1"), previous ? Qt::Key_Left : Qt::Key_Right);
        } else {
            // The focus is set first because Return is meant for the button here, not for the
            // number box that had the last input.
            button->setFocus();
            QTest::keyClick(button, Qt::Key_Return);
        }
        QCOMPARE(text(w.get(), "Text1"), to);
        // The number alone could change without a load; each of orders 1 to 3 has tests, so an
        // empty grid would show that.
        QCOMPARE(listedCodes(w.get()).isEmpty(), false);
    }

    // An order saved at another desk is reached by "next" once the timer has read it.
    void aNewOrderIsReachableAfterTheTick() {
        auto w = open();
        QCOMPARE(text(w.get(), "Text1"), QStringLiteral("3"));
        // A connection of its own, so the order arrives in the database without the open screen
        // being told.
        db::Connection other(QStringLiteral("otherDesk"));
        testdb::open(other);
        other.execute("insert into Lab (InvNo, PRNO, dat, DelDat, EID) values (4, 'P2403-00011', ?, ?, 7)",
                      {labfixture::OrderDay, labfixture::OrderDay});
        // URE is the only test of order 4, which sets its grid apart from order 3 with SUG.
        other.execute("insert into LabTest (SNO, InvNo, TSNO, Code, HSNO, DSNO, Result, Prints, PRT) values (1, 4, 40, 'URE', 1, 1, '20', 0, 'Y')");
        // The order is already stored, yet "next" stays on 3: the button goes by the newest number
        // last read and does not look for itself.
        click(w.get(), "cmdNext");
        QCOMPARE(text(w.get(), "Text1"), QStringLiteral("3"));
        // The two steps fix the period on both sides: at 3999 of the test clock the desk still
        // ends at 3, and at 4000 the tick has read order 4.
        ui::Clock::advance(3999);
        click(w.get(), "cmdNext");
        QCOMPARE(text(w.get(), "Text1"), QStringLiteral("3"));
        ui::Clock::advance(1);
        click(w.get(), "cmdNext");
        QCOMPARE(text(w.get(), "Text1"), QStringLiteral("4"));
        QCOMPARE(listedCodes(w.get()), QStringList{"URE"});
    }

    // The consultant's page opens the desk on its patient's order and locks it there.
    void restrictedToThePatient_data() {
        QTest::addColumn<QList<Right>>("rights");
        // Tells whether a double click on a test counts as a print. Both rows are locked alike;
        // only the rights differ.
        QTest::addColumn<bool>("prints");
        QTest::newRow("consultant: viewing only") << QList<Right>{Right::LaboratoryReport} << false;
        QTest::newRow("holding every desk right") << DeskRights << true;
    }
    void restrictedToThePatient() {
        QFETCH(QList<Right>, rights);
        QFETCH(bool, prints);
        m_ws->openMainWindow();
        m_ws->actAs(7, rights);
        // The list carries the PR number and then a flag; true is what locks the desk. The visit
        // has orders 2 and 3, and the lower is shown. The pointer is not owned by this test.
        auto *w = qobject_cast<laboratory::frmTestRep *>(
            frame::openScreen(QStringLiteral("frmTestRep"), {}, {QStringLiteral("P2403-00012"), true}));
        QVERIFY(w);
        QVERIFY(w->isRestricted());
        QCOMPARE(text(w, "Text1"), QStringLiteral("2"));
        QCOMPARE(listedCodes(w), (QStringList{"LFT", "SUG"}));
        auto *number = child<QLineEdit>(w, "Text1");
        // Order 2 has a neighbour on each side, 1 and 3, so either key would move an unlocked
        // desk.
        QTest::keyClick(number, Qt::Key_Left);
        QTest::keyClick(number, Qt::Key_Right);
        QCOMPARE(text(w, "Text1"), QStringLiteral("2"));
        QVERIFY(number->isReadOnly());
        QVERIFY(child<QLineEdit>(w, "Text2")->isReadOnly());
        // These stay disabled for the user with every desk right too: the lock comes from the flag
        // and not from what the user may do.
        for (const char *locked : {"cmdPrev", "cmdNext", "cmdSearch"}) QVERIFY2(!child<QPushButton>(w, locked)->isEnabled(), locked);

        selectCode(w, "SUG");
        doubleClickRow(w);
        // Only the double-clicked test is counted: with the rights SUG goes from 0 to 1 and LFT
        // stays at 0. Without them the double click leaves both at 0.
        QCOMPARE(labfixture::printCounts(2), prints ? (QStringList{"SUG:1", "LFT:0"}) : (QStringList{"SUG:0", "LFT:0"}));
    }

    // A PR number without the flag (the patient history) leaves the desk free.
    void aPrNumberAloneDoesNotRestrict() {
        m_ws->openMainWindow();
        m_ws->actAs(7, DeskRights);
        // The same call as the consultant's page makes, with the flag left out.
        auto *w = qobject_cast<laboratory::frmTestRep *>(frame::openScreen(QStringLiteral("frmTestRep"), {}, {QStringLiteral("P2403-00011")}));
        QVERIFY(w);
        QCOMPARE(text(w, "Text1"), QStringLiteral("1"));
        QVERIFY(!w->isRestricted());
        // The arrow moves from 1 to 2, so the number box really is free and isRestricted() is not
        // just a label.
        QTest::keyClick(child<QLineEdit>(w, "Text1"), Qt::Key_Right);
        QCOMPARE(text(w, "Text1"), QStringLiteral("2"));
        // A number in place of a PR number is taken as the order itself. The desk already open
        // answers the second call, since w then shows order 3.
        frame::openScreen(QStringLiteral("frmTestRep"), {}, {3});
        QCOMPARE(text(w, "Text1"), QStringLiteral("3"));
    }

    void reordersTests_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("button");
        // What order 1 and order 2 list after the move. The listing place belongs to the test in
        // TMain and not to the order, so a swap made in order 1 turns LFT, SUG into SUG, LFT in
        // order 2 as well.
        QTest::addColumn<QStringList>("order1");
        QTest::addColumn<QStringList>("order2");
        const QStringList asListed{"CBC", "ESR", "LFT", "SUG", "URE", "WID"};
        QTest::newRow("up on the first") << "CBC" << "cmdUp" << asListed << QStringList{"LFT", "SUG"};
        QTest::newRow("down on the last") << "WID" << "cmdDown" << asListed << QStringList{"LFT", "SUG"};
        // LFT down and SUG up are one and the same swap, reached from either side, so this row and
        // the next expect equal lists.
        QTest::newRow("down swaps with the next, in every order")
            << "LFT" << "cmdDown" << QStringList{"CBC", "ESR", "SUG", "LFT", "URE", "WID"} << QStringList{"SUG", "LFT"};
        QTest::newRow("up swaps with the one above") << "SUG" << "cmdUp" << QStringList{"CBC", "ESR", "SUG", "LFT", "URE", "WID"}
                                                     << QStringList{"SUG", "LFT"};
    }
    void reordersTests() {
        QFETCH(QString, code);
        QFETCH(QString, button);
        QFETCH(QStringList, order1);
        QFETCH(QStringList, order2);
        auto w = open();
        enterNumber(w.get(), "1");
        selectCode(w.get(), code);
        click(w.get(), button);
        QCOMPARE(listedCodes(w.get()), order1);
        // The selection travels with the test: LFT moved down goes from row 3 to row 4 and row 4
        // is then current, so a second click would move the same test on.
        QCOMPARE(child<frame::FlexGrid>(w.get(), "MSF1")->TextMatrix(child<frame::FlexGrid>(w.get(), "MSF1")->Row(), 3), code);
        enterNumber(w.get(), "2");
        QCOMPARE(listedCodes(w.get()), order2);
        // The listing places stay a set: nothing is lost or doubled by the swap.
        QCOMPARE(column("select SNO from TMain order by SNO"), (QStringList{"10", "15", "20", "30", "40", "50"}));
    }

    // A listing place moved at another desk since the order was shown: the move is refused, the
    // other desk's order kept, and the grid shows the tests as they are listed now.
    void aMoveOverAnotherDesksMoveIsRefused() {
        auto w = open();
        enterNumber(w.get(), "1");
        selectCode(w.get(), "LFT");
        {
            db::Connection desk2(QStringLiteral("desk2"));
            testdb::open(desk2);
            // An empty answer means the swap went through. It exchanges CBC and ESR, while this
            // desk is about to move LFT: the refusal comes although neither of its two tests
            // changed, because the read covers the listing places of the whole order.
            QVERIFY(!laboratory::TestReportStore(desk2).swapListingPlaces(
                "CBC", 10, "ESR", 15, frame::RecordRead::of(laboratory::TestReportStore::listingPlaces(1), desk2)));
        }
        // Taken after the other desk's swap and before the click, so equality afterwards shows
        // that the refused move wrote nothing.
        const QStringList places = column("select CODE || ':' || SNO from TMain order by CODE");
        click(w.get(), "cmdDown");
        QCOMPARE(m_ws->ui.lastMessage(),
                 QStringLiteral("The listing order of the tests of Lab No. 1 was changed at another desk since it was shown (S.No). It is shown as stored now: repeat the changes."));
        QCOMPARE(column("select CODE || ':' || SNO from TMain order by CODE"), places);
        QCOMPARE(listedCodes(w.get()), (QStringList{"ESR", "CBC", "LFT", "SUG", "URE", "WID"}));
    }

    void reorderingNeedsTheEditRight() {
        auto w = open({Right::LaboratoryReport, Right::LaboratoryTestReport});
        QVERIFY(!child<QPushButton>(w.get(), "cmdUp")->isEnabled());
        QVERIFY(!child<QPushButton>(w.get(), "cmdDown")->isEnabled());
        // The report button stays enabled, which shows that only the moves are closed and not the
        // whole desk.
        QVERIFY(child<QPushButton>(w.get(), "cmdReport")->isEnabled());
    }

    void searchesVisitsWithOrders_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("numbers");
        // An empty text is not typed at all, so this row checks the list as the panel fills it on
        // opening.
        QTest::newRow("nothing typed: newest visit first") << "" << QStringList{"3", "2", "1"};
        // Matches "Saima Bano" from its start whatever the case; "bano" in the next row sits
        // inside the name and finds nothing. A PR number, by contrast, is found by any part.
        QTest::newRow("start of a name") << "sai" << QStringList{"1"};
        QTest::newRow("inside a name does not match") << "bano" << QStringList{};
        QTest::newRow("part of a PR number") << "0012" << QStringList{"3", "2"};
        QTest::newRow("a wildcard is only text") << "%" << QStringList{};
    }
    void searchesVisitsWithOrders() {
        QFETCH(QString, typed);
        QFETCH(QStringList, numbers);
        auto w = open();
        click(w.get(), "cmdSearch");
        QVERIFY(child<QGroupBox>(w.get(), "fraSearch")->isVisible());
        if (!typed.isEmpty()) QTest::keyClicks(child<QLineEdit>(w.get(), "Text3"), typed);
        auto *grid = child<frame::FlexGrid>(w.get(), "MSF2");
        QStringList shown;
        // Column 8 of the search grid holds the order number, which identifies a row whatever name
        // it shows.
        for (int r = 1; r < grid->Rows(); ++r) shown << grid->TextMatrix(r, 8);
        QCOMPARE(shown, numbers);
    }

    // Search text put in by whatever way filters the list, and its row taken is the order loaded.
    void searchFollowsEveryWayOfTyping_data() {
        QTest::addColumn<testsupport::Typing>("typing");
        // One row for each way of replacing text that the shared list knows, so a way added there
        // is tested here without a change.
        for (const auto &[way, typing] : testsupport::replacingWays()) QTest::newRow(way) << typing;
    }
    void searchFollowsEveryWayOfTyping() {
        QFETCH(testsupport::Typing, typing);
        auto w = open();
        click(w.get(), "cmdSearch");
        testsupport::replaceText(child<QLineEdit>(w.get(), "Text3"), typing, "sai");
        auto *grid = child<frame::FlexGrid>(w.get(), "MSF2");
        // Two rows are the header and the one visit that matches.
        QCOMPARE(grid->Rows(), 2);
        QCOMPARE(grid->TextMatrix(1, 8), QStringLiteral("1"));
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Return);
        QCOMPARE(text(w.get(), "Text1"), QStringLiteral("1"));
    }

    void pickingASearchRowLoadsItsOrder() {
        auto w = open();
        click(w.get(), "cmdSearch");
        QTest::keyClicks(child<QLineEdit>(w.get(), "Text3"), "sai");
        auto *grid = child<frame::FlexGrid>(w.get(), "MSF2");
        // No row is selected first, so after filtering the first match must already be the current
        // one for Return to take it.
        QTest::keyClick(grid, Qt::Key_Return);
        QCOMPARE(text(w.get(), "Text1"), QStringLiteral("1"));
        QCOMPARE(listedCodes(w.get()).size(), 6);
        QVERIFY(!child<QGroupBox>(w.get(), "fraSearch")->isVisible());

        click(w.get(), "cmdSearch");
        QTest::keyClick(child<QLineEdit>(w.get(), "Text3"), Qt::Key_Escape);
        QVERIFY(!child<QGroupBox>(w.get(), "fraSearch")->isVisible());
        // Escape also empties the list, leaving the header row alone.
        QCOMPARE(grid->Rows(), 1);
    }
};

// Builds main() with an application object for the widgets. The moc file is included below because
// the class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(TestFrmTestRep)
#include "tst_frmTestRep.moc"
