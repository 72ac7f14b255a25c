// The particulars screen driven by control name: each tab's save with its defaults, checks and
// replace question, the deletes with their reference checks, the rights, the copy of the
// companies into the suppliers, and two desks saving the same proposed code.
#include <QTest>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>

#include "frame/core/session.h"
#include "frame/shell/commands.h"
#include "frame/shell/frmMD.h"
#include "frame/widgets/flexgrid.h"
#include "platform/db/connection.h"
#include "purchasing/masterliststore.h"
#include "purchasing/screens/frmAdd.h"
#include "stores/issuestore.h"
#include "support/allmodules.h"
#include "support/deskrace.h"
#include "support/numberboxcases.h"
#include "support/otherdesk.h"
#include "support/savecontext.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/users.h"
#include "support/workstation.h"

using frame::Right;
using testsupport::child;
using testsupport::click;
using testsupport::paste;

namespace {

// Set-up statements and the checks on stored rows go through this main connection. Another desk's
// work uses a connection of its own, handed in by atOtherDesk or raceTwoDesks or opened in the
// case, so that the two sides are separate sessions on one database.
db::Connection &conn() { return db::mainConnection(); }

// The rights open() gives when a case names none. Cases about the rights pass a shorter list, so a
// right added here widens every case that relies on the default.
const QList<Right> everything{Right::StoreMasterData, Right::StoreSave, Right::StoreEdit, Right::StoreDelete, Right::StoreReport};

// A row's columns joined by "|", or "none".
QString stored(const QString &sql) {
    // Just the first row is read. A query that may match several rows therefore needs an order or
    // a count to give a definite answer.
    db::Result r = conn().query(sql);
    // "none" keeps a row that does not exist apart from a row whose columns are empty. A count(*)
    // query returns a row even when nothing matches, so it reads "0" here and not "none".
    if (!r.next()) return QStringLiteral("none");
    QStringList cells;
    // An empty column still takes its place between the bars: name, empty address, contact 00 and
    // short name ABT read as "name||00|ABT". Expected texts must list the columns in the order of
    // the select.
    for (int i = 0; i < r.columnCount(); ++i) cells << r.value(i).toString();
    return cells.join(u'|');
}

// What every case starts from besides the fixed rows: a company, a supplier with a balance and
// a stock unit.
void baseRows() {
    // The codes 3, 7 and 1 are the highest of their tables once these rows are in, so the screen
    // proposes 4, 8 and 2 for company, supplier and stock unit. The supplier's balance of 250 is
    // deliberately not 0: a replace that wrote the row as new would show. Many expected texts and
    // grid positions below rest on these rows.
    conn().execute("insert into Company (ID, Name, Address, Contact, ShtName) values (3, 'Getz Pharma', 'Karachi', '021', 'GTZ')");
    conn().execute("insert into Supplier (SID, Name, Address, Contact, Balance, ACCTID) values (7, 'Getz Traders', 'Old Address', '111', 250, 104)");
    conn().execute("insert into StockUnits (UnID, UnitName) values (1, 'Box')");
}

// "box=text" pairs put into the boxes as pasted (the key filters see typing only).
void fill(QWidget *screen, const QStringList &typed) {
    // The pairs are put in in the order given. Each needs an "=", even to empty a box: "Text21="
    // puts an empty text into Text21.
    for (const QString &pair : typed) {
        // The split is at the first "=" alone, so the text may hold more of them: "cText1=1 or
        // 1=1" puts "1 or 1=1" into cText1.
        const qsizetype eq = pair.indexOf(u'=');
        paste(screen, pair.left(eq), pair.mid(eq + 1));
    }
}

// Each tab's code at stake in the number-box cases: the one it proposes over the base rows, and
// the row stored under it where a case starts with it.
QString heldCode(int tab) { return QStringList{"4", "8", "4", "2"}.at(tab); }
// Runs before the screen is opened, so that the tab's list already holds the row. The codes in the
// statements must stay those of heldCode(), and the names those in the messages of
// aRowDeletedElsewhereIsSaidToBe_data().
void seedHeld(int tab) {
    // Indexed by the tab number: 0 company, 1 supplier, 2 issue point, 3 stock unit. The other
    // lists picked by tab in this file follow the same order.
    const char *seed[] = {"insert into Company (ID, Name, Address, Contact, ShtName) values (4, 'Hilton Pharma', 'Karachi', '021', 'HLT')",
                          "insert into Supplier (SID, Name, Address, Contact, Balance, ACCTID) values (8, 'Hilal Traders', 'Multan', '061', 0, 104)",
                          "insert into IssuePoints (IssID, IssName, Remarks) values (4, 'Ward Store', '...')",
                          "insert into StockUnits (UnID, UnitName) values (2, 'Strip')"};
    conn().execute(seed[tab]);
}

// Whatever is not "No" counts as Yes, an empty word too. saves() therefore calls this only for a
// row that has an answer.
ui::Answer answerOf(const QString &word) { return word == QLatin1String("No") ? ui::Answer::No : ui::Answer::Yes; }

// Clicks the button with the focus on it first, as a person pressing it does: a refusal that
// names no box leaves the focus there.
void press(QWidget *screen, const QString &button) {
    // The focus must be set before the click. saves() expects "cCommand1" as the focused control
    // after a replace question answered No, and that holds only because the button had the focus
    // when it was pressed.
    child<QWidget>(screen, button)->setFocus();
    click(screen, button);
}

// Gives an empty name when no widget has the focus, so that a comparison fails with a readable
// text instead of following a null pointer.
QString focused() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }

}  // namespace

// Each case follows one path: init() builds the database and the workstation, open() gives the
// screen to a user with the rights wanted, the case fills boxes by control name and queues the
// answers to coming questions in m_ws->ui, then presses a button. The outcome is read from three
// places: the messages and questions recorded in m_ws->ui, the boxes and grids of the screen, and
// the stored rows through conn(). The cases at the end call the store directly, without a screen.
class TestMasterLists : public QObject {
    Q_OBJECT

    std::optional<testsupport::Workstation> m_ws;

    // The rights are in force before the screen is constructed, since the buttons are enabled or
    // disabled from opening. The caller owns the screen, and it must go before m_ws does. Cases
    // queue their answers and inputs after this returns, because the record in m_ws->ui is cleared
    // at the end.
    std::unique_ptr<purchasing::frmAdd> open(const QList<Right> &rights = everything) {
        testsupport::seedUser(3, "amina", rights);
        m_ws->actAs(3, rights);
        auto screen = std::make_unique<purchasing::frmAdd>();
        // Shown and active, so that the focus moves as on screen.
        screen->show();
        // Without an active window QApplication::focusWidget() has nothing to report, and the
        // comparisons with focused() would see an empty name.
        QApplication::setActiveWindow(screen.get());
        // Whatever was recorded while the screen opened is dropped, so that an empty message or
        // question list later speaks of the case's own steps.
        m_ws->ui.clear();
        return screen;
    }

    // Choosing the tab that is current already makes QTabWidget send no change signal, so nothing
    // tied to that signal runs. A case that needs the effect of choosing a tab has to come from
    // another one.
    static void showTab(QWidget *screen, int tab) { child<QTabWidget>(screen, "SST")->setCurrentIndex(tab); }

