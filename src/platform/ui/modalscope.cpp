#include "platform/ui/modalscope.h"

#include <QApplication>
#include <QCloseEvent>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <utility>

namespace ui {

namespace {

// The box (and what the box itself opens) closes as usual; any other window asked to close
// while a box is up is kept, and remembered.
class HeldCloses : public QObject {
public:
    QList<QPointer<QWidget>> held;

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::Close || !watched->isWidgetType()) return false;
        auto *window = static_cast<QWidget *>(watched);
        if (QWidget *box = QApplication::activeModalWidget(); box && (box == window || box->isAncestorOf(window))) return false;
        if (!held.contains(window)) held.append(window);
        event->ignore();
        return true;
    }
};

int g_depth = 0;
HeldCloses *g_held = nullptr;

}  // namespace

ModalScope::ModalScope() {
    if (g_depth++ > 0 || !QCoreApplication::instance()) return;
    g_held = new HeldCloses;
    QCoreApplication::instance()->installEventFilter(g_held);
}

ModalScope::~ModalScope() {
    if (--g_depth > 0 || !g_held) return;
    const QList<QPointer<QWidget>> held = std::exchange(g_held->held, {});
    delete g_held;
    g_held = nullptr;
    // Closed from the handler that asked, a screen that deletes itself on close goes once the
    // handler has returned to the event loop, not inside a box the handler opens next.
    for (const QPointer<QWidget> &window : held)
        if (window) window->close();
}

}  // namespace ui
