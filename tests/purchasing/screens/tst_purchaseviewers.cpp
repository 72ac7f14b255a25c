// The purchase and purchase-return viewers on both backends, driven by their number box:
// stepping and its ends, a card of another desk after one tick, the return viewer's stop at a
// gap, the card total as posted, the header, the entries and rights, and both reprints.
#include <QTest>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "frame/core/session.h"
#include "frame/shell/commands.h"
#include "frame/shell/frmMD.h"
#include "frame/widgets/flexgrid.h"
#include "platform/report/preview.h"
#include "platform/ui/clock.h"
#include "purchasing/screens/frmPurchRetVw.h"
#include "purchasing/screens/frmPurchVw.h"
#include "support/purchasefixtures.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/users.h"
#include "support/workstation.h"

using frame::Right;
using purchtest::Line;

namespace {

// The company is entered first because both items name it by its number 1. Supplier 5's name,
// address and balance of 1500 are what the header and reprint tests expect to read back.
void suppliersAndItems() {
    purchtest::company(1, "Getz");
    purchtest::item("A1", "Amoxil", 1);
    purchtest::item("B2", "Brufen", 1);
    purchtest::supplier(5, "Zeta Pharma", "Mall Road", "1500");
}

// Sends the key straight to the number box, where both viewers take their stepping, loading and
// print keys.
void key(QWidget *s, int k) { QTest::keyClick(testsupport::child<QLineEdit>(s, "Text4"), Qt::Key(k)); }

// A viewer and the controls its tests read.
template <typename Screen>
struct ViewerView : testsupport::ScreenView<ViewerView<Screen>, Screen> {
    // The base takes over the screen first, then the controls are looked up by name. The lookups
    // sit in the constructor body because the member initialisers below run before it; pointers
    // set any earlier would be reset to null.
    explicit ViewerView(std::unique_ptr<Screen> screen) : testsupport::ScreenView<ViewerView, Screen>(std::move(screen)) {
        this->find(LbSec, "LbSec", LbTime, "LbTime", Text1, "Text1", Text2, "Text2", Text3, "Text3", Text4, "Text4", Text5, "Text5");
        this->find(DG1, "DG1", Label2, "Label2", Label3, "Label3", Command3, "Command3");
        // Looked up apart from the others because a plain findChild may return null. Text7 and
        // Label4 can be read on the purchase viewer alone.
        Text7 = this->get()->template findChild<QLineEdit *>(QStringLiteral("Text7"));   // none on the return viewer
        Label4 = this->get()->template findChild<QLabel *>(QStringLiteral("Label4"));  // none on the return viewer
    }

    // Borrowed pointers: the controls belong to the screen, so they are valid just as long as the
    // view that holds it.
    QLabel *LbSec = nullptr, *LbTime = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr, *Text7 = nullptr;
    frame::FlexGrid *DG1 = nullptr;
    QLabel *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    QPushButton *Command3 = nullptr;
};

}  // namespace

// The tests post cards or returns through the fixtures, open a viewer and step it with keys in the
// number box, then read its controls or the report preview. Numbers start at 1 in each test
// because the database is fresh.
class TestPurchaseViewers : public QObject {
    Q_OBJECT

    std::optional<testsupport::Workstation> ws;

    template <typename T>
    ViewerView<T> open(const QList<Right> &rights = {Right::StoreReport, Right::StorePurchaseReturn}) {
        // The rights are in force before the screen is built, as it decides while opening which
        // controls to enable. A second open() in the same test changes the rights of the same user
        // 3.
        testsupport::seedUser(3, "amina", rights);
        ws->actAs(3, rights);
        ViewerView<T> screen(std::make_unique<T>());
        // Drops whatever messages opening raised, so a test sees those of its own steps.
        ws->ui.clear();
        return screen;
    }

private slots:
    void init() {
        testdb::fresh();
        ws.emplace(QStringLiteral("DESK1"));
        // Set after the workstation exists and read back by reprintedReturn, which expects it as
        // the heading on the printed page.
        frame::session().settings.headerName = QStringLiteral("CITY HOSPITAL");
        suppliersAndItems();
    }
    void cleanup() {
        // The previews are found by name and may remain after a test, so they are hidden here.
        // Otherwise reprintedReturn could take a window left by an earlier test for one opened by
        // the wrong key.
        report::hidePreview(QStringLiteral("rptPurch"));
        report::hidePreview(QStringLiteral("rptPurchRet"));
        ws.reset();
    }

