// The payroll saves take who and when from their context, never from the signed-in session or
// the clock: an advance, a salary run, a salary payment and a security refund, each saved on a
// second desk's connection, stamp the context's user, period, day and time on their journal
// lines and the context's day and user on their own rows; a refused save writes nothing.
#include <QTest>

#include "platform/db/connection.h"
#include "staff/advancesave.h"
#include "staff/payrollstore.h"
#include "staff/salarypaymentsave.h"
#include "staff/salaryrun.h"
#include "staff/securitysave.h"
#include "support/savecontext.h"
#include "support/testdb.h"
#include "payrollseed.h"

using payrolltest::unitRows;

namespace {

enum class PayrollSave { Advance, SalaryRun, SalaryPayment, SecurityRefund };

// User 23 in period 5 at DESK-9 on 29 February 2024: none of it the session's or today.
frame::SaveContext deskContext() {
    return testsupport::saveContext(23, QStringLiteral("DESK-9"), QDateTime(QDate(2024, 2, 29), QTime(8, 15, 0)), 5);
}

template <typename T>
QString refusalText(const frame::SaveOutcome<T> &outcome) {
    return outcome.refusal() ? outcome.refusal()->text : QString();
}

// Saves on the connection given; gives the refusal's text, empty when saved. The amount of a
// salary run is the month's number.
QString save(PayrollSave which, qint64 eid, int amount, db::Connection &c) {
    const frame::SaveContext ctx = deskContext();
    const db::Money money = db::Money::fromUnits(amount);
    switch (which) {
    case PayrollSave::Advance: return refusalText(staff::saveAdvance({eid, money, db::Money::fromUnits(100), false, 0}, ctx, c));
    case PayrollSave::SalaryRun: return refusalText(staff::GenerateSalary(staff::SalaryMonth{amount, 2024}.text(), ctx, c));
    case PayrollSave::SalaryPayment: {
        // As the screen loaded the row.
        const staff::SalaryFigures loaded = *staff::SalaryAdjustStore(c).monthRow(eid, QStringLiteral("Feb-2024"));
        return refusalText(staff::saveSalaryPayment({eid, QStringLiteral("Feb-2024"), loaded, loaded, money, staff::PayrollEntry::SalaryPaymentCash, 0},
                                                    ctx, c));
    }
    case PayrollSave::SecurityRefund: return refusalText(staff::saveRefund({eid, money}, ctx, c));
    }
    return QStringLiteral("no such save");
}

}  // namespace

Q_DECLARE_METATYPE(PayrollSave)

class TestPayrollSaves : public QObject {
    Q_OBJECT

private slots:
    void init() {
        testdb::fresh();
        stafftest::seedMasters();
        testsupport::sessionElsewhere();
    }

    void eachSaveStampsItsContext_data() {
        QTest::addColumn<PayrollSave>("which");
        QTest::addColumn<int>("amount");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<int>("lines");          // journal lines written
        QTest::addColumn<QString>("rowsSql");    // the save's own rows
        QTest::addColumn<QStringList>("rows");
        const QString advances = QStringLiteral("select SNO, Mont, Dat, Credit, Debit, UID from Advance order by SNO");
        QTest::newRow("an advance") << PayrollSave::Advance << 5000 << "" << 2 << advances
                                    << QStringList{"1|Feb-2024|2024-02-29|5000|0|23"};
        QTest::newRow("an advance of nothing") << PayrollSave::Advance << 0 << "Enter a valid amount as advance payment, please." << 0
                                               << advances << QStringList{};
        // The day's month is the one that may run; its advance recovery line is the context's user's.
        QTest::newRow("the salary run") << PayrollSave::SalaryRun << 2 << "" << 4
                                        << "select 'run', Mont, dat, Total from MonthSalary union all "
                                           "select 'recovered', Mont, Dat, UID from Advance where Debit <> 0 order by 1 desc"
                                        << QStringList{"run|Feb-2024|2024-02-29|900", "recovered|Feb-2024|2024-02-29|23"};
        QTest::newRow("a run of another month than the day's") << PayrollSave::SalaryRun << 3
                                                               << "Mar-2024 is not the next salary month. Only Feb-2024 can be generated now."
                                                               << 0 << "select Mont from MonthCrt" << QStringList{};
        QTest::newRow("a salary payment") << PayrollSave::SalaryPayment << 300 << "" << 4 << "select Paid, Bal from MonthSalary"
                                          << QStringList{"300|700"};
        // A refund is paid out of the deposit's own ledger: no journal lines.
        QTest::newRow("a security refund") << PayrollSave::SecurityRefund << 400 << "" << 0
                                           << "select Mont, Dat, Paid from StaffSecurity where Paid <> 0" << QStringList{"Feb-2024|2024-02-29|400"};
        QTest::newRow("a refund of the whole deposit") << PayrollSave::SecurityRefund << 1000 << "Correct the amount please." << 0
                                                       << "select Mont, Dat, Paid from StaffSecurity where Paid <> 0" << QStringList{};
    }
    void eachSaveStampsItsContext() {
        QFETCH(PayrollSave, which);
        QFETCH(int, amount);
        QFETCH(QString, refusal);
        QFETCH(int, lines);
        QFETCH(QString, rowsSql);
        QFETCH(QStringList, rows);
        // An employee paid 1000 a month who owes an advance of 300 recovered at 100 a month,
        // February open with his row, and a deposit of 1000.
        const qint64 eid = payrolltest::addPaidEmployee("Amina", 1000, 100);
        if (which == PayrollSave::SalaryRun) {
            payrolltest::addAdvance(eid, 1, 300);
        } else {
            payrolltest::addMonth(1, "Feb-2024", 2024, 2, 0);
            payrolltest::addSalary(eid, 1, "Feb-2024", 1, 1000, 1000, 0, 0, 1000);
        }
        db::mainConnection().execute("insert into StaffSecurity (EID, Mont, Dat, Security, Paid) values (?, 'Jan-2024', '2024-01-10', 1000, 0)", {eid});

        db::Connection desk(QStringLiteral("desk9"));
        testdb::open(desk);
        QCOMPARE(save(which, eid, amount, desk), refusal);

        const QString stamp = QStringLiteral("23|5|2024-02-29|08:15:00");
        QCOMPARE(payrolltest::journalStamps(), QStringList(lines, stamp));
        QCOMPARE(unitRows(rowsSql), rows);
    }
};

QTEST_GUILESS_MAIN(TestPayrollSaves)
#include "tst_payrollsaves.moc"
