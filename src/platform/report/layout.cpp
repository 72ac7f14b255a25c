/*
 * Builds a layout from chained calls, and the nested tables that can fill it. Layout hands out a
 * Section by reference; calls on it append controls, and modifiers change the control appended
 * last, so each modifier has to follow its control. Group bands are tied by an index: a header
 * opens a level and a footer takes the innermost one still open. Names match without regard to
 * case; the find functions return null for an unknown one, while section() and control() throw
 * Error.
 */
#include "platform/report/layout.h"

#include "platform/report/data.h"

namespace report {

// --- Section ---------------------------------------------------------------------------

static Control make(Kind kind, const QString &name, const QRectF &rect) {
    Control c;
    c.name = name;
    c.kind = kind;
    c.rect = rect;
    return c;
}

Control *Section::find(const QString &name) {
    for (Control &c : m_controls)
        if (c.name.compare(name, Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

// Runs the non-const search so that both versions match names alike.
const Control *Section::find(const QString &name) const { return const_cast<Section *>(this)->find(name); }

Control &Section::control(const QString &name) {
    if (Control *c = find(name)) return *c;
    throw Error(QStringLiteral("Section %1 has no control %2").arg(m_name, name));
}

// Appending may move the controls in memory, so a pointer or reference taken from find() or
// control() should not be kept across it.
Section &Section::add(Control c) {
    m_controls.append(std::move(c));
    return *this;
}

// Every modifier goes through here, so one called on an empty section throws instead of being
// lost.
Control &Section::last() {
    if (m_controls.isEmpty()) throw Error(QStringLiteral("Section %1: a modifier before any control").arg(m_name));
    return m_controls.last();
}

Section &Section::label(const QString &name, const QString &caption, const QRectF &at) {
    Control c = make(Kind::Label, name, at);
    c.caption = caption;
    return add(c);
}

Section &Section::text(const QString &name, const QRectF &at) {
    return add(make(Kind::TextBox, name, at));
}

Section &Section::text(const QString &name, const QString &field, const QRectF &at) {
    text(name, at);
    // The control just added is the last one, so it takes the field; its column stays -1.
    last().field = field;
    return *this;
}

Section &Section::text(const QString &name, int column, const QRectF &at) {
    text(name, at);
    // The field stays empty, which is what lets the position count.
    last().column = column;
    return *this;
}

Section &Section::image(const QString &name, const QRectF &at, const QImage &picture) {
    Control c = make(Kind::Image, name, at);
    c.image = picture;
    return add(c);
}

Section &Section::line(const QString &name, double x1, double y1, double x2, double y2) {
    // The rectangle is built from the two end points and not normalized: a line from 190 to 0 has
    // a width of -190, and its left and right still give the ends in the order passed.
    return add(make(Kind::Line, name, QRectF(QPointF(x1, y1), QPointF(x2, y2))));
}

Section &Section::box(const QString &name, const QRectF &at) {
    return add(make(Kind::Box, name, at));
}

Section &Section::barcode(const QString &name, const QString &field, const QRectF &at, barcode::Kind kind) {
    Control c = make(Kind::BarCode, name, at);
    c.field = field;
    // The parameter is the bar code's symbology; the control's own kind was set by make().
    c.symbology = kind;
    return add(c);
}

Section &Section::sum(const QString &name, const QString &field, const QRectF &at) {
    Control c = make(Kind::Sum, name, at);
    c.field = field;
    return add(c);
}

Section &Section::count(const QString &name, const QRectF &at) {
    return add(make(Kind::Count, name, at));
}

Section &Section::format(const QString &format) { last().format = format; return *this; }
Section &Section::size(double points) { last().font.size = points; return *this; }
Section &Section::font(const QString &family, double points) {
    last().font.family = family;
    // Zero, the default, changes the family and leaves the size as it was.
    if (points > 0) last().font.size = points;
    return *this;
}
Section &Section::bold(bool on) { last().font.bold = on; return *this; }
Section &Section::italic(bool on) { last().font.italic = on; return *this; }
Section &Section::underline(bool on) { last().font.underline = on; return *this; }
// The alignment calls replace one direction and keep the other, so they combine in either order:
// right() on a new control turns left and vertically centred into right and vertically centred,
// and top() after it keeps the right.
Section &Section::left() { last().align = Qt::AlignLeft | (last().align & Qt::AlignVertical_Mask); return *this; }
Section &Section::center() { last().align = Qt::AlignHCenter | (last().align & Qt::AlignVertical_Mask); return *this; }
Section &Section::right() { last().align = Qt::AlignRight | (last().align & Qt::AlignVertical_Mask); return *this; }
Section &Section::freeText() { last().freeText = true; return *this; }
Section &Section::top() { last().align = (last().align & Qt::AlignHorizontal_Mask) | Qt::AlignTop; return *this; }
Section &Section::shrink(double leastPoints) { last().leastSize = leastPoints; return *this; }
Section &Section::hidden() { last().visible = false; return *this; }
Section &Section::pen(double mm) { last().pen = mm; return *this; }
Section &Section::fill(const QColor &colour) { last().fill = colour; return *this; }
Section &Section::rounded(double mm) { last().radius = mm; return *this; }
Section &Section::colour(const QColor &colour) { last().color = colour; return *this; }
Section &Section::withText(bool on) { last().showBarText = on; return *this; }

// --- PageSetup -------------------------------------------------------------------------

PageSetup PageSetup::a4(double margin) {
    PageSetup p;
    // The paper is left at its default of 210 by 297, so a margin of 10 leaves 190 mm to print on.
    p.left = p.top = p.right = p.bottom = margin;
    return p;
}

PageSetup PageSetup::a4Landscape(double margin) {
    PageSetup p = a4(margin);
    // Being wider than tall is what makes landscape() true; there is no separate flag to set.
    p.paper = QSizeF(297, 210);
    return p;
}

PageSetup PageSetup::roll(double widthMm, double margin) {
    PageSetup p;
    // Inside PageSetup this is the kind of paper, not the kind of control used above.
    p.kind = Kind::Roll;
    p.paper = QSizeF(widthMm, 0);
    p.left = p.top = p.right = p.bottom = margin;
    return p;
}

PageSetup PageSetup::labels(int across, int down, QSizeF cell, double gapX, double gapY, QSizeF paper, double margin) {
    PageSetup p;
    p.kind = Kind::Labels;
    // Zero or negative counts become 1, so the grid has at least one cell.
    p.across = qMax(1, across);
    p.down = qMax(1, down);
    p.cell = cell;
    p.gapX = gapX;
    p.gapY = gapY;
    p.paper = paper;
    p.left = p.top = p.right = p.bottom = margin;
    return p;
}

// --- Layout ----------------------------------------------------------------------------

Layout::Layout(const QString &name, const QString &title, const PageSetup &page) : m_name(name), m_title(title), m_page(page) {}

Section &Layout::add(const QString &name, Band band, double height) {
    if (Section *existing = findSection(name)) {
        // Declaring a name again gives back the section already there, with its band and controls;
        // only the height is new.
        existing->setHeight(height);
        return *existing;
    }
    // A deque leaves its elements in place when one is added at the end, so sections handed out
    // earlier stay valid.
    m_sections.emplace_back(name, band, height);
    return m_sections.back();
}

Section &Layout::groupHeader(const QString &name, double height, const QStringList &keys) {
    GroupLevel level;
    level.keys = keys;
    level.header = name;
    m_groups.append(level);
    Section &s = add(name, Band::GroupHeader, height);
    // Levels count from 0 in the order of the headers: the second header gets level 1, inside the
    // first.
    s.level = int(m_groups.size()) - 1;
    return s;
}

Section &Layout::groupFooter(const QString &name, double height) {
    // Searching from the inside out pairs the bands like brackets: after headers A and B, the
    // first footer closes B at level 1 and the next closes A at level 0.
    for (int i = int(m_groups.size()) - 1; i >= 0; --i) {
        if (!m_groups[i].footer.isEmpty()) continue;
        m_groups[i].footer = name;
        Section &s = add(name, Band::GroupFooter, height);
        s.level = i;
        return s;
    }
    throw Error(QStringLiteral("Layout %1: group footer %2 without an open group").arg(m_name, name));
}

Section *Layout::findSection(const QString &name) {
    for (Section &s : m_sections)
        if (s.name().compare(name, Qt::CaseInsensitive) == 0) return &s;
    return nullptr;
}

const Section *Layout::findSection(const QString &name) const { return const_cast<Layout *>(this)->findSection(name); }

Section &Layout::section(const QString &name) {
    if (Section *s = findSection(name)) return *s;
    throw Error(QStringLiteral("Layout %1 has no section %2").arg(m_name, name));
}

// Sections are searched in the order they were declared, so when two hold a control of the same
// name the earlier one is found; the other is reached through its section.
Control *Layout::findControl(const QString &name) {
    for (Section &s : m_sections)
        if (Control *c = s.find(name)) return c;
    return nullptr;
}

Control &Layout::control(const QString &name) {
    if (Control *c = findControl(name)) return *c;
    throw Error(QStringLiteral("Layout %1 has no control %2").arg(m_name, name));
}

// --- Data ------------------------------------------------------------------------------

int Table::indexOf(const QString &column) const {
    // With duplicate column names the leftmost one is found.
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].compare(column, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

Data &Data::nest(Table childTable, const Relation &pairs) {
    // With a child already in place the table goes down to the innermost one: nesting lines and
    // then batches under invoices hangs batches under lines. The outermost Data is returned, so
    // calls can be chained from the top.
    if (child) {
        child->nest(std::move(childTable), pairs);
        return *this;
    }
    // Copies of a Data share this child, so nesting further below it through one copy shows in the
    // others.
    child = std::make_shared<Data>(std::move(childTable));
    // The relation is kept on the parent's side: its pairs name a column of this table first, then
    // one of the child's.
    relation = pairs;
    return *this;
}

}  // namespace report
