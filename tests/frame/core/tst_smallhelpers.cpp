// Age text, renumbering a work table's column, temporary files and renaming files in a folder.
#include <QTest>

#include <QTemporaryDir>

#include "frame/core/agetext.h"
#include "frame/core/filehelpers.h"
#include "frame/data/renumbercolumn.h"
#include "platform/db/schema.h"
#include "platform/ui/clock.h"
#include "support/testdb.h"

// Tests four small helpers that share little but this class: age text against a fixed clock,
// renumbering in a database table, temporary files, and renaming by prefix in a folder. Before
// each test the database is emptied and given a single table, Work, which only the renumbering
// tests use. After each test the clock is released again, so a time fixed by one row does not
// reach the next.
class TestSmallHelpers : public QObject {
    Q_OBJECT

    static QList<QPair<QString, int>> lines(const QString &prNo) {
        // Lists a visit's lines by number, with the name beside it, so a test can see which line
        // received which number.
        QList<QPair<QString, int>> out;
        db::Result r = db::mainConnection().query("select Name, SNO from Work where PRNO = ? order by SNO, Name", {prNo});
        while (r.next()) out.append({r.value(0).toString(), r.value(1).toInt()});
        return out;
    }

private slots:
    void init() {
        testdb::fresh(testdb::Empty);
        db::Schema s;
        // The unique index makes the order of renumbering matter: a number can be given only when
        // no other line of the visit still holds it.
        s.table("Work").column("PRNO", db::Type::Text, 12).column("SNO", db::Type::Integer).column("Name", db::Type::Text, 20).uniqueIndex({"PRNO", "SNO"});
        db::applySchema(db::mainConnection(), s);
    }
    void cleanup() { ui::Clock::fix({}); }

    void ageText_data() {
        QTest::addColumn<QVariant>("born");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("expected");
        const QDateTime dayBefore(QDate(2024, 6, 14), QTime(9, 0));
        const QDateTime birthday(QDate(2024, 6, 15), QTime(9, 0));
        // 2024 - 2000 is 24, less one because the birthday is still a day away; the next row is
        // the birthday itself and gives 24.
        QTest::newRow("day before birthday") << QVariant(QDate(2000, 6, 15)) << dayBefore << "23 yrs";
        QTest::newRow("on birthday") << QVariant(QDate(2000, 6, 15)) << birthday << "24 yrs";
        QTest::newRow("as text") << QVariant("2000-06-15") << birthday << "24 yrs";
        QTest::newRow("typed date") << QVariant("15/06/2000") << dayBefore << "23 yrs";
        QTest::newRow("born today") << QVariant(QDate(2024, 6, 15)) << birthday << "0 yrs";
        // The day, 31, is later than the 15th, but the month has passed, so the full 34 counts.
        // Comparing days without months would get this row and the next one wrong.
        QTest::newRow("earlier month") << QVariant(QDate(1990, 1, 31)) << birthday << "34 yrs";
        QTest::newRow("later month") << QVariant(QDate(1990, 12, 1)) << birthday << "33 yrs";
        QTest::newRow("future") << QVariant(QDate(2024, 6, 16)) << birthday << "";
        // The time of day counts: born at 10:00 with the clock at 9:00 is still the future and
        // gives no text, while the bare date of today gives "0 yrs".
        QTest::newRow("later today") << QVariant(QDateTime(QDate(2024, 6, 15), QTime(10, 0))) << birthday << "";
        QTest::newRow("not a date") << QVariant("fifteen") << birthday << "";
        QTest::newRow("null") << QVariant() << birthday << "";
    }

    void ageText() {
        QFETCH(QVariant, born);
        QFETCH(QDateTime, now);
        QFETCH(QString, expected);
        // AgeText takes only the birth date and reads the present from this clock, so it is fixed
        // before the call.
        ui::Clock::fix(now);
        QCOMPARE(frame::AgeText(born), expected);
    }

    void renumberColumn_data() {
        QTest::addColumn<QList<int>>("numbers");
        QTest::newRow("gap") << QList<int>{1, 3, 4};
        QTest::newRow("unsorted with gaps") << QList<int>{9, 2, 5, 7};
        QTest::newRow("already in order") << QList<int>{1, 2};
    }

