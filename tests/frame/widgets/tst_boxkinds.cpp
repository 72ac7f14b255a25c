// Every kind of box driven as people and assistive technology fill it: typed keys, a paste
// (Shift+Insert), a drop-like value set through the accessibility interface, and text inserted
// through it (which reaches the box past its validator): letters, a comma, two points, a sign,
// an amount past what its column holds, a line break. What the box then shows is either read
// as that value, or refused in words that name the box; never cut, re-read or read as 0.
#include <QTest>

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QClipboard>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "frame/widgets/boxkinds.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/guard.h"
#include "support/scriptedui.h"

Q_DECLARE_METATYPE(frame::Kind)

namespace {

// A window with one captioned box of the kind, under the field conventions.
struct KindBox {
    QWidget window;
    QLineEdit *box = new QLineEdit;
    QLineEdit *after = new QLineEdit;
    explicit KindBox(frame::Kind kind) {
        auto *rows = new QFormLayout(&window);
        box->setObjectName(QStringLiteral("txtBox"));
        box->setAccessibleName(QStringLiteral("Monthly Salary"));
        rows->addRow(QStringLiteral("Monthly Salary:"), box);
        rows->addRow(QStringLiteral("Next:"), after);
        frame::applyFieldConventions(&window, {{.field = box, .kind = kind, .next = after}});
        window.show();
    }
};

// What a box reads as: the value as text, or "refused: " and the refusal's words.
QString reading(frame::Kind kind, const QLineEdit *box) {
    const auto shown = [](const auto &r, auto text) { return r ? text(*r) : QStringLiteral("refused: ") + r.refusal.text; };
    switch (kind) {
    case frame::Kind::Count: return shown(frame::readCount(box), [](qint64 n) { return QString::number(n); });
    case frame::Kind::Percent: return shown(frame::readPercent(box), [](db::Percent p) { return p.toString(); });
    case frame::Kind::Quantity: return shown(frame::readQuantity(box), [](double q) { return QString::number(q, 'f', 4); });
    case frame::Kind::WholeAmount:
    case frame::Kind::Amount:
    case frame::Kind::SignedAmount: return shown(frame::readAmount(box), [](db::Money m) { return m.toString(); });
    case frame::Kind::Line:
    case frame::Kind::Code: break;
    }
    return shown(frame::readText(box), [](const QString &t) { return t; });
}

QAccessibleInterface *accessible(QLineEdit *box) { return QAccessible::queryAccessibleInterface(box); }

}  // namespace

