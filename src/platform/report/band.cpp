#include "platform/report/band.h"

#include <algorithm>
#include <numeric>

namespace report {

namespace {

constexpr double Slack = 1e-6;

// What an item covers down the band (a line may run upwards).
double topOf(const Primitive &p) { return qMin(p.rect.top(), p.rect.bottom()); }
double bottomOf(const Primitive &p) { return qMax(p.rect.top(), p.rect.bottom()); }

void moveDown(Primitive &p, double by) {
    p.rect.translate(0, by);
    // Walking an empty list for writing gives it storage of its own: only bar codes have bars.
    if (!p.bars.isEmpty())
        for (QRectF &bar : p.bars) bar.translate(0, by);
}

// A box or a line reaching further down: its lower edge or end moves, its upper stays.
void lengthen(Primitive &p, double by) {
    if (p.rect.bottom() >= p.rect.top()) p.rect.setBottom(p.rect.bottom() + by);
    else p.rect.setTop(p.rect.top() + by);
}

bool cuttable(const Primitive &p) { return p.kind == Primitive::Kind::Box || p.kind == Primitive::Kind::Line; }

// Lines of a text that stand wholly above the cut.
int linesAbove(const Primitive &p, double cut) {
    if (p.lineHeight <= 0) return 0;
    return qBound(0, int((cut - p.linesTop() + Slack) / p.lineHeight), int(p.lines.size()));
}

// What `count` of a text's lines from `from` on show of it: the stretch of the text they were
// laid out from, breaks and all.
QString textOfLines(const Primitive &p, int from, int count) {
    qsizetype at = 0, start = -1, end = -1;
    for (int i = 0; i < from + count; ++i) {
        const qsizetype found = p.lines[i].isEmpty() ? at : p.text.indexOf(p.lines[i], at);
        if (found < 0) return p.lines.mid(from, count).join(u' ');
        if (i == from) start = found;
        at = found + p.lines[i].size();
        end = at;
    }
    return p.text.mid(start, end - start);
}

// The part of a text of several lines from line `from` on, `count` lines, standing at `top`.
Primitive linesPart(const Primitive &p, int from, int count, double top) {
    Primitive part = p;
    part.text = textOfLines(p, from, count);
    part.lines = p.lines.mid(from, count);
    part.rect = QRectF(p.rect.left(), top, p.rect.width(), p.lineHeight * count);
    part.align = (p.align & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
    return part;
}

// A box or a line cut at `cut`: the part above it, and the part below it moved up by `cut`.
std::pair<Primitive, Primitive> cutAcross(const Primitive &p, double cut) {
    Primitive above = p, below = p;
    if (p.kind == Primitive::Kind::Box) {
        above.rect.setBottom(cut);
        below.rect = QRectF(p.rect.left(), 0, p.rect.width(), p.rect.bottom() - cut);
        return {above, below};
    }
    const QPointF upper = p.rect.top() <= p.rect.bottom() ? p.rect.topLeft() : p.rect.bottomRight();
    const QPointF lower = p.rect.top() <= p.rect.bottom() ? p.rect.bottomRight() : p.rect.topLeft();
    const double x = upper.x() + (lower.x() - upper.x()) * (cut - upper.y()) / (lower.y() - upper.y());
    above.rect = QRectF(upper, QPointF(x, cut));
    below.rect = QRectF(QPointF(x, 0), lower - QPointF(0, cut));
    return {above, below};
}

}  // namespace

void makeRoomForGrowth(LaidBand &band, const QList<double> &grown) {
    const qsizetype n = band.items.size();
    // Where each item stood and each grown text ended as the layout drew them.
    QList<double> top(n), end(n);
    for (qsizetype i = 0; i < n; ++i) {
        top[i] = topOf(band.items[i]);
        end[i] = bottomOf(band.items[i]) - grown[i];
    }
    QList<qsizetype> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return top[a] < top[b]; });
    QList<double> shift(n, 0);
    double growth = 0;
    // A text starts below a grown one's end as the layout drew it once everything above it has
    // moved: tops in order, so that what pushes an item has moved already.
    for (const qsizetype i : order) {
        for (qsizetype g = 0; g < n; ++g)
            if (g != i && grown[g] > 0 && top[i] >= end[g] - Slack)
                shift[i] = qMax(shift[i], shift[g] + grown[g]);
        if (grown[i] > 0) growth = qMax(growth, shift[i] + grown[i]);
    }
    // A frame or a rule that reaches below a grown text's end reaches below its new end.
    for (qsizetype i = 0; i < n; ++i) {
        Primitive &p = band.items[i];
        double stretch = 0;
        if (cuttable(p))
            for (qsizetype g = 0; g < n; ++g)
                if (g != i && grown[g] > 0 && top[i] < end[g] - Slack && bottomOf(p) >= end[g] - Slack)
                    stretch = qMax(stretch, shift[g] + grown[g] - shift[i]);
        if (shift[i] > 0) moveDown(p, shift[i]);
        if (stretch > 0) lengthen(p, stretch);
    }
    band.height += growth;
}

std::optional<std::pair<LaidBand, LaidBand>> splitBand(const LaidBand &band, double at) {
    double cut = at;
    // What the cut may not cross moves it up, which may bring it across something else.
    for (bool moved = true; moved;) {
        moved = false;
        for (const Primitive &p : band.items) {
            if (cuttable(p) || topOf(p) >= cut - Slack || bottomOf(p) <= cut + Slack) continue;
            double allowed = topOf(p);
            if (!p.lines.isEmpty()) {
                const int whole = linesAbove(p, cut);
                if (whole == p.lines.size()) continue;  // every line stands above it
                if (whole > 0) allowed = p.linesTop() + p.lineHeight * whole;
            }
            if (allowed < cut - Slack) {
                cut = allowed;
                moved = true;
            }
        }
    }
    if (cut <= Slack) return std::nullopt;

    LaidBand above, below;
    above.height = cut;
    below.height = qMax(0.0, band.height - cut);
    for (const Primitive &p : band.items) {
        if (bottomOf(p) <= cut + Slack) {
            above.items << p;
        } else if (topOf(p) >= cut - Slack) {
            Primitive moved = p;
            moveDown(moved, -cut);
            below.items << moved;
        } else if (cuttable(p)) {
            auto [upper, lower] = cutAcross(p, cut);
            above.items << upper;
            below.items << lower;
        } else {
            const int whole = linesAbove(p, cut), count = int(p.lines.size());
            if (whole > 0) above.items << linesPart(p, 0, whole, p.linesTop());
            if (whole < count) below.items << linesPart(p, whole, count - whole, 0);
        }
    }
    return std::make_pair(std::move(above), std::move(below));
}

}  // namespace report
