#include "platform/report/painter.h"

#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <malloc.h>

#include <array>
#include <cmath>
#include <deque>
#include <memory>
#include <mutex>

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

// The glyphs and advances of one layout font at one device size, for the characters report
// texts use (below U+0250). Looked up per character, a text needs no call into the font.
struct GlyphTable {
    static constexpr int Size = 0x250;
    Font font;
    double pixelSize = 0;
    QRawFont raw;
    double ascent = 0, descent = 0;
    std::array<quint32, Size> glyph{};  // 0: the font has none for that character
    std::array<double, Size> advance{};
};

// Shared: a run still being gathered keeps its table while the cache starts afresh.
static std::shared_ptr<const GlyphTable> glyphTable(const Font &font, double pixelSize) {
    // A report uses a handful of fonts (and the sizes of shrunk figures); the painter meets
    // them in runs.
    static std::deque<std::shared_ptr<const GlyphTable>> cache;
    static std::shared_ptr<const GlyphTable> last;
    if (last && last->pixelSize == pixelSize && last->font == font) return last;
    for (const auto &t : cache)
        if (t->pixelSize == pixelSize && t->font == font) return last = t;
    if (cache.size() > 64) cache.clear();
    auto made = std::make_shared<GlyphTable>();
    GlyphTable &t = *made;
    t.font = font;
    t.pixelSize = pixelSize;
    t.raw = QRawFont::fromFont(toQFont(font));
    if (t.raw.isValid()) {
        t.raw.setPixelSize(pixelSize);
        t.ascent = t.raw.ascent();
        t.descent = t.raw.descent();
        std::array<QChar, GlyphTable::Size> chars;
        for (int ch = 0; ch < GlyphTable::Size; ++ch) chars[ch] = QChar(ch);
        int count = GlyphTable::Size;
        if (!t.raw.glyphIndexesForChars(chars.data(), GlyphTable::Size, t.glyph.data(), &count) || count != GlyphTable::Size)
            t.glyph.fill(0);
        std::array<QPointF, GlyphTable::Size> advances;
        t.raw.advancesForGlyphIndexes(t.glyph.data(), advances.data(), GlyphTable::Size, QRawFont::UseDesignMetrics);
        for (int ch = 0; ch < GlyphTable::Size; ++ch) t.advance[ch] = advances[ch].x();
    }
    cache.push_back(made);
    return last = made;
}

// The pen of the texts drawn last, so that a page of texts in one colour sets it once.
struct TextPen {
    bool set = false;
    QColor colour;
    void apply(QPainter &painter, const QColor &c) {
        if (set && colour == c) return;
        painter.setPen(c);
        colour = c;
        set = true;
    }
};

// Report texts are short single lines: drawn as glyphs straight from the font's character
// map they need no text layout each, which makes long reports several times faster. Texts
// the font cannot show alone (other scripts, fallback fonts) and underlined texts take the
// full text layout instead. A text of several lines is drawn line by line.
//
// Consecutive texts in one font and colour go out as one glyph run: a PDF pays for every run
// (a graphics state, a font selection, a text object), so a page of detail rows costs a few
// runs instead of hundreds. On fine devices glyphs stand on whole dots (a 600 dpi PDF:
// 0.04 mm, far below what an eye or a printer resolves; a screen keeps its fractions) and
// blanks leave a gap without a glyph: a PDF writes every glyph with its own position, and
// short whole numbers and fewer glyphs keep the file and its writing small.
class TextRuns {
public:
    static constexpr double FineDotsPerMm = 10;  // 254 dpi

    explicit TextRuns(QPainter &painter) : m_painter(painter) {}

    // Draws a text that needs no text layout (at the latest on the next flush); false for
    // the others, which the caller draws after a flush.
    bool add(const Primitive &p, double k) {
        if (!p.lines.isEmpty() || p.font.underline || p.text.isEmpty()) return false;
        const std::shared_ptr<const GlyphTable> t = glyphTable(p.font, p.font.size * 25.4 / 72.0 * k);
        if (!t->raw.isValid()) return false;
        double width = 0;
        for (const QChar ch : p.text) {
            const char16_t c = ch.unicode();
            if (c >= GlyphTable::Size || (c != u' ' && (ch.isSpace() || t->glyph[c] == 0))) return false;
            width += t->advance[c];
        }
        const QRectF box = scaled(p.rect, k);
        double x = box.left();
        if (p.align & Qt::AlignRight) x = box.right() - width;
        else if (p.align & Qt::AlignHCenter) x = box.center().x() - width / 2;
        double y = box.top() + (box.height() - t->ascent - t->descent) / 2 + t->ascent;
        if (p.align & Qt::AlignTop) y = box.top() + t->ascent;
        else if (p.align & Qt::AlignBottom) y = box.bottom() - t->descent;

        if (t != m_table || p.color != m_colour) flush();
        m_table = t;
        m_colour = p.color;
        const bool onDots = k >= FineDotsPerMm;
        const double baseline = onDots ? std::round(y) : y;
        for (const QChar ch : p.text) {
            const char16_t c = ch.unicode();
            if (c != u' ') {
                m_glyphs << t->glyph[c];
                m_positions << QPointF(onDots ? std::round(x) : x, baseline);
            }
            x += t->advance[c];
        }
        return true;
    }