class TestBoxKinds : public QObject {
    Q_OBJECT

private slots:
    void everyWayIn_data() {
        QTest::addColumn<frame::Kind>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("typed");   // what typing its keys leaves; "-" where it is not typed
        QTest::addColumn<QString>("pasted");  // what a paste (or the accessibility value) leaves
        QTest::addColumn<QString>("read");    // the text itself read, as it reaches the box past the validator

        using K = frame::Kind;
        const QString skip = QStringLiteral("-");
        const QString nines18(18, u'9'), nines20(20, u'9');
        const QString notANumber = QStringLiteral(" is not a number.");

        // A count: digits and the marks of a number by keys; a comma only where it groups thousands.
        // A mark is kept, for the reading to refuse: dropped, the digits after it would change their value.
        QTest::newRow("count: letters") << K::Count << "12abc" << "12" << "" << "refused: Monthly Salary: \"12abc\" is not a number.";
        QTest::newRow("count: a comma in a number") << K::Count << "1,5" << "1,5" << "1,5" << "refused: Monthly Salary: \"1,5\" is not a number.";
        QTest::newRow("count: thousands") << K::Count << "1,200" << "1,200" << "1,200" << "1200";
        QTest::newRow("count: two points") << K::Count << "12.5.3" << "12.5.3" << "12.5.3" << "refused: Monthly Salary: \"12.5.3\" is not a number.";
        QTest::newRow("count: a decimal") << K::Count << "2.5" << "2.5" << "2.5" << "refused: Monthly Salary: only a whole number is taken.";
        QTest::newRow("count: a sign") << K::Count << "-5" << "-5" << "-5" << "refused: Monthly Salary: the number cannot be below 0.";
        QTest::newRow("count: past the column") << K::Count << "2147483648" << "2147483648" << "2147483648"
                                                << "refused: Monthly Salary: the number is too large to be stored.";
        QTest::newRow("count: the column's largest") << K::Count << "2147483647" << "2147483647" << "2147483647" << "2147483647";
        QTest::newRow("count: a line break") << K::Count << "1\n2" << skip << "" << "refused: Monthly Salary: what it holds is not a number.";
        QTest::newRow("count: empty") << K::Count << "" << "" << "" << "0";

        // An amount in whole units (the salary boxes): digits, and the marks for the reading to refuse.
        QTest::newRow("whole amount: letters") << K::WholeAmount << "5e3" << "53" << "" << "refused: Monthly Salary: \"5e3\"" + notANumber;
        QTest::newRow("whole amount: thousands") << K::WholeAmount << "1,000" << "1,000" << "1,000" << "1000.00";
        QTest::newRow("whole amount: decimals") << K::WholeAmount << "750.50" << "750.50" << "750.50"
                                                << "refused: Monthly Salary: the amount is in whole units, without decimals.";
        QTest::newRow("whole amount: zero decimals") << K::WholeAmount << "750.00" << "750.00" << "750.00" << "750.00";
        QTest::newRow("whole amount: a sign") << K::WholeAmount << "-500" << "-500" << "-500" << "refused: Monthly Salary: the amount cannot be below 0.";
        QTest::newRow("whole amount: eighteen nines") << K::WholeAmount << nines18 << nines18 << nines18
                                                      << "refused: Monthly Salary: the amount is too large to be stored.";
        QTest::newRow("whole amount: twenty nines") << K::WholeAmount << nines20 << nines20 << nines20
                                                    << "refused: Monthly Salary: the amount is too large to be stored.";
        // Every backend stores thirteen whole digits to the cent: the embedded one keeps money as a
        // binary real, which once stored sixteen nines as 10000000000000000.
        QTest::newRow("whole amount: thirteen nines") << K::WholeAmount << QString(13, u'9') << QString(13, u'9') << QString(13, u'9')
                                                      << "9999999999999.00";
        QTest::newRow("whole amount: fourteen digits") << K::WholeAmount << "10000000000000" << "10000000000000" << "10000000000000"
                                                       << "refused: Monthly Salary: the amount is too large to be stored.";

        // An amount: digits and one point.
        QTest::newRow("amount: letters") << K::Amount << "1e3" << "13" << "" << "refused: Monthly Salary: \"1e3\"" + notANumber;
        QTest::newRow("amount: a comma in a number") << K::Amount << "1,5" << "1,5" << "1,5" << "refused: Monthly Salary: \"1,5\"" + notANumber;
        QTest::newRow("amount: thousands") << K::Amount << "1,234,567.5" << "1,234,567.5" << "1,234,567.5" << "1234567.50";
        QTest::newRow("amount: a misplaced comma") << K::Amount << "12,34.5" << "12,34.5" << "12,34.5" << "refused: Monthly Salary: \"12,34.5\"" + notANumber;
        QTest::newRow("amount: two points") << K::Amount << "12.5.3" << "12.5.3" << "12.5.3" << "refused: Monthly Salary: \"12.5.3\"" + notANumber;
        QTest::newRow("amount: a sign") << K::Amount << "-5" << "-5" << "-5" << "refused: Monthly Salary: the amount cannot be below 0.";
        QTest::newRow("amount: past the cents") << K::Amount << "12.345" << "12.345" << "12.345"
                                                << "refused: Monthly Salary: an amount has at most two decimal places.";
        QTest::newRow("amount: zeros past the cents") << K::Amount << "12.500" << "12.500" << "12.500" << "12.50";
        QTest::newRow("amount: eighteen nines") << K::Amount << nines18 << nines18 << nines18
                                                << "refused: Monthly Salary: the amount is too large to be stored.";
        QTest::newRow("amount: the largest stored") << K::Amount << "9,999,999,999,999.99" << "9,999,999,999,999.99" << "9,999,999,999,999.99"
                                                    << "9999999999999.99";
        QTest::newRow("amount: a comma past the point") << K::Amount << "1.5,3" << "1.5,3" << "1.5,3" << "refused: Monthly Salary: \"1.5,3\"" + notANumber;
        QTest::newRow("amount: a point alone") << K::Amount << "." << "." << "." << "refused: Monthly Salary: \".\"" + notANumber;
        QTest::newRow("amount: a line break") << K::Amount << "5\n" << skip << "" << "refused: Monthly Salary: what it holds is not a number.";
        QTest::newRow("amount: a blank") << K::Amount << "5 0" << "50" << "" << "refused: Monthly Salary: \"5 0\"" + notANumber;

        // An amount that takes a sign: a minus in front only; one elsewhere is shown and refused.
        QTest::newRow("signed: a sign") << K::SignedAmount << "-5" << "-5" << "-5" << "-5.00";
        QTest::newRow("signed: a sign behind") << K::SignedAmount << "5-" << "5-" << "5-" << "refused: Monthly Salary: \"5-\"" + notANumber;
        QTest::newRow("signed: two points") << K::SignedAmount << "-1.2.3" << "-1.2.3" << "-1.2.3" << "refused: Monthly Salary: \"-1.2.3\"" + notANumber;
        QTest::newRow("signed: a sign between") << K::SignedAmount << "5-3" << "5-3" << "5-3" << "refused: Monthly Salary: \"5-3\"" + notANumber;
        QTest::newRow("signed: letters") << K::SignedAmount << "-5x" << "-5" << "" << "refused: Monthly Salary: \"-5x\"" + notANumber;
        QTest::newRow("signed: past the column") << K::SignedAmount << "-" + nines18 << "-" + nines18 << "-" + nines18
                                                 << "refused: Monthly Salary: the amount is too large to be stored.";

        // A percent of a price: 0 to 100.
        QTest::newRow("percent: a discount") << K::Percent << "12.5" << "12.5" << "12.5" << "12.5";
        QTest::newRow("percent: the whole price") << K::Percent << "100" << "100" << "100" << "100";
        QTest::newRow("percent: above the price") << K::Percent << "150" << "150" << "150"
                                                  << "refused: Monthly Salary: a percent is from 0 to 100.";
        QTest::newRow("percent: just above") << K::Percent << "100.01" << "100.01" << "100.01"
                                             << "refused: Monthly Salary: a percent is from 0 to 100.";
        QTest::newRow("percent: far past") << K::Percent << nines20 << nines20 << nines20
                                           << "refused: Monthly Salary: a percent is from 0 to 100.";
        QTest::newRow("percent: a sign") << K::Percent << "-5" << "-5" << "-5" << "refused: Monthly Salary: a percent cannot be below 0.";
        QTest::newRow("percent: a comma") << K::Percent << "1,5" << "1,5" << "1,5" << "refused: Monthly Salary: \"1,5\"" + notANumber;
        QTest::newRow("percent: two points") << K::Percent << "1.2.5" << "1.2.5" << "1.2.5" << "refused: Monthly Salary: \"1.2.5\"" + notANumber;
        QTest::newRow("percent: letters") << K::Percent << "10%" << "10" << "" << "refused: Monthly Salary: \"10%\"" + notANumber;
        QTest::newRow("percent: past four places") << K::Percent << "1.23456" << "1.23456" << "1.23456"
                                                   << "refused: Monthly Salary: a percent has at most four decimal places.";

        // A quantity with decimals (a chemical's measure): four places, fourteen whole digits.
        QTest::newRow("quantity: a measure") << K::Quantity << "2.5" << "2.5" << "2.5" << "2.5000";
        QTest::newRow("quantity: past four places") << K::Quantity << "0.00001" << "0.00001" << "0.00001"
                                                    << "refused: Monthly Salary: a quantity has at most four decimal places.";
        QTest::newRow("quantity: two points") << K::Quantity << "1.2.5" << "1.2.5" << "1.2.5" << "refused: Monthly Salary: \"1.2.5\"" + notANumber;
        QTest::newRow("quantity: a sign") << K::Quantity << "-1" << "-1" << "-1" << "refused: Monthly Salary: the quantity cannot be below 0.";
        QTest::newRow("quantity: past what is stored") << K::Quantity << QString(11, u'9') << QString(11, u'9') << QString(11, u'9')
                                                   << "refused: Monthly Salary: the quantity is too large to be stored.";

        // A code or batch: no blanks, tabs or line breaks.
        QTest::newRow("code: letters and signs") << K::Code << "B-1,2.3" << "B-1,2.3" << "B-1,2.3" << "B-1,2.3";
        QTest::newRow("code: a blank") << K::Code << "P1 P2" << "P1P2" << "" << "refused: Monthly Salary: a code cannot hold blanks, tabs or line breaks.";
        QTest::newRow("code: a tab") << K::Code << "P1\tP2" << skip << "" << "refused: Monthly Salary: a code cannot hold blanks, tabs or line breaks.";
        QTest::newRow("code: a line break") << K::Code << "P1\nP2" << skip << "" << "refused: Monthly Salary: a code cannot hold blanks, tabs or line breaks.";

        // One line of text: whatever a line holds.
        QTest::newRow("line: quotes and signs") << K::Line << "O'Brien, -5 & 1.2.3 %" << "O'Brien, -5 & 1.2.3 %" << "O'Brien, -5 & 1.2.3 %"
                                                << "O'Brien, -5 & 1.2.3 %";
        QTest::newRow("line: a line break") << K::Line << "first\nsecond" << skip << "" << "refused: Monthly Salary: the text must stay on one line.";
        QTest::newRow("line: a paragraph break") << K::Line << QString("first") + QChar(0x2029) + "second" << skip << ""
                                                 << "refused: Monthly Salary: the text must stay on one line.";
    }

