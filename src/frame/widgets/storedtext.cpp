#include "frame/widgets/storedtext.h"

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

// Holds a document to a number of characters. Whatever changed it (a key, a paste, a drop, the
// accessibility interface, the program), the characters beyond the width are taken off the end
// of what was just put in, in the same undo step, so that Undo takes back both at once. What was
// put in is found by comparing the text with the text before: the document's own report of a
// change covers the whole text for a paste.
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
        int excess = int(text.size()) - m_width;
        if (excess <= 0) {
            m_before = text;
            return;
        }
        // What was put in: the text between what it kept of the start and of the end.
        const qsizetype shorter = std::min(text.size(), m_before.size());
        qsizetype kept = 0;
        while (kept < shorter && text.at(kept) == m_before.at(kept)) ++kept;
        qsizetype keptAtEnd = 0;
        while (keptAtEnd < shorter - kept && text.at(text.size() - 1 - keptAtEnd) == m_before.at(m_before.size() - 1 - keptAtEnd)) ++keptAtEnd;
        const int end = int(text.size() - keptAtEnd);
        const int start = std::max(end - excess, int(kept));

        m_cutting = true;
        QTextCursor cursor(m_document);
        if (m_document->isUndoAvailable()) cursor.joinPreviousEditBlock();
        else cursor.beginEditBlock();
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        excess -= end - start;
        // A text too long already (set before the box was bound) loses its end.
        if (excess > 0) {
            cursor.movePosition(QTextCursor::End);
            cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, excess);
            cursor.removeSelectedText();
        }
        cursor.endEditBlock();
        m_cutting = false;
        m_before = m_document->toPlainText();
    }

    QPointer<QTextDocument> m_document;
    int m_width;
    QString m_before;  // the text as it stood after the last change
    bool m_cutting = false;
};

void guardDocument(QWidget *box, QTextDocument *document, int width) {
    if (width > 0) new TextWidthGuard(document, width, box);
}

}  // namespace

void limitToWidth(QWidget *box, int width) {
    if (auto *line = qobject_cast<QLineEdit *>(box)) {
        // A box whose screen holds it shorter still (an identity number of 15 in a column of
        // 20) keeps its own limit.
        if (width > 0) line->setMaxLength(std::min(line->maxLength(), width));
    } else if (auto *combo = qobject_cast<QComboBox *>(box)) {
        if (QLineEdit *line = combo->lineEdit()) limitToWidth(line, width);
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(box)) {
        guardDocument(box, plain->document(), width);
    } else if (auto *rich = qobject_cast<QTextEdit *>(box)) {
        guardDocument(box, rich->document(), width);
    }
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
