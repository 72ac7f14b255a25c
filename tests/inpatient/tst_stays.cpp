// Bed stays and their room charges: days counted at the day boundaries, the ledger rows rebuilt
// from the stays under one token, a bed change, the discount of the open stay.
#include <QTest>

#include "frame/data/rowset.h"
#include "inpatient/accountofday.h"
#include "inpatient/admissionsave.h"
#include "inpatient/patientaccountstore.h"
#include "inpatient/staystore.h"
#include "platform/db/connection.h"
#include "support/savecontext.h"
#include "support/testdb.h"
#include "wardfixtures.h"

namespace {

using wardfixtures::conn;
using wardfixtures::count;

using wardfixtures::Today;

frame::SaveContext ctxOn(const QDate &day) { return testsupport::saveContext(3, "DESK-A", QDateTime(day, QTime(11, 0))); }

inpatient::SavedAdmission admit(const QString &name, const QDate &day, const inpatient::BedChoice &bed) {
    const auto r = inpatient::saveAdmission(wardfixtures::newAdmission(name, day, bed), ctxOn(Today), conn());
    if (!r.saved()) qFatal("admission not saved");
    return *r.saved();
}

struct LedgerRow {
    int days;
    QString amount, disc, amountIn, details, token;
};

QList<LedgerRow> roomCharges(const QString &prNo) {
    QList<LedgerRow> rows;
    db::Result r = conn().query("select a.Dys, p.Amount, p.Disc, p.AmountIn, p.Details, p.RNDT from PAccount p "
                                "inner join Admissions a on p.CODE = cast(a.SNO as varchar(20)) and a.PRNO = p.PRNO "
                                "where p.PRNO = ? and p.LOC = 5 and p.ActNo = 134 order by a.SNO",
                                {prNo});
    while (r.next())
        rows.append({r.value(0).toInt(), db::Money::fromVariant(r.value(1)).toString(0), db::Money::fromVariant(r.value(2)).toString(0),
                     db::Money::fromVariant(r.value(3)).toString(0), r.value(4).toString(), r.value(5).toString()});
    return rows;
}

}  // namespace

class TestStays : public QObject {
    Q_OBJECT

private slots:
    void init() {
        testdb::fresh();
        wardfixtures::seedWards();
    }

    void daysOfAStay_data() {
        QTest::addColumn<int>("fromDay");   // days before today the stay began
        QTest::addColumn<int>("toDay");     // days before today it closed; -1 while open
        QTest::addColumn<bool>("movedOn");  // closed by a move to another bed, not by the discharge
        QTest::addColumn<int>("days");
        QTest::newRow("open, began today") << 0 << -1 << false << 1;
        QTest::newRow("open, began yesterday") << 1 << -1 << false << 1;
        QTest::newRow("open, began three days ago") << 3 << -1 << false << 3;
        QTest::newRow("left for another bed on its first day") << 2 << 2 << true << 0;
        QTest::newRow("left for another bed the next day") << 2 << 1 << true << 1;
        QTest::newRow("discharged on its first day") << 2 << 2 << false << 1;
        QTest::newRow("discharged the next day") << 2 << 1 << false << 1;
        QTest::newRow("discharged three days later") << 3 << 0 << false << 3;
    }
    // The days of the stay and its room-charge row: rate and discount per day, the net total.
    // A bed left on its first day gives that day to the next bed; the last bed, which the
    // discharge closes, keeps the day it began, as it was shown while open.
    void daysOfAStay() {
        QFETCH(int, fromDay);
        QFETCH(int, toDay);
        QFETCH(bool, movedOn);
        QFETCH(int, days);
        const inpatient::SavedAdmission a = admit("Amina", Today.addDays(-fromDay), wardfixtures::bed(1, 1, 2, 1500, 200));
        inpatient::StayStore stays;
        if (movedOn)
            QVERIFY(stays.changeRoom(a.prNo, a.pid, wardfixtures::bed(2, 1, 4, 4000), {Today.addDays(-toDay), 1, "DESK-A", 3}).saved());
        else if (toDay >= 0)
            conn().execute("update Admissions set TDate = ? where PRNO = ?", {Today.addDays(-toDay), a.prNo});
        stays.RecalcStays(a.prNo, Today);
        stays.PostRoomCharges(a.prNo, {Today, 1, "DESK-A", 3});

        QCOMPARE(inpatient::StayStore::daysOf(Today.addDays(-fromDay), toDay >= 0 ? Today.addDays(-toDay) : QDate(), Today, !movedOn), days);
        const QList<LedgerRow> rows = roomCharges(a.prNo);
        QCOMPARE(rows.size(), movedOn ? 2 : 1);
        QCOMPARE(rows[0].days, days);
        QCOMPARE(rows[0].amount, QString::number(1500 * days));
        QCOMPARE(rows[0].disc, QString::number(200 * days));
        QCOMPARE(rows[0].amountIn, QString::number(1300 * days));
        QCOMPARE(rows[0].details, QStringLiteral("Room Charges (Bed # 2 ), Days=%1").arg(days));
        QCOMPARE(db::Money::fromVariant(conn().scalar("select TAmount from Admissions where PRNO = ?", {a.prNo})), db::Money::fromUnits(1300 * days));
    }

