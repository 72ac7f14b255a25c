// What must have the database to itself, begun while something long runs, beside two desks that
// save every 100 ms (a sale, a purchase on credit, a payment to a supplier in turn), each its own
// process: the year-end clearing (the period's documents and journal, the stock kept) and a server
// install's login whose update makes the views again. Something long: a desk's transaction under
// way for --hold seconds (a repair tool's run; default 25), or a read outside any transaction
// for --read seconds (the backup's, a report's; default 20) of every table and view. Printed per
// case: how the upkeep ended and after how long, and the desks' saves, failures and longest save.
// Target: no save waits behind a waiting upkeep for more than a moment (well under a second),
// none fails, and the upkeep runs once what it waited for ends.
//
//   scripts/bench bench_alonewait [--hold 25] [--read 20]
//
// PostgreSQL only: on the embedded file a transaction under way keeps every other writer out, the
// desks too, whatever the upkeep does, and a read keeps none out.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <atomic>
#include <cstdio>
#include <memory>
#include <thread>

#include "frame/core/modules.h"
#include "platform/db/schema.h"
#include "support/allschemas.h"
#include "support/deskprocess.h"
#include "support/testdb.h"
#include "upkeep/databaseupdate.h"
#include "upkeep/deskatwork.h"
#include "upkeep/inforows.h"

using namespace deskatwork;

namespace {

db::Connection &conn() { return db::mainConnection(); }

constexpr int DeskPauseMs = 100;

// A desk saving until told to stop; reports "saves N failed F longest L" (L in ms).
int savingUntilStopped(qint64 pid, db::Connection &c) {
    QTextStream out(stdout);
    int saves = 0, failed = 0;
    double longest = 0;
    const std::function<std::optional<QString>()> kinds[] = {[&] { return sell(pid, c); }, [&] { return buy(c); }, [&] { return pay(c); }};
    {
        const desktest::UntilTold told;
        for (int k = 0; !told.stopped(); k = (k + 1) % 3) {
            QElapsedTimer t;
            t.start();
            try {
                if (kinds[k]()) ++failed;
            } catch (const db::Error &e) {
                ++failed;
                qWarning("save failed: %s", qPrintable(e.message()));
            }
            longest = std::max(longest, t.nsecsElapsed() / 1e6);
            ++saves;
            QThread::msleep(DeskPauseMs);
        }
    }
    out << "saves " << saves << " failed " << failed << " longest " << qRound(longest) << Qt::endl;
    return 0;
}

// The upkeep once; reports "done S" or "failed S: message" (S in seconds).
int upkeepOnce(const QString &kind, db::Connection &c) {
    QTextStream out(stdout);
    out << "ready" << Qt::endl;
    QTextStream(stdin).readLine();
    QElapsedTimer t;
    t.start();
    try {
        if (kind == QLatin1String("login")) upkeep::mnuDataupdate_Click(c, {.serverInstall = true});
        else upkeep::DataClearing(c).run(PeriodCleared, 1);
        out << "done " << QString::number(t.elapsed() / 1000.0, 'f', 1) << Qt::endl;
    } catch (const db::Error &e) {
        out << "failed " << QString::number(t.elapsed() / 1000.0, 'f', 1) << ": " << e.message() << Qt::endl;
    }
    return 0;
}

int runDesk(const QStringList &arguments) {
    testsupport::registerAllSchemas();
    db::Connection &c = conn();
    c.open(desktest::settingsFromArguments(arguments.mid(2)));
    if (arguments.at(0) == QLatin1String("saves")) return savingUntilStopped(arguments.at(1).toLongLong(), c);
    return upkeepOnce(arguments.at(0), c);
}

std::unique_ptr<QProcess> startDesk(const QStringList &arguments, const db::ConnectionSettings &settings) {
    auto p = std::make_unique<QProcess>();
    desktest::startDesk(*p, arguments, settings);
    if (desktest::readLine(*p) != QLatin1String("ready")) qFatal("a desk did not start");
    return p;
}

// One case: the desks at work, then what runs, then the upkeep begun a second later.
void runCase(const QString &upkeep, const QString &running, int seconds) {
    testsupport::registerAllSchemas();
    const db::ConnectionSettings settings = testdb::fresh(db::Backend::Postgres);
    const qint64 pid = stockSupplierAndPatient();
    upkeep::mnuDataupdate_Click(conn(), {.serverInstall = true});
    if (upkeep == QLatin1String("login"))
        conn().execute("update Info set Valu = 'older' where SNO = ?", {upkeep::inforow::ViewFingerprint});

    std::unique_ptr<QProcess> desks[] = {startDesk({"saves", QString::number(pid)}, settings), startDesk({"saves", QString::number(pid)}, settings)};
    for (auto &d : desks) desktest::tell(*d);
    QThread::sleep(2);

    db::Connection holder(QStringLiteral("Holder"));
    testdb::open(holder);
    QElapsedTimer held;
    held.start();
    if (running == QLatin1String("transaction")) {
        holder.begin();
        holder.scalar("select count(*) from Stock");
    } else {
        holder.executeDirect(QStringLiteral("BEGIN"));
        const db::Schema &schema = frame::Modules::instance().schema();
        for (const db::TableDef &t : schema.tables()) holder.scalar(QStringLiteral("select count(*) from %1").arg(t.name));
        for (const db::ViewDef &v : schema.views()) holder.scalar(QStringLiteral("select count(*) from %1").arg(v.name));
    }
    QThread::sleep(1);
    std::unique_ptr<QProcess> other = startDesk({upkeep, "0"}, settings);
    desktest::tell(*other);
    QThread::msleep(qMax<qint64>(0, seconds * 1000 - held.elapsed()));
    if (running == QLatin1String("transaction")) holder.commit();
    else holder.executeDirect(QStringLiteral("COMMIT"));
    while (!other->canReadLine()) other->waitForReadyRead(1000);
    const QString outcome = QString::fromUtf8(other->readLine()).trimmed();
    QThread::sleep(2);
    for (auto &d : desks) desktest::tell(*d, "stop\n");
    std::printf("%-8s under a %-11s of %2d s: %s\n", qPrintable(upkeep), qPrintable(running), seconds, qPrintable(outcome));
    for (auto &d : desks) std::printf("    desk: %s\n", qPrintable(desktest::readLine(*d)));
    std::fflush(stdout);
    for (auto &d : desks) d->waitForFinished(30000);
    other->waitForFinished(30000);
}

}  // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() > 1 && arguments.at(1) == QLatin1String("--desk")) return runDesk(arguments.mid(2));
    if (!testdb::available(db::Backend::Postgres)) {
        std::printf("No PostgreSQL server named: nothing to measure.\n");
        return 0;
    }
    int hold = 25, read = 20;
    for (int i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("--hold")) hold = arguments.at(i + 1).toInt();
        if (arguments.at(i) == QLatin1String("--read")) read = arguments.at(i + 1).toInt();
    }
    for (const char *upkeep : {"clearing", "login"}) {
        runCase(QLatin1String(upkeep), QStringLiteral("transaction"), hold);
        runCase(QLatin1String(upkeep), QStringLiteral("read"), read);
    }
    return 0;
}
