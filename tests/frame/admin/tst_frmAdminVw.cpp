// The management view as the management uses it: opened from "Management Section", every
// title's totals at once, the journal lines and visits of a period only once asked for, one
// consultant's visits and revenue or everybody's, a sale invoice by its number, and the three
// account statements.
#include <QTest>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include "frame/admin/frmAdminVw.h"
#include "frame/ledger/accountids.h"
#include "frame/shell/commands.h"
#include "frame/shell/frmMD.h"
#include "frame/widgets/flexgrid.h"
#include "platform/db/connection.h"
#include "platform/report/preview.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/users.h"
#include "support/workstation.h"

using frame::Right;
using testsupport::child;
using testsupport::click;
using testsupport::type;

namespace {

// Looks the main connection up at every call instead of keeping a reference, so each test works on
// the connection that is current after init() has run.
db::Connection &conn() { return db::mainConnection(); }

// The periods in the tests lean on this day: the date boxes open on it, rows dated Today sit
// exactly on the end of the default period, and the report heading spells it out as 05-Mar-2024. A
// different default moment would shift them all.
const QDate Today = testsupport::Workstation::defaultMoment().date();  // 05-Mar-2024

// Adds one journal line for a title. Callers fill either the debit or the credit and leave the
// other at 0; passing QDate() gives a line without a date. The lines carry user 1, whom open()
// seeds only later, so they can be written before the screen exists.
void line(int title, const QDate &date, double dr, double cr, const char *text = "x") {
    conn().execute("insert into AccTransactions (AccTID, TrDate, Description, DR, CR, UID, LOC) values (?, ?, ?, ?, ?, 1, 0)",
                   {title, date, QString::fromLatin1(text), dr, cr});
}

// Two consultants (12345 and 7), one who left and one who is no consultant; three patients;
// visits on the 1st and today; the patient ledger of both days with heads in and out of the
// revenue grid.
void seedPatients() {
    // The department names matter as well as the ids: the visits list is expected to print the
    // name for each visit's DepID.
    conn().execute("insert into Departments (DepID, DepName) values (1, 'Medicine'), (2, 'Surgery')");
    // Only 12345 and 7 have both isConsultant and Act set. The other two each miss one of the
    // flags, so a consultant list that checks just one of them would show an extra entry.
    conn().execute("insert into Staff (EID, EmpName, isConsultant, Act, DepID) values (12345, 'Dr Rahim', 1, 1, 1), (7, 'Dr Saba', 1, 1, 2), "
                   "(8, 'Dr Gone', 1, 0, 1), (9, 'Nurse Hina', 0, 1, 1)");
    conn().execute("insert into Patients (PID, PName, PContactNo) values (1, 'Amina Bibi', '0300-1'), (2, 'Bilal Khan', '0300-2'), "
                   "(3, 'Chand Bibi', '0300-3')");
    // The serial number doubles as the minute of the visit, so 2403-003 at 09:03 is later than
    // 2403-002 at 09:02 and has to be listed above it. Serials must stay below 60, or QTime
    // becomes invalid.
    const auto visit = [](const char *prNo, int msno, int pid, int eid, int dep, const QDate &date) {
        conn().execute("insert into PHistory (Mont, MSNO, PRNO, PID, RgDate, RTime, EID, DepID, admitted) values ('Mar-2024', ?, ?, ?, ?, ?, ?, ?, 0)",
                       {msno, QString::fromLatin1(prNo), pid, date, QTime(9, msno), eid, dep});
    };
    // The only visit outside today, and it belongs to 12345: a period starting on the 1st finds
    // it, the default period does not.
    visit("2403-001", 1, 3, 12345, 1, QDate(2024, 3, 1));
    visit("2403-002", 2, 1, 12345, 1, Today);
    visit("2403-003", 3, 2, 7, 2, Today);
    // Books one line on an account head, with AmountIn as the amount less the discount. The PR
    // number 'x' matches no seeded visit, so the revenue expected from these lines cannot depend
    // on a visit being found for them.
    const auto charge = [](int head, const char *details, int eid, const QDate &date, double amount, double disc) {
        conn().execute("insert into PAccount (PRNO, LOC, ActNo, Details, dat, Amount, Disc, AmountIn, EID) values ('x', 4, ?, ?, ?, ?, ?, ?, ?)",
                       {head, QString::fromLatin1(details), date, amount, disc, amount - disc, eid});
    };
    // Today's consultations add up to 500 + 500 + 800 = 1800, less 50 discount, which leaves 1750.
    // For 12345 alone the two today and the 700 of the 1st give 1700 less 50, so 1650.
    charge(frame::DoctorFeeHead, "Consultation", 12345, Today, 500, 50);
    charge(frame::DoctorFeeHead, "Consultation", 12345, Today, 500, 0);
    charge(frame::DoctorFeeHead, "Consultation", 7, Today, 800, 0);
    charge(frame::LabTestsAccount, "CBC", 12345, Today, 300, 0);
    // These two heads must stay out of the revenue grid. They are dated today and carry large
    // amounts, so either would show at once as an extra row.
    charge(frame::ReceivableAccount, "Credit", 12345, Today, 1000, 0);
    charge(frame::PatientAdvanceAccount, "Advance", 7, Today, 2000, 0);
    charge(frame::DoctorFeeHead, "Consultation", 12345, QDate(2024, 3, 1), 700, 0);
}

// Turns the grid into one string per data row, cells joined by a bar, so that a whole grid can be
// compared at once. Row 0 holds the headings and is skipped, as are the columns before firstCol.
// Empty cells keep their separator, and a grid without data rows gives an empty list.
QStringList gridRows(frame::FlexGrid *grid, int firstCol = 1) {
    QStringList rows;
    for (int r = 1; r < grid->Rows(); ++r) {
        QStringList cells;
        for (int c = firstCol; c < grid->Cols(); ++c) cells << grid->TextMatrix(r, c);
        rows << cells.join(u'|');
    }
    return rows;
}

QString shown(QWidget *screen, const char *label) { return child<QLabel>(screen, QString::fromLatin1(label))->text(); }

}  // namespace

