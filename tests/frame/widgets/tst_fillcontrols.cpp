// Grids, combo boxes and list boxes filled from statements on both backends, in the layouts
// the screens read back.
#include <QTest>

#include <QComboBox>
#include <QListWidget>

#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "platform/db/schema.h"
#include "support/columnholds.h"
#include "support/scriptedui.h"
#include "support/testdb.h"

// Runs the fill functions against a small Dep table and reads the filled grids, combo boxes and
// lists back cell by cell or entry by entry. init builds the table anew before each test function
// and each data row, so a test inserts just the rows it needs, often through insertDepartments.
// Grid tests compare texts, widths and hidden columns; combo and list tests compare entries whose
// fields are joined by six blanks. The comboCode and entryName tests take such entries apart again
// and run no statement of their own.
class TestFillControls : public QObject {
    Q_OBJECT

    static void insertDepartments(const QList<QPair<int, QString>> &rows) {
        // Fee is a hundred times the id, so id 12 gets 1200 and id 7 gets 700, figures that
        // gridLayout and the three-field combo test expect. Rate is not named in the insert.
        for (const auto &[id, name] : rows)
            db::mainConnection().execute("insert into Dep (DepID, DepName, Fee) values (?, ?, ?)", {id, name, id * 100});
    }

private slots:
    void init() {
        testdb::fresh(testdb::Empty);
        db::Schema s;
        // Rate is the one Money column; the tests of decimal display insert into it directly,
        // since insertDepartments leaves it out.
        s.table("Dep").column("DepID", db::Type::Integer).column("DepName", db::Type::Text, 30).column("Fee", db::Type::Integer).column("Rate", db::Type::Money);
        db::applySchema(db::mainConnection(), s);
    }

    void gridOfNoRowsKeepsHeader() {
        frame::FlexGrid grid;
        // Five rows and a leftover cell stand in for an earlier use of the grid. The fill has to
        // shrink it to the header row even though the statement returns nothing.
        grid.setRows(5);
        grid.setTextMatrix(3, 1, "old");
        frame::FillGrid({"select DepID, DepName, Fee from Dep", {}}, &grid);
        QCOMPARE(grid.Rows(), 1);
        // Three selected fields plus the S.NO column that the fill puts in front, so field n of
        // the select sits in grid column n, counted from 1.
        QCOMPARE(grid.Cols(), 4);
        QCOMPARE(grid.TextMatrix(0, 0), "S.NO");
        // Compared in lower case so that the result does not hang on the case in which a backend
        // reports an unquoted column name.
        QCOMPARE(grid.TextMatrix(0, 1).toLower(), "depid");
        QCOMPARE(grid.TextMatrix(0, 2).toLower(), "depname");
        QCOMPARE(grid.TextMatrix(0, 3).toLower(), "fee");
    }

    // A fitted column holds its heading and its longest form whatever narrower width it is given,
    // a refill included; a wider width stays, and an unfitted column keeps the width it is given.
    void aFittedColumnHoldsItsHeadingAndLongestForm() {
        insertDepartments({{12, "Surgery"}});
        frame::FlexGrid grid;
        // Set once, before the first fill. The loop below then shows that the fit survives both a
        // fill and a refill.
        grid.fitColumn(1, QStringLiteral("888888-88888"));
        for (int fill = 0; fill < 2; ++fill) {
            frame::FillGrid({"select DepID as \"Registration Number\", DepName, Fee from Dep", {}}, &grid);
            // The list starts at column 1, so columns 1 and 2 are both given 450. Column 1 is
            // fitted and must stay wide enough for its texts, while column 2 is not fitted and
            // must read back exactly 450.
            grid.setColWidths(1, {450, 450});
            // cutHeading returns an empty string when the heading fits; otherwise its text becomes
            // the failure message.
            QVERIFY2(testsupport::cutHeading(&grid, 1).isEmpty(), qPrintable(testsupport::cutHeading(&grid, 1)));
            QVERIFY2(testsupport::cutInColumn(&grid, 1, "888888-88888").isEmpty(), qPrintable(testsupport::cutInColumn(&grid, 1, "888888-88888")));
            QCOMPARE(grid.ColWidth(2), 450);
        }
        grid.setColWidth(1, 9000);
        QCOMPARE(grid.ColWidth(1), 9000);
        // Zero is the exception to the minimum of a fitted column: it hides the column instead of
        // being widened to the fit.
        grid.setColWidth(1, 0);
        QVERIFY(grid.isColumnHidden(1));
    }

