// The main window's commands on both backends: for a user's rights, whether each menu entry,
// toolbar button, drop-down entry and launcher button can be used, and what a click on it
// does (opens which screen and how, refuses with which text, or does nothing); log off;
// how a screen opened by name is presented.
#include <QTest>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "frame/shell/commands.h"
#include "frame/shell/frmMD.h"
#include "frame/shell/frmMain.h"
#include "frame/shell/mainwindowcommands.h"
#include "frame/core/modules.h"
#include "frame/widgets/screenopen.h"
#include "frame/core/session.h"
#include "frame/widgets/ticker.h"
#include "platform/report/preview.h"
#include "support/allmodules.h"
#include "support/testdb.h"
#include "support/workstation.h"

using frame::Command;
using frame::Place;

namespace {

// One recorded request to open a screen: the name asked for and the options decoded from its
// arguments. The factories registered by recordScreens append these, and describe turns them into
// the text that the data rows compare with.
struct Opened {
    QString screen;
    frame::OpenOptions options;
};

// Looks the name up in the program's own table of rights, so the rows can spell rights as text. An
// unknown name ends the whole run through qFatal; otherwise a misspelt right in a row would look
// like a user who lacks it, and a refusal test could pass for the wrong reason.
frame::Right rightNamed(const QString &name) {
    for (const frame::RightDef &d : frame::rightTable())
        if (name == QLatin1String(d.name)) return d.right;
    qFatal("unknown right %s", qPrintable(name));
}

// "open:frmLabExtra noFront tab=3", in the words of the menu table's notes.
QString describe(const Opened &o) {
    // Options at their plain setting add no text, so a simple opening reads "open:frmPatient". The
    // order of the parts is fixed by this code (modal, noFront, maximized, tab, shown, hidden,
    // caption), and the expected strings in the data rows must follow it.
    QString out = QStringLiteral("open:") + o.screen;
    if (o.options.modal) out += QStringLiteral(" modal");
    // Opening in front is the unmarked case, so this flag is written when it is off, unlike modal
    // and maximized.
    if (!o.options.front) out += QStringLiteral(" noFront");
    if (o.options.maximized) out += QStringLiteral(" maximized");
    // A negative tab stands for no choice of tab. Tab 0 is a real choice and is written, which is
    // how "open:frmAdd tab=0" differs from a plain "open:frmAdd".
    if (o.options.tab >= 0) out += QStringLiteral(" tab=%1").arg(o.options.tab);
    // Joins tab numbers with commas and no spaces: the list 0, 3, 4 becomes "0,3,4", as in
    // "hidden=0,3,4".
    auto list = [](const QList<int> &tabs) {
        QStringList s;
        for (int t : tabs) s << QString::number(t);
        return s.join(u',');
    };
    if (!o.options.shownTabs.isEmpty()) out += QStringLiteral(" shown=") + list(o.options.shownTabs);
    if (!o.options.hiddenTabs.isEmpty()) out += QStringLiteral(" hidden=") + list(o.options.hiddenTabs);
    if (!o.options.caption.isEmpty()) out += QStringLiteral(" caption=") + o.options.caption;
    return out;
}

}  // namespace

