/*
 * Turns a layout and its data into finished pages of positioned primitives. The rows first become
 * a tree of groups with detail rows as leaves, then each bound control is tied to a table level
 * and column, and one of three page runs walks the tree. Each section is built into a band
 * relative to its own corner, and put moves it onto the current page; on sheets, place decides
 * first whether to break the page or split the band. Page position, page totals and the last
 * record placed are shared state, so footers must be written before a new page resets them. The
 * total page count is filled in at the end, once all pages exist.
 */
#include "platform/report/render.h"

#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <algorithm>
#include <cmath>

#include "platform/report/band.h"
#include "platform/report/textfit.h"

namespace report {

// --- values ----------------------------------------------------------------------------

static bool toNumber(const QVariant &value, double *out) {
    // Numeric variants convert directly; anything else goes through its text in the C locale, so
    // "12.5" is a number and "1,234.5" is not. On failure the output is left as it was.
    switch (value.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::Bool:
        *out = value.toDouble();
        return true;
    default: break;
    }
    bool ok = false;
    const double d = value.toString().trimmed().toDouble(&ok);
    if (ok) *out = d;
    return ok;
}

namespace {

// A format read once: a long report shows the same few formats thousands of times.
struct Format {
    enum class Kind { AsStored, Number, Date };
    Kind kind = Kind::AsStored;
    int decimals = 0;          // numbers: digits after the point
    bool grouping = false;     //   thousands separated by commas
    bool leadingZero = true;   //   "0.50" rather than ".50"
    QString pattern;           // dates: the pattern in Qt's letters
};

// A 0 or # anywhere makes it a number format, and any other text is a date pattern. "#,##0.00"
// gives grouping, a leading zero and two decimals; "#.00" has no 0 before the point and shows a
// half as ".50".
Format parseFormat(const QString &format) {
    Format f;
    if (format.isEmpty()) return f;
    if (format.contains(u'0') || format.contains(u'#')) {
        f.kind = Format::Kind::Number;
        const qsizetype dot = format.indexOf(u'.');
        const QStringView intPart = dot < 0 ? QStringView(format) : QStringView(format).left(dot);
        if (dot >= 0)
            for (qsizetype i = dot + 1; i < format.size() && (format[i] == u'0' || format[i] == u'#'); ++i) ++f.decimals;
        f.grouping = intPart.contains(u',');
        f.leadingZero = intPart.contains(u'0');
        return f;
    }
    f.kind = Format::Kind::Date;
    f.pattern = format;
    // Layouts carried over from the old designer write months as "mmm" and the day half as AM/PM.
    const bool hasClock = format.contains(u':') || format.contains(u'h', Qt::CaseInsensitive);
    // Without a clock part, m can only mean months, which Qt writes as M: "dd.mm.yyyy" becomes
    // "dd.MM.yyyy". With a clock, mm has to stay as the minutes, so only "mmm" is changed.
    if (!hasClock) f.pattern.replace(u'm', u'M');
    else f.pattern.replace(QLatin1String("mmm"), QLatin1String("MMM"));
    f.pattern.replace(QLatin1String("AM/PM"), QLatin1String("AP"), Qt::CaseInsensitive);
    return f;
}

}  // namespace

static QString formatNumber(double v, const Format &f) {
    // Half away from zero, as the documents round; the nudge keeps 2.675 from becoming 2.67.
    const double scaled = std::round(v * std::pow(10.0, f.decimals) + (v >= 0 ? 1e-7 : -1e-7));
    // The sign is taken after rounding, so -0.001 at two decimals prints as 0.00 without a minus.
    const bool negative = scaled < 0;
    // Written from the right into a buffer: the whole digits, grouped, after the decimals.
    constexpr int Capacity = 96;
    // Below these bounds the value fits quint64, and 40 decimals, a point, 18 digits with their
    // commas and a sign fit the buffer. The comparison is negated so that NaN, too, stays away
    // from the integer conversion.
    if (!(std::fabs(scaled) < 1e18) || f.decimals > 40) {
        QString digits = QString::number(std::fabs(scaled), 'f', 0);
        while (digits.size() <= f.decimals) digits.prepend(u'0');
        QString whole = digits.left(digits.size() - f.decimals);
        if (whole == QLatin1String("0") && !f.leadingZero) whole.clear();
        if (f.grouping)
            for (int i = int(whole.size()) - 3; i > 0; i -= 3) whole.insert(i, u',');
        QString out = whole;
        if (f.decimals > 0) out += u'.' + digits.right(f.decimals);
        if (negative) out.prepend(u'-');
        return out;
    }
    char16_t buffer[Capacity];
    int at = Capacity;
    quint64 n = quint64(std::fabs(scaled));
    // 1234.5 with "#,##0.00" arrives as 123450: the loop writes 0 and 5, then comes the point, and
    // the digits 4, 3, 2, a comma and 1 complete "1,234.50". Values below one are padded with
    // zeros here, since n stays 0 once it runs out.
    for (int i = 0; i < f.decimals; ++i, n /= 10) buffer[--at] = char16_t(u'0' + n % 10);
    if (f.decimals > 0) buffer[--at] = u'.';
    if (n == 0) {
        if (f.leadingZero) buffer[--at] = u'0';
    } else {
        for (int group = 0; n > 0; n /= 10, ++group) {
            if (f.grouping && group > 0 && group % 3 == 0) buffer[--at] = u',';
            buffer[--at] = char16_t(u'0' + n % 10);
        }
    }
    if (negative) buffer[--at] = u'-';
    return QString(reinterpret_cast<const QChar *>(buffer + at), Capacity - at);
}

// Tries the typed variants first, then text as an ISO date with time, as a date in the first ten
// characters, and as a time alone. A bare time gets a fixed day, because QDateTime needs one to be
// valid. Text that matches nothing gives an invalid result, and formatWith then prints it
// unchanged.
static QDateTime toDateTime(const QVariant &value, bool *hasDate) {
    *hasDate = true;
    switch (value.typeId()) {
    case QMetaType::QDate: return QDateTime(value.toDate(), QTime(0, 0));
    case QMetaType::QDateTime: return value.toDateTime();
    case QMetaType::QTime: *hasDate = false; return QDateTime(QDate(2000, 1, 1), value.toTime());
    default: break;
    }
    QString s = value.toString().trimmed();
    // ISO parsing is given a T between date and time, so "2024-03-05 14:30:00" is rewritten before
    // the first attempt.
    if (s.size() > 10 && s[10] == u' ') s[10] = u'T';
    QDateTime dt = QDateTime::fromString(s, Qt::ISODateWithMs);
    if (!dt.isValid()) dt = QDateTime::fromString(s, Qt::ISODate);
    if (dt.isValid()) return dt;
    const QDate d = QDate::fromString(s.left(10), Qt::ISODate);
    if (d.isValid()) return QDateTime(d, QTime(0, 0));
    const QTime t = QTime::fromString(s, Qt::ISODate);
    if (t.isValid()) {
        *hasDate = false;
        return QDateTime(QDate(2000, 1, 1), t);
    }
    return {};
}

// A value that does not fit its format is shown as its own text rather than dropped, and a null
// value shows nothing. Dates use the C locale, so month names do not depend on the machine.
static QString formatWith(const QVariant &value, const Format &f) {
    if (!value.isValid() || value.isNull()) return {};
    switch (f.kind) {
    case Format::Kind::AsStored:
        // Fifteen significant digits hide binary noise: 0.1 + 0.2 prints as 0.3.
        if (value.typeId() == QMetaType::Double) return QString::number(value.toDouble(), 'g', 15);
        return value.toString();
    case Format::Kind::Number: {
        double v = 0;
        return toNumber(value, &v) ? formatNumber(v, f) : value.toString();
    }
    case Format::Kind::Date: break;
    }
    bool hasDate = true;
    const QDateTime dt = toDateTime(value, &hasDate);
    if (!dt.isValid()) return value.toString();
    return QLocale::c().toString(dt, f.pattern);
}

QString formatValue(const QVariant &value, const QString &format) { return formatWith(value, parseFormat(format)); }

// --- rendering -------------------------------------------------------------------------

namespace {

struct Record {
    const Table *table = nullptr;
    int row = -1;
};

// The root of the tree has no record of its own and never enters a path, so path[0] is the
// outermost group, or the detail row when there are no groups.
struct Node {
    Record record;
    std::vector<Node> children;
    bool leaf = false;
};

using Path = std::vector<Record>;  // outermost group first, the detail row last

// Each value is rounded to four decimals before it is added, so 0.1 three times is 3000 units and
// gives 0.3 exactly as stored. Null and non-numeric values add nothing to a sum, but counting
// takes every row whatever its value.
struct Total {
    qint64 sum = 0;  // ten-thousandths: exact for money and quantities
    int count = 0;
    void add(const QVariant &v, bool counting) {
        if (counting) {
            ++count;
            return;
        }
        double d = 0;
        if (!v.isNull() && toNumber(v, &d)) sum += std::llround(d * 10000.0);
    }
    double value() const { return double(sum) / 10000.0; }
};

struct Binding {
    int level = -1;   // index into the path
    int column = -1;
};

// Serves a single run: it collects state in its members and gives the document away at the end.
class Renderer {
public:
    Renderer(const Layout &layout, const Data &data) : m_layout(layout), m_data(data), m_page(layout.page()) {}

