// The stock consumption screen as the laboratory uses it: opened from its entry behind its
// right, lines of packs and loose units checked against the chosen point's batch, an
// interrupted voucher restored, a save that writes the voucher and recounts the point, and two
// desks taking the last units at once.
#include <QTest>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "frame/shell/frmMD.h"
#include "frame/widgets/gridview.h"
#include "laboratory/consumptionstore.h"
#include "support/deskrace.h"
#include "laboratory/screens/frmConsume.h"
#include "stores/quantityprocs.h"
#include "support/allmodules.h"
#include "support/otherdesk.h"
#include "support/savecontext.h"
#include "support/stockfixtures.h"
#include "support/testdb.h"
#include "support/workstation.h"

using frame::Right;
using namespace stocktest;

namespace {

// R1 at the laboratory (point 2): 10 units to a pack, batch L1 with 2 packs; batch P9 of it
// only at the pharmacy (point 1), 5 packs.
void laboratoryStock() {
    item("R1", "Reagent");
    pointRow(2, "R1", 10, 2, 0, "Reagent");
    pointBatch(2, "R1", "L1", 2);
    pointRow(1, "R1", 10, 5, 0, "Reagent");
    pointBatch(1, "R1", "P9", 5);
    // The quantities on hand are recounted once the rows are in place: first each point's item
    // row, then each batch at the point that holds it. A test that changes opening quantities
    // afterwards has to repeat this for its point and batch.
    for (int point : {1, 2}) stores::ChkQtyIssue({.ITC = "R1", .Isid = point});
    stores::ChkQtyIssueBatch({.ITC = "R1", .Isid = 2, .BTC = "L1"});
    stores::ChkQtyIssueBatch({.ITC = "R1", .Isid = 1, .BTC = "P9"});
}

// The consumption screen with its controls at hand. The base class is constructed before the
// members, so the controls already exist when the initialisers below look them up by name.
// Deriving from the screen also lets a test call its own methods, such as point(), on the same
// object.
struct Desk : laboratory::frmConsume {
    template <class T>
    T *find(const char *name) {
        T *control = findChild<T *>(QString::fromLatin1(name));
        // A renamed or missing control ends the run with its name, instead of failing later on a
        // null pointer.
        if (!control) qFatal("no control %s", name);
        return control;
    }
    QComboBox *Combo1 = find<QComboBox>("Combo1");
    QLineEdit *txtIssNo = find<QLineEdit>("txtIssNo"), *txtSno = find<QLineEdit>("txtSno"), *txtCode = find<QLineEdit>("txtCode"),
              *txtBatch = find<QLineEdit>("txtBatch"), *txtQty = find<QLineEdit>("txtQty"), *txtUnits = find<QLineEdit>("txtUnits");
    QLabel *lblStatus = find<QLabel>("lblStatus"), *lblTotal = find<QLabel>("lblTotal");
    frame::GridView *MSFG = find<frame::GridView>("MSFG");
    QPushButton *cmdSave = find<QPushButton>("cmdSave"), *cmdClear = find<QPushButton>("cmdClear"), *cmdRestore = find<QPushButton>("cmdRestore");

