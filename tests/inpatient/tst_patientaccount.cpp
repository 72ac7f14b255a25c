// The admission screen's "Patient Account" tab as the desk uses it: the ledger and its balance,
// the receipt panel and "Save Recovery" with what it writes and refuses, the settlement frame
// fed from the balance, and the final settlement posted for each kind of balance.
#include <QTest>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "frame/widgets/flexgrid.h"
#include "inpatient/accountofday.h"
#include "inpatient/finalsettlement.h"
#include "inpatient/patientaccountstore.h"
#include "inpatient/screens/patientaccounttab.h"
#include "platform/report/preview.h"
#include "support/faults.h"
#include "support/postings.h"
#include "support/savecontext.h"
#include "support/testdb.h"
#include "chargedesk.h"

using chargedesk::conn;
using chargedesk::count;
using chargedesk::value;
using frame::Right;
using inpatient::AdmissionType;
using testsupport::child;
using testsupport::click;
using testsupport::type;

namespace {

inpatient::PatientAccountTab *accountTab(QWidget *w) { return w->findChild<inpatient::PatientAccountTab *>(); }
frame::FlexGrid *ledgerGrid(QWidget *w) { return child<frame::FlexGrid>(w, "MsAccount"); }
QString text(QWidget *w, const char *name) { return child<QLineEdit>(w, name)->text(); }

// The PR number's party within a title: its year and month, then its serial without zeros.
QString partyOf(const QString &pr) { return pr.left(6) + QString::number(pr.mid(7).toInt()); }

// A ledger row written by some other desk: net charged and amount received, at a location.
void ledgerRow(const QString &pr, const QString &net, const QString &received, int loc = 6) {
    conn().execute("insert into PAccount (PRNO, LOC, ActNo, RefNO, dat, Details, Amount, Disc, AmountIn, AmtRec) "
                   "values (?, ?, 119, 107, ?, 'fixture', ?, 0, ?, ?)",
                   {pr, loc, chargedesk::Today, db::Money::fromString(net).toVariant(), db::Money::fromString(net).toVariant(),
                    db::Money::fromString(received).toVariant()});
}

db::Money balanceOf(const QString &pr) { return inpatient::PatientAccountStore().balance(pr); }

const QStringList JournalColumns = {"AccTID", "RefID", "DR", "CR", "RSNO", "Description"};
const QStringList SharedColumns = {"PerID", "RNDT", "LOC", "SnID", "PRNo", "TmpRNDT", "UID", "InvNo"};

}  // namespace

class TestPatientAccount : public QObject, chargedesk::DeskFixture {
    Q_OBJECT

    std::unique_ptr<inpatient::frmPatAdmission> accountOf(qint64 sno, const QList<Right> &rights = chargedesk::AllRights) {
        auto w = desk().load(sno, rights);
        chargedesk::showTab(w.get(), "Patient Account");
        return w;
    }

private slots:
    void init() {
        openDesk();
    }
    void cleanup() { ws.reset(); }

    // The balance is net less received over every row, exact to the cent, and the settlement
    // frame takes it as cash to receive or to pay back.
    void balanceAndSplit_data() {
        QTest::addColumn<QStringList>("rows");  // "net:received" besides the day's room charge of 1500
        QTest::addColumn<QString>("balance");
        QTest::addColumn<QString>("toReceive");
        QTest::addColumn<QString>("cashBack");
        QTest::addColumn<bool>("clearance");
        QTest::newRow("owes") << QStringList{"200:0"} << "1700" << "1700" << "0" << true;
        QTest::newRow("is owed") << QStringList{"0:2000"} << "-500" << "0" << "500" << true;
        QTest::newRow("nothing owed to the cent") << QStringList{"0.10:0", "0.10:0", "0.10:0", "0:1500.30"} << "0" << "0" << "0" << false;
        QTest::newRow("cents left") << QStringList{"0.10:0", "0.20:0"} << "1500.30" << "1500.30" << "0" << true;
    }
    void balanceAndSplit() {
        QFETCH(QStringList, rows);
        const qint64 sno = chargedesk::admitted();
        const QString pr = chargedesk::prOf(sno);
        for (const QString &row : rows) ledgerRow(pr, row.section(':', 0, 0), row.section(':', 1, 1));
        auto w = accountOf(sno);
        QTEST(text(w.get(), "txtBalance"), "balance");
        QTEST(text(w.get(), "txtNetBalance"), "balance");
        QTEST(text(w.get(), "txtSetBalance"), "balance");
        QTEST(text(w.get(), "txtSetReceived"), "toReceive");
        QTEST(text(w.get(), "txtCashBack"), "cashBack");
        QCOMPARE(text(w.get(), "txtSetNetBalance"), QStringLiteral("0"));
        QTEST(child<QCheckBox>(w.get(), "chkClearance")->isEnabled(), "clearance");
        QCOMPARE(ledgerGrid(w.get())->Rows(), rows.size() + 2);  // heading, room charge, rows
        // The settlement fields open only while "Account Clearence" is ticked.
        QVERIFY(!child<QLineEdit>(w.get(), "txtSetBalance")->isEnabled());
        QVERIFY(!child<QPushButton>(w.get(), "cmdFinalAccounts")->isEnabled());
    }

