// The item-entry grid on a small member of its own: lines on top, growing and shrinking, edit by
// number or code, the three deletes, the duplicate test, the search box, the function keys, and
// the work rows that follow the grid (an edit after a delete, a restore).
#include <QTest>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "frame/data/dataaccess.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/itementrygrid.h"
#include "platform/db/like.h"
#include "platform/ui/clock.h"
#include "support/stockfixtures.h"
#include "support/testdb.h"
#include "support/workstation.h"

namespace {

// Matches a full code or the start of a name. The typed text is bound twice, in placeholder order:
// trimmed for the code, as a prefix pattern for the name. "C07" finds one item, while "Panadol"
// finds both P1 and P2, sorted by name.
db::Statement itemsLike(const QString &typed) {
    return {QStringLiteral("select Code, Name from Stock where Code = ? or ") + db::likeCondition("Name") + " order by Name",
            {typed.trimmed(), db::likePrefix(typed)}};
}

// Stock issue's shape: code, name, batch, quantity and the document number, work rows in TempIssue.
class Lines : public frame::ItemEntryGrid {
public:
    using ItemEntryGrid::ItemEntryGrid;
    int changes = 0;
    // Codes passed to showItemInformation, in call order; a test clears the list before the step
    // it wants to observe.
    QStringList shown;

protected:
    void linesChanged() override { ++changes; }
    void showItemInformation(const QString &code) override { shown << code; }
    // Goes through ui::message, so that the workstation records the text and itemLookUp can
    // compare it.
    void itemNotFound(const QString &typed) override { ui::message("Item Not found " + typed, "New Item", ui::Icon::Critical); }
};

}  // namespace

// Each test drives the grid through key presses and box texts on a screen that init builds afresh,
// then checks three things against each other: the FlexGrid's cells, the work rows in TempIssue
// and the line counter. Questions and messages are read back from ws->ui, where answers are also
// queued. Lines stand newest first in the grid but are numbered from 1 in typing order, so row and
// line number run in opposite directions.
class TestItemEntryGrid : public QObject {
    Q_OBJECT

    std::optional<testsupport::Workstation> ws;
    // Owns the widgets below through Qt parentage. The raw pointers dangle once cleanup resets it,
    // until the next init assigns them again.
    std::unique_ptr<QWidget> screen;
    frame::FlexGrid *grid = nullptr, *result = nullptr;
    QLineEdit *sno = nullptr, *code = nullptr, *name = nullptr, *batch = nullptr, *qty = nullptr, *search = nullptr,
              *number = nullptr;
    QWidget *searchFrame = nullptr;
    QPushButton *save = nullptr, *clear = nullptr, *print = nullptr;
    QLabel *time = nullptr;
    Lines *lines = nullptr;
    // Clicks that reached the three buttons. QTest runs all tests on one object, so init must set
    // these back to zero.
    int saves = 0, prints = 0, clears = 0;

    QLineEdit *box(const char *objectName) {
        auto *b = new QLineEdit(screen.get());
        b->setObjectName(QLatin1String(objectName));
        return b;
    }

