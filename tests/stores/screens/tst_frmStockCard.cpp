// The main item card driven by its control names on both backends: the price arithmetic of
// the keys, CHK's order and texts, a new item and the copy to the points, Delete, a code
// another desk saved meanwhile, what its own tabs write to the item it shows, the rights, the
// expiry alert's days and the menu entries.
#include <QTest>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QDateEdit>
#include <QSpinBox>
#include <QTabWidget>

#include "frame/core/session.h"
#include "frame/shell/frmMD.h"
#include "frame/shell/mainwindowcommands.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/listdelete.h"
#include "platform/db/foldkey.h"
#include "platform/report/report.h"
#include "purchasing/masterliststore.h"
#include "stores/itemstore.h"
#include "stores/quantityprocs.h"
#include "stores/screens/cardparts.h"
#include "stores/screens/frmStockCard.h"
#include "stores/screens/cardfixture.h"
#include "support/allmodules.h"
#include "support/gridcolumn.h"
#include "support/numberboxcases.h"
#include "support/otherdesk.h"
#include "support/screen.h"
#include "support/stockfixtures.h"
#include "support/testdb.h"
#include "support/textrows.h"
#include "support/typingways.h"
#include "support/workstation.h"

using frame::Right;
using stores::frmStockCard;
using testsupport::child;
using testsupport::click;
using testsupport::type;
using namespace stocktest;

namespace {

const QList<Right> AllRights{Right::MedicineView, Right::StoreSave, Right::StoreEdit, Right::StoreDelete, Right::StoreReport};

void chooseCompany(QComboBox *box, int id) {
    for (int i = 0; i < box->count(); ++i)
        if (stores::companyOf(box->itemText(i)) == id) {
            box->setCurrentIndex(i);
            return;
        }
    QFAIL("no such company in the list");
}

// The boxes of a complete new item of company 7.
void typeItem(frmStockCard *w, const QString &code) {
    type(w, "txtCode", code);
    type(w, "txtName", "Panadol 500mg");
    type(w, "txtRetail", "100");
    type(w, "txtTP", "90");
    type(w, "txtCost", "85.5");
    type(w, "txtStax", "1.25");
    chooseCompany(child<QComboBox>(w, "cboCompany"), 7);
}

QVariantList stockRow(const QString &code) {
    db::Result r = conn().query("select Name, Packing, Retail, Stax, cmp, CmpSNO, PType, OpQty, Qty, Bonus, MinQty from Stock where Code = ?", {code});
    if (!r.next()) return {};
    return {r.value(0).toString(), r.value(1).toString(), db::Money::fromVariant(r.value(2)).toString(), db::Money::fromVariant(r.value(3)).toString(),
            r.value(4).toInt(), r.value(5).toInt(), r.value(6).toInt(), r.value(7).toInt(), r.value(8).toInt(), r.value(9).toInt(),
            r.value(10).toInt()};
}

}  // namespace

class TestFrmStockCard : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> m_ws;

    std::unique_ptr<frmStockCard> open(const QList<Right> &rights = AllRights) {
        return cardtest::openCard<frmStockCard>(*m_ws, rights);
    }

    // The card with P500 saved as a new item, then cleared and loaded again by its code.
    std::unique_ptr<frmStockCard> openWithP500Loaded() {
        auto w = open();
        typeItem(w.get(), "P500");
        click(w.get(), "cmdSave");
        click(w.get(), "cmdClear");
        type(w.get(), "txtCode", "P500");
        QTest::keyClick(child<QLineEdit>(w.get(), "txtCode"), Qt::Key_Return);
        return w;
    }

    // The entry tab's code box as the number-box cases drive it; another desk saves a new item
    // under a code as its card does. A code typed is never given another: Save refuses one taken.
    testsupport::NumberBoxDesk codeDesk(frmStockCard *card) {
        return {.screen = card,
                .box = "txtCode",
                .ui = &m_ws->ui,
                .load = [card](const QString &code) {
                    type(card, "txtCode", code);
                    QTest::keyClick(child<QLineEdit>(card, "txtCode"), Qt::Key_Return);
                },
                .remove = [card] { click(card, "cmdDelete"); },
                .save = [card](const QString &name) {
                    type(card, "txtName", name);
                    type(card, "txtTP", "90");
                    type(card, "txtCost", "85.5");
                    chooseCompany(child<QComboBox>(card, "cboCompany"), 7);
                    click(card, "cmdSave");
                },
                .elsewhere = [](const QString &code, const QString &name) {
                    testsupport::atOtherDesk([&](db::Connection &c) {
                        const stores::StockItemEdit edit{code, name, "1x1", "100", "0", "90", "0", "85.5", "1.25", 7, 1, stores::ProductType::General};
                        QCOMPARE(stores::ItemStore(c).saveItem(edit, {}), std::nullopt);
                    });
                },
                .deleteElsewhere = [](const QString &code) {
                    QVERIFY(testsupport::atOtherDesk([&](db::Connection &c) { return stores::ItemStore(c).removeItem(code, frame::Shown::typedAlone()).removed; }));
                },
                .stored = [] { return testsupport::textRows({"select Code, Name from Stock order by Code", {}}); },
                .keptSays = "This item is not saved, so nothing was deleted.",
                .savedSays = "Record Saved",
                .takenSays = "Item Code 2 already exists. Press Enter in Item Code to load it."};
    }

