/*
 * Fills the base with wards, lab tests, employees and a salary month, then plays the admission,
 * laboratory and payroll desks against it. The load must be built before a desk is constructed,
 * because the constructor reads the visits and salary rows it picks from. A turn saves nothing
 * itself: it returns named closures for the caller to run in list order, and a closure returns no
 * text on success or the reason it was refused. The closures capture the desk and change its
 * shared state as they run, so the desk must outlive them and one turn's list must be finished
 * before the next is asked for.
 */
#include "bench_manydesk_later.h"

#include <QDate>
#include <QDateTime>
#include <QList>

#include "frame/core/saveoutcome.h"
#include "frame/data/workrows.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/opensession.h"
#include "frame/ledger/savecontext.h"
#include "inpatient/admissioncharges.h"
#include "inpatient/admissionsave.h"
#include "inpatient/finalsettlement.h"
#include "inpatient/patientaccountstore.h"
#include "laboratory/resultentrystore.h"
#include "laboratory/samplestore.h"
#include "platform/db/bulkinsert.h"
#include "platform/db/error.h"
#include "platform/db/schema.h"
#include "platform/db/transaction.h"
#include "reception/chargesave.h"
#include "reception/laborder.h"
#include "staff/advancesave.h"
#include "staff/salarypaymentsave.h"
#include "staff/salaryrun.h"