    // Enters one line as a user would: Enter in the code box looks the item up, and Enter in the
    // quantity, the last box, puts the line into the grid. During an edit the same last Enter
    // writes the line back instead.
    void type(const QString &item, const QString &batchText, const QString &quantity) {
        code->setText(item);
        QTest::keyClick(code, Qt::Key_Return);
        batch->setText(batchText);
        qty->setText(quantity);
        QTest::keyClick(qty, Qt::Key_Return);
    }
    void typeLines(int n) {
        for (int i = 1; i <= n; ++i) type(QStringLiteral("C%1").arg(i, 2, 10, QChar(u'0')), "B", QString::number(i));
    }
    // The line numbers and codes from the top row down, filled lines only.
    QStringList shownLines() const {
        QStringList out;
        // Starts at 1 because row 0 holds the headings. Rows without a line number are the grid's
        // empty filler and are skipped.
        for (int r = 1; r < grid->Rows(); ++r)
            if (!grid->TextMatrix(r, 0).isEmpty()) out << grid->TextMatrix(r, 0) + ":" + grid->TextMatrix(r, 1);
        return out;
    }
    // The work rows as "number:code:quantity", for example "1:C01:5". The tests expect them in
    // ascending number, the reverse of shownLines().
    QStringList workLines() const {
        QStringList out;
        frame::Recordset rows = frame::OpenRecordset(lines->workRows()->rows({"sno", "code", "Qty"}));
        while (rows.next()) out << QStringLiteral("%1:%2:%3").arg(rows.value(0).toString(), rows.value(1).toString(), rows.value(2).toString());
        return out;
    }

private slots:
    void init() {
        testdb::fresh();
        ws.emplace("DESK1");
        ws->actAs(4, {});
        // Gives C01 "Item 01" up to C20 "Item 20". No name begins with a code, so looking up a
        // code yields exactly one row.
        for (int i = 1; i <= 20; ++i)
            stocktest::item(QStringLiteral("C%1").arg(i, 2, 10, QChar(u'0')), QStringLiteral("Item %1").arg(i, 2, 10, QChar(u'0')));
        // These two names share a prefix, so "Panadol" finds two rows and opens the search, while
        // "Panadol E" narrows it to P2.
        stocktest::item("P1", "Panadol");
        stocktest::item("P2", "Panadol Extra");

        screen = std::make_unique<QWidget>();
        grid = new frame::FlexGrid(screen.get());
        result = new frame::FlexGrid(screen.get());
        searchFrame = new QWidget(screen.get());
        sno = box("txtSno");
        code = box("txtCode");
        name = box("txtName");
        batch = box("txtBatch");
        qty = box("txtQty");
        search = box("Text6");
        number = box("txtIssNo");
        number->setText("41");
        save = new QPushButton(screen.get());
        clear = new QPushButton(screen.get());
        print = new QPushButton(screen.get());
        time = new QLabel(screen.get());
        saves = prints = clears = 0;
        // A disabled Save button is how the screen shows that the document is stored. F4 relies on
        // it: it prints only if the click on Save left the button disabled.
        connect(save, &QPushButton::clicked, this, [this] { ++saves; save->setEnabled(false); });
        connect(print, &QPushButton::clicked, this, [this] { ++prints; });
        connect(clear, &QPushButton::clicked, this, [this] { ++clears; });

        frame::ItemEntryDescription d;
        // A column's position here is its index everywhere else: 0 is the line number, 1 the code,
        // 3 the batch, 4 the quantity. Reordering them means changing workColumns, documentColumn,
        // the boxes and the tests' TextMatrix calls as well.
        d.columns = {{"S.No", 570, frame::AlignTopCentre}, {"Code", 2040}, {"Item Name", 7800},
                     {"Batch", 2475, frame::AlignBottomLeft}, {"Qty", 1620}, {"IssNo", 0}};
        d.itemQuery = itemsLike;
        d.searchQuery = itemsLike;
        d.nameTable = "Stock";
        d.workTable = "TempIssue";
        // Pairs a grid column with its field in the work table. Column 0 is not listed, although
        // the work rows carry a line number in sno.
        d.workColumns = {{1, "code"}, {2, "Name"}, {3, "Batch"}, {4, "Qty", frame::WorkValue::Whole}};
        d.documentColumn = 5;
        // init runs before each data row, so the tag already names the coming case. It must equal
        // the tag in theThreeDeletesAsk_data letter for letter; otherwise the default question
        // stays and that case fails.
        if (QTest::currentDataTag() == QLatin1String("search, the member's own question"))
            d.searchDeleteQuestion = QStringLiteral("Do you want to delete this item from the invoice?");
        // The number beside each box is the grid column it fills, so batch goes to 3 and quantity
        // to 4.
        lines = new Lines(screen.get(), d,
                          {.grid = grid, .lineNo = sno, .code = code, .name = name, .boxes = {{batch, 3}, {qty, 4}},
                           .searchFrame = searchFrame, .searchText = search, .searchResult = result, .save = save,
                           .clear = clear, .print = print, .time = time, .documentNumber = number});
        // This pair of calls starts an empty document. It leaves the work rows in the table, which
        // the restore test and the new document test both depend on.
        lines->SetGrid();
        lines->clearEntryRow();
        screen->show();
        // QApplication::focusWidget() is null without an active window, so the focus checks need
        // this wait.
        QApplication::setActiveWindow(screen.get());
        QVERIFY(QTest::qWaitForWindowActive(screen.get()));
    }
    void cleanup() {
        // The widgets go first, while the workstation they were built under still exists.
        screen.reset();
        ws.reset();
    }

