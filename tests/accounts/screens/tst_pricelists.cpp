// The two price-list screens driven by their control names: numbering across a whole list,
// the price rules, the in-use refusals, and the printed lists.
#include <QTest>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "accounts/screens/frmGenExp.h"
#include "accounts/priceliststore.h"
#include "accounts/screens/frmSubAcc.h"
#include "frame/ledger/accountids.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "platform/db/numbering.h"
#include "platform/report/painter.h"
#include "platform/report/preview.h"
#include "support/otherdesk.h"
#include "support/pdftext.h"
#include "support/plantedtrigger.h"
#include "support/previews.h"
#include "accounts/screens/chartfixtures.h"
#include "support/meanwhile.h"
#include "support/numberboxcases.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/workstation.h"
#include "support/titlemadeanew.h"

using frame::Right;
using testsupport::child;
using testsupport::click;
using testsupport::previewed;
using testsupport::type;

using chartfixtures::choose;
using chartfixtures::conn;

namespace {

// open() grants the acting user this whole list before it builds a screen, so a refusal seen in a
// test comes from the rule being tested and not from a missing right.
const QList<Right> AllRights{Right::AccountsView, Right::AccountsSave, Right::AccountsEdit, Right::AccountsDelete, Right::AccountsReport};

// Writes the row straight into the table, past the store's numbering and the screens' price rules,
// so a test can plant a gap in the numbers or a price of 0. The table name is spliced into the
// text because SQL cannot bind an identifier; the four values are bound.
void addItem(const QString &table, int title, int number, const QString &name, int amount) {
    conn().execute(QStringLiteral("insert into %1 (AccTID, SNO, ExpName, Amount) values (?, ?, ?, ?)").arg(table),
                   {title, number, name, amount});
}

// The condition goes into the SQL as written, and the default "1 = 1" counts the whole table.
// Tests often pair a count of the whole table with a count under a condition: the second proves
// the expected row is there, the first that no stray row was written beside it.
int items(const QString &table, const QString &condition = QStringLiteral("1 = 1")) {
    return conn().scalar(QStringLiteral("select count(*) from %1 where %2").arg(table, condition)).toInt();
}

// Tab index and the names of its boxes on the general-charge screen.
struct Tab {
    // Position of the page in the SST tab widget. The tests that pick a Tab from a list by data
    // row also rely on it being the Tab's place in that list.
    int index;
    // Control names as the widgets carry them. They point at string literals, which live for the
    // whole run, so a Tab can be copied into a lambda without further care for lifetime.
    const char *id, *name, *charges, *save, *del, *rep, *grid, *clear;
};
// These initialisers are positional: number box, name box, price box, then the save, delete and
// report buttons, the grid and the clear button. The numbers in the box names follow no common
// order: here the number box is Text1 and the price Text3, on the next tab the number box is Text6
// and the price Text4. Swapping two strings still compiles and would type a price into a name.
const Tab Admission{0, "Text1", "Text2", "Text3", "cmdSave", "cmdDel", "cmdRep", "GRDS", "CmdClr"};
const Tab Surgery{1, "Text6", "Text5", "Text4", "cmdSave2", "cmdDel2", "cmdRep2", "GRDS2", "cmdClr2"};
const Tab Gynea{2, "Text11", "Text14", "Text15", "cmdSave3", "cmdDel3", "cmdRep3", "GRDS3", "cmdClr3"};
const Tab Opd{3, "Text18", "Text17", "Text16", "cmdSave4", "cmdDel4", "cmdRep4", "GRDS4", "cmdClr4"};
const Tab Treatments{4, "Text23", "Text24", "Text25", "cmdSave5", "cmdDel5", "cmdRep5", "GRDS5", "cmdClr5"};

// A list as one editor shows it: the sub-account screen on the X-ray title, or the general
// charges' surgery tab. `other` is another title of the same table.
struct ListShown {
    // Chooses the screen in openOn(): true opens frmSubAcc and picks `title` in its combo box,
    // false opens frmGenExp and turns to the page `tab.index`.
    bool subAccounts;
    int title, other;
    // The table for the tests' own SQL, while `list` below tells PriceListStore which list to work
    // on. Both must mean the same list, or a test would write through one table and count rows in
    // another.
    const char *table;
    accounts::PriceList list;
    Tab tab;
};
// frmSubAcc has no tab to turn to, so the index 0 in the nested Tab is a filler that openOn() does
// not read for this list; the control names in it are used as on the other screen.
const ListShown XRayList{true, frame::XRayAccount, frame::SpecialDiagnosticsAccount, "SubAccounts", accounts::PriceList::SubAccounts,
                         {0, "Text1", "Text2", "Text3", "cmdSave", "cmdDel", "cmdRep", "GRDS", "CmdClr"}};
const ListShown SurgeryList{false, frame::SurgeryChargesAccount, frame::GeneralChargesAccount, "GenExpenses", accounts::PriceList::GeneralCharges,
                            Surgery};
// Hands back a reference to one of the two constants above, so a test may keep it for its whole
// run and pass it to lambdas by reference.
const ListShown &listShown(bool subAccounts) { return subAccounts ? XRayList : SurgeryList; }

QString box(QWidget *w, const char *name) { return child<QLineEdit>(w, QString::fromLatin1(name))->text(); }

}  // namespace

// Qt Test runs init() before and cleanup() after each test function, once for every data row, so a
// row starts from a fresh database and a new workstation and may count rows from zero. A slot
// ending in _data fills the table its namesake reads with QFETCH.
class TestPriceLists : public QObject {
    Q_OBJECT

    std::optional<testsupport::Workstation> m_ws;

    // Sets the acting user first and builds the screen second, so whatever the constructor reads
    // about the user is already in place. The caller owns the screen; as a local in a test it is
    // destroyed before cleanup() drops the workstation under it.
    template <typename T>
    std::unique_ptr<T> open() {
        m_ws->actAs(7, AllRights);
        return std::make_unique<T>();
    }

