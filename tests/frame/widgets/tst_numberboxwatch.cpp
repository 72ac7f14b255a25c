// A watched number box tells its screen's hold every change of its text the screen did not make
// itself as the user's, whichever way the user made it (keys, paste, undo, drop, the input method,
// the accessibility interface in both its ways); the screen's own settings (frame::setNumberBox,
// frame::ClearTextBoxes, anything inside a frame::ScreenSetsBox) never are.
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QVBoxLayout>
#include <functional>

#include "frame/data/masteronscreen.h"
#include "frame/data/mastertable.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/numberboxwatch.h"
#include "support/screen.h"

namespace {

const frame::MasterTable &someMaster() {
    static const frame::MasterTable master{QStringLiteral("Heads"), {QStringLiteral("HID")}, QStringLiteral("Name")};
    return master;
}

// A screen with its number box watched, and a box beside it.
struct Screen {
    QWidget window;
    QLineEdit *number = new QLineEdit;
    QLineEdit *name = new QLineEdit;
    frame::MasterOnScreen held{someMaster()};
    Screen() {
        number->setObjectName(QStringLiteral("Text1"));
        name->setObjectName(QStringLiteral("Text2"));
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(number);
        layout->addWidget(name);
        frame::watchNumberBox(number, held);
        window.show();
    }
    // The screen offers a number for a new record, as a Clear does.
    void offer(qint64 n) {
        held.offer({n});
        frame::setNumberBox(number, QString::number(n));
    }
};

using Change = std::function<void(QLineEdit *)>;

}  // namespace

class tst_numberboxwatch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theUsersChange_data() {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("shows");
        QTest::newRow("keys") << Change([](QLineEdit *box) {
            box->selectAll();
            QTest::keyClicks(box, QStringLiteral("7"));
        }) << QStringLiteral("7");
        QTest::newRow("paste") << Change([](QLineEdit *box) { testsupport::paste(box, QStringLiteral("7")); }) << QStringLiteral("7");
        QTest::newRow("a key deleting a digit") << Change([](QLineEdit *box) {
            box->end(false);
            QTest::keyClick(box, Qt::Key_Backspace);
        }) << QString();
        QTest::newRow("drop") << Change([](QLineEdit *box) {
            QMimeData text;
            text.setText(QStringLiteral("7"));
            box->selectAll();
            QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(box, &enter);
            QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(box, &drop);
        }) << QStringLiteral("75");
        QTest::newRow("the input method") << Change([](QLineEdit *box) {
            box->setFocus();
            QInputMethodEvent commit;
            commit.setCommitString(QStringLiteral("7"));
            QCoreApplication::sendEvent(box, &commit);
        }) << QStringLiteral("57");
        QTest::newRow("the accessibility interface, replacing its text") << Change([](QLineEdit *box) {
            testsupport::putAccessibly(box, QStringLiteral("7"), testsupport::Accessibly::EditableText);
        }) << QStringLiteral("7");
        QTest::newRow("the accessibility interface, inserting") << Change([](QLineEdit *box) {
            QAccessible::queryAccessibleInterface(box)->editableTextInterface()->insertText(0, QStringLiteral("7"));
        }) << QStringLiteral("75");
        QTest::newRow("the accessibility interface, setting its value") << Change([](QLineEdit *box) {
            testsupport::putAccessibly(box, QStringLiteral("7"), testsupport::Accessibly::Value);
        }) << QStringLiteral("7");
    }
    // The screen offered 5; the user changes the box: the number in it is the user's, and names
    // the record under it.
    void theUsersChange() {
        QFETCH(Change, change);
        QFETCH(QString, shows);
        Screen s;
        s.offer(5);
        QVERIFY(!frame::numberTyped(s.number));
        change(s.number);
        QCOMPARE(s.number->text(), shows);
        QVERIFY(frame::numberTyped(s.number));
        QCOMPARE(s.held.shown({shows.toLongLong()}), frame::Shown::typedAlone());
    }

    // Undo is the user's as well: the number the user typed, taken back after the screen
    // said what the box holds, is the user's again.
    void undoIsTheUsers() {
        Screen s;
        s.offer(5);
        s.number->selectAll();
        QTest::keyClicks(s.number, QStringLiteral("7"));
        s.held.offer({7});
        QVERIFY(!frame::numberTyped(s.number));
        QTest::keyClick(s.number, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(s.number->text(), QStringLiteral("5"));
        QVERIFY(frame::numberTyped(s.number));
    }

    void theScreensOwnSetting_data() {
        QTest::addColumn<Change>("set");
        QTest::addColumn<QString>("shows");
        QTest::newRow("a number set") << Change([](QLineEdit *box) { frame::setNumberBox(box, QStringLiteral("9")); }) << QStringLiteral("9");
        QTest::newRow("emptied") << Change([](QLineEdit *box) { frame::setNumberBox(box, QString()); }) << QString();
        QTest::newRow("every box of the screen emptied") << Change([](QLineEdit *box) { frame::ClearTextBoxes(box->window()); }) << QString();
        QTest::newRow("changed twice inside a setting") << Change([](QLineEdit *box) {
            const frame::ScreenSetsBox setting(box);
            frame::setNumberBox(box, QStringLiteral("8"));
            box->insert(QStringLiteral("1"));
        }) << QStringLiteral("81");
    }
    // Whatever the user typed before, the number the screen sets is the screen's; the next
    // change the user makes is the user's again.
    void theScreensOwnSetting() {
        QFETCH(Change, set);
        QFETCH(QString, shows);
        Screen s;
        s.offer(5);
        QTest::keyClicks(s.number, QStringLiteral("2"));
        QVERIFY(frame::numberTyped(s.number));
        set(s.number);
        QCOMPARE(s.number->text(), shows);
        QVERIFY(!frame::numberTyped(s.number));
        QVERIFY(s.held.shown({shows.toLongLong()}).isOffered());
        testsupport::putAccessibly(s.number, QStringLiteral("3"), testsupport::Accessibly::Value);
        QVERIFY(frame::numberTyped(s.number));
    }

    // A box beside it, however changed, tells the hold nothing; a box not watched is never typed.
    void onlyTheWatchedBoxTells() {
        Screen s;
        s.offer(5);
        QTest::keyClicks(s.name, QStringLiteral("Power"));
        testsupport::putAccessibly(s.name, QStringLiteral("Gas"), testsupport::Accessibly::Value);
        QVERIFY(!frame::numberTyped(s.number));
        QVERIFY(!frame::numberTyped(s.name));
    }

    // The hold ends before its box (a screen's members go before its controls): the box's
    // changes then tell nothing, and nothing is left behind.
    void theHoldEndsBeforeItsBox() {
        QLineEdit box;
        const qsizetype unwatched = box.children().size();
        {
            frame::MasterOnScreen held(someMaster());
            frame::watchNumberBox(&box, held);
            QCOMPARE(box.children().size(), unwatched + 1);
        }
        QCOMPARE(box.children().size(), unwatched);
        testsupport::putAccessibly(&box, QStringLiteral("6"), testsupport::Accessibly::EditableText);
        frame::setNumberBox(&box, QStringLiteral("1"));
        QVERIFY(!frame::numberTyped(&box));
    }
};

QTEST_MAIN(tst_numberboxwatch)
#include "tst_numberboxwatch.moc"
