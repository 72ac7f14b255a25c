// The usage formula screen as the laboratory keeps it: a test chosen, chemicals of the
// laboratory's point picked with the measure other formulas give them, the line checks, and a
// save that replaces the formula whole, but never wipes one its user was not shown.
#include <QTest>

#include <functional>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "frame/shell/frmMD.h"
#include "frame/widgets/gridview.h"
#include "laboratory/cataloguestore.h"
#include "support/meanwhile.h"
#include "laboratory/formulastore.h"
#include "laboratory/screens/frmTestChemicals.h"
#include "stores/itemstore.h"
#include "support/allmodules.h"
#include "support/otherdesk.h"
#include "support/screen.h"
#include "support/stockfixtures.h"
#include "support/testdb.h"
#include "support/workstation.h"

using frame::Right;
using namespace stocktest;
using testsupport::child;

namespace {

const QList<Right> Keeper{Right::LaboratoryTestSave, Right::LaboratoryTestReport};

void test(const QString &code, const QString &name) {
    conn().execute("insert into TMain (SNO, CODE, NAME, Price) values (1, ?, ?, 100)", {code, name});
}

void formulaLine(const QString &test, int sno, const QString &chemical, double perUnit, const QString &unit) {
    conn().execute("insert into TestChemicals (sno, CODE, PCode, QtyPU, PerTest, UNT, PerDay) values (?, ?, ?, ?, 2, ?, 5)",
                   {sno, test, chemical, perUnit, unit});
}

// Tests T1 "Glucose" and T2 "Urea"; chemicals R1 (in T2's formula: 500 ml a unit) and R2 (in
// none) at the laboratory's point; R3 there without a main-store item; R9 a main-store item
// the point does not hold.
void catalogue() {
    test("T1", "Glucose");
    test("T2", "Urea");
    for (const char *code : {"R1", "R2", "R9"}) item(code, QStringLiteral("Reagent ") + code);
    for (const char *code : {"R1", "R2", "R3"}) pointRow(2, code, 1, 0, 0, QStringLiteral("Reagent ") + code);
    formulaLine("T2", 1, "R1", 500, "ml");
}

QStringList stored(const char *test) {
    QStringList out;
    db::Result r = conn().query("select sno, PCode, UNT from TestChemicals where CODE = ? order by sno", {QString::fromLatin1(test)});
    while (r.next()) out << QStringLiteral("%1 %2 %3").arg(r.value(0).toString(), r.value(1).toString(), r.value(2).toString().trimmed());
    return out;
}

using Meanwhile = std::function<void(db::Connection &)>;

struct Desk : laboratory::frmTestChemicals {
    QLineEdit *box(const char *name) { return child<QLineEdit>(this, QString::fromLatin1(name)); }
    void chooseTest(const QString &text) {
        box("txtTest")->setText(text);
        QTest::keyClick(box("txtTest"), Qt::Key_Return);
    }
    void pick(const QString &code) {
        box("txtCode")->setText(code);
        QTest::keyClick(box("txtCode"), Qt::Key_Return);
    }
    // A chemical picked and its line completed; boxes the screen locked keep what it put there.
    void typeLine(const QString &code, const QString &perUnit, const QString &perTest, const QString &unit) {
        pick(code);
        if (!box("txtQtyPU")->isReadOnly()) box("txtQtyPU")->setText(perUnit);
        box("txtPerTest")->setText(perTest);
        if (!box("txtUnit")->isReadOnly()) box("txtUnit")->setText(unit);
        box("txtPerDay")->setText(QStringLiteral("4"));
        QTest::keyClick(box("txtPerDay"), Qt::Key_Return);
    }
    QStringList codes() {
        auto *grid = child<frame::GridView>(this, QStringLiteral("MSFG"));
        QStringList out;
        for (int r = 1; r < grid->Rows(); ++r)
            if (!grid->TextMatrix(r, 0).isEmpty()) out << grid->TextMatrix(r, 1);
        return out;
    }
    void save() { child<QPushButton>(this, QStringLiteral("cmdSave"))->click(); }
};

}  // namespace

Q_DECLARE_METATYPE(Meanwhile)

class TestFrmTestChemicals : public QObject {
    Q_OBJECT

    std::optional<testsupport::Workstation> ws;

private slots:
    void initTestCase() { testsupport::registerAllModules(); }
    void init() {
        testdb::fresh();
        ws.emplace(QStringLiteral("LAB1"));
        ws->actAs(7, Keeper);
        catalogue();
    }
    void cleanup() { ws.reset(); }

