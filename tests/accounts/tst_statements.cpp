// The trial balance, the income statement and the balance sheet: what they print, read from
// the rendered documents; the dialog's refusal; the menu entries that open them; and a
// statement that stays one state of the journal while another desk refills its tables.
#include <QTest>

#include <QDateEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <thread>

#include "accounts/balsheet.h"
#include "accounts/screens/frmTrialBal.h"
#include "accounts/statements.h"
#include "frame/ledger/accountids.h"
#include "frame/shell/commands.h"
#include "frame/shell/frmMD.h"
#include "platform/db/connection.h"
#include "platform/report/painter.h"
#include "platform/report/preview.h"
#include "support/allmodules.h"
#include "support/blockeddesk.h"
#include "support/pdftext.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/users.h"
#include "support/workstation.h"

using frame::Right;
using testsupport::child;
using testsupport::click;

namespace {

db::Connection &conn() { return db::mainConnection(); }

// The rights the statements are opened with; the test of the refusal passes a list without
// AccountsReport instead.
const QList<Right> reporter{Right::AccountsView, Right::AccountsReport};

// The connection is passed in so that the second desk in the last test can write through its own.
void line(db::Connection &c, int title, const QDate &date, double dr, double cr) {
    c.execute("insert into AccTransactions (AccTID, TrDate, Description, DR, CR, UID, LOC) values (?, ?, 'x', ?, ?, 3, 0)",
              {title, date, dr, cr});
}

// A balanced voucher: the amount debited to one title and credited to another.
void voucher(db::Connection &c, const QDate &date, int debit, int credit, double amount) {
    line(c, debit, date, amount, 0);
    line(c, credit, date, 0, amount);
}
void voucher(const QDate &date, int debit, int credit, double amount) { voucher(conn(), date, debit, credit, amount); }

// The number of rows is that of the first control named, so the list must not be empty and its
// first control should appear on each row. A shorter column gives empty cells, and entries beyond
// the first column's length are not seen. A row reads like "Cash|107|500.00|200.00".
QStringList joinedRows(const report::Document &doc, const QStringList &controls) {
    QList<QStringList> columns;
    for (const QString &c : controls) columns << doc.texts(c);
    QStringList rows;
    for (int r = 0; r < columns.first().size(); ++r) {
        QStringList cells;
        for (const QStringList &col : columns) cells << col.value(r);
        rows << cells.join(u'|');
    }
    return rows;
}

// Each appearance of the control is joined in, so a total printed twice would read "700.00|700.00"
// and fail a comparison with "700.00".
QString text(const report::Document &doc, const char *control) { return doc.texts(QString::fromLatin1(control)).join(u'|'); }

}  // namespace

class TestStatements : public QObject {
    Q_OBJECT

    std::optional<testsupport::Workstation> m_ws;

    // The messages are cleared last, so whatever lastMessage gives afterwards comes from the
    // test's own steps and not from setting up the user.
    void actAs(const QList<Right> &rights = reporter) {
        testsupport::seedUser(3, "amina", rights);
        m_ws->actAs(3, rights);
        m_ws->ui.clear();
    }

    // The trial balance printed through the dialog for a range.
    const report::Document *trialBalance(const QDate &from, const QDate &to) {
        // A preview left from an earlier statement is hidden first, so a visible one after the
        // click was shown by this dialog. If the dialog refuses, the preview is absent or still
        // hidden and the result is null.
        report::hidePreview(QStringLiteral("rpt_trialbalance"));
        accounts::frmTrialBal dialog;
        child<QDateEdit>(&dialog, "DTF")->setDate(from);
        child<QDateEdit>(&dialog, "DTT")->setDate(to);
        click(&dialog, "Command333");
        report::PreviewWindow *preview = report::previewWindow(QStringLiteral("rpt_trialbalance"));
        // The pointer leads into the preview window's own document, so it is for reading at once,
        // before that preview is changed or closed.
        return preview && preview->isVisible() ? &preview->document() : nullptr;
    }

private slots:
    void init() {
        testdb::fresh();
        m_ws.emplace(QStringLiteral("DESK1"));
    }
    void cleanup() { m_ws.reset(); }

