// What loading an admission does on the admission screen, and what it leaves alone: every way a
// record comes on screen writes no row and draws no token, however many days its room charges
// are behind, yet shows the stays and the account as they stand today; the saves write what was
// shown, and a settlement of a balance that changed meanwhile is refused; and the tabs show the
// lines of the visit on screen.
#include <QTest>

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "frame/data/tokens.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/gridview.h"
#include "inpatient/patientaccountstore.h"
#include "reception/screens/laboratoryview.h"
#include "inpatient/staystore.h"
#include "platform/ui/clock.h"
#include "support/postings.h"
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

// The room charges the "Patient Account" ledger shows, each as "details:amount:discount:net".
QStringList roomChargesShown(QWidget *w) {
    QStringList out;
    auto *grid = child<frame::FlexGrid>(w, "MsAccount");
    for (int row = 1; row < grid->Rows(); ++row)
        if (grid->TextMatrix(row, 3).startsWith("Room Charges"))
            out << QStringList{grid->TextMatrix(row, 3), grid->TextMatrix(row, 4), grid->TextMatrix(row, 5), grid->TextMatrix(row, 6)}.join(u':');
    return out;
}

// The room-charge rows of the PR number in the ledger, as roomChargesShown gives them.
QStringList roomChargesStored(const QString &prNo) {
    QStringList out;
    db::Result r = conn().query("select Details, Amount, Disc, AmountIn from PAccount where PRNO = ? and LOC = 5 order by SNO", {prNo});
    while (r.next()) {
        QStringList cells{r.value(0).toString()};
        for (int i = 1; i <= 3; ++i) cells << db::Money::fromVariant(r.value(i)).toString(0);
        out << cells.join(u':');
    }
    return out;
}

QString shownText(QWidget *w, const char *name) { return child<QLineEdit>(w, name)->text(); }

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

// One column of a grid below its heading.
template <typename Grid>
QStringList columnShown(QWidget *w, const char *grid, int column) {
    QStringList out;
    auto *g = child<Grid>(w, grid);
    for (int row = 1; row < g->Rows(); ++row) out << g->TextMatrix(row, column);
    return out;
}

