// The admission screen's "Charges" tab driven as a ward clerk does: the refusals of Add, the
// ledger row a charge writes, a serial typed without Enter, the rate lock, and the delete with
// its refusals and its question.
#include <QTest>

#include <QLabel>

#include <QLineEdit>

#include "frame/widgets/gridview.h"
#include "support/chosenrow.h"
#include "chargedesk.h"
#include "inpatient/patientaccountstore.h"
#include "reception/settledcharges.h"

using chargedesk::conn;
using chargedesk::count;
using chargedesk::value;
using frame::Right;
using testsupport::child;
using testsupport::click;
using testsupport::type;

namespace {

frame::GridView *chargesList(QWidget *w) { return child<frame::GridView>(w, "MsCharges"); }

void search(QWidget *w, const QString &code) {
    type(w, "txtCode", code);
    QTest::keyClick(child<QLineEdit>(w, "txtCode"), Qt::Key_Return);
}

// "details:account:amount:disc:net:received:session:code" of the PR number's general charges.
QStringList charges(const QString &prNo) {
    return chargedesk::ledgerText("select Details, ActNo, Amount, Disc, AmountIn, AmtRec, SnID, CODE from PAccount "
                                  "where PRNO = ? and LOC = 6 and RefNO = 107 order by SNO",
                                  {prNo});
}

}  // namespace

class TestAdmissionCharges : public QObject, chargedesk::DeskFixture {
    Q_OBJECT

private slots:
    void init() {
        openDesk();
    }
    void cleanup() { ws.reset(); }

    void add_data() {
        QTest::addColumn<QString>("lookedUp");  // searched with Enter first; blank: none
        QTest::addColumn<QString>("typed");     // then typed into "Code" without Enter
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("unknown serial") << "" << "77" << "" << "Expenses with given code does not exist." << "Exp" << QStringList{};
        QTest::newRow("discount above rate") << "12" << "" << "60" << "Discount should not be greater than total price." << "Disc???"
                                             << QStringList{};
        QTest::newRow("the row's values") << "11" << "" << "20" << "" << "" << QStringList{"Dressing:119:200:20:180:0:1:11"};
        QTest::newRow("found by the start of its name") << "Inj" << "" << "" << "" << "" << QStringList{"Injection:119:50:0:50:0:1:12"};
        QTest::newRow("serial typed without Enter") << "12" << "13" << "" << "" << "" << QStringList{"Dressing Large:119:300:0:300:0:1:13"};
    }
    void add() {
        QFETCH(QString, lookedUp);
        QFETCH(QString, typed);
        QFETCH(QString, discount);
        QFETCH(QString, message);
        const qint64 sno = chargedesk::admitted();
        const QString pr = chargedesk::prOf(sno);
        auto w = desk().load(sno);
        chargedesk::showTab(w.get(), "Charges");
        if (!lookedUp.isEmpty()) search(w.get(), lookedUp);
        if (!typed.isEmpty()) type(w.get(), "txtCode", typed);
        if (!discount.isEmpty()) type(w.get(), "txtDisc", discount);
        click(w.get(), "cmdAdd");
        if (!message.isEmpty()) {
            QCOMPARE(ws->ui.lastMessage(), message);
            QTEST(ws->ui.messages.last().title, "title");
        } else {
            QCOMPARE(ws->ui.questions.last().text, QStringLiteral("Do you want to save the expense?"));
            QCOMPARE(ws->ui.questions.last().title, QStringLiteral("Expense"));
        }
        QTEST(charges(pr), "rows");
        if (!message.isEmpty()) return;
        QCOMPARE(value("select RNDT from PAccount where PRNO = ? and LOC = 6 and RefNO = 107", {pr}), w->visit().receiptToken);
        QCOMPARE(value("select EID from PAccount where PRNO = ? and LOC = 6 and RefNO = 107", {pr}), QStringLiteral("1"));
        QCOMPARE(chargesList(w.get())->Rows(), 2);  // heading and the charge
        // The entry row keeps what was charged, for the next charge of the same kind.
        QFETCH(QStringList, rows);
        QCOMPARE(child<QLineEdit>(w.get(), "txtName")->text(), rows.first().section(u':', 0, 0));
        QCOMPARE(count("select count(*) from AccTransactions where PRNo = ? and LOC = 6", {pr}), 0);
    }

