// The saved-document viewer on the stock issues: the highest number at start, stepping that
// stops at both ends, a typed number, a document saved by another desk reached after one tick,
// the point and date of each document, and the work rows it empties.
#include <QTest>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "frame/data/workrows.h"
#include "frame/widgets/documentviewer.h"
#include "frame/widgets/flexgrid.h"
#include "platform/ui/clock.h"
#include "stores/pointdocumentreads.h"
#include "support/testdb.h"
#include "support/workstation.h"

namespace {

// An issue saved as the issue screen saves it: a header and its lines.
qint64 saveIssue(db::Connection &c, int point, const QDate &date, int lineCount) {
    // The returned key ties the lines to their header. Every test starts on a fresh database, so
    // the expected numbers are simply the order of saving: 1, 2, 3.
    const qint64 no = c.insertReturningKey("insert into IssueM (IssDate, IssID, UID) values (?, ?, 1)", {date, point}, "IssNo");
    // Line i carries code C<i> and quantity i * 10, so a third line reads C3 and 30. A count of 0
    // saves the header alone.
    for (int i = 1; i <= lineCount; ++i)
        c.execute("insert into IssueDet (sno, Code, name, Batch, Qty, IssNo) values (?, ?, 'Item', 'B', ?, ?)",
                  {i, QStringLiteral("C%1").arg(i), i * 10, no});
    return no;
}

}  // namespace

// Each test gets a fresh database from init(), saves its documents and then calls open(), because
// the viewer picks the highest number when it starts. Whatever is saved after open() stays unseen
// until the clock ticks.
class TestDocumentViewer : public QObject {
    Q_OBJECT

    std::optional<testsupport::Workstation> ws;
    // Owns the widgets behind the raw pointers below. Those pointers dangle once cleanup() has
    // reset it and are valid again only after the next open().
    std::unique_ptr<QWidget> screen;
    QLineEdit *number = nullptr, *point = nullptr, *date = nullptr;
    frame::FlexGrid *grid = nullptr;
    QLabel *count = nullptr, *time = nullptr, *today = nullptr;
    QPushButton *print = nullptr, *exit = nullptr;
    frame::DocumentViewer *viewer = nullptr;
    int prints = 0, exits = 0;

    // Builds a new screen and starts a viewer on it. The screen is never shown; the tests send
    // keys straight to the number box and read the widgets' texts.
    void open() {
        screen = std::make_unique<QWidget>();
        number = new QLineEdit(screen.get());
        point = new QLineEdit(screen.get());
        date = new QLineEdit(screen.get());
        grid = new frame::FlexGrid(screen.get());
        count = new QLabel(screen.get());
        time = new QLabel(screen.get());
        today = new QLabel(screen.get());
        print = new QPushButton(screen.get());
        exit = new QPushButton(screen.get());
        // One test object runs all the tests, so the counts of an earlier test must be cleared
        // here.
        prints = exits = 0;
        connect(print, &QPushButton::clicked, this, [this] { ++prints; });
        connect(exit, &QPushButton::clicked, this, [this] { ++exits; });
        const stores::PointDocumentReads reads = stores::PointDocumentReads::issues();
        frame::DocumentViewerDescription d;
        // The readers are captured by copy because the viewer calls them long after this method
        // has returned.
        d.highestNumber = [reads] { return reads.highestNumber(); };
        d.lineCount = [reads](qint64 n) { return reads.lineCount(n); };
        d.lines = [reads](qint64 n) { return reads.lines(n); };
        d.header = [reads](qint64 n) { return reads.header(n); };
        // The first entry, 600 wide, is not grid column 0: steppingStopsAtBothEnds finds column 0
        // with width 0 and the line number in column 1.
        d.columns = {{"", 600}, {"", 2235}, {"", 8200}, {"", 1900, frame::AlignBottomLeft}, {"", 1620, frame::AlignTopCentre}};
        d.workTable = "TempIssue";
        viewer = new frame::DocumentViewer(screen.get(), d,
                                           frame::DocumentViewerControls().number(number).point(point).date(date).grid(grid)
                                               .count(count).time(time).today(today).print(print).exit(exit));
        // Comes last, when all controls are handed over: start() already fills the number, the
        // document and the clock labels that the tests read straight after open().
        viewer->start();
    }
    // All keys go to the number box, F4 and F8 too, so the viewer has to act on them from there.
    void key(Qt::Key k) { QTest::keyClick(number, k); }
    // One string for the four fields, so that a single comparison catches a field left over from
    // the document shown before. A blank field leaves only its separators.
    QString shown() const { return number->text() + " | " + point->text() + " | " + date->text() + " | " + count->text(); }

private slots:
    // The database comes first, then the desk and its user 4. The work rows test relies on both:
    // its other rows belong to user 4 at DESK2.
    void init() {
        testdb::fresh();
        ws.emplace("DESK1");
        ws->actAs(4, {});
    }
    void cleanup() {
        // The screen goes before the workstation it was opened under, the reverse of the order in
        // which they were made.
        screen.reset();
        ws.reset();
    }

