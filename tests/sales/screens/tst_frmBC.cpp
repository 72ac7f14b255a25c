// "Bar Code Generator" on both backends, driven through its controls: the settings read at
// opening and kept as clicked, a blank heading, the slots' search and preview, the copies, a
// print per option and a code that names no item.
#include <QTest>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "frame/core/session.h"
#include "frame/data/settingsstore.h"
#include "frame/shell/commands.h"
#include "frame/shell/frmMD.h"
#include "frame/widgets/flexgrid.h"
#include "platform/report/preview.h"
#include "sales/salereportdata.h"
#include "sales/screens/barcodepreview.h"
#include "sales/screens/frmBC.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/users.h"
#include "support/workstation.h"

using frame::Right;
using testsupport::click;

namespace {

// The label screen and the controls its tests read; a slot's controls by the names the screen
// gives slot 1, 2 and 3.
struct LabelsView : testsupport::ScreenView<LabelsView, sales::frmBC> {
    // The pointers are null until the constructor binds them. The screen owns the widgets, so a
    // Slot is good only while its LabelsView keeps that screen alive.
    struct Slot {
        QLineEdit *code = nullptr;
        QLabel *name = nullptr;
        sales::BarcodePreview *preview = nullptr;
        QLabel *caption = nullptr;
        QLineEdit *copies = nullptr;
        QToolButton *up = nullptr, *down = nullptr;
    };

    explicit LabelsView(std::unique_ptr<sales::frmBC> screen) : ScreenView(std::move(screen)) {
        find(Text3, "Text3", Check1, "Check1", Check2, "Check2", Check3, "Check3", Option4, "Option4", Option6, "Option6");
        find(Frame3, "Frame3", MSG, "MSG");
        // Each row lists its names in the order the find call below takes them. Label4 and Label7
        // are both QLabels, so swapping them would still compile but bind the name and the caption
        // the wrong way round.
        const char *names[3][6] = {{"Text1", "Label4", "LBC1", "Label7", "Text2", "UpDown1"},
                                   {"Text5", "Label9", "Lbc2", "Label8", "Text4", "UpDown2"},
                                   {"Text7", "Label13", "Lbc3", "Label12", "Text6", "UpDown3"}};
        for (int i = 0; i < 3; ++i) {
            Slot &s = m_slots[i];
            find(s.code, names[i][0], s.name, names[i][1], s.preview, names[i][2], s.caption, names[i][3], s.copies, names[i][4], s.up,
                 names[i][5]);
            // The down arrow has no entry in the table: its name is the up arrow's plus "Down", as
            // in "UpDown1Down".
            s.down = testsupport::child<QToolButton>(get(), QString::fromLatin1(names[i][5]) + QStringLiteral("Down"));
        }
    }
    // Counts from 0 to 2, so slot(0) is the one the screen names with Text1 and LBC1.
    const Slot &slot(int s) const { return m_slots[s]; }

    QLineEdit *Text3 = nullptr;
    QCheckBox *Check1 = nullptr, *Check2 = nullptr, *Check3 = nullptr;
    QRadioButton *Option4 = nullptr, *Option6 = nullptr;
    QGroupBox *Frame3 = nullptr;
    frame::FlexGrid *MSG = nullptr;

private:
    Slot m_slots[3];
};

}  // namespace

// Qt Test runs init and cleanup around every test and every data row, so each starts on its own
// database and workstation and none may lean on what another left behind.
class TestFrmBC : public QObject {
    Q_OBJECT

    std::optional<testsupport::Workstation> ws;

    // The user's right is in place before the screen is built, and messages recorded up to then
    // are cleared, so a test sees only what its own steps cause. A test may call this twice while
    // the first view is still open.
    LabelsView open() {
        testsupport::seedUser(7, "amina", {Right::PharmacyStockReport});
        ws->actAs(7, {Right::PharmacyStockReport});
        LabelsView s(std::make_unique<sales::frmBC>());
        ws->ui.clear();
        return s;
    }

