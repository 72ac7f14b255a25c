// The equipment store and its vouchers, and the stock report, as a person uses them: opened
// from their menu entries behind their rights, typed into, saved, viewed and printed.
#include <QTest>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "frame/shell/frmMD.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/gridview.h"
#include "platform/report/report.h"
#include "stores/equipmentstore.h"
#include "stores/equipmentvoucher.h"
#include "stores/equipmentvouchersave.h"
#include "stores/screens/frmEqVoucher.h"
#include "stores/screens/frmFAss.h"
#include "stores/screens/frmStockReport.h"
#include "support/allmodules.h"
#include "support/numberboxcases.h"
#include "support/otherdesk.h"
#include "support/savecontext.h"
#include "support/screen.h"
#include "support/textrows.h"
#include "support/stockfixtures.h"
#include "support/testdb.h"
#include "support/typingways.h"
#include "support/workstation.h"

using frame::Right;
using stores::EquipMove;
using testsupport::child;
using testsupport::click;
using testsupport::type;

namespace {

void enter(QWidget *w, const QString &box) { QTest::keyClick(child<QLineEdit>(w, box), Qt::Key_Return); }

int count(const char *sql) { return db::mainConnection().scalar(QString::fromLatin1(sql)).toInt(); }

// A voucher saved at another desk.
void saveElsewhere(const stores::EquipVoucher &v) {
    QVERIFY(stores::saveEquipVoucher(v, testsupport::saveContext(8, QStringLiteral("DESK-B"), QDateTime(v.date, QTime(9, 0))),
                                     db::mainConnection()).isSaved());
}

// "Store room" numbered 1 and, with `second`, "Ward A" numbered 2: sections, or equipment items.
void seedRows(bool section, bool second) {
    stores::EquipmentStore s;
    for (const char *name : {"Store room", "Ward A"}) {
        QVERIFY(section ? s.saveSection(std::nullopt, name).isSaved() : s.saveItem(std::nullopt, name, "").isSaved());
        if (!second) return;
    }
}

void chooseEntry(QComboBox *list, const QString &start) {
    for (int i = 0; i < list->count(); ++i)
        if (list->itemText(i).startsWith(start)) return list->setCurrentIndex(i);
    QFAIL(qPrintable("no entry " + start));
}

}  // namespace

class TestEquipmentScreens : public QObject {
    Q_OBJECT

    std::optional<testsupport::Workstation> ws;

    // A tab of the equipment store as the number-box cases drive it: the number box unlocked by a
    // double-click before it is typed into, a row loaded by a double-click on its list.
    testsupport::NumberBoxDesk equipmentDesk(QWidget *w, bool section) {
        const QString box = section ? "txtScID" : "txtFID";
        return {.screen = w,
                .box = box,
                .ui = &ws->ui,
                .load = [w, section](const QString &number) {
                    auto *grid = child<frame::FlexGrid>(w, section ? "grdSections" : "grdEquipment");
                    for (int row = 1; row < grid->Rows(); ++row)
                        if (grid->TextMatrix(row, 1) == number) emit grid->cellDoubleClicked(row - 1, 1);
                },
                .remove = [w, section] { click(w, section ? "cmdDeleteSec" : "cmdDeleteEq"); },
                .save = [w, section](const QString &name) {
                    type(w, section ? "txtSectionName" : "txtFAName", name);
                    click(w, section ? "cmdSaveSec" : "cmdSaveEq");
                },
                .elsewhere = [section](const QString &number, const QString &name) {
                    // A new row saved under the number its own tab offered.
                    QVERIFY(testsupport::atOtherDesk([&](db::Connection &c) {
                        stores::EquipmentStore other(c);
                        return section ? other.saveSection(number.toLongLong(), name, {}, true).isSaved()
                                       : other.saveItem(number.toLongLong(), name, "", {}, true).isSaved();
                    }));
                },
                .deleteElsewhere = [section](const QString &number) {
                    QVERIFY(testsupport::atOtherDesk([&](db::Connection &c) {
                        stores::EquipmentStore other(c);
                        const qint64 n = number.toLongLong();
                        return (section ? other.deleteSection(n, frame::Shown::typedAlone()) : other.deleteItem(n, frame::Shown::typedAlone())).removed;
                    }));
                },
                .stored = [section] {
                    return testsupport::textRows({section ? "select ScID, SectionName from EQSections order by ScID"
                                                          : "select FID, FAName from EQAssets order by FID",
                                                  {}});
                },
                .typeNumber = [w, box](const QString &number) {
                    QTest::mouseDClick(child<QLineEdit>(w, box), Qt::LeftButton);
                    type(w, box, number);
                },
                .keptSays = frame::notSavedText(section ? QStringLiteral("section") : QStringLiteral("equipment"))};
    }

