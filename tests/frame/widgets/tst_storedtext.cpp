// A box bound to the column it stores into takes no more characters than the schema declares the
// column to hold, whichever way the text comes: keys, paste, drop, and the accessibility
// interface assistive technology types through (set, insert, replace). A line box, a box of
// several lines and an editable combo box alike; the first characters are kept. A column of
// another type sets no limit, nor does a box declared as storing no text; a screen's own shorter
// limit stays.
#include <QTest>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "frame/data/storedcolumn.h"
#include "frame/widgets/storedtext.h"
#include "support/testdb.h"
#include "support/typingways.h"

namespace {

// Columns of the program's schema: a name 100 wide, remarks 500 wide, a month 20 wide, an amount.
constexpr frame::StoredColumn Name{"Patients", "PName"};
constexpr frame::StoredColumn Remarks{"Patients", "Remarks"};
constexpr frame::StoredColumn Month{"MonthCrt", "Mont"};
constexpr frame::StoredColumn Amount{"PAccount", "Amount"};

using Way = testsupport::Typing;

// The text in the box, however it is held.
QString textOf(QWidget *box) {
    if (auto *line = qobject_cast<QLineEdit *>(box)) return line->text();
    if (auto *combo = qobject_cast<QComboBox *>(box)) return combo->currentText();
    return static_cast<QPlainTextEdit *>(box)->toPlainText();
}

// The widget that takes the keys: a combo box's line.
QWidget *typedInto(QWidget *box) {
    if (auto *combo = qobject_cast<QComboBox *>(box)) return combo->lineEdit();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(box)) return plain->viewport();
    return box;
}

QWidget *focusOf(QWidget *box) {
    if (auto *combo = qobject_cast<QComboBox *>(box)) return combo->lineEdit();
    return box;
}

void putIn(QWidget *box, Way way, const QString &text) { testsupport::putText(focusOf(box), way, text, typedInto(box)); }

// "ab…" as many characters as asked, each telling its place, so that which ones were kept shows.
QString numbered(int length) {
    QString text;
    for (int i = 0; text.size() < length; ++i) text += QString::number(i % 10);
    return text;
}

}  // namespace

Q_DECLARE_METATYPE(frame::StoredColumn)

class TestStoredText : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> m_window;

    QWidget *make(const QString &kind) {
        m_window = std::make_unique<QWidget>();
        QWidget *box = nullptr;
        if (kind == QLatin1String("line")) box = new QLineEdit(m_window.get());
        else if (kind == QLatin1String("lines")) box = new QPlainTextEdit(m_window.get());
        else {
            auto *combo = new QComboBox(m_window.get());
            combo->setEditable(true);
            box = combo;
        }
        m_window->show();
        m_window->activateWindow();
        return box;
    }