    void gridLayout() {
        insertDepartments({{12, "Surgery"}, {3, "Eye"}});
        // The name and the fee are both Null here. The grid is expected to show "0" for each, in
        // the text column as well as in the number column.
        db::mainConnection().execute("insert into Dep (DepID, DepName, Fee) values (?, ?, ?)", {20, QVariant(), QVariant()});
        frame::FlexGrid grid;
        // The bound value 1 lets all three rows through. The order by puts id 3 ahead of id 12,
        // although 12 was inserted first.
        frame::FillGrid({"select DepID, DepName, Fee from Dep where DepID > ? order by DepID", {1}}, &grid);
        QCOMPARE(grid.Rows(), 4);
        QCOMPARE(grid.Cols(), 4);
        // The first text of each row is the running number from 1, not the id: id 20 is the third
        // row and so begins with "3".
        const QStringList expected[] = {{"1", "3", "Eye", "300"}, {"2", "12", "Surgery", "1200"}, {"3", "20", "0", "0"}};
        for (int r = 1; r <= 3; ++r)
            for (int c = 0; c < 4; ++c) QCOMPARE(grid.TextMatrix(r, c), expected[r - 1].at(c));
        // The numbering column is filled but has no width, so its texts can be read through
        // TextMatrix while the user does not see it.
        QCOMPARE(grid.ColWidth(0), 0);
        QVERIFY(grid.isColumnHidden(0));
        // The first selected field gets 600 and the later ones 1500, whatever their types: DepName
        // is text and Fee is a number, yet both get the same width.
        QCOMPARE(grid.ColWidth(1), 600);
        QCOMPARE(grid.ColWidth(2), 1500);
        QCOMPARE(grid.ColWidth(3), 1500);
        QVERIFY(grid.horizontalHeaderItem(1)->font().bold());
    }

    void gridFailureEmptiesAndRaises() {
        insertDepartments({{1, "A"}});
        frame::FlexGrid grid;
        frame::FillGrid({"select DepID, DepName from Dep", {}}, &grid);
        // One header row and one department. Without this good fill first, the checks after the
        // failure could pass on a grid that had never held anything.
        QCOMPARE(grid.Rows(), 2);
        // The error reaches the caller, but only after the grid has been cut back to one row with
        // blank headings, so the rows of the earlier statement do not stay on show.
        QVERIFY_THROWS_EXCEPTION(db::Error, frame::FillGrid({"select Nothing from Dep", {}}, &grid));
        QCOMPARE(grid.Rows(), 1);
        QCOMPARE(grid.TextMatrix(0, 1), QString());
    }

    // Rows read once and shown later look as the statement shows them: headers, Nulls as 0,
    // decimals in their shortest form, numbered from 1; turned round when asked.
    void rowsReadShowAsTheirStatement_data() {
        QTest::addColumn<bool>("lastFirst");
        QTest::newRow("as read") << false;
        QTest::newRow("last first") << true;
    }
    void rowsReadShowAsTheirStatement() {
        QFETCH(bool, lastFirst);
        db::Connection &c = db::mainConnection();
        for (const auto &[id, rate] : QList<QPair<int, double>>{{1, 12.5}, {2, 3}, {4, 1234.05}})
            c.execute("insert into Dep (DepID, DepName, Fee, Rate) values (?, ?, ?, ?)", {id, QString("D%1").arg(id), id * 7, rate});
        // The row of Nulls is inserted after id 4 but sorts as the third, so it falls between the
        // others in either direction.
        c.execute("insert into Dep (DepID, DepName, Fee, Rate) values (3, NULL, NULL, NULL)");
        const db::Statement ascending{"select DepID, DepName, Fee, Rate from Dep order by DepID", {}};
        // The rows are read in ascending order in both cases. For the turned-round case the
        // reference grid sorts in the database instead, so reversing in memory is checked against
        // a real descending select.
        const db::Statement shownOrder{lastFirst ? "select DepID, DepName, Fee, Rate from Dep order by DepID desc" : ascending.sql, {}};
        frame::FlexGrid fromStatement, fromRows;
        frame::FillGrid(shownOrder, &fromStatement);
        // Nine rows and an old cell must give way to five: the header and four data rows.
        fromRows.setRows(9);
        fromRows.setTextMatrix(7, 2, "old");
        frame::FillGrid(frame::readRowSet(ascending), &fromRows, lastFirst ? frame::RowOrder::LastFirst : frame::RowOrder::AsRead);
        QCOMPARE(fromRows.Rows(), 5);
        QCOMPARE(fromRows.Cols(), fromStatement.Cols());
        // Starts at row 0, so headings are compared too. The running numbers in column 0 also have
        // to match, which means they count from 1 in the order shown and are not reversed with the
        // rows.
        for (int r = 0; r < fromStatement.Rows(); ++r)
            for (int col = 0; col < fromStatement.Cols(); ++col) QCOMPARE(fromRows.TextMatrix(r, col), fromStatement.TextMatrix(r, col));
        // Pins the order itself, since the comparison above would also pass if both grids were in
        // the same wrong order.
        QCOMPARE(fromRows.TextMatrix(1, 1), lastFirst ? QStringLiteral("4") : QStringLiteral("1"));
        QCOMPARE(fromRows.ColWidth(1), 600);
        QVERIFY(fromRows.horizontalHeaderItem(2)->font().bold());
    }

