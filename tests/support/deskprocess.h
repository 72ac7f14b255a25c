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
#include <QProcess>
#include <QStringList>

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

}  // namespace desktest
