#pragma once
// Bar-code symbols as vectors: the bars come back as rectangles in millimetres, so that the
// report engine draws them sharply on a printer, a PDF or a preview at any zoom.
//
//   barcode::Symbol s = barcode::encode(barcode::Kind::Code39, "PANA500");
//   if (s.ok()) for (const QRectF &bar : s.fit(QRectF(10, 5, 40, 12)).bars) ...
#include <QList>
#include <QRectF>
#include <QString>

namespace barcode {

enum class Kind { Code39, Code128, Ean13, QrCode };

struct Symbol {
    QList<QRectF> bars;   // dark rectangles; units of the symbol until fit() scales them
    QSizeF size;          // whole symbol, quiet zones included
    QString text;         // human-readable line under the bars: what the bars encode
    QString error;        // why the data could not be encoded ("" for empty data: no symbol)

    bool ok() const { return error.isEmpty() && !bars.isEmpty(); }
    // The same symbol stretched to fill a box (bars only; the caller places the text).
    Symbol fit(const QRectF &box) const;
};

// Encodes data; Code 39 data may arrive with the asterisks of a bar-code font ("*AB12*"):
// they are start and stop characters there and are dropped, since the symbol adds its own.
Symbol encode(Kind kind, const QString &data);

}  // namespace barcode
