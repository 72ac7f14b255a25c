// The purchase report screen driven by control name: its entries and right, the opening state,
// the filter frames, "Show List" with its totals, the printed report counted over its own
// filters, the grid's double-click, the export, and a failing report query.
#include <QTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "frame/core/session.h"
#include "frame/shell/commands.h"
#include "frame/shell/frmMD.h"
#include "frame/widgets/flexexcel.h"
#include "frame/widgets/flexgrid.h"
#include "platform/report/preview.h"
#include "purchasing/screens/frmPurchRep.h"
#include "support/purchasefixtures.h"
#include "support/screen.h"
#include "support/sheetread.h"
#include "support/testdb.h"
#include "support/users.h"
#include "support/workstation.h"

using frame::Right;
using purchtest::Line;
using testsupport::child;
using testsupport::click;
using testsupport::type;

namespace {

// The expected figures of the tests below come from these lines. A1 nets 100.40 + 100.40 - 20.08 =
// 180.72 and counts 11 + 11 - 2 = 20 units, paid and bonus packs together; B2 adds 5 and 2, which
// makes 27 for the whole list. The two equal A1 lines of the first card catch a list that merges
// duplicates.
void purchasesOfMarch() {
    purchtest::company(1, "Getz");
    purchtest::item("A1", "Amoxil", 1);
    purchtest::item("B2", "Brufen", 1, 2);
    purchtest::supplier(5, "Zeta Pharma");
    purchtest::card(QDate(2024, 3, 1), 5, {{"A1", 10, 1, "100.40"}, {"A1", 10, 1, "100.40"}, {"B2", 5, 0, "50.00"}});
    purchtest::card(QDate(2024, 3, 4), 0, {{"B2", 2, 0, "20.20"}});
    purchtest::purchaseReturn(QDate(2024, 3, 2), 5, {{"A1", 2, 0, "20.08"}});
}

// The sum of a grid column as money.
db::Money columnSum(frame::FlexGrid *grid, int col) {
    db::Money sum;
    // Row 0 holds the headings, so the adding starts at row 1.
    for (int r = 1; r < grid->Rows(); ++r) sum += db::Money::fromString(grid->TextMatrix(r, col));
    return sum;
}

// A width given in twips as the grid keeps it (whole pixels).
int shownWidth(int twips) { return frame::FlexGrid::pixelsToTwips(frame::FlexGrid::twipsToPixels(twips, nullptr), nullptr); }

// The report screen and the controls its tests read.
struct PurchRepView : testsupport::ScreenView<PurchRepView, purchasing::frmPurchRep> {
    // The screen goes to the base, and the pointers below lead into it, so they are good only as
    // long as the view lives. Through the view, "->" reaches these pointers and get() reaches the
    // screen itself.
    explicit PurchRepView(std::unique_ptr<purchasing::frmPurchRep> screen) : ScreenView(std::move(screen)) {
        find(DTP1, "DTP1", DTP2, "DTP2", Text1, "Text1", Text4, "Text4", Text5, "Text5", Combo2, "Combo2", Combo3, "Combo3");
        find(Frame2, "Frame2", Frame3, "Frame3", Frame4, "Frame4", Frame6, "Frame6", Frame7, "Frame7", Frame8, "Frame8");
        find(Check1, "Check1", Check2, "Check2", Check4, "Check4", Check5, "Check5", Check7, "Check7");
        find(Option1, "Option1", Option5, "Option5", Option8, "Option8");
        find(Label1, "Label1", Label2, "Label2", Label7, "Label7", Label8, "Label8");
        find(Command1, "Command1", Command2, "Command2", Command4, "Command4", MSG, "MSG");
    }