    // Typing into the receipt panel moves the net balance, fills the details and opens the
    // button; a discount above the balance is cut to it when the box is left.
    void receiptPanel() {
        auto w = accountOf(chargedesk::admitted());
        QVERIFY(!child<QPushButton>(w.get(), "cmdRecovery")->isEnabled());
        type(w.get(), "txtDiscount", "2000");
        QTest::keyClick(child<QLineEdit>(w.get(), "txtDiscount"), Qt::Key_Return);
        QCOMPARE(text(w.get(), "txtDiscount"), QStringLiteral("1500"));
        QCOMPARE(text(w.get(), "txtNetBalance"), QStringLiteral("0"));
        type(w.get(), "txtDiscount", "100");
        type(w.get(), "txtReceived", "4a0");  // digits only
        QCOMPARE(text(w.get(), "txtReceived"), QStringLiteral("40"));
        QCOMPARE(text(w.get(), "txtNetBalance"), QStringLiteral("1360"));
        // The settlement offers the balance it would post, not what is typed and unsaved here.
        QCOMPARE(text(w.get(), "txtSetBalance"), QStringLiteral("1500"));
        QCOMPARE(text(w.get(), "txtSetReceived"), QStringLiteral("1500"));
        QCOMPARE(text(w.get(), "txtDetails"), QStringLiteral("Cash Received"));
        QVERIFY(child<QPushButton>(w.get(), "cmdRecovery")->isEnabled());
    }

    // Without the discount right the receipt's discount cannot be typed.
    void receiptDiscountRight() {
        QList<Right> rights = chargedesk::AllRights;
        rights.removeAll(Right::AdmissionDiscount);
        auto w = accountOf(chargedesk::admitted(), rights);
        QVERIFY(child<QLineEdit>(w.get(), "txtDiscount")->isReadOnly());
        QVERIFY(!child<QLineEdit>(w.get(), "txtReceived")->isReadOnly());
    }

    // One receipt: the ledger row and both journal lines, then the refreshed balance.
    void receipt() {
        const qint64 sno = chargedesk::admitted();
        const QString pr = chargedesk::prOf(sno);
        auto w = accountOf(sno);
        type(w.get(), "txtDiscount", "100");
        type(w.get(), "txtReceived", "1000");
        type(w.get(), "txtDetails", "Advance by brother");
        click(w.get(), "cmdRecovery");
        // The PR number's first receipt draws its token; the screen keeps it for the later ones.
        const QString token = w->visit().receiptToken;
        QCOMPARE(token.size(), 20);
        QCOMPARE(ws->ui.questions.last().text, QStringLiteral("Do you want to save the amount?"));
        QCOMPARE(ws->ui.questions.last().title, QStringLiteral("Recovery"));
        QCOMPARE(chargedesk::ledgerText("select Details, RNDT, Amount, Disc, AmountIn, AmtRec, LOC, RefNO, ActNo, SnID, CODE, EID, CompN, UID, dat "
                                        "from PAccount where PRNO = ? and LOC = 6",
                                        {pr}),
                 QStringList{"Advance by brother:" + token + ":0:100:-100:1000:6:107:107:1:0:1:DESK-A:7:2024-03-05"});
        QCOMPARE(testsupport::postings("PRNo = ?", {pr}, JournalColumns),
                 QStringList({"107|135|1000.00|0.00|1|Cash Debited for for Advance  (PRNo: " + pr + ")",
                              "135|107|0.00|1000.00|2|Advance Credited for for Cash (PRNo: " + pr + ")"}));
        const QString shared = testsupport::posted({partyOf(pr), token, 6, 1, pr, "..", 7, 0});
        QCOMPARE(testsupport::postings("PRNo = ?", {pr}, SharedColumns), QStringList({shared, shared}));
        // The discount is granted: the balance is lowered by it as well as by what was received.
        QCOMPARE(text(w.get(), "txtBalance"), QStringLiteral("400"));
        QCOMPARE(text(w.get(), "txtReceived"), QStringLiteral("0"));
        QCOMPARE(ledgerGrid(w.get())->Rows(), 3);
    }

