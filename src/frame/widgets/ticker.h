#pragma once
// A repeating timer that keeps the clock service's time. On the real clock it is a QTimer;
// while a test has fixed the clock it waits for the clock to be stepped, so that every timer
// of the program (the login's clock, the expiry alert, the screens to come) fires exactly
// when the test says, never on the test machine's own time.
//
//   Timer1 = new frame::Ticker(QStringLiteral("Timer1"), 1000, this);
//   connect(Timer1, &frame::Ticker::timeout, this, &frmLogin2::Timer1_Timer);
//   Timer1->start();
//
//   ui::Clock::advance(1000);   // in a test: Timer1_Timer runs once
#include <QDateTime>
#include <QObject>
#include <QTimer>

namespace frame {

class Ticker : public QObject {
    Q_OBJECT
public:
    Ticker(const QString &objectName, int intervalMs, QObject *parent);
    ~Ticker() override;

    int interval() const { return m_interval; }
    void setInterval(int milliseconds);
    bool isActive() const { return m_active; }
    // (Re)starts a full interval from now.
    void start();
    void stop();

Q_SIGNALS:
    void timeout();

private:
    friend struct TickerDriver;
    void fire();

    int m_interval;
    bool m_active = false;
    QDateTime m_due;  // the next tick on a fixed clock
    QTimer m_timer;   // the ticks on the real clock
};

}  // namespace frame
