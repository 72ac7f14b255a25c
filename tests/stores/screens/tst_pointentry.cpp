// The stock issue and issue return screens as a storekeeper uses them: opened from their entries
// behind their rights, lines typed and saved, the line checks, a purchase card loaded through the
// screen registry, an interrupted issue restored, a date that is no date, a save that fails.
#include <QTest>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "frame/shell/frmMD.h"
#include "frame/widgets/gridview.h"
#include "frame/widgets/screenopen.h"
#include "purchasing/masterliststore.h"
#include "stores/issuestore.h"
#include "stores/quantityprocs.h"
#include "stores/screens/frmIssueRet.h"
#include "stores/screens/frmStockIssue.h"
#include "support/allmodules.h"
#include "support/otherdesk.h"
#include "support/stockfixtures.h"
#include "support/savecontext.h"
#include "support/testdb.h"
#include "support/workstation.h"

using frame::Right;
using namespace stocktest;

namespace {

// Leaves the store the tests count on: 12 packs of AMX in batch A1, 10 paid and 2 bonus, and 6
// paid packs of PAN in P1. Refusal texts and balances further down are worked out from these
// figures, so a change here moves them.
void mainStore() {
    item("AMX", "Amoxil");
    item("PAN", "Panadol");
    batch("AMX", "A1");
    batch("PAN", "P1");
    purchase("AMX", "A1", 10, 2);
    purchase("PAN", "P1", 6, 0);
    // Runs only once both purchases are in, because the two quantity procedures are what bring the
    // stored item and batch balances into line with the documents behind them.
    for (const auto &[code, batchNo] : {std::pair{"AMX", "A1"}, std::pair{"PAN", "P1"}}) {
        stores::UpdateQty({.ITC = code});
        stores::UpdateBatchQtyM({.ITC = code, .BTC = batchNo});
    }
}

// The controls of a stock issue or issue return screen, found by the names the screen gives them.
struct Controls {
    explicit Controls(QWidget *screen)
        : screen(screen), lblTitle(find<QLabel>("lblTitle")), Combo1(find<QComboBox>("Combo1")), txtIssNo(find<QLineEdit>("txtIssNo")),
          txtDate(find<QLineEdit>("txtDate")), lblStatus(find<QLabel>("lblStatus")), txtSno(find<QLineEdit>("txtSno")),
          txtCode(find<QLineEdit>("txtCode")), txtBatch(find<QLineEdit>("txtBatch")), txtQty(find<QLineEdit>("txtQty")),
          MSFG(find<frame::GridView>("MSFG")), lblRetail(find<QLabel>("lblRetail")), lblTotal(find<QLabel>("lblTotal")),
          cmdSave(find<QPushButton>("cmdSave")), cmdRestore(find<QPushButton>("cmdRestore")) {}
    // Searches by object name and type together, at any depth below the screen. A renamed control
    // or one of another class stops the whole run here with its name, so no test goes on with a
    // null pointer.
    template <class T>
    T *find(const char *name) const {
        T *control = screen->findChild<T *>(QString::fromLatin1(name));
        if (!control) qFatal("no control %s", name);
        return control;
    }
    // Has to stay the first member: members are initialised in the order they are declared, and
    // the initialiser of each control calls find, which already reads this pointer.
    QWidget *screen;
    QLabel *lblTitle;
    QComboBox *Combo1;
    QLineEdit *txtIssNo, *txtDate;
    QLabel *lblStatus;
    QLineEdit *txtSno, *txtCode, *txtBatch, *txtQty;
    frame::GridView *MSFG;
    QLabel *lblRetail, *lblTotal;
    QPushButton *cmdSave, *cmdRestore;
};

// A screen with its controls at hand.
template <class S>
struct Desk : S, Controls {
    // The screen is the first base, so its constructor has created the controls before Controls
    // looks them up. With the bases swapped, the search would run on a screen not yet built.
    Desk() : S(), Controls(this) {}
    using S::point;
};

using IssueDesk = Desk<stores::frmStockIssue>;
using ReturnDesk = Desk<stores::frmIssueRet>;

// Types a line the way a storekeeper does: code, Enter, the batch the screen proposes (or the
// one given), packs, Enter.
void typeLine(Controls *w, const QString &code, const QString &packs, const QString &batchNo = {}) {
    // The text is cleared before typing because key clicks add to what a box holds, and a refused
    // line may leave its code behind.
    w->txtCode->setFocus();
    w->txtCode->clear();
    QTest::keyClicks(w->txtCode, code);
    QTest::keyClick(w->txtCode, Qt::Key_Return);
    // Null and empty differ here. A null batch keeps the one the screen proposed after Enter,
    // while an empty but not null one blanks the box, which is how the return test provokes "Enter
    // Item Batch Please."
    if (!batchNo.isNull()) w->txtBatch->setText(batchNo);
    w->txtQty->clear();
    // Sent as single keys, not set as text, so that whatever the box does with each character
    // takes part. The row with 1.5 packs depends on that.
    QTest::keyClicks(w->txtQty, packs);
    QTest::keyClick(w->txtQty, Qt::Key_Return);
}

// Matches the start of the entry, since the list shows the number followed by the name. A number
// that isn't listed gives index -1, which leaves no point chosen, and 1 would also match an entry
// beginning with 10.
void choosePoint(Controls *w, int point) { w->Combo1->setCurrentIndex(w->Combo1->findText(QString::number(point), Qt::MatchStartsWith)); }

// Gives the filled rows as number:code:batch:packs, from the top of the grid down. Row 0 holds the
// headings and rows with a blank first column are skipped. The screen puts a new line on top, so a
// second line comes out before the first.
QStringList gridLines(Controls *w) {
    QStringList out;
    for (int r = 1; r < w->MSFG->Rows(); ++r)
        if (!w->MSFG->TextMatrix(r, 0).isEmpty())
            out << QStringLiteral("%1:%2:%3:%4").arg(w->MSFG->TextMatrix(r, 0), w->MSFG->TextMatrix(r, 1), w->MSFG->TextMatrix(r, 3), w->MSFG->TextMatrix(r, 4));
    return out;
}

// Reads the first column of each row as text. The order is that of the statement, so a test that
// compares more than one value needs its own order by.
QStringList column(const char *sql) {
    QStringList values;
    db::Result r = conn().query(QString::fromLatin1(sql));
    while (r.next()) values << r.value(0).toString();
    return values;
}

}  // namespace

