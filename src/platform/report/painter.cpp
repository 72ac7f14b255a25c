#include "platform/report/painter.h"

#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/print/printers.h"

namespace report {

QFont toQFont(const Font &font) {
    QFont f(font.family);
    f.setPointSizeF(font.size);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

static QRectF scaled(const QRectF &r, double k) { return QRectF(r.x() * k, r.y() * k, r.width() * k, r.height() * k); }

void paintPage(QPainter &painter, const Page &page, double k) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (const Primitive &p : page.items) {
        switch (p.kind) {
        case Primitive::Kind::Text: {
            painter.setFont(toQFont(p.font));
            painter.setPen(p.color);
            int flags = int(p.align);
            if (p.wrap) flags |= Qt::TextWordWrap;
            painter.drawText(scaled(p.rect, k), flags, p.text);
            break;
        }
        case Primitive::Kind::Line:
            painter.setPen(QPen(p.color, qMax(1.0, p.pen * k)));
            painter.drawLine(QPointF(p.rect.left() * k, p.rect.top() * k), QPointF(p.rect.right() * k, p.rect.bottom() * k));
            break;
        case Primitive::Kind::Box: {
            painter.setPen(p.pen > 0 ? QPen(p.color, qMax(1.0, p.pen * k)) : QPen(Qt::NoPen));
            painter.setBrush(p.fill.isValid() ? QBrush(p.fill) : QBrush(Qt::NoBrush));
            if (p.radius > 0) painter.drawRoundedRect(scaled(p.rect, k), p.radius * k, p.radius * k);
            else painter.drawRect(scaled(p.rect, k));
            painter.setBrush(Qt::NoBrush);
            break;
        }
        case Primitive::Kind::Image: {
            const QRectF box = scaled(p.rect, k);
            QSizeF size = QSizeF(p.image.size()).scaled(box.size(), Qt::KeepAspectRatio);
            const QRectF target(box.x() + (box.width() - size.width()) / 2, box.y() + (box.height() - size.height()) / 2, size.width(),
                                size.height());
            painter.drawImage(target, p.image);
            break;
        }
        case Primitive::Kind::BarCode: {
            painter.setRenderHint(QPainter::Antialiasing, false);
            QPainterPath bars;
            for (const QRectF &b : p.bars) bars.addRect(scaled(b, k));
            painter.fillPath(bars, p.color);
            painter.setRenderHint(QPainter::Antialiasing, true);
            if (!p.text.isEmpty()) {
                painter.setFont(toQFont(p.font));
                painter.setPen(p.color);
                const QRectF under(p.rect.x(), p.rect.y() + p.rect.height() * 0.72, p.rect.width(), p.rect.height() * 0.28);
                painter.drawText(scaled(under, k), Qt::AlignHCenter | Qt::AlignVCenter, p.text);
            }
            break;
        }
        }
    }
    painter.restore();
}

static QPageLayout layoutFor(const Page &page) {
    // A page size is portrait by definition; a wider page is a landscape layout of it.
    const bool wide = page.size.width() > page.size.height();
    const QSizeF portrait = wide ? page.size.transposed() : page.size;
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                       wide ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

static void paintAll(const Document &document, QPagedPaintDevice &device, int copies, double dpi) {
    QPainter painter;
    bool first = true;
    for (int copy = 0; copy < qMax(1, copies); ++copy) {
        for (const Page &page : document.pages) {
            if (!first) {
                device.setPageLayout(layoutFor(page));
                device.newPage();
            }
            if (first) {
                if (!painter.begin(&device)) throw Error(QStringLiteral("Cannot start printing %1").arg(document.title));
                first = false;
            }
            paintPage(painter, page, dpi / 25.4);
        }
    }
    if (painter.isActive()) painter.end();
}

void writePdf(const Document &document, const QString &fileName) {
    QPdfWriter writer(fileName);
    writer.setResolution(600);
    writer.setTitle(document.title);
    writer.setCreator(QStringLiteral("Welkara Suite"));
    if (!document.pages.isEmpty()) writer.setPageLayout(layoutFor(document.pages.first()));
    paintAll(document, writer, 1, writer.resolution());
}

QImage pageImage(const Document &document, int page, double dpi) {
    if (page < 0 || page >= document.pages.size()) return {};
    const Page &p = document.pages[page];
    const double k = dpi / 25.4;
    QImage image(qMax(1, qRound(p.size.width() * k)), qMax(1, qRound(p.size.height() * k)), QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPage(painter, p, k);
    return image;
}

void printOn(const Document &document, QPrinter &printer, int copies) {
    printer.setFullPage(true);
    if (!document.pages.isEmpty()) printer.setPageLayout(layoutFor(document.pages.first()));
    // Copies are painted one after another, so that every printer and the PDF writer give them.
    printer.setCopyCount(1);
    paintAll(document, printer, copies, printer.resolution());
}

QString printDocument(const Document &document, const QString &printerName, int copies) {
    const QString name = printerName.isEmpty() ? print::currentPrinter() : printerName;
    if (print::isPdfPrinter(name)) {
        const QString file = print::pdfFileFor(document.title);
        QPdfWriter writer(file);
        writer.setResolution(600);
        writer.setTitle(document.title);
        if (!document.pages.isEmpty()) writer.setPageLayout(layoutFor(document.pages.first()));
        paintAll(document, writer, copies, writer.resolution());
        return file;
    }
    if (!print::system().printers().contains(name)) throw Error(QStringLiteral("The printer \"%1\" is not installed.").arg(name));
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(name);
    printer.setDocName(document.title);
    if (!printer.isValid()) throw Error(QStringLiteral("The printer \"%1\" cannot be opened.").arg(name));
    printOn(document, printer, copies);
    return {};
}

}  // namespace report
