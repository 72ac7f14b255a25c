// The discharge as the desk does it on the "Admission" tab: the typed-back code, the discharge
// with its one transaction (visit, bed, stay, clearance levels, room charges, settlement), the
// dates it refuses, and what a later load of the discharged admission shows.
#include <QTest>

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "frame/data/tokens.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/titlesums.h"
#include "inpatient/finalsettlement.h"
#include "inpatient/patientaccountstore.h"
#include "inpatient/screens/dischargeframe.h"
#include "inpatient/staystore.h"
#include "platform/ui/clock.h"
#include "support/faults.h"
#include "support/postings.h"
#include "support/savecontext.h"
#include "support/testdb.h"
#include "chargedesk.h"

using chargedesk::conn;
using chargedesk::count;
using chargedesk::value;
using inpatient::AdmissionType;
using testsupport::child;
using testsupport::click;
using testsupport::type;

namespace {

inpatient::DischargeFrame *frameOf(QWidget *w) { return w->findChild<inpatient::DischargeFrame *>(); }
QString shownCode(QWidget *w) { return child<QLabel>(w, "DischargeCode")->text(); }
bool unlocked(QWidget *w) { return child<QPushButton>(w, "cmdDischarge")->isEnabled(); }

// The discharge codes drawn, in order, instead of random ones; other tokens stay unique.
void drawCodes(const QStringList &codes) {
    auto left = std::make_shared<QStringList>(codes);
    auto drawn = std::make_shared<qint64>(0);
    frame::setTokenDraw([left, drawn](int length) {
        if (length == 5 && !left->isEmpty()) return left->takeFirst();
        return QStringLiteral("X%1").arg(++*drawn, length - 1, 10, QChar(u'0'));
    });
}

// The PR number's stays and its room-charge rows, as comparable text.
QStringList staysOf(const QString &pr) {
    return chargedesk::ledgerText("select SNO, Dys, Rate, Disc, Net, TAmount, TDate from Admissions where PRNO = ? order by SNO", {pr});
}
QStringList roomChargesOf(const QString &pr) {
    return chargedesk::ledgerText("select Details, LOC, Amount, Disc, AmountIn, AmtRec from PAccount where PRNO = ? and LOC = 5 order by SNO", {pr});
}
QString isoDate(const QString &sql, const QVariantList &params) { return db::toDate(conn().scalar(sql, params)).toString(Qt::ISODate); }

}  // namespace

class TestDischarge : public QObject, chargedesk::DeskFixture {
    Q_OBJECT

    // Ticks "Discharge The Patient" and types the code shown back.
    void unlock(QWidget *w) {
        child<QCheckBox>(w, "Check1")->click();
        type(w, "Text25", shownCode(w));
        QVERIFY(unlocked(w));
    }
    void discharge(QWidget *w, const QDate &day, const QString &remarks = "Recovered") {
        unlock(w);
        child<QDateEdit>(w, "DT2")->setDate(day);
        type(w, "Text24", remarks);
        ws->ui.answers << ui::Answer::Yes;
        click(w, "cmdDischarge");
    }

private slots:
    void init() {
        openDesk();
    }
    void cleanup() {
        frame::setTokenDraw({});
        ws.reset();
    }

