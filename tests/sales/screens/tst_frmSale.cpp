// "Sale Report" on both backends, driven through its controls: the entry and its right, the
// controls' first state, the ticks and options, a listing with its totals, the reports it
// previews, the item's name, and the export.
#include <QTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>

#include "frame/core/session.h"
#include "frame/shell/commands.h"
#include "frame/shell/frmMD.h"
#include "frame/widgets/flexgrid.h"
#include "platform/report/preview.h"
#include "sales/salereportdata.h"
#include "sales/screens/frmSale.h"
#include "support/screen.h"
#include "support/sheetread.h"
#include "support/testdb.h"
#include "support/users.h"
#include "support/workstation.h"

using frame::Right;
using testsupport::click;
using testsupport::type;

namespace {

// The report screen and the controls its tests read.
struct SaleReportView : testsupport::ScreenView<SaleReportView, sales::frmSale> {
    // find() takes pairs of a pointer and an object name. A control added to the fields below
    // stays null until its pair is added here too.
    explicit SaleReportView(std::unique_ptr<sales::frmSale> screen) : ScreenView(std::move(screen)) {
        find(Option1, "Option1", Option5, "Option5", Option6, "Option6", Option8, "Option8");
        find(Check1, "Check1", Check2, "Check2", Check4, "Check4", Check5, "Check5", Check7, "Check7");
        find(Frame1, "Frame1", Frame3, "Frame3", Frame4, "Frame4", Frame5, "Frame5", Frame6, "Frame6", Frame7, "Frame7", Frame8, "Frame8");
        find(DTP1, "DTP1", DTP2, "DTP2", DTM1, "DTM1", DTM2, "DTM2", Text4, "Text4", Text5, "Text5", Combo2, "Combo2", Combo3, "Combo3");
        find(Label1, "Label1", Label2, "Label2", Label6, "Label6", Label7, "Label7", Label8, "Label8");
        find(Command1, "Command1", Command2, "Command2", Command4, "Command4", WanButton1, "WanButton1", MSG, "MSG");
    }

    QRadioButton *Option1 = nullptr, *Option5 = nullptr, *Option6 = nullptr, *Option8 = nullptr;
    QCheckBox *Check1 = nullptr, *Check2 = nullptr, *Check4 = nullptr, *Check5 = nullptr, *Check7 = nullptr;
    QGroupBox *Frame1 = nullptr, *Frame3 = nullptr, *Frame4 = nullptr, *Frame5 = nullptr, *Frame6 = nullptr, *Frame7 = nullptr,
              *Frame8 = nullptr;
    QDateEdit *DTP1 = nullptr, *DTP2 = nullptr;
    QTimeEdit *DTM1 = nullptr, *DTM2 = nullptr;
    QLineEdit *Text4 = nullptr, *Text5 = nullptr;
    QComboBox *Combo2 = nullptr, *Combo3 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command4 = nullptr, *WanButton1 = nullptr;
    frame::FlexGrid *MSG = nullptr;
};

}  // namespace

// Each test builds its own screen as a local, so the screen is destroyed before cleanup() drops
// the workstation it ran on. The workstation is optional so that init() can make a new one for the
// next test.
class TestFrmSale : public QObject {
    Q_OBJECT

    std::optional<testsupport::Workstation> ws;

    // The user and rights are set before the screen is built, because the state of its buttons
    // depends on them. Messages raised during loading are cleared, so a later lastMessage()
    // belongs to the test's own steps.
    SaleReportView open(const QList<Right> &rights = {Right::PharmacyStockReport, Right::PharmacyReport}) {
        testsupport::seedUser(7, "amina", rights);
        ws->actAs(7, rights);
        SaleReportView s(std::make_unique<sales::frmSale>());
        ws->ui.clear();
        return s;
    }

    // The listed rows as "<SType><InvNo> <Code>" (item-wise, detailed).
    static QStringList listed(sales::frmSale *s) {
        // Row 0 holds the captions and is skipped. The number is in column 2, the type in column 3
        // and the code in column 4, so "S", "1" and "A1" give "S1 A1". "Invoice Summary" has SType
        // in column 1, so this helper does not fit that layout.
        QStringList out;
        frame::FlexGrid *MSG = testsupport::child<frame::FlexGrid>(s, "MSG");
        for (int r = 1; r < MSG->Rows(); ++r) out << MSG->TextMatrix(r, 3) + MSG->TextMatrix(r, 2) + u' ' + MSG->TextMatrix(r, 4);
        return out;
    }

private slots:
    // Qt calls this before each test function. The database is made anew first, and the sales are
    // in it before a test opens the screen, whose number boxes and lists are checked against them.
    void init() {
        testdb::fresh();
        ws.emplace(QStringLiteral("DESK1"));
        frame::session().settings.headerName = QStringLiteral("CITY HOSPITAL");
        salereport::marchSales();
    }
    void cleanup() {
        // Previews are found by report name and do not belong to the screen, so the four used here
        // are put away before another test asks for the same names. Qt calls this after a failed
        // test too.
        for (const char *name : {"rptSale", "rptSale2", "rptSaleInvSum", "rptCompSale"}) report::hidePreview(QString::fromLatin1(name));
        ws.reset();
    }

