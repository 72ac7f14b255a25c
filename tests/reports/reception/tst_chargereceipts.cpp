// The receipts of the reception's charge tabs as printed: the refusals before anything is
// saved, the special-diagnostic receipt of the chosen lines or of one account with its print
// counts, the other-charge receipt of every saved charge, direct printing in copies without a
// dialog, and the laboratory receipt printed on the roll and read back.
#include <QTest>

#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>

#include "frame/core/session.h"
#include "frame/data/settingsstore.h"
#include "frame/widgets/flexgrid.h"
#include "platform/print/printers.h"
#include "platform/report/preview.h"
#include "reception/chargereceipts.h"
#include "reception/screens/receiptprinting.h"
#include "frame/widgets/gridview.h"
#include "support/pdftext.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/workstation.h"
#include "reception/chargetabs.h"

using chargetabs::conn;
using testsupport::child;
using testsupport::click;
using testsupport::type;

namespace {

// Makes the row whose column 3 holds the item number current in MsExLab and presses WBadd, which
// works on the current row. The search starts at 1 because row 0 is not an item. It does not stop
// at a match, so the last matching row wins. If no row matches, the current row stays as it was
// and WBadd is still pressed, so pass an item number that the seeded list holds.
void addItem(reception::frmPatient *w, int item) {
    auto *list = child<frame::FlexGrid>(w, "MsExLab");
    for (int row = 1; row < list->Rows(); ++row)
        if (list->TextMatrix(row, 3).toInt() == item) list->setRow(row);
    click(w, "WBadd");
}

frame::GridView *diagnostics(reception::frmPatient *w) { return child<frame::GridView>(w, "DgGen"); }

// Treats a missing preview window and a hidden one alike: both give null. Tests can therefore use
// the result as a plain yes or no before they read the document from it.
report::PreviewWindow *shown(const QString &layout) {
    report::PreviewWindow *p = report::previewWindow(layout);
    return p && p->isVisible() ? p : nullptr;
}

// Lists the PDFs in the print folder by name, whoever wrote them. The checks for exactly one file
// hold only when the folder has no PDF in it before the test prints.
QStringList printedFiles() {
    QFileInfoList files = QDir(print::pdfFolder()).entryInfoList({"*.pdf"}, QDir::Files, QDir::Name);
    QStringList out;
    for (const QFileInfo &f : files) out << f.filePath();
    return out;
}

// The page size pdfinfo reports, in points.
QSizeF pageSize(const QString &pdf) {
    // Needs the pdfinfo program on the path. If it cannot start or prints no matching line, the
    // result is a default QSizeF, whose width is -1, so a comparison with a real paper width fails
    // instead of passing by accident.
    QProcess p;
    p.start("pdfinfo", {pdf});
    p.waitForFinished();
    const QString info = QString::fromUtf8(p.readAllStandardOutput());
    const QRegularExpressionMatch m = QRegularExpression("Page size:\\s+([0-9.]+) x ([0-9.]+) pts").match(info);
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

// Reads a single value, so the details text should stand in one PAccount row; the tests give each
// saved line its own text for that reason.
int prints(const QString &details) { return conn().scalar("select Prints from PAccount where Details = ?", {details}).toInt(); }

}  // namespace

class TestChargeReceipts : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> ws;
    // Built anew on each call over the current workstation, so it may be called only between
    // init() and cleanup(), while ws holds a value.
    chargetabs::Desk desk() { return {*ws}; }

