// The sale and return receipts on both backends: copies and direct print from DefOptions, the
// Sehat Card copy without amounts, the discount block of admitted patients, the header labels,
// the roll's length, the views they read and that printing changes no saved line.
#include <QTest>

#include <QDir>

#include "frame/core/session.h"
#include "frame/data/receiptstore.h"
#include "frame/data/settingsstore.h"
#include "frame/printing/receipts.h"
#include "frame/printing/reportrunner.h"
#include "platform/print/printers.h"
#include "platform/report/report.h"
#include "reports/frame/rptInvTherm1.h"
#include "reports/frame/rptInvThermSR.h"
#include "support/pdftext.h"
#include "support/testdb.h"
#include "support/users.h"
#include "support/workstation.h"

using frame::ReceiptDocument;

namespace {

db::Connection &conn() { return db::mainConnection(); }

int patient(const QString &name) {
    return int(conn().insertReturningKey("insert into Patients (PName, Address) values (?, ?)", {name, "Mall Road"}, "PID"));
}

// kind is stored as admType; the rows below use 0 for an out-patient, 1 for an admission and 2 for
// a Sehat Card visit.
void visit(int pid, const QString &prno, int kind) {
    conn().execute("insert into PHistory (PRNO, PID, RgDate, admType) values (?, ?, ?, ?)", {prno, pid, QDate(2024, 3, 5), kind});
}

// net is stored as given and not worked out from stp and qty, so a test can save a line whose net
// disagrees with its price.
struct Line {
    QString name;
    double stp;
    int qty;
    double net;
};

// A saved document with its lines, as the sale and return saves write them (the lines' total in
// whole units, the net that total less an amount off); gives its number.
int document(ReceiptDocument kind, int pid, const QString &prno, const QList<Line> &lines, double discount = 0) {
    const bool sale = kind == ReceiptDocument::Sale;
    // The counter is static and padded to 19 digits after the R, so each document in the run gets
    // its own 20-character token.
    static int tokens = 0;
    const QString token = QStringLiteral("R%1").arg(++tokens, 19, 10, QChar('0'));
    db::Money total;
    for (const Line &l : lines) total += db::Money::fromDouble(l.net);
    // Rounding comes before the discount: 45.50 + 310.25 = 355.75 becomes 356, and less 10.50 the
    // net is 345.50. The other order would give 345.25, rounded to 345.
    total = total.roundedToUnits();
    const db::Money net = total - db::Money::fromDouble(discount);
    // The header goes in first because its generated InvNo is written into each line. User 7 and
    // DESK-2 are fixed here, and the header tests expect them.
    const int no = int(conn().insertReturningKey(
        QStringLiteral("insert into %1 (RNDT, dat, InvTime, PID, PRNO, DiscType, Disc, DiscAmount, Net, CompN, UID, Total) "
                       "values (?, ?, ?, ?, ?, 1, ?, ?, ?, 'DESK-2', 7, ?)")
            .arg(sale ? "InvM" : "InvR"),
        {token, QDate(2024, 3, 5), QTime(14, 5, 9), pid, prno, discount, discount, net.toVariant(), total.toVariant()}, "InvNo"));
    int sno = 0;
    for (const Line &l : lines)
        conn().execute(QStringLiteral("insert into %1 (SNO, RNDT, Code, Name, Batch, STP, Qty, Units, Stax, Disc, Net, Pack, InvNo) "
                                      "values (?, ?, 'C1', ?, 'B1', ?, ?, 0, 0, 0, ?, 10, ?)")
                           .arg(sale ? "Invoice" : "InvoiceR"),
                       {++sno, token, l.name, l.stp, l.qty, l.net, no});
    return no;
}

// The sum, 355.75, isn't whole, so a rounded total can be told from a raw one.
const QList<Line> TwoLines{{"Panadol 500mg", 4.55, 10, 45.50}, {"Augmentin 625", 62.05, 5, 310.25}};

// The lines are alike but for the number in the name, so the roll's height depends on their count
// alone.
QList<Line> lines(int n) {
    QList<Line> out;
    for (int i = 1; i <= n; ++i) out.append({QStringLiteral("Medicine %1").arg(i), 10, 1, 10});
    return out;
}

void setOptions(ReceiptDocument kind, int copies, bool direct) {
    frame::SettingsStore s;
    const bool sale = kind == ReceiptDocument::Sale;
    // A sale reads options 5 for copies and 8 for direct print, a return 6 and 9, so the two kinds
    // can be set apart in one test.
    s.setOption(sale ? 5 : 6, "Valu1", copies);
    s.setOption(sale ? 8 : 9, "Valu2", direct ? "1" : "0");
}

void printReceipt(ReceiptDocument kind, int no, int visitKind) {
    const bool sale = kind == ReceiptDocument::Sale;
    // The last argument decides whether the lines carry amounts. The customer's lines do for visit
    // kinds 0 and 1 but not for 2; the office's do for each kind.
    const db::Statement customer = frame::receiptLines(kind, no, visitKind <= 1);
    const db::Statement office = frame::receiptLines(kind, no, true);
    if (sale) frame::PrintSaleReceipt(reports::rptInvTherm1(), customer, office, true, no, visitKind);
    else frame::PrintReturnReceipt(reports::rptInvThermSR(), customer, office, true, no, visitKind);
}

// The printed files in the order they were written ("x.pdf" before "x (2).pdf").
QStringList printedFiles() {
    QFileInfoList files = QDir(print::pdfFolder()).entryInfoList({"*.pdf"}, QDir::Files);
    // Shorter names come first. By plain text order "x (2).pdf" would precede "x.pdf", since a
    // space sorts before a dot, and the customer and office copies would change places.
    std::sort(files.begin(), files.end(), [](const QFileInfo &a, const QFileInfo &b) {
        return a.fileName().size() != b.fileName().size() ? a.fileName().size() < b.fileName().size() : a.fileName() < b.fileName();
    });
    QStringList out;
    for (const QFileInfo &f : files) out << f.filePath();
    return out;
}

QString caption(reports::ReportRequest r, const QString &control) {
    return r.captions.contains(control) ? r.captions.value(control) : r.layout.control(control).caption;
}

}  // namespace