    // The order matters. collectTables sets the group count that the other two steps use, and all
    // bindings must be in place before a page run builds its first band.
    Document run() {
        collectTables();
        buildTree();
        bindControls();
        m_doc.name = m_layout.name();
        m_doc.title = m_layout.title();
        switch (m_page.kind) {
        case PageSetup::Kind::Sheet: runSheet(); break;
        case PageSetup::Kind::Roll: runRoll(); break;
        case PageSetup::Kind::Labels: runLabels(); break;
        }
        // Second pass: every page now knows how many there are.
        const QString pages = QString::number(m_doc.pages.size());
        // Stored as page and item indexes because both lists keep growing during the run, which
        // would make pointers stale.
        for (const auto &[page, item] : m_needsPageCount) {
            Primitive &p = m_doc.pages[page].items[item];
            p.text.replace(QLatin1String("{pages}"), pages);
        }
        return std::move(m_doc);
    }

private:
    const Layout &m_layout;
    const Data &m_data;
    PageSetup m_page;
    Document m_doc;
    std::vector<const Table *> m_tables;  // per path level (nested data) or the one table
    int m_groups = 0;
    Node m_root;
    // Keyed by the control's address, so the layout has to hand out the same Control objects for
    // the whole run.
    QHash<const Control *, Binding> m_bind;
    QHash<const Control *, Format> m_formats;  // controls with a format
    std::vector<std::pair<int, int>> m_needsPageCount;