    // Opens either editor ready on the list's title, so one test body can cover both screens. The
    // title is reached in two ways: the sub-account screen has it picked in Combo1, while on the
    // general-charge screen the page itself stands for the title.
    std::unique_ptr<QWidget> openOn(const ListShown &l) {
        if (l.subAccounts) {
            auto w = open<accounts::frmSubAcc>();
            choose(child<QComboBox>(w.get(), "Combo1"), l.title);
            return w;
        }
        auto w = open<accounts::frmGenExp>();
        child<QTabWidget>(w.get(), "SST")->setCurrentIndex(l.tab.index);
        return w;
    }

    // The first item of the list's grid loaded into the boxes, as a double-click loads it.
    static void loadFirst(QWidget *w, const ListShown &l) {
        // Row 0 of the grid is its heading, so the first item is in row 1. The current row is set
        // before the signal is sent: other tests here send the signal with row 0 and expect the
        // same item, so they count on the current row and not on the signal's argument.
        auto *grid = child<frame::FlexGrid>(w, QString::fromLatin1(l.tab.grid));
        grid->setRow(1);
        emit grid->cellDoubleClicked(1, 1);
    }

    // The list's editor as the number-box cases drive it, on its items up to `held`.
    testsupport::NumberBoxDesk itemDesk(QWidget *w, const ListShown &l, const QString &held) {
        // The lambdas below keep `w` as a bare pointer and `l` as a copy. The desk may therefore
        // outlive the ListShown passed in, but must not be used once the screen is destroyed or
        // the workstation behind `ui` is reset.
        const QString table = QString::fromLatin1(l.table);
        return {.screen = w,
                .box = QString::fromLatin1(l.tab.id),
                .ui = &m_ws->ui,
                .held = held,
                .clear = [w, l] { click(w, l.tab.clear); },
                .load = [w, l](const QString &n) {
                    auto *grid = child<frame::FlexGrid>(w, QString::fromLatin1(l.tab.grid));
                    // Compares column 2, which holds the item number as text, from row 1 on.
                    // Rows() is asked again on each turn, so a double-click that refills the grid
                    // does not leave the loop running to an old end. If no row carries the number,
                    // nothing is loaded and nothing fails here.
                    for (int row = 1; row < grid->Rows(); ++row) {
                        if (grid->TextMatrix(row, 2) != n) continue;
                        grid->setRow(row);
                        emit grid->cellDoubleClicked(row, 1);
                    }
                },
                .remove = [w, l] { click(w, l.tab.del); },
                .save = [w, l](const QString &name) {
                    type(w, l.tab.name, name);
                    // A fixed price above 0 keeps the refusal of a zero amount out of cases that
                    // are about the number.
                    type(w, l.tab.charges, "300");
                    click(w, l.tab.save);
                },
                .elsewhere = [l](const QString &number, const QString &name) {
                    testsupport::atOtherDesk([&](db::Connection &desk) {
                        accounts::PriceListStore elsewhere(l.list, desk);
                        // Checked before saving, to show that the other desk is offered the very
                        // number the case is about. Without it a save under that number could pass
                        // although the store would have offered another one. A failed check leaves
                        // this lambda, not the whole test.
                        QCOMPARE(elsewhere.nextNumber(), number.toLongLong());
                        // The second argument tells the store whether the item is new: these tests
                        // pass true when adding and false when changing a stored one. saved()
                        // holds the number the item got, hence the dereference.
                        QCOMPARE(*elsewhere.save({l.title, number.toLongLong(), name, db::Money::fromUnits(800)}, true).saved(), number.toLongLong());
                    });
                },
                .deleteElsewhere = [l](const QString &number) {
                    QVERIFY(testsupport::atOtherDesk([&](db::Connection &desk) {
                        // typedAlone() passes no name along with the number, unlike Shown::as()
                        // with the name a screen was showing. The result travels back through
                        // atOtherDesk, so the QVERIFY outside the lambda sees whether a row was
                        // removed.
                        return accounts::PriceListStore(l.list, desk).remove(l.title, number.toLongLong(), frame::Shown::typedAlone()).removed;
                    }));
                },
                .stored = [table] { return testsupport::textRows({QStringLiteral("select SNO, ExpName from %1 order by SNO").arg(table), {}}); },
                .question = QStringLiteral("do you want to delete the selected Exp Head?"),
                .keptSays = QStringLiteral("Enter a valid ExpHead  please")};
    }

    // Turns to the page and fills in name and price, but leaves the number box alone. The number
    // the screen offers therefore still stands, and the Save that follows counts as a new item's.
    void fill(QWidget *w, const Tab &tab, const QString &name, const QString &charges) {
        child<QTabWidget>(w, "SST")->setCurrentIndex(tab.index);
        type(w, tab.name, name);
        type(w, tab.charges, charges);
    }

private Q_SLOTS:
    void init() {
        // The database is made fresh before the workstation is built on it and before a test
        // plants its rows, so numbering starts at 1 unless the test adds items.
        testdb::fresh();
        m_ws.emplace();
        // A preview left by an earlier test would still be found by previewed(). Hiding both
        // layouts lets a test that expects no preview tell the difference.
        for (const char *layout : {"rptGenExp", "rptTestPriceGroup"}) report::hidePreview(QLatin1String(layout));
    }
    void cleanup() { m_ws.reset(); }

    void subAccountNumbersRunAcrossTitles() {
        for (int i = 1; i <= 20; ++i) addItem("SubAccounts", frame::SpecialDiagnosticsAccount, i, QStringLiteral("Scan %1").arg(i), 100);
        auto w = open<accounts::frmSubAcc>();
        choose(child<QComboBox>(w.get(), "Combo1"), frame::XRayAccount);
        // X-ray has no item of its own yet, but the highest number in the table is 20 under the
        // other title, so 20 + 1 is offered. Numbering by title would have offered 1.
        QCOMPARE(child<QLineEdit>(w.get(), "Text1")->text(), QStringLiteral("21"));
        type(w.get(), "Text2", "Chest PA");
        type(w.get(), "Text3", "0");
        click(w.get(), "cmdSave");
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Enter the Box please"));
        QCOMPARE(m_ws->ui.messages.last().title, QStringLiteral("Amount"));
        // The refused price of 0 must leave no trace: the count is still the 20 planted rows.
        QCOMPARE(items("SubAccounts"), 20);

        type(w.get(), "Text3", "450");
        click(w.get(), "cmdSave");
        click(w.get(), "cmdSave");  // the second Save stays on the item
        QCOMPARE(items("SubAccounts", "AccTID = 123"), 1);
        QCOMPARE(db::Money::fromVariant(conn().scalar("select Amount from SubAccounts where AccTID = 123 and SNO = 21")).toString(), QStringLiteral("450.00"));
        // One heading row plus the one X-ray item: the 20 scans of the other title share the table
        // but do not show in this grid.
        QCOMPARE(child<frame::FlexGrid>(w.get(), "GRDS")->Rows(), 2);
    }