    void emptyDatabaseShowsZero() {
        open();
        // With no document the point and the count stay blank and the date is the desk's today.
        // The count is not "Total Items : 0", which appears only for a typed number without lines.
        QCOMPARE(shown(), QStringLiteral("0 |  | 05-Mar-2024 | "));
        // The one row left is the heading row.
        QCOMPARE(grid->Rows(), 1);
        key(Qt::Key_Up);
        key(Qt::Key_Down);
        QCOMPARE(number->text(), QStringLiteral("0"));
        QCOMPARE(viewer->highestNumber(), 0);
        QCOMPARE(today->text(), QStringLiteral("Mar 05,2024"));
        QCOMPARE(time->text(), QStringLiteral("09:30:15"));
    }

    // Stepping shows each document's own point and date, and stops at 1 and at the highest.
    void steppingStopsAtBothEnds() {
        auto &c = db::mainConnection();
        // Points are saved as 1, 3, 2 so that number and point differ for issues 2 and 3; a viewer
        // mixing up the two would fail.
        saveIssue(c, 1, QDate(2024, 1, 10), 2);
        saveIssue(c, 3, QDate(2024, 2, 11), 3);
        saveIssue(c, 2, QDate(2024, 2, 12), 1);
        open();
        QCOMPARE(shown(), QStringLiteral("3 | 2     Laboratory | 12-Feb-2024 | Total Items : 1"));
        key(Qt::Key_Up);
        QCOMPARE(number->text(), QStringLiteral("3"));
        key(Qt::Key_Down);
        QCOMPARE(shown(), QStringLiteral("2 | 3     Lab Collection | 11-Feb-2024 | Total Items : 3"));
        QCOMPARE(grid->TextMatrix(0, 1).toUpper(), QStringLiteral("SNO"));
        // Row 0 is the heading, so row 3 is the third line, with quantity 3 * 10 = 30.
        QCOMPARE(grid->TextMatrix(3, 2), QStringLiteral("C3"));
        QCOMPARE(grid->TextMatrix(3, 5), QStringLiteral("30"));
        QCOMPARE(grid->ColWidth(0), 0);
        key(Qt::Key_Down);
        QCOMPARE(shown(), QStringLiteral("1 | 1     Pharmacy | 10-Jan-2024 | Total Items : 2"));
        key(Qt::Key_Down);
        // The lower end is 1; 0 appears only while there are no documents.
        QCOMPARE(number->text(), QStringLiteral("1"));
        key(Qt::Key_Up);
        QCOMPARE(number->text(), QStringLiteral("2"));
    }

