#include "staff/screens/picklists.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QPointer>

#include "frame/widgets/fieldconventions.h"

namespace staff {

namespace {

class TypingRefused : public QObject {
public:
    TypingRefused(QComboBox *list, QWidget *next) : QObject(list), m_next(next) {}

    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if (frame::isEnterKey(key->key())) {
            if (m_next) m_next->setFocus();
            return bool(m_next);
        }
        return !key->text().trimmed().isEmpty();
    }

private:
    QPointer<QWidget> m_next;
};

}  // namespace

void refuseTyping(QComboBox *list, QWidget *enterMovesTo) { list->installEventFilter(new TypingRefused(list, enterMovesTo)); }

}  // namespace staff
