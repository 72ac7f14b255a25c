// The chart-of-accounts screen driven by its control names: titles saved, edited and
// deleted under the user's rights, and titles attached to program sections.
#include <QTest>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "accounts/chartstore.h"
#include "accounts/screens/frmAccHead.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "frame/ledger/voucherposting.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "platform/db/connection.h"
#include "accounts/screens/chartfixtures.h"
#include "support/chosenrow.h"
#include "support/gridcolumn.h"
#include "support/meanwhile.h"
#include "support/numberboxcases.h"
#include "support/otherdesk.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/workstation.h"

using frame::Right;
using testsupport::child;
using testsupport::click;
using testsupport::type;

using chartfixtures::choose;
using chartfixtures::conn;

namespace {

// What open grants unless a test names fewer; the tests of refusals leave out the right they are
// about.
const QList<Right> AllRights{Right::AccountsView, Right::AccountsSave, Right::AccountsEdit, Right::AccountsDelete,
                             Right::AccountsDefaultPrices};

// Writes the row directly, past the screen and its store, so a test can set up a title without
// needing rights. The fixed values return in the expected rows: type ".", default "5.00" and isFix
// 0.
void addTitle(int id, const QString &name, int head = frame::RevenueHead) {
    conn().execute("insert into AccTitles (AccTID, AccHID, account_title, account_type, isFix, DefVal) values (?, ?, ?, '.', 0, 5)",
                   {id, head, name});
}

// Gives head, name, type, default and isFix in that order, and an empty list when the number has
// no title; the tests compare against both. The default passes through db::Money, so a stored 5
// reads "5.00".
QVariantList titleRow(qint64 id) {
    db::Result r = conn().query("select AccHID, account_title, account_type, DefVal, isFix from AccTitles where AccTID = ?", {id});
    if (!r.next()) return {};
    return {r.value(0).toInt(), r.value(1).toString(), r.value(2).toString(), db::Money::fromVariant(r.value(3)).toString(),
            r.value(4).toInt()};
}

// Counts rows rather than distinct titles, so a title attached twice to a section would show up as
// 2.
int attachedCount(int section) { return conn().scalar("select count(*) from Account_Sections where SecID = ?", {section}).toInt(); }

// The grid row whose column holds the text; 0 when none.
int rowWith(frame::FlexGrid *grid, int column, const QString &text) {
    // Starts below the fixed row 0, which is what leaves 0 free to mean "not found". An empty list
    // still has Rows() equal to 1.
    for (int r = 1; r < grid->Rows(); ++r)
        if (grid->TextMatrix(r, column) == text) return r;
    return 0;
}

}  // namespace

// Each test starts on a fresh database and workstation, opens the screen as user 7 and works its
// controls by name. The results are then read from AccTitles and Account_Sections rather than from
// the screen alone, and what the user was told or asked is read from the scripted ui. Other desks
// are played through a second connection or a second screen.
class TestFrmAccHead : public QObject {
    Q_OBJECT

    std::optional<testsupport::Workstation> m_ws;

    std::unique_ptr<accounts::frmAccHead> open(const QList<Right> &rights = AllRights) {
        // Signs in before the screen is made, so that it opens under these rights. A test may call
        // actAs again later to change the rights under the open screen.
        m_ws->actAs(7, rights);
        return std::make_unique<accounts::frmAccHead>();
    }

    // Loads a title of the head through the grid, as a double-click does.
    static void editFromGrid(accounts::frmAccHead *w, int head, qint64 title) {
        // The head comes first, as the grid lists the titles of the head chosen here; a title of
        // another head would not be found.
        choose(child<QComboBox>(w, "Combo3"), head);
        auto *titles = child<frame::FlexGrid>(w, "MSTTL");
        const int row = rowWith(titles, 3, QString::number(title));
        // A failed check returns from this helper alone: the test is marked failed, but its caller
        // goes on.
        QVERIFY(row > 0);
        titles->setRow(row);
        click(w, "WBEdt");
    }

    void save(accounts::frmAccHead *w) {
        // Queued before the click, because the question is asked and answered while the click is
        // still being handled.
        m_ws->ui.answers << ui::Answer::Yes;
        click(w, "Command1");
    }