    // A discount saved with a receipt is taken off what the patient owes wherever his account is
    // read: the tab, the statement it prints, the account of the day, and the settlement.
    void aReceiptsDiscountIsGranted() {
        const qint64 sno = chargedesk::admitted();
        const QString pr = chargedesk::prOf(sno);
        report::hidePreview(QStringLiteral("rptPAccounts"));
        auto w = accountOf(sno, chargedesk::AllRights + QList<Right>{Right::AdmissionAccountReports});
        type(w.get(), "txtDiscount", "200");
        type(w.get(), "txtReceived", "1000");
        QCOMPARE(text(w.get(), "txtNetBalance"), QStringLiteral("300"));
        click(w.get(), "cmdRecovery");
        QCOMPARE(text(w.get(), "txtBalance"), QStringLiteral("300"));
        QCOMPARE(text(w.get(), "txtSetBalance"), QStringLiteral("300"));
        QCOMPARE(inpatient::AccountOfDay::read(pr, chargedesk::Today).balance(), db::Money::fromUnits(300));

        click(w.get(), "cmdAccountsPrint");
        report::PreviewWindow *preview = report::previewWindow(QStringLiteral("rptPAccounts"));
        QVERIFY(preview && preview->isVisible());
        const report::Document &statement = preview->document();
        QCOMPARE(statement.texts("Text4"), QStringList({"0.00", "200.00"}));  // the room charge, the receipt
        QCOMPARE(statement.texts("Function2"), QStringList{"200.00"});
        QCOMPARE(statement.texts("Function3"), QStringList{"1,300.00"});
        QCOMPARE(statement.texts("Label27"), QStringList{"300"});

        const auto ctx = testsupport::saveContext(7, "DESK-A", QDateTime(chargedesk::Today, QTime(11, 0)));
        const auto settled = inpatient::PostFinalSettlement({pr, AdmissionType::General, 1, w->visit().receiptToken, db::Money::fromUnits(300)},
                                                            ctx, conn());
        QVERIFY(settled.isSaved());
        QCOMPARE(settled.saved()->amount, db::Money::fromUnits(300));
        QCOMPARE(balanceOf(pr), db::Money());
    }