    // The list's row (from 1) double-clicked into its tab's boxes and deleted there, Yes answered.
    void deleteListed(QWidget *w, bool section, int row) {
        auto *grid = child<frame::FlexGrid>(w, section ? "grdSections" : "grdEquipment");
        grid->setCurrentCell(row - 1, 1);
        emit grid->cellDoubleClicked(row - 1, 1);
        ws->ui.answers << ui::Answer::Yes;
        click(w, section ? "cmdDeleteSec" : "cmdDeleteEq");
    }

private slots:
    void initTestCase() { testsupport::registerAllModules(); }
    void init() {
        testdb::fresh();
        ws.emplace();
    }
    void cleanup() { ws.reset(); }

    void openFromTheirEntries_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("right");  // -1: the entry needs none
        QTest::addColumn<int>("tab");    // the tab it opens on; -1: its own first
        QTest::addRow("sections") << "mnuEqSections" << "frmFAss" << "Equipment Store" << int(Right::Equipment) << 0;
        QTest::addRow("equipment") << "mnuEquipment" << "frmFAss" << "Equipment Store" << int(Right::Equipment) << 1;
        QTest::addRow("purchase") << "mnuEqPurch" << "frmEqPurchase" << "Equipment Purchase" << int(Right::Equipment) << -1;
        QTest::addRow("issue") << "mnuEqIssue" << "frmEqIssue" << "Equipment Issue" << int(Right::Equipment) << -1;
        QTest::addRow("withdrawal") << "mnuEqWithdrawal" << "frmEqOut" << "Equipment Withdrawal" << int(Right::Equipment) << -1;
        QTest::addRow("return") << "mnuEqReturn" << "frmEqRet" << "Equipment Returned" << int(Right::Equipment) << -1;
        QTest::addRow("stock report") << "nuStockPos" << "frmStockReport" << "Stock report" << -1 << -1;
    }
    void openFromTheirEntries() {
        QFETCH(QString, entry);
        QFETCH(QString, screen);
        QFETCH(QString, caption);
        QFETCH(int, right);
        QFETCH(int, tab);
        ws->openMainWindow();
        if (right != -1) {
            ws->actAs(7, {});
            ws->main()->entry(entry)->trigger();
            QVERIFY(!ws->main()->childScreen(screen));
        }
        ws->actAs(7, right == -1 ? QList<Right>{} : QList<Right>{Right(right)});
        ws->main()->entry(entry)->trigger();
        QWidget *opened = ws->main()->childScreen(screen);
        QVERIFY(opened);
        QCOMPARE(opened->windowTitle(), caption);
        if (tab != -1) QCOMPARE(child<QTabWidget>(opened, "SST")->currentIndex(), tab);
    }

    void equipmentStoreMasters() {
        ws->actAs(7, {Right::Equipment});
        stores::frmFAss w;
        QCOMPARE(child<QLineEdit>(&w, "txtScID")->text(), QStringLiteral("1"));
        type(&w, "txtSectionName", "Ward");
        click(&w, "cmdSaveSec");
        QCOMPARE(child<frame::FlexGrid>(&w, "grdSections")->TextMatrix(1, 2), QStringLiteral("Ward"));
        click(&w, "cmdClearSec");
        QCOMPARE(child<QLineEdit>(&w, "txtScID")->text(), QStringLiteral("2"));
        click(&w, "cmdSaveSec");  // no name
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("Enter Section Name Please."));
        QCOMPARE(count("select count(*) from EQSections"), 1);

        type(&w, "txtFAName", "Bed");
        click(&w, "cmdSaveEq");
        QCOMPARE(child<QLineEdit>(&w, "txtFDesc")->text(), QStringLiteral(".."));
        QCOMPARE(child<frame::FlexGrid>(&w, "grdEquipment")->TextMatrix(1, 4), QStringLiteral("0"));
        saveElsewhere({.kind = EquipMove::Purchase, .date = QDate(2025, 1, 1), .section = 0, .lines = {{1, "Bed", 2}}});
        const int asked = ws->ui.questions.size();
        click(&w, "cmdDeleteEq");  // bought once: silently kept
        QCOMPARE(ws->ui.questions.size(), asked);
        QCOMPARE(count("select count(*) from EQAssets"), 1);
        click(&w, "cmdClearSec");
        child<QLineEdit>(&w, "txtScID")->setReadOnly(false);
        type(&w, "txtScID", "1");
        ws->ui.answers << ui::Answer::Yes;
        click(&w, "cmdDeleteSec");  // never moved: asked, then gone
        QCOMPARE(ws->ui.questions.size(), asked + 1);
        QCOMPARE(count("select count(*) from EQSections"), 0);
    }

    // An older release stored a description of 260 characters (the column now 200): the item
    // shown by a double-click, renamed and saved, keeps it whole.
    void aRenameKeepsALongStoredDescription() {
        const QString description = QString("Volumetric pump, 0.1 to 999 ml per hour, with drip sensor; ").repeated(5).left(259) + u'.';
        QVERIFY(stores::EquipmentStore().saveItem(std::nullopt, "Infusion pump", "").isSaved());
        db::mainConnection().execute("update EQAssets set FDesc = ? where FID = 1", {description});
        ws->actAs(7, {Right::Equipment});
        stores::frmFAss w;
        auto *grid = child<frame::FlexGrid>(&w, "grdEquipment");
        grid->setCurrentCell(0, 1);
        emit grid->cellDoubleClicked(0, 1);
        QCOMPARE(child<QLineEdit>(&w, "txtFDesc")->text(), description);
        type(&w, "txtFAName", "Syringe pump");
        click(&w, "cmdSaveEq");
        QCOMPARE(db::mainConnection().scalar("select FAName from EQAssets where FID = 1").toString(), QStringLiteral("Syringe pump"));
        QCOMPARE(db::mainConnection().scalar("select FDesc from EQAssets where FID = 1").toString(), description);
    }

    // A section or an item shown by a double-click that another desk renamed or deleted (as its
    // own tab writes it) before this desk's save: refused, naming it and what differs, nothing
    // written and a deleted row never made again; the tab shows the row as stored, or the next
    // number when it is gone.
    void aShownRowChangedOrDeletedMeanwhileIsRefused_data() {
        QTest::addColumn<bool>("section");
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("stored");  // the name stored afterwards; empty: none
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("section renamed") << true << false
                                         << "Section 2 Ward A was changed at another desk since it was shown (Section Name). It is shown as "
                                            "stored now: repeat the changes."
                                         << "Surgical Ward" << QStringList{"txtScID=2", "txtSectionName=Surgical Ward"};
        QTest::newRow("section deleted") << true << true << "Section 2 Ward A was deleted at another desk since it was shown. Nothing was saved."
                                         << "" << QStringList{"txtScID=2", "txtSectionName="};
        QTest::newRow("item renamed") << false << false
                                      << "Equipment 1 Infusion pump was changed at another desk since it was shown (Equipment Name). It is "
                                         "shown as stored now: repeat the changes."
                                      << "Syringe pump" << QStringList{"txtFID=1", "txtFAName=Syringe pump", "txtFDesc=.."};
        QTest::newRow("item deleted") << false << true << "Equipment 1 Infusion pump was deleted at another desk since it was shown. Nothing was saved."
                                      << "" << QStringList{"txtFID=1", "txtFAName="};
    }
    void aShownRowChangedOrDeletedMeanwhileIsRefused() {
        QFETCH(bool, section);
        QFETCH(bool, deleted);
        QFETCH(QString, message);
        QFETCH(QString, stored);
        QFETCH(QStringList, shown);
        stores::EquipmentStore s;
        s.saveSection(std::nullopt, "Store room");
        s.saveSection(std::nullopt, "Ward A");
        s.saveItem(std::nullopt, "Infusion pump", "");
        ws->actAs(7, {Right::Equipment});
        stores::frmFAss w;
        auto *grid = child<frame::FlexGrid>(&w, section ? "grdSections" : "grdEquipment");
        const int row = section ? 2 : 1;
        grid->setCurrentCell(row - 1, 1);  // the widget's rows start below the heading row
        emit grid->cellDoubleClicked(row - 1, 1);
        QCOMPARE(child<QLineEdit>(&w, section ? "txtScID" : "txtFID")->text(), QString::number(row));

        const bool done = testsupport::atOtherDesk([&](db::Connection &c) {
            stores::EquipmentStore other(c);
            if (deleted) return section ? other.deleteSection(2, frame::Shown::typedAlone()).removed : other.deleteItem(1, frame::Shown::typedAlone()).removed;
            return section ? other.saveSection(2, "Surgical Ward").isSaved() : other.saveItem(1, "Syringe pump", "").isSaved();
        });
        QVERIFY(done);
        type(&w, section ? "txtSectionName" : "txtFAName", "Typed here");
        click(&w, section ? "cmdSaveSec" : "cmdSaveEq");
        QCOMPARE(ws->ui.lastMessage(), message);
        const QString name = db::mainConnection()
                                 .scalar(section ? "select SectionName from EQSections where ScID = 2" : "select FAName from EQAssets where FID = 1")
                                 .toString();
        QCOMPARE(name, stored);
        for (const QString &pair : shown) QCOMPARE(child<QLineEdit>(&w, pair.section(u'=', 0, 0))->text(), pair.section(u'=', 1));
    }

    // A section or an item double-clicked and deleted on its tab stays in the boxes; Save makes it
    // anew under its own number, as it was, with no word of another desk.
    void aRowDeletedHereIsMadeAnewBySave_data() {
        QTest::addColumn<bool>("section");
        QTest::addColumn<QString>("row");  // the row's columns, by its number
        QTest::newRow("section") << true << "select SectionName from EQSections where ScID = 1";
        QTest::newRow("item") << false << "select FAName, FDesc, Qty from EQAssets where FID = 1";
    }
    void aRowDeletedHereIsMadeAnewBySave() {
        QFETCH(bool, section);
        QFETCH(QString, row);
        stores::EquipmentStore s;
        s.saveSection(std::nullopt, "Store room");
        s.saveSection(std::nullopt, "Ward A");
        s.saveItem(std::nullopt, "Infusion pump", "Volumetric");
        s.saveItem(std::nullopt, "Wheel chair", "");
        const QStringList stored = testsupport::textRows({row, {}});
        QCOMPARE(stored.size(), 1);
        ws->actAs(7, {Right::Equipment});
        stores::frmFAss w;
        deleteListed(&w, section, 1);
        QVERIFY(testsupport::textRows({row, {}}).isEmpty());
        click(&w, section ? "cmdSaveSec" : "cmdSaveEq");
        QVERIFY(ws->ui.messages.isEmpty());
        QCOMPARE(child<QLineEdit>(&w, section ? "txtScID" : "txtFID")->text(), QStringLiteral("1"));
        QCOMPARE(testsupport::textRows({row, {}}), stored);
    }

    // The number a tab offers for a new section or item, or the one its own Delete freed, taken
    // by another desk meanwhile: Save adds the row under the next number and shows it, the other
    // desk's row left as it is, with no refusal and never shown in the boxes to be written over.
    void aNumberTakenMeanwhileGivesTheNext_data() {
        QTest::addColumn<bool>("section");
        QTest::addColumn<bool>("deletedHere");
        QTest::newRow("section offered") << true << false;
        QTest::newRow("section freed by the tab's delete") << true << true;
        QTest::newRow("item offered") << false << false;
        QTest::newRow("item freed by the tab's delete") << false << true;
    }
    void aNumberTakenMeanwhileGivesTheNext() {
        QFETCH(bool, section);
        QFETCH(bool, deletedHere);
        stores::EquipmentStore s;
        s.saveSection(std::nullopt, "Store room");
        s.saveSection(std::nullopt, "Ward A");
        s.saveItem(std::nullopt, "Infusion pump", "");
        if (deletedHere) {
            s.saveSection(std::nullopt, "Ward C");
            s.saveItem(std::nullopt, "Monitor", "");
        }
        ws->actAs(7, {Right::Equipment});
        stores::frmFAss w;
        const char *numberBox = section ? "txtScID" : "txtFID";
        const qint64 offered = section ? 3 : 2;
        if (deletedHere) {
            deleteListed(&w, section, int(offered));
        } else {
            type(&w, section ? "txtSectionName" : "txtFAName", section ? "Ward C" : "Monitor");
        }
        QCOMPARE(child<QLineEdit>(&w, numberBox)->text(), QString::number(offered));
        QVERIFY(testsupport::atOtherDesk([&](db::Connection &c) {
            stores::EquipmentStore other(c);
            return section ? other.saveSection(offered, "CCU").isSaved() : other.saveItem(offered, "Ventilator", "").isSaved();
        }));
        const qsizetype shownBefore = ws->ui.messages.size();
        click(&w, section ? "cmdSaveSec" : "cmdSaveEq");
        QCOMPARE(ws->ui.messages.size(), shownBefore);
        QCOMPARE(child<QLineEdit>(&w, numberBox)->text(), QString::number(offered + 1));
        const QStringList expected = section ? QStringList{"1|Store room", "2|Ward A", "3|CCU", "4|Ward C"}
                                             : QStringList{"1|Infusion pump", "2|Ventilator", "3|Monitor"};
        QCOMPARE(testsupport::textRows({section ? "select ScID, SectionName from EQSections order by ScID" : "select FID, FAName from EQAssets order by FID", {}}),
                 expected);
    }

    // Either tab's number box as its user left it, another desk's row saved under the number:
    // only a number typed names that row (Delete removes it, Save renames it); one offered, or
    // freed by the tab's own Delete, names none: Delete says it is not saved and removes nothing,
    // Save adds the row under the next number.
    void numberBox_data() { testsupport::addNumberBoxRows({{.name = "sections", .typedSaves = true}, {.name = "equipment", .typedSaves = true}}); }
    void numberBox() {
        QFETCH(int, screen);
        QFETCH(testsupport::BoxHeld, held);
        const bool section = screen == 0;
        seedRows(section, testsupport::startsStored(held));
        ws->actAs(7, {Right::Equipment});
        stores::frmFAss w;
        testsupport::checkNumberBox(equipmentDesk(&w, section));
    }

    // The row Delete asks about, loaded or its number typed, is deleted at another desk while the
    // question waits: said so by the name it had; loaded and deleted before Delete is pressed, said
    // so before any question; made anew under its number meanwhile, the other row is kept and named.
    void aRowDeletedWhileAskedIsSaidToBeGone_data() {
        QList<testsupport::GoneRows> rows;
        for (const QString kind : {"Section", "Equipment"}) {
            const QString meanwhile = kind + QStringLiteral(" 2 Ward A was deleted at another desk meanwhile, so nothing was deleted.");
            rows << testsupport::GoneRows{.name = kind == QLatin1String("Section") ? QStringLiteral("section") : QStringLiteral("item"),
                                          .typedSays = meanwhile,
                                          .loadedSays = meanwhile,
                                          .when = {testsupport::GoneWhen::WhileAsked, testsupport::GoneWhen::BeforeDelete},
                                          .typedNoneSays = frame::notSavedText(kind.toLower()),
                                          .typedMadeAnewSays = kind + QStringLiteral(" 2 Ward A was deleted at another desk; 2 is now Theirs. Nothing was deleted.")};
        }
        testsupport::addGoneRows(rows);
    }
    void aRowDeletedWhileAskedIsSaidToBeGone() {
        QFETCH(int, screen);
        const bool section = screen == 0;
        seedRows(section, true);
        ws->actAs(7, {Right::Equipment});
        stores::frmFAss w;
        testsupport::checkGone(equipmentDesk(&w, section));
    }

    // An issue typed line by line: the store's limit, a saved voucher that takes no new line,
    // and the view tab showing it.
    void issueVoucher() {
        stores::EquipmentStore s;
        s.saveSection(std::nullopt, "Ward");
        s.saveItem(std::nullopt, "Bed", "");
        s.saveItem(std::nullopt, "Chair", "");
        saveElsewhere({.kind = EquipMove::Purchase, .date = QDate(2025, 1, 1), .section = 0, .lines = {{1, "Bed", 3}, {2, "Chair", 1}}});
        ws->actAs(7, {Right::Equipment});
        stores::frmEqVoucher w(EquipMove::Issue);
        w.show();
        QApplication::setActiveWindow(&w);
        QCOMPARE(child<QLineEdit>(&w, "txtQty")->text(), QStringLiteral("0"));
        type(&w, "txtCode", "Zz");  // nothing found: no item picked, no line
        enter(&w, "txtCode");
        type(&w, "txtQty", "2");
        enter(&w, "txtQty");
        QVERIFY(child<frame::GridView>(&w, "MSFG")->TextMatrix(1, 2).isEmpty());
        QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(&w, "txtCode"));
        type(&w, "txtCode", "1");
        enter(&w, "txtCode");
        QCOMPARE(child<QLineEdit>(&w, "txtName")->text(), QStringLiteral("Bed"));
        type(&w, "txtQty", "5");
        enter(&w, "txtQty");
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("Issued Qty exceeded the present Qty. Present Qty is : 3"));
        type(&w, "txtQty", "3");
        enter(&w, "txtQty");
        auto *grid = child<frame::GridView>(&w, "MSFG");
        QCOMPARE(grid->TextMatrix(1, 3), QStringLiteral("Bed"));
        type(&w, "txtCode", "1");
        enter(&w, "txtCode");
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("This item is already enteered."));

        ws->ui.answers << ui::Answer::Yes;
        click(&w, "cmdSave");
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("Record Saved."));
        QCOMPARE(child<QLineEdit>(&w, "txtID")->text(), QStringLiteral("1"));
        type(&w, "txtCode", "Ch");
        enter(&w, "txtCode");
        type(&w, "txtQty", "1");
        enter(&w, "txtQty");
        QVERIFY(grid->TextMatrix(2, 2).isEmpty());  // saved: no further line until Clear
        const int asked = ws->ui.questions.size();
        click(&w, "cmdSave");
        QCOMPARE(ws->ui.questions.size(), asked);
        QCOMPARE(count("select count(*) from EQIssued"), 1);
        QCOMPARE(count("select Qty from EQAssets where FID = 1"), 0);

        // Another desk's voucher: choosing the tab reads the highest number again.
        saveElsewhere({.kind = EquipMove::Issue, .date = QDate(2025, 1, 2), .section = 1, .lines = {{2, "Chair", 1}}});
        child<QTabWidget>(&w, "SSTab1")->setCurrentIndex(1);
        auto *number = child<QLineEdit>(&w, "txtVID");
        auto *lines = child<frame::FlexGrid>(&w, "MSFGV");
        QCOMPARE(number->text(), QStringLiteral("2"));
        QCOMPARE(lines->TextMatrix(1, 3), QStringLiteral("Chair"));
        QCOMPARE(child<QLineEdit>(&w, "txtVSection")->text(), QStringLiteral("Ward"));
        QCOMPARE(child<QLineEdit>(&w, "txtVDate")->text(), QStringLiteral("02-Jan-2025"));
        const struct {
            Qt::Key key;
            const char *number, *item;
        } steps[] = {{Qt::Key_Up, "2", "Chair"}, {Qt::Key_Down, "1", "Bed"}, {Qt::Key_Down, "1", "Bed"}, {Qt::Key_Up, "2", "Chair"}};
        for (const auto &step : steps) {
            QTest::keyClick(number, step.key);
            QCOMPARE(number->text(), QString::fromLatin1(step.number));
            QCOMPARE(lines->TextMatrix(1, 3), QString::fromLatin1(step.item));
        }
        type(&w, "txtVID", "9");
        QTest::keyClick(number, Qt::Key_Return);
        QCOMPARE(lines->Rows(), 1);  // no such voucher: an empty grid
    }

    // The code box names the equipment by its whole number, however it was changed after the
    // pick: more after the number, or a number that is no whole one, adds no line and says so
    // naming the box; never a line of equipment 0 under the name the pick left.
    void aLineNamesItsEquipmentByItsWholeNumber_data() {
        QTest::addColumn<testsupport::Typing>("typing");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        for (const auto &[way, typing] : testsupport::replacingWays()) {
            QTest::addRow("letters after the number, %s", way) << typing << "1abc" << "Code: \"1abc\" is not a number.";
            QTest::addRow("a point, %s", way) << typing << "1.5" << "Code: only a whole number is taken.";
        }
    }
    void aLineNamesItsEquipmentByItsWholeNumber() {
        QFETCH(testsupport::Typing, typing);
        QFETCH(QString, text);
        QFETCH(QString, message);
        stores::EquipmentStore s;
        s.saveItem(std::nullopt, "Bed", "");
        saveElsewhere({.kind = EquipMove::Purchase, .date = QDate(2025, 1, 1), .section = 0, .lines = {{1, "Bed", 3}}});
        ws->actAs(7, {Right::Equipment});
        stores::frmEqVoucher w(EquipMove::Purchase);
        w.show();
        QApplication::setActiveWindow(&w);
        type(&w, "txtCode", "1");
        enter(&w, "txtCode");
        QCOMPARE(child<QLineEdit>(&w, "txtName")->text(), QStringLiteral("Bed"));
        testsupport::replaceText(child<QLineEdit>(&w, "txtCode"), typing, text);
        QCOMPARE(child<QLineEdit>(&w, "txtCode")->text(), text);
        ws->ui.clear();
        type(&w, "txtQty", "1");
        enter(&w, "txtQty");
        QCOMPARE(ws->ui.lastMessage(), message);
        QVERIFY(child<frame::GridView>(&w, "MSFG")->TextMatrix(1, 2).isEmpty());
    }

    // The masters delete section 2 while the issue to it is typed (nothing was issued to it, so
    // their own screen allows it): the save names the section and writes nothing, the store keeps
    // its 5 pumps, and the section list shows the sections as stored, none chosen.
    void anIssueToASectionDeletedMeanwhileIsRefused() {
        stores::EquipmentStore s;
        s.saveSection(std::nullopt, "Store room");
        s.saveSection(std::nullopt, "Ward A");
        s.saveItem(std::nullopt, "Infusion pump", "");
        saveElsewhere({.kind = EquipMove::Purchase, .date = QDate(2025, 1, 1), .section = 0, .lines = {{1, "Infusion pump", 5}}});
        ws->actAs(7, {Right::Equipment});
        stores::frmEqVoucher w(EquipMove::Issue);
        auto *section = child<QComboBox>(&w, "cboSection");
        chooseEntry(section, "2");
        type(&w, "txtCode", "1");
        enter(&w, "txtCode");
        type(&w, "txtQty", "2");
        enter(&w, "txtQty");
        QVERIFY(testsupport::atOtherDesk([](db::Connection &c) { return stores::EquipmentStore(c).deleteSection(2, frame::Shown::typedAlone()).removed; }));

        ws->ui.answers << ui::Answer::Yes;
        click(&w, "cmdSave");
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("Section 2 Ward A does not exist: another desk deleted it. Nothing was saved."));
        QCOMPARE(count("select count(*) from EQIssued"), 0);
        QCOMPARE(count("select Qty from EQAssets where FID = 1"), 5);
        QCOMPARE(section->count(), 1);
        QCOMPARE(section->currentIndex(), -1);
        QCOMPARE(child<frame::GridView>(&w, "MSFG")->TextMatrix(1, 3), QStringLiteral("Infusion pump"));
    }

    // A withdrawal: a name start that fits two of the section's items lists them (not an item
    // the section lacks), Enter takes the chosen one; lines run downwards; Clear asks while the
    // lines are unsaved; a limit passed on another desk before Save brings its line back and
    // writes nothing.
    void withdrawalPicksFromTheSectionsList() {
        stores::EquipmentStore s;
        s.saveSection(std::nullopt, "Ward");
        for (const char *item : {"Bed", "Bench", "Bedpan"}) s.saveItem(std::nullopt, item, "");
        saveElsewhere({.kind = EquipMove::Purchase, .date = QDate(2025, 1, 1), .section = 0, .lines = {{1, "Bed", 5}, {2, "Bench", 5}, {3, "Bedpan", 5}}});
        saveElsewhere({.kind = EquipMove::Issue, .date = QDate(2025, 1, 1), .section = 1, .lines = {{1, "Bed", 2}, {2, "Bench", 2}}});
        ws->actAs(7, {Right::Equipment});
        stores::frmEqVoucher w(EquipMove::Withdrawal);
        w.show();
        QApplication::setActiveWindow(&w);
        auto *pick = child<frame::GridView>(&w, "DGp");
        auto *grid = child<frame::GridView>(&w, "MSFG");
        QVERIFY(!pick->isVisible());

        const struct {
            const char *typed;
            int down;  // rows moved down the list
            const char *name, *qty;
        } picks[] = {{"Be", 1, "Bench", "1"}, {"Be", 0, "Bed", "2"}};
        for (const auto &p : picks) {
            type(&w, "txtCode", p.typed);
            enter(&w, "txtCode");
            QVERIFY(pick->isVisible());
            QCOMPARE(QApplication::focusWidget(), pick);
            QCOMPARE(pick->Rows(), 3);  // the heads and the section's two; the bedpan is not there
            for (int i = 0; i < p.down; ++i) QTest::keyClick(pick, Qt::Key_Down);
            QTest::keyClick(pick, Qt::Key_Return);
            QVERIFY(!pick->isVisible());
            QCOMPARE(child<QLineEdit>(&w, "txtName")->text(), QString::fromLatin1(p.name));
            type(&w, "txtQty", p.qty);
            enter(&w, "txtQty");
        }
        QCOMPARE((QStringList{grid->TextMatrix(1, 1), grid->TextMatrix(1, 3), grid->TextMatrix(2, 1), grid->TextMatrix(2, 3)}),
                 (QStringList{"1", "Bench", "2", "Bed"}));
        QCOMPARE(child<QLineEdit>(&w, "txtSno")->text(), QStringLiteral("3"));

        ws->ui.answers << ui::Answer::No;
        click(&w, "cmdClear");
        QCOMPARE(ws->ui.questions.last().text, QStringLiteral("The record is not saved. Do tou want to refresh?"));
        QCOMPARE(ws->ui.questions.last().defaultButton, ui::Answer::No);
        QCOMPARE(grid->TextMatrix(2, 3), QStringLiteral("Bed"));

        // Another desk takes one of the two beds meanwhile.
        saveElsewhere({.kind = EquipMove::Withdrawal, .date = QDate(2025, 1, 2), .section = 1, .lines = {{1, "Bed", 1}}});
        ws->ui.answers << ui::Answer::Yes;
        click(&w, "cmdSave");
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("Issued Qty exceeded the present Qty. Present Qty is : 1"));
        QCOMPARE(child<QLineEdit>(&w, "txtSno")->text(), QStringLiteral("2"));
        QCOMPARE(child<QLineEdit>(&w, "txtName")->text(), QStringLiteral("Bed"));
        QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(&w, "txtQty"));
        QCOMPARE(count("select count(*) from EQOut"), 1);
        QVERIFY(child<QLineEdit>(&w, "txtID")->text().isEmpty());

        type(&w, "txtQty", "1");
        enter(&w, "txtQty");
        ws->ui.answers << ui::Answer::Yes;
        click(&w, "cmdSave");
        QCOMPARE(child<QLineEdit>(&w, "txtID")->text(), QStringLiteral("2"));
        QCOMPARE(db::mainConnection().query("select sno, FID, Qty from EQOut where OtID = 2 order by sno").rows(),
                 (QList<QVariantList>{{1, 2, 1}, {2, 1, 1}}));
    }

    // A user with the pharmacy's report right alone: point 1's present stock, not the main
    // store's nor all stock; the point's 3 packs and 5 units at cost 20 print at 70.
    void stockReportRightsAndPresentStock() {
        using namespace stocktest;
        item("A", "Aspirin");
        pointRow(1, "A", 10, 0, 0, "Aspirin");
        conn().execute("update StockIssued set Qty = 3, Units = 5, Cost = 20");
        ws->actAs(7, {Right::PharmacyStockReport});
        stores::frmStockReport w;
        auto *section = child<QComboBox>(&w, "cboPSection");
        QCOMPARE(section->currentText(), QStringLiteral("-1      All Stock"));
        QCOMPARE(child<QComboBox>(&w, "cboPCompany")->currentText(), QStringLiteral("All      -1"));
        auto *present = child<QPushButton>(&w, "cmdPresent");
        QVERIFY(!present->isEnabled());
        chooseEntry(section, "0 ");
        QVERIFY(!present->isEnabled());
        chooseEntry(section, "1 ");
        QVERIFY(present->isEnabled());
        QVERIFY(!child<QPushButton>(&w, "cmdPuFirst")->isEnabled());
        QVERIFY(child<QPushButton>(&w, "cmdSaFirst")->isEnabled());
        QVERIFY(child<QPushButton>(&w, "cmdIsFirst")->isEnabled());
        click(&w, "cmdPresent");
        report::PreviewWindow *preview = report::previewWindow(QStringLiteral("rptStockIssued"));
        QVERIFY(preview);
        QCOMPARE(preview->document().texts(QStringLiteral("Text9")), QStringList{"70.00"});
        QCOMPARE(preview->document().texts(QStringLiteral("Label14")), QStringList{"Section : Pharmacy,     Company : All"});
        report::hidePreview(QStringLiteral("rptStockIssued"));
    }

    // "Quantity Report" of either panel: a code the store or point lacks prints nothing, a known
    // one prints its ledger with the item in the header and, at a point, the closing stock.
    void quantityReportsPrintTheLedger() {
        using namespace stocktest;
        item("A", "Aspirin", 1, 10);
        pointRow(1, "A", 10, 2, 5, "Aspirin");
        ws->actAs(7, {Right::StoreReport, Right::PharmacyStockReport});
        stores::frmStockReport w;
        type(&w, "txtMCode", "Z");
        click(&w, "cmdMQty");
        QVERIFY(!report::previewWindow(QStringLiteral("rptStockPosition")));
        type(&w, "txtMCode", "A");
        click(&w, "cmdMQty");
        report::PreviewWindow *main = report::previewWindow(QStringLiteral("rptStockPosition"));
        QVERIFY(main);
        QCOMPARE(main->document().texts(QStringLiteral("Label14")), QStringList{"Item : A / Aspirin"});
        QCOMPARE(main->document().texts(QStringLiteral("Text8")), QStringList{"10"});
        report::hidePreview(QStringLiteral("rptStockPosition"));

        chooseEntry(child<QComboBox>(&w, "cboSSection"), "2 ");
        type(&w, "txtSCode", "A");
        click(&w, "cmdSQty");
        QVERIFY(!report::previewWindow(QStringLiteral("rptStUnitPosition")));
        chooseEntry(child<QComboBox>(&w, "cboSSection"), "1 ");
        click(&w, "cmdSQty");
        report::PreviewWindow *point = report::previewWindow(QStringLiteral("rptStUnitPosition"));
        QVERIFY(point);
        QCOMPARE(point->document().texts(QStringLiteral("lblClosing")), QStringList{"Closing Stock :  Qty =2,  Units =5"});
        report::hidePreview(QStringLiteral("rptStUnitPosition"));
    }
};

QTEST_MAIN(TestEquipmentScreens)
#include "tst_equipmentscreens.moc"
