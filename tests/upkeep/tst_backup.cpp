// Backups and the upkeep timer on both backends: a restored backup holds the same rows, also
// one written in many pieces; a failing one leaves no file, even when its last piece fails; a
// second one in the same minute replaces the first; the timer repairs on every twelfth tick and
// makes one backup a day across desks, on a fixed clock.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>

#include "platform/db/backup.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/transaction.h"
#include "support/testdb.h"
#include "upkeep/backupjob.h"
#include "upkeep/upkeeptimer.h"

namespace {

db::Connection &conn() { return db::mainConnection(); }

QList<QVariantList> patients(db::Connection &c) { return c.query("select PID, PName, Address from Patients order by PID").rows(); }

void seedPatients() {
    for (const char *name : {"Amina", "Bilal", "Chanda O'Neil"})
        conn().execute("insert into Patients (PName, Gender, Address) values (?, 'Female', 'Mall Road')", {QString::fromUtf8(name)});
}

// Opens the backup file as a database of its own: the SQLite copy as it is, the server's archive
// restored into a new database on the test server.
void openRestored(const QString &file, db::Connection &restored) {
    db::ConnectionSettings settings = testdb::current();
    if (settings.backend == db::Backend::Sqlite) {
        settings.sqliteFile = file;
        restored.open(settings);
        return;
    }
    const QString name = settings.database + QStringLiteral("_restored");
    conn().executeDirect(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(name));
    conn().executeDirect(QStringLiteral("CREATE DATABASE %1").arg(name));
    QProcess restore;
    QStringList arguments{"--no-owner", "--host", settings.host, "--port", QString::number(settings.port), "--dbname", name};
    if (!settings.user.isEmpty()) arguments << "--username" << settings.user;
    restore.start(QStringLiteral("pg_restore"), arguments << file);
    QVERIFY(restore.waitForFinished(120000));
    QVERIFY2(restore.exitCode() == 0, restore.readAllStandardError().constData());
    restored.open(testdb::serverSettings(name));
}

QStringList filesIn(const QString &folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }

// Some megabytes of patients: a copy many times the size the embedded backup writes at once.
void seedManyPatients() {
    const QString address = QStringLiteral("House %1, Street %2, ").repeated(20);
    db::Transaction tx(conn());
    for (int i = 1; i <= 4000; ++i)
        conn().execute("insert into Patients (PName, Gender, Address) values (?, 'Male', ?)", {QStringLiteral("Patient %1").arg(i), address.arg(i).arg(i % 97)});
    tx.commit();
}

// While it lives, no file of this process grows past `bytes`: a write past it fails as on a
// full disk (the signal that would end the process is ignored meanwhile).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

}  // namespace

class TestBackup : public QObject {
    Q_OBJECT

private slots:
    void init() { testdb::fresh(); }

    void restoredBackupHoldsTheSameRows() {
        seedPatients();
        QTemporaryDir folder;
        upkeep::setBackupFolder(conn(), folder.path() + u'/');
        const upkeep::BackupResult written = upkeep::backupNow(conn(), QDateTime(QDate(2026, 3, 5), QTime(9, 7)));
        QCOMPARE(written.kind, upkeep::BackupResult::Written);
        QCOMPARE(written.file, folder.path() + QStringLiteral("/WLK_Backup (05_Mar_2026)9_7.bak"));
        QCOMPARE(filesIn(folder.path()), QStringList{QStringLiteral("WLK_Backup (05_Mar_2026)9_7.bak")});
        {
            db::Connection restored(QStringLiteral("restored"));
            openRestored(written.file, restored);
            QCOMPARE(patients(restored), patients(conn()));
        }
        // A second backup of the same minute replaces the first, with the rows of now.
        conn().execute("delete from Patients where PName = 'Bilal'");
        upkeep::backupNow(conn(), QDateTime(QDate(2026, 3, 5), QTime(9, 7, 40)));
        QCOMPARE(filesIn(folder.path()).size(), 1);
        db::Connection restored(QStringLiteral("restoredAgain"));
        openRestored(written.file, restored);
        QCOMPARE(patients(restored).size(), 2);
    }

    // The copy fails after it began writing: no partial file stays, under either name.
    void failedBackupLeavesNoFile() {
        QTemporaryDir folder;
        const QString file = folder.path() + QStringLiteral("/WLK_Backup (05_Mar_2026)9_7.bak");
        if (conn().backend() == db::Backend::Sqlite) {
            // A folder where the file should go: the copy is written, but cannot take its name.
            QVERIFY(QDir(folder.path()).mkdir(QFileInfo(file).fileName()));
            QVERIFY_THROWS_EXCEPTION(db::Error, db::backupDatabase(conn(), file));
            QVERIFY(QDir(folder.path()).rmdir(QFileInfo(file).fileName()));
        } else {
            // A pg_dump that writes half an archive and then fails.
            QTemporaryDir bin;
            QFile fake(bin.filePath(QStringLiteral("pg_dump")));
            QVERIFY(fake.open(QIODevice::WriteOnly));
            fake.write("#!/bin/sh\nwhile [ \"$1\" != --file ]; do shift; done\necho partial > \"$2\"\necho 'disk full' >&2\nexit 1\n");
            fake.close();
            fake.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            const QByteArray path = qgetenv("PATH");
            qputenv("PATH", bin.path().toLocal8Bit() + ':' + path);
            try {
                db::backupDatabase(conn(), file);
                QFAIL("the backup did not fail");
            } catch (const db::Error &error) {
                QCOMPARE(error.message(), QStringLiteral("disk full"));
            }
            qputenv("PATH", path);
        }
        QVERIFY(filesIn(folder.path()).isEmpty());
    }

