// The sale invoice and sale return viewers on both backends, driven by their number box:
// the entries and rights, stepping and its ends, a document of another desk after one tick, a
// gap, the header, lines, totals and profits, the Sehat Card mark and its reprint, the
// counter's unsaved lines left in place, and "Return Inv".
#include <QDir>
#include <QTest>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "frame/core/session.h"
#include "frame/data/settingsstore.h"
#include "frame/shell/commands.h"
#include "frame/shell/frmMD.h"
#include "frame/widgets/flexgrid.h"
#include "platform/print/printers.h"
#include "platform/report/preview.h"
#include "platform/ui/clock.h"
#include "sales/salereportdata.h"
#include "sales/screens/frmInvRVw.h"
#include "sales/screens/frmInvVw.h"
#include "support/pdftext.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/users.h"
#include "support/workstation.h"

using frame::Right;
using sales::SaleViewerScreen;

namespace {

// The tests use this connection to prepare rows and to count them behind the viewers' backs, so a
// check does not rest on what the screen shows.
db::Connection &conn() { return db::mainConnection(); }
int intAt(const QString &sql) { return conn().scalar(sql).toInt(); }

QLineEdit *numberBox(QWidget *s) { return testsupport::child<QLineEdit>(s, "Text4"); }

// Keys are sent to the number box whatever has the focus: Up and Down step through the documents,
// F4 prints and Esc leaves for the grid.
void key(QWidget *s, int k) { QTest::keyClick(numberBox(s), Qt::Key(k)); }

// The number replaces the box's text at once, and Return then asks for the document.
void typeNumber(QWidget *s, qint64 n) {
    numberBox(s)->setText(QString::number(n));
    key(s, Qt::Key_Return);
}

// The rows of the lines grid as "<code> <net>".
QStringList lines(QWidget *s) {
    // Row 0 holds the captions, so a grid with no lines gives an empty list. Code is column 2 and
    // Net is column 10, as the caption check in invoiceShownAsSaved() confirms.
    QStringList out;
    frame::FlexGrid *DG1 = testsupport::child<frame::FlexGrid>(s, "DG1");
    for (int r = 1; r < DG1->Rows(); ++r) out << DG1->TextMatrix(r, 2) + u' ' + DG1->TextMatrix(r, 10);
    return out;
}

// A viewer and the controls its tests read.
template <typename Screen>
struct ViewerView : testsupport::ScreenView<ViewerView<Screen>, Screen> {
    // One view serves both viewers. The base class depends on the template parameter, so its
    // members must be reached through "this->" or the compiler does not look for them there.
    explicit ViewerView(std::unique_ptr<Screen> screen) : testsupport::ScreenView<ViewerView, Screen>(std::move(screen)) {
        this->find(LbTime, "LbTime", Text1, "Text1", Text2, "Text2", Text3, "Text3", Text4, "Text4", Text5, "Text5", Text10, "Text10",
                   Text12, "Text12");
        this->find(Label2, "Label2", Label3, "Label3", Label4, "Label4", Label5, "Label5", Label6, "Label6", Label7, "Label7",
                   Label16, "Label16", Image2, "Image2", DG1, "DG1", Command3, "Command3");
        // The invoice viewer's alone.
        Option1 = this->get()->template findChild<QRadioButton *>(QStringLiteral("Option1"));
        // These are looked up with findChild() because it returns null when the control does not
        // exist, which is the expected result for the return viewer.
        Text11 = this->get()->template findChild<QLineEdit *>(QStringLiteral("Text11"));
        Text14 = this->get()->template findChild<QLineEdit *>(QStringLiteral("Text14"));
        Command4 = this->get()->template findChild<QPushButton *>(QStringLiteral("Command4"));
    }

