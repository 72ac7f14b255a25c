#pragma once
// A rendered report: pages of primitives in millimetres. The painter draws it on a printer,
// a PDF file or the preview alike, so what is previewed is what prints. Tests read it:
//
//   report::Document doc = report::render(layout, data);
//   QCOMPARE(doc.pageCount(), 2);
//   QCOMPARE(doc.texts("Function1"), QStringList{"1,250"});
#include <QColor>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include "platform/report/layout.h"

namespace report {

struct Primitive {
    enum class Kind { Text, Line, Box, Image, BarCode };
    Kind kind = Kind::Text;
    QString control;   // the control it came from
    QString section;
    QRectF rect;       // mm on the page; a line runs from topLeft to bottomRight
    QString text;
    Font font;         // as drawn: smaller than the control's when the text was shrunk to fit
    Qt::Alignment align = Qt::AlignLeft;
    // A text of several lines (wrapped, or holding line breaks), as laid out: each is drawn on
    // its own line, lineHeight apart, the block placed in the box as it aligns. Empty for a text
    // of one line. `text` holds what the lines show, whole.
    QStringList lines;
    double lineHeight = 0;  // mm
    bool elided = false;    // the text ends in an ellipsis: the whole did not fit where its band
                            // could not grow
    bool pageNumbers = false;  // a caption holding {page} or {pages}
    QColor color = Qt::black;
    QColor fill;
    double pen = 0.25;
    double radius = 0;
    QImage image;
    QList<QRectF> bars;  // bar codes: the bars, mm on the page

    // Where the first of its lines stands (mm on the page): a block shorter than its box is
    // placed in it as the box aligns.
    double linesTop() const {
        const double block = lineHeight * double(lines.size());
        if (align & Qt::AlignBottom) return rect.bottom() - block;
        if (align & Qt::AlignVCenter) return rect.top() + qMax(0.0, rect.height() - block) / 2;
        return rect.top();
    }
};

}  // namespace report
Q_DECLARE_TYPEINFO(report::Primitive, Q_RELOCATABLE_TYPE);
namespace report {

struct Page {
    QSizeF size;  // mm, as it reads
    bool landscape = false;  // fed sideways (PageSetup::landscape)
    QList<Primitive> items;
};

struct Document {
    QString name;   // the layout's name
    QString title;
    QList<Page> pages;

    int pageCount() const { return int(pages.size()); }
    // Every text a control printed, in page order.
    QStringList texts(const QString &control) const;
    // The texts of one page (0-based), top to bottom, left to right.
    QStringList pageTexts(int page) const;
    // The primitives a control left on the pages, in page order.
    QList<const Primitive *> items(const QString &control) const;
    // Page (0-based) of the n-th primitive of a control; -1 when absent.
    int pageOf(const QString &control, int occurrence = 0) const;
};

}  // namespace report