// Each test seeds its rows first, then calls open(), then drives the controls by their object
// names and reads back grids, labels or previews. Unexpected trouble shows up in the messages the
// workstation records, which is why many tests check that list before they look at results. The
// workstation sits in an optional so that init() can build it after the database is fresh and
// cleanup() can destroy it between tests.
class TestFrmAdminVw : public QObject {
    Q_OBJECT

    std::optional<testsupport::Workstation> m_ws;

    // Opens the screen through the menu command as user 1 with the given rights. The main window
    // has to exist first, because the screen is looked up among its children. Messages are cleared
    // just before the command, so whatever a test reads afterwards comes from opening the screen
    // or later. The result is null when the screen did not open, and callers must check it before
    // use.
    frame::frmAdminVw *open(const QList<Right> &rights = {Right::ManagementView}) {
        m_ws->openMainWindow();
        testsupport::seedUser(1, QStringLiteral("amina"), rights);
        m_ws->actAs(1, rights);
        m_ws->ui.clear();
        frame::runCommand(QStringLiteral("mnuAdmin"));
        return qobject_cast<frame::frmAdminVw *>(m_ws->main()->childScreen(QStringLiteral("frmAdminVw")));
    }

    // The consultant is given as a position in Combo1, not as a staff number: 0 is everybody, 1 is
    // number 7 and 2 is number 12345. All three choices are set before the button is pressed,
    // since the lists are filled by the press.
    void showDoctors(frame::frmAdminVw *screen, int consultantEntry, const QDate &from, const QDate &to) {
        child<QComboBox>(screen, "Combo1")->setCurrentIndex(consultantEntry);
        child<QDateEdit>(screen, "DT1")->setDate(from);
        child<QDateEdit>(screen, "DT2")->setDate(to);
        click(screen, "WB1");
    }

private slots:
    // The database is renewed before the workstation is built, so that nothing of the workstation
    // starts out on the previous test's rows.
    void init() {
        testdb::fresh();
        m_ws.emplace();
    }
    void cleanup() {
        // Previews are found by report name, so one left open by an earlier test could be taken
        // for the result of the next. Qt Test runs cleanup() after a failed test too, so this
        // holds even when a check stopped the test halfway.
        for (const char *name : {"rptTranDetails", "rpt_incomestmt", "rpt_balancesheet"}) report::hidePreview(QString::fromLatin1(name));
        // The trial balance is modal and would keep blocking the other windows if it stayed open.
        // The list of windows is returned by value, so closing one does not disturb the loop.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("frmTrialBal")) w->close();
        m_ws.reset();
    }