    // Each case types some lines, does one thing, and reads the grid back.
    void mechanics_data() {
        QTest::addColumn<int>("typed");
        QTest::addColumn<QString>("action");  // "delete N" (grid line N), "line N", "find CODE", ""
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("counter");
        QTest::addColumn<bool>("editing");
        // Builds the untouched grid from the given numbers: {3, 2, 1} becomes "3:C03", "2:C02",
        // "1:C01".
        const auto numbered = [](std::initializer_list<int> ns) {
            QStringList out;
            for (int n : ns) out << QStringLiteral("%1:C%2").arg(n).arg(n, 2, 10, QChar(u'0'));
            return out;
        };
        // An empty grid has 15 rows, the headings and 14 lines. The counter is the number the next
        // line will get, here 15. An empty list in the shown column means that the lines are not
        // compared.
        QTest::addRow("14 lines fit") << 14 << "" << 15 << QStringList() << 15 << false;
        QTest::addRow("the 15th grows the grid") << 15 << "" << 16 << QStringList() << 16 << false;
        // C03 moves down from number 3 to 2, and the counter follows from 4 to 3.
        QTest::addRow("delete line 2 of 3") << 3 << "delete 2" << 15 << QStringList{"2:C03", "1:C01"} << 3 << false;
        // Sixteen lines and the headings take 17 rows; the delete gives one back, leaving 16 rows
        // and the counter at 16.
        QTest::addRow("delete back to 15 rows") << 16 << "delete 16" << 16 << QStringList() << 16 << false;
        QTest::addRow("unknown line number") << 3 << "line 9" << 15 << numbered({3, 2, 1}) << 4 << false;
        // The counter's own number stands for the new line being typed, so it opens no edit. The
        // counter stays at 4 when an existing line is edited, too.
        QTest::addRow("the counter's number") << 3 << "line 4" << 15 << numbered({3, 2, 1}) << 4 << false;
        QTest::addRow("an existing number") << 3 << "line 2" << 15 << numbered({3, 2, 1}) << 4 << true;
        QTest::addRow("ctrl+f on a missing code") << 2 << "find ZZ" << 15 << numbered({2, 1}) << 3 << false;
        QTest::addRow("ctrl+f on a line's code") << 2 << "find C01" << 15 << numbered({2, 1}) << 3 << true;
    }
    void mechanics() {
        QFETCH(int, typed);
        QFETCH(QString, action);
        QFETCH(int, rows);
        QFETCH(QStringList, shown);
        QFETCH(int, counter);
        QFETCH(bool, editing);
        typeLines(typed);
        const QString entryBefore = code->text() + "|" + batch->text();
        // Splitting an empty action still gives one empty part, so parts[0] exists in the cases
        // that only type.
        const QStringList parts = action.split(u' ');
        if (parts[0] == "delete") {
            grid->setRow(typed - parts[1].toInt() + 1);
            QTest::keyClick(grid, Qt::Key_Delete);
            QCOMPARE(ws->ui.questions.last().text, frame::ItemEntryGrid::DeleteLineQuestion);
        } else if (parts[0] == "line") {
            // Left in the code box unlocks the line number, which is otherwise read-only; Enter
            // there then looks for that line.
            QTest::keyClick(code, Qt::Key_Left);
            QVERIFY(!sno->isReadOnly());
            sno->setText(parts[1]);
            QTest::keyClick(sno, Qt::Key_Return);
        } else if (parts[0] == "find") {
            code->setText(parts[1]);
            // Ctrl+F looks for the code among the lines already in the grid, not in the stock.
            QTest::keyClick(code, Qt::Key_F, Qt::ControlModifier);
        }
        QCOMPARE(grid->Rows(), rows);
        if (!shown.isEmpty()) QCOMPARE(shownLines(), shown);
        QCOMPARE(lines->lineCounter(), counter);
        QCOMPARE(lines->editing(), editing);
        if (editing) {
            // The line's cells are back in the entry row.
            const int row = lines->editedRow();
            QCOMPARE(code->text(), grid->TextMatrix(row, 1));
            QCOMPARE(qty->text(), grid->TextMatrix(row, 4));
            QCOMPARE(sno->text(), grid->TextMatrix(row, 0));
        } else if (parts[0] == "line" || parts[0] == "find") {
            // A search that finds no line must not disturb the entry row: after "find ZZ" it reads
            // "ZZ|", and after an unmatched number it is as it was before.
            QCOMPARE(code->text() + "|" + batch->text(), parts[0] == "find" ? parts[1] + "|" : entryBefore);
        }
        // The work rows always match the grid: numbered 1..n, one per line.
        QCOMPARE(lines->workRows()->count(), lines->lineCount());
        int filled = 0;
        // Counts the filled rows from the cells alone, so that lineCount() is checked against
        // something other than itself.
        for (int r = 1; r < grid->Rows(); ++r) filled += grid->TextMatrix(r, 0).isEmpty() ? 0 : 1;
        QCOMPARE(lines->lineCount(), filled);
    }

