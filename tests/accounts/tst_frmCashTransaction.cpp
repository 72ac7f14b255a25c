// The cash listing driven by control name: the cash book's range check, balances and lines
// on screen and printed, and the credit listing's filters with their captions.
#include <QTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "accounts/accountsscreen.h"
#include "accounts/cashbook.h"
#include "accounts/screens/frmCashTransaction.h"
#include "frame/core/session.h"
#include "frame/ledger/accountids.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/scrollfill.h"
#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/transaction.h"
#include "platform/report/preview.h"
#include "support/gridcolumn.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/users.h"
#include "support/workstation.h"

using frame::Right;
using testsupport::child;
using testsupport::click;
using testsupport::gridColumn;

namespace {

db::Connection &conn() { return db::mainConnection(); }

// These are the rights open() gives by default. The last test drops AccountsReport from the pair
// and expects the list and print buttons to be disabled.
const QList<Right> reporter{Right::AccountsView, Right::AccountsReport};

// Amounts come in as text and go in as doubles, and the row's TrID is left to the database. Every
// line gets the same time, 10:00, so lines of one day can be told apart by TrID but not by time.
void line(int title, const QDate &date, const QString &dr, const QString &cr, const QString &text, int user = 3) {
    conn().execute("insert into AccTransactions (AccTID, TrDate, TrTime, Description, DR, CR, UID, LOC) values (?, ?, ?, ?, ?, ?, ?, 0)",
                   {title, date, QTime(10, 0), text, dr.toDouble(), cr.toDouble(), user});
}

// The cash title's running balance: -2.50, 97.50, 57.50, 2.50, 9.75, 19.75; and a sales line
// the cash book must not count.
void seedCash() {
    // Several balances end in exactly .50 so that the labels' rounding to whole units shows: -2.50
    // is expected as -3, 57.50 as 58 and 2.50 as 3, halves going away from zero. Changing an
    // amount here shifts the expected captions in the screen test and in the print test.
    line(frame::CashAccount, QDate(2024, 1, 10), "0", "2.50", "Change paid");
    line(frame::CashAccount, QDate(2024, 2, 1), "100", "0", "Fees received");
    line(frame::CashAccount, QDate(2024, 2, 15), "0", "40", "Lamp bought");
    // This shares its day with the 55 deposit below, so the one-day range of 1 March would close
    // far from 2.50 if titles were mixed.
    line(frame::SalesAccount, QDate(2024, 3, 1), "0", "999", "Not cash");
    line(frame::CashAccount, QDate(2024, 3, 1), "0", "55", "Deposited");
    line(frame::CashAccount, QDate(2024, 3, 3), "7.25", "0", "Canteen");
    line(frame::CashAccount, QDate(2024, 3, 5), "10", "0", "Fees received");
}

// The control names are parameters because the screen has two separate date pairs: DT1f and DT1t
// for the cash book, DTR1 and DTR2 for the credit listing.
void setDates(QWidget *s, const char *from, const char *to, const QDate &f, const QDate &t) {
    child<QDateEdit>(s, from)->setDate(f);
    child<QDateEdit>(s, to)->setDate(t);
}

// Adds up what the grid shows as db::Money rather than as doubles, so that callers can compare
// cents for equality. A grid without lines must come out as zero, which the "before every line"
// row relies on.
db::Money columnSum(frame::FlexGrid *grid, int col) {
    db::Money sum;
    for (const QString &v : gridColumn(grid, col)) sum += db::Money::fromString(v);
    return sum;
}

}  // namespace

class TestCashListing : public QObject {
    Q_OBJECT

    std::optional<testsupport::Workstation> m_ws;

    // Needs the workstation that init() puts in m_ws. The caller owns the screen, which is
    // destroyed at the end of the test body, before cleanup() takes the workstation away.
    std::unique_ptr<accounts::frmCashTransaction> open(const QList<Right> &rights = reporter) {
        return accountstest::openAs<accounts::frmCashTransaction>(*m_ws, rights);
    }

private slots:
    // Runs before every test and every data row, so lines written by one row never reach the
    // balances of the next.
    void init() {
        testdb::fresh();
        m_ws.emplace(QStringLiteral("DESK1"));
    }
    void cleanup() { m_ws.reset(); }

