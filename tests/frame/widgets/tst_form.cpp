// The Form builder and the date-range box: each control with its name, its caption tied to it
// and the caption as accessible name; a value label read as what it shows; dates from the
// clock service.
#include <QTest>

#include <QAccessible>

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <functional>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "frame/widgets/daterangebox.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "platform/ui/clock.h"

// Builds controls through frame::Form on a plain widget and checks both their Qt properties and
// what QAccessible reports to a screen reader. The clock is fixed before each test, so date
// controls open on a known day, and the fixed time is dropped afterwards. The data-driven tests
// pair a caption or value with the words expected to be spoken. Two of them change the text and
// ask again, so a name stored once when the control was made would not pass.
class TestForm : public QObject {
    Q_OBJECT

private slots:
    void init() { ui::Clock::fix(QDateTime(QDate(2024, 3, 5), QTime(9, 30))); }
    // Runs after a failed test as well, so the fixed time does not leak into the next one.
    void cleanup() { ui::Clock::fix({}); }

    void accessibleText_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("colon") << "User Name:" << "User Name";
        // Blanks go along with the colon: "Confirm Password :" loses both, not just the last
        // character.
        QTest::newRow("spaced colon") << "Confirm Password :" << "Confirm Password";
        QTest::newRow("mnemonic") << "&OK" << "OK";
        // A single ampersand marks the shortcut key and is dropped, while a doubled one stands for
        // a real ampersand and becomes one.
        QTest::newRow("ampersand itself") << "Save && Close" << "Save & Close";
        QTest::newRow("trailing blank") << "See Patient of " << "See Patient of";
        QTest::newRow("plain") << "Add >>" << "Add >>";
    }
    void accessibleText() {
        QFETCH(QString, caption);
        QFETCH(QString, spoken);
        QCOMPARE(frame::accessibleText(caption), spoken);
    }

    void controlsCarryNameCaptionAndAccessibleName() {
        QWidget screen;
        frame::Form form(&screen);
        // The second part of the caption is the object name for its label, which the findChild
        // call below looks up. A caption given as plain text, as for the password, needs no such
        // name.
        QLineEdit *name = form.lineEdit("Text2", {QStringLiteral("User Name:"), "Label2"});
        QLineEdit *password = form.password("Text3", QStringLiteral("Password:"));
        // Gives the box a spoken name without putting a label on the screen, so captionLabel
        // returns null for it further down.
        QLineEdit *id = form.lineEdit("Text4", frame::Caption::unlabelled(QStringLiteral("User ID")));
        QPushButton *ok = form.button("Command1", QStringLiteral("&OK"));
        QCheckBox *remember = form.checkBox("Check1", QStringLiteral("Remember my Name"));
        QDateEdit *date = form.dateEdit("DTPicker1", QStringLiteral("Date:"));
        frame::FlexGrid *list = form.listGrid("MSGn", QStringLiteral("Generic names"));

        QCOMPARE(screen.findChild<QLineEdit *>("Text2"), name);
        QCOMPARE(name->accessibleName(), QStringLiteral("User Name"));
        QLabel *caption = screen.findChild<QLabel *>("Label2");
        QVERIFY(caption);
        QCOMPARE(caption->text(), QStringLiteral("User Name:"));
        // The buddy link ties the label to its control, so a shortcut key in the caption moves the
        // focus there.
        QCOMPARE(caption->buddy(), name);
        QCOMPARE(frame::Form::captionLabel(name), caption);

        QCOMPARE(password->echoMode(), QLineEdit::Password);
        QCOMPARE(frame::Form::captionLabel(password)->text(), QStringLiteral("Password:"));
        QCOMPARE(id->accessibleName(), QStringLiteral("User ID"));
        QCOMPARE(frame::Form::captionLabel(id), nullptr);
        QCOMPARE(ok->objectName(), QStringLiteral("Command1"));
        QCOMPARE(ok->text(), QStringLiteral("&OK"));
        // The button's own text keeps its ampersand for the shortcut; only the spoken name loses
        // it.
        QCOMPARE(QAccessible::queryAccessibleInterface(ok)->text(QAccessible::Name), QStringLiteral("OK"));
        QCOMPARE(remember->text(), QStringLiteral("Remember my Name"));
        QCOMPARE(date->date(), QDate(2024, 3, 5));
        QCOMPARE(screen.findChild<frame::FlexGrid *>("MSGn"), list);
        QCOMPARE(list->accessibleName(), QStringLiteral("Generic names"));
        // The list can be read and selected by whole rows but not edited in place.
        QCOMPARE(list->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(list->selectionBehavior(), QAbstractItemView::SelectRows);
        // Three captions made as labels, none for the unlabelled box or the captioned controls.
        QCOMPARE(screen.findChildren<QLabel *>().size(), 3);

        auto *rows = new QFormLayout(&screen);
        // addRow is given just the control and finds its caption by itself. The unlabelled box in
        // the next call has none and so spans the full width of its row.
        frame::Form::addRow(rows, name);
        frame::Form::addRow(rows, id);
        QCOMPARE(rows->rowCount(), 2);
        QCOMPARE(rows->itemAt(0, QFormLayout::LabelRole)->widget(), caption);
        QCOMPARE(rows->itemAt(1, QFormLayout::SpanningRole)->widget(), id);
    }

    // A control that shows its caption is read by it, and by the new one after the screen
    // changes it (a count on a button, "Update" for "Save", a frame's title).
    void captionedControlIsReadAsItShows_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<QString>("changed");
        QTest::addColumn<QString>("spokenAfter");
        QTest::newRow("button") << "button" << "G. Admitted : 0" << "G. Admitted : 0" << "G. Admitted : 1" << "G. Admitted : 1";
        QTest::newRow("mnemonic") << "button" << "&Save" << "Save" << "&Update" << "Update";
        QTest::newRow("ampersand itself") << "button" << "Save && Close" << "Save & Close" << "Save && Print" << "Save & Print";
        QTest::newRow("check box") << "check" << "Discharge The Patient" << "Discharge The Patient" << "Discharged" << "Discharged";
        QTest::newRow("option") << "option" << "Print All" << "Print All" << "All Charges" << "All Charges";
        QTest::newRow("frame") << "frame" << "Admission Details" << "Admission Details" << "Discharge" << "Discharge";
    }
    void captionedControlIsReadAsItShows() {
        QFETCH(QString, kind);
        QFETCH(QString, caption);
        QFETCH(QString, spoken);
        QFETCH(QString, changed);
        QFETCH(QString, spokenAfter);
        QWidget screen;
        frame::Form form(&screen);
        QWidget *control = nullptr;
        // Hides the difference between setTitle on a group box and setText on a button, so the
        // checks at the end are the same for all four kinds.
        std::function<void(const QString &)> setText;
        if (kind == "frame") {
            QGroupBox *frame = form.frame("Frame1", caption);
            control = frame;
            setText = [frame](const QString &text) { frame->setTitle(text); };
        } else {
            // The casts bring the branches to one pointer type. Pointers to different button
            // classes do not convert to each other, so the conditional would not compile without
            // them.
            QAbstractButton *button = kind == "check"    ? static_cast<QAbstractButton *>(form.checkBox("Check1", caption))
                                      : kind == "option" ? static_cast<QAbstractButton *>(form.option("Option1", caption))
                                                         : form.button("Command1", caption);
            control = button;
            setText = [button](const QString &text) { button->setText(text); };
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name), spoken);
        // The text is changed through the Qt control and not through the form, as a screen would
        // do it, so the spoken name has to follow the text now shown.
        setText(changed);
        QCOMPARE(QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name), spokenAfter);
    }

    // A screen reader reads a value label's figure, not its caption, and again after it changes.
    void valueLabelIsReadAsItsValue_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("figure") << "Net Amount" << "1,234.50" << "1,234.50";
        QTest::newRow("word") << "Install kind" << "Server" << "Server";
        QTest::newRow("no caption") << "" << "Total Items : 3" << "Total Items : 3";
        // Markup is not spoken: the tags are stripped and only the word is left.
        QTest::newRow("rich text") << "Status" << "<b>Saved</b>" << "Saved";
        // A cleared value is read as empty and does not fall back to the caption.
        QTest::newRow("cleared") << "Total" << "" << "";
    }
    void valueLabelIsReadAsItsValue() {
        QFETCH(QString, caption);
        QFETCH(QString, shown);
        QFETCH(QString, spoken);
        QWidget screen;
        frame::Form form(&screen);
        // The label starts with "0" so that the later text is a real change. The caption is not
        // displayed by the label itself; it is reported as its description.
        QLabel *value = form.label("Label7", QStringLiteral("0"), caption);
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(value);
        // Stops the test here if there is no interface, since the lines below use the pointer.
        QVERIFY(read);
        QCOMPARE(read->text(QAccessible::Name), QStringLiteral("0"));
        QCOMPARE(read->text(QAccessible::Description), frame::accessibleText(caption));
        QCOMPARE(read->role(), QAccessible::StaticText);

        // Read again once the screen has changed the value.
        value->setText(shown);
        // The interface is asked for again rather than reusing the earlier pointer, which is how a
        // reader would come back to the label.
        QCOMPARE(QAccessible::queryAccessibleInterface(value)->text(QAccessible::Name), spoken);
        QCOMPARE(QAccessible::queryAccessibleInterface(value)->text(QAccessible::Description), frame::accessibleText(caption));
    }

    // A label that shows a picture has no text to read: its caption names it.
    void pictureLabelIsReadAsItsCaption() {
        QWidget screen;
        frame::Form form(&screen);
        // Made with empty text, since the picture is set afterwards and the caption is the only
        // thing left to name it.
        QLabel *picture = form.label("Image1", QString(), QStringLiteral("Install kind"));
        QPixmap dot(8, 8);
        dot.fill(Qt::black);
        picture->setPixmap(dot);
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(picture);
        QCOMPARE(read->text(QAccessible::Name), QStringLiteral("Install kind"));
        // The role changes with the content: a label showing text reports StaticText, one showing
        // a picture reports Graphic.
        QCOMPARE(read->role(), QAccessible::Graphic);
        // A name given by hand still wins over what is shown.
        QLabel *named = form.label("Label9", QStringLiteral("7.1"), QStringLiteral("Version"));
        // The label shows "7.1" and has the caption "Version"; the name set here is read in place
        // of both.
        named->setAccessibleName(QStringLiteral("Program version"));
        QCOMPARE(QAccessible::queryAccessibleInterface(named)->text(QAccessible::Name), QStringLiteral("Program version"));
    }

    void dateRangeStartsToday() {
        QWidget screen;
        frame::DateRangeBox range(&screen);
        // Both ends start on the day of the fixed clock, so an untouched box covers a single day.
        QCOMPARE(range.from(), QDate(2024, 3, 5));
        QCOMPARE(range.to(), QDate(2024, 3, 5));
        QCOMPARE(range.fromEdit()->objectName(), QStringLiteral("DTPicker1"));
        QCOMPARE(range.toEdit()->objectName(), QStringLiteral("DTPicker2"));
        QCOMPARE(frame::Form::captionLabel(range.fromEdit())->text(), QStringLiteral("From"));
        QCOMPARE(frame::Form::captionLabel(range.toEdit())->text(), QStringLiteral("To"));
        // Sets both ends in one call; the two dates are then read back separately.
        range.setRange(QDate(2024, 1, 1), QDate(2024, 1, 31));
        QCOMPARE(range.from(), QDate(2024, 1, 1));
        QCOMPARE(range.to(), QDate(2024, 1, 31));

        // Names passed to the constructor replace the default DTPicker1 and DTPicker2. That keeps
        // two boxes on the same screen apart when their edits are looked up by name.
        frame::DateRangeBox named(&screen, QStringLiteral("dtFrom"), QStringLiteral("dtTo"));
        QVERIFY(screen.findChild<QDateEdit *>("dtFrom"));
        QVERIFY(screen.findChild<QDateEdit *>("dtTo"));
    }
};

QTEST_MAIN(TestForm)
#include "tst_form.moc"