    // Placement state.
    Page *m_current = nullptr;
    double m_y = 0;
    bool m_hasContent = false;
    // Sums and counts for the page footer, restarted on each new page. They are kept apart from
    // group totals, which totalsOf computes from the tree.
    Total m_pageTotal;
    QHash<const Control *, Total> m_pageTotals;

    // --- data --------------------------------------------------------------------------

    bool nested() const { return bool(m_data.child); }

    // Nested data must be exactly one level deeper than the layout has groups: customers, orders
    // and lines are three tables and need two groups. Flat data has one table, and its groups come
    // from key columns instead.
    void collectTables() {
        m_groups = int(m_layout.groups().size());
        const Data *d = &m_data;
        while (d) {
            m_tables.push_back(&d->table);
            d = d->child.get();
        }
        if (nested() && int(m_tables.size()) - 1 != m_groups)
            throw Error(QStringLiteral("Layout %1 has %2 group levels but the data nests %3")
                            .arg(m_layout.name()).arg(m_groups).arg(m_tables.size() - 1));
    }

    // In flat data every level reads the same table, because a group's record is simply the row
    // that opened it.
    const Table &tableAt(int level) const { return nested() ? *m_tables[level] : *m_tables[0]; }

    static QString keyOf(const Table &t, int row, const QList<int> &columns) {
        QString key;
        for (int c : columns) {
            key += t.rows[row].value(c).toString().trimmed().toLower();
            // The separator keeps column borders in the key, so "ab" with "c" does not match "a"
            // with "bc".
            key += QChar(0x1f);
        }
        return key;
    }

    // Whether two rows hold the same key, compared as keyOf compares (trimmed, any case)
    // without building the keys: a break test runs for every row and level.
    static bool sameKey(const Table &t, int a, int b, const QList<int> &columns) {
        for (int c : columns) {
            const QString x = t.rows[a].value(c).toString(), y = t.rows[b].value(c).toString();
            if (QStringView(x).trimmed().compare(QStringView(y).trimmed(), Qt::CaseInsensitive) != 0) return false;
        }
        return true;
    }