    void aReversedRangeIsRefused() {
        auto s = open();
        setDates(s.get(), "DT1f", "DT1t", QDate(2024, 3, 5), QDate(2024, 3, 4));
        // WanButton4 fills the list and WanButton1 prints; both must check the range. The messages
        // are cleared for each button, otherwise the first refusal could satisfy the checks on the
        // second.
        for (const char *button : {"WanButton4", "WanButton1"}) {
            m_ws->ui.clear();
            click(s.get(), button);
            QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Second date must not be less than first date."));
            QCOMPARE(m_ws->ui.messages.last().title, QStringLiteral("Date"));
        }
        // This caption is spaced differently from the "Opening Balance : " that a listing writes,
        // so it shows that the refused clicks did not touch the label.
        QCOMPARE(child<QLabel>(s.get(), "Label3")->text(), QStringLiteral("Opening Balance:  0"));
        QVERIFY(!report::previewWindow(QStringLiteral("rptCashTrans")));
    }

    // The opening balance is that of the lines before "from", and the closing balance takes in the
    // lines dated on "to" itself. Dates are written as the grid shows them, in date order.
    void theBalancesFrameTheRangesLines_data() {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QString>("closing");
        QTest::addColumn<QStringList>("dates");
        QTest::newRow("from the first journal day") << QDate(2024, 1, 10) << QDate(2024, 1, 31) << "0" << "-3" << QStringList{"10 Jan 24"};
        // The opening is the 2.50 paid out in January, and the closing is -2.50 + 100 - 40 =
        // 57.50, shown as 58.
        QTest::newRow("opening below zero") << QDate(2024, 2, 1) << QDate(2024, 2, 29) << "-3" << "58"
                                            << QStringList{"01 Feb 24", "15 Feb 24"};
        // Equal dates are a valid range: 57.50 - 55 leaves 2.50, shown as 3. The sales line of the
        // same day must not appear.
        QTest::newRow("one day") << QDate(2024, 3, 1) << QDate(2024, 3, 1) << "58" << "3" << QStringList{"01 Mar 24"};
        QTest::newRow("before every line") << QDate(2023, 1, 1) << QDate(2023, 12, 31) << "0" << "0" << QStringList{};
        // The range ends on the day of the last line, whose 10 must count: 9.75 + 10 = 19.75,
        // shown as 20.
        QTest::newRow("the whole journal") << QDate(2024, 1, 1) << QDate(2024, 3, 5) << "0" << "20"
                                           << QStringList{"10 Jan 24", "01 Feb 24", "15 Feb 24", "01 Mar 24", "03 Mar 24", "05 Mar 24"};
    }
    void theBalancesFrameTheRangesLines() {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, opening);
        QFETCH(QString, closing);
        QFETCH(QStringList, dates);
        seedCash();
        auto s = open();
        setDates(s.get(), "DT1f", "DT1t", from, to);
        click(s.get(), "WanButton4");
        // Checked ahead of the labels so that a refused or failed listing reports its own message
        // instead of a puzzling caption mismatch.
        QVERIFY2(m_ws->ui.messages.isEmpty(), qPrintable(m_ws->ui.lastMessage()));
        QCOMPARE(child<QLabel>(s.get(), "Label3")->text(), "Opening Balance : " + opening);
        QCOMPARE(child<QLabel>(s.get(), "Label6")->text(), "Closing Balance : " + closing);
        auto *grid = child<frame::FlexGrid>(s.get(), "MSF");
        QCOMPARE(gridColumn(grid, 2), dates);
        // Exact: the balance before the range, plus the range's debits less its credits, is the
        // balance at its end.
        const accounts::CashBalances b = accounts::cashBalances(from, to);
        // Columns 5 and 6 are DR and CR. For February this is -2.50 + 100 - 40 = 57.50; working in
        // cents avoids the rounding that the labels apply.
        QCOMPARE((b.opening + columnSum(grid, 5) - columnSum(grid, 6)).cents(), b.closing.cents());
    }

    // A long range shows a screenful at once and the rest as the grid scrolls: every cash line
    // once, by date and line (pages end among lines of one day), its day as the list shows it,
    // the heading as before, and the balances framing all of them.
    void aLongRangeFillsAsTheGridScrolls() {
        const QList<QDate> days{QDate(2024, 12, 31), QDate(2024, 1, 5), QDate(2024, 9, 30)};
        // A first page, one full further page and 7 lines over, so that the last fill is a short
        // one.
        const int lines = frame::ScrollFill::FirstPage + frame::ScrollFill::NextPage + 7;
        {
            db::Transaction tx(conn());
            // Written out of date order, with lines of another title among them.
            for (int k = 1; k <= lines; ++k) {
                // Line k carries a debit of k, which makes the expected total the sum of 1 to n.
                line(frame::CashAccount, days[k % days.size()], QString::number(k), "0", QStringLiteral("line %1").arg(k));
                // The sales lines take TrIDs between the cash lines, so the cash book's numbers
                // have gaps and cannot be treated as a plain count.
                if (k % 5 == 0) line(frame::SalesAccount, days[k % days.size()], "0", "1", "Not cash");
            }
            tx.commit();
        }
        // The expected order is read straight from the table, by date and then TrID, and does not
        // depend on how the screen pages its lines.
        QStringList expected;
        for (db::Result r = conn().query("select TrID, TrDate from AccTransactions where AccTID = ? order by TrDate, TrID", {frame::CashAccount}); r.next();)
            expected << r.value(0).toString() + u' ' + db::toDate(r.value(1)).toString("dd MMM yy");
        // Guards the expectation itself: the sales lines must be left out and no cash line lost
        // before the grid is compared with it.
        QCOMPARE(expected.size(), lines);
        auto s = open();
        // The scroll bar's range depends on a grid that has been laid out, so this test shows the
        // screen before it lists.
        s->show();
        setDates(s.get(), "DT1f", "DT1t", QDate(2024, 1, 1), QDate(2024, 12, 31));
        click(s.get(), "WanButton4");
        auto *grid = child<frame::FlexGrid>(s.get(), "MSF");
        // Lets pending events run first, so the count below also proves that further pages are not
        // fetched until the grid is scrolled.
        QCoreApplication::processEvents();
        QCOMPARE(grid->Rows() - 1, frame::ScrollFill::FirstPage);
        QStringList heading;
        for (int c = 1; c < grid->Cols(); ++c) heading << grid->TextMatrix(0, c);
        QCOMPARE(heading, (QStringList{"TrID", "Dated", "TrTime", "Description", "DR", "CR", "UID", "Name"}));
        // The limit of ten keeps a fill that has stopped adding rows from looping for ever; the
        // comparison after the loop then fails with the rows that are missing.
        for (int scrolls = 0; scrolls < 10 && grid->Rows() - 1 < lines; ++scrolls) {
            grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
            QCoreApplication::processEvents();
        }
        QStringList shown;
        for (int r = 1; r < grid->Rows(); ++r) shown << grid->TextMatrix(r, 1) + u' ' + grid->TextMatrix(r, 2);
        QCOMPARE(shown, expected);
        QCOMPARE(child<QLabel>(s.get(), "Label3")->text(), QStringLiteral("Opening Balance : 0"));
        // The sum of 1 to n is n(n + 1) / 2, so 10 lines would give 55. The balance must cover the
        // whole range, not just the pages loaded so far.
        QCOMPARE(child<QLabel>(s.get(), "Label6")->text(), "Closing Balance : " + QString::number(lines * (lines + 1) / 2));
        // One factor of n(n + 1) is even, so the division loses nothing; the 100 turns units into
        // cents.
        QCOMPARE(columnSum(grid, 5).cents(), qint64(lines) * (lines + 1) / 2 * 100);
    }

    void thePrintedCashBook_data() {
        QTest::addColumn<bool>("heading");
        QTest::newRow("with the letterhead") << true;
        QTest::newRow("without") << false;
    }
    void thePrintedCashBook() {
        QFETCH(bool, heading);
        seedCash();
        auto s = open();
        // Set after the screen is open, so the print has to use the settings as they stand at the
        // click. The header name is filled in for both rows, which leaves the flag alone to decide
        // whether it is printed.
        frame::session().settings.printHeadingReports = heading;
        frame::session().settings.headerName = QStringLiteral("City Hospital");
        setDates(s.get(), "DT1f", "DT1t", QDate(2024, 2, 1), QDate(2024, 2, 29));
        click(s.get(), "WanButton1");
        report::PreviewWindow *preview = report::previewWindow(QStringLiteral("rptCashTrans"));
        QVERIFY2(preview, qPrintable(m_ws->ui.lastMessage()));
        const report::Document &doc = preview->document();
        QCOMPARE(doc.texts("Label5"), QStringList{"From : 01-Feb-2024  To:29-Feb-2024"});
        QCOMPARE(doc.texts("Label3"), QStringList{"Opening Balance : -3"});
        QCOMPARE(doc.texts("Label10"), QStringList{"Closing Balance : 58"});
        QCOMPARE(doc.texts("Text3"), (QStringList{"01-Feb-2024", "15-Feb-2024"}));
        // The printed debit and credit totals keep their decimals, while the balance captions
        // above are rounded to whole units.
        QCOMPARE(doc.texts("Function1"), QStringList{"100.00"});
        QCOMPARE(doc.texts("Function2"), QStringList{"40.00"});
        // Joining makes a missing label and an empty one compare alike, since either is right
        // without the letterhead.
        QCOMPARE(doc.texts("LbSC").join(QString()), heading ? QStringLiteral("City Hospital") : QString());
    }

    // A title or user of 0 means that filter is left unticked. The filter caption keeps its ", "
    // even when both of its parts are empty.
    void theCreditListingsFilters_data() {
        QTest::addColumn<bool>("byDate");
        QTest::addColumn<int>("title");
        QTest::addColumn<int>("user");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("filters");
        const QString march = "From : 01-March-2024 To : 05-March-2024";
        // The lines are expected in the order they were written: "Lab February" comes second
        // although its date is the earliest.
        QTest::newRow("none") << false << 0 << 0 << QStringList{"Sales March", "Lab February", "Sales by 12345", "Sales by 2345"} << "" << ", ";
        QTest::newRow("date") << true << 0 << 0 << QStringList{"Sales March", "Sales by 12345", "Sales by 2345"} << march << ", ";
        QTest::newRow("title") << false << frame::LabTestsAccount << 0 << QStringList{"Lab February"} << ""
                               << "Account : Lab Tests      120, ";
        // User 2345 is the tail of 12345, so this row fails if the user is matched on part of the
        // number.
        QTest::newRow("five-digit user") << false << 0 << 12345 << QStringList{"Lab February", "Sales by 12345"} << ""
                                         << ", User Name : zubair      12345";
        // The three filters must all hold: "Lab February" falls out by date, "Sales March" and
        // "Sales by 2345" by user.
        QTest::newRow("date, title and user") << true << frame::SalesAccount << 12345 << QStringList{"Sales by 12345"} << march
                                              << "Account : Sales      108, User Name : zubair      12345";
    }
    void theCreditListingsFilters() {
        QFETCH(bool, byDate);
        QFETCH(int, title);
        QFETCH(int, user);
        QFETCH(QStringList, lines);
        QFETCH(QString, period);
        QFETCH(QString, filters);
        // The users are added before the screen opens so that its user list can offer them;
        // findData() would otherwise give -1 and select nothing.
        testsupport::seedUser(12345, "zubair");
        testsupport::seedUser(2345, "bilal");
        line(frame::SalesAccount, QDate(2024, 3, 2), "0", "300", "Sales March");
        line(frame::LabTestsAccount, QDate(2024, 2, 10), "0", "200", "Lab February", 12345);
        // It meets the date filter and the user filter, so its absence from the lists is due to
        // its being a debit.
        line(frame::CashAccount, QDate(2024, 3, 2), "500", "0", "Debit, never listed", 12345);
        line(frame::SalesAccount, QDate(2024, 3, 4), "0", "50", "Sales by 12345", 12345);
        line(frame::SalesAccount, QDate(2024, 3, 4), "0", "70", "Sales by 2345", 2345);
        auto s = open();
        child<QCheckBox>(s.get(), "Check1")->setChecked(byDate);
        // The dates are set even when Check1 is unticked, so the rows without a date filter also
        // show that the range is then ignored.
        setDates(s.get(), "DTR1", "DTR2", QDate(2024, 3, 1), QDate(2024, 3, 5));
        child<QCheckBox>(s.get(), "Check2")->setChecked(title != 0);
        child<QCheckBox>(s.get(), "Check4")->setChecked(user != 0);
        auto *titles = child<QComboBox>(s.get(), "Combo1");
        auto *users = child<QComboBox>(s.get(), "Combo2");
        if (title) titles->setCurrentIndex(titles->findData(title));
        if (user) users->setCurrentIndex(users->findData(user));

        click(s.get(), "WanButton3");
        QCOMPARE(gridColumn(child<frame::FlexGrid>(s.get(), "MSRp"), 4), lines);
        // The print follows the list with the filters untouched and must give the same lines in
        // the same order.
        click(s.get(), "WanButton5");
        report::PreviewWindow *preview = report::previewWindow(QStringLiteral("rptAccTransRep"));
        QVERIFY2(preview, qPrintable(m_ws->ui.lastMessage()));
        QCOMPARE(preview->document().texts("Text4"), lines);
        QCOMPARE(preview->document().texts("Label9").join(QString()), period);
        QCOMPARE(preview->document().texts("Label10").join(QString()), filters);
    }

    // Unticking the title filter after a filtered print leaves no title caption.
    void anUntickedTitleFilterLeavesNoCaption() {
        line(frame::SalesAccount, QDate(2024, 3, 2), "0", "300", "Sales March");
        auto s = open();
        auto *titles = child<QComboBox>(s.get(), "Combo1");
        click(s.get(), "Check2");
        titles->setCurrentIndex(titles->findData(frame::SalesAccount));
        click(s.get(), "WanButton5");
        QCOMPARE(report::previewWindow(QStringLiteral("rptAccTransRep"))->document().texts("Label10"), QStringList{"Account : Sales      108, "});
        // The second click unticks the filter while the combo box still has Sales selected, so the
        // caption has to follow the tick and not the selection.
        click(s.get(), "Check2");
        click(s.get(), "WanButton5");
        QCOMPARE(report::previewWindow(QStringLiteral("rptAccTransRep"))->document().texts("Label10").join(QString()), QStringLiteral(", "));
    }

    // The title list holds revenue titles until "Load All" is clicked; then every title, ticked or not.
    void loadAllListsEveryTitle() {
        auto s = open();
        auto *titles = child<QComboBox>(s.get(), "Combo1");
        QCOMPARE(titles->findData(frame::CashAccount), -1);
        QVERIFY(titles->findData(frame::SalesAccount) >= 0);
        QVERIFY(!titles->isEnabled());
        // The first pass ticks the box and the second unticks it. Comparing the count with the
        // table each time also catches titles added twice by a repeated load.
        for (int i = 0; i < 2; ++i) {
            click(s.get(), "Check3");
            QVERIFY(titles->findData(frame::CashAccount) >= 0);
            QCOMPARE(titles->count(), conn().scalar("select count(*) from AccTitles").toInt());
            QCOMPARE(titles->currentIndex(), 0);
        }
    }

    // With the view right alone the screen still opens, but both list buttons and both print
    // buttons are disabled.
    void withoutTheReportRightNothingLists() {
        auto s = open({Right::AccountsView});
        for (const char *b : {"WanButton4", "WanButton1", "WanButton3", "WanButton5"}) QVERIFY(!child<QPushButton>(s.get(), b)->isEnabled());
    }
};

QTEST_MAIN(TestCashListing)
#include "tst_frmCashTransaction.moc"