    // The entries are matched by their leading number, and the first match wins: 1 would also
    // match an entry starting with 12. If none matches, findText gives -1 and the box is left with
    // no choice.
    void choosePoint(int point) { Combo1->setCurrentIndex(Combo1->findText(QString::number(point), Qt::MatchStartsWith)); }
    // Code, Enter, the batch proposed (or the one given), packs, loose units, Enter.
    void typeLine(const QString &code, const QString &packs, const QString &units, const QString &batch = {}) {
        txtCode->setFocus();
        txtCode->setText(code);
        QTest::keyClick(txtCode, Qt::Key_Return);
        // Only a null batch keeps the one the screen proposed after Enter on the code. An empty
        // but non-null string would clear the box, so the data rows use QString() to mean "as
        // proposed".
        if (!batch.isNull()) txtBatch->setText(batch);
        txtQty->setText(packs);
        txtUnits->setText(units);
        // Enter in the loose units box is what hands the line to the screen, so the other boxes
        // must be filled before it.
        QTest::keyClick(txtUnits, Qt::Key_Return);
    }
    // The filled grid lines as "serial:code:batch:packs:units", for example "1:R1:L1:1:3". Row 0
    // is the heading, column 2 is left out, and rows with an empty first cell are skipped, so an
    // empty list means that no line was taken.
    QStringList lines() {
        QStringList out;
        for (int r = 1; r < MSFG->Rows(); ++r)
            if (!MSFG->TextMatrix(r, 0).isEmpty())
                out << QStringList{MSFG->TextMatrix(r, 0), MSFG->TextMatrix(r, 1), MSFG->TextMatrix(r, 3), MSFG->TextMatrix(r, 4), MSFG->TextMatrix(r, 5)}
                           .join(u':');
        return out;
    }
};

// Each row of the query as its trimmed values joined by blanks, for example "0 7" for no packs and
// 7 loose units. The order is the query's own, so a query that gives several rows needs an "order
// by" to be compared reliably.
QStringList rows(const char *sql) {
    QStringList out;
    db::Result r = conn().query(QString::fromLatin1(sql));
    while (r.next()) {
        QStringList cells;
        for (int i = 0; i < r.columnCount(); ++i) cells << r.value(i).toString().trimmed();
        out << cells.join(u' ');
    }
    return out;
}

// One pack of 10 and 5 loose units, 15 of the 20 that batch L1 holds at point 2: one such voucher
// fits, two do not. Each call builds a new voucher, so the two desks share no data.
stores::PointVoucher lastUnits() {
    return {.point = 2, .date = QDate(2026, 3, 10), .lines = {{"R1", "Reagent", "L1", 1, 5}}};
}

}  // namespace

// The tests work on three levels: the menu entry in the main window, the screen through Desk, and
// saveConsumption() directly for the race. Typed lines are kept in the work table TempCons under
// the workstation's name until a save writes ConsM and ConsumeDet, and several tests check all of
// these together with the recounted stock.
class TestFrmConsume : public QObject {
    Q_OBJECT

    std::optional<testsupport::Workstation> ws;

private slots:
    // Done once for all tests, as the registration does not depend on the database that init()
    // renews.
    void initTestCase() { testsupport::registerAllModules(); }
    void init() {
        testdb::fresh();
        // The workstation's name matters: work rows in TempCons belong to LAB1 by their compN, and
        // rows under LAB2 stand for another desk.
        ws.emplace(QStringLiteral("LAB1"));
        ws->actAs(7, {Right::StockConsumption});
        laboratoryStock();
    }
    void cleanup() { ws.reset(); }

    void opensFromItsEntry() {
        ws->openMainWindow();
        // The right is taken away after the main window is open and given back before the second
        // try. The same entry in the same window must therefore follow the rights held at the
        // moment it is used.
        ws->actAs(7, {});
        ws->main()->entry("mnuConsumption")->trigger();
        QVERIFY(!ws->main()->childScreen("frmConsume"));
        ws->actAs(7, {Right::StockConsumption});
        ws->main()->entry("mnuConsumption")->trigger();
        QWidget *screen = ws->main()->childScreen("frmConsume");
        QVERIFY(screen);
        QCOMPARE(screen->windowTitle(), QStringLiteral("Stock Consumption"));
        QVERIFY(screen->findChild<QPushButton *>("cmdSave")->isEnabled());
        QVERIFY(!screen->findChild<QPushButton *>("cmdPrint")->isVisible());
    }