    void reachedOnlyThroughManagementSection_data() {
        QTest::addColumn<QList<Right>>("rights");
        QTest::addColumn<bool>("opens");
        QTest::newRow("management view right") << QList<Right>{Right::ManagementView} << true;
        // Three related rights together must still not open the screen: the management right alone
        // decides.
        QTest::newRow("every other accounts right") << QList<Right>{Right::AccountsView, Right::AccountsReport, Right::SessionsView} << false;
    }
    void reachedOnlyThroughManagementSection() {
        QFETCH(QList<Right>, rights);
        QFETCH(bool, opens);
        frame::frmAdminVw *screen = open(rights);
        QCOMPARE(screen != nullptr, opens);
        // In the refused case the screen is null, so the test has to return here before the checks
        // below use it.
        if (!opens) {
            QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Permission not granted."));
            return;
        }
        QVERIFY(m_ws->ui.messages.isEmpty());
        QCOMPARE(screen->windowTitle(), QStringLiteral("Management View"));
        auto *tabs = child<QTabWidget>(screen, "SST");
        QStringList captions;
        for (int i = 0; i < tabs->count(); ++i) captions << tabs->tabText(i);
        QCOMPARE(captions, QStringList({"Account Summary", "Transactions", "Doctors Details", "General", "Account Reports"}));
    }

    // Every title's debits and credits of the whole journal, undated lines included; a title
    // whose lines are all gone is not listed; the lists of a period wait for "Show List".
    void opensWithTheSummaryAndEmptyLists() {
        // Visits and charges dated today are present on purpose: the lists are expected to be
        // empty although the default period would have rows to show. The staff rows feed the
        // consultant box.
        seedPatients();
        // Cash gets 500 debit in 2024 and 120.5 credit in 2019, and both must land in one row as
        // 500|120.5. A summary limited to a period would lose the older line.
        line(frame::CashAccount, QDate(2024, 3, 4), 500, 0);
        line(frame::SalesAccount, QDate(2024, 3, 4), 0, 500);
        line(frame::CashAccount, QDate(2019, 1, 2), 0, 120.5);
        line(frame::PurchasesAccount, QDate(), 120.5, 0);
        // The title gets a line and loses it again, so it exists without any journal line left.
        // The summary must leave it out rather than show it with zeros.
        line(frame::BankAccount, Today, 99, 0);
        conn().execute("delete from AccTransactions where AccTID = ?", {frame::BankAccount});
        frame::frmAdminVw *screen = open();
        QVERIFY(screen);
        QVERIFY2(m_ws->ui.messages.isEmpty(), qPrintable(m_ws->ui.lastMessage()));
        auto *summary = child<frame::FlexGrid>(screen, "MSAS");
        // Comparison starts at column 2. The titles are expected in ascending number: 107, 108,
        // 136.
        QCOMPARE(gridRows(summary, 2), QStringList({"Assets|107|Cash|500|120.5", "Revenue|108|Sales|0|500", "Expenses|136|Purchases|120.5|0"}));
        QCOMPARE(summary->TextMatrix(0, 5), QStringLiteral("DrSum"));
        // Widths are kept in whole pixels and so come back slightly rounded, hence a tolerance
        // instead of equality.
        QVERIFY(qAbs(summary->ColWidth(4) - 4800) < 20);
        // A grid with just its heading row and one with no rows at all both count as empty.
        for (const char *list : {"MSTrD", "MSPT", "MStS"}) QCOMPARE(child<frame::FlexGrid>(screen, list)->Rows() <= 1, true);
        for (const char *date : {"DtF", "DtT", "DT1", "DT2"}) QCOMPARE(child<QDateEdit>(screen, date)->date(), Today);
        auto *consultants = child<QComboBox>(screen, "Combo1");
        QVERIFY(!consultants->isEditable());
        QStringList entries;
        for (int i = 0; i < consultants->count(); ++i) entries << consultants->itemText(i);
        // Entries run by staff number after the "All" line, so 7 stands before 12345. The doctor
        // who left and the nurse are missing.
        QCOMPARE(entries, QStringList({"-1      All", "7      Dr Saba", "12345      Dr Rahim"}));
        QCOMPARE(consultants->currentIndex(), 0);
    }