namespace manydesk {

namespace {

// Raised when the shape of this load changes: a kept one is built again.
constexpr int LaterVersion = 2;
// Bed numbers run through the whole ward, 1 to 3000, and do not start again in each room. The
// admission desk works a room out from a bed number by these same constants.
constexpr int Ward = 1, Rooms = 10, BedsPerRoom = 300;
constexpr int Tests = 20, LinesPerTest = 3, OrderTests = 3;
// Employee numbers run from 1001 to 3000. The build deletes staff from 1001 upwards, so lower
// numbers belong to the rest of the base and are left alone.
constexpr int FirstEmployee = 1001, Employees = 2000;
constexpr int Doctors = 30;  // the consultants of the realistic base

db::Money units(int n) { return db::Money::fromUnits(n); }

// The month's salary rows come from the program's own run, as the payroll desk makes them.
void generateSalaryMonth(db::Connection &c) {
    // The context is filled by hand, not taken from a session, so the run does not depend on who
    // is signed in while the base is built.
    frame::SaveContext ctx;
    ctx.userId = 1;
    ctx.desk = QStringLiteral("PAYROLL");
    ctx.day = QDate::currentDate();
    ctx.time = QTime(9, 0);
    ctx.accountPeriod = 1;
    const QString month = staff::SalaryRunStore(c).proposedMonth(ctx.day);
    const auto run = staff::GenerateSalary(month, ctx, c);
    // A refusal comes back as a value, so it is turned into an exception here. Otherwise the build
    // would end normally with no salary rows for the payroll desk to pay.
    if (const frame::Refusal *refused = run.refusal())
        throw db::Error(db::ErrorKind::Statement, QStringLiteral("the salary run was refused: ") + refused->text);
}

// Leaves an open admission session as it is and adds one only if there is none. Session numbers
// count separately for each cash desk, and with no earlier session the coalesce makes the first
// one 1.
void openAdmissionSession(db::Connection &c) {
    if (frame::openSession(frame::CashDesk::Admission, c)) return;
    const int cashDesk = int(frame::CashDesk::Admission);
    const int next = c.scalar("select coalesce(max(SnID), 0) + 1 from AccSessions where SecID = ?", {cashDesk}).toInt();
    c.execute("insert into AccSessions (SnID, SecID, SecName, StDate, StTime, UID, Act) values (?, ?, ?, ?, ?, ?, 1)",
              {next, cashDesk, QStringLiteral("Admission"), QDate::currentDate(), QTime(8, 0), 1});
}

// Empties and refills the tables of the three desks in one transaction, then does the steps that
// need the committed rows. The amounts come from the constants above, whatever size is passed in.
// Because old rows are deleted first, the load can be built again over an earlier one.
void buildLaterDesks(db::Connection &c, const realdata::Size &) {
    using db::Type;
    db::Transaction tx(c);
    // Beds go before the rooms they name, and rooms before their room types. These tables are
    // emptied completely, unlike Staff below, which loses just this load's range.
    for (const char *table : {"Beds", "Rooms", "RoomTypes", "TDes", "THeading", "TMain", "PayRoll", "Designations", "StaffCateg"})
        c.execute(QStringLiteral("delete from %1").arg(QLatin1String(table)));
    c.execute("delete from Staff where EID >= ?", {FirstEmployee});
    c.execute("insert into RoomTypes (RTID, RoomType) values (?, 'General Ward')", {Ward});
    QList<QVariantList> rooms, beds;
    for (int r = 1; r <= Rooms; ++r) {
        rooms << QVariantList{Ward, r, QStringLiteral("Ward %1").arg(r), 1500};
        for (int b = 1; b <= BedsPerRoom; ++b) {
            // Room 1 holds beds 1 to 300, room 2 starts at (2 - 1) * 300 + 1 = 301, and room 10
            // ends at 3000.
            const int bed = (r - 1) * BedsPerRoom + b;
            // The closing 0 is the patient number and means a free bed; checkAdmissions takes a
            // bed with another number as held.
            beds << QVariantList{Ward, r, bed, QStringLiteral("W%1-%2").arg(r).arg(b), 0};
        }
    }
    db::insertRows(c, "Rooms", {{"RTID", Type::Integer}, {"RoomID", Type::Integer}, {"RoomName", Type::Text}, {"Charges", Type::Money}}, rooms);
    db::insertRows(c, "Beds", {{"RTID", Type::Integer}, {"RoomID", Type::Integer}, {"BedID", Type::Integer}, {"BedRefName", Type::Text},
                               {"PID", Type::Integer}},
                   beds);
    QList<QVariantList> tests, headings, lines;
    for (int t = 1; t <= Tests; ++t) {
        const QString code = QStringLiteral("LT%1").arg(t);
        // Prices run from 100 to 350: test 5 costs 100 + 50 * 5 = 350 and test 6 is back at 100.
        // The laboratory desk works out code, name and price again by the same formulas, so change
        // both places together.
        tests << QVariantList{t, code, QStringLiteral("Test %1").arg(t), 1, QStringLiteral("A"), 100 + 50 * (t % 6), frame::MedicalServicesAccount};
        headings << QVariantList{code, 1, QStringLiteral("Heading"), 1};
        for (int d = 1; d <= LinesPerTest; ++d)
            lines << QVariantList{code, 1, d, QStringLiteral("Line %1").arg(d), QStringLiteral("mg/dl"), QStringLiteral("nil"), QString(), d};
    }
    db::insertRows(c, "TMain", {{"SNO", Type::Integer}, {"CODE", Type::Text}, {"NAME", Type::Text}, {"HID", Type::Integer}, {"POP", Type::Text},
                                {"Price", Type::Money}, {"AccTID", Type::Integer}},
                   tests);
    db::insertRows(c, "THeading", {{"Code", Type::Text}, {"HSNO", Type::Integer}, {"Heading", Type::Text}, {"HPNO", Type::Integer}}, headings);
    db::insertRows(c, "TDes", {{"CODE", Type::Text}, {"HSNO", Type::Integer}, {"DSNO", Type::Integer}, {"DES", Type::Text}, {"UNIT", Type::Text},
                               {"RESULT", Type::Text}, {"Range", Type::Text}, {"DPNO", Type::Integer}},
                   lines);
    // The admission desk's price list, from which its charges are taken.
    c.execute("delete from GenExpenses where AccTID = ?", {frame::MedicalServicesAccount});
    // Items 1 to 5 cost 200, 300, 400, 500 and 600. The admission desk draws its codes and rates
    // from these same ranges.
    for (int item = 1; item <= 5; ++item)
        c.execute("insert into GenExpenses (AccTID, SNO, ExpName, Amount, EDT) values (?, ?, 'Dressing', ?, 0)",
                  {frame::MedicalServicesAccount, item, 200 + 100 * (item - 1)});
    c.execute("insert into StaffCateg (CID, CategName) values (1, 'Medical')");
    c.execute("insert into Designations (DgID, CID, TypID, Designation) values (1, 1, 1, 'Registrar')");
    QList<QVariantList> staff, payroll;
    for (int e = FirstEmployee; e < FirstEmployee + Employees; ++e) {
        // The last value spreads the employees over departments 1 to 10: 1001 goes to 1 + 1 = 2,
        // and 1009 to 10.
        staff << QVariantList{e, 1, QStringLiteral("Employee %1").arg(e), 1, 1, 1 + e % 10};
        // Pay repeats every 500 employees, from 20000 to 24990; employee 1001 gets 20000 + 10 * 1
        // = 20010.
        payroll << QVariantList{e, 20000 + 10 * (e % 500), 0, 0, 0, 0, 0, 1};
    }
    db::insertRows(c, "Staff", {{"EID", Type::Integer}, {"act", Type::Integer}, {"EmpName", Type::Text}, {"CID", Type::Integer},
                                {"DgID", Type::Integer}, {"DepID", Type::Integer}},
                   staff);
    db::insertRows(c, "PayRoll", {{"EID", Type::Integer}, {"Pay", Type::Money}, {"PrevC", Type::Money}, {"Pother", Type::Money},
                                  {"Dadv", Type::Money}, {"DOP", Type::Money}, {"Dother", Type::Money}, {"UID", Type::Integer}},
                   payroll);
    openAdmissionSession(c);
    tx.commit();
    // The employees were inserted with their own numbers, so the identity counter has to be moved
    // past them, or the next generated EID could collide with one of them.
    db::resyncIdentity(c, QStringLiteral("Staff"), QStringLiteral("EID"));
    // Comes last because the salary run works from the employees and pay rows committed above.
    generateSalaryMonth(c);
}

// An employee's row of the open salary month, as the payment screen shows it.
struct SalaryRow {
    qint64 eid = 0;
    QString month;
    db::Money pay, total;
    int days = 30;
};

// A null Clos counts as open, and the lower bound keeps out employees who are not of this load.
// With no open month the list is empty, and the payroll desk then has nothing to do.
QList<SalaryRow> openSalaryRows(db::Connection &c) {
    QList<SalaryRow> rows;
    db::Result r = c.query("select EID, Mont, Pay, Dys, Total from MonthSalary where coalesce(Clos, 0) = 0 and EID >= ? order by EID", {FirstEmployee});
    // The query gives days before total while the struct has total before days, so column 4 is
    // read ahead of column 3. Keep the two orders in step when adding a field.
    while (r.next())
        rows.append({r.value(0).toLongLong(), r.value(1).toString(), db::Money::fromVariant(r.value(2)), db::Money::fromVariant(r.value(4)),
                     r.value(3).toInt()});
    return rows;
}

// Reduces a save's outcome to what an action reports: no value means it was saved. A save that
// found nothing to do also gets a text, so it is not counted as a success.
template <typename T>
std::optional<QString> refusalOf(const frame::SaveOutcome<T> &outcome) {
    if (const frame::Refusal *refused = outcome.refusal()) return refused->text;
    if (outcome.isEmpty()) return QStringLiteral("nothing to save");
    return std::nullopt;
}

}  // namespace

realdata::Load laterDesksLoad() { return {QStringLiteral("manydesk later desks"), LaterVersion, buildLaterDesks}; }

// Checks two rules after a run and returns one sentence for each breach, so an empty list means
// both held: a held bed belongs to an admitted patient, and a discharged inpatient owes nothing.
QStringList checkAdmissions(db::Connection &c) {
    QStringList differing;
    // A patient may have several history rows, so the test is that no admitted one exists; a plain
    // join would report a bed because of an older, closed stay.
    for (const QVariantList &row : c.query("select b.BedID, b.PID from Beds b where b.PID <> 0 and not exists "
                                           "(select 1 from PHistory h where h.PID = b.PID and h.admitted = 1)")
                                       .rows())
        differing << QStringLiteral("bed %1 held by patient %2, who is not admitted").arg(row[0].toInt()).arg(row[1].toLongLong());
    inpatient::PatientAccountStore accounts(c);
    // The name pattern matches the names the admission action makes up, which leaves other
    // discharged patients of the base out of the check.
    for (const QVariantList &row : c.query("select h.PRNO from PHistory h join Patients p on p.PID = h.PID "
                                           "where h.admitted = 2 and p.PName like 'Inpatient %'")
                                       .rows())
        if (const db::Money owed = accounts.balance(row[0].toString()); !owed.isZero())
            differing << QStringLiteral("discharged %1 owes %2").arg(row[0].toString(), owed.toString());
    return differing;
}

// What a desk remembers from one turn to the next. Some fields change while a turn's list is being
// built and others when its closures run, so check which applies before moving an assignment.
struct LaterDesk::State {
    // The admission desk's patient in a bed, between his admission and his discharge.
    struct Admitted {
        qint64 pid = 0;
        QString prNo;
        // Empty until the stay's first charge is saved; later saves of the stay pass it on.
        QString receiptToken;
        // Drawn at admission and used again for the charge and the discharge, so the whole stay
        // has one consultant.
        int consultant = 0;
    };
    std::optional<Admitted> admitted;
    int admissionStep = 0;  // 0 admit, 1 charge, 2 discharge
    int labStep = 0;        // 0 order, 1 sample, 2 results
    // The laboratory's visits to order for and the order it works on.
    QList<std::pair<QString, QString>> visits;  // PR number, patient name
    QString orderPrNo;
    // 0 means there is no order in hand, and the next laboratory turn then starts a new one
    // whatever labStep says.
    int order = 0;
    // The payroll desk's employees of the open month.
    QList<SalaryRow> salaries;
};

// Reads the desk's picking lists once, so that its turns do not spend statements on them. The
// random generator and the connection are used by reference and must outlive the desk.
LaterDesk::LaterDesk(LaterRole role, QString computerName, QRandomGenerator &random, db::Connection &connection)
    : m_role(role), m_computer(std::move(computerName)), m_random(random), m_connection(connection), m_state(std::make_unique<State>()) {
    if (role == LaterRole::Laboratory) {
        // Takes the visits of the last 2000 serial numbers: with a highest SNO of 50000, those
        // from 48001 on. Gaps in the numbers give fewer.
        db::Result r = connection.query("select h.PRNO, p.PName from PHistory h join Patients p on p.PID = h.PID "
                                        "where h.SNO > (select max(SNO) from PHistory) - 2000 order by h.SNO");
        while (r.next()) m_state->visits.append({r.value(0).toString(), r.value(1).toString()});
    }
    if (role == LaterRole::Payroll) m_state->salaries = openSalaryRows(connection);
}

// Defined here because State is complete only in this source file, and destroying the pointer to
// it needs the complete type.
LaterDesk::~LaterDesk() = default;

// Gives 0 to count - 1, so callers add 1 for numbers that start at 1. The count must be above 0.
int LaterDesk::pick(int count) { return int(m_random.bounded(count)); }

// Only the payroll desk goes by the turn number; the other two go by the step kept in their state.
QList<LaterAction> LaterDesk::turn(int n) {
    switch (m_role) {
    case LaterRole::Admission: return admissionTurn();
    case LaterRole::Laboratory: return laboratoryTurn();
    case LaterRole::Payroll: return payrollTurn(n);
    }
    return {};
}

// Admit, charge, discharge, round after round; a turn whose patient is missing admits one.
QList<LaterAction> LaterDesk::admissionTurn() {
    db::Connection &c = m_connection;
    frame::SaveContext ctx = frame::SaveContext::fromSession();
    ctx.cashDesk = frame::CashDesk::Admission;
    // The stored step counts only while there is a patient, so a refused admission leads to
    // another admission on the next turn.
    const int step = m_state->admitted ? m_state->admissionStep : 0;
    if (step == 0)
        return {{QStringLiteral("admission save"), [this, &c, ctx]() -> std::optional<QString> {
                     inpatient::AdmissionSave s;
                     s.details.patient.name = QStringLiteral("Inpatient %1 %2").arg(m_computer).arg(pick(100000));
                     s.details.patient.gender = pick(2) ? QStringLiteral("Male") : QStringLiteral("Female");
                     s.details.visit.date = ctx.day;
                     s.details.visit.time = ctx.time;
                     s.details.visit.consultant = 1 + pick(Doctors);
                     // Ties a consultant to one department: 1 goes to 1, 10 to 10, 11 to 1 again
                     // and 30 to 10.
                     s.details.visit.department = 1 + (s.details.visit.consultant - 1) % 10;
                     s.details.treatment = {-1, QStringLiteral("....."), {}};
                     // Nothing here looks whether the bed is free. If the save is refused, its
                     // reason is returned and the next turn draws again.
                     const int bed = 1 + pick(Rooms * BedsPerRoom);
                     // Finds the room from the bed number: bed 300 gives 1 + 299 / 300 = 1, bed
                     // 301 gives 2. The 1500 is the charge the load gave every room.
                     s.bed = {Ward, 1 + (bed - 1) / BedsPerRoom, bed, units(1500), {}};
                     const auto saved = inpatient::saveAdmission(s, ctx, c);
                     if (const inpatient::SavedAdmission *a = saved.saved()) {
                         m_state->admitted = State::Admitted{a->pid, a->prNo, {}, s.details.visit.consultant};  // the first save draws the token
                         m_state->admissionStep = 1;
                     }
                     return refusalOf(saved);
                 }}};
    // A copy, because the discharge closure clears the stored patient and still needs his numbers.
    const State::Admitted a = *m_state->admitted;
    // Moves on when the turn is built, not when its save succeeds, so a refused charge is still
    // followed by the discharge.
    m_state->admissionStep = step + 1;
    if (step == 1)
        return {{QStringLiteral("stay charge save"), [this, &c, ctx, a]() -> std::optional<QString> {
                     const reception::GeneralCharge charge{.code = 1 + pick(5), .account = frame::MedicalServicesAccount,
                                                           .name = QStringLiteral("Dressing"), .rate = units(200 + 100 * pick(5))};
                     reception::ChargeDocument d = reception::chargeDocument(reception::ChargeDesk::Admission, reception::ChargeKind::General,
                                                                             a.prNo, a.receiptToken, a.consultant);
                     d.lines << inpatient::stayChargeLine(charge, charge.rate, {});
                     const auto saved = reception::saveCharges(d, ctx, c);
                     // The stay's later receipts share the token its first save drew, as the desk keeps it.
                     if (const reception::SavedCharges *charged = saved.saved(); charged && m_state->admitted)
                         m_state->admitted->receiptToken = charged->voucherToken;
                     return refusalOf(saved);
                 }}};
    return {{QStringLiteral("discharge save"), [this, &c, ctx, a]() -> std::optional<QString> {
                 inpatient::DischargeEntry e;
                 e.settlement = {a.prNo, inpatient::AdmissionType::General, a.consultant, a.receiptToken};
                 e.pid = a.pid;
                 e.day = ctx.day;
                 // The patient is dropped before the save, so a refused discharge is not tried
                 // again and the next turn admits someone new. The entry was filled from the copy
                 // and is not affected.
                 m_state->admitted.reset();
                 m_state->admissionStep = 0;
                 return refusalOf(inpatient::dischargePatient(e, ctx, c));
             }}};
}

// An order typed and saved, its sample taken, its results entered; a turn whose order is
// missing takes a new one.
QList<LaterAction> LaterDesk::laboratoryTurn() {
    db::Connection &c = m_connection;
    const frame::SaveContext ctx = frame::SaveContext::fromSession();
    const int step = m_state->order ? m_state->labStep : 0;
    if (step == 0) {
        // Needs at least one visit loaded by the constructor, since pick cannot draw from an empty
        // list.
        const auto visit = m_state->visits.at(pick(int(m_state->visits.size())));
        // Shared by the turn's closures, which run after this function has returned: the start
        // fills the document, each test adds a line and the save sends it.
        const auto order = std::make_shared<reception::ChargeDocument>();
        const reception::ChargeDesk desk = reception::ChargeDesk::Reception;
        QList<LaterAction> actions;
        actions.append({QStringLiteral("lab order start"), [this, order, desk, visit, &c] {
                            *order = reception::chargeDocument(desk, reception::ChargeKind::Laboratory, visit.first, {}, 0);
                            // This number is only expected; the one kept for sampling and results
                            // is the number the save returns.
                            order->labNo = reception::expectedOrderNumber(c);
                            order->order = reception::LabOrderHeader{.patientName = visit.second};
                            // Clears this desk's work rows first, so that lines left from its
                            // previous order do not mix with the new ones.
                            frame::WorkRows(reception::labWorkTable(), reception::workOwner(m_computer, desk), c).removeAll();
                            return std::optional<QString>();
                        }});
        for (int t = 0; t < OrderTests; ++t) {
            const int test = 1 + (pick(Tests) + t * 7) % Tests;
            actions.append({QStringLiteral("lab test add"), [this, order, desk, visit, test, ctx, &c] {
                                // Built from the test number without reading the catalogue, so it
                                // must agree with the load: test 8 is LT8 at 100 + 50 * 2 = 200.
                                const reception::CatalogueTest listed{test, QStringLiteral("LT%1").arg(test), QStringLiteral("Test %1").arg(test),
                                                                      units(100 + 50 * (test % 6))};
                                // Counts from the lines already in the document, so the start must
                                // have run and the tests must be added one after another.
                                const int serial = int(order->lines.size()) + 1;
                                order->lines << reception::newTestLine(visit.first, listed, frame::MedicalServicesAccount, {}, listed.price, {}, serial);
                                frame::WorkRows(reception::labWorkTable(), reception::workOwner(m_computer, desk), c)
                                    .insert(serial, reception::labWorkRow(order->lines.last(), visit.first));
                                reception::announceTest({visit.first, order->labNo, false, listed.code, listed.name}, order->lines.last(), ctx.day, c);
                                return std::optional<QString>();
                            }});
        }
        actions.append({QStringLiteral("lab order save"), [this, order, visit, ctx, &c]() -> std::optional<QString> {
                            order->consultant = 1 + pick(Doctors);
                            // The order's price is added up from its lines: tests 1, 8 and 15 give
                            // 150 + 200 + 250 = 600. It adds to what is there, so this closure
                            // must run once per document.
                            for (const reception::ChargeLine &line : order->lines) order->order->price += line.price;
                            const auto saved = reception::saveCharges(*order, ctx, c);
                            // The desk moves on to the sample only with a saved order; after a
                            // refusal the next turn types a new one.
                            if (const reception::SavedCharges *s = saved.saved()) {
                                m_state->orderPrNo = visit.first;
                                m_state->order = s->labNo;
                                m_state->labStep = 1;
                            }
                            return refusalOf(saved);
                        }});
        return actions;
    }
    // Copied because the stored order is set to 0 below, before the result closures run.
    const QString prNo = m_state->orderPrNo;
    const int order = m_state->order;
    // Advances whether or not the sample is saved, so result entry follows in either case.
    m_state->labStep = step + 1;
    if (step == 1)
        return {{QStringLiteral("sample save"), [this, &c, prNo, order]() -> std::optional<QString> {
                     return refusalOf(laboratory::SampleStore(c).save({prNo, order, QStringLiteral("Blood"), QStringLiteral("T-%1").arg(pick(1000)), {}}, 0,
                                                                      QDateTime::currentDateTime()));
                 }}};
    // Result entry opens the order (numbering its new lines), then a result for each test's first line.
    const auto keys = std::make_shared<QList<laboratory::ResultLineKey>>();
    const auto reads = std::make_shared<laboratory::TestReads>();
    QList<LaterAction> actions{{QStringLiteral("result entry load"), [&c, order, keys, reads] {
                                    laboratory::ResultEntryStore store(c);
                                    // The order matters: new lines are numbered before the tests
                                    // are read, and the keys of those tests then select the result
                                    // lines.
                                    store.NumberNewLines(order);
                                    *reads = store.readTests(order);
                                    // The positions read below follow the select list of
                                    // resultLines, so a column added or moved there must be
                                    // followed here.
                                    db::Result r = c.query(store.resultLines(order, reads->keys()));
                                    while (r.next())
                                        if (r.value(6).toInt() == 1)
                                            keys->append({order, r.value(1).toInt(), r.value(13).toInt(), r.value(2).toString(), r.value(4).toInt(),
                                                          r.value(6).toInt()});
                                    return std::optional<QString>();
                                }}};
    for (int t = 0; t < OrderTests; ++t)
        actions.append({QStringLiteral("result save"), [this, &c, keys, reads, t]() -> std::optional<QString> {
                            // The number of result actions is fixed before the load action runs.
                            // If it found fewer lines, the extra actions report that instead of
                            // reading past the end of the list.
                            if (t >= keys->size()) return QStringLiteral("no result line");
                            const laboratory::ResultLineKey &key = keys->at(t);
                            const auto saved = laboratory::ResultEntryStore(c).saveResult(key, QString::number(50 + pick(100)), reads->value(key.serial));
                            // Keeps the record as this save left it, so a later save under the
                            // same serial is compared with the present state and not with the
                            // first read.
                            if (const frame::RecordRead *left = saved.saved()) reads->insert(key.serial, *left);
                            return refusalOf(saved);
                        }});
    // Cleared while the list is being built, so the next turn starts a new order even if results
    // are refused.
    m_state->order = 0;
    return actions;
}

// An advance one turn, a salary payment the next.
QList<LaterAction> LaterDesk::payrollTurn(int n) {
    db::Connection &c = m_connection;
    const frame::SaveContext ctx = frame::SaveContext::fromSession();
    if (m_state->salaries.isEmpty()) return {};
    const SalaryRow row = m_state->salaries.at(pick(int(m_state->salaries.size())));
    // Even turns, 0 included, give an advance of 1000 to 5500 in steps of 500; odd turns pay a
    // salary.
    if (n % 2 == 0)
        return {{QStringLiteral("advance save"), [this, &c, ctx, row] {
                     return refusalOf(staff::saveAdvance({row.eid, units(1000 + 500 * pick(10)), units(500), false, 0}, ctx, c));
                 }}};
    // The payment screen loads the row, then saves what it loaded with the amount typed.
    return {{QStringLiteral("salary payment save"), [this, &c, ctx, row]() -> std::optional<QString> {
                 // Read afresh, because the row picked from was loaded when the desk was
                 // constructed and payments since then may have changed its figures.
                 const std::optional<staff::SalaryFigures> loaded = staff::SalaryAdjustStore(c).monthRow(row.eid, row.month);
                 if (!loaded) return QStringLiteral("no salary row");
                 return refusalOf(staff::saveSalaryPayment({row.eid, row.month, *loaded, *loaded, units(100 + 100 * pick(10)),
                                                            staff::PayrollEntry::SalaryPaymentCash, 0},
                                                           ctx, c));
             }}};
}

}  // namespace manydesk
