// The visit search's indexed reads give exactly what plain statements give, on both backends:
// a part of a contact number or address (the text index narrows, like decides: "%", "_", quotes
// and letter case as like treats them, also after patients are added, changed and removed), and
// a common name start, which SQLite answers by walking the visits newest first.
#include <QScopeGuard>
#include <QTest>

#include "platform/db/connection.h"
#include "platform/db/like.h"
#include "platform/db/transaction.h"
#include "reception/visitnumbers.h"
#include "reception/visitsearch.h"
#include "sales/salestore.h"
#include "support/testdb.h"
#include "support/textrows.h"

namespace {

db::Connection &conn() { return db::mainConnection(); }

struct Person {
    const char *name, *contact, *address;
};
const Person People[] = {{"Amina", "0300-1144556", "Mall Road"},           {"Bilal", "0321-4455000", "50% Street, Gulberg"},
                         {"Zara", "0333 9988776", "House_12, Canal Road 5"}, {"Omar", "+92 300 1144", "Block \"B\", Model Town"},
                         {"Hina", "0300_77", "ÜNAL Town"},                  {"Sana", "042-111", "ünal town"},
                         {"Tariq", nullptr, nullptr},                        {"Kamran", "0345-5%55", "back\\slash lane"}};

const QString Columns = QStringLiteral(
    "select h.SNO, h.MSNO, h.PRNO as PRNo, p.PID, p.PName, p.Gender, p.Address, p.PContactNo, d.DepName, h.RgDate, h.RTime, "
    "h.admitted as Admitted, p.BloodGroup, p.RDate as Rdate from PHistory h inner join Patients p on p.PID = h.PID "
    "left join Departments d on d.DepID = h.DepID ");

// The plain statement: the text anywhere in the column, by like.
db::Statement plainPart(const QString &column, const QString &text) {
    return {Columns + QStringLiteral("where p.%1 like ? escape '\\' order by h.SNO desc limit 200").arg(column), {db::likeContains(text)}};
}

// A page of a statement as the patient search's grid reads it.
db::Statement page(db::Statement s, int offset, int rows) {
    s.sql += QStringLiteral(" limit ? offset ?");
    s.params << rows << offset;
    return s;
}

void addVisits(qint64 pid, int count) {
    for (int k = 0; k < count; ++k) conn().execute("insert into PHistory (PRNO, PID, DepID) values (?, ?, 1)", {QStringLiteral("P%1-%2").arg(pid).arg(k), pid});
}

// Many newer visits of another patient, as at a desk that has worked for years since: more
// than the newest visits a search checks before it calls a text common.
void addNewerVisitsOfAnother() {
    conn().execute("with recursive n(i) as (select 1 union all select i + 1 from n where i < 10200) "
                   "insert into PHistory (PRNO, PID, DepID) select 'F' || i, (select PID from Patients where PName = 'Tariq'), 1 from n");
}

}  // namespace

class TestVisitSearch : public QObject {
    Q_OBJECT

    // The function whose rows stand in the database: its rows only read what its first row made
    // (thousands of patients and visits for some), so the rows after the first read it as made.
    QString m_madeFor;

    // Made by the first row of a function that only reads; the rows after it find it made.
    bool alreadyMade() const { return m_madeFor == QLatin1String(QTest::currentTestFunction()); }
    void made() { m_madeFor = QLatin1String(QTest::currentTestFunction()); }

private slots:
    void init() {
        if (alreadyMade()) return;
        m_madeFor.clear();
        testdb::fresh();
        db::Transaction tx(conn());
        conn().execute("insert into Departments (DepID, DepName) values (1, 'Medicine')");
        for (const Person &p : People) {
            const qint64 pid = conn().insertReturningKey("insert into Patients (PName, Gender, PContactNo, Address) values (?, 'Male', ?, ?)",
                                                         {p.name, p.contact ? QVariant(p.contact) : QVariant(), p.address ? QVariant(p.address) : QVariant()},
                                                         "PID");
            addVisits(pid, 2);
        }
        tx.commit();
    }

