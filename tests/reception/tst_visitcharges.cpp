// A visit's charges through the registration screen as a new user charges them: a visit moved to
// another doctor takes its charges along on every report that gives a doctor his takings, a save
// never undoes a line another desk changed since this desk read it, and the consultation receipt
// prints what is saved; the visit's own save keeps what the charge tabs hold unsaved.
#include <QTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <functional>
#include <memory>
#include <optional>

#include "frame/admin/frmAdminVw.h"
#include "frame/core/rights.h"
#include "frame/ledger/accountids.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/gridview.h"
#include "laboratory/ordertestremoval.h"
#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "platform/report/preview.h"
#include "reception/chargesave.h"
#include "reception/screens/frmPatient.h"
#include "reception/screens/frmReports.h"
#include "support/gridtyping.h"
#include "support/otherdesk.h"
#include "support/pickentry.h"
#include "support/previews.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/workstation.h"

using frame::Right;
using testsupport::child;
using testsupport::click;
using testsupport::type;

namespace {

db::Connection &conn() { return db::mainConnection(); }
QString text(const QString &sql, const QVariantList &params = {}) { return conn().scalar(sql, params).toString(); }
int count(const QString &sql, const QVariantList &params = {}) { return conn().scalar(sql, params).toInt(); }
QString money(const QString &shown) { return db::Money::fromString(QString(shown).remove(u',').trimmed()).toString(); }

const QList<Right> Everything = {Right::ReceptionView,   Right::ReceptionSave,     Right::ReceptionEdit,
                                 Right::ReceptionDelete, Right::ReceptionReport,   Right::ReceptionDiscount,
                                 Right::ReceptionAccountReports, Right::StaffReport, Right::ManagementView};

const qint64 Saleem = 1, Amina = 2;
const QStringList Layouts = {"rptConsulAcc", "rptTestAmount", "rptParchi2", "rptParchi3"};

// Two consultants of one department (fees 500 and 700), laboratory tests charged to the
// laboratory title (Blood Count 300, Sugar 100 and Urine 200), which the charge section lists, and two other charges (Dressing 200,
// Injection 50).
void seedDesk() {
    conn().execute("insert into Departments (DepID, DepName) values (1, 'Medicine')");
    conn().execute("insert into Staff (EID, EmpName, isConsultant, Act, CFee, DepID) values (1, 'Dr Saleem', 1, 1, 500, 1), "
                   "(2, 'Dr Amina', 1, 1, 700, 1)");
    conn().execute("insert into DepReg (EID, DepID) values (1, 1), (2, 1)");
    conn().execute("insert into TMain (SNO, CODE, NAME, HID, POP, Price, AccTID) values (1, 'CBC', 'Blood Count', 1, 'C', 300, ?), "
                   "(2, 'SUG', 'Sugar', 1, 'C', 100, ?), (3, 'URI', 'Urine', 1, 'C', 200, ?)",
                   {frame::LabTestsAccount, frame::LabTestsAccount, frame::LabTestsAccount});
    conn().execute("insert into THeading (Code, HSNO, Heading, HPNO) values ('CBC', 1, 'Blood', 1), ('SUG', 1, 'Sugar', 1), "
                   "('URI', 1, 'Urine', 1)");
    conn().execute("insert into TDes (CODE, HSNO, DSNO, DES, UNIT, RESULT, Range, DPNO) values ('CBC', 1, 1, 'Hb', '', '', '', 1), "
                   "('SUG', 1, 1, 'Sugar', '', '', '', 1), ('URI', 1, 1, 'Colour', '', '', '', 1)");
    conn().execute("insert into GenExpenses (AccTID, SNO, ExpName, Amount, EDT) values (119, 11, 'Dressing', 200, 0), "
                   "(119, 12, 'Injection', 50, 0)");
    conn().execute("insert into SubAccounts (AccTID, SNO, ExpName, Amount) values (124, 1, 'CT Scan', 3000), (123, 3, 'X-Ray Chest', 500)");
}

void chooseConsultant(QWidget *screen, qint64 eid) { testsupport::pickCode(screen, "Combo5", eid); }

void showTab(reception::frmPatient *w, const QString &caption) {
    auto *tabs = child<QTabWidget>(w, "SST");
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i) == caption) tabs->setCurrentIndex(i);
}

