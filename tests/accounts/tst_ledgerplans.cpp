// The plans of the ledgers that read a busy year: on a journal shaped like a hospital's (many
// titles and parties, lines in date order over ten years), a title's year reads an index led
// by the title, and an expense head's statement the index of the ledger's location, party and
// date, rather than every line of the year through the date index.
#include <QtTest>

#include "accounts/journalsums.h"
#include "accounts/partyledgerstore.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "platform/db/connection.h"
#include "support/testdb.h"

namespace {

constexpr int Lines = 200000;

// Lines in date order over ten years: every 25th on the payable title (4%, as suppliers' bills
// and payments are), every 50th an expense line (1 in 3 of them naming head 1), the rest over
// thirty other titles and many parties.
void loadJournal(db::Connection &c) {
    const bool pg = c.backend() == db::Backend::Postgres;
    const QString numbers = pg ? QStringLiteral("generate_series(0, %1 - 1) as n(i)").arg(Lines) : QStringLiteral("n");
    const QString with = pg ? QString() : QStringLiteral("with recursive n(i) as (select 0 union all select i + 1 from n where i + 1 < %1) ").arg(Lines);
    const QString day = pg ? QStringLiteral("date '2017-01-01' + (n.i * 3652 / %1)").arg(Lines)
                           : QStringLiteral("date('2017-01-01', '+' || (n.i * 3652 / %1) || ' days')").arg(Lines);
    c.execute(with + QStringLiteral("insert into AccTransactions (AccTID, PerID, LOC, TrDate, Description, DR, CR, UID) "
                                    "select case when n.i % 25 = 0 then %1 when n.i % 50 = 1 then 208 else 100 + n.i % 30 end, "
                                    "case when n.i % 50 = 1 then 1 + (n.i / 50) % 3 else n.i % 997 end, "
                                    "case when n.i % 50 = 1 then %2 else n.i % 20 + 3 end, %3, 'line', n.i % 1000, 0, 1 from %4")
                  .arg(frame::PayableAccount)
                  .arg(frame::Loc::ExpensesLedger)
                  .arg(day, numbers));
    c.executeDirect(pg ? QStringLiteral("VACUUM ANALYZE AccTransactions") : QStringLiteral("ANALYZE"));
}

// The plan of the statement with its values written in (neither server prepares "explain").
QString planOf(db::Connection &c, const db::Statement &s) {
    QString sql = s.sql;
    for (const QVariant &v : s.params) {
        const QString value = v.typeId() == QMetaType::QDate ? u'\'' + v.toDate().toString(Qt::ISODate) + u'\'' : v.toString();
        sql.replace(sql.indexOf(u'?'), 1, value);
    }
    const bool pg = c.backend() == db::Backend::Postgres;
    db::Result plan = c.queryUnprepared((pg ? "explain " : "explain query plan ") + sql);
    QString text;
    while (plan.next()) text += plan.value(plan.columnCount() - 1).toString() + u'\n';
    return text;
}

}  // namespace

class TestLedgerPlans : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        testdb::fresh();
        loadJournal(db::mainConnection());
    }

    void aBusyYearReadsItsOwnIndex_data() {
        QTest::addColumn<QString>("ledger");
        QTest::addColumn<QString>("index");
        // An index led by the title (which of the title's two the server takes depends on the sizes).
        QTest::newRow("the payable title's year") << "title" << "ix_AccTransactions_AccTID_";
        QTest::newRow("an expense head's statement") << "head" << "ix_AccTransactions_LOC_PerID_TrDate_DR_CR";
    }
    void aBusyYearReadsItsOwnIndex() {
        QFETCH(QString, ledger);
        QFETCH(QString, index);
        db::Connection &c = db::mainConnection();
        const QDate from(2025, 1, 1), to(2025, 12, 31);
        const accounts::ExpenseHeadStore heads;
        const frame::StatementQuery query{from, to, 1, QStringLiteral("1 head"), frame::EntryType::All};
        db::Statement s;
        if (ledger == "title") s = accounts::titleLedger(frame::PayableAccount, from, to);
        if (ledger == "head") s = heads.statementList(query);
        const QString plan = planOf(c, s);
        QVERIFY2(plan.contains(index, Qt::CaseInsensitive), qPrintable(plan));
        QVERIFY2(!plan.contains(QStringLiteral("ix_AccTransactions_TrDate "), Qt::CaseInsensitive), qPrintable(plan));
    }

    // A title's whole year is read in ledger order from the index alone: no table page per line
    // and no sort of the year's lines.
    void aTitlesYearNeedsNoTablePage() {
        db::Connection &c = db::mainConnection();
        const QString plan = planOf(c, accounts::titleLedger(frame::PayableAccount, QDate(2025, 1, 1), QDate(2025, 12, 31)));
        const QString index = QStringLiteral("ix_AccTransactions_AccTID_TrDate_TrID_with_");
        const QString whole = c.backend() == db::Backend::Postgres ? QStringLiteral("Index Only Scan using ") + index
                                                                   : QStringLiteral("COVERING INDEX ") + index;
        QVERIFY2(plan.contains(whole, Qt::CaseInsensitive), qPrintable(plan));
        QVERIFY2(!plan.contains(QStringLiteral("Sort"), Qt::CaseInsensitive) && !plan.contains(QStringLiteral("TEMP B-TREE")), qPrintable(plan));
    }
};

QTEST_GUILESS_MAIN(TestLedgerPlans)
#include "tst_ledgerplans.moc"
