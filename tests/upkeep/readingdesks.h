#pragma once
// Desks reading reports back to back, for the tests that run desks as processes of their own, as
// on other workstations: each read is a transaction of its own that lasts ReportMs on the server
// (a long register on a busy server) unless the desk is given another length, and the second desk
// reads half a read behind the first, so that one of them is always inside a read. A desk keeps
// its pace: a read that had to wait to begin ends when it would have, so that waiting never brings
// the two desks' reads together.
//
//   in the desk's process: return readingdesks::readUntilTold(k * readingdesks::StaggerMs, connection);
#include <QElapsedTimer>
#include <QTextStream>
#include <QThread>

#include "platform/db/transaction.h"
#include "support/deskprocess.h"

namespace readingdesks {

inline constexpr int ReportMs = 1200;
inline constexpr int StaggerMs = ReportMs / 2;

// The desk: says "ready", starts on a line from the test, waits startAfterMs, says "reading" once
// its first read is under way, reads until told to stop and reports "reads N failed F waited W"
// (W in ms: the longest a read waited to begin).
inline int readUntilTold(int startAfterMs, db::Connection &c, int reportMs = ReportMs) {
    QTextStream out(stdout);
    int reads = 0, failed = 0;
    qint64 waited = 0;
    {
        const desktest::UntilTold told;
        QElapsedTimer clock;
        clock.start();
        QThread::msleep(startAfterMs);
        qint64 endAt = startAfterMs + reportMs;
        do {
            const qint64 asked = clock.elapsed();
            try {
                db::Transaction read(c);
                waited = std::max(waited, clock.elapsed() - asked);
                if (reads == 0) out << "reading" << Qt::endl;
                c.scalar(QStringLiteral("select pg_sleep(?)"), {std::max<qint64>(0, endAt - clock.elapsed()) / 1000.0});
                read.commit();
            } catch (const db::Error &e) {
                ++failed;
                qWarning("read %d failed: %s", reads + 1, e.what());
            }
            ++reads;
            while (endAt <= clock.elapsed()) endAt += reportMs;
        } while (!told.stopped());
    }
    out << "reads " << reads << " failed " << failed << " waited " << waited << Qt::endl;
    return 0;
}

}  // namespace readingdesks