    void theEntryOpensTheScreenUnderItsRight() {
        ws->openMainWindow();
        testsupport::seedUser(4, "bilal", {Right::PharmacySave});
        ws->actAs(4, {Right::PharmacySave});
        frame::runCommand(QStringLiteral("mnuSaleRep"));
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("Permission not granted."));
        // Only the rights given to actAs() change here, and the same command now opens the screen.
        // The user is not seeded again.
        ws->actAs(4, {Right::PharmacyStockReport});
        frame::runCommand(QStringLiteral("mnuSaleRep"));
        QWidget *opened = ws->main()->childScreen(QStringLiteral("frmSale"));
        QVERIFY(opened);
        QCOMPARE(opened->windowTitle(), QStringLiteral("Sale Report"));
    }

    void firstState() {
        auto s = open();
        // Four radio buttons can be on together only because they belong to different exclusive
        // groups, so each one here is the default of its own group.
        for (QRadioButton *o : {s->Option6, s->Option1, s->Option8, s->Option5}) QVERIFY(o->isChecked());
        for (QCheckBox *c : {s->Check1, s->Check2, s->Check4, s->Check5, s->Check7}) QVERIFY(!c->isChecked());
        for (QGroupBox *f : {s->Frame3, s->Frame4, s->Frame6, s->Frame7, s->Frame8}) QVERIFY(!f->isEnabled());
        // These dates are only defaults: with nothing ticked, listingAndTotals() still lists S2,
        // which is dated 15 March.
        QCOMPARE(s->DTP1->date(), QDate(2024, 3, 1));
        QCOMPARE(s->DTP2->date(), QDate(2024, 3, 5));
        QCOMPARE(s->DTM1->time(), QTime(0, 0, 0));
        QCOMPARE(s->DTM2->time(), QTime(23, 59, 59));
        // The number range starts as 1 to 4, matching the sales S1 to S4 that init() puts in.
        QCOMPARE(s->Text4->text(), QStringLiteral("1"));
        QCOMPARE(s->Text5->text(), QStringLiteral("4"));
        // The entries join a name and a number with a run of spaces, and the spaces count in the
        // comparison.
        QCOMPARE(s->Combo2->currentText(), QStringLiteral("Abbott      2"));
        QCOMPARE(s->Combo3->currentText(), QStringLiteral("12      Dr Ali"));
        QCOMPARE(s->Label2->text(), QStringLiteral("0.00"));
        QCOMPARE(s->Label7->text(), QStringLiteral("0.00"));
        for (QPushButton *b : {s->Command1, s->Command2, s->Command4, s->WanButton1}) QVERIFY(b->isEnabled());

        // This seeds user 7 again with fewer rights, so the first screen's buttons are checked
        // before it. The screen itself still opens; only its buttons are locked.
        auto locked = open({Right::PharmacySave});
        for (QPushButton *b : {locked->Command1, locked->Command2, locked->Command4, locked->WanButton1}) QVERIFY(!b->isEnabled());
    }

    void ticksAndOptions() {
        auto s = open();
        click(s.get(), "Check2");
        QVERIFY(s->Frame4->isEnabled());
        QVERIFY(!s->WanButton1->isEnabled());  // the company summary applies no invoice range
        click(s.get(), "Check2");
        QVERIFY(s->WanButton1->isEnabled());
        click(s.get(), "Check1");
        QVERIFY(s->Frame3->isEnabled());
        // Check7 locks WanButton1 just as Check2 did. Check2 was unticked above, so Check7 is now
        // the one tick holding the button.
        click(s.get(), "Check7");
        QVERIFY(s->Frame8->isEnabled());
        QVERIFY(!s->WanButton1->isEnabled());

        // "Invoice Summary": no item-wise form, stock type, company or item.
        click(s.get(), "Option7");
        // isHidden() reports an explicit hide, whether or not the window itself is on show.
        // isVisible() would also be false when a parent is not shown.
        QVERIFY(s->Frame1->isHidden() && s->Frame5->isHidden());
        // The option removes the Check7 tick instead of merely greying it, and that is why
        // WanButton1 comes back two lines below.
        QVERIFY(!s->Check7->isChecked() && !s->Check7->isEnabled() && !s->Frame8->isEnabled());
        QVERIFY(!s->Check4->isEnabled());
        QVERIFY(s->WanButton1->isEnabled());
        // Going back to the item-wise form makes Check7 usable but does not restore its tick, so
        // the test ticks it again before typing a code.
        click(s.get(), "Option6");
        QVERIFY(!s->Frame1->isHidden() && s->Check7->isEnabled() && !s->Check7->isChecked());

        click(s.get(), "Check7");
        // The lower-case code must find item B2 whatever the backend's own rule on case. An
        // unknown code must then empty the name, so that Brufen is not left beside ZZ.
        type(s.get(), "Text1", "b2");
        QCOMPARE(s->Label1->text(), QStringLiteral("Brufen"));
        type(s.get(), "Text1", "ZZ");
        QCOMPARE(s->Label1->text(), QString());
    }

    void listingAndTotals() {
        auto s = open();
        click(s.get(), "Command1");
        // The return stands among the sales: R1, dated 20 March, follows S2 of 15 March instead of
        // coming after the last sale.
        QCOMPARE(listed(s.get()), (QStringList{"S1 A1", "S1 B2", "S2 A1", "R1 A1", "S3 C3", "S4 C3"}));
        QCOMPARE(s->MSG->ColWidth(0), 0);
        QCOMPARE(s->Label2->text(), QStringLiteral("330.00"));
        QCOMPARE(s->Label7->text(), QStringLiteral("63.00"));
        QCOMPARE(s->Label8->text(), QStringLiteral("Units : 7"));

        // The doctor of the second visit: one sale, its patient's first visit not counted.
        click(s.get(), "Check5");
        // No doctor is chosen here, so the filter takes the entry Combo3 opens with, and the
        // listing must be run again for the tick to count.
        click(s.get(), "Command1");
        QCOMPARE(listed(s.get()), QStringList{"S2 A1"});
        QCOMPARE(s->Label2->text(), QStringLiteral("150.00"));

        click(s.get(), "Option7");
        click(s.get(), "Command1");
        QCOMPARE(s->MSG->TextMatrix(0, 1), QStringLiteral("SType"));
        // The doctor tick is still on, so there is one row under the captions. The two totals now
        // differ by the invoice's discount: 150.00 gross less 10 gives 140.00.
        QCOMPARE(s->MSG->Rows(), 2);
        QCOMPARE(s->Label2->text(), QStringLiteral("140.00"));
        QCOMPARE(s->Label7->text(), QStringLiteral("150.00"));
        QCOMPARE(s->Label6->text(), QStringLiteral("Gross:"));
        QCOMPARE(s->Label8->text(), QString());
    }

    // The printed packs come from the report's own filters, not from the last listing.
    void reportsPreviewTheirOwnFilters() {
        auto s = open();
        click(s.get(), "Command1");
        // The option changes after the listing and the list is not run again. The report must
        // therefore show the return's -1 unit and not the 7 units that the full listing counts.
        click(s.get(), "Option4");
        click(s.get(), "Command2");
        report::PreviewWindow *w = report::previewWindow(QStringLiteral("rptSale"));
        QVERIFY(w);
        QCOMPARE(w->document().texts("Label22"), QStringList{"Units : -1"});
        QCOMPARE(w->document().texts("Label6"), QStringList{"Return Only"});

        click(s.get(), "Option2");
        click(s.get(), "Command2");
        QVERIFY(report::previewWindow(QStringLiteral("rptSale2")));
        click(s.get(), "Option7");
        click(s.get(), "Command2");
        QVERIFY(report::previewWindow(QStringLiteral("rptSaleInvSum")));
        click(s.get(), "WanButton1");
        w = report::previewWindow(QStringLiteral("rptCompSale"));
        QVERIFY(w);
        QCOMPARE(w->document().texts("Text4"), QStringList{"Getz"});
    }

    void exportOfTheList() {
        auto s = open();
        // Nothing has been listed yet. The second try below follows a listing that found no rows,
        // and both must end in the same message with no file opened.
        click(s.get(), "Command4");
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("Zero records to export"));
        click(s.get(), "Check7");
        type(s.get(), "Text1", "ZZ");
        click(s.get(), "Command1");
        click(s.get(), "Command4");
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("Zero records to export"));
        QVERIFY(ws->ui.openedUrls.isEmpty());

        type(s.get(), "Text1", "B2");
        click(s.get(), "Command1");
        click(s.get(), "Command4");
        QCOMPARE(ws->ui.openedUrls.size(), 1);
        const auto sheet = testsupport::readSheet(ws->ui.openedUrls.first().toLocalFile());
        // One heading row and one line. Code is in grid column 4 and in sheet column E, so both
        // count from the same first column, the grid's hidden column 0 included.
        QCOMPARE(sheet.rowCount(), 2);
        QCOMPARE(sheet.cell("A1").text, QStringLiteral("S.NO"));
        QCOMPARE(sheet.cell("E2").text, QStringLiteral("B2"));
        QCOMPARE(sheet.cell("K2").text.toDouble(), 50.25);
        s.get()->resize(1200, 800);
        // The picture is only for looking at: the result of save() is not checked and does not
        // affect the test.
        s.get()->grab().save(QStringLiteral("/tmp/frmSale.png"));
    }
};

// The test class is declared in a .cpp file, so the moc output has to be included below the class
// or its Q_OBJECT members would be undefined.
QTEST_MAIN(TestFrmSale)
#include "tst_frmSale.moc"