    // A discount takes off what is owed and no more. Leaving "Discount:" cuts it to the balance,
    // and to nothing when nothing is owed; the receipt stores the discount shown. Sara's stay of
    // 1,000 was paid 2,500: 100 typed as a discount is no discount, and 10 more received leaves
    // her owed 1,510, not 10.
    void aDiscountTakesOffOnlyWhatIsOwed_data() {
        QTest::addColumn<QString>("paidBefore");    // received through the panel first; "" nothing
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("discount");      // shown once the box is left, and stored
        QTest::addColumn<QString>("balanceAfter");  // once 10 more are received with it
        QTest::newRow("owes 1,000") << "" << "2500" << "1000" << "-10";
        QTest::newRow("owes 400") << "600" << "500" << "400" << "-10";
        QTest::newRow("owes nothing") << "1000" << "100" << "0" << "-10";
        QTest::newRow("is owed 1,500") << "2500" << "100" << "0" << "-1510";
    }
    void aDiscountTakesOffOnlyWhatIsOwed() {
        QFETCH(QString, paidBefore);
        QFETCH(QString, typed);
        QFETCH(QString, discount);
        const qint64 sno = wardfixtures::admitted(QStringLiteral("Sara"), chargedesk::Today, wardfixtures::bed(1, 1, 1, 1000)).sno;
        const QString pr = chargedesk::prOf(sno);
        auto w = accountOf(sno);
        QCOMPARE(text(w.get(), "txtBalance"), QStringLiteral("1000"));
        if (!paidBefore.isEmpty()) {
            type(w.get(), "txtReceived", paidBefore);
            click(w.get(), "cmdRecovery");
        }
        type(w.get(), "txtDiscount", typed);
        QTest::keyClick(child<QLineEdit>(w.get(), "txtDiscount"), Qt::Key_Return);
        QCOMPARE(text(w.get(), "txtDiscount"), discount);
        type(w.get(), "txtReceived", "10");
        QTEST(text(w.get(), "txtNetBalance"), "balanceAfter");
        click(w.get(), "cmdRecovery");
        QCOMPARE(chargedesk::ledgerText("select Details, LOC, Amount, Disc, AmountIn, AmtRec from PAccount where PRNO = ? and LOC = 6 "
                                        "order by SNO desc limit 1",
                                        {pr}),
                 QStringList{"Cash Received:6:0:" + discount + ":" + (-db::Money::fromString(discount)).toString(0) + ":10"});
        QTEST(text(w.get(), "txtBalance"), "balanceAfter");
        QTEST(balanceOf(pr).toString(0), "balanceAfter");
    }

    // The save checks the discount against the account as it stands when it is saved: another
    // desk's receipt of 500 meanwhile leaves 500 owed, so a discount of 800 typed against the
    // 1,000 shown is refused with nothing written, and the tab shows the 500 owed now.
    void aDiscountAboveTheBalanceAsItNowStandsIsRefused() {
        const qint64 sno = wardfixtures::admitted(QStringLiteral("Sara"), chargedesk::Today, wardfixtures::bed(1, 1, 1, 1000)).sno;
        const QString pr = chargedesk::prOf(sno);
        auto w = accountOf(sno);
        type(w.get(), "txtDiscount", "800");
        QTest::keyClick(child<QLineEdit>(w.get(), "txtDiscount"), Qt::Key_Return);
        type(w.get(), "txtReceived", "100");
        QCOMPARE(text(w.get(), "txtNetBalance"), QStringLiteral("100"));
        {
            db::Connection deskB(QStringLiteral("deskB"));
            testdb::open(deskB);
            const auto paid = inpatient::PatientAccountStore(deskB).saveReceipt(
                {pr, QString(), db::Money::fromUnits(500), db::Money(), 1, QString()},
                testsupport::saveContext(3, "DESK-B", QDateTime(chargedesk::Today, QTime(11, 0))));
            QVERIFY(paid.isSaved());
        }
        ws->ui.clear();
        click(w.get(), "cmdRecovery");
        QCOMPARE(ws->ui.lastMessage(), inpatient::DiscountAboveBalanceText.arg("800", "500"));
        QCOMPARE(ws->ui.messages.last().title, QStringLiteral("Discount"));
        QCOMPARE(count("select count(*) from PAccount where PRNO = ? and LOC = 6", {pr}), 1);
        QCOMPARE(count("select count(*) from AccTransactions where PRNo = ?", {pr}), 2);
        QCOMPARE(text(w.get(), "txtBalance"), QStringLiteral("500"));
        QCOMPARE(text(w.get(), "txtDiscount"), QStringLiteral("0"));
    }

    // Another desk discharged and settled the patient while the cash was typed: a discharged
    // admission takes no receipt, and the screen shows it as the discharge left it.
    void noReceiptAfterAnotherDesksDischarge() {
        const qint64 sno = wardfixtures::admitted(QStringLiteral("Sara"), chargedesk::Today, wardfixtures::bed(1, 1, 1, 1000)).sno;
        const QString pr = chargedesk::prOf(sno);
        auto w = accountOf(sno);
        type(w.get(), "txtReceived", "100");
        QVERIFY(chargedesk::dischargedElsewhere(sno));
        const QStringList closed = chargedesk::closedAdmission(pr);
        ws->ui.clear();
        ws->ui.answers << ui::Answer::Yes;
        click(w.get(), "cmdRecovery");
        QCOMPARE(ws->ui.lastMessage(), inpatient::DischargedText);
        QCOMPARE(chargedesk::closedAdmission(pr), closed);
        QCOMPARE(child<QLabel>(w.get(), "lblStatus")->text(), QStringLiteral("Discharged"));
    }

