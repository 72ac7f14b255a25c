/*
 * Paints the command tiles: the caller picks a colour and the initials with the first two
 * functions and hands both to commandIcon, which draws them at the wanted size.
 */
#include "frame/shell/commandicon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>

namespace frame {

// Groups beyond the fourth start over: group 5 gets the colour of group 1. The number must be 0 or
// more.
QColor commandColour(int group) {
    static const QColor colours[] = {QColor(30, 110, 180), QColor(40, 140, 90), QColor(150, 90, 160), QColor(200, 120, 30)};
    return colours[group % 4];
}

// "Supp.Acc" gives "SA", but "X-Ray" gives only "X", because a hyphen does not separate words.
QString commandInitials(const QString &caption) {
    static const QRegularExpression separators(QStringLiteral("[\\s./]+"));
    QString out;
    for (const QString &word : caption.split(separators, Qt::SkipEmptyParts))
        if (out.size() < 2 && word.front().isLetterOrNumber()) out += word.front().toUpper();
    return out;
}

QIcon commandIcon(const QString &text, const QColor &colour, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, size);
    fill.setColorAt(0, colour.lighter(130));
    fill.setColorAt(1, colour.darker(120));
    p.setBrush(fill);
    p.setPen(colour.darker(140));
    // 1.5 pixels at size 32 and 3 at 64, so the outline is not cut off at the edge.
    const qreal margin = size / 32.0 * 1.5;
    p.drawRoundedRect(QRectF(margin, margin, size - 2 * margin, size - 2 * margin), size * 0.19, size * 0.19);
    QFont font = p.font();
    font.setBold(true);
    // At size 32 two letters get 12 pixels and a single one 16.
    font.setPixelSize(qMax(6, int(size * (text.size() > 1 ? 0.375 : 0.5))));
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(pixmap.rect(), Qt::AlignCenter, text);
    return QIcon(pixmap);
}

}  // namespace frame
