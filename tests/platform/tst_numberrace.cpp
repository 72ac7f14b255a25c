// Two desks, each its own process as on two workstations, saving rows back to back through
// saveWithNumberRetry into one table whose numbers are "highest plus one" under a unique
// index: every save goes through, no number is taken twice, and no save has to be retried
// (the numbering lock makes the second desk wait rather than collide).
//
// The test program starts itself twice more with "--desk" to be the two desks.
#include <QTest>

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include "platform/db/numbering.h"
#include "platform/db/schema.h"
#include "platform/db/transaction.h"
#include "support/deskprocess.h"
#include "support/testdb.h"

static constexpr int RowsPerDesk = 1000;

// One desk: says "ready" once connected, starts on a line from the test, then saves its rows
// and reports "failed F retried R".
static int runDesk(const QStringList &arguments) {
    const QString desk = arguments.at(0);
    db::Connection c(QStringLiteral("desk"));
    c.open(desktest::settingsFromArguments(arguments.mid(1)));
    QTextStream out(stdout);
    out << "ready" << Qt::endl;
    QTextStream(stdin).readLine();
    int failed = 0;
    int attempts = 0;
    for (int i = 0; i < RowsPerDesk; ++i) {
        // Halfway, wait for the other desk's first row: a desk that started late would otherwise
        // find the first one done and the race would never have been run.
        if (i == RowsPerDesk / 2) {
            QElapsedTimer waited;
            waited.start();
            while (c.scalar(QStringLiteral("select count(*) from Race where Desk <> ?"), {desk}).toInt() == 0 && waited.elapsed() < 60000)
                QThread::msleep(5);
        }
        try {
            db::saveWithNumberRetry(c, [&] {
                ++attempts;
                const qint64 no = db::nextNumber(c, QStringLiteral("Race"), QStringLiteral("No"));
                c.execute(QStringLiteral("insert into Race (No, Desk) values (?, ?)"), {no, desk});
            });
        } catch (const db::Error &e) {
            ++failed;
            qWarning("%s: save %d failed: %s", qPrintable(desk), i + 1, e.what());
        }
    }
    out << "failed " << failed << " retried " << attempts - RowsPerDesk << Qt::endl;
    return 0;
}

class TestNumberRace : public QObject {
    Q_OBJECT

    struct Desk {
        QString name;
        std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    };


private slots:
    void twoDesksSaveAtOnce() {
        const db::ConnectionSettings settings = testdb::fresh(testdb::Empty);
        db::Schema s;
        s.table("Race").column("No", db::Type::Integer).notNull().column("Desk", db::Type::Text, 10).uniqueIndex({"No"});
        db::applySchema(db::mainConnection(), s);

        Desk desks[2] = {{QStringLiteral("first")}, {QStringLiteral("second")}};
        for (Desk &d : desks) {
            d.process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            d.process->start(QCoreApplication::applicationFilePath(), QStringList{"--desk", d.name} + desktest::settingsArguments(settings));
        }
        for (Desk &d : desks) QCOMPARE(desktest::readLine(*d.process), QStringLiteral("ready"));
        QElapsedTimer clock;
        clock.start();
        for (Desk &d : desks) {
            d.process->write("go\n");
            QVERIFY(d.process->waitForBytesWritten(10000));
        }

        for (Desk &d : desks) {
            QVERIFY2(d.process->waitForFinished(120000), qPrintable(d.name + QStringLiteral(" did not finish")));
            QCOMPARE(d.process->exitCode(), 0);
            const QString report = desktest::readLine(*d.process);
            qInfo("%s desk: %s", qPrintable(d.name), qPrintable(report));
            QCOMPARE(report, QStringLiteral("failed 0 retried 0"));
        }
        qInfo("%d saves on %s in %lld ms", 2 * RowsPerDesk, qPrintable(db::backendName(settings.backend)), clock.elapsed());

        db::Connection &c = db::mainConnection();
        QCOMPARE(c.scalar("select count(*) from Race").toInt(), 2 * RowsPerDesk);
        QCOMPARE(c.scalar("select count(distinct No) from Race").toInt(), 2 * RowsPerDesk);
        QCOMPARE(c.scalar("select min(No) from Race").toInt(), 1);
        QCOMPARE(c.scalar("select max(No) from Race").toInt(), 2 * RowsPerDesk);
        for (const Desk &d : desks) QCOMPARE(c.scalar("select count(*) from Race where Desk = ?", {d.name}).toInt(), RowsPerDesk);
        // Numbers passing from one desk to the other. One handover is the desks saving one after
        // the other: the race never happened.
        const int handovers = c.scalar("select count(*) from Race a join Race b on b.No = a.No + 1 where b.Desk <> a.Desk").toInt();
        qInfo("%d handovers between the desks", handovers);
        QVERIFY(handovers > 1);
    }

    // A number counted within a part of a table locks that part only: while one desk holds the
    // number of a part (its save not yet committed), a second desk numbering another part goes
    // on, and one numbering the same part, however spelt, waits (here until its lock wait runs
    // out, which ends its step as busy).
    void aNumberLocksItsPartOnly_data() {
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<bool>("waits");
        QTest::newRow("the same part") << "Ward 1" << "Ward 1" << true;
        QTest::newRow("another part") << "Ward 1" << "Ward 2" << false;
        QTest::newRow("the same part in capitals, a blank after") << "Ward 1" << "WARD 1 " << true;
        QTest::newRow("the whole column") << "" << "" << true;
    }
    void aNumberLocksItsPartOnly() {
        QFETCH(QString, held);
        QFETCH(QString, asked);
        QFETCH(bool, waits);
        if (!testdb::available(db::Backend::Postgres)) QSKIP("the numbering lock is the server's; SQLite lets one desk write at a time");
        const db::ConnectionSettings settings = testdb::fresh(db::Backend::Postgres, testdb::Empty);
        db::Schema s;
        s.table("Beds").column("Ward", db::Type::Text, 10).notNull().column("No", db::Type::Integer).notNull().uniqueIndex({"Ward", "No"});
        db::applySchema(db::mainConnection(), s);
        db::Connection &first = db::mainConnection();
        first.execute("insert into Beds (Ward, No) values ('Ward 1', 1), ('Ward 2', 1)");
        const auto next = [](db::Connection &c, const QString &ward) {
            return ward.isEmpty() ? db::nextNumber(c, QStringLiteral("Beds"), QStringLiteral("No"))
                                  : db::nextNumber(c, QStringLiteral("Beds"), QStringLiteral("No"), QStringLiteral("Ward = ?"), {ward});
        };

        db::Transaction holding(first);
        QCOMPARE(next(first, held), 2);
        db::Connection second(QStringLiteral("second desk"));
        second.open(settings);
        db::Transaction asking(second);
        second.executeDirect(QStringLiteral("SET LOCAL lock_timeout = 300"));
        if (!waits) {
            QCOMPARE(next(second, asked), 2);
            return;
        }
        try {
            next(second, asked);
            QFAIL("the second desk took a number of the part the first one holds");
        } catch (const db::Error &e) {
            QCOMPARE(e.kind(), db::ErrorKind::Busy);
        }
    }
};

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() > 1 && arguments.at(1) == QLatin1String("--desk")) return runDesk(arguments.mid(2));
    TestNumberRace test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_numberrace.moc"
