/*
 * Keeps the pictures filed under a patient's visit in TestImages, and lists, deletes and prints
 * them. A picture is found by patient, PR number and serial together, because add() numbers
 * serials within one visit. printRequest() takes its bytes from picture(), so both apply the same
 * stored length.
 */
#include "laboratory/testimagestore.h"

#include <QImage>

#include "frame/data/namedrecords.h"
#include "laboratory/heldsave.h"
#include "platform/db/numbering.h"
#include "reports/laboratory/rptTestImage.h"

namespace laboratory {

db::Statement TestImageStore::list(qint64 pid, const QString &prNo, bool onlyThisVisit) const {
    if (onlyThisVisit)
        return {QStringLiteral("select SNO, PID, PRNO as PRNo, Description from TestImages where PRNO = ? and PID = ? order by SNO"),
                {prNo.trimmed(), pid}};
    // Two visits of one patient can both have a serial 1, so PRNO settles the order between them.
    return {QStringLiteral("select SNO, PID, PRNO as PRNo, Description from TestImages where PID = ? order by SNO, PRNO"), {pid}};
}

bool TestImageStore::patientExists(qint64 pid) {
    return m_db.scalar(QStringLiteral("select PID from Patients where PID = ?"), {pid}).isValid();
}

frame::SaveOutcome<qint64> TestImageStore::add(qint64 pid, const QString &prNo, const QString &description, const QByteArray &bytes) {
    // Without bytes nothing is held, numbered or stored.
    if (bytes.isEmpty()) return {};
    const QString text = description.trimmed().isEmpty() ? DefaultDescription : description.trimmed();
    const QString p = prNo.trimmed();
    // The patient and the visit the picture is filed under, held until it is stored.
    const QList<frame::NamedRecord> named{
        frame::namedRecord(frame::RecordKey::of(QStringLiteral("Patients"), QStringLiteral("PID"), pid), QStringLiteral("Patient %1").arg(pid)),
        frame::namedRecord(frame::RecordKey::of(QStringLiteral("PHistory"), QStringLiteral("PRNO"), p), QStringLiteral("Visit ") + p,
                           QStringLiteral("txtPRNo"))};
    // The first function holds the patient and the visit, the second takes the number and inserts
    // the row under it.
    return heldNumberedSave<qint64>(m_db, [&] { return frame::holdNamed(named, QStringLiteral("Add Test Image"), m_db); }, [&] {
        const qint64 sno = db::nextNumber(m_db, QStringLiteral("TestImages"), QStringLiteral("SNO"), QStringLiteral("PID = ? and PRNO = ?"), {pid, p});
        m_db.execute(QStringLiteral("insert into TestImages (SNO, PRNO, PID, Description, FileLength, TImage) values (?, ?, ?, ?, ?, ?)"),
                     {sno, p, pid, text, qint64(bytes.size()), bytes});
        return sno;
    });
}

// Counts over all visits of the patient: serials 1 to 3 on one visit and 1 on another give 4, and
// a patient without pictures gives 1.
qint64 TestImageStore::nextSerialOfPatient(qint64 pid) {
    return m_db.scalar(QStringLiteral("select coalesce(max(SNO), 0) + 1 from TestImages where PID = ?"), {pid}).toLongLong();
}

QByteArray TestImageStore::picture(const TestImageKey &key) {
    db::Result r = m_db.query(QStringLiteral("select TImage, FileLength from TestImages where PID = ? and PRNO = ? and SNO = ?"),
                              {key.pid, key.prNo.trimmed(), key.sno});
    if (!r.next() || r.value(0).isNull()) return {};
    const QByteArray bytes = r.value(0).toByteArray();
    // FileLength cuts off anything stored beyond the picture: 1024 bytes with a length of 1000
    // give the first 1000. A Null length gives the bytes whole.
    return r.value(1).isNull() ? bytes : bytes.left(r.value(1).toInt());
}

void TestImageStore::remove(const TestImageKey &key) {
    m_db.execute(QStringLiteral("delete from TestImages where PID = ? and PRNO = ? and SNO = ?"), {key.pid, key.prNo.trimmed(), key.sno});
}

std::optional<reports::ReportRequest> TestImageStore::printRequest(const TestImageKey &key, const QString &prNo) {
    const QByteArray bytes = picture(key);
    QImage image;
    // Bytes that Qt cannot decode as an image are treated like a missing picture, and no report is
    // made.
    if (bytes.isEmpty() || !image.loadFromData(bytes)) return std::nullopt;
    // The picture travels in the layout, not in the data, so the query just supplies a single row
    // to print.
    reports::ReportRequest request{reports::rptTestImage(image), {QStringLiteral("select 1 as Page"), {}}, {}, false, false};
    request.captions.insert(reports::TestImagePrNoLabel, prNo.trimmed());
    return request;
}

}  // namespace laboratory
