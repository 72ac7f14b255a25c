#pragma once
// The banded report engine: a layout is declared in code, filled with a table of rows,
// rendered into a document of pages (millimetres), then previewed, printed or saved as PDF.
//
// A layout file in src/reports/ reads like the report it prints. Positions are
// {x, y, width, height} in millimetres from the top left of the section; fonts in points.
//
//   report::Layout rptStockExpiry() {
//       using namespace report;
//       Layout r("rptStockExpiry", "Stock Expiry", PageSetup::a4());
//       reports::letterhead(r.reportHeader(30))                  // Section4: LbSC, LbAdr, LbPh, Image1
//           .label("Label14", "Company : All", {0, 22, 190, 6}).bold();
//       r.pageHeader(7)                                          // Section2
//           .label("Label1", "Company", {0, 1, 40, 5}).bold()
//           .label("Label2", "Qty", {170, 1, 20, 5}).bold().right()
//           .line("Line1", 0, 6.5, 190, 6.5);
//       r.detail(5)                                              // Section1: bound by the runner
//           .text("Text1", {0, 0, 40, 5})                        //   to the statement's columns
//           .text("Text5", {110, 0, 25, 5}).format("MMM-yyyy")   //   in this stored order
//           .text("Text6", {170, 0, 20, 5}).format("#,##0").right();
//       r.pageFooter(6)                                          // Section3
//           .label("Label20", "Page {page} of {pages}", {150, 0, 40, 5}).right();
//       r.reportFooter(8)                                        // Section5
//           .sum("Function1", "TQty", {170, 1, 20, 5}).format("#,##0").right().bold();
//       return r;
//   }
//
// Grouped layouts add group bands, outermost first; a header opens a level, a footer closes
// the innermost level still open:
//
//       r.groupHeader("Section6", 7, {"CmpName"}).text("Text9", "CmpName", {0, 1, 80, 5}).bold();
//       r.detail(5) ...;
//       r.groupFooter("Section7", 6).sum("Function2", "TQty", {170, 0, 20, 5}).right();
//
// A sum or count totals the rows of the band it stands in: its group in a group band, the
// page in the page footer, the whole report in the report header or footer.
//
// A print shows every text whole, or with a sign that it is not: a text never runs over its
// neighbour nor is cut at its box. Each text is one of two kinds, and the layout says which:
//
//   - a free text (a result, a remark, an explanation, an address, a note), marked .freeText():
//     it wraps within its column at its own size and its row grows with it; what a page cannot
//     hold goes on at the top of the next one (an area to write in, taller than a line, adds
//     .top() to start at its top);
//   - a one-line field (everything else: a name, a code, a caption): one wider than its box is
//     drawn smaller, down to its least size (a bound value's TextLeastSize, a label's own size
//     unless the layout lets it shrink with .shrink(least)); what still does not fit wraps at
//     that size with its row growing, or, in a band that cannot grow (a sheet's page footer, a
//     label's cell), takes the lines its box holds and ends in an ellipsis. A figure is drawn
//     smaller until it fits and never loses a digit.
//
// A text that grows pushes down what the layout drew below it in its band, and the frames and
// rules around it reach down with it.
//
//   r.detail(5)
//       .text("Text1", {0, 0, 40, 5})                    // a name: one line, smaller if it must
//       .text("Text2", {40, 0, 110, 5}).freeText()       // an explanation: as many lines as it takes
//
// Screens change a layout before running it:
//   r.control("Label14").caption = "Company : All   ( Expiry Upto : Mar-2025)";
//   r.control("Shape2").visible = false;
#include <QColor>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <deque>
#include <stdexcept>

#include "platform/barcode/barcode.h"

namespace report {

// A layout or data fault found while running a report (unknown control, missing column).
class Error : public std::runtime_error {
public:
    explicit Error(const QString &message) : std::runtime_error(message.toStdString()) {}
};

struct Font {
    QString family = QStringLiteral("Arial");
    double size = 9;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const Font &) const = default;
};