    // Each Add writes its own charge only: a charge listed before keeps its row as it was
    // written (by whoever wrote it), and no row is written twice.
    void secondChargeLeavesTheFirst() {
        const qint64 sno = chargedesk::admitted();
        const QString pr = chargedesk::prOf(sno);
        auto w = desk().load(sno);
        search(w.get(), "11");
        click(w.get(), "cmdAdd");
        conn().execute("update PAccount set UID = 99, CompN = 'DESK-B' where PRNO = ? and LOC = 6 and CODE = '11'", {pr});
        search(w.get(), "12");
        click(w.get(), "cmdAdd");
        QCOMPARE(charges(pr), (QStringList{"Dressing:119:200:0:200:0:1:11", "Injection:119:50:0:50:0:1:12"}));
        QCOMPARE(value("select UID from PAccount where PRNO = ? and LOC = 6 and CODE = '11'", {pr}), QStringLiteral("99"));
        QCOMPARE(value("select CompN from PAccount where PRNO = ? and LOC = 6 and CODE = '11'", {pr}), QStringLiteral("DESK-B"));
        QCOMPARE(chargesList(w.get())->Rows(), 3);
        QCOMPARE(count("select count(distinct TmpRNDT) from PAccount where PRNO = ? and LOC = 6 and RefNO = 107", {pr}), 2);
    }

    void rateLock_data() {
        QTest::addColumn<int>("serial");
        QTest::addColumn<bool>("mayEdit");
        QTest::addColumn<bool>("open");
        QTest::newRow("open price, right held") << 11 << true << true;
        QTest::newRow("open price, no right") << 11 << false << false;
        QTest::newRow("fixed price") << 12 << true << false;
    }
    void rateLock() {
        QFETCH(int, serial);
        QFETCH(bool, mayEdit);
        QList<Right> rights = chargedesk::AllRights;
        if (!mayEdit) rights.removeAll(Right::AdmissionEdit);
        auto w = desk().load(chargedesk::admitted(), rights);
        search(w.get(), QString::number(serial));
        QTEST(!child<QLineEdit>(w.get(), "txtRate")->isReadOnly(), "open");
    }

    // A discount typed above the rate becomes the rate when the box is left.
    void discountCutToTheRate() {
        auto w = desk().load(chargedesk::admitted());
        chargedesk::showTab(w.get(), "Charges");
        search(w.get(), "12");
        type(w.get(), "txtDisc", "80");
        QTest::keyClick(child<QLineEdit>(w.get(), "txtDisc"), Qt::Key_Return);
        QCOMPARE(child<QLineEdit>(w.get(), "txtDisc")->text(), QStringLiteral("50"));
        QCOMPARE(child<QLineEdit>(w.get(), "txtNet")->text(), QStringLiteral("0"));
    }

