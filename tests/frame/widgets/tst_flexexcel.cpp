// The grid export every report screen calls: the refusal of an empty grid, the file in the
// workstation's export folder opened through the ui service, the progress count, alignments
// taken from the grid, a tab kept in its cell, and no file after a failure. Also FlexGet and
// ParseLine, which the screens keep for reading grid rows.
#include <QTest>

#include <QDir>
#include <QFile>
#include <QProgressBar>

#include "frame/widgets/flexexcel.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/screen.h"
#include "support/sheetread.h"
#include "support/workstation.h"

namespace {

// A screen holding a grid of the given size, its header "H0", "H1", ... and cells "r,c".
struct GridScreen {
    // Declared before the grid and the progress bar because members are initialised in this order
    // and both take the screen as parent. The screen also deletes them. Its first name begins the
    // name of the exported file.
    frame::Screen screen{QStringLiteral("frmPurchRep"), QStringLiteral("Purchase Report")};
    frame::FlexGrid *grid = new frame::FlexGrid(&screen);
    QProgressBar *progress = new QProgressBar(&screen);

    // Row 0 is the header and comes on top of dataRows, so GridScreen(0, 3) has a header and
    // nothing to export.
    GridScreen(int dataRows, int cols) {
        grid->setCols(cols);
        grid->setRows(dataRows + 1);
        for (int c = 0; c < cols; ++c) {
            grid->setTextMatrix(0, c, QStringLiteral("H%1").arg(c));
            for (int r = 1; r <= dataRows; ++r) grid->setTextMatrix(r, c, QStringLiteral("%1,%2").arg(r).arg(c));
        }
        // The bar starts hidden, and the tests check that it is hidden again after an export,
        // whether that succeeded, failed or was refused.
        progress->setVisible(false);
    }
};

}  // namespace

// Calls FlexExcel on small grids and checks it from three sides: the path it returns, the files in
// the export folder, and the messages and opened addresses that the workstation's ui recorded.
// Sheets are read back with readSheet, so the tests look at what was really written. The
// workstation is built and destroyed around every test function and data row, so files and
// messages do not carry over from one to the next.
class TestFlexExcel : public QObject {
    Q_OBJECT

    std::optional<testsupport::Workstation> ws;
    QString exportDir() const { return ws->folder() + frame::ExportFolder; }
    // Gives bare file names. A folder that does not exist yields an empty list, so "nothing was
    // written" holds whether or not the folder was made.
    QStringList exported() const { return QDir(exportDir()).entryList(QDir::Files); }

private slots:
    void init() { ws.emplace(); }
    void cleanup() { ws.reset(); }