enum class Kind { Label, TextBox, Image, Line, Box, BarCode, Sum, Count };

// A number never loses a digit on paper: one wider than its box is drawn smaller until it
// fits, down to this size (points); should it still not fit, it runs past its box whole.
inline constexpr double NumberLeastSize = 5;
// The least size of bound values (text boxes) and of the labels a layout lets shrink
// (Section::shrink) unless it names another.
inline constexpr double TextLeastSize = 6;

struct Control {
    QString name;
    Kind kind = Kind::Label;
    QRectF rect;                 // mm within the section; a line runs from topLeft to bottomRight
    QString caption;             // labels; "{page}" and "{pages}" are replaced when printed
    QString field;               // bound column (text boxes, bar codes, sums)
    int column = -1;             // bound by position when field is empty
    QString format;              // "0.00", "#,##0", "dd-MMM-yyyy", ...
    Font font;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    bool freeText = false;       // wraps within its column at its own size, its row growing
    double leastSize = 0;        // points: a one-line field wider than its box is drawn smaller,
                                 // down to this size, before it wraps or ends in an ellipsis (0:
                                 // a label keeps its size, a text box shrinks down to
                                 // TextLeastSize; numbers shrink down to NumberLeastSize all the
                                 // same)
    bool visible = true;
    QColor color = Qt::black;
    QColor fill;                 // boxes: invalid = not filled
    double pen = 0.25;           // line width of lines and boxes, mm
    double radius = 0;           // rounded boxes
    QImage image;
    barcode::Kind symbology = barcode::Kind::Code39;
    bool showBarText = false;    // print the encoded text under the bars
};

// The sections of every layout keep the names the screens use.
namespace sections {
inline const QString ReportHeader = QStringLiteral("Section4");
inline const QString PageHeader = QStringLiteral("Section2");
inline const QString Detail = QStringLiteral("Section1");
inline const QString PageFooter = QStringLiteral("Section3");
inline const QString ReportFooter = QStringLiteral("Section5");
}  // namespace sections

enum class Band { ReportHeader, PageHeader, GroupHeader, Detail, GroupFooter, PageFooter, ReportFooter };

class Section {
public:
    Section() = default;
    Section(const QString &name, Band band, double height) : m_name(name), m_band(band), m_height(height) {}

    QString name() const { return m_name; }
    Band band() const { return m_band; }
    double height() const { return m_height; }
    void setHeight(double mm) { m_height = mm; }
    bool visible = true;
    int level = -1;  // group bands: 0 = outermost group

    const QList<Control> &controls() const { return m_controls; }
    QList<Control> &controls() { return m_controls; }
    // Case-insensitive; nullptr when absent.
    Control *find(const QString &name);
    const Control *find(const QString &name) const;
    // Case-insensitive; throws Error when absent.
    Control &control(const QString &name);

    // Adding controls; each returns the section so that declarations chain.
    Section &label(const QString &name, const QString &caption, const QRectF &at);
    Section &text(const QString &name, const QRectF &at);                        // bound later (runner)
    Section &text(const QString &name, const QString &field, const QRectF &at);  // bound by name
    Section &text(const QString &name, int column, const QRectF &at);            // bound by position
    Section &image(const QString &name, const QRectF &at, const QImage &picture = {});
    Section &line(const QString &name, double x1, double y1, double x2, double y2);
    Section &box(const QString &name, const QRectF &at);
    Section &barcode(const QString &name, const QString &field, const QRectF &at, barcode::Kind kind = barcode::Kind::Code39);
    Section &sum(const QString &name, const QString &field, const QRectF &at);
    Section &count(const QString &name, const QRectF &at);

