// The typed lines of a document without a grid: numbers counting down from the top (or up, on a
// desk whose lines run downwards), an edit by number, a delete closing the numbers up, the
// duplicate test on code and batch (or code alone, or an item's number), the cells as shown
// against the values kept, and the signals the work rows follow.
#include <QSignalSpy>
#include <QTest>

#include "frame/widgets/entrylines.h"
#include "platform/db/money.h"

namespace {

// Filled by position in braces as code, batch, packs, price; changing the order of the fields
// would break run() and the tests that add lines directly.
struct TestLine {
    QString code;
    QString batch;
    qint64 packs = 0;
    db::Money price;
};

// The tests address cells by position in this list: 0 number, 1 code, 2 batch, 3 quantity, 4
// price. A column put in between shifts them all.
QList<frame::LineColumn<TestLine>> testColumns() {
    using frame::CellKind;
    // The number column has no field behind it: a line's number comes from its place among the
    // lines, which is why it can change when another line is deleted.
    return {frame::numberColumn<TestLine>("S.No", 570, frame::AlignTopCentre),
            frame::fieldColumn("Code", 2040, frame::AlignCentreLeft, CellKind::Text, &TestLine::code),
            frame::fieldColumn("Batch", 2475, frame::AlignBottomLeft, CellKind::Text, &TestLine::batch),
            frame::fieldColumn("Qty", 1620, frame::AlignCentreRight, CellKind::Count, &TestLine::packs),
            frame::fieldColumn("Price", 0, frame::AlignCentreRight, CellKind::Money, &TestLine::price)};
}

using Lines = frame::EntryLines<TestLine>;

// Runs steps on the lines: "add CODE BATCH PACKS", "edit NUMBER CODE BATCH PACKS", "remove NUMBER".
void run(Lines &lines, const QStringList &steps) {
    for (const QString &step : steps) {
        // Words are split at single blanks, so a code or batch in a step cannot hold a blank
        // itself. Prices are left at their default.
        const QStringList w = step.split(u' ');
        if (w[0] == "add") lines.add({w[1], w[2], w[3].toLongLong(), {}});
        else if (w[0] == "edit") lines.replace(w[1].toInt(), {w[2], w[3], w[4].toLongLong(), {}});
        else if (w[0] == "remove") lines.remove(w[1].toInt());
        else qFatal("unknown step %s", qPrintable(step));
    }
}

// Every row as shown, from the top: "number:code:batch:packs", blank rows as ":::".
QStringList shown(const Lines &lines) {
    // Goes by rowCount(), not lineCount(), so the blank rows that pad the model are compared too.
    // Four empty cells joined by colons give ":::".
    QStringList rows;
    for (int r = 0; r < lines.rowCount(); ++r)
        rows << QStringList{lines.text(r, 0), lines.text(r, 1), lines.text(r, 2), lines.text(r, 3)}.join(u':');
    return rows;
}

}  // namespace

