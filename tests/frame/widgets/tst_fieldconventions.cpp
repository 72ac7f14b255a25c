// Key filters and the entry fields' conventions, driven by typed keys as a person would.
#include <QTest>

#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QVBoxLayout>

#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/keyfilters.h"

// Needed for a KeyFilter to be a column of a test's data table. It stands outside any namespace
// and before the first use of the type there.
Q_DECLARE_METATYPE(frame::KeyFilter)

class TestFieldConventions : public QObject {
    Q_OBJECT

    struct Screen {
        // The layout makes the fields children of this window, which deletes them; the pointers
        // below are valid as long as the Screen is.
        QWidget window;
        QLineEdit *number, *amount, *text, *stockField, *plain;
        QPushButton *button;
        QPlainTextEdit *notes;
        QComboBox *combo;
        // The order of the add() calls is also the tab order: number, amount, button, text and so
        // on. enterMovesOn depends on the button following the amount.
        Screen() {
            auto *layout = new QVBoxLayout(&window);
            auto add = [&](auto *w, const char *name) {
                // The object name is what ClearTextBoxes() goes by when a field is to be left
                // alone.
                w->setObjectName(name);
                layout->addWidget(w);
                return w;
            };
            number = add(new QLineEdit, "txtNumber");
            amount = add(new QLineEdit, "txtAmount");
            button = add(new QPushButton("Save"), "cmdSave");
            text = add(new QLineEdit, "txtName");
            stockField = add(new QLineEdit, "txtBatch");
            plain = add(new QLineEdit, "txtPlain");
            notes = add(new QPlainTextEdit, "txtNotes");
            combo = add(new QComboBox, "cboDept");
            // Editable, so that it contains a line edit of its own, which clearTextBoxes expects
            // to be spared.
            combo->setEditable(true);
            // Four fields get rules, each with a different mix. The number names its next control
            // and so jumps over the amount, while the amount follows the tab order. The plain
            // field has no rule and serves as the comparison.
            frame::applyFieldConventions(&window, {
                {.field = number, .kind = frame::Kind::Count, .next = text},
                {.field = amount, .kind = frame::Kind::Amount, .highlight = true, .enterMovesInTabOrder = true},
                {.field = text, .filter = frame::KeyFilter::TextSafe, .focusColour = QColor(255, 255, 0), .leftColour = QColor(255, 255, 192)},
                {.field = stockField, .filter = frame::KeyFilter::TextSafeSlash},
            });
            window.show();
            // Focus and its colours need an active window, so the tests that use focus first wait
            // for this to take effect.
            window.activateWindow();
        }
    };

    // Pending events are handled before the answer, so that work put off by the focus change is
    // done when the caller checks selection or colour. False means the widget did not get the
    // focus.
    static bool focusOn(QWidget *w) {
        w->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
        return w->hasFocus();
    }

private slots:
    void filters_data() {
        QTest::addColumn<frame::KeyFilter>("filter");
        QTest::addColumn<QString>("through");
        QTest::addColumn<QString>("swallowed");
        const QString ctrl{QChar(22)};  // Ctrl+V
        // Backspace and Enter arrive as characters too and must pass each filter, or correcting
        // and moving on would stop working.
        const QString backspaceEnter{QStringLiteral("\b\r")};
        QTest::newRow("digits") << frame::KeyFilter::DigitsOnly << backspaceEnter + "0123456789" << ctrl + ".-aZ '/ \t";
        // Two points pass because the filter judges one key at a time and does not know what the
        // box already holds.
        QTest::newRow("decimal") << frame::KeyFilter::Decimal << backspaceEnter + "0123456789.." << ctrl + ",-aZ '/ ";
        QTest::newRow("text") << frame::KeyFilter::TextSafe << backspaceEnter + ctrl + "aZ09 .-()#@" << "'*&;:\"/,";
        // Differs from the plain text filter in the slash alone.
        QTest::newRow("text with slash") << frame::KeyFilter::TextSafeSlash << backspaceEnter + ctrl + "aZ09 .-/" << "'*&;:\",";
    }

    void filters() {
        QFETCH(frame::KeyFilter, filter);
        QFETCH(QString, through);
        QFETCH(QString, swallowed);
        // A key let through comes back unchanged; 0 means swallowed.
        for (QChar c : through) QVERIFY2(frame::applyKeyFilter(filter, c.unicode()) == c.unicode(), qPrintable(QString::number(c.unicode())));
        for (QChar c : swallowed) QVERIFY2(frame::applyKeyFilter(filter, c.unicode()) == 0, qPrintable(QString::number(c.unicode())));
    }

    void typedKeysAreFiltered() {
        Screen s;
        QVERIFY(QTest::qWaitForWindowActive(&s.window));
        QVERIFY(focusOn(s.number));
        // The count box is looser than the DigitsOnly filter, which would swallow the point: here
        // only the letter is dropped.
        QTest::keyClicks(s.number, "12a.3");
        QCOMPARE(s.number->text(), "12.3");  // the point kept for the count's reading to refuse, never 123
        QTest::keyClick(s.number, Qt::Key_Backspace);
        QCOMPARE(s.number->text(), "12.");
        s.number->clear();
        QTest::keyClicks(s.number, "-1,5b");
        QCOMPARE(s.number->text(), "-1,5");  // a minus and a comma kept too, never 15

        QVERIFY(focusOn(s.amount));
        QTest::keyClicks(s.amount, "1.2.5x");
        QCOMPARE(s.amount->text(), "1.2.5");  // a second point kept for the reading to refuse, never 1.25

        QVERIFY(focusOn(s.text));
        // The apostrophe, comma and slash go, but the blank stays, giving "OBrien 23".
        QTest::keyClicks(s.text, "O'Brien, 2/3");
        QCOMPARE(s.text->text(), "OBrien 23");

        QVERIFY(focusOn(s.stockField));
        QTest::keyClicks(s.stockField, "B/12;");
        QCOMPARE(s.stockField->text(), "B/12");
    }