    QLabel *LbTime = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr, *Text10 = nullptr,
              *Text11 = nullptr, *Text12 = nullptr, *Text14 = nullptr;
    QLabel *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr,
           *Label16 = nullptr, *Image2 = nullptr;
    frame::FlexGrid *DG1 = nullptr;
    // Null for the return viewer, as are Text11, Text14 and Command4. Test for null before using
    // them in code that runs for both.
    QRadioButton *Option1 = nullptr;
    QPushButton *Command3 = nullptr, *Command4 = nullptr;
};

}  // namespace

// Unlike the sale report's tests, these start from a database without sales. A test that needs
// documents adds them itself, and does so before it opens a viewer.
class TestSaleViewers : public QObject {
    Q_OBJECT

    std::optional<testsupport::Workstation> ws;

    // A viewer shows the last document as soon as it is built, so documents and options have to be
    // saved before this call. Messages from loading are cleared, as the tests look only at later
    // ones.
    template <typename T>
    ViewerView<T> open(const QList<Right> &rights = {Right::PharmacySave, Right::PharmacyReport}) {
        testsupport::seedUser(7, "amina", rights);
        ws->actAs(7, rights);
        ViewerView<T> screen(std::make_unique<T>());
        ws->ui.clear();
        return screen;
    }

private slots:
    void init() {
        // No sales are added here, because noDocumentShowsZero() depends on the tables being
        // empty.
        testdb::fresh();
        ws.emplace(QStringLiteral("DESK1"));
        frame::session().settings.headerName = QStringLiteral("CITY HOSPITAL");
    }
    void cleanup() {
        report::hidePreview(QStringLiteral("rptInvTherm1"));
        report::hidePreview(QStringLiteral("rptInvThermSR"));
        ws.reset();
    }

