// The registration screen's " OPD General Exp." tab driven by its control names: the charge
// search and the rate lock, the refusals of the entry row, a charge twice a day, editing and
// deleting lines, one save per change, each line its own voucher, and the lines of a closed
// session left as they are.
#include <QTest>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "frame/widgets/gridview.h"
#include "reception/visitnumbers.h"
#include "reception/screens/generalchargesview.h"
#include "support/columnholds.h"
#include "support/postings.h"
#include "support/testdb.h"
#include "support/workstation.h"
#include "chargetabs.h"

using chargetabs::conn;
using frame::Right;
using testsupport::child;
using testsupport::click;
using testsupport::type;

namespace {

// Types the code and Enter, then the discount.
void enterCharge(reception::frmPatient *w, const QString &code, const QString &discount = "0") {
    type(w, "Text32", code);
    QTest::keyClick(child<QLineEdit>(w, "Text32"), Qt::Key_Return);
    auto *disc = child<QLineEdit>(w, "Text30");
    disc->setText(discount);
    click(w, "WB4");
}

// Column k of the listed lines (SNO 1, Dated 2, Code 4, AccTitle 5, Disc 7, Net 8, OPRNDT 11).
QStringList listed(reception::frmPatient *w, int k) {
    auto *grid = child<frame::GridView>(w, "MSExL");
    QStringList cells;
    for (int row = 1; row < grid->Rows(); ++row) cells << grid->TextMatrix(row, k);
    return cells;
}

// The same for an amount column, as exact amounts.
QStringList amounts(reception::frmPatient *w, int k) {
    QStringList cells = listed(w, k);
    for (QString &cell : cells) cell = db::Money::fromString(cell).toString();
    return cells;
}

void chooseLine(reception::frmPatient *w, int row) { child<frame::GridView>(w, "MSExL")->setRow(row); }

}  // namespace

class TestOtherCharges : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> ws;
    chargetabs::Desk desk() { return {*ws}; }

    std::unique_ptr<reception::frmPatient> visitOnTab(const QList<Right> &rights = chargetabs::AllReception) {
        auto w = desk().open(rights);
        desk().registerVisit(w.get());
        chargetabs::showTab(w.get(), " OPD General Exp.");
        return w;
    }