    // A tab as the number-box cases drive it, on its rows up to the code it proposes (`held`).
    // Another desk saves its row as that desk's tab writes a new one.
    testsupport::NumberBoxDesk tabDesk(QWidget *screen, int tab, const QString &held) {
        // The tab number is cast straight to the list, so the enumerators must stand in the order
        // of the tabs. The other casts in this file need the same.
        const purchasing::MasterList list = purchasing::MasterList(tab);
        // The lambdas below outlive this call, as they are returned in the desk, so they capture
        // by value: this one too is copied into them. The screen itself is held by a plain
        // pointer, so the caller has to keep it alive as long as it uses the desk.
        const auto boxOf = [screen, list](purchasing::MasterField field) {
            return child<QLineEdit>(screen, purchasing::MasterListStore::boxName(list, field));
        };
        // The noun goes into the message for a code that names no saved row: for tab 2 it reads
        // "This issue point is not saved, so nothing was deleted."
        const QString noun = QStringList{"company", "supplier", "issue point", "stock unit"}.at(tab);
        // The whole list is read, fixed rows included, and not just the row at stake. The order by
        // the code makes two readings comparable as text.
        const QString rows = QStringList{"select ID, Name from Company order by ID", "select SID, Name from Supplier order by SID",
                                         "select IssID, IssName from IssuePoints order by IssID", "select UnID, UnitName from StockUnits order by UnID"}.at(tab);
        // The desk gives checkNumberBox() and checkGone() one set of actions and expected texts
        // for any tab, so the same sequences run on all four. The pointer to m_ws->ui stays valid
        // until cleanup().
        return {.screen = screen,
                .box = purchasing::MasterListStore::boxName(list, purchasing::MasterField::Code),
                .ui = &m_ws->ui,
                .held = held,
                .load = [screen, tab](const QString &code) {
                    // The grid is searched by the code in column 1 and not by a fixed position,
                    // since the number of rows above it differs from tab to tab.
                    auto *grid = child<frame::FlexGrid>(screen, QStringList{"cMSC", "PMSC", "MSM", "MSSR"}.at(tab));
                    // Row 0 is the heading. Rows() counts it, so the last row of data is Rows() -
                    // 1.
                    int row = 1;
                    while (row < grid->Rows() && grid->TextMatrix(row, 1) != code) ++row;
                    // A failed check returns from this lambda only. The failure is recorded and no
                    // double-click is sent, but the calling code goes on with its next step.
                    QVERIFY(row < grid->Rows());
                    // TextMatrix counts the heading as row 0 while the widget's own cells start
                    // below it, hence the minus one: code 4 found at row 2 is cell row 1.
                    grid->setCurrentCell(row - 1, 1);
                    // The signal is emitted directly in place of a mouse event, so the load does
                    // not depend on where the cell is drawn. The current cell is set first, as a
                    // real double-click would have done.
                    emit grid->cellDoubleClicked(row - 1, 1);
                },
                .remove = [screen] { press(screen, "cCommand2"); },
                .save = [screen, boxOf](const QString &name) {
                    // The code box is left alone here, because how its code came there is what the
                    // number-box cases are about. Typing it would turn a proposed code into one
                    // the user named.
                    paste(boxOf(purchasing::MasterField::Name), name);
                    // Only some tabs have an address box, and the null test skips the others. The
                    // supplier tab refuses an empty address, so without this its save would never
                    // reach the code.
                    if (QLineEdit *address = boxOf(purchasing::MasterField::Address)) paste(address, "Multan");
                    press(screen, "cCommand1");
                },
                .elsewhere = [list](const QString &code, const QString &name) {
                    // The other desk's save must succeed, or the case would go on to test a row
                    // that was never there. The lambda returns true when the store gave no
                    // refusal, and the check is on that value. Write::Insert makes it a new row
                    // under exactly this code, as opposed to Replace over one that exists.
                    QVERIFY(testsupport::atOtherDesk([&](db::Connection &desk) {
                        const purchasing::MasterRecord row{code, name, "BLL", "Quetta", "081", "104"};
                        return !purchasing::MasterListStore(desk).save(list, row, purchasing::MasterListStore::Write::Insert).refusal;
                    }));
                },
                .deleteElsewhere = [list](const QString &code) {
                    // remove() returns a refusal or nothing, so the negation passes when the other
                    // desk did delete the row. The code arrives as the box's text and is turned
                    // into the number the store takes.
                    QVERIFY(!testsupport::atOtherDesk(
                        [&](db::Connection &desk) { return purchasing::MasterListStore(desk).remove(list, code.toLongLong(), frame::Shown::typedAlone()); }));
                },
                .stored = [rows] { return testsupport::textRows({rows, {}}); },
                .typeNumber = [boxOf](const QString &code) { paste(boxOf(purchasing::MasterField::Code), code); },
                .question = QStringList{"Are you sure to delete the company?", "Are you sure to delete the Supplier?",
                                        "Are you sure to delete the IssuePoint?", "Are you sure to delete the Stock Unit?"}.at(tab),
                .deletedSays = "Record Deleted",
                .keptSays = QStringLiteral("This %1 is not saved, so nothing was deleted.").arg(noun),
                .savedSays = "Record Saved "};
    }

private slots:
    // Qt Test runs this before every data row and not just once for each function, so no row sees
    // what another stored. The database comes first, then the workstation, and the base rows last
    // because they need the open connection.
    void init() {
        testdb::fresh();
        m_ws.emplace();
        baseRows();
    }
    // The screens are local to the cases and are gone by now, so nothing still points into the
    // workstation when it is destroyed.
    void cleanup() { m_ws.reset(); }