    // The save's own rule, on the account of the day: a discount between 0 and what is owed is
    // stored, anything else refused with nothing written. A patient still in his bed owes the
    // days counted to the day of the receipt, as the desk shows them, not only those written.
    void theSaveKeepsTheDiscountWithinWhatIsOwed_data() {
        QTest::addColumn<int>("paidBefore");
        QTest::addColumn<int>("daysLater");  // the receipt's day after the admission's save
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QString>("refusal");  // "" stored
        QTest::newRow("all that is owed") << 0 << 0 << "1000" << "";
        QTest::newRow("a cent more") << 0 << 0 << "1000.01" << inpatient::DiscountAboveBalanceText.arg("1000.01", "1000");
        QTest::newRow("below 0") << 0 << 0 << "-1" << inpatient::NegativeDiscountText;
        QTest::newRow("nothing owed") << 1000 << 0 << "1" << inpatient::NothingOwedText.arg("0");
        QTest::newRow("owed to the patient") << 2500 << 0 << "1" << inpatient::NothingOwedText.arg("-1500");
        QTest::newRow("owed to the patient, no discount") << 2500 << 0 << "0" << "";
        QTest::newRow("the days in bed since the last save") << 0 << 3 << "3000" << "";
        QTest::newRow("and no more") << 0 << 3 << "3001" << inpatient::DiscountAboveBalanceText.arg("3001", "3000");
    }
    void theSaveKeepsTheDiscountWithinWhatIsOwed() {
        QFETCH(int, paidBefore);
        QFETCH(int, daysLater);
        QFETCH(QString, discount);
        QFETCH(QString, refusal);
        const QString pr = chargedesk::prOf(
            wardfixtures::admitted(QStringLiteral("Sara"), chargedesk::Today, wardfixtures::bed(1, 1, 1, 1000)).sno);
        inpatient::PatientAccountStore store;
        const auto at = [](int days) { return testsupport::saveContext(7, "DESK-A", QDateTime(chargedesk::Today.addDays(days), QTime(11, 0))); };
        if (paidBefore > 0) QVERIFY(store.saveReceipt({pr, QString(), db::Money::fromUnits(paidBefore), db::Money(), 1, QString()}, at(0)).isSaved());
        const int rowsBefore = count("select count(*) from PAccount where PRNO = ?", {pr});
        const auto outcome = store.saveReceipt({pr, QString(), db::Money::fromUnits(10), db::Money::fromString(discount), 1, QString()}, at(daysLater));
        if (refusal.isEmpty()) {
            QVERIFY2(outcome.isSaved(), qPrintable(outcome.refusal() ? outcome.refusal()->text : QString()));
            QCOMPARE(db::Money::fromVariant(conn().scalar("select Disc from PAccount where PRNO = ? and LOC = 6 and AmtRec = 10", {pr})),
                     db::Money::fromString(discount));
            return;
        }
        QVERIFY(outcome.isRefused());
        QCOMPARE(outcome.refusal()->text, refusal);
        QCOMPARE(outcome.refusal()->field, QStringLiteral("txtDiscount"));
        QCOMPARE(count("select count(*) from PAccount where PRNO = ?", {pr}), rowsBefore);
        QCOMPARE(count("select count(*) from AccTransactions where PRNo = ? and (DR = 10 or CR = 10)", {pr}), 0);
    }