private slots:
    void init() {
        testdb::fresh();
        ws.emplace("DESK-A");
        chargetabs::seedDesk();
    }
    void cleanup() { ws.reset(); }

    void theHeadingRowAndTheFocus() {
        auto w = visitOnTab();
        QCOMPARE(child<QLabel>(w.get(), "Label36")->text(),
                 QString("Code             Charges Details                                                             Rate                   "
                         "Disc             Net Amount       Add"));
        QCOMPARE(w->focusWidget(), static_cast<QWidget *>(child<QLineEdit>(w.get(), "Text32")));
    }

    // The listed lines' date and PR number, and their headings, show whole on the shown tab.
    void theDateAndPrNumberShowWhole() {
        auto w = visitOnTab();
        enterCharge(w.get(), "12");
        auto *grid = child<frame::GridView>(w.get(), "MSExL");
        QVERIFY(grid->isVisible());
        QCOMPARE(grid->Rows(), 2);
        QCOMPARE(grid->TextMatrix(0, 2).toUpper(), QString("DATED"));
        QCOMPARE(grid->TextMatrix(0, 3).toUpper(), QString("PRNO"));
        QStringList cut{testsupport::cutHeading(grid, 2), testsupport::cutHeading(grid, 3),
                        testsupport::cutInColumn(grid, 2, "88.88.8888"), testsupport::cutInColumn(grid, 3, reception::longestPrNumber()),
                        testsupport::cutInColumn(grid, 2, grid->TextMatrix(1, 2)), testsupport::cutInColumn(grid, 3, grid->TextMatrix(1, 3))};
        cut.removeAll(QString());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }

    // The rate opens only for a charge marked editable and a user with the edit right.
    void theRateLock_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("editRight");
        QTest::addColumn<bool>("open");
        QTest::newRow("Edt 1, right") << "11" << true << true;
        QTest::newRow("Edt 1, no right") << "11" << false << false;
        QTest::newRow("Edt 0, right") << "12" << true << false;
        QTest::newRow("Edt 0, no right") << "12" << false << false;
    }
    void theRateLock() {
        QFETCH(QString, code);
        QFETCH(bool, editRight);
        QFETCH(bool, open);
        QList<Right> rights = chargetabs::AllReception;
        if (!editRight) rights.removeAll(Right::ReceptionEdit);
        auto w = visitOnTab(rights);
        type(w.get(), "Text32", code);
        QTest::keyClick(child<QLineEdit>(w.get(), "Text32"), Qt::Key_Return);
        auto *rate = child<QLineEdit>(w.get(), "Text29");
        QCOMPARE(child<QLineEdit>(w.get(), "Text28")->text(), code == "11" ? QString("Dressing") : QString("Injection"));
        QCOMPARE(child<QLineEdit>(w.get(), "Text30")->text(), QString("0"));
        QCOMPARE(!rate->isReadOnly(), open);
        QCOMPARE(w->focusWidget(), static_cast<QWidget *>(open ? rate : child<QLineEdit>(w.get(), "Text30")));
        // Left arrow walks back from the discount box.
        child<QLineEdit>(w.get(), "Text30")->setFocus();
        QTest::keyClick(child<QLineEdit>(w.get(), "Text30"), Qt::Key_Left);
        QCOMPARE(w->focusWidget(), static_cast<QWidget *>(rate));
    }

    // A name start found twice opens the pick list; Enter there takes the current charge.
    void aNameFoundTwiceIsPicked() {
        auto w = visitOnTab();
        type(w.get(), "Text32", "dress");
        QTest::keyClick(child<QLineEdit>(w.get(), "Text32"), Qt::Key_Return);
        auto *pick = child<frame::GridView>(w.get(), "MSExp");
        QVERIFY(pick->isVisible());
        QCOMPARE(pick->Rows(), 3);
        pick->setRow(2);
        QTest::keyClick(pick, Qt::Key_Return);
        QVERIFY(!pick->isVisible());
        QCOMPARE(child<QLineEdit>(w.get(), "Text32")->text(), QString("13"));
        QCOMPARE(child<QLineEdit>(w.get(), "Text31")->text(), QString("300"));
    }

    void theEntryRowsRefusals_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("no such charge") << "99" << "0" << "Expenses with given code does not exist." << "Exp";
        // The general list holds other titles' charges too: they are not out-patient charges.
        QTest::newRow("another title's charge") << "14" << "0" << "Expenses with given code does not exist." << "Exp";
        QTest::newRow("discount above the rate") << "12" << "60" << "Discount should not be greater than total price." << "Disc???";
    }
    void theEntryRowsRefusals() {
        QFETCH(QString, code);
        QFETCH(QString, discount);
        QFETCH(QString, text);
        QFETCH(QString, title);
        auto w = visitOnTab();
        if (code == "12") {
            enterCharge(w.get(), code, discount);
        } else {
            type(w.get(), "Text32", code);
            click(w.get(), "WB4");
        }
        QCOMPARE(ws->ui.lastMessage(), text);
        QCOMPARE(ws->ui.messages.last().title, title);
        QCOMPARE(listed(w.get(), 1), QStringList{});
    }

    void theSameChargeTwiceADay_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("No") << false;
        QTest::newRow("Yes") << true;
    }
    void theSameChargeTwiceADay() {
        QFETCH(bool, yes);
        auto w = visitOnTab();
        enterCharge(w.get(), "12");
        QVERIFY(ws->ui.questions.size() == 1);  // the registration's own question only
        ws->ui.answers << (yes ? ui::Answer::Yes : ui::Answer::No);
        enterCharge(w.get(), "12");
        QCOMPARE(ws->ui.questions.last().text, QString("The Same expenses already added today. Do you want to add another one also?"));
        QCOMPARE(ws->ui.questions.last().title, QString("Duplicated"));
        QCOMPARE(listed(w.get(), 1), yes ? QStringList({"1", "2"}) : QStringList{"1"});
        QCOMPARE(listed(w.get(), 2).first(), QString("05.03.2024"));
    }

    // Two lines of one code: the one taken back is the only one stored.
    void editingChangesThatLineOnly() {
        auto w = visitOnTab();
        enterCharge(w.get(), "12");
        enterCharge(w.get(), "12");
        chooseLine(w.get(), 2);
        click(w.get(), "WB12");
        QCOMPARE(child<QLineEdit>(w.get(), "Text31")->text(), QString("50"));
        child<QLineEdit>(w.get(), "Text30")->setText("10");
        const int questions = int(ws->ui.questions.size());
        click(w.get(), "WB4");
        QCOMPARE(int(ws->ui.questions.size()), questions);  // an edit asks no duplicate question
        QCOMPARE(amounts(w.get(), 7), (QStringList{"0.00", "10.00"}));
        QCOMPARE(amounts(w.get(), 8), (QStringList{"50.00", "40.00"}));
        QCOMPARE(child<QLineEdit>(w.get(), "Text34")->text(), QString("90"));
    }

    void deletingTheSecondOfThreeRenumbers() {
        auto w = visitOnTab();
        enterCharge(w.get(), "11");
        enterCharge(w.get(), "12");
        enterCharge(w.get(), "13");
        chooseLine(w.get(), 2);
        ws->ui.answers << ui::Answer::Yes;
        click(w.get(), "WB9");
        QCOMPARE(ws->ui.questions.last().text, QString("Do you want to delete the selected record?"));
        QCOMPARE(ws->ui.questions.last().title, QString("Delete"));
        QCOMPARE(ws->ui.questions.last().defaultButton, ui::Answer::No);
        QCOMPARE(listed(w.get(), 1), (QStringList{"1", "2"}));
        QCOMPARE(listed(w.get(), 5), (QStringList{"Dressing", "Dressing Large"}));
    }

    // One save per change; each line a voucher of its own with both narrations.
    void eachLineIsItsOwnVoucherSavedOnce() {
        auto w = visitOnTab();
        const QString prNo = conn().scalar("select max(PRNO) from PHistory").toString();
        enterCharge(w.get(), "11", "20");
        enterCharge(w.get(), "12");
        const int before = int(ws->ui.messages.size());
        click(w.get(), "WB10");
        QCOMPARE(ws->ui.lastMessage(), QString("Saved"));
        QCOMPARE(ws->ui.messages.last().title, QString("Save"));
        QVERIFY(!child<QPushButton>(w.get(), "WB10")->isEnabled());
        child<reception::GeneralChargesView>(w.get(), "OtherCharges")->save();  // a second press does nothing
        QCOMPARE(int(ws->ui.messages.size()), before + 1);
        QCOMPARE(conn().scalar("select count(*) from PAccount where LOC = 17").toInt(), 2);

        // The ledger rows read whole first: one statement open at a time.
        QList<QStringList> rows;
        {
            db::Result r = conn().query("select RNDT, TmpRNDT, Details, RefNO, AmtRec from PAccount where PRNO = ? and LOC = 17 order by RefNO",
                                        {prNo});
            while (r.next())
                rows << QStringList{r.value(0).toString(), r.value(1).toString(), r.value(2).toString(), r.value(3).toString(),
                                    db::Money::fromVariant(r.value(4)).toString()};
        }
        QStringList tokens;
        for (const QStringList &row : rows) {
            const QString token = row[0], name = row[2], serial = row[3], net = row[4];
            QCOMPARE(token.size(), 20);
            QCOMPARE(row[1], token);
            tokens << token;
            QCOMPARE(testsupport::postings("RNDT = ? and TmpRNDT = ?", {token, token}, {"AccTID", "RefID", "DR", "CR", "LOC", "RSNO", "Description"}),
                     (QStringList{QStringList{"107", "119", net, "0.00", "17", serial, "Cash Debit to " + name + " for (PRNo: " + prNo + ")"}.join(u'|'),
                                  QStringList{"119", "107", "0.00", net, "17", serial, name + " Credited against Cash for (PRNo: " + prNo + ")"}.join(u'|')}));
        }
        QCOMPARE(tokens.size(), 2);
        QVERIFY(tokens[0] != tokens[1]);
        QCOMPARE(listed(w.get(), 11), tokens);
    }

    // The visit loaded again lists the lines as saved, under their tokens, and shows their total;
    // a line removed there and saved loses its row and its journal pair.
    void aReloadedVisitShowsItsSavedLines() {
        auto w = visitOnTab();
        enterCharge(w.get(), "11", "20");
        enterCharge(w.get(), "12");
        click(w.get(), "WB10");
        const QStringList tokens = listed(w.get(), 11);

        w = desk().loadNewest();
        chargetabs::showTab(w.get(), " OPD General Exp.");
        QCOMPARE(listed(w.get(), 1), (QStringList{"1", "2"}));
        QCOMPARE(listed(w.get(), 5), (QStringList{"Dressing", "Injection"}));
        QCOMPARE(amounts(w.get(), 7), (QStringList{"20.00", "0.00"}));
        QCOMPARE(listed(w.get(), 11), tokens);
        QCOMPARE(child<QLineEdit>(w.get(), "Text34")->text(), QString("230"));
        QVERIFY(!child<QPushButton>(w.get(), "WB10")->isEnabled());

        chooseLine(w.get(), 1);
        ws->ui.answers << ui::Answer::Yes;
        click(w.get(), "WB9");
        QCOMPARE(child<QLineEdit>(w.get(), "Text34")->text(), QString("50"));
        click(w.get(), "WB10");
        QCOMPARE(ws->ui.lastMessage(), QString("Saved"));
        QCOMPARE(conn().scalar("select count(*) from PAccount where LOC = 17").toInt(), 1);
        QCOMPARE(conn().scalar("select TmpRNDT from PAccount where LOC = 17").toString(), tokens[1]);
        QCOMPARE(testsupport::postings("RNDT = ? and DR + CR <> 0", {tokens[0]}, {"AccTID"}), QStringList{});
        QCOMPARE(testsupport::postings("RNDT = ? and DR + CR <> 0", {tokens[1]}, {"AccTID"}), (QStringList{"107", "119"}));
        w = desk().loadNewest();
        QCOMPARE(listed(w.get(), 5), QStringList{"Injection"});
        QCOMPARE(listed(w.get(), 1), QStringList{"1"});
    }

    // A saved line removed at another desk since: "Print" refuses as the save would, and the tab
    // reads the visit's lines again, its total with them.
    void aReceiptOfLinesChangedElsewhereIsRefused() {
        auto w = visitOnTab();
        enterCharge(w.get(), "11", "20");
        enterCharge(w.get(), "12");
        click(w.get(), "WB10");
        QCOMPARE(child<QLineEdit>(w.get(), "Text34")->text(), QString("230"));
        {
            auto elsewhere = desk().loadNewest();
            chargetabs::showTab(elsewhere.get(), " OPD General Exp.");
            chooseLine(elsewhere.get(), 1);
            ws->ui.answers << ui::Answer::Yes;
            click(elsewhere.get(), "WB9");
            click(elsewhere.get(), "WB10");
        }
        QCOMPARE(conn().scalar("select count(*) from PAccount where LOC = 17").toInt(), 1);
        ws->ui.clear();
        click(w.get(), "WB1");
        QCOMPARE(ws->ui.lastMessage(), reception::ChargesChangedElsewhereText);
        QCOMPARE(listed(w.get(), 5), QStringList{"Injection"});
        QCOMPARE(child<QLineEdit>(w.get(), "Text34")->text(), QString("50"));
    }

    // A line added after a save is the only one the next save adds: the saved lines keep their
    // rows and tokens.
    void aSecondSaveAddsOnlyTheNewLine() {
        auto w = visitOnTab();
        enterCharge(w.get(), "12");
        click(w.get(), "WB10");
        const QString first = listed(w.get(), 11).first();
        QCOMPARE(first.size(), 20);
        enterCharge(w.get(), "13", "100");
        QVERIFY(child<QPushButton>(w.get(), "WB10")->isEnabled());
        click(w.get(), "WB10");
        QCOMPARE(ws->ui.lastMessage(), QString("Saved"));
        QCOMPARE(conn().scalar("select count(*) from PAccount where LOC = 17").toInt(), 2);
        QCOMPARE(listed(w.get(), 11).first(), first);
        QCOMPARE(conn().scalar("select count(*) from PAccount where LOC = 17 and TmpRNDT = ?", {first}).toInt(), 1);
        QCOMPARE(testsupport::postings("LOC = 17 and DR + CR <> 0", {}, {"AccTID", "DR"}),
                 (QStringList{"107|50.00", "119|0.00", "107|200.00", "119|0.00"}));
        QCOMPARE(child<QLineEdit>(w.get(), "Text34")->text(), QString("250"));
    }

    // A line of an earlier session can neither be taken back nor deleted.
    void aPreviousSessionsLine_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("taken back") << "WB12" << "Record of Previous session cannot be updated." << "Previous Session";
        QTest::newRow("deleted") << "WB9" << "Cannot delete record of previous session." << "Delete";
    }
    void aPreviousSessionsLine() {
        QFETCH(QString, button);
        QFETCH(QString, text);
        QFETCH(QString, title);
        auto w = visitOnTab();
        enterCharge(w.get(), "12");
        click(w.get(), "WB10");
        // The session closes and another opens.
        conn().execute("update PAccount set SnID = 0 where LOC = 17");
        w = desk().loadNewest();
        chargetabs::showTab(w.get(), " OPD General Exp.");
        chooseLine(w.get(), 1);
        ws->ui.answers << ui::Answer::Yes;
        click(w.get(), button);
        QCOMPARE(ws->ui.lastMessage(), text);
        QCOMPARE(ws->ui.messages.last().title, title);
        QCOMPARE(listed(w.get(), 1), QStringList{"1"});
        QCOMPARE(child<QLineEdit>(w.get(), "Text32")->text(), QString());
    }
};

QTEST_MAIN(TestOtherCharges)
#include "tst_othercharges.moc"