    void theEntriesOpenTheViewersUnderTheirRights_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("screen");
        // The right travels as an int, a type the data table knows without registration, and is
        // cast back to Right when the user is seeded.
        QTest::addColumn<int>("right");
        QTest::newRow("menu: purchase view") << "mnuPurchVw" << "frmPurchVw" << int(Right::StoreReport);
        QTest::newRow("drop-down: purchase view") << "S31" << "frmPurchVw" << int(Right::StoreReport);
        QTest::newRow("menu: return view") << "mnuPurchRetVw" << "frmPurchRetVw" << int(Right::StorePurchaseReturn);
        QTest::newRow("drop-down: return view") << "S41" << "frmPurchRetVw" << int(Right::StorePurchaseReturn);
    }
    void theEntriesOpenTheViewersUnderTheirRights() {
        QFETCH(QString, command);
        QFETCH(QString, screen);
        QFETCH(int, right);
        // A store user with a different right tries first and must be refused without a screen
        // being created. The second user then holds nothing but the one right named in the row,
        // which proves that it is sufficient.
        testsupport::seedUser(4, "bilal", {Right::StoreSave});
        ws->actAs(4, {Right::StoreSave});
        frame::runCommand(command);
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("Permission not granted."));
        QVERIFY(!ws->main()->childScreen(screen));

        testsupport::seedUser(3, "amina", {Right(right)});
        ws->actAs(3, {Right(right)});
        frame::runCommand(command);
        QWidget *opened = ws->main()->childScreen(screen);
        QVERIFY(opened);
        // Both viewers carry this same window title; they are told apart by the object name used
        // above and by the LbSec heading.
        QCOMPARE(opened->windowTitle(), QStringLiteral("Purchase View"));
    }

    void emptyDatabaseShowsZero() {
        auto v = open<purchasing::frmPurchVw>();
        QCOMPARE(v->Text4->text(), QStringLiteral("0"));
        // One row means the heading alone, with no card lines.
        QCOMPARE(v->DG1->Rows(), 1);
        QCOMPARE(v->LbSec->text(), QStringLiteral("Purchase  View"));
        // With no card to step to, the keys must leave the 0 alone and not run to 1 or below zero.
        key(v.get(), Qt::Key_Up);
        QCOMPARE(v->Text4->text(), QStringLiteral("0"));
        auto r = open<purchasing::frmPurchRetVw>();
        QCOMPARE(r->Text4->text(), QStringLiteral("0"));
        QCOMPARE(r->LbSec->text(), QStringLiteral("Purchase Return  View"));
        key(r.get(), Qt::Key_Up);
        key(r.get(), Qt::Key_Down);
        QCOMPARE(r->Text4->text(), QStringLiteral("0"));
    }

    // The card viewer selects its number on focus; the return viewer leaves the text as it is.
    void numberBoxOnFocus() {
        auto v = open<purchasing::frmPurchVw>();
        auto r = open<purchasing::frmPurchRetVw>();
        // The two viewers are different types, so they are handled as plain widgets here and their
        // controls are found by name.
        for (QWidget *s : {static_cast<QWidget *>(v.get()), static_cast<QWidget *>(r.get())}) {
            QLineEdit *Text4 = testsupport::child<QLineEdit>(s, "Text4");
            QPushButton *Command1 = testsupport::child<QPushButton>(s, "Command1");
            s->show();
            // Qt gives keyboard focus to a widget in the active window, so the test waits for
            // activation before moving the focus.
            QVERIFY(QTest::qWaitForWindowActive(s));
            Text4->setText("12");
            Text4->deselect();
            // The focus is parked on the button so that setFocus on the number box causes a real
            // focus-in. The text was deselected before, so any selection found afterwards comes
            // from that event.
            Command1->setFocus();
            QTRY_VERIFY(Command1->hasFocus());
            Text4->setFocus();
            QTRY_VERIFY(Text4->hasFocus());
            // Lets a selection that is queued during the focus change take effect before it is
            // read.
            QCoreApplication::processEvents();
            QCOMPARE(Text4->selectedText(), s == v.get() ? QStringLiteral("12") : QString());
            s->hide();
        }
    }

    void steppingStopsAtBothEnds() {
        purchtest::card(QDate(2024, 3, 1), 5, {{"A1", 1, 0, "10.00"}});
        purchtest::card(QDate(2024, 3, 2), 5, {{"B2", 2, 0, "20.00"}, {"A1", 1, 0, "5.00"}});
        auto v = open<purchasing::frmPurchVw>();
        // The viewer opens on the latest card. Up at 2 and Down at 1 are the two ends, and both
        // keep the number and the card on show.
        QCOMPARE(v->Text4->text(), QStringLiteral("2"));
        QCOMPARE(v->Label4->text(), QStringLiteral("Total Items : 2"));
        key(v.get(), Qt::Key_Up);
        QCOMPARE(v->Text4->text(), QStringLiteral("2"));
        key(v.get(), Qt::Key_Down);
        QCOMPARE(v->Text4->text(), QStringLiteral("1"));
        QCOMPARE(v->Text5->text(), QStringLiteral("01-Mar-2024"));
        QCOMPARE(v->DG1->TextMatrix(1, 2), QStringLiteral("A1"));
        key(v.get(), Qt::Key_Down);
        QCOMPARE(v->Text4->text(), QStringLiteral("1"));
        QCOMPARE(v->Label4->text(), QStringLiteral("Total Items : 1"));
    }

    void anotherDesksCardAfterOneTick() {
        purchtest::card(QDate(2024, 3, 1), 5, {{"A1", 1, 0, "10.00"}});
        auto v = open<purchasing::frmPurchVw>();
        db::Connection desk2("desk2");
        testdb::open(desk2);
        // The card is posted through a second connection, so the open viewer is told nothing about
        // it.
        purchtest::card(QDate(2024, 3, 5), 5, {{"B2", 3, 0, "30.00"}}, QStringLiteral("INV-9"), desk2);
        // The viewer still takes 1 for the last number, so Up stays put until its timer has
        // ticked.
        key(v.get(), Qt::Key_Up);
        QCOMPARE(v->Text4->text(), QStringLiteral("1"));
        // Advancing the test clock by one second fires the tick without waiting. The label shows
        // that it ran, and the next Up reaches card 2, whose reference INV-9 proves that it is the
        // other desk's card.
        ui::Clock::advance(1000);
        QCOMPARE(v->LbTime->text(), QStringLiteral("09:30:16"));
        key(v.get(), Qt::Key_Up);
        QCOMPARE(v->Text4->text(), QStringLiteral("2"));
        QCOMPARE(v->Text7->text(), QStringLiteral("INV-9"));
    }

    void cardShownAsPosted() {
        purchtest::card(QDate(2024, 3, 1), 5, {{"A1", 1, 0, "10.40", "9.5"}, {"B2", 1, 0, "10.40"}}, QStringLiteral("R-77"));
        auto v = open<purchasing::frmPurchVw>();
        // The sum is rounded, not the lines: 10.40 + 10.40 = 20.80 shows as 21.00. Adding the nets
        // as the grid shows them, 10 and 10, would give 20.
        QCOMPARE(v->Label3->text(), QStringLiteral("21.00"));
        QCOMPARE(v->Label2->text(), QStringLiteral("Total :   (Rs)"));
        QCOMPARE(v->DG1->Cols(), 13);
        QCOMPARE(v->DG1->TextMatrix(0, 1), QStringLiteral("SNO"));
        QCOMPARE(v->DG1->TextMatrix(0, 12), QStringLiteral("Net"));
        // The 9.5 given as the line's last fixture value, shown with two decimals.
        QCOMPARE(v->DG1->TextMatrix(1, 7), QStringLiteral("9.50"));
        QCOMPARE(v->DG1->TextMatrix(1, 10), QStringLiteral("0.00"));
        QCOMPARE(v->DG1->TextMatrix(1, 12), QStringLiteral("10"));
        // Column 0 is kept in the grid but has no width, so the visible columns start at 1.
        QCOMPARE(v->DG1->ColWidth(0), 0);
        QCOMPARE(v->Text1->text(), QStringLiteral("5"));
        QCOMPARE(v->Text2->text(), QStringLiteral("Zeta Pharma"));
        QCOMPARE(v->Text3->text(), QStringLiteral("1500.00"));
        QCOMPARE(v->Text7->text(), QStringLiteral("R-77"));
        QCOMPARE(v->Text5->text(), QStringLiteral("01-Mar-2024"));

        // A number without a card: header, grid and total emptied, the number kept.
        v->Text4->setText(QStringLiteral("9"));
        // Return loads the number typed in the box. Nothing is posted under 9, so the rest of the
        // previous card must go.
        key(v.get(), Qt::Key_Return);
        QCOMPARE(v->Text4->text(), QStringLiteral("9"));
        QCOMPARE(v->DG1->Rows(), 1);
        QCOMPARE(v->Label3->text(), QStringLiteral("0.00"));
        QCOMPARE(v->Text1->text(), QString());
        // Without a card the date falls back to the workstation's day.
        QCOMPARE(v->Text5->text(), QStringLiteral("05-Mar-2024"));

        // Leaving the supplier box with a code names the supplier and its address.
        v->Text1->setText(QStringLiteral("5"));
        // The handler is called directly, so the check does not depend on window focus. It writes
        // the name and the address two spaces apart, where loading a card showed the name alone.
        v.get()->Text1_LostFocus();
        QCOMPARE(v->Text2->text(), QStringLiteral("Zeta Pharma  Mall Road"));
    }

    void rightsGateThePrintAndTheNumber() {
        purchtest::card(QDate(2024, 3, 1), 5, {{"A1", 1, 0, "10.00"}});
        // With the return right alone the viewer can be built here, but the number box and the
        // print button stay off. Both come on in the second viewer, whose rights add StoreReport.
        auto v = open<purchasing::frmPurchVw>({Right::StorePurchaseReturn});
        QVERIFY(!v->Command3->isEnabled());
        QVERIFY(!v->Text4->isEnabled());
        auto w = open<purchasing::frmPurchVw>();
        QVERIFY(w->Command3->isEnabled());
        QVERIFY(w->Text4->isEnabled());
    }

    void reprintedCard() {
        // The empty QVariant posts the card with no reference, which the next check expects to
        // find turned into 0.
        purchtest::card(QDate(2024, 3, 1), 5, {{"A1", 2, 1, "20.40"}, {"B2", 1, 0, "10.40"}}, QVariant());
        auto v = open<purchasing::frmPurchVw>();
        QCOMPARE(v->Text7->text(), QStringLiteral("0"));  // the empty reference repaired at opening
        // F4 is the print key of this viewer; the return viewer uses F6.
        key(v.get(), Qt::Key_F4);
        report::PreviewWindow *preview = report::previewWindow(QStringLiteral("rptPurch"));
        QVERIFY(preview);
        const report::Document &doc = preview->document();
        QCOMPARE(doc.texts("Label7"), QStringList{"5 / Zeta Pharma"});
        QCOMPARE(doc.texts("Label14"), QStringList{"1"});
        QCOMPARE(doc.texts("Label15"), QStringList{"01-Mar-2024"});
        QCOMPARE(doc.texts("Label21"), QStringList{"0"});
        // The pieces are joined and trimmed, so the field may be absent or blank but must not
        // print any text.
        QVERIFY(doc.texts("Label19").join(QString()).trimmed().isEmpty());
        QVERIFY(doc.pageTexts(0).contains(QStringLiteral("Builty No:")));
        QCOMPARE(doc.texts("Text2"), (QStringList{"A1", "B2"}));
        // The print keeps the decimals that the grid's Net column leaves out.
        QCOMPARE(doc.texts("Text9"), (QStringList{"20.40", "10.40"}));
    }

    void returnViewerStopsAtAGap() {
        purchtest::purchaseReturn(QDate(2024, 3, 1), 5, {{"A1", 1, 0, "10.00"}});
        purchtest::purchaseReturn(QDate(2024, 3, 2), 5, {{"B2", 1, 0, "12.00"}});
        const qint64 emptied = purchtest::purchaseReturn(QDate(2024, 3, 3), 5, {{"A1", 1, 0, "1.00"}});
        // Removes the lines of return 3 but keeps later numbers where they are, which leaves a gap
        // between 2 and 4.
        db::mainConnection().execute("delete from PReturn where Crd = ?", {emptied});
        purchtest::purchaseReturn(QDate(2024, 3, 4), 5, {{"B2", 4, 0, "40.00"}, {"A1", 1, 0, "10.40"}});
        auto r = open<purchasing::frmPurchRetVw>();
        QCOMPARE(r->Text4->text(), QStringLiteral("4"));
        QCOMPARE(r->Text5->text(), QStringLiteral("04-Mar-2024"));  // the return's own date
        // 40.00 + 10.40 = 50.40 is shown rounded, as 50.00.
        QCOMPARE(r->Label3->text(), QStringLiteral("50.00"));
        QCOMPARE(r->DG1->Cols(), 12);
        // Down asks for exactly the next lower number. As 3 is empty, the viewer stays on 4 and
        // does not jump on to 2.
        key(r.get(), Qt::Key_Down);  // 3 has no lines
        QCOMPARE(r->Text4->text(), QStringLiteral("4"));
        r->Text4->setText(QStringLiteral("2"));
        // Typing a number and pressing Return is the way past the gap, after which stepping works
        // again between 2 and 1.
        key(r.get(), Qt::Key_Return);
        QCOMPARE(r->DG1->TextMatrix(1, 2), QStringLiteral("B2"));
        key(r.get(), Qt::Key_Down);
        QCOMPARE(r->Text4->text(), QStringLiteral("1"));
        QCOMPARE(r->DG1->TextMatrix(1, 2), QStringLiteral("A1"));
        key(r.get(), Qt::Key_Down);
        QCOMPARE(r->Text4->text(), QStringLiteral("1"));
        // The first Up goes from 1 to 2 and the second meets the gap from below, so it is blocked
        // in both directions.
        key(r.get(), Qt::Key_Up);
        key(r.get(), Qt::Key_Up);  // 3 has no lines
        QCOMPARE(r->Text4->text(), QStringLiteral("2"));

        // The clock-only timer: a return saved meanwhile needs no tick to be reached.
        purchtest::purchaseReturn(QDate(2024, 3, 5), 5, {{"A1", 1, 0, "1.00"}});
        r->Text4->setText(QStringLiteral("4"));
        // The step starts from the number in the box, though 4 was not loaded with Return. It
        // finds return 5 without a clock advance, unlike the card viewer, which first needed its
        // tick.
        key(r.get(), Qt::Key_Up);
        QCOMPARE(r->Text4->text(), QStringLiteral("5"));
    }

    void reprintedReturn() {
        purchtest::purchaseReturn(QDate(2024, 2, 20), 5, {{"A1", 2, 0, "20.08"}});
        auto r = open<purchasing::frmPurchRetVw>();
        key(r.get(), Qt::Key_F4);  // not this viewer's key
        // A preview from an earlier test may still exist hidden, so a missing window and an
        // invisible one are both accepted as not printed.
        QVERIFY(!report::previewWindow(QStringLiteral("rptPurchRet")) || !report::previewWindow(QStringLiteral("rptPurchRet"))->isVisible());
        key(r.get(), Qt::Key_F6);
        report::PreviewWindow *preview = report::previewWindow(QStringLiteral("rptPurchRet"));
        QVERIFY(preview);
        const report::Document &doc = preview->document();
        QCOMPARE(doc.texts("Label3"), QStringList{"PURCHASE RETURN"});
        QCOMPARE(doc.texts("Label7"), QStringList{"5 / Zeta Pharma"});
        QCOMPARE(doc.texts("Label14"), QStringList{"1"});
        // The page bears the date of the return itself, not the day of the reprint.
        QCOMPARE(doc.texts("Label15"), QStringList{"20-Feb-2024"});
        QCOMPARE(doc.texts("Text3"), QStringList{"Amoxil"});
        QCOMPARE(doc.texts("Function1"), QStringList{"20.08"});
        QCOMPARE(doc.texts("LbSC"), QStringList{"CITY HOSPITAL"});
        // Leaves a picture of the viewer to look at; the outcome of saving it is not part of the
        // test.
        r.get()->grab().save(QStringLiteral("/tmp/frmPurchRetVw.png"));
    }

    void viewersLeaveTheWorkLinesAlone() {
        purchtest::card(QDate(2024, 3, 1), 5, {{"A1", 1, 0, "10.00"}});
        // The work line belongs to user 3 on DESK1, the very user and desk the viewers run under.
        // A viewer that cleared its user's work lines on opening or stepping would delete it and
        // bring the count below to 0.
        db::mainConnection().execute("insert into TempPurch (sno, code, Name, UID, compN) values (1, 'A1', 'Amoxil', 3, 'DESK1')");
        auto v = open<purchasing::frmPurchVw>();
        key(v.get(), Qt::Key_Down);
        auto r = open<purchasing::frmPurchRetVw>();
        QCOMPARE(db::mainConnection().scalar("select count(*) from TempPurch").toInt(), 1);
        v.get()->grab().save(QStringLiteral("/tmp/frmPurchVw.png"));
    }
};

QTEST_MAIN(TestPurchaseViewers)
#include "tst_purchaseviewers.moc"
