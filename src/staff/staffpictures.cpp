/*
 * Reads, stores, clears and exports the two pictures of an employee, which share one StaffPic row
 * under his EID. A screen calls shown() first, which gives the bytes together with a read of the
 * same column, and hands that read back to store() or remove(); both compare it inside their
 * transaction before they write. The choice of photo or card only changes the column names put
 * into the SQL, so both pictures run through the same queries. exportTo() takes its bytes from
 * picture() and its folder and file names from safeName().
 */
#include "staff/staffpictures.h"

#include <QDir>
#include <QFile>

#include "frame/core/picturefit.h"
#include "frame/data/namedrecords.h"
#include "platform/db/transaction.h"
#include "staff/employeestore.h"

namespace staff {

namespace {

QString bytesColumn(StaffPicture which) { return which == StaffPicture::Photo ? QStringLiteral("Picture") : QStringLiteral("CNICPicture"); }
QString lengthColumn(StaffPicture which) {
    return which == StaffPicture::Photo ? QStringLiteral("FileLength") : QStringLiteral("CNICFileLength");
}

const QString PictureTitle = QStringLiteral("Image");

// The picture's column as stored, and the picture it holds cut to its stored byte count (an
// older row may keep more); none without a row.
struct StoredPicture {
    QVariant column;
    QByteArray bytes;
};

std::optional<StoredPicture> readPicture(db::Connection &c, qint64 eid, StaffPicture which) {
    db::Result r = c.query(QStringLiteral("select %1, %2 from StaffPic where EID = ?").arg(bytesColumn(which), lengthColumn(which)), {eid});
    if (!r.next()) return std::nullopt;
    // A row can be there for the other picture alone: it gives empty bytes and the null column,
    // which is different from having no row.
    if (r.value(0).isNull()) return StoredPicture{r.value(0), {}};
    const QByteArray bytes = r.value(0).toByteArray();
    // The stored count decides how much of the blob is the picture: 5000 bytes with a count of
    // 4200 give the first 4200, while a null count takes the whole blob.
    return StoredPicture{r.value(0), bytes.left(r.value(1).isNull() ? bytes.size() : r.value(1).toInt())};
}

}  // namespace

frame::RecordShape StaffPictureStore::record(qint64 eid, StaffPicture which, const QString &name) {
    const QString picture = which == StaffPicture::Photo ? QStringLiteral("The photo of ") : QStringLiteral("The identity card image of ");
    // Only the chosen picture's column is listed, so the other picture in the same row is no part
    // of what is compared.
    return {QStringLiteral("StaffPic"), QStringLiteral("EID = ?"), {eid},
            {{bytesColumn(which), which == StaffPicture::Photo ? QStringLiteral("Image") : QStringLiteral("CNIC Image")}},
            {}, picture + EmployeeStore::employeeName(eid, name)};
}

frame::SaveOutcome<qsizetype> StaffPictureStore::store(qint64 eid, StaffPicture which, const QByteArray &bytes, const frame::RecordRead &shown,
                                                       const frame::Shown &employee) {
    if (bytes.isEmpty()) return {};
    db::Transaction tx(m_connection);
    if (auto refused = shown.holdAsRead(PictureTitle, m_connection)) return *refused;
    if (auto refused = frame::holdNamed({EmployeeStore::namedAsShown(eid, employee)}, PictureTitle, m_connection)) return *refused;
    // The row may already exist for the other picture. It is added only when absent, and the
    // update then fills one pair of columns and leaves the other pair as it was.
    if (!m_connection.scalar(QStringLiteral("select EID from StaffPic where EID = ?"), {eid}).isValid())
        m_connection.execute(QStringLiteral("insert into StaffPic (EID) values (?)"), {eid});
    m_connection.execute(QStringLiteral("update StaffPic set %1 = ?, %2 = ? where EID = ?").arg(bytesColumn(which), lengthColumn(which)),
                         {bytes, bytes.size(), eid});
    tx.commit();
    return bytes.size();
}

QByteArray StaffPictureStore::picture(qint64 eid, StaffPicture which) {
    const std::optional<StoredPicture> stored = readPicture(m_connection, eid, which);
    return stored ? stored->bytes : QByteArray();
}

ShownPicture StaffPictureStore::shown(qint64 eid, StaffPicture which, const QString &name) {
    const std::optional<StoredPicture> stored = readPicture(m_connection, eid, which);
    if (!stored) return {{}, frame::RecordRead::asRead(record(eid, which, name), {}, m_connection)};
    // The read gets the column as stored, not the cut bytes: a longer old blob would otherwise
    // differ from its own row at the next store or remove.
    return {stored->bytes, frame::RecordRead::asRead(record(eid, which, name), {{stored->column}}, m_connection)};
}

std::optional<frame::Refusal> StaffPictureStore::remove(qint64 eid, StaffPicture which, const frame::RecordRead &shown) {
    db::Transaction tx(m_connection);
    if (auto refused = shown.holdAsRead(PictureTitle, m_connection)) return refused;
    m_connection.execute(QStringLiteral("update StaffPic set %1 = null, %2 = null where EID = ?").arg(bytesColumn(which), lengthColumn(which)),
                         {eid});
    // The condition names no EID: it takes out whichever rows have all four columns null, and this
    // employee's row stays while his other picture is in it.
    m_connection.execute(QStringLiteral("delete from StaffPic where Picture is null and FileLength is null"
                                        " and CNICPicture is null and CNICFileLength is null"));
    tx.commit();
    return std::nullopt;
}

QString StaffPictureStore::exportTo(const QString &desktop, qint64 eid, StaffPicture which) {
    const QByteArray bytes = picture(eid, which);
    if (bytes.isEmpty()) return {};
    const QString name = m_connection.scalar(QStringLiteral("select EmpName from Staff where EID = ?"), {eid}).toString();
    const QString folder = QDir(desktop).filePath(which == StaffPicture::Photo ? QStringLiteral("StaffImages") : QStringLiteral("StaffCNIC"));
    const QString own = QDir(folder).filePath(safeName(QStringLiteral("%1 %2").arg(eid).arg(name)));
    QDir().mkpath(own);
    const QString path = QDir(own).filePath(safeName(QStringLiteral("(%1-%2).jpg").arg(eid).arg(name)));
    QFile file(path);
    // An earlier export under the same name is overwritten, and a write that falls short counts as
    // a failure just as a file that cannot be opened does.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error(QStringLiteral("Cannot write %1").arg(path).toStdString());
    return QDir::toNativeSeparators(path);
}

QString StaffPictureStore::safeName(const QString &name) {
    QString safe;
    for (const QChar c : name) safe += (c.unicode() < 32 || QStringLiteral("/\\:*?\"<>|").contains(c)) ? QChar(u'_') : c;
    safe = safe.trimmed();
    // "." and ".." name folders, and a leading dot hides the file: replace the dots it starts with.
    int dots = 0;
    while (dots < safe.size() && safe.at(dots) == u'.') ++dots;
    // Runs after the replacing and trimming, so dots that come to the front by the trim are caught
    // too: "..\x" first becomes ".._x" and then "___x".
    safe.replace(0, dots, QString(dots, u'_'));
    return safe.isEmpty() ? QStringLiteral("_") : safe;
}

QSize StaffPictureStore::fitted(const QSize &image, const QSize &standard) { return frame::fittedPicture(image, standard); }

}  // namespace staff