    // Modifiers of the control added last.
    Section &format(const QString &format);
    Section &size(double points);
    Section &font(const QString &family, double points = 0);
    Section &bold(bool on = true);
    Section &italic(bool on = true);
    Section &underline(bool on = true);
    Section &left();
    Section &center();
    Section &right();
    // A free text: wraps within its column, its row growing, onto the next page where it must.
    // Its first line stands where the row's one-line fields stand; an area to write in, taller
    // than a line, says .top() as well.
    Section &freeText();
    Section &top();  // aligned to the top of its box
    // A one-line field drawn smaller, down to that size, when the text is wider than its box
    // (letterhead lines, names filled in by the caller), before it wraps or ends in an ellipsis;
    // bound values and numbers do so without asking.
    Section &shrink(double leastPoints = TextLeastSize);
    Section &hidden();
    Section &pen(double mm);
    Section &fill(const QColor &colour);
    Section &rounded(double mm);
    Section &colour(const QColor &colour);
    Section &withText(bool on = true);  // bar codes: human-readable line under the bars

private:
    Section &add(Control c);
    Control &last();

    QString m_name;
    Band m_band = Band::Detail;
    double m_height = 0;
    QList<Control> m_controls;
};

// Paper: a sheet with margins, a thermal roll as long as its content, or label stock.
struct PageSetup {
    enum class Kind { Sheet, Roll, Labels };
    Kind kind = Kind::Sheet;
    QSizeF paper{210, 297};      // mm; a roll's height is its content's
    double left = 10, top = 10, right = 10, bottom = 10;
    // Label stock: cells of a fixed size, filled across then down.
    int across = 1;
    int down = 1;
    QSizeF cell;
    double gapX = 0, gapY = 0;

    static PageSetup a4(double margin = 10);
    static PageSetup a4Landscape(double margin = 10);
    static PageSetup roll(double widthMm = 80, double margin = 3);
    static PageSetup labels(int across, int down, QSizeF cell, double gapX = 0, double gapY = 0,
                            QSizeF paper = QSizeF(210, 297), double margin = 5);
    double printableWidth() const { return paper.width() - left - right; }
    // A sheet wider than tall is fed sideways; a roll is fed at its width, however short.
    bool landscape() const { return kind != Kind::Roll && paper.width() > paper.height(); }
};

struct GroupLevel {
    QStringList keys;      // break columns when the data is one table
    QString header;        // section names ("" when the level has none)
    QString footer;
    bool keepWithFirstRow = true;
};

class Layout {
public:
    Layout() = default;
    Layout(const QString &name, const QString &title = {}, const PageSetup &page = PageSetup::a4());

    QString name() const { return m_name; }
    QString title() const { return m_title.isEmpty() ? m_name : m_title; }
    void setTitle(const QString &title) { m_title = title; }
    PageSetup &page() { return m_page; }
    const PageSetup &page() const { return m_page; }

    Section &reportHeader(double height) { return add(sections::ReportHeader, Band::ReportHeader, height); }
    Section &pageHeader(double height) { return add(sections::PageHeader, Band::PageHeader, height); }
    Section &detail(double height) { return add(sections::Detail, Band::Detail, height); }
    Section &pageFooter(double height) { return add(sections::PageFooter, Band::PageFooter, height); }
    Section &reportFooter(double height) { return add(sections::ReportFooter, Band::ReportFooter, height); }
    // A new, inner group level breaking on the key columns (ignored for nested data).
    Section &groupHeader(const QString &name, double height, const QStringList &keys = {});
    // The footer of the innermost group level that has none yet.
    Section &groupFooter(const QString &name, double height);

    // Sections stay where they are while others are added (references remain valid).
    const std::deque<Section> &sections() const { return m_sections; }
    std::deque<Section> &sections() { return m_sections; }
    const QList<GroupLevel> &groups() const { return m_groups; }
    Section *findSection(const QString &name);
    const Section *findSection(const QString &name) const;
    Section &section(const QString &name);  // throws Error when absent
    // The first control of that name in any section (case-insensitive); throws Error when absent.
    Control &control(const QString &name);
    Control *findControl(const QString &name);

private:
    Section &add(const QString &name, Band band, double height);

    QString m_name;
    QString m_title;
    PageSetup m_page;
    std::deque<Section> m_sections;
    QList<GroupLevel> m_groups;
};

}  // namespace report
