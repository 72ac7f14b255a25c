#include "frame/widgets/storedtext.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include "frame/widgets/boxkinds.h"

namespace frame {

namespace {

constexpr char StoreProperty[] = "frameStoredColumn";
// The width a box takes from its user, set on the box (a line box, a combo box's line, a box of
// several lines) by limitToWidth.
constexpr char WidthProperty[] = "frameTextWidth";

int widthOf(const QObject *box) { return box->property(WidthProperty).toInt(); }

// What was put into `before` to make `text`: the range of `text` between what it kept of the
// start and of the end of `before`.
struct PutIn {
    int start = 0;
    int end = 0;
};

PutIn putIn(const QString &before, const QString &text) {
    const qsizetype shorter = std::min(text.size(), before.size());
    qsizetype kept = 0;
    while (kept < shorter && text.at(kept) == before.at(kept)) ++kept;
    qsizetype keptAtEnd = 0;
    while (keptAtEnd < shorter - kept && text.at(text.size() - 1 - keptAtEnd) == before.at(before.size() - 1 - keptAtEnd)) ++keptAtEnd;
    return {int(kept), int(text.size() - keptAtEnd)};
}

// How much of what was put in goes beyond the width: taken off its end. What the box already
// held stays, however long it is (a text an older release stored whole); the user only adds no
// more than the width leaves.
int excessOf(const QString &text, const PutIn &in, int width) {
    return std::clamp(int(text.size()) - width, 0, in.end - in.start);
}

// Holds a line box to its width against its user: a key, a paste, a drop or the input method
// (textEdited, which the program's setText never gives) puts in no more than the width leaves,
// the rest taken off the end of what was put in as an edit of its own. What the program sets
// is shown whole, so a record loaded keeps its text; the accessibility interface, which sets
// the text as the program does, is held by HeldTextAccessible below.
class LineWidthGuard : public QObject {
public:
    LineWidthGuard(QLineEdit *box, int width) : QObject(box), m_box(box), m_width(width), m_before(box->text()) {
        connect(box, &QLineEdit::textEdited, this, &LineWidthGuard::holdToWidth);
        // The box's text, not the signal's: a change cut while it was told still reports the text
        // before the cut.
        connect(box, &QLineEdit::textChanged, this, [this] { m_before = m_box->text(); });
    }

private:
    void holdToWidth(const QString &text) {
        if (m_cutting) return;
        const PutIn in = putIn(m_before, text);
        const int excess = excessOf(text, in, m_width);
        if (excess == 0) return;
        m_cutting = true;
        m_box->setSelection(in.end - excess, excess);
        m_box->del();
        m_cutting = false;
    }

    QLineEdit *m_box;
    int m_width;
    QString m_before;  // the text as it stood after the last change
    bool m_cutting = false;
};

// Holds a document to its width against its user. Whatever the user changed it by (a key, a
// paste, a drop, the input method), the characters beyond the width are taken off the end of
// what was just put in, in the same undo step, so that Undo takes back both at once. The
// program's own settings (setPlainText, setText, clear) run with the undo stack off and are
// shown whole; the accessibility interface is held by HeldTextAccessible.
class TextWidthGuard : public QObject {
public:
    TextWidthGuard(QTextDocument *document, int width, QObject *owner)
        : QObject(owner), m_document(document), m_width(width), m_before(document->toPlainText()) {
        // Cut once the document has settled (its layout updated), when editing it again is safe.
        connect(document, &QTextDocument::contentsChanged, this, &TextWidthGuard::holdToWidth);
    }

private:
    void holdToWidth() {
        if (m_cutting || !m_document) return;
        const QString text = m_document->toPlainText();
        const PutIn in = putIn(m_before, text);
        const int excess = m_document->isUndoRedoEnabled() ? excessOf(text, in, m_width) : 0;
        if (excess == 0) {
            m_before = text;
            return;
        }
        m_cutting = true;
        QTextCursor cursor(m_document);
        if (m_document->isUndoAvailable()) cursor.joinPreviousEditBlock();
        else cursor.beginEditBlock();
        cursor.setPosition(in.end - excess);
        cursor.setPosition(in.end, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        cursor.endEditBlock();
        m_cutting = false;
        m_before = m_document->toPlainText();
    }

    QPointer<QTextDocument> m_document;
    int m_width;
    QString m_before;  // the text as it stood after the last change
    bool m_cutting = false;
};

// The text a held box holds now.
QString heldText(QObject *box) {
    if (auto *line = qobject_cast<QLineEdit *>(box)) return line->text();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(box)) return plain->toPlainText();
    if (auto *rich = qobject_cast<QTextEdit *>(box)) return rich->toPlainText();
    return {};
}

// What a held box's user puts in through the accessibility interface: the value set, an
// insertion, a replacement. Qt's own interface sets a box's text the way the program does, so
// the frame's stands in front of it for a held box and cuts what is put in to what the width
// leaves, as the guards above do for keys; everything else is Qt's interface's.
class HeldTextAccessible : public QAccessibleInterface, public QAccessibleEditableTextInterface {
public:
    explicit HeldTextAccessible(QAccessibleInterface *qts) : m_qts(qts), m_qtsId(QAccessible::uniqueId(qts)) {}
    ~HeldTextAccessible() override {
        // Qt's interface stays in the accessibility cache under its own id and goes with this
        // one (unless the cache, ending with the program, took it first).
        QAccessible::deleteAccessibleInterface(m_qtsId);
    }

