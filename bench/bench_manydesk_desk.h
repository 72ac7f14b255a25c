#pragma once
// One desk of the many-desk run, as its own process with its own connection: it does its
// role's saves and reads through the program's own functions, a pause between actions, until
// its time is up, and writes one line per action to its file: kind, ms, outcome, reason, whether
// it was the desk's first of its kind, when it started (ms into the run), statements it ran.
//
// In every twenty desks: 5 reception desks (a new visit with its charges), 5 pharmacy counters (a
// patient search by name start, then a sale; one in ten a return of one of its sales, as "Return
// Inv" makes it), 2 stores (a stock issue to a point), 1 purchasing desk (a purchase card, one in
// four for the main supplier; the issue and the card name their point, supplier and items as their
// screens show them, so that their saves check those names as they do at a desk), 2 accounts desks (a voucher, every other one an expense and a
// payment to the main supplier, a month of the cash ledger, a month's statement of an expense
// head), and the later desks of bench_manydesk_later.h: 2 admission desks, 2 laboratories, 1
// payroll desk.
#include <QString>
#include <QStringList>

namespace manydesk {

enum class Role { Reception, Pharmacy, Store, Purchasing, Accounts, Admission, Laboratory, Payroll };

// The role of desk `index` (0-based): the twenty-desk mix, spread so that ten desks hold one of each.
Role roleOf(int index);
QString roleName(Role role);

// What a desk is told on its command line, before the connection settings.
struct DeskOrders {
    int index = 0;
    int seconds = 60;
    int paceMinMs = 0;
    int paceMaxMs = 100;
    QString outFile;
    // Each kind of action done once before the desk says "ready", unrecorded, as a desk that has
    // been at work since the morning has prepared its statements and filled its session's caches.
    bool warmUp = true;
    QStringList toArguments() const;
    static DeskOrders fromArguments(const QStringList &arguments);  // the first six
    static constexpr int ArgumentCount = 6;
};

// The desk process: opens its connection, reads what it picks from, says "ready", waits for a
// line on standard input, then works for its seconds. Returns the process's exit code.
int runDesk(const DeskOrders &orders, const QStringList &settingsArguments);

}  // namespace manydesk
