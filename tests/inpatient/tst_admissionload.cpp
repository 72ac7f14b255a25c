// What loading an admission does on the admission screen, and what it leaves alone: every way a
// record comes on screen writes no row and draws no token, however many days its room charges
// are behind; the save brings them to the day; and the tabs show the lines of the visit on screen.
#include <QTest>

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "frame/data/tokens.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/gridview.h"
#include "inpatient/screens/admissionlabtab.h"
#include "support/savecontext.h"
#include "support/testdb.h"
#include "chargedesk.h"

using chargedesk::conn;
using chargedesk::count;
using chargedesk::value;
using chargedesk::Today;
using testsupport::child;
using testsupport::click;
using testsupport::type;

namespace {

// Every row of the tables an admission writes, as text: a row rewritten with the same values
// under a new number shows too.
QStringList rowsOfTheAdmissionTables() {
    QStringList out;
    for (const char *table : {"PHistory", "Patients", "Admissions", "Beds", "PAccount", "AccTransactions", "Lab", "LabTest", "TestAlert"}) {
        db::Result r = conn().query(QStringLiteral("select * from %1 order by 1").arg(QLatin1String(table)));
        while (r.next()) {
            QStringList cells{QLatin1String(table)};
            for (int i = 0; i < r.columnCount(); ++i) cells << r.value(i).toString();
            out << cells.join(u'|');
        }
    }
    return out;
}

// An admission saved by another desk `daysAgo` days before today, in bed `bed` of ward A (1500 a
// day): its stay and room charge were counted on that day.
inpatient::SavedAdmission admittedDaysAgo(const QString &name, int daysAgo, int bed) {
    const QDate day = Today.addDays(-daysAgo);
    inpatient::AdmissionSave s = wardfixtures::newAdmission(name, day, wardfixtures::bed(1, 1, bed, 1500));
    return *inpatient::saveAdmission(s, testsupport::saveContext(3, "DESK-B", QDateTime(day, QTime(8, 0))), conn()).saved();
}

void searchCharge(QWidget *w, const QString &code) {
    type(w, "txtCode", code);
    QTest::keyClick(child<QLineEdit>(w, "txtCode"), Qt::Key_Return);
}

void addDiagnostic(QWidget *w, int item) {
    frame::FlexGrid *list = child<frame::FlexGrid>(w, "MsPriceList");
    for (int row = 1; row < list->Rows(); ++row)
        if (list->TextMatrix(row, 3).toInt() == item) list->setRow(row);
    click(w, "cmdAddUpdate");
}

void addTest(QWidget *w, const QString &code) {
    chargedesk::showTab(static_cast<inpatient::frmPatAdmission *>(w), "Lab Tests");
    type(w, "txtTestCode", code);
    QTest::keyClick(child<QLineEdit>(w, "txtTestCode"), Qt::Key_Return);
    frame::FlexGrid *list = child<frame::FlexGrid>(w, "MsTestList");
    if (list->isVisible()) {  // several tests match: the one of that code is picked
        for (int row = 1; row < list->Rows() && list->TextMatrix(list->Row(), 2) != code; ++row) QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
    }
    click(w, "cmdAddTest");
}

// The charges, diagnostics and laboratory tests the tabs show.
QStringList chargesShown(QWidget *w) {
    QStringList out;
    auto *list = child<frame::GridView>(w, "MsCharges");
    for (int row = 1; row < list->Rows(); ++row) out << list->TextMatrix(row, 1);
    return out;
}
QStringList diagnosticsShown(QWidget *w) {
    QStringList out;
    auto *grid = child<frame::GridView>(w, "MsDiagnostics");
    for (int row = 1; row < grid->Rows(); ++row) out << grid->TextMatrix(row, 3);
    return out;
}
QStringList testsShown(QWidget *w) {
    QStringList out;
    auto *grid = child<frame::GridView>(w, "MsLab");
    for (int row = 1; row < grid->Rows(); ++row) out << grid->TextMatrix(row, 1);
    return out;
}

}  // namespace