// A test found by its code added on the "Lab Test" tab with its discount.
void addTest(reception::frmPatient *w, const QString &code, const QString &discount) {
    showTab(w, "Lab Test");
    type(w, "Text16", code);
    QTest::keyClick(child<QLineEdit>(w, "Text16"), Qt::Key_Return);
    type(w, "Text23", discount);
    click(w, "WanButton9");
}

// A charge found by its serial added on the " OPD General Exp." tab.
void addCharge(reception::frmPatient *w, const QString &serial) {
    showTab(w, " OPD General Exp.");
    type(w, "Text32", serial);
    QTest::keyClick(child<QLineEdit>(w, "Text32"), Qt::Key_Return);
    child<QLineEdit>(w, "Text30")->setText("0");
    click(w, "WB4");
}

// The special-diagnostic price list's item added as a line.
void addItem(reception::frmPatient *w, int item) {
    showTab(w, "&Special Diagnosting");
    auto *list = child<frame::FlexGrid>(w, "MsExLab");
    for (int row = 1; row < list->Rows(); ++row)
        if (list->TextMatrix(row, 3).toInt() == item) list->setRow(row);
    click(w, "WBadd");
}

// The laboratory's or the special diagnostics' tab: its lines, its total, its Save, and the
// ledger code its lines take.
struct ChargeTab {
    QString lines, total, save;
    int loc = 0;
};
ChargeTab chargeTab(const QString &kind) {
    if (kind == "laboratory") return {"MsTest", "Text13", "WanButton3", 3};
    return {"DgGen", "Text25", "WanButton11", 7};
}

// A line added on the tab of that kind: a test by its code, an item by its number.
void addLine(reception::frmPatient *w, const QString &kind, const QString &code) {
    if (kind == "laboratory") addTest(w, code, "0");
    else addItem(w, code.toInt());
}

// Another desk's save took 100 more off the visit's line of that text: the ledger as it left it.
void takenOffElsewhere(const QString &prNo, int loc, const QString &details) {
    conn().execute("update PAccount set Disc = Disc + 100, AmountIn = AmountIn - 100, AmtRec = AmtRec - 100 "
                   "where PRNO = ? and LOC = ? and Details = ?",
                   {prNo, loc, details});
}

// The visit's ledger lines of a code as "Details net", in the order written.
QStringList ledger(const QString &prNo, int loc) {
    QStringList lines;
    db::Result r = conn().query("select Details, AmountIn from PAccount where PRNO = ? and LOC = ? order by SNO", {prNo, loc});
    while (r.next()) lines << r.value(0).toString() + u' ' + db::Money::fromVariant(r.value(1)).toString();
    return lines;
}

// The lines of a grid, one column of them.
QStringList column(frame::GridView *grid, int k, bool amounts) {
    QStringList cells;
    for (int row = 1; row < grid->Rows(); ++row) cells << (amounts ? money(grid->TextMatrix(row, k)) : grid->TextMatrix(row, k));
    return cells;
}

QString total(const report::Document &doc, const QString &field) {
    const QStringList shown = doc.texts(field);
    return shown.isEmpty() ? money("0") : money(shown.constLast());
}

}  // namespace