    void subAccountInUse_data() {
        QTest::addColumn<QString>("charge");
        QTest::addColumn<bool>("deleted");
        // Debit and credit are both 0, yet the line still holds the item: being named by a journal
        // line is enough, whatever its amounts.
        QTest::newRow("journal credit, voided") << "insert into AccTransactions (AccTID, PerID, DR, CR, LOC) values (123, 5, 0, 0, 3)" << false;
        QTest::newRow("patient ledger") << "insert into PAccount (PRNO, LOC, ActNo, RefNO, Amount) values ('P1', 3, 123, 5, 300)" << false;
        // The same title, but the charge carries reference 6 while the item planted is 5, so it
        // must not stop the delete. This row shows that the check goes by item and not by title
        // alone.
        QTest::newRow("another item charged") << "insert into PAccount (PRNO, LOC, ActNo, RefNO, Amount) values ('P1', 3, 123, 6, 300)" << true;
    }
    void subAccountInUse() {
        QFETCH(QString, charge);
        QFETCH(bool, deleted);
        addItem("SubAccounts", frame::XRayAccount, 5, "Chest PA", 300);
        conn().execute(charge);
        auto w = open<accounts::frmSubAcc>();
        choose(child<QComboBox>(w.get(), "Combo1"), frame::XRayAccount);
        child<frame::FlexGrid>(w.get(), "GRDS")->setRow(1);
        emit child<frame::FlexGrid>(w.get(), "GRDS")->cellDoubleClicked(0, 1);
        QCOMPARE(child<QLineEdit>(w.get(), "Text1")->text(), QStringLiteral("5"));
        // Queued before the click because the question is asked and answered inside it; an answer
        // added afterwards would come too late.
        m_ws->ui.answers << ui::Answer::Yes;
        click(w.get(), "cmdDel");
        QCOMPARE(items("SubAccounts"), deleted ? 0 : 1);
        if (!deleted) {
            QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Exp Head Can not be deleted. Some records are attached to the Exp Head."));
            QCOMPARE(m_ws->ui.messages.last().title, QStringLiteral("Exp Head"));
        } else {
            QCOMPARE(m_ws->ui.questions.last().text, QStringLiteral("do you want to delete the selected Exp Head?"));
        }
    }

    // Item 5 loaded from the grid, its price typed over; meanwhile another desk renamed it or
    // deleted it. The save refuses, naming what changed, and shows the item as stored (or a new
    // item's boxes): the rename is not undone, the deleted item is not made again.
    void anItemChangedOrDeletedMeanwhileIsNotWrittenOver_data() {
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("shownName");
        QTest::newRow("renamed and repriced") << false
                                              << "Item 5 Chest PA was changed at another desk since it was shown (Expense Name:, Charges:). "
                                                 "It is shown as stored now: repeat the changes."
                                              << "Chest PA view";
        QTest::newRow("deleted") << true << "Item 5 Chest PA was deleted at another desk since it was shown. Nothing was saved." << "";
    }
    void anItemChangedOrDeletedMeanwhileIsNotWrittenOver() {
        QFETCH(bool, deleted);
        QFETCH(QString, refusal);
        QFETCH(QString, shownName);
        addItem("SubAccounts", frame::XRayAccount, 5, "Chest PA", 300);
        auto w = open<accounts::frmSubAcc>();
        choose(child<QComboBox>(w.get(), "Combo1"), frame::XRayAccount);
        child<frame::FlexGrid>(w.get(), "GRDS")->setRow(1);
        emit child<frame::FlexGrid>(w.get(), "GRDS")->cellDoubleClicked(0, 1);
        // Typed before the other desk acts, so the screen holds an unsaved change when the stored
        // row moves under it. The refusal later discards this 400: the box must show the stored
        // 350, or 0 once the item is deleted.
        type(w.get(), "Text3", "400");
        testsupport::atOtherDesk([&](db::Connection &desk) {
            accounts::PriceListStore elsewhere(accounts::PriceList::SubAccounts, desk);
            if (deleted) QVERIFY(elsewhere.remove(frame::XRayAccount, 5, frame::Shown::typedAlone()).removed);
            else QVERIFY(elsewhere.save({frame::XRayAccount, 5, "Chest PA view", db::Money::fromUnits(350)}, false).isSaved());
        });
        click(w.get(), "cmdSave");
        // In the renamed case the other desk changed the name and took the price from 300 to 350,
        // so the refusal names both captions. It compares what was loaded with what is stored now;
        // the 400 typed here plays no part in it.
        QCOMPARE(m_ws->ui.lastMessage(), refusal);
        QCOMPARE(items("SubAccounts"), deleted ? 0 : 1);
        if (!deleted) QCOMPARE(items("SubAccounts", "ExpName = 'Chest PA view' and Amount = 350"), 1);
        QCOMPARE(box(w.get(), "Text2"), shownName);
        QCOMPARE(box(w.get(), "Text3"), deleted ? QStringLiteral("0") : QStringLiteral("350"));
    }

