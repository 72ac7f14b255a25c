/*
 * Shows one saved document at a time, chosen by the number in the number box. Key presses there
 * arrive through eventFilter and ViewerKeys, which step, show a typed number, or click the
 * screen's own Print and Exit buttons. Stepping and typing read the box first, then run ClearAll,
 * which overwrites it, then load the lines and header by the description's queries. The timer
 * refreshes m_highest, the limit for stepping forward.
 */
#include "frame/widgets/documentviewer.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "frame/data/dataaccess.h"
#include "frame/data/workrows.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/ticker.h"
#include "platform/ui/clock.h"

namespace frame {

// A Null or unreadable date gives an empty text.
QString viewerDate(const QVariant &date) {
    const QDate d = date.toDate();
    return d.isValid() ? d.toString(QStringLiteral("dd-MMM-yyyy")) : QString();
}

QString viewerPoint(const QVariant &id, const QVariant &name) {
    return valueText(id) + QStringLiteral("     ") + valueText(name);
}

DocumentViewer::DocumentViewer(QWidget *screen, DocumentViewerDescription description, const DocumentViewerControls &controls)
    : QObject(screen), m_screen(screen), m_description(std::move(description)), m_controls(controls) {
    applyFieldConventions(screen, {{.field = m_controls.m_number, .kind = Kind::Count, .selectAll = m_description.numberSelectedOnFocus}});
    m_controls.m_number->installEventFilter(this);
    // Only created here; start() sets it going, so no tick runs a query before the first load.
    m_timer = new Ticker(QStringLiteral("Timer1"), 1000, this);
    connect(m_timer, &Ticker::timeout, this, [this] { guard([&] { tick(); }); });
}

DocumentViewer::~DocumentViewer() = default;

qint64 DocumentViewer::shownNumber() const { return countIn(m_controls.m_number); }

qint64 DocumentViewer::readHighest() const {
    const Row row = ReadRow(m_description.highestNumber(), 1);
    return row[0].toLongLong();  // Null (no document yet) reads " ": 0
}

// The order matters: ClearAll writes the highest number into the box, and LoadDocument takes its
// number from there.
void DocumentViewer::start() {
    guardLoad([&] {
        ClearAll();
        const QDateTime now = ui::Clock::now();
        if (m_controls.m_today) m_controls.m_today->setText(now.date().toString(QStringLiteral("MMM dd,yyyy")));
        if (m_controls.m_time) m_controls.m_time->setText(now.toString(QStringLiteral("HH:mm:ss")));
        LoadDocument(shownNumber());
        m_highest = readHighest();
    });
    m_timer->start();
}

// Blanks the number box too and refills it with the highest number, so a caller that needs the
// shown number must read it beforehand. The cleared() hook comes last and finds the boxes already
// filled.
void DocumentViewer::ClearAll() {
    ClearTextBoxes(m_screen);
    m_controls.m_date->setText(ui::Clock::now().date().toString(QStringLiteral("dd-MMM-yyyy")));
    m_controls.m_number->setText(QString::number(readHighest()));
    cleared();
}

void DocumentViewer::emptyGrid() {
    FlexGrid *g = m_controls.m_grid;
    g->clearContents();
    g->setRows(1);
}

void DocumentViewer::showCount() {
    if (m_controls.m_count) m_controls.m_count->setText(QStringLiteral("Total Items : %1").arg(m_controls.m_grid->Rows() - 1));
}

void DocumentViewer::LoadDocument(qint64 number) {
    emptyGrid();
    // Kept as the stores have always done it: looking at a saved document discards this user's
    // unsaved lines of the matching entry screen on this desk.
    if (!m_description.workTable.isEmpty()) WorkRows(m_description.workTable).removeAll();
    // Without lines the header is not read either, so the date and point boxes keep what they
    // held.
    if (ReadRow(m_description.lineCount(number), 1)[0].toLongLong() <= 0) return;

    FlexGrid *g = m_controls.m_grid;
    FillGrid(m_description.lines(number), g);
    // Description column c belongs to grid column c + 1, as column 0 is the hidden one; the
    // shorter of the two lists ends the loop. Rows() counts the heading row but item() does not:
    // with 3 lines, r runs 1 to 3 and reaches item rows 0 to 2.
    for (int c = 0; c < m_description.columns.size() && c + 1 < g->Cols(); ++c) {
        const GridColumn &column = m_description.columns[c];
        g->setColWidth(c + 1, column.width);
        for (int r = 1; r < g->Rows(); ++r)
            if (QTableWidgetItem *item = g->item(r - 1, c + 1)) item->setTextAlignment(column.alignment);
    }
    g->setCurrentCell(-1, -1);
    linesLoaded(number);
    showHeader(number);
    showCount();
}

void DocumentViewer::showHeader(qint64 number) {
    if (!m_description.header) return;
    const Row row = ReadRow(m_description.header(number), 3);
    showHeaderTexts(viewerDate(row[0]), viewerPoint(row[1], row[2]));
}

void DocumentViewer::showHeaderTexts(const QString &date, const QString &point) {
    m_controls.m_date->setText(date);
    if (m_controls.m_point) m_controls.m_point->setText(point);
}

void DocumentViewer::showNumber(qint64 number) { m_controls.m_number->setText(QString::number(number)); }

void DocumentViewer::showTime() {
    if (m_controls.m_time) m_controls.m_time->setText(ui::Clock::now().toString(QStringLiteral("HH:mm:ss")));
}

// With 7 shown and 12 the highest, ClearAll puts 12 in the box, then 6 is written and loaded from
// the n read at the top. Number 1 is the lowest reached.
void DocumentViewer::ShowPrevDocument() {
    const qint64 n = shownNumber();
    if (n <= 1) return;
    ClearAll();
    showNumber(n - 1);
    LoadDocument(n - 1);
}

void DocumentViewer::ShowNextDocument() {
    const qint64 n = shownNumber();
    // Compares with the number from the last tick, so stepping itself needs no query for the
    // limit.
    if (m_highest <= n) return;
    ClearAll();
    showNumber(n + 1);
    LoadDocument(n + 1);
}

void DocumentViewer::ShowTypedNumber() {
    const qint64 n = shownNumber();
    ClearAll();
    // Tested before LoadDocument, because that empties the work table even for a number without
    // lines.
    if (ReadRow(m_description.lineCount(n), 1)[0].toLongLong() > 0) {
        LoadDocument(n);
    } else {
        emptyGrid();
        showCount();
    }
    // Puts the typed number back after ClearAll replaced it.
    showNumber(n);
}

void DocumentViewer::tick() {
    showTime();
    m_highest = readHighest();
}

bool DocumentViewer::ViewerKeys(int key) {
    switch (key) {
    case Qt::Key_Up:
        guard([&] { ShowNextDocument(); });
        return true;
    case Qt::Key_Down:
        guard([&] { ShowPrevDocument(); });
        return true;
    case Qt::Key_F8:
        if (m_controls.m_exit) m_controls.m_exit->click();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        guard([&] { ShowTypedNumber(); });
        return true;
    default:
        // The print key is set per viewer, so it cannot be a case label; the keys above take
        // precedence over it.
        if (key != m_description.printKey) return false;
        if (m_controls.m_print && m_controls.m_print->isEnabled()) m_controls.m_print->click();
        return true;
    }
}

bool DocumentViewer::eventFilter(QObject *watched, QEvent *event) {
    // Returning true keeps a taken key from the box; other keys go on to it as typing.
    if (watched == m_controls.m_number && event->type() == QEvent::KeyPress)
        return ViewerKeys(static_cast<QKeyEvent *>(event)->key());
    return false;
}

}  // namespace frame