    void receiptRefused_data() {
        QTest::addColumn<QString>("received");
        QTest::addColumn<bool>("sessionOpen");
        QTest::addColumn<bool>("buttonOpen");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::newRow("nothing received") << "0" << true << false << "Enter Recovered amount Please." << "Recovery";
        QTest::newRow("no open session") << "500" << false << true << inpatient::NoAdmissionSessionText << "Session";
        // Once stored and posted as 77662796314522416, or read as 0 with the button left off and no word.
        QTest::newRow("eighteen nines") << QString(18, u'9') << true << true << "Received: the amount is too large to be stored." << "Invalid entry";
        QTest::newRow("twenty nines") << QString(20, u'9') << true << true << "Received: the amount is too large to be stored." << "Invalid entry";
        // Typed with the keys: without its point it would post 550.
        QTest::newRow("paisa") << "5.50" << true << true << "Received: the amount is in whole units, without decimals." << "Invalid entry";
    }
    void receiptRefused() {
        QFETCH(QString, received);
        QFETCH(bool, sessionOpen);
        const qint64 sno = chargedesk::admitted();
        const QString pr = chargedesk::prOf(sno);
        auto w = accountOf(sno);
        if (!sessionOpen) conn().execute("update AccSessions set Act = 0 where SecID = 2");
        type(w.get(), "txtReceived", received);
        QTEST(child<QPushButton>(w.get(), "cmdRecovery")->isEnabled(), "buttonOpen");
        accountTab(w.get())->SaveRecovery_Click();  // as Enter on the button would, whatever its state
        QTEST(ws->ui.lastMessage(), "message");
        QTEST(ws->ui.messages.last().title, "title");
        QCOMPARE(count("select count(*) from PAccount where PRNO = ? and LOC = 6", {pr}), 0);
        QCOMPARE(count("select count(*) from AccTransactions where PRNo = ?", {pr}), 0);
    }

    // A failure after the row and the first line leaves none of the three.
    void receiptAllOrNothing() {
        const qint64 sno = chargedesk::admitted();
        const QString pr = chargedesk::prOf(sno);
        auto w = accountOf(sno);
        testsupport::failInsertsWhen("AccTransactions", "new.RSNO = 2");
        type(w.get(), "txtReceived", "700");
        click(w.get(), "cmdRecovery");
        QCOMPARE(ws->ui.messages.last().title, QStringLiteral("Error"));
        QCOMPARE(count("select count(*) from PAccount where PRNO = ? and LOC = 6", {pr}), 0);
        QCOMPARE(count("select count(*) from AccTransactions where PRNo = ?", {pr}), 0);
        testsupport::stopFailingInserts("AccTransactions");
        type(w.get(), "txtReceived", "700");
        click(w.get(), "cmdRecovery");
        QCOMPARE(count("select count(*) from AccTransactions where PRNo = ?", {pr}), 2);
    }