    // Adds a node for each given row and recurses into the child rows with the same relation key.
    // A parent without child rows still becomes a group, so its header and footer print. Child
    // rows whose key matches no parent are not reached and do not appear.
    void buildNested(Node &parent, const Data &d, const QList<int> &rows) {
        const Data *child = d.child.get();
        QHash<QString, QList<int>> byKey;
        QList<int> parentCols;
        if (child) {
            QList<int> childCols;
            for (const auto &[p, c] : d.relation) {
                const int pi = d.table.indexOf(p), ci = child->table.indexOf(c);
                if (pi < 0 || ci < 0) throw Error(QStringLiteral("Relation column %1 to %2 is missing").arg(p, c));
                parentCols << pi;
                childCols << ci;
            }
            // Rows are indexed in table order, so the children of a parent print in the order the
            // data gives them.
            for (int r = 0; r < child->table.rowCount(); ++r) byKey[keyOf(child->table, r, childCols)].append(r);
        }
        for (int r : rows) {
            Node n;
            n.record = {&d.table, r};
            n.leaf = !child;
            if (child) buildNested(n, *child, byKey.value(keyOf(d.table, r, parentCols)));
            parent.children.push_back(std::move(n));
        }
    }

    // Flat data is grouped in one pass by comparing each row with the row that opened the current
    // group. The rows must therefore arrive sorted by the group keys: the keys A, A, B, A make
    // three groups, not two.
    void buildTree() {
        if (nested()) {
            QList<int> all;
            for (int r = 0; r < m_data.table.rowCount(); ++r) all << r;
            buildNested(m_root, m_data, all);
            return;
        }
        const Table &t = m_data.table;
        QList<QList<int>> keyCols;
        for (const GroupLevel &g : m_layout.groups()) {
            QList<int> cols;
            for (const QString &k : g.keys) {
                const int i = t.indexOf(k);
                if (i < 0) throw Error(QStringLiteral("Layout %1: group column %2 is not in the data").arg(m_layout.name(), k));
                cols << i;
            }
            keyCols << cols;
        }
        std::vector<Node *> open(m_groups, nullptr);
        std::vector<int> openedBy(m_groups, -1);  // the row that opened each level's group
        for (int r = 0; r < t.rowCount(); ++r) {
            // The outermost level whose key changed. Grouped by country and then city, a new city
            // gives 1 and leaves the country open, while a new country gives 0 and opens both
            // again, even if the city's name is the same.
            int breakAt = m_groups;
            for (int g = 0; g < m_groups; ++g) {
                if (!open[g] || !sameKey(t, r, openedBy[g], keyCols[g])) {
                    breakAt = g;
                    break;
                }
            }
            for (int g = breakAt; g < m_groups; ++g) {
                Node &parent = g == 0 ? m_root : *open[g - 1];
                Node n;
                n.record = {&t, r};
                parent.children.push_back(std::move(n));
                // This pointer stays good until the parent gets its next child, which may move the
                // vector's elements. At that moment this level and all deeper ones are opened
                // anew, so no old pointer is used again.
                open[g] = &parent.children.back();
                openedBy[g] = r;
            }
            Node leaf;
            leaf.record = {&t, r};
            leaf.leaf = true;
            (m_groups ? *open[m_groups - 1] : m_root).children.push_back(std::move(leaf));
        }
    }

    // Depth of the record a section's fields read first.
    int depthOf(const Section &s) const {
        switch (s.band()) {
        case report::Band::GroupHeader:
        case report::Band::GroupFooter: return s.level;
        // The detail level is the deepest, so these bands can reach the fields of every table on
        // the path.
        default: return m_groups;
        }
    }

    // Resolves names to columns once, so that printing a row needs only two indexes. A field the
    // data lacks stops the report here, before any page is laid out.
    void bindControls() {
        for (const Section &s : m_layout.sections()) {
            const int depth = depthOf(s);
            for (const Control &c : s.controls()) {
                if (!c.format.isEmpty()) m_formats.insert(&c, parseFormat(c.format));
                const bool bound = c.kind == Kind::TextBox || c.kind == Kind::BarCode || c.kind == Kind::Sum;
                // A text box or bar code without a field or column keeps no binding, and build
                // falls back to its caption.
                if (!bound || (c.field.isEmpty() && c.column < 0)) continue;
                // Sums total the detail rows beneath, whatever band holds them.
                const int from = c.kind == Kind::Sum ? m_groups : depth;
                Binding b;
                // Searches from the innermost level outwards, so a detail line can show a field of
                // its customer. When two levels have a column of the same name, the inner one
                // wins.
                for (int level = from; level >= 0 && b.column < 0; --level) {
                    const Table &t = tableAt(level);
                    const int col = c.field.isEmpty() ? (c.column < t.columns.size() ? c.column : -1) : t.indexOf(c.field);
                    if (col >= 0) b = {level, col};
                }
                if (b.column < 0)
                    throw Error(QStringLiteral("Layout %1: %2 is bound to %3, which the data does not have")
                                    .arg(m_layout.name(), c.name, c.field.isEmpty() ? QString::number(c.column) : c.field));
                m_bind.insert(&c, b);
            }
        }
    }