    void emptyGridIsRefused() {
        GridScreen s(0, 3);
        // An empty path is how the caller learns that no file was made; the refusal raises no
        // exception.
        QCOMPARE(frame::FlexExcel(s.grid, s.progress), QString());
        QCOMPARE(ws->ui.messages.size(), 1);
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("Zero records to export"));
        QCOMPARE(ws->ui.messages.last().icon, ui::Icon::Critical);
        QVERIFY(s.progress->isHidden());
        QVERIFY(exported().isEmpty());
        QVERIFY(ws->ui.openedUrls.isEmpty());
    }

    void oneRowIsWrittenAndOpened() {
        GridScreen s(1, 4);
        s.grid->setRow(1);
        const QString path = frame::FlexExcel(s.grid, s.progress);
        // The name is made of the screen's name, the date and the time to the second. It can be
        // compared in full only because the workstation gives the same time on each run.
        QCOMPARE(exported(), QStringList{QStringLiteral("frmPurchRep-20240305-093015.xlsx")});
        QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(exportDir()).absoluteFilePath());
        QCOMPARE(ws->ui.openedUrls, QList<QUrl>{QUrl::fromLocalFile(path)});
        QVERIFY(ws->ui.messages.isEmpty());
        // Progress counts cells, header included: two rows of four columns make 8.
        QCOMPARE(s.progress->maximum(), 2 * 4);
        QCOMPARE(s.progress->value(), 2 * 4);
        QVERIFY(s.progress->isHidden());

        const auto sheet = testsupport::readSheet(path);
        QCOMPARE(sheet.rowCount(), 2);
        QCOMPARE(sheet.cell("A1").text, QStringLiteral("H0"));
        QVERIFY(sheet.cell("A1").bold);
        // Sheet rows count from 1 and grid rows from 0, so D2 is grid row 1, column 3, whose text
        // is "1,3".
        QCOMPARE(sheet.cell("D2").text, QStringLiteral("1,3"));
        QCOMPARE(sheet.cell("D2").border, QStringLiteral("hair"));

        // A second export in the same second gets a file of its own.
        const QString second = frame::FlexExcel(s.grid, s.progress);
        QVERIFY(second != path);
        QCOMPARE(exported().size(), 2);
    }

    void firstSheetRowIsFirstGridRowWhateverIsSelected() {
        GridScreen s(3, 2);
        // The last row is selected to show that the selection does not move the starting point: B2
        // still holds grid row 1 and B4 holds grid row 3.
        s.grid->setRow(3);
        const auto sheet = testsupport::readSheet(frame::FlexExcel(s.grid, s.progress));
        QCOMPARE(sheet.rowCount(), 4);
        QCOMPARE(sheet.cell("B2").text, QStringLiteral("1,1"));
        QCOMPARE(sheet.cell("B4").text, QStringLiteral("3,1"));
    }

    void alignmentsFollowTheGrid_data() {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QString>("sheet");
        QTest::newRow("left top") << int(Qt::AlignLeft | Qt::AlignTop) << "left";
        QTest::newRow("left centre") << int(Qt::AlignLeft | Qt::AlignVCenter) << "left";
        QTest::newRow("centre top") << int(Qt::AlignHCenter | Qt::AlignTop) << "center";
        QTest::newRow("centre bottom") << int(Qt::AlignHCenter | Qt::AlignBottom) << "center";
        QTest::newRow("right centre") << int(Qt::AlignRight | Qt::AlignVCenter) << "right";
        // Only the horizontal part reaches the sheet, as the rows above show with differing
        // vertical parts. With no alignment set, the cell carries none.
        QTest::newRow("general") << 0 << "";
    }
    void alignmentsFollowTheGrid() {
        QFETCH(int, alignment);
        QFETCH(QString, sheet);
        GridScreen s(1, 2);
        s.grid->setColAlignment(1, Qt::Alignment(alignment));
        const auto read = testsupport::readSheet(frame::FlexExcel(s.grid, s.progress));
        QCOMPARE(read.cell("B2").align, sheet);
        // Only column 1 was aligned, so column A shows that the setting does not spread to its
        // neighbours.
        QCOMPARE(read.cell("A2").align, QString());
    }

    void numbersAndTabs() {
        GridScreen s(1, 3);
        s.grid->setTextMatrix(1, 0, QStringLiteral("1"));
        s.grid->setTextMatrix(1, 1, QStringLiteral("Syrup\t100ml"));
        s.grid->setTextMatrix(1, 2, QStringLiteral("-250.00"));
        const auto read = testsupport::readSheet(frame::FlexExcel(s.grid, s.progress));
        QVERIFY(read.cell("A2").number);
        QCOMPARE(read.cell("B2").text, QStringLiteral("Syrup\t100ml"));
        QVERIFY(read.cell("C2").number);
        // Compared as a number because the sheet need not keep the two decimals of the grid's
        // text.
        QCOMPARE(read.cell("C2").text.toDouble(), -250.0);
        // A tab taken as a cell separator would have pushed the last value from C2 into D2.
        QVERIFY(!read.cells.contains("D2"));
    }

    void failureShowsItsTextAndWritesNothing() {
        // A file where the export folder should be: nothing can be written there.
        QFile blocker(exportDir());
        // Opening for writing creates the file, which takes the folder's name before the export
        // can make the folder.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        GridScreen s(2, 2);
        QCOMPARE(frame::FlexExcel(s.grid, s.progress), QString());
        QCOMPARE(ws->ui.messages.size(), 1);
        QCOMPARE(ws->ui.messages.last().icon, ui::Icon::Critical);
        QVERIFY(ws->ui.lastMessage().contains(frame::ExportFolder));
        QVERIFY(!ws->ui.messages.last().title.isEmpty());
        QVERIFY(s.progress->isHidden());
        QVERIFY(ws->ui.openedUrls.isEmpty());
    }

    void flexGet() {
        GridScreen s(2, 3);
        // An emptied cell keeps its place: the line for row 2 has two tabs in a row, so later
        // fields do not shift.
        s.grid->setTextMatrix(2, 1, QString());
        QCOMPARE(frame::FlexGet(s.grid, 0 + 1), QStringLiteral("1,0\t1,1\t1,2"));
        QCOMPARE(frame::FlexGet(s.grid, 2), QStringLiteral("2,0\t\t2,2"));
        s.grid->setRow(2);
        // Row 0 means the selected row and not the header, so after setRow(2) both calls give the
        // same line.
        QCOMPARE(frame::FlexGet(s.grid, 0), frame::FlexGet(s.grid, 2));
    }

    void parseLine_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("delimiter");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("field");
        QTest::newRow("no delimiter, first") << "abc" << "\t" << 1 << "abc";
        QTest::newRow("no delimiter, second") << "abc" << "\t" << 2 << "";
        QTest::newRow("one tab, second") << "ab\tcd" << "\t" << 2 << "cd";
        QTest::newRow("one tab, third") << "ab\tcd" << "\t" << 3 << "";
        // Neighbouring delimiters are not merged; the field between them is empty and the next one
        // is still number 3.
        QTest::newRow("empty middle") << "a\t\tc" << "\t" << 2 << "";
        QTest::newRow("after empty middle") << "a\t\tc" << "\t" << 3 << "c";
        QTest::newRow("trailing delimiter") << "a\t" << "\t" << 2 << "";
        // A delimiter of several characters is matched as a whole, which lets combo entries be
        // split at their six blanks.
        QTest::newRow("longer delimiter") << "12      Surgery" << "      " << 2 << "Surgery";
        QTest::newRow("empty text") << "" << "\t" << 1 << "";
        // Fields count from 1. Number 0 gives an empty string, as does a number past the last
        // field.
        QTest::newRow("field zero") << "a\tb" << "\t" << 0 << "";
    }
    void parseLine() {
        QFETCH(QString, text);
        QFETCH(QString, delimiter);
        QFETCH(int, n);
        QFETCH(QString, field);
        QCOMPARE(frame::ParseLine(text, delimiter, n), field);
    }
};

QTEST_MAIN(TestFlexExcel)
#include "tst_flexexcel.moc"