    // Packs and loose units against the batch's units at the chosen point (2 packs of 10).
    void aLineIsCheckedInUnits_data() {
        QTest::addColumn<int>("point");
        QTest::addColumn<QString>("batch");
        QTest::addColumn<QString>("packs");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("message");  // empty: the line is taken
        const QString less = QStringLiteral("The given Batch of item has Qty : %1. Please re-verify and try again.");
        // 1 x 10 + 10 = 20 units, exactly what the batch holds: the limit itself is allowed.
        QTest::addRow("packs and units held") << 2 << QString() << "1" << "10" << QString();
        // 2 x 10 + 1 = 21 units, one more than the 20 held. The message gives the quantity in
        // units, not packs.
        QTest::addRow("one unit too many") << 2 << QString() << "2" << "1" << less.arg(20);
        // 25 packs are 250 units. A check that compared 25 with a quantity without the pack size
        // would give a different picture of what is short.
        QTest::addRow("packs typed as units") << 2 << QString() << "25" << "0" << less.arg(20);
        // P9 has stock only at point 1, so at point 2 it counts as 0 even though the item itself
        // is held there.
        QTest::addRow("batch held at another point") << 2 << "P9" << "1" << "0" << less.arg(0);
        // 5 x 10 = 50 units, all that point 1 holds of P9. With the row above, this shows that the
        // point decides and not the batch alone.
        QTest::addRow("that point's own batch") << 1 << "P9" << "5" << "0" << QString();
        // 5 units would fit into the 20 held, but a line without packs is refused before the stock
        // matters.
        QTest::addRow("loose units alone") << 2 << QString() << "0" << "5" << "Enter Quantity Please";
    }
    void aLineIsCheckedInUnits() {
        QFETCH(int, point);
        QFETCH(QString, batch);
        QFETCH(QString, packs);
        QFETCH(QString, units);
        QFETCH(QString, message);
        Desk w;
        w.choosePoint(point);
        // The code is typed in lower case while the stock has R1, so each row also covers the
        // lookup ignoring case.
        w.typeLine("r1", packs, units, batch);
        if (message.isEmpty()) {
            // If the line is refused after all, the failure prints the screen's own message.
            QVERIFY2(ws->ui.messages.isEmpty(), qPrintable(ws->ui.lastMessage()));
            QCOMPARE(w.lines().size(), 1);
        } else {
            QCOMPARE(ws->ui.lastMessage(), message);
            QVERIFY(w.lines().isEmpty());
        }
    }

