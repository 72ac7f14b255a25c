#pragma once
// Phrase completion for the result and remarks boxes: the dictionary's phrases that start with
// the word being typed (by whatever way: keys, paste, the accessibility interface) are listed
// from its first character; from its third, Right arrow takes
// the first one (and a blank), a double-click the chosen one. The word is the text between
// the last blank before the caret and the caret, so only that word is replaced, and keys that
// type nothing (Shift) never count. Ctrl+S in a box runs that box's save.
//
//   m_completion = new PhraseCompletion(lstPhrases, this);
//   m_completion->serve(txtResult, [this] { saveResult(); });
//   m_completion->serve(txtRemarks, [this] { saveRemarks(); });
#include <QObject>
#include <QString>
#include <functional>

#include "laboratory/resultentrystore.h"

class QLineEdit;
class QListWidget;

namespace laboratory {

class PhraseCompletion : public QObject {
    Q_OBJECT
public:
    PhraseCompletion(QListWidget *suggestions, QObject *parent);

    void serve(QLineEdit *box, std::function<void()> save);
    // The word being typed in the box: the text from the last blank before the caret to it.
    static QString fragment(const QLineEdit *box);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();
    void take(const QString &phrase, bool blankAfter);
    void hideList();

    QListWidget *m_list;
    QLineEdit *m_active = nullptr;
    // The box and word the list was last filled for; none while it is hidden.
    const QLineEdit *m_listedFor = nullptr;
    QString m_listed;
    QList<QPair<QLineEdit *, std::function<void()>>> m_boxes;
    ResultEntryStore m_store;
};

// Fragments shorter than this list suggestions but take none.
inline constexpr int FragmentToTake = 3;

}  // namespace laboratory
