// The three viewers of saved point documents (issues, issue returns, consumption vouchers):
// opened from their entries behind their rights, each showing the point and date of the
// document shown, the print right, and the print title.
#include <QTest>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "frame/shell/frmMD.h"
#include "frame/widgets/flexgrid.h"
#include "laboratory/screens/frmConsVw.h"
#include "stores/screens/frmIssueRetVw.h"
#include "stores/screens/frmStockIssVw.h"
#include "support/allmodules.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/workstation.h"

using frame::Right;
using testsupport::child;

namespace {

// The tables and columns in which one kind of document differs from the next. They are pasted into
// the SQL as text, since identifiers can't be bound as parameters. The number column appears in
// both tables: it is the key of the header and links the lines to it.
struct Kind {
    const char *header, *number, *date, *lines;
};
const Kind Issue{"IssueM", "IssNo", "IssDate", "IssueDet"};
const Kind Return{"IssRM", "IRNo", "IRDate", "IssRetDet"};
const Kind Consumption{"ConsM", "CSNo", "CsDate", "ConsumeDet"};

// A name that matches neither of the first two counts as consumption, with no error. make falls
// back the same way, so the two must be kept in step when a viewer is added.
const Kind &kindOf(const QString &screen) {
    return screen == "frmStockIssVw" ? Issue : screen == "frmIssueRetVw" ? Return : Consumption;
}

// Inserts the header first, because the lines need the number it is given. The lines get the codes
// C1, C2 and so on, so a test can tell from a code which line it is looking at.
void saveDocument(const Kind &k, int point, const QDate &date, int lineCount) {
    auto &c = db::mainConnection();
    const qint64 no = c.insertReturningKey(
        QStringLiteral("insert into %1 (%2, IssID, UID) values (?, ?, 1)").arg(k.header, k.date), {date, point}, k.number);
    for (int i = 1; i <= lineCount; ++i)
        c.execute(QStringLiteral("insert into %1 (sno, Code, name, Batch, Qty, %2) values (?, ?, 'Item', 'B', 2, ?)").arg(k.lines, k.number),
                  {i, QStringLiteral("C%1").arg(i), no});
}

// Builds the viewer outside the main window and hands ownership to the caller. Set rights and save
// documents before calling it, as the tests read the result right after construction.
std::unique_ptr<stores::PointViewerScreen> make(const QString &screen) {
    if (screen == "frmStockIssVw") return std::make_unique<stores::frmStockIssVw>();
    if (screen == "frmIssueRetVw") return std::make_unique<stores::frmIssueRetVw>();
    return std::make_unique<laboratory::frmConsVw>();
}

}  // namespace

class TestPointViewers : public QObject {
    Q_OBJECT

    std::optional<testsupport::Workstation> ws;

    // Stands outside the slots on purpose: Qt Test runs private slots only, so this stays a helper
    // that a _data function calls for its rows.
    void viewers() {
        QTest::addColumn<QString>("screen");
        QTest::addRow("issues") << "frmStockIssVw";
        QTest::addRow("issue returns") << "frmIssueRetVw";
        QTest::addRow("consumption") << "frmConsVw";
    }

private slots:
    void initTestCase() { testsupport::registerAllModules(); }
    // Called for each data row as well, so document numbers begin at 1 every time.
    void init() {
        testdb::fresh();
        ws.emplace();
    }
    void cleanup() { ws.reset(); }

