#pragma once
// "Now" for the whole program, read from one place so that tests can fix the date
// and step time forward to drive the screens' timers.
#include <QDateTime>
#include <QObject>
#include <functional>

namespace ui {

class Clock {
public:
    static QDateTime now();
    static QDate today() { return now().date(); }
    // Tests: freeze "now" at a moment; an invalid moment returns to the real clock.
    static void fix(const QDateTime &moment);
    // Moves a fixed clock on, then lets the timers that came due fire (see setAdvanced).
    static void advance(qint64 milliseconds);
    static bool isFixed();
    // What runs after each advance of a fixed clock: the timers' driver (frame::Ticker).
    static void setAdvanced(std::function<void()> handler);
};

}  // namespace ui
