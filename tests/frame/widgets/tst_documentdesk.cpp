// The document desk on a fake document: the save sequence (check, question, save, saved state)
// and how each of its ends shows, F4's one rule, Restore Unsaved, and the entry row's line
// taken, edited by number and deleted with the work done by the policy.
#include <QTest>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "frame/widgets/deskpolicy.h"
#include "frame/widgets/documentdesk.h"
#include "frame/widgets/entrylines.h"
#include "frame/widgets/gridview.h"
#include "frame/widgets/itempicker.h"
#include "support/chosenrow.h"
#include "support/scriptedui.h"

namespace {

struct FakeLine {
    QString code;
    qint64 qty = 0;
};

// A document of lines whose checks, save and restore answer as the test sets them.
class FakePolicy final : public frame::DocumentPolicy<QList<FakeLine>> {
public:
    frame::EntryLines<FakeLine> lines{{frame::numberColumn<FakeLine>("S.No", 570),
                                       frame::fieldColumn("Code", 2000, frame::AlignCentreLeft, frame::CellKind::Text, &FakeLine::code),
                                       frame::fieldColumn("Qty", 1000, frame::AlignCentreLeft, frame::CellKind::Count, &FakeLine::qty)},
                                      {.code = &FakeLine::code}};
    QLineEdit *code = nullptr, *qty = nullptr, *header = nullptr;

    std::optional<frame::ShownRefusal> checkAnswer;
    frame::DeskSaveStep saveAnswer = frame::DeskSaveStep::saved(41);
    std::vector<FakeLine> unsaved;  // what Restore Unsaved finds
    QStringList held;               // codes of lines neither taken back nor removed
    QStringList calls;
    QList<qsizetype> savedLineCounts;

    QList<FakeLine> typedDocument() const override { return QList<FakeLine>(lines.lines().begin(), lines.lines().end()); }
    std::optional<frame::ShownRefusal> check(const QList<FakeLine> &) override {
        calls << "check";
        return checkAnswer;
    }
    frame::DeskSaveStep save(const QList<FakeLine> &doc) override {
        calls << "save";
        savedLineCounts << doc.size();
        return saveAnswer;
    }
    void print() override { calls << "print"; }
    void clearHeader() override {
        calls << "clearHeader";
        header->setText("40");
    }
    bool restoreHeader() override { return !unsaved.empty(); }
    int restoreLines() override {
        lines.setLines(unsaved);
        return lines.lineCount();
    }
    bool completeLine(int editedNumber) override {
        if (qty->text().toLongLong() <= 0) return false;
        FakeLine l{code->text(), qty->text().toLongLong()};
        if (editedNumber > 0) lines.replace(editedNumber, l);
        else lines.add(l);
        return true;
    }
    bool mayEdit(int number) override { return !held.contains(lines.line(number).code); }
    bool mayRemove(int number) override { return !held.contains(lines.line(number).code); }
    void loadLine(int number) override { qty->setText(QString::number(lines.line(number).qty)); }
    void clearEntry() override { qty->clear(); }
    void itemPicked(const frame::PickedItem &) override {}
};

}  // namespace

class TestDocumentDesk : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::ScriptedUi> ui;
    std::unique_ptr<QWidget> screen;
    std::unique_ptr<FakePolicy> policy;
    QLineEdit *number = nullptr, *lineNo = nullptr, *code = nullptr, *name = nullptr, *qty = nullptr, *searchText = nullptr;
    QLabel *status = nullptr;
    frame::GridView *grid = nullptr, *result = nullptr;
    QPushButton *save = nullptr, *print = nullptr, *clear = nullptr, *restore = nullptr;
    frame::ItemPicker *picker = nullptr;
    frame::DocumentDesk *desk = nullptr;

    template <class T>
    T *control(const char *name) {
        auto *c = new T(screen.get());
        c->setObjectName(QLatin1String(name));
        return c;
    }
    void typeLine(const QString &item, const QString &packs) {
        code->setText(item);
        qty->setText(packs);
        QTest::keyClick(qty, Qt::Key_Return);
    }