    // The code: wrong, typed in lower case, drawn anew on re-ticking and at each tick of the timer
    // until typed back.
    void code() {
        drawCodes({"KQ7MZ", "B2XYA", "C9DDE", "H4RTW"});
        auto w = desk().load(chargedesk::admitted());
        QVERIFY(!child<QLabel>(w.get(), "DischargeCode")->isVisible());
        QVERIFY(!child<QLineEdit>(w.get(), "Text25")->isEnabled());
        child<QCheckBox>(w.get(), "Check1")->click();
        QCOMPARE(shownCode(w.get()), QStringLiteral("KQ7MZ"));
        QVERIFY(child<QLabel>(w.get(), "lblCodePrompt")->isVisible());
        QCOMPARE(child<QLabel>(w.get(), "lblCodePrompt")->text(), QStringLiteral("Wrtie the code below in the text box"));
        type(w.get(), "Text25", "KQ7MX");
        QVERIFY(!unlocked(w.get()));
        QVERIFY(!child<QDateEdit>(w.get(), "DT2")->isEnabled());
        QVERIFY(child<QLineEdit>(w.get(), "Text25")->styleSheet().contains("#FF0000"));
        type(w.get(), "Text25", "kq7mz");
        QCOMPARE(child<QLineEdit>(w.get(), "Text25")->text(), QStringLiteral("KQ7MZ"));
        QVERIFY(unlocked(w.get()));
        QVERIFY(child<QDateEdit>(w.get(), "DT2")->isEnabled());
        QVERIFY(child<QLineEdit>(w.get(), "Text24")->isEnabled());
        QVERIFY(child<QLineEdit>(w.get(), "Text25")->styleSheet().contains("#00C000"));
        // An accepted code stays while the date and remarks are filled in.
        ui::Clock::advance(inpatient::DischargeFrame::CodeIntervalMs);
        QCOMPARE(shownCode(w.get()), QStringLiteral("KQ7MZ"));
        QVERIFY(unlocked(w.get()));
        // Unticked and ticked again: a new code, and the one read before no longer unlocks.
        child<QCheckBox>(w.get(), "Check1")->click();
        QVERIFY(!unlocked(w.get()));
        QVERIFY(!child<QLabel>(w.get(), "DischargeCode")->isVisible());
        child<QCheckBox>(w.get(), "Check1")->click();
        QCOMPARE(shownCode(w.get()), QStringLiteral("C9DDE"));
        type(w.get(), "Text25", "KQ7MZ");
        QVERIFY(!unlocked(w.get()));
        // A code left untyped is replaced at the timer's tick.
        ui::Clock::advance(inpatient::DischargeFrame::CodeIntervalMs);
        QCOMPARE(shownCode(w.get()), QStringLiteral("H4RTW"));
        type(w.get(), "Text25", "C9DDE");
        QVERIFY(!unlocked(w.get()));
        type(w.get(), "Text25", "H4RTW");
        QVERIFY(unlocked(w.get()));
    }

    // No code for a patient not lying in a bed.
    void codeOnlyWhileAdmitted_data() {
        QTest::addColumn<int>("admitted");
        QTest::newRow("discharged") << 2;
        QTest::newRow("not admitted") << 0;
    }
    void codeOnlyWhileAdmitted() {
        QFETCH(int, admitted);
        const qint64 sno = chargedesk::admitted();
        conn().execute("update PHistory set admitted = ? where SNO = ?", {admitted, sno});
        auto w = desk().load(sno);
        QVERIFY(!child<QCheckBox>(w.get(), "Check1")->isEnabled());
        QVERIFY(!unlocked(w.get()));
    }

