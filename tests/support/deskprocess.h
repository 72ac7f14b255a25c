#pragma once
// A second or third desk as its own process, as on another workstation: the test program starts
// itself again with "--desk" and the desk's own arguments followed by the database's settings.
// The desk opens its connection, says "ready", waits for a line from the test, does its work and
// reports on its last line.
//
//   if (arguments.at(1) == "--desk") return runDesk(arguments.mid(2));     // in main()
//   process.start(QCoreApplication::applicationFilePath(),
//                 QStringList{"--desk", "deposit"} + desktest::settingsArguments(settings));
//   QCOMPARE(desktest::readLine(process), "ready");
#include <QCoreApplication>
#include <QProcess>
#include <QStringList>
#include <QTextStream>
#include <atomic>
#include <thread>

#include "platform/db/connection.h"

namespace desktest {

// The connection settings travel as arguments, in this order.
inline QStringList settingsArguments(const db::ConnectionSettings &s) {
    return {db::backendName(s.backend), s.sqliteFile, s.host, QString::number(s.port), s.database, s.user};
}

inline db::ConnectionSettings settingsFromArguments(const QStringList &a) {
    db::ConnectionSettings s;
    s.backend = a.at(0) == db::backendName(db::Backend::Postgres) ? db::Backend::Postgres : db::Backend::Sqlite;
    s.sqliteFile = a.at(1);
    s.host = a.at(2);
    s.port = a.at(3).toInt();
    s.database = a.at(4);
    s.user = a.at(5);
    return s;
}

// The desk's next line, trimmed; empty when it said nothing for a minute.
inline QString readLine(QProcess &p) {
    while (!p.canReadLine())
        if (!p.waitForReadyRead(60000)) return {};
    return QString::fromUtf8(p.readLine()).trimmed();
}

// The deadlocks the server has counted in the test's database (none on SQLite).
inline qint64 deadlocksCounted(db::Connection &c = db::mainConnection()) {
    if (c.backend() != db::Backend::Postgres) return 0;
    c.scalar(QStringLiteral("select pg_stat_clear_snapshot()"));
    return c.scalar(QStringLiteral("select deadlocks from pg_stat_database where datname = current_database()")).toLongLong();
}

// This test program started again as a desk with its own arguments and the database's settings;
// what it writes to its error channel goes to the test's.
inline void startDesk(QProcess &p, const QStringList &arguments, const db::ConnectionSettings &settings) {
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(), QStringList{"--desk"} + arguments + settingsArguments(settings));
}

// A line from the test to a desk ("go", "stop"): false when it could not be written.
inline bool tell(QProcess &p, const char *line = "go\n") {
    p.write(line);
    return p.waitForBytesWritten(10000);
}

// A desk's side of work done again and again until the test says so: it says "ready", starts on
// the test's first line, and is told to stop by the next.
//
//   desktest::UntilTold told;
//   do { ... } while (!told.stopped());
class UntilTold {
public:
    UntilTold() {
        QTextStream(stdout) << "ready" << Qt::endl;
        QTextStream(stdin).readLine();
        m_listener = std::thread([this] {
            QTextStream(stdin).readLine();
            m_stop = true;
        });
    }
    ~UntilTold() { m_listener.join(); }
    UntilTold(const UntilTold &) = delete;
    UntilTold &operator=(const UntilTold &) = delete;
    bool stopped() const { return m_stop; }

private:
    std::atomic<bool> m_stop = false;
    std::thread m_listener;
};

}  // namespace desktest