    void renumberColumn() {
        QFETCH(QList<int>, numbers);
        db::Connection &c = db::mainConnection();
        QList<QPair<QString, int>> expected;
        QList<int> sorted = numbers;
        std::sort(sorted.begin(), sorted.end());
        // Each name records the line's old number, which is what lets the result show that the old
        // order was kept.
        for (int n : numbers) c.execute("insert into Work (PRNO, SNO, Name) values (?, ?, ?)", {"202406-00001", n, QString("line %1").arg(n)});
        for (int i = 0; i < sorted.size(); ++i) expected.append({QString("line %1").arg(sorted.at(i)), i + 1});
        // A second visit with a lone 5 shows that the condition limits the change; without it this
        // line would be renumbered as well.
        c.execute("insert into Work (PRNO, SNO, Name) values (?, ?, ?)", {"202406-00002", 5, "other visit"});

        frame::RenumberColumn("Work", "SNO", "PRNO = ?", {"202406-00001"});
        QCOMPARE(lines("202406-00001"), expected);
        QCOMPARE(lines("202406-00002"), (QList<QPair<QString, int>>{{"other visit", 5}}));
    }

    void renumberFailureKeepsOldNumbers() {
        db::Connection &c = db::mainConnection();
        // -5 becomes 1, then 0 cannot become 2 while 2 is still held: the first change goes too.
        for (int n : {-5, 0, 2}) c.execute("insert into Work (PRNO, SNO, Name) values (?, ?, ?)", {"P", n, QString::number(n)});
        QVERIFY_THROWS_EXCEPTION(db::Error, frame::RenumberColumn("Work", "SNO", "PRNO = ?", {"P"}));
        // The failure must also end the transaction, or later statements on the shared connection
        // would run inside it.
        QVERIFY(!c.inTransaction());
        QCOMPARE(lines("P"), (QList<QPair<QString, int>>{{"-5", -5}, {"0", 0}, {"2", 2}}));
    }

    void tempFilesAreNewAndRemovable() {
        const QString a = frame::TempFileName();
        const QString b = frame::TempFileName();
        QVERIFY(a != b);
        QVERIFY(QFileInfo(a).fileName().startsWith("per"));
        QCOMPARE(QFileInfo(a).size(), 0);
        QVERIFY(QFileInfo(a).isAbsolute());
        frame::RemoveTempFile(a);
        QVERIFY(!QFile::exists(a));
        // The test never wrote to b, so its presence shows that TempFileName creates the file, and
        // that removing one leaves the other.
        QVERIFY(QFile::exists(b));
    }

    void renameInstallsLogo() {
        QTemporaryDir dir;
        // The file closes as the lambda ends, so its content is on disk before the renaming
        // starts.
        auto touch = [&](const QString &name, const QByteArray &content) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        };
        touch("WLKMono.jpg", "old logo");
        touch("newpic.jpg", "new logo");
        touch("newpic_small.png", "thumb");
        touch("NEWPIC.txt", "other case");
        // The old logo is made read-only, which must not stop the new one from taking its place.
        QFile::setPermissions(dir.filePath("WLKMono.jpg"), QFileDevice::ReadOwner);
        frame::RenameFilesInFolder(dir.path(), "newpic", "WLKMono");
        QStringList names = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
        // Only the matching start of a name changes, so "_small.png" is kept. The match is
        // case-sensitive, which leaves NEWPIC.txt alone.
        QCOMPARE(names, (QStringList{"NEWPIC.txt", "WLKMono.jpg", "WLKMono_small.png"}));
        QFile logo(dir.filePath("WLKMono.jpg"));
        QVERIFY(logo.open(QIODevice::ReadOnly));
        // The name list would look the same had the old logo stayed, so the content is what proves
        // the replacement.
        QCOMPARE(logo.readAll(), "new logo");
    }
};

QTEST_MAIN(TestSmallHelpers)
#include "tst_smallhelpers.moc"