    QDateEdit *DTP1 = nullptr, *DTP2 = nullptr;
    QLineEdit *Text1 = nullptr, *Text4 = nullptr, *Text5 = nullptr;
    QComboBox *Combo2 = nullptr, *Combo3 = nullptr;
    QGroupBox *Frame2 = nullptr, *Frame3 = nullptr, *Frame4 = nullptr, *Frame6 = nullptr, *Frame7 = nullptr, *Frame8 = nullptr;
    QCheckBox *Check1 = nullptr, *Check2 = nullptr, *Check4 = nullptr, *Check5 = nullptr, *Check7 = nullptr;
    QRadioButton *Option1 = nullptr, *Option5 = nullptr, *Option8 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label7 = nullptr, *Label8 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command4 = nullptr;
    frame::FlexGrid *MSG = nullptr;
};

}  // namespace

// Each test fills the database, opens the screen through open(), works the controls by name and
// reads back the grid, the labels, the preview or the messages the workstation collected.
class TestFrmPurchRep : public QObject {
    Q_OBJECT

    std::optional<testsupport::Workstation> ws;

    // The screen fills its dates and lists while it is built, so fixtures must be in the database
    // before this call. The user and his rights come first for the same reason: they decide which
    // buttons are enabled.
    PurchRepView open(const QList<Right> &rights = {Right::StoreReporting}) {
        testsupport::seedUser(3, "amina", rights);
        ws->actAs(3, rights);
        PurchRepView screen(std::make_unique<purchasing::frmPurchRep>());
        // Drops what the opening itself may have reported, so that a test counting messages starts
        // from none.
        ws->ui.clear();
        return screen;
    }

private slots:
    void init() {
        // The database is renewed before the workstation is built, and the workstation goes again
        // in cleanup(), so no test sees the rows or messages of another.
        testdb::fresh();
        ws.emplace();
        // The printed report must carry this name in LbSC.
        frame::session().settings.headerName = QStringLiteral("CITY HOSPITAL");
    }
    void cleanup() {
        // The preview is looked up by report name and not through the screen, so it has to be put
        // away separately.
        report::hidePreview(QStringLiteral("rptPurchRep"));
        ws.reset();
    }