    void deleteCharge_data() {
        QTest::addColumn<bool>("sessionClosed");  // closed after the charge, the screen not reset
        QTest::addColumn<QString>("message");
        QTest::newRow("open session") << false << "";
        QTest::newRow("session closed since") << true << "Records of previous session cannot be deleted.";
    }
    void deleteCharge() {
        QFETCH(bool, sessionClosed);
        QFETCH(QString, message);
        const qint64 sno = chargedesk::admitted();
        const QString pr = chargedesk::prOf(sno);
        auto w = desk().load(sno);
        search(w.get(), "11");
        click(w.get(), "cmdAdd");
        QCOMPARE(charges(pr).size(), 1);
        if (sessionClosed) {
            conn().execute("update AccSessions set Act = 0 where SecID = 2");
            conn().execute("insert into AccSessions (SnID, SecID, Act) values (2, 2, 1)");
        }
        frame::GridView *list = chargesList(w.get());
        list->setRow(1);
        ws->ui.answers << ui::Answer::Yes;
        click(w.get(), "cmdDeleteCharge");
        if (!message.isEmpty()) {
            QCOMPARE(ws->ui.lastMessage(), message);
            QCOMPARE(ws->ui.messages.last().title, QStringLiteral("Delete"));
            QCOMPARE(charges(pr).size(), 1);
            return;
        }
        QCOMPARE(ws->ui.questions.last().text, QStringLiteral("Do you want to deletd the selected Charges from the  Patient Account?"));
        QCOMPARE(ws->ui.questions.last().defaultButton, ui::Answer::No);
        QCOMPARE(charges(pr).size(), 0);
        QCOMPARE(list->Rows(), 1);
    }

    // Delete takes out only the charge its user clicked (not the top one), stored at once; once
    // the list was filled again (a charge added, the stay loaded again) none is chosen: said so,
    // nothing asked, every charge stays stored.
    void deleteTakesOnlyTheChosenCharge_data() {
        QTest::addColumn<QString>("since");  // after the click: "", "add", "load"
        QTest::newRow("clicked") << "";
        QTest::newRow("a charge added since") << "add";
        QTest::newRow("the stay loaded again since") << "load";
    }
    void deleteTakesOnlyTheChosenCharge() {
        QFETCH(QString, since);
        const qint64 sno = chargedesk::admitted();
        const QString pr = chargedesk::prOf(sno);
        auto w = desk().load(sno);
        chargedesk::showTab(w.get(), "Charges");
        for (const QString code : {"11", "12"}) {
            search(w.get(), code);
            click(w.get(), "cmdAdd");
        }
        frame::GridView *list = chargesList(w.get());
        QCOMPARE(list->Rows(), 3);
        const QString clicked = list->TextMatrix(2, 1);
        testsupport::clickRow(list, 2);
        if (since == "add") {
            search(w.get(), "13");
            click(w.get(), "cmdAdd");
        }
        if (since == "load") w->LoadRecord(QVariantList{sno});
        QStringList left = charges(pr);
        const qsizetype asked = ws->ui.questions.size(), said = ws->ui.messages.size();
        click(w.get(), "cmdDeleteCharge");
        testsupport::checkDeleteTold(ws->ui, asked, said, since.isEmpty());
        if (since.isEmpty()) QCOMPARE(left.removeIf([&](const QString &row) { return row.section(u':', 0, 0) == clicked; }), 1);
        QCOMPARE(charges(pr), left);
        QCOMPARE(list->Rows() - 1, left.size());
    }

    // Discharged and settled at another desk while this one still shows the stay: its charges
    // stand as the settlement posted them, and the delete says why.
    void aSettledAdmissionsChargeStays() {
        const qint64 sno = chargedesk::admitted();
        const QString pr = chargedesk::prOf(sno);
        auto w = desk().load(sno);
        search(w.get(), "11");
        click(w.get(), "cmdAdd");
        QCOMPARE(charges(pr).size(), 1);
        conn().execute("update PHistory set admitted = 2, Discharged = 1, DischargeDate = ? where PRNO = ?", {chargedesk::Today, pr});
        chargesList(w.get())->setRow(1);
        ws->ui.answers << ui::Answer::Yes;
        click(w.get(), "cmdDeleteCharge");
        QCOMPARE(ws->ui.lastMessage(), reception::SettledChargeRemovalText);
        QCOMPARE(charges(pr).size(), 1);
    }

