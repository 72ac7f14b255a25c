// The launcher on both backends: the global settings its load reads into the session, the
// toolbar's expiry alert and report (the stores' action), the supplier balances report of the
// Accounts menu (the purchasing's action) and F6 through the printer queue.
#include <QTest>

#include <QLabel>
#include <QToolBar>

#include "frame/shell/commands.h"
#include "frame/shell/frmMD.h"
#include "frame/shell/frmMain.h"
#include "frame/core/localfiles.h"
#include "frame/shell/mainwindowcommands.h"
#include "frame/widgets/screenopen.h"
#include "frame/core/session.h"
#include "frame/widgets/ticker.h"
#include "platform/report/preview.h"
#include "platform/ui/clock.h"
#include "support/allmodules.h"
#include "support/testdb.h"
#include "support/workstation.h"

namespace {

const QDate Today(2025, 3, 10);

db::Connection &c() { return db::mainConnection(); }

// "offset:qty:bon": a main-store batch of its own item expiring that many days from today.
void addBatches(const QStringList &batches) {
    c().execute("insert into Company (ID, Name) values (?, ?)", {1, "Getz Pharma"});
    int n = 0;
    for (const QString &b : batches) {
        const QStringList f = b.split(u':');
        const QString code = QStringLiteral("IT%1").arg(++n);
        c().execute("insert into Stock (Code, Name, cmp) values (?, ?, ?)", {code, QStringLiteral("Item %1").arg(n), 1});
        c().execute("insert into BatchExpiry (SNO, Code, Batch, ExpDate, Qty, Bon) values (?, ?, ?, ?, ?, ?)",
                    {1, code, QStringLiteral("B%1").arg(n), Today.addDays(f[0].toInt()), f[1].toInt(), f[2].toInt()});
    }
}

}  // namespace

class TestLauncher : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> m_ws;
    frame::frmMD *m_main = nullptr;

    void grant(const QList<frame::Right> &rights) { m_ws->actAs(7, rights); }

    frame::frmMain *loadLauncher() {
        frame::registerMainWindowScreens();
        return qobject_cast<frame::frmMain *>(frame::openScreen(QStringLiteral("frmMain")));
    }

    // The frame's caption as set; the area adds " - [child caption]" while a child is maximized.
    QString caption() const { return m_main->windowTitle().section(QStringLiteral(" - ["), 0, 0); }

    QAction *expiryButton() const { return frame::toolbarAction(QStringLiteral("E11")); }