class TestPointEntry : public QObject {
    Q_OBJECT

    std::optional<testsupport::Workstation> ws;

private slots:
    // Called once for the class, before the first init. The menu entries and openScreen find
    // screens by name, which needs the modules registered.
    void initTestCase() { testsupport::registerAllModules(); }
    // Runs before each test and again before each data row, so issue numbers and counts start
    // afresh each time. User 7 and DESK1 are the pair that the draft rows in TempIssue are stored
    // under and queried by.
    void init() {
        testdb::fresh();
        ws.emplace(QStringLiteral("DESK1"));
        ws->actAs(7, {Right::StoreIssue, Right::PharmacyIssueReturn});
        mainStore();
    }
    // Called after a failed test too. Desks declared in a test body are gone by then, so the
    // workstation outlives the screens that use it.
    void cleanup() { ws.reset(); }

    void openFromTheirEntries_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("screen");
        // The right travels as an int, a type a test column takes without registration, and is
        // turned back into a Right in the test body.
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("heading");
        QTest::addRow("issue") << "mnuStockIssueP" << "frmStockIssue" << int(Right::StoreIssue) << "Purchase Return" << "STOCK ISSUE";
        QTest::addRow("return") << "mnuIssRet" << "frmIssueRet" << int(Right::PharmacyIssueReturn) << "Stock Isssed Returned" << "ISSUE RETURNED";
    }
    void openFromTheirEntries() {
        QFETCH(QString, entry);
        QFETCH(QString, screen);
        QFETCH(int, right);
        QFETCH(QString, caption);
        QFETCH(QString, heading);
        ws->openMainWindow();
        // The window is already open when the rights are taken away and later given. The entry
        // therefore has to go by the rights held when it is triggered, not by those held when the
        // window was built.
        ws->actAs(7, {});
        ws->main()->entry(entry)->trigger();
        QVERIFY(!ws->main()->childScreen(screen));
        ws->actAs(7, {Right(right)});
        ws->main()->entry(entry)->trigger();
        auto *openedScreen = qobject_cast<frame::Screen *>(ws->main()->childScreen(screen));
        QVERIFY(openedScreen);
        // This screen was created by the shell and is a plain frmStockIssue or frmIssueRet, not a
        // Desk, so its controls are looked up from outside. The pointers are borrowed and end with
        // the screen.
        Controls controls(openedScreen);
        Controls *opened = &controls;
        QCOMPARE(openedScreen->windowTitle(), caption);
        QCOMPARE(opened->lblTitle->text(), heading);
        // A fresh database comes with three issue points. Tests that need one that may be deleted
        // or renamed add number 4.
        QCOMPARE(opened->Combo1->count(), 3);
        QVERIFY(opened->cmdSave->isEnabled());
    }

    void anIssueIsTypedAndSaved() {
        IssueDesk w;
        choosePoint(&w, 2);
        typeLine(&w, "amx", "3");
        QCOMPARE(w.txtBatch->text(), QString());  // emptied after the line
        typeLine(&w, "PAN", "2");
        // The code typed as "amx" arrives as AMX, and the later line stands above the earlier one.
        QCOMPARE(gridLines(&w), (QStringList{"2:PAN:P1:2", "1:AMX:A1:3"}));
        // The total counts lines, not packs: 3 and 2 packs make 5, yet the label reads 2.
        QCOMPARE(w.lblTotal->text(), QStringLiteral("2"));
        // Each accepted line is also written to the draft table straight away, before any save.
        // The restore button lives on these rows.
        QCOMPARE(intAt("select count(*) from TempIssue where UID = 7 and CompN = 'DESK1' and IssID = 2"), 2);

        QTest::keyClick(w.txtCode, Qt::Key_F5);
        QCOMPARE(ws->ui.questions.last().text, QStringLiteral("Do you want to save these records?"));
        QCOMPARE(column("select Code from IssueDet order by sno"), (QStringList{"AMX", "PAN"}));
        QCOMPARE(intAt("select IssID from IssueM"), 2);
        // The number box is compared with the stored key, because the number shown must be the one
        // the save drew.
        QCOMPARE(w.txtIssNo->text(), QString::number(intAt("select IssNo from IssueM")));
        QVERIFY(!w.cmdSave->isEnabled());
        QCOMPARE(w.lblStatus->text(), QStringLiteral("S"));
        // The save empties the draft, otherwise a saved issue could be restored and saved a second
        // time.
        QCOMPARE(intAt("select count(*) from TempIssue"), 0);
        QCOMPARE(intAt("select Qty from StockIssued where Code = 'AMX' and IssID = 2"), 3);

        // Saved: F5 and Enter in the code box do nothing more.
        QTest::keyClick(w.txtCode, Qt::Key_F5);
        // The line goes through the same keys as before, but the total stays at 2 and the issue
        // count at 1, so a saved screen takes no further line.
        typeLine(&w, "PAN", "1");
        QCOMPARE(intAt("select count(*) from IssueM"), 1);
        QCOMPARE(w.lblTotal->text(), QStringLiteral("2"));
    }

    // The batch proposed for the code typed is the first holding packs, paid and bonus together:
    // issues count on the paid packs, so a batch's paid packs alone may be nothing, or below it.
    void theProposedBatchHoldsPaidAndBonusPacks_data() {
        QTest::addColumn<int>("paid");
        QTest::addColumn<int>("bonus");
        QTest::addColumn<int>("issued");
        QTest::addColumn<QString>("proposed");
        // Of 4 paid and 2 bonus packs 4 are issued: paid 4 - 4 = 0, with the bonus 0 + 2 = 2. C1
        // still holds packs and is proposed.
        QTest::addRow("bonus packs alone left") << 4 << 2 << 4 << "C1";
        // Of 2 paid and 2 bonus packs 4 are issued: paid 2 - 4 = -2, with the bonus -2 + 2 = 0. C1
        // is empty and the proposal moves on to C2.
        QTest::addRow("nothing left, the paid packs below nothing") << 2 << 2 << 4 << "C2";
    }
    void theProposedBatchHoldsPaidAndBonusPacks() {
        QFETCH(int, paid);
        QFETCH(int, bonus);
        QFETCH(int, issued);
        QFETCH(QString, proposed);
        item("CIP", "Ciproxin");
        batch("CIP", "C1");
        batch("CIP", "C2");
        purchase("CIP", "C1", paid, bonus);
        purchase("CIP", "C2", 5, 0);
        issue(1, "CIP", "C1", issued);
        stores::UpdateQty({.ITC = "CIP"});
        for (const char *b : {"C1", "C2"}) stores::UpdateBatchQtyM({.ITC = "CIP", .BTC = b});
        IssueDesk w;
        choosePoint(&w, 2);
        w.txtCode->setFocus();
        // Stops after the code and Enter instead of using typeLine, since an accepted line empties
        // the batch box and the proposal would be lost.
        QTest::keyClicks(w.txtCode, "CIP");
        QTest::keyClick(w.txtCode, Qt::Key_Return);
        QCOMPARE(w.txtBatch->text(), proposed);
    }

    void aLineIsRefused_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("batch");
        QTest::addColumn<QString>("packs");
        QTest::addColumn<QString>("message");
        // One pack above the 10 paid and 2 bonus of batch A1, so the limit is 12 and not the 10
        // paid packs alone.
        QTest::addRow("above paid and bonus") << "AMX" << QString() << "13" << "The given Batch of item has Qty : 12. Please re-verify and try again.";
        // A batch that was never received isn't reported as unknown. It counts as a batch holding
        // 0 packs.
        QTest::addRow("mistyped batch") << "AMX" << "A9" << "1" << "The given Batch of item has Qty : 0. Please re-verify and try again.";
        QTest::addRow("no packs") << "AMX" << QString() << "0" << "Enter Quantity Please";
        // Typed with the keys: without its point, 15 packs would go out.
        QTest::addRow("part of a pack") << "AMX" << QString() << "1.5" << "Qty: only a whole number is taken.";
        QTest::addRow("twice") << "PAN" << QString() << "1" << "This Item is already entered.";
        QTest::addRow("unknown item") << "XYZ" << QString() << "1" << "Item Not found. Please add the item in stock card first.";
    }
    void aLineIsRefused() {
        QFETCH(QString, code);
        QFETCH(QString, batch);
        QFETCH(QString, packs);
        QFETCH(QString, message);
        IssueDesk w;
        // The PAN line serves two ends: it is the earlier entry that the "twice" row collides
        // with, and it shows that a refusal leaves accepted lines as they were.
        typeLine(&w, "PAN", "1");
        // Forgets anything recorded so far, so that the first message afterwards belongs to the
        // line under test.
        ws->ui.clear();
        typeLine(&w, code, packs, batch);
        QVERIFY(!ws->ui.messages.isEmpty());
        QCOMPARE(ws->ui.messages.first().text, message);
        QCOMPARE(gridLines(&w), QStringList{"1:PAN:P1:1"});
    }

    void aPurchaseCardOpensTheIssueByName() {
        const qint64 crd = conn().insertReturningKey("insert into PurchM (RNDT, dat, SID) values ('T1', ?, 0)", {QDate(2025, 3, 1)}, "Crd");
        int sno = 0;
        // The card names AMX twice under different batches, N1 and N3, and both rows must arrive
        // as lines of their own. The values stand in a braced list, which is evaluated left to
        // right, so sno is raised before the batch name is built from it.
        for (const auto &[code, qty, bon] : {std::tuple<QString, int, int>{"AMX", 10, 2}, {"PAN", 5, 0}, {"AMX", 1, 1}})
            conn().execute("insert into Purchase (sno, RNDT, CODE, name, Batch, Qty, Bon, Crd) values (?, 'T1', ?, 'Item', ?, ?, ?, ?)",
                           {++sno, code, QStringLiteral("N%1").arg(sno), qty, bon, crd});
        ws->openMainWindow();
        auto *issue = qobject_cast<stores::frmStockIssue *>(frame::openScreen(QStringLiteral("frmStockIssue"), {}, {}));
        QVERIFY(issue);
        Controls controls(issue);
        Controls *w = &controls;
        choosePoint(w, 3);
        typeLine(w, "PAN", "1");  // typed before the card arrives: a new issue starts
        // Opening the same name again with a card number reaches the screen that is already open:
        // the controls found before the call show the result.
        frame::openScreen(QStringLiteral("frmStockIssue"), {}, {crd});
        // Paid and bonus packs are added per row, 10 + 2 = 12, 5 + 0 = 5 and 1 + 1 = 2. The PAN
        // line typed earlier is gone.
        QCOMPARE(gridLines(w), (QStringList{"3:AMX:N3:2", "2:PAN:N2:5", "1:AMX:N1:12"}));
        // The card starts a new issue on point 1, although point 3 had been chosen.
        QCOMPARE(issue->point(), 1);
        QCOMPARE(w->lblTotal->text(), QStringLiteral("3"));
        QCOMPARE(w->txtSno->text(), QStringLiteral("4"));
        // The draft table is replaced along with the grid, so the typed line can't come back
        // through a restore.
        QCOMPARE(column("select Qty from TempIssue order by sno"), (QStringList{"12", "5", "2"}));

        frame::openScreen(QStringLiteral("frmStockIssue"), {}, {crd + 5});
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("Record does not exist"));
    }

    void anInterruptedIssueIsRestoredAndSaved() {
        // Twenty lines of one pack each would pass the 6 packs PAN starts with, so the opening
        // quantity is raised on the item and on its batch alike.
        conn().execute("update Stock set OpQty = 100 where Code = 'PAN'");
        conn().execute("update BatchExpiry set OpQty = 100 where Code = 'PAN'");
        // Written straight into the draft, as an interrupted issue would have left it. Typing
        // could not produce these rows, because a repeated item is refused at entry. The point is
        // 3, and user and desk are those signed in by init.
        for (int i = 1; i <= 20; ++i)
            conn().execute("insert into TempIssue (sno, code, Name, Batch, Qty, compN, UID, IssID, IssNo) values (?, 'PAN', 'Panadol', 'P1', 1, 'DESK1', 7, 3, 1)", {i});
        IssueDesk w;
        w.cmdRestore->click();
        // Twenty lines and the heading row. Number 1 ends up in the last row, as it does when
        // lines are typed.
        QCOMPARE(w.MSFG->Rows(), 21);
        QCOMPARE(w.lblTotal->text(), QStringLiteral("20"));
        QCOMPARE(w.txtSno->text(), QStringLiteral("21"));
        QCOMPARE(w.MSFG->TextMatrix(20, 0), QStringLiteral("1"));
        // The point is taken from the draft rows, as nobody chose one on this screen.
        QCOMPARE(w.point(), 3);
        QCOMPARE(w.lblStatus->text(), QStringLiteral("N"));
        w.cmdSave->click();
        QCOMPARE(intAt("select count(*) from IssueDet"), 20);
        QCOMPARE(intAt("select IssID from IssueM"), 3);

        // Nothing left to restore.
        w.cmdRestore->click();
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("Record does not exist"));
    }

    void aDateThatIsNoDateIsRefused() {
        IssueDesk w;
        typeLine(&w, "PAN", "1");
        // Set as text because the point is what the save does with a well-formed but impossible
        // date, not what the box lets through while typing.
        w.txtDate->setText(QStringLiteral("31-Feb-2025"));
        w.cmdSave->click();
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("Enter a valid Date Please"));
        // The date is checked before the question is put, so the storekeeper isn't asked to
        // confirm an issue that can't be saved.
        QVERIFY(ws->ui.questions.isEmpty());
        QCOMPARE(intAt("select count(*) from IssueM"), 0);
        QVERIFY(w.cmdSave->isEnabled());
    }

    // While the issue is typed another desk deletes the point or the item it names and makes
    // another under its number or code: the save names both and writes nothing. A point or item
    // only renamed is still the one the screen showed, and the issue is saved on it.
    void anIssueLandsOnlyOnThePointAndItemTheScreenShowed_data() {
        QTest::addColumn<QStringList>("meanwhile");
        QTest::addColumn<QString>("refusal");  // empty: saved
        // The delete and insert reuse number 4, so a check that the number still exists would
        // pass. Only the name the screen showed tells the two points apart.
        QTest::addRow("the point made anew") << QStringList{"delete from IssuePoints where IssID = 4",
                                                            "insert into IssuePoints (IssID, IssName) values (4, 'Theatre Store')"}
                                             << "Issue point 4 Ward Store was deleted at another desk; 4 is now Theatre Store. Nothing was saved.";
        QTest::addRow("the item made anew") << QStringList{"delete from Stock where Code = 'PAN'",
                                                           "insert into Stock (Code, Name, cmp, PType, OpQty, OpBonus, Qty, Bonus, MinQty, ReqQty) "
                                                           "values ('PAN', 'Pantoprazole', 1, 1, 0, 0, 0, 0, 0, 0)"}
                                            << "Item PAN Panadol was deleted at another desk; PAN is now Pantoprazole. Nothing was saved.";
        // An update keeps the row, so this is still the same point and item even though both names
        // differ from those on the screen. Comparing names alone would wrongly refuse it.
        QTest::addRow("both renamed") << QStringList{"update IssuePoints set IssName = 'Ward Store East' where IssID = 4",
                                                     "update Stock set Name = 'Panadol 500' where Code = 'PAN'"}
                                      << QString();
    }
    void anIssueLandsOnlyOnThePointAndItemTheScreenShowed() {
        QFETCH(QStringList, meanwhile);
        QFETCH(QString, refusal);
        // Added before the screen is built, so that the point list has number 4 to choose.
        conn().execute("insert into IssuePoints (IssID, IssName) values (4, 'Ward Store')");
        IssueDesk w;
        choosePoint(&w, 4);
        typeLine(&w, "PAN", "3");
        QCOMPARE(gridLines(&w), QStringList{"1:PAN:P1:3"});
        testsupport::atOtherDesk([&](db::Connection &c) {
            for (const QString &sql : meanwhile) c.execute(sql);
        });
        QTest::keyClick(w.txtCode, Qt::Key_F5);
        if (refusal.isEmpty()) {
            QCOMPARE(intAt("select IssID from IssueM"), 4);
            QCOMPARE(column("select Code from IssueDet"), QStringList{"PAN"});
            return;
        }
        QCOMPARE(ws->ui.lastMessage(), refusal);
        // Counts can't be negative, so a sum of 0 means that each of the three tables is empty.
        QCOMPARE(intAt("select count(*) from IssueM") + intAt("select count(*) from IssueDet") + intAt("select count(*) from StockIssued"), 0);
        QCOMPARE(gridLines(&w), QStringList{"1:PAN:P1:3"});
    }

    // The point is deleted at the master lists while the issue is typed (nothing was issued to it
    // yet, so its own screen allows it): the save names it and writes nothing, and the point list
    // shows the points as stored, none chosen, so the next save asks for a point.
    void anIssueToAPointDeletedMeanwhileIsRefused() {
        conn().execute("insert into IssuePoints (IssID, IssName) values (4, 'Ward Store')");
        IssueDesk w;
        choosePoint(&w, 4);
        typeLine(&w, "PAN", "3");
        // The verification passes on a false result, which here stands for a deletion that went
        // through. If the master list refused it, the rest of the test would prove nothing.
        QVERIFY(!testsupport::atOtherDesk(
            [](db::Connection &c) { return purchasing::MasterListStore(c).remove(purchasing::MasterList::IssuePoint, 4, frame::Shown::typedAlone()); }));
        QTest::keyClick(w.txtCode, Qt::Key_F5);
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("Issue point 4 Ward Store does not exist: another desk deleted it. Nothing was saved."));
        QCOMPARE(intAt("select count(*) from IssueM") + intAt("select count(*) from IssueDet") + intAt("select count(*) from StockIssued"), 0);
        QCOMPARE(intAt("select Qty + Bon from BatchExpiry where Code = 'PAN'"), 6);
        // Back to three, as the refused save reloads the list from the database. Index -1 matters:
        // falling back to the first point would let the next F5 issue to a point nobody chose.
        QCOMPARE(w.Combo1->count(), 3);
        QCOMPARE(w.Combo1->currentIndex(), -1);
        QCOMPARE(gridLines(&w), QStringList{"1:PAN:P1:3"});
        QVERIFY(w.cmdSave->isEnabled());

        // Without this, the next comparison could still be reading the refusal of the first save.
        ws->ui.clear();
        QTest::keyClick(w.txtCode, Qt::Key_F5);
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("Enter IssuePoints Code Please"));
        // The typed line survived both refusals, so choosing a stored point is enough to save it.
        choosePoint(&w, 2);
        QTest::keyClick(w.txtCode, Qt::Key_F5);
        QCOMPARE(intAt("select IssID from IssueM"), 2);
    }

    void aFailedSaveLeavesNothingAndSaveEnabled() {
        IssueDesk w;
        typeLine(&w, "PAN", "1");
        // Takes away a table the save works with, so that it breaks on a database error instead of
        // a refusal. Neither a header nor lines may remain, and the typed line must stay for
        // another try.
        conn().executeDirect("drop table IssueDetTemp");
        w.cmdSave->click();
        QCOMPARE(ws->ui.messages.last().title, QStringLiteral("Error"));
        QCOMPARE(intAt("select count(*) from IssueM") + intAt("select count(*) from IssueDet"), 0);
        QVERIFY(w.cmdSave->isEnabled());
        QCOMPARE(gridLines(&w), QStringList{"1:PAN:P1:1"});
    }

    void aReturnTakesOnlyWhatThePointHolds() {
        // Puts 5 packs of AMX at point 2 through the store directly, without the issue screen.
        // This leaves 12 - 5 = 7 in stock.
        QVERIFY(stores::IssueStore().save({2, QDate(2025, 3, 1), {{"AMX", "Amoxil", "A1", 5}}}, testsupport::saveContext(7, "DESK1", QDateTime(QDate(2025, 3, 1), QTime(9, 0)))).saved());
        ReturnDesk w;
        choosePoint(&w, 2);
        // The third value decides the batch, as in typeLine: null accepts the proposal, "" blanks
        // it. PAN is in stock but was never issued to point 2, which is why it counts as not found
        // here.
        const QList<QPair<QStringList, QString>> refused{
            {{"PAN", "1", QString()}, "Item Not found. Please add the item in StockIssued card first."},
            {{"AMX", "1", ""}, "Enter Item Batch Please."},
            {{"AMX", "6", QString()}, "The given Batch of item has Qty : 5. Please re-verify and try again."}};
        for (const auto &[typed, message] : refused) {
            ws->ui.clear();
            typeLine(&w, typed[0], typed[1], typed[2]);
            QVERIFY(!ws->ui.messages.isEmpty());
            QCOMPARE(ws->ui.messages.first().text, message);
        }
        typeLine(&w, "AMX", "4");
        QCOMPARE(gridLines(&w), QStringList{"1:AMX:A1:4"});
        QCOMPARE(w.lblRetail->text(), QStringLiteral("Retail : "));
        w.cmdSave->click();
        // The 4 packs returned raise the stock from 7 to 11 and lower what the point holds from 5
        // to 1.
        QCOMPARE(intAt("select Qty + Bonus from Stock where Code = 'AMX'"), 11);
        QCOMPARE(intAt("select Qty from StockIssued where Code = 'AMX' and IssID = 2"), 1);
        QCOMPARE(intAt("select count(*) from TempIssRet"), 0);
    }

    // Draws a picture for the eye. It checks only that the file could be written and compares no
    // pixels, so a changed layout won't make it fail.
    void looksLikeAnIssue() {
        IssueDesk w;
        choosePoint(&w, 2);
        typeLine(&w, "AMX", "3");
        typeLine(&w, "PAN", "2");
        w.ShowBatches(QStringLiteral("AMX"));
        w.show();
        QVERIFY(w.grab().save(QStringLiteral("/tmp/frmStockIssue.png")));
    }
};

// Sets up a full QApplication, which widgets need. The moc include below belongs to it, because a
// Q_OBJECT class declared in a .cpp has its generated code compiled in the same file.
QTEST_MAIN(TestPointEntry)
#include "tst_pointentry.moc"