    // No cash is taken from a Sehat Card case or after the discharge.
    void receiptClosed_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("discharged");
        QTest::newRow("Sehat Card") << int(AdmissionType::SehatCard) << false;
        QTest::newRow("discharged") << int(AdmissionType::General) << true;
    }
    void receiptClosed() {
        QFETCH(int, kind);
        QFETCH(bool, discharged);
        const qint64 sno = chargedesk::admitted(AdmissionType(kind));
        if (discharged) conn().execute("update PHistory set admitted = 2 where SNO = ?", {sno});
        auto w = accountOf(sno);
        type(w.get(), "txtReceived", "500");
        QVERIFY(!child<QLineEdit>(w.get(), "txtReceived")->isEnabled());
        QVERIFY(!child<QPushButton>(w.get(), "cmdRecovery")->isEnabled());
        QVERIFY(!child<QCheckBox>(w.get(), "chkClearance")->isEnabled());
    }

    // The settlement for each kind of balance: the ledger row, then lines A to D as they apply.
    void settlement_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("rows");  // "net:received:loc" besides the room charge of 1500
        QTest::addColumn<QString>("row");       // the settlement row, empty: none
        QTest::addColumn<QStringList>("lines");
        const QString pr = "%PR%";
        QTest::newRow("General +500") << int(AdmissionType::General) << QStringList{"0:1000:6"} << "Cash Received:500"
                                      << QStringList{"106|100|500.00|0.00|1|Acc Rec Debited from  Medical Services",
                                                     "100|106|0.00|500.00|2|Medical Services Credited from Acc Rec",
                                                     "107|106|500.00|0.00|1|Cash Credit to  Medical Services",
                                                     "106|107|0.00|500.00|2|Acc Rec Credited from  (PRNo: " + pr + ")"};
        QTest::newRow("General -200") << int(AdmissionType::General) << QStringList{"0:1700:6"} << "Cash Returned back:-200"
                                      << QStringList{"100|107|0.00|-200.00|1|Cash Credit to  Medical Services",
                                                     "107|100|-200.00|0.00|2|Cash Debited to Medical Services"};
        QTest::newRow("Sehat Card") << int(AdmissionType::SehatCard) << QStringList{} << ""
                                    << QStringList{"106|100|1500.00|0.00|1|Acc Rec Debited from  Medical Services",
                                                   "100|106|0.00|1500.00|2|Medical Services Credited from Acc Rec"};
        QTest::newRow("Sehat Card with a pharmacy sale and return")
            << int(AdmissionType::SehatCard) << QStringList{"350:0:11", "-50:0:12", "200:0:6"} << ""
            << QStringList{"106|100|1700.00|0.00|1|Acc Rec Debited from  Medical Services",
                           "100|106|0.00|1700.00|2|Medical Services Credited from Acc Rec"};
        QTest::newRow("balance 0") << int(AdmissionType::General) << QStringList{"0:1500:6"} << "" << QStringList{};
    }
    void settlement() {
        QFETCH(int, kind);
        QFETCH(QStringList, rows);
        QFETCH(QString, row);
        QFETCH(QStringList, lines);
        const QString pr = chargedesk::prOf(chargedesk::admitted(AdmissionType(kind)));
        for (const QString &r : rows) ledgerRow(pr, r.section(':', 0, 0), r.section(':', 1, 1), r.section(':', 2, 2).toInt());
        const db::Money before = balanceOf(pr);
        const auto ctx = testsupport::saveContext(7, "DESK-A", QDateTime(chargedesk::Today, QTime(11, 0)));
        const auto outcome = inpatient::PostFinalSettlement({pr, AdmissionType(kind), 1, "SETTLETOKEN000000001"}, ctx, conn());
        QVERIFY(outcome.isSaved());
        QCOMPARE(outcome.saved()->amount, before);
        QCOMPARE(chargedesk::ledgerText("select Details, RNDT, AmtRec, Amount, Disc, AmountIn, LOC, RefNO, ActNo, SnID, CODE from PAccount "
                                        "where PRNO = ? and RNDT = 'SETTLETOKEN000000001'",
                                        {pr}),
                 row.isEmpty() ? QStringList{}
                               : QStringList{row.section(':', 0, 0) + ":SETTLETOKEN000000001:" + row.section(':', 1, 1) + ":0:0:0:6:107:107:1:0"});
        QCOMPARE(testsupport::postings("PRNo = ?", {pr}, JournalColumns), lines.replaceInStrings("%PR%", pr));
        for (const QString &shared : testsupport::postings("PRNo = ?", {pr}, SharedColumns))
            QCOMPARE(shared, testsupport::posted({partyOf(pr), "SETTLETOKEN000000001", 6, 1, pr, "..", 7, 0}));
        if (AdmissionType(kind) == AdmissionType::General) QCOMPARE(balanceOf(pr), db::Money());
    }

    // A General balance needs an open session for its cash; a Sehat Card balance posts no cash.
    void settlementWithoutSession_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("refused");
        QTest::newRow("General") << int(AdmissionType::General) << true;
        QTest::newRow("Sehat Card") << int(AdmissionType::SehatCard) << false;
    }
    void settlementWithoutSession() {
        QFETCH(int, kind);
        QFETCH(bool, refused);
        const QString pr = chargedesk::prOf(chargedesk::admitted(AdmissionType(kind)));
        conn().execute("update AccSessions set Act = 0 where SecID = 2");
        const auto ctx = testsupport::saveContext(7, "DESK-A", QDateTime(chargedesk::Today, QTime(11, 0)));
        const auto outcome = inpatient::PostFinalSettlement({pr, AdmissionType(kind), 1, "SETTLETOKEN000000001"}, ctx, conn());
        QCOMPARE(outcome.isRefused(), refused);
        if (refused) QCOMPARE(outcome.refusal()->title, QStringLiteral("Session"));
        QCOMPARE(count("select count(*) from AccTransactions where PRNo = ? and SnID = 0", {pr}), refused ? 0 : 2);
        QCOMPARE(count("select count(*) from PAccount where PRNO = ? and LOC = 6", {pr}), 0);
    }

    // "Save Final Accounts" settles from the ledger, not from what the receipt panel holds, and
    // "Final Accounts" shows the amount it posts.
    void saveFinalAccounts() {
        const qint64 sno = chargedesk::admitted();
        const QString pr = chargedesk::prOf(sno);
        ledgerRow(pr, "0", "1000");
        auto w = accountOf(sno);
        type(w.get(), "txtDiscount", "300");  // typed, never saved
        type(w.get(), "txtReceived", "100");
        QCOMPARE(text(w.get(), "txtNetBalance"), QStringLiteral("100"));
        QCOMPARE(text(w.get(), "txtSetBalance"), QStringLiteral("500"));
        QCOMPARE(text(w.get(), "txtSetReceived"), QStringLiteral("500"));
        child<QCheckBox>(w.get(), "chkClearance")->click();
        QVERIFY(child<QLineEdit>(w.get(), "txtSetBalance")->isEnabled());
        ws->ui.answers << ui::Answer::Yes;
        click(w.get(), "cmdFinalAccounts");
        QCOMPARE(ws->ui.questions.last().text, QStringLiteral("Do you want to save the final accounts?"));
        QCOMPARE(ws->ui.questions.last().title, QStringLiteral("Recovery"));
        QCOMPARE(value("select AmtRec from PAccount where PRNO = ? and Details = 'Cash Received'", {pr}).toDouble(), 500.0);
        QCOMPARE(balanceOf(pr), db::Money());
        QCOMPARE(text(w.get(), "txtBalance"), QStringLiteral("0"));
        QVERIFY(!child<QCheckBox>(w.get(), "chkClearance")->isEnabled());
        QVERIFY(!child<QPushButton>(w.get(), "cmdFinalAccounts")->isEnabled());
    }

    // "Save Final Accounts" needs the admission save right as well as the tick.
    void finalAccountsRight_data() {
        QTest::addColumn<bool>("right");
        QTest::newRow("save right") << true;
        QTest::newRow("no save right") << false;
    }
    void finalAccountsRight() {
        QFETCH(bool, right);
        QList<Right> rights = chargedesk::AllRights;
        if (!right) rights.removeAll(Right::AdmissionSave);
        auto w = accountOf(chargedesk::admitted(), rights);
        child<QCheckBox>(w.get(), "chkClearance")->click();
        QVERIFY(child<QLineEdit>(w.get(), "txtSetBalance")->isEnabled());
        QCOMPARE(child<QPushButton>(w.get(), "cmdFinalAccounts")->isEnabled(), right);
    }

    // "Account Clearence" ticked for one admission is unticked when the next one loads.
    void clearanceUntickedOnLoad() {
        const qint64 first = chargedesk::admitted(AdmissionType::General, 1);
        const qint64 second = chargedesk::admitted(AdmissionType::General, 2);
        auto w = accountOf(first);
        child<QCheckBox>(w.get(), "chkClearance")->click();
        QVERIFY(child<QPushButton>(w.get(), "cmdFinalAccounts")->isEnabled());
        w->LoadRecord(QVariantList{second});
        QVERIFY(child<QCheckBox>(w.get(), "chkClearance")->isEnabled());
        QVERIFY(!child<QCheckBox>(w.get(), "chkClearance")->isChecked());
        QVERIFY(!child<QPushButton>(w.get(), "cmdFinalAccounts")->isEnabled());
    }

    // The receipt print opens for a selected row that received cash, with the report right.
    void receiptPrintButton_data() {
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("open");
        // Loading writes nothing: the room charge of the admission's save comes before the receipt.
        QTest::newRow("receipt row") << true << 2 << true;
        QTest::newRow("charge row") << true << 1 << false;
        QTest::newRow("no report right") << false << 2 << false;
    }
    void receiptPrintButton() {
        QFETCH(bool, right);
        QFETCH(int, row);
        const qint64 sno = chargedesk::admitted();
        ledgerRow(chargedesk::prOf(sno), "0", "250");
        QList<Right> rights = chargedesk::AllRights;
        if (right) rights << Right::AdmissionAccountReports;
        auto w = accountOf(sno, rights);
        ledgerGrid(w.get())->setCurrentCell(row - 1, 2);
        QTEST(child<QPushButton>(w.get(), "cmdReceipt")->isEnabled(), "open");
        QCOMPARE(child<QPushButton>(w.get(), "cmdAccountsPrint")->isEnabled(), right);
    }
};

QTEST_MAIN(TestPatientAccount)
#include "tst_patientaccount.moc"
