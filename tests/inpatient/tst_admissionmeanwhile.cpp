// The admission desk when another desk changed, discharged or deleted what it shows, or deleted
// a record a new admission names: its Save, "Change Room" and the open stay's discount are
// refused with the reason, nothing is written, and the screen shows the admission as stored (or
// clears it, when it is gone).
#include <QTest>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "frame/data/namedrecords.h"
#include "frame/data/recordread.h"
#include "frame/widgets/fillcontrols.h"
#include "inpatient/admissionsave.h"
#include "inpatient/staystore.h"
#include "inpatient/screens/frmPatAdmission.h"
#include "support/pickentry.h"
#include "support/screen.h"
#include "support/workstation.h"
#include "chargedesk.h"

using chargedesk::conn;
using chargedesk::count;
using chargedesk::value;
using testsupport::child;
using testsupport::click;
using testsupport::pickCode;
using testsupport::type;
using wardfixtures::atAnotherDesk;

namespace {

QString status(QWidget *w) { return child<QLabel>(w, "lblStatus")->text(); }

// "ward type|room|bed" as the admission tab's lists show the bed.
QString bedShown(QWidget *w) {
    QStringList names;
    for (const char *list : {"Combo8", "Combo9", "Combo10"}) names << frame::entryName(child<QComboBox>(w, list)->currentText());
    return names.join(u'|');
}

void chooseBed(QWidget *w, int ward, int room, int bed) {
    pickCode(w, "Combo8", ward);
    pickCode(w, "Combo9", room);
    pickCode(w, "Combo10", bed);
}

// Every row an admission's save writes, as comparable text: the patient, the visit, and what
// the discharge and its settlement closed.
QStringList admissionRows(const QString &prNo) {
    QStringList rows = chargedesk::ledgerText("select p.PID, p.PName, h.EID, h.DepID, h.PWeight, p.PContactNo from Patients p "
                                              "inner join PHistory h on h.PID = p.PID where h.PRNO = ?",
                                              {prNo});
    return rows << chargedesk::closedAdmission(prNo);
}

}  // namespace

class TestAdmissionMeanwhile : public QObject, chargedesk::DeskFixture {
    Q_OBJECT

private slots:
    void init() { openDesk(); }
    void cleanup() { ws.reset(); }