    void showListAndReportCoverThePeriod() {
        // The five lines straddle both ends of the period: 29 February and 6 March lie one day
        // outside, 1 March and today lie exactly on the bounds and must be included.
        line(frame::CashAccount, QDate(2024, 2, 29), 40, 0, "before");
        line(frame::CashAccount, QDate(2024, 3, 1), 500, 0, "first");
        line(frame::SalesAccount, QDate(2024, 3, 1), 0, 500, "first");
        line(frame::CashAccount, Today, 75, 0, "today");
        line(frame::CashAccount, Today.addDays(1), 9, 0, "after");
        frame::frmAdminVw *screen = open();
        QVERIFY(screen);
        // Only the start is changed; the end stays on today, as the screen opened it.
        child<QDateEdit>(screen, "DtF")->setDate(QDate(2024, 3, 1));
        click(screen, "Command7");
        auto *list = child<frame::FlexGrid>(screen, "MSTrD");
        QStringList rows;
        for (int r = 1; r < list->Rows(); ++r)
            rows << QStringList({list->TextMatrix(r, 2), list->TextMatrix(r, 3), list->TextMatrix(r, 9), list->TextMatrix(r, 10),
                                 list->TextMatrix(r, 11)})
                        .join(u'|');
        // The newest line comes first. The two lines of the 1st share a date and appear in reverse
        // order of entry, sales before cash.
        QCOMPARE(rows, QStringList({"Assets|107|today|75|0", "Revenue|108|first|0|500", "Assets|107|first|500|0"}));
        // Compared as numbers, because as text "9" would sort above "10".
        QVERIFY(list->TextMatrix(1, 1).toLongLong() > list->TextMatrix(2, 1).toLongLong());
        QCOMPARE(list->TextMatrix(0, 6).toLower(), QStringLiteral("acchid"));  // the server folds plain names
        QVERIFY(qAbs(list->ColWidth(9) - 4100) < 20);                             // whole pixels

        click(screen, "Command2");
        report::PreviewWindow *preview = report::previewWindow(QStringLiteral("rptTranDetails"));
        QVERIFY2(preview, qPrintable(m_ws->ui.lastMessage()));
        const report::Document &doc = preview->document();
        QCOMPARE(doc.texts("Label11"), QStringList{"From : 01-Mar-2024    To : 05-Mar-2024"});
        // Debits in the period are 500 + 75 = 575. Letting in the line before it would give 615,
        // the one after it 584.
        QCOMPARE(doc.texts("Function1"), QStringList{"575.00"});
        QCOMPARE(doc.texts("Function2"), QStringList{"500.00"});
    }

