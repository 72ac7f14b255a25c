// The read helpers on both backends: what each gives on rows, on no rows, on a Null value and on
// a failing statement, with every value bound.
#include <QTest>
#include <functional>

#include "frame/data/dataaccess.h"
#include "platform/db/schema.h"
#include "support/testdb.h"

using Call = std::function<QString()>;
Q_DECLARE_METATYPE(Call)

struct Row {
    QVariant sno, v, m;
};
using Rows = QList<Row>;
Q_DECLARE_METATYPE(Rows)

// One result as text: "<empty>", "<null>", "<raised>" or the value.
static QString shown(const QVariant &value) {
    if (frame::isEmptyValue(value)) return QStringLiteral("<empty>");
    if (value.isNull()) return QStringLiteral("<null>");
    return value.toString();
}

template <typename F>
static Call raising(F f) {
    return [f]() -> QString {
        try {
            return f();
        } catch (const db::Error &) {
            return QStringLiteral("<raised>");
        }
    };
}

static QString cellsOf(const frame::Row &row) {
    QStringList cells;
    for (const QVariant &cell : row) cells << cell.toString();
    return cells.join(u'|');
}

// A helper of the kind a handler calls between reading its row and using it: it reads a row
// of its own.
static QString nameOfFirstRow() { return frame::ReadRow({"select V from T order by SNO", {}}, 1)[0].toString(); }

class TestDataAccess : public QObject {
    Q_OBJECT

private slots:
    void init() {
        testdb::fresh(testdb::Empty);
        db::Schema s;
        s.table("T").column("SNO", db::Type::Integer).column("V", db::Type::Text, 20).column("M", db::Type::Money);
        db::applySchema(db::mainConnection(), s);
    }