    void newLineGoesOnTopWithTheDocumentNumber() {
        type("C01", "B1", "5");
        type("C02", "B2", "7");
        QCOMPARE(shownLines(), (QStringList{"2:C02", "1:C01"}));
        QCOMPARE(grid->TextMatrix(1, 2), QStringLiteral("Item 02"));
        QCOMPARE(grid->TextMatrix(1, 5), QStringLiteral("41"));
        QCOMPARE(sno->text(), QStringLiteral("3"));
        QVERIFY(code->text().isEmpty() && batch->text().isEmpty() && qty->text().isEmpty());
        QCOMPARE(workLines(), (QStringList{"1:C01:5", "2:C02:7"}));
        // A typed line makes the document unsaved.
        QVERIFY(!lines->saved());
    }

    // A duplicate is the same code with the same batch. The line being edited is left out of the
    // comparison, or no line could keep its batch when only its quantity changes.
    void duplicateRefusedUnlessEditing() {
        type("C01", "B1", "5");
        type("C01", "B1", "6");
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("This Item is already entered."));
        QCOMPARE(ws->ui.messages.last().title, QStringLiteral("Double"));
        QCOMPARE(lines->lineCount(), 1);
        type("C01", "B2", "6");  // another batch of the same item is another line
        QCOMPARE(lines->lineCount(), 2);
        // Editing line 1 keeps its batch without being refused as its own duplicate.
        sno->setReadOnly(false);
        sno->setText("1");
        QTest::keyClick(sno, Qt::Key_Return);
        qty->setText("9");
        QTest::keyClick(qty, Qt::Key_Return);
        // Still the one refusal from the second line typed; the edit added no message.
        QCOMPARE(ws->ui.messages.size(), 1);
        QCOMPARE(shownLines(), (QStringList{"2:C01", "1:C01"}));
        QCOMPARE(grid->TextMatrix(2, 4), QStringLiteral("9"));
        QCOMPARE(workLines(), (QStringList{"1:C01:9", "2:C01:6"}));
    }

    // Deleting renumbers the work rows with the grid, so a later edit updates its own row.
    void editAfterDeleteUpdatesItsOwnWorkRow() {
        typeLines(3);
        grid->setRow(2);  // line 2
        QTest::keyClick(grid, Qt::Key_Delete);
        QCOMPARE(workLines(), (QStringList{"1:C01:1", "2:C03:3"}));
        grid->setRow(1);
        lines->EditGridLine(1);  // double-click on the top line, now number 2
        QVERIFY(lines->editing());
        qty->setText("30");
        QTest::keyClick(qty, Qt::Key_Return);
        QCOMPARE(workLines(), (QStringList{"1:C01:1", "2:C03:30"}));
        // After an edit the entry row returns to new lines, and this one takes number 3, the first
        // free one.
        type("C05", "B", "5");
        QCOMPARE(shownLines(), (QStringList{"3:C05", "2:C03", "1:C01"}));
    }

    void theThreeDeletesAsk_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("question");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QStringList>("left");
        QTest::addRow("grid, yes") << "grid" << frame::ItemEntryGrid::DeleteLineQuestion << true << QStringList{"2:C03", "1:C01"};
        QTest::addRow("grid, no") << "grid" << frame::ItemEntryGrid::DeleteLineQuestion << false << QStringList{"3:C03", "2:C02", "1:C01"};
        QTest::addRow("code box, yes") << "code" << frame::ItemEntryGrid::DeleteFromInvoiceQuestion << true << QStringList{"2:C03", "1:C01"};
        QTest::addRow("code box, no") << "code" << frame::ItemEntryGrid::DeleteFromInvoiceQuestion << false << QStringList{"3:C03", "2:C02", "1:C01"};
        QTest::addRow("search, yes") << "search" << frame::ItemEntryGrid::DeleteFromSearchQuestion << true << QStringList{"2:C03", "1:C01"};
        QTest::addRow("search, the member's own question") << "search" << QStringLiteral("Do you want to delete this item from the invoice?") << true
                                                           << QStringList{"2:C03", "1:C01"};
    }
    void theThreeDeletesAsk() {
        QFETCH(QString, where);
        QFETCH(QString, question);
        QFETCH(bool, yes);
        QFETCH(QStringList, left);
        typeLines(3);
        // Queued before the key press, because the question is asked and answered while the key is
        // being handled.
        ws->ui.answers << (yes ? ui::Answer::Yes : ui::Answer::No);
        if (where == "grid") {
            grid->setRow(2);
            QTest::keyClick(grid, Qt::Key_Delete);
        } else if (where == "code") {
            // Here the line is chosen by the code in the box, not by the grid's current row.
            code->setText("C02");
            QTest::keyClick(code, Qt::Key_Delete, Qt::ControlModifier);
        } else {
            // Setting the text alone runs the search and shows the result list. Ctrl+Delete there
            // removes the found item's line from the grid, then closes the list and empties the
            // search box.
            search->setText("C02");
            QVERIFY(result->isVisible());
            QTest::keyClick(result, Qt::Key_Delete, Qt::ControlModifier);
            QVERIFY(!result->isVisible() && search->text().isEmpty());
        }
        QCOMPARE(ws->ui.questions.size(), 1);
        QCOMPARE(ws->ui.questions.last().text, question);
        QCOMPARE(shownLines(), left);
        QCOMPARE(lines->workRows()->count(), int(left.size()));
        QCOMPARE(lines->lineCounter(), int(left.size()) + 1);
    }

    void deleteOnAnEmptyRowAsksNothing() {
        typeLines(2);
        // Two lines fill rows 1 and 2, so row 5 is one of the empty rows that pad the grid to 15.
        grid->setRow(5);
        QTest::keyClick(grid, Qt::Key_Delete);
        QVERIFY(ws->ui.questions.isEmpty());
        QCOMPARE(lines->lineCount(), 2);
    }

    void itemLookUp() {
        // One row: taken at once; the focus goes on to the batch.
        code->setText("C07");
        QTest::keyClick(code, Qt::Key_Return);
        QCOMPARE(name->text(), QStringLiteral("Item 07"));
        QVERIFY(!searchFrame->isVisible());
        // Nothing: the member's message, the text stays.
        code->setText("nothing like it");
        QTest::keyClick(code, Qt::Key_Return);
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("Item Not found nothing like it"));
        QCOMPARE(code->text(), QStringLiteral("nothing like it"));
        // Several: the search opens with the text and its rows; the focus moves after 10 ms.
        code->setText("Panadol");
        QTest::keyClick(code, Qt::Key_Return);
        QVERIFY(searchFrame->isVisible() && result->isVisible());
        QCOMPARE(search->text(), QStringLiteral("Panadol"));
        // The headings and two items.
        QCOMPARE(result->Rows(), 3);
        // The delayed focus runs on ui::Clock, so the test moves that clock instead of waiting.
        ui::Clock::advance(10);
        QCOMPARE(QApplication::focusWidget(), search);
        // A typed "%" is a percent sign, not a wildcard.
        search->setText("%");
        // Only the headings are left. As a wildcard, "%" would have listed the whole stock.
        QCOMPARE(result->Rows(), 1);
        search->setText("Panadol E");
        QCOMPARE(result->Rows(), 2);
        QTest::keyClick(result, Qt::Key_Return);
        QCOMPARE(code->text(), QStringLiteral("P2"));
        QCOMPARE(name->text(), QStringLiteral("Panadol Extra"));
        QVERIFY(!searchFrame->isVisible() && search->text().isEmpty());
    }

    void searchWithoutRowsGoesBackToTheCode() {
        search->setText("zzz");
        // Enter with nothing found closes the search and hands the focus back to the code box.
        QTest::keyClick(search, Qt::Key_Return);
        QVERIFY(!searchFrame->isVisible() && !result->isVisible());
        QCOMPARE(QApplication::focusWidget(), code);
        search->setText("Pan");
        QTest::keyClick(search, Qt::Key_Escape);
        QVERIFY(search->text().isEmpty() && !result->isVisible());
    }

    // saveEnabled false stands for a document already saved. F5 and F4 then do nothing, whereas F8
    // still prints, since it does not go through Save.
    void functionKeys_data() {
        QTest::addColumn<QString>("on");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("saveEnabled");
        QTest::addColumn<int>("saves");
        QTest::addColumn<int>("prints");
        QTest::addColumn<int>("clears");
        QTest::addRow("F5 on Clear") << "clear" << int(Qt::Key_F5) << true << 1 << 0 << 0;
        QTest::addRow("F5 in the code box") << "code" << int(Qt::Key_F5) << true << 1 << 0 << 0;
        QTest::addRow("F5 after saving") << "clear" << int(Qt::Key_F5) << false << 0 << 0 << 0;
        QTest::addRow("F4 saves then prints") << "print" << int(Qt::Key_F4) << true << 1 << 1 << 0;
        QTest::addRow("F4 after saving") << "print" << int(Qt::Key_F4) << false << 0 << 0 << 0;
        QTest::addRow("F8 prints") << "clear" << int(Qt::Key_F8) << false << 0 << 1 << 0;
        QTest::addRow("F12 clears") << "code" << int(Qt::Key_F12) << true << 0 << 0 << 1;
    }
    void functionKeys() {
        QFETCH(QString, on);
        QFETCH(int, key);
        QFETCH(bool, saveEnabled);
        save->setEnabled(saveEnabled);
        // The casts give the conditional one common type, as QPushButton and QLineEdit pointers do
        // not convert to each other.
        QWidget *target = on == "clear" ? static_cast<QWidget *>(clear) : on == "print" ? static_cast<QWidget *>(print) : code;
        QTest::keyClick(target, Qt::Key(key));
        // QTEST compares the member with the data column of the same name. Fetching the column
        // with QFETCH would declare a local that hides the member.
        QTEST(saves, "saves");
        QTEST(prints, "prints");
        QTEST(clears, "clears");
    }

    void aFailedSaveDoesNotPrint() {
        // Also removes the handler from init, which would disable Save and make the save look
        // successful.
        disconnect(save, &QPushButton::clicked, nullptr, nullptr);
        connect(save, &QPushButton::clicked, this, [this] { ++saves; });  // Save stays enabled: not saved
        QTest::keyClick(print, Qt::Key_F4);
        QCOMPARE(saves, 1);
        QCOMPARE(prints, 0);
    }

    // With Save disabled the lookup must not run at all: C01 exists, so running it would have
    // filled in the name.
    void enterInTheCodeBoxDoesNothingAfterSaving() {
        save->setEnabled(false);
        code->setText("C01");
        QTest::keyClick(code, Qt::Key_Return);
        QVERIFY(name->text().isEmpty());
        QVERIFY(ws->ui.messages.isEmpty());
    }

    void restoreShowsTheFirstTypedLineLowest() {
        typeLines(20);
        // Empties the grid but not TempIssue, so restoreWorkLines() still finds all 20 lines
        // there.
        lines->SetGrid();
        lines->clearEntryRow();
        QCOMPARE(lines->restoreWorkLines(), 20);
        QCOMPARE(grid->Rows(), 21);
        QCOMPARE(lines->lineCounter(), 21);
        QCOMPARE(lines->lineCount(), 20);
        QCOMPARE(grid->TextMatrix(20, 0), QStringLiteral("1"));
        QCOMPARE(grid->TextMatrix(20, 1), QStringLiteral("C01"));
        QCOMPARE(grid->TextMatrix(1, 1), QStringLiteral("C20"));
        QCOMPARE(grid->TextMatrix(1, 4), QStringLiteral("20"));
        // The document number is not among workColumns, yet restored lines must show it again.
        QCOMPARE(grid->TextMatrix(1, 5), QStringLiteral("41"));
        QVERIFY(!lines->saved());
        // The next line continues the numbering, each line shown once.
        type("P1", "B", "1");
        QCOMPARE(grid->TextMatrix(1, 0), QStringLiteral("21"));
        QCOMPARE(lines->workRows()->count(), 21);
    }

    // The counterpart of the restore: if restoreWorkLines() is not called, the first line typed
    // clears what the previous document left, so the work rows hold only 1:P1:1.
    void theFirstLineOfANewDocumentDropsEarlierWorkRows() {
        typeLines(3);
        lines->SetGrid();
        lines->clearEntryRow();
        type("P1", "B", "1");
        QCOMPARE(workLines(), QStringList{"1:P1:1"});
    }

    void clockAndSelectedLine() {
        typeLines(2);
        // Discards codes reported while typing, so only the row change below is observed.
        lines->shown.clear();
        grid->setRow(2);
        QCOMPARE(lines->shown, QStringList{"C01"});
        ui::Clock::advance(1000);
        QCOMPARE(time->text(), ui::Clock::now().toString("HH:mm:ss"));
    }

    void pointListTakesEnterOnly() {
        // A member with a point list, on a screen of its own.
        QWidget other;
        auto *g = new frame::FlexGrid(&other);
        auto *s = new QLineEdit(&other), *cd = new QLineEdit(&other), *nm = new QLineEdit(&other), *q = new QLineEdit(&other);
        auto *p = new QComboBox(&other);
        // Only some of the widgets are given, so the grid has to work without search, buttons,
        // clock or document number. Declared after other, member is destroyed before the widgets
        // it uses.
        frame::ItemEntryGrid member(&other, lines->description(), {.grid = g, .lineNo = s, .code = cd, .name = nm, .boxes = {{q, 4}}, .pointList = p});
        member.fillPointList({"select IssID, IssName from IssuePoints order by IssID", {}});
        member.fillPointList({"select IssID, IssName from IssuePoints order by IssID", {}});
        QCOMPARE(p->count(), frame::CountRecords("IssuePoints", "1 = 1"));  // emptied before each fill
        QCOMPARE(p->currentIndex(), 0);
        other.show();
        QApplication::setActiveWindow(&other);
        QVERIFY(QTest::qWaitForWindowActive(&other));
        // A combo box would normally jump to an entry starting with the typed letter; here the key
        // must leave the choice alone, and only Enter acts, moving on to the code.
        QTest::keyClicks(p, "L");
        QCOMPARE(p->currentIndex(), 0);
        QTest::keyClick(p, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), cd);
    }
};

QTEST_MAIN(TestItemEntryGrid)
#include "tst_itementrygrid.moc"