    QString format(const Control &c, const QVariant &value) const {
        static const Format asStored;
        const auto it = m_formats.constFind(&c);
        return formatWith(value, it == m_formats.constEnd() ? asStored : *it);
    }

    // Returns an invalid variant when the path does not reach the bound level or holds a blank
    // record there; formatWith prints that as nothing. This covers a report without rows, whose
    // path is empty.
    QVariant valueOf(const Control &c, const Path &path) const {
        const auto it = m_bind.constFind(&c);
        if (it == m_bind.constEnd() || it->level >= int(path.size())) return {};
        const Record &r = path[it->level];
        if (!r.table || r.row < 0) return {};
        return r.table->rows[r.row].value(it->column);
    }

    // Totals of the leaves under a node for the sums and counts of a section.
    QHash<const Control *, Total> totalsOf(const Section *s, const Node &node, Path path) const {
        // The path must already lead to the node, since accumulate appends the records below it.
        // It is taken by value so that the caller's own path stays untouched.
        QHash<const Control *, Total> out;
        if (!s) return out;
        QList<const Control *> wanted;
        for (const Control &c : s->controls())
            if (c.kind == Kind::Sum || c.kind == Kind::Count) wanted << &c;
        // Returning here spares the walk over all leaves for sections that have nothing to total.
        if (wanted.isEmpty()) return out;
        for (const Control *c : wanted) out.insert(c, Total());
        accumulate(node, path, wanted, out);
        return out;
    }

    void accumulate(const Node &node, Path &path, const QList<const Control *> &wanted, QHash<const Control *, Total> &out) const {
        for (const Node &child : node.children) {
            path.push_back(child.record);
            if (child.leaf) {
                // A sum bound to an outer level adds that record's value once for each leaf: an
                // order's 100 with three lines below it gives 300.
                for (const Control *c : wanted) out[c].add(valueOf(*c, path), c->kind == Kind::Count);
            } else {
                accumulate(child, path, wanted, out);
            }
            path.pop_back();
        }
    }

    // --- bands -------------------------------------------------------------------------

    const Section *sectionFor(report::Band band, int level = -1) const {
        // The first section that matches decides, and a negative level matches any. A hidden
        // section is reported as absent, so it takes no space and its totals are not computed.
        for (const Section &s : m_layout.sections())
            if (s.band() == band && (level < 0 || s.level == level)) return s.visible ? &s : nullptr;
        return nullptr;
    }