    // Clears first because key clicks add to the text already there. Return is what starts the
    // slot's search; setText alone does not press it.
    static void typeEnter(QLineEdit *box, const QString &text) {
        box->clear();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }

private slots:
    void init() {
        testdb::fresh();
        ws.emplace(QStringLiteral("DESK1"));
        frame::session().settings.headerName = QStringLiteral("CITY HOSPITAL");
        salereport::itemsAndDoctors();
        // Gives "Amo" a second match, so the search has to show its list, and a retail price of 0,
        // so the caption has to leave the price out.
        db::mainConnection().execute("insert into Stock (Code, Name, cmp, PType, Retail, OpQty, OpBonus, Qty, Bonus, MinQty, ReqQty) "
                                     "values ('A2', 'Amoxil Forte', 1, 1, 0, 0, 0, 0, 0, 0, 0)");
    }
    // Previews are looked up by layout name, not through the screen. One left showing would make
    // unknownCodeStopsWithAMessage fail, so a new layout belongs in this list too.
    void cleanup() {
        for (const char *name : {"rptBCThermal", "rptTBC2", "rptTBC3"}) report::hidePreview(QString::fromLatin1(name));
        ws.reset();
    }

    void theEntryOpensTheScreen() {
        ws->openMainWindow();
        testsupport::seedUser(4, "bilal", {Right::PharmacyStockReport});
        ws->actAs(4, {Right::PharmacyStockReport});
        frame::runCommand(QStringLiteral("mnuBCPr"));
        QWidget *opened = ws->main()->childScreen(QStringLiteral("frmBC"));
        QVERIFY(opened);
        QCOMPARE(opened->windowTitle(), QStringLiteral("Bar Code Generator"));
    }

