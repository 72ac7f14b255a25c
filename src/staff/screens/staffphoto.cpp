/*
 * Decodes a stored staff picture and shows it in a label resized to match. One overload reads the
 * bytes and hands them to the other, which does the scaling, with frame sizes turned from twips
 * into pixels for that label.
 */
#include "staff/screens/staffphoto.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>

#include "frame/widgets/flexgrid.h"

namespace staff {

bool showStaffPicture(QLabel *box, qint64 eid, StaffPicture which, db::Connection &connection) {
    return showStaffPicture(box, StaffPictureStore(connection).picture(eid, which), which);
}

bool showStaffPicture(QLabel *box, const QByteArray &bytes, StaffPicture which) {
    const QSize standard = which == StaffPicture::Photo ? PhotoFrame : CardFrame;
    auto pixels = [box](const QSize &twips) {
        return QSize(frame::FlexGrid::twipsToPixels(twips.width(), box), frame::FlexGrid::twipsToPixels(twips.height(), box));
    };
    // Done before decoding, so that missing or unreadable bytes leave an empty frame of standard
    // size instead of the previous employee's picture.
    box->clear();
    box->setFixedSize(pixels(standard));
    QImage image;
    if (bytes.isEmpty() || !image.loadFromData(bytes)) return false;
    const QSize fitted = pixels(StaffPictureStore::fitted(image.size(), standard));
    box->setPixmap(QPixmap::fromImage(image.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    box->setFixedSize(fitted);
    return true;
}

}  // namespace staff
