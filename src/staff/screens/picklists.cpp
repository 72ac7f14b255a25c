/*
 * Gives the combo boxes of the staff screens their shared keyboard behaviour and contents. An
 * event filter swallows typed characters and steers Enter; the fill functions empty a list before
 * loading it, so that calling them again does not double the entries.
 */
#include "staff/screens/picklists.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QPointer>

#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "staff/holidaystore.h"

namespace staff {

namespace {

// Its parent is the list it watches, so it is deleted with it. QPointer turns null if the next
// control is destroyed first.
class TypingRefused : public QObject {
public:
    TypingRefused(QComboBox *list, QWidget *next, bool swallowEnter) : QObject(list), m_next(next), m_swallowEnter(swallowEnter) {}

    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if (frame::isEnterKey(key->key())) {
            if (m_next) m_next->setFocus();
            return m_swallowEnter || bool(m_next);
        }
        // Arrow keys carry no text, and Tab and the space bar only white space, so these still
        // reach the list.
        return !key->text().trimmed().isEmpty();
    }

private:
    QPointer<QWidget> m_next;
    bool m_swallowEnter;
};

}  // namespace

void refuseTyping(QComboBox *list, QWidget *enterMovesTo) { list->installEventFilter(new TypingRefused(list, enterMovesTo, false)); }

void refuseTypingAndEnter(QComboBox *list) { list->installEventFilter(new TypingRefused(list, nullptr, true)); }

void refill(QComboBox *list, const db::Statement &statement) {
    list->clear();
    frame::FillCombo(statement, list, true, false);
}

void refill(std::initializer_list<QComboBox *> lists, const db::Statement &statement) {
    // At least one list must be given, as the first is read unconditionally.
    QComboBox *first = *lists.begin();
    refill(first, statement);
    for (QComboBox *list : lists) {
        if (list == first) continue;
        list->clear();
        for (int k = 0; k < first->count(); ++k) list->addItem(first->itemText(k));
    }
}

void fillSessions(QComboBox *list, const QStringList &labels, const QDate &today) {
    list->clear();
    list->addItems(labels.isEmpty() ? QStringList{HolidayStore::defaultSession(today)} : labels);
}

QString entryName(const QString &entry) {
    // The cut starts at the separator and trimming removes it, so its length does not matter here.
    const qsizetype gap = entry.indexOf(frame::EntrySeparator);
    return gap < 0 ? QString() : entry.mid(gap).trimmed();
}

}  // namespace staff
