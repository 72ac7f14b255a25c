// The issue-point item card driven by its control names on both backends: the points by
// rights, load and save on the chosen point, the units-per-pack rules, CHK, the list's report,
// Refresh Quantity, the minimum-quantity grid, the batch prices, what its own tabs write to the
// row it shows, and the menu entries.
#include <QTest>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "frame/shell/frmMD.h"
#include "frame/shell/mainwindowcommands.h"
#include "frame/widgets/flexgrid.h"
#include "platform/report/report.h"
#include "stores/screens/cardparts.h"
#include "stores/screens/frmStockCard2.h"
#include "stores/screens/minimumgrid.h"
#include "stores/itemstore.h"
#include "stores/pointstockstore.h"
#include "stores/quantityrefresh.h"
#include "stores/screens/cardfixture.h"
#include "support/allmodules.h"
#include "support/otherdesk.h"
#include "support/screen.h"
#include "support/stockfixtures.h"
#include "support/testdb.h"
#include "support/typingways.h"
#include "support/workstation.h"

using frame::Right;
using stores::frmStockCard2;
using testsupport::child;
using testsupport::click;
using testsupport::type;
using namespace stocktest;

namespace {

const QList<Right> AllPoints{Right::MedicineView,     Right::PharmacySave,     Right::PharmacyEdit,      Right::PharmacyReport,
                             Right::LaboratoryEdit,   Right::LaboratoryDelete, Right::LabCollectionSave, Right::LabCollectionEdit};

QStringList entries(const QComboBox *box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
    return out;
}

void choosePoint(QComboBox *box, int point) {
    for (int i = 0; i < box->count(); ++i)
        if (box->itemText(i).trimmed().startsWith(QString::number(point))) {
            box->setCurrentIndex(i);
            return;
        }
    QFAIL("no such point in the list");
}

void load(frmStockCard2 *w, const QString &code) {
    type(w, "txtCode", code);
    QTest::keyClick(child<QLineEdit>(w, "txtCode"), Qt::Key_Return);
}

// "Batch Wise Prices": the first batch listed for the name "Ite", its prices typed and saved.
void saveFirstBatchPrice(frmStockCard2 *w, const QString &retail, const QString &cost) {
    child<QTabWidget>(w, "SSTab1")->setCurrentIndex(3);
    type(w, "txtBatchSearch", "Ite");
    auto *grid = child<frame::FlexGrid>(w, "grdBatch");
    grid->setCurrentCell(0, 2);
    emit grid->cellClicked(0, 2);
    type(w, "txtBRetail", retail);
    type(w, "txtBCost", cost);
    click(w, "cmdBSave");
}

}  // namespace

class TestFrmStockCard2 : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> m_ws;

    std::unique_ptr<frmStockCard2> open(const QList<Right> &rights = AllPoints) {
        return cardtest::openCard<frmStockCard2>(*m_ws, rights);
    }