    void restoreWithoutWorkRows() {
        // The work row has the same user and point and differs only in the workstation, LAB2.
        // Restore at LAB1 must not pick it up.
        conn().execute("insert into TempCons (sno, code, Name, Batch, Qty, Units, compN, UID, IssID, CSNo) values (1, 'R1', 'Reagent', 'L1', 1, 0, 'LAB2', 7, 2, 1)");
        Desk w;
        w.cmdRestore->click();
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("Record does not exist"));
        QVERIFY(w.lines().isEmpty());
    }

    void twentyWorkRowsRestoredAndSaved() {
        // The twenty lines need 20 x 12 = 240 units, more than the 20 in the usual stock. The
        // opening quantity is raised to 100 packs, 1000 units, for both the item and its batch,
        // and the recounts below carry it into the quantities on hand.
        conn().execute("update BatchExpIssued set OpQty = 100 where Code = 'R1' and IssID = 2");
        conn().execute("update StockIssued set OpQty = 100 where Code = 'R1' and IssID = 2");
        stores::ChkQtyIssue({.ITC = "R1", .Isid = 2});
        stores::ChkQtyIssueBatch({.ITC = "R1", .Isid = 2, .BTC = "L1"});
        for (int i = 1; i <= 20; ++i)
            conn().execute("insert into TempCons (sno, code, Name, Batch, Qty, Units, compN, UID, IssID, CSNo) values (?, 'R1', 'Reagent', 'L1', 1, 2, 'LAB1', 7, 2, 1)",
                           {i});
        Desk w;
        w.cmdRestore->click();
        // The heading row and twenty lines. The next free serial is therefore 21.
        QCOMPARE(w.MSFG->Rows(), 21);
        QCOMPARE(w.txtSno->text(), QStringLiteral("21"));
        QCOMPARE(w.lblTotal->text(), QStringLiteral("20"));
        // The test chooses no point, so the 2 comes from the restored rows.
        QCOMPARE(w.point(), 2);
        w.cmdSave->click();
        QCOMPARE(intAt("select count(*) from ConsumeDet"), 20);
        // Each line is 1 x 10 + 2 = 12 units, and 20 x 12 = 240, so no line was lost or written
        // twice with other quantities.
        QCOMPARE(intAt("select sum(Qty * 10 + Units) from ConsumeDet"), 240);
    }

    void aSaveWritesRecountsAndEndsTheVoucher() {
        // Another desk's unfinished line for the same batch. It must neither enter this voucher
        // nor be removed when the voucher is saved.
        conn().execute("insert into TempCons (sno, code, Name, Batch, Qty, Units, compN, UID, IssID, CSNo) values (1, 'R1', 'Reagent', 'L1', 9, 0, 'LAB2', 7, 2, 1)");
        Desk w;
        w.choosePoint(2);
        w.typeLine("R1", "1", "3");
        QCOMPARE(w.lines(), QStringList{"1:R1:L1:1:3"});
        // The line is already in the work table before any save; this is what Restore reads after
        // an interruption.
        QCOMPARE(rows("select sno, code, Batch, Qty, Units, IssID from TempCons where compN = 'LAB1'"), QStringList{"1 R1 L1 1 3 2"});
        QTest::keyClick(w.txtCode, Qt::Key_F5);
        QCOMPARE(ws->ui.questions.last().text, QStringLiteral("Do you want to save these records?"));
        QCOMPARE(rows("select IssID, CompN, UID from ConsM"), QStringList{"2 LAB1 7"});
        // The screen shows the number under which the voucher was stored.
        QCOMPARE(w.txtIssNo->text(), QString::number(intAt("select CSNo from ConsM")));
        QCOMPARE(rows("select sno, Code, Batch, Qty, Units from ConsumeDet"), QStringList{"1 R1 L1 1 3"});
        // 20 units less 13: 7 loose units left, at the point and in its batch.
        QCOMPARE(rows("select Qty, Units from StockIssued where Code = 'R1' and IssID = 2"), QStringList{"0 7"});
        QCOMPARE(rows("select Qty, Units from BatchExpIssued where Code = 'R1' and IssID = 2"), QStringList{"0 7"});
        // The save clears this workstation's work rows and leaves the other desk's row.
        QCOMPARE(rows("select compN from TempCons"), QStringList{"LAB2"});
        QVERIFY(!w.cmdSave->isEnabled());
        QCOMPARE(w.lblStatus->text(), QStringLiteral("S"));
        // A second F5 on the saved voucher must write nothing, as the disabled button alone would
        // not prove that the key is blocked too. Only Clear opens the screen for a new voucher.
        QTest::keyClick(w.txtCode, Qt::Key_F5);
        QCOMPARE(intAt("select count(*) from ConsM"), 1);
        w.cmdClear->click();
        QVERIFY(w.cmdSave->isEnabled());
    }

    // While the voucher is typed another desk deletes the main store's item and makes another
    // under its code (the laboratory's row of the old one stays): the save names both and writes
    // nothing. The item only renamed is still the one shown, and the voucher is saved.
    void aConsumptionLandsOnlyOnTheItemTheScreenShowed_data() {
        QTest::addColumn<QStringList>("meanwhile");
        QTest::addColumn<QString>("refusal");  // empty: saved
        // The order matters: the old item is deleted first, then a new one takes its code. A check
        // by code alone would find R1 and accept it.
        QTest::addRow("made anew") << QStringList{"delete from Stock where Code = 'R1'",
                                                  "insert into Stock (Code, Name, cmp, PType, OpQty, OpBonus, Qty, Bonus, MinQty, ReqQty) "
                                                  "values ('R1', 'Rinse solution', 1, 1, 0, 0, 0, 0, 0, 0)"}
                                   << "Item R1 Reagent was deleted at another desk; R1 is now Rinse solution. Nothing was saved.";
        // The row stays the same and only its name changes, so a check that compared names alone
        // would refuse this voucher wrongly.
        QTest::addRow("renamed") << QStringList{"update Stock set Name = 'Reagent A' where Code = 'R1'"} << QString();
    }
    void aConsumptionLandsOnlyOnTheItemTheScreenShowed() {
        QFETCH(QStringList, meanwhile);
        QFETCH(QString, refusal);
        Desk w;
        w.choosePoint(2);
        w.typeLine("R1", "1", "3");
        QCOMPARE(w.lines(), QStringList{"1:R1:L1:1:3"});
        // The change comes after the line was accepted and before F5, through the other desk's own
        // connection, so only a check made during the save can notice it.
        testsupport::atOtherDesk([&](db::Connection &other) {
            for (const QString &sql : meanwhile) other.execute(sql);
        });
        QTest::keyClick(w.txtCode, Qt::Key_F5);
        if (refusal.isEmpty()) {
            QCOMPARE(rows("select sno, Code, Batch, Qty, Units from ConsumeDet"), QStringList{"1 R1 L1 1 3"});
            return;
        }
        QCOMPARE(ws->ui.lastMessage(), refusal);
        // Counts cannot be negative, so a sum of 0 means that neither a header nor a line was left
        // behind.
        QCOMPARE(intAt("select count(*) from ConsM") + intAt("select count(*) from ConsumeDet"), 0);
        QCOMPARE(rows("select Qty, Units from BatchExpIssued where Code = 'R1' and IssID = 2"), QStringList{"2 0"});
        // The refused line stays in the grid, so the user's work is not lost.
        QCOMPARE(w.lines(), QStringList{"1:R1:L1:1:3"});
    }

    // Two desks each consuming 15 of the batch's 20 units: the second waits for the first,
    // is refused with what was left, and writes nothing.
    void twoDesksTakeTheLastUnits() {
        // Both desks save with the same user, workstation name and time; only the connection tells
        // them apart.
        const frame::SaveContext ctx = testsupport::saveContext(7, QStringLiteral("LAB1"), QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
        bool firstSaved = false;
        std::optional<frame::Refusal> refused;
        // The first save runs on the main connection and the second on the connection it is given.
        // The result says whether the second had to wait. Without that wait both could read 20
        // units and together take 30.
        const bool waited = testsupport::raceTwoDesks([&] { firstSaved = laboratory::saveConsumption(lastUnits(), ctx, conn()).isSaved(); },
                                                     [&](db::Connection &c) {
                                                         const auto outcome = laboratory::saveConsumption(lastUnits(), ctx, c);
                                                         // The refusal is copied because the outcome ends
                                                         // with this lambda, while the checks come after the
                                                         // race.
                                                         if (outcome.refusal()) refused = *outcome.refusal();
                                                     });
        QVERIFY(firstSaved);
        QVERIFY(waited);
        QVERIFY(refused);
        QCOMPARE(refused->title, QStringLiteral("Less Qty"));
        // 20 - 15 = 5 units are left, fewer than the 15 asked for. The figure shows that the
        // second desk read the stock after the first had saved, not the 20 from before.
        QCOMPARE(refused->text, QStringLiteral("The given Batch of item has Qty : 5. Please re-verify and try again."));
        QCOMPARE(intAt("select count(*) from ConsM"), 1);
        QCOMPARE(intAt("select count(*) from ConsumeDet"), 1);
        // The 5 units left show that the batch was reduced once only.
        QCOMPARE(rows("select Qty, Units from BatchExpIssued where Code = 'R1' and IssID = 2"), QStringList{"0 5"});
    }
};

QTEST_MAIN(TestFrmConsume)
#include "tst_frmConsume.moc"