class TestVisitCharges : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> ws;

    std::unique_ptr<reception::frmPatient> openPatient() {
        ws->actAs(7, Everything);
        auto w = std::make_unique<reception::frmPatient>();
        w->resize(1200, 760);
        w->show();
        return w;
    }
    // The newest visit on a screen opened afresh, as the search loads it.
    std::unique_ptr<reception::frmPatient> loadNewest() {
        auto w = openPatient();
        w->LoadRecord(QVariantList{conn().scalar("select max(SNO) from PHistory").toLongLong()});
        return w;
    }
    // Sara Bibi registered with Dr Saleem; gives her PR number.
    QString registerSara(reception::frmPatient *w) {
        chooseConsultant(w, Saleem);
        type(w, "Text3", "Sara Bibi");
        click(w, "CmdSave");
        return text("select PRNO from PHistory order by SNO desc limit 1");
    }

    // Sara Bibi registered on a screen of its own, the lines of that kind saved through their
    // tab; gives her PR number.
    QString registerSaraCharged(const QString &kind, const QStringList &codes) {
        auto w = openPatient();
        const QString prNo = registerSara(w.get());
        for (const QString &code : codes) addLine(w.get(), kind, code);
        click(w.get(), chargeTab(kind).save);
        return prNo;
    }
    // The address corrected and the screen's Save pressed.
    void saveCorrectedAddress(reception::frmPatient *w) {
        type(w, "Text7", "Model Town");
        ws->ui.clear();
        click(w, "CmdSave");
    }

    // What each report gives the consultant for today: the consultant summary, the amount report
    // and the management view's doctors details, each its total.
    QStringList takings(qint64 eid) {
        QStringList figures;
        {
            reception::frmReports reports;
            reports.show();
            auto *consultant = child<QCheckBox>(&reports, "Check1");
            if (!consultant->isChecked()) consultant->click();
            testsupport::pickCode(&reports, "Combo5", eid);
            click(&reports, "WanButton4");
            figures << total(testsupport::previewOf("rptConsulAcc"), "Function3");
            testsupport::pickCode(&reports, "Combo4", eid);
            click(&reports, "WanButton5");
            figures << total(testsupport::previewOf("rptTestAmount"), "Function3");
        }
        frame::frmAdminVw view;
        view.show();
        testsupport::pickCode(&view, "Combo1", eid);
        click(&view, "WB1");
        auto *revenue = child<frame::FlexGrid>(&view, "MStS");
        db::Money sum;
        for (int row = 1; row < revenue->Rows(); ++row) sum += db::Money::fromString(revenue->TextMatrix(row, 5));
        figures << sum.toString();
        return figures;
    }

