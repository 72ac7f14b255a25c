/*
 * Watches the key events and user edits of the served boxes and keeps one shared suggestion list
 * in step with the word before the caret. A key press may run a save or take a phrase; a key
 * release or an edit refills the list through refresh(). m_active is the box that a double-click
 * writes to, while m_listedFor and m_listed remember what the list was filled for, so that one
 * keystroke does not query twice.
 */
#include "laboratory/screens/phrasecompletion.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

#include "frame/widgets/guard.h"
#include "frame/widgets/useredits.h"

namespace laboratory {

PhraseCompletion::PhraseCompletion(QListWidget *suggestions, QObject *parent) : QObject(parent), m_list(suggestions) {
    m_list->hide();
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        // The caret may have moved since the list was filled, so the length is measured again
        // before a word is replaced.
        if (!m_active || fragment(m_active).size() < FragmentToTake) return;
        take(item->text(), false);
        m_active->setFocus();
        hideList();
    });
}

void PhraseCompletion::serve(QLineEdit *box, std::function<void()> save) {
    m_boxes.append({box, std::move(save)});
    box->installEventFilter(this);
    if (!m_active) m_active = box;
    // The box the user last changed, by whatever way (keys, paste, the accessibility interface),
    // is the one the suggestions serve, and they follow its word.
    frame::onUserEdit(box, this, [this, box] {
        m_active = box;
        refresh();
    });
}

QString PhraseCompletion::fragment(const QLineEdit *box) {
    const QString before = box->text().left(box->cursorPosition());
    int start = before.size();
    while (start > 0 && !before.at(start - 1).isSpace()) --start;
    return before.mid(start);
}

// Forgetting the listed box and word matters as much as hiding: otherwise refresh() would take the
// same word, typed again, as already listed and leave the list hidden.
void PhraseCompletion::hideList() {
    m_list->clear();
    m_list->hide();
    m_listedFor = nullptr;
    m_listed.clear();
}

void PhraseCompletion::refresh() {
    const QString typed = m_active ? fragment(m_active) : QString();
    if (typed.isEmpty()) {
        hideList();
        return;
    }
    // A key released after the change it made: the list is that word's already.
    if (m_active == m_listedFor && typed == m_listed) return;
    QStringList phrases;
    frame::guard([&] { phrases = m_store.phrases(typed); });
    m_list->clear();
    m_list->addItems(phrases);
    // A word without matches hides the list but is still remembered, so the next key release does
    // not query for it again.
    m_list->setVisible(!phrases.isEmpty());
    m_listedFor = m_active;
    m_listed = typed;
}

// Replaces only the typed word and puts the caret after the insertion. With "no pus cel", caret at
// 10 and the phrase "cells" plus a blank, the first 7 characters stay, 6 are inserted and the
// caret lands at 13.
void PhraseCompletion::take(const QString &phrase, bool blankAfter) {
    const QString typed = fragment(m_active);
    const int caret = m_active->cursorPosition();
    const QString inserted = phrase + (blankAfter ? QStringLiteral(" ") : QString());
    const QString text = m_active->text();
    frame::setBoxText(m_active, text.left(caret - typed.size()) + inserted + text.mid(caret));
    m_active->setCursorPosition(caret - typed.size() + inserted.size());
}

bool PhraseCompletion::eventFilter(QObject *watched, QEvent *event) {
    auto *box = qobject_cast<QLineEdit *>(watched);
    if (!box || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)) return QObject::eventFilter(watched, event);
    m_active = box;
    auto *key = static_cast<QKeyEvent *>(event);
    if (event->type() == QEvent::KeyPress) {
        if (key->key() == Qt::Key_S && key->modifiers().testFlag(Qt::ControlModifier)) {
            for (const auto &[served, save] : m_boxes)
                if (served == box) save();
            // Returning true keeps the key from the box itself; the same holds for Right below,
            // which would otherwise also move the caret.
            return true;
        }
        if (key->key() == Qt::Key_Right && fragment(box).size() >= FragmentToTake && m_list->count() > 0) {
            take(m_list->item(0)->text(), true);
            hideList();
            return true;
        }
        return false;
    }
    // On release the box already holds the key's effect, including caret moves that edit nothing
    // but change the word before the caret.
    refresh();
    return false;
}

}  // namespace laboratory
