/*
 * Paints the held text as Code 39 bars, encoding it anew at each paint instead of keeping a
 * symbol. hasBars and paintEvent trim and capitalise the text in the same way, so both agree on
 * whether there are bars; change them together.
 */
#include "sales/screens/barcodepreview.h"

#include <QPainter>

#include "platform/barcode/barcode.h"

namespace sales {

BarcodePreview::BarcodePreview(const QString &name, const QString &caption, QWidget *parent) : QWidget(parent), m_caption(caption) {
    setObjectName(name);
    setAccessibleName(caption);
    setMinimumSize(140, 40);
}

void BarcodePreview::setText(const QString &text) {
    m_text = text;
    setAccessibleName(m_caption + u' ' + text);
    update();
}

bool BarcodePreview::hasBars() const { return barcode::encode(barcode::Kind::Code39, m_text.trimmed().toUpper()).ok(); }

void BarcodePreview::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const barcode::Symbol s = barcode::encode(barcode::Kind::Code39, m_text.trimmed().toUpper());
    // A text that cannot be encoded leaves the white background alone.
    if (!s.ok()) return;
    const barcode::Symbol fitted = s.fit(QRectF(rect().adjusted(4, 4, -4, -4)));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (const QRectF &bar : fitted.bars) p.drawRect(bar);
}

}  // namespace sales