    // A section laid out for a record. A band that can grow (all but a sheet's page footer and a
    // label's cell) takes the height its texts need; in one that cannot, a text that does not
    // fit ends in an ellipsis.
    LaidBand build(const Section *s, const Path &path, const QHash<const Control *, Total> &totals, bool canGrow = true) const {
        LaidBand band;
        if (!s) return band;
        band.height = s->height();
        // Runs parallel to band.items. A control that is skipped adds to neither list, which keeps
        // each growth at the index of its own primitive.
        QList<double> grown;
        for (const Control &c : s->controls()) {
            if (!c.visible) continue;
            Primitive p;
            p.control = c.name;
            p.section = s->name();
            p.rect = c.rect;
            p.font = c.font;
            p.align = c.align;
            p.color = c.color;
            p.pen = c.pen;
            double grows = 0;
            switch (c.kind) {
            case Kind::Label:
            case Kind::TextBox:
            case Kind::Sum:
            case Kind::Count: {
                p.kind = Primitive::Kind::Text;
                if (c.kind == Kind::Label) {
                    p.text = c.caption;
                    // The test leaves out the closing brace to catch both "{page}" and "{pages}".
                    // Only label captions are marked, so data that happens to hold such text
                    // prints as it is.
                    p.pageNumbers = c.caption.contains(QLatin1String("{page"));
                } else if (c.kind == Kind::TextBox) {
                    p.text = m_bind.contains(&c) ? format(c, valueOf(c, path)) : c.caption;
                } else {
                    // A control missing from the map reads as a zero total, which is what a band
                    // built with an empty map shows.
                    const Total t = totals.value(&c);
                    p.text = c.kind == Kind::Count ? format(c, t.count) : format(c, t.value());
                }
                grows = fitText(p, c, canGrow);
                break;
            }
            case Kind::Image:
                if (c.image.isNull()) continue;
                p.kind = Primitive::Kind::Image;
                p.image = c.image;
                break;
            case Kind::Line:
                p.kind = Primitive::Kind::Line;
                break;
            case Kind::Box:
                p.kind = Primitive::Kind::Box;
                p.fill = c.fill;
                p.radius = c.radius;
                break;
            case Kind::BarCode: {
                const QString data = m_bind.contains(&c) ? valueOf(c, path).toString() : c.caption;
                const barcode::Symbol sym = barcode::encode(c.symbology, data);
                if (!sym.error.isEmpty())
                    throw Error(QStringLiteral("Layout %1: bar code %2 cannot hold \"%3\": %4").arg(m_layout.name(), c.name, data, sym.error));
                if (!sym.ok()) continue;  // an empty value leaves an empty space
                p.kind = Primitive::Kind::BarCode;
                QRectF bars = c.rect;
                if (c.showBarText) {
                    p.text = sym.text;
                    // A control 20 mm high gets bars of 14.4 mm and keeps the other 5.6 mm for the
                    // text.
                    bars.setHeight(c.rect.height() * 0.72);
                }
                p.bars = sym.fit(bars).bars;
                break;
            }
            }
            band.items << std::move(p);
            grown << grows;
        }
        if (std::any_of(grown.cbegin(), grown.cend(), [](double g) { return g > 0; })) makeRoomForGrowth(band, grown);
        return band;
    }

    // Shifts the band from its own coordinates to the page and moves its primitives out, so the
    // caller must not use the band's items afterwards. Only its height is still read.
    void put(LaidBand &band, double x, double y, int pageNumber) {
        const int pageIndex = int(m_doc.pages.size()) - 1;
        for (Primitive &p : band.items) {
            p.rect.translate(x, y);
            // Walking an empty list for writing gives it storage of its own: only bar codes have bars.
            if (!p.bars.isEmpty())
                for (QRectF &b : p.bars) b.translate(x, y);
            if (p.pageNumbers) {
                p.text.replace(QLatin1String("{page}"), QString::number(pageNumber));
                // The item has not been appended yet, so the current size is the index it is about
                // to get.
                if (p.text.contains(QLatin1String("{pages}"))) m_needsPageCount.emplace_back(pageIndex, int(m_current->items.size()));
            }
            m_current->items << std::move(p);
        }
    }

    int pageNumber() const { return int(m_doc.pages.size()); }

    void newPage() {
        m_doc.pages.append(Page());
        // Appending can move the pages in memory, so the pointer has to be taken again for each
        // new page.
        m_current = &m_doc.pages.last();
        m_current->size = m_page.paper;
        m_current->landscape = m_page.landscape();
        m_current->items.reserve(256);
        m_y = m_page.top;
        // Headers leave this false, so place can tell a fresh page from a used one and does not
        // break twice in a row.
        m_hasContent = false;
        m_pageTotals.clear();
    }

    double pageFooterHeight() const {
        const Section *s = sectionFor(report::Band::PageFooter);
        return s ? s->height() : 0;
    }

    // The lowest point a body band may reach. Paper of 297 mm with a bottom margin of 10 and a
    // footer of 8 gives 279, the same height at which putPageFooter starts the footer.
    double limit() const { return m_page.paper.height() - m_page.bottom - pageFooterHeight(); }


    void putPageHeader(const Path &path) {
        LaidBand b = build(sectionFor(report::Band::PageHeader), path, {});
        put(b, m_page.left, m_y, pageNumber());
        m_y += b.height;
    }

    void putPageFooter(const Path &path) {
        const Section *s = sectionFor(report::Band::PageFooter);
        if (!s) return;
        // The footer may not grow, because limit has reserved only its designed height.
        LaidBand b = build(s, path, m_pageTotals, false);
        put(b, m_page.left, m_page.paper.height() - m_page.bottom - s->height(), pageNumber());
    }

