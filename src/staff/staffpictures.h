#pragma once
// An employee's photo and identity-card image, kept whole in StaffPic with their byte counts;
// read back from memory by the register and the payroll screens, exported to the desktop.
#include <QByteArray>
#include <QSize>
#include <QString>

#include "frame/core/saveoutcome.h"
#include "frame/data/recordread.h"
#include "platform/db/connection.h"

namespace staff {

enum class StaffPicture { Photo, Card };

// A picture as the register shows it: its bytes, and the read its next store or remove is
// compared with, both from one read of its row.
struct ShownPicture {
    QByteArray bytes;  // empty when there is none
    frame::RecordRead read;
};

class StaffPictureStore {
public:
    explicit StaffPictureStore(db::Connection &connection = db::mainConnection()) : m_connection(connection) {}

    // The employee's picture as the register shows it ("The photo of Employee 7 Saleem"): read
    // before it is shown, a change or a delete of it refuses the next store or remove.
    static frame::RecordShape record(qint64 eid, StaffPicture which, const QString &name = {});
    // Stores the bytes as the employee's picture, replacing an earlier one, and gives the number
    // of bytes stored. Nothing is stored for an empty file; refused, nothing written, for an
    // employee another desk deleted (or registered anew under his number) since the screen showed
    // him as `employee`, or a picture it changed since `shown` (what the screen read of it).
    frame::SaveOutcome<qsizetype> store(qint64 eid, StaffPicture which, const QByteArray &bytes, const frame::RecordRead &shown,
                                        const frame::Shown &employee);
    // The picture's bytes; empty when there is none.
    QByteArray picture(qint64 eid, StaffPicture which);
    // The picture with its read, for a screen that may store or remove it (name: the employee
    // as shown): the blob is read once for both.
    ShownPicture shown(qint64 eid, StaffPicture which, const QString &name = {});
    // Empties the picture; the row goes once neither picture is left. Refused, nothing removed,
    // when another desk changed the picture since `shown`.
    std::optional<frame::Refusal> remove(qint64 eid, StaffPicture which, const frame::RecordRead &shown = {});
    // Writes the picture into <desktop>/StaffImages (photo) or StaffCNIC (card), into the
    // employee's folder "<eid> <name>", as "(<eid>-<name>).jpg"; gives the file's full path,
    // or "" when the employee has no such picture.
    QString exportTo(const QString &desktop, qint64 eid, StaffPicture which);

    // A name a file or folder can hold: path separators, reserved characters and leading dots
    // are replaced, so the file stays inside its export folder.
    static QString safeName(const QString &name);
    // The size of the shown picture inside its frame (standard) for an image of size image:
    // the longer side fills the frame, a square takes the frame's shorter side.
    static QSize fitted(const QSize &image, const QSize &standard);

private:
    db::Connection &m_connection;
};

}  // namespace staff
