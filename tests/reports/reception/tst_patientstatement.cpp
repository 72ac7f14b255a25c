// The patient statement of one PR number as a rendered document: the visit's details in either
// date form, the heading blocks of the settings rows, the lines with their totals, the balance
// in whole units, nothing for an unknown number, and one statement printed to PDF and read back.
#include <QTest>

#include <optional>

#include "frame/core/session.h"
#include "frame/printing/reportrunner.h"
#include "platform/db/connection.h"
#include "reception/patientaccount.h"
#include "support/pdftext.h"
#include "support/testdb.h"
#include "support/visitheader.h"
#include "support/workstation.h"

using testsupport::joined;
using testsupport::patientRows;

namespace {

db::Connection &conn() { return db::mainConnection(); }
const QString PrNo = QStringLiteral("202403-00012");
// Four days after the visit, so the reporting date and the visit date cannot be mistaken for each
// other in the checks.
const QDate Today(2024, 3, 9);

// A visit of 5 March with its patient, consultant and department.
void seedVisit(int admitted = 0) {
    // The later rows refer to department 1, consultant 1 and patient 1 by number. That works
    // because the tables are empty when this runs, so call it once per test, after init() has made
    // the database fresh.
    conn().execute("insert into Departments (DepID, DepName) values (1, 'Medicine')");
    conn().execute("insert into Staff (EmpName, isConsultant, CFee, DepID) values ('Dr Rahim', 1, 500, 1)");
    // The blood group is stored with a trailing space on purpose: the statement has to print
    // "(B+ive)" without it.
    conn().execute("insert into Patients (PName, Gender, Address, PContactNo, BloodGroup) "
                   "values ('Amina Bibi', 'Female', '12 Mall Road', '0300', 'B+ive ')");
    // A time after noon with seconds tells the two date forms apart: 14:05:09 in one and 02:05:09
    // PM in the other.
    conn().execute("insert into PHistory (Mont, MSNO, PRNO, PID, RgDate, RTime, EID, DepID, Refby, BP, PWeight, Age, admitted) "
                   "values ('Mar-2024', 12, ?, 1, ?, ?, 1, 1, 'Dr Asif', '120/80', '61', '34', ?)",
                   {PrNo, QDate(2024, 3, 5), QTime(14, 5, 9), admitted});
}

// Amounts are given as text and pass through Money, so a value such as 400.49 never goes through a
// floating-point number on its way into the table.
QVariant money(const QString &amount) { return db::Money::fromString(amount).toVariant(); }

// A ledger line of the PR number: charge, discount, net and received.
void line(const QString &details, const QString &amount, const QString &disc, const QString &net, const QString &received,
          const QString &prNo = PrNo) {
    // The net is stored as the caller gives it and is not worked out from charge and discount, so
    // a test has to pass figures that agree, such as 1000, 100 and 900.
    conn().execute("insert into PAccount (PRNO, LOC, ActNo, Details, dat, Amount, Disc, AmountIn, AmtRec) values (?, 4, 100, ?, ?, ?, ?, ?, ?)",
                   {prNo, details, QDate(2024, 3, 5), money(amount), money(disc), money(net), money(received)});
}

// Each heading block takes three successive Info rows, SNO 5 to 7 for the first and 8 to 10 for
// the second. The CHK of a block's first row, 5 or 8, switches the whole block on or off; the
// texts are written either way, so a block that is off still has text that must not print.
void setBlocks(bool first, bool second) {
    const QStringList texts{"Dr Rahim", "Consultant Physician", "MBBS, FCPS", "Dr Saba", "Gynaecologist", "MBBS, FRCOG"};
    // For example k = 3 writes "Dr Saba" to SNO 8, the first row of the second block.
    for (int k = 0; k < 6; ++k) conn().execute("update Info set Valu = ? where SNO = ?", {texts.at(k), 5 + k});
    conn().execute("update Info set CHK = ? where SNO = 5", {first ? 1 : 0});
    conn().execute("update Info set CHK = ? where SNO = 8", {second ? 1 : 0});
}

// Today is fixed, so the reporting date on the statement does not depend on the day the tests run.
reception::StatementOptions options(reception::StatementDate date = reception::StatementDate::DateAndTime, bool bed = false) {
    return {.date = date, .bedLocation = bed, .heading = true, .today = Today};
}

// Works on a copy, since the caller's request is const, and switches the logo off in the copy
// only.
report::Document rendered(const reports::ReportRequest &statement) {
    reports::ReportRequest request = statement;
    request.logo = false;
    return frame::RunReport(request);
}

}  // namespace

