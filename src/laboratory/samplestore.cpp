/*
 * Builds the queries and saves behind the collection of laboratory samples. The listing methods
 * only return a statement with its bound values for the caller to run, while the others go to the
 * connection at once. A save takes one of two paths: an edit is checked against the read the
 * caller passes in, and a new sample is numbered and inserted while its visit and order are held.
 * Both paths hand back a fresh read of the row, which the caller needs for its next edit of that
 * sample.
 */
#include "laboratory/samplestore.h"

#include "frame/data/namedrecords.h"
#include "laboratory/heldsave.h"
#include "platform/db/like.h"
#include "platform/db/numbering.h"

namespace laboratory {

int leadingNumber(const QString &text) {
    const QString t = text.trimmed();
    // Stops after nine digits, so the largest value is 999999999, which fits an int; a longer run
    // of digits is cut, not refused.
    int end = 0;
    while (end < t.size() && end < 9 && t.at(end).isDigit()) ++end;
    // "12-B" gives 12; "Ali" leaves end at 0, and the empty text converts to 0.
    return t.left(end).toInt();
}

db::Statement SampleStore::orderMatches(const QString &text) const {
    const QString t = text.trimmed();
    // A typed name binds 0 as the number, so without the InvNo <> 0 test it would also bring up
    // rows numbered 0. The values must stay in the order of their placeholders, number first.
    return {QStringLiteral("select PRNo, PID, PName, PContactNo, Rdate, EmpName, DepName, Admitted, InvNo from QLabMain "
                           "where (InvNo = ? and InvNo <> 0) or ") +
                db::likePrefixCondition(m_db.backend(), QStringLiteral("PName")) + QStringLiteral(" order by InvNo desc"),
            {leadingNumber(t), db::likePrefix(t)}};
}

db::Statement SampleStore::samples(int labNo) const {
    return {QStringLiteral("select ID, SDate, STime, Sample, TubeNo, PRNO, Remarks, LabNo from LabSample where LabNo = ? order by ID"),
            {labNo}};
}

int SampleStore::expectedNumber() const {
    // An empty table gives 1. Nothing is reserved here: the save takes its own number, which may
    // differ from the one shown.
    return m_db.scalar(QStringLiteral("select coalesce(max(ID), 0) + 1 from LabSample")).toInt();
}

frame::RecordShape SampleStore::record(int id) {
    return {.table = QStringLiteral("LabSample"),
            .where = QStringLiteral("ID = ?"),
            .params = {id},
            .fields = {{QStringLiteral("Sample"), QStringLiteral("Sample")},
                       {QStringLiteral("TubeNo"), QStringLiteral("Tube #")},
                       {QStringLiteral("Remarks"), QStringLiteral("Remarks")}},
            .order = {},
            .name = QStringLiteral("Sample %1").arg(id)};
}

std::optional<SampleEntry> SampleStore::sample(int id) {
    db::Result r = m_db.query(QStringLiteral("select PRNO, LabNO, Sample, TubeNo, Remarks from LabSample where ID = ?"), {id});
    if (!r.next()) return std::nullopt;
    // The read is left empty, so the caller must fill it from record(id) before passing the entry
    // to an edit's save.
    return SampleEntry{r.value(0).toString(), r.value(1).toInt(), r.value(2).toString(), r.value(3).toString(), r.value(4).toString(), {}};
}

frame::SaveOutcome<SavedSample> SampleStore::save(const SampleEntry &e, int editId, const QDateTime &now) {
    const QString remarks = e.remarks.trimmed().isEmpty() ? BlankSampleRemarks : e.remarks.trimmed();
    const QString title = QStringLiteral("Sample");
    if (editId > 0) {
        // Only the three texts are written; the entry's prNo and labNo are ignored on this path.
        const frame::SaveOutcome<frame::RecordRead> edited = writeOverRead(m_db, e.read, title, QStringLiteral("txtSample"), record(editId), [&] {
            m_db.execute(QStringLiteral("update LabSample set Sample = ?, TubeNo = ?, Remarks = ? where ID = ?"),
                         {e.sample.trimmed(), e.tubeNo.trimmed(), remarks, editId});
        });
        // The refusal must be returned first, since the next line dereferences the saved read.
        if (const frame::Refusal *refused = edited.refusal()) return *refused;
        return SavedSample{editId, *edited.saved()};
    }
    // The visit and the order the sample is taken for, held until it is stored.
    const QList<frame::NamedRecord> named{
        frame::namedRecord(frame::RecordKey::of(QStringLiteral("PHistory"), QStringLiteral("PRNO"), e.prNo.trimmed()),
                           QStringLiteral("Visit ") + e.prNo.trimmed(), QStringLiteral("txtSearch")),
        frame::namedRecord(frame::RecordKey::of(QStringLiteral("Lab"), QStringLiteral("InvNo"), e.labNo), QStringLiteral("Lab No. %1").arg(e.labNo),
                           QStringLiteral("txtSearch"))};
    // Two desks saving at once each get a row of their own: the number is taken in the save,
    // and the loser of a clash on the key runs again with the next one.
    const QTime time(now.time().hour(), now.time().minute(), now.time().second());
    return heldNumberedSave<SavedSample>(m_db, [&] { return frame::holdNamed(named, title, m_db); }, [&] {
        const int id = int(db::nextNumber(m_db, QStringLiteral("LabSample"), QStringLiteral("ID")));
        m_db.execute(QStringLiteral("insert into LabSample (ID, PRNO, LabNO, Sdate, STime, Sample, TubeNo, Remarks) values (?, ?, ?, ?, ?, ?, ?, ?)"),
                     {id, e.prNo.trimmed(), e.labNo, now.date(), time, e.sample.trimmed(), e.tubeNo.trimmed(), remarks});
        // Read after the insert, so that it holds the new row.
        return SavedSample{id, frame::RecordRead::of(record(id), m_db)};
    });
}

void SampleStore::remove(const QString &prNo, int id) {
    // Both values must match, so an ID belonging to another visit deletes nothing, and the caller
    // is not told.
    m_db.execute(QStringLiteral("delete from LabSample where PRNO = ? and ID = ?"), {prNo.trimmed(), id});
}

db::Statement SampleStore::orderTests(const QString &search) const {
    // A test's lines are grouped into one row, and a TrackR sum above 0 makes it "Yes".
    QString sql = QStringLiteral("select 1 as A, PRNo, InvNo, PName, TName, "
                                 "case when sum(TrackR) > 0 then 'Yes' else 'No' end as RSLT, Code from QLabTest");
    QVariantList params;
    const QString s = search.trimmed();
    if (!s.isEmpty()) {
        sql += QStringLiteral(" where (InvNo = ? or ") + db::likeContainsCondition(m_db.backend(), QStringLiteral("PName")) + u')';
        params << leadingNumber(s) << db::likeContains(s);
    }
    // The limit counts grouped tests, not result lines. Grouping by Code as well keeps two tests
    // of the same name on one order apart.
    sql += QStringLiteral(" group by PRNo, InvNo, PName, TName, Code order by InvNo desc, TName limit 200");
    return {sql, params};
}

}  // namespace laboratory