class TestAdmissionLoad : public QObject, chargedesk::DeskFixture {
    Q_OBJECT

    int m_draws = 0;

    void countTokenDraws() {
        m_draws = 0;
        frame::setTokenDraw([this](int length) { return QStringLiteral("D%1").arg(++m_draws, length - 1, 10, QChar(u'0')); });
    }

private slots:
    void init() { openDesk(); }
    void cleanup() {
        frame::setTokenDraw({});
        ws.reset();
    }

    // The screen opened (it loads the newest admitted patient), a record loaded by number, one
    // stepped to, and the screen cleared: the database is as it was and no token is drawn, though
    // the room charge of the patient admitted three days ago still counts one day.
    void loadingWritesNothing_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("opened") << "opened";
        QTest::newRow("loaded by number") << "loaded";
        QTest::newRow("stepped to") << "stepped";
        QTest::newRow("cleared") << "cleared";
    }
    void loadingWritesNothing() {
        QFETCH(QString, how);
        const inpatient::SavedAdmission older = admittedDaysAgo("Bilal Khan", 5, 2);
        const inpatient::SavedAdmission a = admittedDaysAgo("Amina Bibi", 3, 1);
        // Lines of every kind on the admission, saved through its tabs.
        {
            auto w = desk().load(a.sno);
            searchCharge(w.get(), "11");
            click(w.get(), "cmdAdd");
            addDiagnostic(w.get(), 1);
            click(w.get(), "cmdSaveDiag");
            addTest(w.get(), "A");
            click(w.get(), "cmdSaveLab");
            type(w.get(), "txtReceived", "500");
            click(w.get(), "cmdRecovery");
            QCOMPARE(count("select count(*) from PAccount where PRNO = ? and LOC in (6, 18, 19)", {a.prNo}), 4);
        }
        QCOMPARE(value("select Details from PAccount where PRNO = ? and LOC = 5", {a.prNo}), QStringLiteral("Room Charges (Bed # 1 ), Days=1"));
        std::unique_ptr<inpatient::frmPatAdmission> w;
        if (how != "opened") w = desk().open();
        if (how == "stepped") w->LoadRecord(QVariantList{older.sno});
        const QStringList before = rowsOfTheAdmissionTables();
        countTokenDraws();
        if (how == "opened") w = desk().open();
        if (how == "loaded") w->LoadRecord(QVariantList{a.sno});
        if (how == "stepped") click(w.get(), "WB8");
        if (how == "cleared") click(w.get(), "CmdClear");

        QCOMPARE(rowsOfTheAdmissionTables(), before);
        QCOMPARE(m_draws, 0);
        if (how == "cleared") return;
        QCOMPARE(child<QLineEdit>(w.get(), "Text2")->text(), a.prNo);
        QCOMPARE(chargesShown(w.get()), QStringList{"Dressing"});
        QCOMPARE(diagnosticsShown(w.get()), QStringList{"CT Scan"});
        QCOMPARE(testsShown(w.get()), QStringList{"A"});
        // The ledger as stored: one day of room, the charges, less the cash received.
        QCOMPARE(child<QLineEdit>(w.get(), "txtBalance")->text(), QString::number(1500 + 200 + 3000 + 100 - 500));
    }

    // The save brings the stays and their room charges to the day, and the ledger shows them.
    void theSaveChargesTheRoomToTheDay() {
        const inpatient::SavedAdmission a = admittedDaysAgo("Amina Bibi", 3, 1);
        auto w = desk().load(a.sno);
        chargedesk::showTab(w.get(), "Patient Account");
        QCOMPARE(child<QLineEdit>(w.get(), "txtBalance")->text(), QStringLiteral("1500"));
        click(w.get(), "cmdSave");
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("Record Saved."));
        QCOMPARE(count("select Dys from Admissions where PRNO = ?", {a.prNo}), 3);
        QCOMPARE(chargedesk::ledgerText("select Details, LOC, Amount, Disc, AmountIn, AmtRec from PAccount where PRNO = ? and LOC = 5", {a.prNo}),
                 QStringList{"Room Charges (Bed # 1 ), Days=3:5:4500:0:4500:0"});
        QCOMPARE(child<QLineEdit>(w.get(), "txtBalance")->text(), QStringLiteral("4500"));
        QCOMPARE(child<frame::FlexGrid>(w.get(), "MsStays")->TextMatrix(1, 11), QStringLiteral("3"));
    }

    // "Save Final Accounts" settles the room as it stands today, though the load counted nothing.
    void theSettlementChargesTheRoomToTheDay() {
        const inpatient::SavedAdmission a = admittedDaysAgo("Amina Bibi", 3, 1);
        auto w = desk().load(a.sno);
        chargedesk::showTab(w.get(), "Patient Account");
        child<QCheckBox>(w.get(), "chkClearance")->click();
        ws->ui.answers << ui::Answer::Yes;
        click(w.get(), "cmdFinalAccounts");
        QCOMPARE(value("select AmtRec from PAccount where PRNO = ? and Details = 'Cash Received'", {a.prNo}).toDouble(), 4500.0);
        QCOMPARE(child<QLineEdit>(w.get(), "txtBalance")->text(), QStringLiteral("0"));
        // The settlement's token is the visit's: a later receipt goes under it.
        QCOMPARE(w->visit().receiptToken, value("select RNDT from PAccount where PRNO = ? and Details = 'Cash Received'", {a.prNo}));
    }

    // A second admission loaded shows its own lines on every tab, and its lines are saved on it.
    void theTabsFollowTheVisitOnScreen() {
        const inpatient::SavedAdmission first = admittedDaysAgo("Amina Bibi", 1, 1);
        const inpatient::SavedAdmission second = admittedDaysAgo("Bilal Khan", 1, 2);
        auto w = desk().load(first.sno);
        searchCharge(w.get(), "11");
        click(w.get(), "cmdAdd");
        addDiagnostic(w.get(), 1);
        click(w.get(), "cmdSaveDiag");
        addTest(w.get(), "A");
        click(w.get(), "cmdSaveLab");
        const int firstOrder = w->findChild<inpatient::AdmissionLabTab *>()->labNo();

        w->LoadRecord(QVariantList{second.sno});
        QVERIFY(chargesShown(w.get()).isEmpty());
        QVERIFY(diagnosticsShown(w.get()).isEmpty());
        QVERIFY(testsShown(w.get()).isEmpty());
        QCOMPARE(child<QListWidget>(w.get(), "lstLabNo")->count(), 0);
        searchCharge(w.get(), "12");
        click(w.get(), "cmdAdd");
        addDiagnostic(w.get(), 2);
        click(w.get(), "cmdSaveDiag");
        addTest(w.get(), "C");
        click(w.get(), "cmdSaveLab");
        QCOMPARE(chargesShown(w.get()), QStringList{"Injection"});
        QCOMPARE(count("select count(*) from PAccount where PRNO = ? and LOC in (6, 18, 19)", {second.prNo}), 3);
        QCOMPARE(count("select count(*) from PAccount where PRNO = ? and LOC in (6, 18, 19)", {first.prNo}), 3);

        click(w.get(), "WB7");  // back to the first
        QCOMPARE(child<QLineEdit>(w.get(), "Text2")->text(), first.prNo);
        QCOMPARE(chargesShown(w.get()), QStringList{"Dressing"});
        QCOMPARE(diagnosticsShown(w.get()), QStringList{"CT Scan"});
        QCOMPARE(testsShown(w.get()), QStringList{"A"});
        QCOMPARE(child<QLineEdit>(w.get(), "txtLabNo")->text(), QString::number(firstOrder));
        QCOMPARE(child<QListWidget>(w.get(), "lstLabNo")->count(), 1);
        QCOMPARE(child<QLineEdit>(w.get(), "txtBalance")->text(), QString::number(1500 + 200 + 3000 + 100));
    }
};

QTEST_MAIN(TestAdmissionLoad)
#include "tst_admissionload.moc"
