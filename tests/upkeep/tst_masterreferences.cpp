// Every master's list beside it (frame::MasterTable): each column of each declared table that
// names one of the master's records is counted by its delete or goes with the record, and every
// list's statements run on both backends.
#include <QTest>

#include "accounts/masters.h"
#include "frame/core/modules.h"
#include "platform/db/schema.h"
#include "platform/db/transaction.h"
#include "purchasing/masters.h"
#include "reception/masters.h"
#include "sales/masters.h"
#include "staff/masters.h"
#include "stores/masters.h"
#include "support/testdb.h"

namespace {

db::Connection &conn() { return db::mainConnection(); }

// A master, the column names that name its records anywhere in the data model, and the columns
// of those names that do not name them, each with why.
struct Master {
    const frame::MasterTable *table;
    QStringList namingColumns;
    QMap<QString, QString> notNaming;  // "Table.Column" -> why
};

QList<Master> masters() {
    const QString testCode = QStringLiteral("a laboratory test's code");
    const QString ownKey = QStringLiteral("a list of its own, keyed by its code");
    return {
        {&stores::itemTable(),
         {"Code", "PCode"},
         {{"TMain.CODE", testCode},
          {"THeading.Code", testCode},
          {"TDes.CODE", testCode},
          {"LabTest.Code", testCode},
          {"TestAlert.Code", testCode},
          {"TestChemicals.CODE", testCode},
          {"PAccount.CODE", QStringLiteral("a charge's code: a test, a title, a price-list entry")},
          {"Medicines.CODE", ownKey},
          {"PrescTiming.CODE", ownKey},
          {"Preventions.CODE", ownKey},
          {"Advices.CODE", ownKey},
          {"HistoryCode.CODE", ownKey},
          {"TempAAAA.Code", QStringLiteral("a report's work rows")}}},
        {&stores::issuePointTable(), {"IssID"}, {{"EQIssued.IssID", QStringLiteral("the equipment issue's voucher number")}}},
        {&stores::companyTable(), {"cmp"}, {}},
        {&stores::stockUnitTable(), {"UnID"}, {}},
        {&stores::sectionTable(), {"ScID"}, {}},
        {&stores::equipmentTable(), {"FID"}, {}},
        {&purchasing::supplierTable(), {"SID"}, {}},
        {&sales::genericNameTable(), {"GID"}, {}},
        {&accounts::titleTable(),
         {"AccTID", "ActNo", "AcctID"},
         {{"AccTransactions.RefID", QStringLiteral("the other title of a pair, whose own line names it")}}},
        {&staff::employeeTable(), {"EID", "DrID", "FreeID"}, {}},
        {&reception::departmentTable(), {"DepID"}, {}},
    };
}

bool listed(const QList<frame::Reference> &references, const QString &table, const QString &column) {
    for (const frame::Reference &r : references)
        if (r.table.compare(table, Qt::CaseInsensitive) == 0 && r.columns.contains(column, Qt::CaseInsensitive)) return true;
    return false;
}

// A key of the master's shape that no record has.
QVariantList unusedKey(const frame::MasterTable &master) {
    QVariantList key;
    for (const QString &column : master.key) key << (column.compare(QStringLiteral("Code"), Qt::CaseInsensitive) == 0 ? QVariant(QStringLiteral("ZZ9")) : QVariant(9999));
    return key;
}

}  // namespace

class TestMasterReferences : public QObject {
    Q_OBJECT

private slots:
    void init() { testdb::fresh(); }  // the schema of every subsystem registered

    void everyColumnNamingAMasterIsItsListsOrSaysWhyNot_data() {
        QTest::addColumn<int>("master");
        const QList<Master> all = masters();
        for (int i = 0; i < all.size(); ++i) QTest::newRow(qPrintable(all[i].table->table)) << i;
    }
    void everyColumnNamingAMasterIsItsListsOrSaysWhyNot() {
        QFETCH(int, master);
        const Master m = masters().at(master);
        const db::Schema schema = frame::Modules::instance().schema();
        QStringList missing;
        for (const db::TableDef &t : schema.tables()) {
            if (t.name.compare(m.table->table, Qt::CaseInsensitive) == 0) continue;  // its own row
            // A desk's unsaved lines: their save holds the record and refuses one gone.
            if (t.name.startsWith(QStringLiteral("Temp"), Qt::CaseInsensitive)) continue;
            for (const db::ColumnDef &c : t.columns) {
                if (!m.namingColumns.contains(c.name, Qt::CaseInsensitive)) continue;
                if (listed(m.table->references, t.name, c.name) || listed(m.table->owned, t.name, c.name)) continue;
                bool excused = false;
                for (auto it = m.notNaming.cbegin(); it != m.notNaming.cend(); ++it)
                    excused = excused || it.key().compare(t.name + u'.' + c.name, Qt::CaseInsensitive) == 0;
                if (!excused) missing << t.name + u'.' + c.name;
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    }

    // Each list counts, holds and removes on the backend of the run; on a database where nothing
    // names the record, nothing is counted.
    void everyListsStatementsRun_data() {
        QTest::addColumn<int>("master");
        const QList<Master> all = masters();
        for (int i = 0; i < all.size(); ++i) QTest::newRow(qPrintable(all[i].table->table)) << i;
        QTest::newRow("Bank") << -1;
        QTest::newRow("ExpHead") << -2;
    }
    void everyListsStatementsRun() {
        QFETCH(int, master);
        const frame::MasterTable &m = master == -1 ? accounts::bankTable() : master == -2 ? accounts::expenseHeadTable() : *masters().at(master).table;
        const QVariantList key = unusedKey(m);
        QVERIFY(!m.isNamed(key, conn()));
        db::Transaction tx(conn());
        m.holdOwned(key, conn());
        m.removeOwned(key, conn());
    }
};

QTEST_GUILESS_MAIN(TestMasterReferences)
#include "tst_masterreferences.moc"
