#pragma once
// An employee's photo and identity-card image, kept whole in StaffPic with their byte counts;
// read back from memory by the register and the payroll screens, exported to the desktop.
#include <QByteArray>
#include <QSize>
#include <QString>

#include "platform/db/connection.h"

namespace staff {

enum class StaffPicture { Photo, Card };

class StaffPictureStore {
public:
    explicit StaffPictureStore(db::Connection &connection = db::mainConnection()) : m_connection(connection) {}

    // Stores the bytes as the employee's picture, replacing an earlier one. Nothing is stored
    // for an empty file or an employee without a Staff row; gives whether it was stored.
    bool store(qint64 eid, StaffPicture which, const QByteArray &bytes);
    // The picture's bytes; empty when there is none.
    QByteArray picture(qint64 eid, StaffPicture which);
    // Empties the picture; the row goes once neither picture is left.
    void remove(qint64 eid, StaffPicture which);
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