    // The record most recently placed, which the page footer reads when the page is closed.
    Path m_lastPath;
    double m_pageRoom = 0;  // what a fresh page holds below its headers, as the last one did

    // The footer goes first, while the old page is still current and its totals still exist, since
    // newPage clears them. The room is measured after the header, which may have grown.
    void breakPage(const Path &path) {
        putPageFooter(m_lastPath);
        newPage();
        putPageHeader(path);
        m_pageRoom = limit() - m_y;
    }

    // The small tolerance absorbs rounding, so a band that exactly fills the page is not pushed to
    // the next one.
    bool fits(double height) const { return m_y + height <= limit() + 1e-6; }

    // Places a band on a sheet; a band that does not fit (with what must stay with it) goes
    // to a fresh page, which repeats the page header. A band taller than a page holds (a long
    // free text) fills what is left of this page and goes on over the next ones.
    void place(LaidBand &band, const Path &path, double keepWith = 0) {
        // With the limit at 279 and the position at 270, a band of 6 that must keep 8 with it
        // needs 284 and moves on, although it would fit alone. A band taller than m_pageRoom is
        // not moved, since a fresh page would not hold it either; it is split from here.
        if (m_hasContent && !fits(band.height + keepWith) && band.height <= m_pageRoom + 1e-6) breakPage(path);
        // Each turn either writes a part and goes on with the rest, or changes to a fresh page. If
        // the band cannot be split even there, the loop ends and the band is placed whole, which
        // keeps it from breaking pages forever.
        while (!fits(band.height)) {
            auto parts = splitBand(band, limit() - m_y);
            if (!parts) {
                if (!m_hasContent) break;  // not even a fresh page holds its first line: it goes whole
                breakPage(path);
                continue;
            }
            put(parts->first, m_page.left, m_y, pageNumber());
            m_y += parts->first.height;
            m_hasContent = true;
            // The page footer reads the record it ends in.
            m_lastPath = path;
            breakPage(path);
            band = std::move(parts->second);
        }
        put(band, m_page.left, m_y, pageNumber());
        m_y += band.height;
        m_hasContent = true;
    }

    // Page totals gather the sums and counts of the page footer row by row.
    void countOnPage(const Path &path) {
        const Section *s = sectionFor(report::Band::PageFooter);
        if (!s) return;
        for (const Control &c : s->controls())
            if (c.kind == Kind::Sum || c.kind == Kind::Count) m_pageTotals[&c].add(valueOf(c, path), c.kind == Kind::Count);
    }

    // Looks one band ahead, to the next group's header or to the first detail row, and uses the
    // designed height before any growth. A header of 6 mm over rows of 5 mm thus asks for 11 mm.
    double firstBandHeight(const Node &node, int level) const {
        if (node.children.empty()) return 0;
        const Section *s = level + 1 < m_groups ? sectionFor(report::Band::GroupHeader, level + 1) : sectionFor(report::Band::Detail);
        return s ? s->height() : 0;
    }

    // Goes through the tree depth first: group header, everything inside, group footer. The level
    // is that of the node's children, and path always ends in the record being handled, because
    // each push is matched by a pop.
    void walk(const Node &node, int level, Path &path) {
        for (const Node &child : node.children) {
            path.push_back(child.record);
            if (child.leaf) {
                LaidBand b = build(sectionFor(report::Band::Detail), path, {});
                // Page totals count the row where it lands, so place first.
                if (b.height > 0 || !b.items.isEmpty()) place(b, path);
                // Placing may have changed the page. A row split over several pages is counted
                // once, on the page where it ends. Rows count even when there is no detail section
                // to print.
                countOnPage(path);
                m_lastPath = path;
            } else {
                const Section *header = sectionFor(report::Band::GroupHeader, level);
                const Section *footer = sectionFor(report::Band::GroupFooter, level);
                // Totals come from the tree and not from what has been printed, which is how a
                // header can show the sum of rows that follow it.
                const auto headerTotals = totalsOf(header, child, path);
                if (header) {
                    LaidBand b = build(header, path, headerTotals);
                    const bool keep = m_layout.groups()[level].keepWithFirstRow;
                    place(b, path, keep ? firstBandHeight(child, level) : 0);
                }
                m_lastPath = path;
                walk(child, level + 1, path);
                if (footer) {
                    // The footer reads the group's own record, not the last detail row.
                    Path own(path.begin(), path.begin() + level + 1);
                    // The deeper levels are filled with blank records, from which valueOf reads
                    // nothing.
                    own.resize(m_groups + 1);
                    LaidBand b = build(footer, own, totalsOf(footer, child, path));
                    place(b, own);
                }
            }
            path.pop_back();
        }
    }

