// The admission screen's "&Special Diagnosting" tab driven as a ward clerk does: the empty price
// list, the duplicate rule of a loaded admission and of one admitted on this screen, the save
// and its reload, the last line removed and saved, and the grid's discount rules.
#include <QTest>

#include <QLabel>

#include <QLineEdit>

#include "frame/widgets/flexgrid.h"
#include "frame/widgets/gridview.h"
#include "support/pickentry.h"
#include "chargedesk.h"
#include "reception/settledcharges.h"

using chargedesk::conn;
using chargedesk::count;
using frame::Right;
using testsupport::child;
using testsupport::click;
using testsupport::type;

namespace {

frame::FlexGrid *priceList(QWidget *w) { return child<frame::FlexGrid>(w, "MsPriceList"); }
frame::GridView *linesGrid(QWidget *w) { return child<frame::GridView>(w, "MsDiagnostics"); }

// Chooses the price list's row of the item and presses "Add/Update".
void addItem(QWidget *w, int item) {
    frame::FlexGrid *list = priceList(w);
    for (int row = 1; row < list->Rows(); ++row)
        if (list->TextMatrix(row, 3).toInt() == item) list->setRow(row);
    click(w, "cmdAddUpdate");
}

// The admission loaded on this desk with the item added and saved.
std::unique_ptr<inpatient::frmPatAdmission> savedWithItem(chargedesk::Desk desk, qint64 sno, int item) {
    auto w = desk.load(sno);
    addItem(w.get(), item);
    click(w.get(), "cmdSaveDiag");
    return w;
}

// The grid's columns.
enum Column { Item = 2, Details, Price, Disc, Net, Token = 8 };

// "item:details:price:disc:net:saved" of the tab's lines; a line is saved once the save gave it
// its token.
QStringList lines(QWidget *w) {
    frame::GridView *grid = linesGrid(w);
    const auto money = [&](int row, int col) { return db::Money::fromString(grid->TextMatrix(row, col)).toString(); };
    QStringList out;
    for (int row = 1; row < grid->Rows(); ++row)
        out << QStringList{grid->TextMatrix(row, Item), grid->TextMatrix(row, Details), money(row, Price),
                           db::Money::fromString(grid->TextMatrix(row, Disc)).toString(0), money(row, Net),
                           grid->TextMatrix(row, Token).isEmpty() ? "new" : "saved"}
                   .join(u':');
    return out;
}

// "item:details:amount:disc:net:received" of the PR number's special-diagnostic ledger rows.
QStringList ledger(const QString &prNo) {
    return chargedesk::ledgerText("select RefNO, Details, Amount, Disc, AmountIn, AmtRec from PAccount where PRNO = ? and LOC = 19 order by SNO",
                                  {prNo});
}

}  // namespace

class TestAdmissionDiagnostics : public QObject, chargedesk::DeskFixture {
    Q_OBJECT

private slots:
    void init() {
        openDesk();
    }
    void cleanup() { ws.reset(); }

    // An item added while another desk discharged and settled the stay, or deleted the item from
    // its price list: the save is refused with the reason and writes nothing; after a discharge
    // the tab shows the stay's diagnostics as stored.
    void anItemSavedAfterAnotherDesk_data() {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("status");  // the admission screen's, after the refusal
        QTest::newRow("discharged and settled") << "discharge" << reception::SettledChargeText << QStringList{} << "Discharged";
        QTest::newRow("the item deleted from its list")
            << "delete from SubAccounts where SNO = 1" << "Diagnostic item 1 CT Scan does not exist: another desk deleted it. Nothing was saved."
            << QStringList{"1:CT Scan:3000.00:0:3000.00:new"} << "Admitted";
    }
    void anItemSavedAfterAnotherDesk() {
        QFETCH(QString, meanwhile);
        const qint64 sno = chargedesk::admitted();
        const QString pr = chargedesk::prOf(sno);
        auto w = desk().load(sno);
        chargedesk::showTab(w.get(), "&Special Diagnosting");
        addItem(w.get(), 1);
        QVERIFY(chargedesk::meanwhileAtAnotherDesk(sno, meanwhile));
        const QStringList stored = chargedesk::closedAdmission(pr);
        click(w.get(), "cmdSaveDiag");
        QTEST(ws->ui.lastMessage(), "message");
        QCOMPARE(chargedesk::closedAdmission(pr), stored);
        QVERIFY(ledger(pr).isEmpty());
        QTEST(lines(w.get()), "shown");
        QTEST(child<QLabel>(w.get(), "lblStatus")->text(), "status");
    }

