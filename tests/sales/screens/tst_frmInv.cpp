// The sale counter driven by its control names on both backends: a sale typed, saved and
// printed; the line limits and their messages; the discount and the Sehat Card patient; the
// restore; the status bar's guard.
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <memory>
#include <optional>

#include "frame/core/session.h"
#include "frame/data/settingsstore.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/gridview.h"
#include "frame/widgets/scrollfill.h"
#include "platform/db/transaction.h"
#include "platform/print/printers.h"
#include "platform/report/preview.h"
#include "sales/patientkind.h"
#include "sales/screens/frmInv.h"
#include "sales/screens/counterline.h"
#include "support/chosenrow.h"
#include "support/pdftext.h"
#include "support/salefixtures.h"
#include "support/salescreen.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/typingways.h"
#include "support/users.h"
#include "support/workstation.h"

using namespace saletest;
using testsupport::child;

namespace {

const QList<frame::Right> CounterRights{frame::Right::PharmacySave, frame::Right::PharmacyReport, frame::Right::PharmacyDiscount};

}  // namespace

class TestFrmInv : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> ws;
    std::unique_ptr<sales::frmInv> w;
    // A control of the screen by its name.
    template <typename T = QLineEdit>
    T *at(const char *name) const { return child<T>(w.get(), QString::fromLatin1(name)); }
    qint64 cash = 0, card = 0;

    void open(const QList<frame::Right> &rights = CounterRights) {
        ws->actAs(7, rights);
        w = std::make_unique<sales::frmInv>();
        w->show();
    }
    void enter(const QString &name) { salescreen::enter(w.get(), name); }
    void typeEnter(const QString &name, const QString &text) { salescreen::typeEnter(w.get(), name, text); }
    void pickPatient(qint64 pid) { typeEnter("Text1", QString::number(pid)); }
    void typeLine(const QString &code, int packs, int units, const QString &batch = {}) {
        salescreen::typeLine(w.get(), code, packs, units, batch);
    }
    QString panel(const char *bar, int n) {
        return w->findChild<QLabel *>(QStringLiteral("%1Panel%2").arg(QLatin1String(bar)).arg(n))->text();
    }