    void opensFromItsEntry() {
        ws->openMainWindow();
        ws->actAs(7, {Right::LaboratoryTestReport});
        ws->main()->entry("mnuchemUs")->trigger();
        QVERIFY(!ws->main()->childScreen("frmTestChemicals"));
        ws->actAs(7, Keeper);
        ws->main()->entry("mnuchemUs")->trigger();
        QWidget *screen = ws->main()->childScreen("frmTestChemicals");
        QVERIFY(screen);
        QCOMPARE(screen->windowTitle(), QStringLiteral("Test Chemicals"));
    }

    // A chemical another formula names brings its unit and quantity per unit, locked.
    void knownMeasure_data() {
        QTest::addColumn<QString>("chemical");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("perUnit");
        QTest::addColumn<bool>("locked");
        QTest::newRow("used by another test") << "R1" << "ml" << "500" << true;
        QTest::newRow("used by none") << "R2" << "" << "" << false;
    }
    void knownMeasure() {
        QFETCH(QString, chemical);
        QFETCH(QString, unit);
        QFETCH(QString, perUnit);
        QFETCH(bool, locked);
        Desk w;
        w.chooseTest("gluc");
        QCOMPARE(w.box("txtTest")->text(), QStringLiteral("T1"));
        QCOMPARE(w.box("txtTestName")->text(), QStringLiteral("Glucose"));
        w.pick(chemical.toLower());
        QCOMPARE(w.box("txtCode")->text(), chemical);
        QCOMPARE(w.box("txtUnit")->text(), unit);
        QCOMPARE(w.box("txtQtyPU")->text(), perUnit);
        QCOMPARE(w.box("txtUnit")->isReadOnly(), locked);
        QCOMPARE(w.box("txtQtyPU")->isReadOnly(), locked);
    }

    void aLineIsRefused_data() {
        QTest::addColumn<QString>("chemical");
        QTest::addColumn<QString>("perUnit");
        QTest::addColumn<QString>("perTest");
        QTest::addColumn<QString>("message");
        QTest::newRow("no main-store item") << "R3" << "10" << "1" << "Item with code : R3 does not exist";
        QTest::newRow("nothing a test") << "R2" << "10" << "0" << "Enter Quantity Please";
        QTest::newRow("nothing a unit") << "R2" << "0" << "1" << "Enter Quantity per unit Please";
        QTest::newRow("not at the point") << "R9" << "10" << "1" << "Item Not found. Please add the item in stock card first.";
    }
    void aLineIsRefused() {
        QFETCH(QString, chemical);
        QFETCH(QString, perUnit);
        QFETCH(QString, perTest);
        QFETCH(QString, message);
        Desk w;
        w.chooseTest("T1");
        w.typeLine(chemical, perUnit, perTest, QStringLiteral("ml"));
        QCOMPARE(ws->ui.lastMessage(), message);
        QVERIFY(w.codes().isEmpty());
    }

    // Saved whole after the question; a chemical the point does not hold is kept; emptied and
    // saved, the formula is gone.
    void theFormulaIsReplacedWhole() {
        formulaLine("T1", 1, "R9", 20, "g");
        Desk w;
        w.chooseTest("T1");
        QCOMPARE(w.codes(), QStringList{"R9"});
        w.typeLine("R1", "", "3", "");
        w.typeLine("R2", "100", "1", "ml");
        QCOMPARE(w.codes(), (QStringList{"R2", "R1", "R9"}));
        ws->ui.answers << ui::Answer::No;
        w.save();
        QCOMPARE(stored("T1"), QStringList{"1 R9 g"});
        w.save();
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("Record Saved."));
        QCOMPARE(stored("T1"), (QStringList{"1 R9 g", "2 R1 ml", "3 R2 ml"}));
        QCOMPARE(stored("T2"), QStringList{"1 R1 ml"});

