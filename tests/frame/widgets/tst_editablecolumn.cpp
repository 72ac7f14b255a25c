// A lines column that takes typing (a discount on a listed charge): the setter decides what the
// line keeps, a refused value leaves the line as it was and says so, a locked line (of a closed
// cash session) takes no edit, and the grid shows the cell as editable only where the lines say
// so, digits only for an amount.
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "frame/widgets/entrylines.h"
#include "frame/widgets/gridview.h"
#include "platform/db/money.h"

namespace {

struct Charge {
    QString code;
    db::Money price, discount;
    int session = 0;
    db::Money net() const { return price - discount; }
};

using Lines = frame::EntryLines<Charge>;

// Discount column: above the price is refused.
QList<frame::LineColumn<Charge>> columns() {
    using frame::CellKind;
    return {frame::numberColumn<Charge>("S.No", 570),
            frame::fieldColumn("Code", 2040, frame::AlignCentreLeft, CellKind::Text, &Charge::code),
            frame::fieldColumn("Price", 1200, frame::AlignCentreRight, CellKind::Money, &Charge::price),
            frame::editable(frame::fieldColumn("Disc", 1035, frame::AlignCentreRight, CellKind::Money, &Charge::discount),
                            [](Charge &c, const QString &typed) {
                                const db::Money discount = db::Money::fromString(typed.isEmpty() ? QStringLiteral("0") : typed);
                                if (discount > c.price) return false;
                                c.discount = discount;
                                return true;
                            }),
            frame::LineColumn<Charge>{.caption = "Net", .width = 1200, .kind = CellKind::Money,
                                      .value = [](const Charge &c) { return QVariant::fromValue(c.net()); }}};
}

constexpr int Disc = 3;

}  // namespace

class TestEditableColumn : public QObject {
    Q_OBJECT

private slots:
    void typedIntoTheLine_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("lineSession");  // the open session is 2
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<bool>("refused");    // editRefused said so
        QTest::addColumn<QString>("net");     // line 1's net as shown afterwards
        QTest::newRow("a discount under the price") << Disc << 2 << "50" << true << false << "250.00";
        QTest::newRow("the whole price") << Disc << 2 << "300" << true << false << "0.00";
        QTest::newRow("blank is none") << Disc << 2 << "" << true << false << "300.00";
        QTest::newRow("above the price") << Disc << 2 << "301" << false << true << "300.00";
        QTest::newRow("a line of a closed session") << Disc << 1 << "50" << false << false << "300.00";
        QTest::newRow("a column without a setter") << 2 << 2 << "50" << false << false << "300.00";
    }
    void typedIntoTheLine() {
        QFETCH(int, column);
        QFETCH(int, lineSession);
        QFETCH(QString, typed);
        QFETCH(bool, taken);
        QFETCH(bool, refused);
        Lines lines(columns(), {.code = &Charge::code});
        lines.setLocked([](const Charge &c) { return c.session != 2; });
        lines.add({"LAB", db::Money::fromUnits(300), {}, lineSession});
        lines.add({"XRY", db::Money::fromUnits(500), db::Money::fromUnits(20), 2});
        QSignalSpy replaced(&lines, &frame::LinesModel::lineReplaced), refusals(&lines, &frame::LinesModel::editRefused);
        const QModelIndex cell = lines.index(lines.rowOfNumber(1), column);
        QCOMPARE(bool(lines.flags(cell) & Qt::ItemIsEditable), column == Disc && lineSession == 2);
        QCOMPARE(lines.setData(cell, typed, Qt::EditRole), taken);
        QCOMPARE(replaced.size(), taken ? 1 : 0);
        QCOMPARE(refusals.size(), refused ? 1 : 0);
        if (refused) QCOMPARE(refusals.at(0).at(0).toInt(), 1);
        QTEST(lines.text(lines.rowOfNumber(1), 4), "net");
        QCOMPARE(lines.line(2).discount, db::Money::fromUnits(20));  // the other line untouched
    }

    // Blank rows below the lines and a model without editable columns take nothing.
    void blankRowsAndPlainLinesAreReadOnly() {
        Lines lines(columns(), {.code = &Charge::code});
        lines.add({"LAB", db::Money::fromUnits(300), {}, 2});
        QVERIFY(!(lines.flags(lines.index(5, Disc)) & Qt::ItemIsEditable));
        QVERIFY(!lines.setData(lines.index(5, Disc), "10", Qt::EditRole));
        QVERIFY(lines.hasEditableColumns());
        QList<frame::LineColumn<Charge>> plain = columns();
        plain[Disc].set = nullptr;
        QVERIFY(!Lines(plain, {.code = &Charge::code}).hasEditableColumns());
    }

    // In the grid the discount is typed where it is shown; letters never reach it.
    void typedInTheGrid() {
        Lines lines(columns(), {.code = &Charge::code});
        lines.add({"LAB", db::Money::fromUnits(300), {}, 2});
        frame::GridView grid;
        grid.setModel(&lines);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        grid.setCurrentIndex(lines.index(0, Disc));
        grid.setFocus();
        QTest::keyClicks(&grid, "4");
        auto *editor = grid.findChild<QLineEdit *>();
        QVERIFY(editor);
        QTest::keyClicks(editor, "x5");
        QTest::keyClick(editor, Qt::Key_Return);
        // The editor hands its text over once the Enter has been handled.
        QTRY_COMPARE(lines.line(1).discount.toString(0), QStringLiteral("45"));
        QCOMPARE(grid.TextMatrix(1, 4), QStringLiteral("255.00"));

        frame::GridView plainGrid;
        QList<frame::LineColumn<Charge>> plain = columns();
        plain[Disc].set = nullptr;
        Lines plainLines(plain, {.code = &Charge::code});
        plainGrid.setModel(&plainLines);
        QCOMPARE(plainGrid.editTriggers(), QAbstractItemView::NoEditTriggers);
    }
};

QTEST_MAIN(TestEditableColumn)
#include "tst_editablecolumn.moc"