    // A registered visit with four saved special-diagnostic lines (items 1, 2, 3, 4) and the
    // grid's selection cleared.
    std::unique_ptr<reception::frmPatient> fourSavedLines() {
        // The visit is registered before items are added, and WanButton11 then saves the four
        // lines together. Without that press the print button would answer with the "No test
        // record to print." refusal instead of a receipt.
        auto w = desk().open();
        desk().registerVisit(w.get());
        for (int item : {1, 2, 3, 4}) addItem(w.get(), item);
        click(w.get(), "WanButton11");
        // With nothing selected, printing falls back to the current line. A selection left over
        // from adding the items would decide what is printed in tests that rely on the current
        // line.
        diagnostics(w.get())->clearSelection();
        return w;
    }

private slots:
    // QTest runs this before each data row as well as each plain test. The previews are hidden
    // here and again in cleanup() because shown() finds them by layout name: one still visible
    // from an earlier test would pass for a receipt of this one.
    void init() {
        testdb::fresh();
        ws.emplace("DESK-A");
        chargetabs::seedDesk();
        for (const QString &name : {"rptSplDg", "rptParchi3", "rptRecThermOPD"}) report::hidePreview(name);
    }
    void cleanup() {
        for (const QString &name : {"rptSplDg", "rptParchi3", "rptRecThermOPD"}) report::hidePreview(name);
        ws.reset();
    }

    void nothingUnsavedIsPrinted_data() {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("other charges") << "other" << "Save the record and then try to print." << "Save??";
        QTest::newRow("special diagnostics") << "special" << "No test record to print." << "No Record";
    }
    void nothingUnsavedIsPrinted() {
        QFETCH(QString, tab);
        QFETCH(QString, text);
        QFETCH(QString, title);
        auto w = desk().open();
        desk().registerVisit(w.get());
        // The charge is entered with Return and WB4, but WB10, which theOtherChargeReceipt presses
        // before printing, is left out. WB1 therefore meets a charge that is on screen and not
        // saved.
        if (tab == "other") {
            type(w.get(), "Text32", "12");
            QTest::keyClick(child<QLineEdit>(w.get(), "Text32"), Qt::Key_Return);
            click(w.get(), "WB4");
            click(w.get(), "WB1");
        } else {
            // The line is in the grid and current, so the refusal comes from its not being saved
            // and not from an empty grid.
            addItem(w.get(), 1);
            diagnostics(w.get())->setRow(1);
            click(w.get(), "WanButton6");
        }
        QCOMPARE(ws->ui.lastMessage(), text);
        QCOMPARE(ws->ui.messages.last().title, title);
        QVERIFY(!shown("rptSplDg") && !shown("rptParchi3"));
    }

