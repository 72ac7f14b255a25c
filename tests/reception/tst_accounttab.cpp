// The registration screen's " Patient Accounts" tab driven by its control names: the ledger
// lines of the visit on screen with their exact sums, following every save, load and refresh,
// shown by the right, and the statement printed from it.
#include <QTest>

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <optional>

#include "frame/core/rights.h"
#include "frame/core/session.h"
#include "frame/ledger/accountids.h"
#include "frame/widgets/flexgrid.h"
#include "platform/db/connection.h"
#include "platform/report/preview.h"
#include "reception/screens/frmPatient.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/workstation.h"

using frame::Right;
using testsupport::child;
using testsupport::click;
using testsupport::type;

namespace {

db::Connection &conn() { return db::mainConnection(); }

const QList<Right> AllReception = {Right::ReceptionView,   Right::ReceptionSave,     Right::ReceptionEdit,
                                   Right::ReceptionDelete, Right::ReceptionReport,   Right::ReceptionDiscount,
                                   Right::ReceptionAccountReports};

// A registration line of 0.10 and a consultant's fee of 0.20: cents that a binary sum loses.
void seedDesk() {
    conn().execute("insert into Departments (DepID, DepName) values (1, 'Medicine')");
    conn().execute("insert into Staff (EmpName, isConsultant, CFee, DepID) values ('Dr Rahim', 1, 0.20, 1)");
    conn().execute("insert into DepReg (EID, DepID) values (1, 1)");
    conn().execute("update AccTitles set DefVal = 0.10 where AccTID = ?", {frame::MedicalServicesAccount});
    conn().execute("insert into Account_Sections (SecID, ActNo) values (1, ?)", {frame::MedicalServicesAccount});
}

// Column k of every data row of the grid.
QStringList column(const frame::FlexGrid *grid, int k) {
    QStringList cells;
    for (int row = 1; row < grid->Rows(); ++row) cells << grid->TextMatrix(row, k);
    return cells;
}

report::PreviewWindow *shownStatement() {
    report::PreviewWindow *w = report::previewWindow(QStringLiteral("rptPAccounts"));
    return w && w->isVisible() ? w : nullptr;
}

}  // namespace

class TestAccountTab : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> ws;

    std::unique_ptr<reception::frmPatient> openPatient(const QList<Right> &rights = AllReception) {
        ws->actAs(7, rights);
        auto screen = std::make_unique<reception::frmPatient>();
        screen->resize(1200, 760);
        screen->show();
        return screen;
    }

    // Registers a visit through the screen; gives its PR number.
    QString registerVisit(reception::frmPatient *w) {
        type(w, "Text3", "Amina Bibi");
        click(w, "CmdSave");
        return conn().scalar("select PRNO from PHistory order by SNO desc limit 1").toString();
    }

    // What the tab shows: the details, the net amounts and the two totals.
    static QString shown(reception::frmPatient *w) {
        const auto *grid = child<frame::FlexGrid>(w, "MSAcc");
        return column(grid, 3).join(u',') + u'|' + column(grid, 6).join(u',') + u'|' +
               child<QLineEdit>(w, "Text26")->text() + u'|' + child<QLineEdit>(w, "Text27")->text();
    }

