// A grid's cell whose column is bound to the column it stores into takes no more characters than
// the schema declares that column to hold, whichever way the text comes: keys, paste and drop
// into the cell's editor, the editor's accessibility interface, and a text set on the cell itself
// through the grid's accessibility interface. A FlexGrid's cells and a GridView's editable lines
// alike; the first characters are kept. A column declared as storing no text takes any length,
// and a column that says nothing takes no typing at all.
#include <QTest>

#include <functional>

#include <QLineEdit>
#include <optional>

#include "frame/data/storedcolumn.h"
#include "frame/widgets/entrylines.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/gridview.h"
#include "frame/widgets/storedcells.h"
#include "support/testdb.h"
#include "support/typingways.h"

namespace {

// A column of the program's schema 100 wide, and one of another type.
constexpr frame::StoredColumn Name{"Patients", "PName"};
constexpr frame::StoredColumn Amount{"PAccount", "Amount"};
constexpr int NameWidth = 100;

using testsupport::Typing;
// A way into the cell's editor; none: the cell's own text set through the grid's accessibility
// interface.
using Way = std::optional<Typing>;
const Way CellSet = std::nullopt;

struct Line {
    QString name;
    QString remark;
};

// "0123456789…" as long as asked, each character telling its place.
QString numbered(int length) {
    QString text;
    for (int i = 0; text.size() < length; ++i) text += QString::number(i % 10);
    return text;
}

// Puts the text into the grid's current cell's editor the given way and commits it as Enter does;
// or sets the cell's own text through the grid's accessibility interface.
void putIn(QAbstractItemView *grid, Way way, const QString &text) {
    if (!way) return testsupport::putTextOnCell(grid, grid->currentIndex().row(), grid->currentIndex().column(), text);
    QLineEdit *editor = testsupport::openCellEditor(grid);
    QVERIFY(editor);
    testsupport::putText(editor, *way, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();  // the editor's text is taken once the key is handled
}

}  // namespace

Q_DECLARE_METATYPE(Way)

class TestStoredCells : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<frame::EntryLines<Line>> m_lines;

    QWidget *window() {
        m_window = std::make_unique<QWidget>();
        m_window->resize(600, 300);
        return m_window.get();
    }
    void show(QAbstractItemView *grid) {
        grid->resize(580, 280);
        m_window->show();
        m_window->activateWindow();
        grid->setFocus();
    }

    // A FlexGrid of one row: column 1 takes a name, column 2 a number, column 3 says nothing.
    frame::FlexGrid *flexGrid() {
        auto *grid = new frame::FlexGrid(window());
        grid->setCols(4);
        grid->setRows(2);
        for (int c = 0; c < 4; ++c) grid->setTextMatrix(1, c, QString());
        grid->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
        frame::storeCellsInto(grid, {{1, Name}});
        frame::cellsStoreNoText(grid, {2});
        show(grid);
        return grid;
    }

    // A GridView of one line: the name column is bound to its stored column, the remark column
    // is editable text that names none.
    frame::GridView *gridView() {
        auto name = frame::editable(frame::fieldColumn("Name", 2000, frame::AlignCentreLeft, frame::CellKind::Text, &Line::name),
                                    [](Line &line, const QString &typed) {
                                        line.name = typed;
                                        return true;
                                    });
        name.stores = Name;
        auto remark = frame::editable(frame::fieldColumn("Remark", 2000, frame::AlignCentreLeft, frame::CellKind::Text, &Line::remark),
                                      [](Line &line, const QString &typed) {
                                          line.remark = typed;
                                          return true;
                                      });
        m_lines = std::make_unique<frame::EntryLines<Line>>(QList<frame::LineColumn<Line>>{frame::numberColumn<Line>("S.No", 500), name, remark},
                                                            frame::EntryLines<Line>::Keys{.code = &Line::name});
        m_lines->add({});
        auto *grid = new frame::GridView(window());
        grid->setModel(m_lines.get());
        show(grid);
        return grid;
    }

private slots:
    void initTestCase() {
        // The program's schema, as every subsystem declares it.
        testdb::fresh();
        QCOMPARE(frame::declaredTextWidth(Name), NameWidth);
    }
    void cleanup() {
        m_window.reset();
        m_lines.reset();
    }

