// The Ticker keeps the clock service's time: with the clock fixed, only a step of the clock
// fires it, tick by tick in time order; on the real clock it runs as a timer.
#include <QTest>

#include "frame/widgets/ticker.h"
#include "platform/ui/clock.h"

class TestTicker : public QObject {
    Q_OBJECT

    QStringList m_ticks;

    frame::Ticker *ticker(const QString &name, int interval, QObject *owner) {
        auto *t = new frame::Ticker(name, interval, owner);
        connect(t, &frame::Ticker::timeout, this, [this, name] { m_ticks << name; });
        return t;
    }

private slots:
    void init() {
        m_ticks.clear();
        ui::Clock::fix(QDateTime(QDate(2025, 3, 10), QTime(9, 30)));
    }
    void cleanup() { ui::Clock::fix({}); }

    void firesOnlyWhenTheClockIsStepped() {
        QObject owner;
        frame::Ticker *t = ticker("T", 20, &owner);
        t->start();
        QVERIFY(t->isActive());
        QTest::qWait(100);  // the machine's time passes; the fixed clock's does not
        QCOMPARE(m_ticks.size(), 0);
        ui::Clock::advance(19);
        QCOMPARE(m_ticks.size(), 0);
        ui::Clock::advance(1);
        QCOMPARE(m_ticks.size(), 1);
        ui::Clock::advance(45);  // due at 40 and 60
        QCOMPARE(m_ticks.size(), 3);
        t->stop();
        ui::Clock::advance(1000);
        QCOMPARE(m_ticks.size(), 3);
        QVERIFY(!t->isActive());
    }

    // A long step fires every ticker as often as its interval passed, in time order.
    void longStepKeepsTheOrderOfTheTicks() {
        QObject owner;
        ticker("a", 300, &owner)->start();
        ticker("b", 500, &owner)->start();
        ui::Clock::advance(1000);
        QCOMPARE(m_ticks, (QStringList{"a", "b", "a", "a", "b"}));
    }

    // The expiry alert's way: a handler that stops its ticker makes it fire once.
    void handlerThatStopsMakesOneTick() {
        QObject owner;
        auto *t = new frame::Ticker(QStringLiteral("Timer2"), 2000, &owner);
        connect(t, &frame::Ticker::timeout, this, [&] {
            m_ticks << QStringLiteral("tick");
            t->stop();
        });
        t->start();
        ui::Clock::advance(10000);
        QCOMPARE(m_ticks.size(), 1);
        QVERIFY(!t->isActive());
    }

    void startAgainWaitsAFullInterval() {
        QObject owner;
        frame::Ticker *t = ticker("T", 1000, &owner);
        t->start();
        ui::Clock::advance(600);
        t->start();
        ui::Clock::advance(600);
        QCOMPARE(m_ticks.size(), 0);
        ui::Clock::advance(400);
        QCOMPARE(m_ticks.size(), 1);
    }

    void deletedTickerIsNotStepped() {
        auto *owner = new QObject;
        ticker("gone", 100, owner)->start();
        delete owner;
        ui::Clock::advance(1000);
        QCOMPARE(m_ticks.size(), 0);
    }

    void realClockRunsItAsATimer() {
        ui::Clock::fix({});
        QObject owner;
        frame::Ticker *t = ticker("T", 10, &owner);
        t->start();
        QTRY_VERIFY(m_ticks.size() >= 2);
        t->stop();
    }
};

QTEST_MAIN(TestTicker)
#include "tst_ticker.moc"