    // Menu, toolbar and drop-down entries are separate commands that lead to the same screen. Each
    // is a row of its own, so a broken entry is reported by name.
    void theEntriesOpenTheScreens_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("screen");
        QTest::newRow("menu: add particulars") << "mnuAdd" << "frmAdd";
        QTest::newRow("toolbar: add") << "M13" << "frmAdd";
        QTest::newRow("drop-down: add particular") << "S1" << "frmAdd";
        QTest::newRow("menu: generics") << "mnuGeneric" << "frmGeneric";
    }
    void theEntriesOpenTheScreens() {
        QFETCH(QString, command);
        QFETCH(QString, screen);
        // The commands are found through the modules registered, so this has to come before
        // runCommand().
        testsupport::registerAllModules();
        testsupport::seedUser(3, "amina", {Right::MasterRecordsView, Right::MedicineView, Right::StoreMasterData});
        // These are the rights of the second half plus StoreMasterData. That one right is the
        // whole difference, so the refusal below can only come from its absence.
        m_ws->actAs(3, {Right::MasterRecordsView, Right::MedicineView, Right::StoreMasterData});
        frame::runCommand(command);
        // When the screen is not there, the failure prints the last message shown, which usually
        // holds the reason for the refusal.
        QVERIFY2(m_ws->main()->childScreen(screen), qPrintable(m_ws->ui.lastMessage()));

        // Without the master-data right: the standard refusal, nothing opened.
        m_ws->actAs(3, {Right::MasterRecordsView, Right::MedicineView});
        // Clears what the successful opening may have recorded, so that the message compared is
        // from the second run.
        m_ws->ui.clear();
        frame::runCommand(command);
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Permission not granted."));
        QCOMPARE(m_ws->ui.messages.last().title, QStringLiteral("User Rights"));
    }

    // Choosing a tab puts the focus in its name box.
    void aChosenTabFocusesItsName_data() {
        // The stock-unit tab has no row here, as the case starts from it.
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("box");
        QTest::newRow("company") << 0 << "cText2";
        QTest::newRow("supplier") << 1 << "Text8";
        QTest::newRow("issue point") << 2 << "Text11";
    }
    void aChosenTabFocusesItsName() {
        QFETCH(int, tab);
        QFETCH(QString, box);
        auto screen = open();
        showTab(screen.get(), 3);  // from the stock units, so that the company tab is chosen anew
        showTab(screen.get(), tab);
        QCOMPARE(focused(), box);
    }

    // Each row is one press of Save. An empty answer and question mean that no question may
    // appear, and an empty message that nothing may be said. The query reads the row saved, or
    // counts the table where the save is refused.
    void saves_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("focus");  // the box a refusal goes back to; the next button after a save

        // The %1 takes the code by arg(), so one select serves all rows of its kind. The column
        // order fixes the order of the expected text: name, address, contact, short name.
        const QString company = "select Name, Address, Contact, ShtName from Company where ID = %1";
        // The cast gives the balance as a whole number, so that it reads "250" or "0" in the
        // joined text whatever the number format of the column.
        const QString supplier = "select Name, Address, Contact, cast(Balance as integer), ACCTID from Supplier where SID = %1";
        const QString point = "select IssName, Remarks from IssuePoints where IssID = %1";
        // A refused save leaves the count as it was at the start: 1 company, 2 suppliers (the
        // fixed one with code 0 and supplier 7), 3 issue points and 1 stock unit.
        const QString companies = "select count(*) from Company";
        const QString suppliers = "select count(*) from Supplier";

        // Defaults of the optional boxes (the one blank is stored as text compares it: empty).
        QTest::newRow("company: blank address and contact")
            << 0 << QStringList{"cText1=10", "cText2=Abbott ", "Text24=ABT"} << "" << "" << "Record Saved " << "Saved"
            << company.arg(10) << "Abbott||00|ABT" << "cCommand3";
        // The account box is not typed into: its 104 is the value the screen opens with. The
        // contact is stored empty, so the expected text has two bars in a row after the address.
        QTest::newRow("supplier: blank contact, balance 0 on 104")
            << 1 << QStringList{"Text7=8", "Text8=Medi Traders", "Text13=Lahore"} << "" << "" << "Record Saved " << "Saved"
            << supplier.arg(8) << "Medi Traders|Lahore||0|104" << "cCommand3";
        // Empty remarks are stored as three dots. The message title is "Save" on this tab and the
        // stock-unit tab, against "Saved" on the company and supplier tabs.
        QTest::newRow("issue point: blank remarks") << 2 << QStringList{"Text12=4", "Text11=Ward"} << "" << "" << "Record Saved "
                                                    << "Save" << point.arg(4) << "Ward|..." << "cCommand3";
        // Only the stock-unit tab accepts an empty code. Unit 1 is the highest stored, so the new
        // row becomes 2.
        QTest::newRow("stock unit: blank code takes the next") << 3 << QStringList{"Text21=", "Text22=Strip"} << "" << ""
                                                               << "Record Saved " << "Save"
                                                               << "select UnID, UnitName from StockUnits where UnID = 2" << "2|Strip" << "cCommand3";
        // Name and address both hold an apostrophe and must come back character for character,
        // which shows that the text is stored as a value and neither cut at the quote nor doubled.
        QTest::newRow("supplier: an apostrophe in the name")
            << 1 << QStringList{"Text7=9", "Text8=D'Souza & Sons", "Text13=Saddar's Road"} << "" << "" << "Record Saved " << "Saved"
            << supplier.arg(9) << "D'Souza & Sons|Saddar's Road||0|104" << "cCommand3";

        // The checks, first failure first.
        QTest::newRow("company: empty code") << 0 << QStringList{"cText1=", "cText2="} << "" << "" << "Company Code is invalid" << "Code"
                                             << companies << "1" << "cText1";
        // The text begins with a digit but is not a number as a whole, so it is refused and not
        // read as code 1. The name is filled in, so the code is the only thing wrong.
        QTest::newRow("company: code not a number") << 0 << QStringList{"cText1=1 or 1=1", "cText2=X"} << "" << ""
                                                    << "Company Code is invalid" << "Code" << companies << "1" << "cText1";
        // A single blank counts as no name. The code 11 is valid, so the check gets as far as the
        // name.
        QTest::newRow("company: empty name") << 0 << QStringList{"cText1=11", "cText2= "} << "" << "" << "Company name is invalid" << "Name"
                                             << companies << "1" << "cText2";
        // All four boxes are empty and only the first failure is reported: the account comes
        // before the code, the name and the address. The rows after this one fill in one box more
        // each time and so walk down that order.
        QTest::newRow("supplier: account first") << 1 << QStringList{"Text1=", "Text7=", "Text8=", "Text13="} << "" << ""
                                                 << "Account Code is invalid" << "Account" << suppliers << "2" << "Text1";
        // The account box is left at its 104, so the code is the first box to fail although name
        // and address are empty too.
        QTest::newRow("supplier: code") << 1 << QStringList{"Text7=", "Text8=", "Text13="} << "" << "" << "Supplier Code is invalid"
                                        << "Code" << suppliers << "2" << "Text7";
        QTest::newRow("supplier: name") << 1 << QStringList{"Text7=8", "Text8=", "Text13="} << "" << "" << "Supplier name is invalid"
                                        << "Name" << suppliers << "2" << "Text8";
        // A supplier must have an address. The company tab takes an empty one, as the first row of
        // this list shows.
        QTest::newRow("supplier: address") << 1 << QStringList{"Text7=8", "Text8=A", "Text13="} << "" << ""
                                           << "Supplier Address is invalid" << "Address" << suppliers << "2" << "Text13";
        // An empty code is refused here, unlike on the stock-unit tab, and reported before the
        // empty name.
        QTest::newRow("issue point: code") << 2 << QStringList{"Text12=", "Text11="} << "" << "" << "Issue Point ID is invalid" << "ID"
                                           << "select count(*) from IssuePoints" << "3" << "Text12";
        QTest::newRow("issue point: name") << 2 << QStringList{"Text12=4", "Text11="} << "" << "" << "Issue Point name is invalid"
                                           << "Name" << "select count(*) from IssuePoints" << "3" << "Text11";
        // The code is empty as well, but on this tab that means the next one, so the name is the
        // first failure.
        QTest::newRow("stock unit: name") << 3 << QStringList{"Text21=", "Text22="} << "" << "" << "Unit name is invalid" << "Name"
                                          << "select count(*) from StockUnits" << "1" << "Text22";

        // An existing code: only Yes replaces, and a supplier's balance and account stay.
        const QString supplierQuestion = "Supplier exists with the name GETZ TRADERS. Do you want to replace?";
        // All three particulars differ from the stored row, so both outcomes are plain to see:
        // after No none of them may have changed, after Yes all of them must have.
        const QStringList newSupplier{"Text7=7", "Text8=Getz Distribution", "Text13=New Road", "Text14=222"};
        // No gives no message at all and leaves the focus on the Save button. The row compared is
        // the stored one, column by column.
        QTest::newRow("supplier: replace answered No") << 1 << newSupplier << "No" << supplierQuestion << "" << "" << supplier.arg(7)
                                                       << "Getz Traders|Old Address|111|250|104" << "cCommand1";
        // Balance 250 and account 104 are those of the stored row. A row written as new would read
        // 0 here, as the blank-contact row above does.
        QTest::newRow("supplier: replace answered Yes") << 1 << newSupplier << "Yes" << supplierQuestion << "Record Saved " << "Saved"
                                                        << supplier.arg(7) << "Getz Distribution|New Road|222|250|104" << "cCommand3";
        // The company's question gives the stored name in capitals and then the address as stored.
        // The supplier's and the stock unit's give the name alone.
        QTest::newRow("company: replace answered Yes")
            << 0 << QStringList{"cText1=3", "cText2=Getz", "Text24=G", "Text9=Lahore", "Text10=042"} << "Yes"
            << "Company exists with the name GETZ PHARMA Karachi. Do you want to replace?" << "Record Saved " << "Saved" << company.arg(3)
            << "Getz|Lahore|042|G" << "cCommand3";
        QTest::newRow("stock unit: replace answered No") << 3 << QStringList{"Text21=1", "Text22=Carton"} << "No"
                                                         << "Stock Unit exists with the name BOX. Do you want to replace?" << "" << ""
                                                         << "select UnitName from StockUnits where UnID = 1" << "Box" << "cCommand1";
    }
    void saves() {
        QFETCH(int, tab);
        QFETCH(QStringList, typed);
        QFETCH(QString, answer);
        QFETCH(QString, question);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(QString, query);
        QFETCH(QString, row);
        QFETCH(QString, focus);

        // The base rows are in before the screen opens, so the proposals and lists take them into
        // account. The tab is chosen before the boxes are filled, as choosing a tab moves the
        // focus.
        auto screen = open();
        showTab(screen.get(), tab);
        fill(screen.get(), typed);
        m_ws->ui.clear();
        // An answer is queued only where the row expects a question. The recorded question is
        // compared in any case, so an unexpected one fails the row.
        if (!answer.isEmpty()) m_ws->ui.answers << answerOf(answer);
        press(screen.get(), "cCommand1");

        // An empty text stands for "no question", which lets one comparison cover both kinds of
        // row.
        QCOMPARE(m_ws->ui.questions.isEmpty() ? QString() : m_ws->ui.questions.last().text, question);
        if (!question.isEmpty()) QCOMPARE(m_ws->ui.questions.last().icon, ui::Icon::Information);
        QCOMPARE(m_ws->ui.lastMessage(), message);
        // A row answered No has no message, so there is no last one whose title or icon could be
        // read.
        if (!message.isEmpty()) {
            QCOMPARE(m_ws->ui.messages.last().title, title);
            // The success message begins with "Record" and none of the refusals does, so the icon
            // expected follows from the text. A new refusal beginning with that word would be
            // taken for a success here.
            QCOMPARE(m_ws->ui.messages.last().icon, message.startsWith("Record") ? ui::Icon::Information : ui::Icon::Critical);
        }
        QCOMPARE(stored(query), row);
        // Compared last, after the save has done all it does: a refusal puts the focus into the
        // box at fault, a save moves it on to cCommand3.
        QCOMPARE(focused(), focus);
    }

    // An older release stored addresses of any length: the company's or supplier's address of
    // 260 characters is loaded whole, the contact changed and saved over it (Yes to replacing),
    // and the address stays as it was stored.
    void aSaveOfTheContactKeepsALongStoredAddress_data() {
        // The query has two uses in the case: it is turned into the update that stores the long
        // address, and it reads the row back. Its wording must therefore keep to the pattern the
        // case replaces.
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("contact");
        QTest::addColumn<QString>("query");
        QTest::newRow("company") << 0 << "Text10" << "select Address, Contact from Company where ID = 3";
        QTest::newRow("supplier") << 1 << "Text14" << "select Address, Contact from Supplier where SID = 7";
    }
    void aSaveOfTheContactKeepsALongStoredAddress() {
        QFETCH(int, tab);
        QFETCH(QString, contact);
        QFETCH(QString, query);
        // The phrase is 34 characters long, so eight times gives 272, cut to 260. The cut falls
        // inside a word, so the address does not end in a blank that trimming could take away.
        const QString address = QString("Plot 12, Korangi Industrial Area, ").repeated(8).left(260);
        // Turns the select into an update by text: "select Address, Contact from Company where ID
        // = 3" becomes "update Company set Address = ? where ID = 3". It works on a copy, as
        // replace() changes the string it is called on and the query is needed again below.
        conn().execute(QString(query).replace("select Address, Contact from", "update").replace(" where", " set Address = ? where"), {address});
        auto screen = open();
        showTab(screen.get(), tab);
        const QString code = QStringList{"3", "7"}.at(tab);
        // The row is loaded through the grid and not typed, so that the address box gets its text
        // from the stored row.
        tabDesk(screen.get(), tab, code).load(code);
        QLineEdit *addressBox = child<QLineEdit>(screen.get(), purchasing::MasterListStore::boxName(purchasing::MasterList(tab), purchasing::MasterField::Address));
        // A QLineEdit with a shorter maximum length would cut the text at this point, and the save
        // would then store the shortened address. The check separates that from a fault in the
        // save itself.
        QCOMPARE(addressBox->text(), address);
        paste(screen.get(), contact, "0300-1234567");
        // The code is that of a stored row, so the save asks before replacing it.
        m_ws->ui.answers << ui::Answer::Yes;
        press(screen.get(), "cCommand1");
        QCOMPARE(m_ws->ui.lastMessage(), QString("Record Saved "));
        // Address and contact in one comparison: the contact is the new one and all 260 characters
        // of the address are still there.
        QCOMPARE(stored(query), address + QStringLiteral("|0300-1234567"));
    }

    void savedStockUnitShowsItsNumberAndTheList() {
        auto screen = open();
        showTab(screen.get(), 3);
        // The code is left empty, so the number can only come from the save. It has to be put back
        // into the box for the user to see.
        fill(screen.get(), {"Text21=", "Text22=Strip"});
        click(screen.get(), "cCommand1");
        QCOMPARE(child<QLineEdit>(screen.get(), "Text21")->text(), QStringLiteral("2"));
        auto *grid = child<frame::FlexGrid>(screen.get(), "MSSR");
        // Three rows are the heading, unit 1 from the base rows and the new unit 2. The new name
        // is looked up at row 2, column 2.
        QCOMPARE(grid->Rows(), 3);
        QCOMPARE(grid->TextMatrix(2, 2), QStringLiteral("Strip"));
    }

    // A row has either a refusal or a question, never both: the references are checked before the
    // user is asked. The reference statement runs before the screen opens.
    void deletes_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("reference");  // a statement that makes the row used
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("remaining");  // counts the row afterwards

        // A single item naming the company in its cmp column is enough to keep it, with no
        // purchase or account line present.
        QTest::newRow("company with only items") << 0 << "3" << "insert into Stock (Code, Name, cmp) values ('A1', 'Amoxil', 3)"
                                                 << "There are some records attached to the company. Can not delete" << ""
                                                 << "select count(*) from Company where ID = 3";
        // The same item under company 4 does not hold company 3, so the check goes by the item's
        // company and not by whether there are items at all.
        QTest::newRow("company without items") << 0 << "3" << "insert into Stock (Code, Name, cmp) values ('A1', 'Amoxil', 4)" << ""
                                               << "Are you sure to delete the company?" << "select count(*) from Company where ID = 3";
        // One line on the supplier's own account 104 is enough, whatever its amount or side.
        QTest::newRow("supplier with one journal line on 104")
            << 1 << "7" << "insert into AccTransactions (AccTID, PerID, DR, CR) values (104, 7, 0, 10)"
            << "There are some account records attached to the Supplier. Can not delete" << ""
            << "select count(*) from Supplier where SID = 7";
        // The line names person 7, but on account 107 and without a LOC. A person number on
        // another account is not by itself a reference to the supplier.
        QTest::newRow("supplier with a line on another account only")
            << 1 << "7" << "insert into AccTransactions (AccTID, PerID, DR, CR) values (107, 7, 10, 0)" << ""
            << "Are you sure to delete the Supplier?" << "select count(*) from Supplier where SID = 7";
        // The purchase header alone counts, with no account line behind it.
        QTest::newRow("supplier with a purchase") << 1 << "7" << "insert into PurchM (RNDT, SID) values ('T1', 7)"
                                                  << "There are some account records attached to the Supplier. Can not delete" << ""
                                                  << "select count(*) from Supplier where SID = 7";
        // A voucher of two "Against Entry" lines (an expense debited, cash credited) names him on
        // both, neither on the payable title.
        QTest::newRow("supplier named by his voucher's against lines only")
            << 1 << "7"
            << "insert into AccTransactions (AccTID, PerID, RSNO, LOC, DR, CR) values (138, 7, 7, 9, 10, 0), (107, 7, 7, 9, 0, 10)"
            << "There are some account records attached to the Supplier. Can not delete" << ""
            << "select count(*) from Supplier where SID = 7";
        // The same account and person as in the row that may be deleted, but with LOC 10 set. The
        // kind of entry makes the line a reference here, not the account.
        QTest::newRow("supplier named by a purchase-return line off the payable title")
            << 1 << "7" << "insert into AccTransactions (AccTID, PerID, LOC, DR, CR) values (107, 7, 10, 10, 0)"
            << "There are some account records attached to the Supplier. Can not delete" << ""
            << "select count(*) from Supplier where SID = 7";
        // Consumption, issue return and stock held are three separate tables. Each gets a row with
        // nothing in the other two, so that a check left out for one of them shows.
        QTest::newRow("point named by a consumption") << 2 << "2" << "insert into ConsM (CsDate, IssID, UID) values ('2024-05-06', 2, 1)"
                                                      << "There are some records attached to the IssuePoint. Can not delete" << ""
                                                      << "select count(*) from IssuePoints where IssID = 2";
        QTest::newRow("point named by an issue return") << 2 << "2" << "insert into IssRM (IRDate, IssID, UID) values ('2024-05-06', 2, 1)"
                                                        << "There are some records attached to the IssuePoint. Can not delete" << ""
                                                        << "select count(*) from IssuePoints where IssID = 2";
        QTest::newRow("point with stock") << 2 << "2" << "insert into StockIssued (IssID, Code, Name) values (2, 'A1', 'Amoxil')"
                                          << "There are some records attached to the IssuePoint. Can not delete" << ""
                                          << "select count(*) from IssuePoints where IssID = 2";
        // With an empty reference the case runs no statement, and the point stands as the fixed
        // rows left it.
        QTest::newRow("point unused") << 2 << "2" << "" << "" << "Are you sure to delete the IssuePoint?"
                                      << "select count(*) from IssuePoints where IssID = 2";
        // A unit can be named by an item and by the stock held at a point. This row covers the
        // first, the next one the second.
        QTest::newRow("unit used by an item") << 3 << "1" << "insert into Stock (Code, Name, cmp, UnID) values ('A1', 'Amoxil', 4, 1)"
                                              << "There are some records attached to the Stock Unit. Can not delete" << ""
                                              << "select count(*) from StockUnits where UnID = 1";
        QTest::newRow("unit used at a point") << 3 << "1"
                                              << "insert into StockIssued (IssID, Code, Name, UnID) values (1, 'A1', 'Amoxil', 1)"
                                              << "There are some records attached to the Stock Unit. Can not delete" << ""
                                              << "select count(*) from StockUnits where UnID = 1";
        QTest::newRow("unit unused") << 3 << "1" << "" << "" << "Are you sure to delete the Stock Unit?"
                                     << "select count(*) from StockUnits where UnID = 1";
    }
    void deletes() {
        QFETCH(int, tab);
        QFETCH(QString, code);
        QFETCH(QString, reference);
        QFETCH(QString, refusal);
        QFETCH(QString, question);
        QFETCH(QString, remaining);
        if (!reference.isEmpty()) conn().execute(reference);

        auto screen = open();
        showTab(screen.get(), tab);
        // The box doubles as the expected focus after a refusal, since that goes back to the code.
        const QString box = QStringList{"cText1", "Text7", "Text12", "Text21"}.at(tab);
        // The code is put in as typed text, so it names the stored row without any row being
        // loaded from the list.
        paste(screen.get(), box, code);

        if (!refusal.isEmpty()) {
            press(screen.get(), "cCommand2");
            // The refusal must come first. Asking and then refusing would have the user confirm
            // something that cannot be done.
            QVERIFY(m_ws->ui.questions.isEmpty());
            QCOMPARE(focused(), box);
            QCOMPARE(m_ws->ui.lastMessage(), refusal);
            QCOMPARE(m_ws->ui.messages.last().title, QStringLiteral("Delete"));
            QCOMPARE(m_ws->ui.messages.last().icon, ui::Icon::Critical);
            QCOMPARE(conn().scalar(remaining).toInt(), 1);
            return;
        }
        // No keeps the row; Yes deletes it.
        m_ws->ui.answers << ui::Answer::No;
        // The code box still holds the code after No, so the second press below works on the same
        // row without filling it again.
        click(screen.get(), "cCommand2");
        QCOMPARE(m_ws->ui.questions.last().text, question);
        QCOMPARE(m_ws->ui.questions.last().icon, ui::Icon::Warning);
        // The row is counted after the No and again after the Yes. Counting only at the end would
        // not notice a delete that ignored the answer.
        QCOMPARE(conn().scalar(remaining).toInt(), 1);
        m_ws->ui.answers << ui::Answer::Yes;
        click(screen.get(), "cCommand2");
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Record Deleted"));
        QCOMPARE(conn().scalar(remaining).toInt(), 0);
    }

    void aFailingCheckBlocksTheDelete() {
        // Unit 1 is not used by anything, so a check that works would lead to the question. That
        // makes the absence of the question below a result of the failure alone.
        auto screen = open();
        showTab(screen.get(), 3);
        paste(screen.get(), "Text21", "1");
        // The second check cannot run: it must not read as "nothing uses the unit".
        conn().executeDirect("alter table StockIssued rename column UnID to UnIDx");
        // The first check, on the items, passes, and the renamed column makes the one on the
        // points' stock fail. The delete has to stop there with an error.
        click(screen.get(), "cCommand2");
        QCOMPARE(m_ws->ui.messages.last().title, QStringLiteral("Error"));
        QVERIFY(m_ws->ui.questions.isEmpty());
        QCOMPARE(conn().scalar("select count(*) from StockUnits where UnID = 1").toInt(), 1);
    }

    void aDoubleClickNeedsTheEditRight_data() {
        QTest::addColumn<bool>("mayEdit");
        QTest::newRow("with the edit right") << true;
        QTest::newRow("without it") << false;
    }
    void aDoubleClickNeedsTheEditRight() {
        QFETCH(bool, mayEdit);
        // The shorter list still has the master-data and save rights, so the screen opens normally
        // and only the double-click is affected.
        auto screen = open(mayEdit ? everything : QList<Right>{Right::StoreMasterData, Right::StoreSave});
        showTab(screen.get(), 1);
        auto *grid = child<frame::FlexGrid>(screen.get(), "PMSC");
        // Row 1 is the fixed supplier with code 0, so supplier 7 stands at row 2, which is cell
        // row 1 of the widget. The check guards that position before the double-click relies on
        // it.
        QCOMPARE(grid->TextMatrix(2, 2), QStringLiteral("Getz Traders"));
        grid->setCurrentCell(1, 2);
        emit grid->cellDoubleClicked(1, 2);
        // Without the right the double-click changes nothing: the code box keeps the 8 proposed at
        // opening and the address stays empty.
        QCOMPARE(child<QLineEdit>(screen.get(), "Text7")->text(), mayEdit ? QStringLiteral("7") : QStringLiteral("8"));
        QCOMPARE(child<QLineEdit>(screen.get(), "Text13")->text(), mayEdit ? QStringLiteral("Old Address") : QString());
    }

    void theButtonsFollowTheRightsFromOpening() {
        // Save is allowed while delete and print are not. The second screen below has it the other
        // way round, so each button is seen both enabled and disabled.
        auto screen = open({Right::StoreMasterData, Right::StoreSave});
        QVERIFY(child<QPushButton>(screen.get(), "cCommand1")->isEnabled());
        QVERIFY(!child<QPushButton>(screen.get(), "cCommand2")->isEnabled());
        QVERIFY(!child<QPushButton>(screen.get(), "Command13")->isEnabled());
        // The new screen is built before the assignment destroys the first, so for a moment both
        // exist. Only the new one is looked at from here on.
        screen = open({Right::StoreMasterData, Right::StoreDelete, Right::StoreReport});
        QVERIFY(!child<QPushButton>(screen.get(), "cCommand1")->isEnabled());
        QVERIFY(child<QPushButton>(screen.get(), "cCommand2")->isEnabled());
        QVERIFY(child<QPushButton>(screen.get(), "Command13")->isEnabled());
    }

    void openingProposesTheNextCodes() {
        auto screen = open();
        // Each proposal is the highest stored code plus one: company 3, supplier 7, issue point 3
        // and unit 1 give 4, 8, 4 and 2. All four tabs are filled at opening, not just the one on
        // top.
        QCOMPARE(child<QLineEdit>(screen.get(), "cText1")->text(), QStringLiteral("4"));
        QCOMPARE(child<QLineEdit>(screen.get(), "Text7")->text(), QStringLiteral("8"));
        QCOMPARE(child<QLineEdit>(screen.get(), "Text12")->text(), QStringLiteral("4"));
        QCOMPARE(child<QLineEdit>(screen.get(), "Text21")->text(), QStringLiteral("2"));
        QCOMPARE(child<QLineEdit>(screen.get(), "Text1")->text(), QStringLiteral("104"));
        click(screen.get(), "cCommand3");
        // Clear brings the account back to 104 and does not empty it with the other boxes. An
        // empty account would make the next supplier save fail its first check.
        QCOMPARE(child<QLineEdit>(screen.get(), "Text1")->text(), QStringLiteral("104"));
        QCOMPARE(child<QLineEdit>(screen.get(), "cText2")->text(), QString());
    }

    void theSearchesMatchTheStartOfTheNameLiterally() {
        // The two names differ in the character after "50". Were the percent sign taken as a
        // wildcard, "50%" would find both.
        conn().execute("insert into Supplier (SID, Name, Address) values (8, '50% Traders', 'X'), (9, '500 Traders', 'Y')");
        auto screen = open();
        showTab(screen.get(), 1);
        // Setting the text is enough to run the search. No button is pressed.
        child<QLineEdit>(screen.get(), "Text3")->setText("50%");
        auto *grid = child<frame::FlexGrid>(screen.get(), "PMSC");
        // Two rows are the heading and the one match.
        QCOMPARE(grid->Rows(), 2);
        QCOMPARE(grid->TextMatrix(1, 2), QStringLiteral("50% Traders"));
        // The lower-case text finds the one company, whose name begins with a capital, so the
        // search takes no notice of case.
        child<QLineEdit>(screen.get(), "cText4")->setText("getz");
        QCOMPARE(child<frame::FlexGrid>(screen.get(), "cMSC")->Rows(), 2);
    }

    void printOnTheStockUnitsTabIsNotAvailable() {
        auto screen = open();
        showTab(screen.get(), 3);
        // The default rights include the report right, so the button is enabled and the message is
        // about the tab, not about permission.
        click(screen.get(), "Command13");
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Sorry, Print is not available."));
        QCOMPARE(m_ws->ui.messages.last().title, QStringLiteral("Report"));
    }

    void theShiftNeedsItsCode_data() {
        // An empty optional stands for a cancelled input box, which is not the same as an empty
        // text confirmed.
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::newRow("cancelled") << std::optional<QString>();
        QTest::newRow("the default text") << std::optional<QString>("000");
        // The entry must match exactly. "978" is accepted in the next case, and with a blank after
        // it is not.
        QTest::newRow("the code with a blank") << std::optional<QString>("978 ");
    }
    void theShiftNeedsItsCode() {
        QFETCH(std::optional<QString>, answer);
        // The shift would make the general supplier with code 0 anew. With that row taken out
        // beforehand, a shift that ran would add it and the copied company to the count, which
        // must stay at 1.
        conn().execute("delete from Supplier where SID = 0");
        auto screen = open();
        m_ws->ui.inputs << answer;
        click(screen.get(), "Command3");
        QCOMPARE(conn().scalar("select count(*) from Supplier").toInt(), 1);
        // A wrong or cancelled code is passed over in silence: no refusal and no success message.
        QVERIFY(m_ws->ui.messages.isEmpty());
    }

    void theShiftCopiesEachCompanyOnce() {
        // Removes the row the shift has to create, so that its name, address and contact below are
        // seen to come from the shift.
        conn().execute("delete from Supplier where SID = 0");
        // Company 4 has supplier 7's name in small letters, so the comparison of names must ignore
        // case. The companies are stored out of code order to show that the shift goes by the
        // code.
        conn().execute("insert into Company (ID, Name, Address, Contact) values (5, 'Abbott', 'Lahore', '042'), (4, 'getz traders', 'X', 'Y')");
        auto screen = open();
        // The second run finds every company among the suppliers already. It reports success again
        // but must add nothing, which the counts after the loop show.
        for (int run = 0; run < 2; ++run) {
            m_ws->ui.inputs << std::optional<QString>("978");
            click(screen.get(), "Command3");
            QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Record shifted."));
            QCOMPARE(m_ws->ui.messages.last().title, QStringLiteral("Shifting"));
        }
        // Company 3 then 5 after the highest code 7; company 4's name is already a supplier's.
        QCOMPARE(stored("select SID, Name, Address, Contact, cast(Balance as integer), ACCTID from Supplier where SID = 8"),
                 QStringLiteral("8|Getz Pharma|Karachi|021|0|104"));
        // Company 4 is skipped and uses up no code, so company 5 gets 9 and not 10.
        QCOMPARE(stored("select SID, Name, ACCTID from Supplier where SID = 9"), QStringLiteral("9|Abbott|104"));
        QCOMPARE(stored("select Name, Address, Contact, ACCTID from Supplier where SID = 0"), QStringLiteral("General|Local|000|104"));
        // Suppliers 0, 7, 8 and 9. The grid has five rows with its heading, so the list was read
        // again after the shift.
        QCOMPARE(conn().scalar("select count(*) from Supplier").toInt(), 4);
        QCOMPARE(child<frame::FlexGrid>(screen.get(), "PMSC")->Rows(), 5);
    }

    void theShiftCodeIsAWorkstationSetting() {
        // The setting is written to the ini file in the workstation's own folder before the screen
        // opens, and sync() puts it on disk at once instead of at some later moment.
        QSettings settings(m_ws->folder() + "WLK/Admin.ini", QSettings::IniFormat);
        settings.setValue("admin/companyShiftCode", "4711");
        settings.sync();
        auto screen = open();
        m_ws->ui.inputs << std::optional<QString>("978");
        click(screen.get(), "Command3");
        // With a code set, 978 no longer works: the count stays at supplier 0 and supplier 7.
        QCOMPARE(conn().scalar("select count(*) from Supplier").toInt(), 2);
        m_ws->ui.inputs << std::optional<QString>("4711");
        click(screen.get(), "Command3");
        // Company 3 is the one row added. The general supplier is there already and is not made
        // twice.
        QCOMPARE(conn().scalar("select count(*) from Supplier").toInt(), 3);
    }

    // A row shown by a double-click that another desk changed or deleted (as its own save and
    // delete write it) before this desk's save: refused, naming the row and what differs,
    // nothing written; the tab shows the row as stored, or a new entry when it is gone.
    void aRowChangedOrDeletedMeanwhileIsRefused_data() {
        // The grid row counts the heading as 0. Supplier 7 and issue point 2 stand at row 2 behind
        // one fixed row, company 3 and unit 1 at row 1.
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("gridRow");
        QTest::addColumn<QString>("elsewhere");  // "delete", or "box=text" saved at the other desk
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QStringList>("shown");  // "box=text" afterwards

        // The contact typed here is 999 in the rows that use this query, and the stored one must
        // still read 111 or the row be gone.
        const QString supplier = "select Name, Address, Contact from Supplier where SID = 7";
        QTest::newRow("supplier's address changed")
            << 1 << 2 << "address=New Road" << QStringList{"Text14=999"}
            << "Supplier 7 Getz Traders was changed at another desk since it was shown (Address). It is shown as stored now: repeat the changes."
            << supplier << "Getz Traders|New Road|111" << QStringList{"Text7=7", "Text13=New Road", "Text14=111"};
        // With supplier 7 gone only code 0 is left, so the new entry proposes 1, and the name and
        // address boxes are empty.
        QTest::newRow("supplier deleted") << 1 << 2 << "delete" << QStringList{"Text14=999"}
                                          << "Supplier 7 Getz Traders was deleted at another desk since it was shown. Nothing was saved."
                                          << supplier << "none" << QStringList{"Text7=1", "Text8=", "Text13="};
        // The two desks changed different columns, the name here and the contact there, and the
        // save is refused all the same. The typed name is dropped from the box, so box and stored
        // row agree again.
        QTest::newRow("company's contact changed")
            << 0 << 1 << "contact=042" << QStringList{"cText2=Getz Pharma Ltd"}
            << "Company 3 Getz Pharma was changed at another desk since it was shown (Contact Number). It is shown as stored now: repeat the changes."
            << "select Name, Contact from Company where ID = 3" << "Getz Pharma|042" << QStringList{"cText2=Getz Pharma", "Text10=042"};
        // The message gives the name as it was when shown, not the new one. The box afterwards
        // holds the new one.
        QTest::newRow("issue point renamed") << 2 << 2 << "name=Main Laboratory" << QStringList{"Text25=Upstairs"}
                                             << "Issue point 2 Laboratory was changed at another desk since it was shown (Name). It is shown as "
                                                "stored now: repeat the changes."
                                             << "select IssName, Remarks from IssuePoints where IssID = 2" << "Main Laboratory|..."
                                             << QStringList{"Text11=Main Laboratory", "Text25=..."};
        // No unit is left after the delete, so the tab proposes 1 again. The count of 0 shows that
        // the save did not put the row back.
        QTest::newRow("stock unit deleted") << 3 << 1 << "delete" << QStringList{"Text22=Carton"}
                                            << "Stock unit 1 Box was deleted at another desk since it was shown. Nothing was saved."
                                            << "select count(*) from StockUnits" << "0" << QStringList{"Text21=1", "Text22="};
    }
    void aRowChangedOrDeletedMeanwhileIsRefused() {
        QFETCH(int, tab);
        QFETCH(int, gridRow);
        QFETCH(QString, elsewhere);
        QFETCH(QStringList, typed);
        QFETCH(QString, message);
        QFETCH(QString, query);
        QFETCH(QString, row);
        QFETCH(QStringList, shown);
        // Fixes the remarks of point 2 to a known text, as the expected row and the expected box
        // both name it.
        conn().execute("update IssuePoints set Remarks = '...' where IssID = 2");
        auto screen = open();
        showTab(screen.get(), tab);
        auto *grid = child<frame::FlexGrid>(screen.get(), QStringList{"cMSC", "PMSC", "MSM", "MSSR"}.at(tab));
        grid->setCurrentCell(gridRow - 1, 1);  // the widget's rows start below the heading row
        emit grid->cellDoubleClicked(gridRow - 1, 1);
        const purchasing::MasterList list = purchasing::MasterList(tab);
        // The code is taken from the grid before the other desk acts, since the list may be read
        // again later and the row be gone from it.
        const qint64 code = grid->TextMatrix(gridRow, 1).toLongLong();

        // The return type is written out because the two ways out differ: remove() gives the
        // refusal itself and save() gives a result that holds one. Either way an empty value means
        // the other desk succeeded.
        const std::optional<frame::Refusal> otherDesk = testsupport::atOtherDesk([&](db::Connection &c) -> std::optional<frame::Refusal> {
            purchasing::MasterListStore store(c);
            if (elsewhere == QLatin1String("delete")) return store.remove(list, code, frame::Shown::typedAlone());
            // The row is loaded and one column changed, so that the message can name exactly that
            // one. The row is known to exist, as it was just shown, so the result of load() is
            // read without a test.
            purchasing::MasterRecord changed = *store.load(list, code);
            const QString value = elsewhere.section(u'=', 1);
            if (elsewhere.startsWith("address")) changed.address = value;
            if (elsewhere.startsWith("contact")) changed.contact = value;
            if (elsewhere.startsWith("name")) changed.name = value;
            // Not one of the differences the message is to name: replacing a supplier leaves his
            // stored account alone, as saves() shows.
            changed.account = QStringLiteral("104");
            return store.save(list, changed, purchasing::MasterListStore::Write::Replace).refusal;
        });
        QVERIFY(!otherDesk);

        fill(screen.get(), typed);
        // The Yes is there so that a replace question cannot be what stops the save. Only the
        // change at the other desk may.
        m_ws->ui.answers << ui::Answer::Yes;
        press(screen.get(), "cCommand1");
        QCOMPARE(m_ws->ui.lastMessage(), message);
        QCOMPARE(m_ws->ui.messages.last().icon, ui::Icon::Critical);
        QCOMPARE(stored(query), row);
        // The part before the first "=" is the box and the rest is its text, so "Text8=" checks
        // that the box is empty.
        for (const QString &pair : shown) QCOMPARE(child<QLineEdit>(screen.get(), pair.section(u'=', 0, 0))->text(), pair.section(u'=', 1));
        // The list is read again: a deleted row is gone from it.
        if (elsewhere == QLatin1String("delete")) QVERIFY(grid->TextMatrix(gridRow, 1).toLongLong() != code);
    }

    // The row a tab shows, deleted at another desk and another made under its code since: the
    // delete is refused naming both, and the other one stays. Renamed meanwhile, it is still the
    // row shown, and goes.
    void aDeleteLandsOnlyOnTheRowShown_data() {
        // The last word of "elsewhere" decides what the other desk does between loading and
        // Delete: "rename" keeps the row, "replace" deletes it and adds another under the same
        // code, "delete" leaves nothing.
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("gridRow");
        QTest::addColumn<QString>("elsewhere");  // "replace" or "rename"
        QTest::addColumn<QString>("refusal");    // empty: deleted
        QTest::newRow("supplier made anew under his code")
            << 1 << 2 << "replace" << "Supplier 7 Getz Traders was deleted at another desk; 7 is now Bashir. Nothing was deleted.";
        QTest::newRow("supplier renamed") << 1 << 2 << "rename" << QString();
        // Point 4 is inserted by the case itself behind the three fixed points, so it stands at
        // row 4.
        QTest::newRow("issue point made anew under its code")
            << 2 << 4 << "replace" << "Issue point 4 Ward Store was deleted at another desk; 4 is now Bashir. Nothing was deleted.";
        QTest::newRow("company made anew under its code")
            << 0 << 1 << "replace" << "Company 3 Getz Pharma was deleted at another desk; 3 is now Bashir. Nothing was deleted.";
        // Never "Record Deleted" for a row another desk deleted first.
        QTest::newRow("supplier deleted") << 1 << 2 << "delete" << "Supplier 7 Getz Traders was deleted at another desk meanwhile, so nothing was deleted.";
        QTest::newRow("stock unit deleted") << 3 << 1 << "delete" << "Stock unit 1 Box was deleted at another desk meanwhile, so nothing was deleted.";
    }
    void aDeleteLandsOnlyOnTheRowShown() {
        QFETCH(int, tab);
        QFETCH(int, gridRow);
        QFETCH(QString, elsewhere);
        QFETCH(QString, refusal);
        // Inserted before the screen opens so that the list shows it. The rows for the other tabs
        // are not affected by it.
        conn().execute("insert into IssuePoints (IssID, IssName, Remarks) values (4, 'Ward Store', '...')");
        auto screen = open();
        showTab(screen.get(), tab);
        auto *grid = child<frame::FlexGrid>(screen.get(), QStringList{"cMSC", "PMSC", "MSM", "MSSR"}.at(tab));
        grid->setCurrentCell(gridRow - 1, 1);
        emit grid->cellDoubleClicked(gridRow - 1, 1);
        const purchasing::MasterList list = purchasing::MasterList(tab);
        const qint64 code = grid->TextMatrix(gridRow, 1).toLongLong();
        // The lambda is true only when each step at the other desk went through, so a refusal
        // there fails the case at once and is not taken for a result of this desk's delete.
        QVERIFY(testsupport::atOtherDesk([&](db::Connection &c) {
            purchasing::MasterListStore store(c);
            purchasing::MasterRecord row = *store.load(list, code);
            row.account = QStringLiteral("104");
            if (elsewhere == QLatin1String("delete")) return !store.remove(list, code, frame::Shown::typedAlone());
            if (elsewhere == QLatin1String("replace")) {
                // A refusal from remove() ends the lambda with false. Otherwise the insert would
                // meet the old row still under the code.
                if (store.remove(list, code, frame::Shown::typedAlone())) return false;
                // The new row takes over the particulars loaded and gets another name. The renamed
                // row below also differs by name, yet that one may be deleted and this one may
                // not, so the name alone cannot tell the screen which is which.
                row.name = QStringLiteral("Bashir");
                return !store.save(list, row, purchasing::MasterListStore::Write::Insert).refusal;
            }
            row.name = QStringLiteral("Getz & Sons");
            return !store.save(list, row, purchasing::MasterListStore::Write::Replace).refusal;
        }));

        m_ws->ui.answers << ui::Answer::Yes;
        press(screen.get(), "cCommand2");
        // The code in each count is the one at the grid row used for that tab: 3, 7, 4 and 1.
        const QString count = QStringLiteral("select count(*) from %1").arg(QStringList{"Company where ID = 3", "Supplier where SID = 7",
                                                                                       "IssuePoints where IssID = 4", "StockUnits where UnID = 1"}.at(tab));
        if (refusal.isEmpty()) {
            QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Record Deleted"));
            QCOMPARE(conn().scalar(count).toInt(), 0);
            return;
        }
        QCOMPARE(m_ws->ui.lastMessage(), refusal);
        QCOMPARE(m_ws->ui.messages.last().icon, ui::Icon::Critical);
        QCOMPARE(m_ws->ui.messages.last().title, QStringLiteral("Delete"));
        // The list as stored now.
        if (elsewhere == QLatin1String("delete")) {
            QCOMPARE(conn().scalar(count).toInt(), 0);
            // Text that is not a number reads as 0, which is none of the codes used here, so the
            // check also holds when the list has become shorter than this row.
            QVERIFY(grid->TextMatrix(gridRow, 1).toLongLong() != code);
            return;
        }
        // One row is still under the code, and the grid shows the other desk's name at the same
        // position, so the list was read again after the refusal.
        QCOMPARE(conn().scalar(count).toInt(), 1);
        QCOMPARE(grid->TextMatrix(gridRow, 2), QStringLiteral("Bashir"));
    }

    // The code box holds a code, and another desk then saves its row under it. What Delete and
    // Save do follows from how the code came there: typed by the user (even the code the tab
    // proposed), it names that row: asked about, it goes. Proposed by the tab, or freed by the
    // tab's own delete of a row typed or loaded (a company's delete clears the screen, which then
    // proposes the code freed), it names none until the user types it again: Delete removes
    // nothing and says so, with no question; Save adds a new row under the next code, with no
    // question about the other desk's.
    void theCodeBoxNamesARowOnlyWhenTyped_data() {
        // The rows are named in tab order, as their position becomes the tab number in the case.
        testsupport::addNumberBoxRows({{.name = "company"}, {.name = "supplier"}, {.name = "issue point"}, {.name = "stock unit"}});
    }
    void theCodeBoxNamesARowOnlyWhenTyped() {
        QFETCH(int, screen);
        QFETCH(testsupport::BoxHeld, held);
        const int tab = screen;
        // Stored before the screen opens, so the tab lists the row. Where the case starts without
        // it, the same code is the one the tab proposes: 4, 8, 4 or 2.
        if (testsupport::startsStored(held)) seedHeld(tab);
        auto opened = open();
        showTab(opened.get(), tab);
        testsupport::checkNumberBox(tabDesk(opened.get(), tab, heldCode(tab)));
    }

    // The row a code names is deleted at another desk while Delete asks about it: nothing is
    // deleted, and the tab says so, naming the row the question was about, typed or loaded; made
    // anew under the code meanwhile, the other desk's row is kept and named. The row loaded and
    // deleted before Delete is pressed: said so by its name before any question. A code typed whose
    // row is gone before Delete is pressed names none: said so before any question.
    void aRowDeletedElsewhereIsSaidToBe_data() {
        QList<testsupport::GoneRows> rows;
        const QStringList nouns{"company", "supplier", "issue point", "stock unit"};
        // The nouns and names must match the rows of seedHeld(), code included, because the
        // messages name the row in full.
        const QStringList rowNames{"Company 4 Hilton Pharma", "Supplier 8 Hilal Traders", "Issue point 4 Ward Store", "Stock unit 2 Strip"};
        for (int tab = 0; tab < 4; ++tab) {
            const QString meanwhile = rowNames[tab] + QStringLiteral(" was deleted at another desk meanwhile, so nothing was deleted.");
            // A typed and a loaded row get the same message when they vanish during the question.
            // They part when the row is gone before Delete is pressed: a code typed then names no
            // row, so only the general "not saved" text can be given.
            rows << testsupport::GoneRows{
                .name = nouns[tab],
                .typedSays = meanwhile,
                .loadedSays = meanwhile,
                .when = {testsupport::GoneWhen::WhileAsked, testsupport::GoneWhen::BeforeDelete},
                .typedNoneSays = QStringLiteral("This %1 is not saved, so nothing was deleted.").arg(nouns[tab]),
                .typedMadeAnewSays = rowNames[tab] + QStringLiteral(" was deleted at another desk; %1 is now Theirs. Nothing was deleted.").arg(heldCode(tab))};
        }
        testsupport::addGoneRows(rows);
    }
    void aRowDeletedElsewhereIsSaidToBe() {
        QFETCH(int, screen);
        const int tab = screen;
        // All rows of this case begin with the row stored, as there must be something for the
        // other desk to delete.
        seedHeld(tab);
        auto opened = open();
        showTab(opened.get(), tab);
        testsupport::checkGone(tabDesk(opened.get(), tab, heldCode(tab)));
        // checkGone() compares the texts. The title is the same on every tab and is checked here.
        QCOMPARE(m_ws->ui.messages.last().title, QStringLiteral("Delete"));
    }

    // Clear blanks the code box of every tab, the one of a row loaded on another tab too: a code
    // typed there afterwards names the row under it now, not the row the tab had loaded, which
    // another desk deleted and made anew under the code meanwhile.
    void aCodeTypedAfterClearNamesTheRowUnderIt() {
        auto screen = open();
        showTab(screen.get(), 3);
        auto *grid = child<frame::FlexGrid>(screen.get(), "MSSR");
        // Unit 1 is the only one, so it stands in the first row below the heading.
        grid->setCurrentCell(0, 1);
        emit grid->cellDoubleClicked(0, 1);
        QCOMPARE(child<QLineEdit>(screen.get(), "Text22")->text(), QStringLiteral("Box"));
        // Clear is pressed on the company tab, away from the row loaded, to show that it reaches
        // the boxes of the tabs that are not in front.
        showTab(screen.get(), 0);
        click(screen.get(), "cCommand3");
        QCOMPARE(child<QLineEdit>(screen.get(), "Text21")->text(), QString());
        // Plain statements are used here, so that code 1 is stored again as an entirely different
        // row. Had the tab still remembered the row loaded, the save below would be refused as
        // changed or deleted at another desk.
        testsupport::atOtherDesk([](db::Connection &c) {
            c.execute("delete from StockUnits where UnID = 1");
            c.execute("insert into StockUnits (UnID, UnitName) values (1, 'Strip')");
        });
        showTab(screen.get(), 3);
        fill(screen.get(), {"Text21=1", "Text22=Carton"});
        m_ws->ui.answers << ui::Answer::Yes;
        press(screen.get(), "cCommand1");
        // The question names the row stored now and not the one loaded earlier, so the typed code
        // was looked up afresh.
        QCOMPARE(m_ws->ui.questions.last().text, QStringLiteral("Stock Unit exists with the name STRIP. Do you want to replace?"));
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Record Saved "));
        QCOMPARE(stored("select UnitName from StockUnits where UnID = 1"), QStringLiteral("Carton"));
    }

    // A row loaded by a double-click, deleted here (Yes), and saved again with the boxes as they
    // stand is made anew under its own code: one message each, no word of another desk; under
    // the next code, with no question, should another desk take its code first, the other desk's
    // row left alone. The supplier, issue-point and stock-unit tabs share the buttons.
    void aRowDeletedHereIsMadeAnewBySave_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("row");  // the grid row's name
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("made");   // the row made anew
        QTest::addColumn<QString>("taken");  // another desk's row under the code freed; empty: none
        QTest::addColumn<QString>("shown");  // the code box afterwards
        const QString supplier = "select SID, Name, Address, Contact, ACCTID from Supplier where Name = 'Hilal Traders'";
        const QString point = "select IssID, IssName, Remarks from IssuePoints where IssName = 'Ward Store'";
        const QString unit = "select UnID, UnitName from StockUnits where UnitName = 'Strip'";
        // The codes 26, 6 and 5 leave a gap above the base rows. After the delete the next free
        // supplier code would be 8, so a row that comes back as 26 has kept its own code and was
        // not given the next one.
        QTest::newRow("supplier") << 1 << "Hilal Traders" << supplier << "26|Hilal Traders|Multan|061|104" << "" << "26";
        QTest::newRow("issue point") << 2 << "Ward Store" << point << "6|Ward Store|Upstairs" << "" << "6";
        QTest::newRow("stock unit") << 3 << "Strip" << unit << "5|Strip" << "" << "5";
        // With 26 taken by the other desk, the row goes to 27, one above the highest code then
        // stored.
        QTest::newRow("supplier, its code taken at another desk")
            << 1 << "Hilal Traders" << supplier << "27|Hilal Traders|Multan|061|104"
            << "insert into Supplier (SID, Name, Address, Contact, Balance, ACCTID) values (26, 'Bashir', 'Quetta', '081', 0, 104)" << "27";
        QTest::newRow("issue point, its code taken at another desk") << 2 << "Ward Store" << point << "7|Ward Store|Upstairs"
                                                                    << "insert into IssuePoints (IssID, IssName, Remarks) values (6, 'Bashir', '...')" << "7";
        QTest::newRow("stock unit, its code taken at another desk") << 3 << "Strip" << unit << "6|Strip"
                                                                   << "insert into StockUnits (UnID, UnitName) values (5, 'Bashir')" << "6";
    }
    void aRowDeletedHereIsMadeAnewBySave() {
        QFETCH(int, tab);
        QFETCH(QString, row);
        QFETCH(QString, query);
        QFETCH(QString, made);
        QFETCH(QString, taken);
        // All three rows are stored whatever the tab, which keeps the set-up the same for each
        // data row.
        conn().execute("insert into Supplier (SID, Name, Address, Contact, Balance, ACCTID) values (26, 'Hilal Traders', 'Multan', '061', 0, 104)");
        conn().execute("insert into IssuePoints (IssID, IssName, Remarks) values (6, 'Ward Store', 'Upstairs')");
        conn().execute("insert into StockUnits (UnID, UnitName) values (5, 'Strip')");
        auto screen = open();
        showTab(screen.get(), tab);
        auto *grid = child<frame::FlexGrid>(screen.get(), QStringList{"cMSC", "PMSC", "MSM", "MSSR"}.at(tab));
        int gridRow = 1;
        while (gridRow < grid->Rows() && grid->TextMatrix(gridRow, 2) != row) ++gridRow;
        QVERIFY(gridRow < grid->Rows());
        grid->setCurrentCell(gridRow - 1, 1);
        emit grid->cellDoubleClicked(gridRow - 1, 1);
        // One answer for the delete question. The save afterwards must ask nothing, which the
        // count of questions below checks.
        m_ws->ui.answers << ui::Answer::Yes;
        press(screen.get(), "cCommand2");
        // Makes sure that the row is gone before the save, or the comparison further down could be
        // met by the old row.
        QCOMPARE(stored(query), QStringLiteral("none"));
        if (!taken.isEmpty()) testsupport::atOtherDesk([&](db::Connection &c) { c.execute(taken); });
        // No box is filled between the delete and the save: the particulars still standing in the
        // boxes are what gets stored.
        press(screen.get(), "cCommand1");
        // The whole list is compared, not the last message alone, so that any extra word in
        // between, such as one about another desk, fails the case.
        QStringList messages;
        for (const auto &m : m_ws->ui.messages) messages << m.text;
        QCOMPARE(messages, (QStringList{"Record Deleted", "Record Saved "}));
        QCOMPARE(m_ws->ui.questions.size(), 1);
        QCOMPARE(stored(query), made);
        // Adds up the other desk's row over the three tables: 1 where its code was taken, 0
        // otherwise. It shows that the save neither overwrote nor removed that row.
        QCOMPARE(conn().scalar("select count(*) from Supplier where Name = 'Bashir'").toInt() +
                     conn().scalar("select count(*) from IssuePoints where IssName = 'Bashir'").toInt() +
                     conn().scalar("select count(*) from StockUnits where UnitName = 'Bashir'").toInt(),
                 taken.isEmpty() ? 0 : 1);
        // QTEST compares with the data column of that name, so the column needs no QFETCH.
        QTEST(child<QLineEdit>(screen.get(), purchasing::MasterListStore::boxName(purchasing::MasterList(tab), purchasing::MasterField::Code))->text(), "shown");
    }

    // Nothing loaded, the tab proposes the next code, and another desk saves its own row under
    // it meanwhile: this desk's row is added under the next free code, which the code box shows,
    // without a question about the other desk's row, which stays as that desk saved it.
    void aCodeProposedAndTakenMeanwhileGivesTheNext_data() {
        // The columns read by "added" must be those of "typed", in the same order, because the
        // case builds the expected text from the typed values.
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("codeBox");
        QTest::addColumn<QString>("proposed");
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("added");  // this desk's row where it lands
        QTest::addColumn<QString>("kept");   // the other desk's row as it saved it
        QTest::addColumn<QString>("shown");
        QTest::newRow("company") << 0 << "cText1" << "4" << "insert into Company (ID, Name, Address, Contact, ShtName) values (4, 'Abbott', 'Lahore', '042', 'ABT')"
                                 << QStringList{"cText2=Searle", "Text24=SRL"} << "select Name, ShtName from Company where ID = 5" << "select Name, Address from Company where ID = 4"
                                 << "5";
        QTest::newRow("supplier") << 1 << "Text7" << "8" << "insert into Supplier (SID, Name, Address, Contact, Balance, ACCTID) values (8, 'Bashir', 'Quetta', '081', 0, 104)"
                                  << QStringList{"Text8=Hilal Traders", "Text13=Multan"} << "select Name, Address from Supplier where SID = 9"
                                  << "select Name, Address from Supplier where SID = 8" << "9";
        QTest::newRow("issue point") << 2 << "Text12" << "4" << "insert into IssuePoints (IssID, IssName, Remarks) values (4, 'Ward Store', '...')"
                                     << QStringList{"Text11=Pharmacy", "Text25=Ground"} << "select IssName, Remarks from IssuePoints where IssID = 5"
                                     << "select IssName, Remarks from IssuePoints where IssID = 4" << "5";
        QTest::newRow("stock unit") << 3 << "Text21" << "2" << "insert into StockUnits (UnID, UnitName) values (2, 'Strip')" << QStringList{"Text22=Tube"}
                                    << "select UnitName from StockUnits where UnID = 3" << "select UnitName from StockUnits where UnID = 2" << "3";
    }
    void aCodeProposedAndTakenMeanwhileGivesTheNext() {
        QFETCH(int, tab);
        QFETCH(QString, codeBox);
        QFETCH(QString, meanwhile);
        QFETCH(QStringList, typed);
        QFETCH(QString, added);
        QFETCH(QString, kept);
        auto screen = open();
        showTab(screen.get(), tab);
        // The proposal is checked before the other desk acts, so that the code taken below is
        // known to be the one this tab holds.
        QTEST(child<QLineEdit>(screen.get(), codeBox)->text(), "proposed");
        testsupport::atOtherDesk([&](db::Connection &c) { c.execute(meanwhile); });
        // The other desk's row is read right after it is written and compared twice later. The
        // check that follows rules out "none", which would otherwise equal itself and prove
        // nothing.
        const QString theirs = stored(kept);
        QVERIFY(theirs != QStringLiteral("none"));
        // The code box is not among the typed ones, so its code is still one the tab proposed.
        fill(screen.get(), typed);
        press(screen.get(), "cCommand1");
        QVERIFY(m_ws->ui.questions.isEmpty());
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Record Saved "));
        QCOMPARE(stored(kept), theirs);
        QStringList values;
        for (const QString &pair : typed) values << pair.section(u'=', 1);
        // For the company tab the typed name and short name joined by a bar must equal the row
        // stored under 5.
        QCOMPARE(stored(added), values.join(u'|'));
        QTEST(child<QLineEdit>(screen.get(), codeBox)->text(), "shown");
        // Saved again, the row added is the one rewritten, after the question the code asks.
        m_ws->ui.answers << ui::Answer::Yes;
        // After the save the code box holds the code of the row added, so this second save
        // concerns a stored row and asks before replacing it. The name is changed to show which
        // row gets written.
        child<QLineEdit>(screen.get(), purchasing::MasterListStore::boxName(purchasing::MasterList(tab), purchasing::MasterField::Name))->setText("Renamed here");
        press(screen.get(), "cCommand1");
        QCOMPARE(stored(kept), theirs);
        QVERIFY(stored(added).startsWith("Renamed here"));
    }

    // A row deleted between the replace question and the save is not added again.
    void aReplacedRowDeletedMeanwhileIsNotAddedAgain() {
        purchasing::MasterRecord unit{"1", "Carton", {}, {}, {}, {}};
        // The same call succeeds while the row is there, so the refusal below is due to the delete
        // and not to the record.
        const auto result = purchasing::MasterListStore().save(purchasing::MasterList::StockUnit, unit, purchasing::MasterListStore::Write::Replace);
        QVERIFY(!result.refusal);
        conn().execute("delete from StockUnits where UnID = 1");
        const auto again = purchasing::MasterListStore().save(purchasing::MasterList::StockUnit, unit, purchasing::MasterListStore::Write::Replace);
        // Replace must not turn into an insert when no row is found. The count of 0 at the end
        // shows that none was added.
        QVERIFY(again.refusal);
        // The record carries only the new name, and the message gives the code without a name.
        QCOMPARE(again.refusal->text, QStringLiteral("Stock unit 1 was deleted at another desk since it was shown. Nothing was saved."));
        // The refusal says in a value, besides its text, that the row is gone, so calling code
        // need not read the message to tell this from a changed row.
        QCOMPARE(again.refusal->meanwhile, frame::Meanwhile::Gone);
        QCOMPARE(stored("select count(*) from StockUnits"), QStringLiteral("0"));
    }

    // A point's delete and an issue to it, at two desks at once, take turns on the point's row:
    // the issue first is counted and the delete refused; the delete first leaves the issue to
    // find the point gone. Never an issue to a point that no longer exists.
    void aDeleteAndAnIssueToThePointTakeTurns_data() {
        QTest::addColumn<bool>("issueFirst");
        QTest::newRow("the issue first") << true;
        QTest::newRow("the delete first") << false;
    }
    void aDeleteAndAnIssueToThePointTakeTurns() {
        QFETCH(bool, issueFirst);
        conn().execute("insert into IssuePoints (IssID, IssName) values (4, 'Ward Store')");
        // Twelve in stock and in the batch cover the three issued, so the issue cannot be refused
        // for want of stock and the point is all that is at stake.
        conn().execute("insert into Stock (Code, Name, cmp, OpQty, OpBonus, Qty, Bonus) values ('P100', 'Panadol', 3, 12, 0, 12, 0)");
        conn().execute("insert into BatchExpiry (SNO, Code, Batch, OpQty, OpBon, Qty, Bon) values (1, 'P100', 'B1', 12, 0, 12, 0)");
        // The voucher carries the point's name, so the refusal can still name the point when its
        // row is gone.
        const stores::PointVoucher issue{4, QDate(2025, 3, 14), {{"P100", "Panadol", "B1", 3}}, QStringLiteral("Ward Store")};
        const frame::SaveContext ctx = testsupport::saveContext(4, QStringLiteral("DESK-1"), QDateTime(QDate(2025, 3, 14), QTime(9, 0)));
        using Outcome = frame::SaveOutcome<stores::SavedVoucher>;
        // Both are set inside the lambdas. An empty "issued" means that the save never ran, while
        // an empty "deleteRefused" means that the delete was not refused.
        std::optional<Outcome> issued;
        std::optional<frame::Refusal> deleteRefused;
        bool blocked = false;
        // The first lambda runs on the main connection as desk 1, the second on the connection
        // handed to it as desk 2. The two branches swap the work, so each order is forced and not
        // left to timing.
        if (issueFirst)
            blocked = testsupport::raceTwoDesks([&] { issued = stores::IssueStore().save(issue, ctx); },
                                                [&](db::Connection &c) { deleteRefused = purchasing::MasterListStore(c).remove(purchasing::MasterList::IssuePoint, 4, frame::Shown::typedAlone()); });
        else
            blocked = testsupport::raceTwoDesks([&] { deleteRefused = purchasing::MasterListStore().remove(purchasing::MasterList::IssuePoint, 4, frame::Shown::typedAlone()); },
                                                [&](db::Connection &c) { issued = stores::IssueStore(c).save(issue, ctx); });
        // Desk 2 must really have waited for desk 1. Had the two merely run one after the other,
        // the results below could be right without any lock on the point's row.
        QVERIFY2(blocked, "desk 2 never waited for desk 1");
        QVERIFY(issued);
        if (issueFirst) {
            QVERIFY(issued->saved());
            QVERIFY(deleteRefused);
            // The waiting delete sees the issue just saved, counts it as a reference and gives the
            // same refusal as for any point in use.
            QCOMPARE(deleteRefused->text, QStringLiteral("There are some records attached to the IssuePoint. Can not delete"));
            QCOMPARE(stored("select count(*) from IssuePoints where IssID = 4"), QStringLiteral("1"));
        } else {
            // An empty refusal alone would not prove that the delete ran, but the issue's refusal
            // below does, as it reports the point deleted.
            QVERIFY(!deleteRefused);
            QVERIFY(issued->refusal());
            QCOMPARE(issued->refusal()->text, QStringLiteral("Issue point 4 Ward Store does not exist: another desk deleted it. Nothing was saved."));
            QCOMPARE(stored("select count(*) from IssueM"), QStringLiteral("0"));
        }
        // Holds in either order: no issue may be left whose point does not exist.
        QCOMPARE(stored("select count(*) from IssueM i where not exists (select 1 from IssuePoints p where p.IssID = i.IssID)"), QStringLiteral("0"));
    }

    // Two desks both proposed code 8: the second save is refused and names the code; the
    // first desk's supplier stays as it saved it.
    void twoDesksSavingTheSameProposedCode() {
        // A second connection kept open through the whole case, where atOtherDesk would give one
        // for a single piece of work. Both stores have to be alive together, as both propose a
        // code before either saves.
        db::Connection second(QStringLiteral("second desk"));
        testdb::open(second);
        purchasing::MasterListStore first, other(second);
        // Asking for the next code reserves nothing, so both desks get the same one.
        QCOMPARE(first.nextCode(purchasing::MasterList::Supplier), other.nextCode(purchasing::MasterList::Supplier));
        purchasing::MasterRecord a{"8", "Alpha Traders", {}, "Lahore", {}, "104"};
        purchasing::MasterRecord b{"8", "Beta Traders", {}, "Quetta", {}, "104"};
        QVERIFY(!first.save(purchasing::MasterList::Supplier, a, purchasing::MasterListStore::Write::Insert).refusal);
        // Write::Insert never replaces the row it meets under the code, and the store itself picks
        // no other code: that is up to the screen, as the case of the code taken meanwhile shows.
        const auto result = other.save(purchasing::MasterList::Supplier, b, purchasing::MasterListStore::Write::Insert);
        QVERIFY(result.refusal);
        // The blanks around the digit make sure that the code is named by itself and not found
        // inside a longer number.
        QVERIFY2(result.refusal->text.contains(" 8 "), qPrintable(result.refusal->text));
        QCOMPARE(stored("select count(*) from Supplier where SID = 8"), QStringLiteral("1"));
        QCOMPARE(stored("select Name from Supplier where SID = 8"), QStringLiteral("Alpha Traders"));
    }
};

// Supplies main() with the application object the widgets need. The include after it brings in the
// generated meta-object code, which a Q_OBJECT class defined in a .cpp file requires.
QTEST_MAIN(TestMasterLists)
#include "tst_masterlists.moc"