private slots:
    void init() {
        testdb::fresh();
        ws.emplace("DESK-A");
        seedDesk();
        report::hidePreview(QStringLiteral("rptPAccounts"));
    }
    void cleanup() { ws.reset(); }

    void theGridHasThePartsColumns() {
        auto w = openPatient();
        registerVisit(w.get());
        auto *grid = child<frame::FlexGrid>(w.get(), "MSAcc");
        QStringList headings;
        for (int k = 0; k < grid->Cols(); ++k) headings << grid->TextMatrix(0, k);
        QCOMPARE(headings.mid(1), (QStringList{"SNO", "Dat", "Details", "Amount", "Disc", "Net", "Received"}));
        const QList<int> twips{600, 0, 1200, 3250, 1000, 700, 1000, 1000};
        QCOMPARE(grid->Cols(), int(twips.size()));
        // Widths pass through whole pixels: within one pixel of the twips asked for.
        for (int k = 0; k < grid->Cols(); ++k)
            QVERIFY2(qAbs(grid->ColWidth(k) - twips.at(k)) <= 30, qPrintable(QString("column %1: %2").arg(k).arg(grid->ColWidth(k))));
        QCOMPARE(column(grid, 0), (QStringList{"1", "2"}));
        QCOMPARE(column(grid, 2), (QStringList{"2024-03-05", "2024-03-05"}));
    }

    // The tab follows the ledger of the PR number on screen after each way the lines change.
    void followsTheLedger_data() {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("expected");  // details | nets | Text26 | Text27
        QTest::newRow("a new visit, not saved") << "new" << "||0.00|0.00";
        // Consultation is paid at the desk: each line is received as it is charged.
        QTest::newRow("saved") << "saved" << "Medical Services,Doctor Fee|0.1,0.2|0.30|0.30";
        QTest::newRow("loaded on another screen") << "loaded" << "Medical Services,Doctor Fee|0.1,0.2|0.30|0.30";
        QTest::newRow("another tab's save, then Refresh") << "refreshed"
                                                         << "Medical Services,Doctor Fee,CBC,Receipt|0.1,0.2,0.7,0|1.00|1.25";
        QTest::newRow("cleared for the next visit") << "cleared" << "||0.00|0.00";
        QTest::newRow("deleted") << "deleted" << "||0.00|0.00";
    }
    void followsTheLedger() {
        QFETCH(QString, step);
        QFETCH(QString, expected);
        auto w = openPatient();
        if (step != "new") {
            const QString prNo = registerVisit(w.get());
            if (step == "loaded") {
                const qint64 sno = conn().scalar("select max(SNO) from PHistory").toLongLong();
                w = openPatient();
                QCOMPARE(shown(w.get()), QString("||0.00|0.00"));
                w->LoadRecord(QVariantList{sno});
            } else if (step == "refreshed") {
                // What the laboratory tab and a receipt write for the visit.
                conn().execute("insert into PAccount (PRNO, LOC, ActNo, Details, dat, Amount, Disc, AmountIn, AmtRec, SnID) "
                               "values (?, 3, 120, 'CBC', ?, 0.80, 0.10, 0.70, 0.70, 1), "
                               "(?, 6, 135, 'Receipt', ?, 0, 0, 0, 0.25, 1), "
                               "('202403-00099', 3, 120, 'Another visit', ?, 5, 0, 5, 0, 1)",
                               {prNo, QDate(2024, 3, 5), prNo, QDate(2024, 3, 5), QDate(2024, 3, 5)});
                QCOMPARE(shown(w.get()).section(u'|', 2), QString("0.30|0.30"));
                click(w.get(), "CmdRef");
            } else if (step == "cleared") {
                click(w.get(), "CmdClear");
            } else if (step == "deleted") {
                click(w.get(), "CmdDelete");  // the question's answer is Yes
                QCOMPARE(conn().scalar("select count(*) from PAccount where PRNO = ?", {prNo}).toInt(), 0);
            }
        }
        QCOMPARE(shown(w.get()), expected);
    }

    // Shown with the account-report right; it takes part in the charge entry like the other tabs.
    void rightsAndEntry_data() {
        QTest::addColumn<bool>("accountReports");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("state");  // MSAcc visible, MSAcc enabled, WanButton2 enabled
        QTest::newRow("right, new visit") << true << false << "101";
        QTest::newRow("right, saved visit") << true << true << "111";
        QTest::newRow("no right, saved visit") << false << true << "010";
    }
    void rightsAndEntry() {
        QFETCH(bool, accountReports);
        QFETCH(bool, saved);
        QFETCH(QString, state);
        QList<Right> rights = AllReception;
        if (!accountReports) rights.removeAll(Right::ReceptionAccountReports);
        auto w = openPatient(rights);
        if (saved) registerVisit(w.get());
        child<QTabWidget>(w.get(), "SST")->setCurrentIndex(3);
        auto *grid = child<frame::FlexGrid>(w.get(), "MSAcc");
        QString got;
        for (bool on : {grid->isVisible(), grid->isEnabled(), child<QPushButton>(w.get(), "WanButton2")->isEnabled()})
            got += on ? u'1' : u'0';
        QCOMPARE(got, state);
    }

    void printsTheStatementOfThePrNumberOnScreen() {
        auto w = openPatient();
        click(w.get(), "WanButton2");
        QVERIFY(!shownStatement());  // the number a new visit shows names no visit yet

        const QString prNo = registerVisit(w.get());
        const qint64 pid = conn().scalar("select max(PID) from Patients").toLongLong();
        conn().execute("insert into Beds (BedID, RTID, RoomID, BedRefName, PID) values (3, 1, 1, 'Ward A - Bed 3', ?)", {pid});
        click(w.get(), "WanButton2");
        QVERIFY(shownStatement());
        const report::Document doc = shownStatement()->document();
        QCOMPARE(doc.texts("LbPhNo"), QStringList{prNo});
        QCOMPARE(doc.texts("LbName"), QStringList{"Amina Bibi"});
        QCOMPARE(doc.texts("LbDate"), QStringList{"05-Mar-2024 (09:30:15 AM)"});
        QCOMPARE(doc.texts("Label29"), QStringList{"Ward A - Bed 3"});
        QCOMPARE(doc.texts("Text2"), (QStringList{"Medical Services", "Doctor Fee"}));
        QCOMPARE(doc.texts("Function3"), QStringList{"0.30"});
        QCOMPARE(doc.texts("Label27"), QStringList{"0"});
    }
};

QTEST_MAIN(TestAccountTab)
#include "tst_accounttab.moc"