    void helpers_data() {
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<Call>("call");
        QTest::addColumn<QString>("expected");

        const Rows none;
        const Rows abc{{1, "a", 10}, {2, "b", 20}, {7, "c", 30}};
        const Row null{QVariant(), QVariant(), QVariant()};

        // LookupValue: empty on no rows and on failure, Null for a maximum over no rows.
        QTest::newRow("lookup finds") << abc << Call([] { return shown(frame::LookupValue("T", "V", "SNO = ?", {2})); }) << "b";
        QTest::newRow("lookup no rows") << abc << Call([] { return shown(frame::LookupValue("T", "V", "SNO = ?", {99})); }) << "<empty>";
        QTest::newRow("lookup max over none") << none << Call([] { return shown(frame::LookupValue("T", "max(SNO)", "V = ?", {"zz"})); }) << "<null>";
        QTest::newRow("lookup null field") << Rows{{5, QVariant(), 1}} << Call([] { return shown(frame::LookupValue("T", "V", "SNO = ?", {5})); }) << "<null>";
        QTest::newRow("lookup failing") << abc << Call([] { return shown(frame::LookupValue("NoSuchTable", "V", "SNO = ?", {1})); }) << "<empty>";
        QTest::newRow("lookup apostrophe bound") << Rows{{1, "O'Hara", 0}} << Call([] { return shown(frame::LookupValue("T", "SNO", "V = ?", {"o'hara"})); }) << "1";

        // CountRecords swallows; the raising variant does not.
        QTest::newRow("count") << abc << Call([] { return QString::number(frame::CountRecords("T", "SNO < ?", {5})); }) << "2";
        QTest::newRow("count misspelt table") << abc << Call([] { return QString::number(frame::CountRecords("Tx", "SNO < ?", {5})); }) << "0";
        QTest::newRow("count or throw misspelt")
            << abc << raising([] { return QString::number(frame::CountRecordsOrThrow("Tx", "SNO < ?", {5})); }) << "<raised>";

        // Highest plus one, Nulls ignored (a Null sorts last on one server and first on the other).
        QTest::newRow("next empty") << none << raising([] { return QString::number(frame::NextNumber("T", "SNO")); }) << "1";
        QTest::newRow("next 1 2 7") << Rows{{7, "c", 0}, {1, "a", 0}, {2, "b", 0}}
                                    << raising([] { return QString::number(frame::NextNumber("T", "SNO")); }) << "8";
        QTest::newRow("next with null") << (abc + Rows{null}) << raising([] { return QString::number(frame::NextNumber("T", "SNO")); }) << "8";
        QTest::newRow("next where none") << abc << raising([] { return QString::number(frame::NextNumberWhere("T", "SNO", "V = ?", {"zz"})); }) << "1";
        QTest::newRow("next where") << abc << raising([] { return QString::number(frame::NextNumberWhere("T", "SNO", "V <> ?", {"c"})); }) << "3";
        QTest::newRow("next failing") << abc << raising([] { return QString::number(frame::NextNumber("T", "NoColumn")); }) << "<raised>";

        // LastValue: 0 on no rows and on failure; the last row's value even when Null.
        QTest::newRow("last none") << none << Call([] { return shown(frame::LastValue("T", "V", "SNO > ?", "SNO", {0})); }) << "0";
        QTest::newRow("last") << abc << Call([] { return shown(frame::LastValue("T", "V", "SNO > ?", "SNO", {0})); }) << "c";
        QTest::newRow("last is null") << (abc + Rows{{9, QVariant(), 0}})
                                      << Call([] { return shown(frame::LastValue("T", "V", "SNO > ?", "SNO", {0})); }) << "<null>";
        QTest::newRow("last failing") << abc << Call([] { return shown(frame::LastValue("Tx", "V", "SNO > ?", "SNO", {0})); }) << "0";

        // Existence checks raise on failure.
        QTest::newRow("exists") << abc << raising([] { return QString::number(frame::RecordExists("T", "SNO", "V = ?", {"B"})); }) << "1";
        QTest::newRow("exists not") << abc << raising([] { return QString::number(frame::RecordExists("T", "SNO", "V = ?", {"z"})); }) << "0";
        QTest::newRow("exists failing") << abc << raising([] { return QString::number(frame::RecordExists("Tx", "SNO", "V = ?", {"z"})); }) << "<raised>";
        QTest::newRow("has rows") << abc << raising([] { return QString::number(frame::QueryHasRows({"select SNO from T where SNO = ?", {7}})); }) << "1";
        QTest::newRow("has rows not") << none << raising([] { return QString::number(frame::QueryHasRows({"select SNO from T", {}})); }) << "0";

        // ReadRow: cells 0..n-1 from the first row, " " for Null and for the rest.
        QTest::newRow("read row") << Rows{{5, QVariant(), 7}}
                                  << raising([] { return cellsOf(frame::ReadRow({"select SNO, V, M from T", {}}, 2)); }) << "5| | | | | | | | | ";
        QTest::newRow("read row none") << none << raising([] { return cellsOf(frame::ReadRow({"select SNO, V, M from T", {}}, 3)); })
                                       << " | | | | | | | | | ";
        QTest::newRow("read row bound") << abc
                                        << raising([] { return cellsOf(frame::ReadRow({"select V, SNO from T where SNO = ?", {7}}, 2)); })
                                        << "c|7| | | | | | | | ";
        QTest::newRow("read row failing") << abc << raising([] { return cellsOf(frame::ReadRow({"select V from Tx", {}}, 1)); }) << "<raised>";
        // A helper that reads a row of its own between the caller's read and its use leaves the
        // caller's row as it was (one shared buffer once gave the caller the helper's values).
        QTest::newRow("read row nested") << abc << raising([] {
            const frame::Row mine = frame::ReadRow({"select V, SNO from T where SNO = ?", {7}}, 2);
            const QString theirs = nameOfFirstRow();
            return theirs + u'/' + cellsOf(mine);
        }) << "a/c|7| | | | | | | | ";

        // OpenRecordset does not raise, but a read of a failed one does.
        QTest::newRow("recordset") << abc << raising([] {
            frame::Recordset rs = frame::OpenRecordset({"select V from T where SNO >= ? order by SNO", {2}});
            QStringList seen;
            while (rs.next()) seen << rs.value(0).toString();
            return seen.join(u',');
        }) << "b,c";
        QTest::newRow("recordset failing") << abc << raising([] {
            frame::Recordset rs = frame::OpenRecordset({"select V from Tx", {}});
            return rs.isOpen() ? QStringLiteral("open") : QString::number(rs.next());
        }) << "<raised>";
    }

    void helpers() {
        QFETCH(Rows, rows);
        QFETCH(Call, call);
        QFETCH(QString, expected);
        db::Connection &c = db::mainConnection();
        for (const Row &row : rows) c.execute("insert into T (SNO, V, M) values (?, ?, ?)", {row.sno, row.v, row.m});
        QCOMPARE(call(), expected);
        // A swallowed or raised failure leaves the connection usable.
        QCOMPARE(c.scalar("select count(*) from T").toInt(), rows.size());
    }
};

QTEST_MAIN(TestDataAccess)
#include "tst_dataaccess.moc"
