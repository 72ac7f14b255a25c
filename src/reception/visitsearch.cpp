#include "reception/visitsearch.h"

#include <algorithm>

#include "platform/db/atleast.h"
#include "platform/db/connection.h"
#include "platform/db/like.h"
#include "reception/patienttext.h"
#include "reception/prnumberpart.h"
#include "reception/visitpatienttext.h"

namespace reception {

namespace {

// Patients sharing a name start (or a part of a text) past which walking the visits newest
// first reads fewer rows than gathering every visit of every such patient and sorting them:
// the walk meets the 200 it shows after about 200 * all / sharing visits.
constexpr int CommonMatch = 8000;

// Whether at least CommonMatch patients are given by the statement of patient numbers.
bool isCommon(db::Connection &c, const QString &patients, const QVariantList &params) { return db::atLeast(c, {patients, params}, CommonMatch); }

// PostgreSQL: whether a part of a name, contact or address is common among the newest visits, read
// from the texts kept beside them: held by one visit in 125 of the newest (as CommonMatch is of
// a million patients), the walk meets its page of 200 within some 25,000 visits. Counting the
// patients instead reads a patient's row for each of thousands of matches the trigram index
// offers for a common text; this reads about a hundred and fifty pages whatever the text.
constexpr int RecentVisits = 10000;
constexpr int CommonAmongRecent = RecentVisits / 125;

bool commonAmongRecentVisits(db::Connection &c, const QString &column, const QString &text) {
    // The newest visits as the last numbers given (a range the server reads page by page, each
    // page once), where taking them newest first row by row visited a page for every row.
    const qint64 newest = c.scalar(QStringLiteral("select max(SNO) from %1").arg(VisitPatientTextTable)).toLongLong();
    const QString sql = QStringLiteral("select count(*) from %1 r where r.SNO > ? and %2")
                            .arg(VisitPatientTextTable, db::likeContainsCondition(c.backend(), QStringLiteral("r.") + column));
    return c.scalar(sql, {newest - RecentVisits, db::likeContains(text)}).toInt() >= CommonAmongRecent;
}

// What the visit row itself must hold (its state; not the day it must not be of), on the visit
// read as `alias`: only columns the visits' patient index carries.
db::Statement visitStateAndDay(const VisitSearch &s, const QString &alias) {
    db::Statement conditions;
    const auto add = [&](const QString &condition, const QVariantList &values) {
        conditions.sql += QStringLiteral(" and ") + alias + u'.' + condition;
        conditions.params << values;
    };
    switch (s.state) {
    case VisitState::Any: break;
    case VisitState::NotAdmitted: add(QStringLiteral("admitted <> 1"), {}); break;
    case VisitState::AdmittedOrDischarged: add(QStringLiteral("admitted <> 0"), {}); break;
    default: add(QStringLiteral("admitted = ?"), {int(s.state)});
    }
    if (s.notRegisteredOn.isValid()) add(QStringLiteral("RgDate <> ?"), {s.notRegisteredOn});
    return conditions;
}

QString columnsOf(SearchColumns columns) {
    if (columns == SearchColumns::Finder)
        // Quoted names read the same on both servers (PostgreSQL would lower the others), and
        // head the grid's columns as they are written here.
        return QStringLiteral(
            "h.SNO as \"SNO\", h.MSNO as \"MSNO\", h.PRNO as \"PRNo\", p.PID as \"PID\", p.PName as \"PName\", "
            "p.Gender as \"Gender\", p.Address as \"Address\", p.PContactNo as \"PContactNo\", d.DepName as \"DepName\", "
            "h.RgDate as \"RgDate\", h.RTime as \"RTime\", "
            "case h.admitted when 0 then 'OPD' when 1 then 'Admitted' else 'Discharged' end as \"Admit Status\"");
    if (columns == SearchColumns::History)
        return QStringLiteral(
            "p.PID as \"PID\", p.PName as \"PName\", h.PRNO as \"PRNO\", p.Gender as \"Gender\", p.PContactNo as \"PContactNo\", "
            "p.Address as \"Address\", p.BloodGroup as \"BloodGroup\", p.RDate as \"Rdate\", h.admitted as \"Admitted\"");
    return QStringLiteral(
        "h.SNO, h.MSNO, h.PRNO as PRNo, p.PID, p.PName, p.Gender, p.Address, p.PContactNo, d.DepName, h.RgDate, h.RTime, "
        "h.admitted as Admitted, p.BloodGroup, p.RDate as Rdate");
}

}  // namespace

db::Statement visitSearch(const VisitSearch &s) {
    db::Connection &c = db::mainConnection();
    const bool sqlite = c.backend() == db::Backend::Sqlite;
    const QString name = s.name.trimmed();
    const bool namePrefix = !name.isEmpty() && s.nameMatch == Match::Start;
    // From the visits to their patients: the newest visits are read first and the limit ends
    // the scan early. On a common name start the visits are walked newest first rather than
    // every visit of every such patient gathered and sorted.
    bool gather = false;  // PostgreSQL: every visit of the patients found, sorted
    const bool walkVisits =
        namePrefix &&
        isCommon(c, QStringLiteral("select PID from Patients where %1").arg(db::prefixRangeCondition(QStringLiteral("PName"))), db::prefixRange(name));
    QString where;
    QVariantList params;
    const auto add = [&](const QString &condition, const QVariantList &values) {
        where += QLatin1String(" and ") + condition;
        params << values;
    };
    // What the patient must hold. SQLite tests it in a sub-select per visit walked: as a
    // condition of the join it would first build a filter from every patient (reading the
    // whole table) before reading the first visit.
    const QString patient = sqlite ? QStringLiteral("n.") : QStringLiteral("p.");
    QStringList onPatient;
    QVariantList patientParams;
    const auto addOnPatient = [&](const QString &condition, const QVariantList &values) {
        onPatient << condition;
        patientParams << values;
    };
    // The same conditions over the patient as `n`, for a gathering that picks its page's visit
    // numbers before it reads a visit (below).
    db::Statement patientAlone;
    const auto addOnPatientAlone = [&](const QString &condition, const QVariantList &values) {
        patientAlone.sql += (patientAlone.sql.isEmpty() ? QString() : QStringLiteral(" and ")) + condition;
        patientAlone.params << values;
    };
    // SQLite: statements of patient numbers a text index gives exactly, for that gathering too;
    // their patients' rows are not read to decide the part (a row for each patient, on a page
    // of its own, was some two fifths of a rare part's pages).
    QList<db::Statement> patientsFromIndex;
    // A common name start is tested on the names kept beside the visits as they are walked
    // (below, once the text parts have said how the visits are read).
    if (namePrefix && !walkVisits) {
        addOnPatientAlone(db::prefixRangeCondition(QStringLiteral("n.PName")), db::prefixRange(name));
        if (sqlite)
            // The name's patients come from the name index alone (it holds their numbers).
            add(QStringLiteral("h.PID in (select PID from Patients where %1)").arg(db::prefixRangeCondition(QStringLiteral("PName"))),
                db::prefixRange(name));
        else {
            // The server's estimate of a name's patients can be far above the truth, and it then
            // walks the visits (hundreds of thousands of them for a name whose patients came
            // years ago): it gathers the few patients' visits instead.
            gather = true;
            add(db::prefixRangeCondition(QStringLiteral("p.PName")), db::prefixRange(name));
        }
    }
    // The parts of texts typed. A text many patients hold is met soonest walking the visits
    // newest first, testing the copy of their patients' name, contact and address kept beside
    // them (the walk reads that narrow table alone until it has its page). A rarer one is read
    // from the text index, every visit of its patients gathered and sorted: PostgreSQL serves the
    // like itself from the column's trigram index; on SQLite the patients come from their text
    // table, the like keeping the result exactly like's.
    struct TextPart {
        QString column, text;
        bool common = true;
        bool fromIndex = false;  // its patients are the text index's match: no like decides them
    };
    QList<TextPart> parts;
    const auto part = [&](const QString &column, const QString &typed) {
        const QString text = typed.trimmed();
        if (text.isEmpty()) return;
        TextPart p{column, text};
        if (!sqlite) {
            p.common = commonAmongRecentVisits(c, column, text);
            gather = gather || !p.common;
        } else if (const PatientTextMatch m = patientTextMatch(column, text); !m.condition.isEmpty() && !isCommon(c, m.condition, m.params)) {
            p.common = false;
            p.fromIndex = m.exact;
            add(QStringLiteral("h.PID in (%1)").arg(m.condition), m.params);
            if (m.exact) patientsFromIndex << db::Statement{m.condition, m.params};
            else addOnPatientAlone(QStringLiteral("n.PID in (%1)").arg(m.condition), m.params);
        }
        parts << p;
    };
    if (!name.isEmpty() && s.nameMatch == Match::Anywhere) part(QStringLiteral("PName"), name);
    part(QStringLiteral("PContactNo"), s.contact);
    part(QStringLiteral("Address"), s.address);
    const bool walkKept = !gather && (walkVisits || std::ranges::any_of(parts, &TextPart::common));
    if (walkVisits) {
        add(db::prefixRangeCondition(walkKept ? QStringLiteral("t.PName") : QStringLiteral("p.PName")), db::prefixRange(name));
        addOnPatientAlone(db::prefixRangeCondition(QStringLiteral("n.PName")), db::prefixRange(name));
    }
    for (const TextPart &p : parts) {
        if (p.fromIndex) continue;
        if (walkKept) add(db::likeContainsCondition(c.backend(), QStringLiteral("t.") + p.column), {db::likeContains(p.text)});
        else addOnPatient(db::likeContainsCondition(c.backend(), patient + p.column), {db::likeContains(p.text)});
        addOnPatientAlone(db::likeContainsCondition(c.backend(), QStringLiteral("n.") + p.column), {db::likeContains(p.text)});
    }
    if (!onPatient.isEmpty()) {
        if (sqlite)
            add(QStringLiteral("exists (select 1 from Patients n where n.PID = h.PID and %1)").arg(onPatient.join(QStringLiteral(" and "))),
                patientParams);
        else
            add(onPatient.join(QStringLiteral(" and ")), patientParams);
    }
    const QString prNo = s.prNo.trimmed();
    // Whether the patient decides which visits are listed, with at most the visit's state and day.
    const bool byPatientStateAndDay = prNo.isEmpty() && s.pid <= 0 && s.visitId <= 0;
    if (!prNo.isEmpty() && s.prNoMatch == Match::Start) add(db::prefixRangeCondition(QStringLiteral("h.PRNO")), db::prefixRange(prNo));
    if (!prNo.isEmpty() && s.prNoMatch == Match::Anywhere) {
        // The visits whose month or serial can hold the text, through their indexes; the like decides.
        const db::Statement narrowed = prNumberPartCondition(c, QStringLiteral("h"), prNo);
        if (!narrowed.sql.isEmpty()) add(narrowed.sql, narrowed.params);
        add(db::likeContainsCondition(c.backend(), QStringLiteral("h.PRNO")), {db::likeContains(prNo)});
    }
    if (s.pid > 0) add(QStringLiteral("h.PID = ?"), {s.pid});
    if (s.visitId > 0) add(QStringLiteral("h.VisitID = ?"), {s.visitId});
    const db::Statement stateAndDay = visitStateAndDay(s, QStringLiteral("h"));
    if (!stateAndDay.sql.isEmpty()) {
        where += stateAndDay.sql;
        params << stateAndDay.params;
    }
    // A rare name or text on the server: its patients first, from the name or text index, then
    // each one's visits by the patient's index. Written as a lateral read that the planner may
    // not turn into a join: it cannot tell a rare part of a text from a common one and, expecting
    // thousands of patients, would otherwise read every visit into a hash.
    const QString visits = gather     ? QStringLiteral("Patients p cross join lateral (select * from PHistory v where v.PID = p.PID offset 0) h")
                           : walkKept ? QStringLiteral("%1 t inner join PHistory h on h.SNO = t.SNO inner join Patients p on p.PID = h.PID")
                                            .arg(VisitPatientTextTable)
                                      : QStringLiteral("PHistory h inner join Patients p on p.PID = h.PID");
    // A walk of the kept texts tests row after row until it has its page, and a gathering reads a
    // few thousand rows: work the server would share among worker processes whose start costs
    // more than the work (many times more on a busy server). A function the server runs in no
    // worker keeps such a search in one process.
    const bool oneProcess = !sqlite && (walkKept || gather);
    // A gathering of a page of rare patients' visits takes their numbers from an index that
    // holds each patient's visit numbers, sorts those, and reads the rows of the page alone:
    // reading every gathered visit's row to sort them touched three pages for each shown row,
    // the slowest part of a search on pages the server or the file cache no longer held.
    // The visits' patient index holds each visit's number, state and day (SQLite: its keys;
    // PostgreSQL: carried), so a state or a day asked for is decided there too. On PostgreSQL
    // a search with neither reads the kept texts' index, which carries the visit number as
    // well; each step there is a lateral read for the reason above, the page's patients carried
    // out with their visit numbers.
    // Without a limit (a grid that reads page by page adds its own) the numbers come out in the
    // order shown, so that the reader's limit ends the reading of rows: SQLite walks its list of
    // visit numbers in order, PostgreSQL keeps the sorted numbers' order through the joins.
    if (!walkKept && byPatientStateAndDay && (!patientAlone.sql.isEmpty() || !patientsFromIndex.isEmpty()) && (gather || sqlite)) {
        const db::Statement visitAlone = visitStateAndDay(s, sqlite ? QStringLiteral("v") : QStringLiteral("k"));
        const QString limit = s.limit > 0 ? QStringLiteral(" limit ?") : QString();
        // SQLite: the visits' patients, as the patients' rows and as the text indexes decide them.
        db::Statement visitPatients;
        if (!patientAlone.sql.isEmpty()) {
            visitPatients.sql = QStringLiteral(" and v.PID in (select n.PID from Patients n where %1)").arg(patientAlone.sql);
            visitPatients.params = patientAlone.params;
        }
        for (const db::Statement &patients : patientsFromIndex) {
            visitPatients.sql += QStringLiteral(" and v.PID in (%1)").arg(patients.sql);
            visitPatients.params << patients.params;
        }
        QVariantList pageParams = visitAlone.params + (sqlite ? visitPatients.params : patientAlone.params);
        if (s.limit > 0) pageParams << s.limit;
        const QString sql =
            sqlite ? QStringLiteral("select %1 from PHistory h inner join Patients p on p.PID = h.PID left join Departments d on d.DepID = h.DepID "
                                    "where h.SNO in (select v.SNO from PHistory v where 1 = 1%2%3%4) "
                                    "order by h.SNO desc")
                         .arg(columnsOf(s.columns), visitAlone.sql, visitPatients.sql,
                              limit.isEmpty() ? QString() : QStringLiteral(" order by v.SNO desc") + limit)
                   : QStringLiteral("select %1 from (select t.SNO, n.* from Patients n cross join lateral "
                                    "(select k.SNO from %2 k where k.PID = n.PID%3 offset 0) t where current_schema() is not null and %4 "
                                    "order by t.SNO desc%5) p cross join lateral (select * from PHistory v where v.SNO = p.SNO offset 0) h "
                                    "left join lateral (select e.DepName from Departments e where e.DepID = h.DepID offset 0) d on true "
                                    "order by p.SNO desc")
                         .arg(columnsOf(s.columns), visitAlone.sql.isEmpty() ? VisitPatientTextTable : QStringLiteral("PHistory"), visitAlone.sql,
                              patientAlone.sql, limit);
        return {sql, pageParams};
    }
    QString sql = QStringLiteral("select %1 from %2 left join Departments d on d.DepID = h.DepID where %3")
                      .arg(columnsOf(s.columns), visits, oneProcess ? QStringLiteral("current_schema() is not null") : QStringLiteral("1 = 1")) +
                  where + (walkKept ? QStringLiteral(" order by t.SNO desc") : QStringLiteral(" order by h.SNO desc"));
    if (s.limit > 0) {
        sql += QStringLiteral(" limit ?");
        params << s.limit;
    }
    return {sql, params};
}

db::Statement finderSearch(FinderPurpose purpose, const FinderBoxes &typed, const QDate &today) {
    VisitSearch s;
    s.name = typed.name;
    s.contact = typed.contact;
    s.address = typed.address;
    s.prNo = typed.prNo;
    s.nameMatch = Match::Anywhere;
    s.prNoMatch = Match::Anywhere;
    s.pid = typed.pid;
    s.columns = SearchColumns::Finder;
    switch (purpose) {
    case FinderPurpose::NewEntry:
        s.state = VisitState::NotAdmitted;
        s.notRegisteredOn = today;
        break;
    case FinderPurpose::Editing: s.state = VisitState::OutPatient; break;
    case FinderPurpose::Admission:
        s.state = VisitState::AdmittedOrDischarged;
        s.visitId = typed.visitId;  // the admission desk's external number; the other purposes have no such box
        break;
    }
    // The newest rows only while no name is typed; a typed name shows every match, read page by
    // page as the grid scrolls.
    const bool newestOnly = typed.name.trimmed().isEmpty();
    s.limit = 0;
    db::Statement statement = visitSearch(s);
    if (!newestOnly) return statement;
    // Kept in the newest-first order that a page reader extends with its own limit.
    statement.sql = QStringLiteral("select * from (%1 limit ?) f order by \"SNO\" desc").arg(statement.sql);
    statement.params << FinderNewestRows;
    return statement;
}

}  // namespace reception
