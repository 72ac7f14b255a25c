// The history screen driven by its controls: the list's filters and state options (any part of
// each text, typed wildcards literal, at most 200 rows newest first), the certificate button
// by state and right, a visit's notes, the laboratory record handed to the test-report screen,
// the slip's reprint, and the death certificate opened with and without a stored row.
#include <QTest>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <memory>
#include <optional>

#include "frame/core/modules.h"
#include "frame/core/rights.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/screen.h"
#include "frame/widgets/screenopen.h"
#include "platform/db/connection.h"
#include "platform/report/preview.h"
#include "reception/screens/frmPHistory.h"
#include "support/allmodules.h"
#include "support/screen.h"
#include "support/scriptedui.h"
#include "support/testdb.h"
#include "support/workstation.h"

using frame::Right;
using testsupport::child;
using testsupport::click;
using testsupport::type;

namespace {

db::Connection &conn() { return db::mainConnection(); }

struct Opened {
    QString screen;
    frame::OpenOptions options;
    QVariantList arguments;
};
// Filled by TestRepDouble and read by laboratoryRecord(). It outlives a test, so init() empties
// it.
QList<Opened> opened;

// Takes the place of the test-report screen, so the hand-over can be checked without the real one.
// The open options arrive with the constructor and the arguments with LoadRecord(), so the options
// are kept until both can be written down together. An entry therefore means that a record was
// loaded, not just that the screen was built.
class TestRepDouble : public frame::Screen {
public:
    explicit TestRepDouble(const QVariantList &args) : Screen(QStringLiteral("frmTestRep"), QStringLiteral("Test Report")), m_options(frame::OpenOptions::from(args)) {}
    void LoadRecord(const QVariantList &arguments) override { opened.append({objectName(), m_options, arguments}); }

private:
    frame::OpenOptions m_options;
};

qint64 patient(const QString &name, const QString &contact, const QString &address, const QString &cnic = {}) {
    return conn().insertReturningKey("insert into Patients (PName, Gender, Address, PContactNo, BloodGroup, CNIC) values (?, 'Female', ?, ?, 'B+', ?)",
                                     {name, address, contact, cnic}, "PID");
}

// A PR number is the month, a hyphen and the month's serial: "202403-00004".
void visit(const QString &prNo, qint64 pid, int admitted, const QDate &date = QDate(2024, 3, 5)) {
    // The month's serial is cut from the number: "202403-00004" gives MSNO 4. Number and date are
    // not checked against each other, so the caller has to pass a matching pair. Doctor and
    // department 1 come from init().
    conn().execute("insert into PHistory (PRNO, Mont, MSNO, PID, EID, DepID, Age, RgDate, RTime, admitted, BP, PWeight) "
                   "values (?, ?, ?, ?, 1, 1, '41', ?, ?, ?, '120/80', '60')",
                   {prNo, date.toString("MMM-yyyy"), prNo.section(u'-', 1).toInt(), pid, date, QTime(9, 30, 15), admitted});
}

QStringList column(const frame::FlexGrid *grid, int k) {
    QStringList cells;
    // Row 0 is the heading, so index 0 of the result is grid row 1; chooseVisit() adds that 1
    // back.
    for (int row = 1; row < grid->Rows(); ++row) cells << grid->TextMatrix(row, k);
    return cells;
}

void choose(frame::FlexGrid *grid, int row) {
    // The row passed in counts the heading but the table's own cells do not, hence row - 1. Making
    // a cell current does not emit cellClicked, so the signal is emitted by hand.
    grid->setCurrentCell(row - 1, 1);
    emit grid->cellClicked(row - 1, 1);
}

// Returns the first widget of that name, shown or not, so a screen left from an earlier test could
// be taken for the new one; closeTopLevels() prevents that.
QWidget *screenNamed(const QString &name) {
    for (QWidget *top : QApplication::allWidgets())
        if (top->objectName() == name) return top;
    return nullptr;
}

void closeTopLevels() {
    for (QWidget *top : QApplication::allWidgets())
        if (top->objectName() == "frmTestRep" || top->objectName() == "frmDeathCert") {
            // close() alone only hides a widget that is not set to delete on close, so deletion is
            // asked for as well. The last line then carries it out, as no event loop runs here.
            top->close();
            top->deleteLater();
        }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// AdmissionReport is the right the certificate button depends on; certificateButton() takes just
// that one away.
const QList<Right> Reader = {Right::ReceptionAccountReports, Right::ReceptionReport, Right::AdmissionReport};

}  // namespace

// The parts of the screen follow from each other: a filter narrows the list PFG, a patient chosen
// there fills the visits in MSPH, and a visit chosen there fills the notes and decides the
// laboratory button. The helpers open(), listed() and chooseVisit() walk that path for the tests.
class TestPHistory : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> ws;
    qint64 amina = 0, zahid = 0, bashir = 0;