class TestPatientStatement : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> ws;
    // Removed with its contents when the test object is destroyed, so a PDF written here does not
    // outlast the run.
    QTemporaryDir dir;

private slots:
    // Runs before each data row too. The fresh database is what lets seedVisit() rely on the
    // number 1 for its rows, and it also undoes the Info changes made by setBlocks().
    void init() {
        testdb::fresh();
        ws.emplace("DESK-A");
        frame::session().settings.headerName = "CITY HOSPITAL";
    }
    void cleanup() { ws.reset(); }

    // The date form travels as an int and is cast back in the test. The rows vary the date form,
    // the bed option and the admitted flag; the last one shows that a visit marked as an admission
    // gets a statement as well.
    void theVisitAndItsLines_data() {
        QTest::addColumn<int>("admitted");
        QTest::addColumn<int>("dateForm");
        QTest::addColumn<bool>("bed");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("bedText");
        QTest::newRow("registration desk") << 0 << int(reception::StatementDate::WithTimeInBrackets) << true
                                           << "05-Mar-2024 (02:05:09 PM)" << "Ward A - Bed 3";
        QTest::newRow("patient-account screen") << 0 << int(reception::StatementDate::DateAndTime) << false
                                                << "05-Mar-2024  14:05:09" << "..";
        QTest::newRow("an admission") << 1 << int(reception::StatementDate::DateAndTime) << true << "05-Mar-2024  14:05:09"
                                      << "Ward A - Bed 3";
    }
    void theVisitAndItsLines() {
        QFETCH(int, admitted);
        QFETCH(int, dateForm);
        QFETCH(bool, bed);
        QFETCH(QString, date);
        QFETCH(QString, bedText);
        seedVisit(admitted);
        // The bed is in the table for each data row, so the ".." expected for the patient-account
        // screen comes from the bed option being off and not from a patient without a bed.
        conn().execute("insert into Beds (BedID, RTID, RoomID, BedRefName, PID) values (3, 1, 1, 'Ward A - Bed 3', 1)");
        line("Consultation", "1000", "100", "900", "0");
        line("Advance received", "0", "0", "0", "500");
        // A line of the neighbouring PR number. If it slipped in, the net total would be 970.00
        // instead of 900.00 and the balance 470 instead of 400.
        line("Another visit's line", "70", "0", "70", "0", "202403-00013");

        // The number is passed with a space on either side. The visit must still be found, and
        // LbPhNo below must show the number without the spaces.
        const auto statement = reception::patientStatement(QStringLiteral(" ") + PrNo + QStringLiteral(" "),
                                                           options(reception::StatementDate(dateForm), bed));
        QVERIFY(statement);
        QCOMPARE(statement->layout.name(), QString("rptPAccounts"));
        const report::Document doc = rendered(*statement);
        QCOMPARE(doc.pageCount(), 1);
        QCOMPARE(joined(doc, "LbSC"), QString("CITY HOSPITAL"));
        QCOMPARE(joined(doc, "Label1"), QString("ACCOUNTS DETAILS"));
        QCOMPARE(joined(doc, "lblDate"), QString("Reporting Date :    09-Mar-2024"));
        QCOMPARE(joined(doc, "LbPhNo"), PrNo);
        QCOMPARE(joined(doc, "LbPhNoCaption"), QString("PH. No:"));
        QCOMPARE(joined(doc, "LbDateCaption"), QString("Adm.Date:"));
        QCOMPARE(joined(doc, "LbDate"), date);
        QCOMPARE(patientRows(doc), QString("Amina Bibi/34/Female/Dr Asif/61/Dr Rahim/Medicine/12 Mall Road/120/80 (B+ive)"));
        QCOMPARE(joined(doc, "Label29"), bedText);

        QCOMPARE(doc.texts("Text1"), (QStringList{"05-Mar-2024", "05-Mar-2024"}));
        QCOMPARE(doc.texts("Text2"), (QStringList{"Consultation", "Advance received"}));
        QCOMPARE(doc.texts("Text3"), (QStringList{"1,000.00", "0.00"}));
        QCOMPARE(doc.texts("Text4"), (QStringList{"100.00", "0.00"}));
        QCOMPARE(doc.texts("Text5"), (QStringList{"900.00", "0.00"}));
        QCOMPARE(doc.texts("Text6"), (QStringList{"0.00", "500.00"}));
        // The four column totals in the order charge, discount, net, received. The balance under
        // them is 900 - 500 = 400, printed without decimals, while the totals keep two.
        const QString totals = QStringList{joined(doc, "Function1"), joined(doc, "Function2"), joined(doc, "Function3"),
                                           joined(doc, "Function4")}.join(u'/');
        QCOMPARE(totals, QString("1,000.00/100.00/900.00/500.00"));
        QCOMPARE(joined(doc, "Label19"), QString("BALANCE:"));
        QCOMPARE(joined(doc, "Label27"), QString("400"));
    }

    void anUnknownPrNumberPrintsNothing_data() {
        QTest::addColumn<QString>("prNo");
        QTest::newRow("no visit has it") << "202403-00099";
        // The number of the seeded visit without its last digit: only the whole number may match,
        // not its beginning.
        QTest::newRow("part of a number") << "202403-0001";
        QTest::newRow("empty") << "";
    }
    void anUnknownPrNumberPrintsNothing() {
        QFETCH(QString, prNo);
        seedVisit();
        // This is the number of the first data row. Ledger lines alone do not make a statement; it
        // takes a visit with that number.
        line("Consultation", "1000", "0", "1000", "0", "202403-00099");  // lines without a visit
        QVERIFY(!reception::patientStatement(prNo, options()));
    }

    // The balance is the net less the received, in whole units, half away from zero.
    void theBalance_data() {
        QTest::addColumn<QStringList>("lines");  // net/received of each line
        QTest::addColumn<QString>("balance");
        QTest::newRow("no lines") << QStringList{} << "0";
        // The halves pin the rounding on both sides of zero: 400.50 becomes 401, 400.49 becomes
        // 400, and 100 - 100.50 = -0.50 becomes -1, not 0.
        QTest::newRow("a half up") << QStringList{"400.50/0"} << "401";
        QTest::newRow("just under a half") << QStringList{"400.49/0"} << "400";
        // 0.10 + 0.20 + 0.20 = 0.50, which rounds to 1. Rounding each line before adding would
        // give 0, so the sum has to be exact and the rounding last.
        QTest::newRow("cents adding up to a half") << QStringList{"0.10/0", "0.20/0", "0.20/0"} << "1";
        QTest::newRow("overpaid by a half") << QStringList{"100/100.50"} << "-1";
        QTest::newRow("settled") << QStringList{"900/400", "0/500"} << "0";
    }
    void theBalance() {
        QFETCH(QStringList, lines);
        QFETCH(QString, balance);
        seedVisit();
        // The part before the slash is both charge and net, with no discount; the part after it is
        // the amount received. "900/400" gives a charge of 900, a net of 900 and 400 received. An
        // empty list adds no lines, and the statement must still come with a balance of 0.
        for (const QString &l : lines) line("Charge", l.section(u'/', 0, 0), "0", l.section(u'/', 0, 0), l.section(u'/', 1, 1));
        const auto statement = reception::patientStatement(PrNo, options());
        QVERIFY(statement);
        QCOMPARE(rendered(*statement).texts("Label27"), QStringList{balance});
        // The same balance taken from the account's own totals, so the figure on paper and the one
        // PatientAccount gives cannot drift apart unnoticed.
        QCOMPARE(reception::PatientAccount().totals(PrNo).balance().roundedToUnits().toString(0), balance);
    }

    void theHeadingBlocks_data() {
        QTest::addColumn<bool>("first");
        QTest::addColumn<bool>("second");
        // Each block is its three texts joined by slashes, so a block that is off leaves just
        // "//".
        QTest::addColumn<QString>("shown");  // Label4/2/3 | Label9/10/11
        QTest::addColumn<bool>("frame");
        QTest::newRow("both on") << true << true << "Dr Rahim/Consultant Physician/MBBS, FCPS|Dr Saba/Gynaecologist/MBBS, FRCOG" << true;
        QTest::newRow("first only") << true << false << "Dr Rahim/Consultant Physician/MBBS, FCPS|//" << true;
        QTest::newRow("second only") << false << true << "//|Dr Saba/Gynaecologist/MBBS, FRCOG" << true;
        // The frame belongs to both blocks together: one block is enough to draw it, and it goes
        // only when both are off.
        QTest::newRow("both off") << false << false << "//|//" << false;
    }
    void theHeadingBlocks() {
        QFETCH(bool, first);
        QFETCH(bool, second);
        QFETCH(QString, shown);
        QFETCH(bool, frame);
        seedVisit();
        setBlocks(first, second);
        const auto statement = reception::patientStatement(PrNo, options());
        QVERIFY(statement);
        const report::Document doc = rendered(*statement);
        // Joins the three labels of one block with empty ones included, so a text landing in the
        // wrong label changes the result.
        const auto block = [&](const char *a, const char *b, const char *c) {
            return QStringList{joined(doc, a), joined(doc, b), joined(doc, c)}.join(u'/');
        };
        QCOMPARE(block("Label4", "Label2", "Label3") + u'|' + block("Label9", "Label10", "Label11"), shown);
        QCOMPARE(doc.items("Shape2").size(), frame ? 1 : 0);
        QCOMPARE(doc.items("line32").size(), frame ? 1 : 0);
    }

    void manyLinesRunOverPagesWithTheTotalsAtTheEnd() {
        seedVisit();
        // 80 lines of 10.05 make exactly 804.00, so a line lost or printed twice at a page break
        // shows in the count of lines, and one missing from the sum shows in the total.
        for (int k = 1; k <= 80; ++k) line(QString("Line %1").arg(k), "10.05", "0", "10.05", "0");
        const auto statement = reception::patientStatement(PrNo, options());
        QVERIFY(statement);
        const report::Document doc = rendered(*statement);
        // Only a lower bound: the exact number of pages depends on the height of the rows.
        QVERIFY(doc.pageCount() >= 2);
        QCOMPARE(doc.texts("Text2").size(), 80);
        QCOMPARE(doc.texts("Text2").first(), QString("Line 1"));
        QCOMPARE(doc.texts("Text2").last(), QString("Line 80"));
        QCOMPARE(doc.texts("LbName").size(), doc.pageCount());  // the patient on every page
        // pageOf() counts pages from 0, so the last page is pageCount() - 1. The balance must
        // stand there and not at the foot of the first page.
        QCOMPARE(doc.pageOf("Label27"), doc.pageCount() - 1);
        QCOMPARE(joined(doc, "Function3"), QString("804.00"));
        QCOMPARE(joined(doc, "Label27"), QString("804"));
    }

    void onPaper() {
        seedVisit();
        // Only the second block is on. The check below looks for the first block's title,
        // "Consultant Physician", because the name Dr Rahim is printed anyway as the visit's
        // consultant.
        setBlocks(false, true);
        line("Consultation", "1000", "100", "900", "0");
        line("Advance received", "0", "0", "0", "500");
        auto statement = reception::patientStatement(PrNo, options(reception::StatementDate::WithTimeInBrackets, true));
        QVERIFY(statement);
        const report::Document doc = rendered(*statement);
        // WELKARA_REPORT_SAMPLES=<folder> keeps the printed statement there, to look at it.
        const QString folder = qEnvironmentVariable("WELKARA_REPORT_SAMPLES", dir.path());
        const QString file = QDir(folder).filePath("rptPAccounts.pdf");
        report::writePdf(doc, file);
        const QString text = testsupport::pdfText(file);
        QVERIFY2(text.contains("CITY HOSPITAL"), qPrintable(text));
        QVERIFY2(text.contains("ACCOUNTS DETAILS"), qPrintable(text));
        QVERIFY2(text.contains("Gynaecologist"), qPrintable(text));
        QVERIFY2(!text.contains("Consultant Physician"), qPrintable(text));
        // The gaps are matched with \s+ because the text read back from a PDF may hold any number
        // of spaces between two columns. Matching caption and value together also checks that they
        // stand next to each other.
        QVERIFY2(text.contains(QRegularExpression("Patient Name:\\s+Amina Bibi\\s+PH. No:\\s+" + PrNo)), qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression("Adm.Date:\\s+05-Mar-2024 \\(02:05:09 PM\\)")), qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression("Date:\\s+Details\\s+T. Amount\\s+Discount\\s+Net Amount\\s+Received")), qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression("05-Mar-2024\\s+Consultation\\s+1,000.00\\s+100.00\\s+900.00\\s+0.00")), qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression("TOTALS:\\s+1,000.00\\s+100.00\\s+900.00\\s+500.00")), qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression("BALANCE:\\s+400")), qPrintable(text));
    }
};

QTEST_MAIN(TestPatientStatement)
#include "tst_patientstatement.moc"
