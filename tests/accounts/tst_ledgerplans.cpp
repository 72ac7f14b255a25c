// The plans of the ledgers that read a busy year: on a journal shaped like a hospital's (many
// titles and parties, lines in date order over ten years), a title's year reads an index led
// by the title, and an expense head's statement the index of the ledger's location, party and
// date, rather than every line of the year through the date index; a title's year read page by
// page starts each page where the last one stopped.
#include <QTest>

#include "accounts/journalsums.h"
#include "accounts/partyledgerstore.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "platform/db/connection.h"
#include "purchasing/supplieraccountstore.h"
#include "support/plans.h"
#include "support/testdb.h"

namespace {

constexpr int Lines = 200000;
// A busy supplier: every other payable line over the ten years names him.
constexpr int BusySupplier = 5000;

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
    c.execute(QStringLiteral("update AccTransactions set PerID = %1 where AccTID = %2 and (TrID / 25) % 2 = 0").arg(BusySupplier).arg(frame::PayableAccount));
    c.executeDirect(pg ? QStringLiteral("VACUUM ANALYZE AccTransactions, Users") : QStringLiteral("ANALYZE"));
}

}  // namespace

class TestLedgerPlans : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        testdb::fresh();
        // The desk's users; the first posted every line.
        for (int uid = 1; uid <= 20; ++uid) db::mainConnection().execute("insert into Users (UID, Name) values (?, ?)", {uid, QStringLiteral("user %1").arg(uid)});
        loadJournal(db::mainConnection());
    }

    void aBusyYearReadsItsOwnIndex_data() {
        QTest::addColumn<QString>("ledger");
        QTest::addColumn<QString>("index");
        // An index led by the title (which of the title's two the server takes depends on the sizes).
        QTest::newRow("the payable title's year") << "title" << "ix_AccTransactions_AccTID_";
        QTest::newRow("an expense head's statement") << "head" << "ix_AccTransactions_LOC_PerID_TrDate_TrID_with_";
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
        const QString plan = plans::queryPlan(c, s);
        QVERIFY2(plan.contains(index, Qt::CaseInsensitive), qPrintable(plan));
        QVERIFY2(!plan.contains(QStringLiteral("ix_AccTransactions_TrDate "), Qt::CaseInsensitive), qPrintable(plan));
    }

    // A busy year is read from the index alone, with no table page per line: a title's in ledger
    // order without a sort; an expense head's statement (put in TrID order after) likewise,
    // whether it lists every line or only the debits.
    void aBusyYearNeedsNoTablePage_data() {
        QTest::addColumn<QString>("ledger");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("index");
        QTest::addColumn<bool>("sorted");
        QTest::newRow("a title's year") << "title" << int(frame::EntryType::All) << "ix_AccTransactions_AccTID_TrDate_TrID_with_" << false;
        QTest::newRow("a head's year") << "head" << int(frame::EntryType::All) << "ix_AccTransactions_LOC_PerID_TrDate_TrID_with_" << true;
        QTest::newRow("a head's debits") << "head" << int(frame::EntryType::Debits) << "ix_AccTransactions_LOC_PerID_TrDate_TrID_with_"
                                         << true;
    }
    void aBusyYearNeedsNoTablePage() {
        QFETCH(QString, ledger);
        QFETCH(int, type);
        QFETCH(QString, index);
        QFETCH(bool, sorted);
        db::Connection &c = db::mainConnection();
        const QDate from(2025, 1, 1), to(2025, 12, 31);
        const frame::StatementQuery query{from, to, 1, QStringLiteral("1 head"), frame::EntryType(type)};
        const db::Statement s = ledger == "title" ? accounts::titleLedger(frame::PayableAccount, from, to) : accounts::ExpenseHeadStore().statementList(query);
        const QString plan = plans::queryPlan(c, s);
        const QString whole = c.backend() == db::Backend::Postgres ? QStringLiteral("Index Only Scan using ") + index
                                                                   : QStringLiteral("COVERING INDEX ") + index;
        QVERIFY2(plan.contains(whole, Qt::CaseInsensitive), qPrintable(plan));
        if (!sorted) QVERIFY2(!plan.contains(QStringLiteral("Sort"), Qt::CaseInsensitive) && !plan.contains(QStringLiteral("TEMP B-TREE")), qPrintable(plan));
    }

    // A title's year read a page at a time, as the cash book's grid reads it while it scrolls:
    // each page walks the title's index from where the last one stopped, with no sort and no
    // table page, in the plan made for its values and (PostgreSQL) the one made for any.
    void aTitlesPageStartsWhereTheLastStopped_data() {
        QTest::addColumn<bool>("later");
        QTest::newRow("the first page") << false;
        QTest::newRow("a page far down the year") << true;
    }
    void aTitlesPageStartsWhereTheLastStopped() {
        QFETCH(bool, later);
        db::Connection &c = db::mainConnection();
        const QDate from(2025, 1, 1), to(2025, 12, 31);
        const qint64 after = later ? c.scalar("select max(TrID) from AccTransactions where AccTID = ? and TrDate < ?", {frame::PayableAccount, QDate(2025, 9, 1)})
                                         .toLongLong()
                                   : 0;
        const db::Statement page = accounts::titleLedgerPage(frame::PayableAccount, from, to, after, 301);
        const bool pg = c.backend() == db::Backend::Postgres;
        const QString index = QStringLiteral("ix_AccTransactions_AccTID_TrDate_TrID_with_");
        QStringList planned{plans::queryPlan(c, page)};
        if (pg) planned << plans::genericPlan(page);
        for (const QString &plan : planned) {
            QVERIFY2(plan.contains((pg ? QStringLiteral("Index Only Scan using ") : QStringLiteral("COVERING INDEX ")) + index, Qt::CaseInsensitive),
                     qPrintable(plan));
            QVERIFY2(!plan.contains(QStringLiteral("Sort"), Qt::CaseInsensitive) && !plan.contains(QStringLiteral("TEMP B-TREE")), qPrintable(plan));
            // SQLite seeks the page's start within the title rather than walk from its first line.
            if (!pg && later) QVERIFY2(plan.contains(QStringLiteral("(AccTID=? AND")), qPrintable(plan));
        }
    }

    // The pages together are the list as one read gives it: every line once, in its order, also
    // where a page ends among lines of one day. A title's year runs oldest first; a supplier's
    // lines run newest first, each with its user's name.
    void pagesMakeTheWholeList_data() {
        QTest::addColumn<QString>("ledger");
        QTest::addColumn<int>("rows");
        for (const char *ledger : {"title", "supplier"}) {
            QTest::addRow("%s, pages of 300", ledger) << QString::fromLatin1(ledger) << 300;
            QTest::addRow("%s, pages of 7", ledger) << QString::fromLatin1(ledger) << 7;
        }
    }
    void pagesMakeTheWholeList() {
        QFETCH(QString, ledger);
        QFETCH(int, rows);
        db::Connection &c = db::mainConnection();
        const QDate from(2025, 1, 1), to(2025, 12, 31);
        const purchasing::SupplierAccountStore store;
        const frame::StatementQuery query{from, to, BusySupplier, QString(), frame::EntryType::All};
        const bool title = ledger == "title";
        // "TrID date user"; a title's lines name no user.
        const auto line = [title](const db::Result &r) {
            return QStringList{r.value(0).toString(), r.value(1).toString(), title ? QStringLiteral("-") : r.value(6).toString()}.join(u' ');
        };
        const auto page = [&](const QVariant &last) {
            return title ? accounts::titleLedgerPage(frame::PayableAccount, from, to, last.toLongLong(), rows)
                         : store.statementPage(query, last.isValid() ? QVariantList{last} : QVariantList{}, rows);
        };
        QStringList whole, paged;
        for (db::Result r = c.query(title ? accounts::titleLedger(frame::PayableAccount, from, to) : store.statementList(query)); r.next();)
            whole << line(r);
        QVariant last;
        for (int got = rows; got == rows;) {
            got = 0;
            for (db::Result r = c.query(page(last)); r.next(); ++got) {
                paged << line(r);
                last = r.value(0);
            }
        }
        QVERIFY(whole.size() > 300);
        QVERIFY(!whole.first().endsWith(u' '));
        QCOMPARE(paged, whole);
    }

    // A page of a busy supplier's lines walks his lines newest first from where the last page
    // stopped, and stops: no sort of all his lines, whatever the period or the page, in the plan
    // made for its values and (PostgreSQL) the one made for any.
    void aSuppliersPageSortsNothing_data() {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<bool>("later");
        QTest::newRow("ten years, the first page") << QDate(2017, 1, 1) << false;
        QTest::newRow("ten years, a page far down") << QDate(2017, 1, 1) << true;
        QTest::newRow("the last three, the first page") << QDate(2024, 1, 1) << false;
    }
    void aSuppliersPageSortsNothing() {
        QFETCH(QDate, from);
        QFETCH(bool, later);
        db::Connection &c = db::mainConnection();
        const frame::StatementQuery query{from, QDate(2026, 12, 31), BusySupplier, QString(), frame::EntryType::All};
        const QVariantList lastRow =
            later ? QVariantList{c.scalar("select min(TrID) from AccTransactions where AccTID = ? and PerID = ? and TrDate >= ?",
                                          {frame::PayableAccount, BusySupplier, QDate(2025, 1, 1)})}
                  : QVariantList{};
        const db::Statement page = purchasing::SupplierAccountStore().statementPage(query, lastRow, 101);
        QVERIFY(c.query(page).next());
        // A desk's SQLite database holds no statistics: the plan must hold without them.
        if (c.backend() == db::Backend::Sqlite) {
            c.executeDirect("DELETE FROM sqlite_stat1");
            c.executeDirect("ANALYZE sqlite_schema");
        }
        QStringList planned{plans::queryPlan(c, page)};
        if (c.backend() == db::Backend::Sqlite) c.executeDirect("ANALYZE");
        else planned << plans::genericPlan(page);
        for (const QString &plan : planned) {
            QVERIFY2(plan.contains(QStringLiteral("ix_AccTransactions_AccTID_PerID_TrID_TrDate_DR_CR"), Qt::CaseInsensitive), qPrintable(plan));
            QVERIFY2(!plan.contains(QStringLiteral("Sort"), Qt::CaseInsensitive) && !plan.contains(QStringLiteral("TEMP B-TREE")), qPrintable(plan));
        }
    }

};

QTEST_GUILESS_MAIN(TestLedgerPlans)
#include "tst_ledgerplans.moc"