    void doctorsDetails_data() {
        QTest::addColumn<int>("consultant");  // entry of Combo1: 0 all, 1 Dr Saba (7), 2 Dr Rahim (12345)
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QStringList>("visits");   // PR number | name | department, newest first
        QTest::addColumn<QStringList>("revenue");  // Details | Count | Amt | TDisc | Total
        QTest::addColumn<QString>("patients");
        // The three consultations of both consultants merge into one row, with the test charge in
        // a row of its own; the credit and advance lines of the same day are absent.
        QTest::newRow("everybody today") << 0 << Today << Today << QStringList{"2403-003|Bilal Khan|Surgery", "2403-002|Amina Bibi|Medicine"}
                                         << QStringList{"Consultation|3|1800|50|1750", "CBC|1|300|0|300"} << "Patients: 2";
        QTest::newRow("consultant 12345, the month") << 2 << QDate(2024, 3, 1) << Today
                                                     << QStringList{"2403-002|Amina Bibi|Medicine", "2403-001|Chand Bibi|Medicine"}
                                                     << QStringList{"Consultation|3|1700|50|1650", "CBC|1|300|0|300"} << "Patients: 2";
        // There is a visit and a charge on the 1st, but both belong to 12345, so the choice of
        // consultant alone must empty both lists.
        QTest::newRow("consultant 7, the 1st") << 1 << QDate(2024, 3, 1) << QDate(2024, 3, 1) << QStringList{} << QStringList{} << "Patients: 0";
        QTest::newRow("a period without visits") << 0 << QDate(2024, 2, 1) << QDate(2024, 2, 29) << QStringList{} << QStringList{}
                                                 << "Patients: 0";
    }
    void doctorsDetails() {
        QFETCH(int, consultant);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QStringList, visits);
        QFETCH(QStringList, revenue);
        QFETCH(QString, patients);
        seedPatients();
        frame::frmAdminVw *screen = open();
        QVERIFY(screen);
        // Before the first press the label carries no number, which sets it apart from a search
        // that found 0 patients.
        QCOMPARE(shown(screen, "Label5"), QStringLiteral("Patients: "));
        showDoctors(screen, consultant, from, to);
        QVERIFY2(m_ws->ui.messages.isEmpty(), qPrintable(m_ws->ui.lastMessage()));
        auto *list = child<frame::FlexGrid>(screen, "MSPT");
        QStringList rows;
        for (int r = 1; r < list->Rows(); ++r) rows << QStringList({list->TextMatrix(r, 1), list->TextMatrix(r, 4), list->TextMatrix(r, 6)}).join(u'|');
        QCOMPARE(rows, visits);
        QCOMPARE(gridRows(child<frame::FlexGrid>(screen, "MStS")), revenue);
        QCOMPARE(shown(screen, "Label5"), patients);
    }

    void enterInTheReferenceLooksUpAnInvoice_data() {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("labels");  // Date, PID/SID, PR #, TR ID, User, RNDT
        QTest::newRow("an invoice") << "Option1" << "1"
                                    << QStringList{"04-Mar-2024", "2", "2403-003", "04-Mar-2024", "amina", "K7QW2M9XR4T8B1C5D6E3"};
        QTest::newRow("no such invoice") << "Option1" << "99" << QStringList{"", "", "", "", "", ""};
        // Invoice 1 does exist, but with Option2 chosen the number is looked up as a return, so
        // nothing may be found.
        QTest::newRow("a return invoice's number") << "Option2" << "1" << QStringList{"", "", "", "", "", ""};
    }
    void enterInTheReferenceLooksUpAnInvoice() {
        QFETCH(QString, choice);
        QFETCH(QString, typed);
        QFETCH(QStringList, labels);
        seedPatients();
        frame::frmAdminVw *screen = open();
        QVERIFY(screen);
        // The invoice is added after the screen is open, so it can be found only by a query made
        // when Enter is pressed. Its user 1 is the one open() seeded, which gives the name
        // expected in the label.
        conn().execute("insert into InvM (InvNo, RNDT, dat, PID, PRNO, UID) values (1, 'K7QW2M9XR4T8B1C5D6E3', ?, 2, '2403-003', 1)", {QDate(2024, 3, 4)});
        child<QRadioButton>(screen, choice)->setChecked(true);
        // The box must drop the extra letter: typing "1x" leaves "1", and the lookup then uses the
        // clean number.
        type(screen, "Text1", typed + QStringLiteral("x"));
        QCOMPARE(child<QLineEdit>(screen, "Text1")->text(), typed);
        QTest::keyClick(child<QLineEdit>(screen, "Text1"), Qt::Key_Return);
        QVERIFY2(m_ws->ui.messages.isEmpty(), qPrintable(m_ws->ui.lastMessage()));
        QStringList values;
        // An unknown number leaves all six labels empty, and the check above requires that it does
        // so without a message.
        for (const char *name : {"lblDate", "lblPID", "lblPRNo", "lblTrID", "lblUser", "lblRNDT"}) values << shown(screen, name);
        QCOMPARE(values, labels);
    }

    void accountReportsOpenTheStatements() {
        // A single cash sale balances the journal and leads to the same figure twice: 1,250.50 of
        // revenue without expenses, hence a net profit, and 1,250.50 of assets.
        line(frame::CashAccount, QDate(2024, 3, 1), 1250.5, 0);
        line(frame::SalesAccount, QDate(2024, 3, 1), 0, 1250.5);
        frame::frmAdminVw *screen = open();
        QVERIFY(screen);
        click(screen, "WanButton1");
        report::PreviewWindow *income = report::previewWindow(QStringLiteral("rpt_incomestmt"));
        QVERIFY2(income && income->isVisible(), qPrintable(m_ws->ui.lastMessage()));
        QCOMPARE(income->document().texts("Text1"), QStringList{"Sales"});
        QCOMPARE(income->document().texts("lbl_trevenue"), QStringList{"1,250.50"});
        QCOMPARE(income->document().texts("lbl_pl"), QStringList{"Net Profit"});

        click(screen, "WanButton2");
        report::PreviewWindow *balance = report::previewWindow(QStringLiteral("rpt_balancesheet"));
        QVERIFY2(balance && balance->isVisible(), qPrintable(m_ws->ui.lastMessage()));
        QCOMPARE(balance->document().texts("lbl_tasset"), QStringList{"1,250.50"});

        click(screen, "WanButton3");
        QWidget *trial = nullptr;
        // The trial balance is a window of its own and not a report preview, so it is searched by
        // object name among the top-level windows. It must still be visible after click() has
        // returned, so opening it may not wait for it to be closed.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("frmTrialBal") && w->isVisible()) trial = w;
        QVERIFY2(trial, qPrintable(m_ws->ui.lastMessage()));
        QVERIFY(trial->isModal());
    }
};

// Supplies main() with the QApplication the widgets need. The moc output is included below because
// the Q_OBJECT class is declared in a .cpp.
QTEST_MAIN(TestFrmAdminVw)
#include "tst_frmAdminVw.moc"