class TestMenus : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> m_ws;
    // Points into m_ws and is not owned. It is valid between init and cleanup, like m_main below.
    testsupport::ScriptedUi *m_ui = nullptr;
    frame::frmMD *m_main = nullptr;
    // Filled by the factories from recordScreens and emptied by init and signIn. A test that runs
    // several commands after one sign-in has to empty it between them.
    QList<Opened> m_opened;

    // Every screen the table opens answers with a record of how it was asked to open.
    void recordScreens() {
        // These three are named here as well as whatever the table lists, because commands can
        // lead to them: the rows expect openings of all three. Being a set, it registers a name
        // once even if the table holds it too.
        QSet<QString> names{QStringLiteral("frmFinance"), QStringLiteral("frmDepartment"), QStringLiteral("frmEmp")};
        for (const Command &c : frame::commandTable())
            if (!c.screen.isEmpty()) names.insert(c.screen);
        // The name is captured by value because the factory runs long after this loop variable is
        // gone.
        for (const QString &name : names)
            frame::Modules::instance().addScreen(name, [this, name](const QVariantList &args) -> QWidget * {
                // The arguments go through the same decoding that presentScreen_data's test checks
                // for a round trip, so the record shows what a real screen would have been asked
                // for.
                m_opened.append({name, frame::OpenOptions::from(args)});
                // No widget is built, so a click leaves a record and no window. The tests that
                // need real windows make their own.
                return nullptr;
            });
    }

    // Signs a user in with exactly these rights. The order matters: the rights are granted first,
    // then the real screens are registered and the launcher is opened for that user, and the
    // recording factories come last. From then on a request for frmMain is expected as a record,
    // which the row "open:frmMain maximized" relies on.
    void signIn(const QStringList &rights) {
        QList<frame::Right> granted;
        for (const QString &r : rights) granted << rightNamed(r);
        m_ws->actAs(7, granted);
        // Registered again at each sign-in, because an earlier recordScreens may have put a
        // recording factory under frmMain, and the launcher opened next must be a real window.
        frame::registerMainWindowScreens();
        QVERIFY(frame::openScreen(QStringLiteral("frmMain")));
        recordScreens();
        // Drops whatever signing in and opening the launcher produced, so that outcome() speaks of
        // the tested click alone.
        m_ui->clear();
        m_opened.clear();
    }

    // Gives null when the launcher is not among the main window's children or is of another type.
    // usable() checks for that; click() relies on usable() having said yes first.
    frame::frmMain *launcher() const { return qobject_cast<frame::frmMain *>(m_main->childScreen(QStringLiteral("frmMain"))); }

    // An entry can be enabled itself and still be out of reach because a menu above it is off, so
    // the whole chain is tested. For mnuDep, the loop checks mnuMaster, then mnuMain, and stops at
    // the command whose parent is empty. A name without an entry in the window counts as not
    // usable.
    bool menuUsable(const QString &name) const {
        QAction *a = m_main->entry(name);
        if (!a) return false;
        bool usable = a->isEnabled() && a->isVisible();
        // Up through the menus that hold it: each must be switched on and shown.
        for (const Command *c = frame::findCommand(name); c && !c->parent.isEmpty(); c = frame::findCommand(c->parent))
            usable = usable && m_main->isMenuEnabled(c->parent) && m_main->isMenuVisible(c->parent);
        return usable;
    }

    // Answers whether a person could reach the control, which is a separate question from whether
    // the click is then allowed. What has to be on or shown depends on the place, so each kind has
    // its own test.
    bool usable(const Command &c) {
        switch (c.place) {
        case Place::MenuEntry:
            return menuUsable(c.name);
        case Place::ToolButton:
        case Place::ToolSeparator: {
            // The bar as a whole is tested too, since log off disables the bar. A separator cannot
            // be clicked, so being visible is enough for it.
            QAction *a = frame::toolbarAction(c.name);
            return m_main->toolBar()->isEnabled() && a && a->isVisible() && (c.isSeparator() || a->isEnabled());
        }
        case Place::ToolMenuEntry: {
            // These entries hang from the menu of button M6, so a hidden M6 puts them out of reach
            // even if they are enabled themselves.
            QAction *pharmacy = frame::toolbarAction(QStringLiteral("M6"));
            QAction *a = frame::toolbarAction(c.name);
            return m_main->toolBar()->isEnabled() && pharmacy && pharmacy->isVisible() && a && a->isEnabled();
        }
        case Place::LauncherButton: {
            // isVisible on a widget is true when its parents are shown as well, so a launcher that
            // is open but hidden makes its buttons count as unreachable.
            auto *button = launcher() ? launcher()->findChild<QToolButton *>(c.name) : nullptr;
            return button && button->isEnabled() && button->isVisible();
        }
        // Other places, such as a menu that holds entries, are not clicked by these tests and
        // count as not usable.
        default:
            return false;
        }
    }

    // A usable control is clicked the way a person would; one that cannot be reached still
    // has its click run, to prove the second gate (the right tested at the click).
    void click(const Command &c, bool reachable) {
        // A disabled QToolButton ignores click(), so going through the control would prove nothing
        // here. Running the command directly passes by the control and reaches the test of the
        // right.
        if (!reachable) {
            frame::runCommand(c);
            return;
        }
        // The last branch serves both toolbar buttons and the entries of the pharmacy drop-down,
        // because toolbarAction finds either by name. The pointers are used unchecked: reachable
        // must come from a usable() that found the control.
        if (c.place == Place::MenuEntry) m_main->entry(c.name)->trigger();
        else if (c.place == Place::LauncherButton) launcher()->findChild<QToolButton *>(c.name)->click();
        else frame::toolbarAction(c.name)->trigger();
    }

    // Puts everything that a click caused into one line, grouped by kind and not by time: screens,
    // messages, addresses, exit, reports. A click that both warns and opens a screen therefore
    // reads "open:...; message:...", whichever came first. Nothing at all gives the word
    // "nothing", so a row can demand silence explicitly.
    QString outcome() {
        QStringList parts;
        for (const Opened &o : m_opened) parts << describe(o);
        for (const testsupport::Shown &m : m_ui->messages) parts << QStringLiteral("message:%1|%2").arg(m.text, m.title);
        for (const QUrl &u : m_ui->openedUrls) parts << QStringLiteral("url:") + u.toString();
        // Written once however many exits were counted.
        if (m_ws->exits) parts << QStringLiteral("exit");
        // Reports do not pass through the screen factories, so they are detected by a visible
        // preview window. A preview that exists but was hidden by cleanup does not count.
        for (const char *layout : {"rptSuppBal", "rptStockExpiry"})
            if (report::PreviewWindow *w = report::previewWindow(QLatin1String(layout)); w && w->isVisible())
                parts << QStringLiteral("report:") + QLatin1String(layout);
        return parts.isEmpty() ? QStringLiteral("nothing") : parts.join(QStringLiteral("; "));
    }

