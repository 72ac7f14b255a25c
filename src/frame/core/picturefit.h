#pragma once
// The size a picture box takes for a picture: a wide picture fills the standard width, a tall
// one the standard height, both keeping the picture's proportions; a square one is a square of
// the smaller side. Sizes in any unit (the screens give twips).
//
//   const QSize box = frame::fittedPicture(image.size(), {4300, 5700});
#include <QSize>
#include <QtGlobal>

namespace frame {

inline QSize fittedPicture(const QSize &picture, const QSize &standard) {
    const int w = picture.width(), h = picture.height();
    if (w <= 0 || h <= 0) return standard;
    if (w > h) return {standard.width(), int(qint64(standard.width()) * h / w)};
    if (w < h) return {int(qint64(standard.height()) * w / h), standard.height()};
    const int side = qMin(standard.width(), standard.height());
    return {side, side};
}

}  // namespace frame
