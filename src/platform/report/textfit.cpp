#include "platform/report/textfit.h"

#include <QFontMetricsF>
#include <QImage>
#include <array>
#include <cmath>
#include <memory>

#include "platform/report/painter.h"

namespace report {

namespace {
// A device of 2540 dots per inch: one pixel is a hundredth of a millimetre.
QPaintDevice *measureDevice() {
    static QImage device = [] {
        QImage img(1, 1, QImage::Format_ARGB32);
        img.setDotsPerMeterX(100000);
        img.setDotsPerMeterY(100000);
        return img;
    }();
    return &device;
}
}  // namespace

static const QFontMetricsF &metricsOf(const Font &font) {
    // Layouts use a handful of fonts; the metrics of each are made once.
    static QList<std::pair<Font, std::shared_ptr<QFontMetricsF>>> cache;
    for (const auto &[f, m] : cache)
        if (f == font) return *m;
    cache.append({font, std::make_shared<QFontMetricsF>(toQFont(font), measureDevice())});
    return *cache.last().second;
}

// The width (mm) of a one-line text as the painter sets it: the advances of its characters
// one after another. Summing cached advances avoids shaping every text of the report.
double textWidth(const QString &text, const Font &font) {
    struct Advances {
        Font font;
        std::array<double, 0x250> of{};
    };
    // Shrunk texts bring sizes of their own; the font met last is most often the next one.
    static QList<std::shared_ptr<Advances>> cache;
    static std::shared_ptr<Advances> last;
    std::shared_ptr<Advances> a = last && last->font == font ? last : nullptr;
    if (!a)
        for (const auto &c : cache)
            if (c->font == font) a = c;
    if (!a) {
        a = std::make_shared<Advances>();
        a->font = font;
        const QFontMetricsF &fm = metricsOf(font);
        for (int ch = 0; ch < int(a->of.size()); ++ch) a->of[ch] = fm.horizontalAdvance(QChar(ch)) / 100.0;
        cache.append(a);
    }
    last = a;
    double w = 0;
    for (const QChar ch : text) {
        if (ch.unicode() >= a->of.size()) return metricsOf(font).horizontalAdvance(text) / 100.0;
        w += a->of[ch.unicode()];
    }
    return w;
}

double lineHeight(const Font &font) { return metricsOf(font).lineSpacing() / 100.0; }

static bool overflows(const QString &text, const Font &font, double width) { return textWidth(text, font) > width + 1e-9; }

// The characters of a word that fit each line, for a word longer than a whole line. A pair of
// surrogates stays together.
static void breakWord(QStringView word, const Font &font, double width, QString &line, double &lineWidth, QStringList &lines) {
    for (qsizetype i = 0; i < word.size();) {
        const qsizetype n = word[i].isHighSurrogate() && i + 1 < word.size() ? 2 : 1;
        const QString piece = word.mid(i, n).toString();
        const double w = textWidth(piece, font);
        if (!line.isEmpty() && lineWidth + w > width + 1e-9) {
            lines << line;
            line.clear();
            lineWidth = 0;
        }
        line += piece;
        lineWidth += w;
        i += n;
    }
}

// Lines are broken at blanks, measured as textWidth measures, so that every line the painter
// sets fits the width it was laid out in.
QStringList textLines(const QString &text, const Font &font, double width) {
    QStringList lines;
    const double blank = textWidth(QStringLiteral(" "), font);
    QString whole = text;
    whole.remove(u'\r');
    for (const QStringView paragraph : QStringView(whole).split(u'\n')) {
        QString line;
        double lineWidth = 0;
        bool hasWord = false;
        for (qsizetype i = 0; i < paragraph.size();) {
            const qsizetype blanksAt = i;
            while (i < paragraph.size() && paragraph[i] == u' ') ++i;
            const qsizetype wordAt = i;
            while (i < paragraph.size() && paragraph[i] != u' ') ++i;
            const QStringView word = paragraph.mid(wordAt, i - wordAt);
            if (word.isEmpty()) break;  // blanks at the end of a line take no room on paper
            const double blanks = double(wordAt - blanksAt) * blank, w = textWidth(word.toString(), font);
            if (!hasWord) {
                // A paragraph keeps its indent where its first line holds it.
                if (wordAt > 0 && blanks + w <= width + 1e-9) {
                    line += paragraph.left(wordAt);
                    lineWidth = blanks;
                }
            } else if (lineWidth + blanks + w <= width + 1e-9) {
                line += paragraph.mid(blanksAt, i - blanksAt);
                lineWidth += blanks + w;
                continue;
            } else {
                lines << line;
                line.clear();
                lineWidth = 0;
            }
            hasWord = true;
            if (lineWidth + w <= width + 1e-9) {
                line += word;
                lineWidth += w;
            } else {
                breakWord(word, font, width, line, lineWidth, lines);
            }
        }
        lines << line;
    }
    return lines;
}

// A figure as the layouts print them: digits with their sign, grouping, point and brackets,
// nothing else ("1,527,104.23", "-12", "(450.00)", "0.00", "15-03-2026").
static bool readsAsNumber(QStringView text) {
    bool digit = false;
    for (const QChar ch : text.trimmed()) {
        if (ch.isDigit()) digit = true;
        else if (!QStringView(u",.-+()% ").contains(ch)) return false;
    }
    return digit;
}

// The largest size, in tenths of a point from `font`'s down to `least`, at which the text
// fits the width. Advances grow with the size, so the first guess is the scaled one.
static double fittedSize(const QString &text, const Font &font, double width, double least) {
    Font f = font;
    const double full = textWidth(text, font);
    f.size = qBound(least, std::floor(font.size * width / full * 10) / 10, font.size);
    while (f.size > least && overflows(text, f, width)) f.size = qMax(least, std::round(f.size * 10 - 1) / 10);
    return f.size;
}

// As much of the start of a text as fits the width with an ellipsis after it.
static QString elided(const QString &text, const Font &font, double width) {
    const QString whole = text.simplified();
    const double room = width - textWidth(QString(Ellipsis), font);
    qsizetype fits = 0, over = whole.size() + 1;  // the longest start known to fit, the shortest known not to
    while (over - fits > 1) {
        const qsizetype n = (fits + over) / 2;
        if (textWidth(whole.left(n), font) <= room + 1e-9) fits = n;
        else over = n;
    }
    if (fits > 0 && whole[fits - 1].isHighSurrogate()) --fits;
    return whole.left(fits).trimmed() + Ellipsis;
}

double fitText(Primitive &p, const Control &c, bool bandCanGrow) {
    if (p.text.isEmpty() || p.pageNumbers) return 0;
    const double width = c.rect.width();
    const double room = width - qMin(0.6, width / 10);
    const bool breaks = p.text.contains(u'\n');
    if (!c.freeText && !breaks) {
        // Boxes of neighbouring columns touch: a value that fills its box to the edge would read
        // as one with the next. A caption the layout fixes is drawn to fit its box.
        const bool caption = c.kind == Kind::Label && c.leastSize <= 0;
        if (!overflows(p.text, p.font, caption ? width : room)) return 0;
        // A figure never loses a digit: drawn smaller until it fits, else whole past its box.
        if (readsAsNumber(p.text)) {
            const double least = c.leastSize > 0 ? c.leastSize : NumberLeastSize;
            if (least < p.font.size) p.font.size = fittedSize(p.text, p.font, room, least);
            return 0;
        }
        const double least = c.leastSize > 0 ? c.leastSize : c.kind == Kind::TextBox ? TextLeastSize : p.font.size;
        if (least < p.font.size) p.font.size = fittedSize(p.text, p.font, room, least);
    }
    // What fits on one line stays on it; the rest is laid out in lines.
    if (!breaks && !overflows(p.text, p.font, room)) return 0;
    QStringList lines = textLines(p.text, p.font, room);
    if (lines.size() <= 1 && !breaks) return 0;
    const double pitch = lineHeight(p.font);
    if (!bandCanGrow) {
        const int held = qMax(1, int((c.rect.height() + 1e-6) / pitch));
        if (lines.size() > held) {
            lines[held - 1] = elided(lines[held - 1] + u' ' + lines[held], p.font, room);
            lines = lines.mid(0, held);
            p.text = lines.join(u' ');
            p.elided = true;
        }
    }
    if (lines.size() == 1) {
        p.text = lines.first();
        return 0;
    }
    p.lines = lines;
    p.lineHeight = pitch;
    if (!bandCanGrow) return 0;  // the lines its box holds, placed in it as it aligns
    // A block in a box centred or set at its foot keeps the room a single line would leave
    // above it, so that its first line stands level with the one-line fields of its row.
    const double margin = p.align & Qt::AlignTop ? 0 : qMax(0.0, c.rect.height() - pitch);
    const double needed = pitch * double(lines.size()) + margin;
    if (needed <= p.rect.height()) return 0;
    const double grown = needed - p.rect.height();
    p.rect.setHeight(needed);
    return grown;
}

}  // namespace report