    void partOfTextAsLikeFindsIt_data() {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("visits");  // -1: as many as like finds on the backend
        QTest::newRow("contact digits") << "PContactNo" << "4455" << 4;
        QTest::newRow("contact start") << "PContactNo" << "0300" << 4;
        QTest::newRow("contact with blank") << "PContactNo" << "300 11" << 2;
        QTest::newRow("contact, two digits") << "PContactNo" << "11" << 6;
        QTest::newRow("contact, underscore typed") << "PContactNo" << "0_7" << 2;
        QTest::newRow("contact, underscore alone") << "PContactNo" << "_" << 2;
        QTest::newRow("contact, percent typed") << "PContactNo" << "5%5" << 2;
        QTest::newRow("contact, percent alone") << "PContactNo" << "%" << 2;
        QTest::newRow("contact, none") << "PContactNo" << "9999" << 0;
        QTest::newRow("address word") << "Address" << "road" << 4;
        QTest::newRow("address other case") << "Address" << "MALL ROAD" << 2;
        QTest::newRow("address, percent typed") << "Address" << "50% St" << 2;
        QTest::newRow("address, percent between") << "Address" << "0%" << 2;
        QTest::newRow("address, underscore typed") << "Address" << "House_1" << 2;
        QTest::newRow("address, underscore as any letter") << "Address" << "House 1" << 0;
        QTest::newRow("address, quotes typed") << "Address" << "\"B\"" << 2;
        QTest::newRow("address, one quote") << "Address" << "k \"B" << 2;
        QTest::newRow("address, backslash typed") << "Address" << "k\\s" << 2;
        QTest::newRow("address, two letters") << "Address" << "to" << -1;
        QTest::newRow("address, one letter") << "Address" << "z" << -1;
        QTest::newRow("address past ASCII") << "Address" << "ünal" << -1;
        QTest::newRow("address past ASCII, capital") << "Address" << "ÜNAL" << -1;
        QTest::newRow("address, query words") << "Address" << "Road OR Town" << 0;
        QTest::newRow("address, star") << "Address" << "Mall*" << 0;
        QTest::newRow("address, colon") << "Address" << "Address : Mall" << 0;
        QTest::newRow("address, none") << "Address" << "Karachi" << 0;
        QTest::newRow("name, middle") << "PName" << "mra" << 2;
        QTest::newRow("name, other case") << "PName" << "ARIQ" << 2;
        QTest::newRow("name, two letters") << "PName" << "in" << 4;
        QTest::newRow("name, one letter") << "PName" << "a" << 16;
        QTest::newRow("name, percent typed") << "PName" << "%" << 0;
        QTest::newRow("name, underscore typed") << "PName" << "_" << 0;
        QTest::newRow("name, quote typed") << "PName" << "\"" << 0;
        QTest::newRow("name, query words") << "PName" << "Amina OR Zara" << 0;
        QTest::newRow("name, none") << "PName" << "Karachi" << 0;
    }
    void partOfTextAsLikeFindsIt() {
        QFETCH(QString, column);
        QFETCH(QString, typed);
        QFETCH(int, visits);
        made();
        reception::VisitSearch s;
        s.nameMatch = reception::Match::Anywhere;
        (column == "Address" ? s.address : column == "PName" ? s.name : s.contact) = typed;
        const QStringList expected = testsupport::textRows(plainPart(column, typed));
        QCOMPARE(testsupport::textRows(reception::visitSearch(s)), expected);
        if (visits >= 0) QCOMPARE(expected.size(), visits);
    }