    // A move on the day of admission: the first stay closes with 0 days, the new one counts 1;
    // two room-charge rows under one token; the old bed free, the new one taken.
    void aBedChangeOnTheDayOfAdmission() {
        const inpatient::SavedAdmission a = admit("Amina", Today, wardfixtures::bed(1, 1, 1, 1500));
        const auto moved = inpatient::StayStore().changeRoom(a.prNo, a.pid, wardfixtures::bed(2, 1, 4, 4000), {Today, 1, "DESK-A", 3});
        QVERIFY(moved.saved());
        const QList<LedgerRow> rows = roomCharges(a.prNo);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].days, 0);
        QCOMPARE(rows[1].days, 1);
        QCOMPARE(rows[1].amountIn, QString("4000"));
        QCOMPARE(rows[0].token, rows[1].token);
        QCOMPARE(rows[0].token, a.roomChargeToken);
        QCOMPARE(*moved.saved(), a.roomChargeToken);
        QCOMPARE(count("select count(*) from Admissions where PRNO = ? and FDate = ? and TDate = ?", {a.prNo, Today, Today}), 1);
        QCOMPARE(count("select PID from Beds where BedID = 1"), 0);
        QCOMPARE(conn().scalar("select PID from Beds where BedID = 4").toLongLong(), a.pid);
    }

    // The bed picked was taken meanwhile: the patient stays where he was, nothing changes.
    void aMoveToATakenBedChangesNothing() {
        const inpatient::SavedAdmission a = admit("Amina", Today.addDays(-2), wardfixtures::bed(1, 1, 1, 1500));
        const inpatient::SavedAdmission b = admit("Bilal", Today, wardfixtures::bed(2, 1, 4, 4000));
        const auto moved = inpatient::StayStore().changeRoom(a.prNo, a.pid, wardfixtures::bed(2, 1, 4, 4000), {Today, 1, "DESK-A", 3});
        QVERIFY(moved.refusal());
        QCOMPARE(moved.refusal()->text, inpatient::BedTakenText);
        QCOMPARE(conn().scalar("select PID from Beds where BedID = 1").toLongLong(), a.pid);
        QCOMPARE(conn().scalar("select PID from Beds where BedID = 4").toLongLong(), b.pid);
        QCOMPARE(count("select count(*) from Admissions where PRNO = ?", {a.prNo}), 1);
        QCOMPARE(count("select count(*) from Admissions where PRNO = ? and TDate is null", {a.prNo}), 1);
    }

    // The rebuild replaces the room charges and leaves the receipts kept at that location.
    void theRebuildKeepsTheReceiptsOfItsLocation() {
        const inpatient::SavedAdmission a = admit("Amina", Today.addDays(-1), wardfixtures::bed(1, 1, 1, 1500));
        conn().execute("insert into PAccount (PRNO, LOC, ActNo, Amount, AmtRec) values (?, 5, 107, 0, 500)", {a.prNo});
        inpatient::StayStore stays;
        stays.PostRoomCharges(a.prNo, {Today, 1, "DESK-A", 3});
        stays.PostRoomCharges(a.prNo, {Today, 1, "DESK-A", 3});
        QCOMPARE(count("select count(*) from PAccount where PRNO = ? and LOC = 5 and ActNo = 107", {a.prNo}), 1);
        QCOMPARE(count("select count(*) from PAccount where PRNO = ? and LOC = 5 and ActNo = 134", {a.prNo}), 1);
    }

    // What the desk is shown of a patient in his bed is what bringing his room charges to the
    // day writes: the same rows, in place, with the same figures, and the same balance; and
    // showing it writes nothing.
    void theLedgerShownIsTheLedgerWritten() {
        const inpatient::SavedAdmission a = admit("Amina", Today.addDays(-5), wardfixtures::bed(1, 1, 1, 1500, 100));
        inpatient::StayStore stays;
        QVERIFY(stays.changeRoom(a.prNo, a.pid, wardfixtures::bed(2, 1, 4, 4000), {Today.addDays(-3), 1, "DESK-A", 3}).saved());
        conn().execute("insert into PAccount (PRNO, LOC, ActNo, Amount, AmountIn, AmtRec) values (?, 6, 119, 200, 200, 0)", {a.prNo});
        const auto rowsText = [](const frame::RowSet &rows) {
            QStringList out;
            for (const QVariantList &row : rows.rows)
                out << QStringList{row.value(0).toString(), row.value(2).toString(), db::Money::fromVariant(row.value(3)).toString(),
                                   db::Money::fromVariant(row.value(4)).toString(), db::Money::fromVariant(row.value(5)).toString(),
                                   db::Money::fromVariant(row.value(6)).toString()}
                           .join(u'|');
            return out;
        };
        inpatient::PatientAccountStore account;
        const QStringList stored = rowsText(frame::readRowSet(inpatient::PatientAccountStore::ledgerGrid(a.prNo)));
        const inpatient::AccountOfDay shown = inpatient::AccountOfDay::read(a.prNo, Today);
        QCOMPARE(rowsText(frame::readRowSet(inpatient::PatientAccountStore::ledgerGrid(a.prNo))), stored);
        QCOMPARE(shown.balance(), db::Money::fromUnits(2 * 1400 + 3 * 4000 + 200));
        QVERIFY(rowsText(shown.ledgerGrid()) != stored);  // two days behind

        stays.chargeToDate(a.prNo, Today, {Today, 1, "DESK-A", 3});
        QCOMPARE(rowsText(frame::readRowSet(inpatient::PatientAccountStore::ledgerGrid(a.prNo))), rowsText(shown.ledgerGrid()));
        QCOMPARE(account.balance(a.prNo), shown.balance());
        QCOMPARE(inpatient::AccountOfDay::read(a.prNo, Today).balance(), shown.balance());
    }

    // Back in a bed he lay in before: the discount typed is the open stay's, not the earlier one's.
    void theDiscountIsTheOpenStays() {
        const inpatient::SavedAdmission a = admit("Amina", Today.addDays(-4), wardfixtures::bed(1, 1, 1, 1500));
        inpatient::StayStore stays;
        QVERIFY(stays.changeRoom(a.prNo, a.pid, wardfixtures::bed(2, 1, 4, 4000), {Today.addDays(-2), 1, "DESK-A", 3}).saved());
        QVERIFY(stays.changeRoom(a.prNo, a.pid, wardfixtures::bed(1, 1, 1, 1500), {Today.addDays(-1), 1, "DESK-A", 3}).saved());
        stays.setOpenStayDiscount(a.prNo, db::Money::fromUnits(300));
        const QList<inpatient::Stay> s = stays.stays(a.prNo);
        QCOMPARE(s.size(), 3);
        QCOMPARE(s[0].discount, db::Money());
        QCOMPARE(s[2].discount, db::Money::fromUnits(300));
        QCOMPARE(s[2].net, db::Money::fromUnits(1200));
        // Brought up to date, the account shows the new net of the open stay only.
        stays.chargeToDate(a.prNo, Today, {Today, 1, "DESK-A", 3});
        QCOMPARE(roomCharges(a.prNo)[0].amountIn, QString::number(1500 * 2));
        QCOMPARE(roomCharges(a.prNo)[2].amountIn, QString("1200"));
    }
};

QTEST_MAIN(TestStays)
#include "tst_stays.moc"
