/*
 * Adds a further layer of rows to a database that already holds visits (PHistory): wards and
 * admissions, laboratory orders, employees with their pay, and attendance sheets. laterLoad hands
 * out buildLater, which clears old rows and then runs the builders in a fixed order, mostly as
 * insert-select statements over a numbered series n. Values come from arithmetic on the visit or
 * row number, with nothing random, so a rebuild gives the same rows. Tables that must agree do so
 * by repeating the same formula, so such formulas have to change together.
 */
#include "realdata_later.h"

#include <QLocale>
#include <cmath>

#include "frame/ledger/locationcodes.h"
#include "platform/db/schema.h"
#include "platform/db/transaction.h"

namespace realdata {

namespace {

constexpr int LaterVersion = 2;
constexpr int OrderEvery = 3;          // visit SNO 2, 5, 8, ... has a laboratory order
// The last balance is RepaidAdvance less 33 deductions, so it ends at 0 only while RepaidAdvance
// is 33 times AdvanceDeduction.
constexpr int AdvanceMonths = 34;      // the advance's month and the 33 months repaying it
// The number at the full count of visits; LaterSize::of scales it with the visits and keeps at
// least 50.
constexpr int Employees = 2000;

// PostgreSQL adds an integer to a date directly, while SQLite needs a text modifier such as '+4
// days'. The brackets round the days matter there, because || binds tighter than % or +. The plus
// sign is fixed, so days must not be negative.
QString plusDays(db::Backend b, const QString &day, const QString &days) {
    return b == db::Backend::Postgres ? QStringLiteral("(%1 + %2)").arg(day, days) : QStringLiteral("date(%1, '+' || (%2) || ' days')").arg(day, days);
}

// Admission k (0-based) is the visit k * 29 + 1; its bed, its kind and whether it still owes.
QString admissionNo(const QString &sno) { return QStringLiteral("((%1 - 1) / %2)").arg(sno).arg(AdmissionEvery); }
// Consecutive admissions take consecutive beds and wrap after the last: SNO 59 is admission 2 and
// gets bed 3. Any run of up to Beds admissions therefore has a bed each, which the "beds taken"
// step relies on.
QString bedOf(const QString &sno) { return QStringLiteral("(1 + %1 % %2)").arg(admissionNo(sno)).arg(Beds); }

// The catalogue code of test t (1 or 2) of order o: four in five one of the common tests.
QString testCode(db::Backend b, const QString &order, const QString &test) {
    // Mixes order and test into one number, so the same pair gives the same code in the result
    // lines and in the ledger lines.
    const QString h = QStringLiteral("(%1 * 7919 + %2 * 104729)").arg(order, test);
    // The last digit picks the group and the digits before it pick the test within the group.
    // Order 2, test 1 gives 120567: the 7 means a common test, at index 12056 % CommonTests. The
    // space in "% 10" is needed, as QString::arg would take %10 for a place marker.
    const QString index = QStringLiteral("(case when %1 % 10 < 8 then (%1 / 10) % %2 else %2 + (%1 / 10) % %3 end)")
                              .arg(h)
                              .arg(CommonTests)
                              .arg(CatalogueTests - CommonTests);
    // Index 0 becomes T0001. The width of 4 has to match the codes buildLaboratory writes to
    // TMain, or the join on the code would drop ledger lines.
    return QStringLiteral("'T' || ") + padded(b, index + QStringLiteral(" + 1"), 4);
}

// The months of the ten years as the payroll and the attendance sheet name them.
void declareMonths(db::Connection &c) {
    db::Schema s;
    s.table("BenchLaterMonths")
        .column("MonthNo", db::Type::Integer).notNull()
        .column("SalMont", db::Type::Text, 20)
        .column("AttMont", db::Type::Text, 20)
        .column("Sess", db::Type::Text, 10)
        .column("Yr", db::Type::Text, 10)
        .column("Mo", db::Type::Integer)
        .column("PayDay", db::Type::Date)
        .primaryKey({"MonthNo"});
    db::applySchema(c, s);
    db::Transaction tx(c);
    // Emptied and filled again on each run, so the table can be left over from an earlier build.
    c.execute("delete from BenchLaterMonths");
    for (int m = 0; m < Months; ++m) {
        const QDate first = FirstDay.addMonths(m);
        // The session runs from July to June: March 2017 falls in 2016-17 and July 2017 in
        // 2017-18.
        const int y = first.year(), startYear = first.month() >= 7 ? y : y - 1;
        // The payroll's name is short (Jan-2017) and the attendance sheet's is long
        // (January-2017). The C locale keeps both in English whatever the machine's language.
        c.execute("insert into BenchLaterMonths (MonthNo, SalMont, AttMont, Sess, Yr, Mo, PayDay) values (?, ?, ?, ?, ?, ?, ?)",
                  {m, QLocale::c().toString(first, QStringLiteral("MMM-yyyy")), QLocale::c().toString(first, QStringLiteral("MMMM-yyyy")),
                   QStringLiteral("%1-%2").arg(startYear).arg((startYear + 1) % 100, 2, 10, QChar(u'0')), QString::number(y), first.month(),
                   first.addDays(19)});
    }
    tx.commit();
}

// Ten beds to a room and a hundred to a room type: bed 100 is in room 10 of type 1, bed 101 in
// room 11 of type 2. Beds has to be a multiple of 10, or the last beds name a room that is not
// made, and at most 200, as only two types exist. The bed stays in buildAdmissions repeat these
// divisions and the two rates.
void buildWards(db::Connection &c) {
    db::Transaction tx(c);
    c.execute("delete from Beds");
    c.execute("delete from Rooms");
    c.execute("delete from RoomTypes");
    c.execute("insert into RoomTypes (RTID, RoomType) values (1, 'General Ward'), (2, 'Private Room')");
    for (int r = 1; r <= Beds / 10; ++r)
        c.execute("insert into Rooms (RoomID, RTID, RoomName, Charges) values (?, ?, ?, ?)",
                  {r, 1 + (r - 1) / 10, QStringLiteral("Room %1").arg(r), r <= 10 ? 1500 : 4000});
    // PID 0 marks an empty bed; buildAdmissions puts the patients in once the admissions are
    // known.
    for (int b = 1; b <= Beds; ++b)
        c.execute("insert into Beds (BedID, RTID, RoomID, BedRefName, PID) values (?, ?, ?, ?, 0)",
                  {b, 1 + (b - 1) / 100, 1 + (b - 1) / 10, QStringLiteral("Bed %1").arg(b)});
    tx.commit();
}

void buildAdmissions(db::Connection &c, const Size &z) {
    const db::Backend b = c.backend();
    // The last AdmittedNow * AdmissionEvery visits contain exactly AdmittedNow admissions, since
    // one visit in each AdmissionEvery is an admission.
    const qint64 stillIn = z.visits - qint64(AdmittedNow) * AdmissionEvery;  // visits after this are still admitted
    const QString isAdmission = QStringLiteral("(SNO - 1) % %1 = 0").arg(AdmissionEvery);
    // Odd admissions are on the Sehat Card; they get admType 2 and a package.
    const QString sehat = QStringLiteral("%1 % 2 = 1").arg(admissionNo(QStringLiteral("SNO")));
    // Has to run before the other steps here, which read admitted, admType and DischargeDate from
    // PHistory. The three bound values belong, in order, to admitted, Discharged and
    // DischargeDate; a patient still in gets a null discharge date. The net is 25000 less 10
    // percent, 22500, the sum paid later in SehatCard. The where clause also takes rows already
    // marked as admitted, so marks left by an earlier build are reset.
    step(c, QStringLiteral("%1 admissions").arg(z.visits / AdmissionEvery),
         QStringLiteral("update PHistory set "
                        "admitted = case when not (%1) then 0 when SNO > ? then 1 else 2 end, "
                        "admType = case when not (%1) then 0 when %2 then 2 else 1 end, "
                        "Discharged = case when (%1) and SNO <= ? then 1 else 0 end, "
                        "DischargeDate = case when (%1) and SNO <= ? then %3 end, "
                        "TrtName = case when (%1) and %2 then 'Package ' || (SNO % 12 + 1) else '...' end, "
                        "TrtAmount = case when (%1) and %2 then 25000 else 0 end, "
                        "CaseAmt = case when (%1) and %2 then 25000 else 0 end, "
                        "DedP = case when (%1) and %2 then 10 else 0 end, "
                        "NetCaseAmt = case when (%1) and %2 then 22500 else 0 end, "
                        "VisitID = case when %1 then SNO else 0 end "
                        "where %1 or admitted <> 0")
             .arg(isAdmission, sehat, plusDays(b, QStringLiteral("RgDate"), QStringLiteral("4"))),
         {stillIn, stillIn, stillIn});

    // One stay, or for one admission in five a first stay of two days in another bed.
    const QString bed = bedOf(QStringLiteral("h.SNO"));
    const QString moved = QStringLiteral("%1 % 5 = 0").arg(admissionNo(QStringLiteral("h.SNO")));
    // The first bed of a moved patient lies half the beds further on, wrapping round within
    // 1..Beds: if Beds were 200, bed 1 would give 101 and bed 150 would give 50. The second stay,
    // Side 1, is in the admission's own bed.
    const QString stayBed = QStringLiteral("(case when s.Side = 0 and %1 then (%2 + %3) % %4 + 1 else %2 end)")
                                .arg(moved, bed)
                                .arg(Beds / 2 - 1)
                                .arg(Beds);
    // Side 0 gives each admission a row and Side 1 a second row to moved patients only. A moved
    // patient has two days from RgDate and two more from RgDate + 2, which together make the four
    // days up to discharge. While a patient is still in, the last stay has no TDate, yet Dys and
    // TAmount are filled as for the whole stay.
    step(c, QStringLiteral("bed stays"),
         QStringLiteral("insert into Admissions (PRNO, RTID, RoomID, BedID, Rate, Disc, Net, Dys, FDate, TDate, TAmount) "
                        "select h.PRNO, 1 + (%1 - 1) / 100, 1 + (%1 - 1) / 10, %1, "
                        "case when %1 <= 100 then 1500 else 4000 end, 0, case when %1 <= 100 then 1500 else 4000 end, "
                        "case when %2 then 2 else 4 end, "
                        "case when s.Side = 1 then %3 else h.RgDate end, "
                        "case when s.Side = 0 and %2 then %3 else h.DischargeDate end, "
                        "(case when %1 <= 100 then 1500 else 4000 end) * (case when %2 then 2 else 4 end) "
                        "from PHistory h cross join BenchRealSides s where h.admitted <> 0 and (s.Side = 0 or %2) order by h.SNO, s.Side")
             .arg(stayBed, moved, plusDays(b, QStringLiteral("h.RgDate"), QStringLiteral("2"))));
    // Looks up the admission's own bed, where a moved patient ends up. The subquery may return one
    // row per bed at most, so AdmittedNow must not exceed Beds; PostgreSQL would stop with an
    // error on a second row.
    step(c, QStringLiteral("beds taken"),
         QStringLiteral("update Beds set PID = coalesce((select h.PID from PHistory h where h.admitted = 1 and %1 = Beds.BedID), 0)")
             .arg(bedOf(QStringLiteral("h.SNO"))));

    // Eight ledger lines an admission; the receipt is missing while it is in, and for one in three.
    using namespace frame::Loc;
    // The outer brackets are needed because the text is used after "not" in the ledger lines and
    // in the Sehat Card payments.
    const QString pending = QStringLiteral("(h.admitted = 1 or %1 % 3 = 0)").arg(admissionNo(QStringLiteral("h.SNO")));
    const QString kind = QStringLiteral("w.K");
    const QString receiptLoc = QStringLiteral("case when h.admType = 2 then %1 else %2 end").arg(SehatCardReceipt).arg(Admission);
    // Kinds 0 to 6 are charges and kind 7 is the receipt, whose location depends on who pays.
    // Kinds 4 to 6 fall through to the plain admission location.
    const QString loc = QStringLiteral("case %1 when 0 then %2 when 1 then %3 when 2 then %4 when 3 then %4 when 7 then %5 else %6 end")
                            .arg(kind)
                            .arg(RoomCharges)
                            .arg(AdmissionLaboratory)
                            .arg(AdmissionSpecialDiagnostics)
                            .arg(receiptLoc)
                            .arg(Admission);
    // The seven charges add up to 23500, the amount the receipt line records as received, so a
    // change here needs the same change there.
    const QString amount = QStringLiteral("case %1 when 0 then 6000 when 1 then 1200 when 2 then 800 when 3 then 1500 when 4 then 5000 "
                                          "when 5 then 8000 when 6 then 1000 else 0 end").arg(kind);
    // The words of Kind 4 serve only as a source of the numbers 0 to 7. Lines are dated K % 4 days
    // after RgDate, so they fall within the four-day stay: the operation, kind 5, on day 1 and the
    // receipt on day 3.
    step(c, QStringLiteral("admission ledger lines"),
         QStringLiteral("insert into PAccount (PRNO, LOC, ActNo, Details, dat, Amount, Disc, AmountIn, AmtRec, RNDT, TmpRNDT, RefNO, EID, UID, "
                        "SnID, CompN, Prints) "
                        "select h.PRNO, %1, "
                        "case %2 when 0 then 134 when 1 then 118 when 2 then 123 when 3 then 124 when 4 then 127 when 5 then 127 "
                        "when 6 then 113 else 107 end, "
                        "case %2 when 0 then 'Room Charges' when 1 then 'Laboratory' when 2 then 'X-Ray Chest PA' when 3 then 'Ultrasound Abdomen' "
                        "when 4 then 'Anaesthesia' when 5 then 'Operation Theatre' when 6 then 'Doctor Visit' else 'Received' end, "
                        "%3, %4, 0, %4, case when %2 = 7 then 23500 else 0 end, 'A' || h.SNO, '...', h.SNO, h.EID, 1 + h.SNO % 5, "
                        "1 + h.SNO / 200, 'ADMISSION-1', 0 "
                        "from PHistory h inner join BenchRealWords w on w.Kind = 4 and w.K < 8 "
                        "where h.admitted <> 0 and (w.K < 7 or not %5) order by h.SNO, w.K")
             .arg(loc, kind, plusDays(b, QStringLiteral("h.RgDate"), QStringLiteral("%1 % 4").arg(kind)), amount, pending));
    // Leaving out pending admissions also leaves out those still in, so DischargeDate is set on
    // each row. Admissions 1, 5 and 7 are paid, while admission 3 is odd but divides by 3 and
    // stays owing.
    step(c, QStringLiteral("Sehat Card payments"),
         QStringLiteral("insert into SehatCard (PRNO, RDate, Chno, BankInfo, RecAmt, Remarks, UID) "
                        "select h.PRNO, h.DischargeDate, 'CH' || h.SNO, 'Bank', 22500, '.', 1 from PHistory h "
                        "where h.admType = 2 and not %1 order by h.SNO")
             .arg(pending));
}

void buildLaboratory(db::Connection &c, const Size &z, const LaterSize &lz) {
    const db::Backend b = c.backend();
    {
        // The block ends this transaction before the large steps below begin.
        db::Transaction tx(c);
        c.execute("delete from TDes");
        c.execute("delete from THeading");
        c.execute("delete from TMain");
        for (int t = 1; t <= CatalogueTests; ++t) {
            const QString code = QStringLiteral("T%1").arg(t, 4, 10, QChar(u'0'));
            // Prices run from 200 to 2199, for example 237 for test 1; the ledger lines below copy
            // them from here.
            c.execute("insert into TMain (SNO, CODE, NAME, HID, POP, Price, AccTID) values (?, ?, ?, 1, 'A', ?, 120)",
                      {t, code, QStringLiteral("Test %1 %2").arg(QLatin1String(t <= CommonTests ? "Common" : "Rare")).arg(t), 200 + (t * 37) % 2000});
            c.execute("insert into THeading (Code, HSNO, Heading, HPNO) values (?, 1, 'Result', 1)", {code});
            // Three lines are the most a result refers to, as the second test of an order fills
            // DSNO 1 to 3.
            for (int d = 1; d <= 3; ++d)
                c.execute("insert into TDes (CODE, HSNO, DSNO, DES, UNIT, RESULT, Range, DPNO) values (?, 1, ?, ?, 'mg/dl', 'nil', '1 - 10', ?)",
                          {code, d, QStringLiteral("Line %1").arg(d), d});
        }
        tx.commit();
    }
    const QString S = series(b);
    // Row n is 0-based, and the last order falls on visit 3 * (visits / 3) - 1, so there is a
    // visit for each order.
    const QString visit = QStringLiteral("%1 * n + 2").arg(OrderEvery);
    step(c, QStringLiteral("%1 laboratory orders").arg(lz.labOrders),
         QStringLiteral("insert into Lab (InvNo, PRNO, Specimen, dat, EID, BillT, Disc, Rec, Bal, CompN, UID, DispName, EDT, isDnr) "
                        "select n + 1, h.PRNO, 'Blood', h.RgDate, h.EID, 1000, 0, 1000, 0, 'RECEPTION-1', 1 + n % 5, 'Desk user', 0, 0 "
                        "from %1 inner join PHistory h on h.SNO = %2")
             .arg(S, visit),
         {lz.labOrders});
    // Line n of order n / 5: the first test's two lines, then the second's three.
    const QString order = QStringLiteral("(n / %1)").arg(ResultLinesPerOrder), line = QStringLiteral("(n % %1)").arg(ResultLinesPerOrder);
    const QString test = QStringLiteral("(case when %1 < 2 then 1 else 2 end)").arg(line);
    step(c, QStringLiteral("%1 result lines").arg(lz.labOrders * ResultLinesPerOrder),
         QStringLiteral("insert into LabTest (RnSNO, SNO, InvNo, TSNO, Code, HSNO, DSNO, Result, Remarks, Prints, PRT, TmpRNDT) "
                        "select %1 + 1, %2, %3 + 1, %2, %4, 1, case when %1 < 2 then %1 + 1 else %1 - 1 end, "
                        "case when n % 7 = 0 then 'Positive' else 'Negative' end, '...', 1, 'Y', 'L' || n from %5")
             .arg(line, test, order, testCode(b, order, test), S),
         {lz.labOrders * ResultLinesPerOrder});
    // A ledger line per ordered test, at the catalogue's price.
    const QString chargedOrder = QStringLiteral("(n / 2)"), chargedTest = QStringLiteral("(n % 2 + 1)");
    // Two rows an order: row 5 is the second test of order 2, so LabNO 3 at visit 8. LabNO, the
    // visit and the test code follow the same numbering as Lab and LabTest above, which is what
    // ties the charge to its order.
    step(c, QStringLiteral("%1 laboratory ledger lines").arg(2 * lz.labOrders),
         QStringLiteral("insert into PAccount (PRNO, LOC, ActNo, Details, dat, Amount, Disc, AmountIn, AmtRec, RNDT, TmpRNDT, CODE, LabNO, RefNO, "
                        "EID, UID, SnID, CompN, Prints) "
                        "select h.PRNO, %1, t.AccTID, t.NAME, h.RgDate, t.Price, 0, t.Price, t.Price, 'L' || %2, '...', t.CODE, %2 + 1, h.SNO, "
                        "h.EID, 1 + n % 5, 1 + h.SNO / 200, 'RECEPTION-1', 0 "
                        "from %3 inner join PHistory h on h.SNO = %4 * %2 + 2 inner join TMain t on t.CODE = %5 order by n")
             .arg(frame::Loc::OpdLaboratory)
             .arg(chargedOrder, S)
             .arg(OrderEvery)
             .arg(testCode(b, chargedOrder, chargedTest)),
         {2 * lz.labOrders});
    Q_UNUSED(z);
}

void buildStaffLists(db::Connection &c) {
    db::Transaction tx(c);
    for (const char *table : {"Designations", "StaffType", "StaffCateg", "DutyType"}) c.execute(QStringLiteral("delete from %1").arg(QLatin1String(table)));
    c.execute("insert into StaffCateg (CID, CategName) values (1, 'Medical'), (2, 'Nursing'), (3, 'Administration')");
    c.execute("insert into StaffType (TypID, CID, TypeName) values (1, 1, 'Doctors'), (2, 2, 'Nurses'), (3, 3, 'Office')");
    c.execute("insert into DutyType (DtyID, DutyName) values (1, 'Morning')");
    // The categories repeat 1, 2, 3 in DgID order, so that DgID 1 + n % 6 and CID 1 + n % 3 in
    // buildStaff agree: employee 4 is a Head Nurse in category 2. Reordering these rows would
    // break that.
    c.execute("insert into Designations (DgID, CID, TypID, Designation) values (1, 1, 1, 'Medical Officer'), (2, 2, 2, 'Staff Nurse'), "
              "(3, 3, 3, 'Clerk'), (4, 1, 1, 'Registrar'), (5, 2, 2, 'Head Nurse'), (6, 3, 3, 'Accountant')");
    tx.commit();
}

// Employee e (0-based) is EID 31 + e, of category 1 + e % 3.
void buildStaff(db::Connection &c, const LaterSize &lz) {
    const db::Backend b = c.backend();
    const QString S = series(b);
    buildStaffLists(c);
    // Staff numbered below FirstEmployee are not this load's and stay.
    c.execute("delete from Staff where EID >= ?", {FirstEmployee});
    // First names repeat every 20 employees and the n / 20 term shifts the surname each time:
    // employee 21 has first name 1 and surname 48. The hiring date is bound before the count
    // because its mark comes first in the text.
    step(c, QStringLiteral("%1 employees").arg(lz.employees),
         QStringLiteral("insert into Staff (EID, act, EmpName, Fname, Gender, CID, TypID, DgID, DtyID, DepID, DOH, isConsultant, CFee) "
                        "select %1 + n, 1, f.Word || ' ' || l.Word, 'Father of ' || n, f.Extra, 1 + n % 3, 1 + n % 3, 1 + n % 6, 1, 1 + n % 10, ?, 0, 0 "
                        "from %2 inner join BenchRealWords f on f.Kind = 1 and f.K = n % 20 "
                        "inner join BenchRealWords l on l.Kind = 2 and l.K = (n * 7 + n / 20) % 50")
             .arg(FirstEmployee)
             .arg(S),
         {FirstDay, lz.employees});
    // The EIDs were given outright, so the identity counter has to be moved past them before a
    // later insert draws its own number.
    db::resyncIdentity(c, QStringLiteral("Staff"), QStringLiteral("EID"));
    // Written for a query with a column e. The advance ledgers turn each letter e in it into x.e,
    // so no other word containing an e may be added.
    const QString repays = QStringLiteral("(e % 3 = 0)");
    // From 15000 to 74000 in steps of 1000; employee 2 gets 29000. The salary structures and the
    // monthly rows share this text, so they agree.
    const QString pay = QStringLiteral("(15000 + (e * 37) % 60 * 1000)");
    step(c, QStringLiteral("salary structures"),
         QStringLiteral("insert into PayRoll (EID, Pay, PrevC, Pother, Dadv, DOP, Dother, UID) "
                        "select %1 + e, %2, 0, 0, case when %3 then %4 else 0 end, 0, 0, 1 from (select n as e from %5) x")
             .arg(FirstEmployee)
             .arg(pay, repays)
             .arg(AdvanceDeduction)
             .arg(S),
         {lz.employees});
    // Yr is text in BenchLaterMonths, hence the cast. SNO is MonthNo + 1, the number the salary
    // rows carry as MCNo.
    step(c, QStringLiteral("salary months"),
         QStringLiteral("insert into MonthCrt (SNO, Mont, Yr, MonthNo, Clos) select MonthNo + 1, SalMont, CAST(Yr AS INTEGER), Mo, 1 from BenchLaterMonths"));
    // Every month paid in full (the chain's balance 0); repayers give 300 a month from the
    // month after their advance, three years before the end.
    const int advanceMonth = Months - AdvanceMonths;
    // Starts one month after the advance itself, matching the advance ledger, where row 0 is the
    // credit and the deductions begin at row 1.
    const QString recovered = QStringLiteral("(case when %1 and m.MonthNo > %2 then %3 else 0 end)").arg(repays).arg(advanceMonth).arg(AdvanceDeduction);
    // Each block of n as long as the staff list is one month: with 2000 employees, row 2001 is
    // month 1 of employee 1, EID 32. Total and Paid are both the pay less the deduction, which is
    // why the balance is 0.
    step(c, QStringLiteral("%1 salary rows").arg(qint64(lz.employees) * Months),
         QStringLiteral("insert into MonthSalary (SNO, EID, name, Mont, MonthNo, SchSession, MCNo, dat, Dys, GPay, Pay, PrevC, Pother, Dadv, DOP, "
                        "Dother, Total, Paid, PrevT, Bal, Clos) "
                        "select m.MonthNo + 1, s.EID, s.EmpName, m.SalMont, m.Mo, m.Yr, m.MonthNo + 1, m.PayDay, 30, %1, %1, 0, 0, %2, 0, 0, "
                        "%1 - %2, %1 - %2, 0, 0, 1 "
                        "from (select n / %3 as k, n % %3 as e from %4) x inner join BenchLaterMonths m on m.MonthNo = x.k "
                        "inner join Staff s on s.EID = %5 + x.e order by s.EID, m.MonthNo")
             .arg(pay, recovered)
             .arg(lz.employees)
             .arg(S)
             .arg(FirstEmployee),
         {qint64(lz.employees) * Months});
    // Here n is split the other way, 34 rows to an employee, and the where clause then keeps one
    // employee in three. Row 104 is employee 3 in the second month of repaying, with two
    // deductions off the balance. The last row falls in month Months - 1, so the join finds a
    // month for each row.
    step(c, QStringLiteral("advance ledgers"),
         QStringLiteral("insert into Advance (SNO, EID, Mont, Dat, Credit, Debit, Bal, UID) "
                        "select x.k + 1, %1 + x.e, m.SalMont, m.PayDay, case when x.k = 0 then %2 else 0 end, "
                        "case when x.k = 0 then 0 else %3 end, %2 - %3 * x.k, 1 "
                        "from (select n / %4 as e, n % %4 as k from %5) x inner join BenchLaterMonths m on m.MonthNo = %6 + x.k "
                        "where %7 order by x.e, x.k")
             .arg(FirstEmployee)
             .arg(RepaidAdvance)
             .arg(AdvanceDeduction)
             .arg(AdvanceMonths)
             .arg(S)
             .arg(advanceMonth)
             .arg(QString(repays).replace(QStringLiteral("e"), QStringLiteral("x.e"))),
         {qint64(lz.employees) * AdvanceMonths});
}

// A sheet row per employee and month, a mark for each day of the month: mostly present, now
// and then absent or on leave.
void buildAttendance(db::Connection &c, const LaterSize &lz) {
    QStringList columns, marks;
    for (int d = 1; d <= 31; ++d) {
        columns << QStringLiteral("D%1").arg(d);
        // Days past the end of the month stay null. Absence is tested before leave, so it wins
        // where both match. Employee 0 in month 0 is absent on the 23rd, as 23 * 7 divides by 23.
        marks << QStringLiteral("case when %1 > bm.Days then null when (x.e + %1 * 7 + x.k) % 23 = 0 then 'A' "
                                "when (x.e * 3 + %1 + x.k * 5) % 41 = 0 then 'L' else 'P' end")
                     .arg(d);
    }
    // The column list and the marks are joined in the same order, D1 to D31, and must stay so.
    // Category and designation are copied as text, so Staff and its lists have to be filled first.
    step(c, QStringLiteral("%1 attendance rows").arg(qint64(lz.employees) * Months),
         QStringLiteral("insert into StaffAttendance (EID, CID, Name, CategName, Desig, SchSession, Mont, %1) "
                        "select s.EID, s.CID, s.EmpName, g.CategName, d.Designation, m.Sess, m.AttMont, %2 "
                        "from (select n / %3 as k, n % %3 as e from %4) x "
                        "inner join BenchLaterMonths m on m.MonthNo = x.k inner join BenchRealMonths bm on bm.MonthNo = x.k "
                        "inner join Staff s on s.EID = %5 + x.e inner join StaffCateg g on g.CID = s.CID "
                        "inner join Designations d on d.DgID = s.DgID order by m.MonthNo, s.EID")
             .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")))
             .arg(lz.employees)
             .arg(series(c.backend()))
             .arg(FirstEmployee),
         {qint64(lz.employees) * Months});
}

// What an earlier version of this load wrote, so that a new version replaces it (the base load
// wrote only the visits' own ledger lines, at the consultation's location).
void removeEarlierVersion(db::Connection &c) {
    db::Transaction tx(c);
    // Only consultation lines survive, so lines the base load wrote at another location would be
    // lost here.
    c.execute("delete from PAccount where LOC <> ?", {frame::Loc::OpdConsultation});
    // Wards, catalogue, staff and months are missing from this list because their own builders
    // empty them, and the admission marks in PHistory are reset by the update in buildAdmissions.
    for (const char *table : {"Admissions", "SehatCard", "Lab", "LabTest", "MonthSalary", "MonthCrt", "Advance", "PayRoll", "StaffAttendance"})
        c.execute(QStringLiteral("delete from %1").arg(QLatin1String(table)));
    tx.commit();
}

// The order matters: months come before staff and attendance, wards before admissions, and staff
// before attendance, as each later step joins to or updates what the earlier one wrote.
void buildLater(db::Connection &c, const Size &z) {
    const LaterSize lz = LaterSize::of(z);
    removeEarlierVersion(c);
    // Dropped after the deletes and before the bulk inserts, which then have no indexes of these
    // tables to keep up row by row.
    dropIndexes(c, {QStringLiteral("PAccount"), QStringLiteral("Lab"), QStringLiteral("LabTest"), QStringLiteral("Admissions"),
                    QStringLiteral("MonthSalary"), QStringLiteral("StaffAttendance"), QStringLiteral("Advance")});
    declareMonths(c);
    buildWards(c);
    buildAdmissions(c, z);
    buildLaboratory(c, z, lz);
    buildStaff(c, lz);
    buildAttendance(c, lz);
    // Lab's InvNo was written outright as n + 1, so without this an order added later could draw a
    // number already in use.
    for (const auto &[table, key] : {std::pair{"PAccount", "SNO"}, {"Lab", "InvNo"}, {"Admissions", "SNO"}, {"SehatCard", "SNO"}})
        db::resyncIdentity(c, QString::fromLatin1(table), QString::fromLatin1(key));
}

}  // namespace

LaterSize LaterSize::of(const Size &z) {
    LaterSize l;
    l.admissions = z.visits / AdmissionEvery;
    l.labOrders = z.visits / OrderEvery;
    // Taken as doubles, since whole-number division would give 0 for any size below the default
    // one.
    const double scale = double(z.visits) / double(Size().visits);
    // A tenth of the default visits gives 200 employees; a hundredth would give 20 and is raised
    // to 50.
    l.employees = qMax(50, int(std::lround(Employees * scale)));
    return l;
}

// buildLater is local to this file, so other code reaches it only through the Load returned here.
Load laterLoad() { return {QStringLiteral("later desks"), LaterVersion, buildLater}; }

}  // namespace realdata
