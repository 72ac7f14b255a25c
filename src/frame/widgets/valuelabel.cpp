#include "frame/widgets/valuelabel.h"

#include <QEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QToolTip>
#include <algorithm>

namespace frame {

namespace {

// What a label of a stored text asks the screen for: room for a few characters at least, and
// for a line of ordinary length at most; the layout gives it what is left beyond that.
constexpr int LeastCharacters = 8;
constexpr int LikedCharacters = 40;
// The lines a wrapping label of a stored text grows to, at most.
constexpr int MostLines = 4;

const QChar Ellipsis(0x2026);

QString onOneLine(QString text) {
    for (const QChar breakChar : {QChar(u'\n'), QChar(u'\r'), QChar(QChar::LineSeparator), QChar(QChar::ParagraphSeparator)})
        text.replace(breakChar, u' ');
    return text;
}

// The text broken into the lines `width` holds: at word boundaries where a word fits, anywhere
// in a word longer than the line, and at the text's own line breaks.
QStringList wrapped(QString text, const QFont &font, int width) {
    text.replace(u'\n', QChar(QChar::LineSeparator));
    text.remove(u'\r');
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(width, 1));
        lines << text.mid(line.textStart(), line.textLength()).remove(QChar(QChar::LineSeparator)).trimmed();
    }
    layout.endLayout();
    return lines;
}

}  // namespace

ValueLabel::ValueLabel(const QString &text, QWidget *parent) : QLabel(text, parent) {}

void ValueLabel::holdToRoom() {
    m_held = true;
    // A stored text is shown as it is stored, never read as markup.
    setTextFormat(Qt::PlainText);
    updateGeometry();
    update();
}

// Where the text is drawn, as QLabel places it: inside the frame and margin, and the indent on
// the side the text is aligned to.
QRect ValueLabel::textRect() const {
    QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    int in = indent();
    if (in < 0 && frameWidth()) in = fontMetrics().horizontalAdvance(u'x') / 2 - margin();
    if (in > 0) {
        const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
        if (align & Qt::AlignLeft) r.setLeft(r.left() + in);
        if (align & Qt::AlignRight) r.setRight(r.right() - in);
        if (align & Qt::AlignTop) r.setTop(r.top() + in);
        if (align & Qt::AlignBottom) r.setBottom(r.bottom() - in);
    }
    return r;
}

// The label's size for a text of that width and that many lines.
QSize ValueLabel::room(int textWidth, int lines) const {
    const QFontMetrics fm = fontMetrics();
    const QSize text(textWidth, fm.height() + (std::max(lines, 1) - 1) * fm.lineSpacing());
    const QRect around = rect();
    const QRect inside = textRect();
    // What the frame, margin and indent take, worked out from the label as it stands.
    const QSize extra(around.width() - inside.width(), around.height() - inside.height());
    return text + extra;
}

ValueLabel::Drawn ValueLabel::drawn() const {
    if (!m_held || text().isEmpty()) return {text(), false};
    const QRect r = textRect();
    const QFontMetrics fm = fontMetrics();
    if (!wordWrap()) {
        const QString line = onOneLine(text());
        const QString shown = fm.elidedText(line, Qt::ElideRight, r.width());
        return {shown, shown != line};
    }
    const int fitting = std::clamp(1 + (r.height() - fm.height()) / std::max(fm.lineSpacing(), 1), 1, MostLines);
    QStringList lines = wrapped(text(), font(), r.width());
    if (lines.size() <= fitting) return {lines.join(u'\n'), false};
    const QString rest = QStringList(lines.mid(fitting - 1)).join(u' ');
    lines = lines.mid(0, fitting - 1);
    lines << fm.elidedText(rest + Ellipsis, Qt::ElideRight, r.width());
    return {lines.join(u'\n'), true};
}

QString ValueLabel::shownText() const { return drawn().text; }

bool ValueLabel::cutShort() const { return drawn().cut; }

QSize ValueLabel::sizeHint() const {
    if (!m_held || text().isEmpty()) return QLabel::sizeHint();
    const QFontMetrics fm = fontMetrics();
    const int width = std::min(fm.horizontalAdvance(onOneLine(text())), LikedCharacters * fm.averageCharWidth());
    if (!wordWrap()) return room(width, 1).expandedTo(minimumSize());
    const int outer = room(width, 1).width();
    return QSize(outer, heightForWidth(outer)).expandedTo(minimumSize());
}

QSize ValueLabel::minimumSizeHint() const {
    if (!m_held || text().isEmpty()) return QLabel::minimumSizeHint();
    const QFontMetrics fm = fontMetrics();
    return room(std::min(fm.horizontalAdvance(onOneLine(text())), LeastCharacters * fm.averageCharWidth()), 1);
}

int ValueLabel::heightForWidth(int width) const {
    if (!m_held || !wordWrap() || text().isEmpty()) return QLabel::heightForWidth(width);
    const int textWidth = width - (room(0, 1).width());
    const int lines = std::min(int(wrapped(text(), font(), textWidth).size()), MostLines);
    return room(0, lines).height();
}

void ValueLabel::paintEvent(QPaintEvent *event) {
    // QLabel draws a whole line as it would; what the label cuts, wraps or puts on one line, it draws itself.
    const Drawn shown = drawn();
    if (!m_held || shown.text == text()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    style()->drawItemText(&painter, textRect(), int(align), palette(), isEnabled(), shown.text, foregroundRole());
}

bool ValueLabel::event(QEvent *event) {
    // The whole text at hand where the label shows less of it, unless the screen gave a tip of its own.
    if (m_held && event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        if (cutShort()) QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), text(), this, textRect());
        else QToolTip::hideText();
        return true;
    }
    return QLabel::event(event);
}

}  // namespace frame
