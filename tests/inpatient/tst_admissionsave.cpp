// The admission's save and delete as two desks meet them: PR numbers and beds taken in the
// save, nothing left behind by a refused save, and what a delete removes.
#include <QTest>

#include <optional>

#include "frame/data/recordread.h"
#include "inpatient/admissioncharges.h"
#include "inpatient/admissionsave.h"
#include "platform/db/connection.h"
#include "reception/chargesave.h"
#include "reception/generalcharges.h"
#include "support/deskrace.h"
#include "support/savecontext.h"
#include "support/testdb.h"
#include "wardfixtures.h"

namespace {

using wardfixtures::conn;
using wardfixtures::count;

using wardfixtures::Today;
frame::SaveContext ctx(const char *desk) { return testsupport::saveContext(3, desk, QDateTime(Today, QTime(11, 0))); }

using Outcome = frame::SaveOutcome<inpatient::SavedAdmission>;

// Desk 1 saves and holds its transaction open; desk 2 saves on its own connection meanwhile;
// desk 1 commits once desk 2 is seen waiting. Gives both outcomes.
std::pair<Outcome, Outcome> twoDesks(const inpatient::AdmissionSave &first, const inpatient::AdmissionSave &second, bool *raced) {
    Outcome a, b;
    *raced = testsupport::raceTwoDesks([&] { a = inpatient::saveAdmission(first, ctx("DESK-A"), conn()); },
                                       [&](db::Connection &c) { b = inpatient::saveAdmission(second, ctx("DESK-B"), c); });
    return {a, b};
}

// A charge of the stay as its "Charges" tab saves it: "Dressing" of the general list.
reception::ChargeDocument dressing(const QString &prNo) {
    reception::ChargeDocument d = reception::chargeDocument(reception::ChargeDesk::Admission, reception::ChargeKind::General, prNo, {}, 1);
    d.lines << inpatient::stayChargeLine({11, 119, "OPD Charges", "Dressing", db::Money::fromUnits(200), true}, db::Money::fromUnits(200), {});
    return d;
}

}  // namespace

class TestAdmissionSave : public QObject {
    Q_OBJECT

private slots:
    void init() {
        testdb::fresh();
        wardfixtures::seedWards();
    }

    void twoDesksSavingAtOnceGetTwoNumbers() {
        bool raced = false;
        const auto [a, b] = twoDesks(wardfixtures::newAdmission("Amina", Today, wardfixtures::bed(1, 1, 1, 1500)),
                                     wardfixtures::newAdmission("Bilal", Today, wardfixtures::bed(1, 1, 2, 1500)), &raced);
        QVERIFY(raced);
        QVERIFY(a.saved() && b.saved());
        QCOMPARE(a.saved()->prNo, QString("202403-00001"));
        QCOMPARE(b.saved()->prNo, QString("202403-00002"));
        QCOMPARE(count("select count(*) from PHistory where Mont = 'Mar-2024' and MSNO in (1, 2) and admitted = 1"), 2);
        // Every row of each admission is under its own number, none under a stand-in.
        for (const QString &prNo : {a.saved()->prNo, b.saved()->prNo}) {
            QCOMPARE(count("select count(*) from Admissions where PRNO = ?", {prNo}), 1);
            QCOMPARE(count("select count(*) from PAccount where PRNO = ? and LOC = 5", {prNo}), 1);
        }
        QCOMPARE(count("select count(*) from PAccount where PRNO not like '2024%'"), 0);
    }

    // An admission dated in another month than today takes its whole number from its own month.
    void theNumberComesFromTheAdmissionDate() {
        conn().execute("insert into PHistory (Mont, MSNO, PRNO, admitted) values ('Feb-2024', 7, '202402-00007', 0)");
        const auto a = inpatient::saveAdmission(wardfixtures::newAdmission("Amina", QDate(2024, 2, 28), wardfixtures::bed(1, 1, 1, 1500)),
                                                ctx("DESK-A"), conn());
        QVERIFY(a.saved());
        QCOMPARE(a.saved()->prNo, QString("202402-00008"));
        QCOMPARE(count("select count(*) from PHistory where PRNO = '202402-00008' and Mont = 'Feb-2024' and MSNO = 8"), 1);
        QCOMPARE(count("select count(*) from Admissions where PRNO = '202402-00008' and FDate = ?", {QDate(2024, 2, 28)}), 1);
    }