private slots:
    void init() {
        testdb::fresh();
        ws.emplace("DESK-A");
        seedDesk();
    }
    void cleanup() {
        for (const QString &layout : Layouts) report::hidePreview(layout);
        ws.reset();
    }

    // Registered with Dr Saleem, a test and a dressing saved, then Dr Amina chosen: saved, the
    // whole visit is hers on all three reports; not saved, it stays his, and the charges saved
    // meanwhile are his too.
    void aVisitMovedToAnotherDoctorTakesItsCharges_data() {
        QTest::addColumn<bool>("movedFirst");
        QTest::addColumn<bool>("visitSaved");
        QTest::addColumn<QString>("saleem");
        QTest::addColumn<QString>("amina");
        QTest::newRow("moved after the charges, and saved") << false << true << "0.00" << "1150.00";
        QTest::newRow("chosen before the charges, not saved") << true << false << "950.00" << "0.00";
    }
    void aVisitMovedToAnotherDoctorTakesItsCharges() {
        QFETCH(bool, movedFirst);
        QFETCH(bool, visitSaved);
        QFETCH(QString, saleem);
        QFETCH(QString, amina);
        auto w = openPatient();
        const QString prNo = registerSara(w.get());
        if (movedFirst) chooseConsultant(w.get(), Amina);
        addTest(w.get(), "CBC", "50");
        click(w.get(), "WanButton3");
        addCharge(w.get(), "11");
        click(w.get(), "WB10");
        QCOMPARE(ledger(prNo, 3) + ledger(prNo, 17), (QStringList{"Blood Count 250.00", "Dressing 200.00"}));
        if (!movedFirst) chooseConsultant(w.get(), Amina);
        if (visitSaved) click(w.get(), "CmdSave");
        QVERIFY2(!ws->ui.lastMessage().contains("another desk"), qPrintable(ws->ui.lastMessage()));

        QCOMPARE(takings(Saleem), QStringList(3, saleem));
        QCOMPARE(takings(Amina), QStringList(3, amina));
        QCOMPARE(count("select count(distinct EID) from PAccount where PRNO = ?", {prNo}), 1);
    }

    // The visit is loaded here; another desk then takes 100 off one of its lines; this desk
    // changes something else and saves: refused, nothing written, the visit shown as stored,
    // and the change repeated then is saved beside the other desk's.
    void aLineChangedAtAnotherDeskIsNotUndone_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("loc");
        QTest::addColumn<QString>("changed");
        QTest::addColumn<QStringList>("stored");   // the code's ledger lines after the refusal
        QTest::addColumn<QStringList>("repeated");  // and after the change repeated
        QTest::newRow("a laboratory discount, a test added") << "laboratory" << 3 << "Blood Count" << QStringList{"Blood Count 150.00"}
                                                            << QStringList{"Blood Count 150.00", "Sugar 100.00"};
        QTest::newRow("an other charge's discount, a charge added") << "other" << 17 << "Dressing" << QStringList{"Dressing 100.00"}
                                                                    << QStringList{"Dressing 100.00", "Injection 50.00"};
        QTest::newRow("a diagnostic's discount, an item added") << "diagnostics" << 7 << "CT Scan" << QStringList{"CT Scan 2900.00"}
                                                               << QStringList{"CT Scan 2900.00", "X-Ray Chest 500.00"};
        QTest::newRow("the doctor's fee, the contact corrected") << "visit" << 4 << "Doctor Fee" << QStringList{"Doctor Fee 400.00"}
                                                                 << QStringList{"Doctor Fee 400.00"};
    }
    void aLineChangedAtAnotherDeskIsNotUndone() {
        QFETCH(QString, kind);
        QFETCH(int, loc);
        QFETCH(QString, changed);
        QFETCH(QStringList, stored);
        QFETCH(QStringList, repeated);
        QString prNo;
        {
            auto first = openPatient();
            prNo = registerSara(first.get());
            addTest(first.get(), "CBC", "50");
            click(first.get(), "WanButton3");
            addCharge(first.get(), "11");
            click(first.get(), "WB10");
            addItem(first.get(), 1);
            click(first.get(), "WanButton11");
        }
        auto w = loadNewest();
        takenOffElsewhere(prNo, loc, changed);
        const int journal = count("select count(*) from AccTransactions where PRNo = ?", {prNo});
        const QString journalAmounts = text("select sum(DR) + sum(CR) from AccTransactions where PRNo = ?", {prNo});

        const std::function<void()> change = [&] {
            if (kind == "laboratory") {
                addTest(w.get(), "SUG", "0");
                click(w.get(), "WanButton3");
            } else if (kind == "other") {
                addCharge(w.get(), "12");
                click(w.get(), "WB10");
            } else if (kind == "diagnostics") {
                addItem(w.get(), 3);
                click(w.get(), "WanButton11");
            } else {
                type(w.get(), "Text6", "0300-1234567");
                click(w.get(), "CmdSave");
            }
        };
        ws->ui.clear();
        change();
        QCOMPARE(ws->ui.lastMessage(), reception::ChargesChangedElsewhereText);
        QCOMPARE(ledger(prNo, loc), stored);
        QCOMPARE(count("select count(*) from AccTransactions where PRNo = ?", {prNo}), journal);
        QCOMPARE(text("select sum(DR) + sum(CR) from AccTransactions where PRNo = ?", {prNo}), journalAmounts);
        QCOMPARE(text("select PContactNo from Patients where PName = 'Sara Bibi'"), QString("000"));
        // The screen shows the visit as stored.
        if (kind == "laboratory") QCOMPARE(column(child<frame::GridView>(w.get(), "MsTest"), 5, true), QStringList{"150.00"});
        if (kind == "other") QCOMPARE(column(child<frame::GridView>(w.get(), "MSExL"), 8, true), QStringList{"100.00"});
        if (kind == "diagnostics") QCOMPARE(column(child<frame::GridView>(w.get(), "DgGen"), 7, true), QStringList{"2900.00"});
        if (kind == "visit") {
            QCOMPARE(column(child<frame::GridView>(w.get(), "DGAcc"), 4, true), QStringList{"400.00"});
            QCOMPARE(child<QLineEdit>(w.get(), "Text6")->text(), QString("000"));
        }

        ws->ui.clear();
        change();
        QVERIFY2(!ws->ui.lastMessage().contains("another desk"), qPrintable(ws->ui.lastMessage()));
        QCOMPARE(ledger(prNo, loc), repeated);
        if (kind == "visit") QCOMPARE(text("select PContactNo from Patients where PName = 'Sara Bibi'"), QString("0300-1234567"));
    }

    // The visit loaded, a line added on the laboratory or special-diagnostics tab without the
    // tab's Save, the address corrected and the screen's Save pressed: the address is stored, the
    // tab still shows the line in its total and, for a test, its pending announcement to the
    // laboratory; the tab's Save then charges it, and the test reaches the laboratory once.
    void theVisitsSaveKeepsWhatTheTabsHoldUnsaved_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("stored");   // saved through the tab before the visit is loaded
        QTest::addColumn<QString>("added");        // added after the load, not saved
        QTest::addColumn<QString>("total");        // the tab's total with the line added
        QTest::addColumn<QStringList>("charged");  // the code's ledger lines after the tab's Save
        QTest::newRow("a laboratory test") << "laboratory" << QStringList{"CBC", "SUG"} << "URI" << "600.00"
                                           << QStringList{"Blood Count 300.00", "Sugar 100.00", "Urine 200.00"};
        QTest::newRow("a special diagnostic") << "diagnostics" << QStringList{"1"} << "3" << "3500.00"
                                              << QStringList{"CT Scan 3000.00", "X-Ray Chest 500.00"};
    }
    void theVisitsSaveKeepsWhatTheTabsHoldUnsaved() {
        QFETCH(QString, kind);
        QFETCH(QStringList, stored);
        QFETCH(QString, added);
        QFETCH(QString, total);
        QFETCH(QStringList, charged);
        const ChargeTab tab = chargeTab(kind);
        const QString prNo = registerSaraCharged(kind, stored);
        auto w = loadNewest();
        addLine(w.get(), kind, added);
        QCOMPARE(money(child<QLineEdit>(w.get(), tab.total)->text()), total);
        saveCorrectedAddress(w.get());
        QVERIFY2(ws->ui.messages.isEmpty(), qPrintable(ws->ui.lastMessage()));
        QCOMPARE(text("select Address from Patients where PName = 'Sara Bibi'"), QString("Model Town"));
        QCOMPARE(child<frame::GridView>(w.get(), tab.lines)->Rows() - 1, int(stored.size()) + 1);
        QCOMPARE(money(child<QLineEdit>(w.get(), tab.total)->text()), total);
        QCOMPARE(ledger(prNo, tab.loc), charged.mid(0, stored.size()));
        if (kind == "laboratory") QCOMPARE(count("select count(*) from TestAlert where PRNO = ? and Code = ? and Sav = 0", {prNo, added}), 1);

        ws->ui.clear();
        click(w.get(), tab.save);
        QVERIFY2(!ws->ui.lastMessage().contains("another desk"), qPrintable(ws->ui.lastMessage()));
        QCOMPARE(ledger(prNo, tab.loc), charged);
        if (kind == "laboratory") {
            QCOMPARE(count("select count(*) from TestAlert where PRNO = ? and Code = ?", {prNo, added}), 1);
            QCOMPARE(count("select count(*) from TestAlert where PRNO = ? and Code = ? and Sav = 1", {prNo, added}), 1);
        }
    }

    // The tab keeps the order as it read it across the visit's save: a test another desk took
    // off the order meanwhile still makes the tab's Save refuse with nothing written, and the tab
    // then shows the order as stored, the unsaved test's announcement gone with its line.
    void aTestKeptAcrossTheVisitsSaveStillMeetsAnotherDesksChange() {
        const QString prNo = registerSaraCharged("laboratory", {"CBC", "SUG"});
        const int order = count("select InvNo from Lab where PRNO = ?", {prNo});
        auto w = loadNewest();
        addTest(w.get(), "URI", "0");
        QCOMPARE(testsupport::atOtherDesk([&](db::Connection &c) { return laboratory::removeOrderedTest({prNo, order, "SUG"}, c); }),
                 std::nullopt);
        saveCorrectedAddress(w.get());
        QVERIFY2(ws->ui.messages.isEmpty(), qPrintable(ws->ui.lastMessage()));
        QCOMPARE(text("select Address from Patients where PName = 'Sara Bibi'"), QString("Model Town"));
        auto *lines = child<frame::GridView>(w.get(), "MsTest");
        QCOMPARE(column(lines, 1, false), (QStringList{"CBC", "SUG", "URI"}));

        ws->ui.clear();
        click(w.get(), "WanButton3");
        QCOMPARE(ws->ui.lastMessage(), reception::ChargesChangedElsewhereText);
        QCOMPARE(ledger(prNo, 3), QStringList{"Blood Count 300.00"});
        QCOMPARE(column(lines, 1, false), QStringList{"CBC"});
        QCOMPARE(money(child<QLineEdit>(w.get(), "Text13")->text()), QString("300.00"));
        QCOMPARE(count("select count(*) from TestAlert where PRNO = ? and Code = 'URI'", {prNo}), 0);
    }

    // The fee of 700 saved; 100 typed off, or another consultant chosen, and not saved: the
    // receipt is refused as the other receipts are; saved, it prints what the ledger holds.
    void theConsultationReceiptPrintsWhatIsSaved_data() {
        QTest::addColumn<bool>("discount");
        QTest::addColumn<QString>("printed");
        QTest::newRow("a discount typed") << true << "600.00";
        QTest::newRow("another consultant chosen") << false << "500.00";
    }
    void theConsultationReceiptPrintsWhatIsSaved() {
        QFETCH(bool, discount);
        QFETCH(QString, printed);
        for (const QString &layout : Layouts) report::hidePreview(layout);
        auto w = openPatient();
        chooseConsultant(w.get(), Amina);
        type(w.get(), "Text3", "Sara Bibi");
        click(w.get(), "CmdSave");
        child<QRadioButton>(w.get(), "Option2")->click();
        click(w.get(), "WanButton1");
        QVERIFY(testsupport::previewed("rptParchi3"));
        QCOMPARE(testsupport::previewed("rptParchi3")->texts("Text4"), QStringList{"700.00"});
        report::hidePreview("rptParchi3");

        if (discount) QVERIFY(testsupport::typeIntoCell(child<frame::GridView>(w.get(), "DGAcc"), 1, 3, "100"));
        else chooseConsultant(w.get(), Saleem);
        ws->ui.clear();
        click(w.get(), "WanButton1");
        QCOMPARE(ws->ui.lastMessage(), QString("Save the record and then try to print."));
        QVERIFY(!testsupport::previewed("rptParchi3"));

        click(w.get(), "CmdSave");
        click(w.get(), "WanButton1");
        QVERIFY(testsupport::previewed("rptParchi3"));
        const report::Document &doc = *testsupport::previewed("rptParchi3");
        QCOMPARE(doc.texts("Text4"), QStringList{printed});
        QCOMPARE(doc.texts("Function1"), QStringList{printed});
        QCOMPARE(doc.texts("LbConsult"), QStringList{discount ? "Dr Amina" : "Dr Saleem"});
    }
};

QTEST_MAIN(TestVisitCharges)
#include "tst_visitcharges.moc"