    // The titles tab as the number-box cases drive it, on the revenue titles up to `held`.
    testsupport::NumberBoxDesk titlesDesk(accounts::frmAccHead *w, const QString &held) {
        // The steps hold the screen as a plain pointer, so the screen must outlive the desk made
        // here. The number held reaches them as text and is turned back into a number where the
        // grid or the store needs one.
        return {.screen = w,
                .box = "Text2",
                .ui = &m_ws->ui,
                .held = held,
                .clear = [w] { click(w, "Command3"); },
                .load = [w](const QString &n) { editFromGrid(w, frame::RevenueHead, n.toLongLong()); },
                .remove = [w] { click(w, "Command2"); },
                .save = [this, w](const QString &name) {
                    type(w, "Text1", name);
                    save(w);
                },
                .elsewhere = [](const QString &number, const QString &name) {
                    testsupport::atOtherDesk([&](db::Connection &desk) {
                        accounts::ChartStore elsewhere(desk);
                        // Makes sure that the number is the next free one at the other desk too;
                        // the save after it must then keep that number. Otherwise the case would
                        // go on with a record under some other number than the one in the box.
                        QCOMPARE(elsewhere.nextTitleNumber(), number.toLongLong());
                        QCOMPARE(elsewhere.saveTitle({number.toLongLong(), frame::RevenueHead, name, ".", {}, {}, true}, {true, true}).number, number.toLongLong());
                    });
                },
                .stored = [] { return testsupport::textRows({"select AccTID, account_title from AccTitles order by AccTID", {}}); },
                .question = QStringLiteral("Do you want to delete this account Title?"),
                .keptSays = QStringLiteral("Account record is not present."),
                .saveAsks = QStringLiteral("Do you want to save?")};
    }

private Q_SLOTS:
    void init() {
        testdb::fresh();
        m_ws.emplace();
    }
    void cleanup() { m_ws.reset(); }

    void newTitleTakesNextNumberUnderRevenue() {
        auto w = open();
        // Worked out from the table apart from the screen, so that the number in the box is
        // checked against something it did not supply itself.
        const qint64 next = conn().scalar("select max(AccTID) + 1 from AccTitles").toLongLong();
        QCOMPARE(child<QLineEdit>(w.get(), "Text2")->text(), QString::number(next));
        QCOMPARE(frame::ComboCode(child<QComboBox>(w.get(), "Combo1")->currentText()), qint64(frame::RevenueHead));
        type(w.get(), "Text1", "Physiotherapy");
        save(w.get());
        QCOMPARE(m_ws->ui.questions.last().text, QStringLiteral("Do you want to save?"));
        // Only the name was typed: the type "." and the default 0.00 are what a new title gets
        // from boxes left alone.
        QCOMPARE(titleRow(next), (QVariantList{frame::RevenueHead, "Physiotherapy", ".", "0.00", 0}));
        // A second Save updates the same title, even without the edit right.
        m_ws->actAs(7, {Right::AccountsSave});
        type(w.get(), "Text1", "Physiotherapy Unit");
        save(w.get());
        QCOMPARE(titleRow(next).value(1).toString(), QStringLiteral("Physiotherapy Unit"));
        // The second save must have written over the first title. Had it made another, that one
        // would stand above this number.
        QCOMPARE(conn().scalar("select count(*) from AccTitles where AccTID > ?", {next}).toInt(), 0);
    }

    // The title this screen created, deleted at another desk and made anew there under its number:
    // the refused save shows the other desk's title, which a user without the edit right may not
    // then save over as if it were his own new title.
    void anotherDesksTitleUnderTheNumberCreatedHereIsNoNewTitle() {
        // The save right alone is enough to create a title and to go on changing it, which is what
        // makes the number's change of owner matter below.
        auto w = open({Right::AccountsSave});
        const qint64 next = child<QLineEdit>(w.get(), "Text2")->text().toLongLong();
        type(w.get(), "Text1", "Physiotherapy");
        save(w.get());
        QCOMPARE(titleRow(next).value(1).toString(), QStringLiteral("Physiotherapy"));
        // The delete frees the number and the save takes it again, so the same number now stands
        // for a different title. The outcome Created confirms that it is a new record and not an
        // edit of the old one.
        testsupport::atOtherDesk([&](db::Connection &desk) {
            accounts::ChartStore elsewhere(desk);
            QVERIFY(elsewhere.deleteTitle(next, frame::Shown::typedAlone()).removed);
            QCOMPARE(elsewhere.saveTitle({next, frame::RevenueHead, "Dialysis", ".", db::Money::fromUnits(5)}, {true, true}).outcome,
                     accounts::TitleSaveOutcome::Created);
        });
        type(w.get(), "Text1", "Physiotherapy Unit");
        save(w.get());
        QVERIFY2(m_ws->ui.lastMessage().contains(QStringLiteral("was deleted at another desk")), qPrintable(m_ws->ui.lastMessage()));
        QCOMPARE(child<QLineEdit>(w.get(), "Text1")->text(), QStringLiteral("Dialysis"));
        // The refusal put the stored name back in the box, so the new name is typed once more.
        // This second attempt meets the missing edit right, where the first one met the deleted
        // title.
        type(w.get(), "Text1", "Physiotherapy Unit");
        save(w.get());
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Permission not granted."));
        QCOMPARE(titleRow(next).value(1).toString(), QStringLiteral("Dialysis"));
    }