    // One bed, two desks: the first keeps it; the second is told and keeps nothing of its save.
    void oneBedGoesToOneDesk() {
        bool raced = false;
        const auto [a, b] = twoDesks(wardfixtures::newAdmission("Amina", Today, wardfixtures::bed(1, 1, 3, 1500)),
                                     wardfixtures::newAdmission("Bilal", Today, wardfixtures::bed(1, 1, 3, 1500)), &raced);
        QVERIFY(raced);
        QVERIFY(a.saved());
        QVERIFY(b.refusal());
        QCOMPARE(b.refusal()->text, inpatient::BedTakenText);
        QCOMPARE(conn().scalar("select PID from Beds where BedID = 3").toLongLong(), a.saved()->pid);
        QCOMPARE(count("select count(*) from Patients"), 1);
        QCOMPARE(count("select count(*) from PHistory"), 1);
        QCOMPARE(count("select count(*) from Admissions"), 1);
        QCOMPARE(count("select count(*) from PAccount"), 1);
    }

    void deleteRefusals_data() {
        QTest::addColumn<int>("opdEmergency");
        QTest::addColumn<int>("admitted");
        QTest::addColumn<bool>("withJournal");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("made on this desk") << 0 << 1 << false << "OPD patient cannot be deleted in this section." << "OPD Patient";
        QTest::newRow("discharged") << 1 << 2 << false << "Already Discharged. Cannot edit." << "Discharged";
        QTest::newRow("with journal lines") << 1 << 1 << true << inpatient::PrNumberWithLedgerText << "Delete";
    }
    void deleteRefusals() {
        QFETCH(int, opdEmergency);
        QFETCH(int, admitted);
        QFETCH(bool, withJournal);
        QFETCH(QString, text);
        QFETCH(QString, title);
        const auto a = *inpatient::saveAdmission(wardfixtures::newAdmission("Amina", Today, wardfixtures::bed(1, 1, 1, 1500)), ctx("DESK-A"), conn()).saved();
        conn().execute("update PHistory set OPDEmerg = ?, admitted = ? where SNO = ?", {opdEmergency, admitted, a.sno});
        if (withJournal)
            conn().execute("insert into AccTransactions (AccTID, LOC, PRNo, RNDT, DR) values (107, 6, ?, 'R1', 500)", {a.prNo});
        const std::optional<frame::Refusal> refused = inpatient::deleteAdmission(a.sno, conn());
        QVERIFY(refused);
        QCOMPARE(refused->text, text);
        QCOMPARE(refused->title, title);
        QCOMPARE(count("select count(*) from PHistory"), 1);
        QCOMPARE(count("select count(*) from Admissions"), 1);
    }

    // A discharged admission's Save writes its patient row only, as the screen read it: not over
    // another desk's change of the patient, nor for a visit another desk deleted.
    void aDischargedAdmissionsPatientRow_data() {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QString>("refusal");  // {pr}, {pid}; empty: written
        QTest::newRow("untouched") << QString() << QString();
        QTest::newRow("the patient renamed") << "update Patients set PName = 'Amina Khan' where PID = ?"
                                             << frame::changedRecordText("Patient {pid}", {"Name"});
        QTest::newRow("the visit deleted") << "delete from PHistory where PID = ?" << frame::goneRecordText("Visit {pr}");
    }
    void aDischargedAdmissionsPatientRow() {
        QFETCH(QString, meanwhile);
        QFETCH(QString, refusal);
        const auto a = *inpatient::saveAdmission(wardfixtures::newAdmission("Amina", Today, wardfixtures::bed(1, 1, 1, 1500)), ctx("DESK-A"), conn()).saved();
        conn().execute("update PHistory set admitted = 2 where SNO = ?", {a.sno});
        inpatient::AdmissionSave save = wardfixtures::newAdmission("Amina", Today, wardfixtures::bed(1, 1, 1, 1500));
        save.sno = a.sno;
        save.pid = a.pid;
        save.prNo = a.prNo;
        save.read = inpatient::readAdmission(a.sno, conn());
        save.details.patient.contact = QStringLiteral("0300-1234567");
        if (!meanwhile.isEmpty()) wardfixtures::atAnotherDesk(meanwhile, {a.pid});
        const std::optional<frame::Refusal> refused = inpatient::savePatientOnly(save, conn());
        QCOMPARE(refused ? refused->text : QString(), QString(refusal).replace("{pr}", a.prNo).replace("{pid}", QString::number(a.pid)));
        QCOMPARE(count("select count(*) from Patients where PContactNo = '0300-1234567'"), refusal.isEmpty() ? 1 : 0);
    }