    void theMenuEntriesOpenThem_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("shown");  // a screen, or a report's preview
        QTest::newRow("cash transactions") << "mnuCashTran" << "frmCashTransaction";
        QTest::newRow("trial balance") << "mnuTrialBal" << "frmTrialBal";
        QTest::newRow("income statement") << "mnuIncomeStat" << "rpt_incomestmt";
        QTest::newRow("balance sheet") << "mnuBalSheet" << "rpt_balancesheet";
    }
    void theMenuEntriesOpenThem() {
        QFETCH(QString, command);
        QFETCH(QString, shown);
        // Registered before the command is run, so that the menu names have something to open.
        testsupport::registerAllModules();
        actAs();
        frame::runCommand(command);
        // Names starting with rpt are looked up among the report previews, others as a child
        // screen of the main window, which may not exist.
        const bool opened = shown.startsWith("rpt") ? report::previewWindow(shown) != nullptr
                                                    : m_ws->main() && m_ws->main()->childScreen(shown) != nullptr;
        // A screen may also open as a window of its own and not inside the main one, so a visible
        // top-level widget of that name counts too.
        bool modal = false;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == shown && w->isVisible()) modal = true;
        QVERIFY2(opened || modal, qPrintable(m_ws->ui.lastMessage()));
    }

    void theTrialBalance_data() {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("dateLine");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("debit");
        QTest::addColumn<QString>("credit");
        // Cash is debited 500 and credited 200 on 4 March and both sides are printed, not the
        // difference. The sale of 75 on the following day must stay out.
        QTest::newRow("one day") << QDate(2024, 3, 4) << QDate(2024, 3, 4) << "As of 04-Mar-2024"
                                 << QStringList{"Cash|107|500.00|200.00", "Sales|108|0.00|500.00", "Purchases|136|200.00|0.00"}
                                 << "700.00" << "700.00";
        // With no lines, the two total boxes show the words "Debit" and "Credit" and not 0.00.
        QTest::newRow("an empty range") << QDate(2024, 3, 10) << QDate(2024, 3, 20) << "From: 10-Mar-2024 To: 20-Mar-2024" << QStringList{}
                                        << "Debit" << "Credit";
        // The voucher of 31 December falls in the year before the range's end, so the range has to
        // be taken by full dates.
        QTest::newRow("outside the current month") << QDate(2023, 12, 1) << QDate(2024, 1, 31) << "From: 01-Dec-2023 To: 31-Jan-2024"
                                                   << QStringList{"Cash|107|1,234.56|0.00", "Bank|130|0.00|1,234.56"} << "1,234.56"
                                                   << "1,234.56";
    }
    void theTrialBalance() {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, dateLine);
        QFETCH(QStringList, rows);
        QFETCH(QString, debit);
        QFETCH(QString, credit);
        // The same four vouchers serve each row; only the range decides which of them are printed.
        voucher(QDate(2024, 3, 4), frame::CashAccount, frame::SalesAccount, 500);
        voucher(QDate(2024, 3, 4), frame::PurchasesAccount, frame::CashAccount, 200);
        voucher(QDate(2024, 3, 5), frame::CashAccount, frame::SalesAccount, 75);
        voucher(QDate(2023, 12, 31), frame::CashAccount, frame::BankAccount, 1234.56);
        actAs();
        const report::Document *doc = trialBalance(from, to);
        QVERIFY2(doc, qPrintable(m_ws->ui.lastMessage()));
        QCOMPARE(text(*doc, "lbl_date"), dateLine);
        QCOMPARE(joinedRows(*doc, {"Text1", "Text2", "Text3", "Text4"}), rows);
        QCOMPARE(text(*doc, "lbl_dr"), debit);
        QCOMPARE(text(*doc, "lbl_cr"), credit);
        QCOMPARE(text(*doc, "Label5"), QStringLiteral("1 / 1"));
    }

    void theTrialBalanceNeedsTheReportRight() {
        // There is something to print in the range, so only the right can be what stops the
        // statement.
        voucher(QDate(2024, 3, 4), frame::CashAccount, frame::SalesAccount, 500);
        // Viewing the accounts, even together with a management right, does not stand in for the
        // report right.
        actAs({Right::AccountsView, Right::ManagementView});
        QVERIFY(!trialBalance(QDate(2024, 3, 1), QDate(2024, 3, 5)));
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Permission not granted."));
        QCOMPARE(m_ws->ui.messages.last().title, QStringLiteral("User Rights"));
    }

    // Clicking another window puts the dialog away.
    void theDialogClosesWhenItLosesTheFocus() {
        actAs();
        // The dialog deletes itself on closing, so it has to be made with new; on the stack it
        // would be destroyed twice. The QPointer turns null once it is gone.
        auto *dialog = new accounts::frmTrialBal;
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<accounts::frmTrialBal> alive(dialog);
        dialog->show();
        dialog->activateWindow();
        // The dialog must have been the active window first, or there would be no focus for it to
        // lose.
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QWidget elsewhere;
        elsewhere.show();
        elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        // Closing and deleting go through the event loop, so the check is repeated for a while.
        // The null test comes first because the dialog may already be deleted.
        QTRY_VERIFY(!alive || !alive->isVisible());
    }

    void theIncomeStatement_data() {
        QTest::addColumn<double>("revenue");
        QTest::addColumn<double>("expense");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("result");
        // With nothing earned or spent the caption is still "Net Loss", as it is for the
        // break-even row: "Net Profit" needs revenue above expense. The net figure of a loss is
        // printed without a sign, 250.50 and not -250.50.
        QTest::newRow("an empty journal") << 0.0 << 0.0 << QStringList{} << "0.00|0.00|Net Loss|0.00";
        QTest::newRow("a loss") << 1000.0 << 1250.5 << QStringList{"Sales|1,000.00", "Purchases|1,250.50"} << "1,000.00|1,250.50|Net Loss|250.50";
        QTest::newRow("a profit") << 1250.5 << 1000.0 << QStringList{"Sales|1,250.50", "Purchases|1,000.00"}
                                  << "1,250.50|1,000.00|Net Profit|250.50";
        QTest::newRow("break even") << 80.1 << 80.1 << QStringList{"Sales|80.10", "Purchases|80.10"} << "80.10|80.10|Net Loss|0.00";
    }
    void theIncomeStatement() {
        QFETCH(double, revenue);
        QFETCH(double, expense);
        QFETCH(QStringList, rows);
        QFETCH(QString, result);
        // A zero amount writes no voucher, so the empty row really runs on an empty journal and
        // not on lines of 0.00.
        if (revenue) voucher(QDate(2024, 3, 1), frame::CashAccount, frame::SalesAccount, revenue);
        if (expense) voucher(QDate(2024, 3, 2), frame::PurchasesAccount, frame::CashAccount, expense);
        // Opening twice shows the same: the tables are refilled, not added to.
        for (int i = 0; i < 2; ++i) {
            const report::Document doc = accounts::incomeStatementDocument(QDate(2024, 3, 5));
            QCOMPARE(joinedRows(doc, {"Text1", "Text2"}), rows);
            QCOMPARE(QStringList({text(doc, "lbl_trevenue"), text(doc, "lbl_texpense"), text(doc, "lbl_pl"), text(doc, "lbl_net")}).join(u'|'),
                     result);
        }
    }

    void theBalanceSheet_data() {
        QTest::addColumn<bool>("empty");
        QTest::newRow("an empty journal") << true;
        QTest::newRow("a year of vouchers") << false;
    }
    void theBalanceSheet() {
        QFETCH(bool, empty);
        if (!empty) {
            // Cash comes to 300 + 1000 - 1250.50 - 20 = 29.50 and bank to 20, so assets are 49.50.
            // The sales less the purchases give a capital of -250.50, and with the liability of
            // 300 that is 49.50 again.
            voucher(QDate(2024, 1, 2), frame::CashAccount, frame::PatientAdvanceAccount, 300);   // a liability
            voucher(QDate(2024, 1, 3), frame::CashAccount, frame::SalesAccount, 1000);
            voucher(QDate(2024, 1, 4), frame::PurchasesAccount, frame::CashAccount, 1250.5);
            voucher(QDate(2024, 1, 5), frame::BankAccount, frame::CashAccount, 20);
        }
        // The second round must give the same figures, as refilling the tables may not add to what
        // the first round left.
        for (int i = 0; i < 2; ++i) {
            const report::Document doc = accounts::balanceSheetDocument(QDate(2024, 3, 5));
            const QStringList totals{text(doc, "lbl_tasset"), text(doc, "lbl_tliability"), text(doc, "lbl_tcapital"), text(doc, "lbl_lc")};
            if (empty) {
                // An empty journal prints no rows at all, not even one for profit and loss, while
                // the four totals still read 0.00.
                QCOMPARE(doc.texts("Text1"), QStringList{});
                QCOMPARE(totals, QStringList({"0.00", "0.00", "0.00", "0.00"}));
                continue;
            }
            QCOMPARE(joinedRows(doc, {"Text1", "Text2", "Text3"}),
                     QStringList({"Bank|20.00|0.00", "Cash|29.50|0.00", "Patient Advance|0.00|300.00",
                                  accounts::ProfitAndLossTitle + "|0.00|-250.50"}));
            // The first and last totals agree: assets on one side, liabilities plus capital on the
            // other.
            QCOMPARE(totals, QStringList({"49.50", "300.00", "-250.50", "49.50"}));
        }
    }

    // Printed to a PDF and read back, the sheet shows its totals.
    void theBalanceSheetAsPdf() {
        voucher(QDate(2024, 1, 3), frame::CashAccount, frame::SalesAccount, 1234.5);
        const report::Document doc = accounts::balanceSheetDocument(QDate(2024, 3, 5));
        QTemporaryDir dir;
        const QString file = dir.filePath("sheet.pdf");
        report::writePdf(doc, file);
        const QString pdf = testsupport::pdfText(file);
        // The sale makes both cash and capital 1,234.50 and leaves the liabilities at 0.00. Only
        // the presence of the words and figures is checked, not their place on the page.
        for (const char *expected : {"Balance Sheet", "Total Asset:", "Total Liability:", "Total Capital:", "1,234.50", "0.00"})
            QVERIFY2(pdf.contains(QString::fromLatin1(expected)), expected);
    }

    // Another desk refilling between this desk's refill and its reads waits for them: the
    // statement shows the journal as it stood at the refill; the next opening shows the change.
    void aStatementIsOneStateOfTheJournal_data() {
        QTest::addColumn<bool>("sheet");
        QTest::newRow("income statement") << false;
        QTest::newRow("balance sheet") << true;
    }
    void aStatementIsOneStateOfTheJournal() {
        QFETCH(bool, sheet);
        voucher(QDate(2024, 1, 3), frame::CashAccount, frame::SalesAccount, 1000);
        bool waited = false;
        // Declared outside the callback, because the thread goes on after the callback returns and
        // is joined only once the first statement is finished.
        std::thread desk2;
        // This is handed to the statement, which calls it between its refill and its reads. It
        // starts the second desk and returns once that desk is seen waiting, so the reads take
        // place while the other refill is held up.
        auto race = [&] {
            // The second desk opens a connection of its own, adds a sale of 500 and then refills
            // the same tables through BalSheet, which is where it should have to wait.
            desk2 = std::thread([] {
                db::Connection c(QStringLiteral("desk2"));
                testdb::open(c);
                testsupport::reportWaits(c);
                voucher(c, QDate(2024, 1, 4), frame::CashAccount, frame::SalesAccount, 500);
                accounts::BalSheet(c);
            });
            waited = testsupport::waitForABlockedDesk();
        };
        // The one figure that a second sale would change: total assets on the sheet, total revenue
        // on the income statement.
        const auto figure = [sheet](const report::Document &doc) { return text(doc, sheet ? "lbl_tasset" : "lbl_trevenue"); };
        const report::Document first = sheet ? accounts::balanceSheetDocument(QDate(2024, 3, 5), conn(), race)
                                             : accounts::incomeStatementDocument(QDate(2024, 3, 5), conn(), race);
        // Joined only here, because the second desk cannot finish until the first statement lets
        // go; a join inside the callback would wait forever. It also makes sure that the 500 is
        // written before the second statement is opened.
        desk2.join();
        // Without this check, a second desk that never met the first would leave the figures right
        // and prove nothing.
        QVERIFY(waited);
        QCOMPARE(figure(first), QStringLiteral("1,000.00"));
        // The rows must come from the same state as the total. On the sheet, the second value is
        // the empty asset side of the profit and loss row.
        QCOMPARE(text(first, "Text2"), sheet ? QStringLiteral("1,000.00|0.00") : QStringLiteral("1,000.00"));
        const report::Document second = sheet ? accounts::balanceSheetDocument(QDate(2024, 3, 5)) : accounts::incomeStatementDocument(QDate(2024, 3, 5));
        // Now the second desk's sale counts too: 1000 + 500.
        QCOMPARE(figure(second), QStringLiteral("1,500.00"));
    }
};

QTEST_MAIN(TestStatements)
#include "tst_statements.moc"
