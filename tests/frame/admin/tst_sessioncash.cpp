// A desk's cash as the Sessions screen counts it, from the documents the desks really save: the
// reception's charges, the pharmacy counter's sales and returns for cash and on a Sehat Card, the
// admission desk's receipts and final settlements. "Cash:" is what the drawer holds (cash taken
// less cash paid back), and the closing hands over and stores exactly that.
#include <QTest>

#include <QLineEdit>
#include <QPushButton>

#include "frame/admin/frmSession.h"
#include "frame/ledger/accountids.h"
#include "frame/shell/frmMD.h"
#include "inpatient/finalsettlement.h"
#include "inpatient/patientaccountstore.h"
#include "reception/chargesave.h"
#include "sales/saleinvoice.h"
#include "sales/salereturn.h"
#include "support/salefixtures.h"
#include "support/savecontext.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/users.h"
#include "support/workstation.h"
#include "inpatient/wardfixtures.h"

using db::Money;
using frame::Right;
using testsupport::child;
using testsupport::click;
using testsupport::type;

namespace {

// Saves a list of desk documents into a fresh database, opens the Sessions screen, and compares
// the cash shown for the reception and the admission desk with figures worked out by hand. Each
// row names its documents in words, and save() turns each name into a real save through the
// charge, sale, return, receipt or settlement code. The screen is opened only after the last
// document is saved. A desk with cash is then closed through the screen, and the stored session is
// read back from AccSessions.
const QList<Right> Supervisor{Right::SessionsView, Right::SessionsNew, Right::SessionsReport};
// Two visits keep the payment kinds apart: init() opens this one as an out-patient's and the next
// as a Sehat Card one, and saleOf() picks between them.
const QString OutPatientPr = QStringLiteral("202402-00001");
const QString CardPr = QStringLiteral("202402-00002");

db::Connection &conn() { return db::mainConnection(); }
frame::SaveContext context() { return testsupport::saveContext(7, "DESK-A", QDateTime(wardfixtures::Today, QTime(11, 0)), 3); }

// A reception charge of one line for cash on the out-patient's visit.
void receptionCharge(reception::ChargeKind kind, const QString &token, int price) {
    reception::ChargeDocument d = reception::chargeDocument(reception::ChargeDesk::Reception, kind);
    d.prNo = OutPatientPr;
    // Only a laboratory charge carries a lab number; a general charge leaves it at 0.
    d.labNo = kind == reception::ChargeKind::Laboratory ? 5 : 0;
    d.consultant = 1;
    reception::ChargeLine l;
    l.token = token;
    l.account = frame::MedicalServicesAccount;
    l.details = l.code = token;
    l.narration = QStringLiteral("Cash Debit to ") + token;
    l.price = Money::fromUnits(price);
    l.serial = l.refNo = 1;
    d.lines = {l};
    // QVERIFY in a helper returns from the helper alone, so the test has to ask afterwards whether
    // it failed.
    QVERIFY(reception::saveCharges(d, context(), conn()).isSaved());
}

// Builds the same document for a sale and for a return; only the function it is passed to differs.
// The flag switches patient, visit, item and batch together, so a card document never touches the
// cash item's stock.
sales::SaleDocument saleOf(bool card, int packs) {
    sales::SaleDocument d;
    // The patient's id is looked up by visit number, as the constants above hold visit numbers
    // only.
    d.pid = conn().scalar("select PID from PHistory where PRNO = ?", {card ? CardPr : OutPatientPr}).toLongLong();
    d.prNo = card ? CardPr : OutPatientPr;
    d.lines = {card ? saletest::line("S1", "K1", packs, 0) : saletest::line("A1", "B1", packs, 0)};
    return d;
}

void sell(bool card, int packs) { QVERIFY(sales::SaveSaleInvoice(saleOf(card, packs), context(), conn()).isSaved()); }
void giveBack(bool card, int packs) { QVERIFY(sales::SaveSaleReturn(saleOf(card, packs), context(), conn()).isSaved()); }

// A General admission in a bed of 1500 a day since this morning: its receipt, then its settlement.
void admissionReceipt(int received, int bed) {
    // The bed number comes from the caller: 1 here, 2 and 3 for the settlements, so the row that
    // saves all three gives each patient a bed of their own.
    const QString pr = wardfixtures::admitted(QStringLiteral("Hamid"), wardfixtures::Today, wardfixtures::bed(1, 1, bed, 1500)).prNo;
    QVERIFY(inpatient::PatientAccountStore().saveReceipt({pr, {}, Money::fromUnits(received), {}, 1, {}}, context()).isSaved());
}
// Nothing here states what the settlement takes or pays back; it follows from the receipt against
// one day at 1500. A receipt of 1000 leaves 500 to collect, one of 2500 leaves 1000 to give back,
// and both end with 1500 in the drawer.
void settled(int received, int bed) {
    const QString pr = wardfixtures::admitted(QStringLiteral("Sara"), wardfixtures::Today, wardfixtures::bed(1, 1, bed, 1500)).prNo;
    const auto receipt = inpatient::PatientAccountStore().saveReceipt({pr, {}, Money::fromUnits(received), {}, 1, {}}, context());
    // Must come before saved() is dereferenced below, since the settlement needs the token of a
    // receipt that was really stored.
    QVERIFY(receipt.isSaved());
    QVERIFY(inpatient::PostFinalSettlement({pr, inpatient::AdmissionType::General, 1, receipt.saved()->token}, context(), conn()).isSaved());
}

// The names are the texts used in the data rows and must match them exactly. The amounts in a name
// are for the reader; what is saved is set by the arguments, such as three packs for "cash sale
// 300".
void save(const QString &document) {
    if (document == "lab test 400") receptionCharge(reception::ChargeKind::Laboratory, "LAB-TEST", 400);
    else if (document == "other charge 150") receptionCharge(reception::ChargeKind::General, "OTHER", 150);
    else if (document == "cash sale 300") sell(false, 3);
    else if (document == "cash return 100") giveBack(false, 1);
    else if (document == "Sehat Card sale") sell(true, 2);
    else if (document == "Sehat Card return") giveBack(true, 1);
    else if (document == "admission receipt 1000") admissionReceipt(1000, 1);
    else if (document == "receipt 1000, settled 500") settled(1000, 2);
    else if (document == "receipt 2500, paid back 1000") settled(2500, 3);
    else QFAIL(qPrintable("no such document: " + document));
}

// Reads a desk's first session, which is the one the test closes because every row starts on a
// fresh database. Desk 1 is the reception and 2 the admission desk.
QString storedCash(int desk) {
    return Money::fromVariant(conn().scalar("select Cash from AccSessions where SecID = ? and SnID = 1", {desk})).toString(0);
}

}  // namespace