    void twoDesksSavingANewTitleGiveTwoTitles() {
        auto first = open();
        // Both screens are open before either saves, so both offer the same number. If that is
        // 120, Dental is stored as 120 and Dialysis as 121, and the second screen's box moves on
        // to 121.
        auto second = std::make_unique<accounts::frmAccHead>();
        QCOMPARE(child<QLineEdit>(first.get(), "Text2")->text(), child<QLineEdit>(second.get(), "Text2")->text());
        const qint64 offered = child<QLineEdit>(first.get(), "Text2")->text().toLongLong();
        type(first.get(), "Text1", "Dental");
        type(second.get(), "Text1", "Dialysis");
        save(first.get());
        save(second.get());
        QCOMPARE(titleRow(offered).value(1).toString(), QStringLiteral("Dental"));
        QCOMPARE(titleRow(offered + 1).value(1).toString(), QStringLiteral("Dialysis"));
        QCOMPARE(child<QLineEdit>(second.get(), "Text2")->text(), QString::number(offered + 1));
    }

    void twoConnectionsTakeTwoNumbers() {
        db::Connection other(QStringLiteral("second desk"));
        testdb::open(other);
        // The same contest without screens: two stores on two connections, each given number 0 for
        // a new title, so that the number comes from the store. The two defaults differ to show
        // that neither save wrote over the other's row.
        accounts::ChartStore a, b(other);
        const accounts::TitleRights rights{false, true};
        const auto first = a.saveTitle({0, frame::RevenueHead, "Dental", ".", db::Money::fromUnits(10)}, rights);
        const auto second = b.saveTitle({0, frame::RevenueHead, "Dialysis", ".", db::Money::fromUnits(20)}, rights);
        QCOMPARE(second.number, first.number + 1);
        QCOMPARE(titleRow(first.number).value(3).toString(), QStringLiteral("10.00"));
        QCOMPARE(titleRow(second.number).value(3).toString(), QStringLiteral("20.00"));
    }

    void typedExistingNumberIsAnEdit() {
        addTitle(300, "Ambulance", frame::ExpensesHead);
        // Everything but the edit right, so the refusal below can come only from the typed number
        // being taken for an edit.
        auto w = open({Right::AccountsSave, Right::AccountsDefaultPrices});
        type(w.get(), "Text2", "300");
        type(w.get(), "Text1", "Renamed");
        type(w.get(), "Text3", "X");
        type(w.get(), "Text5", "80");
        save(w.get());
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Permission not granted."));
        // A refused save leaves the whole row as it was, the default included, although this user
        // does hold the right to default prices.
        QCOMPARE(titleRow(300), (QVariantList{frame::ExpensesHead, "Ambulance", ".", "5.00", 0}));

        // The boxes still hold what was typed before the refusal, so the same save is simply
        // repeated with the right added.
        m_ws->actAs(7, AllRights);
        save(w.get());
        // Name, type and default change; the head (Combo1 shows revenue) and isFix stay.
        QCOMPARE(titleRow(300), (QVariantList{frame::ExpensesHead, "Renamed", "X", "80.00", 0}));
    }

