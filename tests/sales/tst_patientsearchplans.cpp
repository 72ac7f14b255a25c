// The plan of the sale desk's patient search for a common name start: on patients whose names
// are common (one in twenty starts with "Ali", two visits each), a page, the first or one far
// down the list, walks the patients' name index from its place and each patient's visits, so
// that no page gathers and orders every match before its first row.
#include <QRegularExpression>
#include <QtTest>
#include <utility>

#include "platform/db/connection.h"
#include "sales/salestore.h"
#include "support/testdb.h"

namespace {

constexpr int Patients = 40000;

void loadPatients(db::Connection &c) {
    const bool pg = c.backend() == db::Backend::Postgres;
    // The numbers 0 .. count - 1 as n.i: the statement's prefix and its source.
    const auto numbers = [pg](int count) {
        return pg ? std::pair{QString(), QStringLiteral("generate_series(0, %1 - 1) as n(i)").arg(count)}
                  : std::pair{QStringLiteral("with recursive n(i) as (select 0 union all select i + 1 from n where i + 1 < %1) ").arg(count),
                              QStringLiteral("n")};
    };
    const auto [withPatients, patients] = numbers(Patients);
    c.execute(withPatients + QStringLiteral("insert into Patients (PID, PName, Gender, Address) select n.i + 1, "
                                            "case n.i % 20 when 0 then 'Ali' when 1 then 'Bilal' when 2 then 'Aliya' else 'Name' || (n.i % 20) end "
                                            "|| ' ' || (n.i % 50), 'Male', 'Mall Road' from ") +
              patients);
    // Two visits each, in turns over the patients as the days go.
    const auto [withVisits, visits] = numbers(2 * Patients);
    c.execute(withVisits + QStringLiteral("insert into PHistory (PRNO, PID, DepID, Age) select 'PR' || n.i, n.i % %1 + 1, 1, '30' from ").arg(Patients) +
              visits);
    c.executeDirect(pg ? QStringLiteral("VACUUM ANALYZE") : QStringLiteral("ANALYZE"));
}

// The plan of the statement with its values written in (neither server prepares "explain").
QString planOf(db::Connection &c, const db::Statement &s) {
    QString sql = s.sql;
    for (const QVariant &v : s.params) {
        const bool number = v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong;
        const QString value = number ? v.toString() : u'\'' + v.toString().replace(u'\'', QStringLiteral("''")) + u'\'';
        sql.replace(sql.indexOf(u'?'), 1, value);
    }
    const bool pg = c.backend() == db::Backend::Postgres;
    db::Result plan = c.queryUnprepared((pg ? "explain " : "explain query plan ") + sql);
    QString text;
    while (plan.next()) text += plan.value(plan.columnCount() - 1).toString() + u'\n';
    return text;
}

// A row of the search far down the list: the first visit of the 1,000th "Ali" patient.
QVariantList rowFarDown(db::Connection &c) {
    db::Result r = c.query(sales::SaleStore().patientSearch(QStringLiteral("Ali")));
    QVariantList row;
    for (int n = 0; n < 2000 && r.next(); ++n) {
        row.clear();
        for (int i = 0; i < r.columnCount(); ++i) row << r.value(i);
    }
    return row;
}

}  // namespace

class TestPatientSearchPlans : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        testdb::fresh();
        db::mainConnection().execute("insert into Departments (DepID, DepName) values (1, 'Medicine')");
        loadPatients(db::mainConnection());
    }

    void aPageWalksTheNameIndex_data() {
        QTest::addColumn<bool>("farDown");
        QTest::newRow("first page") << false;
        QTest::newRow("a page far down") << true;
    }
    void aPageWalksTheNameIndex() {
        QFETCH(bool, farDown);
        db::Connection &c = db::mainConnection();
        const QVariantList after = farDown ? rowFarDown(c) : QVariantList();
        QCOMPARE(after.isEmpty(), !farDown);
        const QString plan = planOf(c, sales::SaleStore().patientSearchPage(QStringLiteral("Ali"), after, 101));
        // The patients' name index drives the walk: each patient's visits are fetched by its number.
        const qsizetype names = plan.indexOf(QStringLiteral("ix_Patients_PName_PID"), 0, Qt::CaseInsensitive);
        const qsizetype visits = plan.indexOf(QStringLiteral("ix_PHistory_PID"), 0, Qt::CaseInsensitive);
        QVERIFY2(names >= 0 && visits > names, qPrintable(plan));
        if (c.backend() == db::Backend::Postgres) {
            // Ordering each patient's few visits is all that may be sorted; no gathered set.
            static const QRegularExpression wholeSort(QStringLiteral("(^|->)\\s*Sort\\s+\\("), QRegularExpression::MultilineOption);
            QVERIFY2(!plan.contains(wholeSort), qPrintable(plan));
            QVERIFY2(!plan.contains(QStringLiteral("SubPlan")) && !plan.contains(QStringLiteral("Hash")), qPrintable(plan));
            // A later page starts at its own place in the index, not at the name's first patient.
            static const QRegularExpression fromItsPlace(QStringLiteral("Index Cond: [^\\n]*ROW\\(pname, pid\\) >= ROW\\("));
            if (farDown) QVERIFY2(plan.contains(fromItsPlace), qPrintable(plan));
        } else {
            QVERIFY2(!plan.contains(QStringLiteral("TEMP B-TREE FOR ORDER BY")) && !plan.contains(QStringLiteral("SUBQUERY")), qPrintable(plan));
            QVERIFY2(plan.contains(QStringLiteral("SEARCH p USING INDEX ix_Patients_PName_PID")), qPrintable(plan));
        }
    }
};

QTEST_GUILESS_MAIN(TestPatientSearchPlans)
#include "tst_patientsearchplans.moc"