private Q_SLOTS:
    void initTestCase() { testsupport::registerAllModules(); }
    void init() {
        testdb::fresh();
        m_ws.emplace();
        company(7, "Getz Pharma");
        item("A1", "Amoxil", 7);
        pointRow(1, "A1", 10);
        pointRow(2, "A1", 10);
        conn().execute("update StockIssued set Retail = 50 + IssID, Location = 'Shelf ' || IssID");
    }
    void cleanup() {
        report::hidePreview(QStringLiteral("rptStockIssued"));
        m_ws.reset();
    }

    void pointsFollowTheRights_data() {
        QTest::addColumn<QList<Right>>("rights");
        QTest::addColumn<QStringList>("points");
        QTest::newRow("all three") << AllPoints << QStringList{"1     Pharmacy", "2     Laboratory", "3     Lab Collection"};
        QTest::newRow("laboratory only") << QList<Right>{Right::LaboratoryEdit, Right::LaboratoryDelete} << QStringList{"2     Laboratory"};
        QTest::newRow("pharmacy save without edit: none") << QList<Right>{Right::PharmacySave} << QStringList{};
    }
    void pointsFollowTheRights() {
        QFETCH(QList<Right>, rights);
        QFETCH(QStringList, points);
        auto w = open(rights);
        QCOMPARE(entries(child<QComboBox>(w.get(), "cboPoint")), points);
        QCOMPARE(entries(child<QComboBox>(w.get(), "cboListPoint")), points);
    }

    // The chosen point's row is loaded and saved; the other point's row stays as it was.
    void loadAndSaveOnTheChosenPoint() {
        auto w = open();
        choosePoint(child<QComboBox>(w.get(), "cboPoint"), 2);
        load(w.get(), "A1");
        QCOMPARE(child<QLineEdit>(w.get(), "txtRetail")->text(), QStringLiteral("52.00"));
        QCOMPARE(child<QLineEdit>(w.get(), "txtLocation")->text(), QStringLiteral("Shelf 2"));
        type(w.get(), "txtRetail", "60");
        type(w.get(), "txtMinQty", "15");
        type(w.get(), "txtLocation", "Fridge");
        click(w.get(), "cmdSave");
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Record Saved"));
        QCOMPARE(intAt("select count(*) from StockIssued where IssID = 2 and Retail = 60 and MinQty = 15 and Location = 'Fridge'"), 1);
        QCOMPARE(intAt("select count(*) from StockIssued where IssID = 1 and Retail = 51 and Location = 'Shelf 1'"), 1);
        // A point that holds no row of the item is refused; nothing is added.
        choosePoint(child<QComboBox>(w.get(), "cboPoint"), 3);
        click(w.get(), "cmdSave");
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Item Not found. Please add the item in StockIssued card first."));
        QCOMPARE(m_ws->ui.messages.last().title, QStringLiteral("New Item"));
        QCOMPARE(intAt("select count(*) from StockIssued where IssID = 3"), 0);
    }

    // The card shows A1 at point 2; another desk writes the row's retail (its own point card, or
    // the main card, which copies its retail to every point) before this card saves a location:
    // refused, nothing written, the row shown as stored.
    // An older release stored a location of 71 characters (the column now 50): loaded, the
    // minimum changed and saved, the location stays whole.
    void aSaveOfTheMinimumKeepsALongStoredLocation() {
        const QString location = QString("Store room B, cold shelf 3, ").repeated(3).left(71);
        conn().execute("update StockIssued set Location = ? where IssID = 2", {location});
        auto w = open();
        choosePoint(child<QComboBox>(w.get(), "cboPoint"), 2);
        load(w.get(), "A1");
        QCOMPARE(child<QLineEdit>(w.get(), "txtLocation")->text(), location);
        type(w.get(), "txtMinQty", "15");
        click(w.get(), "cmdSave");
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Record Saved"));
        QCOMPARE(intAt("select count(*) from StockIssued where IssID = 2 and MinQty = 15"), 1);
        QCOMPARE(conn().scalar("select Location from StockIssued where IssID = 2").toString(), location);
    }

    void aRowChangedMeanwhileIsRefused_data() {
        QTest::addColumn<bool>("mainCard");
        QTest::newRow("at another point card") << false;
        QTest::newRow("at the main card") << true;
    }
    void aRowChangedMeanwhileIsRefused() {
        QFETCH(bool, mainCard);
        auto w = open();
        choosePoint(child<QComboBox>(w.get(), "cboPoint"), 2);
        load(w.get(), "A1");
        const std::optional<frame::Refusal> otherDesk = testsupport::atOtherDesk([&](db::Connection &c) {
            if (mainCard) {
                stores::StockItemEdit edit{"A1", "Item", "1x1", "58", "0", "50", "0", "45", "0", 7, 1, stores::ProductType::General};
                edit.read = frame::RecordRead::of(stores::ItemStore::record("A1"), c);
                return stores::ItemStore(c).saveItem(edit, "A1");
            }
            stores::PointItemEdit edit{2, "A1", "Item", "58", "Shelf 2", "0", "10"};
            edit.read = frame::RecordRead::of(stores::PointStockStore::record(2, "A1"), c);
            return stores::PointStockStore(c).saveItem(edit);
        });
        QVERIFY(!otherDesk);
        type(w.get(), "txtLocation", "Fridge");
        click(w.get(), "cmdSave");
        QCOMPARE(m_ws->ui.lastMessage(),
                 QStringLiteral("Item A1 at point 2 was changed at another desk since it was shown (Retail). It is shown as stored now: repeat the changes."));
        // A refusal, in the box of the card's refusals: nothing in it reads as saved.
        QCOMPARE(m_ws->ui.messages.last().title, QStringLiteral("Save"));
        QCOMPARE(m_ws->ui.messages.last().icon, ui::Icon::Critical);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(child<QLineEdit>(w.get(), "txtRetail")));
        QCOMPARE(intAt("select count(*) from StockIssued where IssID = 2 and Retail = 58 and Location = 'Shelf 2'"), 1);
        QCOMPARE(child<QLineEdit>(w.get(), "txtRetail")->text(), QStringLiteral("58.00"));
        QCOMPARE(child<QLineEdit>(w.get(), "txtLocation")->text(), QStringLiteral("Shelf 2"));
        // Shown as stored, the same change saves.
        type(w.get(), "txtLocation", "Fridge");
        click(w.get(), "cmdSave");
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Record Saved"));
        QCOMPARE(intAt("select count(*) from StockIssued where IssID = 2 and Retail = 58 and Location = 'Fridge'"), 1);
    }

    // The card shows A1 at point 1; another tab of the same card then writes that row: the batch
    // prices copy a batch's prices to every point, the minimum grid takes a typed minimum. The
    // card shows what was written, and its save of a location keeps both changes: no other desk
    // wrote. Another desk's change after the tab's write is still refused, naming only what
    // that desk changed.
    void theCardsOwnTabsAreNoOtherDesk_data() {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<bool>("otherDesk");
        QTest::addColumn<QStringList>("shown");  // "box=text" on the first tab after the tab's write
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("stored");  // "Retail MinQty Location" afterwards
        const QString otherDesksLocation =
            "Item A1 at point 1 was changed at another desk since it was shown (Location). It is shown as stored now: repeat the changes.";
        QTest::newRow("batch wise prices") << "prices" << false << QStringList{"txtRetail=120.00", "txtCost=95.00"} << "Record Saved"
                                           << "120.00 0 Rack 7";
        QTest::newRow("minimum grid") << "minimum" << false << QStringList{"txtMinQty=7", "txtRetail=51.00"} << "Record Saved" << "51.00 7 Rack 7";
        QTest::newRow("batch wise prices, then another desk's location")
            << "prices" << true << QStringList{"txtRetail=120.00"} << otherDesksLocation << "120.00 0 Shelf 9";
        QTest::newRow("minimum grid, then another desk's location")
            << "minimum" << true << QStringList{"txtMinQty=7"} << otherDesksLocation << "51.00 7 Shelf 9";
    }
    void theCardsOwnTabsAreNoOtherDesk() {
        QFETCH(QString, tab);
        QFETCH(bool, otherDesk);
        QFETCH(QStringList, shown);
        QFETCH(QString, message);
        QFETCH(QString, stored);
        batch("A1", "B1", 10);
        pointBatch(1, "A1", "B1", 3);
        conn().execute("update BatchExpIssued set Qty = OpQty");
        auto w = open();
        load(w.get(), "A1");
        QCOMPARE(child<QLineEdit>(w.get(), "txtRetail")->text(), QStringLiteral("51.00"));
        if (tab == QLatin1String("prices")) saveFirstBatchPrice(w.get(), "120", "95");
        else {
            child<QTabWidget>(w.get(), "SSTab1")->setCurrentIndex(2);  // "Minimum Qunatity / Location"
            cardtest::typeMinimum(w.get(), 1, "7");
        }
        QVERIFY(m_ws->ui.messages.isEmpty());
        child<QTabWidget>(w.get(), "SSTab1")->setCurrentIndex(0);
        for (const QString &pair : shown) QCOMPARE(child<QLineEdit>(w.get(), pair.section(u'=', 0, 0))->text(), pair.section(u'=', 1));
        if (otherDesk)
            QVERIFY(!testsupport::atOtherDesk([](db::Connection &c) {
                stores::PointStockStore store(c);
                const std::optional<stores::PointItem> at = store.loadItem(1, "A1");
                stores::PointItemEdit edit{1, "A1", at->name, at->retail.toString(), "Shelf 9", QString::number(at->minQty), QString::number(at->pack)};
                edit.read = frame::RecordRead::of(stores::PointStockStore::record(1, "A1"), c);
                return store.saveItem(edit);
            }));
        type(w.get(), "txtLocation", "Rack 7");
        click(w.get(), "cmdSave");
        QCOMPARE(m_ws->ui.lastMessage(), message);
        QCOMPARE(m_ws->ui.messages.size(), 1);
        QCOMPARE(m_ws->ui.messages.last().title, QString::fromLatin1(otherDesk ? "Save" : "Saved"));
        db::Result row = conn().query("select Retail, MinQty, Location from StockIssued where IssID = 1 and Code = 'A1'");
        QVERIFY(row.next());
        QCOMPARE(QStringLiteral("%1 %2 %3").arg(db::Money::fromVariant(row.value(0)).toString(), row.value(1).toString(), row.value(2).toString()),
                 stored);
        if (otherDesk) QCOMPARE(child<QLineEdit>(w.get(), "txtLocation")->text(), QStringLiteral("Shelf 9"));
    }

    void chkRefusals_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("no code") << "txtCode" << "" << "Enter Item Code please" << "Code";
        QTest::newRow("no name") << "txtName" << "" << "Enter Item Name please" << "Name";
        QTest::newRow("retail 0") << "txtRetail" << "0" << "Enter Item Retail price please" << "Retail";
        QTest::newRow("retail empty") << "txtRetail" << "" << "Enter Item Retail price please" << "Retail";
    }
    void chkRefusals() {
        QFETCH(QString, box);
        QFETCH(QString, value);
        QFETCH(QString, text);
        QFETCH(QString, title);
        auto w = open();
        load(w.get(), "A1");
        type(w.get(), box, value);
        click(w.get(), "cmdSave");
        QCOMPARE(m_ws->ui.lastMessage(), text);
        QCOMPARE(m_ws->ui.messages.last().title, title);
        QCOMPARE(QApplication::focusWidget()->objectName(), box);
        QCOMPARE(intAt("select count(*) from StockIssued where Retail = 51"), 1);
    }

    void emptyOrZeroPackBecomesOne_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("left");
        QTest::newRow("empty") << "" << "1";
        QTest::newRow("zero") << "0" << "1";
        QTest::newRow("twelve") << "12" << "12";
    }
    void emptyOrZeroPackBecomesOne() {
        QFETCH(QString, typed);
        QFETCH(QString, left);
        auto w = open();
        child<QLineEdit>(w.get(), "txtPack")->setFocus();
        type(w.get(), "txtPack", typed);
        child<QLineEdit>(w.get(), "txtCode")->setFocus();
        QCOMPARE(child<QLineEdit>(w.get(), "txtPack")->text(), left);
    }

    void packLock_data() {
        QTest::addColumn<QString>("movement");
        QTest::addColumn<bool>("locked");
        QTest::newRow("a sale in loose units locks it") << "sale units" << true;
        QTest::newRow("a sale return in loose units locks it") << "return units" << true;
        QTest::newRow("whole-pack sales do not") << "sale packs" << false;
        QTest::newRow("issues and consumption do not") << "issue" << false;
    }
    void packLock() {
        QFETCH(QString, movement);
        QFETCH(bool, locked);
        batch("A1", "B1", 10);
        if (movement == "sale units") sale("A1", "B1", 0, 4);
        if (movement == "return units") sale("A1", "B1", 0, 2, true);
        if (movement == "sale packs") sale("A1", "B1", 3, 0);
        if (movement == "issue") {
            issue(2, "A1", "B1", 3);
            consume(2, "A1", "B1", 0, 5);
        }
        auto w = open();
        load(w.get(), "A1");
        QCOMPARE(child<QLineEdit>(w.get(), "txtPack")->isReadOnly(), locked);
        click(w.get(), "cmdClear");
        QVERIFY(!child<QLineEdit>(w.get(), "txtPack")->isReadOnly());
        QCOMPARE(child<QLineEdit>(w.get(), "txtPack")->text(), QStringLiteral("1"));
    }

    // Units consumed at the laboratory were counted ten to the pack: its card keeps that pack,
    // so the laboratory's 25 units stay 2 packs and 5 units after the save and a recount.
    void aPointsPackKeepsWhatItHolds() {
        batch("A1", "B1", 10);
        issue(2, "A1", "B1", 4);
        consume(2, "A1", "B1", 1, 5);
        stores::refreshPointQuantities(2);
        QCOMPARE(intAt("select Qty * 10 + Units from StockIssued where IssID = 2 and Code = 'A1'"), 25);
        auto w = open();
        choosePoint(child<QComboBox>(w.get(), "cboPoint"), 2);
        load(w.get(), "A1");
        auto *pack = child<QLineEdit>(w.get(), "txtPack");
        QVERIFY(pack->isReadOnly());
        pack->setText("20");  // whatever the box is made to say
        click(w.get(), "cmdSave");
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Record Saved"));
        stores::refreshPointQuantities(2);
        QCOMPARE(intAt("select Pack from StockIssued where IssID = 2 and Code = 'A1'"), 10);
        QCOMPARE(intAt("select Qty from StockIssued where IssID = 2 and Code = 'A1'"), 2);
        QCOMPARE(intAt("select Units from StockIssued where IssID = 2 and Code = 'A1'"), 5);
        // The pharmacy's card of the same item moved no loose units: its pack stays open.
        choosePoint(child<QComboBox>(w.get(), "cboPoint"), 1);
        load(w.get(), "A1");
        QVERIFY(!pack->isReadOnly());
    }

    void pointEnterWithoutTheSaveRight() {
        auto w = open({Right::LaboratoryEdit, Right::LaboratoryDelete});
        QTest::keyClick(child<QComboBox>(w.get(), "cboPoint"), Qt::Key_Return);
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("You do not have the permission to save StockIssued."));
        QCOMPARE(m_ws->ui.messages.last().title, QStringLiteral("Permission denied"));
    }

    // 3 packs and 5 units at cost 20 with 10 units to the pack are worth 70.
    void listAndItsReport() {
        conn().execute("update StockIssued set Qty = 3, Units = 5, Cost = 20 where IssID = 1");
        auto w = open();
        QCOMPARE(child<QLabel>(w.get(), "lblFiltered")->text(), QStringLiteral("Filtered Items : 1"));
        click(w.get(), "cmdListReport");
        report::PreviewWindow *preview = report::previewWindow(QStringLiteral("rptStockIssued"));
        QVERIFY(preview);
        QCOMPARE(preview->document().texts(QStringLiteral("Text9")), QStringList{"70.00"});
        QVERIFY(preview->document().texts(QStringLiteral("Label14")).value(0).startsWith(QStringLiteral("Section : Pharmacy, (Type : All)")));
    }

    void refreshAsksThenRebuildsThePoint() {
        batch("A1", "B1", 10);
        issue(1, "A1", "B1", 4);
        auto w = open();
        m_ws->ui.answers << ui::Answer::No;
        click(w.get(), "cmdRefresh");
        QCOMPARE(intAt("select Qty from StockIssued where IssID = 1"), 0);
        click(w.get(), "cmdRefresh");
        QCOMPARE(m_ws->ui.questions.last().title, QStringLiteral("Quantity Refresh"));
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Stock quantity refreshed."));
        QCOMPARE(intAt("select Qty from StockIssued where IssID = 1"), 4);
    }

    // Typed minimum quantities are written at once; letters never reach the cell.
    void minimumGridTakesDigitsWithTheEditRight() {
        auto w = open();
        child<QTabWidget>(w.get(), "SSTab1")->setCurrentIndex(2);  // "Minimum Qunatity / Location"
        auto *grid = child<stores::MinimumGrid>(w.get(), "grdMin");
        QCOMPARE(grid->Rows(), 2);
        QTableWidgetItem *cell = grid->item(0, stores::MinimumGrid::MinQtyColumn);
        QVERIFY(cell->flags() & Qt::ItemIsEditable);
        QVERIFY(!(grid->item(0, 3)->flags() & Qt::ItemIsEditable));
        grid->setCurrentItem(cell);
        grid->editItem(cell);
        QLineEdit *editor = grid->findChild<QLineEdit *>();
        QVERIFY(editor);
        editor->clear();
        QTest::keyClicks(editor, "2a5");
        QTest::keyClick(editor, Qt::Key_Return);
        // The editor commits once the event loop runs, as it does on screen.
        QTRY_COMPARE(intAt("select MinQty from StockIssued where IssID = 1"), 25);
        QCOMPARE(grid->TextMatrix(1, stores::MinimumGrid::MinQtyColumn), QStringLiteral("25"));

        // Without the pharmacy's edit right (the laboratory's point) the cells take nothing.
        auto readOnly = open({Right::LaboratoryEdit, Right::LaboratoryDelete});
        child<QTabWidget>(readOnly.get(), "SSTab1")->setCurrentIndex(2);
        grid = child<stores::MinimumGrid>(readOnly.get(), "grdMin");
        QCOMPARE(grid->Rows(), 2);
        QVERIFY(!(grid->item(0, stores::MinimumGrid::MinQtyColumn)->flags() & Qt::ItemIsEditable));
    }

    // A minimum is read by the count's rule however it reached its cell: the editor's keys,
    // paste or accessibility interface, or a text set on the cell through the grid's. What is
    // no whole count the column holds is refused naming the column, writes nothing, and the
    // cell shows the stored minimum again; never stored cut to its first digits or as 0.
    void aMinimumIsReadByTheCountRule_data() {
        QTest::addColumn<bool>("onTheCell");
        QTest::addColumn<testsupport::Typing>("typing");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        using testsupport::Typing;
        const QString comma = QStringLiteral("MinQty: \"1,5\" is not a number."), tooLarge = QStringLiteral("MinQty: the number is too large to be stored.");
        for (const auto &[way, typing] : testsupport::replacingWays()) {
            QTest::addRow("a comma, %s", way) << false << typing << "1,5" << comma;
            QTest::addRow("past the column, %s", way) << false << typing << "99999999999" << tooLarge;
        }
        // A letter in the editor is never committed (its kind does not take it); set on the
        // cell itself, it is read.
        QTest::newRow("a comma, set on the cell") << true << Typing::AccessibleSet << "1,5" << comma;
        QTest::newRow("past the column, set on the cell") << true << Typing::AccessibleSet << "99999999999" << tooLarge;
        QTest::newRow("a letter, set on the cell") << true << Typing::AccessibleSet << "2x" << "MinQty: \"2x\" is not a number.";
    }
    void aMinimumIsReadByTheCountRule() {
        QFETCH(bool, onTheCell);
        QFETCH(testsupport::Typing, typing);
        QFETCH(QString, text);
        QFETCH(QString, message);
        conn().execute("update StockIssued set MinQty = 3 where IssID = 1");
        auto w = open();
        child<QTabWidget>(w.get(), "SSTab1")->setCurrentIndex(2);  // "Minimum Qunatity / Location"
        auto *grid = child<stores::MinimumGrid>(w.get(), "grdMin");
        QTableWidgetItem *cell = grid->item(0, stores::MinimumGrid::MinQtyColumn);
        QVERIFY(cell);
        QCOMPARE(cell->text(), QStringLiteral("3"));
        grid->setCurrentItem(cell);
        if (onTheCell) {
            testsupport::putTextOnCell(grid, 0, stores::MinimumGrid::MinQtyColumn, text);
        } else {
            QLineEdit *editor = testsupport::openCellEditor(grid);
            QVERIFY(editor);
            testsupport::replaceText(editor, typing, text);
            QCOMPARE(editor->text(), text);
            QTest::keyClick(editor, Qt::Key_Return);
        }
        QTRY_VERIFY(!m_ws->ui.messages.isEmpty());
        QCOMPARE(m_ws->ui.messages.first().text, message);
        QCOMPARE(m_ws->ui.messages.first().title, QStringLiteral("Invalid entry"));
        QCOMPARE(intAt("select MinQty from StockIssued where IssID = 1"), 3);
        QCOMPARE(grid->TextMatrix(1, stores::MinimumGrid::MinQtyColumn), QStringLiteral("3"));
    }

    // The point's items of the company at or below their required quantity, with the packs to order.
    void orderToStore() {
        conn().execute("update StockIssued set Qty = 4, ReqQty = 10");
        item("B2", "Brufen", 7);
        pointRow(1, "B2");
        conn().execute("update StockIssued set Qty = 20, ReqQty = 10 where Code = 'B2'");
        auto w = open();
        child<QTabWidget>(w.get(), "SSTab1")->setCurrentIndex(2);  // "Minimum Qunatity / Location"
        click(w.get(), "cmdOrder");
        report::PreviewWindow *preview = report::previewWindow(QStringLiteral("rptStockOrder"));
        QVERIFY(preview);
        QCOMPARE(preview->document().texts(QStringLiteral("Text1")), QStringList{"A1"});
        QCOMPARE(preview->document().texts(QStringLiteral("Text4")), QStringList{"6"});
        QVERIFY(preview->document().pageTexts(0).contains(QStringLiteral("STOCK ORDER (to Main Store)")));
        QVERIFY(preview->document().pageTexts(0).contains(QStringLiteral("Company : Getz Pharma      7")));
        report::hidePreview(QStringLiteral("rptStockOrder"));
    }

    void batchPriceGoesToTheThreeTables() {
        batch("A1", "B1", 10);
        batch("A1", "B2", 10);
        pointBatch(2, "A1", "B1", 3);
        conn().execute("update BatchExpIssued set Qty = OpQty");
        auto w = open();
        child<QTabWidget>(w.get(), "SSTab1")->setCurrentIndex(3);  // "Batch Wise Prices"
        type(w.get(), "txtBatchSearch", "Ite");
        auto *grid = child<frame::FlexGrid>(w.get(), "grdBatch");
        QCOMPARE(grid->Rows(), 2);
        grid->setCurrentCell(0, 2);
        emit grid->cellClicked(0, 2);
        QCOMPARE(child<QLabel>(w.get(), "lblBatch")->text(), QStringLiteral("B1"));
        type(w.get(), "txtBRetail", "75.5");
        type(w.get(), "txtBCost", "60");
        click(w.get(), "cmdBSave");
        QCOMPARE(m_ws->ui.questions.last().text, QStringLiteral("Do you want to save?"));
        QCOMPARE(intAt("select count(*) from Stock where Retail = 75.5 and Cost = 60"), 1);
        QCOMPARE(intAt("select count(*) from StockIssued where Retail = 75.5 and Cost = 60"), 2);
        QCOMPARE(intAt("select count(*) from BatchExpiry where Retail = 75.5 and Cost = 60"), 1);
    }

    // The batch shown on the prices tab: its prices saved at another desk, or its item deleted
    // at the main card, before this tab's save. Refused, naming it, nothing written.
    void aBatchPriceOverAnotherDesksChangeIsRefused_data() {
        QTest::addColumn<bool>("itemDeleted");
        QTest::addColumn<QString>("message");
        QTest::newRow("its cost saved at another desk")
            << false << "Item A1 batch B1 was changed at another desk since it was shown (Cost). It is shown as stored now: repeat the changes.";
        QTest::newRow("its item deleted") << true << "Item A1 does not exist: another desk deleted it. Nothing was saved.";
    }
    void aBatchPriceOverAnotherDesksChangeIsRefused() {
        QFETCH(bool, itemDeleted);
        QFETCH(QString, message);
        batch("A1", "B1", 10);
        pointBatch(2, "A1", "B1", 3);
        conn().execute("update BatchExpIssued set Qty = OpQty");
        conn().execute("update BatchExpiry set Retail = 50, Cost = 40");
        auto w = open();
        child<QTabWidget>(w.get(), "SSTab1")->setCurrentIndex(3);
        type(w.get(), "txtBatchSearch", "Ite");
        auto *grid = child<frame::FlexGrid>(w.get(), "grdBatch");
        grid->setCurrentCell(0, 2);
        emit grid->cellClicked(0, 2);
        QVERIFY(!testsupport::atOtherDesk([&](db::Connection &c) -> std::optional<frame::Refusal> {
            // The item's own delete refuses while it holds stock: its row is gone as an older
            // program's delete left it.
            if (itemDeleted) return c.execute("delete from Stock where Code = 'A1'") == 1 ? std::nullopt : std::optional<frame::Refusal>{frame::Refusal{}};
            return stores::PointStockStore(c).saveBatchPrice("A1", "B1", db::Money::fromCents(5000), db::Money::fromCents(6100), frame::Shown::typedAlone(),
                                                             frame::RecordRead::of(stores::PointStockStore::batchPriceRecord("A1", "B1"), c));
        }));
        type(w.get(), "txtBRetail", "75.5");
        click(w.get(), "cmdBSave");
        QCOMPARE(m_ws->ui.lastMessage(), message);
        QCOMPARE(intAt("select count(*) from BatchExpiry where Retail = 75.5") + intAt("select count(*) from StockIssued where Retail = 75.5"), 0);
        if (!itemDeleted) QCOMPARE(child<QLineEdit>(w.get(), "txtBCost")->text(), QStringLiteral("61.00"));
    }

    void menuAndDropDownOpenTheCard_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<Right>("right");
        QTest::newRow("Stock Issued Card") << "mnuStockIssCard" << Right::PharmacyEdit;
        QTest::newRow("Issue Point Stock Card") << "S21" << Right::PharmacySave;
    }
    void menuAndDropDownOpenTheCard() {
        QFETCH(QString, entry);
        QFETCH(Right, right);
        m_ws->actAs(7, {Right::MedicineView, right});
        QAction *action = entry.startsWith("S") ? frame::toolbarAction(entry) : m_ws->main()->entry(entry);
        QVERIFY(action);
        action->trigger();
        QVERIFY(m_ws->main()->childScreen(QStringLiteral("frmStockCard2")));
        QVERIFY(m_ws->ui.messages.isEmpty());
    }
};

QTEST_MAIN(TestFrmStockCard2)
#include "tst_frmStockCard2.moc"