private slots:
    // Runs once, before the first test. recordScreens later puts its own factories over the names
    // it records.
    void initTestCase() { testsupport::registerAllModules(); }

    // Runs before each test function and each data row. The database is renewed before the
    // workstation is built on it, and the two pointers are taken after that, since both refer to
    // the new workstation.
    void init() {
        testdb::fresh();
        m_ws.emplace();
        m_ui = &m_ws->ui;
        m_main = &m_ws->openMainWindow();
        m_opened.clear();
    }
    void cleanup() {
        // Previews are looked up by layout name and not through the workstation, so they are
        // hidden here; one left visible would turn up as "report:..." in the outcome of the next
        // row.
        for (const char *layout : {"rptSuppBal", "rptStockExpiry"}) report::hidePreview(QLatin1String(layout));
        // The pointers are cleared before the workstation they refer to is destroyed.
        m_main = nullptr;
        m_ui = nullptr;
        m_ws.reset();
    }

    // The tree as the window shows it: captions, order, separators and shortcuts, from the table.
    void menuTreeFollowsTheTable() {
        QStringList shown;
        // A std::function because the walk calls itself for submenus, which a plain lambda held in
        // auto cannot do by its own name.
        std::function<void(QMenu *, int)> walk = [&](QMenu *menu, int depth) {
            for (QAction *a : menu->actions()) {
                // Two spaces for each level: an entry directly in a top menu gets two, and mnuDep
                // inside mnuMaster gets four. The expected lines below depend on this.
                const QString indent(depth * 2, u' ');
                if (a->isSeparator()) shown << indent + QStringLiteral("----");
                else if (a->menu()) {
                    // The name is taken from the submenu and the caption from the action that
                    // opens it; for a plain entry both come from the action.
                    shown << indent + a->menu()->objectName() + u'|' + a->text();
                    walk(a->menu(), depth + 1);
                } else
                    shown << indent + a->objectName() + u'|' + a->text() +
                                 (a->shortcut().isEmpty() ? QString() : u'|' + a->shortcut().toString());
            }
        };
        // Top menus are written without an indent, which is how they are told apart from their
        // contents further down.
        for (QAction *top : m_main->menuBar()->actions()) {
            shown << top->menu()->objectName() + u'|' + top->text();
            walk(top->menu(), 1);
        }
        // A few lines a reader can check against the window itself.
        QVERIFY(shown.contains(QStringLiteral("mnuMain|Mian")));
        // Captions are compared to the letter, including trailing spaces and the spelling the
        // window uses. Tidying one of these strings makes the test fail unless the table changes
        // too.
        QVERIFY(shown.contains(QStringLiteral("  mnuMainScreen|Main Screen ")));
        QVERIFY(shown.contains(QStringLiteral("  mnuAttMan|Attendance Mannual")));
        QVERIFY(shown.contains(QStringLiteral("  mnuPrinterQ|Printer Queue|Ctrl+P")));
        QVERIFY(shown.contains(QStringLiteral("  mnuDefPrinter|Change Default Printer|F6")));
        QVERIFY(shown.contains(QStringLiteral("  mnuLabColl|Lab Collection Point ")));
        const QStringList tops{"mnuMain|Mian",       "mnuPatient|Patient",     "mnuStaff|Staff",       "mnuAccounts|Accounts",
                               "mnuLaboratory|Laboratory", "mnuPharmacy|Pharmacy", "mnuReports|Reports", "mnudatabase|Database",
                               "mnuZandrel|Zandrel"};
        QStringList topShown;
        for (const QString &line : shown)
            if (!line.startsWith(u' ')) topShown << line;
        // Compares the whole list, so an extra, missing or moved top menu fails.
        QCOMPARE(topShown, tops);
        // The "Mian" menu in full, separators included.
        const int from = shown.indexOf(QStringLiteral("mnuMain|Mian"));
        const int to = shown.indexOf(QStringLiteral("mnuPatient|Patient"));
        // Cuts out what lies between the two headings, leaving both out. With the headings at 0
        // and 27 this takes 26 lines starting at 1, the number of lines expected below.
        const QStringList mian = shown.mid(from + 1, to - from - 1);
        const QStringList expected{"  mnuMainScreen|Main Screen ",
                                   "  mnuHosp|Hospital Information",
                                   "  mnuMaster|Master Data",
                                   "    mnuDep|Departments",
                                   "    mnuRooms|Rooms",
                                   "    mnuHistory|History Coding",
                                   "    mnuPresc|Prescription Setting",
                                   "  mnuEquip|Equipment Store",
                                   "    mnuEqSections|Sections",
                                   "    mnuEquipment|Equipment",
                                   "    mnuEqPurch|Purchase",
                                   "    mnuEqIssue|Issue",
                                   "    mnuEqWithdrawal|Withdrawal",
                                   "    mnuEqReturn|Return",
                                   "  mnuITSec|IT Section / Account Sessions",
                                   "  mnuTrans|Transport",
                                   "  mnuOptions|Options",
                                   "  mnuAdmin|Management Section",
                                   "  ----",
                                   "  mnuLogin|Change User Login",
                                   "  mnuLogoff|Log Off User",
                                   "  ----",
                                   "  mnuPrinterQ|Printer Queue|Ctrl+P",
                                   "  mnuDefPrinter|Change Default Printer|F6",
                                   "  ----",
                                   "  mnuExit|Exit"};
        QCOMPARE(mian, expected);
        // Every menu entry of the table is in the window exactly once.
        for (const Command *c : frame::commandsAt(Place::MenuEntry))
            QCOMPARE(m_main->findChildren<QAction *>(c->name).size(), 1);
        // Separators stand where the groups change, also inside the stock-issue submenu.
        const int issue = shown.indexOf(QStringLiteral("    mnuIssRet|Issue Return"));
        // value() gives an empty string for an index outside the list, so if the entry were
        // missing (index -1, then -2) this would fail as a mismatch and not crash.
        QCOMPARE(shown.value(issue - 1), QStringLiteral("    ----"));
    }

    // Reads the bar from left to right and writes "|" for a separator, so the grouping of the
    // buttons is checked along with their order.
    void toolbarFollowsTheTable() {
        QStringList buttons;
        for (QAction *a : m_main->toolBar()->actions()) buttons << (a->isSeparator() ? QStringLiteral("|") : a->text());
        QCOMPARE(buttons, (QStringList{"Main", "|", "Patient", "Admission", "Consultant", "Lab", "Pharmacy", "|", "Employee",
                                       "Account", "P.Account", "|", "Add", "Supp.Acc", "|", "Bank", "Reports", "|", "Expiry", "Close"}));
        QStringList dropDown;
        for (QAction *a : frame::toolbarAction(QStringLiteral("M6"))->menu()->actions()) dropDown << a->objectName() + u'|' + a->text();
        QCOMPARE(dropDown.first(), QStringLiteral("S1|Add Particular"));
        QVERIFY(dropDown.contains(QStringLiteral("S3|Purchase ")));
        // The size counts all actions of the menu, separators too if there are some, so adding an
        // entry to the drop-down means changing this number.
        QCOMPARE(dropDown.size(), 15);
    }

    // In each row, reachable is what usable() must say for these rights, and outcome is what the
    // click must produce. The two are stated apart because they can differ both ways: a control
    // can be on and its click refused, or hidden while its command would run.
    void clicks_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<QString>("outcome");

        // Three wordings of refusal, in the "message:text|title" form that outcome() writes. Which
        // one applies depends on the command, so a row also proves that the command refuses with
        // its own text.
        const QString refused = QStringLiteral("message:Permission not granted.|User Rights");
        const QString restricted = QStringLiteral("message:User rights restriction.|Rights");
        const QString section = QStringLiteral("message:Permission not granted to this section|User Rights");
        using L = QStringList;

        // Menus.
        QTest::newRow("menu: reception with its right") << "mnuReceiption" << L{"RightReceptionView"} << true << "open:frmPatient";
        // The admission right is enough to open the Patient menu and reach the entry, but the
        // click asks for the reception right.
        QTest::newRow("menu: reception, Patient opened by admission") << "mnuReceiption" << L{"RightAdmissionView"} << true << refused;
        QTest::newRow("menu: reception, no rights") << "mnuReceiption" << L{} << false << refused;
        QTest::newRow("menu: pharmacy view only, a guarded entry") << "mnuPurchInv" << L{"RightMedicineView"} << true << refused;
        QTest::newRow("menu: pharmacy view only, stock positions") << "nuStockPos" << L{"RightMedicineView"} << true << "open:frmStockReport";
        // This command refuses without a message, so a missing right shows as "nothing". The two
        // rows after it show a silent entry that is on, and the same command with its right.
        QTest::newRow("menu: sehat card management off and silent") << "mnuSehatC" << L{"RightReceptionView"} << false << "nothing";
        QTest::newRow("menu: sehat card report 2 on but silent") << "mnuSCRep2" << L{"RightReceptionView"} << true << "nothing";
        QTest::newRow("menu: sehat card management") << "mnuSehatC" << L{"RightReceptionView", "RightSehatCard"} << true << "open:frmSehatCard";
        QTest::newRow("menu: advance payments refusal R") << "mnuAdvPayment" << L{"RightStaffView"} << true << restricted;
        QTest::newRow("menu: expenses, accounts off") << "mnuExpense" << L{} << false << restricted;
        QTest::newRow("menu: bank accounts") << "mnuBank" << L{"RightAccountsView"} << true << "open:frmBank";
        QTest::newRow("menu: departments modal") << "mnuDep" << L{"RightMasterRecordsView"} << true << "open:frmDepartment modal";
        QTest::newRow("menu: hospital information off") << "mnuHosp" << L{} << false << refused;
        QTest::newRow("menu: management section off, click still tested") << "mnuAdmin" << L{} << false << refused;
        QTest::newRow("menu: management section") << "mnuAdmin" << L{"RightManagementView"} << true << "open:frmAdminVw";
        QTest::newRow("menu: options not in front") << "mnuOptions" << L{"RightOptions"} << true << "open:frmOptions noFront";
        QTest::newRow("menu: CT scan tab 3") << "mnuCTScan" << L{"RightLaboratoryView"} << true << "open:frmLabExtra noFront tab=3";
        QTest::newRow("menu: formula view tab 1") << "mnuFormVw" << L{"RightLabCollectionView", "RightLaboratoryReport"} << true
                                                  << "open:frmDaysFChem tab=1";
        // This entry and the laboratory one below open the same screen with complementary tabs: 1
        // and 2 here, 0 there. Both name the shown and the hidden tabs, so the split is checked
        // from both sides.
        QTest::newRow("menu: patient general reports") << "mnuGenRep" << L{"RightReceptionView", "RightLaboratoryReport"} << true
                                                       << "open:frmLabReport shown=1,2 hidden=0,3,4 caption=OPD Accounts Reports";
        QTest::newRow("menu: laboratory general reports") << "mnuGenReports" << L{"RightLaboratoryView", "RightLaboratoryReport"} << true
                                                          << "open:frmLabReport shown=0 hidden=1,2,3,4";
        // The three recovery rows add one right at a time: without the confirmation right the
        // entry is out of reach, with it tab 0 is shown, and with the level 2 right as well tab 1
        // is shown in its place.
        QTest::newRow("menu: recovery hidden without the right") << "mnuRecConfirm" << L{"RightAccountsView"} << false << "nothing";
        QTest::newRow("menu: recovery level 1") << "mnuRecConfirm" << L{"RightAccountsView", "RightRecoveryConfirmation"} << true
                                                << "open:frmFinance noFront shown=0 hidden=1";
        QTest::newRow("menu: recovery level 2") << "mnuRecConfirm"
                                                << L{"RightAccountsView", "RightRecoveryConfirmation", "RightRecoveryLevel2"} << true
                                                << "open:frmFinance noFront shown=1 hidden=0";
        QTest::newRow("menu: trial balance modal") << "mnuTrialBal" << L{"RightAccountsView", "RightAccountsReport"} << true
                                                   << "open:frmTrialBal modal";
        QTest::newRow("menu: balance sheet") << "mnuBalSheet" << L{"RightAccountsView", "RightAccountsReport"} << true
                                             << "open:rpt_balancesheet";
        QTest::newRow("menu: salary reports not in front") << "mnuSalReport" << L{"RightStaffView", "RightStaffSalaryReports"} << true
                                                           << "open:frmSalaryRep noFront";
        QTest::newRow("menu: staff security tests a staff right") << "mnuStaffSecD" << L{"RightStaffView"} << true << refused;
        QTest::newRow("menu: staff security") << "mnuStaffSecD" << L{"RightStaffView", "RightStaffSalaryPayments"} << true
                                              << "open:frmSecurity";
        // Reachable, yet a click does nothing: the rule for an entry without a command differs
        // from a silent refusal, although the outcome text is the same.
        QTest::newRow("menu: attendance reports has no command") << "mnuBioAttRep" << L{"RightStaffView"} << true << "nothing";
        QTest::newRow("menu: account closing refused") << "mnuAccClosing" << L{"RightAccountsView"} << true << refused;
        QTest::newRow("menu: launcher again") << "mnuMainScreen" << L{} << true << "open:frmMain maximized";
        QTest::newRow("menu: download update refused") << "mnuDExe" << L{} << true << refused;
        QTest::newRow("menu: exit") << "mnuExit" << L{} << true << "exit";

        // Toolbar: shown by a broad right, the click tests a finer one.
        QTest::newRow("tool: patient") << "M3" << L{"RightReceptionView"} << true << "open:frmPatient";
        QTest::newRow("tool: pharmacy shown, sale refused") << "M6" << L{"RightReceptionView"} << true << refused;
        QTest::newRow("tool: pharmacy") << "M6" << L{"RightReceptionView", "RightPharmacySave"} << true << "open:frmInv";
        // The button is shown by the reception right and its command asks for the pharmacy right.
        // With the second alone the button is hidden, but the command, run directly, still opens
        // the screen.
        QTest::newRow("tool: pharmacy hidden without reception") << "M6" << L{"RightPharmacySave"} << false << "open:frmInv";
        QTest::newRow("tool: account shown, save refused") << "M10" << L{"RightAccountsView"} << true << refused;
        // Opening on tab 0 is asked for explicitly, so the text carries "tab=0".
        QTest::newRow("tool: add on tab 0") << "M13" << L{"RightMasterRecordsView", "RightStoreMasterData"} << true << "open:frmAdd tab=0";
        QTest::newRow("tool: reports without report rights") << "M17" << L{"RightOtherView"} << true << refused;
        QTest::newRow("tool: reports with staff report") << "M17" << L{"RightOtherView", "RightStaffReport"} << true << "open:frmReports tab=0";
        QTest::newRow("tool: main") << "M1" << L{} << true << "open:frmMain maximized";
        QTest::newRow("tool: expiry hidden and its click refused") << "E11" << L{} << false << refused;
        QTest::newRow("tool: close") << "M19" << L{} << true << "exit";
        // For separators the visibility is the real test. clicks() does not click them, so their
        // outcome is "nothing" in both the shown and the hidden rows.
        QTest::newRow("tool: separator 8 by medicine") << "TbMainSep8" << L{"RightMedicineView"} << true << "nothing";
        QTest::newRow("tool: separator 8 hidden for staff") << "TbMainSep8" << L{"RightStaffView"} << false << "nothing";
        QTest::newRow("tool: separator 12 by staff") << "TbMainSep12" << L{"RightStaffView"} << true << "nothing";
        QTest::newRow("tool: separator 15 never") << "TbMainSep15" << L{"RightOtherView", "RightStaffView"} << false << "nothing";

        // The pharmacy drop-down.
        QTest::newRow("drop: issue point stock card") << "S21" << L{"RightReceptionView", "RightPharmacySave"} << true
                                                      << "open:frmStockCard2";
        QTest::newRow("drop: purchase return refused") << "S4" << L{"RightReceptionView"} << true << refused;
        QTest::newRow("drop: stock demand") << "S9" << L{"RightReceptionView"} << true << "nothing";

        // Launcher: enabled by a broad right, its click tests a finer one.
        QTest::newRow("launch: reception") << "WanButton1" << L{"RightReceptionView"} << true << "open:frmPatient";
        // The launcher refuses with its own wording here, while the row for the laboratory button
        // shows the general refusal, because that button is on and its click fails on a finer
        // right.
        QTest::newRow("launch: reception off") << "WanButton1" << L{} << false << section;
        QTest::newRow("launch: laboratory on, test edit refused") << "WanButton5" << L{"RightLaboratoryView"} << true << refused;
        QTest::newRow("launch: laboratory") << "WanButton5" << L{"RightLaboratoryView", "RightLaboratoryTestEdit"} << true
                                            << "open:frmTestLabMain";
        QTest::newRow("launch: p. accounts on, accounts refused") << "WanButton11" << L{"RightReceptionView"} << true << refused;
        QTest::newRow("launch: expenses") << "WanButton12" << L{"RightAccountsView"} << true << "open:frmExpenses";
        QTest::newRow("launch: expenses off") << "WanButton12" << L{} << false << restricted;
        QTest::newRow("launch: account sessions off and silent") << "WanButton4" << L{} << false << "nothing";
        QTest::newRow("launch: account sessions") << "WanButton4" << L{"RightSessionsView"} << true << "open:frmSession";
        QTest::newRow("launch: employees behind") << "WanButton10" << L{"RightStaffView"} << true << "open:frmEmp noFront";
        QTest::newRow("launch: stock purchase off") << "WanButton2" << L{"RightMedicineView"} << false << section;
        QTest::newRow("launch: close") << "WanButton9" << L{} << true << "exit";
    }

    // Reachability is measured before the click, since the click may itself change what is on or
    // shown.
    void clicks() {
        QFETCH(QString, command);
        QFETCH(QStringList, rights);
        QFETCH(bool, reachable);
        // This local variable hides the method of the same name, which is why the comparison below
        // calls this->outcome().
        QFETCH(QString, outcome);

        signIn(rights);
        const Command *c = frame::findCommand(command);
        QVERIFY2(c, qPrintable(command));
        QCOMPARE(usable(*c), reachable);
        if (!c->isSeparator()) click(*c, reachable);
        QCOMPARE(this->outcome(), outcome);
        // Both refusal titles, "User Rights" and "Rights", contain this word, so the icon of a
        // refusal is checked without a further column in the rows. Other messages are left alone.
        for (const testsupport::Shown &m : m_ui->messages)
            if (m.title.contains(QLatin1String("Rights"))) QCOMPARE(m.icon, ui::Icon::Critical);
    }

    // Every right-guarded command, for a user without rights: nothing reachable opens a
    // screen, and every click refuses in its command's way.
    void noRightsOpensNothing() {
        // Runs each guarded command directly, without asking whether its control can be reached,
        // so the test covers the check at the click even for entries that are switched off.
        signIn({});
        for (const Command &c : frame::commandTable()) {
            // Commands without a required right are open to this user, and separators and menus
            // have nothing to run.
            if (c.rights.isEmpty() || c.isSeparator() || c.isMenu()) continue;
            // One sign-in serves the whole loop, so the records are emptied before each command;
            // otherwise an earlier refusal would be read as this command's.
            m_ui->clear();
            m_opened.clear();
            frame::runCommand(c);
            QVERIFY2(m_opened.isEmpty(), qPrintable(c.name));
            // A silent command must leave no message; the others must show the text that belongs
            // to their kind of refusal.
            if (c.refusal == frame::RightsRefusal::Silent) QVERIFY2(m_ui->messages.isEmpty(), qPrintable(c.name));
            else QCOMPARE(m_ui->lastMessage(), frame::refusalText(c.refusal));
        }
    }

    void logOffSwitchesEverythingOff() {
        // Starts from a user with every right in the table, so that what is found switched off
        // later was on before and really was changed by the log off.
        QStringList all;
        for (const frame::RightDef &d : frame::rightTable()) all << QLatin1String(d.name);
        signIn(all);
        for (const QString &top : frame::workingTopMenus()) QVERIFY(m_main->isMenuEnabled(top));
        QVERIFY(m_main->toolBar()->isEnabled());
        QVERIFY(launcher()->findChild<QToolButton *>(QStringLiteral("WanButton1"))->isEnabled());
        // Log off closes the active screen; the launcher behind it stays.
        auto *desk = new QWidget;
        desk->setObjectName(QStringLiteral("frmPatient"));
        // Showing this child last makes it the active screen, the one that log off is to close. It
        // carries a screen's name so that childScreen can find it.
        m_main->showChild(desk);

        m_main->entry(QStringLiteral("mnuLogoff"))->trigger();
        // Objects released with deleteLater go when the event loop runs, and the test does not
        // return to it here. Sending the deferred deletions by hand lets the next check see the
        // window without them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!m_main->childScreen(QStringLiteral("frmPatient")));
        QVERIFY(launcher());

        for (const QString &top : frame::workingTopMenus()) QVERIFY2(!m_main->isMenuEnabled(top), qPrintable(top));
        // The maker's menu is the one that stays on, as makerPages also expects before a login.
        QVERIFY(m_main->isMenuEnabled(QStringLiteral("mnuZandrel")));
        QVERIFY(!m_main->toolBar()->isEnabled());
        for (const Command *c : frame::commandsAt(Place::LauncherButton)) {
            auto *button = launcher()->findChild<QToolButton *>(c->name);
            // After log off WanButton9, the button whose click exits the program, must stay
            // enabled, and the other launcher buttons must be off.
            QCOMPARE(button->isEnabled(), c->name == QLatin1String("WanButton9"));
        }
        QVERIFY(!frame::expiryTimer()->isActive());
        QVERIFY(m_main->childScreen(QStringLiteral("frmLogin2")));

        // The next user's login switches the menus by that user's rights alone.
        signIn({QStringLiteral("RightStaffView")});
        // The previous user had every right, so a state carried over would show up here as the
        // Patient menu or button M3 still being available. The checks go in pairs, one control
        // that this right switches on and one that it must leave off, in the menus, on the toolbar
        // and on the launcher.
        QVERIFY(m_main->isMenuEnabled(QStringLiteral("mnuStaff")));
        QVERIFY(!m_main->isMenuEnabled(QStringLiteral("mnuPatient")));
        QVERIFY(!m_main->isMenuEnabled(QStringLiteral("mnuAdmin")));
        QVERIFY(!frame::toolbarAction(QStringLiteral("M3"))->isVisible());
        QVERIFY(frame::toolbarAction(QStringLiteral("M8"))->isVisible());
        QVERIFY(!launcher()->findChild<QToolButton *>(QStringLiteral("WanButton1"))->isEnabled());
        QVERIFY(launcher()->findChild<QToolButton *>(QStringLiteral("WanButton10"))->isEnabled());
    }

    // The setting column is the key written under "maker/" in the ini file; an empty one means
    // that the file must be absent. The commands then either hand the address over to be opened or
    // report that none is set.
    void makerPages_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("web page") << "mnuZanWeb" << "web" << "https://maker.example/" << "url:https://maker.example/";
        QTest::newRow("web page not set") << "mnuZanWeb" << "" << ""
                                          << "message:No web address has been set for this entry.|Welkara Suite";
        QTest::newRow("download page") << "mnuDExe" << "download" << "https://maker.example/update"
                                       << "url:https://maker.example/update";
    }
    void makerPages() {
        QFETCH(QString, command);
        QFETCH(QString, setting);
        QFETCH(QString, address);
        QFETCH(QString, outcome);
        if (!setting.isEmpty()) {
            QDir().mkpath(m_ws->folder() + QStringLiteral("WLK"));
            // Local to this block on purpose: QSettings writes its changes out when it is
            // destroyed, so the file is complete before the entry is used.
            QSettings ini(m_ws->folder() + QStringLiteral("WLK/Maker.ini"), QSettings::IniFormat);
            ini.setValue(QStringLiteral("maker/") + setting, address);
        } else {
            // Makes sure the row without a setting does not read an address left in the folder
            // from before.
            QFile::remove(m_ws->folder() + QStringLiteral("WLK/Maker.ini"));
        }
        // The download entry asks for this right; without it the click is refused, as a row of
        // clicks_data shows.
        signIn({QStringLiteral("RightDownloadUpdate")});
        // The maker's menu works before any login as well.
        m_main->DisableMenus();
        QVERIFY(menuUsable(command));
        // Emits the signal that opening the menu would send, without popping the menu up. The
        // caption of the web entry is checked after it because it carries the address from the
        // settings.
        QMetaObject::invokeMethod(m_main->topMenu(QStringLiteral("mnuZandrel")), "aboutToShow");
        // The caption follows the web address alone. In the download row the file exists but has
        // no web key, so the text ends after "Web Site: ".
        QCOMPARE(m_main->entry(QStringLiteral("mnuZanWeb"))->text(),
                 QStringLiteral("Web Site: ") + (setting == QLatin1String("web") ? address : QString()));
        m_main->entry(command)->trigger();
        QCOMPARE(this->outcome(), outcome);
        QFile::remove(m_ws->folder() + QStringLiteral("WLK/Maker.ini"));
    }

    // The same command has two results depending on the data: with no department stored, the user
    // is sent to the department screen with a message; with one, the employee screen opens.
    void staffRegistration_data() {
        QTest::addColumn<bool>("department");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("no department") << false
                                       << "open:frmDepartment noFront; message:Enter Departments please.|Departments";
        QTest::newRow("a department") << true << "open:frmEmp";
    }
    void staffRegistration() {
        QFETCH(bool, department);
        QFETCH(QString, outcome);
        // Stored before the click, because the command looks at the department table when it runs.
        // The row without a department relies on init having renewed the database.
        if (department) db::mainConnection().execute("insert into Departments (DepID, DepName) values (?, ?)", {1, "Medicine"});
        signIn({QStringLiteral("RightStaffView")});
        m_main->entry(QStringLiteral("mnuStaffReg"))->trigger();
        QCOMPARE(this->outcome(), outcome);
        // Without a message, value(0) gives a default record, whose icon is expected to be None;
        // this avoids a separate branch for the quiet case.
        QCOMPARE(m_ui->messages.value(0).icon, department ? ui::Icon::None : ui::Icon::Critical);
    }

    // The column active says whether the screen must end up as the main window's active child. A
    // tab of -1 asks for no particular tab.
    void presentScreen_data() {
        QTest::addColumn<bool>("modal");
        QTest::addColumn<bool>("front");
        QTest::addColumn<bool>("openAlready");  // shown before, with another screen active since
        QTest::addColumn<bool>("active");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QList<int>>("hidden");
        QTest::newRow("in front on tab 2") << false << true << false << true << 2 << QList<int>{};
        // front being off matters just for a screen that is already open: a new one comes up
        // active all the same, and the next row shows the open one staying behind.
        QTest::newRow("new, not to the front: still opens in front") << false << false << false << true << -1 << QList<int>{};
        QTest::newRow("open, not to the front: left behind") << false << false << true << false << 1 << QList<int>{};
        QTest::newRow("open, to the front") << false << true << true << true << -1 << QList<int>{};
        // With three tabs and 0 and 2 hidden, tab 1 is the one left, and it must also be the
        // current one.
        QTest::newRow("modal with tabs hidden") << true << true << false << true << 1 << QList<int>{0, 2};
    }
    void presentScreen() {
        QFETCH(bool, modal);
        QFETCH(bool, front);
        QFETCH(bool, openAlready);
        QFETCH(bool, active);
        QFETCH(int, tab);
        QFETCH(QList<int>, hidden);
        // The window is shown first because the test is about which child is active, and a second
        // screen is opened so that there is something to be in front of.
        m_main->show();
        auto *other = new QWidget;
        other->setObjectName(QStringLiteral("frmOther"));
        m_main->showChild(other);

        auto *screen = new QWidget;
        screen->setObjectName(QStringLiteral("frmTabbed"));
        // The tab widget is a child of the screen and is not passed to presentScreen, which has to
        // find it from the screen. The tabs get numbered captions and three pages, enough to hide
        // both ends.
        auto *sst = new QTabWidget(screen);
        sst->setObjectName(QStringLiteral("SST"));
        for (int i = 0; i < 3; ++i) sst->addTab(new QWidget, QStringLiteral("Tab %1").arg(i));
        frame::OpenOptions o;
        o.modal = modal;
        o.front = front;
        o.tab = tab;
        o.hiddenTabs = hidden;
        o.caption = QStringLiteral("Caption");
        // Options travel to a screen as a plain argument list. Writing and reading them back must
        // give the same value, or the openings recorded by the other tests would not match what
        // was asked.
        QCOMPARE(frame::OpenOptions::from(o.arguments()), o);
        if (openAlready) {
            // Opened once with default options, then covered by the other screen, so that the call
            // under test meets a screen that is open but not active.
            QCOMPARE(frame::presentScreen(screen, frame::OpenOptions{}), screen);
            m_main->showChild(other);
        }

        // Uses the form that takes the argument list; the second opening further down uses the one
        // that takes the options directly.
        QWidget *shown = frame::presentScreen(screen, o.arguments());
        QCOMPARE(shown, screen);
        QCOMPARE(screen->isModal(), modal);
        // A modal screen stands as a window of its own, while a normal one is embedded in the main
        // window and so is not a window in Qt's sense.
        QCOMPARE(screen->isWindow(), modal);
        QCOMPARE(screen->windowTitle(), QStringLiteral("Caption"));
        // Skipped for a modal screen, which is a separate window and not one of the main window's
        // children.
        if (!modal) QCOMPARE(m_main->activeChild() == screen, active);
        for (int i = 0; i < 3; ++i) QCOMPARE(sst->isTabVisible(i), !hidden.contains(i));
        if (tab >= 0) QCOMPARE(sst->currentIndex(), tab);

        // A second opening shows the same window again.
        auto *again = new QWidget;
        // Same object name, different widget: the screen is recognised by name, so the first
        // widget must come back and not this one.
        again->setObjectName(QStringLiteral("frmTabbed"));
        QCOMPARE(frame::presentScreen(again, o), screen);
        // A modal window left open would block input to the others, so it is closed before the
        // next test.
        if (modal) screen->close();
    }
};

// Supplies main() with an application object and runs the private slots above. The moc file is
// included after it because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(TestMenus)
#include "tst_menus.moc"
