#pragma once
// "Now" for the whole program, read from one place so that tests can fix the date
// and step time forward to drive the screens' timers.
#include <QDateTime>
#include <QObject>

namespace ui {

class Clock {
public:
    static QDateTime now();
    static QDate today() { return now().date(); }
    // Tests: freeze "now" at a moment; an invalid moment returns to the real clock.
    static void fix(const QDateTime &moment);
    static void advance(qint64 milliseconds);
    static bool isFixed();
};

}  // namespace ui