// init() builds one patient with three visits; the tests save documents through document(), print
// them or build the request, and then read PDF files, the preview, the report's items or the
// tables. The lines of a receipt come from receiptLines and its header from receiptRequest, which
// is why some tests join the two before running the report.
class TestReceipts : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> ws;
    int m_pid = 0;

private slots:
    void init() {
        testdb::fresh();
        ws.emplace();
        // User 7 saved the documents while user 3 is the one printing. The difference lets
        // headerLabels tell which of them a label names.
        testsupport::seedUser(7, "amina");
        frame::Session &s = frame::session();
        s.userId = 3;
        s.userName = "bilal";
        s.settings.headerName = "CITY HOSPITAL";
        // The visits need the patient's key, so the patient comes first. The PR numbers end in 1,
        // 2 and 3 for visit kinds 0, 1 and 2.
        m_pid = patient("Zara Khan");
        visit(m_pid, "PR-0001", 0);
        visit(m_pid, "PR-0002", 1);
        visit(m_pid, "PR-0003", 2);
    }
    void cleanup() {
        // Previews are looked up by name, so one left open here would be found visible by a later
        // test of direct printing.
        report::hidePreview("rptInvTherm1");
        report::hidePreview("rptInvThermSR");
        ws.reset();
    }

    void copiesAndDirectPrint_data() {
        QTest::addColumn<ReceiptDocument>("kind");
        QTest::addColumn<int>("copies");
        QTest::addColumn<QList<int>>("pagesPerPrint");  // the customer copy, then the office copies
        QTest::newRow("sale, one copy: the customer's only") << ReceiptDocument::Sale << 1 << QList<int>{1};
        // Three copies make two files: one page for the customer, then one file of two office
        // pages. With one copy no office file is written.
        QTest::newRow("sale, three copies") << ReceiptDocument::Sale << 3 << QList<int>{1, 2};
        QTest::newRow("return, one copy") << ReceiptDocument::Return << 1 << QList<int>{1};
        QTest::newRow("return, three copies") << ReceiptDocument::Return << 3 << QList<int>{1, 2};
    }
    void copiesAndDirectPrint() {
        QFETCH(ReceiptDocument, kind);
        QFETCH(int, copies);
        QFETCH(QList<int>, pagesPerPrint);
        // The other document's options must not count: they say six copies on preview.
        const ReceiptDocument other = kind == ReceiptDocument::Sale ? ReceiptDocument::Return : ReceiptDocument::Sale;
        setOptions(other, 6, false);
        setOptions(kind, copies, true);
        printReceipt(kind, document(kind, m_pid, "PR-0001", TwoLines), 0);
        const QStringList files = printedFiles();
        QCOMPARE(files.size(), pagesPerPrint.size());
        for (int i = 0; i < files.size(); ++i) QCOMPARE(testsupport::pdfPages(files[i]).size(), pagesPerPrint[i]);
        // Both answers are right: no preview window was made, or one exists but is hidden.
        QVERIFY(!report::previewWindow(kind == ReceiptDocument::Sale ? "rptInvTherm1" : "rptInvThermSR")
                || !report::previewWindow(kind == ReceiptDocument::Sale ? "rptInvTherm1" : "rptInvThermSR")->isVisible());
    }

    void withoutDirectPrintTheOfficeCopyIsPreviewed() {
        setOptions(ReceiptDocument::Sale, 3, false);
        // Kind 2 separates the two copies: the customer's would show 0.00, so 45.50 and 310.25 in
        // the preview prove it is the office copy.
        printReceipt(ReceiptDocument::Sale, document(ReceiptDocument::Sale, m_pid, "PR-0003", TwoLines), 2);
        QVERIFY(printedFiles().isEmpty());
        report::PreviewWindow *w = report::previewWindow("rptInvTherm1");
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->document().texts("Text7"), (QStringList{"45.50", "310.25"}));
    }

    // The Sehat Card patient's own copy shows no amounts; the office copy does; both carry "SC".
    void sehatCardCopiesReadBack() {
        setOptions(ReceiptDocument::Sale, 2, true);
        const int no = document(ReceiptDocument::Sale, m_pid, "PR-0003", TwoLines);
        // The visit kind is looked up from the saved document, so this covers the path from
        // PR-0003 to the copy without amounts.
        printReceipt(ReceiptDocument::Sale, no, frame::ReceiptStore().visitKind(ReceiptDocument::Sale, no));
        const QStringList files = printedFiles();
        QCOMPARE(files.size(), 2);
        const QString customer = testsupport::pdfText(files[0]), office = testsupport::pdfText(files[1]);
        for (const QString &text : {customer, office}) {
            QVERIFY2(text.contains(QRegularExpression("\\bSC\\b")), qPrintable(text));
            QVERIFY(text.contains("CITY HOSPITAL"));
            QVERIFY(text.contains(QStringLiteral("Zara Khan-%1").arg(m_pid)));
            QVERIFY(!text.contains("Net Balance"));
        }
        // Price and quantity stay on the customer's copy; the net, the last figure, is 0.00 in
        // place of 45.50.
        QVERIFY2(customer.contains(QRegularExpression("Panadol 500mg\\s+4\\.55\\s+10\\s+0\\s+0\\.00\\s+0\\.00")), qPrintable(customer));
        QVERIFY(!customer.contains("310.25"));
        QVERIFY2(office.contains(QRegularExpression("Augmentin 625\\s+62\\.05\\s+5\\s+0\\s+0\\.00\\s+310\\.25")), qPrintable(office));
        // The total is 355.75 rounded to 356. The optional space allows for the decimals being a
        // separate piece of text in the PDF.
        QVERIFY(office.contains(QRegularExpression("356\\s*\\.00")));
    }

    void discountBlockOnlyForAdmitted_data() {
        QTest::addColumn<ReceiptDocument>("kind");
        QTest::addColumn<int>("visitKind");
        QTest::addColumn<bool>("block");
        QTest::addColumn<bool>("mark");
        QTest::addColumn<QString>("balance");
        // 45.50 + 310.25 = 355.75, in whole units 356, less the discount 10.50: each prints the
        // net it saved.
        QTest::newRow("sale, out-patient") << ReceiptDocument::Sale << 0 << false << false << "0.00";
        // Only visit kind 1 has a balance other than 0.00 in Label36, as it is the one kind that
        // prints the block.
        QTest::newRow("sale, admitted") << ReceiptDocument::Sale << 1 << true << false << "345.50";
        QTest::newRow("sale, Sehat Card") << ReceiptDocument::Sale << 2 << false << true << "0.00";
        QTest::newRow("return, admitted") << ReceiptDocument::Return << 1 << true << false << "345.50";
        QTest::newRow("return, Sehat Card") << ReceiptDocument::Return << 2 << false << true << "0.00";
    }
    void discountBlockOnlyForAdmitted() {
        QFETCH(ReceiptDocument, kind);
        QFETCH(int, visitKind);
        QFETCH(bool, block);
        QFETCH(bool, mark);
        QFETCH(QString, balance);
        const bool sale = kind == ReceiptDocument::Sale;
        // The document hangs on the admission for all rows; what varies is the visitKind passed to
        // receiptRequest.
        const int no = document(kind, m_pid, "PR-0002", TwoLines, 10.5);
        reports::ReportRequest r =
            frame::receiptRequest(kind, sale ? reports::rptInvTherm1() : reports::rptInvThermSR(), true, no, visitKind);
        // The discount is put in the caption for each kind, even where the block is then left off
        // the page.
        QCOMPARE(caption(r, "Label18"), QString("10.50"));
        QCOMPARE(caption(r, "Label36"), balance);
        // The request carries the header captions; the lines have to be attached before the report
        // is run.
        r.statement = frame::receiptLines(kind, no, true);
        const report::Document doc = frame::RunReport(r);
        for (const char *name : {"Label9", "Label18", "Label35", "Label36", "Line4"}) QCOMPARE(!doc.items(name).isEmpty(), block);
        QCOMPARE(doc.texts("Label2"), mark ? QStringList{"SC"} : QStringList{});
        QCOMPARE(doc.texts("Function1"), QStringList{"356"});
    }

    void headerLabels_data() {
        QTest::addColumn<ReceiptDocument>("kind");
        QTest::addColumn<QString>("patientFormat");  // %1 the patient number
        QTest::addColumn<QString>("user");
        // The sale names the user who saved it, the return the one printing; both the printer's id.
        QTest::newRow("sale") << ReceiptDocument::Sale << "Zara Khan-%1" << "amina / 3";
        QTest::newRow("return") << ReceiptDocument::Return << "Zara Khan" << "bilal / 3";
    }
    void headerLabels() {
        QFETCH(ReceiptDocument, kind);
        QFETCH(QString, patientFormat);
        QFETCH(QString, user);
        const int no = document(kind, m_pid, "PR-0001", TwoLines);
        // Starts at -1 so that a call that fails to set it is noticed.
        int pid = -1;
        // The sale's layout serves both kinds here, since only captions are compared and nothing
        // is run.
        const reports::ReportRequest r = frame::receiptRequest(kind, reports::rptInvTherm1(), true, no, 0, &pid);
        QCOMPARE(pid, m_pid);
        QCOMPARE(caption(r, "Label7"), patientFormat.contains("%1") ? patientFormat.arg(m_pid) : patientFormat);
        QCOMPARE(caption(r, "Label14"), QString::number(no));
        QCOMPARE(caption(r, "Label15"), QString("05-Mar-24/02:05:09 PM"));
        QCOMPARE(caption(r, "Label25"), QString("Mall Road"));
        QCOMPARE(caption(r, "Label8"), QString("DESK-2"));
        QCOMPARE(caption(r, "Label16"), user);
    }

    void unknownInvoicePrintsNoOtherPatient() {
        setOptions(ReceiptDocument::Sale, 1, true);
        // Another invoice exists, so a lookup of 999 that fell back on some other row would print
        // Zara.
        document(ReceiptDocument::Sale, m_pid, "PR-0001", TwoLines);
        const int pid = frame::PrintSaleReceipt(reports::rptInvTherm1(), frame::receiptLines(ReceiptDocument::Sale, 999, true),
                                                frame::receiptLines(ReceiptDocument::Sale, 999, true), true, 999, 0);
        QCOMPARE(pid, 0);
        QVERIFY(!testsupport::pdfText(printedFiles().value(0)).contains("Zara"));
    }

    // A thermal roll is as long as its content: each further line adds the detail's 4 mm.
    void rollGrowsWithItsLines() {
        auto height = [&](int n) {
            const int no = document(ReceiptDocument::Sale, m_pid, "PR-0001", lines(n));
            reports::ReportRequest r = frame::receiptRequest(ReceiptDocument::Sale, reports::rptInvTherm1(), true, no, 1);
            r.statement = frame::receiptLines(ReceiptDocument::Sale, no, true);
            const report::Document doc = frame::RunReport(r);
            // A failed QCOMPARE returns without a value, which a lambda yielding a double can't
            // do, so the checks sit in a lambda of their own.
            [&] { QCOMPARE(doc.pageCount(), 1); QCOMPARE(doc.pages[0].size.width(), 80.0); }();
            // WELKARA_REPORT_SAMPLES=<folder> keeps a picture of each roll, to look at it.
            if (qEnvironmentVariableIsSet("WELKARA_REPORT_SAMPLES"))
                report::pageImage(doc, 0, 150).save(QDir(qEnvironmentVariable("WELKARA_REPORT_SAMPLES")).filePath(QStringLiteral("receipt-%1.png").arg(n)));
            return doc.pages[0].size.height();
        };
        const double three = height(3), twenty = height(20);
        // Twenty lines less three is 17 more, at 4 mm each 68 mm. Comparing the difference leaves
        // the fixed parts of the roll out of it.
        QCOMPARE(twenty - three, 17 * 4.0);
        QVERIFY(three < 110);
    }

    // The saved nets stay as the save wrote them, however they compare with the price.
    void printingChangesNoSavedLine() {
        setOptions(ReceiptDocument::Sale, 2, true);
        // Price times quantity is 100 x 0 = 0 while the saved net is 12.50, so a recalculation
        // during printing would show.
        const int no = document(ReceiptDocument::Sale, m_pid, "PR-0001", {{"Loose units", 100, 0, 12.5}});
        printReceipt(ReceiptDocument::Sale, no, 0);
        QCOMPARE(db::Money::fromVariant(conn().scalar("select Net from Invoice where InvNo = ?", {no})).toString(), QString("12.50"));
    }

    // One InvLog row per invoice, from its own visit, with the lines counted once.
    void invLogRowPerInvoice() {
        const int no = document(ReceiptDocument::Sale, m_pid, "PR-0002", TwoLines, 10.5);
        conn().execute("insert into Staff (EmpName) values ('Dr. Imran')");
        conn().execute("insert into Departments (DepID, DepName) values (4, 'Medicine')");
        // Staff and department are attached to all visits, so a join that went by the patient
        // instead of the PR number would return three rows.
        conn().execute("update PHistory set EID = (select max(EID) from Staff), DepID = 4");
        db::Result r = conn().query("select * from InvLog where InvNo = ?", {no});
        QStringList columns;
        // Lower case, because the two backends need not report names in the same case.
        for (int i = 0; i < r.columnCount(); ++i) columns << r.columnName(i).toLower();
        QCOMPARE(columns, (QStringList{"invno", "dat", "refno", "pid", "pname", "address", "pcontactno", "compn", "total", "disctype", "disc",
                                       "discamount", "net1", "invtime", "rec", "returned", "uid", "tm", "prno", "username", "eid", "empname",
                                       "depid", "depname"}));
        QVERIFY(r.next());
        // InvLog takes the discount off the unrounded lines, 355.75 - 10.50 = 345.25, while the
        // invoice itself saved 345.50.
        QCOMPARE(db::Money::fromVariant(r.value("net1")).toString(), QString("345.25"));
        QCOMPARE(r.value("username").toString(), QString("amina"));
        QCOMPARE(r.value("depname").toString(), QString("Medicine"));
        QVERIFY(!r.next());
    }

    // The receipt's header is read by the invoice's key, not through InvLog, and must say
    // what InvLog says of the invoice, whatever is missing around it; its figures are the ones
    // the invoice saved.
    void saleHeaderAgreesWithInvLog_data() {
        // gone names a table that is emptied after the invoice is saved; an empty text leaves all
        // in place.
        QTest::addColumn<QString>("gone");
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<double>("discount");
        QTest::newRow("whole invoice") << "" << 2 << 10.5;
        QTest::newRow("patient gone") << "Patients" << 2 << 0.0;
        QTest::newRow("user gone") << "Users" << 2 << 3.0;
        QTest::newRow("visit gone") << "PHistory" << 2 << 0.0;
        QTest::newRow("no lines") << "" << 0 << 1.25;
    }
    void saleHeaderAgreesWithInvLog() {
        QFETCH(QString, gone);
        QFETCH(int, lineCount);
        QFETCH(double, discount);
        const int other = document(ReceiptDocument::Sale, m_pid, "PR-0001", TwoLines);  // lines another invoice must not lend
        const int no = document(ReceiptDocument::Sale, m_pid, "PR-0002", TwoLines.mid(0, lineCount), discount);
        if (!gone.isEmpty()) conn().execute(QStringLiteral("delete from %1").arg(gone));
        db::Result r = conn().query("select PID, PName, Address, Dat, InvTime, CompN, UserName, DiscAmount, Net1 from InvLog where InvNo = ?", {no});
        QVERIFY(r.next());
        const frame::ReceiptHeader h = frame::ReceiptStore().header(ReceiptDocument::Sale, no);
        QVERIFY(h.found);
        QCOMPARE(h.pid, r.value(0).toInt());
        QCOMPARE(h.patientName, r.value(1).toString());
        QCOMPARE(h.address, r.value(2).toString());
        QCOMPARE(h.date, db::toDate(r.value(3)));
        QCOMPARE(h.time, db::toTime(r.value(4)));
        QCOMPARE(h.computer, r.value(5).toString());
        QCOMPARE(h.userName, r.value(6).toString());
        QCOMPARE(h.figures.total.toString(), lineCount ? QString("356.00") : QString("0.00"));
        // The net is checked against InvM and not against InvLog's Net1, which is worked out from
        // unrounded lines.
        QCOMPARE(h.figures.net.toString(), db::Money::fromVariant(conn().scalar("select Net from InvM where InvNo = ?", {no})).toString());
        QCOMPARE(h.figures.net.toString(), db::Money::fromDouble((lineCount ? 356 : 0) - discount).toString());
        QCOMPARE(h.figures.discount.toString(), db::Money::fromVariant(r.value(7)).toString());
        QVERIFY(frame::ReceiptStore().header(ReceiptDocument::Sale, other).found);
        // A missing invoice has to say so through found, since the other fields can be empty for a
        // real invoice too, as when the patient is gone.
        QVERIFY(!frame::ReceiptStore().header(ReceiptDocument::Sale, no + 100).found);
    }

    void visitKindComesFromTheDocumentsPrNumber_data() {
        QTest::addColumn<ReceiptDocument>("kind");
        QTest::addColumn<QString>("prno");
        QTest::addColumn<int>("expected");
        QTest::newRow("sale, Sehat Card visit") << ReceiptDocument::Sale << "PR-0003" << 2;
        QTest::newRow("sale, admission") << ReceiptDocument::Sale << "PR-0002" << 1;
        QTest::newRow("return, Sehat Card visit") << ReceiptDocument::Return << "PR-0003" << 2;
        // A PR number without a visit counts as kind 0, so its receipt prints amounts and no
        // discount block.
        QTest::newRow("unknown PR number") << ReceiptDocument::Sale << "PR-9999" << 0;
    }
    void visitKindComesFromTheDocumentsPrNumber() {
        QFETCH(ReceiptDocument, kind);
        QFETCH(QString, prno);
        QFETCH(int, expected);
        // The patient has visits of all three kinds, so the right answer can't come from the
        // patient number.
        QCOMPARE(frame::ReceiptStore().visitKind(kind, document(kind, m_pid, prno, TwoLines)), expected);
    }
};

QTEST_MAIN(TestReceipts)
#include "tst_receipts.moc"