// The charges, diagnostics and laboratory tests the tabs show, and the days of each stay.
QStringList chargesShown(QWidget *w) { return columnShown<frame::GridView>(w, "MsCharges", 1); }
QStringList diagnosticsShown(QWidget *w) { return columnShown<frame::GridView>(w, "MsDiagnostics", 3); }
QStringList testsShown(QWidget *w) { return columnShown<frame::GridView>(w, "MsLab", 1); }
QStringList daysShown(QWidget *w) { return columnShown<frame::FlexGrid>(w, "MsStays", 11); }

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
        // The ledger as it stands today, though nothing was written: three days of room, the
        // charges, less the cash received.
        QCOMPARE(child<QLineEdit>(w.get(), "txtBalance")->text(), QString::number(3 * 1500 + 200 + 3000 + 100 - 500));
    }

    // Loaded days after its last save, an admission shows its stays, their room charges and its
    // balance as they stand today, and writes none of it: a stay in one bed, one with a daily
    // discount, and a move two days ago to a bed of 4000 whose row was last written that day.
    void theLoadShowsTheStaysToTheDay_data() {
        QTest::addColumn<int>("discount");
        QTest::addColumn<bool>("moved");
        QTest::addColumn<QStringList>("days");
        QTest::addColumn<QStringList>("charges");
        QTest::addColumn<QString>("balance");
        QTest::newRow("one bed") << 0 << false << QStringList{"3"} << QStringList{"Room Charges (Bed # 1 ), Days=3:4500:0:4500"} << "4500";
        QTest::newRow("a daily discount") << 200 << false << QStringList{"3"} << QStringList{"Room Charges (Bed # 1 ), Days=3:4500:600:3900"}
                                          << "3900";
        QTest::newRow("moved two days ago") << 0 << true << QStringList{"1", "2"}
                                            << QStringList{"Room Charges (Bed # 1 ), Days=1:1500:0:1500", "Room Charges (Bed # 4 ), Days=2:8000:0:8000"}
                                            << "9500";
    }
    void theLoadShowsTheStaysToTheDay() {
        QFETCH(int, discount);
        QFETCH(bool, moved);
        const QDate admittedOn = Today.addDays(-3);
        const inpatient::SavedAdmission a = *inpatient::saveAdmission(
            wardfixtures::newAdmission("Amina Bibi", admittedOn, wardfixtures::bed(1, 1, 1, 1500, discount)),
            testsupport::saveContext(3, "DESK-B", QDateTime(admittedOn, QTime(8, 0))), conn()).saved();
        if (moved)
            QVERIFY(inpatient::StayStore().changeRoom(a.prNo, a.pid, wardfixtures::bed(2, 1, 4, 4000), {Today.addDays(-2), 1, "DESK-B", 3}).saved());
        const QStringList before = rowsOfTheAdmissionTables();
        auto w = desk().load(a.sno);
        QCOMPARE(rowsOfTheAdmissionTables(), before);
        QTEST(daysShown(w.get()), "days");
        QTEST(roomChargesShown(w.get()), "charges");
        QTEST(shownText(w.get(), "txtBalance"), "balance");
        QTEST(shownText(w.get(), "txtNetBalance"), "balance");
        QTEST(shownText(w.get(), "txtSetBalance"), "balance");
        QTEST(shownText(w.get(), "txtSetReceived"), "balance");
        // The "Patient Account" tab shown counts the same and writes nothing either.
        chargedesk::showTab(w.get(), "Patient Account");
        QTEST(roomChargesShown(w.get()), "charges");
        QCOMPARE(rowsOfTheAdmissionTables(), before);
    }

    // The save writes the stays and their room charges as the screen showed them.
    void theSaveChargesTheRoomToTheDay() {
        const inpatient::SavedAdmission a = admittedDaysAgo("Amina Bibi", 3, 1);
        auto w = desk().load(a.sno);
        chargedesk::showTab(w.get(), "Patient Account");
        QCOMPARE(child<QLineEdit>(w.get(), "txtBalance")->text(), QStringLiteral("4500"));
        const QStringList shown = roomChargesShown(w.get());
        click(w.get(), "cmdSave");
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("Record Saved."));
        QCOMPARE(count("select Dys from Admissions where PRNO = ?", {a.prNo}), 3);
        QCOMPARE(chargedesk::ledgerText("select Details, LOC, Amount, Disc, AmountIn, AmtRec from PAccount where PRNO = ? and LOC = 5", {a.prNo}),
                 QStringList{"Room Charges (Bed # 1 ), Days=3:5:4500:0:4500:0"});
        QCOMPARE(roomChargesStored(a.prNo), shown);
        QCOMPARE(child<QLineEdit>(w.get(), "txtBalance")->text(), QStringLiteral("4500"));
        QCOMPARE(child<frame::FlexGrid>(w.get(), "MsStays")->TextMatrix(1, 11), QStringLiteral("3"));
    }

    // "Save Final Accounts" posts the cash the screen offered, with the room charges it showed,
    // though the load wrote nothing.
    void theSettlementPostsWhatWasShown() {
        const inpatient::SavedAdmission a = admittedDaysAgo("Amina Bibi", 3, 1);
        auto w = desk().load(a.sno);
        chargedesk::showTab(w.get(), "Patient Account");
        const QString offered = shownText(w.get(), "txtSetReceived");
        const QStringList charges = roomChargesShown(w.get());
        QCOMPARE(offered, QStringLiteral("4500"));
        child<QCheckBox>(w.get(), "chkClearance")->click();
        ws->ui.answers << ui::Answer::Yes;
        click(w.get(), "cmdFinalAccounts");
        QCOMPARE(db::Money::fromVariant(conn().scalar("select AmtRec from PAccount where PRNO = ? and Details = 'Cash Received'", {a.prNo})).toString(0),
                 offered);
        QCOMPARE(testsupport::postings("PRNo = ? and AccTID = 107", {a.prNo}, {"DR"}), QStringList{offered + ".00"});
        QCOMPARE(roomChargesStored(a.prNo), charges);
        QCOMPARE(child<QLineEdit>(w.get(), "txtBalance")->text(), QStringLiteral("0"));
        // The settlement's token is the visit's: a later receipt goes under it.
        QCOMPARE(w->visit().receiptToken, value("select RNDT from PAccount where PRNO = ? and Details = 'Cash Received'", {a.prNo}));
    }

    // The balance shown changed before "Save Final Accounts" was pressed: at another desk (a
    // receipt, a move to a dearer bed) or by the day turning. The settlement is refused with
    // the two figures, nothing is written, the account is shown as it now stands, and that is
    // what a second press settles.
    void theSettlementOfAChangedBalanceIsRefused_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("now");
        QTest::newRow("a receipt at another desk") << "receipt" << "3500";
        QTest::newRow("a move at another desk") << "move" << "8500";
        QTest::newRow("the day turned") << "day" << "6000";
    }
    void theSettlementOfAChangedBalanceIsRefused() {
        QFETCH(QString, change);
        QFETCH(QString, now);
        const inpatient::SavedAdmission a = admittedDaysAgo("Amina Bibi", 3, 1);
        auto w = desk().load(a.sno);
        chargedesk::showTab(w.get(), "Patient Account");
        QCOMPARE(shownText(w.get(), "txtSetReceived"), QStringLiteral("4500"));
        child<QCheckBox>(w.get(), "chkClearance")->click();
        {
            db::Connection other(QStringLiteral("desk2"));
            testdb::open(other);
            const frame::SaveContext there = testsupport::saveContext(3, "DESK-B", QDateTime(Today, QTime(12, 0)));
            if (change == "receipt")
                QVERIFY(inpatient::PatientAccountStore(other).saveReceipt({a.prNo, {}, db::Money::fromUnits(1000), {}, 1, {}}, there).saved());
            if (change == "move")
                QVERIFY(inpatient::StayStore(other).changeRoom(a.prNo, a.pid, wardfixtures::bed(2, 1, 4, 4000), {Today, 1, "DESK-B", 3}).saved());
        }
        if (change == "day") ui::Clock::fix(QDateTime(Today.addDays(1), QTime(9, 0)));
        const QStringList before = rowsOfTheAdmissionTables();
        ws->ui.answers << ui::Answer::Yes;
        click(w.get(), "cmdFinalAccounts");
        QVERIFY2(ws->ui.lastMessage().contains("(4500 shown, " + now + " now)"), qPrintable(ws->ui.lastMessage()));
        QCOMPARE(ws->ui.messages.last().title, QStringLiteral("Recovery"));
        QCOMPARE(rowsOfTheAdmissionTables(), before);
        QCOMPARE(shownText(w.get(), "txtSetReceived"), now);

        ws->ui.answers << ui::Answer::Yes;
        if (!child<QCheckBox>(w.get(), "chkClearance")->isChecked()) child<QCheckBox>(w.get(), "chkClearance")->click();
        click(w.get(), "cmdFinalAccounts");
        QCOMPARE(db::Money::fromVariant(conn().scalar("select AmtRec from PAccount where PRNO = ? and Details = 'Cash Received' order by SNO desc",
                                                      {a.prNo}))
                     .toString(0),
                 now);
        QCOMPARE(inpatient::PatientAccountStore().balance(a.prNo), db::Money());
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
        const int firstOrder = w->findChild<reception::LaboratoryView *>("AdmissionLabTab")->orderNumber();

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
