#include "platform/ui/clock.h"

namespace ui {

static QDateTime g_fixed;

QDateTime Clock::now() { return g_fixed.isValid() ? g_fixed : QDateTime::currentDateTime(); }
void Clock::fix(const QDateTime &moment) { g_fixed = moment; }
void Clock::advance(qint64 milliseconds) {
    if (g_fixed.isValid()) g_fixed = g_fixed.addMSecs(milliseconds);
}
bool Clock::isFixed() { return g_fixed.isValid(); }

}  // namespace ui
