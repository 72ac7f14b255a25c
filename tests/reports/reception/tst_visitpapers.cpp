// The papers of a visit as the registration desk prints them: the slip with and without the
// doctor block, the receipt in both sizes over the lines as the desk shows them, and the
// normal receipt printed to PDF and read back.
#include <QTest>

#include <optional>

#include "frame/core/session.h"
#include "frame/ledger/accountids.h"
#include "frame/printing/reportrunner.h"
#include "platform/db/connection.h"
#include "reception/visitprints.h"
#include "reception/visitsave.h"
#include "reception/workaccount.h"
#include "support/pdftext.h"
#include "support/printedtexts.h"
#include "support/testdb.h"
#include "support/visitheader.h"
#include "support/workstation.h"

using db::Money;

using testsupport::joined;
using testsupport::patientRows;

namespace {

db::Connection &conn() { return db::mainConnection(); }
const QString Desk = QStringLiteral("DESK-A");

// The title, degree, PMDC and room given here are the texts the slip's doctor block has to print.
// registerVisit() refers to this consultant and department as 1, which holds because the tables
// are empty when it runs.
void seedConsultant() {
    conn().execute("insert into Departments (DepID, DepName) values (1, 'Medicine')");
    conn().execute("insert into Staff (EmpName, isConsultant, CFee, DepID, profTag, Degree, PMDC, DLoc) "
                   "values ('Dr Rahim', 1, 500, 1, 'Consultant Physician', 'MBBS, FCPS', 'PMDC 12345-P', 'Room 4')");
    conn().execute("insert into DepReg (EID, DepID) values (1, 1)");
}

// Saves through saveNewVisit(), as opposed to writing the rows directly, so the papers are tested
// on a visit stored by the program's own code. It needs the consultant of seedConsultant() and the
// session of a running workstation.
reception::SavedVisit registerVisit() {
    reception::PatientDetails p{"Amina Bibi", "Female", "12 Mall Road", "0300", "B+ive", "..", ""};
    reception::VisitDetails v;
    // The workstation's fixed moment, which gives the 05-Mar-2024 that the papers are checked
    // against.
    v.date = testsupport::Workstation::defaultMoment().date();
    v.time = QTime(9, 30, 15);
    v.consultant = 1;
    v.department = 1;
    v.referredBy = "Dr Asif";
    v.bp = "120/80";
    v.weight = "61";
    v.age = "34";
    // Registration at 50 without discount, and the doctor's fee of 500 less 100. The receipts must
    // therefore show 50.00 and 400.00, with 450.00 as the total.
    const QList<reception::ConsultationLine> lines{
        {frame::MedicalServicesAccount, "Registration", Money::fromUnits(50), Money(), 1},
        {frame::DoctorFeeHead, "Doctor Fee", Money::fromUnits(500), Money::fromUnits(100), 1}};
    const frame::SaveOutcome<reception::SavedVisit> r = reception::saveNewVisit({p, v, lines, std::nullopt}, frame::SaveContext::fromSession(), db::mainConnection());
    // A refusal is thrown because QVERIFY returns without a value and so cannot be used in a
    // function that returns one. The refusal's own text tells why the visit was not saved.
    if (r.refusal()) throw std::runtime_error(r.refusal()->text.toStdString());
    return *r.saved();
}

}  // namespace

class TestVisitPapers : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> ws;
    reception::SavedVisit visit;
    QTemporaryDir dir;

    // The desk's work lines of the visit, as the registration screen holds them after a load.
    void loadWorkLines(const QString &computer = Desk) { reception::WorkAccount(computer).LoadAccount(2, visit.prNo, 0); }