    // The user signs in before the screen is built, so it opens under the rights given. The test
    // owns the screen, which is gone before cleanup() resets the workstation.
    std::unique_ptr<reception::frmPHistory> open(const QList<Right> &rights = Reader) {
        ws->actAs(7, rights);
        auto w = std::make_unique<reception::frmPHistory>();
        w->show();
        return w;
    }
    static QStringList listed(QWidget *w) { return column(child<frame::FlexGrid>(w, "PFG"), 3); }
    // Chooses the patient of the list's first row with that PR number, then that visit.
    static void chooseVisit(QWidget *w, const QString &prNo) {
        type(w, "Text8", prNo);
        choose(child<frame::FlexGrid>(w, "PFG"), 1);
        auto *visits = child<frame::FlexGrid>(w, "MSPH");
        // For Amina Bibi MSPH lists 202403-00004, then 202403-00001. The second has index 1 and so
        // grid row 2; a number that is not there gives -1 + 1 = 0 and fails the check.
        const int row = column(visits, 1).indexOf(prNo) + 1;
        QVERIFY(row >= 1);
        choose(visits, row);
    }
    static QString notes(QWidget *w) {
        QStringList out;
        for (const char *name : {"Text4", "Text5", "Text6", "Text7"}) out << child<QPlainTextEdit>(w, name)->toPlainText();
        return out.join(u'|');
    }

private slots:
    void initTestCase() {
        testsupport::registerAllScreens();  // before the double, which it would replace
        frame::Modules::instance().addScreen(QStringLiteral("frmTestRep"), [](const QVariantList &args) -> QWidget * { return new TestRepDouble(args); });
    }
    void init() {
        testdb::fresh();
        ws.emplace(QStringLiteral("DESK-A"));
        opened.clear();
        conn().execute("insert into Departments (DepID, DepName) values (1, 'Medicine')");
        // EID is left to the database and visit() writes 1, so this has to be the first staff row.
        conn().execute("insert into Staff (EmpName, isConsultant, CFee, DepID) values ('Dr Rahim', 1, 500, 1)");
        amina = patient("Amina Bibi", "0300-1112223", "Mall Road", "35202-1234567-8");
        zahid = patient("Zahid Khan", "0321-5556667", "Canal View");
        bashir = patient("Bashir 100%", "0333-9990001", "Mall Road Annex");
        // The four visits cover the states 0 out-patient, 1 admitted and 2 discharged. Amina Bibi
        // has one of state 0 and, a day later, one of state 2, so a filter by name and a filter by
        // state give different lists.
        visit("202403-00001", amina, 0);
        visit("202403-00002", zahid, 1);
        visit("202403-00003", bashir, 2);
        visit("202403-00004", amina, 2, QDate(2024, 3, 6));
    }
    void cleanup() {
        closeTopLevels();
        // The preview is reached by its report name and not through the screen, so it is hidden
        // separately; reprint() begins by checking that none is visible.
        report::hidePreview(QStringLiteral("rptParchi1"));
        ws.reset();
    }

