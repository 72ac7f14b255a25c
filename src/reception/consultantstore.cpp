/*
 * Gives the consultant's page its lists, as statements for the caller to run, and reads and writes
 * the four notes kept on the visit's own row. A save depends on an earlier read: the caller takes
 * a RecordRead over notesRecord, shows the notes, and hands that read back to saveNotes, which
 * compares it with the stored row before writing. The remaining methods are single lookups by
 * code, PR number or user.
 */
#include "reception/consultantstore.h"

#include "frame/data/userstore.h"
#include "platform/db/like.h"
#include "platform/db/transaction.h"
#include "reception/chargesave.h"

namespace reception {

namespace {

// Turns a database null into an empty string, so callers need not tell a note or name never stored
// from a blank one.
QString storedText(const QVariant &v) { return v.isNull() ? QString() : v.toString(); }

const QString NotesSaveTitle = QStringLiteral("Save");

}  // namespace

// The joins are inner ones: a visit whose patient, department or consultant row is missing does
// not appear. Any number but 0 adds the filter, so -1 also goes into the query and simply finds no
// one.
db::Statement ConsultantStore::dayList(const QDate &day, qint64 consultant) {
    QString sql = QStringLiteral(
        "select p.PName as \"Patient Name\", p.Gender as \"Gender\", h.Age as \"Age\", d.DepName as \"OPD\", "
        "s.EmpName as \"Doctor\", h.PRNO as \"PRNO\", h.SNO as \"SNO\", s.EID as \"EID\" "
        "from PHistory h join Patients p on p.PID = h.PID join Departments d on d.DepID = h.DepID "
        "join Staff s on s.EID = h.EID where h.RgDate = ?");
    QVariantList params{day};
    if (consultant != AllConsultants) {
        sql += QStringLiteral(" and h.EID = ?");
        params << consultant;
    }
    sql += QStringLiteral(" order by h.SNO desc");
    return {sql, params};
}

db::Statement ConsultantStore::timings() { return {QStringLiteral("select Timings from PrescTiming order by Timings"), {}}; }

// The union drops duplicates, within a table as well as between the two. It sorts by position,
// which is the single phrase column.
db::Statement ConsultantStore::advicePhrases() {
    return {QStringLiteral("select Prevention as A from Preventions union select Advice as A from Advices order by 1"), {}};
}

// The name column differs by table but is returned as ItemName either way, so the caller reads
// both lists alike. Typing " pan" looks for codes starting with " pan" or names starting with
// "pan"; the two parameters must stay in that order.
db::Statement ConsultantStore::medicineSearch(const QString &typed, bool fromStock) const {
    const db::Backend b = m_connection.backend();
    const QString name = fromStock ? QStringLiteral("Name") : QStringLiteral("ItemName");
    const QString table = fromStock ? QStringLiteral("Stock") : QStringLiteral("Medicines");
    // The code as typed, the name trimmed: a leading blank still finds a name.
    return {QStringLiteral("select SNO, Code as \"Code\", %1 as \"ItemName\" from %2 where %3 or %4 order by 3")
                .arg(name, table, db::likePrefixCondition(b, QStringLiteral("Code")), db::likePrefixCondition(b, name)),
            {db::likePrefix(typed), db::likePrefix(typed.trimmed())}};
}

VisitNotes ConsultantStore::notes(const QString &prNo) {
    db::Result r = m_connection.query(QStringLiteral("select History, Medicine, Advice, Tests from PHistory where PRNO = ?"), {prNo});
    if (!r.next()) return {};
    return {storedText(r.value(0)), storedText(r.value(1)), storedText(r.value(2)), storedText(r.value(3))};
}

// Each field pairs a column with the caption the page uses for it. These are the four columns
// saveNotes may write, so a note added there belongs here too, or a change to it at another desk
// would go unnoticed.
frame::RecordShape ConsultantStore::notesRecord(const QString &prNo) {
    return {QStringLiteral("PHistory"),
            QStringLiteral("PRNO = ?"),
            {prNo},
            {{QStringLiteral("History"), QStringLiteral("History")},
             {QStringLiteral("Medicine"), QStringLiteral("Prescription")},
             {QStringLiteral("Advice"), QStringLiteral("Advice note")},
             {QStringLiteral("Tests"), QStringLiteral("Lab Proposals")}},
            {},
            QStringLiteral("Visit ") + prNo};
}

// History and prescription are always written, so a blank one empties the stored note. A blank
// advice or laboratory proposal is left out of the statement, and the stored text stays.
std::optional<Refusal> ConsultantStore::saveNotes(const QString &prNo, const VisitNotes &n, const frame::RecordRead &read) {
    // Stored as composed: a note keeps its closing line breaks, so that the next entry
    // composed after a reload starts on a line of its own.
    QString sql = QStringLiteral("update PHistory set History = ?, Medicine = ?");
    QVariantList params{n.history, n.medicine};
    // Trimmed only for the test; the text is stored untrimmed. Each optional column must add its
    // parameter in the same step, because the PR number has to come last.
    if (!n.advice.trimmed().isEmpty()) {
        sql += QStringLiteral(", Advice = ?");
        params << n.advice;
    }
    if (!n.tests.trimmed().isEmpty()) {
        sql += QStringLiteral(", Tests = ?");
        params << n.tests;
    }
    sql += QStringLiteral(" where PRNO = ?");
    params << prNo;
    db::Transaction tx(m_connection);
    // Two consultants on one visit: a note the other saved since this page showed the visit
    // would be written back empty.
    if (std::optional<Refusal> refused = read.holdAsRead(NotesSaveTitle, m_connection)) return refused;
    // No row matched the PR number, so the visit is gone. Returning here skips the commit, as the
    // refusal above does.
    if (m_connection.execute(sql, params) == 0) return visitGone(prNo, NotesSaveTitle);
    tx.commit();
    return std::nullopt;
}

// Several rows may share a code; the one with the lowest CHID is taken. The code is trimmed first,
// so blanks typed around it do not matter.
QString ConsultantStore::historyDescription(const QString &code) {
    return storedText(m_connection.scalar(QStringLiteral("select Description from HistoryCode where CODE = ? order by CHID limit 1"),
                                    {code.trimmed()}));
}

QString ConsultantStore::medicineName(const QString &code) {
    return storedText(m_connection.scalar(QStringLiteral("select ItemName from Medicines where CODE = ?"), {code.trimmed()}));
}

bool ConsultantStore::hasLaboratoryOrder(const QString &prNo) {
    return m_connection.scalar(QStringLiteral("select count(*) from QLabMain where PRNO = ?"), {prNo}).toLongLong() > 0;
}

QString ConsultantStore::seePat(int userId) { return frame::UserStore(m_connection).seePat(userId); }

}  // namespace reception