private slots:
    void init() {
        testdb::fresh();
        ws.emplace("DESK-A");
        testsupport::seedUser(7, "amina");
        cash = patient("Amina", "Mall Road");
        visit(cash, "202403-00001", OutPatient);
        card = patient("Bilal");
        visit(card, "202403-00002", SehatCard);
        counterItem("A1", "Alpha", 10, 1, "100", "80", "5");
        counterBatch("A1", "B1", 1, 5, "100", "80");
        counterBatch("A1", "B2", 1, 0, "100", "80");
        counterItem("C1", "Gamma", 1, 1, "50", "50");
        counterBatch("C1", "G1", 3, 0, "50", "50");
        counterItem("S1", "Card stock", 10, 2);
        counterBatch("S1", "K1", 5, 0);
    }
    void cleanup() {
        w.reset();
        report::hidePreview("rptInvTherm1");
        ws.reset();
    }

    // The batch box turns typed letters to capitals only where every server then finds the
    // batch stored in the other case: the ASCII letters. A batch the pharmacy holds as "ä7" is
    // sold as typed; in capitals a server folding ASCII alone would find no such batch. However
    // the user types it, and the line sold stores it as the box shows it.
    void theBatchBoxTurnsOnlyLettersEveryServerFolds_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<testsupport::Typing>("typing");
        QTest::newRow("ASCII") << "BX7" << "bx7" << "BX7" << testsupport::Typing::Keys;
        QTest::newRow("Latin beyond ASCII") << "äx7" << "äx7" << "äX7" << testsupport::Typing::Keys;
        QTest::newRow("Greek") << "σx7" << "σx7" << "σX7" << testsupport::Typing::Keys;
        for (const auto &[way, typing] : testsupport::replacingWays())
            if (typing != testsupport::Typing::Keys) QTest::addRow("ASCII, %s", way) << "BX7" << "bx7" << "BX7" << typing;
    }
    void theBatchBoxTurnsOnlyLettersEveryServerFolds() {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(testsupport::Typing, typing);
        counterBatch("C1", stored, 2, 0, "60", "50");
        open();
        pickPatient(cash);
        typeEnter("txtCode", "C1");
        QLineEdit *batch = at("txtBatch");
        batch->clear();
        if (typing == testsupport::Typing::Keys) {
            for (const QChar ch : typed) QTest::sendKeyEvent(QTest::Click, batch, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        } else {
            testsupport::replaceText(batch, typing, typed);
        }
        QCOMPARE(batch->text(), shown);
        enter("txtBatch");
        typeEnter("txtQty", "2");
        enter("txtDisc");
        QVERIFY2(ws->ui.messages.isEmpty(), qPrintable(ws->ui.lastMessage()));
        testsupport::click(w.get(), "Command2");
        QVERIFY2(!at<QPushButton>("Command2")->isEnabled(), qPrintable(ws->ui.lastMessage()));
        QCOMPARE(intAt("select Qty from BatchExpIssued where IssID = 1 and Code = 'C1' and SNO = 2"), 0);
        QCOMPARE(conn().scalar("select Batch from Invoice where Code = 'C1'").toString(), shown);
    }

    // A common name's visits fill the grid as it scrolls: a screenful at once, newest first,
    // then page after page down to the oldest, each visit once, the patients' visits (one name
    // in two letter cases, the visits made in turns over the patients) in the order they were made.
    void patientSearchFillsAsTheGridScrolls() {
        const int patients = (2 * frame::ScrollFill::FirstPage + frame::ScrollFill::NextPage + 7) / 3;
        const int visits = 3 * patients;
        const auto prNo = [](int n) { return QString("202401-%1").arg(n, 5, 10, QChar(u'0')); };
        {
            db::Transaction tx(conn());
            QList<qint64> pids;
            for (int k = 0; k < patients; ++k) pids << patient(k % 2 ? "ALINA" : "Alina");
            for (int round = 0; round < 3; ++round)
                for (int k = 0; k < patients; ++k) visit(pids[k], prNo(round * patients + k + 1), OutPatient);
            tx.commit();
        }
        open();
        typeEnter("Text1", "alina");
        frame::FlexGrid *grid = at<frame::FlexGrid>("DG");
        QCoreApplication::processEvents();
        QCOMPARE(grid->Rows() - 1, frame::ScrollFill::FirstPage);
        QVERIFY(grid->isVisible());
        QVERIFY(grid->verticalScrollBar()->maximum() > 0);  // more rows than the grid shows at once
        const int prColumn = 7;
        QCOMPARE(grid->TextMatrix(0, prColumn).toUpper(), QString("PRNO"));
        QCOMPARE(grid->TextMatrix(1, prColumn), prNo(visits));

        int shown = grid->Rows() - 1, scrolls = 0;
        grid->verticalScrollBar()->setValue(0);
        QCOMPARE(grid->Rows() - 1, shown);  // scrolling back up reads nothing
        for (; scrolls < 10; ++scrolls) {
            grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
            QCoreApplication::processEvents();
            if (grid->Rows() - 1 == shown) break;
            QVERIFY(grid->Rows() - 1 - shown <= frame::ScrollFill::NextPage);
            shown = grid->Rows() - 1;
        }
        QCOMPARE(scrolls, 2);
        QCOMPARE(shown, visits);
        QCOMPARE(grid->TextMatrix(visits, 0), QString::number(visits));
        for (int r = 1; r <= visits; ++r) QCOMPARE(grid->TextMatrix(r, prColumn), prNo(visits + 1 - r));

        // A new search starts again from its own first page.
        at("Text1")->clear();
        typeEnter("Text1", "Amina");
        QCOMPARE(at("Text1")->text(), QString::number(cash));
    }

    void saleTypedSavedAndPrinted() {
        frame::SettingsStore().setOption(5, "Valu1", 1);
        frame::SettingsStore().setOption(8, "Valu2", "1");
        open();
        QCOMPARE(w->windowTitle(), QString("Invoice Section"));
        pickPatient(cash);
        QCOMPARE(at("Text2")->text(), QString("Amina"));
        QCOMPARE(at("Text15")->text(), QString("202403-00001"));
        typeLine("A1", 1, 5);                    // (100 + 5 tax) x 1.5 packs
        QCOMPARE(at<frame::GridView>("MSF")->TextMatrix(1, sales::ColNet), QString("157.50"));
        typeLine("C1", 2, 0);
        QCOMPARE(ws->ui.questions.size(), 1);   // profit 0 on Gamma: the loss question, answered Yes
        QVERIFY(ws->ui.questions.first().text.startsWith("There is loss of Rs: 0.00"));
        QCOMPARE(at<QLabel>("Label3")->text(), QString("258.00"));
        QCOMPARE(at<frame::GridView>("MSF")->TextMatrix(1, sales::ColCode), QString("C1"));
        QCOMPARE(at<frame::GridView>("MSF")->TextMatrix(1, sales::ColSno), QString("2"));
        QCOMPARE(at<QLabel>("Label6")->text(), QString("Not Saved"));

        testsupport::click(w.get(), "Command2");
        QVERIFY2(ws->ui.messages.isEmpty(), qPrintable(ws->ui.lastMessage()));
        QCOMPARE(at<QLabel>("Label6")->text(), QString("Saved"));
        QVERIFY(!at<QPushButton>("Command2")->isEnabled());
        QCOMPARE(at("Text4")->text(), QString::number(intAt("select InvNo from InvM")));
        QCOMPARE(intAt("select count(*) from Invoice where SNO = 1 and Code = 'A1'") + intAt("select count(*) from Invoice where SNO = 2 and Code = 'C1'"), 2);
        QCOMPARE(moneyAt("select AmountIn from PAccount where LOC = 11"), QString("258.00"));
        QCOMPARE(panel("SB1", 7), QString("30.00"));  // the day's profit: (100 - 80) x 1.5 + 0
        QCOMPARE(intAt("select count(*) from TempInv"), 0);

        QTest::keyClick(at("Text1"), Qt::Key_F5);
        QCOMPARE(ws->ui.lastMessage(), QString("Invoice is already saved."));

        testsupport::click(w.get(), "Command3");
        const QStringList printed = QDir(print::pdfFolder()).entryList({"*.pdf"}, QDir::Files);
        QCOMPARE(printed.size(), 1);
        const QString text = testsupport::pdfText(QDir(print::pdfFolder()).filePath(printed.first()));
        QVERIFY2(text.contains("Alpha") && text.contains("Gamma") && text.contains("Amina"), qPrintable(text));
        QVERIFY(!text.contains("SC "));
    }

    // An admitted patient buys 10 packs of 90.50 at 10 % off: 905 less 90.50 is 814.50, 815 in
    // whole units. The receipt prints what was charged (the discount that brings 905 to 815),
    // and the day's profit after the save is the profit the panel showed, its discount off.
    void discountedSalePrintsAndCountsWhatWasCharged() {
        const qint64 admitted = patient("Bilal Admitted");
        visit(admitted, "202403-00003", GeneralAdmission);
        counterItem("Z1", "Zolam 10", 10, 1, "90.50", "70");
        counterBatch("Z1", "ZB", 20, 0, "90.50", "70");
        frame::SettingsStore().setOption(5, "Valu1", 1);
        frame::SettingsStore().setOption(8, "Valu2", "0");  // previewed
        open();
        pickPatient(admitted);
        typeLine("Z1", 10, 0);
        at<QRadioButton>("Option2")->click();
        testsupport::type(w.get(), "Text10", "10");
        QCOMPARE(at<QLabel>("Label16")->text(), QString("815"));
        QCOMPARE(panel("SB1", 7), QString("114.50"));  // (90.50 - 70) x 10, less 90.50

        testsupport::click(w.get(), "Command2");
        QVERIFY2(!at<QPushButton>("Command2")->isEnabled(), qPrintable(ws->ui.lastMessage()));
        QCOMPARE(moneyAt("select AmountIn from PAccount where LOC = 11"), QString("815.00"));
        QCOMPARE(panel("SB1", 7), QString("115.00"));  // the day's only invoice, in whole units

        testsupport::click(w.get(), "Command3");
        report::PreviewWindow *preview = report::previewWindow("rptInvTherm1");
        QVERIFY(preview && preview->isVisible());
        const report::Document &receipt = preview->document();
        QCOMPARE(receipt.texts("Function1"), QStringList{"905"});
        QCOMPARE(receipt.texts("Label18"), QStringList{"90.00"});
        QCOMPARE(receipt.texts("Label36"), QStringList{"815.00"});
    }

    void lineRefusals_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("batch");
        QTest::addColumn<int>("packs");
        QTest::addColumn<int>("units");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::newRow("batch to its last unit and one more") << "A1" << "B1" << 1 << 6
                                                             << "The given Batch of item has Qty : 1 and Units : 5. Please re-verify and try again." << "Less Qty";
        QTest::newRow("item limit on packs") << "A1" << "" << 3 << 0 << "There are only 25 Items in this item. Can not proceed." << "Less Quantity";
        QTest::newRow("loose units not below the pack") << "A1" << "" << 0 << 10 << "Loose units should be less than packing of 10" << "Units??";
        QTest::newRow("nothing to sell") << "A1" << "" << 0 << 0 << "Enter Quantity Please" << "Quantity";
    }
    void lineRefusals() {
        QFETCH(QString, code);
        QFETCH(QString, batch);
        QFETCH(int, packs);
        QFETCH(int, units);
        QFETCH(QString, message);
        QFETCH(QString, title);
        open();
        pickPatient(cash);
        typeLine(code, packs, units, batch);
        QVERIFY(!ws->ui.messages.isEmpty());
        QCOMPARE(ws->ui.messages.first().text, message);
        QCOMPARE(ws->ui.messages.first().title, title);
        QCOMPARE(at<frame::GridView>("MSF")->TextMatrix(1, sales::ColSno), QString());
        QCOMPARE(intAt("select count(*) from TempInv"), 0);
    }

    // The loose-units box checks what it holds at every typing key, before the key is applied:
    // a whole pack or more is refused there and then, the box set to "0" and the key dropped.
    void looseUnitsCheckedOnEveryKey_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("left");
        QTest::newRow("a digit after a whole pack") << "10" << int(Qt::Key_7) << true << "0";
        QTest::newRow("a digit after more than a pack") << "12" << int(Qt::Key_0) << true << "0";
        QTest::newRow("backspace after a whole pack") << "10" << int(Qt::Key_Backspace) << true << "0";
        QTest::newRow("a digit after less than a pack") << "9" << int(Qt::Key_1) << false << "91";
        QTest::newRow("backspace after less than a pack") << "9" << int(Qt::Key_Backspace) << false << "";
    }
    void looseUnitsCheckedOnEveryKey() {
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(bool, refused);
        QFETCH(QString, left);
        open();
        pickPatient(cash);
        typeEnter("txtCode", "A1");  // 10 units a pack
        enter("txtBatch");
        typeEnter("txtQty", "0");
        at("txtUnit")->clear();
        QTest::keyClicks(at("txtUnit"), typed);
        QVERIFY(ws->ui.messages.isEmpty());
        QTest::keyClick(at("txtUnit"), Qt::Key(key));
        QCOMPARE(at("txtUnit")->text(), left);
        QCOMPARE(ws->ui.messages.size(), refused ? 1 : 0);
        if (refused) {
            QCOMPARE(ws->ui.messages.first().text, QString("Loose units should be less than packing of 10"));
            QCOMPARE(ws->ui.messages.first().title, QString("Units??"));
            QCOMPARE(at("txtUnit")->selectedText(), QString("0"));
        }
        QCOMPARE(at<frame::GridView>("MSF")->TextMatrix(1, sales::ColSno), QString());
    }

    void looseUnitsRefusedOnceOnEnter() {
        open();
        pickPatient(cash);
        typeEnter("txtCode", "A1");
        enter("txtBatch");
        typeEnter("txtQty", "1");
        typeEnter("txtUnit", "15");
        QCOMPARE(ws->ui.messages.size(), 1);
        QCOMPARE(ws->ui.messages.first().title, QString("Units??"));
        QCOMPARE(at("txtUnit")->text(), QString("0"));
        // The box then takes a right count and the line goes through.
        QTest::keyClicks(at("txtUnit"), "5");
        enter("txtUnit");
        enter("txtDisc");
        QCOMPARE(ws->ui.messages.size(), 1);
        QCOMPARE(at<frame::GridView>("MSF")->TextMatrix(1, sales::ColUnits), QString("5"));
    }

    void looseUnitsOnLeavingTheBox_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("left");
        QTest::addColumn<bool>("byTab");
        QTest::newRow("blank") << "" << "0" << false;
        QTest::newRow("a whole pack") << "10" << "0" << false;
        QTest::newRow("less than a pack") << "7" << "7" << false;
        QTest::newRow("more than a pack, left by Tab") << "12" << "0" << true;
    }
    // Leaving is no typing key: a count of a pack or more becomes "0" without a message.
    void looseUnitsOnLeavingTheBox() {
        QFETCH(QString, typed);
        QFETCH(QString, left);
        QFETCH(bool, byTab);
        open();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        pickPatient(cash);
        typeEnter("txtCode", "A1");
        at("txtUnit")->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(at("txtUnit")->hasFocus());
        at("txtUnit")->setText(typed);
        if (byTab) QTest::keyClick(at("txtUnit"), Qt::Key_Tab);
        else at("txtQty")->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(!at("txtUnit")->hasFocus());
        QCOMPARE(at("txtUnit")->text(), left);
        QVERIFY(ws->ui.messages.isEmpty());
    }

    // The packs and loose-units boxes are read by the count's rule however their text came: one
    // that is not one whole number a count column holds refuses the line naming its box, never
    // cut to its first digits, read without its comma or read as 0.
    void countsAreReadByTheirRule_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<testsupport::Typing>("typing");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        using testsupport::Typing;
        const QString tooLarge = QStringLiteral("Pack Qty: the number is too large to be stored.");
        for (const auto &[way, typing] : testsupport::replacingWays()) {
            QTest::addRow("packs past the column, %s", way) << "txtQty" << typing << "99999999999" << tooLarge;
            // The point stays, typed too: without it the digits would be 15 packs.
            QTest::addRow("part of a pack, %s", way) << "txtQty" << typing << "1.5" << "Pack Qty: only a whole number is taken.";
            if (typing == Typing::Keys) continue;  // the keys give digits and the point only
            QTest::addRow("packs with a comma, %s", way) << "txtQty" << typing << "1,5" << "Pack Qty: \"1,5\" is not a number.";
            QTest::addRow("loose units with a comma, %s", way) << "txtUnit" << typing << "1,5" << "Unit Qty: \"1,5\" is not a number.";
            if (typing != Typing::AccessibleReplace && typing != Typing::AccessibleInsert) continue;  // past the box's rule only
            QTest::addRow("packs and a letter, %s", way) << "txtQty" << typing << "2x" << "Pack Qty: \"2x\" is not a number.";
        }
    }
    void countsAreReadByTheirRule() {
        QFETCH(QString, box);
        QFETCH(testsupport::Typing, typing);
        QFETCH(QString, text);
        QFETCH(QString, message);
        open();
        pickPatient(cash);
        typeEnter("txtCode", "A1");  // 10 units a pack, 25 in stock
        enter("txtBatch");
        typeEnter("txtQty", "1");
        typeEnter("txtUnit", "0");
        QVERIFY(ws->ui.messages.isEmpty());
        testsupport::replaceText(at(box.toLatin1().constData()), typing, text);
        QCOMPARE(at(box.toLatin1().constData())->text(), text);
        enter("txtDisc");
        QVERIFY(!ws->ui.messages.isEmpty());
        QCOMPARE(ws->ui.messages.first().text, message);
        QCOMPARE(ws->ui.messages.first().title, QStringLiteral("Invalid entry"));
        QCOMPARE(at<frame::GridView>("MSF")->TextMatrix(1, sales::ColSno), QString());
        QCOMPARE(intAt("select count(*) from TempInv"), 0);
    }

    void sameItemAndBatchTwiceAndTheLossDeclined() {
        open();
        pickPatient(cash);
        typeLine("A1", 0, 1);
        typeLine("A1", 0, 1);
        QCOMPARE(ws->ui.lastMessage(), QString("This Item with this batch is already entered."));
        ws->ui.answers << ui::Answer::No;
        typeLine("C1", 1, 0);
        QVERIFY(ws->ui.questions.last().text.startsWith("There is loss of Rs: 0.00"));
        QCOMPARE(at<frame::GridView>("MSF")->TextMatrix(2, sales::ColSno), QString());  // only the first line stands
        QCOMPARE(intAt("select count(*) from TempInv where PID = ?", {cash}), 1);
    }

    void discount_data() {
        QTest::addColumn<bool>("percentage");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QString>("net");
        QTest::addColumn<QString>("change");
        QTest::newRow("amount, not rounded") << false << "7.25" << "150.75" << "49";
        QTest::newRow("percentage, rounded") << true << "5" << "150" << "50";
    }
    void discount() {
        QFETCH(bool, percentage);
        QFETCH(QString, discount);
        QFETCH(QString, net);
        QFETCH(QString, change);
        open();
        pickPatient(cash);
        typeLine("A1", 1, 5);  // 157.50, total 158
        if (percentage) at<QRadioButton>("Option2")->click();
        testsupport::type(w.get(), "Text10", discount);
        QCOMPARE(at<QLabel>("Label16")->text(), net);
        testsupport::type(w.get(), "Text13", "200");
        QCOMPARE(at("Text11")->text(), change);  // in whole units
        testsupport::type(w.get(), "Text13", "100");
        QCOMPARE(at("Text11")->text().toInt(), 100 - qRound(net.toDouble()));  // short: a negative change
        testsupport::type(w.get(), "Text10", "159");
        testsupport::click(w.get(), "Command2");
        QCOMPARE(ws->ui.lastMessage(), percentage ? QString("The discount cannot be more than 100 %.") : QString("The discount cannot be more than the total (158.00)."));
        QCOMPARE(intAt("select count(*) from InvM"), 0);
    }

    void receivedBoxStandsOut() {
        open();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        at("Text13")->setFocus();
        QTRY_VERIFY(at("Text13")->hasFocus());
        QCOMPARE(at("Text13")->palette().color(QPalette::Base), QColor(255, 255, 0));
        at("Text9")->setFocus();
        QTRY_VERIFY(at("Text9")->hasFocus());
        QCOMPARE(at("Text13")->palette().color(QPalette::Base), QColor(255, 255, 192));
    }

    // The mark is a picture the program draws, shown exactly while the patient is of kind 2.
    void sehatCardMarkIsAPictureShownForKindTwo() {
        open();
        QVERIFY(at<QLabel>("Image2")->isHidden());
        QVERIFY(at<QLabel>("Image2")->text().isEmpty());
        const QPixmap mark = at<QLabel>("Image2")->pixmap();
        QVERIFY(!mark.isNull());
        QCOMPARE(at<QLabel>("Image2")->accessibleName(), QString("Sehat Card"));
        // Drawn, not blank: the card's green body and its white band.
        const QImage image = mark.toImage();
        const QSize size = image.size();
        const QColor body = image.pixelColor(size.width() / 2, size.height() / 6);
        QVERIFY2(body.alpha() == 255 && body.green() > body.red() + 50 && body.green() > body.blue() + 50, qPrintable(body.name()));
        const QColor band = image.pixelColor(size.width() / 2, int(size.height() * 0.74));
        QVERIFY2(band.lightness() > 200, qPrintable(band.name()));
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);  // rounded corner

        pickPatient(card);
        QVERIFY(!at<QLabel>("Image2")->isHidden());
        pickPatient(cash);
        QVERIFY(at<QLabel>("Image2")->isHidden());
        pickPatient(card);
        QVERIFY(!at<QLabel>("Image2")->isHidden());
        testsupport::click(w.get(), "Command5");
        QVERIFY(ws->ui.questions.isEmpty());
        QVERIFY(at<QLabel>("Image2")->isHidden());
    }

    void sehatCardPatient() {
        open();
        pickPatient(card);
        QVERIFY2(!at<QLabel>("Image2")->isHidden(), qPrintable(at("Text15")->text()));
        QVERIFY(!at<QRadioButton>("Option1")->isEnabled() && at("Text10")->isReadOnly() && at("Text13")->isReadOnly());
        QVERIFY(!at<QCheckBox>("Check1")->isEnabled());
        typeEnter("txtCode", "A1");  // general stock is not offered
        QCOMPARE(at("txtName")->text(), QString());
        typeLine("S1", 1, 0);
        testsupport::click(w.get(), "Command2");
        QCOMPARE(intAt("select count(*) from AccTransactions where AccTID = 106 and DR > 0"), 1);
        QCOMPARE(moneyAt("select AmtRec from PAccount"), QString("0.00"));
    }

    // A card case the scheme has paid takes nothing more on its card: the counter says so and
    // sells as to a patient without a card (general stock, the discount open, cash received).
    void aPaidCardCaseBuysForCash() {
        conn().execute("insert into SehatCard (PRNO, RDate, Chno, BankInfo, RecAmt, Remarks, UID) values ('202403-00002', '2024-03-10', "
                       "'0', '.', 500, '.', 7)");
        open();
        pickPatient(card);
        QCOMPARE(ws->ui.lastMessage(), sales::PaidCardCaseText);
        QVERIFY(at<QLabel>("Image2")->isHidden());
        QVERIFY(at<QRadioButton>("Option1")->isEnabled() && !at("Text13")->isReadOnly());
        typeEnter("txtCode", "S1");  // card stock is not offered
        QCOMPARE(at("txtName")->text(), QString());
        typeLine("A1", 1, 0);
        at("Text13")->setText("105");
        testsupport::click(w.get(), "Command2");
        QCOMPARE(at<QLabel>("Label6")->text(), QString("Saved"));
        QCOMPARE(intAt("select count(*) from AccTransactions where AccTID = 106"), 0);
        QCOMPARE(intAt("select count(*) from AccTransactions where AccTID = 107 and DR > 0"), 1);
        QCOMPARE(moneyAt("select AmtRec from PAccount where PRNO = '202403-00002'"), QString("105.00"));
    }

    // The case is paid after the card stock was typed: the save charges nothing and says why.
    void aCardCasePaidBeforeTheSaveIsRefused() {
        open();
        pickPatient(card);
        QVERIFY(!at<QLabel>("Image2")->isHidden());
        typeLine("S1", 1, 0);
        conn().execute("insert into SehatCard (PRNO, RDate, Chno, BankInfo, RecAmt, Remarks, UID) values ('202403-00002', '2024-03-10', "
                       "'0', '.', 500, '.', 7)");
        testsupport::click(w.get(), "Command2");
        QVERIFY2(ws->ui.lastMessage().startsWith(sales::PaidCardCaseText), qPrintable(ws->ui.lastMessage()));
        QCOMPARE(intAt("select count(*) from InvM"), 0);
        QCOMPARE(intAt("select count(*) from PAccount"), 0);
        QCOMPARE(intAt("select count(*) from AccTransactions"), 0);
    }

    void restore() {
        open();
        testsupport::click(w.get(), "Command11");
        QVERIFY(ws->ui.questions.isEmpty());  // a clean screen does not ask
        QCOMPARE(ws->ui.lastMessage(), QString("Record does not exist"));

        pickPatient(cash);
        typeLine("A1", 0, 1);
        typeLine("C1", 1, 0);
        typeLine("S1", 1, 0);  // not offered to a cash patient: no line
        w.reset();
        open();
        testsupport::click(w.get(), "Command11");
        QCOMPARE(at("Text1")->text(), QString::number(cash));
        QCOMPARE(at<frame::GridView>("MSF")->TextMatrix(2, sales::ColCode), QString("A1"));
        QCOMPARE(at<frame::GridView>("MSF")->TextMatrix(1, sales::ColCode), QString("C1"));
        QCOMPARE(at("txtSno")->text(), QString("3"));
        QCOMPARE(at<QLabel>("Label6")->text(), QString("Not saved"));
        // The bottom line deleted, then the remaining one edited: the work row follows its number.
        at<frame::GridView>("MSF")->setRow(2);
        QTest::keyClick(at<frame::GridView>("MSF"), Qt::Key_Delete);
        QCOMPARE(at<frame::GridView>("MSF")->TextMatrix(1, sales::ColSno), QString("1"));
        QCOMPARE(intAt("select sno from TempInv where code = 'C1'"), 1);
    }

    // Delete on the lines takes only the line its user clicked, never the top one by itself; with
    // none chosen (the grid only focused, the unsaved sale restored since) it says so, asks
    // nothing, and every line and its work row stay.
    void deleteTakesOnlyTheChosenLine_data() {
        QTest::addColumn<QString>("chosen");  // "click" on the bottom line, or "" (the grid only focused)
        QTest::addColumn<bool>("restored");   // the unsaved sale restored after the click
        QTest::addColumn<QStringList>("left");  // codes, top row first
        QTest::newRow("clicked") << "click" << false << QStringList{"C1"};
        QTest::newRow("only focused") << "" << false << QStringList{"C1", "A1"};
        QTest::newRow("restored since") << "click" << true << QStringList{"C1", "A1"};
    }
    void deleteTakesOnlyTheChosenLine() {
        QFETCH(QString, chosen);
        QFETCH(bool, restored);
        QFETCH(QStringList, left);
        open();
        pickPatient(cash);
        typeLine("A1", 0, 1);
        typeLine("C1", 1, 0);
        auto *grid = at<frame::GridView>("MSF");
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        grid->setFocus();  // the grid makes its top row current, not chosen
        QCOMPARE(grid->Row(), 1);
        if (chosen == "click") testsupport::clickRow(grid, 2, sales::ColCode);
        if (restored) testsupport::click(w.get(), "Command11");
        const qsizetype asked = ws->ui.questions.size(), said = ws->ui.messages.size();
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Delete);
        const bool removes = left.size() == 1;
        testsupport::checkDeleteTold(ws->ui, asked, said, removes);
        QStringList codes;
        for (int row = 1; row < grid->Rows(); ++row)
            if (!grid->TextMatrix(row, sales::ColCode).isEmpty()) codes << grid->TextMatrix(row, sales::ColCode);
        QCOMPARE(codes, left);
        QCOMPARE(intAt("select count(*) from TempInv"), left.size());
    }

    // A restore brings back the typed lines to the cent, hidden cost and trade price included,
    // and the restored sale saves the same figures.
    void restoredLinesAreTheTypedOnes() {
        const auto cells = [this] {
            auto *grid = at<frame::GridView>("MSF");
            QStringList shown;
            for (int row = 1; row <= 2; ++row)
                for (int col = 0; col < grid->Cols(); ++col) shown << grid->TextMatrix(row, col);
            return shown;
        };
        open();
        pickPatient(cash);
        typeLine("A1", 1, 5);
        typeLine("C1", 2, 0);
        const QStringList typed = cells();
        QVERIFY(typed.contains("157.50") && typed.contains("80.00"));
        w.reset();
        open();
        testsupport::click(w.get(), "Command11");
        QCOMPARE(cells(), typed);
        QCOMPARE(at<QLabel>("Label3")->text(), QString("258.00"));
        testsupport::click(w.get(), "Command2");
        QCOMPARE(moneyAt("select AmountIn from PAccount where LOC = 11"), QString("258.00"));
        QCOMPARE(moneyAt("select sum(Profit) from Invoice"), QString("30.00"));
    }

    void statusBarNeedsTheStaffPaymentsRight() {
        open();
        QTest::mouseClick(at<QStatusBar>("SB1"), Qt::LeftButton);  // hides the profit panels
        QVERIFY(ws->ui.messages.isEmpty());
        QTest::mouseClick(at<QStatusBar>("SB1"), Qt::LeftButton);
        QCOMPARE(ws->ui.lastMessage(), QString("Permission not granted."));
        QCOMPARE(ws->ui.messages.last().title, QString("User Rights"));
    }
};

QTEST_MAIN(TestFrmInv)
#include "tst_frmInv.moc"
