#pragma once
// A rendered document read for what a print must never do: cut a text without a sign, or print
// it over its neighbour. Each check gives what it found wrong, for the failure message, or
// nothing.
//
//   QVERIFY2(testsupport::printFaults(doc, "txtResult", result).isEmpty(), ...);
//   for (const report::Page &page : doc.pages) faults << testsupport::overprinted(page);
//   QVERIFY2(testsupport::linesMissingFromPdf(doc, "txtResult", dir.filePath("card.pdf")).isEmpty(), ...);
#include <QFontMetricsF>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QStringList>

#include <algorithm>
#include <utility>

#include "platform/report/document.h"
#include "platform/report/painter.h"
#include "support/pdftext.h"

namespace testsupport {

namespace printed {
// A device of 2540 dots per inch: one pixel is a hundredth of a millimetre.
inline QFontMetricsF metrics(const report::Font &font) {
    static QImage device = [] {
        QImage img(1, 1, QImage::Format_ARGB32);
        img.setDotsPerMeterX(100000);
        img.setDotsPerMeterY(100000);
        return img;
    }();
    return QFontMetricsF(report::toQFont(font), &device);
}
}  // namespace printed

// A text's width in its font, shaped as a whole (mm).
inline double measuredWidth(const QString &text, const report::Font &font) { return printed::metrics(font).horizontalAdvance(text) / 100.0; }

// The height of a font's glyphs from the top of the tallest to the foot of the deepest (mm).
inline double glyphHeight(const report::Font &font) { return printed::metrics(font).height() / 100.0; }

// Where one line of a text stands in ink on the page (mm): its measured width placed in its
// box as the box aligns it across, its glyphs' height as the box aligns it down.
struct Ink {
    const report::Primitive *text;
    QString line;
    QRectF box;
};

inline QRectF inkBox(const QString &line, const report::Primitive &p, const QRectF &strip) {
    const double width = measuredWidth(line, p.font), height = glyphHeight(p.font);
    double left = strip.left(), top = strip.top();
    if (p.align & Qt::AlignRight) left = strip.right() - width;
    else if (p.align & Qt::AlignHCenter) left = strip.center().x() - width / 2;
    if (p.lines.isEmpty()) {
        if (p.align & Qt::AlignBottom) top = strip.bottom() - height;
        else if (p.align & Qt::AlignVCenter) top = strip.center().y() - height / 2;
    }
    return QRectF(left, top, width, height);
}

inline QList<Ink> inkOf(const report::Primitive &p) {
    QList<Ink> out;
    if (p.kind != report::Primitive::Kind::Text) return out;
    if (p.lines.isEmpty()) {
        if (!p.text.trimmed().isEmpty()) out << Ink{&p, p.text, inkBox(p.text, p, p.rect)};
        return out;
    }
    for (qsizetype i = 0; i < p.lines.size(); ++i) {
        const QRectF strip(p.rect.left(), p.linesTop() + p.lineHeight * double(i), p.rect.width(), p.lineHeight);
        if (!p.lines[i].trimmed().isEmpty()) out << Ink{&p, p.lines[i], inkBox(p.lines[i], p, strip)};
    }
    return out;
}

// Texts of a page printed over one another, or so close across that they read as one
// ("BalanceUser", "1,00071"): lines of ink that share more than a quarter of their height down
// the page and stand less than `leastGap` mm apart across it. A receipt prints a whole total's
// ".00" as a text of its own, meant to touch it.
inline QList<std::pair<Ink, Ink>> overprints(const report::Page &page, double leastGap = 0.3) {
    QList<Ink> inks;
    for (const report::Primitive &p : page.items) inks << inkOf(p);
    std::sort(inks.begin(), inks.end(), [](const Ink &a, const Ink &b) { return a.box.top() < b.box.top(); });
    QList<std::pair<Ink, Ink>> found;
    for (qsizetype i = 0; i < inks.size(); ++i)
        for (qsizetype j = i + 1; j < inks.size() && inks[j].box.top() < inks[i].box.bottom(); ++j) {
            const Ink &a = inks[i], &b = inks[j];
            if (a.text == b.text) continue;
            const double shared = std::min(a.box.bottom(), b.box.bottom()) - std::max(a.box.top(), b.box.top());
            if (shared <= 0.25 * std::min(a.box.height(), b.box.height())) continue;
            const double gap = std::max(a.box.left(), b.box.left()) - std::min(a.box.right(), b.box.right());
            const Ink &second = a.box.left() < b.box.left() ? b : a;
            if (gap < leastGap && !second.line.startsWith(u'.')) found << std::make_pair(a, b);
        }
    return found;
}

inline QString describe(const std::pair<Ink, Ink> &over) {
    const auto &[a, b] = over;
    const double gap = std::max(a.box.left(), b.box.left()) - std::min(a.box.right(), b.box.right());
    return QStringLiteral("%1 \"%2\" and %3 \"%4\" are printed %5 (%6 mm apart)")
        .arg(a.text->control, a.line, b.text->control, b.line, gap < 0 ? "over one another" : "together")
        .arg(gap, 0, 'f', 1);
}

inline QStringList overprinted(const report::Page &page) {
    QStringList faults;
    for (const auto &over : overprints(page)) faults << describe(over);
    return faults;
}

// A text cut at its box: a line of it wider than its box (a figure too long for any size runs
// past its box whole, which `figures` allows).
inline QString cutAtItsBox(const report::Primitive &p) {
    for (const Ink &ink : inkOf(p))
        if (ink.box.width() > p.rect.width() + 0.05)
            return QStringLiteral("%1 \"%2\": %3 mm at %4 pt in %5 mm")
                .arg(p.control, ink.line).arg(ink.box.width(), 0, 'f', 1).arg(p.font.size).arg(p.rect.width());
    return {};
}

// Every time the document printed a value in a control's boxes, the value whole: its pieces,
// page after page, make the value (or, where `ellipsis` allows, end in an ellipsis, the sign that
// the band could not grow). Other values of the control are passed over.
enum class Ellipsis { Fault, Allowed };
inline QStringList printedWhole(const report::Document &doc, const QString &control, const QString &value,
                                Ellipsis ellipsis = Ellipsis::Fault) {
    const QString whole = QString(value).remove(u' ').remove(u'\n');
    QStringList faults;
    QString printing;  // the printing under way: what its pieces made so far
    int printings = 0;
    for (const report::Page &page : doc.pages)
        for (const report::Primitive &p : page.items) {
            if (p.kind != report::Primitive::Kind::Text || p.control.compare(control, Qt::CaseInsensitive) != 0) continue;
            QString shown = QString(p.text).remove(u' ').remove(u'\n');
            if (p.elided) shown.chop(1);
            if (shown.isEmpty() || !whole.contains(shown)) continue;
            if (p.elided && ellipsis == Ellipsis::Fault) faults << QStringLiteral("%1 ends in an ellipsis: \"%2\"").arg(control, p.text);
            if (!whole.startsWith(printing + shown)) {
                if (!printing.isEmpty()) faults << QStringLiteral("%1 printed \"%2\" of \"%3\"").arg(control, printing, value);
                printing.clear();
            }
            printing += shown;
            if (p.elided || printing == whole) {
                ++printings;
                printing.clear();
            }
        }
    if (!printing.isEmpty()) faults << QStringLiteral("%1 printed \"%2\" of \"%3\"").arg(control, printing, value);
    if (printings == 0) faults << QStringLiteral("%1 did not print \"%2\"").arg(control, value);
    return faults;
}

// A print of one record: the value printed whole, no text of the document wider than its box
// or printed over another.
inline QStringList printFaults(const report::Document &doc, const QString &control, const QString &value) {
    QStringList faults = printedWhole(doc, control, value);
    for (const report::Page &page : doc.pages) {
        for (const report::Primitive &p : page.items)
            if (const QString cut = cutAtItsBox(p); !cut.isEmpty()) faults << cut;
        faults << overprinted(page);
    }
    return faults;
}

// Prints the document to a PDF file and reads it back: the lines of a control's texts that the
// paper does not show, page by page, as pdftotext reads them.
inline QStringList linesMissingFromPdf(const report::Document &doc, const QString &control, const QString &file) {
    report::writePdf(doc, file);
    const QStringList pages = pdfPages(file);
    QStringList missing;
    for (int page = 0; page < doc.pageCount(); ++page)
        for (const report::Primitive &p : doc.pages[page].items) {
            if (p.kind != report::Primitive::Kind::Text || p.control.compare(control, Qt::CaseInsensitive) != 0) continue;
            for (const QString &line : p.lines.isEmpty() ? QStringList{p.text} : p.lines)
                if (!pages.value(page).contains(line.simplified())) missing << QStringLiteral("page %1: \"%2\"").arg(page + 1).arg(line);
        }
    return missing;
}

}  // namespace testsupport