class TestEntryLines : public QObject {
    Q_OBJECT

private slots:
    void numberedEditedAndDeleted_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("rows");  // the model padded to 4 rows
        QTest::addColumn<QStringList>("codesInTypedOrder");
        // Each added line takes the next number and row 0, pushing the earlier ones down; the
        // padding stays at the bottom.
        QTest::addRow("newest on top") << QStringList{"add A a1 1", "add B b1 2", "add C c1 3"}
                                       << QStringList{"3:C:c1:3", "2:B:b1:2", "1:A:a1:1", ":::"} << QStringList{"A", "B", "C"};
        QTest::addRow("edit keeps the place") << QStringList{"add A a1 1", "add B b1 2", "add C c1 3", "edit 2 X x9 7"}
                                              << QStringList{"3:C:c1:3", "2:X:x9:7", "1:A:a1:1", ":::"} << QStringList{"A", "X", "C"};
        QTest::addRow("delete in the middle closes up")
            << QStringList{"add A a1 1", "add B b1 2", "add C c1 3", "remove 2"} << QStringList{"2:C:c1:3", "1:A:a1:1", ":::", ":::"}
            << QStringList{"A", "C"};
        // The number of a deleted newest line is given out again: D becomes 2, not 3.
        QTest::addRow("delete the newest, then add")
            << QStringList{"add A a1 1", "add B b1 2", "remove 2", "add D d1 4"} << QStringList{"2:D:d1:4", "1:A:a1:1", ":::", ":::"}
            << QStringList{"A", "D"};
        QTest::addRow("delete the oldest") << QStringList{"add A a1 1", "add B b1 2", "remove 1"}
                                           << QStringList{"1:B:b1:2", ":::", ":::", ":::"} << QStringList{"B"};
        QTest::addRow("out of range does nothing") << QStringList{"add A a1 1", "remove 0", "remove 2", "edit 3 X x 1"}
                                                   << QStringList{"1:A:a1:1", ":::", ":::", ":::"} << QStringList{"A"};
        // The minimum of 4 rows pads but does not limit: five lines give five rows and no blank
        // one.
        QTest::addRow("more lines than the minimum")
            << QStringList{"add A a 1", "add B b 1", "add C c 1", "add D d 1", "add E e 1"}
            << QStringList{"5:E:e:1", "4:D:d:1", "3:C:c:1", "2:B:b:1", "1:A:a:1"} << QStringList{"A", "B", "C", "D", "E"};
    }
    void numberedEditedAndDeleted() {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, codesInTypedOrder);
        // The second argument names the fields that hold the code and the batch, so the lines can
        // compare and look up a type they know nothing else about.
        Lines lines(testColumns(), {.code = &TestLine::code, .batch = &TestLine::batch});
        lines.setMinimumRows(4);
        run(lines, steps);
        QCOMPARE(shown(lines), rows);
        QStringList codes;
        // lines() gives the typed order, oldest first, although the rows run the other way.
        for (const TestLine &l : lines.lines()) codes << l.code;
        QCOMPARE(codes, codesInTypedOrder);
        QCOMPARE(lines.nextNumber(), int(codesInTypedOrder.size()) + 1);
        // Number to row and back must give the same number for each line, and the code of number n
        // is entry n - 1 in typed order.
        for (int number = 1; number <= lines.lineCount(); ++number) {
            QCOMPARE(lines.numberAtRow(lines.rowOfNumber(number)), number);
            QCOMPARE(lines.codeOf(number), codesInTypedOrder[number - 1]);
        }
        // Zero stands for no line, as numbers start at 1. In the case with five lines this row
        // lies past the end of the model, with the same answer.
        QCOMPARE(lines.numberAtRow(lines.lineCount()), 0);  // the first blank row
    }

    void duplicates_data() {
        QTest::addColumn<bool>("byBatch");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("batch");
        QTest::addColumn<bool>("duplicate");
        QTest::addRow("same code and batch") << true << "AMX" << "A1" << true;
        // Blanks around both code and batch are dropped before comparing, so " AMX " with "A1 "
        // matches the line AMX, A1.
        QTest::addRow("blanks around ignored") << true << " AMX " << "A1 " << true;
        QTest::addRow("same code, other batch") << true << "AMX" << "A2" << false;
        QTest::addRow("other code, same batch") << true << "PAN" << "A1" << false;
        QTest::addRow("case counts") << true << "amx" << "A1" << false;
        QTest::addRow("by code alone, other batch") << false << "AMX" << "A2" << true;
        QTest::addRow("by code alone, other code") << false << "XYZ" << "A1" << false;
        // ZIN was added first and then removed by its number, so nothing of it may linger in the
        // comparison.
        QTest::addRow("a deleted line is no duplicate") << true << "ZIN" << "Z1" << false;
    }
    void duplicates() {
        QFETCH(bool, byBatch);
        QFETCH(QString, code);
        QFETCH(QString, batch);
        QFETCH(bool, duplicate);
        // A null batch field switches the duplicate test to the code alone; the batch passed to
        // contains() then plays no part, as AMX with A2 shows.
        Lines lines(testColumns(), {.code = &TestLine::code, .batch = byBatch ? &TestLine::batch : nullptr});
        run(lines, {"add ZIN Z1 1", "add AMX A1 3", "add PAN P1 2", "remove 1"});
        QCOMPARE(lines.contains(code, batch), duplicate);
    }

    // A desk whose lines run downwards: line 1 on top, an edit in its place, a delete closing up.
    void linesRunningDownwards_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("rows");  // the model padded to 4 rows
        QTest::addRow("oldest on top") << QStringList{"add A a1 1", "add B b1 2", "add C c1 3"}
                                       << QStringList{"1:A:a1:1", "2:B:b1:2", "3:C:c1:3", ":::"};
        QTest::addRow("edit keeps the place") << QStringList{"add A a1 1", "add B b1 2", "add C c1 3", "edit 2 X x9 7"}
                                              << QStringList{"1:A:a1:1", "2:X:x9:7", "3:C:c1:3", ":::"};
        // Without the oldest line, B and C both move up a row and become 1 and 2, so number and
        // row still differ by one.
        QTest::addRow("delete the oldest closes up") << QStringList{"add A a1 1", "add B b1 2", "add C c1 3", "remove 1"}
                                                     << QStringList{"1:B:b1:2", "2:C:c1:3", ":::", ":::"};
        QTest::addRow("more lines than the minimum") << QStringList{"add A a 1", "add B b 1", "add C c 1", "add D d 1", "add E e 1"}
                                                     << QStringList{"1:A:a:1", "2:B:b:1", "3:C:c:1", "4:D:d:1", "5:E:e:1"};
    }
    void linesRunningDownwards() {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, rows);
        Lines lines(testColumns(), {.code = &TestLine::code, .batch = &TestLine::batch});
        // The order is chosen before any line is added; these tests do not cover changing it with
        // lines present.
        lines.setOrder(frame::LinesModel::Order::NewestBelow);
        lines.setMinimumRows(4);
        run(lines, steps);
        QCOMPARE(shown(lines), rows);
        for (int number = 1; number <= lines.lineCount(); ++number) {
            QCOMPARE(lines.rowOfNumber(number), number - 1);
            QCOMPARE(lines.numberAtRow(number - 1), number);
        }
        QCOMPARE(lines.numberAtRow(lines.lineCount()), 0);  // the first blank row
        // The two look-ups report a miss differently: -1 for a row, because row 0 is a real row,
        // and 0 for a number.
        QCOMPARE(lines.rowOfNumber(lines.lineCount() + 1), -1);
    }

    void findsTheTopLineWithACode_data() {
        QTest::addColumn<bool>("newestBelow");
        QTest::addColumn<int>("twiceTyped");  // the line of AMX found from the top
        QTest::addRow("newest on top") << false << 3;
        QTest::addRow("newest below") << true << 1;
    }
    void findsTheTopLineWithACode() {
        QFETCH(bool, newestBelow);
        QFETCH(int, twiceTyped);
        Lines lines(testColumns(), {.code = &TestLine::code, .batch = &TestLine::batch});
        if (newestBelow) lines.setOrder(frame::LinesModel::Order::NewestBelow);
        run(lines, {"add AMX A1 1", "add PAN P1 1", "add AMX A2 1"});
        QCOMPARE(lines.numberWithCode("AMX"), twiceTyped);
        QCOMPARE(lines.numberWithCode("PAN"), 2);
        // Zero means not found and must be checked before the result is used as a line number.
        QCOMPARE(lines.numberWithCode("XYZ"), 0);
    }

    // An item known by its number: the number is the code of the duplicate test and the look-ups.
    void anItemNumberIsTheCode() {
        struct NumberedLine {
            qint64 fid = 0;
            QString name;
        };
        // numberCode takes the place of code: the number is compared as its decimal text, so
        // callers pass strings here too.
        frame::EntryLines<NumberedLine> lines(
            {frame::fieldColumn(QStringLiteral("Code"), 1275, frame::AlignCentreLeft, frame::CellKind::Count, &NumberedLine::fid)},
            {.numberCode = &NumberedLine::fid});
        lines.add({7, QStringLiteral("Bed")});
        lines.add({12, QStringLiteral("Chair")});
        QVERIFY(lines.contains(QStringLiteral("7"), {}));
        QVERIFY(lines.contains(QStringLiteral(" 12 "), {}));
        // The whole number has to match; "1" is not found although 12 begins with it.
        QVERIFY(!lines.contains(QStringLiteral("1"), {}));
        QCOMPARE(lines.codeOf(2), QStringLiteral("12"));
        QCOMPARE(lines.numberWithCode(QStringLiteral("7")), 1);
        QCOMPARE(lines.text(lines.rowOfNumber(1), 0), QStringLiteral("7"));
    }

    void cellsShowTextButKeepTheirType() {
        Lines lines(testColumns(), {.code = &TestLine::code, .batch = &TestLine::batch});
        lines.add({"AMX", "A1", 12, db::Money::fromCents(15750)});
        lines.add({"PAN", "P1", 0, db::Money::fromCents(-5)});
        const QModelIndex price = lines.index(lines.rowOfNumber(1), 4);
        QCOMPARE(price.data(Qt::DisplayRole).toString(), QStringLiteral("157.50"));
        // The edit role gives back the Money itself, so a total need not parse the displayed
        // "157.50".
        QCOMPARE(price.data(Qt::EditRole).value<db::Money>(), db::Money::fromCents(15750));
        // Minus five cents checks that the sign survives when the whole part is zero.
        QCOMPARE(lines.text(lines.rowOfNumber(2), 4), QStringLiteral("-0.05"));
        QCOMPARE(lines.index(0, 3).data(Qt::EditRole).toLongLong(), 0);
        // A count of 0 on a real line shows as "0"; only the cells of blank rows are empty.
        QCOMPARE(lines.text(0, 3), QStringLiteral("0"));
        QCOMPARE(lines.index(0, 0).data(Qt::EditRole).toInt(), 2);
        QCOMPARE(lines.index(0, 3).data(Qt::TextAlignmentRole).value<Qt::Alignment>(), frame::AlignCentreRight);
        QCOMPARE(lines.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Batch"));
        // A width of 0 keeps the price in the model, where it can still be read, without giving it
        // room on screen.
        QCOMPARE(lines.columnWidth(4), 0);
    }

    void percentCells_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::addRow("whole") << 10.0 << "10";
        QTest::addRow("places dropped at the end") << 2.5 << "2.5";
        // Four decimal places are shown in full, while trailing zeros are dropped: 10.0 becomes
        // "10".
        QTest::addRow("four places") << 12.3456 << "12.3456";
        QTest::addRow("zero") << 0.0 << "0";
    }
    void percentCells() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(frame::cellText(frame::CellKind::Percent, value), text);
        // A plain double and a db::Percent of the same value must read alike, since a cell may
        // hold either.
        QCOMPARE(frame::cellText(frame::CellKind::Percent, QVariant::fromValue(db::Percent::fromDouble(value))), text);
    }

    // What the work rows and totals follow: one signal per change, with the line's number.
    void signalsFollowEveryChange() {
        Lines lines(testColumns(), {.code = &TestLine::code, .batch = &TestLine::batch});
        // The spies have to be in place before the first step, as they record only what is emitted
        // after they are made.
        QSignalSpy added(&lines, &frame::LinesModel::lineAdded), replaced(&lines, &frame::LinesModel::lineReplaced),
            removed(&lines, &frame::LinesModel::lineRemoved), reset(&lines, &frame::LinesModel::linesReset),
            changed(&lines, &frame::LinesModel::linesChanged);
        run(lines, {"add A a 1", "add B b 1", "edit 1 C c 2", "remove 1"});
        // Replacing all lines emits one reset and no lineAdded for R and S, so a listener must
        // read the lines afresh on a reset.
        lines.setLines({{"R", "r", 1, {}}, {"S", "s", 1, {}}});
        lines.clear();
        QCOMPARE(added.size(), 2);
        QCOMPARE(added.at(1).at(0).toInt(), 2);
        QCOMPARE(replaced.size(), 1);
        QCOMPARE(replaced.at(0).at(0).toInt(), 1);
        QCOMPARE(removed.size(), 1);
        // The signal carries the number the line had when it was deleted, although by now the
        // remaining line has taken that number.
        QCOMPARE(removed.at(0).at(0).toInt(), 1);
        QCOMPARE(reset.size(), 2);
        // Four steps, setLines() and clear() make six: linesChanged accompanies each of the more
        // specific signals, so totals can follow it alone.
        QCOMPARE(changed.size(), 6);
        QCOMPARE(lines.lineCount(), 0);
    }
};

// Runs without a GUI application, which the model does not need. A test that creates a widget
// cannot go in here, because Qt aborts when a widget is made without a QApplication.
QTEST_GUILESS_MAIN(TestEntryLines)
#include "tst_entrylines.moc"
