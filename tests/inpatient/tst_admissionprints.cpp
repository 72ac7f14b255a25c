// The admission desk's papers read from the rendered documents: the slip of the admission
// shown, the statement, the grouped account summary with its medicines, the general receipt,
// and the laboratory and special-diagnostic receipts with their print counts, Sehat Card
// amounts and direct printing in copies.
#include <QTest>

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "frame/data/settingsstore.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/gridview.h"
#include "reception/screens/laboratoryview.h"
#include "inpatient/screens/admissionreceipts.h"
#include "laboratory/ordertestremoval.h"
#include "reception/chargesave.h"
#include "platform/report/preview.h"
#include "support/pdftext.h"
#include "support/pickentry.h"
#include "chargedesk.h"

using chargedesk::conn;
using chargedesk::count;
using chargedesk::value;
using testsupport::child;
using testsupport::click;
using testsupport::type;

namespace {

// The document last shown in the layout's preview, nullptr when none is shown.
const report::Document *shown(const char *layout) {
    // The returned pointer refers to a document held by the preview window, so a caller must not
    // delete it. A window that exists but is hidden counts as nothing shown, which is what lets a
    // refused print be told from a printed one.
    report::PreviewWindow *w = report::previewWindow(QLatin1String(layout));
    return w && w->isVisible() ? &w->document() : nullptr;
}

// Previews are looked up by layout name and not through the screen that printed them, so one left
// visible by an earlier test would pass for the present test's output. A layout queried with
// shown() has to be listed here too.
void hideAll() {
    for (const char *layout : {"rptParchi1", "rptPAccounts", "rptAdmPatAcc", "rptGenReceipt", "rptRecTherm", "rptSplDg"})
        report::hidePreview(QLatin1String(layout));
}

// Enters a test as the desk does: code, Return, then the pick list if it opened, then Add. The
// order is not saved here, so callers click cmdSaveLab themselves.
void addTest(QWidget *w, const QString &code) {
    type(w, "txtTestCode", code);
    QTest::keyClick(child<QLineEdit>(w, "txtTestCode"), Qt::Key_Return);
    frame::FlexGrid *list = child<frame::FlexGrid>(w, "MsTestList");
    if (list->isVisible()) {
        // The counter just bounds the key presses by the number of rows; the row compared is the
        // list's current one, which the Down key moves. A code absent from the list therefore ends
        // the walk instead of looping for ever.
        for (int row = 1; row < list->Rows() && list->TextMatrix(list->Row(), 2) != code; ++row) QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
    }
    click(w, "cmdAddTest");
}

// Selects the grid rows whose column holds one of the values (none: no row current at all).
void selectRows(frame::GridView *grid, int column, const QStringList &values) {
    grid->clearSelection();
    // Clearing the selection leaves the current index in place, so it is reset separately;
    // otherwise an empty list of values would still leave a current row behind.
    grid->setCurrentIndex(QModelIndex());
    // Grid rows count from 1 below the heading row, while the model has no heading row, so grid
    // row 1 is model row 0.
    for (int row = 1; row < grid->Rows(); ++row)
        if (values.contains(grid->TextMatrix(row, column)))
            grid->selectionModel()->select(grid->model()->index(row - 1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows |
                                                                                   QItemSelectionModel::Current);
    // A second pass makes the first matching row current. It uses Select without Clear, so the
    // rows gathered by the first pass stay selected, and it comes last so that selecting further
    // rows cannot matter to it.
    for (int row = 1; row < grid->Rows(); ++row)
        if (values.contains(grid->TextMatrix(row, column))) {
            grid->selectionModel()->setCurrentIndex(grid->model()->index(row - 1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
            break;
        }
}

// "details:prints" of the PR number's ledger rows with that location code, in ledger order.
QStringList printCounts(const QString &prNo, int loc) {
    // A row for Sugar printed once reads "Sugar:1". Details and count are joined so that one list
    // comparison checks which rows exist, their order and their counts together.
    QStringList out;
    db::Result r = conn().query("select Details, Prints from PAccount where PRNO = ? and LOC = ? order by SNO", {prNo, loc});
    while (r.next()) out << r.value(0).toString() + u':' + r.value(1).toString();
    return out;
}

// Writes a ledger row directly, without the screens. AmountIn is derived as amount less discount:
// 1500 and 100 give 1400, and a return of -272 with discount -27 gives -245. Prints starts at 0,
// so a later count comes from printing.
void ledgerRow(const QString &prNo, int loc, int account, const QString &details, int amount, int disc, int received = 0) {
    conn().execute("insert into PAccount (PRNO, LOC, ActNo, Details, dat, Amount, Disc, AmountIn, AmtRec, Prints) values (?, ?, ?, ?, ?, ?, ?, ?, ?, 0)",
                   {prNo, loc, account, details, chargedesk::Today, amount, disc, amount - disc, received});
}

}  // namespace

// Qt Test runs the private slots as tests and feeds each one from the slot of the same name ending
// in _data, where there is one. Every test makes its own admission through the desk fixture, works
// the real screens, and then compares the text of the rendered document with figures worked out by
// hand or read from the database.
class TestAdmissionPrints : public QObject, chargedesk::DeskFixture {
    Q_OBJECT

private slots:
    // Runs before each test and before each data row, so the rows of one test do not share a desk
    // or a preview.
    void init() {
        openDesk();
        hideAll();
    }
    // Qt Test calls this even when a failed check has returned early from the test, which is why
    // previews are hidden here and not at the end of the tests. They are hidden before the
    // workstation is dropped.
    void cleanup() {
        hideAll();
        ws.reset();
    }

    // The slip is the admission on screen's, whatever the navigation stepped to last: here a new
    // admission saved after another desk's, which took the visit number the navigation expected.
    void slipOfTheAdmissionShown() {
        wardfixtures::admitted(QStringLiteral("Zara Khan"), chargedesk::Today, wardfixtures::bed(1, 1, 2, 1500));
        auto w = desk().open();
        click(w.get(), "CmdClear");
        // Admits a patient behind the open screen's back, after CmdClear has prepared a new
        // admission, so this visit takes the number the screen was expecting.
        const qint64 meanwhile = chargedesk::admitted();
        // Establishes the situation under test: the navigation's number now belongs to the other
        // patient. Without it the checks on the slip would prove little.
        QCOMPARE(w->navigationSno(), qint32(meanwhile));
        type(w.get(), "Text3", "Bilal Khan");
        testsupport::pickCode(w.get(), "Combo4", 1);
        testsupport::pickCode(w.get(), "Combo8", 1);
        testsupport::pickCode(w.get(), "Combo9", 1);
        testsupport::pickCode(w.get(), "Combo10", 3);
        click(w.get(), "cmdSave");
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("Record Saved."));
        click(w.get(), "CmdPrint");
        const report::Document *doc = shown("rptParchi1");
        QVERIFY(doc);
        // A slip looked up by the navigation's number would carry the other patient's name here.
        QCOMPARE(doc->texts("LbName"), QStringList{"Bilal Khan"});
        QCOMPARE(doc->texts("LbPhNo"), QStringList{child<QLineEdit>(w.get(), "Text2")->text()});
    }

    // Receipts and rows that charged nothing stay out; a refund and the medicine returned count
    // below 0, so the grand total is the statement's; the details of one text are one line;
    // the medicines sold to the PR number hang under the sales title; the statement of the same
    // ledger prints every row, the bed and the balance.
    void summaryAndStatement() {
        const qint64 sno = chargedesk::admitted();
        const QString pr = chargedesk::prOf(sno);
        auto w = desk().load(sno);
        // A ledger written by hand: the patient has left, so his account is what was written
        // (a patient in his bed has his room charges counted from his stays).
        conn().execute("update PHistory set admitted = 2 where PRNO = ?", {pr});
        // Removes what the admission itself put in the ledger, so that the totals below come from
        // the nine rows that follow and nothing else.
        conn().execute("delete from PAccount where PRNO = ?", {pr});
        // Two identical rows test the merging of equal details: the summary shows one line of
        // 3,000.00 gross and 2,800.00 net, while the statement keeps both.
        ledgerRow(pr, 5, 134, "Ward A (A-1)", 1500, 100);
        ledgerRow(pr, 5, 134, "Ward A (A-1)", 1500, 100);
        ledgerRow(pr, 18, 120, "CBC", 300, 0);
        // A charge of 0 is left out of the summary, but it is one of the nine rows the statement
        // prints.
        ledgerRow(pr, 18, 120, "LFT", 0, 0);
        // A receipt has no amount, just money received. It stays out of the summary and enters the
        // statement's balance.
        ledgerRow(pr, 6, 107, "Cash Received", 0, 0, 5000);
        ledgerRow(pr, 6, 127, "Dressing", 200, 0);
        // Same account as the dressing but another text, so it remains a line of its own inside
        // that group and pulls the group total to 200 - 500 = -300.
        ledgerRow(pr, 6, 127, "Dressing refund", -500, 0);
        ledgerRow(pr, 11, 108, "Sale Invoice", 450, 0);
        // Amount and discount are both negative, so the net is -272 + 27 = -245 and the discount
        // total falls by 27.
        ledgerRow(pr, 12, 108, "Medicine (Returned)", -272, -27);
        conn().execute("insert into InvM (RNDT, dat, PRNO, Net) values ('SALE-1', ?, ?, 450)", {chargedesk::Today, pr});
        // The invoice number is read back by the RNDT just written, because the medicine lines
        // below need it to belong to their sale.
        const int inv = count("select InvNo from InvM where RNDT = 'SALE-1'");
        conn().execute("insert into Invoice (SNO, InvNo, Code, Name, Qty, Net, Profit) values (1, ?, 'P1', 'Panadol', 2, 100, 20), "
                       "(2, ?, 'A7', 'Augmentin', 1, 350, 50)",
                       {inv, inv});
        // Another patient's sale is not this one's.
        conn().execute("insert into InvM (RNDT, dat, PRNO, Net) values ('SALE-2', ?, 'OTHER', 90)", {chargedesk::Today});
        // Brufen must not turn up among the medicines: its invoice carries another PR number.
        conn().execute("insert into Invoice (SNO, InvNo, Code, Name, Qty, Net, Profit) values (1, ?, 'X1', 'Brufen', 1, 90, 10)",
                       {count("select InvNo from InvM where RNDT = 'SALE-2'")});

        // The title is read from the table instead of being spelled out, so rewording that
        // account's title does not break the test.
        const QString DressingTitle = value("select account_title from AccTitles where AccTID = 127");
        inpatient::printAccountSummary(*w);
        const report::Document *doc = shown("rptAdmPatAcc");
        QVERIFY(doc);
        // "Sales" is expected twice because the sale and the return share account 108 but have
        // different location codes, 11 and 12, and each location makes its own group. The groups
        // follow the location codes 5, 6, 11, 12 and 18, not the order of writing.
        QCOMPARE(doc->texts("txtHeading"), (QStringList{"Room Charges", DressingTitle, "Sales", "Sales", "Lab Tests"}));
        // Nine ledger rows become six lines: the two ward rows merge, and the LFT and cash rows
        // drop out.
        QCOMPARE(doc->texts("txtDes"), (QStringList{"Ward A (A-1)", "Dressing", "Dressing refund", "Sale Invoice", "Medicine (Returned)", "CBC"}));
        QCOMPARE(doc->texts("txtResult"), (QStringList{"3,000.00", "200.00", "-500.00", "450.00", "-272.00", "300.00"}));
        // The net of each line, after discount; the column checked just above is the gross.
        QCOMPARE(doc->texts("txtRange"), (QStringList{"2,800.00", "200.00", "-500.00", "450.00", "-245.00", "300.00"}));
        // Group totals, one per heading: the two dressing lines are summed to -300.00, the other
        // groups have one line each.
        QCOMPARE(doc->texts("Function1"), (QStringList{"3,000.00", "-300.00", "450.00", "-272.00", "300.00"}));
        QCOMPARE(doc->texts("Function2"), (QStringList{"200.00", "0.00", "0.00", "-27.00", "0.00"}));
        // Gross 3000 - 300 + 450 - 272 + 300 = 3,178. The discounts are 200 - 27 = 173, which
        // leaves 3,005 net.
        QCOMPARE(doc->texts("Function4"), QStringList{"3,178.00"});
        QCOMPARE(doc->texts("Function5"), QStringList{"173.00"});
        QCOMPARE(doc->texts("Function6"), QStringList{"3,005.00"});
        QCOMPARE(doc->texts("Text2"), (QStringList{"Panadol", "Augmentin"}));
        // Net less profit for each medicine: 100 - 20 = 80 and 350 - 50 = 300.
        QCOMPARE(doc->texts("Text6"), (QStringList{"80.00", "300.00"}));
        // The medicines' footer sums 100 + 350 = 450, the amount of the sale itself, and the next
        // check sums 80 + 300 = 380.
        QVERIFY(doc->texts("Function7").contains(QStringLiteral("450.00")));
        QVERIFY(doc->texts("Function9").contains(QStringLiteral("380.00")));
        QVERIFY(!doc->texts("Function7").contains(QStringLiteral("0.00")));  // no medicine footer figures under other details
        QVERIFY(doc->texts("Label3").first().contains(QStringLiteral("(PRNO : ") + pr + u')'));
        for (const char *caption : {"Group Total", "Grand Total", "Accountant Signature", "Director Finance", "Patient Signature"})
            QVERIFY2(doc->pageTexts(0).contains(QLatin1String(caption)), caption);

        inpatient::printStatement(*w);
        const report::Document *statement = shown("rptPAccounts");
        QVERIFY(statement);
        QCOMPARE(statement->texts("Label29"), QStringList{value("select BedLoc from QPatBedInfo where PID = ?", {w->visit().patientId})});
        // Guards the comparison above, which would also hold if the view and the document were
        // both empty.
        QVERIFY(!statement->texts("Label29").first().trimmed().isEmpty());
        // Net 3,005 less 5,000 received.
        QCOMPARE(statement->texts("Label27"), QStringList{"-1995"});
        // One line for each ledger row, including the zero charge and the cash the summary leaves
        // out.
        QCOMPARE(statement->texts("Text2").size(), 9);
        // The summary's grand total is the statement's totals.
        QCOMPARE(statement->texts("Function1") + statement->texts("Function2") + statement->texts("Function3"),
                 doc->texts("Function4") + doc->texts("Function5") + doc->texts("Function6"));
    }

    void generalReceipt_data() {
        QTest::addColumn<int>("received");
        QTest::addColumn<bool>("printed");
        QTest::newRow("a receipt") << 5000 << true;
        QTest::newRow("a charge received nothing") << 0 << false;
    }
    void generalReceipt() {
        QFETCH(int, received);
        QFETCH(bool, printed);
        const qint64 sno = chargedesk::admitted();
        const QString pr = chargedesk::prOf(sno);
        // Both cases carry the same details text, so the outcome cannot hang on the wording: the
        // first row has 5000 received and no amount, the second an amount of 200 and nothing
        // received.
        ledgerRow(pr, 6, received ? 107 : 127, "Cash Received", received ? 0 : 200, 0, received);
        // The admission may have ledger rows of its own, so the highest SNO picks the row just
        // written.
        const qint64 row = count("select max(SNO) from PAccount where PRNO = ?", {pr});
        auto w = desk().load(sno);
        inpatient::printGeneralReceipt(*w, row);
        const report::Document *doc = shown("rptGenReceipt");
        QCOMPARE(doc != nullptr, printed);
        // Nothing more can be checked without a document, and the pointer is null here.
        if (!printed) return;
        QCOMPARE(doc->texts("Text2"), QStringList{"Cash Received"});
        QCOMPARE(doc->texts("Text1"), QStringList{"5,000.00"});
        QCOMPARE(doc->texts("Function1"), QStringList{"5,000.00"});
        QCOMPARE(doc->texts("Label12"), QStringList{pr});
        QCOMPARE(doc->texts("Label14"), QStringList{"05-Mar-2024"});
        QCOMPARE(doc->texts("Label16"), QStringList{"Amina Bibi"});
        QVERIFY(doc->pageTexts(0).contains(QStringLiteral("GENERAL RECEIPT")));
    }

    // A test of the saved order deleted meanwhile at the collection point: "Print" refuses as the
    // save would, and the tab reads the order again, so that its TOTAL and then its receipt are
    // what the ledger holds.
    void aLaboratoryReceiptOfTestsChangedElsewhereIsRefused() {
        const qint64 sno = chargedesk::admitted();
        const QString pr = chargedesk::prOf(sno);
        auto w = desk().load(sno);
        chargedesk::showTab(w.get(), "Lab Tests");
        addTest(w.get(), "B");
        addTest(w.get(), "A");
        click(w.get(), "cmdSaveLab");
        // Test B is 300 and test A is 100. Once B is removed, the reread total further down has to
        // be 100.
        QCOMPARE(child<QLineEdit>(w.get(), "txtLabTotal")->text(), QStringLiteral("400"));
        const int order = w->findChild<reception::LaboratoryView *>("AdmissionLabTab")->orderNumber();
        // Removes the test through the laboratory's own function, so the open tab is not told. The
        // empty result means the removal was accepted.
        QCOMPARE(laboratory::removeOrderedTest({pr, order, "B"}), std::nullopt);
        ws->ui.clear();
        click(w.get(), "cmdPrintLab");
        QCOMPARE(ws->ui.lastMessage(), reception::ChargesChangedElsewhereText);
        QVERIFY(!shown("rptRecTherm"));
        // The refusal has to come before the counting: not one row of the patient may show a
        // print.
        QCOMPARE(count("select coalesce(sum(Prints), 0) from PAccount where PRNO = ?", {pr}), 0);
        QCOMPARE(child<QLineEdit>(w.get(), "txtLabTotal")->text(), QStringLiteral("100"));
        // Forgets the refusal, so that the empty message list below speaks for the second click
        // alone. That click succeeds because the tab has reread the order.
        ws->ui.clear();
        click(w.get(), "cmdPrintLab");
        QVERIFY2(ws->ui.messages.isEmpty(), qPrintable(ws->ui.lastMessage()));
        const report::Document *doc = shown("rptRecTherm");
        QVERIFY(doc);
        QCOMPARE(doc->texts("Text2"), QStringList{"Sugar"});
        QCOMPARE(doc->texts("Function1").value(0), QStringLiteral("100.00"));
        hideAll();
    }

    // The receipt of the current order; the print counts on this order's rows only (and on the
    // chosen lines' only), not on the other order or the room charge.
    void laboratoryReceipt_data() {
        QTest::addColumn<bool>("sehatCard");
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<QStringList>("tests");
        QTest::addColumn<QStringList>("amounts");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QStringList>("labPrints");
        // An empty list stands for leaving the print option untouched, which prints the whole
        // order.
        const QStringList all;
        // Blood count belongs to the earlier order, so its count stays 0 in each of the three
        // cases.
        QTest::newRow("General, all") << false << all << QStringList{"Sugar", "Urine"} << QStringList{"100.00", "200.00"} << "300.00"
                                      << QStringList{"Blood count:0", "Sugar:1", "Urine:1"};
        // A Sehat Card patient's receipt lists the tests at 0.00, yet the prints are counted as
        // for a General patient.
        QTest::newRow("Sehat Card, all") << true << all << QStringList{"Sugar", "Urine"} << QStringList{"0.00", "0.00"} << "0.00"
                                         << QStringList{"Blood count:0", "Sugar:1", "Urine:1"};
        // Sugar is in the same order but not chosen, so it is neither printed nor counted.
        QTest::newRow("General, selected") << false << QStringList{"C"} << QStringList{"Urine"} << QStringList{"200.00"} << "200.00"
                                           << QStringList{"Blood count:0", "Sugar:0", "Urine:1"};
    }
    void laboratoryReceipt() {
        QFETCH(bool, sehatCard);
        QFETCH(QStringList, chosen);
        const qint64 sno = chargedesk::admitted(sehatCard ? inpatient::AdmissionType::SehatCard : inpatient::AdmissionType::General);
        const QString pr = chargedesk::prOf(sno);
        auto w = desk().load(sno);
        chargedesk::showTab(w.get(), "Lab Tests");
        // Saved as an order of its own before cmdNewOrder; it is there to show that printing the
        // second order leaves the first one alone.
        addTest(w.get(), "B");
        click(w.get(), "cmdSaveLab");
        click(w.get(), "cmdNewOrder");
        addTest(w.get(), "A");
        addTest(w.get(), "C");
        click(w.get(), "cmdSaveLab");
        // Taken before printing and compared afterwards, so the test need not know what room rows
        // the admission wrote.
        const QStringList roomBefore = printCounts(pr, 5);
        QVERIFY(child<QPushButton>(w.get(), "cmdPrintLab")->isEnabled());
        if (!chosen.isEmpty()) {
            click(w.get(), "optPrintSelected");
            // Column 1 of this grid holds the test code, so "C" selects the Urine line.
            selectRows(child<frame::GridView>(w.get(), "MsLab"), 1, chosen);
        }
        click(w.get(), "cmdPrintLab");

        const report::Document *doc = shown("rptRecTherm");
        QVERIFY(doc);
        QTEST(doc->texts("Text2"), "tests");
        QTEST(doc->texts("Text1"), "amounts");
        QTEST(doc->texts("Function1").value(0), "total");
        QCOMPARE(doc->texts("Label25"), sehatCard ? QStringList{"SC"} : QStringList{});
        QCOMPARE(doc->texts("Label12"), QStringList{pr});
        QCOMPARE(doc->texts("Label20"), QStringList{QStringLiteral("Lab # : %1").arg(w->findChild<reception::LaboratoryView *>("AdmissionLabTab")->orderNumber())});
        QCOMPARE(doc->texts("Label16"), QStringList{"Amina Bibi"});
        QTEST(printCounts(pr, 18), "labPrints");
        QCOMPARE(printCounts(pr, 5), roomBefore);
        // The count is kept in TempLabAcc for this computer as well as in the ledger: two rows
        // with one print each give 2, a single chosen row gives 1.
        QCOMPARE(count("select coalesce(sum(Prints), 0) from TempLabAcc where PRNO = ? and CompN = 'DESK-A'", {pr}), chosen.isEmpty() ? 2 : 1);
    }

    void laboratoryReceiptRefused_data() {
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::newRow("unsaved test") << false << "Save the test record and then try to print." << "Print";
        QTest::newRow("no line chosen") << true << "No test record to print." << "No Record";
    }
    void laboratoryReceiptRefused() {
        QFETCH(bool, saved);
        const qint64 sno = chargedesk::admitted();
        auto w = desk().load(sno);
        chargedesk::showTab(w.get(), "Lab Tests");
        addTest(w.get(), "A");
        if (saved) {
            click(w.get(), "cmdSaveLab");
            click(w.get(), "optPrintSelected");
            // With no values the helper clears both the selection and the current row, so
            // "selected" has nothing to print although the order is saved.
            selectRows(child<frame::GridView>(w.get(), "MsLab"), 1, {});
        }
        click(w.get(), "cmdPrintLab");
        QTEST(ws->ui.lastMessage(), "message");
        QTEST(ws->ui.messages.last().title, "title");
        QVERIFY(!shown("rptRecTherm"));
        // A refused print leaves the ledger's counts at 0.
        QCOMPARE(count("select coalesce(sum(Prints), 0) from PAccount where PRNO = ?", {chargedesk::prOf(sno)}), 0);
    }

    // Direct printing: no preview, the copies DefOptions give, on the current printer (the PDF
    // printer of the test workstation), read back.
    void laboratoryReceiptPrintedDirectly() {
        frame::SettingsStore settings;
        settings.setOption(5, "Valu2", 1);
        // Two copies are asked for, which the two pages expected in each PDF below confirm.
        settings.setOption(7, "Valu1", 2);
        const qint64 sno = chargedesk::admitted();
        auto w = desk().load(sno);
        chargedesk::showTab(w.get(), "Lab Tests");
        addTest(w.get(), "A");
        click(w.get(), "cmdSaveLab");
        // A print is no change to the order: the next one goes out as well.
        for (int print = 1; print <= 2; ++print) {
            ws->ui.clear();
            click(w.get(), "cmdPrintLab");
            QVERIFY2(ws->ui.messages.isEmpty(), qPrintable(ws->ui.lastMessage()));
            QVERIFY(!shown("rptRecTherm"));
            const QFileInfoList pdfs = QDir(ws->folder() + QStringLiteral("PDF")).entryInfoList({QStringLiteral("*.pdf")});
            // Each print adds one file, so the number of files equals the number of prints so far.
            QCOMPARE(pdfs.size(), print);
            for (const QFileInfo &pdf : pdfs) {
                const QStringList pages = testsupport::pdfPages(pdf.absoluteFilePath());
                // The copies are pages of one file, not files of their own, and each page has to
                // be a complete receipt.
                QCOMPARE(pages.size(), 2);
                for (const QString &page : pages) {
                    QVERIFY(page.contains(QStringLiteral("Sugar")));
                    QVERIFY(page.contains(chargedesk::prOf(sno)));
                    QVERIFY(page.contains(QStringLiteral("100.00")));
                }
            }
            // The count rises by one for a print, however many copies it makes: after the first
            // pass it is 1, although two pages came out.
            QCOMPARE(printCounts(chargedesk::prOf(sno), 18), QStringList{QStringLiteral("Sugar:%1").arg(print)});
        }
    }

    void diagnosticsReceipt_data() {
        QTest::addColumn<bool>("sehatCard");
        QTest::addColumn<bool>("group");
        QTest::addColumn<QStringList>("details");
        QTest::addColumn<QStringList>("amounts");
        QTest::addColumn<QStringList>("prints");
        // CT Scan and MRI Brain print together as a group; X-Ray Chest is charged in the same save
        // but stays out and keeps its count of 0.
        QTest::newRow("General, group") << false << true << QStringList{"CT Scan", "MRI Brain"} << QStringList{"3,000.00", "8,000.00"}
                                        << QStringList{"CT Scan:1", "MRI Brain:1", "X-Ray Chest:0"};
        QTest::newRow("General, selected") << false << false << QStringList{"CT Scan"} << QStringList{"3,000.00"}
                                           << QStringList{"CT Scan:1", "MRI Brain:0", "X-Ray Chest:0"};
        QTest::newRow("Sehat Card, group") << true << true << QStringList{"CT Scan", "MRI Brain"} << QStringList{"0.00", "0.00"}
                                           << QStringList{"CT Scan:1", "MRI Brain:1", "X-Ray Chest:0"};
    }
    void diagnosticsReceipt() {
        QFETCH(bool, sehatCard);
        QFETCH(bool, group);
        const qint64 sno = chargedesk::admitted(sehatCard ? inpatient::AdmissionType::SehatCard : inpatient::AdmissionType::General);
        const QString pr = chargedesk::prOf(sno);
        auto w = desk().load(sno);
        chargedesk::showTab(w.get(), "&Special Diagnosting");
        for (int item : {1, 2, 3}) {
            // The price list is searched afresh for each item by the number in column 3, so the
            // test does not depend on how the list is sorted.
            auto *list = child<frame::FlexGrid>(w.get(), "MsPriceList");
            for (int row = 1; row < list->Rows(); ++row)
                if (list->TextMatrix(row, 3).toInt() == item) list->setRow(row);
            click(w.get(), "cmdAddUpdate");
        }
        click(w.get(), "cmdSaveDiag");
        auto *lines = child<frame::GridView>(w.get(), "MsDiagnostics");
        // Makes CT Scan the current line after the save. From there the selected option prints it
        // alone, and the group option brings MRI Brain with it.
        for (int row = 1; row < lines->Rows(); ++row)
            if (lines->TextMatrix(row, 3) == QStringLiteral("CT Scan")) lines->setRow(row);
        click(w.get(), group ? "optPrintGroup" : "optPrintSelectedDiag");
        click(w.get(), "cmdPrintDiag");

        const report::Document *doc = shown("rptSplDg");
        QVERIFY(doc);
        QTEST(doc->texts("Text2"), "details");
        QTEST(doc->texts("Text1"), "amounts");
        // On this layout Label20 carries the Sehat Card mark; on the laboratory receipt the same
        // name holds the lab number.
        QCOMPARE(doc->texts("Label20"), sehatCard ? QStringList{"SC"} : QStringList{});
        QCOMPARE(doc->texts("Label13"), QStringList{"05-Mar-2024"});
        QTEST(printCounts(pr, 19), "prints");
    }

    // A line taken off and saved at another desk after this one read the stay's lines: "Print"
    // refuses as the save would, and the tab reads the lines again, its TOTAL with them.
    void aDiagnosticsReceiptOfLinesChangedElsewhereIsRefused() {
        const qint64 sno = chargedesk::admitted();
        const QString pr = chargedesk::prOf(sno);
        auto w = desk().load(sno);
        chargedesk::showTab(w.get(), "&Special Diagnosting");
        auto *list = child<frame::FlexGrid>(w.get(), "MsPriceList");
        for (int item : {1, 2}) {
            for (int row = 1; row < list->Rows(); ++row)
                if (list->TextMatrix(row, 3).toInt() == item) list->setRow(row);
            click(w.get(), "cmdAddUpdate");
        }
        click(w.get(), "cmdSaveDiag");
        // Queries the ledger at each call, so the same check serves before and after the other
        // desk's change.
        const auto stored = [&] { return db::Money::fromVariant(conn().scalar("select sum(AmountIn) from PAccount where PRNO = ? and LOC = 19", {pr})); };
        QCOMPARE(child<QLineEdit>(w.get(), "txtDiagTotal")->text(), stored().toString(0));
        {
            // A second screen on the same stay plays the other desk. It loads after the first
            // screen's save, and the block destroys it before the first screen goes on to print.
            auto elsewhere = desk().load(sno);
            chargedesk::showTab(elsewhere.get(), "&Special Diagnosting");
            auto *lines = child<frame::GridView>(elsewhere.get(), "MsDiagnostics");
            for (int row = 1; row < lines->Rows(); ++row)
                if (lines->TextMatrix(row, 3) == QStringLiteral("MRI Brain")) lines->setRow(row);
            // The answer is queued before the click, since deleting a line asks for confirmation.
            ws->ui.answers << ui::Answer::Yes;
            click(elsewhere.get(), "cmdDeleteDiag");
            click(elsewhere.get(), "cmdSaveDiag");
        }
        // Proves that the other screen's deletion reached the ledger, so the refusal below has a
        // real change behind it.
        QCOMPARE(count("select count(*) from PAccount where PRNO = ? and LOC = 19", {pr}), 1);
        ws->ui.clear();
        click(w.get(), "optPrintGroup");
        click(w.get(), "cmdPrintDiag");
        QCOMPARE(ws->ui.lastMessage(), reception::ChargesChangedElsewhereText);
        QVERIFY(!shown("rptSplDg"));
        // Rows() includes the heading row, so one is taken off to count the lines: just CT Scan is
        // left.
        QCOMPARE(child<frame::GridView>(w.get(), "MsDiagnostics")->Rows() - 1, 1);
        QCOMPARE(child<QLineEdit>(w.get(), "txtDiagTotal")->text(), stored().toString(0));
    }

    // The line is added and current but was not saved. Unlike the laboratory tab, which asks for
    // the record to be saved first, this tab answers that there is no record to print.
    void diagnosticsReceiptWithoutSavedLine() {
        const qint64 sno = chargedesk::admitted();
        auto w = desk().load(sno);
        chargedesk::showTab(w.get(), "&Special Diagnosting");
        child<frame::FlexGrid>(w.get(), "MsPriceList")->setRow(1);
        click(w.get(), "cmdAddUpdate");
        child<frame::GridView>(w.get(), "MsDiagnostics")->setRow(1);
        click(w.get(), "optPrintSelectedDiag");
        click(w.get(), "cmdPrintDiag");
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("No test record to print."));
        QCOMPARE(ws->ui.messages.last().title, QStringLiteral("No Record"));
        QVERIFY(!shown("rptSplDg"));
    }
};

// Supplies main() with the application object that the widgets need. The moc file is included
// after it because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestAdmissionPrints)
#include "tst_admissionprints.moc"