    bool isValid() const override { return m_qts->isValid(); }
    QObject *object() const override { return m_qts->object(); }
    QWindow *window() const override { return m_qts->window(); }
    QList<std::pair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
        return m_qts->relations(match);
    }
    QAccessibleInterface *focusChild() const override { return m_qts->focusChild(); }
    QAccessibleInterface *childAt(int x, int y) const override { return m_qts->childAt(x, y); }
    QAccessibleInterface *parent() const override { return m_qts->parent(); }
    QAccessibleInterface *child(int index) const override { return m_qts->child(index); }
    int childCount() const override { return m_qts->childCount(); }
    int indexOfChild(const QAccessibleInterface *child) const override { return m_qts->indexOfChild(child); }
    QString text(QAccessible::Text t) const override { return m_qts->text(t); }
    QRect rect() const override { return m_qts->rect(); }
    QAccessible::Role role() const override { return m_qts->role(); }
    QAccessible::State state() const override { return m_qts->state(); }
    QColor foregroundColor() const override { return m_qts->foregroundColor(); }
    QColor backgroundColor() const override { return m_qts->backgroundColor(); }
    void virtual_hook(int id, void *data) override { m_qts->virtual_hook(id, data); }

    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::EditableTextInterface && m_qts->editableTextInterface())
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return m_qts->interface_cast(type);
    }

    void setText(QAccessible::Text t, const QString &text) override {
        m_qts->setText(t, t == QAccessible::Value ? heldToWidth(heldText(object()), text, widthOf(object())) : text);
    }
    void deleteText(int startOffset, int endOffset) override { m_qts->editableTextInterface()->deleteText(startOffset, endOffset); }
    void insertText(int offset, const QString &text) override {
        m_qts->editableTextInterface()->insertText(offset, fitting(text, 0));
    }
    void replaceText(int startOffset, int endOffset, const QString &text) override {
        m_qts->editableTextInterface()->replaceText(startOffset, endOffset, fitting(text, endOffset - startOffset));
    }

private:
    // What fits of a text put in place of `replaced` characters.
    QString fitting(const QString &text, int replaced) const {
        const int kept = int(heldText(object()).size()) - std::max(replaced, 0);
        return text.left(std::max(widthOf(object()) - kept, 0));
    }

    QAccessibleInterface *m_qts;
    QAccessible::Id m_qtsId;
};

void holdWidth(QObject *box, int width) {
    box->setProperty(WidthProperty, width);
    // Qt's interface for the box, made already when the box was named or shown, is kept behind
    // the frame's, which takes its place in the accessibility cache from now on.
    if (QAccessibleInterface *qts = QAccessible::queryAccessibleInterface(box))
        QAccessible::registerAccessibleInterface(new HeldTextAccessible(qts));
}

}  // namespace

void limitToWidth(QWidget *box, int width) {
    if (width <= 0) return;
    if (auto *line = qobject_cast<QLineEdit *>(box)) {
        if (widthOf(line) > 0) return;
        holdWidth(line, width);
        new LineWidthGuard(line, width);
    } else if (auto *combo = qobject_cast<QComboBox *>(box)) {
        if (QLineEdit *line = combo->lineEdit()) limitToWidth(line, width);
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(box)) {
        if (widthOf(plain) > 0) return;
        holdWidth(plain, width);
        new TextWidthGuard(plain->document(), width, box);
    } else if (auto *rich = qobject_cast<QTextEdit *>(box)) {
        if (widthOf(rich) > 0) return;
        holdWidth(rich, width);
        new TextWidthGuard(rich->document(), width, box);
    }
}

QString heldToWidth(const QString &before, const QString &text, int width) {
    if (width <= 0) return text;
    const PutIn in = putIn(before, text);
    const int excess = excessOf(text, in, width);
    return excess == 0 ? text : QString(text).remove(in.end - excess, excess);
}

void storeInto(const QList<StoredBox> &boxes) {
    for (const StoredBox &stored : boxes) {
        stored.box->setProperty(StoreProperty, stored.column.name());
        limitToWidth(stored.box, declaredTextWidth(stored.column));
        // A line box stores the one line it shows.
        if (auto *line = qobject_cast<QLineEdit *>(stored.box)) holdToOneLine(line);
        else if (auto *combo = qobject_cast<QComboBox *>(stored.box); combo && combo->lineEdit()) holdToOneLine(combo->lineEdit());
    }
}

void storesNoText(const QList<QWidget *> &boxes) {
    for (QWidget *box : boxes) box->setProperty(StoreProperty, QStringLiteral(""));
}

QVariant declaredStore(const QWidget *box) { return box->property(StoreProperty); }

}  // namespace frame