class TestSessionCash : public QObject {
    Q_OBJECT

    std::optional<testsupport::Workstation> m_ws;

    // Goes in by the menu entry, as a user would. The window must exist before the rights are
    // applied and the entry triggered. The result is null if no such screen opened, so the caller
    // checks it.
    frame::frmSession *open() {
        m_ws->openMainWindow();
        testsupport::seedUser(1, QStringLiteral("amina"), Supervisor);
        m_ws->actAs(1, Supervisor);
        m_ws->main()->entry(QStringLiteral("mnuITSec"))->trigger();
        return qobject_cast<frame::frmSession *>(m_ws->main()->childScreen(QStringLiteral("frmSession")));
    }

    // Closes a desk's session through its frame with `counted` as the cash received.
    void close(frame::frmSession *screen, bool reception, const QString &counted) {
        // The two desks have parallel sets of fields on one screen, and the flag chooses the set;
        // the spelling of each name, capitals included, is what the lookup is given.
        type(screen, reception ? "Txt6" : "txt66", "Bilal");
        type(screen, reception ? "Txt7" : "txt77", "Sana");
        type(screen, reception ? "txt9" : "txt99", counted);
        // The answer is queued before the click, so it is already waiting when the closing asks
        // for confirmation.
        m_ws->ui.answers << ui::Answer::Yes;
        click(screen, reception ? "WB1" : "WB11");
    }

private slots:
    void init() {
        // Runs before every data row, so no row sees another's cash. The database comes first
        // because the sign-in, wards, visits and stock below are all written to it.
        testdb::fresh();
        m_ws.emplace(QStringLiteral("DESK-A"));
        saletest::signInAtCounter();
        wardfixtures::seedWards();
        saletest::visit(saletest::patient("Amina"), OutPatientPr, saletest::OutPatient);
        saletest::visit(saletest::patient("Bilal"), CardPr, saletest::SehatCard);
        saletest::counterItem("A1", "Alpha", 10);
        saletest::counterBatch("A1", "B1", 5, 0);
        saletest::counterItem("S1", "W100", 10, 2);
        saletest::counterBatch("S1", "K1", 5, 0);
    }
    void cleanup() { m_ws.reset(); }