    void builtInTitleChangesOnlyItsDefault_data() {
        QTest::addColumn<bool>("throughGrid");
        QTest::newRow("loaded from the grid") << true;
        QTest::newRow("number typed") << false;
    }
    void builtInTitleChangesOnlyItsDefault() {
        QFETCH(bool, throughGrid);
        auto w = open();
        // Taken before the edit, so the test need not know what a new database stores for this
        // title.
        const QVariantList before = titleRow(frame::XRayAccount);
        if (throughGrid) {
            editFromGrid(w.get(), frame::RevenueHead, frame::XRayAccount);
            // Loaded from the grid, a built-in title leaves just its default open: name, head and
            // Delete are shut off.
            QVERIFY(!child<QLineEdit>(w.get(), "Text1")->isEnabled());
            QVERIFY(!child<QComboBox>(w.get(), "Combo1")->isEnabled());
            QVERIFY(!child<QPushButton>(w.get(), "Command2")->isEnabled());
            QVERIFY(child<QLineEdit>(w.get(), "Text5")->isEnabled());
            // setText works on a disabled box too. The save is thus made to face a changed name
            // and has to keep the stored one by itself.
            child<QLineEdit>(w.get(), "Text1")->setText(QStringLiteral("Other name"));  // as if the box had been left enabled
        } else {
            type(w.get(), "Text2", QString::number(frame::XRayAccount));
            type(w.get(), "Text1", "Other name");
        }
        type(w.get(), "Text5", "350");
        save(w.get());
        QVariantList expected = before;
        // Index 3 is the default in titleRow's order; the other four values must come back
        // unchanged.
        expected[3] = QStringLiteral("350.00");
        QCOMPARE(titleRow(frame::XRayAccount), expected);

        // Clear after editing a built-in title makes the boxes usable again.
        click(w.get(), "Command3");
        for (const char *name : {"Text1", "Text3", "Combo1", "Command2"}) QVERIFY2(child<QWidget>(w.get(), name)->isEnabled(), name);
        QVERIFY(child<QLineEdit>(w.get(), "Text1")->text().isEmpty());
    }

