// The printer queue on both backends, against a scripted list of installed printers:
// adding, removing and renumbering, choosing the current printer, F6, the ports rule and the
// names of the PDF printer's files.
#include <QTest>

#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>

#include "frame/printing/frmPrinter.h"
#include "frame/core/modules.h"
#include "frame/shell/frmMD.h"
#include "frame/widgets/screenopen.h"
#include "frame/printing/printerqueue.h"
#include "frame/core/session.h"
#include "platform/print/printers.h"
#include "platform/ui/clock.h"
#include "support/allmodules.h"
#include "support/testdb.h"
#include "support/workstation.h"

// The tests fill DefaultPrinter through queue(), drive the real screen or the queue functions, and
// read the effect in three places: the table, the session's printer settings and madeDefault, the
// scripted desktop's record of its default printer. m_ws holds the scripted workstation and is
// rebuilt for each test.
class TestPrinter : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> m_ws;

    // Values are converted to int and string so that the rows match the literals in the tests,
    // whatever type the database driver returns for a number.
    QList<QVariantList> queueRows(int uid) {
        db::Result r = db::mainConnection().query("select SNO, PrinterName, Def from DefaultPrinter where UID = ? order by SNO", {uid});
        QList<QVariantList> out;
        while (r.next()) out << QVariantList{r.value(0).toInt(), r.value(1).toString(), r.value(2).toInt()};
        return out;
    }

    // current counts from 1 like SNO: queue(7, {"Laser-1", "Thermal-1"}, 2) marks Thermal-1. A
    // value outside the list, such as 0, marks none.
    void queue(int uid, const QStringList &names, int current) {
        for (int i = 0; i < names.size(); ++i)
            db::mainConnection().execute("insert into DefaultPrinter (SNO, PrinterName, Def, UID) values (?, ?, ?, ?)",
                                         {i + 1, names[i], i + 1 == current ? 1 : 0, uid});
    }

    // A failed QVERIFY returns from this helper only; the calling test is marked as failed but
    // goes on.
    static void choose(QListWidget *list, const QString &name) {
        const QList<QListWidgetItem *> found = list->findItems(name, Qt::MatchExactly);
        QVERIFY(!found.isEmpty());
        list->setCurrentItem(found.first());
    }

    // Rows count from 0 and SNO from 1, so row 1 is the printer with SNO 2.
    static void selectRow(QTableWidget *grid, int row) { grid->selectRow(row); }