    // Two of four lines selected print and count those two; none selected, the current line.
    void printSelected_data() {
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<QStringList>("printed");
        // The numbers are model rows counted from 0, so 1 and 3 are the second and fourth lines.
        // GridView's setRow() counts from 1 instead: setRow(1) elsewhere in these tests means CT
        // Scan, the first line. The percent sign in the last name must come through the printing
        // unchanged.
        QTest::newRow("two of four") << QList<int>{1, 3} << QStringList{"MRI Brain", "Ultrasound 100% Abdomen"};
        QTest::newRow("none: the current line") << QList<int>{} << QStringList{"X-Ray Chest"};
    }
    void printSelected() {
        QFETCH(QList<int>, selected);
        QFETCH(QStringList, printed);
        auto w = fourSavedLines();
        frame::GridView *grid = diagnostics(w.get());
        // NoUpdate moves the current line to model row 2, X-Ray Chest, without selecting it. In
        // the first data row X-Ray Chest is current but must stay off the receipt, which shows
        // that a selection takes precedence over the current line.
        grid->selectionModel()->setCurrentIndex(grid->model()->index(2, 4), QItemSelectionModel::NoUpdate);
        // Select adds to the rows already selected, where ClearAndSelect would leave only the last
        // one.
        for (int row : selected) grid->selectionModel()->select(grid->model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        click(w.get(), "WanButton6");
        QVERIFY(shown("rptSplDg"));
        const report::Document doc = shown("rptSplDg")->document();
        QCOMPARE(doc.texts("Text2"), printed);
        // The visit just registered is the newest, so the highest PRNO in PHistory is its number.
        QCOMPARE(doc.texts("Label12"), QStringList{conn().scalar("select max(PRNO) from PHistory").toString()});
        QCOMPARE(doc.texts("Label16"), QStringList{"Amina Bibi"});
        QVERIFY(doc.texts("Label20").isEmpty());  // the "SC" mark stays hidden
        // The lines left off the receipt must keep a count of 0, so printing some lines of a visit
        // may not count them all.
        for (const QString &details : {"CT Scan", "MRI Brain", "X-Ray Chest", "Ultrasound 100% Abdomen"})
            QCOMPARE(prints(details), printed.contains(details) ? 1 : 0);
        // The work lines count too: a second save keeps the counts.
        click(w.get(), "WanButton11");
        for (const QString &details : printed) QCOMPARE(prints(details), 1);
    }

    // With Option3 checked, the current line only names the account and its saved lines are
    // printed together. X-Ray Chest stays off although it is saved. The unsaved second MRI Brain
    // would show up as a repeated name in the list and in the total.
    void printGroupTakesTheAccount() {
        auto w = fourSavedLines();
        addItem(w.get(), 2);  // added, not saved: never on a receipt
        diagnostics(w.get())->setRow(1);  // CT Scan, account 124
        child<QRadioButton>(w.get(), "Option3")->setChecked(true);
        click(w.get(), "WanButton6");
        QCOMPARE(shown("rptSplDg")->document().texts("Text2"), (QStringList{"CT Scan", "MRI Brain", "Ultrasound 100% Abdomen"}));
        QCOMPARE(shown("rptSplDg")->document().texts("Function1"), QStringList{"12,200.00"});
    }

    // Direct printing: the copies go to the printer without a dialog; no preview stays open.
    void directPrintingInCopies() {
        // These options ask for direct printing and for two copies. They are stored before the
        // window is opened and the button pressed.
        frame::SettingsStore settings;
        settings.setOption(6, "Valu2", "1");
        settings.setOption(8, "Valu1", "2");
        auto w = fourSavedLines();
        diagnostics(w.get())->setRow(1);
        click(w.get(), "WanButton6");
        QVERIFY(!shown("rptSplDg"));
        const QStringList files = printedFiles();
        // Both copies belong to one print job: one PDF with two pages, one page per copy, not two
        // files.
        QCOMPARE(files.size(), 1);
        QCOMPARE(testsupport::pdfPages(files.first()).size(), 2);
        QVERIFY(testsupport::pdfText(files.first()).contains("CT Scan"));
    }

    // Every saved other charge, the PR number under "PR. No:", consultant and department of the visit.
    void theOtherChargeReceipt() {
        auto w = desk().open();
        const QString prNo = desk().registerVisit(w.get());
        // Each code becomes its own charge line through Return and WB4. WB10 after the loop saves
        // both, and the receipt lists them in the order entered.
        for (const QString &code : {"12", "13"}) {
            type(w.get(), "Text32", code);
            QTest::keyClick(child<QLineEdit>(w.get(), "Text32"), Qt::Key_Return);
            click(w.get(), "WB4");
        }
        click(w.get(), "WB10");
        child<QRadioButton>(w.get(), "Option7")->setChecked(true);
        click(w.get(), "WB1");
        QVERIFY(shown("rptParchi3"));
        const report::Document doc = shown("rptParchi3")->document();
        QCOMPARE(doc.texts("Text1"), (QStringList{"Injection", "Dressing Large"}));
        QCOMPARE(doc.texts("LbPrNo"), QStringList{prNo});
        QCOMPARE(doc.texts("LbConsult"), QStringList{"Dr Rahim"});
        QCOMPARE(doc.texts("LbDep"), QStringList{"Medicine"});
        QCOMPARE(doc.texts("LbDate"), QStringList{"05-Mar-2024"});
        QCOMPARE(doc.texts("Function1"), QStringList{"350.00"});
    }

    // The laboratory receipt of two of an order's three tests, printed on the roll.
    void theLaboratoryReceiptOnTheRoll() {
        auto w = desk().open();
        const QString prNo = desk().registerVisit(w.get());
        // The database was fresh, so the highest PID is the patient registered in the line above.
        const qint64 pid = conn().scalar("select max(PID) from Patients").toLongLong();
        conn().execute("update PHistory set Age = '34 Y' where PRNO = ?", {prNo});
        const qint64 inv = conn().insertReturningKey("insert into Lab (PRNO, dat) values (?, ?)", {prNo, QDate(2024, 3, 5)}, "InvNo");
        // Three tests in four rows: SNO 1 has two CBC rows, SNO 2 is LFT and SNO 3 is RFT. The
        // numbers {1, 3} passed below therefore pick CBC and RFT.
        conn().execute("insert into LabTest (RnSNO, SNO, InvNo, Code) values (1, 1, ?, 'CBC'), (2, 1, ?, 'CBC'), (3, 2, ?, 'LFT'), (4, 3, ?, 'RFT')",
                       {inv, inv, inv, inv});
        // The work lines carry the same SNO numbers with their net amounts, so tests 1 and 3 come
        // to 400 + 800 = 1,200.00. Each TmpRNDT mark, T1 to T3, is repeated in the PAccount row of
        // the same test below.
        conn().execute("insert into TempLabAcc (SNO, PRNO, CompN, Desk, AccTitle, Net, TmpRNDT) values (1, ?, 'DESK-A', 1, 'CBC', 400, 'T1'), "
                       "(2, ?, 'DESK-A', 1, 'LFT', 900, 'T2'), (3, ?, 'DESK-A', 1, 'RFT', 800, 'T3')",
                       {prNo, prNo, prNo});
        conn().execute("insert into PAccount (PRNO, LOC, Details, TmpRNDT, Prints) values (?, 3, 'CBC', 'T1', 0), (?, 3, 'LFT', 'T2', 0), "
                       "(?, 3, 'RFT', 'T3', 0)",
                       {prNo, prNo, prNo});
        reception::ChargeReceipts receipts("DESK-A");
        // The next invoice number belongs to no order, so there is no request, even though the PR
        // number and patient are real.
        QVERIFY(!receipts.laboratory(prNo, int(inv) + 1, {}, pid, 1, false));
        const auto request = receipts.laboratory(prNo, int(inv), {1, 3}, pid, 1, false);
        QVERIFY(request);
        reception::printChargeReceipt(*request, {true, 1});
        receipts.countLaboratory(prNo, {1, 3});
        const QStringList files = printedFiles();
        QCOMPARE(files.size(), 1);
        // 80 mm / 25.4 * 72 is 226.77 points, which rounds to 227.
        QCOMPARE(qRound(pageSize(files.first()).width()), 227);  // 80 mm
        const QString text = testsupport::pdfText(files.first());
        for (const QString &part : {QString("Entry Date:"), QString("05-Mar-2024"), QString("PRNO:"), prNo, QString("Amina Bibi"),
                                    QString("34 Y"), QString("Lab # : %1").arg(inv), QString("PID # : %1").arg(pid),
                                    QString("Dr Rahim"), QString("Test Name"), QString("CBC"), QString("RFT"), QString("1,200.00")})
            QVERIFY2(text.contains(part), qPrintable(part + " not in:\n" + text));
        QVERIFY(!text.contains("LFT"));
        // Gives each test its own decimal digit: CBC once, LFT never and RFT once make 1 + 0 + 100
        // = 101. Counting LFT too would give 111, and counting CBC once for each of its two rows
        // would give 102.
        QCOMPARE(prints("CBC") + prints("LFT") * 10 + prints("RFT") * 100, 101);
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included after it;
// without that include the program does not link.
QTEST_MAIN(TestChargeReceipts)
#include "tst_chargereceipts.moc"