    // An item saved under the title as the screen shows it; another desk deleted the title
    // meanwhile and made another under its number: refused naming both, nothing written. Only
    // renamed, it is the title shown and the item is saved.
    void anItemIsSavedOnlyUnderTheTitleShown_data() {
        QTest::addColumn<bool>("subAccounts");
        QTest::addColumn<bool>("madeAnew");
        QTest::newRow("a sub-account, its title made anew") << true << true;
        QTest::newRow("a sub-account, its title renamed") << true << false;
        QTest::newRow("a general charge, its title made anew") << false << true;
        QTest::newRow("a general charge, its title renamed") << false << false;
    }
    void anItemIsSavedOnlyUnderTheTitleShown() {
        QFETCH(bool, subAccounts);
        QFETCH(bool, madeAnew);
        // The title must be the one the chosen page saves under: OtherChargesHead goes with the
        // Opd tab used below. With a mismatched pair the title made anew would not be the one the
        // screen shows, and the Save would go through.
        const int title = subAccounts ? frame::XRayAccount : frame::OtherChargesHead;
        const QString table = subAccounts ? QStringLiteral("SubAccounts") : QStringLiteral("GenExpenses");
        // Read before the title is changed, because the refusal has to name it as the screen
        // showed it. The check on the next line stops the test if there is no such title to name.
        const QString shown = conn().scalar("select account_title from AccTitles where AccTID = ?", {title}).toString().trimmed();
        QVERIFY(!shown.isEmpty());
        std::unique_ptr<QWidget> w;
        const char *save = Opd.save;
        if (subAccounts) {
            w = open<accounts::frmSubAcc>();
            choose(child<QComboBox>(w.get(), "Combo1"), title);
            type(w.get(), "Text2", "Chest PA");
            type(w.get(), "Text3", "300");
            save = "cmdSave";
        } else {
            w = open<accounts::frmGenExp>();
            fill(w.get(), Opd, "Dressing", "50");
        }
        // Comes after the boxes are filled and before Save, so the screen still stands on the old
        // title. Doing it earlier would let the screen load the new title and leave nothing to
        // refuse.
        testsupport::titleRenamedOrMadeAnew(title, madeAnew);
        click(w.get(), save);
        if (!madeAnew) {
            QCOMPARE(items(table), 1);
            return;
        }
        // One arg(title) fills both places marked %1, and the second arg() then fills %2 with the
        // old name. The number appears twice on purpose: the same number stood for one title and
        // now stands for another.
        QCOMPARE(m_ws->ui.lastMessage(),
                 QStringLiteral("Account title %1 %2 was deleted at another desk; %1 is now Radiology. Nothing was saved.").arg(title).arg(shown));
        QCOMPARE(items(table), 0);
    }

    // Item 1 loaded and deleted on this screen: Save with the boxes as they stand makes it anew,
    // as a Save makes any item whose number none has; the delete was this desk's own, not
    // another desk's.
    void anItemDeletedHereIsMadeAnewBySave_data() {
        QTest::addColumn<bool>("subAccounts");
        QTest::newRow("sub-account") << true;
        QTest::newRow("general charge") << false;
    }
    void anItemDeletedHereIsMadeAnewBySave() {
        QFETCH(bool, subAccounts);
        const ListShown &l = listShown(subAccounts);
        addItem(l.table, l.title, 1, "Oxygen", 250);
        auto w = openOn(l);
        loadFirst(w.get(), l);
        QCOMPARE(box(w.get(), l.tab.id), QStringLiteral("1"));
        m_ws->ui.answers << ui::Answer::Yes;
        click(w.get(), l.tab.del);
        QCOMPARE(items(l.table), 0);

        // Drops what the Delete said and asked, so the check for no messages below speaks for the
        // Save alone.
        m_ws->ui.clear();
        click(w.get(), l.tab.save);
        QVERIFY2(m_ws->ui.messages.isEmpty(), qPrintable(m_ws->ui.lastMessage()));
        QCOMPARE(items(l.table), 1);
        // Nothing was typed between Delete and Save, so the name and the price of 250 can come
        // only from boxes the Delete left filled.
        QCOMPARE(items(l.table, QStringLiteral("AccTID = %1 and SNO = 1 and ExpName = 'Oxygen' and Amount = 250").arg(l.title)), 1);
        QCOMPARE(box(w.get(), l.tab.id), QStringLiteral("1"));
    }