    void comboEntries_data() {
        QTest::addColumn<bool>("twoColumns");
        QTest::addColumn<bool>("blankFirst");
        QTest::addColumn<QStringList>("entries");
        // The blank entry is two blanks. The gap after the code is six blanks however long the
        // code is, so the names do not line up.
        QTest::newRow("two columns, blank first") << true << true << QStringList{"  ", "3      Eye", "12      Surgery", "1234      Clinic"};
        // The statement still selects DepName, but with twoColumns off just the first field goes
        // into the entry.
        QTest::newRow("one column") << false << false << QStringList{"3", "12", "1234"};
    }

    void comboEntries() {
        QFETCH(bool, twoColumns);
        QFETCH(bool, blankFirst);
        QFETCH(QStringList, entries);
        insertDepartments({{12, "Surgery"}, {3, "Eye"}, {1234, "Clinic"}});
        QComboBox combo;
        combo.addItem("kept");
        combo.setCurrentIndex(0);
        frame::FillCombo({"select DepID, DepName from Dep order by DepID", {}}, &combo, twoColumns, blankFirst);
        QStringList got;
        // Starts at 1 to step over the entry that was there before the fill; the fill appends
        // after it.
        for (int i = 1; i < combo.count(); ++i) got << combo.itemText(i);
        QCOMPARE(combo.itemText(0), "kept");  // not emptied first
        QCOMPARE(got, entries);
        QCOMPARE(combo.currentIndex(), 0);
    }

    void comboWithoutRowsIsUntouched() {
        QComboBox combo;
        combo.addItems({"a", "b"});
        combo.setCurrentIndex(1);
        // A blank first entry is asked for, yet none is added when the statement returns no rows,
        // and the selection stays on the second entry.
        frame::FillCombo({"select DepID, DepName from Dep", {}}, &combo, true, true);
        QCOMPARE(combo.count(), 2);
        QCOMPARE(combo.currentIndex(), 1);

        insertDepartments({{1, "A"}, {2, "B"}, {3, "C"}});
        QComboBox fresh;
        frame::FillCombo({"select DepID, DepName from Dep order by DepID", {}}, &fresh, true, true);
        // The blank entry plus three departments. In a combo that began empty, the blank one is
        // the current entry afterwards.
        QCOMPARE(fresh.count(), 4);
        QCOMPARE(fresh.currentIndex(), 0);
        QCOMPARE(fresh.currentText(), "  ");
    }

    void listAndThreeFieldsEmptyFirst() {
        insertDepartments({{7, "Lab"}});
        QListWidget list;
        list.addItems({"old", "older"});
        // The last argument empties the list first, so the two old entries are gone and one
        // remains.
        frame::FillList({"select DepID, DepName from Dep", {}}, &list, true);
        QCOMPARE(list.count(), 1);
        QCOMPARE(list.item(0)->text(), "7      Lab");
        QVERIFY(list.selectedItems().isEmpty());

        QComboBox combo;
        combo.addItems({"old"});
        frame::FillComboThreeFields({"select DepID, DepName, Fee from Dep where DepID = ?", {7}}, &combo, true, false);
        QCOMPARE(combo.count(), 1);
        // All three fields are joined by the same six blanks; the fee is 7 times 100.
        QCOMPARE(combo.itemText(0), "7      Lab      700");
        QCOMPARE(frame::ComboCode(combo.currentText()), 7);

        // No department has id 99. The combo is emptied all the same, unlike FillCombo, which
        // leaves its entries alone when there are no rows.
        frame::FillComboThreeFields({"select DepID, DepName, Fee from Dep where DepID = ?", {99}}, &combo, true, true);
        QCOMPARE(combo.count(), 0);
        QCOMPARE(combo.currentIndex(), -1);
    }

