#include "laboratory/samplestore.h"

#include "platform/db/like.h"
#include "platform/db/numbering.h"
#include "platform/db/transaction.h"

namespace laboratory {

int leadingNumber(const QString &text) {
    const QString t = text.trimmed();
    int end = 0;
    while (end < t.size() && end < 9 && t.at(end).isDigit()) ++end;
    return t.left(end).toInt();
}

db::Statement SampleStore::orderMatches(const QString &text) const {
    const QString t = text.trimmed();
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
    return m_db.scalar(QStringLiteral("select coalesce(max(ID), 0) + 1 from LabSample")).toInt();
}

int SampleStore::save(const SampleEntry &e, int editId, const QDateTime &now) {
    const QString remarks = e.remarks.trimmed().isEmpty() ? BlankSampleRemarks : e.remarks.trimmed();
    if (editId > 0) {
        db::Transaction tx(m_db);
        m_db.execute(QStringLiteral("update LabSample set Sample = ?, TubeNo = ?, Remarks = ? where ID = ?"),
                     {e.sample.trimmed(), e.tubeNo.trimmed(), remarks, editId});
        tx.commit();
        return editId;
    }
    // Two desks saving at once each get a row of their own: the number is taken in the save,
    // and the loser of a clash on the key runs again with the next one.
    int id = 0;
    const QTime time(now.time().hour(), now.time().minute(), now.time().second());
    db::saveWithNumberRetry(m_db, [&] {
        id = int(db::nextNumber(m_db, QStringLiteral("LabSample"), QStringLiteral("ID")));
        m_db.execute(QStringLiteral("insert into LabSample (ID, PRNO, LabNO, Sdate, STime, Sample, TubeNo, Remarks) values (?, ?, ?, ?, ?, ?, ?, ?)"),
                     {id, e.prNo.trimmed(), e.labNo, now.date(), time, e.sample.trimmed(), e.tubeNo.trimmed(), remarks});
    });
    return id;
}

void SampleStore::remove(const QString &prNo, int id) {
    m_db.execute(QStringLiteral("delete from LabSample where PRNO = ? and ID = ?"), {prNo.trimmed(), id});
}

db::Statement SampleStore::orderTests(const QString &search) const {
    QString sql = QStringLiteral("select 1 as A, PRNo, InvNo, PName, TName, "
                                 "case when sum(TrackR) > 0 then 'Yes' else 'No' end as RSLT, Code from QLabTest");
    QVariantList params;
    const QString s = search.trimmed();
    if (!s.isEmpty()) {
        sql += QStringLiteral(" where (InvNo = ? or ") + db::likeContainsCondition(m_db.backend(), QStringLiteral("PName")) + u')';
        params << leadingNumber(s) << db::likeContains(s);
    }
    sql += QStringLiteral(" group by PRNo, InvNo, PName, TName, Code order by InvNo desc, TName limit 200");
    return {sql, params};
}

}  // namespace laboratory