private slots:
    void initTestCase() { testsupport::registerAllModules(); }

    void init() {
        testdb::fresh();
        m_ws.emplace();
        // The screen lists the printers in this order, and the tests rely on Thermal-1 being
        // installed but lacking a complete ports value.
        m_ws->printers.installed = {"Laser-1", "Thermal-1", "Thermal-2"};
        // Make and model as Qt reads them from CUPS 2.4 queues.
        m_ws->printers.makeAndModel = {{"Laser-1", "HP DesignJet 600 pcl, 1.0"}, {"Thermal-2", "Generic CUPS-PDF Printer (no options)"}};
        m_ws->printers.portValues = {{"Thermal-1", "Generic,cups:Thermal-1"}};  // a port but no further comma
        // User 7 owns the queue under test; rows for user 8 are there to show that they stay
        // untouched.
        frame::session().userId = 7;
    }
    // Called even after a failed test, so the scripted printers and windows don't reach the next
    // one.
    void cleanup() { m_ws.reset(); }

    void splitPorts_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("driver");
        QTest::addColumn<QString>("port");
        // The driver is the text before the first comma and the port what lies between the first
        // and second; the timeouts are ignored.
        QTest::newRow("driver, port and two timeouts") << "winspool,Ne01:,15,45" << "winspool" << "Ne01:";
        // The port counts only when a second comma ends it, so Ne01: is dropped while the driver
        // is kept.
        QTest::newRow("no comma after the port") << "winspool,Ne01:" << "winspool" << "";
        // Without a first comma there is no driver either: the text isn't taken for one.
        QTest::newRow("no comma at all") << "winspool" << "" << "";
        QTest::newRow("empty") << "" << "" << "";
        QTest::newRow("empty driver") << ",LPT1:,15" << "" << "LPT1:";
    }
    void splitPorts() {
        QFETCH(QString, value);
        QFETCH(QString, driver);
        QFETCH(QString, port);
        const frame::PrinterPorts p = frame::SplitPrinterPorts(value);
        QCOMPARE(p.driver, driver);
        QCOMPARE(p.port, port);
    }

    // The values the CUPS system gives real queues (make and model as Qt 6.4 reads them from
    // CUPS 2.4) must split into a driver and a port, or no queue could become the default.
    void cupsQueuesCarryADriverAndAPort_data() {
        QTest::addColumn<QString>("makeAndModel");
        QTest::addColumn<QString>("queue");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("driver");
        QTest::addColumn<QString>("port");
        QTest::newRow("cups-pdf") << "Generic CUPS-PDF Printer (no options)" << "PDF"
                                  << "Generic CUPS-PDF Printer (no options),cups:PDF,15,45" << "Generic CUPS-PDF Printer (no options)"
                                  << "cups:PDF";
        QTest::newRow("raw queue") << "Local Raw Printer" << "RawQueue" << "Local Raw Printer,cups:RawQueue,15,45" << "Local Raw Printer"
                                   << "cups:RawQueue";
        // A comma inside a name would shift the fields, so it becomes a space. The space that
        // followed it stays, which is why two stand before 1.0.
        QTest::newRow("comma in the make and model") << "HP DesignJet 600 pcl, 1.0" << "Laser"
                                                     << "HP DesignJet 600 pcl  1.0,cups:Laser,15,45" << "HP DesignJet 600 pcl  1.0"
                                                     << "cups:Laser";
        // Left as it was, the comma would cut the port to "cups:Ward".
        QTest::newRow("comma in the queue's name") << "Local Raw Printer" << "Ward,3" << "Local Raw Printer,cups:Ward 3,15,45"
                                                   << "Local Raw Printer" << "cups:Ward 3";
        // CUPS fills in for a missing make and model, so the driver isn't empty.
        QTest::newRow("no make and model") << "" << "Receipts" << "CUPS,cups:Receipts,15,45" << "CUPS" << "cups:Receipts";
    }
    void cupsQueuesCarryADriverAndAPort() {
        QFETCH(QString, makeAndModel);
        QFETCH(QString, queue);
        QFETCH(QString, value);
        QCOMPARE(print::CupsSystem::portsValue(makeAndModel, queue), value);
        const frame::PrinterPorts p = frame::SplitPrinterPorts(value);
        QTEST(p.driver, "driver");
        QTEST(p.port, "port");
    }

    void screenIsRegisteredAndListsPrinters() {
        QVERIFY(frame::Modules::instance().hasScreen("frmPrinter"));
        frame::frmPrinter screen;
        QCOMPARE(screen.windowTitle(), QStringLiteral("Printer"));
        auto *list = screen.findChild<QListWidget *>("List1");
        QStringList names;
        for (int i = 0; i < list->count(); ++i) names << list->item(i)->text();
        // The PDF printer isn't in the scripted list; it is expected after the installed ones.
        QCOMPARE(names, (QStringList{"Laser-1", "Thermal-1", "Thermal-2", print::pdfPrinterName()}));
        QCOMPARE(screen.findChild<QPushButton *>("Command4")->text(), QStringLiteral("Add >>"));
        QCOMPARE(screen.findChild<QPushButton *>("Command5")->text(), QStringLiteral("<< Remove"));
        QCOMPARE(screen.findChild<QPushButton *>("Command6")->text(), QStringLiteral("Set Selected as Default"));
    }

    // "Close" unloads the whole screen: no empty window stays behind in the main window, and
    // opening it again shows one.
    void closeLeavesNoPrinterWindow() {
        frame::frmMD &main = m_ws->openMainWindow();
        // Sub-windows without a widget are counted as well, since an emptied frame is just what
        // Close must not leave.
        const auto printerWindows = [&main] {
            int count = 0;
            for (QMdiSubWindow *w : main.mdiArea()->subWindowList())
                if (!w->widget() || w->widget()->objectName() == QLatin1String("frmPrinter")) ++count;
            return count;
        };
        // The second round shows that closing leaves the screen fit to be opened again.
        for (int round = 0; round < 2; ++round) {
            QWidget *screen = frame::openScreen("frmPrinter");
            QVERIFY(screen);
            QCOMPARE(printerWindows(), 1);
            screen->findChild<QPushButton *>("Command7")->click();
            // The sub-window may go only when the event loop runs, so this waits for the count to
            // drop instead of reading it once.
            QTRY_COMPARE(printerWindows(), 0);
        }
    }

    void addRefusesADuplicateButNotForAnotherUser() {
        queue(8, {"Laser-1"}, 1);  // another user's queue
        frame::frmPrinter screen;
        auto *list = screen.findChild<QListWidget *>("List1");
        choose(list, "Thermal-1");
        QTest::mouseClick(screen.findChild<QPushButton *>("Command4"), Qt::LeftButton);
        choose(list, "Laser-1");
        QTest::mouseClick(screen.findChild<QPushButton *>("Command4"), Qt::LeftButton);
        // Adding numbers the printers in order and marks neither as current. Laser-1 is accepted
        // although user 8 has it.
        QCOMPARE(queueRows(7), (QList<QVariantList>{{1, "Thermal-1", 0}, {2, "Laser-1", 0}}));
        QVERIFY(m_ws->ui.messages.isEmpty());
        QCOMPARE(screen.findChild<QTableWidget *>("MSDP")->rowCount(), 2);

        choose(list, "Thermal-1");
        QTest::mouseClick(screen.findChild<QPushButton *>("Command4"), Qt::LeftButton);
        QCOMPARE(m_ws->ui.messages.size(), 1);
        QCOMPARE(m_ws->ui.messages[0].text, QStringLiteral("Selected printer already exist. Cannot add again"));
        QCOMPARE(m_ws->ui.messages[0].title, QStringLiteral("Printer exist"));
        QCOMPARE(m_ws->ui.messages[0].icon, ui::Icon::Critical);
        QCOMPARE(queueRows(7).size(), 2);
    }

    void remove_data() {
        // current is an SNO counted from 1, removeRow a grid row counted from 0.
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("removeRow");
        QTest::addColumn<QList<QVariantList>>("left");
        QTest::addColumn<int>("sessionSno");
        // Row 1 is SNO 2, Thermal-1. Thermal-2 moves from 3 to 2, so the numbers stay without a
        // gap, and Laser-1 remains current.
        QTest::newRow("printer 2 of 3: renumbered") << 1 << 1 << QList<QVariantList>{{1, "Laser-1", 1}, {2, "Thermal-2", 0}} << 1;
        QTest::newRow("the current printer: the first becomes current")
            << 2 << 1 << QList<QVariantList>{{1, "Laser-1", 1}, {2, "Thermal-2", 0}} << 1;
        // Thermal-2 stays current but its number drops from 3 to 2; the session must follow, or it
        // would point past the end of the queue.
        QTest::newRow("current third moves up") << 3 << 0 << QList<QVariantList>{{1, "Thermal-1", 0}, {2, "Thermal-2", 1}} << 2;
    }
    void remove() {
        QFETCH(int, current);
        QFETCH(int, removeRow);
        QFETCH(QList<QVariantList>, left);
        QFETCH(int, sessionSno);
        queue(7, {"Laser-1", "Thermal-1", "Thermal-2"}, current);
        frame::frmPrinter screen;
        auto *grid = screen.findChild<QTableWidget *>("MSDP");
        selectRow(grid, removeRow);
        QTest::mouseClick(screen.findChild<QPushButton *>("Command5"), Qt::LeftButton);
        QCOMPARE(queueRows(7), left);
        QCOMPARE(grid->rowCount(), left.size());
        QCOMPARE(frame::session().settings.printerSno, sessionSno);
        QVERIFY(m_ws->printers.madeDefault.isEmpty());  // removing never changes the desktop's default
    }

    void removingTheLastPrinterEmptiesTheQueue() {
        queue(7, {"Laser-1"}, 1);
        // Filled beforehand so that the test can see the session being cleared; removal must not
        // leave it naming a printer that is gone.
        frame::session().settings.printerSno = 1;
        frame::session().settings.printerName = "Laser-1";
        frame::frmPrinter screen;
        selectRow(screen.findChild<QTableWidget *>("MSDP"), 0);
        QTest::mouseClick(screen.findChild<QPushButton *>("Command5"), Qt::LeftButton);
        QVERIFY(queueRows(7).isEmpty());
        QCOMPARE(frame::session().settings.printerSno, 0);
        QCOMPARE(frame::session().settings.printerName, QString());
    }

    void setAsDefault_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("printer");
        QTest::addColumn<bool>("becomesSystemDefault");
        QTest::newRow("installed printer") << 2 << "Thermal-2" << true;
        QTest::newRow("comma in the make and model") << 0 << "Laser-1" << true;
        QTest::newRow("port without a further comma") << 1 << "Thermal-1" << false;
    }
    void setAsDefault() {
        QFETCH(int, row);
        QFETCH(QString, printer);
        QFETCH(bool, becomesSystemDefault);
        // Laser-1 starts as current, so choosing another must also clear the old mark.
        queue(7, {"Laser-1", "Thermal-1", "Thermal-2"}, 1);
        frame::frmPrinter screen;
        selectRow(screen.findChild<QTableWidget *>("MSDP"), row);
        QTest::mouseClick(screen.findChild<QPushButton *>("Command6"), Qt::LeftButton);
        QList<QVariantList> expected{{1, "Laser-1", 0}, {2, "Thermal-1", 0}, {3, "Thermal-2", 0}};
        expected[row][2] = 1;
        QCOMPARE(queueRows(7), expected);
        QCOMPARE(frame::session().settings.printerSno, row + 1);
        QCOMPARE(frame::session().settings.printerName, printer);
        QCOMPARE(m_ws->printers.madeDefault, becomesSystemDefault ? QStringList{printer} : QStringList{});
        // Thermal-1 is marked in the queue and the session all the same; only the desktop's
        // default is left alone.
        QCOMPARE(print::currentPrinter() == printer, becomesSystemDefault);
    }

    void nextPrinterCyclesThroughTheQueue() {
        queue(7, {"Laser-1", "Thermal-1", "Thermal-2"}, 1);
        queue(8, {"Thermal-2"}, 1);
        frame::session().settings.printerSno = 1;
        // Step 0 moves to Thermal-1, which can't become the desktop's printer, so the one set here
        // must remain current.
        print::setCurrentPrinter("Laser-1");
        const QStringList expected{"Thermal-1", "Thermal-2", "Laser-1", "Thermal-1"};
        const QStringList printsOn{"Laser-1", "Thermal-2", "Laser-1", "Laser-1"};  // Thermal-1 never becomes current
        for (int step = 0; step < expected.size(); ++step) {
            QCOMPARE(frame::NextQueuedPrinter(), expected[step]);
            QCOMPARE(print::currentPrinter(), printsOn[step]);
            // For steps 0 to 3 this gives 2, 3, 1, 2: the number wraps after the third printer.
            QCOMPARE(frame::session().settings.printerSno, (step + 1) % 3 + 1);
            // Each step must clear the old mark as it sets the new one.
            const int defaults = db::mainConnection().scalar("select count(*) from DefaultPrinter where UID = ? and Def = 1", {7}).toInt();
            QCOMPARE(defaults, 1);
        }
        // Thermal-1 has no full ports value: the desktop's default skips it.
        QCOMPARE(m_ws->printers.madeDefault, (QStringList{"Thermal-2", "Laser-1"}));
        QCOMPARE(queueRows(8), (QList<QVariantList>{{1, "Thermal-2", 1}}));  // another user's queue untouched
    }

    void nextPrinterOnAnEmptyQueue() {
        // Only user 8 has a queue, so user 7's is empty and that printer must not be borrowed.
        queue(8, {"Laser-1"}, 1);
        frame::session().settings.printerName = "Laser-1";
        QCOMPARE(frame::NextQueuedPrinter(), QString());
        QCOMPARE(frame::session().settings.printerName, QString());
        QVERIFY(m_ws->printers.madeDefault.isEmpty());
        QCOMPARE(queueRows(8), (QList<QVariantList>{{1, "Laser-1", 1}}));
    }

    void selectPrinterNeedsAnInstalledName() {
        QVERIFY(frame::SelectPrinter("Laser-1"));
        QCOMPARE(print::currentPrinter(), QStringLiteral("Laser-1"));
        QVERIFY(!frame::SelectPrinter("laser-1"));  // exact comparison
        QCOMPARE(print::currentPrinter(), QStringLiteral("Laser-1"));
    }

    // The PDF printer names its files by the clock service's time, never twice the same.
    void pdfFilesAreNamedByTheClock() {
        const QString folder = m_ws->folder() + QStringLiteral("PDF/");
        const QString first = print::pdfFileFor(QStringLiteral("Stock Expiry"));
        QCOMPARE(first, folder + QStringLiteral("Stock Expiry 2024-03-05 09.30.15.pdf"));
        // The file must exist on disk for its name to count as taken; the second call, at the same
        // clock time, then adds (2).
        QFile taken(first);
        QVERIFY(taken.open(QIODevice::WriteOnly));
        taken.close();
        QCOMPARE(print::pdfFileFor(QStringLiteral("Stock Expiry")), folder + QStringLiteral("Stock Expiry 2024-03-05 09.30.15 (2).pdf"));
        // The clock counts in milliseconds, so this is one minute. The new time makes the name
        // free again and no number is added.
        ui::Clock::advance(60 * 1000);
        QCOMPARE(print::pdfFileFor(QStringLiteral("Stock Expiry")), folder + QStringLiteral("Stock Expiry 2024-03-05 09.31.15.pdf"));
    }

    void desktopDefaultRunsWithoutAShell() {
        // The command is a program with a list of arguments. The queue name stays one element, so
        // its spaces and semicolon aren't read as shell syntax.
        QCOMPARE(print::CupsSystem::defaultCommand("Ward 3; rm -rf ~"), (QStringList{"lpoptions", "-d", "Ward 3; rm -rf ~"}));
    }
};

QTEST_MAIN(TestPrinter)
#include "tst_printer.moc"