    // The text index folds letter case as Unicode does, like only within ASCII, and two ASCII
    // letters come from beyond it as well (the Kelvin sign to k, the long s to s): a part
    // finds what like finds, in a search by the part alone and in one with the patient's
    // number, also where the index would find more.
    void aPartTheIndexFoldsFromBeyondASCII_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("visits");  // SQLite's like; PostgreSQL folds as the index does
        QTest::newRow("k: not the Kelvin sign") << "karim" << 2;
        QTest::newRow("s: not the long s") << "yusuf" << 2;
        QTest::newRow("capital K") << "KARIM YU" << 2;
        QTest::newRow("neither k nor s") << "arim yu" << 4;
        QTest::newRow("neither, other case") << "ARIM YU" << 4;
        QTest::newRow("the Kelvin sign typed") << QString::fromUtf8("Karim") << 2;
        QTest::newRow("the long s typed") << QString::fromUtf8("uſuf") << 2;
    }
    void aPartTheIndexFoldsFromBeyondASCII() {
        QFETCH(QString, typed);
        QFETCH(int, visits);
        if (!alreadyMade()) {
            db::Transaction tx(conn());
            for (const QString &name : {QString::fromUtf8("Karim Yuſuf"), QStringLiteral("Karim Yusuf")})
                addVisits(conn().insertReturningKey("insert into Patients (PName, Gender) values (?, 'Male')", {name}, "PID"), 2);
            tx.commit();
            made();
        }
        // The first of the two, the name of the Kelvin sign and the long s.
        const qint64 folded = conn().scalar("select max(PID) - 1 from Patients").toLongLong();
        reception::VisitSearch s;
        s.nameMatch = reception::Match::Anywhere;
        s.name = typed;
        const QStringList expected = testsupport::textRows(plainPart(QStringLiteral("PName"), typed));
        QCOMPARE(testsupport::textRows(reception::visitSearch(s)), expected);
        if (conn().backend() == db::Backend::Sqlite) QCOMPARE(expected.size(), visits);
        s.pid = folded;
        const db::Statement plainOfPatient{
            Columns + QStringLiteral("where p.PName like ? escape '\\' and h.PID = ? order by h.SNO desc limit 200"), {db::likeContains(typed), folded}};
        QCOMPARE(testsupport::textRows(reception::visitSearch(s)), testsupport::textRows(plainOfPatient));
    }

    // A part of a PR number, looked up through the months and serials that can hold it, finds
    // what like finds: visits of many months, a serial of six digits, typed hyphens, texts no
    // PR number can hold.
    void partOfPrNumberAsLike_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("visits");  // -1: as many as like finds
        QTest::newRow("a serial of every month") << "00012" << 41;  // 24 months, 100012, and every visit of Dec-2000
        QTest::newRow("whole PR number") << "202401-00012" << 1;
        QTest::newRow("six-digit serial") << "100012" << 1;
        QTest::newRow("serial part") << "0012" << -1;
        QTest::newRow("two digits") << "12" << -1;
        QTest::newRow("one digit") << "1" << -1;
        QTest::newRow("year and month") << "202401" << 17;
        QTest::newRow("year") << "2024" << -1;
        QTest::newRow("year 2000") << "2000" << -1;
        QTest::newRow("across the hyphen") << "01-0001" << -1;
        QTest::newRow("hyphen, then serial") << "-00012" << 24 + 1;
        QTest::newRow("month, then hyphen") << "202401-" << 17;
        QTest::newRow("end of month, hyphen") << "12-" << -1;
        QTest::newRow("short on both sides") << "3-1" << -1;
        QTest::newRow("hyphen, then a six-digit start") << "-1000" << 1;
        QTest::newRow("no such serial") << "00000" << 0;
        QTest::newRow("month that is no month") << "13-" << 0;
        QTest::newRow("hyphen alone") << "-" << -1;
        QTest::newRow("two hyphens") << "01-00-1" << 0;
        QTest::newRow("longer than any serial") << "1000120" << 0;
        QTest::newRow("letters") << "abc" << 0;
        QTest::newRow("percent") << "%" << 0;
        QTest::newRow("underscore") << "2_01" << 0;
        QTest::newRow("blanks around") << " 00012 " << 41;
    }
    void partOfPrNumberAsLike() {
        QFETCH(QString, typed);
        QFETCH(int, visits);
        if (!alreadyMade()) {
            db::Transaction tx(conn());
            QList<QDate> months{QDate(2000, 12, 1)};
            for (int m = 0; m < 24; ++m) months << QDate(2023, 1, 1).addMonths(m);
            const qint64 pid = conn().scalar("select min(PID) from Patients").toLongLong();
            const auto visit = [&](const QDate &month, int serial) {
                conn().execute("insert into PHistory (Mont, MSNO, PRNO, PID, DepID) values (?, ?, ?, ?, 1)",
                               {reception::monthKey(month), serial, reception::prNumber(month, serial), pid});
            };
            for (const QDate &month : months)
                for (int serial : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 100, 120, 1012}) visit(month, serial);
            visit(QDate(2024, 1, 1), 100012);
            tx.commit();
            made();
        }
        reception::VisitSearch s;
        s.prNo = typed;
        s.prNoMatch = reception::Match::Anywhere;
        s.limit = 0;
        const QStringList expected = testsupport::textRows(
            {Columns + QStringLiteral("where h.PRNO like ? escape '\\' order by h.SNO desc"), {db::likeContains(typed.trimmed())}});
        QCOMPARE(testsupport::textRows(reception::visitSearch(s)), expected);
        if (visits >= 0) QCOMPARE(expected.size(), visits);
    }

    // The text index follows the patients as they are added, changed and removed.
    void textIndexFollowsThePatients() {
        const auto find = [](const QString &address) {
            reception::VisitSearch s;
            s.address = address;
            return testsupport::textRows(reception::visitSearch(s)).size();
        };
        QCOMPARE(find("Canal Road"), 2);
        conn().execute("update Patients set Address = 'Ferozepur Road' where PName = 'Zara'");
        QCOMPARE(find("Canal Road"), 0);
        QCOMPARE(find("ferozepur"), 2);
        conn().execute("update Patients set PName = 'Zara Bibi' where PName = 'Zara'");  // another column changed
        QCOMPARE(find("ferozepur"), 2);
        const qint64 pid = conn().insertReturningKey("insert into Patients (PName, Address) values ('Nadia', 'Canal View')", {}, "PID");
        addVisits(pid, 3);
        QCOMPARE(find("Canal"), 3);
        conn().execute("delete from PHistory where PID = ?", {pid});
        conn().execute("delete from Patients where PID = ?", {pid});
        QCOMPARE(find("Canal"), 0);
        QCOMPARE(find("ferozepur"), 2);
    }

    // The name, contact and address kept beside each visit are its patient's after every kind of write
    // to the visits and the patients (and the search by them finds what like finds).
    void keptTextFollowsVisitsAndPatients_data() {
        QTest::addColumn<QStringList>("writes");
        QTest::newRow("visit added") << QStringList{"insert into PHistory (PRNO, PID, DepID) select 'N1', min(PID), 1 from Patients"};
        QTest::newRow("visit of no patient") << QStringList{"insert into PHistory (PRNO, PID, DepID) values ('N2', 999999, 1)"};
        QTest::newRow("visit moved to another patient")
            << QStringList{"update PHistory set PID = (select max(PID) from Patients) where SNO = (select min(SNO) from PHistory)"};
        QTest::newRow("visit's other column") << QStringList{"update PHistory set Remarks = 'seen' where PID = (select min(PID) from Patients)"};
        QTest::newRow("visit removed") << QStringList{"delete from PHistory where SNO = (select max(SNO) from PHistory)"};
        QTest::newRow("every visit removed") << QStringList{"delete from PHistory"};
        QTest::newRow("address changed") << QStringList{"update Patients set Address = 'Canal View' where PName = 'Amina'"};
        QTest::newRow("contact emptied") << QStringList{"update Patients set PContactNo = null where PName = 'Bilal'"};
        QTest::newRow("name changed") << QStringList{"update Patients set PName = 'Zara Bibi' where PName = 'Zara'"};
        QTest::newRow("patient removed") << QStringList{"delete from Patients where PName = 'Omar'"};
        QTest::newRow("patient back under the same number")
            << QStringList{"create table KeptPatient as select * from Patients where PName = 'Hina'", "delete from Patients where PName = 'Hina'",
                           "insert into Patients (PID, PName, Address, PContactNo) select PID, PName, 'Gulberg', '0301' from KeptPatient",
                           "drop table KeptPatient"};
        QTest::newRow("visit numbers used again")
            << QStringList{"delete from PHistory where PID = (select min(PID) from Patients)",
                           "insert into PHistory (SNO, PRNO, PID, DepID) select 1, 'R1', max(PID), 1 from Patients"};
    }
    void keptTextFollowsVisitsAndPatients() {
        QFETCH(QStringList, writes);
        db::Transaction tx(conn());
        for (const QString &sql : writes) conn().executeDirect(sql);
        tx.commit();
        const auto rows = [](const QString &sql) { return testsupport::textRows({sql, {}}); };
        QCOMPARE(rows("select SNO, PID, PName, PContactNo, Address from VisitPatientText order by SNO"),
                 rows("select h.SNO, p.PID, p.PName, p.PContactNo, p.Address from PHistory h inner join Patients p on p.PID = h.PID order by h.SNO"));
    }

    // Enough patients share "Ali" for SQLite to walk the visits newest first: the newest 200
    // visits of them, as the plain statement gives them, whichever way the search reads.
    void commonNameStartGivesTheNewestVisits_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("visits");
        QTest::newRow("common start") << "ali" << 200;
        QTest::newRow("rarer start") << "Ali 1" << -1;  // Ali 1, Ali 10..19, ..: about 160 visits
        QTest::newRow("rare start") << "Ali 8123" << 1;
        QTest::newRow("no one") << "Alu" << 0;
    }
    void commonNameStartGivesTheNewestVisits() {
        QFETCH(QString, typed);
        QFETCH(int, visits);
        // The first row makes them, and its part of an address below gives them the addresses
        // that the rows after it find.
        const bool first = !alreadyMade();
        if (first) {
            conn().execute("with recursive n(i) as (select 1 union all select i + 1 from n where i < 8200) "
                           "insert into Patients (PName, Gender) select 'Ali ' || i, 'Male' from n");
            // One visit of every seventh of them, spread among visits of other patients.
            conn().execute("insert into PHistory (PRNO, PID, DepID) select 'A' || PID, PID, 1 from Patients where PName like 'Ali %' and PID % 7 = 0 "
                           "union all select 'B' || PID, (select min(PID) from Patients), 1 from Patients where PName like 'Ali %' and PID % 7 = 3");
            conn().execute("insert into PHistory (PRNO, PID, DepID) select 'C' || PID, PID, 1 from Patients where PName = 'Ali 8123'");
        }
        reception::VisitSearch s;
        s.name = typed;
        const QStringList expected =
            testsupport::textRows({Columns + QStringLiteral("where p.PName like ? escape '\\' order by h.SNO desc limit 200"), {db::likePrefix(typed)}});
        QCOMPARE(testsupport::textRows(reception::visitSearch(s)), expected);
        if (visits >= 0) QCOMPARE(expected.size(), visits);
        QVERIFY(!expected.isEmpty() || visits == 0);
        // A part of an address most of them hold, and one a few hold.
        if (first) {
            conn().execute("update Patients set Address = 'Bahria Town, house ' || PID where PName like 'Ali %'");
            made();
        }
        for (const QString &part : {QStringLiteral("bahria"), QStringLiteral("house 81")}) {
            reception::VisitSearch a;
            a.address = part;
            a.name = typed;
            const db::Statement plain{Columns + QStringLiteral("where p.PName like ? escape '\\' and p.Address like ? escape '\\' "
                                                               "order by h.SNO desc limit 200"),
                                      {db::likePrefix(typed), db::likeContains(part)}};
            QCOMPARE(testsupport::textRows(reception::visitSearch(a)), testsupport::textRows(plain));
            a.name.clear();
            QCOMPARE(testsupport::textRows(reception::visitSearch(a)), testsupport::textRows(plainPart(QStringLiteral("Address"), part)));
        }
    }

    // A name start or a part of a text that few patients hold, though their visits are more
    // than the 200 shown and lie among many newer ones: the newest 200, as the plain statement
    // gives them (visits with and without a department, patients' visits out of their order).
    void aRareTextsNewestVisitsOfMany_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("contact");
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("visits");
        QTest::newRow("name start") << "zubair" << "" << "" << 200;
        QTest::newRow("part of contact") << "" << "7788" << "" << 200;
        QTest::newRow("name and contact") << "Zubair 1" << "7788" << "" << 50;  // Zubair 10, 12, .., 18
        QTest::newRow("contact and address") << "" << "7788" << "BAHRIA" << 100;
        QTest::newRow("part held past ASCII case") << "" << "" << "ünal" << -1;
    }
    void aRareTextsNewestVisitsOfMany() {
        QFETCH(QString, name);
        QFETCH(QString, contact);
        QFETCH(QString, address);
        QFETCH(int, visits);
        if (!alreadyMade()) {
            db::Transaction tx(conn());
            conn().execute("with recursive n(i) as (select 1 union all select i + 1 from n where i < 60) "
                           "insert into Patients (PName, Gender, PContactNo, Address) select 'Zubair ' || i, 'Male', "
                           "case when i % 2 = 0 then '0300-7788-' || i else '0300-5566-' || i end, "
                           "case when i % 6 = 0 then 'Bahria Town' when i % 6 = 1 then 'ÜNAL Town' else 'Mall Road' end from n");
            conn().execute("with recursive r(i) as (select 1 union all select i + 1 from r where i < 10) "
                           "insert into PHistory (PRNO, PID, DepID) select 'Z' || r.i || '-' || p.PID, p.PID, case when p.PID % 3 = 0 then null else 1 end "
                           "from r cross join Patients p where p.PName like 'Zubair %' or p.PName = 'Amina' order by r.i, p.PID desc");
            addNewerVisitsOfAnother();
            tx.commit();
            made();
        }
        reception::VisitSearch s;
        s.name = name;
        s.contact = contact;
        s.address = address;
        QStringList conditions;
        QVariantList params;
        if (!name.isEmpty()) conditions << "p.PName like ? escape '\\'", params << db::likePrefix(name);
        if (!contact.isEmpty()) conditions << "p.PContactNo like ? escape '\\'", params << db::likeContains(contact);
        if (!address.isEmpty()) conditions << "p.Address like ? escape '\\'", params << db::likeContains(address);
        const QStringList expected =
            testsupport::textRows({Columns + "where " + conditions.join(" and ") + " order by h.SNO desc limit 200", params});
        QCOMPARE(testsupport::textRows(reception::visitSearch(s)), expected);
        if (visits >= 0) QCOMPARE(expected.size(), visits);
        QVERIFY(!expected.isEmpty());
    }

    // The patient search for each of its purposes, where few patients hold the typed part
    // though their visits fill more than a page: each page as the plain statement of the
    // purpose's visits gives it (visits of every state, of the day and of no day, without a
    // department, a patient's visits out of their order, many newer visits of others).
    void theFindersPagesOfARarePart_data() {
        QTest::addColumn<int>("purpose");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("contact");
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("rows");  // the plain statement's rows on the page
        const int newEntry = int(reception::FinderPurpose::NewEntry), editing = int(reception::FinderPurpose::Editing),
                  admission = int(reception::FinderPurpose::Admission);
        QTest::newRow("editing, first page") << editing << "ran Durr" << "" << "" << 0 << 61;
        QTest::newRow("editing, second page") << editing << "ran Durr" << "" << "" << 61 << 3;
        QTest::newRow("new entry, first page") << newEntry << "RAN DURR" << "" << "" << 0 << 61;
        QTest::newRow("new entry, second page") << newEntry << "ran Durr" << "" << "" << 61 << 40;
        QTest::newRow("admission, second page") << admission << "ran Durr" << "" << "" << 61 << 61;
        QTest::newRow("name and address") << editing << "Durrani 1" << "" << "bahria" << 0 << 3;
        QTest::newRow("contact alone: the newest 50") << newEntry << "" << "7788" << "" << 0 << 50;
        QTest::newRow("no visit of the purpose") << editing << "Durrani 6" << "" << "" << 0 << 0;
    }
    void theFindersPagesOfARarePart() {
        QFETCH(int, purpose);
        QFETCH(QString, name);
        QFETCH(QString, contact);
        QFETCH(QString, address);
        QFETCH(int, offset);
        QFETCH(int, rows);
        const QDate today(2026, 6, 2);
        if (!alreadyMade()) {
            db::Transaction tx(conn());
            for (int i = 1; i <= 40; ++i)
                conn().execute("insert into Patients (PName, Gender, PContactNo, Address) values (?, 'Male', ?, ?)",
                               {QStringLiteral("Imran Durrani %1").arg(i), i % 2 ? QStringLiteral("0300-7788-%1").arg(i) : QStringLiteral("0311-%1").arg(i),
                                i % 4 ? QStringLiteral("Mall Road") : QStringLiteral("Bahria Town")});
            // Five visits each, a round of the newest patient first; the sixth patient only ever admitted.
            for (int k = 0; k < 5; ++k)
                for (int i = 40; i >= 1; --i) {
                    const int state = i == 6 ? 1 : (i + k) % 3;
                    const QVariant day = (i + k) % 7 == 0 ? QVariant(today) : (i + k) % 11 == 0 ? QVariant() : QVariant(today.addDays(-i - 40 * k));
                    conn().execute("insert into PHistory (PRNO, PID, DepID, admitted, RgDate) "
                                   "select ?, PID, ?, ?, ? from Patients where PName = ?",
                                   {QStringLiteral("D%1-%2").arg(i).arg(k), i % 5 ? QVariant(1) : QVariant(), state, day,
                                    QStringLiteral("Imran Durrani %1").arg(i)});
                }
            addNewerVisitsOfAnother();
            tx.commit();
            made();
        }
        reception::FinderBoxes typed;
        typed.name = name;
        typed.contact = contact;
        typed.address = address;
        const auto finder = reception::FinderPurpose(purpose);
        const QString mode = finder == reception::FinderPurpose::Editing ? QStringLiteral("h.admitted = 0")
                             : finder == reception::FinderPurpose::NewEntry ? QStringLiteral("h.admitted <> 1 and h.RgDate <> ?")
                                                                           : QStringLiteral("h.admitted <> 0");
        QString where = QStringLiteral("where ") + mode;
        QVariantList params;
        if (finder == reception::FinderPurpose::NewEntry) params << today;
        for (const auto &[column, text] : {std::pair{"PName", name}, {"PContactNo", contact}, {"Address", address}})
            if (!text.isEmpty()) where += QStringLiteral(" and p.%1 like ? escape '\\'").arg(column), params << db::likeContains(text);
        const db::Statement plain{
            QStringLiteral("select h.SNO, h.MSNO, h.PRNO, p.PID, p.PName, p.Gender, p.Address, p.PContactNo, d.DepName, h.RgDate, h.RTime, "
                           "case h.admitted when 0 then 'OPD' when 1 then 'Admitted' else 'Discharged' end from PHistory h "
                           "inner join Patients p on p.PID = h.PID left join Departments d on d.DepID = h.DepID ") +
                where + QStringLiteral(" order by h.SNO desc"),
            params};
        // Without a name only the newest are listed, however many the grid asks for.
        const QStringList expected = testsupport::textRows(page(plain, offset, name.isEmpty() ? reception::FinderNewestRows : 61));
        QCOMPARE(testsupport::textRows(page(reception::finderSearch(finder, typed, today), offset, 61)), expected);
        QCOMPARE(expected.size(), rows);
    }

    // The plans that keep these searches quick at ten years of patients: each read starts from
    // an index, a common name start walks the visits newest first (no sort of every visit).
    // Asked with the values written in (neither server prepares "explain"); on PostgreSQL
    // with table scans discouraged, as the few rows here would otherwise make a scan cheaper,
    // with worker processes made to look free, so that a search the server would share among
    // them shows it, and with the row's own setting of the planner.
    void plans_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("postgres");  // in the plan; "!" first: not in it
        QTest::addColumn<QStringList>("sqlite");
        QTest::addColumn<QString>("setting");
        // A part of an address most patients hold: the copy kept beside the visits walked newest
        // first, in one process.
        QTest::newRow("common part of address") << "address" << "bahria"
                                                << QStringList{"Index Scan Backward using visitpatienttext_pkey", "!Gather", "!Sort"}
                                                << QStringList{"SCAN t", "!TEMP B-TREE"} << QString();
        // A rare part: the few patients' visits by the patient's index, even where the server
        // judges a join of every visit cheaper (as it does at ten years, expecting thousands of
        // patients for any part of a text).
        QTest::newRow("rare part of contact, loops dear")
            << "contact" << "4455" << QStringList{"Index Only Scan using ix_visitpatienttext_pid_with_sno", "Nested Loop", "!Hash Join", "!Merge Join", "!Gather"}
            << QStringList{"PatientsText", "!SCAN h"} << QStringLiteral("enable_nestloop = off");
        // A rare name start likewise: its patients by the name index, then their visits, never a
        // walk of every visit newest first nor a join of all of them.
        QTest::newRow("rare name, loops dear") << "name" << "Ali 8123"
                                               << QStringList{"Index Only Scan using ix_visitpatienttext_pid_with_sno", "Nested Loop", "!Hash Join", "!Hash Semi Join", "!Merge", "!Backward", "!Gather"}
                                               << QStringList{"ix_PHistory_PID", "!SCAN h"} << QStringLiteral("enable_nestloop = off");
        QTest::newRow("sale desk") << "sale" << "Ali 81" << QStringList{"ix_patients_pname_pid", "ix_phistory_pid", "!Seq Scan"}
                                   << QStringList{"ix_Patients_PName", "INTEGER PRIMARY KEY", "!SCAN p", "!SCAN h"} << QString();
        QTest::newRow("common name") << "name" << "ali" << QStringList{"Index Scan Backward using visitpatienttext_pkey", "!Sort", "!Gather"}
                                     << QStringList{"SCAN t", "!TEMP B-TREE"} << QString();
        QTest::newRow("rare name") << "name" << "Ali 8123" << QStringList{"Index Only Scan using ix_visitpatienttext_pid_with_sno", "!hashed SubPlan", "!Seq Scan"}
                                   << QStringList{"COVERING INDEX ix_PHistory_PID", "SEARCH h USING INTEGER PRIMARY KEY", "!SCAN h"} << QString();
        QTest::newRow("part of contact") << "contact" << "4455" << QStringList{"cx_patients_pcontactno", "!Seq Scan"}
                                         << QStringList{"PatientsText", "COVERING INDEX ix_PHistory_PID", "!SEARCH n", "!SCAN p", "!SCAN h"} << QString();
        QTest::newRow("part of address") << "address" << "Canal" << QStringList{"cx_patients_address", "!Seq Scan"}
                                         << QStringList{"PatientsText", "!SCAN p", "!SCAN h"} << QString();
        QTest::newRow("part of name") << "name part" << "mran" << QStringList{"cx_patients_pname", "!Seq Scan"}
                                      << QStringList{"PatientsName", "!SCAN p", "!SCAN h"} << QString();
        // The patient search's part of a name for its purpose's visits: the page's visit numbers
        // from the visits' patient index, which carries their state, and only the page's visit
        // rows read, in the order shown (no sort of every matching visit's row). On SQLite the
        // name index decides the part alone: no patient's row is read but the page's.
        QTest::newRow("finder, rare part of name")
            << "finder" << "li 812"
            << QStringList{"Index Only Scan using ix_phistory_pid_with_sno_admitted_rgdate", "Index Scan using phistory_pkey", "!Sort Key: h.sno",
                           "!Hash Join", "!Seq Scan"}
            << QStringList{"PatientsName", "COVERING INDEX ix_PHistory_PID_with_SNO_admitted_RgDate", "SEARCH h USING INTEGER PRIMARY KEY",
                           "!TEMP B-TREE", "!SEARCH n", "!SCAN p", "!SCAN h"}
            << QString();
        QTest::newRow("serial") << "serial" << "00012" << QStringList{"ix_phistory_msno", "!Seq Scan"}
                                << QStringList{"ix_PHistory_MSNO", "!SCAN p", "!SCAN h"} << QString();
    }
    void plans() {
        QFETCH(QString, search);
        QFETCH(QString, typed);
        QFETCH(QStringList, postgres);
        QFETCH(QStringList, sqlite);
        QFETCH(QString, setting);
        db::Connection &c = conn();
        const bool pg = c.backend() == db::Backend::Postgres;
        if (!alreadyMade()) {
            c.execute("with recursive n(i) as (select 1 union all select i + 1 from n where i < 8200) "
                      "insert into Patients (PName, Gender) select 'Ali ' || i, 'Male' from n");
            c.execute("insert into PHistory (PRNO, PID, DepID, MSNO) select 'A' || PID, PID, 1, PID from Patients");
            c.execute("update Patients set Address = 'Bahria Town, house ' || PID, PContactNo = '0399-' || PID where PName like 'Ali %'");
            // On PostgreSQL a vacuum as well, as the server's own upkeep does: it moves the rows just
            // added from the trigram indexes' pending lists into the indexes proper.
            c.executeDirect(pg ? "vacuum analyze" : "analyze");
            made();
        }
        reception::VisitSearch v;
        v.nameMatch = search == "name part" ? reception::Match::Anywhere : reception::Match::Start;
        v.prNoMatch = reception::Match::Anywhere;
        (search.startsWith("name") ? v.name : search == "contact" ? v.contact : search == "serial" ? v.prNo : v.address) = typed;
        reception::FinderBoxes boxes;
        boxes.name = typed;
        const db::Statement s = search == "sale"     ? sales::SaleStore().patientSearch(typed)
                                : search == "finder" ? page(reception::finderSearch(reception::FinderPurpose::Editing, boxes, QDate(2026, 6, 2)), 0, 61)
                                                     : reception::visitSearch(v);
        QString sql = s.sql;
        for (const QVariant &value : s.params) {
            QString literal = value.toString();
            literal.replace(u'\'', QStringLiteral("''"));
            sql.replace(sql.indexOf(u'?'), 1, u'\'' + literal + u'\'');
        }
        QStringList settings{"enable_seqscan = off", "parallel_setup_cost = 0", "parallel_tuple_cost = 0", "min_parallel_table_scan_size = 0",
                             "min_parallel_index_scan_size = 0"};
        if (!setting.isEmpty()) settings << setting;
        // Put back however the case ends: the next case plans on the same connection.
        const auto resetSettings = qScopeGuard([&] {
            if (pg)
                for (const QString &line : settings) c.executeDirect("reset " + line.section(u' ', 0, 0));
        });
        if (pg)
            for (const QString &line : settings) c.executeDirect("set " + line);
        db::Result plan = c.queryUnprepared((pg ? "explain " : "explain query plan ") + sql);
        QString text;
        while (plan.next()) text += plan.value(plan.columnCount() - 1).toString() + u'\n';
        for (const QString &expected : pg ? postgres : sqlite) {
            const bool absent = expected.startsWith(u'!');
            QVERIFY2(text.contains(expected.mid(absent ? 1 : 0)) != absent, qPrintable(expected + u'\n' + text));
        }
    }
};

QTEST_MAIN(TestVisitSearch)
#include "tst_visitsearch.moc"