    // Item 1 "Knee X-Ray" shown; another desk deleted it and saved "Skull X-Ray", which took
    // number 1. Neither Delete nor a price typed for the item shown lands on the new one: each is
    // refused as gone, naming both, and nothing is written.
    void anItemMadeAnewUnderItsNumberIsNeitherDeletedNorPriced_data() {
        QTest::addColumn<bool>("subAccounts");
        QTest::addColumn<bool>("deleting");
        QTest::newRow("sub-account, Delete") << true << true;
        QTest::newRow("sub-account, a price typed") << true << false;
        QTest::newRow("general charge, Delete") << false << true;
        QTest::newRow("general charge, a price typed") << false << false;
    }
    void anItemMadeAnewUnderItsNumberIsNeitherDeletedNorPriced() {
        QFETCH(bool, subAccounts);
        QFETCH(bool, deleting);
        const ListShown &l = listShown(subAccounts);
        addItem(l.table, l.title, 1, "Knee X-Ray", 800);
        auto w = openOn(l);
        loadFirst(w.get(), l);
        QCOMPARE(box(w.get(), l.tab.name), QStringLiteral("Knee X-Ray"));
        testsupport::atOtherDesk([&](db::Connection &desk) {
            accounts::PriceListStore elsewhere(l.list, desk);
            // Deletes by number and name together, as a desk showing Knee X-Ray would. The save
            // after it passes number 0, which leaves the choice to the store: the table is empty
            // by then, so the new item gets 1, the number this screen still shows.
            QVERIFY(elsewhere.remove(l.title, 1, frame::Shown::as("Knee X-Ray")).removed);
            QCOMPARE(*elsewhere.save({l.title, 0, "Skull X-Ray", db::Money::fromUnits(600)}, true).saved(), 1);
        });

        if (deleting) {
            m_ws->ui.answers << ui::Answer::Yes;
            click(w.get(), l.tab.del);
        } else {
            type(w.get(), l.tab.charges, "900");
            click(w.get(), l.tab.save);
        }
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Item 1 Knee X-Ray was deleted at another desk; 1 is now Skull X-Ray. Nothing was %1.")
                                             .arg(deleting ? "deleted" : "saved"));
        QCOMPARE(items(l.table), 1);
        QCOMPARE(items(l.table, "SNO = 1 and ExpName = 'Skull X-Ray' and Amount = 600"), 1);
        // After a refused Save the boxes must show the item that now has the number, so a second
        // Save starts from what is stored. For a refused Delete the test makes no claim about the
        // boxes.
        if (!deleting) QCOMPARE(box(w.get(), l.tab.name), QStringLiteral("Skull X-Ray"));
    }

    // The boxes of a new item show the next number; another desk saved an item under it
    // meanwhile, on another title of the same list. The item typed here is a new one: it takes
    // the number after, and the ID box shows it.
    void aNewItemTakesTheNextNumberWhenAnotherDeskTookTheOffered_data() {
        QTest::addColumn<bool>("subAccounts");
        QTest::newRow("sub-account") << true;
        QTest::newRow("general charge") << false;
    }
    void aNewItemTakesTheNextNumberWhenAnotherDeskTookTheOffered() {
        QFETCH(bool, subAccounts);
        const ListShown &l = listShown(subAccounts);
        auto w = openOn(l);
        QCOMPARE(box(w.get(), l.tab.id), QStringLiteral("1"));
        QCOMPARE(testsupport::atOtherDesk([&](db::Connection &desk) {
                     // Saved under `l.other`, with 0 for the number: the table is empty, so the
                     // store gives 1, although this screen is already offering 1 under its own
                     // title. The Save below must then move on to 2.
                     return *accounts::PriceListStore(l.list, desk).save({l.other, 0, "Knee X-Ray", db::Money::fromUnits(800)}, true).saved();
                 }),
                 1);

        type(w.get(), l.tab.name, "Skull X-Ray");
        type(w.get(), l.tab.charges, "600");
        click(w.get(), l.tab.save);
        QCOMPARE(box(w.get(), l.tab.id), QStringLiteral("2"));
        QCOMPARE(items(l.table, QStringLiteral("AccTID = %1 and SNO = 1 and ExpName = 'Knee X-Ray'").arg(l.other)), 1);
        QCOMPARE(items(l.table, QStringLiteral("AccTID = %1 and SNO = 2 and ExpName = 'Skull X-Ray'").arg(l.title)), 1);
        QCOMPARE(items(l.table), 2);
    }

    // A new item's number is free across every title of its table, whatever happened since it
    // was offered: the screen's own Delete freed it and another tab took it, another desk took it
    // under another title, or the item saved stays on screen while another title is picked. The
    // Save takes the highest number of the table plus one, shows it, and no raw error stops it.
    void aNewItemsNumberIsFreeAcrossEveryTitle_data() {
        QTest::addColumn<QString>("road");
        QTest::newRow("general charges, freed here, taken on another tab") << "another tab";
        QTest::newRow("sub-accounts, freed here, taken under another title elsewhere") << "another desk";
        QTest::newRow("sub-accounts, another title picked") << "another title";
    }
    void aNewItemsNumberIsFreeAcrossEveryTitle() {
        QFETCH(QString, road);
        // The general list here uses the Admission page instead of the shared SurgeryList, because
        // this road needs Surgery as the second page that takes the freed number. The ListShown is
        // kept by value since one branch builds a temporary.
        const bool general = road == QLatin1String("another tab");
        const ListShown l = general ? ListShown{false, frame::GeneralChargesAccount, frame::SurgeryChargesAccount, "GenExpenses",
                                                accounts::PriceList::GeneralCharges, Admission}
                                    : XRayList;
        // Three items make the screen offer 4, and Suction is saved under it. On each road 4 is
        // then taken when the last Save comes, by Suction itself or by Stitches, so that Save must
        // end on 5.
        for (int i = 1; i <= 3; ++i) addItem(l.table, l.title, i, QStringLiteral("Item %1").arg(i), 100);
        auto w = openOn(l);
        QCOMPARE(box(w.get(), l.tab.id), QStringLiteral("4"));
        type(w.get(), l.tab.name, "Suction");
        type(w.get(), l.tab.charges, "150");
        click(w.get(), l.tab.save);
        QCOMPARE(items(l.table, QStringLiteral("AccTID = %1 and SNO = 4 and ExpName = 'Suction'").arg(l.title)), 1);
        // Says under which title the last item is expected: the screen's own, except on the road
        // where another title is picked before saving.
        int savedUnder = l.title;
        if (road == QLatin1String("another title")) {
            choose(child<QComboBox>(w.get(), "Combo1"), l.other);
            type(w.get(), l.tab.name, "CT Head");
            type(w.get(), l.tab.charges, "900");
            savedUnder = l.other;
        } else {
            m_ws->ui.answers << ui::Answer::Yes;
            click(w.get(), l.tab.del);
            QCOMPARE(items(l.table), 3);
            if (general) {
                // Deleting Suction freed 4, and the Surgery page takes it at once. Turning back
                // afterwards leaves Admission with its old boxes and a number that is no longer
                // free.
                fill(w.get(), Surgery, "Stitches", "500");
                click(w.get(), Surgery.save);
                QCOMPARE(box(w.get(), Surgery.id), QStringLiteral("4"));
                child<QTabWidget>(w.get(), "SST")->setCurrentIndex(l.tab.index);
            } else {
                QCOMPARE(testsupport::atOtherDesk([&](db::Connection &desk) {
                             return *accounts::PriceListStore(l.list, desk).save({l.other, 0, "Stitches", db::Money::fromUnits(500)}, true).saved();
                         }),
                         4);
            }
        }
        m_ws->ui.clear();
        click(w.get(), l.tab.save);
        QVERIFY2(m_ws->ui.messages.isEmpty(), qPrintable(m_ws->ui.lastMessage()));
        QCOMPARE(box(w.get(), l.tab.id), QStringLiteral("5"));
        const QString saved = road == QLatin1String("another title") ? QStringLiteral("CT Head") : QStringLiteral("Suction");
        QCOMPARE(items(l.table, QStringLiteral("AccTID = %1 and SNO = 5 and ExpName = '%2'").arg(savedUnder).arg(saved)), 1);
        QCOMPARE(items(l.table, "SNO = 4"), 1);
        // The three planted items, the one holding 4 and the one just saved as 5. A Save that had
        // overwritten item 4 would leave four rows.
        QCOMPARE(items(l.table), 5);
    }

    // The number Clear offered names no item: Delete finds no item to delete, even the one another
    // desk saved under it meanwhile, and asks nothing.
    void deleteOnTheOfferedNumberRemovesNothing_data() {
        QTest::addColumn<bool>("subAccounts");
        QTest::newRow("sub-account") << true;
        QTest::newRow("general charge") << false;
    }
    void deleteOnTheOfferedNumberRemovesNothing() {
        QFETCH(bool, subAccounts);
        const ListShown &l = listShown(subAccounts);
        addItem(l.table, l.title, 1, "Oxygen", 250);
        auto w = openOn(l);
        QCOMPARE(box(w.get(), l.tab.id), QStringLiteral("2"));
        QCOMPARE(testsupport::atOtherDesk([&](db::Connection &desk) {
                     return *accounts::PriceListStore(l.list, desk).save({l.title, 0, "Knee X-Ray", db::Money::fromUnits(800)}, true).saved();
                 }),
                 2);
        // A Yes is waiting although no question is expected. If Delete did ask, it would be
        // answered and the other desk's item removed, and the checks below would show it.
        m_ws->ui.answers << ui::Answer::Yes;
        click(w.get(), l.tab.del);
        QVERIFY(m_ws->ui.questions.isEmpty());
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Enter a valid ExpHead  please"));
        QCOMPARE(items(l.table, "SNO = 2 and ExpName = 'Knee X-Ray'"), 1);
    }

    // The ID box names the item under it when the user typed it, even the number Clear offered;
    // offered, or freed by this screen's delete, it names none: Delete removes nothing another
    // desk saved under it, Save makes a new item under the next number.
    void theNumberBoxNamesWhatTheUserTyped_data() {
        // The order of the entries matters: the test takes screen 0 as the sub-account list and
        // any other as the general charges, so swapping them would label each screen's results
        // with the other's name.
        testsupport::addNumberBoxRows({{.name = "sub-account", .typedSaves = true, .editsOnlyLoaded = true},
                                       {.name = "general charge", .typedSaves = true, .editsOnlyLoaded = true}});
    }
    void theNumberBoxNamesWhatTheUserTyped() {
        QFETCH(int, screen);
        QFETCH(testsupport::BoxHeld, held);
        const ListShown &l = listShown(screen == 0);
        // With item 1 stored, Clear offers 2, the number the cases are about. Cases that begin
        // with that item already stored get it before the screen opens, so the grid can load it.
        addItem(l.table, l.title, 1, "Seeded", 250);
        if (testsupport::startsStored(held)) addItem(l.table, l.title, 2, "Seeded too", 250);
        auto w = openOn(l);
        testsupport::checkNumberBox(itemDesk(w.get(), l, QStringLiteral("2")));
    }

    // Delete confirmed after another desk deleted the item: nothing was left to delete, and the
    // screen says so, naming the item the question was about; made anew under its number
    // meanwhile, the other item is kept and named. A number typed once the item is gone names
    // none, said before any question.
    void anItemDeletedWhileAskedIsSaidSo_data() {
        // The name and number given here are those the test plants as item 1; the messages checked
        // are built on them, so the two places must change together.
        testsupport::addGoneRows({testsupport::goneRowsOf("sub-account", "Item 1", "Oxygen", "Enter a valid ExpHead  please"),
                                  testsupport::goneRowsOf("general charge", "Item 1", "Oxygen", "Enter a valid ExpHead  please")});
    }
    void anItemDeletedWhileAskedIsSaidSo() {
        QFETCH(int, screen);
        const ListShown &l = listShown(screen == 0);
        addItem(l.table, l.title, 1, "Oxygen", 250);
        auto w = openOn(l);
        testsupport::checkGone(itemDesk(w.get(), l, QStringLiteral("1")));
    }

    // An item loaded under one title, then another title picked: the boxes offer a new item of
    // that title under the next number, which Delete leaves alone and Save adds, the loaded item
    // kept as it was.
    void anotherTitlePickedOverALoadedItemOffersANewOne() {
        addItem("SubAccounts", frame::XRayAccount, 5, "Chest PA", 400);
        addItem("SubAccounts", frame::SpecialDiagnosticsAccount, 7, "Ultrasound", 900);
        auto w = openOn(XRayList);
        child<frame::FlexGrid>(w.get(), "GRDS")->setRow(1);
        emit child<frame::FlexGrid>(w.get(), "GRDS")->cellDoubleClicked(0, 1);
        QCOMPARE(box(w.get(), "Text1"), QStringLiteral("5"));
        choose(child<QComboBox>(w.get(), "Combo1"), frame::SpecialDiagnosticsAccount);
        // The highest number is 7, under the title now picked, so 8 is offered. The 5 of the
        // loaded item must go from the box, or Delete and Save would still act on that number.
        QCOMPARE(box(w.get(), "Text1"), QStringLiteral("8"));
        click(w.get(), "cmdDel");
        QVERIFY(m_ws->ui.questions.isEmpty());
        QCOMPARE(items("SubAccounts"), 2);
        m_ws->ui.clear();
        // Nothing has been typed since the item was loaded, so the name left in the boxes goes
        // into the new item 8. The row count before it and the two checks after it show that item
        // 5 was neither moved nor changed.
        click(w.get(), "cmdSave");
        QCOMPARE(items("SubAccounts", QStringLiteral("AccTID = %1 and SNO = 8 and ExpName = 'Chest PA'").arg(frame::SpecialDiagnosticsAccount)), 1);
        QCOMPARE(items("SubAccounts", QStringLiteral("AccTID = %1 and SNO = 5 and ExpName = 'Chest PA' and Amount = 400").arg(frame::XRayAccount)), 1);
    }

    // A number typed under one title stays typed when another title is picked: it names that
    // title's item, which Delete then asks about and removes.
    void aNumberTypedStaysTypedWhenAnotherTitleIsPicked() {
        addItem("SubAccounts", frame::SpecialDiagnosticsAccount, 5, "Ultrasound", 900);
        auto w = openOn(XRayList);
        QCOMPARE(box(w.get(), "Text1"), QStringLiteral("6"));
        // 6 was offered, as the highest number plus one, and 5 is typed over it. X-ray has no item
        // 5 at this point; the number gains a meaning once the other title is picked.
        type(w.get(), "Text1", "5");
        choose(child<QComboBox>(w.get(), "Combo1"), frame::SpecialDiagnosticsAccount);
        // No answer is queued here, so the removal rests on how the test's ui answers a question
        // nobody prepared.
        click(w.get(), "cmdDel");
        QCOMPARE(m_ws->ui.questions.size(), 1);
        QCOMPARE(m_ws->ui.questions.last().text, QStringLiteral("do you want to delete the selected Exp Head?"));
        QCOMPARE(items("SubAccounts"), 0);
    }

    // A save that meets another record under its number on every try says so in the program's
    // words, keeps what was typed, and the next Save lands.
    void aSaveThatCannotLandSaysWhyAndTheNextLands() {
        addItem("GenExpenses", frame::GeneralChargesAccount, 1, "Oxygen", 250);
        auto w = open<accounts::frmGenExp>();
        fill(w.get(), Admission, "Suction", "150");
        // The two bodies raise the same clash in the words of SQLite and of PostgreSQL, so the
        // test can run on either. As the trigger fires before each insert, a retry under another
        // number fails as well, which brings the Save to its final refusal.
        testsupport::plantTrigger(QStringLiteral("clashing"), QStringLiteral("before insert"), QStringLiteral("GenExpenses"),
                                  QStringLiteral("begin select raise(abort, 'UNIQUE constraint failed: GenExpenses.SNO'); end"),
                                  QStringLiteral("raise exception using errcode = 'unique_violation', message = 'duplicate key value'; return new;"));
        click(w.get(), Admission.save);
        QCOMPARE(m_ws->ui.lastMessage(), db::KeyTakenMessage);
        QCOMPARE(box(w.get(), Admission.name), QStringLiteral("Suction"));
        QCOMPARE(box(w.get(), Admission.charges), QStringLiteral("150"));
        QCOMPARE(items("GenExpenses"), 1);
        testsupport::removePlantedTrigger(QStringLiteral("clashing"), QStringLiteral("GenExpenses"));
        m_ws->ui.clear();
        click(w.get(), Admission.save);
        QVERIFY2(m_ws->ui.messages.isEmpty(), qPrintable(m_ws->ui.lastMessage()));
        // The failed Save used up no number: Oxygen holds 1, so Suction lands on 2, with the name
        // and price kept in the boxes from the first try.
        QCOMPARE(items("GenExpenses", "SNO = 2 and ExpName = 'Suction' and Amount = 150"), 1);
    }

    // Delete confirmed after another desk charged the item: the charges are counted with the
    // item held, and the item stays.
    void anItemChargedWhileAskedIsKept() {
        addItem("GenExpenses", frame::OtherChargesHead, 5, "Dressing", 50);
        auto w = open<accounts::frmGenExp>();
        child<QTabWidget>(w.get(), "SST")->setCurrentIndex(Opd.index);
        type(w.get(), Opd.id, "5");
        // Runs the lambda while the question is open, between the screen's asking and the answer.
        // The object has to stay in scope until the click below, hence the named local.
        testsupport::WhileAsked asked(m_ws->ui, [] {
            testsupport::atOtherDesk(
                [](db::Connection &desk) { desk.execute("insert into PAccount (PRNO, LOC, ActNo, SNO2, Amount) values ('P1', 17, 119, 5, 50)"); });
        });
        m_ws->ui.answers << ui::Answer::Yes;
        click(w.get(), Opd.del);
        QCOMPARE(m_ws->ui.questions.last().text, QStringLiteral("do you want to delete the selected Exp Head?"));
        // The question was asked, so at that moment nothing stood against the delete; the refusal
        // comes from a check made after the Yes. A check made only before asking would have let
        // the charged item go.
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Exp Head Can not be deleted. Some records are attached to the Exp Head."));
        QCOMPARE(items("GenExpenses"), 1);
    }

    void subAccountReports() {
        addItem("SubAccounts", frame::XRayAccount, 1, "Skull", 500);
        // A price of 0 tells the two reports apart: the list of one title prints this item, while
        // the grouped price list leaves it out.
        addItem("SubAccounts", frame::XRayAccount, 2, "Nil", 0);
        addItem("SubAccounts", frame::XRayAccount, 3, "Ankle", 400);
        addItem("SubAccounts", frame::SpecialDiagnosticsAccount, 4, "Ultrasound", 900);
        addItem("SubAccounts", frame::SpecialDiagnosticsAccount, 5, "ECG", 300);
        auto w = open<accounts::frmSubAcc>();
        choose(child<QComboBox>(w.get(), "Combo1"), frame::XRayAccount);
        click(w.get(), "cmdRep");
        const report::Document *single = previewed("rptGenExp");
        QVERIFY(single);
        QCOMPARE(single->texts("Text2"), (QStringList{"Skull", "Nil", "Ankle"}));
        QCOMPARE(single->texts("Label6"), QStringList{"Acc Head : " + child<QComboBox>(w.get(), "Combo1")->currentText()});
        // The expected date is a constant, so the report must take its date from the test's
        // surroundings and not from the machine's clock.
        QCOMPARE(single->texts("lblDate"), QStringList{"Date: 05-Mar-2024"});

        click(w.get(), "WB1");
        const report::Document *grouped = previewed("rptTestPriceGroup");
        QVERIFY(grouped);
        QCOMPARE(grouped->texts("txtHeading"), (QStringList{"X-RAY", "Special Diagnostics"}));
        // Within each heading the grouped list goes by name, not by number: Ankle is item 3 but
        // comes before Skull, item 1. The serials printed start again at 1 under each heading, so
        // ECG, stored as 5, prints as 1.
        QCOMPARE(grouped->texts("txtName"), (QStringList{"Ankle", "Skull", "ECG", "Ultrasound"}));
        QCOMPARE(grouped->texts("txtSNO"), (QStringList{"1", "2", "1", "2"}));
        QCOMPARE(grouped->texts("txtPrice"), (QStringList{"400", "500", "300", "900"}));

        const QString pdf = m_ws->folder() + "pricelist.pdf";
        // Writes the PDF into the workstation's folder and reads its text back, which checks the
        // drawn page and not just the document's fields.
        report::writePdf(*grouped, pdf);
        const QString printed = testsupport::pdfText(pdf);
        QVERIFY2(printed.contains("PRICE LIST") && printed.contains("Ultrasound") && !printed.contains("Nil"), qPrintable(printed));
    }

    void generalChargeNumbers() {
        addItem("GenExpenses", frame::GeneralChargesAccount, 7, "Bed", 100);
        auto w = open<accounts::frmGenExp>();
        // One number series serves all five pages: the single item is numbered 7 under one title,
        // and each page offers 8 on opening.
        for (const Tab &tab : {Admission, Surgery, Gynea, Opd, Treatments}) QCOMPARE(box(w.get(), tab.id), QStringLiteral("8"));
        fill(w.get(), Surgery, "Appendix", "20000");
        click(w.get(), Surgery.save);
        fill(w.get(), Gynea, "Delivery", "15000");
        click(w.get(), Gynea.save);
        QCOMPARE(box(w.get(), Surgery.id), QStringLiteral("8"));
        // Both pages offered 8 at first. Surgery saved first and keeps it, so Gynea's item must
        // end on 9 and its box must show that.
        QCOMPARE(box(w.get(), Gynea.id), QStringLiteral("9"));
        QCOMPARE(items("GenExpenses", "AccTID = 117 and SNO = 8 and ExpName = 'Appendix'"), 1);
        QCOMPARE(items("GenExpenses", "AccTID = 128 and SNO = 9"), 1);
        click(w.get(), Gynea.save);  // the tab is on its item now
        QCOMPARE(items("GenExpenses"), 3);
    }

    void generalChargePrices_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("charges");
        QTest::addColumn<QString>("message");
        // An empty message stands for a Save that goes through. The Treatments page takes a price
        // of 0 but not a blank one, while Admission refuses 0, and the two refusals are worded
        // differently.
        QTest::newRow("treatment package of 0") << 4 << "0" << "";
        QTest::newRow("treatment package blank") << 4 << "" << "Enter amount in the Box please";
        QTest::newRow("admission charge of 0") << 0 << "0" << "Enter the Box please";
        QTest::newRow("admission charge") << 0 << "250" << "";
    }
    void generalChargePrices() {
        QFETCH(int, tab);
        QFETCH(QString, charges);
        QFETCH(QString, message);
        // The list is in tab order, so the number in the data row picks the Tab whose index is the
        // same.
        const Tab t = QList<Tab>{Admission, Surgery, Gynea, Opd, Treatments}[tab];
        auto w = open<accounts::frmGenExp>();
        fill(w.get(), t, "Item", charges);
        click(w.get(), t.save);
        QCOMPARE(m_ws->ui.lastMessage(), message);
        QCOMPARE(items("GenExpenses"), message.isEmpty() ? 1 : 0);
        if (!message.isEmpty()) QCOMPARE(m_ws->ui.messages.last().title, QStringLiteral("Amount"));
    }

    void generalChargeInUse_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("title");
        QTest::addColumn<QString>("charge");  // names item 5
        QTest::addColumn<bool>("deleted");
        QTest::newRow("reception charge") << 3 << 119 << "insert into PAccount (PRNO, LOC, ActNo, SNO2, Amount) values ('P1', 17, 119, 5, 50)" << false;
        // Each refused row names item 5 through a different column: SNO2 for the reception charge,
        // CODE as text here, and TrtSNo in the patient history for a package. A check that looked
        // at one column would miss the others.
        QTest::newRow("admission charge") << 0 << 127 << "insert into PAccount (PRNO, LOC, ActNo, CODE, Amount) values ('P1', 6, 127, '5', 50)" << false;
        QTest::newRow("treatment package") << 4 << 150 << "insert into PHistory (PRNO, TrtSNo) values ('P1', 5)" << false;
        // Here 5 stands in RSNO, which does not name an item, so the delete must go through
        // although the title matches.
        QTest::newRow("a line's serial only") << 3 << 119 << "insert into AccTransactions (AccTID, RSNO, DR, CR, LOC) values (119, 5, 50, 0, 17)" << true;
    }
    void generalChargeInUse() {
        QFETCH(int, tab);
        QFETCH(int, title);
        QFETCH(QString, charge);
        QFETCH(bool, deleted);
        addItem("GenExpenses", title, 5, "Dressing", 50);
        conn().execute(charge);
        const Tab t = QList<Tab>{Admission, Surgery, Gynea, Opd, Treatments}[tab];
        auto w = open<accounts::frmGenExp>();
        child<QTabWidget>(w.get(), "SST")->setCurrentIndex(t.index);
        // The item is named by typing its number instead of loading it from the grid, so these
        // rows also cover a Delete on a number the user typed.
        type(w.get(), t.id, "5");
        m_ws->ui.answers << ui::Answer::Yes;
        click(w.get(), t.del);
        QCOMPARE(items("GenExpenses"), deleted ? 0 : 1);
        if (!deleted) QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Exp Head Can not be deleted. Some records are attached to the Exp Head."));
    }

    void generalChargeReports() {
        addItem("GenExpenses", frame::GeneralChargesAccount, 1, "Bed", 100);
        addItem("GenExpenses", frame::SurgeryChargesAccount, 2, "Appendix", 20000);
        auto w = open<accounts::frmGenExp>();
        click(w.get(), Admission.rep);
        // Admission's page has an item in its list, yet its button is expected to open no preview.
        // This is checked before Surgery's button is clicked, since that one opens the same
        // layout.
        QVERIFY(!previewed("rptGenExp"));
        click(w.get(), Surgery.rep);
        const report::Document *doc = previewed("rptGenExp");
        QVERIFY(doc);
        QCOMPARE(doc->texts("Label6"), QStringList{"Acc Head : Surgery Charges"});
        // Bed is in the same table under another title and must not be printed here.
        QCOMPARE(doc->texts("Text2"), QStringList{"Appendix"});
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included after it
// because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(TestPriceLists)
#include "tst_pricelists.moc"