    void emptyPriceListRefused() {
        auto w = desk().load(chargedesk::admitted());
        chargedesk::showTab(w.get(), "&Special Diagnosting");
        QCOMPARE(priceList(w.get())->Rows(), 4);  // heading and three items
        type(w.get(), "txtSearch", "%");  // typed text is matched literally
        QCOMPARE(priceList(w.get())->Rows(), 1);
        click(w.get(), "cmdAddUpdate");
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("There is no job to add."));
        QCOMPARE(ws->ui.messages.last().title, QStringLiteral("No Job"));
        QVERIFY(lines(w.get()).isEmpty());
        type(w.get(), "txtSearch", "mri");  // any case
        QCOMPARE(priceList(w.get())->Rows(), 2);
    }

    // A loaded admission: No makes the saved line a new one, which the save then rewrites;
    // Yes adds a second line.
    void duplicateOnLoadedAdmission_data() {
        QTest::addColumn<bool>("another");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("No: the line renewed") << false << QStringList{"1:CT Scan:3000.00:0:3000.00:new"}
                                              << QStringList{"1:CT Scan:3000:0:3000:0"};
        QTest::newRow("Yes: another line") << true
                                           << QStringList{"1:CT Scan:3000.00:100:2900.00:saved", "1:CT Scan:3000.00:0:3000.00:new"}
                                           << QStringList{"1:CT Scan:3000:100:2900:0", "1:CT Scan:3000:0:3000:0"};
    }
    void duplicateOnLoadedAdmission() {
        QFETCH(bool, another);
        const qint64 sno = chargedesk::admitted();
        const QString pr = chargedesk::prOf(sno);
        auto w = desk().load(sno);
        addItem(w.get(), 1);
        chargedesk::typeIntoCell(linesGrid(w.get()), 1, Disc, "100");
        click(w.get(), "cmdSaveDiag");
        const QString oldToken = conn().scalar("select TmpRNDT from PAccount where PRNO = ? and LOC = 19", {pr}).toString();

        ws->ui.answers << (another ? ui::Answer::Yes : ui::Answer::No);
        addItem(w.get(), 1);
        QCOMPARE(ws->ui.questions.last().text, QStringLiteral("The Diognostic process already exist. Do you want to add another one?"));
        QCOMPARE(ws->ui.questions.last().title, QStringLiteral("Duplicate"));
        QCOMPARE(ws->ui.questions.last().defaultButton, ui::Answer::No);
        QTEST(lines(w.get()), "before");
        click(w.get(), "cmdSaveDiag");
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("Saved successfully"));
        QTEST(ledger(pr), "after");
        QCOMPARE(count("select count(*) from PAccount where PRNO = ? and LOC = 19 and TmpRNDT = ?", {pr, oldToken}), another ? 1 : 0);
        // Read back from the ledger: every line saved, under its row's number.
        QCOMPARE(count("select count(*) from TempExtraLabAcc e where e.CompN = 'DESK-A' and e.Desk = 2 and e.SvSNO not in "
                       "(select SNO from PAccount where PRNO = ? and LOC = 19)",
                       {pr}),
                 0);
        QCOMPARE(count("select count(*) from TempExtraLabAcc where CompN = 'DESK-A' and Desk = 2"), another ? 2 : 1);
    }

    // Admitted on this screen (not loaded): No leaves the list as it was.
    void duplicateOnNewAdmission() {
        auto w = desk().open();
        type(w.get(), "Text3", "Bilal Khan");
        testsupport::pickCode(w.get(), "Combo4", 1);
        testsupport::pickCode(w.get(), "Combo8", 1);
        testsupport::pickCode(w.get(), "Combo9", 1);
        testsupport::pickCode(w.get(), "Combo10", 2);
        click(w.get(), "cmdSave");
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("Record Saved."));
        addItem(w.get(), 3);
        ws->ui.answers << ui::Answer::No;
        addItem(w.get(), 3);
        QCOMPARE(ws->ui.questions.last().text, QStringLiteral("The Diaognastic process already exists. Do you want to add another one?"));
        QCOMPARE(ws->ui.questions.last().defaultButton, ui::Answer::No);
        QCOMPARE(lines(w.get()), QStringList{"3:X-Ray Chest:500.00:0:500.00:new"});
    }

    // The last line removed and saved leaves the ledger without special diagnostics.
    void lastLineRemovedAndSaved() {
        const qint64 sno = chargedesk::admitted();
        const QString pr = chargedesk::prOf(sno);
        auto w = savedWithItem(desk(), sno, 2);
        QCOMPARE(ledger(pr), QStringList{"2:MRI Brain:8000:0:8000:0"});
        auto again = desk().load(sno);  // as the next day's clerk finds it
        QCOMPARE(lines(again.get()), QStringList{"2:MRI Brain:8000.00:0:8000.00:saved"});
        linesGrid(again.get())->setRow(1);
        ws->ui.answers << ui::Answer::Yes;
        click(again.get(), "cmdDeleteDiag");
        QCOMPARE(ws->ui.questions.last().text, QStringLiteral("Do you want to delete the selected process entry?"));
        QVERIFY(lines(again.get()).isEmpty());
        click(again.get(), "cmdSaveDiag");
        QVERIFY(ledger(pr).isEmpty());
        QCOMPARE(count("select count(*) from AccTransactions where PRNo = ?", {pr}), 0);
    }

    // A line whose item was deleted from the price list since keeps the name its row was saved
    // with, on the screen and through the next save of the stay's lines.
    void anItemGoneFromThePriceListKeepsItsName() {
        const qint64 sno = chargedesk::admitted();
        const QString pr = chargedesk::prOf(sno);
        savedWithItem(desk(), sno, 2);  // and closed
        conn().execute("delete from SubAccounts where AccTID = 124 and SNO = 2");
        auto again = desk().load(sno);
        QCOMPARE(lines(again.get()), QStringList{"2:MRI Brain:8000.00:0:8000.00:saved"});
        chargedesk::typeIntoCell(linesGrid(again.get()), 1, Disc, "100");
        click(again.get(), "cmdSaveDiag");
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("Saved successfully"));
        QCOMPARE(ledger(pr), QStringList{"2:MRI Brain:8000:100:7900:0"});
    }

    // A discount above the price is refused whatever the rights that let the key through; a
    // Sehat Card admission takes no typing at all.
    void gridDiscounts_data() {
        QTest::addColumn<bool>("sehatCard");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QString>("total");
        QTest::newRow("above the price, no edit right") << false << "600" << "Extra Large Discount." << "0" << "500";
        QTest::newRow("within the price") << false << "50" << "" << "50" << "450";
        QTest::newRow("Sehat Card") << true << "50" << "" << "0" << "500";
    }
    void gridDiscounts() {
        QFETCH(bool, sehatCard);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QList<Right> rights = chargedesk::AllRights;
        rights.removeAll(Right::ReceptionEdit);
        const qint64 sno = chargedesk::admitted(sehatCard ? inpatient::AdmissionType::SehatCard : inpatient::AdmissionType::General);
        auto w = desk().load(sno, rights);
        addItem(w.get(), 3);
        frame::GridView *grid = linesGrid(w.get());
        chargedesk::typeIntoCell(grid, 1, Disc, typed);
        if (!message.isEmpty()) {
            QCOMPARE(ws->ui.lastMessage(), message);
            QCOMPARE(ws->ui.messages.last().title, QStringLiteral("Extra Large Discount"));
        }
        QTEST(db::Money::fromString(grid->TextMatrix(1, Disc)).toString(0), "discount");
        QTEST(db::Money::fromVariant(conn().scalar("select Disc from TempExtraLabAcc where CompN = 'DESK-A' and Desk = 2")).toString(0), "discount");
        QTEST(child<QLineEdit>(w.get(), "txtDiagTotal")->text(), "total");
    }

    // A second save rewrites the rows the first one made, under their tokens: a discount typed
    // in between changes the row and the total, and no row is added.
    void secondSaveRewritesTheRows() {
        const qint64 sno = chargedesk::admitted();
        const QString pr = chargedesk::prOf(sno);
        auto w = desk().load(sno);
        addItem(w.get(), 1);
        addItem(w.get(), 3);
        click(w.get(), "cmdSaveDiag");
        const QStringList tokens = chargedesk::ledgerText("select TmpRNDT from PAccount where PRNO = ? and LOC = 19 order by SNO", {pr});
        QCOMPARE(tokens.size(), 2);
        chargedesk::typeIntoCell(linesGrid(w.get()), 2, Disc, "50");
        QCOMPARE(child<QLineEdit>(w.get(), "txtDiagTotal")->text(), QStringLiteral("3450"));
        click(w.get(), "cmdSaveDiag");
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("Saved successfully"));
        QCOMPARE(ledger(pr), (QStringList{"1:CT Scan:3000:0:3000:0", "3:X-Ray Chest:500:50:450:0"}));
        QCOMPARE(chargedesk::ledgerText("select TmpRNDT from PAccount where PRNO = ? and LOC = 19 order by SNO", {pr}), tokens);
        QCOMPARE(lines(w.get()), (QStringList{"1:CT Scan:3000.00:0:3000.00:saved", "3:X-Ray Chest:500.00:50:450.00:saved"}));
    }

    // A saved line of a session closed since is not removed: refused at Delete when the session
    // closed before, by the save when it closed after the line was taken out of the list.
    void closedSessionLineStays_data() {
        QTest::addColumn<bool>("closedBeforeDelete");
        QTest::newRow("closed before the delete") << true;
        QTest::newRow("closed before the save") << false;
    }
    void closedSessionLineStays() {
        QFETCH(bool, closedBeforeDelete);
        const qint64 sno = chargedesk::admitted();
        const QString pr = chargedesk::prOf(sno);
        auto w = desk().load(sno);
        addItem(w.get(), 2);
        click(w.get(), "cmdSaveDiag");
        const auto closeTheSession = [] {
            conn().execute("update AccSessions set Act = 0 where SecID = 2");
            conn().execute("insert into AccSessions (SnID, SecID, Act) values (2, 2, 1)");
        };
        if (closedBeforeDelete) closeTheSession();
        linesGrid(w.get())->setRow(1);
        const qsizetype asked = ws->ui.questions.size();
        if (!closedBeforeDelete) ws->ui.answers << ui::Answer::Yes;
        click(w.get(), "cmdDeleteDiag");
        if (closedBeforeDelete) {
            QCOMPARE(ws->ui.lastMessage(), QStringLiteral("Cannot delete record of previous session."));
            QCOMPARE(ws->ui.messages.last().title, QStringLiteral("Delete"));
            QCOMPARE(ws->ui.questions.size(), asked);
            QCOMPARE(lines(w.get()).size(), 1);
        } else {
            QVERIFY(lines(w.get()).isEmpty());
            closeTheSession();
            click(w.get(), "cmdSaveDiag");
            QCOMPARE(ws->ui.lastMessage(), QStringLiteral("Cannot delete record of previous session."));
        }
        QCOMPARE(ledger(pr), QStringList{"2:MRI Brain:8000:0:8000:0"});
    }
};

QTEST_MAIN(TestAdmissionDiagnostics)
#include "tst_admissiondiagnostics.moc"