    // Discharged on the admission day or later: the stay closes on the date picked, the room
    // charges follow it inside the discharge (the admission day counted, as the screen showed
    // it), the balance is settled, and a later load shows the same charges and a balance of 0.
    void discharge_data() {
        QTest::addColumn<int>("daysLater");  // the day the desk discharges, after the admission day
        QTest::addColumn<QString>("stay");
        QTest::addColumn<QString>("roomCharge");
        QTest::addColumn<QString>("settled");
        QTest::newRow("admission day") << 0 << "1:2024-03-05" << "Room Charges (Bed # 1 ), Days=1:5:1500:0:1500:0" << "1700";
        QTest::newRow("next day") << 1 << "1:2024-03-06" << "Room Charges (Bed # 1 ), Days=1:5:1500:0:1500:0" << "1700";
        QTest::newRow("three days later") << 3 << "3:2024-03-08" << "Room Charges (Bed # 1 ), Days=3:5:4500:0:4500:0" << "4700";
    }
    void discharge() {
        QFETCH(int, daysLater);
        QFETCH(QString, roomCharge);
        QFETCH(QString, settled);
        const qint64 sno = chargedesk::admitted();
        const QString pr = chargedesk::prOf(sno);
        conn().execute("insert into PAccount (PRNO, LOC, ActNo, RefNO, dat, Details, Amount, Disc, AmountIn, AmtRec) "
                       "values (?, 6, 119, 107, ?, 'Dressing', 200, 0, 200, 0)",
                       {pr, chargedesk::Today});
        const QDate day = chargedesk::Today.addDays(daysLater);
        ui::Clock::fix(QDateTime(day, QTime(12, 0)));
        auto w = desk().load(sno);
        discharge(w.get(), day);
        QCOMPARE(ws->ui.questions.last().text, QStringLiteral("Do you want to Discharge this Patient?"));
        QCOMPARE(ws->ui.questions.last().defaultButton, ui::Answer::No);
        QCOMPARE(value("select admitted from PHistory where SNO = ?", {sno}), QStringLiteral("2"));
        QCOMPARE(isoDate("select DischargeDate from PHistory where SNO = ?", {sno}), day.toString(Qt::ISODate));
        QCOMPARE(value("select DischRem from PHistory where SNO = ?", {sno}), QStringLiteral("Recovered"));
        QCOMPARE(count("select count(*) from Beds where PID <> 0"), 0);
        QTEST(value("select Dys from Admissions where PRNO = ?", {pr}) + ":" + isoDate("select TDate from Admissions where PRNO = ?", {pr}),
              "stay");
        QTEST(roomChargesOf(pr).join(""), "roomCharge");
        QCOMPARE(value("select AmtRec from PAccount where PRNO = ? and Details = 'Cash Received'", {pr}).toDouble(), settled.toDouble());
        QCOMPARE(inpatient::PatientAccountStore().balance(pr), db::Money());
        QCOMPARE(w->findChild<QLabel *>("lblStatus")->text(), QStringLiteral("Discharged"));
        QVERIFY(!child<QCheckBox>(w.get(), "Check1")->isEnabled());
        QVERIFY(!child<QPushButton>(w.get(), "cmdDischarge")->isEnabled());
        // A later load, with the account tab shown, moves nothing.
        const QStringList charges = roomChargesOf(pr);
        w.reset();
        ui::Clock::fix(QDateTime(day.addDays(2), QTime(9, 0)));
        auto later = desk().load(sno);
        chargedesk::showTab(later.get(), "Patient Account");
        QCOMPARE(roomChargesOf(pr), charges);
        QCOMPARE(child<QLineEdit>(later.get(), "txtBalance")->text(), QStringLiteral("0"));
        QVERIFY(child<QCheckBox>(later.get(), "Check1")->isChecked());
        QVERIFY(!child<QCheckBox>(later.get(), "Check1")->isEnabled());
        QCOMPARE(child<QDateEdit>(later.get(), "DT2")->date(), day);
        QCOMPARE(child<QLineEdit>(later.get(), "Text24")->text(), QStringLiteral("Recovered"));
    }