private Q_SLOTS:
    void initTestCase() { testsupport::registerAllModules(); }
    void init() {
        testdb::fresh();
        m_ws.emplace();
        company(7, "Getz Pharma");
        company(8, "Abbott");
    }
    void cleanup() { m_ws.reset(); }

    void priceKeys_data() {
        QTest::addColumn<QStringList>("typed");  // box=value, in order
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Enter in Comp. Disc gives the trade price") << QStringList{"txtRetail=100", "txtCDisc=10"} << "txtCDisc"
                                                                   << int(Qt::Key_Return) << "txtTP" << "90.000";
        QTest::newRow("Enter in Extra Disc gives the cost") << QStringList{"txtTP=90", "txtDisc=5"} << "txtDisc" << int(Qt::Key_Return) << "txtCost"
                                                            << "85.500";
        // The box shows the cost to the cent, as it is saved, not a thousandth the column cannot keep.
        QTest::newRow("Enter in Extra Disc gives the cost in cents") << QStringList{"txtTP=33.33", "txtDisc=12.5"} << "txtDisc"
                                                                     << int(Qt::Key_Return) << "txtCost" << "29.160";
        QTest::newRow("Home in Comp. Disc works the retail back") << QStringList{"txtTP=90", "txtCDisc=10"} << "txtCDisc" << int(Qt::Key_Home)
                                                                  << "txtRetail" << "100.000";
        QTest::newRow("Home with a discount of 100 leaves the retail") << QStringList{"txtRetail=55", "txtTP=90", "txtCDisc=100"} << "txtCDisc"
                                                                       << int(Qt::Key_Home) << "txtRetail" << "55";
    }
    void priceKeys() {
        QFETCH(QStringList, typed);
        QFETCH(QString, box);
        QFETCH(int, key);
        QFETCH(QString, target);
        QFETCH(QString, expected);
        auto w = open();
        for (const QString &t : typed) type(w.get(), t.section('=', 0, 0), t.section('=', 1));
        QTest::keyClick(child<QLineEdit>(w.get(), box), Qt::Key(key));
        QCOMPARE(child<QLineEdit>(w.get(), target)->text(), expected);
    }

    void chkRefusesInItsOrder_data() {
        QTest::addColumn<QStringList>("emptied");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("focus");
        QTest::newRow("no company (a search that finds none)") << QStringList{"txtCompanySearch=zzz", "txtCode="} << "Enter company please"
                                                               << "Company" << "cboCompany";
        QTest::newRow("code before name") << QStringList{"txtCode=", "txtName="} << "Enter Item Code please" << "Code" << "txtCode";
        QTest::newRow("name") << QStringList{"txtName=", "txtTP="} << "Enter Item Name please" << "Name" << "txtName";
        QTest::newRow("trade price") << QStringList{"txtTP=", "txtCost="} << "Enter Trade Price please" << "TP" << "txtTP";
        QTest::newRow("cost") << QStringList{"txtCost="} << "Enter Cost Price please" << "Cost" << "txtCost";
    }
    void chkRefusesInItsOrder() {
        QFETCH(QStringList, emptied);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(QString, focus);
        auto w = open();
        typeItem(w.get(), "P500");
        for (const QString &t : emptied) type(w.get(), t.section('=', 0, 0), t.section('=', 1));
        click(w.get(), "cmdSave");
        QCOMPARE(m_ws->ui.messages.size(), 1);
        QCOMPARE(m_ws->ui.messages.last().text, text);
        QCOMPARE(m_ws->ui.messages.last().title, title);
        QCOMPARE(m_ws->ui.messages.last().icon, ui::Icon::Critical);
        QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), focus);
        QCOMPARE(intAt("select count(*) from Stock"), 0);
    }

    // The item's name is one line and is stored as its box shows it, however it came: a line
    // break pasted or set as the box's accessible value is not taken, and one inserted through
    // the accessibility interface is held as the blank the box shows in its place.
    void theNameIsStoredAsItsBoxShowsIt_data() {
        QTest::addColumn<testsupport::Typing>("typing");
        for (const auto &[way, typing] : testsupport::replacingWays())
            if (typing != testsupport::Typing::Keys) QTest::newRow(way) << typing;  // Enter puts in no line break
    }
    void theNameIsStoredAsItsBoxShowsIt() {
        QFETCH(testsupport::Typing, typing);
        auto w = open();
        typeItem(w.get(), "P500");
        auto *name = child<QLineEdit>(w.get(), "txtName");
        testsupport::replaceText(name, typing, QStringLiteral("Panadol\n500mg"));
        QCOMPARE(name->text(), name->displayText());
        click(w.get(), "cmdSave");
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Record Saved"));
        QCOMPARE(stockRow("P500").value(0).toString(), QStringLiteral("Panadol 500mg"));
    }

    void newItemThenAnEditCopiedToThePoints() {
        auto w = open();
        QCOMPARE(child<QLabel>(w.get(), "lblSNo")->text(), QStringLiteral("1"));
        typeItem(w.get(), "P500");
        QCOMPARE(child<QLabel>(w.get(), "lblCmpSNo")->text(), QStringLiteral("1"));
        child<QRadioButton>(w.get(), "optSehatCard")->setChecked(true);
        QVERIFY(child<QLabel>(w.get(), "imgSehatCard")->isVisibleTo(w.get()));
        click(w.get(), "cmdSave");
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Record Saved"));
        QCOMPARE(m_ws->ui.messages.last().title, QStringLiteral("Saved"));
        // CHK's defaults went into the boxes and the row: packing "1x1", prices with three places.
        QCOMPARE(child<QLineEdit>(w.get(), "txtPacking")->text(), QStringLiteral("1x1"));
        QCOMPARE(child<QLineEdit>(w.get(), "txtCost")->text(), QStringLiteral("85.500"));
        QCOMPARE(stockRow("P500"), (QVariantList{"Panadol 500mg", "1x1", "100.00", "1.25", 7, 1, 2, 0, 0, 0, 0}));
        QCOMPARE(child<QLabel>(w.get(), "lblFiltered")->text(), QStringLiteral("Filtered Items : 1"));
        QVERIFY(!child<QRadioButton>(w.get(), "optGeneral")->isEnabled());

        // The item is shown: a second save updates it and copies name, retail and tax to its points.
        pointRow(2, "P500");
        pointRow(3, "P500");
        type(w.get(), "txtName", "Panadol Extra");
        type(w.get(), "txtRetail", "120");
        click(w.get(), "cmdSave");
        QCOMPARE(intAt("select count(*) from Stock"), 1);
        QCOMPARE(intAt("select count(*) from StockIssued where Name = 'Panadol Extra' and Retail = 120 and Stax = 1.25"), 2);
    }

    // An older release stored a name of 130 and a packing of 80 characters (the columns now
    // 100 and 50): loaded, the retail changed and saved, both stay whole, and so does the name
    // copied into the item's rows at its points.
    void aSaveOfTheRetailKeepsALongStoredNameAndPacking() {
        auto w = open();
        typeItem(w.get(), "P500");
        click(w.get(), "cmdSave");
        pointRow(2, "P500");
        pointRow(3, "P500");
        const QString name = QString("Paracetamol 500mg film coated tablets, ").repeated(4).left(130);
        const QString packing = QString("10 strips of 10 tablets in a carton, ").repeated(3).left(80);
        conn().execute("update Stock set Name = ?, Packing = ? where Code = 'P500'", {name, packing});
        conn().execute("update StockIssued set Name = ? where Code = 'P500'", {name});
        click(w.get(), "cmdClear");
        type(w.get(), "txtCode", "P500");
        QTest::keyClick(child<QLineEdit>(w.get(), "txtCode"), Qt::Key_Return);
        QCOMPARE(child<QLineEdit>(w.get(), "txtName")->text(), name);
        QCOMPARE(child<QLineEdit>(w.get(), "txtPacking")->text(), packing);
        type(w.get(), "txtRetail", "120");
        click(w.get(), "cmdSave");
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Record Saved"));
        QCOMPARE(testsupport::textRows({"select Name, Packing from Stock where Code = 'P500'", {}}), QStringList(name + u'|' + packing));
        QCOMPARE(db::Money::fromVariant(conn().scalar("select Retail from Stock where Code = 'P500'")), db::Money::fromUnits(120));
        QCOMPARE(testsupport::textRows({"select Name from StockIssued where Code = 'P500'", {}}), QStringList({name, name}));
    }

    // The item loaded, its code typed again in another letter case and its name changed: Save
    // lands where the server finds the code typed. The item loaded, where the server takes the
    // two for one code (ASCII letters on both servers, every letter where it folds them all);
    // otherwise a new item beside it, as a code no item has. Never "Record Saved" with no row
    // written.
    void aCodeTypedAgainInAnotherCase_data() {
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("oneCodeOnAscii");  // a server that folds the ASCII letters alone takes them for one code
        QTest::newRow("ASCII") << "AB1" << "ab1" << true;
        QTest::newRow("Latin beyond ASCII") << "ÄB1" << "äb1" << false;
        QTest::newRow("Greek") << "ΣΑ1" << "σα1" << false;
    }
    void aCodeTypedAgainInAnotherCase() {
        // Letters beyond Latin-1 typed one key at a time, each with its text, as a keyboard sends them.
        const auto typeLetters = [](QWidget *card, const char *name, const QString &text) {
            QLineEdit *box = child<QLineEdit>(card, name);
            box->clear();
            for (const QChar ch : text) QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        };
        QFETCH(QString, loaded);
        QFETCH(QString, typed);
        QFETCH(bool, oneCodeOnAscii);
        auto w = open();
        typeItem(w.get(), "P500");
        typeLetters(w.get(), "txtCode", loaded);
        click(w.get(), "cmdSave");
        click(w.get(), "cmdClear");
        typeLetters(w.get(), "txtCode", loaded);
        QTest::keyClick(child<QLineEdit>(w.get(), "txtCode"), Qt::Key_Return);
        QCOMPARE(child<QLineEdit>(w.get(), "txtName")->text(), QStringLiteral("Panadol 500mg"));

        typeLetters(w.get(), "txtCode", typed);
        type(w.get(), "txtName", "Panadol Extra");
        click(w.get(), "cmdSave");
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Record Saved"));
        const bool oneCode = oneCodeOnAscii || db::caseFolding(conn()) == db::CaseFolding::Unicode;
        const QStringList stored = testsupport::textRows({"select Code, Name from Stock order by Name", {}});
        const QStringList expected = oneCode ? QStringList{loaded + "|Panadol Extra"} : QStringList{loaded + "|Panadol 500mg", typed + "|Panadol Extra"};
        QCOMPARE(stored, expected);
    }

    void loadingShowsTheStoredItemAndSerial() {
        auto w = open();
        typeItem(w.get(), "P500");
        click(w.get(), "cmdSave");
        chooseCompany(child<QComboBox>(w.get(), "cboCompany"), 8);  // proposes Abbott's first serial, then back to the stored item
        click(w.get(), "cmdClear");
        conn().execute("update Stock set CmpSNO = 9 where Code = 'P500'");
        type(w.get(), "txtCode", "P500");
        QTest::keyClick(child<QLineEdit>(w.get(), "txtCode"), Qt::Key_Return);
        QCOMPARE(child<QLineEdit>(w.get(), "txtName")->text(), QStringLiteral("Panadol 500mg"));
        QCOMPARE(stores::companyOf(child<QComboBox>(w.get(), "cboCompany")->currentText()), std::optional<int>(7));
        QCOMPARE(child<QLabel>(w.get(), "lblCmpSNo")->text(), QStringLiteral("9"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(child<QLineEdit>(w.get(), "txtName")));
    }

    // Another desk saved the proposed code while this card showed it as new: refused, nothing overwritten.
    void aCodeSavedMeanwhileIsRefused() {
        auto first = open();
        auto second = std::make_unique<frmStockCard>();
        typeItem(first.get(), "P500");
        typeItem(second.get(), "P500");
        type(second.get(), "txtName", "Brufen 400");
        click(first.get(), "cmdSave");
        click(second.get(), "cmdSave");
        QVERIFY2(m_ws->ui.lastMessage().contains("P500"), qPrintable(m_ws->ui.lastMessage()));
        QCOMPARE(m_ws->ui.messages.last().icon, ui::Icon::Critical);
        QCOMPARE(stockRow("P500").value(0).toString(), QStringLiteral("Panadol 500mg"));
    }

    // The card shows P500; another desk's card or document writes it (as its own save writes
    // it) before this card saves a new name. A change to what the card writes, or the item
    // deleted, is refused with nothing written, and the card shows the item as stored (or
    // clears); the quantities a document rebuilds are no change of the card's.
    void aLoadedItemChangedMeanwhile_data() {
        QTest::addColumn<QString>("elsewhere");
        QTest::addColumn<QString>("message");  // empty: saved
        QTest::addColumn<QString>("storedName");
        QTest::addColumn<QStringList>("shown");  // "box=text" afterwards
        QTest::newRow("its retail saved at another card")
            << "retail" << "Item P500 was changed at another desk since it was shown (Retail). It is shown as stored now: repeat the changes."
            << "Panadol 500mg" << QStringList{"txtName=Panadol 500mg", "txtRetail=110.00", "txtCode=P500"};
        QTest::newRow("deleted at another card") << "delete" << "Item P500 was deleted at another desk since it was shown. Nothing was saved."
                                                 << "" << QStringList{"txtName=", "txtCode="};
        QTest::newRow("its packs rebuilt by a purchase") << "purchase" << "" << "Panadol Extra" << QStringList{"txtName=Panadol Extra"};
    }
    void aLoadedItemChangedMeanwhile() {
        QFETCH(QString, elsewhere);
        QFETCH(QString, message);
        QFETCH(QString, storedName);
        QFETCH(QStringList, shown);
        auto w = openWithP500Loaded();
        if (elsewhere == QLatin1String("purchase")) {
            batch("P500", "B1");
            purchase("P500", "B1", 10, 2);
        }
        const std::optional<frame::Refusal> otherDesk = testsupport::atOtherDesk([&](db::Connection &c) -> std::optional<frame::Refusal> {
            stores::ItemStore store(c);
            if (elsewhere == QLatin1String("delete")) return store.deleteItem("P500", frame::Shown::typedAlone());
            if (elsewhere == QLatin1String("purchase")) {
                stores::UpdateQty({.ITC = "P500"}, c);
                return std::nullopt;
            }
            stores::StockItemEdit edit{"P500", "Panadol 500mg", "1x1", "110", "0", "90", "0", "85.5", "1.25", 7, 1, stores::ProductType::General};
            edit.read = frame::RecordRead::of(stores::ItemStore::record("P500"), c);
            return store.saveItem(edit, "P500");
        });
        QVERIFY(!otherDesk);

        type(w.get(), "txtName", "Panadol Extra");
        click(w.get(), "cmdSave");
        QCOMPARE(m_ws->ui.lastMessage(), message.isEmpty() ? QStringLiteral("Record Saved") : message);
        QCOMPARE(stockRow("P500").value(0).toString(), storedName);
        if (elsewhere == QLatin1String("purchase")) QCOMPARE(stockRow("P500").value(8).toInt() + stockRow("P500").value(9).toInt(), 12);
        for (const QString &pair : shown) QCOMPARE(child<QLineEdit>(w.get(), pair.section(u'=', 0, 0))->text(), pair.section(u'=', 1));
    }

    // The company chosen for a new item is deleted at the master lists meanwhile (it has no item
    // yet): the save names it and writes nothing, and the company list no longer offers it.
    void aCompanyDeletedMeanwhileIsRefused() {
        auto w = open();
        typeItem(w.get(), "P500");
        chooseCompany(child<QComboBox>(w.get(), "cboCompany"), 8);
        QVERIFY(!testsupport::atOtherDesk([](db::Connection &c) { return purchasing::MasterListStore(c).remove(purchasing::MasterList::Company, 8, frame::Shown::typedAlone()); }));
        click(w.get(), "cmdSave");
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Company 8 Abbott does not exist: another desk deleted it. Nothing was saved."));
        QCOMPARE(intAt("select count(*) from Stock"), 0);
        auto *companies = child<QComboBox>(w.get(), "cboCompany");
        for (int i = 0; i < companies->count(); ++i) QVERIFY(stores::companyOf(companies->itemText(i)) != std::optional<int>(8));
    }

    // The card shows P500 and its name is typed anew when the save is refused for what is not
    // a change of P500: its code typed over with another item's, or the company chosen for it
    // deleted at the master lists meanwhile. The card keeps what was typed, to be put right.
    void aRefusalThatIsNoChangeOfTheItemKeepsWhatWasTyped_data() {
        QTest::addColumn<bool>("companyDeleted");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("code");  // in the code box afterwards, as typed
        QTest::newRow("the code of another item") << false << "Item Code A1 already exists. Press Enter in Item Code to load it." << "A1";
        QTest::newRow("its company deleted") << true << "Company 8 Abbott does not exist: another desk deleted it. Nothing was saved." << "P500";
    }
    void aRefusalThatIsNoChangeOfTheItemKeepsWhatWasTyped() {
        QFETCH(bool, companyDeleted);
        QFETCH(QString, message);
        QFETCH(QString, code);
        item("A1", "Aspirin");
        auto w = openWithP500Loaded();
        type(w.get(), "txtCode", code);
        type(w.get(), "txtName", "Panadol Extra");
        if (companyDeleted) {
            chooseCompany(child<QComboBox>(w.get(), "cboCompany"), 8);
            QVERIFY(!testsupport::atOtherDesk(
                [](db::Connection &c) { return purchasing::MasterListStore(c).remove(purchasing::MasterList::Company, 8, frame::Shown::typedAlone()); }));
        }
        click(w.get(), "cmdSave");
        QCOMPARE(m_ws->ui.lastMessage(), message);
        QCOMPARE(child<QLineEdit>(w.get(), "txtCode")->text(), code);
        QCOMPARE(child<QLineEdit>(w.get(), "txtName")->text(), QStringLiteral("Panadol Extra"));
        QCOMPARE(stockRow("P500").value(0).toString(), QStringLiteral("Panadol 500mg"));
        QCOMPARE(stockRow("A1").value(0).toString(), QStringLiteral("Aspirin"));
    }

    // The list's item: refused, before the question, while a line of any document names it;
    // deleted with its empty batch and point rows when nothing does; refused after the question
    // when the item under the code is one another desk made after deleting the one listed.
    void deleting_data() {
        QTest::addColumn<QString>("naming");
        QTest::addColumn<QString>("refused");  // empty: deleted
        const QString inUse = QStringLiteral("Unable to delete the Item. Some records are associated with the Code");
        QTest::newRow("a sale-return line refuses it") << "sale return" << inUse;
        QTest::newRow("an issue line refuses it") << "issue" << inUse;
        QTest::newRow("nothing: deleted with its empty rows") << "" << QString();
        QTest::newRow("made anew under the code since it was listed")
            << "made anew" << QStringLiteral("Item A1 Amoxil was deleted at another desk; A1 is now Augmentin. Nothing was deleted.");
    }
    void deleting() {
        QFETCH(QString, naming);
        QFETCH(QString, refused);
        item("A1", "Amoxil", 7);
        batch("A1", "B1");
        pointRow(2, "A1");
        if (naming == "issue") issue(2, "A1", "B1", 3);
        if (naming == "sale return") sale("A1", "B1", 1, 0, true);
        auto w = open();
        child<QTabWidget>(w.get(), "SSTab1")->setCurrentIndex(1);
        QCOMPARE(child<frame::FlexGrid>(w.get(), "grdList")->TextMatrix(1, 2), QStringLiteral("A1"));
        child<frame::FlexGrid>(w.get(), "grdList")->setRow(1);
        if (naming == "made anew")
            testsupport::atOtherDesk([](db::Connection &desk) {
                QCOMPARE(stores::ItemStore(desk).deleteItem("A1", frame::Shown::as("Amoxil")), std::nullopt);
                desk.execute("insert into Stock (Code, Name, cmp, PType) values ('A1', 'Augmentin', 7, 1)");
            });
        const bool asked = refused.isEmpty() || naming == "made anew";
        if (asked) m_ws->ui.answers << ui::Answer::Yes;
        click(w.get(), "cmdDelete");
        if (!asked) {
            QCOMPARE(m_ws->ui.lastMessage(), refused);
            QCOMPARE(m_ws->ui.messages.last().title, QStringLiteral("Can not Delete"));
            QVERIFY(m_ws->ui.questions.isEmpty());
            QCOMPARE(intAt("select count(*) from Stock"), 1);
            return;
        }
        QCOMPARE(m_ws->ui.questions.last().text, QStringLiteral("Are you sure to delete the selected Item?"));
        QCOMPARE(m_ws->ui.questions.last().title, QStringLiteral("Delete?"));
        if (!refused.isEmpty()) {
            QCOMPARE(m_ws->ui.lastMessage(), refused);
            QCOMPARE(conn().scalar("select Name from Stock where Code = 'A1'").toString(), QStringLiteral("Augmentin"));
            // The list shows what is stored now.
            QCOMPARE(child<frame::FlexGrid>(w.get(), "grdList")->TextMatrix(1, 3), QStringLiteral("Augmentin"));
            return;
        }
        QCOMPARE(intAt("select count(*) from Stock"), 0);
        QCOMPARE(intAt("select count(*) from StockIssued where Code = 'A1'"), 0);
        QCOMPARE(intAt("select count(*) from BatchExpiry where Code = 'A1'"), 0);
        QCOMPARE(child<QLabel>(w.get(), "lblFiltered")->text(), QStringLiteral("Filtered Items : 0"));
    }

    // "Delete" on the list acts only on the row chosen: once the item chosen is deleted the list
    // is refilled with none chosen, and a search that finds nothing shows none; Delete then
    // removes nothing, asks nothing and says so, never taking the column headings for an item.
    void theListDeletesOnlyARowChosen() {
        item("A1", "Amoxil", 7);
        item("P5", "Panadol", 8);
        auto w = open();
        child<QTabWidget>(w.get(), "SSTab1")->setCurrentIndex(1);
        auto *list = child<frame::FlexGrid>(w.get(), "grdList");
        type(w.get(), "txtListSearch", "Amo");
        QCOMPARE(list->TextMatrix(1, 2), QStringLiteral("A1"));
        list->setRow(1);
        click(w.get(), "cmdDelete");
        QCOMPARE(m_ws->ui.questions.size(), 1);
        QCOMPARE(testsupport::textRows({"select Code from Stock", {}}), QStringList{"P5"});
        QCOMPARE(list->Rows(), 1);
        for (const QString search : {"Amo", "", "Zz"}) {
            type(w.get(), "txtListSearch", search);
            m_ws->ui.clear();
            click(w.get(), "cmdDelete");
            QVERIFY2(m_ws->ui.questions.isEmpty(), qPrintable(search));
            QCOMPARE(m_ws->ui.lastMessage(), frame::nothingChosenText());
            QCOMPARE(testsupport::textRows({"select Code from Stock", {}}), QStringList{"P5"});
        }
    }

    // The card shows P500; the same card then writes it on another tab: the minimum grid takes
    // a typed minimum (a column the card does not show), or "Delete" removes the item (on the
    // list, or on "Entry" itself). No other desk wrote, so the card's save of a new name goes
    // through; after the card's own delete it makes the item again, as a new one.
    void theCardsOwnTabsAreNoOtherDesk_data() {
        QTest::addColumn<QString>("write");
        QTest::addColumn<int>("minQty");  // stored afterwards
        QTest::newRow("a minimum typed into the grid") << "minimum" << 7;
        QTest::newRow("deleted on the list") << "delete on the list" << 0;
        QTest::newRow("deleted on Entry") << "delete on Entry" << 0;
    }
    void theCardsOwnTabsAreNoOtherDesk() {
        QFETCH(QString, write);
        QFETCH(int, minQty);
        auto w = openWithP500Loaded();
        auto *tabs = child<QTabWidget>(w.get(), "SSTab1");
        if (write == QLatin1String("minimum")) {
            tabs->setCurrentIndex(2);  // " Minimum Qunatity"
            QCOMPARE(child<stores::MinimumGrid>(w.get(), "grdMin")->TextMatrix(1, 2), QStringLiteral("P500"));
            cardtest::typeMinimum(w.get(), 1, "7");
            QCOMPARE(intAt("select MinQty from Stock where Code = 'P500'"), 7);
        } else {
            if (write == QLatin1String("delete on the list")) {
                tabs->setCurrentIndex(1);
                child<frame::FlexGrid>(w.get(), "grdList")->setRow(1);
            }
            click(w.get(), "cmdDelete");
            QCOMPARE(intAt("select count(*) from Stock"), 0);
        }
        tabs->setCurrentIndex(0);
        type(w.get(), "txtName", "Panadol Extra");
        click(w.get(), "cmdSave");
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Record Saved"));
        QCOMPARE(stockRow("P500").value(0).toString(), QStringLiteral("Panadol Extra"));
        QCOMPARE(stockRow("P500").value(10).toInt(), minQty);
        // Saved once more, the item the card now shows is edited, not made again.
        type(w.get(), "txtRetail", "130");
        click(w.get(), "cmdSave");
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Record Saved"));
        QCOMPARE(intAt("select count(*) from Stock where Code = 'P500' and Retail = 130"), 1);
    }

    // The code box as the card left it, another desk's item saved under the code: a code typed
    // names that item, and Delete asks and removes it; the code proposed (the numeric serial), or
    // freed by the card's own Delete, names none: Delete says so before any question, counts and
    // removes nothing, and Save refuses the code as taken (a typed code is never given another).
    void theCodeBox_data() { testsupport::addNumberBoxRows(); }
    void theCodeBox() {
        QFETCH(testsupport::BoxHeld, held);
        stores::ItemStore().setNumericSerial(true);
        item("1", "Amoxil", 7);
        if (testsupport::startsStored(held)) item("2", "Brufen", 7);
        auto w = open();
        testsupport::checkNumberBox(codeDesk(w.get()));
    }

    // The item Delete asks about, loaded or its code typed, is deleted at another desk while the
    // question waits: said so by the name it had; made anew under its code meanwhile, the other
    // item is kept and named. A code typed whose item is gone before Delete names none: said so,
    // nothing asked; the item loaded and gone before Delete: said so by its name, nothing asked.
    void anItemDeletedWhileAskedIsSaidToBeGone_data() {
        const QString meanwhile = QStringLiteral("Item 2 Brufen was deleted at another desk meanwhile, so nothing was deleted.");
        testsupport::addGoneRows({{.typedSays = meanwhile,
                                   .loadedSays = meanwhile,
                                   .when = {testsupport::GoneWhen::WhileAsked, testsupport::GoneWhen::BeforeDelete},
                                   .typedNoneSays = "This item is not saved, so nothing was deleted.",
                                   .typedMadeAnewSays = "Item 2 Brufen was deleted at another desk; 2 is now Theirs. Nothing was deleted."}});
    }
    void anItemDeletedWhileAskedIsSaidToBeGone() {
        item("1", "Amoxil", 7);
        item("2", "Brufen", 7);
        auto w = open();
        testsupport::checkGone(codeDesk(w.get()));
    }

    void answeringNoKeepsTheItem() {
        item("A1", "Amoxil", 7);
        auto w = open();
        child<QTabWidget>(w.get(), "SSTab1")->setCurrentIndex(1);
        child<frame::FlexGrid>(w.get(), "grdList")->setRow(1);
        m_ws->ui.answers << ui::Answer::No;
        click(w.get(), "cmdDelete");
        QCOMPARE(intAt("select count(*) from Stock"), 1);
    }

    void rights_data() {
        QTest::addColumn<QList<Right>>("rights");
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<QStringList>("disabled");
        // "Delete" stays enabled whatever the rights; "&Clear" follows the delete right.
        QTest::newRow("save only") << QList<Right>{Right::StoreSave} << QStringList{"cmdSave", "chkNumericSerial", "cmdDelete"}
                                   << QStringList{"cmdClear", "cmdRefresh", "cmdListReport", "txtListSearch", "cmdMinReport", "cmdReport",
                                                  "cmdExpiryReport"};
        QTest::newRow("delete, edit and report") << QList<Right>{Right::StoreDelete, Right::StoreEdit, Right::StoreReport}
                                                 << QStringList{"cmdClear", "cmdRefresh", "cmdListReport", "txtListSearch", "cmdMinReport",
                                                                "cmdOrder", "cmdReport", "cmdExpiryReport", "cmdDelete"}
                                                 << QStringList{"cmdSave", "chkNumericSerial"};
    }
    void rights() {
        QFETCH(QList<Right>, rights);
        QFETCH(QStringList, enabled);
        QFETCH(QStringList, disabled);
        auto w = open(rights);
        for (const QString &name : enabled) QVERIFY2(child<QWidget>(w.get(), name)->isEnabled(), qPrintable(name));
        for (const QString &name : disabled) QVERIFY2(!child<QWidget>(w.get(), name)->isEnabled(), qPrintable(name));
        // Clearing the card never grants the save.
        if (!rights.contains(Right::StoreSave) && rights.contains(Right::StoreDelete)) {
            click(w.get(), "cmdClear");
            QVERIFY(!child<QPushButton>(w.get(), "cmdSave")->isEnabled());
        }
    }

    void numericSerialProposesTheNextCode() {
        item("1041", "Amoxil", 7);
        conn().execute("update Stock set SNO = 1 where Code = '1041'");
        auto w = open();
        QCOMPARE(child<QLabel>(w.get(), "lblLastCode")->text(), QStringLiteral("1041"));
        QCOMPARE(child<QLineEdit>(w.get(), "txtCode")->text(), QString());
        child<QCheckBox>(w.get(), "chkNumericSerial")->click();
        QCOMPARE(child<QLineEdit>(w.get(), "txtCode")->text(), QStringLiteral("1042"));
        QCOMPARE(conn().scalar("select Valu2 from Info where SNO = 9").toString(), QStringLiteral("1"));
    }

    // Leaving the days box stores the days and restarts the main window's alert with them.
    void alertDaysAreStoredAndRecounted() {
        item("A1", "Amoxil", 7);
        batch("A1", "B-soon", 5, 0, testsupport::Workstation::defaultMoment().date().addDays(20));
        batch("A1", "B-late", 5, 0, testsupport::Workstation::defaultMoment().date().addDays(60));
        conn().execute("update BatchExpiry set Qty = OpQty");
        auto w = open();
        child<QTabWidget>(w.get(), "SSTab1")->setCurrentIndex(4);
        QSpinBox *days = child<QSpinBox>(w.get(), "txtAlertDays");
        days->setFocus();
        days->setValue(30);
        child<QPushButton>(w.get(), "cmdExpiryReport")->setFocus();
        QCOMPARE(conn().scalar("select Valu3 from DefOptions where SNO = 1").toInt(), 30);
        QCOMPARE(frame::session().settings.expiryAlertDays, 30);
        QCOMPARE(frame::session().settings.expiryAlertCount, 1);
        days->setFocus();
        days->setValue(90);
        child<QLineEdit>(w.get(), "txtCode")->setFocus();
        QCOMPARE(frame::session().settings.expiryAlertCount, 2);
    }

    void listFilters_data() {
        QTest::addColumn<int>("company");  // 0: the blank entry, every company
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("option");  // the type option's objectName
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("everything") << 0 << "" << "optListAll" << QStringList{"A1", "P5", "S9"};
        QTest::newRow("one company") << 7 << "" << "optListAll" << QStringList{"A1", "S9"};
        QTest::newRow("a part of the name") << 0 << "dol" << "optListAll" << QStringList{"P5"};
        QTest::newRow("a percent sign is typed text") << 0 << "%" << "optListAll" << QStringList{"S9"};
        QTest::newRow("Sehat Card items") << 0 << "" << "optListSehatCard" << QStringList{"S9"};
    }
    void listFilters() {
        QFETCH(int, company);
        QFETCH(QString, search);
        QFETCH(QString, option);
        QFETCH(QStringList, codes);
        item("A1", "Amoxil", 7);
        item("P5", "Panadol", 8);
        item("S9", "Saline 0.9%", 7);
        conn().execute("update Stock set PType = 2 where Code = 'S9'");
        auto w = open();
        child<QTabWidget>(w.get(), "SSTab1")->setCurrentIndex(1);
        if (company) chooseCompany(child<QComboBox>(w.get(), "cboListCompany"), company);
        type(w.get(), "txtListSearch", search);
        child<QRadioButton>(w.get(), option)->setChecked(true);
        QStringList shown = testsupport::gridColumn(child<frame::FlexGrid>(w.get(), "grdList"), 2);
        shown.sort();
        QCOMPARE(shown, codes);
        QCOMPARE(child<QLabel>(w.get(), "lblFiltered")->text(), QStringLiteral("Filtered Items : %1").arg(codes.size()));
    }

    void doubleClickLoadsTheItemOnTheEntryTab() {
        item("A1", "Amoxil", 7);
        auto w = open();
        child<QTabWidget>(w.get(), "SSTab1")->setCurrentIndex(1);
        frame::FlexGrid *list = child<frame::FlexGrid>(w.get(), "grdList");
        list->setRow(1);
        emit list->cellDoubleClicked(0, 2);
        QCOMPARE(child<QTabWidget>(w.get(), "SSTab1")->currentIndex(), 0);
        QCOMPARE(child<QLineEdit>(w.get(), "txtCode")->text(), QStringLiteral("A1"));
        QCOMPARE(child<QLineEdit>(w.get(), "txtName")->text(), QStringLiteral("Amoxil"));
        QVERIFY(!child<QRadioButton>(w.get(), "optSehatCard")->isEnabled());
    }

    // The reporting tab's choices reach rptStock: its caption and the rows it prints.
    void reportingTabPrintsTheChosenStock() {
        item("A1", "Amoxil", 7);
        item("P5", "Panadol", 7);
        conn().execute("update Stock set Qty = 3, Cost = 10 where Code = 'A1'");
        conn().execute("update Stock set Qty = 8, Cost = 10 where Code = 'P5'");
        auto w = open();
        child<QTabWidget>(w.get(), "SSTab1")->setCurrentIndex(3);
        child<QCheckBox>(w.get(), "chkCompany")->setChecked(true);
        chooseCompany(child<QComboBox>(w.get(), "cboRepCompany"), 7);
        child<QCheckBox>(w.get(), "chkQuantity")->setChecked(true);
        child<QComboBox>(w.get(), "cboComparison")->setCurrentIndex(1);  // "Less than"
        type(w.get(), "txtQuantity", "5x");
        click(w.get(), "cmdReport");
        report::PreviewWindow *preview = report::previewWindow(QStringLiteral("rptStock"));
        QVERIFY(preview);
        QCOMPARE(preview->document().texts(QStringLiteral("Text1")), QStringList{"A1"});
        QVERIFY2(preview->document().texts(QStringLiteral("Label14")).value(0).startsWith(
                     QStringLiteral("Company : 7      Getz Pharma and Qty<5 Based on Cost Price")),
                 qPrintable(preview->document().texts(QStringLiteral("Label14")).value(0)));
        report::hidePreview(QStringLiteral("rptStock"));
    }

    // The main store's stock is its paid and bonus packs together, valued at that many packs:
    // M100 holds 7 paid and 2 bonus packs at cost 81 on every report of the card.
    void everyReportCountsTheBonusPacks_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("comparison");  // on the reporting tab; -1: none
        QTest::addColumn<QString>("quantityBox");
        QTest::addColumn<QString>("quantity");
        QTest::newRow("list, Report") << 1 << "cmdListReport" << -1 << "Text7" << "9";
        QTest::newRow("Min Qty Report") << 2 << "cmdMinReport" << -1 << "Text5" << "9.00";
        QTest::newRow("Stock Reporting, on cost") << 3 << "cmdReport" << -1 << "Text7" << "9";
        QTest::newRow("Stock Reporting, more than 8") << 3 << "cmdReport" << 0 << "Text7" << "9";
        QTest::newRow("Stock Reporting, at or below the minimum") << 3 << "cmdReport" << 4 << "Text7" << "9";
    }
    void everyReportCountsTheBonusPacks() {
        QFETCH(int, tab);
        QFETCH(QString, button);
        QFETCH(int, comparison);
        QFETCH(QString, quantityBox);
        QFETCH(QString, quantity);
        item("M100", "Mucaine", 7);
        conn().execute("update Stock set Qty = 7, Bonus = 2, MinQty = 9, Retail = 100, TP = 90, Cost = 81 where Code = 'M100'");
        auto w = open();
        child<QTabWidget>(w.get(), "SSTab1")->setCurrentIndex(tab);
        if (comparison >= 0) {
            child<QCheckBox>(w.get(), "chkQuantity")->setChecked(true);
            child<QComboBox>(w.get(), "cboComparison")->setCurrentIndex(comparison);
            type(w.get(), "txtQuantity", "8");
        }
        click(w.get(), button);
        report::PreviewWindow *preview = report::previewWindow(QStringLiteral("rptStock"));
        QVERIFY(preview);
        QCOMPARE(preview->document().texts(QStringLiteral("Text1")), QStringList{"M100"});
        QCOMPARE(preview->document().texts(quantityBox), QStringList{quantity});
        QCOMPARE(preview->document().texts(QStringLiteral("Text8")), QStringList{"729.00"});
        report::hidePreview(QStringLiteral("rptStock"));
    }

    // "All" up to the month a year ahead: batches with stock expiring before its first day, the
    // points of their items rebuilt first.
    void shortExpiryReport() {
        item("A1", "Amoxil", 7);
        batch("A1", "B-feb", 10, 0, QDate(2025, 2, 15));
        batch("A1", "B-mar", 10, 0, QDate(2025, 3, 10));
        conn().execute("update BatchExpiry set Qty = OpQty");
        pointRow(2, "A1");
        issue(2, "A1", "B-feb", 3);
        auto w = open();
        child<QTabWidget>(w.get(), "SSTab1")->setCurrentIndex(4);
        QCOMPARE(child<QComboBox>(w.get(), "cboExpCompany")->currentText(), QStringLiteral("All      -1"));
        click(w.get(), "cmdExpiryReport");
        report::PreviewWindow *preview = report::previewWindow(QStringLiteral("rptStockExpiry"));
        QVERIFY(preview);
        QCOMPARE(preview->document().texts(QStringLiteral("Label14")), QStringList{"All   ( Expiry Upto : Mar-2025)"});
        QCOMPARE(preview->document().texts(QStringLiteral("Text4")), QStringList{"B-feb"});
        QCOMPARE(intAt("select Qty from StockIssued where IssID = 2 and Code = 'A1'"), 3);
        report::hidePreview(QStringLiteral("rptStockExpiry"));
    }

    void refreshQuantityRebuildsEveryItem() {
        item("A1", "Amoxil", 7);
        batch("A1", "B1");
        purchase("A1", "B1", 10, 2);
        auto w = open();
        child<QTabWidget>(w.get(), "SSTab1")->setCurrentIndex(1);
        click(w.get(), "cmdRefresh");
        QCOMPARE(intAt("select Qty + Bonus from Stock where Code = 'A1'"), 12);
        QCOMPARE(intAt("select Qty + Bon from BatchExpiry where Code = 'A1'"), 12);
        QCOMPARE(child<frame::FlexGrid>(w.get(), "grdList")->TextMatrix(1, 12), QStringLiteral("12"));  // TQty
        QVERIFY(m_ws->ui.messages.isEmpty());
    }

    void menuAndDropDownOpenTheCard_data() {
        QTest::addColumn<bool>("toolbar");
        QTest::newRow("Pharmacy menu, Stock Card") << false;
        QTest::newRow("pharmacy drop-down, Main Stock Card") << true;
    }
    void menuAndDropDownOpenTheCard() {
        QFETCH(bool, toolbar);
        m_ws->actAs(7, {Right::MedicineView, Right::StoreSave});
        QAction *entry = toolbar ? frame::toolbarAction(QStringLiteral("S2")) : m_ws->main()->entry(QStringLiteral("mnuStockCard"));
        QVERIFY(entry);
        entry->trigger();
        QVERIFY(m_ws->main()->childScreen(QStringLiteral("frmStockCard")));
        QVERIFY(m_ws->ui.messages.isEmpty());
    }
};

QTEST_MAIN(TestFrmStockCard)
#include "tst_frmStockCard.moc"