    void theMenuEntryOpensItUnderItsRight() {
        testsupport::seedUser(3, "amina", {Right::StoreReporting});
        ws->actAs(3, {Right::StoreReporting});
        frame::runCommand(QStringLiteral("mnuuPurchRep"));
        QWidget *opened = ws->main()->childScreen(QStringLiteral("frmPurchRep"));
        QVERIFY2(opened, qPrintable(ws->ui.lastMessage()));
        QCOMPARE(opened->windowTitle(), QStringLiteral("Purchase Report"));

        // StoreReport is a different right from StoreReporting, for all the likeness of the names,
        // and must not open the screen.
        testsupport::seedUser(4, "bilal", {Right::StoreReport});
        ws->actAs(4, {Right::StoreReport});
        ws->ui.clear();
        frame::runCommand(QStringLiteral("mnuuPurchRep"));
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("Permission not granted."));
        QCOMPARE(ws->ui.messages.last().title, QStringLiteral("User Rights"));
    }

    void openingState() {
        purchasesOfMarch();
        auto s = open();
        QCOMPARE(s->DTP1->date(), QDate(2024, 3, 1));
        // Later than the last card in the fixture, which is of 4 March.
        QCOMPARE(s->DTP2->date(), QDate(2024, 3, 5));
        QCOMPARE(s->Text4->text(), QStringLiteral("1"));
        QCOMPARE(s->Text5->text(), QStringLiteral("2"));
        QCOMPARE(s->Text1->text(), QStringLiteral("00"));
        QCOMPARE(s->Combo2->currentText(), QStringLiteral("1      Getz"));
        QCOMPARE(s->Combo3->itemText(0), QStringLiteral("0      General"));
        QCOMPARE(s->Frame2->title(), QStringLiteral("Sale Record"));
        // Radio buttons in one group exclude each other, so three checked at once means three
        // separate choices, each with its own default.
        for (QRadioButton *o : {s->Option5, s->Option8, s->Option1}) QVERIFY(o->isChecked());
        QCOMPARE(s->Label7->text(), QStringLiteral("0.00"));
        for (QCheckBox *c : {s->Check1, s->Check2, s->Check4, s->Check5, s->Check7}) QVERIFY(!c->isChecked());
        // A filter frame stays disabled until its check box is ticked; Check2 and Frame4 show the
        // switch in both directions.
        for (QGroupBox *f : {s->Frame3, s->Frame4, s->Frame6, s->Frame7, s->Frame8}) QVERIFY(!f->isEnabled());
        click(s.get(), "Check2");
        QVERIFY(s->Frame4->isEnabled());
        click(s.get(), "Check2");
        QVERIFY(!s->Frame4->isEnabled());
        for (QPushButton *b : {s->Command1, s->Command2, s->Command4}) QVERIFY(b->isEnabled());

        // Built directly and not through the menu, the screen opens without the right too, but
        // list, print and export are disabled.
        auto without = open({Right::StoreReport});
        for (QPushButton *b : {without->Command1, without->Command2, without->Command4}) QVERIFY(!b->isEnabled());
    }

    void showListWithTotals() {
        purchasesOfMarch();
        auto s = open();
        // Check7 turns the item filter on, and the typed code brings up the item's name before
        // anything is listed.
        click(s.get(), "Check7");
        type(s.get(), "Text1", "A1");
        QCOMPARE(s->Label1->text(), QStringLiteral("Amoxil"));
        click(s.get(), "Command1");
        QCOMPARE(s->MSG->Rows(), 4);  // the two equal lines of card 1 and the return
        QCOMPARE(s->MSG->TextMatrix(0, 7), QStringLiteral("NetAmt"));
        QCOMPARE(s->MSG->TextMatrix(2, 1), QStringLiteral("01-03-2024"));
        QCOMPARE(s->MSG->TextMatrix(3, 7), QStringLiteral("-20.08"));
        // 180.72 rounded to whole units. The next check adds up the grid column itself, so label
        // and rows cannot drift apart.
        QCOMPARE(s->Label2->text(), QStringLiteral("181.00"));
        QCOMPARE(s->Label2->text(), columnSum(s->MSG, 7).roundedToUnits().toString());
        QCOMPARE(s->Label8->text(), QStringLiteral("Units : 20"));
        QCOMPARE(s->MSG->ColWidth(4), shownWidth(2500));

        // Option2 gives one row per item: the three A1 lines fold into 20 units and 180.72, here
        // with the cents kept. The columns change with it, so the widths are checked again.
        click(s.get(), "Option2");
        click(s.get(), "Command1");
        QCOMPARE(s->MSG->Cols(), 5);
        QCOMPARE(s->MSG->Rows(), 2);
        QCOMPARE(s->MSG->TextMatrix(1, 3), QStringLiteral("20"));
        QCOMPARE(s->MSG->TextMatrix(1, 4), QStringLiteral("180.72"));
        QCOMPARE(s->MSG->ColWidth(2), shownWidth(3500));
    }

    void anEmptyPickIsIgnored() {
        purchtest::item("A1", "Amoxil", 1);
        purchtest::card(QDate(2024, 3, 1), 0, {{"A1", 1, 0, "10.00"}});
        auto s = open();
        // No company was entered, so ticking Check4 leaves nothing to pick. The filter must then
        // stay unset; a filter on an empty company would hide the one purchase line, and the grid
        // would have 1 row instead of 2.
        QCOMPARE(s->Combo2->count(), 0);
        click(s.get(), "Check4");
        QVERIFY(!s.get()->currentFilter().company.has_value());
        click(s.get(), "Command1");
        QCOMPARE(s->MSG->Rows(), 2);
    }

    void theReportCountsWhatItPrints() {
        purchasesOfMarch();
        auto s = open();
        click(s.get(), "Command1");
        // 11 + 11 + 5 + 2 bought, less 2 returned.
        QCOMPARE(s->Label8->text(), QStringLiteral("Units : 27"));
        // Filters changed after the list: the printed footer follows the printed lines.
        click(s.get(), "Option4");
        click(s.get(), "Command2");
        report::PreviewWindow *preview = report::previewWindow(QStringLiteral("rptPurchRep"));
        QVERIFY(preview);
        const report::Document &printed = preview->document();
        QCOMPARE(printed.texts("Label22"), QStringList{"Units : -2"});
        // The footer total is rounded to whole units, while the line in Text9 keeps its -20.08.
        QCOMPARE(printed.texts("Label18"), QStringList{"-20.00"});
        QCOMPARE(printed.texts("Label6"), QStringList{"P.Return Only"});
        QCOMPARE(printed.texts("Text9"), QStringList{"-20.08"});
        QCOMPARE(printed.texts("LbSC"), QStringList{"CITY HOSPITAL"});
    }

    void aFailingReportQueryShowsTheError() {
        purchasesOfMarch();
        auto s = open();
        // Dropped after the opening, so that the print query is the one to fail. Exactly one
        // message may follow.
        db::mainConnection().executeDirect(QStringLiteral("drop view StockPurchase"));
        click(s.get(), "Command2");
        QCOMPARE(ws->ui.messages.size(), 1);
        QCOMPARE(ws->ui.messages.last().title, QStringLiteral("Error"));
        QCOMPARE(ws->ui.messages.last().icon, ui::Icon::Critical);
    }

    void doubleClickSwitchesTheGridsPlace() {
        purchasesOfMarch();
        auto s = open();
        s.get()->resize(1100, 700);
        // isVisible() is true only for a widget whose window is shown, so the pane checks need the
        // screen on display.
        s.get()->show();
        click(s.get(), "Command1");
        QWidget *filters = s.get()->findChild<QWidget *>(QStringLiteral("filtersPane"));
        QVERIFY(filters->isVisible());
        // The first call gives the grid the place of the filters, with a bold font and a wider
        // column 4; the second must undo all of it.
        s.get()->MSG_DblClick();
        QVERIFY(s.get()->gridIsWide());
        QVERIFY(!filters->isVisible());
        QVERIFY(s->MSG->font().bold());
        QCOMPARE(s->MSG->ColWidth(4), shownWidth(3000));
        s.get()->MSG_DblClick();
        QVERIFY(!s.get()->gridIsWide());
        QVERIFY(filters->isVisible());
        QVERIFY(!s->MSG->font().bold());
        QCOMPARE(s->MSG->ColWidth(4), shownWidth(2500));
        // A picture to look at; no check depends on it.
        s.get()->grab().save(QStringLiteral("/tmp/frmPurchRep.png"));
    }

    void exportOfTheList() {
        purchasesOfMarch();
        auto s = open();
        // Nothing has been listed yet, so the export must stop with a message and open no file.
        click(s.get(), "Command4");
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("Zero records to export"));
        QVERIFY(ws->ui.openedUrls.isEmpty());

        click(s.get(), "Check7");
        type(s.get(), "Text1", "B2");
        click(s.get(), "Command1");
        click(s.get(), "Command4");
        QCOMPARE(ws->ui.openedUrls.size(), 1);
        const auto sheet = testsupport::readSheet(ws->ui.openedUrls.first().toLocalFile());
        // The heading and B2's two purchases, 50.00 and 20.20.
        QCOMPARE(sheet.rowCount(), 3);
        QCOMPARE(sheet.cell("A1").text, QStringLiteral("S.NO"));
        QCOMPARE(sheet.cell("H1").text, QStringLiteral("NetAmt"));
        QCOMPARE(sheet.cell("D2").text, QStringLiteral("B2"));
        // Sheet column H is grid column 7, the net amount. It must arrive as a number and not as
        // text, or the sheet could not add it up.
        QVERIFY(sheet.cell("H3").number);
        QCOMPARE(sheet.cell("H3").text.toDouble(), 20.2);
        QVERIFY(QFileInfo(ws->ui.openedUrls.first().toLocalFile()).fileName().startsWith(QStringLiteral("frmPurchRep-")));
    }
};

QTEST_MAIN(TestFrmPurchRep)
#include "tst_frmPurchRep.moc"