    // A new database keeps no heading: the hospital's name stands in.
    void settingsSurviveAReopening() {
        auto s = open();
        QCOMPARE(s->Text3->text(), QStringLiteral("CITY HOSPITAL"));
        QVERIFY(s->Option4->isChecked());
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(s->slot(i).code->text(), QString());
            QCOMPARE(s->slot(i).copies->text(), QStringLiteral("6"));
        }
        // Check2 is left alone on purpose. The ticks are later compared between the two screens,
        // not with fixed values, so their starting state does not matter.
        click(s.get(), "Check1");
        click(s.get(), "Check3");
        click(s.get(), "Option6");
        s->Text3->setText(QStringLiteral("  Welkara Pharmacy "));
        // setText does not emit editingFinished, so the test emits it to have the heading stored.
        emit s->Text3->editingFinished();
        auto again = open();
        QCOMPARE(again->Check1->isChecked(), s->Check1->isChecked());
        QCOMPARE(again->Check2->isChecked(), s->Check2->isChecked());
        QCOMPARE(again->Check3->isChecked(), s->Check3->isChecked());
        QVERIFY(again->Option6->isChecked());
        QCOMPARE(again->Text3->text(), QStringLiteral("WELKARA PHARMACY"));
        // A blank heading is not kept.
        again->Text3->setText(QStringLiteral("   "));
        emit again->Text3->editingFinished();
        // The store keeps the heading trimmed but in the case typed, while the box shows it in
        // capitals. The blank entry must leave this earlier value in place.
        QCOMPARE(frame::SettingsStore().info(2, "Valu1").toString(), QStringLiteral("Welkara Pharmacy"));
    }

    void slotSearchAndPreview() {
        auto s = open();
        const LabelsView::Slot &one = s->slot(0);
        typeEnter(one.code, QStringLiteral("Bru"));
        QCOMPARE(one.code->text(), QStringLiteral("B2"));
        QCOMPARE(one.name->text(), QStringLiteral("Brufen"));
        // Focus moves to the next slot after a hit, but that can be checked only when the screen
        // is visible.
        QVERIFY(s->slot(1).code->hasFocus() || !s.get()->isVisible());
        QCOMPARE(one.caption->text(), QStringLiteral("B2  Rs. 50.25"));
        QVERIFY(one.preview->hasBars());

        // Several items: the list shows; Enter takes the current one into the slot.
        const LabelsView::Slot &two = s->slot(1);
        typeEnter(two.code, QStringLiteral("Amo"));
        QVERIFY(!s->Frame3->isHidden());
        // One heading row and the two matches.
        QCOMPARE(s->MSG->Rows(), 3);
        QCOMPARE(s->MSG->TextMatrix(0, 5), QStringLiteral("CompanyName"));
        // Moves off the first match, so getting A2 shows that Enter takes the current row and not
        // simply the top one.
        QTest::keyClick(s->MSG, Qt::Key_Down);
        QTest::keyClick(s->MSG, Qt::Key_Return);
        QVERIFY(s->Frame3->isHidden());
        QCOMPARE(two.code->text(), QStringLiteral("A2"));
        QCOMPARE(two.name->text(), QStringLiteral("Amoxil Forte"));
        QCOMPARE(two.caption->text(), QStringLiteral("A2"));  // no retail price

        // Nothing found: the name is emptied; a blank box empties the caption.
        typeEnter(two.code, QStringLiteral("ZZ"));
        QCOMPARE(two.name->text(), QString());
        // No Enter follows: the caption and the bars must follow the text itself.
        two.code->clear();
        QCOMPARE(two.caption->text(), QString());
        QVERIFY(!two.preview->hasBars());

        // The copies take digits only; the arrows step them.
        QTest::keyClicks(one.copies, QStringLiteral("x1"));
        QCOMPARE(one.copies->text(), QStringLiteral("61"));
        one.copies->setText(QStringLiteral("0"));
        one.down->click();
        QCOMPARE(one.copies->text(), QStringLiteral("0"));
        one.up->click();
        QCOMPARE(one.copies->text(), QStringLiteral("1"));
        // Leaves a picture for a person to look at. The result of save is ignored, so a failed
        // write does not fail the test.
        s.get()->grab().save(QStringLiteral("/tmp/frmBC.png"));
    }

    void printPerOption_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("cells");
        // Each slot fills whole rows of its own. With 7 and 2 copies, one label a row gives 7 + 2
        // = 9 cells, two give 8 + 2 = 10, and three give 9 + 3 = 12, not the 9 that running the
        // slots together would give.
        QTest::newRow("one") << "Option4" << "rptBCThermal" << 9;
        QTest::newRow("two") << "Option5" << "rptTBC2" << 10;
        QTest::newRow("three") << "Option6" << "rptTBC3" << 12;
    }
    void printPerOption() {
        QFETCH(QString, option);
        QFETCH(QString, layout);
        QFETCH(int, cells);
        auto s = open();
        click(s.get(), option);
        // Clicking toggles the box, so it is clicked only when ticked; the last check needs the
        // heading off.
        if (s->Check1->isChecked()) click(s.get(), "Check1");
        // The codes are set without Enter, so printing has to look the items up itself. Slot 3
        // keeps its 6 copies but has no code, and adds no cells.
        s->slot(0).code->setText(QStringLiteral("a1"));
        s->slot(0).copies->setText(QStringLiteral("7"));
        s->slot(1).code->setText(QStringLiteral("B2"));
        s->slot(1).copies->setText(QStringLiteral("2"));
        click(s.get(), "Command3");
        QVERIFY2(ws->ui.messages.isEmpty(), qPrintable(ws->ui.lastMessage()));
        report::PreviewWindow *w = report::previewWindow(layout);
        QVERIFY(w);
        // Every cell of every row is drawn, blank ones included; the heading only when ticked.
        // The code under the bars as the item stores it, whatever the case typed.
        const QString codeBox = layout == "rptBCThermal" ? "Text2" : layout == "rptTBC2" ? "Text5" : "Text7";
        QCOMPARE(w->document().texts(codeBox).first(), QStringLiteral("A1"));
        // Text1 is drawn once a row, so its count times the labels in a row gives the cells: 4
        // rows of three make 12.
        QCOMPARE(w->document().items(QStringLiteral("Text1")).size() * (layout == "rptBCThermal" ? 1 : layout == "rptTBC2" ? 2 : 3), cells);
        QVERIFY(w->document().texts(layout == "rptBCThermal" ? QStringLiteral("LbName") : QStringLiteral("LbName1")).isEmpty());
    }

    void unknownCodeStopsWithAMessage() {
        auto s = open();
        s->slot(0).code->setText(QStringLiteral("NOPE"));
        s->slot(0).copies->setText(QStringLiteral("1"));
        click(s.get(), "Command3");
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("No item has the code \"NOPE\": no labels were printed."));
        // The screen opens on Option4, whose layout is rptBCThermal. A window hidden by an earlier
        // cleanup is accepted as well as none at all.
        QVERIFY(!report::previewWindow(QStringLiteral("rptBCThermal")) || report::previewWindow(QStringLiteral("rptBCThermal"))->isHidden());
    }
};

// Supplies the main function with the QApplication that widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestFrmBC)
#include "tst_frmBC.moc"
