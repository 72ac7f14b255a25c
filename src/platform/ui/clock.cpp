/*
 * Answers the time from one shared moment while that is valid, else from the system clock.
 */
#include "platform/ui/clock.h"

namespace ui {

static QDateTime g_fixed;

static std::function<void()> &advanced() {
    static std::function<void()> handler;
    return handler;
}

QDateTime Clock::now() { return g_fixed.isValid() ? g_fixed : QDateTime::currentDateTime(); }
void Clock::fix(const QDateTime &moment) { g_fixed = moment; }
void Clock::advance(qint64 milliseconds) {
    if (!g_fixed.isValid()) return;
    // Moved before the handler runs, so that the handler already reads the new time from now().
    g_fixed = g_fixed.addMSecs(milliseconds);
    if (advanced()) advanced()();
}
bool Clock::isFixed() { return g_fixed.isValid(); }
void Clock::setAdvanced(std::function<void()> handler) { advanced() = std::move(handler); }

}  // namespace ui