    void openFromTheirEntries_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("caption");
        QTest::addRow("issues") << "mnuStIssVw" << "frmStockIssVw" << int(Right::StoreIssue) << "Stock Issue View";
        QTest::addRow("returns") << "mnuIssRetVw" << "frmIssueRetVw" << int(Right::PharmacyIssueReturn) << "Stock Issue Return View";
        QTest::addRow("consumption") << "mnuStConsVw2" << "frmConsVw" << int(Right::StockConsumption) << "Stock Consumed View";
    }
    void openFromTheirEntries() {
        QFETCH(QString, entry);
        QFETCH(QString, screen);
        QFETCH(int, right);
        QFETCH(QString, caption);
        ws->openMainWindow();
        ws->actAs(7, {});
        ws->main()->entry(entry)->trigger();
        QVERIFY(!ws->main()->childScreen(screen));
        // The refused entry says so in one message. The count must still be 1 after the second
        // trigger, which shows that the permitted opening adds none.
        QCOMPARE(ws->ui.messages.size(), 1);
        ws->actAs(7, {Right(right)});
        ws->main()->entry(entry)->trigger();
        QWidget *opened = ws->main()->childScreen(screen);
        QVERIFY(opened);
        QCOMPARE(opened->windowTitle(), caption);
        QCOMPARE(ws->ui.messages.size(), 1);
    }

    // Each document shows its own point and date, also stepping from one point to another.
    void eachShowsItsOwnPointAndDate_data() { viewers(); }
    void eachShowsItsOwnPointAndDate() {
        QFETCH(QString, screen);
        const Kind &k = kindOf(screen);
        // Becomes document 1, at point 3 with two lines. The next one becomes document 2, at point
        // 1 with one line, so point, date and line count all differ and a value left over from the
        // other document would show.
        saveDocument(k, 3, QDate(2024, 1, 20), 2);
        saveDocument(k, 1, QDate(2024, 2, 21), 1);
        // Given before the viewer is made, because the issue viewer enables its number box only
        // with the right, and the Down key below is sent to that box.
        ws->actAs(7, {Right::StoreIssue, Right::PharmacyIssueReturn});
        auto w = make(screen);
        // A viewer opens on the latest document, here number 2.
        QCOMPARE(child<QLineEdit>(w.get(), "txtNo")->text(), QStringLiteral("2"));
        QCOMPARE(child<QLineEdit>(w.get(), "txtPoint")->text(), QStringLiteral("1     Pharmacy"));
        QCOMPARE(child<QLineEdit>(w.get(), "txtDate")->text(), QStringLiteral("21-Feb-2024"));
        QCOMPARE(child<QLabel>(w.get(), "lblTotal")->text(), QStringLiteral("Total Items : 1"));
        // Down steps to the lower number, from 2 to 1, and everything read from the header must
        // follow.
        QTest::keyClick(child<QLineEdit>(w.get(), "txtNo"), Qt::Key_Down);
        QCOMPARE(child<QLineEdit>(w.get(), "txtPoint")->text(), QStringLiteral("3     Lab Collection"));
        QCOMPARE(child<QLineEdit>(w.get(), "txtDate")->text(), QStringLiteral("20-Jan-2024"));
        QCOMPARE(child<QLabel>(w.get(), "lblTotal")->text(), QStringLiteral("Total Items : 2"));
        // Row 0 is the heading, so row 2 is the second line. Saved lines are listed in ascending
        // order.
        QCOMPARE(child<frame::FlexGrid>(w.get(), "MSFG")->TextMatrix(2, 2), QStringLiteral("C2"));
    }

    void theRightEnablesPrint_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("right");
        // True where the right also governs the number box. The issue viewer locks it without the
        // right, while the return viewer leaves it open and holds back printing alone.
        QTest::addColumn<bool>("numberGated");
        QTest::addRow("issues") << "frmStockIssVw" << int(Right::StoreIssue) << true;
        QTest::addRow("issue returns") << "frmIssueRetVw" << int(Right::PharmacyIssueReturn) << false;
    }
    void theRightEnablesPrint() {
        QFETCH(QString, screen);
        QFETCH(int, right);
        QFETCH(bool, numberGated);
        ws->actAs(7, {});
        auto without = make(screen);
        QVERIFY(!child<QPushButton>(without.get(), "cmdPrint")->isEnabled());
        QCOMPARE(child<QLineEdit>(without.get(), "txtNo")->isEnabled(), !numberGated);
        ws->actAs(7, {Right(right)});
        // A second viewer is made after the right is given, so the test makes no claim about a
        // viewer already open when rights change.
        auto with = make(screen);
        QVERIFY(child<QPushButton>(with.get(), "cmdPrint")->isEnabled());
        QVERIFY(child<QLineEdit>(with.get(), "txtNo")->isEnabled());
    }

    void theConsumptionViewerCannotPrint() {
        auto w = make("frmConsVw");
        // Uses findChild directly, because null is the wanted answer here.
        QVERIFY(!w->findChild<QPushButton *>("cmdPrint"));
        // With no print button, the F4 key must pass without raising a message.
        QTest::keyClick(child<QLineEdit>(w.get(), "txtNo"), Qt::Key_F4);
        QVERIFY(ws->ui.messages.isEmpty());
    }

    void exitCloses() {
        ws->openMainWindow();
        ws->actAs(7, {Right::StoreIssue});
        ws->main()->entry("mnuStIssVw")->trigger();
        auto *opened = qobject_cast<stores::PointViewerScreen *>(ws->main()->childScreen("frmStockIssVw"));
        QVERIFY(opened);
        QTest::keyClick(child<QLineEdit>(opened, "txtNo"), Qt::Key_F8);
        // Closing may finish only when the event loop runs, so the check is repeated until it
        // holds or times out. A screen that is gone and one that is merely hidden both count as
        // closed.
        QTRY_VERIFY(!ws->main()->childScreen("frmStockIssVw") || !ws->main()->childScreen("frmStockIssVw")->isVisible());
    }
};

// These are widget tests too, so they need the full application object.
QTEST_MAIN(TestPointViewers)
#include "tst_pointviewers.moc"