private slots:
    void initTestCase() {
        // The program's schema, as every subsystem declares it.
        testdb::fresh();
    }
    void cleanup() { m_window.reset(); }

    // A row for each kind of box and each way: the box's kind, its column, the column's width.
    static void eachBoxEachWay(const QList<std::pair<const char *, Way>> &ways) {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<frame::StoredColumn>("column");
        QTest::addColumn<int>("width");
        QTest::addColumn<Way>("way");
        for (const auto &[name, way] : ways) {
            QTest::addRow("line, %s", name) << "line" << Name << 100 << way;
            QTest::addRow("several lines, %s", name) << "lines" << Remarks << 500 << way;
            QTest::addRow("editable combo, %s", name) << "combo" << Month << 20 << way;
        }
    }

    void eachWayIsHeldToTheWidth_data() {
        eachBoxEachWay({{"keys", Way::Keys},
                        {"paste", Way::Paste},
                        {"drop", Way::Drop},
                        {"accessible set", Way::AccessibleSet},
                        {"accessible insert", Way::AccessibleInsert},
                        {"accessible replace", Way::AccessibleReplace}});
    }
    void eachWayIsHeldToTheWidth() {
        QFETCH(QString, kind);
        QFETCH(frame::StoredColumn, column);
        QFETCH(int, width);
        QFETCH(Way, way);
        QCOMPARE(frame::declaredTextWidth(column), width);
        QWidget *box = make(kind);
        frame::storeInto({{box, column}});
        QCOMPARE(frame::declaredStore(box).toString(), column.name());

        const QString typed = numbered(kind == QLatin1String("lines") ? width + 40 : width * 3);
        putIn(box, way, typed);
        QCOMPARE(textOf(box), typed.left(width));
    }

    // The box is full: a further key or paste leaves it as it is; an insertion through the
    // accessibility interface leaves it no longer (a line box keeps what was inserted and loses
    // its end, as Qt's own line box does).
    void aFullBoxTakesNothingMore_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<frame::StoredColumn>("column");
        QTest::addColumn<int>("width");
        QTest::newRow("line") << "line" << Name << 100;
        QTest::newRow("several lines") << "lines" << Remarks << 500;
    }
    void aFullBoxTakesNothingMore() {
        QFETCH(QString, kind);
        QFETCH(frame::StoredColumn, column);
        QFETCH(int, width);
        QWidget *box = make(kind);
        frame::storeInto({{box, column}});
        const QString full = numbered(width);
        putIn(box, Way::AccessibleSet, full);
        QCOMPARE(textOf(box), full);
        putIn(box, Way::Keys, QStringLiteral("xyz"));
        putIn(box, Way::Paste, QStringLiteral("pasted"));
        QCOMPARE(textOf(box), full);
        putIn(box, Way::AccessibleInsert, QStringLiteral("inserted"));
        QCOMPARE(textOf(box).size(), width);
    }

    // A text the program puts in a box is shown whole, however far past the width an older
    // release let it grow: a record loaded and saved again keeps it. The width holds what the
    // user puts in: nothing more goes into the long text, whichever way it comes; a key that
    // takes a character away is taken; a text that replaces it whole is held to the width.
    void aLongerTextTheProgramSetsIsKept_data() {
        eachBoxEachWay({{"keys", Way::Keys}, {"paste", Way::Paste}, {"drop", Way::Drop}, {"accessible insert", Way::AccessibleInsert}});
    }
    void aLongerTextTheProgramSetsIsKept() {
        QFETCH(QString, kind);
        QFETCH(frame::StoredColumn, column);
        QFETCH(int, width);
        QFETCH(Way, way);
        QWidget *box = make(kind);
        frame::storeInto({{box, column}});
        const QString stored = numbered(width + 60);
        if (auto *combo = qobject_cast<QComboBox *>(box)) combo->setEditText(stored);
        else if (auto *line = qobject_cast<QLineEdit *>(box)) line->setText(stored);
        else static_cast<QPlainTextEdit *>(box)->setPlainText(stored);
        QCOMPARE(textOf(box), stored);

        putIn(box, way, QStringLiteral("more"));
        QCOMPARE(textOf(box), stored);
        QTest::keyClick(focusOf(box), Qt::Key_End);
        QTest::keyClick(focusOf(box), Qt::Key_Backspace);
        QCOMPARE(textOf(box).size(), stored.size() - 1);
        putIn(box, Way::AccessibleSet, QString(width + 10, u'x'));
        QCOMPARE(textOf(box), QString(width, u'x'));
    }

    // In a box of several lines a line break counts as one character, as it is stored; what was
    // cut off a paste comes back with no Undo step of its own: Undo takes the paste back whole.
    void severalLinesCountBreaksAndUndoTakesThePasteBack() {
        auto *box = static_cast<QPlainTextEdit *>(make(QStringLiteral("lines")));
        frame::storeInto({{box, Remarks}});
        putIn(box, Way::Keys, QStringLiteral("first"));
        const QString line = numbered(99) + u'\n';
        putIn(box, Way::Paste, line.repeated(6));  // 600 characters after the 5 typed
        QCOMPARE(box->toPlainText().size(), 500);
        QVERIFY(box->toPlainText().startsWith(QStringLiteral("first") + line));
        box->undo();
        QCOMPARE(box->toPlainText(), QStringLiteral("first"));
    }

    // A one-line box that stores text holds what it shows, one line: a line break pasted,
    // dropped or set as its accessible value is not taken (a typed Enter puts none in), and
    // one inserted through the accessibility interface, which sets the text past the box's rule,
    // is held as the blank the box draws for it. What the box holds is then what it shows.
    void aLineBoxHoldsWhatItShows_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<frame::StoredColumn>("column");
        QTest::addColumn<Way>("way");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("held");
        const QList<std::pair<const char *, frame::StoredColumn>> boxes{{"line", Name}, {"combo", Month}};
        const QString paragraph = QStringLiteral("a") + QChar(0x2029) + QStringLiteral("b");
        for (const auto &[kind, column] : boxes) {
            for (const auto &[name, way] : {std::pair{"paste", Way::Paste}, std::pair{"drop", Way::Drop}, std::pair{"accessible set", Way::AccessibleSet}}) {
                QTest::addRow("%s, %s a line break", kind, name) << kind << column << way << "a\nb" << "";
                QTest::addRow("%s, %s a paragraph break", kind, name) << kind << column << way << paragraph << "";
            }
            for (const auto &[name, way] : {std::pair{"accessible insert", Way::AccessibleInsert}, std::pair{"accessible replace", Way::AccessibleReplace}}) {
                QTest::addRow("%s, %s a line break", kind, name) << kind << column << way << "a\nb" << "a b";
                QTest::addRow("%s, %s a return and a line break", kind, name) << kind << column << way << "a\r\nb" << "a  b";
                QTest::addRow("%s, %s a paragraph break", kind, name) << kind << column << way << paragraph << "a b";
            }
        }
    }
    void aLineBoxHoldsWhatItShows() {
        QFETCH(QString, kind);
        QFETCH(frame::StoredColumn, column);
        QFETCH(Way, way);
        QFETCH(QString, text);
        QFETCH(QString, held);
        QWidget *box = make(kind);
        frame::storeInto({{box, column}});
        putIn(box, way, text);
        auto *line = qobject_cast<QLineEdit *>(focusOf(box));
        QCOMPARE(line->text(), line->displayText());
        QCOMPARE(textOf(box), held);
    }

    void noLimitWhereTheColumnSetsNone() {
        auto *box = static_cast<QLineEdit *>(make(QStringLiteral("line")));
        const int unlimited = box->maxLength();
        frame::storeInto({{box, Amount}});
        QCOMPARE(box->maxLength(), unlimited);
        QCOMPARE(frame::declaredStore(box).toString(), QStringLiteral("PAccount.Amount"));

        auto *search = new QLineEdit(m_window.get());
        QVERIFY(!frame::declaredStore(search).isValid());
        frame::storesNoText({search});
        QVERIFY(frame::declaredStore(search).isValid());
        QVERIFY(frame::declaredStore(search).toString().isEmpty());
        QCOMPARE(search->maxLength(), unlimited);
    }

    void aShorterLimitOfTheScreenStays() {
        auto *box = static_cast<QLineEdit *>(make(QStringLiteral("line")));
        box->setMaxLength(15);
        frame::storeInto({{box, Name}});
        QCOMPARE(box->maxLength(), 15);
    }
};

QTEST_MAIN(TestStoredText)
#include "tst_storedtext.moc"