private slots:
    void initTestCase() { testsupport::registerAllModules(); }

    void init() {
        testdb::fresh();
        m_ws.emplace(QDateTime(Today, QTime(9, 30)));
        m_main = &m_ws->openMainWindow();
    }
    void cleanup() {
        for (const char *layout : {"rptSuppBal", "rptStockExpiry"}) report::hidePreview(QLatin1String(layout));
        m_main = nullptr;
        m_ws.reset();
    }

    void settingsLoad_data() {
        QTest::addColumn<int>("chk1");
        QTest::addColumn<int>("chk2");
        QTest::addColumn<QStringList>("info");      // "sno:valu" rows written (or added)
        QTest::addColumn<int>("period");            // the current period; -1 keeps the new database's
        QTest::addColumn<QStringList>("printers");  // "uid:sno:name:def"
        QTest::addColumn<int>("reception");         // the open session of desk 1; -1 keeps, 0 none
        QTest::addColumn<int>("admission");
        QTest::addColumn<int>("days");              // -1 keeps the new database's
        QTest::addColumn<QStringList>("batches");   // "offset:qty:bon"
        QTest::addColumn<QString>("hospitalFile");

        QTest::addColumn<bool>("headingPrescription");
        QTest::addColumn<bool>("headingReports");
        QTest::addColumn<int>("expectedPeriod");
        QTest::addColumn<int>("printerSno");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("expectedReception");
        QTest::addColumn<int>("expectedAdmission");
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<int>("expiryDays");
        QTest::addColumn<int>("expiryCount");
        QTest::addColumn<QString>("title");

        QTest::newRow("new database") << 0 << 0 << QStringList{} << -1 << QStringList{} << -1 << -1 << -1 << QStringList{} << QString()
                                      << false << false << 1 << 0 << "Welkara Suite    (Printer :  )" << 1 << 1
                                      << QStringList{"WELKARA SUITE", "(..)", ""} << 90 << 0 << "WELKARA SUITE";
        QTest::newRow("running hospital")
            << 1 << 0 << QStringList{"1:City Hospital", "2:Mall Road", "3:042-111", "0:stale", "-1:older"} << 3
            << QStringList{"7:1:Laser:0", "7:2:Thermal:1", "8:1:Other:1"} << 4 << 0 << 30
            << QStringList{"10:5:0", "40:5:0", "5:0:0", "30:0:2"} << "City Hospital\nMall Road"
            << true << false << 3 << 2 << "Welkara Suite    (Printer : Thermal )" << 4 << 0
            << QStringList{"City Hospital", "Mall Road", "042-111"} << 30 << 2 << "CITY HOSPITAL";
        QTest::newRow("nothing open, batches due today and past") << 0 << 1 << QStringList{} << 0 << QStringList{"8:1:Other:1"} << 0 << 0
                                                                  << 0 << QStringList{"0:1:0", "-30:3:0", "1:4:0"} << QString()
                                                                  << false << true << 0 << 0 << "Welkara Suite    (Printer :  )" << 0
                                                                  << 0 << QStringList{"WELKARA SUITE", "(..)", ""} << 0 << 2
                                                                  << "WELKARA SUITE";
    }

    void settingsLoad() {
        QFETCH(int, chk1);
        QFETCH(int, chk2);
        QFETCH(QStringList, info);
        QFETCH(int, period);
        QFETCH(QStringList, printers);
        QFETCH(int, reception);
        QFETCH(int, admission);
        QFETCH(int, days);
        QFETCH(QStringList, batches);
        QFETCH(QString, hospitalFile);

        c().execute("update Info set CHK = ? where SNO = 1", {chk1});
        c().execute("update Info set CHK = ? where SNO = 2", {chk2});
        for (const QString &row : info) {
            const int sno = row.section(u':', 0, 0).toInt();
            const QString valu = row.section(u':', 1);
            if (c().execute("update Info set Valu = ? where SNO = ?", {valu, sno}) == 0)
                c().execute("insert into Info (SNO, Valu) values (?, ?)", {sno, valu});
        }
        if (period >= 0) {
            c().execute("update AccPeriod set Stat = 0");
            if (period > 0) c().execute("insert into AccPeriod (ACC_PID, Stat) values (?, 1)", {period});
        }
        for (const QString &p : printers) {
            const QStringList f = p.split(u':');
            c().execute("insert into DefaultPrinter (UID, SNO, PrinterName, Def) values (?, ?, ?, ?)",
                        {f[0].toInt(), f[1].toInt(), f[2], f[3].toInt()});
        }
        const int open[] = {reception, admission};
        for (int desk = 1; desk <= 2; ++desk) {
            if (open[desk - 1] < 0) continue;
            c().execute("update AccSessions set Act = 0 where SecID = ?", {desk});
            if (open[desk - 1] > 0) c().execute("insert into AccSessions (SnID, SecID, Act) values (?, ?, 1)", {open[desk - 1], desk});
        }
        if (days >= 0) c().execute("update DefOptions set Valu3 = ? where SNO = 1", {days});
        addBatches(batches);
        if (!hospitalFile.isEmpty()) QVERIFY(frame::writeLocalFile(frame::localfile::HospitalName, hospitalFile.split(u'\n')));

        grant({frame::Right::StoreReport});
        frame::frmMain *launcher = loadLauncher();
        QVERIFY(launcher);

        const frame::Session &s = frame::session();
        QTEST(s.settings.printHeadingPrescription, "headingPrescription");
        QTEST(s.settings.printHeadingReports, "headingReports");
        QTEST(s.settings.accountPeriod, "expectedPeriod");
        QTEST(s.settings.printerSno, "printerSno");
        QTEST(caption(), "caption");
        QTEST(s.settings.receptionSession, "expectedReception");
        QTEST(s.settings.admissionSession, "expectedAdmission");
        QTEST((QStringList{s.settings.headerName, s.settings.headerAddress, s.settings.headerPhone}), "headers");
        QTEST(s.settings.expiryAlertDays, "expiryDays");
        QTEST(s.settings.expiryAlertCount, "expiryCount");
        QTEST(launcher->findChild<QLabel *>(QStringLiteral("Label4"))->text(), "title");
        QVERIFY(launcher->findChild<QLabel *>(QStringLiteral("Label1"))->text().startsWith(QLatin1String("Version : ")));
        QCOMPARE(c().scalar("select count(*) from Info where SNO < 1").toInt(), 0);
        QCOMPARE(expiryButton()->isEnabled(), s.settings.expiryAlertCount > 0);
    }

    // The launcher loaded once keeps its values when shown again by the same login; a new
    // login (another user) loads them again.
    void loadsOncePerLogin() {
        c().execute("insert into DefaultPrinter (UID, SNO, PrinterName, Def) values (7, 1, 'Laser', 1)");
        c().execute("insert into DefaultPrinter (UID, SNO, PrinterName, Def) values (8, 1, 'Thermal', 1)");
        grant({});
        QVERIFY(loadLauncher());
        QCOMPARE(frame::session().settings.printerName, QStringLiteral("Laser"));
        c().execute("update DefaultPrinter set PrinterName = 'Renamed' where UID = 7");
        frame::runCommand(QStringLiteral("mnuMainScreen"));
        QCOMPARE(frame::session().settings.printerName, QStringLiteral("Laser"));

        auto *desk = new QWidget;
        desk->setObjectName(QStringLiteral("frmPatient"));
        m_main->showChild(desk);
        m_main->LogOff();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(m_main->childScreen(QStringLiteral("frmMain")));
        frame::session().userId = 8;
        m_main->EnableMenusByRights();
        QVERIFY(loadLauncher());
        QCOMPARE(frame::session().settings.printerName, QStringLiteral("Thermal"));
        QCOMPARE(caption(), QStringLiteral("Welkara Suite    (Printer : Thermal )"));
    }

    void expiryAlert_data() {
        QTest::addColumn<bool>("storeReport");
        QTest::addColumn<QStringList>("batches");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("image");
        QTest::addColumn<bool>("armed");
        QTest::addColumn<bool>("shownAfterTick");
        QTest::addColumn<bool>("enabledAfterTick");

        QTest::newRow("nothing due") << true << QStringList{"120:5:0", "10:0:0"} << true << false << 23 << false << true << false;
        QTest::newRow("a batch due") << true << QStringList{"120:5:0", "10:5:0"} << true << true << 22 << true << true << true;
        // A hidden button is also a disabled one.
        QTest::newRow("a batch due, no store report right") << false << QStringList{"10:5:0"} << false << false << 22 << true << false
                                                            << false;
    }
    void expiryAlert() {
        QFETCH(bool, storeReport);
        QFETCH(QStringList, batches);
        addBatches(batches);
        if (storeReport) grant({frame::Right::StoreReport});
        else grant({frame::Right::ReceptionView});
        QVERIFY(loadLauncher());

        QTEST(expiryButton()->isVisible(), "shown");
        QTEST(expiryButton()->isEnabled(), "enabled");
        QTEST(frame::expiryButtonImage(), "image");
        QTEST(frame::expiryTimer()->isActive(), "armed");
        QCOMPARE(frame::expiryTimer()->interval(), 2000);

        frame::Timer2_Timer();
        QTEST(expiryButton()->isVisible(), "shownAfterTick");
        QTEST(expiryButton()->isEnabled(), "enabledAfterTick");
        QVERIFY(!frame::expiryTimer()->isActive());
    }

    // The stock card raises the alert days so that a batch falls within them.
    void expiryAlertRestarted() {
        addBatches({"120:5:0"});
        grant({frame::Right::StoreReport});
        QVERIFY(loadLauncher());
        QVERIFY(!expiryButton()->isEnabled());
        c().execute("update DefOptions set Valu3 = 150 where SNO = 1");
        QCOMPARE(frame::RestartExpiryAlert(), 1);
        QVERIFY(frame::expiryTimer()->isActive());
        // Timer2 keeps the clock service's time: nothing before its two seconds are up.
        ui::Clock::advance(1999);
        QVERIFY(frame::expiryTimer()->isActive());
        QVERIFY(!expiryButton()->isEnabled());
        ui::Clock::advance(1);
        QVERIFY(!frame::expiryTimer()->isActive());
        QVERIFY(expiryButton()->isEnabled());
        QCOMPARE(frame::expiryButtonImage(), frame::ExpiryAlertImage);
    }

    void expiryReport() {
        addBatches({"10:5:1", "-3:2:0", "40:9:0", "20:0:0"});
        c().execute("update DefOptions set Valu3 = 30 where SNO = 1");
        grant({frame::Right::StoreReport});
        c().execute("update Info set Valu = 'CITY HOSPITAL' where SNO = 1");
        QVERIFY(loadLauncher());
        QVERIFY(expiryButton()->isEnabled());
        expiryButton()->trigger();

        report::PreviewWindow *preview = report::previewWindow(QStringLiteral("rptStockExpiry"));
        QVERIFY(preview);
        const report::Document &doc = preview->document();
        QCOMPARE(doc.texts("Label14"), QStringList{"Company : All   ( Expiry Upto : Apr-2025)"});
        QCOMPARE(doc.texts("LbSC"), QStringList{"CITY HOSPITAL"});
        QStringList codes = doc.texts("Text2");
        codes.sort();
        QCOMPARE(codes, (QStringList{"IT1", "IT2"}));
        QCOMPARE(doc.texts("Text1"), (QStringList{"Getz Pharma", "Getz Pharma"}));
        QCOMPARE(doc.texts("Function1"), QStringList{"8"});
    }

    void supplierBalances() {
        c().execute("insert into Supplier (SID, Name, Address, ACCTID) values (5, 'Ali Traders', 'Lahore', 104)");
        c().execute("insert into Supplier (SID, Name, Address, ACCTID) values (6, 'Noor Medicos', 'Multan', 104)");
        const QString line = QStringLiteral("insert into AccTransactions (AccTID, PerID, DR, CR) values (?, ?, ?, ?)");
        c().execute(line, {104, 5, 300, 0});
        c().execute(line, {104, 5, 0, 1000});
        c().execute(line, {136, 5, 50, 0});  // another title of the same party: not what is owed
        c().execute(line, {104, 6, 0, 200});
        grant({frame::Right::AccountsView, frame::Right::PharmacySupplierAccounts});
        m_main->entry(QStringLiteral("mnuSuppBal"))->trigger();

        report::PreviewWindow *preview = report::previewWindow(QStringLiteral("rptSuppBal"));
        QVERIFY(preview);
        const report::Document &doc = preview->document();
        QCOMPARE(doc.texts("Label12"), QStringList{"SUPPLIER OUSTANDINGS"});
        QCOMPARE(doc.texts("lblDate"), QStringList{"Reporting Date :    10-Mar-2025"});
        QCOMPARE(doc.texts("Text2"), (QStringList{"Ali Traders", "Noor Medicos"}));
        QCOMPARE(doc.texts("Text4"), (QStringList{"300.00", "0.00"}));
        QCOMPARE(doc.texts("Text5"), (QStringList{"1000.00", "200.00"}));
        QCOMPARE(doc.texts("Text6"), (QStringList{"700.00", "200.00"}));
        QCOMPARE(doc.texts("Function1"), QStringList{"1,200.00"});
        QCOMPARE(doc.texts("Function2"), QStringList{"300.00"});
        QCOMPARE(doc.texts("Function3"), QStringList{"900.00"});
        // Each amount prints under its own heading.
        QCOMPARE(doc.items("Text4").first()->rect.left(), doc.items("Label5").first()->rect.left());
        QCOMPARE(doc.items("Text5").first()->rect.left(), doc.items("Label4").first()->rect.left());
        QCOMPARE(doc.texts("Label5"), QStringList{"Debit"});
    }

    void nextPrinterRenewsTheCaption() {
        const QString add = QStringLiteral("insert into DefaultPrinter (UID, SNO, PrinterName, Def) values (7, ?, ?, ?)");
        c().execute(add, {1, "P1", 1});
        c().execute(add, {2, "P2", 0});
        c().execute(add, {3, "P3", 0});
        grant({});
        QVERIFY(loadLauncher());
        QStringList captions{caption()};
        for (int i = 0; i < 3; ++i) {
            m_main->entry(QStringLiteral("mnuDefPrinter"))->trigger();
            captions << caption();
        }
        QCOMPARE(captions, (QStringList{"Welkara Suite    (Printer : P1 )", "Welkara Suite    (Printer : P2 )",
                                        "Welkara Suite    (Printer : P3 )", "Welkara Suite    (Printer : P1 )"}));
        QCOMPARE(c().scalar("select count(*) from DefaultPrinter where UID = 7 and Def = 1").toInt(), 1);
        QCOMPARE(m_main->entry(QStringLiteral("mnuDefPrinter"))->shortcut(), QKeySequence(Qt::Key_F6));
    }
};

QTEST_MAIN(TestLauncher)
#include "tst_launcher.moc"