    // The expected figures are texts, compared as the screen shows them. A "0" also means that the
    // desk is not closed in that row.
    void cashIsWhatTheDeskTook_data() {
        QTest::addColumn<QStringList>("documents");
        QTest::addColumn<QString>("reception");
        QTest::addColumn<QString>("admission");
        QTest::newRow("cash charges") << QStringList{"lab test 400", "other charge 150"} << "550" << "0";
        QTest::newRow("cash sale less its return") << QStringList{"cash sale 300", "cash return 100"} << "200" << "0";
        QTest::newRow("a Sehat Card sale and return take no cash") << QStringList{"Sehat Card sale", "Sehat Card return"} << "0" << "0";
        QTest::newRow("a test for cash beside a Sehat Card sale") << QStringList{"lab test 400", "Sehat Card sale"} << "400" << "0";
        QTest::newRow("admission receipt") << QStringList{"admission receipt 1000"} << "0" << "1000";
        QTest::newRow("settlement of a balance") << QStringList{"receipt 1000, settled 500"} << "0" << "1500";
        QTest::newRow("settlement paying back an advance") << QStringList{"receipt 2500, paid back 1000"} << "0" << "1500";
        // Reception: 400 + 300 - 100 = 600, the card sale adding nothing. Admission: 1000 from the
        // receipt, 1000 + 500 from one settlement and 2500 - 1000 from the other, 4000 in all.
        QTest::newRow("a day at every desk")
            << QStringList{"lab test 400",           "Sehat Card sale",           "cash sale 300", "cash return 100",
                           "admission receipt 1000", "receipt 1000, settled 500", "receipt 2500, paid back 1000"}
            << "600" << "4000";
    }
    void cashIsWhatTheDeskTook() {
        QFETCH(QStringList, documents);
        QFETCH(QString, reception);
        QFETCH(QString, admission);
        for (const QString &d : documents) {
            save(d);
            // Stops at the first document that did not save; otherwise the totals would fail too
            // and hide the real cause.
            if (QTest::currentTestFailed()) return;
        }
        frame::frmSession *screen = open();
        QVERIFY(screen);
        QCOMPARE(child<QLineEdit>(screen, "Txt8")->text(), reception);
        QCOMPARE(child<QLineEdit>(screen, "txt88")->text(), admission);
        // The closing takes the count of the drawer, and the session keeps that figure.
        if (reception != "0") {
            close(screen, true, reception);
            QVERIFY2(m_ws->ui.messages.isEmpty(), qPrintable(m_ws->ui.lastMessage()));
            QCOMPARE(storedCash(1), reception);
        }
        // Uses the same screen after the reception may have been closed on it, so this also shows
        // that one closing leaves the other desk's cash alone. Messages are not cleared in
        // between, and the check covers both closings.
        if (admission != "0") {
            close(screen, false, admission);
            QVERIFY2(m_ws->ui.messages.isEmpty(), qPrintable(m_ws->ui.lastMessage()));
            QCOMPARE(storedCash(2), admission);
        }
    }
};

QTEST_MAIN(TestSessionCash)
#include "tst_sessioncash.moc"