    void decimalsShowInShortestForm() {
        db::Connection &c = db::mainConnection();
        for (const auto &[id, rate] : QList<QPair<int, double>>{{1, 12.5}, {2, 3}, {3, -0.75}, {4, 1234.05}})
            c.execute("insert into Dep (DepID, DepName, Rate) values (?, ?, ?)", {id, QString("D%1").arg(id), rate});
        QListWidget list;
        frame::FillList({"select DepID, Rate from Dep order by DepID", {}}, &list, true);
        QStringList got;
        for (int i = 0; i < list.count(); ++i) got << list.item(i)->text();
        // A whole number shows no decimal point, a fraction keeps its leading zero after the minus
        // sign, and thousands are not separated.
        QCOMPARE(got, (QStringList{"1      12.5", "2      3", "3      -0.75", "4      1234.05"}));
    }

    void safeComboReportsFailures() {
        testsupport::ScriptedUi ui;
        QComboBox combo;
        // FillComboSafe turns the database error into a return of false and one message, where
        // FillGrid above lets the exception out.
        QVERIFY(!frame::FillComboSafe({"select Missing from Dep", {}}, &combo, true, false));
        QCOMPARE(ui.messages.size(), 1);
        QCOMPARE(ui.messages.first().title, "Error");
        QCOMPARE(ui.messages.first().icon, ui::Icon::Critical);

        // A lost connection is reopened quietly; the next fill works.
        insertDepartments({{1, "A"}});
        testdb::killMainConnection();
        // This call meets the lost connection, so it still returns false. The message count stays
        // at 1, the one left from the earlier failure.
        QVERIFY(!frame::FillComboSafe({"select DepID, DepName from Dep", {}}, &combo, true, false));
        QCOMPARE(ui.messages.size(), 1);
        QVERIFY(frame::FillComboSafe({"select DepID, DepName from Dep", {}}, &combo, true, false));
        // The department being entry 0 shows that the two failed fills left nothing in front of
        // it.
        QCOMPARE(combo.itemText(0), "1      A");
    }

    void comboCode_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<qint64>("code");
        QTest::newRow("two digits") << "12      Surgery" << qint64(12);
        QTest::newRow("five digits") << "12345      Panadol" << qint64(12345);
        QTest::newRow("three fields") << "7      Dr A      500" << qint64(7);
        QTest::newRow("code alone") << "1234" << qint64(1234);
        // The code ends where the digits end, so a gap of five blanks reads as well as the usual
        // six.
        QTest::newRow("five blanks") << "88     Ward" << qint64(88);
        QTest::newRow("all entry") << "-1      All" << qint64(-1);
        QTest::newRow("blank entry") << "  " << qint64(0);
        // Only a number at the start counts. Digits further on are ignored and the result is 0,
        // the same as for a blank entry.
        QTest::newRow("name first") << "Surgery      12" << qint64(0);
    }

    void comboCode() {
        QFETCH(QString, entry);
        QFETCH(qint64, code);
        QCOMPARE(frame::ComboCode(entry), code);
    }

    void entryName_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("name");
        QTest::newRow("code and name") << "12      Surgery" << "Surgery";
        QTest::newRow("trailing blanks") << "3      Dr Rahim   " << "Dr Rahim";
        QTest::newRow("wider gap") << "5            Ward B" << "Ward B";
        // The name is all that follows the first gap, so a third field stays in it together with
        // its own gap.
        QTest::newRow("three fields") << "7      Dr A      500" << "Dr A      500";
        QTest::newRow("code alone") << "1234" << "";
        QTest::newRow("blank entry") << "  " << "";
    }

    void entryName() {
        QFETCH(QString, entry);
        QFETCH(QString, name);
        QCOMPARE(frame::entryName(entry), name);
    }
};

// The main function made here creates the application object that widgets need. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestFillControls)
#include "tst_fillcontrols.moc"
