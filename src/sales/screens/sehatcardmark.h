#pragma once
// The Sehat Card mark (Image2) of the sale counter and its return: a small card drawn in code,
// so that the program carries no picture file and the mark stays sharp at any screen scale.
//
//   Image2 = sales::sehatCardMark(Frame1);   // hidden until a Sehat Card patient is picked
#include <QPixmap>

class QLabel;
class QWidget;

namespace sales {

// The card at the given device pixel ratio; its size in device-independent pixels is
// sehatCardMarkSize().
QPixmap drawSehatCard(qreal devicePixelRatio);
QSize sehatCardMarkSize();

// The picture label named "Image2", read by screen readers as "Sehat Card"; hidden.
QLabel *sehatCardMark(QWidget *parent);

}  // namespace sales