    // After the discharge the books hold the stay as it was: what the patient paid has left
    // "Patient Advance" for the income, which is the charges less the discounts granted; the cash
    // is what was received less what was paid back; the journal balances. Read from the
    // journal's own title sums. A bed of 1,500 a day, discharged on the day of admission.
    void theBooksAfterTheDischarge_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("receipts");  // "received:discount"
        QTest::addColumn<QString>("income");        // Medical Services, credits less debits
        QTest::addColumn<QString>("cash");          // debits less credits
        QTest::addColumn<QString>("receivable");    // debits less credits
        const int general = int(AdmissionType::General);
        QTest::newRow("a balance owed") << general << QStringList{"1000:0"} << "1500.00" << "1500.00" << "0.00";
        QTest::newRow("an advance larger than the charges") << general << QStringList{"2500:0"} << "1500.00" << "1500.00" << "0.00";
        QTest::newRow("a receipt with a discount") << general << QStringList{"1000:200"} << "1300.00" << "1300.00" << "0.00";
        QTest::newRow("two receipts, one with a discount") << general << QStringList{"500:0", "700:100"} << "1400.00" << "1400.00" << "0.00";
        QTest::newRow("paid to the last unit") << general << QStringList{"1500:0"} << "1500.00" << "1500.00" << "0.00";
        QTest::newRow("nothing paid") << general << QStringList{} << "1500.00" << "1500.00" << "0.00";
        QTest::newRow("Sehat Card with a receipt") << int(AdmissionType::SehatCard) << QStringList{"500:0"} << "1500.00" << "500.00"
                                                   << "1000.00";
    }
    void theBooksAfterTheDischarge() {
        QFETCH(int, kind);
        QFETCH(QStringList, receipts);
        const qint64 sno = chargedesk::admitted(AdmissionType(kind));
        const QString pr = chargedesk::prOf(sno);
        const auto ctx = testsupport::saveContext(7, "DESK-A", QDateTime(chargedesk::Today, QTime(9, 0)));
        QString token;
        for (const QString &r : receipts) {
            const auto saved = inpatient::PatientAccountStore().saveReceipt(
                {pr, {}, db::Money::fromString(r.section(':', 0, 0)), db::Money::fromString(r.section(':', 1, 1)), 1, token}, ctx);
            QVERIFY(saved.isSaved());
            token = saved.saved()->token;
        }
        auto w = desk().load(sno);
        discharge(w.get(), chargedesk::Today);
        QCOMPARE(value("select admitted from PHistory where SNO = ?", {sno}), QStringLiteral("2"));

        QMap<int, db::Money> debits, credits;
        db::Money allDebits, allCredits;
        const db::Statement sums = frame::titleSumsStatement({}, {});
        db::Result r = conn().query(sums.sql, sums.params);
        while (r.next()) {
            const int title = r.value(0).toInt();
            debits[title] = db::Money::fromCents(r.value(1).toLongLong());
            credits[title] = db::Money::fromCents(r.value(2).toLongLong());
            allDebits += debits[title];
            allCredits += credits[title];
        }
        QCOMPARE((debits[frame::PatientAdvanceAccount] - credits[frame::PatientAdvanceAccount]).toString(), QStringLiteral("0.00"));
        QTEST((credits[frame::MedicalServicesAccount] - debits[frame::MedicalServicesAccount]).toString(), "income");
        QTEST((debits[frame::CashAccount] - credits[frame::CashAccount]).toString(), "cash");
        QTEST((debits[frame::ReceivableAccount] - credits[frame::ReceivableAccount]).toString(), "receivable");
        QCOMPARE(allDebits, allCredits);
        QCOMPARE(inpatient::PatientAccountStore().balance(pr), kind == int(AdmissionType::General) ? db::Money() : db::Money::fromUnits(1000));
    }

    // The discharge settles the days the screen showed, however short the last stay: admitted
    // and discharged the same day, moved that day to a bed he leaves that day (from a bed of
    // the day before, or of that same day, which has no day of its own then).
    void theDischargeSettlesTheDaysShown_data() {
        QTest::addColumn<int>("admittedDaysAgo");
        QTest::addColumn<int>("movedToBed");  // moved today to this bed; 0: not moved
        QTest::addColumn<QString>("days");
        QTest::addColumn<QString>("settled");
        QTest::newRow("admitted and discharged today") << 0 << 0 << "1" << "1700";
        QTest::newRow("moved today, from yesterday's bed") << 1 << 2 << "1:1" << "3200";
        QTest::newRow("moved today, from today's bed") << 0 << 4 << "0:1" << "4200";
    }
    void theDischargeSettlesTheDaysShown() {
        QFETCH(int, admittedDaysAgo);
        QFETCH(int, movedToBed);
        QFETCH(QString, settled);
        const inpatient::SavedAdmission a = wardfixtures::admitted("Amina Bibi", chargedesk::Today.addDays(-admittedDaysAgo),
                                                                   wardfixtures::bed(1, 1, 1, 1500));
        conn().execute("insert into PAccount (PRNO, LOC, ActNo, RefNO, dat, Details, Amount, Disc, AmountIn, AmtRec) "
                       "values (?, 6, 119, 107, ?, 'Dressing', 200, 0, 200, 0)",
                       {a.prNo, chargedesk::Today});
        if (movedToBed) {
            const int rate = movedToBed == 4 ? 4000 : 1500;
            QVERIFY(inpatient::StayStore()
                        .changeRoom(a.prNo, a.pid, wardfixtures::bed(movedToBed == 4 ? 2 : 1, 1, movedToBed, rate), {chargedesk::Today, 1, "DESK-B", 3})
                        .saved());
        }
        auto w = desk().load(a.sno);
        QCOMPARE(child<QLineEdit>(w.get(), "txtBalance")->text(), settled);
        discharge(w.get(), chargedesk::Today);
        QCOMPARE(value("select admitted from PHistory where SNO = ?", {a.sno}), QStringLiteral("2"));
        QStringList days;
        for (const QString &stay : staysOf(a.prNo)) days << stay.section(':', 1, 1);
        QTEST(days.join(':'), "days");
        QCOMPARE(db::Money::fromVariant(conn().scalar("select AmtRec from PAccount where PRNO = ? and Details = 'Cash Received'", {a.prNo})).toString(0),
                 settled);
        QCOMPARE(inpatient::PatientAccountStore().balance(a.prNo), db::Money());
    }

    // The balance changed at another desk after the screen showed it: the discharge is refused
    // with nothing written, and the account shows the balance as it now stands.
    void dischargeOfAChangedBalanceIsRefused() {
        const qint64 sno = chargedesk::admitted();
        const QString pr = chargedesk::prOf(sno);
        auto w = desk().load(sno);
        QCOMPARE(child<QLineEdit>(w.get(), "txtBalance")->text(), QStringLiteral("1500"));
        {
            db::Connection other(QStringLiteral("desk2"));
            testdb::open(other);
            QVERIFY(inpatient::PatientAccountStore(other)
                        .saveReceipt({pr, {}, db::Money::fromUnits(400), {}, 1, {}},
                                     testsupport::saveContext(3, "DESK-B", QDateTime(chargedesk::Today, QTime(12, 0))))
                        .saved());
        }
        const QStringList stays = staysOf(pr);
        const QStringList charges = roomChargesOf(pr);
        discharge(w.get(), chargedesk::Today);
        QVERIFY2(ws->ui.lastMessage().contains("(1500 shown, 1100 now)"), qPrintable(ws->ui.lastMessage()));
        QCOMPARE(ws->ui.messages.last().title, QStringLiteral("Discharge"));
        QCOMPARE(value("select admitted from PHistory where SNO = ?", {sno}), QStringLiteral("1"));
        QCOMPARE(count("select count(*) from Beds where PID <> 0"), 1);
        QCOMPARE(staysOf(pr), stays);
        QCOMPARE(roomChargesOf(pr), charges);
        QCOMPARE(count("select count(*) from AccTransactions where PRNo = ? and LOC = 6 and AccTID = 106", {pr}), 0);
        QCOMPARE(child<QLineEdit>(w.get(), "txtBalance")->text(), QStringLiteral("1100"));
    }

    // A date before the stay began or after today changes nothing.
    void dateRefused_data() {
        QTest::addColumn<int>("offset");  // from today, the admission day
        QTest::newRow("before the stay") << -1;
        QTest::newRow("after today") << 1;
    }
    void dateRefused() {
        QFETCH(int, offset);
        const qint64 sno = chargedesk::admitted();
        const QString pr = chargedesk::prOf(sno);
        const QStringList charges = roomChargesOf(pr);
        auto w = desk().load(sno);
        discharge(w.get(), chargedesk::Today.addDays(offset));
        QCOMPARE(ws->ui.messages.last().title, QStringLiteral("Discharge"));
        QVERIFY(ws->ui.lastMessage().startsWith("The discharge date must lie between"));
        QCOMPARE(value("select admitted from PHistory where SNO = ?", {sno}), QStringLiteral("1"));
        QCOMPARE(count("select count(*) from Admissions where PRNO = ? and TDate is null", {pr}), 1);
        QCOMPARE(count("select count(*) from Beds where PID <> 0"), 1);
        QCOMPARE(roomChargesOf(pr), charges);
        QCOMPARE(count("select count(*) from AccTransactions where PRNo = ?", {pr}), 0);
        QCOMPARE(w->findChild<QLabel *>("lblStatus")->text(), QStringLiteral("Admitted"));
    }

    // The clearance levels start at 0 where they are empty; a level already set is kept.
    void clearanceLevels_data() {
        QTest::addColumn<QVariant>("level1");
        QTest::addColumn<QVariant>("level2");
        QTest::addColumn<QString>("after");
        QTest::newRow("both empty") << QVariant() << QVariant() << "0:0";
        QTest::newRow("first set") << QVariant(1) << QVariant() << "1:0";
        QTest::newRow("second set") << QVariant() << QVariant(1) << "0:1";
    }
    void clearanceLevels() {
        QFETCH(QVariant, level1);
        QFETCH(QVariant, level2);
        const qint64 sno = chargedesk::admitted();
        conn().execute("update PHistory set Leval1 = ?, Leval2 = ? where SNO = ?",
                       {level1.isValid() ? level1 : QVariant(QMetaType::fromType<int>()), level2.isValid() ? level2 : QVariant(QMetaType::fromType<int>()), sno});
        auto w = desk().load(sno);
        discharge(w.get(), chargedesk::Today);
        QTEST(value("select Leval1 from PHistory where SNO = ?", {sno}) + ":" + value("select Leval2 from PHistory where SNO = ?", {sno}), "after");
    }

    // A Sehat Card case settles its charges to receivable without cash, leaving out its
    // medicines, which posted their own lines when they were sold.
    void sehatCard() {
        const qint64 sno = chargedesk::admitted(AdmissionType::SehatCard);
        const QString pr = chargedesk::prOf(sno);
        conn().execute("insert into PAccount (PRNO, LOC, ActNo, RefNO, dat, Details, Amount, Disc, AmountIn, AmtRec) "
                       "values (?, 11, 108, 1, ?, 'Medicine Invoice', 640, 0, 640, 0)",
                       {pr, chargedesk::Today});
        ui::Clock::fix(QDateTime(chargedesk::Today.addDays(2), QTime(12, 0)));
        auto w = desk().load(sno);
        discharge(w.get(), chargedesk::Today.addDays(2));
        QCOMPARE(testsupport::postings("PRNo = ?", {pr}, {"AccTID", "RefID", "DR", "CR", "RSNO"}),
                 QStringList({"106|100|3000.00|0.00|1", "100|106|0.00|3000.00|2"}));
        QCOMPARE(count("select count(*) from PAccount where PRNO = ? and LOC = 6", {pr}), 0);
    }

    // Settled before, the discharge posts nothing more.
    void afterFinalAccounts() {
        const qint64 sno = chargedesk::admitted();
        const QString pr = chargedesk::prOf(sno);
        ui::Clock::fix(QDateTime(chargedesk::Today.addDays(1), QTime(12, 0)));
        auto w = desk().load(sno);
        chargedesk::showTab(w.get(), "Patient Account");
        child<QCheckBox>(w.get(), "chkClearance")->click();
        click(w.get(), "cmdFinalAccounts");
        QCOMPARE(count("select count(*) from AccTransactions where PRNo = ?", {pr}), 4);
        chargedesk::showTab(w.get(), "Admission");
        discharge(w.get(), chargedesk::Today.addDays(1));
        QCOMPARE(count("select count(*) from AccTransactions where PRNo = ?", {pr}), 4);
        QCOMPARE(value("select admitted from PHistory where SNO = ?", {sno}), QStringLiteral("2"));
        QCOMPARE(inpatient::PatientAccountStore().balance(pr), db::Money());
    }

    // A second desk discharging the same patient a moment later is refused and posts nothing.
    void dischargedOnce() {
        const qint64 sno = chargedesk::admitted();
        const QString pr = chargedesk::prOf(sno);
        const qint64 pid = value("select PID from PHistory where SNO = ?", {sno}).toLongLong();
        const auto ctx = testsupport::saveContext(3, "DESK-B", QDateTime(chargedesk::Today.addDays(1), QTime(11, 0)));
        inpatient::DischargeEntry e;
        e.settlement = {pr, AdmissionType::General, 1, "SETTLETOKEN000000001"};
        e.pid = pid;
        e.day = chargedesk::Today.addDays(1);
        QVERIFY(inpatient::dischargePatient(e, ctx, conn()).isSaved());
        const QStringList posted = testsupport::postings("PRNo = ?", {pr}, {"TrID"});
        QCOMPARE(posted.size(), 4);
        const auto again = inpatient::dischargePatient(e, ctx, conn());
        QVERIFY(again.isRefused());
        QCOMPARE(again.refusal()->text, inpatient::NotAdmittedText);
        QCOMPARE(testsupport::postings("PRNo = ?", {pr}, {"TrID"}), posted);
        QCOMPARE(count("select count(*) from PAccount where PRNO = ? and LOC = 6", {pr}), 1);
    }

    // A failure anywhere in the discharge leaves all of it undone; so does a General balance
    // without an open session.
    void allOrNothing_data() {
        QTest::addColumn<bool>("failJournal");
        QTest::addColumn<QString>("title");
        QTest::newRow("journal line fails") << true << "Error";
        QTest::newRow("no open session") << false << "Session";
    }
    void allOrNothing() {
        QFETCH(bool, failJournal);
        const qint64 sno = chargedesk::admitted();
        const QString pr = chargedesk::prOf(sno);
        ui::Clock::fix(QDateTime(chargedesk::Today.addDays(1), QTime(12, 0)));
        auto w = desk().load(sno);
        const QStringList charges = roomChargesOf(pr);
        const QStringList stays = staysOf(pr);
        if (failJournal)
            testsupport::failInsertsWhen("AccTransactions", "new.AccTID = 107");
        else
            conn().execute("update AccSessions set Act = 0 where SecID = 2");
        discharge(w.get(), chargedesk::Today.addDays(1));
        QTEST(ws->ui.messages.last().title, "title");
        QCOMPARE(value("select admitted from PHistory where SNO = ?", {sno}), QStringLiteral("1"));
        QCOMPARE(value("select coalesce(Leval1, -1) from PHistory where SNO = ?", {sno}), QStringLiteral("-1"));
        QCOMPARE(count("select count(*) from Beds where PID <> 0"), 1);
        QCOMPARE(staysOf(pr), stays);
        QCOMPARE(roomChargesOf(pr), charges);
        QCOMPARE(count("select count(*) from PAccount where PRNO = ? and LOC = 6", {pr}), 0);
        QCOMPARE(count("select count(*) from AccTransactions where PRNo = ?", {pr}), 0);
    }
};

QTEST_MAIN(TestDischarge)
#include "tst_discharge.moc"