    void everyWayIn() {
        QFETCH(frame::Kind, kind);
        QFETCH(QString, text);
        QFETCH(QString, typed);
        QFETCH(QString, pasted);
        QFETCH(QString, read);

        if (typed != QStringLiteral("-")) {
            KindBox keys(kind);
            QTest::keyClicks(keys.box, text);
            QCOMPARE(keys.box->text(), typed);
            // What the keys left reads as the box shows it, or is refused as the text typed is.
            QVERIFY2(!reading(kind, keys.box).startsWith(QStringLiteral("refused")) || typed == text || read.startsWith(QStringLiteral("refused")),
                     qPrintable(reading(kind, keys.box)));
        }

        KindBox paste(kind);
        QGuiApplication::clipboard()->setText(text);
        if (QGuiApplication::clipboard()->text() != text) QSKIP("no clipboard on this platform");
        paste.box->setFocus();
        QTest::keyClick(paste.box, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(paste.box->text(), pasted);

        // The accessibility interface's value goes through the same rule as a paste.
        KindBox value(kind);
        accessible(value.box)->setText(QAccessible::Value, text);
        QCOMPARE(value.box->text(), pasted);

        // Inserted and replaced text reaches the box as it stands: its reading holds the rule.
        KindBox inserted(kind);
        accessible(inserted.box)->editableTextInterface()->insertText(0, text);
        QCOMPARE(inserted.box->text(), text);
        QCOMPARE(reading(kind, inserted.box), read);

        KindBox replaced(kind);
        replaced.box->setText(QStringLiteral("7"));
        accessible(replaced.box)->editableTextInterface()->replaceText(0, 1, text);
        QCOMPARE(reading(kind, replaced.box), read);
    }

    // Each number kind keeps the key filter its box's description gives it, and Enter moves on
    // even while the box holds a number its reading refuses (so that the reading says why).
    void keysAndEnter_data() {
        QTest::addColumn<frame::Kind>("kind");
        QTest::addColumn<frame::KeyFilter>("keys");
        QTest::newRow("count") << frame::Kind::Count << frame::KeyFilter::DigitsOnly;
        QTest::newRow("whole amount") << frame::Kind::WholeAmount << frame::KeyFilter::DigitsOnly;
        QTest::newRow("amount") << frame::Kind::Amount << frame::KeyFilter::Decimal;
        QTest::newRow("percent") << frame::Kind::Percent << frame::KeyFilter::Decimal;
        QTest::newRow("quantity") << frame::Kind::Quantity << frame::KeyFilter::Decimal;
        QTest::newRow("signed amount") << frame::Kind::SignedAmount << frame::KeyFilter::None;
        QTest::newRow("code") << frame::Kind::Code << frame::KeyFilter::None;
    }
    void keysAndEnter() {
        QFETCH(frame::Kind, kind);
        QFETCH(frame::KeyFilter, keys);
        QCOMPARE(frame::keysOf(kind), keys);
        KindBox s(kind);
        QCOMPARE(frame::kindOf(s.box), kind);
        s.box->setFocus();
        QTest::keyClicks(s.box, QString(20, u'9'));
        int entered = 0;
        connect(s.box, &QLineEdit::returnPressed, this, [&] { ++entered; });
        QTest::keyClick(s.box, Qt::Key_Return);
        QCOMPARE(entered, 1);
    }

    // A box filled from a stored figure shows it as its kind reads it back, whole figures
    // whole; left as it was, it reads as the figure it was filled with (a whole-amount box too,
    // whose kind takes no paisa), so a save of the record writes that figure back; once the
    // user puts another text in, the box is read by its kind.
    void aStoredFigureIsShownAsItReadsBack_data() {
        QTest::addColumn<frame::Kind>("kind");
        QTest::addColumn<qint64>("cents");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("retyped");  // the reading of the shown text put in again by the user
        QTest::newRow("amount with paisa") << frame::Kind::Amount << qint64(150050) << "1500.50" << "1500.50";
        QTest::newRow("whole amount") << frame::Kind::Amount << qint64(150000) << "1500" << "1500.00";
        QTest::newRow("signed amount below 0") << frame::Kind::SignedAmount << qint64(-2575) << "-25.75" << "-25.75";
        QTest::newRow("whole-amount box, paisa stored") << frame::Kind::WholeAmount << qint64(100050) << "1000.50"
                                                        << "refused: Monthly Salary: the amount is in whole units, without decimals.";
        QTest::newRow("whole-amount box, whole figure") << frame::Kind::WholeAmount << qint64(100000) << "1000" << "1000.00";
    }
    void aStoredFigureIsShownAsItReadsBack() {
        QFETCH(frame::Kind, kind);
        QFETCH(qint64, cents);
        QFETCH(QString, shown);
        QFETCH(QString, retyped);
        KindBox s(kind);
        frame::showAmount(s.box, db::Money::fromCents(cents));
        QCOMPARE(s.box->text(), shown);
        QCOMPARE(reading(kind, s.box), db::Money::fromCents(cents).toString());
        // Put in again through the accessibility interface, which no validator stops.
        QAccessibleEditableTextInterface *editable = accessible(s.box)->editableTextInterface();
        editable->deleteText(0, int(shown.size()));
        editable->insertText(0, shown);
        QCOMPARE(s.box->text(), shown);
        QCOMPARE(reading(kind, s.box), retyped);
    }

    // Read under the handler guard, a refused box says why in words that name it, takes the focus
    // back, and ends the handler before anything after the reading runs.
    void theGuardShowsARefusal() {
        testsupport::ScriptedUi ui;
        KindBox s(frame::Kind::WholeAmount);
        s.box->setText(QString(20, u'9'));
        s.after->setFocus();
        bool stored = false;
        QVERIFY(!frame::guard([&] {
            const db::Money pay = frame::amountIn(s.box);
            stored = !pay.isZero();
        }));
        QVERIFY(!stored);
        QCOMPARE(ui.messages.size(), 1);
        QCOMPARE(ui.messages.first().text, QStringLiteral("Monthly Salary: the amount is too large to be stored."));
        QCOMPARE(ui.messages.first().title, frame::EntryRefusedTitle);
        QVERIFY(s.box->hasFocus() || !QGuiApplication::focusWindow());
    }
};

QTEST_MAIN(TestBoxKinds)
#include "tst_boxkinds.moc"