    // Follows the first child downwards to give the opening headers a record. The path ends early
    // when the first group has no rows, and it is empty when there is no data.
    Path firstLeafPath() const {
        Path p;
        const Node *n = &m_root;
        while (!n->children.empty()) {
            n = &n->children.front();
            p.push_back(n->record);
            if (n->leaf) break;
        }
        return p;
    }

    void runSheet() { runBody(false); }

    void runRoll() {
        // One page as long as its content: the limit never stops a band.
        m_page.paper.setHeight(1e9);
        runBody(true);
        // The real length is known only now, so the page's provisional height is replaced by the
        // end of the content plus the bottom margin.
        const double height = m_y + m_page.bottom;
        m_doc.pages.last().size = QSizeF(m_page.paper.width(), height);
    }

    // A sheet puts its page footer at the foot of every page; a roll after its content.
    void runBody(bool roll) {
        newPage();
        const Path first = firstLeafPath();
        const Section *rh = sectionFor(report::Band::ReportHeader);
        LaidBand header = build(rh, first, totalsOf(rh, m_root, {}));
        // The report header is put directly at the top of page one, above the page header, and is
        // neither moved nor split. Its totals cover the whole tree.
        put(header, m_page.left, m_y, 1);
        m_y += header.height;
        putPageHeader(first);
        m_pageRoom = limit() - m_y;
        m_lastPath = first;
        Path path;
        walk(m_root, 0, path);
        const Section *rf = sectionFor(report::Band::ReportFooter);
        if (rf) {
            // Reads the last record placed, and goes through place so that it may move to a page
            // of its own. The sheet's final page footer has to follow it to land on the true last
            // page.
            LaidBand footer = build(rf, m_lastPath, totalsOf(rf, m_root, {}));
            place(footer, m_lastPath);
        }
        if (!roll) {
            putPageFooter(m_lastPath);
            return;
        }
        if (const Section *pf = sectionFor(report::Band::PageFooter)) {
            // Nothing was reserved for the footer on a roll, so here it may grow and simply adds
            // to the length.
            LaidBand b = build(pf, m_lastPath, m_pageTotals);
            put(b, m_page.left, m_y, 1);
            m_y += b.height;
        }
    }

    void collectLeaves(const Node &node, Path &path, std::vector<Path> &out) const {
        for (const Node &child : node.children) {
            path.push_back(child.record);
            if (child.leaf) out.push_back(path);
            else collectLeaves(child, path, out);
            path.pop_back();
        }
    }

    // Gives each leaf one cell of a fixed grid. Only the page header, detail and page footer
    // sections are used; groups merely set the order of the leaves.
    void runLabels() {
        std::vector<Path> leaves;
        Path path;
        collectLeaves(m_root, path, leaves);
        const Section *detail = sectionFor(report::Band::Detail);
        const int perPage = m_page.across * m_page.down;
        int i = 0;
        // The body runs at least once, so a report without rows still yields one page with its
        // header and footer. The loop relies on a page having at least one cell, as each cell
        // takes one leaf.
        do {
            newPage();
            const Path first = leaves.empty() ? Path() : leaves[i];
            putPageHeader(first);
            const double top = m_y;
            Path last = first;
            for (int cell = 0; cell < perPage && i < int(leaves.size()); ++cell, ++i) {
                // Cells fill from left to right, then downwards: with three across, cell 4 lands
                // in column 1 of row 1, both counted from 0.
                const int col = cell % m_page.across, row = cell / m_page.across;
                // A label may not grow, because it would run into the cell below.
                LaidBand b = build(detail, leaves[i], {}, false);
                countOnPage(leaves[i]);
                put(b, m_page.left + col * (m_page.cell.width() + m_page.gapX), top + row * (m_page.cell.height() + m_page.gapY),
                    pageNumber());
                last = leaves[i];
            }
            putPageFooter(last);
        } while (i < int(leaves.size()));
    }
};

}  // namespace

// The renderer holds references to both arguments and pointers into them, so they must stay
// unchanged until this call returns.
Document render(const Layout &layout, const Data &data) { return Renderer(layout, data).run(); }

}  // namespace report