    // The admission loaded, its weight typed; another desk meanwhile changes, moves, discharges
    // or deletes it; Save.
    void aSaveAfterAnotherDesk_data() {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QString>("message");  // {pr}: the PR number, {pid}: the patient number
        QTest::addColumn<QString>("status");   // shown afterwards
        QTest::addColumn<QString>("name");
        QTest::newRow("consultant changed")
            << "update PHistory set EID = 2, DepID = 2 where PRNO = ?"
            << frame::changedRecordText("Admission {pr}", {"Consultant", "Department"}) << "Admitted" << "Amina Bibi";
        QTest::newRow("patient renamed") << "update Patients set PName = 'Amina Khan' where PID = (select PID from PHistory where PRNO = ?)"
                                         << frame::changedRecordText("Patient {pid}", {"Name"}) << "Admitted" << "Amina Khan";
        QTest::newRow("moved to another bed") << "change room" << frame::changedRecordText("The bed of admission {pr}", {}) << "Admitted"
                                              << "Amina Bibi";
        QTest::newRow("discharged and settled") << "discharge" << inpatient::DischargedText << "Discharged" << "Amina Bibi";
        QTest::newRow("deleted") << "delete" << frame::goneRecordText("Visit {pr}") << "Not Admitted" << "";
    }
    void aSaveAfterAnotherDesk() {
        QFETCH(QString, meanwhile);
        QFETCH(QString, message);
        const qint64 sno = chargedesk::admitted();
        const QString pr = chargedesk::prOf(sno);
        const qint64 pid = value("select PID from PHistory where SNO = ?", {sno}).toLongLong();
        conn().execute("update PHistory set OPDEmerg = 1 where SNO = ?", {sno});  // a visit the admission desk may delete
        auto w = desk().load(sno);
        type(w.get(), "Text5", "61 kg");
        db::Connection other(QStringLiteral("DESK-C"));
        testdb::open(other);
        if (meanwhile == "discharge") QVERIFY(chargedesk::dischargedElsewhere(sno));
        else if (meanwhile == "change room")
            QVERIFY(inpatient::StayStore(other).changeRoom(pr, pid, wardfixtures::bed(2, 1, 4, 4000), {chargedesk::Today, 1, "DESK-C", 3}).saved());
        else if (meanwhile == "delete") QVERIFY(!inpatient::deleteAdmission(sno, other));
        else other.execute(meanwhile, {pr});
        const QStringList stored = admissionRows(pr);
        click(w.get(), "cmdSave");
        QCOMPARE(ws->ui.lastMessage(), QString(message).replace("{pr}", pr).replace("{pid}", QString::number(pid)));
        QCOMPARE(admissionRows(pr), stored);
        QCOMPARE(count("select count(*) from PHistory where PWeight = '61 kg'"), 0);
        QTEST(status(w.get()), "status");
        QTEST(child<QLineEdit>(w.get(), "Text3")->text(), "name");
        QVERIFY(child<QLineEdit>(w.get(), "Text5")->text() != QStringLiteral("61 kg"));
        // Shown as stored, the admission saves again as typed.
        if (status(w.get()) != QStringLiteral("Admitted")) return;
        type(w.get(), "Text5", "61 kg");
        click(w.get(), "cmdSave");
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("Record Saved."));
        QCOMPARE(count("select count(*) from PHistory where PWeight = '61 kg' and PRNO = ?", {pr}), 1);
    }

    // A new admission names a consultant, department and package that another desk deletes
    // before it is saved: refused naming it, nothing written, the lists read again without it.
    void aNewAdmissionNamingADeletedRecord_data() {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QString>("named");
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("code");
        QTest::newRow("consultant") << "delete from Staff where EID = 1" << "Consultant 1 Dr Rahim" << "Combo5" << 1;
        QTest::newRow("department") << "delete from Departments where DepID = 1" << "Department 1 Medicine" << "Combo4" << 1;
        QTest::newRow("package") << "delete from GenExpenses where SNO = 2" << "Treatment package 2 Normal Delivery" << "Combo6" << 2;
    }
    void aNewAdmissionNamingADeletedRecord() {
        QFETCH(QString, meanwhile);
        QFETCH(QString, named);
        QFETCH(QString, list);
        QFETCH(int, code);
        auto w = desk().open();
        type(w.get(), "Text3", "Zainab");
        pickCode(w.get(), "Combo4", 1);
        pickCode(w.get(), "Combo5", 1);
        chooseBed(w.get(), 1, 1, 2);
        pickCode(w.get(), "Combo6", 2);
        atAnotherDesk(meanwhile);
        click(w.get(), "cmdSave");
        QCOMPARE(ws->ui.lastMessage(), frame::deletedRecordText(named));
        QCOMPARE(count("select count(*) from PHistory"), 0);
        QCOMPARE(count("select count(*) from Patients"), 0);
        QCOMPARE(count("select count(*) from Beds where PID <> 0"), 0);
        QCOMPARE(count("select count(*) from PAccount"), 0);
        auto *combo = child<QComboBox>(w.get(), list);
        QCOMPARE(w->focusWidget(), combo);
        QCOMPARE(combo->currentIndex(), -1);
        for (int i = 0; i < combo->count(); ++i) QVERIFY(frame::ComboCode(combo->itemText(i)) != code);
    }

    // "Change Room" and the open stay's discount, offered while the patient lay in his bed,
    // after another desk discharged and settled him: refused, nothing written, no new stay, and
    // the admission shown as discharged.
    void aBedEditAfterTheDischarge_data() {
        QTest::addColumn<QString>("edit");
        QTest::newRow("Change Room") << "change room";
        QTest::newRow("the open stay's discount") << "discount";
    }
    void aBedEditAfterTheDischarge() {
        QFETCH(QString, edit);
        const qint64 sno = chargedesk::admitted();
        const QString pr = chargedesk::prOf(sno);
        auto w = desk().load(sno);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        if (edit == "change room") {
            chooseBed(w.get(), 2, 2, 5);
            QVERIFY(child<QPushButton>(w.get(), "cmdChangeRoom")->isEnabled());
        }
        QVERIFY(chargedesk::dischargedElsewhere(sno));
        const QStringList stored = chargedesk::closedAdmission(pr);
        if (edit == "change room") {
            click(w.get(), "cmdChangeRoom");
        } else {
            QLineEdit *discount = child<QLineEdit>(w.get(), "Text22");
            discount->setFocus();
            discount->selectAll();
            QTest::keyClicks(discount, "100");
            QTest::keyClick(discount, Qt::Key_Return);
        }
        QCOMPARE(ws->ui.lastMessage(), inpatient::DischargedText);
        QCOMPARE(chargedesk::closedAdmission(pr), stored);
        QCOMPARE(count("select count(*) from Admissions where PRNO = ?", {pr}), 1);
        QCOMPARE(status(w.get()), QStringLiteral("Discharged"));
        QVERIFY(!child<QPushButton>(w.get(), "cmdChangeRoom")->isEnabled());
        // The bed shown is the one the discharge closed, not the one picked for the move.
        QCOMPARE(bedShown(w.get()), QStringLiteral("General Ward|Ward A|A-1"));
    }
};

QTEST_MAIN(TestAdmissionMeanwhile)
#include "tst_admissionmeanwhile.moc"