private slots:
    void init() {
        ui = std::make_unique<testsupport::ScriptedUi>();
        screen = std::make_unique<QWidget>();
        number = control<QLineEdit>("number");
        status = control<QLabel>("status");
        lineNo = control<QLineEdit>("lineNo");
        code = control<QLineEdit>("code");
        name = control<QLineEdit>("name");
        qty = control<QLineEdit>("qty");
        grid = control<frame::GridView>("grid");
        searchText = control<QLineEdit>("searchText");
        result = control<frame::GridView>("result");
        save = control<QPushButton>("save");
        print = control<QPushButton>("print");
        clear = control<QPushButton>("clear");
        restore = control<QPushButton>("restore");
        policy = std::make_unique<FakePolicy>();
        policy->code = code;
        policy->qty = qty;
        policy->header = number;
        picker = new frame::ItemPicker(screen.get(), {},
                                  frame::PickerControls().code(code).name(name).searchText(searchText).result(result));
        desk = new frame::DocumentDesk(screen.get(), *policy, policy->lines, *picker,
                                       frame::DeskControls().number(number).status(status).lineNo(lineNo).code(code).name(name)
                                           .boxes({qty}).grid(grid).save(save).print(print).clear(clear).restore(restore),
                                       {.restoreQuestion = "Load the unsaved lines?"});
        desk->ClearAll();
        screen->show();
    }
    void cleanup() {
        screen.reset();
        policy.reset();
        ui.reset();
    }

    void theSaveSequence_data() {
        QTest::addColumn<int>("checkEnds");  // 0: passes, 1: refuses with a message, 2: stops quietly
        QTest::addColumn<bool>("answerYes");
        QTest::addColumn<int>("saveEnds");   // 0: saved as 41, 1: refused from inside the save
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("saved");
        QTest::addRow("saved") << 0 << true << 0 << QStringList{"check", "save"} << 1 << QString() << true;
        QTest::addRow("declined at the question") << 0 << false << 0 << QStringList{"check"} << 1 << QString() << false;
        QTest::addRow("refused by the checks") << 1 << true << 0 << QStringList{"check"} << 0 << "Enter a valid Date Please" << false;
        QTest::addRow("nothing to save") << 2 << true << 0 << QStringList{"check"} << 0 << QString() << false;
        QTest::addRow("refused inside the save") << 0 << true << 1 << QStringList{"check", "save"} << 1 << "Less Qty left" << false;
    }
    void theSaveSequence() {
        QFETCH(int, checkEnds);
        QFETCH(bool, answerYes);
        QFETCH(int, saveEnds);
        QFETCH(QStringList, calls);
        QFETCH(int, questions);
        QFETCH(QString, message);
        QFETCH(bool, saved);
        typeLine("AMX", "3");
        typeLine("PAN", "2");
        QVERIFY(!desk->isSaved());
        if (checkEnds == 1) policy->checkAnswer = frame::ShownRefusal{"Enter a valid Date Please", "Date", number};
        if (checkEnds == 2) policy->checkAnswer = frame::ShownRefusal{};
        if (saveEnds == 1) policy->saveAnswer = frame::DeskSaveStep::refused({"Less Qty left", "Less Qty", qty});
        ui->answers << (answerYes ? ui::Answer::Yes : ui::Answer::No);
        policy->calls.clear();

        QTest::keyClick(code, Qt::Key_F5);

        QCOMPARE(policy->calls, calls);
        QCOMPARE(ui->questions.size(), questions);
        if (questions) QCOMPARE(ui->questions.first().text, QStringLiteral("Do you want to save these records?"));
        QCOMPARE(ui->lastMessage(), message);
        QCOMPARE(desk->isSaved(), saved);
        QCOMPARE(save->isEnabled(), !saved);
        QCOMPARE(number->text(), saved ? QStringLiteral("41") : QStringLiteral("40"));
        if (saved) {
            QCOMPARE(policy->savedLineCounts, QList<qsizetype>{2});
            QCOMPARE(status->text(), QStringLiteral("S"));
            QCOMPARE(screen->focusWidget(), print);
        }
        if (!message.isEmpty()) QCOMPARE(screen->focusWidget(), checkEnds == 1 ? static_cast<QWidget *>(number) : qty);
        // The lines stay whatever happened.
        QCOMPARE(grid->TextMatrix(1, 1), QStringLiteral("PAN"));
    }

    // F4 saves while Save is enabled and prints while Print is, whatever the save did.
    void f4PrintsOnlyWhilePrintIsEnabled_data() {
        QTest::addColumn<bool>("saveEnabled");
        QTest::addColumn<bool>("printEnabled");
        QTest::addColumn<QStringList>("calls");
        QTest::addRow("both") << true << true << QStringList{"check", "save", "print"};
        QTest::addRow("saved earlier") << false << true << QStringList{"print"};
        QTest::addRow("print not allowed") << true << false << QStringList{"check", "save"};
        QTest::addRow("neither") << false << false << QStringList{};
    }
    void f4PrintsOnlyWhilePrintIsEnabled() {
        QFETCH(bool, saveEnabled);
        QFETCH(bool, printEnabled);
        QFETCH(QStringList, calls);
        typeLine("AMX", "3");
        save->setEnabled(saveEnabled);
        print->setEnabled(printEnabled);
        policy->calls.clear();
        QTest::keyClick(code, Qt::Key_F4);
        QCOMPARE(policy->calls, calls);
    }

    void restoreUnsaved() {
        // Nothing kept: said so, the desk stays a clean new document.
        restore->click();
        QCOMPARE(ui->lastMessage(), QStringLiteral("Record does not exist"));
        QVERIFY(ui->questions.isEmpty());  // a clean desk asks nothing

        // Typed lines are only dropped after a Yes.
        policy->unsaved = {{"AMX", 3}, {"PAN", 2}, {"ZIN", 1}};
        typeLine("BRU", "1");
        ui->answers << ui::Answer::No;
        restore->click();
        QCOMPARE(ui->questions.last().text, QStringLiteral("Load the unsaved lines?"));
        QCOMPARE(ui->questions.last().defaultButton, ui::Answer::No);
        QCOMPARE(policy->lines.lineCount(), 1);

        ui->answers << ui::Answer::Yes;
        restore->click();
        QCOMPARE(policy->lines.lineCount(), 3);
        QCOMPARE(grid->TextMatrix(1, 1), QStringLiteral("ZIN"));
        QCOMPARE(grid->TextMatrix(3, 0), QStringLiteral("1"));
        QCOMPARE(lineNo->text(), QStringLiteral("4"));
        QCOMPARE(status->text(), QStringLiteral("N"));
        QVERIFY(!desk->isSaved());
        QCOMPARE(screen->focusWidget(), code);
    }

    void theEntryRow() {
        typeLine("AMX", "3");
        typeLine("PAN", "0");  // refused by the policy: the row stays as typed
        QCOMPARE(policy->lines.lineCount(), 1);
        QCOMPARE(code->text(), QStringLiteral("PAN"));
        typeLine("PAN", "2");
        QCOMPARE(code->text(), QString());
        QCOMPARE(lineNo->text(), QStringLiteral("3"));

        // Line 1 by its number, edited in place.
        lineNo->setReadOnly(false);
        lineNo->setText("1");
        QTest::keyClick(lineNo, Qt::Key_Return);
        QCOMPARE(desk->editedNumber(), 1);
        QCOMPARE(qty->text(), QStringLiteral("3"));
        code->setText("AMX");
        qty->setText("5");
        QTest::keyClick(qty, Qt::Key_Return);
        QCOMPARE(grid->TextMatrix(2, 2), QStringLiteral("5"));
        QCOMPARE(policy->lines.lineCount(), 2);

        // Delete on the grid asks, and closes the numbers up.
        grid->setRow(2);
        ui->answers << ui::Answer::Yes;
        QTest::keyClick(grid, Qt::Key_Delete);
        QCOMPARE(ui->questions.last().text, frame::DocumentDesk::DeleteLineQuestion);
        QCOMPARE(grid->TextMatrix(1, 0) + ":" + grid->TextMatrix(1, 1), QStringLiteral("1:PAN"));
        QCOMPARE(lineNo->text(), QStringLiteral("2"));

        // The duplicate test passes an edited line and refuses a new one.
        QVERIFY(desk->refuseDuplicate("PAN", {}, qty));
        QCOMPARE(ui->lastMessage(), QStringLiteral("This Item is already entered."));
        QVERIFY(desk->editLineWithCode("PAN"));
        QVERIFY(!desk->refuseDuplicate("PAN", {}, qty));
    }

    // Delete on the grid takes only the line its user chose (clicked, or moved to with the keys),
    // whatever row the grid makes current by itself; with none chosen (the lines changed since,
    // or the grid only focused) it says so, asks nothing, and every line stays.
    void deleteTakesOnlyTheChosenLine_data() {
        QTest::addColumn<QString>("chosen");    // how the second row is chosen: "click", "keys" (down from the first), "" (the grid only focused)
        QTest::addColumn<QString>("since");     // what the lines go through afterwards: "", "add", "restore", "delete"
        QTest::addColumn<bool>("removes");      // the Delete asks and removes; else it says nothing is chosen
        QTest::addColumn<QStringList>("left");  // the codes left, top row first
        const QStringList all{"ZIN", "PAN", "AMX"};
        QTest::newRow("clicked") << "click" << "" << true << QStringList{"ZIN", "AMX"};
        QTest::newRow("moved to with the keys") << "keys" << "" << true << QStringList{"ZIN", "AMX"};
        QTest::newRow("only focused") << "" << "" << false << all;
        QTest::newRow("a line added since") << "click" << "add" << false << QStringList{"BRU", "ZIN", "PAN", "AMX"};
        QTest::newRow("the lines restored since") << "click" << "restore" << false << all;
        QTest::newRow("its line deleted already") << "click" << "delete" << false << QStringList{"ZIN", "AMX"};
    }
    void deleteTakesOnlyTheChosenLine() {
        QFETCH(QString, chosen);
        QFETCH(QString, since);
        QFETCH(bool, removes);
        typeLine("AMX", "3");
        typeLine("PAN", "2");
        typeLine("ZIN", "1");
        screen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(screen.get()));
        grid->setFocus();  // the grid makes its top row current, not chosen
        QCOMPARE(grid->Row(), 1);
        if (chosen == "click") testsupport::clickRow(grid, 2);
        if (chosen == "keys") {
            testsupport::clickRow(grid, 1);
            QTest::keyClick(grid, Qt::Key_Down);
        }
        if (since == "add") typeLine("BRU", "4");
        if (since == "restore") {
            policy->unsaved = {{"AMX", 3}, {"PAN", 2}, {"ZIN", 1}};
            restore->click();
        }
        if (since == "delete") QTest::keyClick(grid, Qt::Key_Delete);
        const qsizetype asked = ui->questions.size(), said = ui->messages.size();
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Delete);
        testsupport::checkDeleteTold(*ui, asked, said, removes);
        QStringList codes;
        for (int row = 1; row <= policy->lines.lineCount(); ++row) codes << grid->TextMatrix(row, 1);
        QTEST(codes, "left");
    }

    // With the keys alone: Tab onto the lines, and Down, Down, Up choose the second line; Tab and
    // Shift+Tab leave the grid in one step, the line kept; back on the grid, Delete asks about
    // that line by what its row shows and removes it alone.
    void theKeysChooseTheLineTheDeleteNames() {
        typeLine("AMX", "3");
        typeLine("PAN", "2");
        typeLine("ZIN", "1");
        screen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(screen.get()));
        QVERIFY(testsupport::tabTo(grid));
        testsupport::pressOnFocus(Qt::Key_Down);
        testsupport::pressOnFocus(Qt::Key_Down);
        testsupport::pressOnFocus(Qt::Key_Up);
        testsupport::pressOnFocus(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(searchText));
        testsupport::pressOnFocus(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(grid));
        testsupport::pressOnFocus(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(qty));
        QVERIFY(testsupport::tabTo(grid));
        QCOMPARE(frame::chosenRow(grid), 2);
        ui->answers << ui::Answer::Yes;
        testsupport::pressOnFocus(Qt::Key_Delete);
        QCOMPARE(ui->questions.size(), 1);
        QCOMPARE(ui->questions.last().text, frame::DocumentDesk::DeleteLineQuestion);
        QCOMPARE(ui->questions.last().detail, QStringLiteral("2, PAN, 2"));
        QCOMPARE(grid->TextMatrix(1, 1) + u'|' + grid->TextMatrix(2, 1), QStringLiteral("ZIN|AMX"));
    }

    // A desk without a line-number box, whose Add button completes the entry row; the lines its
    // policy holds are neither taken back nor removed, and nothing is asked about them.
    void anAddButtonAndHeldLines() {
        QWidget other;
        FakePolicy held;
        auto *addCode = new QLineEdit(&other), *addQty = new QLineEdit(&other);
        auto *lines = new frame::GridView(&other);
        auto *add = new QPushButton(&other), *saveOther = new QPushButton(&other);
        held.code = addCode;
        held.qty = addQty;
        held.header = new QLineEdit(&other);
        frame::ItemPicker noPicker(&other, {}, frame::PickerControls().code(addCode));
        frame::DocumentDesk plain(&other, held, held.lines, noPicker,
                                  frame::DeskControls().code(addCode).boxes({addQty}).grid(lines).add(add).save(saveOther));
        plain.ClearAll();
        other.show();

        addCode->setText("AMX");
        addQty->setText("0");
        add->click();  // refused by the policy: the row stays
        QCOMPARE(held.lines.lineCount(), 0);
        QCOMPARE(addCode->text(), QStringLiteral("AMX"));
        addQty->setText("3");
        add->click();
        addCode->setText("PAN");
        addQty->setText("2");
        add->click();
        QCOMPARE(held.lines.lineCount(), 2);
        QCOMPARE(addCode->text(), QString());
        QVERIFY(!plain.isSaved());

        held.held = QStringList{"AMX"};
        QVERIFY(!plain.editLine(1));
        QCOMPARE(plain.editedNumber(), 0);
        QVERIFY(!plain.deleteLine(1, frame::DocumentDesk::DeleteLineQuestion));
        QVERIFY(ui->questions.isEmpty());
        QCOMPARE(held.lines.lineCount(), 2);

        QVERIFY(plain.editLine(2));
        QCOMPARE(addQty->text(), QStringLiteral("2"));
        addQty->setText("7");
        add->click();
        QCOMPARE(held.lines.line(2).qty, qint64(7));
        ui->answers << ui::Answer::Yes;
        QVERIFY(plain.deleteLine(2, frame::DocumentDesk::DeleteLineQuestion));
        QCOMPARE(held.lines.lineCount(), 1);
    }
};

QTEST_MAIN(TestDocumentDesk)
#include "tst_documentdesk.moc"