    // Draws what is gathered; called before anything else is drawn, so that the page keeps
    // its order.
    void flush() {
        if (m_glyphs.isEmpty()) return;
        QGlyphRun run;
        run.setRawFont(m_table->raw);
        run.setGlyphIndexes(m_glyphs);
        run.setPositions(m_positions);
        pen.apply(m_painter, m_colour);
        m_painter.drawGlyphRun(QPointF(0, 0), run);
        m_glyphs.clear();
        m_positions.clear();
    }

    TextPen pen;

private:
    QPainter &m_painter;
    std::shared_ptr<const GlyphTable> m_table;
    QColor m_colour;
    QList<quint32> m_glyphs;
    QList<QPointF> m_positions;  // on the device, from the painter's origin
};

// The lines of a text of several lines, each as a text of one line in its own strip of the box.
static QList<Primitive> eachLine(const Primitive &p) {
    QList<Primitive> out;
    out.reserve(p.lines.size());
    const double top = p.linesTop();
    for (qsizetype i = 0; i < p.lines.size(); ++i) {
        Primitive line = p;
        line.lines.clear();
        line.text = p.lines[i];
        line.rect = QRectF(p.rect.left(), top + p.lineHeight * double(i), p.rect.width(), p.lineHeight);
        line.align = (p.align & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
        out << std::move(line);
    }
    return out;
}

void paintPage(QPainter &painter, const Page &page, double k) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Setting a font or a pen costs every output a state change; most neighbours share theirs.
    Font lastFont;
    bool fontSet = false;
    TextRuns texts(painter);
    const auto drawText = [&](const Primitive &p) {
        if (texts.add(p, k)) return;
        texts.flush();
        if (!fontSet || !(lastFont == p.font)) {
            painter.setFont(toQFont(p.font));
            lastFont = p.font;
            fontSet = true;
        }
        texts.pen.apply(painter, p.color);
        painter.drawText(scaled(p.rect, k), int(p.align) | Qt::TextDontClip, p.text);
    };
    for (const Primitive &p : page.items) {
        if (p.kind == Primitive::Kind::Text) {
            if (p.lines.isEmpty()) drawText(p);
            else
                for (const Primitive &line : eachLine(p)) drawText(line);
            continue;
        }
        texts.flush();
        switch (p.kind) {
        case Primitive::Kind::Text: break;
        case Primitive::Kind::Line:
            texts.pen.set = false;
            painter.setPen(QPen(p.color, qMax(1.0, p.pen * k)));
            painter.drawLine(QPointF(p.rect.left() * k, p.rect.top() * k), QPointF(p.rect.right() * k, p.rect.bottom() * k));
            break;
        case Primitive::Kind::Box: {
            texts.pen.set = false;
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
                lastFont = p.font;
                fontSet = true;
                texts.pen.apply(painter, p.color);
                const QRectF under(p.rect.x(), p.rect.y() + p.rect.height() * 0.72, p.rect.width(), p.rect.height() * 0.28);
                painter.drawText(scaled(under, k), Qt::AlignHCenter | Qt::AlignVCenter, p.text);
            }
            break;
        }
        }
    }
    texts.flush();
    painter.restore();
}

static QPageLayout layoutFor(const Page &page) {
    // A landscape page is its paper turned; anything else, a short roll page wider than it is
    // long included, goes to the printer as it reads.
    const QSizeF paper = page.landscape ? page.size.transposed() : page.size;
    return QPageLayout(QPageSize(paper, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                       page.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

// Qt's PDF writer takes two scratch buffers of several megabytes for every page it closes.
// Served by mmap, each is mapped, faulted in and unmapped again page after page, which costs
// more than drawing the page; kept on the heap they are reused.
static void keepLargeBuffersOnTheHeap() {
    static std::once_flag once;
    std::call_once(once, [] {
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
    });
}

static void paintAll(const Document &document, QPagedPaintDevice &device, int copies, double dpi) {
    keepLargeBuffersOnTheHeap();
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