    // A charge saved on the stay while another desk deletes the admission: the delete takes the
    // visit's lock before it reads, so it either waits for the charge and removes it with the
    // visit, or goes first and the charge is refused. No ledger row is left without its visit.
    void aChargeSavedWhileTheAdmissionIsDeleted_data() {
        QTest::addColumn<bool>("chargeFirst");
        QTest::newRow("the charge first, the delete waits") << true;
        QTest::newRow("the delete first, the charge waits") << false;
    }
    void aChargeSavedWhileTheAdmissionIsDeleted() {
        QFETCH(bool, chargeFirst);
        conn().execute("insert into GenExpenses (AccTID, SNO, ExpName, Amount, EDT) values (119, 11, 'Dressing', 200, 1)");
        const auto a = *inpatient::saveAdmission(wardfixtures::newAdmission("Amina", Today, wardfixtures::bed(1, 1, 1, 1500)), ctx("DESK-A"), conn()).saved();
        conn().execute("update PHistory set OPDEmerg = 1 where SNO = ?", {a.sno});
        std::optional<frame::Refusal> deleteRefused;
        frame::SaveOutcome<reception::SavedCharges> charged;
        const auto charge = [&](db::Connection &c) { charged = reception::saveCharges(dressing(a.prNo), ctx("DESK-A"), c); };
        const auto remove = [&](db::Connection &c) { deleteRefused = inpatient::deleteAdmission(a.sno, c); };
        const bool blocked = chargeFirst ? testsupport::raceTwoDesks([&] { charge(conn()); }, remove)
                                         : testsupport::raceTwoDesks([&] { remove(conn()); }, charge);
        QVERIFY2(blocked, "the second desk never waited for the first");
        QVERIFY(!deleteRefused);
        QCOMPARE(charged.isSaved(), chargeFirst);
        if (!chargeFirst) QCOMPARE(charged.refusal()->text, frame::goneRecordText("Visit " + a.prNo));
        QCOMPARE(count("select count(*) from PHistory"), 0);
        QCOMPARE(count("select count(*) from PAccount"), 0);
        QCOMPARE(count("select count(*) from Admissions"), 0);
    }

    // The visit goes with its stays and ledger rows and frees the bed; the patient goes only
    // with his last visit.
    void aDeleteRemovesTheVisitAndFreesTheBed_data() {
        QTest::addColumn<bool>("otherVisit");
        QTest::newRow("his only visit") << false;
        QTest::newRow("another visit of his remains") << true;
    }
    void aDeleteRemovesTheVisitAndFreesTheBed() {
        QFETCH(bool, otherVisit);
        auto s = wardfixtures::newAdmission("Amina", Today, wardfixtures::bed(1, 1, 1, 1500));
        s.details.treatment = {1, "Appendectomy", db::Money::fromUnits(25000)};
        const auto a = *inpatient::saveAdmission(s, ctx("DESK-A"), conn()).saved();
        conn().execute("update PHistory set OPDEmerg = 1 where SNO = ?", {a.sno});
        if (otherVisit) conn().execute("insert into PHistory (Mont, MSNO, PRNO, PID, admitted) values ('Feb-2024', 1, '202402-00001', ?, 0)", {a.pid});
        QVERIFY(!inpatient::deleteAdmission(a.sno, conn()));
        QCOMPARE(count("select count(*) from PHistory where SNO = ?", {a.sno}), 0);
        QCOMPARE(count("select count(*) from Admissions where PRNO = ?", {a.prNo}), 0);
        QCOMPARE(count("select count(*) from PAccount where PRNO = ?", {a.prNo}), 0);
        QCOMPARE(count("select PID from Beds where BedID = 1"), 0);
        QCOMPARE(count("select count(*) from Patients where PID = ?", {a.pid}), otherVisit ? 1 : 0);
    }
};

QTEST_MAIN(TestAdmissionSave)
#include "tst_admissionsave.moc"