    void filters_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("nothing typed") << "" << "" << "Option1" << QStringList{"202403-00004", "202403-00003", "202403-00002", "202403-00001"};
        QTest::newRow("part in the middle of a name") << "Text1" << "ina b" << "Option1" << QStringList{"202403-00004", "202403-00001"};
        QTest::newRow("part of a contact number") << "Text2" << "5556" << "Option1" << QStringList{"202403-00002"};
        QTest::newRow("part of an address") << "Text3" << "road" << "Option1" << QStringList{"202403-00004", "202403-00003", "202403-00001"};
        QTest::newRow("part of a PR number") << "Text8" << "0004" << "Option1" << QStringList{"202403-00004"};
        // As a wildcard, _ would match the middle 0 of "100%" and list Bashir's visit; read
        // literally, it fits no name.
        QTest::newRow("a typed wildcard is literal") << "Text1" << "1_0" << "Option1" << QStringList{};
        QTest::newRow("a typed percent is literal") << "Text1" << "100%" << "Option1" << QStringList{"202403-00003"};
        QTest::newRow("an apostrophe") << "Text1" << "O'Neil" << "Option1" << QStringList{};
        QTest::newRow("OPD patients") << "" << "" << "Option2" << QStringList{"202403-00001"};
        QTest::newRow("currently admitted") << "" << "" << "Option3" << QStringList{"202403-00002"};
        QTest::newRow("discharged") << "" << "" << "Option4" << QStringList{"202403-00004", "202403-00003"};
        // The name alone gives both of Amina Bibi's visits and the option alone gives Bashir's as
        // well; together they leave one.
        QTest::newRow("discharged and a name") << "Text1" << "amina" << "Option4" << QStringList{"202403-00004"};
    }
    void filters() {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, option);
        QFETCH(QStringList, expected);
        auto w = open();
        child<QRadioButton>(w.get(), option)->click();
        if (!box.isEmpty()) type(w.get(), box, text);
        QCOMPARE(listed(w.get()), expected);
    }

    // A name shared by more visits than the list holds: the 200 newest, newest first.
    void atMostTwoHundredNewestFirst() {
        // The serial is filled with zeros to five places: k = 6 gives 202404-00006. All these
        // visits share one date, so the date cannot settle the order among them.
        for (int k = 1; k <= 205; ++k) visit(QStringLiteral("202404-%1").arg(k, 5, 10, QChar(u'0')), zahid, 0, QDate(2024, 4, 1));
        auto w = open();
        type(w.get(), "Text1", "hid kh");
        const QStringList rows = listed(w.get());
        QCOMPARE(rows.size(), 200);
        QCOMPARE(rows.first(), QString("202404-00205"));
        // The five oldest April visits fall away, and so does Zahid Khan's visit of March: 00205
        // down to 00006 makes 200.
        QCOMPARE(rows.last(), QString("202404-00006"));
    }

    void certificateButton_data() {
        QTest::addColumn<QString>("prNo");
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("shown");
        QTest::newRow("discharged, with the right") << "202403-00003" << true << true;
        QTest::newRow("discharged, without it") << "202403-00003" << false << false;
        QTest::newRow("admitted") << "202403-00002" << true << false;
        QTest::newRow("out-patient") << "202403-00001" << true << false;
    }
    void certificateButton() {
        QFETCH(QString, prNo);
        QFETCH(bool, right);
        QFETCH(bool, shown);
        auto w = open(right ? Reader : QList<Right>{Right::ReceptionAccountReports, Right::ReceptionReport});
        type(w.get(), "Text8", prNo);
        // No row is clicked: typing the PR number leaves one visit, and the button must follow
        // from that alone. isVisible() also needs the screen itself to be shown, which open() has
        // done.
        QCOMPARE(child<QPushButton>(w.get(), "WanButton1")->isVisible(), shown);
    }

    void visitNotes_data() {
        QTest::addColumn<QString>("medicine");
        QTest::addColumn<QString>("shown");  // History|Prescription|Tests Suggested|Advoice
        // An empty note reads "..", and notes() joins the four boxes with | in this order.
        QTest::newRow("no notes") << "" << "..|..|..|..";
        QTest::newRow("only a prescription") << "Tab Panadol 1+1+1" << "..|Tab Panadol 1+1+1|..|..";
    }
    void visitNotes() {
        QFETCH(QString, medicine);
        QFETCH(QString, shown);
        if (!medicine.isEmpty()) conn().execute("update PHistory set Medicine = ? where PRNO = '202403-00001'", {medicine});
        auto w = open();
        chooseVisit(w.get(), "202403-00001");
        QCOMPARE(child<QLabel>(w.get(), "Label5")->text(), QString::number(amina));
        QCOMPARE(child<QLabel>(w.get(), "Label6")->text(), QString("Amina Bibi"));
        // The list was narrowed to one PR number, yet choosing its row must bring all the
        // patient's visits.
        QCOMPARE(column(child<frame::FlexGrid>(w.get(), "MSPH"), 1), (QStringList{"202403-00004", "202403-00001"}));
        QCOMPARE(notes(w.get()), shown);
    }

    // Off without an order; with one, the test-report screen is brought to the front with the
    // visit's PR number.
    void laboratoryRecord() {
        auto w = open();
        chooseVisit(w.get(), "202403-00001");
        QVERIFY(!child<QPushButton>(w.get(), "WanButton6")->isEnabled());
        // The order goes in while the screen is open, so the button's state must be looked up when
        // a visit is chosen and not once at opening.
        conn().execute("insert into Lab (PRNO, EID, dat) values ('202403-00004', 1, ?)", {QDate(2024, 3, 6)});
        chooseVisit(w.get(), "202403-00004");
        click(w.get(), "WanButton6");
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened[0].arguments.value(0).toString(), QString("202403-00004"));
        QVERIFY(opened[0].options.front);
    }

    void reprint() {
        testsupport::ScriptedUi ui;
        auto w = open();
        // Starting from the second tab makes the jump visible: after the message the first tab
        // must be back in front.
        child<QTabWidget>(w.get(), "SST")->setCurrentIndex(1);
        click(w.get(), "WanButton2");
        QCOMPARE(ui.messages.size(), 1);
        QCOMPARE(ui.messages[0].text, QString("Select a Patient please."));
        QCOMPARE(ui.messages[0].title, QString("Patient ??"));
        QCOMPARE(child<QTabWidget>(w.get(), "SST")->currentIndex(), 0);
        QVERIFY(!report::previewWindow(QStringLiteral("rptParchi1")) || !report::previewWindow(QStringLiteral("rptParchi1"))->isVisible());

        chooseVisit(w.get(), "202403-00004");
        click(w.get(), "WanButton2");
        report::PreviewWindow *preview = report::previewWindow(QStringLiteral("rptParchi1"));
        QVERIFY(preview && preview->isVisible());
        // The day is that of visit 202403-00004, 6 March, and the time is the 9:30:15 that visit()
        // writes for each row.
        QCOMPARE(preview->document().texts("LbDate"), QStringList{"06-Mar-2024 / 09:30:15 AM"});
        QCOMPARE(preview->document().texts("LbPhNo"), QStringList{"202403-00004"});
    }

    // Without a stored certificate: the name and CNIC of the patient record; with one: its row.
    void deathCertificate_data() {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("cnic");
        QTest::addColumn<QString>("religion");
        QTest::newRow("not yet entered") << false << "Amina Bibi" << "35202-1234567-8" << "";
        // All three stored values differ from those expected without a certificate, so each box
        // shows which source was read.
        QTest::newRow("stored") << true << "Amina B." << "35202-0000000-1" << "Islam";
    }
    void deathCertificate() {
        QFETCH(bool, stored);
        QFETCH(QString, name);
        QFETCH(QString, cnic);
        QFETCH(QString, religion);
        if (stored)
            conn().execute("insert into DeathInfo (PRNO, PName, CNIC, Religion) values ('202403-00004', 'Amina B.', '35202-0000000-1', 'Islam')");
        testsupport::ScriptedUi ui;
        auto w = open();
        type(w.get(), "Text8", "202403-00004");
        click(w.get(), "WanButton1");
        QWidget *cert = screenNamed("frmDeathCert");
        // If the certificate did not open, the last message shown to the user becomes the failure
        // text.
        QVERIFY2(cert, qPrintable(ui.lastMessage()));
        QCOMPARE(child<QLabel>(cert, "Label4")->text(), QString("202403-00004"));
        QCOMPARE(child<QLineEdit>(cert, "Text1")->text(), name);
        QCOMPARE(child<QLineEdit>(cert, "Text3")->text(), religion);
        QCOMPARE(child<QLineEdit>(cert, "Text4")->text(), cnic);
    }
};

// QTEST_MAIN supplies main() with the QApplication the widgets need. The .moc include after it is
// required because a Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestPHistory)
#include "tst_phistory.moc"
