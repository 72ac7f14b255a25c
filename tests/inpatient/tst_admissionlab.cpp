// The admission screen's "Lab Tests" tab driven as a ward clerk does: orders saved with their
// header, result lines, alerts and ledger rows (no journal), removals and what they keep, the
// alerts following the order to the number it takes, two desks saving at once (new orders of two
// stays; one stay's stored order), and the reception's lines on the same workstation left alone.
#include <QTest>

#include <QLabel>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <thread>

#include "frame/core/session.h"
#include "frame/data/workrows.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/gridview.h"
#include "laboratory/cataloguestore.h"
#include "reception/screens/laboratoryview.h"
#include "reception/labdocument.h"
#include "reception/laborder.h"
#include "reception/settledcharges.h"
#include "reception/specialdiagstore.h"
#include "support/benchresult.h"
#include "support/testdb.h"
#include "chargedesk.h"

using chargedesk::conn;
using chargedesk::count;
using chargedesk::value;
using testsupport::child;
using testsupport::click;
using testsupport::type;

namespace {

// "serial:code" of the order's result lines, in line order.
QStringList resultLines(int order) {
    QStringList out;
    db::Result r = conn().query("select SNO, Code from LabTest where InvNo = ? order by SNO, HSNO, DSNO", {order});
    while (r.next()) out << r.value(0).toString() + u':' + r.value(1).toString();
    return out;
}

// "order:serial:code:saved" of the PR number's alerts.
QStringList alerts(const QString &prNo) {
    QStringList out;
    db::Result r = conn().query("select InvNo, SNO, Code, Sav from TestAlert where PRNO = ? order by InvNo, SNO", {prNo});
    while (r.next()) out << QStringList{r.value(0).toString(), r.value(1).toString(), r.value(2).toString(), r.value(3).toString()}.join(u':');
    return out;
}

// "serial:code:amount:disc:net:received" of the PR number's laboratory ledger rows of the order.
QStringList ledgerRows(const QString &prNo, int order) {
    return chargedesk::ledgerText("select RefNO, CODE, Amount, Disc, AmountIn, AmtRec from PAccount where PRNO = ? and LOC = 18 and LabNO = ? "
                                  "order by RefNO",
                                  {prNo, order});
}

reception::LaboratoryView *labTab(QWidget *w) { return child<reception::LaboratoryView>(w, "AdmissionLabTab"); }

void addTest(QWidget *w, const QString &code, const QString &discount = QString()) {
    type(w, "txtTestCode", code);
    QTest::keyClick(child<QLineEdit>(w, "txtTestCode"), Qt::Key_Return);
    frame::FlexGrid *list = child<frame::FlexGrid>(w, "MsTestList");
    if (list->isVisible()) {
        for (int row = 1; row < list->Rows() && list->TextMatrix(list->Row(), 2) != code; ++row) QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
    }
    if (!discount.isEmpty()) type(w, "txtTestDisc", discount);
    click(w, "cmdAddTest");
}

frame::SaveContext savedAt(const QString &computer) {
    return testsupport::saveContext(7, computer, QDateTime(chargedesk::Today, QTime(10, 0)));
}

// A stay's laboratory order as a desk saves it: the stored tests of `order` (none for a new one)
// and the test `code` added after them, announced to the laboratory as the admission desk does.
reception::ChargeDocument stayOrder(const QString &prNo, int order, bool isNew, const QString &code) {
    const auto test = reception::catalogueTest(code);
    reception::ChargeDocument d =
        reception::chargeDocument(reception::ChargeDesk::Admission, reception::ChargeKind::Laboratory, prNo, QString(), 1);
    d.labNo = order;
    d.order = reception::LabOrderHeader{.isNew = isNew, .patientName = prNo, .shortResultKeys = true};
    if (!isNew)
        for (const reception::ChargeLine &line : reception::orderLines(reception::ChargeDesk::Admission, prNo, order)) d.lines << line;
    reception::ChargeLine line = reception::newTestLine(prNo, *test, labcatalogue::LabAccount, {}, test->price, {}, int(d.lines.size()) + 1);
    reception::announceTest({prNo, order, !isNew, test->code, test->name, true}, line, chargedesk::Today);
    d.lines << line;
    return d;
}

// A desk's save of a document on a connection of its own.
struct DeskSave {
    QString computer;
    reception::ChargeDocument document;
    frame::SaveOutcome<reception::SavedCharges> outcome{};
};

void saveAtOnce(DeskSave &a, DeskSave &b) {
    const auto save = [](DeskSave *d) {
        db::Connection c(d->computer);
        testdb::open(c);
        d->outcome = reception::saveCharges(d->document, savedAt(d->computer), c);
    };
    std::thread first(save, &a);
    std::thread second(save, &b);
    first.join();
    second.join();
}

// The tests added on the tab and saved as an order; gives its number.
int savedOrder(inpatient::frmPatAdmission *w, const QStringList &codes) {
    chargedesk::showTab(w, "Lab Tests");
    for (const QString &code : codes) addTest(w, code);
    click(w, "cmdSaveLab");
    return labTab(w)->orderNumber();
}

void chooseLine(QWidget *w, const QString &code) {
    auto *grid = child<frame::GridView>(w, "MsLab");
    for (int row = 1; row < grid->Rows(); ++row)
        if (grid->TextMatrix(row, 1) == code) grid->setRow(row);
}

// The codes of the tests the lab grid shows.
QStringList shownCodes(QWidget *w) {
    auto *grid = child<frame::GridView>(w, "MsLab");
    QStringList codes;
    for (int row = 1; row < grid->Rows(); ++row) codes << grid->TextMatrix(row, 1);
    return codes;
}

}  // namespace