    // Qt runs the test below once for each row, with init() and cleanup() around each run, so one
    // entry cannot leave a screen open for the next.
    void theEntriesOpenTheViewersUnderTheirRights_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("caption");
        QTest::newRow("menu: invoice view") << "mnuInvVw" << "frmInvVw" << "Invoice View";
        QTest::newRow("toolbar: invoice view") << "S61" << "frmInvVw" << "Invoice View";
        QTest::newRow("menu: return view") << "mnuSalRetVw" << "frmInvRVw" << "Invoice Return View";
    }
    void theEntriesOpenTheViewersUnderTheirRights() {
        QFETCH(QString, command);
        QFETCH(QString, screen);
        QFETCH(QString, caption);
        ws->openMainWindow();
        // The report right alone does not open a viewer. The refusal must also leave no child
        // screen behind; the save right then opens it.
        testsupport::seedUser(4, "bilal", {Right::PharmacyReport});
        ws->actAs(4, {Right::PharmacyReport});
        frame::runCommand(command);
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("Permission not granted."));
        QVERIFY(!ws->main()->childScreen(screen));
        testsupport::seedUser(3, "amina", {Right::PharmacySave});
        ws->actAs(3, {Right::PharmacySave});
        frame::runCommand(command);
        QWidget *opened = ws->main()->childScreen(screen);
        QVERIFY(opened);
        QCOMPARE(opened->windowTitle(), caption);
        QCOMPARE(testsupport::child<QLabel>(opened, "LbSec")->text(), caption);
    }

    void noDocumentShowsZero() {
        auto v = open<sales::frmInvVw>();
        auto r = open<sales::frmInvRVw>();
        // The casts give both pointers their common base type, which the braced list needs in
        // order to have a single element type.
        for (SaleViewerScreen *s : {static_cast<SaleViewerScreen *>(v.get()), static_cast<SaleViewerScreen *>(r.get())}) {
            QCOMPARE(numberBox(s)->text(), QStringLiteral("0"));
            QCOMPARE(testsupport::child<frame::FlexGrid>(s, "DG1")->Rows(), 1);
            // With no documents, both ends of the range are 0, so neither key may move the number
            // below or above it.
            key(s, Qt::Key_Up);
            key(s, Qt::Key_Down);
            QCOMPARE(numberBox(s)->text(), QStringLiteral("0"));
            QCOMPARE(testsupport::child<QLineEdit>(s, "Text3")->text(), QStringLiteral("05-Mar-2024"));
        }
    }

    void steppingStopsAtBothEnds() {
        salereport::marchSales();
        auto v = open<sales::frmInvVw>();
        QCOMPARE(v->Text4->text(), QStringLiteral("4"));
        QCOMPARE(lines(v.get()), QStringList{"C3 30.00"});
        // The viewer opened on 4, the last invoice, so Up has nowhere to go.
        key(v.get(), Qt::Key_Up);
        QCOMPARE(v->Text4->text(), QStringLiteral("4"));
        // The last "1" is there on purpose: the fourth Down is pressed on the first invoice and
        // must leave it showing.
        for (const char *expected : {"3", "2", "1", "1"}) {
            key(v.get(), Qt::Key_Down);
            QCOMPARE(v->Text4->text(), QString::fromLatin1(expected));
        }
        QCOMPARE(lines(v.get()), (QStringList{"A1 200.40", "B2 50.25"}));
        key(v.get(), Qt::Key_Up);
        QCOMPARE(v->Text4->text(), QStringLiteral("2"));
        // A typed number without a document does nothing.
        typeNumber(v.get(), 9);
        // Invoice 2 was on the screen before 9 was typed, so its patient and its line show that
        // nothing was loaded or emptied. The next typed number must still work.
        QCOMPARE(v->Text2->text(), QStringLiteral("Amina"));
        QCOMPARE(lines(v.get()), QStringList{"A1 150.00"});
        typeNumber(v.get(), 3);
        QCOMPARE(v->Text4->text(), QStringLiteral("3"));
        QCOMPARE(v->Text2->text(), QStringLiteral("Bilal"));
    }

    void anotherDesksDocumentAfterOneTick() {
        salereport::marchSales();
        auto v = open<sales::frmInvVw>();
        auto r = open<sales::frmInvRVw>();
        QCOMPARE(r->Text4->text(), QStringLiteral("1"));
        {
            // A second connection stands in for the other desk. The block closes it before the
            // viewers are stepped, so its rows are already saved and its connection is gone.
            db::Connection desk2(QStringLiteral("desk2"));
            testdb::open(desk2);
            // A table name cannot be a bound value, so it is put into the text with arg(), while
            // the data is bound. The same columns serve the invoice and the return table.
            for (const char *table : {"InvM", "InvR"})
                desk2.execute(QStringLiteral("insert into %1 (RNDT, dat, InvTime, PID, PRNO, DiscType, Disc, DiscAmount, Net) "
                                             "values (?, ?, ?, 1, 'PR-1', 1, 0, 0, 0)").arg(QLatin1StringView(table)),
                              {QStringLiteral("D2") + QLatin1StringView(table), QDate(2024, 4, 3), QTime(8, 0)});
        }
        // The new documents exist by now, but the viewers still stop at the last numbers they
        // knew, 4 and 1. They learn of new ones on the clock's tick, not on a key press.
        key(v.get(), Qt::Key_Up);
        key(r.get(), Qt::Key_Up);
        QCOMPARE(v->Text4->text(), QStringLiteral("4"));
        QCOMPARE(r->Text4->text(), QStringLiteral("1"));
        // The clock is moved by hand, so the test does not wait. One second is one tick: the time
        // label goes to 09:30:16, and the next Up reaches 5 and 2.
        ui::Clock::advance(1000);
        QCOMPARE(v->LbTime->text(), QStringLiteral("09:30:16"));
        key(v.get(), Qt::Key_Up);
        key(r.get(), Qt::Key_Up);
        QCOMPARE(v->Text4->text(), QStringLiteral("5"));
        QCOMPARE(r->Text4->text(), QStringLiteral("2"));
    }

    // A number without a document empties the header, the grid and the totals.
    void aGapEmptiesEverything() {
        salereport::marchSales();
        // The lines are in Invoice and the header is in InvM. Both go, leaving 1, 2 and 4, so that
        // 3 is a number inside the range with nothing saved under it.
        conn().execute("delete from Invoice where InvNo = 3");
        conn().execute("delete from InvM where InvNo = 3");
        auto v = open<sales::frmInvVw>();
        // Down goes from 4 to 3 and does not skip the gap. This differs from a typed number
        // without a document, which leaves the old one showing.
        key(v.get(), Qt::Key_Down);
        QCOMPARE(v->Text4->text(), QStringLiteral("3"));
        QCOMPARE(v->DG1->Rows(), 1);
        for (QLineEdit *box : {v->Text1, v->Text2, v->Text12, v->Text10, v->Text14}) QCOMPARE(box->text(), QString());
        QCOMPARE(v->Label7->text(), QString());
        // Amounts and the item count fall back to zero, while the header boxes become empty. A
        // blank total would be as wrong here as one left from invoice 4.
        QCOMPARE(v->Label3->text(), QStringLiteral("0.00"));
        QCOMPARE(v->Label16->text(), QStringLiteral("0.00"));
        QCOMPARE(v->Label4->text(), QStringLiteral("Total Items : 0"));
        QCOMPARE(v->Label5->text(), QStringLiteral("Inv                : "));
        key(v.get(), Qt::Key_Down);
        QCOMPARE(v->Text2->text(), QStringLiteral("Amina"));
    }

    void invoiceShownAsSaved() {
        salereport::marchSales();
        auto v = open<sales::frmInvVw>();
        typeNumber(v.get(), 2);
        QCOMPARE(v->Text3->text(), QStringLiteral("15-Mar-2024"));
        // The last second of the day must come back whole from both backends.
        QCOMPARE(v->Text5->text(), QStringLiteral("23:59:59"));
        QCOMPARE(v->Text2->text(), QStringLiteral("Amina"));
        QCOMPARE(v->Text12->text(), QStringLiteral("Mall Road"));
        QCOMPARE(v->Label7->text(), QStringLiteral("PR-2"));
        QVERIFY(v->Option1->isChecked());
        QCOMPARE(v->Text10->text(), QStringLiteral("10"));
        QCOMPARE(v->Text14->text(), QStringLiteral("150.00"));
        QCOMPARE(v->Text11->text(), QStringLiteral("0.00"));
        QCOMPARE(v->Label2->text(), QStringLiteral("Total :   (Rs)"));
        QCOMPARE(v->Label3->text(), QStringLiteral("150.00"));
        // The line's 150.00 less the discount of 10 gives 140.00, while Label3 above keeps the
        // amount before the discount.
        QCOMPARE(v->Label16->text(), QStringLiteral("140.00"));  // as saved and posted
        QCOMPARE(v->Label4->text(), QStringLiteral("Total Items : 1"));
        QCOMPARE(v->Label5->text(), QStringLiteral("Inv                : 30"));
        QVERIFY(v->Image2->isHidden());
        QStringList captions;
        // Column 0 has no width and is left out, so a caption's place in the list, counted from 1,
        // is its grid column: STP is 5, Units is 7 and Profit is 11.
        for (int c = 1; c < v->DG1->Cols(); ++c) captions << v->DG1->TextMatrix(0, c);
        QCOMPARE(captions, (QStringList{"SNO", "Code", "Name", "Batch", "STP", "Qty", "Units", "STax", "Disc", "Net", "Profit"}));
        QCOMPARE(v->DG1->TextMatrix(1, 5), QStringLiteral("100.00"));
        QCOMPARE(v->DG1->TextMatrix(1, 7), QStringLiteral("5"));
        QCOMPARE(v->DG1->TextMatrix(1, 11), QStringLiteral("30.00"));
        QCOMPARE(v->DG1->ColWidth(0), 0);
        v.get()->grab().save(QStringLiteral("/tmp/frmInvVw.png"));

        // Esc goes to the grid's second line, as far as there is one; the line's profit follows
        // the arrows.
        typeNumber(v.get(), 1);
        key(v.get(), Qt::Key_Escape);
        QCOMPARE(v->DG1->currentRow(), 1);
        QCOMPARE(v->DG1->currentColumn(), 2);
        // The arrow goes to the grid itself. Sent through key(), it would reach the number box and
        // step to invoice 2 instead of moving between the lines.
        QTest::keyClick(v->DG1, Qt::Key_Up);
        QCOMPARE(v->Label6->text(), QStringLiteral("Item             : 40.00"));
    }

    void returnShownWithItsOwnTotals() {
        salereport::marchSales();
        auto r = open<sales::frmInvRVw>();
        QCOMPARE(r->Text4->text(), QStringLiteral("1"));
        QCOMPARE(r->Text3->text(), QStringLiteral("20-Mar-2024"));
        QCOMPARE(r->Label7->text(), QStringLiteral("PR-1"));
        QCOMPARE(lines(r.get()), QStringList{"A1 100.20"});
        // The line shows 100.20 and the total 100.00, so the total is not simply the sum of the
        // grid's nets.
        QCOMPARE(r->Label3->text(), QStringLiteral("100.00"));
        QCOMPARE(r->Label16->text(), QStringLiteral("100.00"));
        QCOMPARE(r->Label5->text(), QStringLiteral("Inv                : 20"));
        // The view holds null where its lookup found nothing, so these checks prove that the
        // return viewer has no such controls.
        QVERIFY(!r->Option1 && !r->Text14 && !r->Command4);
        QVERIFY(!r.get()->findChild<QPushButton *>(QStringLiteral("Command4")));
    }

    // Lines saved without their nets are shown worked out; nothing is written back.
    void netsWorkedOutWithoutWriting() {
        salereport::itemsAndDoctors();
        const qint64 pid = salereport::patient(QStringLiteral("Amina"));
        // The line is saved with a net of 0, for 2 packs and 5 units of a pack of 10, which makes
        // 2.5 packs. The price is 100, the discount 10 percent and the tax 2.
        salereport::invoice({2024, 3, 2}, {10, 0}, pid, QStringLiteral("PR-9"),
                            {{"A1", 2, 5, "0", "0", "100", "10", "2", 10}});
        auto v = open<sales::frmInvVw>();
        // (100 x 0.9 + 2) x 2.5
        QCOMPARE(lines(v.get()), QStringList{"A1 230.00"});
        // 100 less 10 percent is 90, plus 2 is 92, and 92 times 2.5 is 230.00. The total must use
        // the worked-out net too, not the saved 0.
        QCOMPARE(v->Label3->text(), QStringLiteral("230.00"));
        // Counted after the viewer has shown 230.00: the saved row must still have its net of 0.
        QCOMPARE(intAt("select count(*) from Invoice where Net = 0"), 1);
    }

    void sehatCardDocumentMarkedAndReprintedWithoutAmounts() {
        salereport::marchSales();
        // Both options are saved before the viewer is opened, so that it finds them however early
        // it reads them.
        frame::SettingsStore().setOption(5, "Valu1", 2);
        frame::SettingsStore().setOption(8, "Valu2", "1");
        auto v = open<sales::frmInvVw>();
        typeNumber(v.get(), 3);
        QVERIFY(!v->Image2->isHidden());
        QCOMPARE(v.get()->patientKind(), 2);
        key(v.get(), Qt::Key_F4);
        QStringList printed = QDir(print::pdfFolder()).entryList({"*.pdf"}, QDir::Files, QDir::Time | QDir::Reversed);
        QCOMPARE(printed.size(), 2);
        // The two copies are told apart by the length of their file names, the customer's being
        // the shorter. This replaces the order by time, which cannot separate files written at the
        // same moment.
        std::sort(printed.begin(), printed.end(), [](const QString &a, const QString &b) { return a.size() < b.size(); });
        const QString customer = testsupport::pdfText(QDir(print::pdfFolder()).filePath(printed[0]));
        const QString office = testsupport::pdfText(QDir(print::pdfFolder()).filePath(printed[1]));
        // The customer's copy must name the item but not show its 90.00, while the office copy
        // must show it. On a failure the whole text of the page is printed.
        QVERIFY2(customer.contains(QStringLiteral("C3 name")) && !customer.contains(QStringLiteral("90.00")), qPrintable(customer));
        QVERIFY2(office.contains(QStringLiteral("90.00")), qPrintable(office));
        // Stepping to an out-patient's invoice takes the mark away.
        key(v.get(), Qt::Key_Down);
        // Down goes from invoice 3 to 2. The mark has to be worked out again for each document
        // shown, or it would stay on from the one before.
        QVERIFY(v->Image2->isHidden());
    }

    void printNeedsTheReportRight() {
        salereport::marchSales();
        frame::SettingsStore().setOption(8, "Valu2", "1");
        frame::SettingsStore().setOption(9, "Valu2", "1");
        auto v = open<sales::frmInvVw>({Right::PharmacySave});
        QVERIFY(!v->Command3->isEnabled());
        // The key does not pass through the button, so a disabled Command3 is not enough: F4 has
        // to be refused as well.
        key(v.get(), Qt::Key_F4);
        QVERIFY(QDir(print::pdfFolder()).entryList({"*.pdf"}, QDir::Files).isEmpty());
        // Opened with the default rights, which include the report right. The folder was empty
        // just above, so the single file counted below comes from this viewer.
        auto r = open<sales::frmInvRVw>();
        key(r.get(), Qt::Key_F4);
        QCOMPARE(QDir(print::pdfFolder()).entryList({"*.pdf"}, QDir::Files).size(), 1);
    }

    // The counter's unsaved lines on this desk stay while a viewer shows documents.
    void workLinesStay() {
        salereport::marchSales();
        // These rows carry user 7 and DESK1, the same user and desk that open() works as, so a
        // viewer that cleared the work lines of its own desk would be caught.
        conn().execute("insert into TempInv (UID, CompN, sno, code, Qty) values (7, 'DESK1', 1, 'A1', 2)");
        conn().execute("insert into TempInvR (UID, CompN, sno, code, Qty) values (7, 'DESK1', 1, 'B2', 1)");
        auto v = open<sales::frmInvVw>();
        auto r = open<sales::frmInvRVw>();
        // Opening already loads one document. Stepping in one viewer and typing in the other make
        // each load again before the rows are counted.
        key(v.get(), Qt::Key_Down);
        typeNumber(r.get(), 1);
        QCOMPARE(intAt("select count(*) from TempInv"), 1);
        QCOMPARE(intAt("select count(*) from TempInvR"), 1);
    }

    void returnInvOpensTheReturnLoaded() {
        salereport::marchSales();
        // The main window has to exist before the button is pressed, because the return screen is
        // looked for among its children.
        ws->openMainWindow();
        auto v = open<sales::frmInvVw>();
        typeNumber(v.get(), 1);
        testsupport::click(v.get(), "Command4");
        QWidget *ret = ws->main()->childScreen(QStringLiteral("frmInvR"));
        QVERIFY(ret);
        QCOMPARE(testsupport::child<QLineEdit>(ret, "Text15")->text(), QStringLiteral("PR-1"));

        // The report right opens no return: without the save right the button is disabled, though
        // the viewer itself can be built directly.
        auto noRight = open<sales::frmInvVw>({Right::PharmacyReport});
        QVERIFY(!noRight->Command4->isEnabled());
    }
};

QTEST_MAIN(TestSaleViewers)
#include "tst_saleviewers.moc"
