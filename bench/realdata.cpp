/*
 * Builds a large hospital database for the benchmarks, keeps it between runs and opens it as the
 * main connection. The rows are worked out from a row number n inside insert-select statements,
 * without random numbers, so a size gives the same data each time it is built. open() looks for a
 * mark in BenchRealLoad; if the base load's mark is absent, the database is made anew, filled with
 * its indexes dropped, indexed, analysed and only then marked. Extra loads go on top of the base
 * in the order given, under marks of their own. Size sets the row counts, and its patient count
 * names the database.
 */
#include "realdata.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTime>
#include <cmath>
#include <cstdio>

#include "frame/core/modules.h"
#include "frame/core/session.h"
#include "platform/db/schema.h"
#include "platform/db/transaction.h"
#include "support/allschemas.h"
#include "support/testdb.h"

namespace realdata {

namespace {

// Raise this when the generated base data changes. A kept database is used only if its mark has
// this version; otherwise open() deletes it, extra loads included, and builds it again.
constexpr int BaseVersion = 1;
const QString BaseMark = QStringLiteral("people");
constexpr int HotItemsPercent = 20;  // a fifth of the items make most of the sale lines
// A doctor's department is 1 + (e - 1) % Departments here and 1 + (n % Doctors) % Departments in
// the visits, so the two agree: doctor 12 is in department 2 in both.
constexpr int Doctors = 30, Departments = 10, DeskUsers = 5;

// The second column becomes the patient's Gender. The patients' statement picks a row by n % 20
// through an inner join, so with fewer than twenty names some patients would silently not be
// inserted.
const char *const FirstNamesList[FirstNames][2] = {
    {"Ali", "Male"},       {"Muhammad", "Male"}, {"Fatima", "Female"}, {"Ahmed", "Male"},   {"Ayesha", "Female"},
    {"Hassan", "Male"},    {"Zainab", "Female"}, {"Usman", "Male"},    {"Khadija", "Female"}, {"Bilal", "Male"},
    {"Maryam", "Female"},  {"Imran", "Male"},    {"Sana", "Female"},   {"Tariq", "Male"},   {"Nadia", "Female"},
    {"Kamran", "Male"},    {"Rabia", "Female"},  {"Farhan", "Male"},   {"Hina", "Female"},  {"Zubair", "Male"}};
const char *const Surnames[] = {"Khan",   "Ahmed",  "Hussain", "Shah",    "Malik",  "Qureshi", "Butt",    "Chaudhry", "Raza",    "Iqbal",
                                "Akhtar", "Aslam",  "Javed",   "Mirza",   "Sheikh", "Abbasi",  "Anwar",   "Bhatti",   "Farooq",  "Ghani",
                                "Hashmi", "Jamil",  "Karim",   "Latif",   "Mahmood", "Nawaz",  "Rashid",  "Saeed",    "Siddiqui", "Tahir",
                                "Yousaf", "Zaman",  "Baig",    "Durrani", "Gillani", "Hameed", "Kazmi",   "Lodhi",    "Mughal",  "Niazi",
                                "Rehman", "Sabir",  "Tanveer", "Wahid",   "Yaqoob", "Zafar",   "Arshad",  "Habib",    "Naqvi",   "Rizvi"};
const char *const Towns[] = {"Gulberg",      "Model Town", "Township",  "Johar Town",  "Samanabad", "Shadman",   "Garden Town",
                             "Faisal Town",  "Iqbal Town", "Wapda Town", "Cantt",     "Mall Road", "Ichhra",    "Shahdara",
                             "Baghbanpura", "Mughalpura", "Harbanspura", "Green Town", "Raiwind Road", "Bahria Town", "DHA Phase 5",
                             "Valencia",    "Canal View", "Sabzazar",   "Allama Iqbal Road"};
const char *const Drugs[] = {
    "Paracetamol", "Amoxicillin", "Metformin",  "Omeprazole", "Ciprofloxacin", "Azithromycin", "Ibuprofen",   "Diclofenac",  "Cetirizine",
    "Loratadine",  "Atorvastatin", "Amlodipine", "Losartan",  "Metronidazole", "Ceftriaxone",  "Cefixime",    "Esomeprazole", "Pantoprazole",
    "Ranitidine",  "Domperidone", "Ondansetron", "Salbutamol", "Montelukast", "Prednisolone", "Dexamethasone", "Insulin",    "Gliclazide",
    "Glimepiride", "Sitagliptin", "Aspirin",    "Clopidogrel", "Warfarin",    "Heparin",      "Furosemide",  "Spironolactone", "Bisoprolol",
    "Atenolol",    "Propranolol", "Captopril",  "Enalapril",  "Lisinopril",  "Valsartan",    "Nifedipine",  "Diltiazem",    "Digoxin",
    "Levothyroxine", "Calcium",   "Vitamin D",  "Folic Acid", "Iron",        "Multivitamin", "Zinc",        "ORS",          "Tramadol",
    "Codeine",     "Morphine",    "Ketorolac",  "Naproxen",   "Mefenamic Acid", "Tizanidine", "Baclofen",    "Gabapentin",   "Pregabalin",
    "Amitriptyline", "Sertraline", "Fluoxetine", "Escitalopram", "Alprazolam", "Diazepam",   "Clonazepam",  "Haloperidol",  "Risperidone",
    "Olanzapine",  "Quetiapine",  "Levetiracetam", "Carbamazepine", "Valproate", "Phenytoin", "Acyclovir",  "Fluconazole",  "Clotrimazole",
    "Miconazole",  "Terbinafine", "Albendazole", "Mebendazole", "Ivermectin", "Chloroquine", "Artemether", "Doxycycline",  "Clarithromycin",
    "Levofloxacin", "Moxifloxacin", "Cefuroxime", "Cephalexin", "Co-Amoxiclav", "Linezolid", "Vancomycin", "Meropenem",   "Gentamicin",
    "Amikacin"};
// An item's form is (n / 2000) % 5: items 0 to 1,999 are tablets, 2,000 to 3,999 capsules, and so
// on. The five is repeated where the words are stored and in that statement.
const char *const Forms[] = {"Tablet", "Capsule", "Syrup", "Injection", "Suspension"};

// The list lengths stand as plain numbers in declareHelperTables and as moduli in the SQL of
// buildBase. A list that grows or shrinks stops the compilation here until those places are
// changed with it.
static_assert(sizeof(Surnames) / sizeof(*Surnames) == 50);
static_assert(sizeof(Towns) / sizeof(*Towns) == 25);
static_assert(sizeof(Drugs) / sizeof(*Drugs) == 100);

// A folder next to the program's own, not a temporary one, so that a generated SQLite file is
// still there for the next run.
QString dataFolder() {
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/../bench-data");
    QDir().mkpath(dir);
    return QDir(dir).absolutePath();
}

// The small tables the generator joins its series to: days, months, names, towns, drugs.
void declareHelperTables(db::Connection &c) {
    db::Schema s;
    // One row for each finished load: hasMark reads Mark and Version, while Tag records the size
    // it was built with.
    s.table("BenchRealLoad").column("Mark", db::Type::Text, 50).column("Version", db::Type::Integer).column("Tag", db::Type::Text, 50);
    s.table("BenchRealDays").column("DayNo", db::Type::Integer).notNull().column("D", db::Type::Date).primaryKey({"DayNo"});
    // StartN is the month's first day as a DayNo, so StartN plus an offset below Days finds a date
    // in BenchRealDays. A month starting on 1 February 2020 has Days 29, Mont 'Feb-2020' and
    // Prefix '202002-', the start of its visit numbers.
    s.table("BenchRealMonths")
        .column("MonthNo", db::Type::Integer).notNull()
        .column("StartN", db::Type::Integer)
        .column("Days", db::Type::Integer)
        .column("Mont", db::Type::Text, 8)
        .column("Prefix", db::Type::Text, 8)
        .primaryKey({"MonthNo"});
    // The word lists share one table, told apart by Kind: 1 first names, 2 surnames, 3 towns, 4
    // medicines, 5 forms. Extra holds the gender for a first name and the city for a town, and is
    // empty for the rest.
    s.table("BenchRealWords")
        .column("Kind", db::Type::Integer).notNull()
        .column("K", db::Type::Integer).notNull()
        .column("Word", db::Type::Text, 50)
        .column("Extra", db::Type::Text, 50)
        .primaryKey({"Kind", "K"});
    // Two rows, 0 and 1: a cross join with them turns each visit into its registration line and
    // its fee line.
    s.table("BenchRealSides").column("Side", db::Type::Integer);
    db::applySchema(c, s);
    db::Transaction tx(c);
    // The days, months, words and sides are committed together, so rows in BenchRealDays mean that
    // the others are filled too.
    if (c.scalar("select count(*) from BenchRealDays").toInt() == 0) {
        for (int n = 0; n < Days; ++n) c.execute("insert into BenchRealDays (DayNo, D) values (?, ?)", {n, FirstDay.addDays(n)});
        // Fixed English names, so that Mont does not depend on the machine's locale.
        static const char *const names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        for (int m = 0; m < Months; ++m) {
            const QDate first = FirstDay.addMonths(m);
            c.execute("insert into BenchRealMonths (MonthNo, StartN, Days, Mont, Prefix) values (?, ?, ?, ?, ?)",
                      {m, int(FirstDay.daysTo(first)), first.daysInMonth(),
                       QString::fromLatin1(names[first.month() - 1]) + u'-' + QString::number(first.year()),
                       first.toString(QStringLiteral("yyyyMM")) + u'-'});
        }
        // K counts from 0 without gaps, because the statements look words up by a remainder, which
        // starts at 0.
        const auto words = [&](int kind, int count, auto word, auto extra) {
            for (int k = 0; k < count; ++k)
                c.execute("insert into BenchRealWords (Kind, K, Word, Extra) values (?, ?, ?, ?)",
                          {kind, k, QString::fromLatin1(word(k)), QString::fromLatin1(extra(k))});
        };
        words(1, FirstNames, [](int k) { return FirstNamesList[k][0]; }, [](int k) { return FirstNamesList[k][1]; });
        words(2, 50, [](int k) { return Surnames[k]; }, [](int) { return ""; });
        words(3, 25, [](int k) { return Towns[k]; }, [](int) { return "Lahore"; });
        words(4, 100, [](int k) { return Drugs[k]; }, [](int) { return ""; });
        words(5, 5, [](int k) { return Forms[k]; }, [](int) { return ""; });
        c.execute("insert into BenchRealSides (Side) values (0)");
        c.execute("insert into BenchRealSides (Side) values (1)");
    }
    tx.commit();
}

// Doctors, their departments and the desk users the listings name.
void insertStaff(db::Connection &c) {
    db::Transaction tx(c);
    // Departments and users are inserted only where the id is free, since the database may already
    // hold rows with these ids; the doctors are inserted without such a check.
    for (int d = 1; d <= Departments; ++d)
        if (c.scalar("select count(*) from Departments where DepID = ?", {d}).toInt() == 0)
            c.execute("insert into Departments (DepID, DepName) values (?, ?)", {d, QStringLiteral("Department %1").arg(d)});
    // The fee is 300 + 100 * (e % 8), so doctor 9 takes 400. The patient ledger's statement
    // repeats this formula instead of reading CFee, so the two must change together.
    for (int e = 1; e <= Doctors; ++e)
        c.execute("insert into Staff (EID, EmpName, isConsultant, CFee, DepID, act) values (?, ?, 1, ?, ?, 1)",
                  {e, QStringLiteral("Dr %1 %2").arg(QLatin1String(FirstNamesList[e % FirstNames][0]), QLatin1String(Surnames[e % 50])),
                   300 + 100 * (e % 8), 1 + (e - 1) % Departments});
    for (int u = 1; u <= DeskUsers; ++u)
        if (c.scalar("select count(*) from Users where UID = ?", {u}).toInt() == 0)
            c.execute("insert into Users (UID, Name, Act) values (?, ?, 1)", {u, QStringLiteral("Desk user %1").arg(u)});
    tx.commit();
    // The EIDs were written explicitly, which does not move a PostgreSQL identity counter; without
    // this a later insert could be given an id already taken.
    db::resyncIdentity(c, QStringLiteral("Staff"), QStringLiteral("EID"));
}

// Runs one statement in a transaction of its own and reports the time with the commit included.
// The params follow the order of the question marks in the finished SQL text, not the order of the
// arg() calls.
void run(db::Connection &c, const QString &what, const QString &sql, const QVariantList &params) {
    QElapsedTimer t;
    t.start();
    db::Transaction tx(c);
    c.execute(sql, params);
    tx.commit();
    say(QStringLiteral("  %1 (%2 s)").arg(what).arg(t.elapsed() / 1000.0, 0, 'f', 1));
}

// The order of the statements matters: visits take their doctors by number, ledger lines are read
// from PHistory, sale lines take names and prices from Stock, and invoices are summed from the
// sale lines and dated from PHistory. In the SQL a modulus is written with a space after the
// percent sign, because arg() would take a percent sign directly followed by a digit for a place
// marker.
void buildBase(db::Connection &c, const Size &z) {
    const db::Backend b = c.backend();
    // The series brings one question mark of its own, for the row count. Where a time is bound in
    // the select list ahead of it, as for the visits, the time comes first in the params.
    const QString S = series(b);
    // The visits must be a whole multiple of Months, or the last ones would get a month number
    // with no row and be dropped by the join. With 1,000 visits a month, n = 2500 is number 501 of
    // month 2, and in a 30-day month falls on day offset 500 * 30 / 1000 = 15, the 16th.
    const qint64 perMonth = z.visits / Months;
    insertStaff(c);

    // Patient n: a first name by n % 20 (0: "Ali"), one of fifty surnames, an address in one of
    // 25 towns, a mobile number; registered through the ten years in number order.
    run(c, QStringLiteral("%1 patients").arg(z.patients),
        QStringLiteral("insert into Patients (PID, RDate, PName, Gender, Address, PContactNo, BloodGroup, Remarks, CNIC) "
                       "select n + 1, d.D, f.Word || ' ' || l.Word, f.Extra, "
                       "'House ' || ((n * 31) % 900 + 1) || ', Street ' || ((n * 17) % 60 + 1) || ', ' || t.Word || ', ' || t.Extra, "
                       "'03' || %2, case n % 4 when 0 then 'A+' when 1 then 'B+' when 2 then 'O+' else 'AB-' end, '.', "
                       "%3 || '-' || %4 || '-' || (n % 10) "
                       "from %1 "
                       "inner join BenchRealDays d on d.DayNo = n * %5 / %6 "
                       "inner join BenchRealWords f on f.Kind = 1 and f.K = n % 20 "
                       "inner join BenchRealWords l on l.Kind = 2 and l.K = (n / 20 + n * 7) % 50 "
                       "inner join BenchRealWords t on t.Kind = 3 and t.K = (n * 13) % 25")
            .arg(S, padded(b, QStringLiteral("(n * 7919 + 1234567) % 1000000000"), 9), padded(b, QStringLiteral("35200 + n % 700"), 5),
                 padded(b, QStringLiteral("n"), 7))
            .arg(Days)
            .arg(z.patients),
        {z.patients});
    // Visit n: the same number every month, dated through the month in number order; each
    // patient comes three times at random moments of the ten years; one visit in fifty is an admission.
    run(c, QStringLiteral("%1 visits").arg(z.visits),
        QStringLiteral("insert into PHistory (SNO, Mont, MSNO, PRNO, PID, RgDate, RTime, EID, DepID, Age, OPDEmerg, admitted, admType, Discharged) "
                       "select n + 1, m.Mont, n % %2 + 1, m.Prefix || %3, (n * 7919) % %4 + 1, d.D, ?, 1 + n % %5, 1 + (n % %5) % %6, "
                       "(n % 80 + 1) || ' Y', 0, case when n % 50 = 0 then 2 else 0 end, case when n % 50 = 0 then 1 else 0 end, "
                       "case when n % 50 = 0 then 1 else 0 end "
                       "from %1 "
                       "inner join BenchRealMonths m on m.MonthNo = n / %2 "
                       "inner join BenchRealDays d on d.DayNo = m.StartN + (n % %2) * m.Days / %2")
            .arg(S)
            .arg(perMonth)
            .arg(padded(b, QStringLiteral("n % %1 + 1").arg(perMonth), 5))
            .arg(z.patients)
            .arg(Doctors)
            .arg(Departments),
        {QTime(10, 30), z.visits});
    // Two ledger lines a visit: the registration and the consultant's fee, each paid.
    run(c, QStringLiteral("%1 patient-ledger lines").arg(2 * z.visits),
        QStringLiteral("insert into PAccount (PRNO, LOC, ActNo, Details, dat, Amount, Disc, AmountIn, AmtRec, RNDT, TmpRNDT, RefNO, EID, "
                       "UID, SnID, CompN, Prints) "
                       "select h.PRNO, 4, case when s.Side = 0 then 100 else 113 end, "
                       "case when s.Side = 0 then 'Registration' else 'Doctor Fee' end, h.RgDate, "
                       "case when s.Side = 0 then 50 else 300 + 100 * (h.EID % 8) end, 0, "
                       "case when s.Side = 0 then 50 else 300 + 100 * (h.EID % 8) end, "
                       "case when s.Side = 0 then 50 else 300 + 100 * (h.EID % 8) end, 'V' || h.SNO, '...', h.SNO, h.EID, "
                       "1 + h.SNO % %1, 1 + h.SNO / 200, 'RECEPTION-1', 0 "
                       "from PHistory h cross join BenchRealSides s order by h.SNO, s.Side")
            .arg(DeskUsers),
        {});
    // Item n: one of a hundred medicines in a strength and a form (each pair once).
    run(c, QStringLiteral("%1 items").arg(z.items),
        QStringLiteral("insert into Stock (SNO, Code, Name, Retail, CDisc, TP, Disc, Cost, Stax, OpQty, OpBonus, Qty, Bonus, cmp, MinQty, "
                       "Packing, GID, PType, UnID) "
                       "select n + 1, 'M' || %2, g.Word || ' ' || (((n / 100) % 20 + 1) * 25) || 'mg ' || f.Word, "
                       "20 + (n * 37) % 2000, 0, 16 + (n * 37) % 2000, 0, 15 + (n * 37) % 2000, 0, 1000, 0, 0, 0, 1 + n % 40, 0, '10s', "
                       "0, 0, 0 "
                       "from %1 "
                       "inner join BenchRealWords g on g.Kind = 4 and g.K = n % 100 "
                       "inner join BenchRealWords f on f.Kind = 5 and f.K = (n / 2000) % 5")
            .arg(S, padded(b, QStringLiteral("n"), 5)),
        {z.items});
    // Sale line n of invoice n / 5: the busiest item every (lines / busy)-th line, four lines
    // in five on the other items of the busy fifth, the rest on the other four fifths.
    const int hot = z.items * HotItemsPercent / 100;
    // Sale lines with n % busyEvery = 0 go to the item with SNO 1. With 1,000,000 lines and 5,000
    // wanted for the busy item, that is each 200th line. The minimum of 1 keeps the modulus from
    // being zero when more busy lines are asked for than there are lines.
    const qint64 busyEvery = qMax<qint64>(1, z.saleLines / z.busyItemLines);
    const int linesPerInvoice = int(qMax<qint64>(1, z.saleLines / z.invoices));
    // The case expression yields an offset from SNO 1. With 100 items, hot is 20: offset 0 is the
    // busy item, 1 + (0 to 18) the rest of the busy fifth, and 20 + (0 to 79) the others. Stock's
    // SNOs must therefore run from 1 without gaps, or the join loses lines.
    run(c, QStringLiteral("%1 sale lines").arg(z.saleLines),
        QStringLiteral("insert into Invoice (SNO, RNDT, Code, Name, Batch, STP, Qty, Units, Stax, Disc, Net, Pack, InvNo, Cost, Profit) "
                       "select n % %2 + 1, 'SALE' || %3, s.Code, s.Name, 'B' || (n % 4), s.Retail, 1 + n % 3, 0, 0, 0, "
                       "s.Retail * (1 + n % 3), 10, n / %2 + 1, s.Cost, (s.Retail - s.Cost) * (1 + n % 3) "
                       "from %1 "
                       "inner join Stock s on s.SNO = 1 + case when n % %4 = 0 then 0 when (n * 13) % 10 < 8 then 1 + (n * 7919) % %5 "
                       "else %6 + (n * 104729) % %7 end")
            .arg(S)
            .arg(linesPerInvoice)
            .arg(padded(b, QStringLiteral("n / %1 + 1").arg(linesPerInvoice), 8))
            .arg(busyEvery)
            .arg(hot - 1)
            .arg(hot)
            .arg(z.items - hot),
        {z.saleLines});
    // Invoice k: for the patient of every third visit, on the visit's day, its lines' total.
    run(c, QStringLiteral("%1 invoices").arg(z.invoices),
        QStringLiteral("insert into InvM (InvNo, RNDT, dat, InvTime, PID, PRNO, RefNO, DiscType, Disc, DiscAmount, Net, CompN, UID, Rec, "
                       "Returned, FreeID, Total) "
                       "select l.InvNo, 'SALE' || %1, h.RgDate, ?, h.PID, h.PRNO, '.', 0, 0, 0, l.T, 'PHARMACY-' || (l.InvNo % 3 + 1), "
                       "1 + l.InvNo % %2, l.T, 0, 0, l.T "
                       "from (select InvNo, sum(Net) as T from Invoice group by InvNo) l "
                       "inner join PHistory h on h.SNO = CAST(l.InvNo - 1 AS BIGINT) * %3 / %4 + 1")
            .arg(padded(b, QStringLiteral("l.InvNo"), 8))
            .arg(DeskUsers)
            .arg(z.visits)
            .arg(z.invoices),
        {QTime(11, 15)});
    // These keys were written explicitly too, so their counters are brought up to date as for
    // Staff. Invoice is not listed: its SNO is the line's number within an invoice and repeats.
    for (const auto &[table, key] : {std::pair{"Patients", "PID"}, {"PHistory", "SNO"}, {"PAccount", "SNO"}, {"Stock", "SNO"}, {"InvM", "InvNo"}})
        db::resyncIdentity(c, QString::fromLatin1(table), QString::fromLatin1(key));
}

// False means that the load has to be built. For the base load that also means open() discards the
// whole database first.
bool hasMark(db::Connection &c, const QString &mark, int version) {
    try {
        return c.scalar("select count(*) from BenchRealLoad where Mark = ? and Version = ?", {mark, version}).toInt() > 0;
    } catch (const db::Error &) {
        // A new database has no BenchRealLoad table yet, and the failed query is the answer that
        // nothing has been built.
        return false;
    }
}

// Only compared with itself, before and after createOrUpgradeDatabase, to tell whether something
// was added. The two backends count different things, so the figures do not compare across them.
int indexCount(db::Connection &c) {
    return c.backend() == db::Backend::Postgres
               ? c.scalar("select count(*) from pg_indexes where schemaname = 'public'").toInt()
               : c.scalar("select count(*) from sqlite_master where type in ('index', 'table', 'trigger')").toInt();
}

// Must be called outside a transaction, as PostgreSQL refuses VACUUM inside one. The vacuum also
// sets the visibility map, which index-only scans need to avoid visiting the table after a bulk
// load.
void analyze(db::Connection &c) {
    QElapsedTimer t;
    t.start();
    c.executeDirect(c.backend() == db::Backend::Postgres ? QStringLiteral("VACUUM ANALYZE") : QStringLiteral("ANALYZE"));
    say(QStringLiteral("  statistics (%1 s)").arg(t.elapsed() / 1000.0, 0, 'f', 1));
}

// Runs one load on a database holding what it needs, then makes the indexes and triggers again.
void buildLoad(db::Connection &c, const Size &z, const QString &mark, int version, const std::function<void(db::Connection &, const Size &)> &build) {
    QElapsedTimer t;
    t.start();
    say(QStringLiteral("Building the load \"%1\"").arg(mark));
    // More memory for sorting the new indexes on PostgreSQL, and for pages on SQLite, where a
    // negative cache_size counts KiB: about 1 GB. Both settings last as long as the connection.
    c.executeDirect(c.backend() == db::Backend::Postgres ? QStringLiteral("SET maintenance_work_mem = '1GB'")
                                                         : QStringLiteral("PRAGMA cache_size = -1000000"));
    build(c, z);
    say(QStringLiteral("  indexes and triggers..."));
    // Makes the indexes that the build dropped. Building an index once over a full table costs far
    // less than updating it for each inserted row.
    frame::createOrUpgradeDatabase(c);
    analyze(c);
    // The mark is written last, so a build that breaks off leaves none and the next open() builds
    // the load again. The delete removes the row of an older version, and both changes commit
    // together.
    db::Transaction tx(c);
    c.execute("delete from BenchRealLoad where Mark = ?", {mark});
    c.execute("insert into BenchRealLoad (Mark, Version, Tag) values (?, ?, ?)", {mark, version, z.tag()});
    tx.commit();
    say(QStringLiteral("  \"%1\" built in %2 s").arg(mark).arg(t.elapsed() / 1000));
}

// The schema must exist before its tables can be filled, and the indexes are dropped only after
// it, since createOrUpgradeDatabase would make them again. buildLoad calls it once more after the
// rows are in.
void buildBaseLoad(db::Connection &c, const Size &z) {
    frame::createOrUpgradeDatabase(c);
    declareHelperTables(c);
    dropIndexes(c, {QStringLiteral("Patients"), QStringLiteral("PHistory"), QStringLiteral("PAccount"), QStringLiteral("Stock"),
                    QStringLiteral("Invoice"), QStringLiteral("InvM")});
    buildBase(c, z);
}

}  // namespace

// Scales the default figures by WELKARA_BENCH_SCALE while keeping the relations that buildBase
// relies on.
Size Size::fromEnvironment() {
    Size z;
    const double scale = qEnvironmentVariableIsSet("WELKARA_BENCH_SCALE") ? qEnvironmentVariable("WELKARA_BENCH_SCALE").toDouble() : 1.0;
    // Text that is not a number reads as 0, so it gives the default size, as do zero and negative
    // values.
    if (scale <= 0 || scale == 1.0) return z;
    const auto scaled = [&](qint64 n) { return qMax<qint64>(1, qint64(std::llround(double(n) * scale))); };
    z.patients = scaled(z.patients);
    // Rounded down to a whole number of visits a month, and at least one: if Months is 120, 1,234
    // visits become 1,200. buildBase divides by the visits per month, which must not be zero.
    z.visits = qMax<qint64>(Months, scaled(z.visits) / Months * Months);
    z.invoices = scaled(z.invoices);
    // Computed from the scaled invoices instead of scaled by itself, so that rounding cannot leave
    // an invoice with fewer than five lines.
    z.saleLines = z.invoices * 5;
    // At least 100 items gives a busy fifth of 20. The sale lines use hot - 1 as a modulus, which
    // would be zero with only five items.
    z.items = int(qMax<qint64>(100, scaled(z.items)));
    // At least 1, because buildBase divides by it.
    z.busyItemLines = int(qMax<qint64>(1, scaled(z.busyItemLines)));
    return z;
}

// Only the patient count goes into the database's name. If another default figure changes, the
// name stays the same and the kept database is used again unless BaseVersion is raised.
QString Size::tag() const { return QString::number(patients); }

// Item 0 of buildBase: 'M' followed by 0 padded to five digits, with SNO 1, which the sale lines
// choose at offset 0. It must follow any change to how item codes are made.
QString busyItemCode() { return QStringLiteral("M00000"); }

// A row source named ser with a column n from 0 to count - 1; the count is bound to its single
// question mark. It must be at least 1, since for 0 the SQLite form still gives the row 0 while
// PostgreSQL gives none.
QString series(db::Backend backend) {
    // The BIGINT bound makes n 64 bits wide. As a 32-bit integer, n * 104729 in the sale lines
    // would overflow from n = 20,506.
    return backend == db::Backend::Postgres
               ? QStringLiteral("generate_series(0, CAST(? AS BIGINT) - 1) as ser(n)")
               : QStringLiteral("(with recursive s(n) as (select 0 union all select n + 1 from s where n + 1 < ?) select n from s) ser");
}

// SQL that writes a number with leading zeros: 42 at width 5 gives '00042'. The value must fit the
// width, because the backends cut differently: 123456 would become '12345' on PostgreSQL and
// '23456' on SQLite.
QString padded(db::Backend backend, const QString &expression, int width) {
    // The brackets around the expression in the SQLite form are needed, as || binds tighter than +
    // and %. The width is put in after the expression, so the expression must not contain a
    // percent sign directly followed by a digit.
    return backend == db::Backend::Postgres ? QStringLiteral("lpad(CAST(%1 AS TEXT), %2, '0')").arg(expression).arg(width)
                                            : QStringLiteral("substr('%1' || (%2), -%3)").arg(QString(width, u'0'), expression).arg(width);
}

// Indexes behind primary keys and other constraints stay. The dropped ones come back only through
// createOrUpgradeDatabase, which buildLoad calls after the build.
void dropIndexes(db::Connection &c, const QStringList &tables) {
    for (const QString &table : tables) {
        QStringList names;
        // PostgreSQL will not drop an index that a constraint owns, and SQLite's automatic
        // indexes, which have no sql text, cannot be dropped either, so both queries leave them
        // out. Names are compared in lower case because PostgreSQL folds unquoted names.
        db::Result r = c.backend() == db::Backend::Postgres
                           ? c.query("select i.indexname from pg_indexes i where i.schemaname = 'public' and i.tablename = lower(?) and not exists "
                                     "(select 1 from pg_constraint k where k.conname = i.indexname)",
                                     {table})
                           : c.query("select name from sqlite_master where type = 'index' and lower(tbl_name) = lower(?) and sql is not null", {table});
        while (r.next()) names << r.value(0).toString();
        // The names are read to the end before the first drop, since SQLite refuses to drop an
        // index while a select is still running.
        for (const QString &name : names) c.executeDirect(QStringLiteral("DROP INDEX IF EXISTS %1").arg(name));
    }
}

// Gives the builds of extra loads, written elsewhere, the same timed and committed step that
// buildBase uses.
void step(db::Connection &c, const QString &what, const QString &sql, const QVariantList &params) { run(c, what, sql, params); }

// Progress goes to stderr, away from the benchmark's table on stdout, and is flushed so that a
// long step shows at once.
void say(const QString &text) {
    std::fprintf(stderr, "%s\n", qPrintable(text));
    std::fflush(stderr);
}

namespace {

// A hospital's server runs for months and holds its patients and visits in memory; a server
// the benchmark has just started holds nothing, and its first searches would time the disk.
// The tables the desks search and the indexes their searches walk are read into the server's
// buffers once (they fit the benchmark server's 1 GB; the other indexes are left out so that
// they do not push these out again). The patients' texts kept beside the visits are read only
// at their newest end, which the first search brings in as a running server holds it.
void warmServer(db::Connection &c) {
    try {
        c.executeDirect(QStringLiteral("CREATE EXTENSION IF NOT EXISTS pg_prewarm"));
    } catch (const db::Error &) {
        return;  // without the extension the first runs read from disk, as before
    }
    QElapsedTimer t;
    t.start();
    // The names are in lower case, as PostgreSQL stores unquoted names. One that does not exist
    // just gives no row, so a renamed index must be renamed here too or it is no longer warmed.
    db::Result r = c.query(QStringLiteral(
        "select pg_prewarm(c.oid) from pg_class c join pg_namespace n on n.oid = c.relnamespace "
        "where n.nspname = current_schema() and c.relname in ('patients', 'phistory', 'patients_pkey', 'phistory_pkey', "
        "'ix_phistory_pid_with_sno_admitted_rgdate', 'ix_patients_pname_pid', 'cx_patients_pname', 'cx_patients_pcontactno', 'cx_patients_address', "
        "'ix_visitpatienttext_pid_with_sno')"));
    while (r.next()) {
    }
    say(QStringLiteral("Patients and visits read into the server's buffers in %1 s").arg(t.elapsed() / 1000.0, 0, 'f', 1));
}

}  // namespace

// Returns false only when the backend is not available, and then fills why if it is given.
// Failures while opening or building are not caught here.
bool open(db::Backend backend, QString *why, const QList<Load> &extra) {
    // Kept between calls, so that several benchmarks asking for the same database do not each open
    // and warm it again.
    static db::Backend current = db::Backend::Sqlite;
    static bool isOpen = false;
    static QStringList openedWith;
    QStringList marks;
    for (const Load &l : extra) marks << l.mark;
    db::Connection &c = db::mainConnection();
    // The marks are compared in order, so the same loads listed differently open the database
    // again, but do not build what is already marked.
    if (isOpen && current == backend && c.isOpen() && openedWith == marks) return true;
    if (!testdb::available(backend)) {
        if (why) *why = QStringLiteral("no PostgreSQL server configured");
        return false;
    }
    testsupport::registerAllSchemas();
    c.close();
    // Cleared before the work starts and set again only at the end, so that after an error on the
    // way the next call starts from the beginning.
    isOpen = false;
    const Size z = Size::fromEnvironment();
    // Must stay in lower case: CREATE DATABASE folds the unquoted name, while the search in
    // pg_database compares it exactly.
    const QString name = QStringLiteral("wk_bench_real_%1").arg(z.tag());
    if (backend == db::Backend::Sqlite) {
        db::ConnectionSettings s;
        s.sqliteFile = dataFolder() + u'/' + name + QStringLiteral(".sqlite");
        c.open(s);
        if (!hasMark(c, BaseMark, BaseVersion)) {
            c.close();
            // The write-ahead log and its index belong to the old file, so they go with it. The
            // connection is closed first so that the files are no longer in use.
            for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) QFile::remove(s.sqliteFile + suffix);
            c.open(s);
            say(QStringLiteral("Generating the realistic SQLite load in %1").arg(s.sqliteFile));
            // Loading does not wait for the disk, since a file damaged by a power cut can be
            // generated again. The setting belongs to this connection and is not stored in the
            // file.
            c.executeDirect(QStringLiteral("PRAGMA synchronous = OFF"));
            buildLoad(c, z, BaseMark, BaseVersion, buildBaseLoad);
        }
    } else {
        bool exists = false;
        {
            // Asked through the server's postgres database, because a connection to a database
            // that does not exist would fail.
            db::Connection admin(QStringLiteral("bench-admin"));
            admin.open(testdb::serverSettings(QStringLiteral("postgres")));
            exists = admin.scalar("select count(*) from pg_database where datname = ?", {name}).toInt() > 0;
        }
        if (exists) {
            c.open(testdb::serverSettings(name));
            // Without the mark the database is incomplete or of another version. Our own
            // connection to it is closed and it is treated as absent, so that it is dropped below.
            if (!hasMark(c, BaseMark, BaseVersion)) {
                c.close();
                exists = false;
            }
        }
        if (!exists) {
            {
                db::Connection admin(QStringLiteral("bench-admin"));
                admin.open(testdb::serverSettings(QStringLiteral("postgres")));
                // FORCE ends sessions still connected to the database, which would otherwise make
                // the drop fail.
                admin.executeDirect(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
                admin.executeDirect(QStringLiteral("CREATE DATABASE %1").arg(name));
            }
            c.open(testdb::serverSettings(name));
            say(QStringLiteral("Generating the realistic PostgreSQL load in database %1").arg(name));
            buildLoad(c, z, BaseMark, BaseVersion, buildBaseLoad);
        }
    }
    // Extra loads come after the base, so they can use its rows. When a load's version changes,
    // its build runs on the kept database, so it has to cope with rows it inserted earlier.
    for (const Load &l : extra)
        if (!hasMark(c, l.mark, l.version)) buildLoad(c, z, l.mark, l.version, l.build);
    frame::session().computerName = QStringLiteral("BENCH");
    // User 1 is one of the desk users that insertStaff makes sure exist.
    frame::session().userId = 1;
    // A kept load gets the indexes and triggers of this build, and statistics for what is new.
    const int before = indexCount(c);
    frame::createOrUpgradeDatabase(c);
    // A load built just now already had both in buildLoad, so this mostly concerns a kept database
    // that gained an index or, on SQLite, a table or trigger.
    if (indexCount(c) != before) analyze(c);
    // Done last, so that the vacuum's own reading does not push the warmed pages out again.
    if (backend == db::Backend::Postgres) warmServer(c);
    current = backend;
    isOpen = true;
    openedWith = marks;
    return true;
}

// For use inside a benchmark: without the backend the case is reported as skipped with the reason,
// and the caller should return on false before using the connection.
bool open(db::Backend backend, benchmark::State &state, const QList<Load> &extra) {
    QString why;
    if (open(backend, &why, extra)) return true;
    state.SkipWithError(qPrintable(why));
    return false;
}

}  // namespace realdata