        child<QPushButton>(&w, QStringLiteral("cmdClear"))->click();
        w.chooseTest("T1");
        for (const char *code : {"R1", "R2", "R9"}) {
            w.box("txtCode")->setText(QString::fromLatin1(code));
            ws->ui.answers << ui::Answer::Yes;
            QTest::keyClick(w.box("txtCode"), Qt::Key_Delete, Qt::ControlModifier);
        }
        QVERIFY(w.codes().isEmpty());
        ws->ui.clear();
        w.save();
        QCOMPARE(ws->ui.questions.size(), 1);
        QCOMPARE(ws->ui.questions.first().text, QStringLiteral("Do you want to save these records?"));
        QVERIFY(stored("T1").isEmpty());
    }

    // Once saved, the formula cannot be saved again until Clear (Save disabled): meanwhile no
    // chemical is picked and no line is added, changed or dropped, so the grid shows the formula
    // stored. After Clear the test's formula takes lines again.
    void aSavedFormulaTakesNoLineUntilClear() {
        Desk w;
        w.chooseTest("T1");
        w.typeLine("R1", "", "3", "");
        w.save();
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("Record Saved."));
        auto *save = child<QPushButton>(&w, QStringLiteral("cmdSave"));
        QVERIFY(!save->isEnabled());
        ws->ui.clear();

        w.typeLine("R2", "100", "1", "ml");
        QCOMPARE(w.codes(), QStringList{"R1"});
        QCOMPARE(child<QLabel>(&w, QStringLiteral("lblTotal"))->text(), QStringLiteral("1"));
        QVERIFY(w.box("txtName")->text().isEmpty());
        auto *grid = child<frame::GridView>(&w, QStringLiteral("MSFG"));
        grid->setFocus();
        grid->setRow(1);
        ws->ui.answers << ui::Answer::Yes;
        QTest::keyClick(grid, Qt::Key_Delete);
        QCOMPARE(w.codes(), QStringList{"R1"});
        QVERIFY2(ws->ui.messages.isEmpty() && ws->ui.questions.isEmpty(), qPrintable(ws->ui.lastMessage()));
        QVERIFY(!save->isEnabled());
        QCOMPARE(stored("T1"), QStringList{"1 R1 ml"});

        child<QPushButton>(&w, QStringLiteral("cmdClear"))->click();
        w.chooseTest("T1");
        w.typeLine("R2", "100", "1", "ml");
        QCOMPARE(w.codes(), (QStringList{"R2", "R1"}));
        w.save();
        QCOMPARE(stored("T1"), (QStringList{"1 R1 ml", "2 R2 ml"}));
    }

    // What the screen loaded, or a record it names, changed or deleted at another desk before
    // the save: refused with the reason, nothing written, and the formula shown as stored (the
    // screen cleared when its test is gone).
    void anotherDesksChangeRefusesTheSave_data() {
        QTest::addColumn<Meanwhile>("meanwhile");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("kept");   // T2's formula afterwards
        QTest::addColumn<QString>("test");       // the test box afterwards
        QTest::addColumn<QStringList>("shown");  // the grid's codes afterwards
        QTest::addColumn<QString>("name");       // the test's name box afterwards
        QTest::newRow("formula saved meanwhile") << Meanwhile([](db::Connection &c) {
            laboratory::Formula f{"T2", {{"R1", "Reagent R1", 500, 2, "ml", 9}}, frame::RecordRead::of(laboratory::FormulaStore::record("T2"), c)};
            QVERIFY(laboratory::saveFormula(f, true, c).isSaved());
        }) << "The formula of test T2 was changed at another desk since it was shown (Test/Day). It is shown as stored now: repeat the changes."
                                                 << QStringList{"1 R1 ml"} << "T2" << QStringList{"R1"} << "Urea";
        QTest::newRow("test deleted meanwhile") << Meanwhile([](db::Connection &c) {
            QVERIFY(laboratory::CatalogueStore(c).deleteTest("T2", frame::Shown::typedAlone()).removed);
        }) << "Test T2 does not exist: another desk deleted it. Nothing was saved." << QStringList{} << "" << QStringList{} << "";
        QTest::newRow("chemical deleted meanwhile") << Meanwhile([](db::Connection &c) { QVERIFY(!stores::ItemStore(c).deleteItem("R2", frame::Shown::typedAlone())); })
                                                    << "Item R2 does not exist: another desk deleted it. Nothing was saved." << QStringList{"1 R1 ml"}
                                                    << "T2" << QStringList{"R1"} << "Urea";
        // A code given again after a delete: the test or chemical under it is not the one shown.
        QTest::newRow("test made anew meanwhile") << Meanwhile([](db::Connection &c) {
            QVERIFY(laboratory::CatalogueStore(c).deleteTest("T2", frame::Shown::typedAlone()).removed);
            c.execute("insert into TMain (SNO, CODE, NAME, Price) values (3, 'T2', 'Creatinine', 100)");
        }) << "Test T2 Urea was deleted at another desk; T2 is now Creatinine. Nothing was saved." << QStringList{} << "T2" << QStringList{}
                                                  << "Creatinine";
        QTest::newRow("chemical made anew meanwhile") << Meanwhile([](db::Connection &c) {
            QVERIFY(!stores::ItemStore(c).deleteItem("R2", frame::Shown::typedAlone()));
            c.execute("insert into Stock (Code, Name, cmp, PType, OpQty, OpBonus, Qty, Bonus, MinQty, ReqQty) "
                      "values ('R2', 'Sterile water', 1, 1, 0, 0, 0, 0, 0, 0)");
        }) << "Item R2 Reagent R2 was deleted at another desk; R2 is now Sterile water. Nothing was saved." << QStringList{"1 R1 ml"} << "T2"
                                                      << QStringList{"R1"} << "Urea";
    }
    void anotherDesksChangeRefusesTheSave() {
        QFETCH(Meanwhile, meanwhile);
        QFETCH(QString, message);
        QFETCH(QStringList, kept);
        QFETCH(QString, test);
        QFETCH(QStringList, shown);
        QFETCH(QString, name);
        Desk w;
        w.chooseTest("T2");
        w.typeLine("R2", "100", "1", "ml");
        ws->ui.clear();
        {
            // Made while "Do you want to save these records?" is open: after the screen's own checks.
            testsupport::WhileAsked asked(ws->ui, [&] {
                db::Connection desk2(QStringLiteral("desk2"));
                testdb::open(desk2);
                meanwhile(desk2);
            });
            w.save();
        }
        QCOMPARE(ws->ui.questions.size(), 1);
        QCOMPARE(ws->ui.lastMessage(), message);
        QCOMPARE(ws->ui.messages.last().icon, ui::Icon::Critical);
        QCOMPARE(stored("T2"), kept);
        QCOMPARE(w.box("txtTest")->text(), test);
        QCOMPARE(w.codes(), shown);
        QCOMPARE(w.box("txtTestName")->text(), name);
    }

    // Renamed at another desk while the screen shows it, the test or a chemical is still the one
    // shown: the formula is saved.
    void aRenamedRecordIsStillTheOneShown_data() {
        QTest::addColumn<QString>("rename");
        QTest::newRow("test renamed") << "update TMain set NAME = 'Blood urea' where CODE = 'T2'";
        QTest::newRow("chemical renamed") << "update Stock set Name = 'Reagent R2 (1 l)' where Code = 'R2'";
        QTest::newRow("chemical of the loaded formula renamed") << "update Stock set Name = 'Reagent R1 (1 l)' where Code = 'R1'";
    }
    void aRenamedRecordIsStillTheOneShown() {
        QFETCH(QString, rename);
        Desk w;
        w.chooseTest("T2");
        w.typeLine("R2", "100", "1", "ml");
        ws->ui.clear();
        {
            testsupport::WhileAsked asked(ws->ui, [&] { testsupport::atOtherDesk([&](db::Connection &c) { c.execute(rename); }); });
            w.save();
        }
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("Record Saved."));
        QCOMPARE(stored("T2"), (QStringList{"1 R1 ml", "2 R2 ml"}));
    }

    // Without the right to see formulas the grid comes up empty, and saving it would wipe what
    // is stored: refused, the formula kept.
    void anUnseenFormulaIsNotWiped() {
        ws->actAs(7, {Right::LaboratoryTestSave});
        Desk w;
        w.chooseTest("T2");
        QVERIFY(w.codes().isEmpty());
        w.typeLine("R2", "100", "1", "ml");
        w.save();
        QCOMPARE(ws->ui.messages.last().title, QStringLiteral("Test?"));
        QCOMPARE(stored("T2"), QStringList{"1 R1 ml"});
        // Refused by the rule, not by another desk: the line typed stays on the screen.
        QCOMPARE(w.codes(), QStringList{"R2"});

        // A test without a formula yet takes one.
        child<QPushButton>(&w, QStringLiteral("cmdClear"))->click();
        w.chooseTest("T1");
        w.typeLine("R2", "100", "1", "ml");
        w.save();
        QCOMPARE(stored("T1"), QStringList{"1 R2 ml"});
    }
};

QTEST_MAIN(TestFrmTestChemicals)
#include "tst_frmTestChemicals.moc"