    void aTextCellIsHeldToItsColumn_data() {
        QTest::addColumn<bool>("lines");
        QTest::addColumn<Way>("way");
        const QList<std::pair<const char *, Way>> ways{{"keys", Typing::Keys},
                                                       {"paste", Typing::Paste},
                                                       {"drop", Typing::Drop},
                                                       {"editor's accessible set", Typing::AccessibleSet},
                                                       {"editor's accessible insert", Typing::AccessibleInsert},
                                                       {"editor's accessible replace", Typing::AccessibleReplace},
                                                       {"cell's accessible set", CellSet}};
        for (const auto &[name, way] : ways) {
            QTest::addRow("flex grid, %s", name) << false << way;
            QTest::addRow("lines, %s", name) << true << way;
        }
    }
    void aTextCellIsHeldToItsColumn() {
        QFETCH(bool, lines);
        QFETCH(Way, way);
        const QString typed = numbered(NameWidth * 3);
        if (lines) {
            frame::GridView *grid = gridView();
            QCOMPARE(frame::declaredCellStore(grid, 1).toString(), Name.name());
            grid->setCurrentIndex(m_lines->index(0, 1));
            putIn(grid, way, typed);
            QCOMPARE(m_lines->line(1).name, typed.left(NameWidth));
        } else {
            frame::FlexGrid *grid = flexGrid();
            QCOMPARE(frame::declaredCellStore(grid, 1).toString(), Name.name());
            grid->setCurrentCell(0, 1);
            putIn(grid, way, typed);
            QCOMPARE(grid->TextMatrix(1, 1), typed.left(NameWidth));
        }
    }

    // What the program itself shows in a cell (a longer text stored before) is shown whole.
    void theProgramsOwnTextIsShownWhole() {
        frame::FlexGrid *grid = flexGrid();
        const QString stored = numbered(NameWidth + 20);
        grid->setTextMatrix(1, 1, stored);
        QCOMPARE(grid->TextMatrix(1, 1), stored);
    }

    // A cell showing a stored text longer than its column (an older release's) keeps it when its
    // editor commits it with a character taken away; a text set in its place is held to the column.
    void aCellsStoredTextIsKeptByAnEdit_data() {
        QTest::addColumn<bool>("lines");
        QTest::newRow("flex grid") << false;
        QTest::newRow("lines") << true;
    }
    void aCellsStoredTextIsKeptByAnEdit() {
        QFETCH(bool, lines);
        const QString stored = numbered(NameWidth + 60);
        QAbstractItemView *grid = nullptr;
        std::function<QString()> cell;
        if (lines) {
            frame::GridView *view = gridView();
            m_lines->replace(1, Line{stored, {}});
            view->setCurrentIndex(m_lines->index(0, 1));
            grid = view;
            cell = [this] { return m_lines->line(1).name; };
        } else {
            frame::FlexGrid *flex = flexGrid();
            flex->setTextMatrix(1, 1, stored);
            flex->setCurrentCell(0, 1);
            grid = flex;
            cell = [flex] { return flex->TextMatrix(1, 1); };
        }
        QLineEdit *editor = testsupport::openCellEditor(grid);
        QVERIFY(editor);
        QCOMPARE(editor->text(), stored);
        editor->setFocus();
        QTest::keyClick(editor, Qt::Key_End);
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(cell(), stored.chopped(1));
        putIn(grid, CellSet, QString(NameWidth + 10, u'x'));
        QCOMPARE(cell(), QString(NameWidth, u'x'));
    }

    void aColumnStoringNoTextTakesAnyLength_data() {
        QTest::addColumn<Way>("way");
        QTest::newRow("keys") << Way(Typing::Keys);
        QTest::newRow("cell's accessible set") << CellSet;
    }
    void aColumnStoringNoTextTakesAnyLength() {
        QFETCH(Way, way);
        frame::FlexGrid *grid = flexGrid();
        QVERIFY(frame::declaredCellStore(grid, 2).isValid());
        QVERIFY(frame::declaredCellStore(grid, 2).toString().isEmpty());
        grid->setCurrentCell(0, 2);
        const QString typed = numbered(NameWidth * 3);
        putIn(grid, way, typed);
        QCOMPARE(grid->TextMatrix(1, 2), typed);

        // A text column of another type sets no limit either.
        frame::storeCellsInto(grid, {{3, Amount}});
        QCOMPARE(frame::declaredCellStore(grid, 3).toString(), Amount.name());
        QCOMPARE(frame::cellWidth(grid, 3), 0);
    }

    // A column no one declared opens no editor, and a text set on its cell through the
    // accessibility interface is not taken: on a FlexGrid whatever its edit triggers and flags,
    // on a GridView an editable text column of the lines that names no stored column.
    void aColumnThatSaysNothingTakesNoTyping() {
        frame::FlexGrid *grid = flexGrid();
        grid->setEditTriggers(QAbstractItemView::AllEditTriggers);
        QVERIFY(!frame::declaredCellStore(grid, 3).isValid());
        QVERIFY(grid->item(0, 3)->flags() & Qt::ItemIsEditable);
        grid->setCurrentCell(0, 3);
        QVERIFY(!testsupport::openCellEditor(grid));
        putIn(grid, CellSet, QStringLiteral("typed"));
        QCOMPARE(grid->TextMatrix(1, 3), QString());

        frame::GridView *view = gridView();
        QVERIFY(m_lines->takesTyping(2));
        QVERIFY(!frame::declaredCellStore(view, 2).isValid());
        view->setCurrentIndex(m_lines->index(0, 2));
        QVERIFY(!testsupport::openCellEditor(view));
        putIn(view, CellSet, QStringLiteral("typed"));
        QCOMPARE(m_lines->line(1).remark, QString());
    }
};

QTEST_MAIN(TestStoredCells)
#include "tst_storedcells.moc"