    void typedNumbers_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("afterDown");
        QTest::addRow("a saved issue") << "1" << "1 | 1     Pharmacy | 10-Jan-2024 | Total Items : 2" << "1";
        // Down steps from the typed number itself, 9 to 8, and does not jump back to the highest
        // saved number, 3.
        QTest::addRow("beyond the highest") << "9" << "9 |  | 05-Mar-2024 | Total Items : 0" << "8";
        // Issue 2 has a header dated 11 January, yet without lines it shows a blank point and
        // today's date, just as a number that was never saved.
        QTest::addRow("a number without lines") << "2" << "2 |  | 05-Mar-2024 | Total Items : 0" << "1";
    }
    void typedNumbers() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, afterDown);
        auto &c = db::mainConnection();
        saveIssue(c, 1, QDate(2024, 1, 10), 2);
        saveIssue(c, 2, QDate(2024, 1, 11), 0);  // a header whose lines never came
        saveIssue(c, 3, QDate(2024, 1, 12), 1);
        open();
        number->setText(typed);
        key(Qt::Key_Return);
        // The fetched variable hides the method of the same name, hence this->.
        QCOMPARE(this->shown(), shown);
        key(Qt::Key_Up);  // beyond the highest: nothing to step up to
        if (typed == "9") QCOMPARE(number->text(), typed);
        // Up may have moved the number (1 becomes 2), so it is typed afresh. Down then works from
        // the text in the box without Enter.
        number->setText(typed);
        key(Qt::Key_Down);
        QCOMPARE(number->text(), afterDown);
        // Letters never reach the box.
        QTest::keyClicks(number, "x");
        QCOMPARE(number->text(), afterDown);
    }

    void anotherDesksDocumentAfterOneTick() {
        auto &c = db::mainConnection();
        saveIssue(c, 1, QDate(2024, 1, 10), 1);
        open();
        // A second connection stands for the other desk, so the new issue does not pass through
        // anything this viewer could notice by itself.
        db::Connection desk2("desk2");
        testdb::open(desk2);
        saveIssue(desk2, 3, QDate(2024, 3, 1), 2);
        key(Qt::Key_Up);
        // The highest number is remembered between ticks, so Up still stops at 1 although issue 2
        // is already saved.
        QCOMPARE(number->text(), QStringLiteral("1"));
        // One second moves the clock label from 09:30:15 to 09:30:16 and makes the viewer read the
        // highest number again.
        ui::Clock::advance(1000);
        QCOMPARE(viewer->highestNumber(), 2);
        QCOMPARE(time->text(), QStringLiteral("09:30:16"));
        key(Qt::Key_Up);
        QCOMPARE(shown(), QStringLiteral("2 | 3     Lab Collection | 01-Mar-2024 | Total Items : 2"));
    }

    // Kept as the stores do it: showing a document drops this user's unsaved issue lines here.
    void showingADocumentEmptiesThisDesksWorkRows() {
        // A saved document is needed, since it is showing one at start that empties the rows.
        saveIssue(db::mainConnection(), 1, QDate(2024, 1, 10), 1);
        frame::WorkRows mine("TempIssue");
        // Without further arguments the rows are those of the current user and desk. The second
        // set differs only in the desk, so its surviving row proves that the desk counts.
        frame::WorkRows otherDesk("TempIssue", 4, "DESK2");
        mine.insert(1, {{"code", "A"}});
        otherDesk.insert(1, {{"code", "A"}});
        open();
        QCOMPARE(mine.count(), 0);
        QCOMPARE(otherDesk.count(), 1);
    }

    void functionKeys() {
        open();
        key(Qt::Key_F4);
        QCOMPARE(prints, 1);
        // F4 follows the button's state: while the button is disabled the key must not print
        // either.
        print->setEnabled(false);
        key(Qt::Key_F4);
        QCOMPARE(prints, 1);
        key(Qt::Key_F8);
        QCOMPARE(exits, 1);
    }
};

// Widgets need the full application object that this macro creates.
QTEST_MAIN(TestDocumentViewer)
#include "tst_documentviewer.moc"