    void deleteRefusesOrDeletes_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("setup");  // a statement naming title 300, or empty
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("deleted");
        // The rows after this one each put title 300 into one other table, so that every place
        // that counts as use is tried by itself.
        QTest::newRow("no such title") << "999" << "" << "Account record is not present." << false;
        QTest::newRow("journal line") << "300" << "insert into AccTransactions (AccTID, DR, CR) values (300, 5, 0)"
                                      << "This account title is in use. cannot delete it." << false;
        QTest::newRow("patient ledger") << "300" << "insert into PAccount (PRNO, LOC, ActNo, Amount) values ('P1', 4, 300, 50)"
                                        << "This account title is in use. cannot delete it." << false;
        QTest::newRow("price-list item") << "300" << "insert into GenExpenses (AccTID, SNO, ExpName, Amount) values (300, 1, 'Bed', 10)"
                                         << "This account title is in use. cannot delete it." << false;
        QTest::newRow("test catalogue") << "300" << "insert into TMain (CODE, NAME, AccTID) values ('CBC', 'Blood count', 300)"
                                        << "This account title is in use. cannot delete it." << false;
        QTest::newRow("built in") << QString::number(frame::XRayAccount) << ""
                                  << "This account title is built in. cannot delete it." << false;
        QTest::newRow("free title") << "300" << "" << "" << true;
    }
    void deleteRefusesOrDeletes() {
        QFETCH(QString, number);
        QFETCH(QString, setup);
        QFETCH(QString, message);
        QFETCH(bool, deleted);
        addTitle(300, "Ambulance");
        // Title 300 is attached to a section in every row, also in "free title", which must still
        // delete it: an attachment is not a use that holds a title back.
        conn().execute("insert into Account_Sections (SecID, ActNo) values (6, 300)");
        if (!setup.isEmpty()) conn().execute(setup);
        auto w = open();
        // Read before the click, since afterwards a missing row could mean either a number without
        // a title or a title just deleted.
        const bool existed = !titleRow(number.toLongLong()).isEmpty();
        type(w.get(), "Text2", number);
        // Queued for the refused rows as well. Should Delete ask there by mistake, the question
        // would be answered and recorded, and the check for no questions would fail.
        m_ws->ui.answers << ui::Answer::Yes;
        click(w.get(), "Command2");
        QCOMPARE(m_ws->ui.lastMessage(), message);
        if (deleted) QCOMPARE(m_ws->ui.questions.last().text, QStringLiteral("Do you want to delete this account Title?"));
        else QVERIFY(m_ws->ui.questions.isEmpty());
        // For "999" nothing is deleted but no title existed either, so the row is expected to be
        // empty; for a title in use both terms are false and the row must still be there.
        QCOMPARE(titleRow(number.toLongLong()).isEmpty(), deleted || !existed);
        // A title's place in a section goes with it: no row names a title that is gone.
        QCOMPARE(attachedCount(6), deleted ? 0 : 1);
    }

    // Title 300 loaded from the grid, its default typed over; meanwhile another desk renamed it
    // or deleted it. The save refuses, naming what changed, and shows the title as stored (or
    // clears the boxes): the rename is not undone, the deleted title is not made again.
    void aTitleChangedOrDeletedMeanwhileIsNotWrittenOver_data() {
        // The refusal is compared whole, so it has to name the title as it was shown, "Ambulance",
        // and not by its new name.
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QVariantList>("stored");
        QTest::addColumn<QString>("shownName");
        QTest::newRow("renamed") << false
                                 << "Account title 300 Ambulance was changed at another desk since it was shown (Sub Head:). "
                                    "It is shown as stored now: repeat the changes."
                                 << QVariantList{frame::ExpensesHead, "Ambulance Service", ".", "5.00", 0} << "Ambulance Service";
        QTest::newRow("deleted") << true << "Account title 300 Ambulance was deleted at another desk since it was shown. Nothing was saved."
                                 << QVariantList{} << "";
    }
    void aTitleChangedOrDeletedMeanwhileIsNotWrittenOver() {
        QFETCH(bool, deleted);
        QFETCH(QString, refusal);
        QFETCH(QVariantList, stored);
        QFETCH(QString, shownName);
        addTitle(300, "Ambulance", frame::ExpensesHead);
        auto w = open();
        editFromGrid(w.get(), frame::ExpensesHead, 300);
        // This user changes just the default while the other desk changes just the name. The save
        // is refused all the same, though the two changes do not touch the same box.
        type(w.get(), "Text5", "80");
        testsupport::atOtherDesk([&](db::Connection &desk) {
            accounts::ChartStore elsewhere(desk);
            if (deleted) QVERIFY(elsewhere.deleteTitle(300, frame::Shown::typedAlone()).removed);
            else QCOMPARE(elsewhere.saveTitle({300, frame::ExpensesHead, "Ambulance Service", ".", db::Money::fromUnits(5)}, {true, true}).outcome,
                          accounts::TitleSaveOutcome::Updated);
        });
        save(w.get());
        QCOMPARE(m_ws->ui.lastMessage(), refusal);
        QCOMPARE(titleRow(300), stored);
        QCOMPARE(child<QLineEdit>(w.get(), "Text1")->text(), shownName);
        // The 80 typed before the refusal is gone and the stored default stands in its place,
        // which is why it is typed again below.
        if (!deleted) QCOMPARE(child<QLineEdit>(w.get(), "Text5")->text(), QStringLiteral("5"));
        // Saved again as shown, it is written: the screen read it again.
        if (!deleted) {
            type(w.get(), "Text5", "80");
            save(w.get());
            QCOMPARE(titleRow(300), (QVariantList{frame::ExpensesHead, "Ambulance Service", ".", "80.00", 0}));
        }
    }

    // Title 99 loaded and deleted on this screen: Save with the boxes as they stand makes it anew,
    // as a Save makes any title whose number none has; the delete was this desk's own, not
    // another desk's.
    void aTitleDeletedHereIsMadeAnewBySave() {
        addTitle(99, "Spare Fees");
        auto w = open();
        editFromGrid(w.get(), frame::RevenueHead, 99);
        // This Yes answers Delete's question; save queues its own for the Save that follows.
        m_ws->ui.answers << ui::Answer::Yes;
        click(w.get(), "Command2");
        QVERIFY(titleRow(99).isEmpty());
        // Drops what the delete said and asked, so the check for no messages covers the save
        // alone.
        m_ws->ui.clear();
        save(w.get());
        QVERIFY2(m_ws->ui.messages.isEmpty(), qPrintable(m_ws->ui.lastMessage()));
        // The boxes kept the values of the deleted title: the name, the type and the default of 5
        // that addTitle gave it are written again, under the same number and not the next one.
        QCOMPARE(titleRow(99), (QVariantList{frame::RevenueHead, "Spare Fees", ".", "5.00", 0}));
        QCOMPARE(child<QLineEdit>(w.get(), "Text2")->text(), QStringLiteral("99"));
    }

    // The number in "Title ID:" names the title under it when the user typed it, even the number
    // Clear offered; offered, or freed by this screen's delete, it names none: Delete removes
    // nothing another desk saved under it, Save makes a new title under the next number.
    void theNumberBoxNamesWhatTheUserTyped_data() { testsupport::addNumberBoxRows({{.typedSaves = true}}); }
    void theNumberBoxNamesWhatTheUserTyped() {
        QFETCH(testsupport::BoxHeld, held);
        // Read before anything is seeded. If the highest title is 120, this is 121: either the
        // screen offers it as the next free number, or the title seeded below takes it and becomes
        // the highest.
        const qint64 number = conn().scalar("select max(AccTID) + 1 from AccTitles").toLongLong();
        if (testsupport::startsStored(held)) addTitle(int(number), "Seeded");
        auto w = open();
        testsupport::checkNumberBox(titlesDesk(w.get(), QString::number(number)));
    }

    // Delete confirmed after another desk posted a voucher on the title: the journal is counted
    // with the title held, and the title stays.
    void aTitleNamedByAVoucherPostedWhileAskedIsKept() {
        addTitle(300, "Ambulance");
        auto w = open();
        type(w.get(), "Text2", "300");
        // The voucher is posted while Delete's question stands open, after the screen has found
        // the title free to ask about and before the Yes takes effect.
        testsupport::WhileAsked asked(m_ws->ui, [] {
            const db::Money amount = db::Money::fromUnits(40);
            QVERIFY(testsupport::atOtherDesk([&](db::Connection &desk) {
                        // Two lines of 40, one on title 300 and one on cash on the opposite side,
                        // so that the voucher balances and can be saved.
                        return frame::postVoucher({{{300, "Ambulance", 0, "fare", {}, amount}, {frame::CashAccount, "Cash", 0, "cash", amount, {}}},
                                                   {.location = frame::Loc::GeneralVoucher}},
                                                  frame::SaveContext::fromSession(), desk);
                    }).isSaved());
        });
        m_ws->ui.answers << ui::Answer::Yes;
        click(w.get(), "Command2");
        // That the question was asked shows the title was not in use at first; the refusal after
        // it must come from a second look.
        QCOMPARE(m_ws->ui.questions.last().text, QStringLiteral("Do you want to delete this account Title?"));
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("This account title is in use. cannot delete it."));
        QCOMPARE(titleRow(300).value(1).toString(), QStringLiteral("Ambulance"));
    }

    // A title listed for attaching that another desk deleted meanwhile is not attached: the
    // refusal names it and the list no longer shows it.
    void attachingATitleDeletedMeanwhileIsRefused() {
        addTitle(300, "Ambulance");
        auto w = open();
        // The grids and the section box are looked up inside this tab, which keeps the search away
        // from controls on the other tabs.
        QWidget *tab = child<QWidget>(w.get(), "SectionAccounts");
        auto *otherTitles = child<frame::FlexGrid>(tab, "MSDp");
        choose(child<QComboBox>(tab, "Combo2"), frame::ExpensesLedgerSection);
        // Chosen before the other desk deletes it, so the list still shows a title that the table
        // no longer has when the click comes.
        otherTitles->setRow(rowWith(otherTitles, 3, "300"));
        QVERIFY(testsupport::atOtherDesk([](db::Connection &desk) { return accounts::ChartStore(desk).deleteTitle(300, frame::Shown::typedAlone()); }).removed);
        click(w.get(), "WB1");
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Account title 300 Ambulance does not exist: another desk deleted it. Nothing was saved."));
        QCOMPARE(attachedCount(frame::ExpensesLedgerSection), 0);
        QCOMPARE(rowWith(otherTitles, 3, "300"), 0);
    }

    void nullDefaultReadsZeroAfterListing() {
        // Inserted by hand because addTitle writes a default of 5. Head 4 has to be the revenue
        // head chosen below, or the title would not be listed.
        conn().execute("insert into AccTitles (AccTID, AccHID, account_title, account_type, isFix, DefVal) values (301, 4, 'Nulls', '.', 0, null)");
        auto w = open();
        QCOMPARE(titleRow(301).value(3).toString(), QStringLiteral("0.00"));
        choose(child<QComboBox>(w.get(), "Combo3"), frame::RevenueHead);
        auto *titles = child<frame::FlexGrid>(w.get(), "MSTTL");
        // Checked first, as a row of 0 would make the next line read the heading instead of the
        // title's default.
        QVERIFY(rowWith(titles, 3, "301") > 0);
        QCOMPARE(titles->TextMatrix(rowWith(titles, 3, "301"), 6), QStringLiteral("0"));
    }

    void attachingTwiceAddsNothing() {
        auto w = open();
        QWidget *tab = child<QWidget>(w.get(), "SectionAccounts");
        auto *otherTitles = child<frame::FlexGrid>(tab, "MSDp");
        auto *sectionTitles = child<frame::FlexGrid>(tab, "MSAd");
        choose(child<QComboBox>(tab, "Combo2"), frame::ExpensesLedgerSection);
        // The section starts with no titles: one row is the fixed row alone.
        QCOMPARE(sectionTitles->Rows(), 1);
        const int all = conn().scalar("select count(*) from AccTitles").toInt();
        QCOMPARE(otherTitles->Rows() - 1, all);  // a section without titles lists every title
        otherTitles->setRow(rowWith(otherTitles, 3, QString::number(frame::CashAccount)));
        click(w.get(), "WB1");
        QCOMPARE(attachedCount(frame::ExpensesLedgerSection), 1);
        // The second attach goes straight to the store, so the store itself has to notice that the
        // title is already there.
        accounts::ChartStore().attach(frame::ExpensesLedgerSection, frame::CashAccount, frame::Shown::as("Cash"));
        QCOMPARE(attachedCount(frame::ExpensesLedgerSection), 1);
        QCOMPARE(sectionTitles->TextMatrix(1, 3), QStringLiteral("Cash"));
    }

    // Detach takes out only the title its user clicked in the section's list, not the top one;
    // once the lists were filled again (after that detach) none is chosen: said so, and nothing
    // more is detached.
    void detachTakesOnlyTheChosenTitle() {
        auto w = open();
        QWidget *tab = child<QWidget>(w.get(), "SectionAccounts");
        // Brings forward whichever tab widget holds this page and shows the window, so that the
        // grid is on view for the mouse click on its row.
        for (auto *tabs : w->findChildren<QTabWidget *>())
            if (tabs->indexOf(tab) >= 0) tabs->setCurrentWidget(tab);
        w->show();
        auto *otherTitles = child<frame::FlexGrid>(tab, "MSDp");
        auto *sectionTitles = child<frame::FlexGrid>(tab, "MSAd");
        choose(child<QComboBox>(tab, "Combo2"), frame::ExpensesLedgerSection);
        click(w.get(), "WB4");
        const int all = attachedCount(frame::ExpensesLedgerSection);
        // Row 2 is clicked below, so a second title must be there; taking a row other than the
        // first is what tells "the chosen one" from "the top one".
        QVERIFY(all >= 2);
        QCOMPARE(otherTitles->Rows(), 1);
        // Read before the detach, which fills the list again and may put another title on this
        // row.
        const QString clicked = sectionTitles->TextMatrix(2, 2);
        testsupport::clickRow(sectionTitles, 2, 3);
        click(w.get(), "WB2");
        const QString attached = "select count(*) from Account_Sections where SecID = ? and ActNo = ?";
        QCOMPARE(attachedCount(frame::ExpensesLedgerSection), all - 1);
        QCOMPARE(conn().scalar(attached, {frame::ExpensesLedgerSection, clicked.toLongLong()}).toInt(), 0);
        // Counted before the second click, so that what this click asks or says can be told from
        // what came earlier.
        const qsizetype asked = m_ws->ui.questions.size(), said = m_ws->ui.messages.size();
        click(w.get(), "WB2");
        testsupport::checkDeleteTold(m_ws->ui, asked, said, false);
        QCOMPARE(attachedCount(frame::ExpensesLedgerSection), all - 1);
    }

    void moveAllAttachesOnlyTheListed() {
        addTitle(300, "Sa'ad Clinic");
        addTitle(301, "Salon");
        addTitle(302, "Canteen");
        auto w = open();
        QWidget *tab = child<QWidget>(w.get(), "SectionAccounts");
        auto *otherTitles = child<frame::FlexGrid>(tab, "MSDp");
        choose(child<QComboBox>(tab, "Combo2"), frame::BankLedgerSection);
        // The apostrophe is part of the name sought: it must neither end the text in the search
        // nor be dropped from it, as without it "Salon" would be listed too.
        type(w.get(), "Text4", "sa'");
        QCOMPARE(otherTitles->Rows(), 2);
        QCOMPARE(otherTitles->TextMatrix(1, 4), QStringLiteral("Sa'ad Clinic"));
        type(w.get(), "Text4", "sa");
        // The fixed row is taken off to leave the number of titles.
        const int listed = otherTitles->Rows() - 1;
        QVERIFY(listed >= 3);  // Sa'ad Clinic, Salon, Salary Payable, ...
        const int attachedBefore = attachedCount(frame::BankLedgerSection);  // the bank title of a new database
        click(w.get(), "WB4");
        // With one title attached before and four listed, five must be attached now; "Canteen"
        // does not start with "sa" and stays out.
        QCOMPARE(attachedCount(frame::BankLedgerSection), attachedBefore + listed);
        QCOMPARE(conn().scalar("select count(*) from Account_Sections where SecID = ? and ActNo = 302", {frame::BankLedgerSection}).toInt(), 0);
        QCOMPARE(otherTitles->Rows(), 1);
        // Takes out everything the section holds, the title it had from the start included, so the
        // count falls to 0 and not back to the earlier number.
        click(w.get(), "WB3");
        QCOMPARE(attachedCount(frame::BankLedgerSection), 0);
    }

    // The typed start of a title is text, not a pattern: what "Move All to Right" attaches is
    // exactly what the list shows.
    void searchTitleMatchesTheTypedTextLiterally_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("underscore") << "X_" << QStringList{"X_Ray"};
        // Letter case does not matter to the search, while the underscore still has to match
        // itself.
        QTest::newRow("underscore, other case") << "x_r" << QStringList{"X_Ray"};
        QTest::newRow("underscore alone") << "_" << QStringList{"_Unsorted"};
        QTest::newRow("percent sign") << "50%" << QStringList{"50% Share"};
        // No title begins with a percent sign, so nothing is listed; read as a pattern it would
        // list them all, and the move would attach them all.
        QTest::newRow("percent sign alone") << "%" << QStringList{};
        QTest::newRow("backslash") << "A\\B" << QStringList{"A\\B Fund"};
        QTest::newRow("backslash alone") << "\\" << QStringList{};
        QTest::newRow("blanks around") << "  xerox " << QStringList{"Xerox"};
    }
    void searchTitleMatchesTheTypedTextLiterally() {
        QFETCH(QString, typed);
        QFETCH(QStringList, listed);
        // The titles come in pairs that a pattern search would mix up: "X_" would also find
        // "Xerox", "50%" would also find "500 Fund", and a backslash taken as an escape would turn
        // "A\B" into "AB".
        addTitle(300, "X_Ray");
        addTitle(301, "Xerox");
        addTitle(302, "50% Share");
        addTitle(303, "500 Fund");
        addTitle(304, "A\\B Fund");
        addTitle(305, "AB Fund");
        addTitle(306, "_Unsorted");
        auto w = open();
        QWidget *tab = child<QWidget>(w.get(), "SectionAccounts");
        auto *otherTitles = child<frame::FlexGrid>(tab, "MSDp");
        choose(child<QComboBox>(tab, "Combo2"), frame::ExpensesLedgerSection);
        type(w.get(), "Text4", typed);
        QCOMPARE(testsupport::gridColumn(otherTitles, 4), listed);

        // Attaches what is listed, then reads the section back from the tables. This section has
        // no titles in a new database, so whatever is found there came from this click, and an
        // empty list must attach nothing.
        click(w.get(), "WB4");
        QStringList attached;
        db::Result r = conn().query("select t.account_title from Account_Sections a inner join AccTitles t on t.AccTID = a.ActNo "
                                    "where a.SecID = ? order by t.account_title",
                                    {frame::ExpensesLedgerSection});
        while (r.next()) attached << r.value(0).toString();
        QCOMPARE(attached, listed);
    }
};

QTEST_MAIN(TestFrmAccHead)
#include "tst_frmAccHead.moc"
