// A label declared to show a stored text never widens its screen: a text of any length is drawn inside the label's width (on one line with an
// ellipsis, or wrapped on a few lines, broken inside a word too long for one), as plain text,
// and stays whole for `text()`, the screen reader and the tooltip. A short text shows whole.
#include <QTest>

#include <QAccessible>
#include <QFormLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolTip>

#include "frame/data/storedcolumns.h"
#include "frame/widgets/form.h"
#include "frame/widgets/storedlabels.h"
#include "support/longtext.h"

namespace {

const QChar Ellipsis(0x2026);

// The screen: the label beside its caption, and a box that gives the form its width.
struct Screen {
    QWidget window;
    QLabel *label;

    explicit Screen(bool wraps) {
        frame::Form form(&window);
        label = form.label(QStringLiteral("Label9"), QString(), QStringLiteral("Address:"));
        label->setWordWrap(wraps);
        frame::showsStored({{label, frame::stored::UserAddress}});
        auto *rows = new QFormLayout(&window);
        rows->addRow(QStringLiteral("Address:"), label);
        rows->addRow(QStringLiteral("Name:"), form.lineEdit(QStringLiteral("Text1"), frame::Caption::unlabelled(QStringLiteral("Name"))));
        window.resize(400, 200);
        window.show();
    }
};

int widestLine(const QLabel *label, const QString &shown) {
    int widest = 0;
    for (const QString &line : shown.split(u'\n')) widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
    return widest;
}

QString tooltipOf(QLabel *label) {
    QToolTip::hideText();
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), label->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(label, &help);
    const QString tip = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return tip;
}

}  // namespace

class TestStoredLabels : public QObject {
    Q_OBJECT

private slots:
    void longTextKeepsTheScreen_data() {
        QTest::addColumn<bool>("wraps");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("mostLines");
        QTest::newRow("one line") << false << testsupport::longText(1000) << 1;
        QTest::newRow("one line, a text of lines") << false << QStringLiteral("House 12\nStreet 4\n") + testsupport::longText(300) << 1;
        QTest::newRow("one line, markup") << false << QStringLiteral("<b>") + testsupport::longText(300) + QStringLiteral("</b>") << 1;
        QTest::newRow("wrapped") << true << testsupport::longText(1000) << 4;
        QTest::newRow("wrapped, one long word") << true << QString(300, u'W') << 4;
    }
    void longTextKeepsTheScreen() {
        QFETCH(bool, wraps);
        QFETCH(QString, text);
        QFETCH(int, mostLines);
        Screen screen(wraps);
        QVERIFY(QTest::qWaitForWindowExposed(&screen.window));
        screen.label->setText(text);
        QCoreApplication::processEvents();
        // The screen could be narrower still, and asks for no more than a line of ordinary length.
        QVERIFY(screen.window.minimumSizeHint().width() < 200);
        QVERIFY(screen.window.sizeHint().width() < 600);
        QCOMPARE(screen.window.width(), 400);

        const QString shown = frame::shownText(screen.label);
        QVERIFY2(shown.endsWith(Ellipsis), qPrintable(shown));
        QVERIFY(shown.count(u'\n') < mostLines);
        QVERIFY2(widestLine(screen.label, shown) <= screen.label->contentsRect().width(), qPrintable(shown));
        QVERIFY(!text.startsWith(u'<') || shown.startsWith(QStringLiteral("<b>")));
        QCOMPARE(screen.label->text(), text);
        QCOMPARE(QAccessible::queryAccessibleInterface(screen.label)->text(QAccessible::Name), text);
        QCOMPARE(tooltipOf(screen.label), text);
    }

    void shortTextShowsWhole_data() {
        QTest::addColumn<bool>("wraps");
        QTest::newRow("one line") << false;
        QTest::newRow("wrapped") << true;
    }
    void shortTextShowsWhole() {
        QFETCH(bool, wraps);
        Screen screen(wraps);
        QVERIFY(QTest::qWaitForWindowExposed(&screen.window));
        screen.label->setText(QStringLiteral("Mall Road"));
        QCoreApplication::processEvents();
        QCOMPARE(frame::shownText(screen.label), QStringLiteral("Mall Road"));
        QCOMPARE(tooltipOf(screen.label), QString());
    }
};

QTEST_MAIN(TestStoredLabels)
#include "tst_storedlabels.moc"
