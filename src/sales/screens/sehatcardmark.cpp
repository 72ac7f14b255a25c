#include "sales/screens/sehatcardmark.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace sales {

namespace {

constexpr int Width = 72, Height = 44;

}  // namespace

QSize sehatCardMarkSize() { return {Width, Height}; }

QPixmap drawSehatCard(qreal devicePixelRatio) {
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    QPixmap pixmap(QSize(qCeil(Width * ratio), qCeil(Height * ratio)));
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);

    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF card(0.5, 0.5, Width - 1.0, Height - 1.0);
    const QColor green(0, 122, 61);

    // The card: green, lighter towards its top edge, with rounded corners.
    QLinearGradient body(card.topLeft(), card.bottomLeft());
    body.setColorAt(0, green.lighter(135));
    body.setColorAt(1, green.darker(115));
    p.setPen(QPen(green.darker(160), 1));
    p.setBrush(body);
    p.drawRoundedRect(card, 5, 5);

    // A white band across the lower third, where the holder's name would be.
    QPainterPath clip;
    clip.addRoundedRect(card, 5, 5);
    p.setClipPath(clip);
    p.fillRect(QRectF(card.left(), Height * 0.66, card.width(), Height * 0.16), QColor(255, 255, 255, 220));
    p.setClipping(false);

    // The chip, gold, at the left.
    const QRectF chip(7, 9, 13, 10);
    p.setPen(QPen(QColor(150, 110, 20), 0.8));
    p.setBrush(QColor(230, 190, 70));
    p.drawRoundedRect(chip, 2, 2);
    p.drawLine(QPointF(chip.left(), chip.center().y()), QPointF(chip.right(), chip.center().y()));
    p.drawLine(QPointF(chip.center().x(), chip.top()), QPointF(chip.center().x(), chip.bottom()));

    // "SC" in white, right of the chip.
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(17);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(24, 3, Width - 29, 26), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("SC"));
    p.end();
    return pixmap;
}

QLabel *sehatCardMark(QWidget *parent) {
    auto *mark = new QLabel(parent);
    mark->setObjectName(QStringLiteral("Image2"));
    mark->setPixmap(drawSehatCard(parent ? parent->devicePixelRatioF() : 1.0));
    mark->setFixedSize(sehatCardMarkSize());
    mark->setAccessibleName(QStringLiteral("Sehat Card"));
    mark->setToolTip(QStringLiteral("Sehat Card"));
    // The header keeps the mark's room, so picking a card patient moves nothing on the screen.
    QSizePolicy policy = mark->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    mark->setSizePolicy(policy);
    mark->hide();
    return mark;
}

}  // namespace sales