    void pasteRefusedInNumberBoxes() {
        Screen s;
        QVERIFY(QTest::qWaitForWindowActive(&s.window));
        QGuiApplication::clipboard()->setText("999");
        // Some platforms do not keep what is put on the clipboard; the check for an empty number
        // box would then pass without proving anything.
        if (QGuiApplication::clipboard()->text() != "999") QSKIP("no clipboard on this platform");
        QVERIFY(focusOn(s.number));
        QTest::keyClick(s.number, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(s.number->text(), QString());
        QVERIFY(focusOn(s.text));
        QTest::keyClick(s.text, Qt::Key_V, Qt::ControlModifier);
        // The same paste works in the text box, which shows that the key did reach the fields and
        // was refused by the number box alone.
        QCOMPARE(s.text->text(), "999");
    }

    void enterMovesOn() {
        Screen s;
        QVERIFY(QTest::qWaitForWindowActive(&s.window));
        QSignalSpy returned(s.number, &QLineEdit::returnPressed);
        QVERIFY(focusOn(s.number));
        QTest::keyClick(s.number, Qt::Key_Return);
        QVERIFY(s.text->hasFocus());      // the named next control
        QCOMPARE(returned.count(), 1);    // the Enter key still reached the field

        QVERIFY(focusOn(s.amount));
        // Key_Enter is the one on the keypad; both Enter keys must move on.
        QTest::keyClick(s.amount, Qt::Key_Enter);
        QVERIFY(s.button->hasFocus());    // next in tab order, a button

        s.button->setEnabled(false);      // skipped when it cannot take the focus
        QVERIFY(focusOn(s.amount));
        QTest::keyClick(s.amount, Qt::Key_Return);
        // With the button disabled, the next in tab order that can take the focus is the text box.
        QVERIFY(s.text->hasFocus());

        QVERIFY(focusOn(s.plain));        // a field without a rule stays put
        QTest::keyClick(s.plain, Qt::Key_Return);
        QVERIFY(s.plain->hasFocus());
    }

    void focusSelectsAndHighlights() {
        Screen s;
        QVERIFY(QTest::qWaitForWindowActive(&s.window));
        s.amount->setText("125.50");
        s.number->setText("42");
        QVERIFY(focusOn(s.amount));
        // Focus selects the whole value, so the next key typed replaces it: 42 becomes 7 further
        // down, not 427.
        QCOMPARE(s.amount->selectedText(), "125.50");
        QCOMPARE(s.amount->palette().color(QPalette::Base), QColor(255, 255, 192));
        QVERIFY(focusOn(s.number));
        QCOMPARE(s.number->selectedText(), "42");
        // Without a leaving colour of its own, the highlighted field goes back to white.
        QCOMPARE(s.amount->palette().color(QPalette::Base), QColor(Qt::white));
        QVERIFY(s.number->palette().color(QPalette::Base) != frame::HighlightColour);  // not an item-entry field
        // Typing replaces the selected value.
        QTest::keyClicks(s.number, "7");
        QCOMPARE(s.number->text(), "7");
        // A field with colours of its own: one while focused, another once left.
        const QColor before = s.text->palette().color(QPalette::Base);
        QVERIFY(focusOn(s.text));
        QCOMPARE(s.text->palette().color(QPalette::Base), QColor(255, 255, 0));
        QVERIFY(focusOn(s.number));
        QCOMPARE(s.text->palette().color(QPalette::Base), QColor(255, 255, 192));
        // Shows that the colour after leaving was set by the rule and was not the field's colour
        // from the start.
        QVERIFY(before != QColor(255, 255, 192));
    }

    void clearTextBoxes() {
        Screen s;
        for (QLineEdit *e : {s.number, s.amount, s.text, s.stockField, s.plain}) e->setText("x");
        s.notes->setPlainText("notes");
        s.combo->addItems({"Surgery", "Eye"});
        s.combo->setCurrentIndex(1);
        // A spin box also contains a line edit, so clearing every line edit found under the window
        // would blank it.
        auto *spin = new QSpinBox(&s.window);
        spin->setValue(5);
        // The second argument lists object names to keep, here the batch field, which still holds
        // its "x" afterwards.
        frame::ClearTextBoxes(&s.window, {"txtBatch"});
        for (QLineEdit *e : {s.number, s.amount, s.text, s.plain}) QCOMPARE(e->text(), QString());
        QCOMPARE(s.notes->toPlainText(), QString());
        QCOMPARE(s.stockField->text(), "x");
        QCOMPARE(s.combo->currentText(), "Eye");
        QCOMPARE(spin->value(), 5);
    }
};

// Focus, palettes and the clipboard need the full widget application that this macro sets up.
QTEST_MAIN(TestFieldConventions)
#include "tst_fieldconventions.moc"
