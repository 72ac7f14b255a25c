#include "frame/widgets/ticker.h"

#include <QPointer>

#include "platform/ui/clock.h"

namespace frame {

// Every ticker alive, and the clock's advance stepping those that came due.
struct TickerDriver {
    static QList<Ticker *> &all() {
        static QList<Ticker *> list;
        return list;
    }

    static void install() {
        static const bool installed = [] {
            ui::Clock::setAdvanced(&TickerDriver::step);
            return true;
        }();
        Q_UNUSED(installed);
    }

    // Each ticker due fires once per interval passed, in the order of their due times, so
    // that a long step behaves as the same time passing in small ones.
    static void step() {
        const QDateTime now = ui::Clock::now();
        for (;;) {
            Ticker *next = nullptr;
            for (Ticker *t : all())
                if (t->m_active && t->m_due.isValid() && t->m_due <= now && (!next || t->m_due < next->m_due)) next = t;
            if (!next) return;
            next->m_due = next->m_interval > 0 ? next->m_due.addMSecs(next->m_interval) : QDateTime();
            QPointer<Ticker> alive(next);
            Q_EMIT next->timeout();
            if (alive && alive->m_interval <= 0) alive->m_active = false;
        }
    }
};

Ticker::Ticker(const QString &objectName, int intervalMs, QObject *parent) : QObject(parent), m_interval(intervalMs) {
    setObjectName(objectName);
    TickerDriver::install();
    TickerDriver::all().append(this);
    connect(&m_timer, &QTimer::timeout, this, &Ticker::fire);
}

Ticker::~Ticker() { TickerDriver::all().removeOne(this); }

void Ticker::setInterval(int milliseconds) {
    m_interval = milliseconds;
    if (m_active) start();
}

void Ticker::start() {
    m_active = true;
    if (ui::Clock::isFixed()) {
        m_timer.stop();
        m_due = ui::Clock::now().addMSecs(qMax(0, m_interval));
    } else {
        m_due = QDateTime();
        m_timer.start(m_interval);
    }
}

void Ticker::stop() {
    m_active = false;
    m_due = QDateTime();
    m_timer.stop();
}

void Ticker::fire() {
    // A test that fixed the clock after the start steps the ticks itself.
    if (ui::Clock::isFixed() || !m_active) return;
    Q_EMIT timeout();
}

}  // namespace frame
