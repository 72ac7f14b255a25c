#include "platform/barcode/barcode.h"

#include <zint.h>

#include <memory>

namespace barcode {

Symbol Symbol::fit(const QRectF &box) const {
    Symbol out;
    out.text = text;
    out.error = error;
    out.size = box.size();
    if (size.width() <= 0 || size.height() <= 0) return out;
    const double sx = box.width() / size.width();
    const double sy = box.height() / size.height();
    for (const QRectF &bar : bars)
        out.bars << QRectF(box.x() + bar.x() * sx, box.y() + bar.y() * sy, bar.width() * sx, bar.height() * sy);
    return out;
}

static int symbology(Kind kind) {
    switch (kind) {
    case Kind::Code39: return BARCODE_CODE39;
    case Kind::Code128: return BARCODE_CODE128;
    case Kind::Ean13: return BARCODE_EANX;
    case Kind::QrCode: return BARCODE_QRCODE;
    }
    return BARCODE_CODE128;
}

Symbol encode(Kind kind, const QString &data) {
    Symbol out;
    QString input = data.trimmed();
    if (kind == Kind::Code39 && input.size() >= 2 && input.startsWith(u'*') && input.endsWith(u'*'))
        input = input.mid(1, input.size() - 2);
    if (input.isEmpty()) return out;  // no value, no symbol: not an error
    std::unique_ptr<zint_symbol, void (*)(zint_symbol *)> sym(ZBarcode_Create(), ZBarcode_Delete);
    sym->symbology = symbology(kind);
    sym->show_hrt = 0;  // the engine prints the text itself, in the layout's font
    sym->input_mode = UNICODE_MODE;
    const QByteArray bytes = input.toUtf8();
    const int rc = ZBarcode_Encode(sym.get(), reinterpret_cast<const unsigned char *>(bytes.constData()), int(bytes.size()));
    if (rc >= ZINT_ERROR) {
        out.error = QString::fromUtf8(sym->errtxt);
        return out;
    }
    if (ZBarcode_Buffer_Vector(sym.get(), 0) >= ZINT_ERROR || !sym->vector) {
        out.error = QString::fromUtf8(sym->errtxt);
        return out;
    }
    out.size = QSizeF(sym->vector->width, sym->vector->height);
    // Rectangles come by their top-left corner, in the symbol's own units.
    for (zint_vector_rect *r = sym->vector->rectangles; r; r = r->next)
        if (r->colour <= 0 || r->colour == 7) out.bars << QRectF(r->x, r->y, r->width, r->height);
    // Code 39 has capitals only: the symbol holds the value upper-cased, and so does its line.
    out.text = kind == Kind::Code39 ? input.toUpper() : input;
    return out;
}

}  // namespace barcode