class TestAdmissionLab : public QObject, chargedesk::DeskFixture {
    Q_OBJECT

private slots:
    void init() {
        openDesk();
    }
    void cleanup() { ws.reset(); }

    void saveOrder_data() {
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<bool>("donor");
        QTest::addColumn<bool>("sehatCard");
        QTest::addColumn<int>("saves");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QStringList>("ledger");
        QTest::newRow("one test") << QStringList{"A"} << "10" << false << false << 1 << QStringList{"1:A"} << QStringList{"1:A:100:10:90:0"};
        QTest::newRow("several result lines") << QStringList{"B", "C"} << "" << false << false << 1
                                              << QStringList{"1:B", "1:B", "1:B", "2:C", "2:C"}
                                              << QStringList{"1:B:300:0:300:0", "2:C:200:0:200:0"};
        QTest::newRow("second save") << QStringList{"A", "C"} << "" << false << false << 2 << QStringList{"1:A", "2:C", "2:C"}
                                     << QStringList{"1:A:100:0:100:0", "2:C:200:0:200:0"};
        QTest::newRow("donor, blank donor box") << QStringList{"A"} << "" << true << false << 1 << QStringList{"1:A"}
                                                << QStringList{"1:A:100:0:100:0"};
        QTest::newRow("Sehat Card") << QStringList{"C"} << "" << false << true << 1 << QStringList{"1:C", "1:C"}
                                    << QStringList{"1:C:200:0:200:0"};
    }
    void saveOrder() {
        QFETCH(QStringList, codes);
        QFETCH(QString, discount);
        QFETCH(bool, donor);
        QFETCH(bool, sehatCard);
        QFETCH(int, saves);
        const qint64 sno = chargedesk::admitted(sehatCard ? inpatient::AdmissionType::SehatCard : inpatient::AdmissionType::General);
        const QString pr = chargedesk::prOf(sno);
        const int journalBefore = count("select count(*) from AccTransactions");
        auto w = desk().load(sno);
        chargedesk::showTab(w.get(), "Lab Tests");
        QCOMPARE(child<QLineEdit>(w.get(), "txtTestDisc")->isEnabled(), !sehatCard);
        for (const QString &code : codes) addTest(w.get(), code, discount);
        // Announced at once, released only by the save; the tokens are drawn by the save, not here.
        QCOMPARE(count("select count(*) from TestAlert where PRNO = ? and Sav = 0", {pr}), codes.size());
        QCOMPARE(count("select count(*) from TempLabAcc where CompN = 'DESK-A' and Desk = 2 and PRNO = ?", {pr}), codes.size());
        QCOMPARE(count("select count(*) from TempLabAcc where CompN = 'DESK-A' and Desk = 2 and coalesce(TmpRNDT, '') <> ''"), 0);
        if (donor) click(w.get(), "optDonor");
        for (int i = 0; i < saves; ++i) click(w.get(), "cmdSaveLab");

        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("Record Saved successfully"));
        QCOMPARE(ws->ui.messages.last().title, QStringLiteral("Saved"));
        const int order = labTab(w.get())->orderNumber();
        QCOMPARE(count("select count(*) from Lab where PRNO = ?", {pr}), 1);
        QCOMPARE(count("select InvNo from Lab where PRNO = ?", {pr}), order);
        QCOMPARE(count("select isDnr from Lab where InvNo = ?", {order}), donor ? 1 : 0);
        QCOMPARE(value("select DispName from Lab where InvNo = ?", {order}), QStringLiteral("Amina Bibi"));
        QCOMPARE(count("select EID from Lab where InvNo = ?", {order}), 1);
        QTEST(resultLines(order), "results");
        QCOMPARE(count("select count(*) from LabTest where InvNo = ? and length(TmpRNDT) <> 10", {order}), 0);
        QCOMPARE(count("select count(distinct TmpRNDT) from PAccount where PRNO = ? and LOC = 18 and length(TmpRNDT) = 15", {pr}), codes.size());
        QTEST(ledgerRows(pr, order), "ledger");
        QCOMPARE(count("select count(*) from PAccount where PRNO = ? and LOC = 18 and RNDT <> ?", {pr, labTab(w.get())->voucherToken()}), 0);
        QStringList released;
        for (int i = 0; i < codes.size(); ++i) released << QStringLiteral("%1:%2:%3:1").arg(order).arg(i + 1).arg(codes[i]);
        QCOMPARE(alerts(pr), released);
        QCOMPARE(count("select count(*) from AccTransactions"), journalBefore);
        QVERIFY(!labTab(w.get())->orderIsNew());
        QCOMPARE(child<QListWidget>(w.get(), "lstLabNo")->count(), 1);
    }

    // A test typed while another desk discharged and settled the stay: the order's save is
    // refused with the reason and writes nothing, and the screen shows the admission as the
    // discharge left it: a stored order with its tests as stored, nothing of a new one.
    void anOrderSavedAfterTheDischarge_data() {
        QTest::addColumn<QStringList>("saved");  // the order's tests saved before the discharge
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("a new order") << QStringList{} << QStringList{};
        QTest::newRow("a test added to a stored order") << QStringList{"A"} << QStringList{"A"};
    }
    void anOrderSavedAfterTheDischarge() {
        QFETCH(QStringList, saved);
        const qint64 sno = chargedesk::admitted();
        const QString pr = chargedesk::prOf(sno);
        auto w = desk().load(sno);
        if (!saved.isEmpty()) savedOrder(w.get(), saved);
        chargedesk::showTab(w.get(), "Lab Tests");
        addTest(w.get(), "C");
        QVERIFY(chargedesk::dischargedElsewhere(sno));
        const QStringList stored = chargedesk::closedAdmission(pr);
        const int orders = count("select count(*) from Lab"), results = count("select count(*) from LabTest");
        click(w.get(), "cmdSaveLab");
        QCOMPARE(ws->ui.lastMessage(), reception::SettledChargeText);
        QCOMPARE(chargedesk::closedAdmission(pr), stored);
        QCOMPARE(count("select count(*) from Lab"), orders);
        QCOMPARE(count("select count(*) from LabTest"), results);
        QTEST(shownCodes(w.get()), "shown");
        QCOMPARE(child<QLabel>(w.get(), "lblStatus")->text(), QStringLiteral("Discharged"));
    }

    void removalRefused_data() {
        QTest::addColumn<bool>("resultEntered");
        QTest::addColumn<QString>("message");
        QTest::newRow("result entered") << true << "The test result is already entered. Cannot be deleted.";
        QTest::newRow("line of another session") << false << "Cannot delete record of previous session.";
    }
    void removalRefused() {
        QFETCH(bool, resultEntered);
        const qint64 sno = chargedesk::admitted();
        auto w = desk().load(sno);
        addTest(w.get(), "A");
        addTest(w.get(), "C");
        click(w.get(), "cmdSaveLab");
        const int order = labTab(w.get())->orderNumber();
        if (resultEntered) {
            conn().execute("update LabTest set TrackR = 1 where InvNo = ? and Code = 'A'", {order});
        } else {
            conn().execute("update AccSessions set Act = 0 where SecID = 2");
            conn().execute("insert into AccSessions (SnID, SecID, Act) values (2, 2, 1)");
        }
        chooseLine(w.get(), "A");
        const qsizetype asked = ws->ui.questions.size();
        click(w.get(), "cmdDeleteTest");
        QTEST(ws->ui.lastMessage(), "message");
        QCOMPARE(ws->ui.messages.last().title, QStringLiteral("Delete"));
        QCOMPARE(ws->ui.questions.size(), asked);
        QCOMPARE(child<frame::GridView>(w.get(), "MsLab")->Rows() - 1, 2);
    }

    // A discount typed on a line of the grid: within the price it changes the total and, once
    // saved, the ledger row; above it is refused; a line of a session closed since takes none.
    void gridDiscount_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("sessionClosed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QStringList>("ledger");
        QTest::newRow("within the price") << "30" << false << "" << "270"
                                          << QStringList{"1:A:100:30:70:0", "2:C:200:0:200:0"};
        QTest::newRow("above the price") << "150" << false << "Extra Large Discount." << "300"
                                         << QStringList{"1:A:100:0:100:0", "2:C:200:0:200:0"};
        QTest::newRow("session closed since") << "30" << true << "" << "300"
                                              << QStringList{"1:A:100:0:100:0", "2:C:200:0:200:0"};
    }
    void gridDiscount() {
        QFETCH(QString, typed);
        QFETCH(bool, sessionClosed);
        const qint64 sno = chargedesk::admitted();
        const QString pr = chargedesk::prOf(sno);
        auto w = desk().load(sno);
        const int order = savedOrder(w.get(), {"A", "C"});
        if (sessionClosed) {
            conn().execute("update AccSessions set Act = 0 where SecID = 2");
            conn().execute("insert into AccSessions (SnID, SecID, Act) values (2, 2, 1)");
            w->LoadRecord(QVariantList{sno});  // the lines read again under the session open now
        }
        auto *grid = child<frame::GridView>(w.get(), "MsLab");
        chargedesk::typeIntoCell(grid, 1, 4, typed);
        QTEST(child<QLineEdit>(w.get(), "txtLabTotal")->text(), "total");
        QFETCH(QString, message);
        if (!message.isEmpty()) {
            QCOMPARE(ws->ui.lastMessage(), message);
            QCOMPARE(ws->ui.messages.last().title, QStringLiteral("Extra Lanrge Disc"));
        }
        click(w.get(), "cmdSaveLab");
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("Record Saved successfully"));
        QTEST(ledgerRows(pr, order), "ledger");
        QCOMPARE(count("select count(*) from LabTest where InvNo = ?", {order}), 3);  // no result line twice
    }

    // A test added to a stored order and left unsaved, its screen closed (its pending
    // announcement goes with it) or its desk stopped without a close (it stays pending), then
    // added again on the stay opened anew and saved: the laboratory is told of it once.
    void aTestLeftWithItsScreenIsAnnouncedOnce_data() {
        QTest::addColumn<bool>("closed");  // else the desk stopped: no close at all
        QTest::newRow("the screen closed") << true;
        QTest::newRow("the desk stopped") << false;
    }
    void aTestLeftWithItsScreenIsAnnouncedOnce() {
        QFETCH(bool, closed);
        const qint64 sno = chargedesk::admitted();
        const QString pr = chargedesk::prOf(sno);
        auto w = desk().load(sno);
        const int order = savedOrder(w.get(), {"A"});
        addTest(w.get(), "C");
        const QString a = QStringLiteral("%1:1:A:1").arg(order);
        QCOMPARE(alerts(pr), (QStringList{a, QStringLiteral("%1:2:C:0").arg(order)}));
        if (closed) {
            click(w.get(), "cmdClose");
            QCOMPARE(alerts(pr), QStringList{a});
        }
        w.reset();

        auto again = desk().load(sno);
        chargedesk::showTab(again.get(), "Lab Tests");
        QCOMPARE(shownCodes(again.get()), QStringList{"A"});
        addTest(again.get(), "C");
        click(again.get(), "cmdSaveLab");
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("Record Saved successfully"));
        QCOMPARE(alerts(pr), (QStringList{a, QStringLiteral("%1:2:C:1").arg(order)}));
    }

    // A stored test whose title was deleted since is listed with the order all the same, so a
    // later save knows its row and goes through.
    void untitledRowIsListed() {
        const qint64 sno = chargedesk::admitted();
        const QString pr = chargedesk::prOf(sno);
        const int order = savedOrder(desk().load(sno).get(), {"A"});  // and closed
        conn().execute("update PAccount set ActNo = 9999 where PRNO = ? and LOC = 18", {pr});
        auto again = desk().load(sno);
        chargedesk::showTab(again.get(), "Lab Tests");
        QCOMPARE(child<frame::GridView>(again.get(), "MsLab")->Rows() - 1, 1);
        addTest(again.get(), "C");
        click(again.get(), "cmdSaveLab");
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("Record Saved successfully"));
        QCOMPARE(ledgerRows(pr, order), (QStringList{"1:A:100:0:100:0", "2:C:200:0:200:0"}));
    }

    // The removed test's result lines, ledger row and alert go; the kept test's entered result
    // stays, renumbered with its line.
    void removedTestKeepsTheOthersResults() {
        const qint64 sno = chargedesk::admitted();
        const QString pr = chargedesk::prOf(sno);
        auto w = desk().load(sno);
        addTest(w.get(), "A");
        addTest(w.get(), "C");
        click(w.get(), "cmdSaveLab");
        const int order = labTab(w.get())->orderNumber();
        conn().execute("update LabTest set Result = 'pale', TrackR = 1 where InvNo = ? and Code = 'C' and DSNO = 1", {order});
        conn().execute("update LabTest set TrackR = 0 where InvNo = ? and Code = 'A'", {order});
        chooseLine(w.get(), "A");
        ws->ui.answers << ui::Answer::Yes;
        click(w.get(), "cmdDeleteTest");
        QCOMPARE(ws->ui.questions.last().text, QStringLiteral("Do you want to delete the selected test entry?"));
        QCOMPARE(ws->ui.questions.last().defaultButton, ui::Answer::No);
        click(w.get(), "cmdSaveLab");

        QCOMPARE(resultLines(order), (QStringList{"1:C", "1:C"}));
        QCOMPARE(value("select Result from LabTest where InvNo = ? and DSNO = 1", {order}), QStringLiteral("pale"));
        QCOMPARE(ledgerRows(pr, order), QStringList{"1:C:200:0:200:0"});
        QCOMPARE(alerts(pr), QStringList{QStringLiteral("%1:1:C:1").arg(order)});
    }

    // A test deleted on the tab while the bench saves its result: the save removes nothing, no
    // "saved" follows, the refusal names the test, and the tab shows the order as stored.
    void aResultEnteredAfterTheDeleteKeepsItsTest() {
        const qint64 sno = chargedesk::admitted();
        const QString pr = chargedesk::prOf(sno);
        auto w = desk().load(sno);
        const int order = savedOrder(w.get(), {"A", "C"});
        const QStringList ledger = ledgerRows(pr, order);
        chooseLine(w.get(), "C");
        ws->ui.answers << ui::Answer::Yes;
        click(w.get(), "cmdDeleteTest");
        QCOMPARE(shownCodes(w.get()), QStringList{"A"});
        QVERIFY(testsupport::resultSavedAtTheBench(order, "C", "pale"));
        ws->ui.clear();
        click(w.get(), "cmdSaveLab");
        QCOMPARE(ws->ui.messages.size(), 1);
        QCOMPARE(ws->ui.messages.first().text, reception::ResultEnteredMeanwhileText.arg("Urine"));
        QCOMPARE(ws->ui.messages.first().title, QStringLiteral("Delete"));
        QCOMPARE(ledgerRows(pr, order), ledger);
        QCOMPARE(resultLines(order), (QStringList{"1:A", "2:C", "2:C"}));
        QCOMPARE(value("select Result from LabTest where InvNo = ? and Code = 'C' and TrackR = 1", {order}), QStringLiteral("pale"));
        QCOMPARE(shownCodes(w.get()), (QStringList{"A", "C"}));
        QCOMPARE(child<QLineEdit>(w.get(), "txtLabTotal")->text(), QStringLiteral("300"));
    }

    // A test taken out of the test list while it stands on the tab is refused at the save, by
    // name, with nothing charged; without it the order saves.
    void aTestLeftTheCatalogueIsNotCharged() {
        const qint64 sno = chargedesk::admitted();
        const QString pr = chargedesk::prOf(sno);
        auto w = desk().load(sno);
        chargedesk::showTab(w.get(), "Lab Tests");
        addTest(w.get(), "A");
        addTest(w.get(), "C");
        QVERIFY(laboratory::CatalogueStore().deleteTest("A", frame::Shown::typedAlone()).removed);
        ws->ui.clear();
        click(w.get(), "cmdSaveLab");
        QCOMPARE(ws->ui.messages.size(), 1);
        QCOMPARE(ws->ui.messages.last().text, QStringLiteral("The test \"Sugar\" is no longer in the test list. Remove it from the list and save again."));
        QCOMPARE(count("select count(*) from PAccount where PRNO = ? and LOC = 18", {pr}), 0);
        QCOMPARE(count("select count(*) from Lab where PRNO = ?", {pr}), 0);
        chooseLine(w.get(), "A");
        ws->ui.answers << ui::Answer::Yes;
        click(w.get(), "cmdDeleteTest");
        click(w.get(), "cmdSaveLab");
        const int order = labTab(w.get())->orderNumber();
        QCOMPARE(ledgerRows(pr, order), QStringList{"1:C:200:0:200:0"});
        QCOMPARE(resultLines(order), (QStringList{"1:C", "1:C"}));
    }

    // A test added and removed before the save leaves no alert; the order's alerts follow it to
    // the number the database gives when another desk took the expected one; another order's
    // pending alert is not touched.
    void alertsFollowTheOrder() {
        conn().execute("insert into TestAlert (InvNo, PRNO, Code, SNO, TestName, Sav) values (50, '202403-00077', 'B', 1, 'Blood count', 0)");
        const qint64 sno = chargedesk::admitted();
        const QString pr = chargedesk::prOf(sno);
        auto w = desk().load(sno);
        click(w.get(), "cmdNewOrder");
        const int expected = labTab(w.get())->orderNumber();
        addTest(w.get(), "A");
        addTest(w.get(), "C");
        QCOMPARE(alerts(pr), (QStringList{QStringLiteral("%1:1:A:0").arg(expected), QStringLiteral("%1:2:C:0").arg(expected)}));
        chooseLine(w.get(), "C");
        ws->ui.answers << ui::Answer::Yes;
        click(w.get(), "cmdDeleteTest");
        QCOMPARE(alerts(pr), QStringList{QStringLiteral("%1:1:A:0").arg(expected)});
        // Another desk's order takes the number shown here.
        conn().execute("insert into Lab (PRNO, dat) values ('202403-00077', ?)", {chargedesk::Today});
        click(w.get(), "cmdSaveLab");

        const int order = labTab(w.get())->orderNumber();
        QVERIFY(order != expected);
        QCOMPARE(value("select PRNO from Lab where InvNo = ?", {expected}), QStringLiteral("202403-00077"));
        QCOMPARE(alerts(pr), QStringList{QStringLiteral("%1:1:A:1").arg(order)});
        QCOMPARE(alerts("202403-00077"), QStringList{"50:1:B:0"});
    }

    // Two desks' new orders saved at once under the same expected number: two headers, each with
    // its own result lines, ledger rows and released alerts.
    void twoDesksSaveNewOrdersAtOnce() {
        const QString prA = chargedesk::prOf(chargedesk::admitted(inpatient::AdmissionType::General, 1));
        const QString prB = chargedesk::prOf(chargedesk::admitted(inpatient::AdmissionType::General, 2));
        const int expected = reception::expectedOrderNumber();
        DeskSave a{"DESK-A", stayOrder(prA, expected, true, "A")}, b{"DESK-B", stayOrder(prB, expected, true, "B")};
        saveAtOnce(a, b);
        QVERIFY(a.outcome.isSaved() && b.outcome.isSaved());
        const int orderA = a.outcome.saved()->labNo, orderB = b.outcome.saved()->labNo;
        QVERIFY(orderA > 0 && orderB > 0);
        QVERIFY(orderA != orderB);
        QCOMPARE(resultLines(orderA), QStringList{"1:A"});
        QCOMPARE(resultLines(orderB), (QStringList{"1:B", "1:B", "1:B"}));
        QCOMPARE(ledgerRows(prA, orderA), QStringList{"1:A:100:0:100:0"});
        QCOMPARE(ledgerRows(prB, orderB), QStringList{"1:B:300:0:300:0"});
        QCOMPARE(alerts(prA), QStringList{QStringLiteral("%1:1:A:1").arg(orderA)});
        QCOMPARE(alerts(prB), QStringList{QStringLiteral("%1:1:B:1").arg(orderB)});
    }

    // Two desks that loaded one stay's stored order each add a test and save at once: the first
    // save takes its test into the order, the second finds a row it did not load and is refused
    // with nothing of it written.
    void twoDesksOnOneStaysOrder() {
        const QString pr = chargedesk::prOf(chargedesk::admitted());
        const auto first = reception::saveCharges(stayOrder(pr, reception::expectedOrderNumber(), true, "A"), savedAt("DESK-A"), conn());
        QVERIFY(first.isSaved());
        const int order = first.saved()->labNo;
        DeskSave a{"DESK-A", stayOrder(pr, order, false, "B")}, b{"DESK-B", stayOrder(pr, order, false, "C")};
        saveAtOnce(a, b);
        QVERIFY(a.outcome.isSaved() != b.outcome.isSaved());
        const DeskSave &winner = a.outcome.isSaved() ? a : b, &loser = a.outcome.isSaved() ? b : a;
        QVERIFY(loser.outcome.isRefused());
        QCOMPARE(loser.outcome.refusal()->text, reception::ChargesChangedElsewhereText);
        const QString won = winner.document.lines.last().code, lost = loser.document.lines.last().code;
        QCOMPARE(winner.outcome.saved()->labNo, order);
        QCOMPARE(ledgerRows(pr, order), (QStringList{"1:A:100:0:100:0", won == "B" ? "2:B:300:0:300:0" : "2:C:200:0:200:0"}));
        QCOMPARE(resultLines(order), won == "B" ? (QStringList{"1:A", "2:B", "2:B", "2:B"}) : (QStringList{"1:A", "2:C", "2:C"}));
        QCOMPARE(count("select count(*) from PAccount where PRNO = ? and CODE = ?", {pr, lost}), 0);
        QCOMPARE(count("select count(*) from LabTest where Code = ?", {lost}), 0);
        QCOMPARE(count("select count(*) from Lab where PRNO = ?", {pr}), 1);
        QCOMPARE(alerts(pr), (QStringList{QStringLiteral("%1:1:A:1").arg(order), QStringLiteral("%1:2:%2:1").arg(order).arg(won)}));
    }

    // The reception's lines of another visit on this workstation are neither emptied by the
    // admission's LoadAccount nor charged by its saves.
    void receptionLinesSurviveTheAdmissionDesk() {
        const QString visit = QStringLiteral("202403-00099");
        conn().execute("insert into PHistory (PRNO, PID, EID, DepID, admitted) values (?, 1, 3, 1, 0)", {visit});
        reception::ChargeDocument receptionOrder = labdocument::receptionOrder(visit, "RECEPTIONTOKEN000001", "Bilal", 0);
        const reception::ChargeLine &typed = labdocument::addTest(receptionOrder, "C", chargedesk::Today);
        frame::WorkRows(reception::labWorkTable(), reception::workOwner("DESK-A", reception::ChargeDesk::Reception))
            .insert(1, reception::labWorkRow(typed, visit));
        reception::ChargeLine diagnostic = reception::diagnosticLine(visit, {124, "Radiology", 1, "CT Scan", db::Money::fromUnits(3000)}, 1);
        diagnostic.session = 1;
        frame::WorkRows(reception::diagnosticWorkTable(), reception::workOwner("DESK-A", reception::ChargeDesk::Reception))
            .insert(1, reception::diagnosticWorkRow(diagnostic, visit));
        const qint64 sno = chargedesk::admitted();
        const QString pr = chargedesk::prOf(sno);
        auto w = desk().load(sno);
        addTest(w.get(), "A");
        click(w.get(), "cmdSaveLab");
        chargedesk::showTab(w.get(), "&Special Diagnosting");
        click(w.get(), "cmdAddUpdate");
        click(w.get(), "cmdSaveDiag");
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("Saved successfully"));

        QCOMPARE(count("select count(*) from TempLabAcc where CompN = 'DESK-A' and Desk = 1 and PRNO = ?", {visit}), 1);
        QCOMPARE(count("select count(*) from TempExtraLabAcc where CompN = 'DESK-A' and Desk = 1 and PRNO = ?", {visit}), 1);
        QCOMPARE(count("select count(*) from PAccount where PRNO = ?", {visit}), 0);
        QCOMPARE(count("select count(*) from PAccount where PRNO = ? and LOC in (18, 19)", {pr}), 2);
        // and the reception still saves its line.
        QVERIFY(reception::saveCharges(receptionOrder, testsupport::saveContext(7, "DESK-A", QDateTime(chargedesk::Today, QTime(11, 0))), conn())
                    .isSaved());
        QCOMPARE(count("select count(*) from PAccount where PRNO = ? and LOC = 3", {visit}), 1);
        QCOMPARE(count("select count(*) from TempLabAcc where CompN = 'DESK-A' and Desk = 1 and PRNO = ? and Btch = 1", {visit}), 1);
    }
};

QTEST_MAIN(TestAdmissionLab)
#include "tst_admissionlab.moc"