    // A charge typed while another desk discharged and settled the stay: Add is refused with the
    // reason, nothing is written, the settled account keeps its balance, and the list shows the
    // charges as stored.
    void aChargeAddedAfterTheDischarge() {
        const qint64 sno = chargedesk::admitted();
        const QString pr = chargedesk::prOf(sno);
        auto w = desk().load(sno);
        chargedesk::showTab(w.get(), "Charges");
        search(w.get(), "11");
        QCOMPARE(child<QLineEdit>(w.get(), "txtName")->text(), QStringLiteral("Dressing"));
        QVERIFY(chargedesk::dischargedElsewhere(sno));
        const QStringList stored = chargedesk::closedAdmission(pr);
        const db::Money balance = inpatient::PatientAccountStore().balance(pr);
        ws->ui.answers << ui::Answer::Yes;
        click(w.get(), "cmdAdd");
        QVERIFY(!ws->ui.questions.isEmpty());
        QCOMPARE(ws->ui.questions.last().text, QStringLiteral("Do you want to save the expense?"));
        QCOMPARE(ws->ui.lastMessage(), reception::SettledChargeText);
        QCOMPARE(chargedesk::closedAdmission(pr), stored);
        QCOMPARE(inpatient::PatientAccountStore().balance(pr), balance);
        QCOMPARE(count("select count(*) from PAccount where PRNO = ? and CODE = '11'", {pr}), 0);
        QCOMPARE(chargesList(w.get())->Rows(), 1);  // the heading: no charge is stored
        // The whole screen shows the admission as the discharge left it, not only the tab.
        QCOMPARE(child<QLabel>(w.get(), "lblStatus")->text(), QStringLiteral("Discharged"));
    }

    // A charge of older data carries no line token: deleting it removes its own row, by the row's
    // number, and nothing else of the stay: not another charge without a token, not the receipt
    // or the room charge beside it.
    void anOlderChargeWithoutTokenGoesAlone_data() {
        QTest::addColumn<QString>("token");  // as SQL
        QTest::newRow("no token") << "NULL";
        QTest::newRow("an empty token") << "''";
    }
    void anOlderChargeWithoutTokenGoesAlone() {
        QFETCH(QString, token);
        const qint64 sno = chargedesk::admitted();
        const QString pr = chargedesk::prOf(sno);
        const QString older = QStringLiteral("insert into PAccount (PRNO, LOC, ActNo, RefNO, CODE, Details, Amount, Disc, AmountIn, AmtRec, SnID, dat, "
                                             "TmpRNDT) values (?, 6, ?, 107, ?, ?, ?, 0, ?, ?, 1, ?, %1)")
                                  .arg(token);
        for (const QVariantList &row : {QVariantList{119, "11", "Old dressing", 200, 200, 0}, QVariantList{119, "12", "Old injection", 50, 50, 0},
                                        QVariantList{107, "0", "Received", 0, 0, 500}, QVariantList{134, "0", "Room charges", 1500, 1500, 0}})
            conn().execute(older, QVariantList{pr} + row + QVariantList{chargedesk::Today});
        const auto rows = [&pr] { return chargedesk::ledgerText("select SNO, Details from PAccount where PRNO = ? order by SNO", {pr}); };
        QStringList kept = rows();
        kept.removeIf([](const QString &row) { return row.endsWith(":Old dressing"); });
        auto w = desk().load(sno);
        frame::GridView *list = chargesList(w.get());
        for (int row = 1; row < list->Rows(); ++row)
            if (list->TextMatrix(row, 1) == "Old dressing") list->setRow(row);
        ws->ui.answers << ui::Answer::Yes;
        click(w.get(), "cmdDeleteCharge");
        QCOMPARE(rows(), kept);
        QCOMPARE(list->Rows() - 1, 1);
        QCOMPARE(list->TextMatrix(1, 1), QStringLiteral("Old injection"));
    }
};

QTEST_MAIN(TestAdmissionCharges)
#include "tst_admissioncharges.moc"