    // Every row and every page arrives, the last ones too.
    void backupInManyPiecesHoldsEveryRow() {
        seedManyPatients();
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("many.bak"));
        db::backupDatabase(conn(), file);
        db::Connection restored(QStringLiteral("restoredMany"));
        openRestored(file, restored);
        QCOMPARE(patients(restored), patients(conn()));
        if (conn().backend() == db::Backend::Sqlite) QCOMPARE(restored.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    }

    // The copy's last piece cannot be written (one page short of room): the backup fails and
    // leaves nothing, rather than a copy without its end.
    void backupWhoseLastPieceFailsLeavesNoFile() {
        if (conn().backend() != db::Backend::Sqlite) QSKIP("the server's backup is pg_dump's own archive, written by that program");
        seedManyPatients();
        conn().executeDirect(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        const qint64 pageSize = conn().scalar(QStringLiteral("PRAGMA page_size")).toLongLong();
        const qint64 size = conn().scalar(QStringLiteral("PRAGMA page_count")).toLongLong() * pageSize;
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("short.bak"));
        {
            const FileSizeLimit limit(rlim_t(size - pageSize));
            QVERIFY_THROWS_EXCEPTION(db::Error, db::backupDatabase(conn(), file));
        }
        QVERIFY(filesIn(folder.path()).isEmpty());
        db::backupDatabase(conn(), file);
        QCOMPARE(QFileInfo(file).size(), size);
    }

    void backupWithoutFolderWritesNothing() {
        upkeep::setBackupFolder(conn(), QStringLiteral("/no/such/folder/"));
        QCOMPARE(upkeep::backupNow(conn(), QDateTime(QDate(2026, 3, 5), QTime(13, 30))).kind, upkeep::BackupResult::NoFolder);
    }

    void pgDumpGetsNoPasswordAndNoShell() {
        db::ConnectionSettings s;
        s.backend = db::Backend::Postgres;
        s.host = QStringLiteral("db.example");
        s.port = 5433;
        s.database = QStringLiteral("-welkara");
        s.user = QStringLiteral("sa");
        s.password = QStringLiteral("tumbo");
        const QStringList args = db::pgDumpArguments(s, QStringLiteral("/tmp/a b'c.bak"));
        QVERIFY(!args.join(u' ').contains(QStringLiteral("tumbo")));
        QCOMPARE(args.mid(args.size() - 2), (QStringList{QStringLiteral("--"), QStringLiteral("-welkara")}));
        QVERIFY(args.contains(QStringLiteral("/tmp/a b'c.bak")));
    }

    // Every twelfth tick repairs; the first tick from 13:30 makes the day's backup at one desk
    // only, once; a client install's ticks do nothing.
    void timerOnAFixedClock() {
        QTemporaryDir folder;
        upkeep::setBackupFolder(conn(), folder.path() + u'/');
        conn().execute("insert into InvM (RNDT, dat, InvTime, PID, PRNO, DiscAmount, Net, UID) values ('S1', '2026-03-05', '10:00:00', 1, 'X', 0, 50, 2)");
        upkeep::UpkeepTicks desk, otherDesk, client;
        QDateTime now(QDate(2026, 3, 5), QTime(13, 28, 0));
        QList<int> repairedAt;
        int backups = 0;
        for (int tick = 1; tick <= 36; ++tick, now = now.addSecs(10)) {
            const upkeep::TickOutcome a = desk.Timer1_Timer(conn(), now, true, {.accountPeriod = 1});
            const upkeep::TickOutcome b = otherDesk.Timer1_Timer(conn(), now.addSecs(1), true, {.accountPeriod = 1});
            const upkeep::TickOutcome c = client.Timer1_Timer(conn(), now, false, {.accountPeriod = 1});
            QVERIFY(!c.repaired && !c.backedUp);
            QVERIFY(a.failure.isEmpty() && b.failure.isEmpty());
            if (a.repaired) repairedAt << tick;
            backups += int(a.backedUp) + int(b.backedUp);
            QCOMPARE(a.backedUp, tick == 13);  // 13:30:00
        }
        QCOMPARE(repairedAt, (QList<int>{12, 24, 36}));
        QCOMPARE(backups, 1);
        QCOMPARE(filesIn(folder.path()), QStringList{QStringLiteral("WLK_Backup (05_Mar_2026)13_30.bak")});
        QCOMPARE(conn().scalar("select count(*) from AccTransactions where RNDT = 'S1'").toInt(), 2);
        // The next day is claimed afresh.
        QVERIFY(desk.Timer1_Timer(conn(), QDateTime(QDate(2026, 3, 6), QTime(13, 31)), true, {}).backedUp);
    }
};

QTEST_GUILESS_MAIN(TestBackup)
#include "tst_backup.moc"