private slots:
    // The order matters: the workstation comes up before the visit is saved, since the save takes
    // its context from the session, and the consultant exists before a visit names him. QTest
    // repeats all this for each data row, so each starts with this one visit.
    void init() {
        testdb::fresh();
        ws.emplace(Desk);
        frame::session().settings.headerName = "CITY HOSPITAL";
        seedConsultant();
        visit = registerVisit();
    }
    void cleanup() { ws.reset(); }

    void slip_data() {
        QTest::addColumn<bool>("doctorBlock");
        QTest::addColumn<bool>("notes");
        QTest::newRow("doctor block, notes") << true << true;
        QTest::newRow("no doctor block, no notes") << false << false;
    }
    void slip() {
        QFETCH(bool, doctorBlock);
        QFETCH(bool, notes);
        // The CHK of Info row 5 switches the doctor block. It is written in both cases, so the
        // result does not rest on what a fresh database holds.
        conn().execute("update Info set CHK = ? where SNO = 5", {doctorBlock ? 1 : 0});
        if (notes)
            conn().execute("update PHistory set History = 'Fever 3 days', Medicine = 'Panadol 1+1+1', Advice = 'Rest', "
                           "Tests = 'CBC' where SNO = ?",
                           {visit.sno});

        const std::optional<reports::ReportRequest> slip = reception::VisitPrints(Desk).visitSlip(visit.sno, true);
        QVERIFY(slip);
        QCOMPARE(slip->layout.name(), QString("rptParchi1"));
        // The optional is const, so the logo is switched off in a copy.
        reports::ReportRequest request = *slip;
        request.logo = false;
        const report::Document doc = frame::RunReport(request);
        QCOMPARE(joined(doc, "LbSC"), QString("CITY HOSPITAL"));
        QCOMPARE(joined(doc, "LbPhNo"), visit.prNo);
        QCOMPARE(joined(doc, "LbDate"), QString("05-Mar-2024  09:30:15"));
        QCOMPARE(patientRows(doc), QString("Amina Bibi/34/Female/Dr Asif/61/Dr Rahim/Medicine/12 Mall Road/120/80 (B+ive)"));
        QCOMPARE(doc.texts("LbNameCaption"), QStringList{"Patient Name:"});

        // Five labels joined by slashes, so a block that is off leaves four slashes and nothing
        // between them.
        const QString block = QStringList{joined(doc, "Label4"), joined(doc, "Label2"), joined(doc, "Label3"),
                                          joined(doc, "Label10"), joined(doc, "Label11")}.join(u'/');
        QCOMPARE(block, doctorBlock ? QString("Dr Rahim/Consultant Physician/MBBS, FCPS/PMDC 12345-P/Room 4") : QString("////"));
        // These shapes frame the doctor block and go with it, while Shape1, checked next, is drawn
        // in both cases.
        for (const char *frame : {"Shape2", "Line32", "Shape7"}) QCOMPARE(doc.items(frame).size(), doctorBlock ? 1 : 0);
        QCOMPARE(doc.items("Shape1").size(), 1);

        const QString written = QStringList{joined(doc, "Text1"), joined(doc, "Text2"), joined(doc, "Text3"), joined(doc, "Text4")}.join(u'/');
        // Each note has its own text box, in the order history, medicine, advice, tests. A visit
        // without notes leaves them empty, but the caption "Lab Proposals" is printed all the
        // same.
        QCOMPARE(written, notes ? QString("Fever 3 days/Panadol 1+1+1/Rest/CBC") : QString("///"));
        QCOMPARE(doc.texts("Label8"), QStringList{"Lab Proposals"});
    }

    // A patient's name longer than its row prints whole on the slip, drawn smaller and over as
    // many lines as it takes; the rows under it make room, and nothing is printed over it.
    void aLongNamePrintsWholeOnTheSlip_data() {
        QTest::addColumn<int>("length");
        QTest::newRow("as long as the column holds") << 100;
        QTest::newRow("stored before the boxes held it to that") << 300;
    }
    void aLongNamePrintsWholeOnTheSlip() {
        QFETCH(int, length);
        // The phrase is 27 characters long, so 12 repeats make 324, enough to cut 300 from. Both
        // cuts end inside a word: at 100 the name ends in "Rehm", at 300 in "Muh", so a lost
        // ending is easy to see in a failure.
        const QString name = QStringLiteral("Muhammad Abdul Rehman Khan ").repeated(12).left(length).trimmed();
        // Written straight to the table, so the length does not pass through the entry boxes or
        // the save.
        conn().execute("update Patients set PName = ? where PID = ?", {name, visit.pid});
        const std::optional<reports::ReportRequest> slip = reception::VisitPrints(Desk).visitSlip(visit.sno, true);
        QVERIFY(slip);
        reports::ReportRequest request = *slip;
        request.logo = false;
        const report::Document doc = frame::RunReport(request);
        // An empty list means the name was printed without a fault; otherwise the list itself
        // becomes the failure message.
        const QStringList faults = testsupport::printFaults(doc, "LbName", name);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        // Both lengths are long enough to bring the font down to its least size. What still does
        // not fit has to go onto further lines, and the age must remain in its own row.
        QCOMPARE(doc.items("LbName").first()->font.size, report::TextLeastSize);
        QCOMPARE(joined(doc, "LbAge"), QString("34"));
        // Only the longest name is also written to a PDF and searched for there, line by line.
        if (length == 300) {
            const QStringList missing = testsupport::linesMissingFromPdf(doc, "LbName", dir.filePath("slip.pdf"));
            QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));
        }
    }

    void aVisitNotSavedPrintsNothing() {
        reception::VisitPrints prints(Desk);
        // No visit has the number 0, and sno + 1 is free because init() saved a single visit.
        QVERIFY(!prints.visitSlip(0, true));
        QVERIFY(!prints.consultationReceipt(visit.sno + 1, reception::ReceiptSize::Normal, true));
        // An admission is not a reception visit.
        conn().execute("update PHistory set admitted = 1 where SNO = ?", {visit.sno});
        // The slip is refused for the same sno that slip() prints, so the admitted flag alone
        // makes the difference.
        QVERIFY(!prints.visitSlip(visit.sno, true));
    }

    void receipt_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<double>("paperWidth");
        QTest::newRow("normal") << int(reception::ReceiptSize::Normal) << "rptParchi2" << 210.0;
        QTest::newRow("small") << int(reception::ReceiptSize::Small) << "rptParchi3" << 80.0;
        // With no size chosen the desk gets the small receipt, on the same layout and paper as
        // Small.
        QTest::newRow("neither chosen") << int(reception::ReceiptSize::None) << "rptParchi3" << 80.0;
    }
    void receipt() {
        QFETCH(int, size);
        QFETCH(QString, layout);
        QFETCH(double, paperWidth);
        // The doctor block is switched on for each size, so its absence from the small receipt
        // comes from the layout and not from the setting.
        conn().execute("update Info set CHK = 1 where SNO = 5");
        conn().execute("insert into Beds (BedID, RTID, RoomID, BedRefName, PID) values (3, 1, 1, 'Ward A - Bed 3', ?)", {visit.pid});
        loadWorkLines();
        // The receipt prints the lines as saved: not a discount typed on screen and not saved,
        // nor another desk's lines of the same visit.
        QVERIFY(reception::WorkAccount(Desk).setDiscount(visit.prNo, frame::MedicalServicesAccount, Money::fromUnits(20)));
        // A second set of the same lines under another computer's name. Reading the work lines by
        // visit alone would print them twice.
        loadWorkLines("DESK-B");

        std::optional<reports::ReportRequest> request =
            reception::VisitPrints(Desk).consultationReceipt(visit.sno, reception::ReceiptSize(size), true);
        QVERIFY(request);
        QCOMPARE(request->layout.name(), layout);
        request->logo = false;
        const report::Document doc = frame::RunReport(*request);
        QCOMPARE(doc.pageCount(), 1);
        // Document sizes are in millimetres: 210 is the width of an A4 page and 80 that of the
        // receipt roll.
        QCOMPARE(doc.pages[0].size.width(), paperWidth);
        QCOMPARE(joined(doc, "LbSC"), QString("CITY HOSPITAL"));
        QCOMPARE(joined(doc, "LbName"), QString("Amina Bibi"));
        // The two layouts name the box for the PR number differently, so the label is chosen by
        // layout.
        QCOMPARE(joined(doc, layout == "rptParchi2" ? "LbPhNo" : "LbPrNo"), visit.prNo);
        QCOMPARE(joined(doc, "LbDate"), QString("05-Mar-2024(09:30:15 AM)"));
        QCOMPARE(joined(doc, "LbConsult"), QString("Dr Rahim"));
        QCOMPARE(joined(doc, "LbDep"), QString("Medicine"));
        // The first line was saved with the details "Registration", but the receipt prints it as
        // "Medical Services".
        QCOMPARE(doc.texts("Text1"), (QStringList{"Medical Services", "Doctor Fee"}));
        QCOMPARE(doc.texts("Text4"), (QStringList{"50.00", "400.00"}));
        QCOMPARE(doc.texts("Function1"), QStringList{"450.00"});
        QCOMPARE(doc.texts("Label27"), QStringList{"Accontant Sign:"});
        // Bed and doctor block are checked on the normal receipt only.
        if (layout == "rptParchi2") {
            QCOMPARE(joined(doc, "Label23"), QString("Ward A - Bed 3"));
            QCOMPARE(joined(doc, "Label4"), QString("Dr Rahim"));
            QCOMPARE(doc.items("Shape6").size(), 1);
        } else {
            QVERIFY(doc.items("Label4").isEmpty());  // the small receipt has no doctor block
        }
    }

    // Unlike receipt(), this test leaves Info row 5 and the Beds table alone, so the receipt has
    // neither doctor block nor bed. It then checks the same amounts in a real PDF, where a text
    // hidden or cut off in the drawing would be missed.
    void theNormalReceiptWithoutDoctorBlockOnPaper() {
        loadWorkLines();
        std::optional<reports::ReportRequest> request =
            reception::VisitPrints(Desk).consultationReceipt(visit.sno, reception::ReceiptSize::Normal, true);
        QVERIFY(request);
        request->logo = false;
        const report::Document doc = frame::RunReport(*request);
        QVERIFY(doc.items("Shape6").isEmpty());
        QCOMPARE(joined(doc, "Label23").trimmed(), QString());  // no bed

        const QString file = dir.filePath("receipt.pdf");
        report::writePdf(doc, file);
        const QString text = testsupport::pdfText(file);
        QVERIFY2(text.contains("CITY HOSPITAL"), qPrintable(text));
        // Caption and value are matched together with any run of spaces between them, since the
        // spacing of text read back from a PDF is not fixed.
        QVERIFY2(text.contains(QRegularExpression("Patient Name:\\s+Amina Bibi\\s+PR. No:\\s+" + visit.prNo)), qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression("Medical Services\\s+50.00")), qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression("Doctor Fee\\s+400.00")), qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression("TOTAL:\\s+450.00")), qPrintable(text));
        QCOMPARE(text.count("Dr Rahim"), 1);  // the consultant's line only: no doctor block
        QVERIFY(!text.contains("Consultant Physician"));
    }
};

QTEST_MAIN(TestVisitPapers)
#include "tst_visitpapers.moc"
