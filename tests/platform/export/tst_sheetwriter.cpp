// The spreadsheet writer, read back from the file it wrote: header and data looks, numbers as
// numbers, alignments, widths, columns past Z, and no file at all after a failure.
#include <QTest>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/export/sheetwriter.h"
#include "support/sheetread.h"

using spreadsheet::Align;
using testsupport::readSheet;

// Each test fills a Table, writes it to disk and reads the file back with readSheet, so the checks
// are made on the saved sheet and not on the writer's own state. The failure tests look at the
// folder instead, and readsAsNumber is also called directly with single texts. All tests share one
// temporary folder, and those that read a sheet back use the same path, so each write has to
// replace the file left before it.
class TestSheetWriter : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("out.xlsx")); }

private slots:
    void headerAndOneRow() {
        spreadsheet::Table t;
        t.header = {"S.NO", "Code", "Name", "NetAmt"};
        t.rows = {{"1", "0012", "Panadol Extra Strong", "-120.50"}};
        int cells = 0;
        spreadsheet::write(path(), t, [&] { ++cells; });
        // The callback runs once for each cell, header included: 4 columns times 2 rows gives 8.
        QCOMPARE(cells, 8);

        const auto s = readSheet(path());
        QVERIFY(s.ok);
        QCOMPARE(s.rowCount(), 2);
        for (const char *ref : {"A1", "B1", "C1", "D1"}) {
            QVERIFY2(s.cell(ref).bold, ref);
            QCOMPARE(s.cell(ref).border, QStringLiteral("thin"));
            QVERIFY(!s.cell(ref).number);
        }
        QCOMPARE(s.cell("D1").text, QStringLiteral("NetAmt"));
        for (const char *ref : {"A2", "B2", "C2", "D2"}) {
            QVERIFY(!s.cell(ref).bold);
            QCOMPARE(s.cell(ref).border, QStringLiteral("hair"));
        }
        QVERIFY(s.cell("A2").number);
        // Compared as a number, since the digits stored in the file need not be spelled as the
        // table's text was.
        QCOMPARE(s.cell("A2").text.toDouble(), 1.0);
        // A code with leading zeros stays the code it is.
        QVERIFY(!s.cell("B2").number);
        QCOMPARE(s.cell("B2").text, QStringLiteral("0012"));
        QVERIFY(s.cell("D2").number);
        QCOMPARE(s.cell("D2").text.toDouble(), -120.5);
        QCOMPARE(s.cell("D2").numberFormat, QStringLiteral("0.00"));
        // Widths follow the longest text of each column.
        QVERIFY(s.widths.value("C") > s.widths.value("B"));
        // The longest text of column C is its data cell of 20 characters, not the header "Name",
        // so the width must be at least 20.
        QVERIFY(s.widths.value("C") >= QStringLiteral("Panadol Extra Strong").size());
    }

    void thinDataBorderOnRequest() {
        spreadsheet::Table t;
        t.header = {"A"};
        t.rows = {{"x"}, {"y"}};
        // Left unset, the data border is hair, as headerAndOneRow checks.
        t.dataBorder = spreadsheet::BorderWeight::Thin;
        spreadsheet::write(path(), t);
        const auto s = readSheet(path());
        QCOMPARE(s.cell("A2").border, QStringLiteral("thin"));
        QCOMPARE(s.cell("A3").border, QStringLiteral("thin"));
    }

    void alignments_data() {
        QTest::addColumn<int>("align");
        QTest::addColumn<QString>("sheet");
        QTest::newRow("general") << int(Align::General) << "";
        QTest::newRow("left") << int(Align::Left) << "left";
        QTest::newRow("centre") << int(Align::Center) << "center";
        QTest::newRow("right") << int(Align::Right) << "right";
    }
    void alignments() {
        QFETCH(int, align);
        QFETCH(QString, sheet);
        spreadsheet::Table t;
        t.header = {"Text", "Number"};
        t.rows = {{"abc", "12"}};
        t.alignments = {Align(align), Align(align)};
        spreadsheet::write(path(), t);
        const auto s = readSheet(path());
        for (const char *ref : {"A1", "A2", "B2"}) QCOMPARE(s.cell(ref).align, sheet);
    }

    void readsAsNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("number");
        QTest::newRow("whole") << "120" << true;
        QTest::newRow("negative fraction") << "-3.50" << true;
        QTest::newRow("zero") << "0" << true;
        QTest::newRow("below one") << "0.25" << true;
        QTest::newRow("leading zeros") << "0012" << false;
        QTest::newRow("thousands") << "1,200" << false;
        QTest::newRow("date") << "05-03-2024" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blank around") << " 12" << false;
        // 18 digits are more than a double keeps exactly, so as a number the cell would lose its
        // last digits.
        QTest::newRow("too many digits") << "123456789012345678" << false;
        QTest::newRow("text") << "Rs 12" << false;
    }
    void readsAsNumber() {
        QFETCH(QString, text);
        QFETCH(bool, number);
        QCOMPARE(spreadsheet::readsAsNumber(text), number);
    }

    void columnsPastZ_data() {
        QTest::addColumn<int>("columns");
        QTest::addColumn<QString>("last");
        QTest::newRow("20 columns") << 20 << "T";
        // A to Z take the first 26 columns, so columns 27 to 30 are AA, AB, AC and AD.
        QTest::newRow("30 columns") << 30 << "AD";
    }
    void columnsPastZ() {
        QFETCH(int, columns);
        QFETCH(QString, last);
        spreadsheet::Table t;
        QStringList row;
        for (int c = 0; c < columns; ++c) {
            t.header << QStringLiteral("H%1").arg(c);
            row << QStringLiteral("v%1").arg(c);
        }
        t.rows = {row};
        spreadsheet::write(path(), t);
        const auto s = readSheet(path());
        QCOMPARE(s.columnsOfRow(2).size(), columns);
        // Texts are numbered from 0, so with 30 columns the last header, in AD1, is H29.
        QCOMPARE(s.cell(last + "1").text, QStringLiteral("H%1").arg(columns - 1));
        QCOMPARE(s.cell(last + "2").text, QStringLiteral("v%1").arg(columns - 1));
        // Positions count from 0 here, so the column count itself names the column just past the
        // last: for 20 columns that is U, which must hold nothing.
        QVERIFY(!s.cells.contains(testsupport::columnLetters(columns) + "2"));
    }

    void tabStaysInItsCell() {
        spreadsheet::Table t;
        t.header = {"Name", "Qty"};
        t.rows = {{"Syrup\t100ml", "5"}};
        spreadsheet::write(path(), t);
        const auto s = readSheet(path());
        QCOMPARE(s.cell("A2").text, QStringLiteral("Syrup\t100ml"));
        // If the tab had split the text, "100ml" would have landed in B2 and pushed the quantity
        // along.
        QCOMPARE(s.cell("B2").text.toInt(), 5);
    }

    void failureLeavesNoFile() {
        spreadsheet::Table t;
        t.header = {"Name"};
        // An xlsx cell holds at most 32,767 characters, so 40,000 is well past it.
        t.rows = {{QString(40000, u'x')}};  // longer than a cell may hold
        const QString target = path();
        // An earlier test may have left its sheet at this path, which would make the checks below
        // fail for no reason.
        QFile::remove(target);
        try {
            spreadsheet::write(target, t);
            QFAIL("a cell longer than the sheet allows was written");
        } catch (const spreadsheet::Error &e) {
            QVERIFY(e.number() != 0);
            QVERIFY(!e.text().isEmpty());
        }
        QVERIFY(!QFileInfo::exists(target));
        // The whole folder must be empty, so a half-written file under another name counts as a
        // failure too.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
    }

    void unwritableFolderIsAnError() {
        spreadsheet::Table t;
        t.header = {"Name"};
        t.rows = {{"x"}};
        QVERIFY_THROWS_EXCEPTION(spreadsheet::Error, spreadsheet::write(dir.filePath("missing/out.xlsx"), t));
        // The writer must not create the folder it was pointed at.
        QVERIFY(!QFileInfo::exists(dir.filePath("missing")));
    }
};

QTEST_GUILESS_MAIN(TestSheetWriter)
#include "tst_sheetwriter.moc"
