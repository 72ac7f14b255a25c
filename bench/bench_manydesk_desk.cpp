#include "bench_manydesk_desk.h"

#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QTextStream>
#include <QThread>
#include <cstdio>
#include <sys/resource.h>
#include <functional>
#include <memory>
#include <optional>

#include "accounts/journalsums.h"
#include "accounts/partyledgerstore.h"
#include "bench_manydesk_data.h"
#include "bench_manydesk_later.h"
#include "frame/core/session.h"
#include "frame/data/tokens.h"
#include "frame/ledger/accountids.h"
#include "platform/db/connection.h"
#include "purchasing/purchasesave.h"
#include "purchasing/supplieraccountstore.h"
#include "reception/visitsave.h"
#include "sales/saleinvoice.h"
#include "sales/salereturn.h"
#include "sales/lineamount.h"
#include "sales/salestore.h"
#include "frame/widgets/scrollfill.h"
#include "frame/widgets/searchrows.h"
#include "stores/pointrebuild.h"
#include "stores/pointvouchersave.h"
#include "support/allschemas.h"
#include "support/deskprocess.h"

namespace manydesk {

namespace {

// The twenty-desk mix, in an order that gives the first ten desks one of each.
constexpr Role Mix[20] = {Role::Reception, Role::Pharmacy,  Role::Store,      Role::Accounts,  Role::Purchasing,
                          Role::Admission, Role::Laboratory, Role::Payroll,   Role::Reception, Role::Pharmacy,
                          Role::Reception, Role::Pharmacy,  Role::Admission,  Role::Accounts,  Role::Laboratory,
                          Role::Reception, Role::Pharmacy,  Role::Store,      Role::Reception, Role::Pharmacy};

const char *const FirstNames[] = {"Ali", "Muhammad", "Fatima", "Ahmed", "Ayesha", "Hassan", "Zainab", "Usman", "Khadija", "Bilal"};
const char *const Surnames[] = {"Khan", "Ahmed", "Hussain", "Shah", "Malik", "Qureshi", "Butt", "Raza", "Iqbal", "Akhtar"};
// What a counter types to find a patient: a common first name's start, or a name and surname start.
const char *const Typed[] = {"Ali", "Muh", "Fati", "Ahmed K", "Ayesha S", "Hass", "Zainab M", "Usman", "Khadija B", "Bilal R"};

constexpr int Doctors = 30, Departments = 10;   // as the realistic base has them
constexpr int Suppliers = 300, ExpenseHeads = 40, ExpenseTitle = 208;
constexpr int MainSupplier = 1;   // the journal's busiest

enum class Outcome { Saved, Read, Refused, Busy, ConnectionLost, UniqueViolation, Statement };

QString outcomeName(Outcome o) {
    switch (o) {
    case Outcome::Saved: return QStringLiteral("saved");
    case Outcome::Read: return QStringLiteral("read");
    case Outcome::Refused: return QStringLiteral("refused");
    case Outcome::Busy: return QStringLiteral("busy");
    case Outcome::ConnectionLost: return QStringLiteral("lost");
    case Outcome::UniqueViolation: return QStringLiteral("unique");
    case Outcome::Statement: return QStringLiteral("statement");
    }
    return {};
}

Outcome outcomeOf(const db::Error &e) {
    switch (e.kind()) {
    case db::ErrorKind::Busy: return Outcome::Busy;
    case db::ErrorKind::ConnectionLost: return Outcome::ConnectionLost;
    case db::ErrorKind::UniqueViolation: return Outcome::UniqueViolation;
    case db::ErrorKind::Statement: return Outcome::Statement;
    }
    return Outcome::Statement;
}

std::optional<LaterRole> laterRole(Role role) {
    switch (role) {
    case Role::Admission: return LaterRole::Admission;
    case Role::Laboratory: return LaterRole::Laboratory;
    case Role::Payroll: return LaterRole::Payroll;
    default: return std::nullopt;
    }
}

class Desk {
public:
    Desk(const DeskOrders &orders, QTextStream &out) : m_orders(orders), m_out(out), m_random(quint32(7919 * (orders.index + 1))) {
        db::Connection &c = db::mainConnection();
        m_visits = recentVisits(2000, c);
        m_codes = itemCodes(c);
        m_itemNames = namesByKey(QStringLiteral("select Code, Name from Stock"), c);
        m_pointNames = namesByKey(QStringLiteral("select IssID, IssName from IssuePoints"), c);
        m_supplierNames = namesByKey(QStringLiteral("select SID, Name from Supplier"), c);
        m_session = receptionSession(c);
        if (const std::optional<LaterRole> later = laterRole(roleOf(orders.index)))
            m_later = std::make_unique<LaterDesk>(*later, frame::session().computerName, m_random, c);
    }

    void work() {
        QElapsedTimer &clock = m_clock;
        clock.start();
        const qint64 end = qint64(m_orders.seconds) * 1000;
        // Desks are not started by one bell: each begins somewhere in its first pause, so that a
        // fixed pace does not bring every desk to its save in the same millisecond, round after round.
        if (m_orders.paceMaxMs > 0) QThread::msleep(ulong(m_random.bounded(m_orders.paceMaxMs + 1)));
        for (int n = 0; clock.elapsed() < end; ++n) {
            act(n);
            const int pace = m_orders.paceMaxMs > m_orders.paceMinMs ? int(m_random.bounded(m_orders.paceMinMs, m_orders.paceMaxMs + 1))
                                                                     : m_orders.paceMinMs;
            if (pace > 0) QThread::msleep(ulong(pace));
        }
    }

    // Every kind of action of the desk's role once, not recorded.
    void warmUp() {
        m_recording = false;
        for (int n : {0, 1, 2, 9}) act(n);
        m_recording = true;
    }

private:
    void act(int n) {
        switch (roleOf(m_orders.index)) {
        case Role::Reception: return timed("visit save", [&] { return visitSave(); });
        case Role::Pharmacy:
            timed("patient search", [&] { return patientSearch(); });
            if (n % 10 == 9)
                if (const std::optional<sales::SaleDocument> taken = returnOfASale())
                    return timed("sale return save", [&] { return savedOrRefused(sales::SaveSaleReturn(*taken, frame::SaveContext::fromSession(), db::mainConnection())); });
            return timed("sale save", [&] { return saleSave(); });
        case Role::Store: return timed("stock issue save", [&] { return stockIssue(); });
        case Role::Purchasing: return timed("purchase save", [&] { return purchase(); });
        case Role::Accounts:
            // Every other voucher pays the main supplier, whom the purchasing desk buys from too.
            if (n % 3 == 0 && (n / 3) % 2 == 1) return timed("supplier payment save", [&] { return supplierPayment(); });
            if (n % 3 == 0) return timed("voucher save", [&] { return voucher(); });
            if (n % 3 == 1) return timed("cash ledger read", [&] { return cashLedger(); });
            return timed("head statement read", [&] { return headStatement(); });
        case Role::Admission:
        case Role::Laboratory:
        case Role::Payroll:
            for (const LaterAction &action : m_later->turn(n))
                timed(qPrintable(action.kind), [&] { return refusedOr(action.run(), isSaveKind(action.kind)); });
            return;
        }
    }

    // The time from the action's start to its commit (or its failure): the reopening of a lost
    // connection and the writing of the line come after it.
    void timed(const char *kind, const std::function<Outcome()> &action) {
        m_reason.clear();
        Outcome outcome;
        const qint64 startedAt = m_clock.isValid() ? m_clock.elapsed() : 0;
        const qint64 statementsBefore = db::mainConnection().statementsRun();
        QElapsedTimer t;
        t.start();
        try {
            outcome = action();
        } catch (const db::Error &e) {
            outcome = outcomeOf(e);
            m_reason = e.message();
        }
        const qint64 ns = t.nsecsElapsed();
        const qint64 statements = db::mainConnection().statementsRun() - statementsBefore;
        if (outcome == Outcome::ConnectionLost) db::mainConnection().reopen();
        // A desk's first action of a kind also prepares its statements and fills its session's caches.
        const bool first = !m_done.contains(QLatin1String(kind));
        m_done.insert(QLatin1String(kind));
        if (!m_recording) return;
        m_reason.replace(u'\t', u' ').replace(u'\n', u' ');
        m_out << kind << '\t' << QString::number(double(ns) / 1e6, 'f', 3) << '\t' << outcomeName(outcome) << '\t' << m_reason << '\t'
              << (first ? 1 : 0) << '\t' << startedAt << '\t' << statements << '\n';
    }

    int pick(int count) { return int(m_random.bounded(count)); }

    // Four in five lines name one of the busy fifth of the items, as a pharmacy's sales do.
    QString item() {
        const int hot = qMax(1, int(m_codes.size()) / 5);
        return pick(5) < 4 ? m_codes.at(pick(hot)) : m_codes.at(hot + pick(int(m_codes.size()) - hot));
    }
    QStringList distinctItems(int count) {
        QStringList out;
        while (out.size() < count) {
            const QString code = item();
            if (!out.contains(code)) out << code;
        }
        return out;
    }
    QString batch() { return QStringLiteral("B%1").arg(pick(Batches)); }

    Outcome visitSave() {
        reception::PatientDetails p{QStringLiteral("%1 %2").arg(QLatin1String(FirstNames[pick(10)]), QLatin1String(Surnames[pick(10)])),
                                    pick(2) ? QStringLiteral("Male") : QStringLiteral("Female")};
        p.address = QStringLiteral("House %1, Street %2, Gulberg, Lahore").arg(1 + pick(900)).arg(1 + pick(60));
        p.contact = QStringLiteral("0300%1").arg(1000000 + pick(8999999));
        reception::VisitDetails v;
        v.date = QDate::currentDate();
        v.time = QTime::currentTime();
        v.consultant = 1 + pick(Doctors);
        v.department = 1 + (v.consultant - 1) % Departments;
        v.age = QStringLiteral("%1 Y").arg(1 + pick(80));
        reception::fillBlanks(p, v);
        const QList<reception::ConsultationLine> lines = {{100, QStringLiteral("Registration"), db::Money::fromUnits(50), {}, m_session},
                                                          {113, QStringLiteral("Doctor Fee"), db::Money::fromUnits(300 + 100 * pick(8)), {}, m_session}};
        return savedOrRefused(reception::saveNewVisit({p, v, lines, std::nullopt}, frame::SaveContext::fromSession(), db::mainConnection()));
    }

    // The counter's grid shows its first screenful at once: the page its fill reads.
    Outcome patientSearch() {
        db::Result r = db::mainConnection().query(sales::SaleStore().patientSearchPage(QString::fromLatin1(Typed[pick(10)]), {}, 101));
        while (r.next()) {}
        return Outcome::Read;
    }

    // A sale of one to five items, one in three with a discount (an amount or a percentage).
    Outcome saleSave() {
        const Visit &visit = m_visits.at(pick(int(m_visits.size())));
        sales::SaleDocument d;
        d.pid = visit.pid;
        d.prNo = visit.prNo;
        d.received = db::Money::fromUnits(5000);
        if (const int kind = pick(6); kind < 2)
            d.discount = kind == 0 ? sales::InvoiceDiscount{sales::DiscountType::Amount, db::Money::fromUnits(1 + pick(10))}
                                   : sales::InvoiceDiscount{sales::DiscountType::Percentage, db::Money::fromUnits(5 * (1 + pick(2)))};
        for (const QString &code : distinctItems(1 + pick(5))) {
            sales::SaleLine line;
            line.code = code;
            line.name = QStringLiteral("Item");
            line.batch = batch();
            line.retail = db::Money::fromString(QStringLiteral("120.50"));
            line.packs = pick(3);
            line.units = line.packs == 0 ? 1 + pick(9) : 0;
            line.cost = db::Money::fromUnits(100);
            line.tradePrice = db::Money::fromUnits(105);
            d.lines << line;
        }
        const frame::SaveOutcome<sales::SavedSale> outcome = sales::SaveSaleInvoice(d, frame::SaveContext::fromSession(), db::mainConnection());
        if (const sales::SavedSale *saved = outcome.saved()) m_sold << saved->number;
        return savedOrRefused(outcome);
    }

    // A return as "Return Inv" makes it, of the desk's oldest sale with something left: the sale
    // read as the counter loads it (not timed), then half of one line's units left, or, one time
    // in two, all that is left, whose save pays back what is left of the sale. None when the
    // desk has sold nothing left to return.
    std::optional<sales::SaleDocument> returnOfASale() {
        while (!m_sold.isEmpty()) {
            const std::optional<sales::SaleStore::SavedSale> sale = sales::SaleStore().savedSale(m_sold.first());
            QList<const sales::SaleStore::SavedLine *> left;
            if (sale)
                for (const sales::SaleStore::SavedLine &line : sale->lines)
                    if (line.leftUnits() > 0) left << &line;
            if (left.isEmpty()) {
                m_sold.removeFirst();
                continue;
            }
            const bool all = pick(2) == 0;
            sales::SaleDocument d;
            d.pid = sale->pid;
            d.prNo = sale->prNo;
            d.saleNo = sale->number;
            QHash<int, qint64> taken;
            db::Money linesNet;
            for (const sales::SaleStore::SavedLine *saved : left) {
                const qint64 units = all ? saved->leftUnits() : qMax<qint64>(1, saved->leftUnits() / 2);
                sales::SaleLine line = saved->line;
                line.packs = int(units / CounterPack);
                line.units = int(units % CounterPack);
                linesNet += sales::lineNet(line.retail, line.discount, line.tax, {line.packs, line.units, CounterPack});
                taken[line.saleLine] = units;
                d.lines << line;
                if (!all) break;
            }
            // The figures the counter shows, which the save pays back.
            const sales::ReturnOfSale figures = sales::returnOfSale(*sale, linesNet, taken);
            d.discount = figures.discount;
            d.shownNet = figures.totals.net;
            return d;
        }
        return std::nullopt;
    }

    // The point and each item named as the issue screen shows them: its list's point, the name box's item.
    Outcome stockIssue() {
        stores::PointVoucher v;
        v.point = pick(2) ? stores::SaleCounterPoint : IssuePoint;
        v.pointName = m_pointNames.value(QString::number(v.point));
        v.date = QDate::currentDate();
        for (const QString &code : distinctItems(5)) {
            const QString name = m_itemNames.value(code);
            v.lines.append({code, name, batch(), 1 + pick(3), 0, name});
        }
        return savedOrRefused(stores::saveStockIssue(v, frame::SaveContext::fromSession(), db::mainConnection()));
    }

    Outcome purchase() {
        // One card in four is the main supplier's, whom the accounts desks pay.
        const int supplier = pick(4) ? 1 + pick(Suppliers) : MainSupplier;
        purchasing::PurchaseCard card{QString::number(supplier), QStringLiteral("BENCH"),
                                      pick(4) ? purchasing::PaymentMode::Credit : purchasing::PaymentMode::Cash, {}};
        // The supplier and each item named as the card shows them.
        card.supplierName = m_supplierNames.value(QString::number(supplier));
        for (const QString &code : distinctItems(10)) {
            purchasing::PurchaseLine l;
            l.code = code;
            l.name = m_itemNames.value(code);
            l.itemShown = l.name;
            // One line in five brings a batch the store has not held.
            l.batch = pick(5) ? batch() : QStringLiteral("N%1-%2").arg(m_orders.index).arg(++m_newBatches);
            l.expiry = QDate(2030, 1 + pick(12), 1);
            l.retail = db::Money::fromString(QStringLiteral("120.00"));
            l.tradePrice = db::Money::fromString(QStringLiteral("100.50"));
            l.discount = purchasing::Percent::fromText(QStringLiteral("2.5"));
            l.qty = 10 + pick(5);
            l.bonus = pick(3);
            card.lines << l;
        }
        return savedOrRefused(purchasing::savePurchase(card, frame::SaveContext::fromSession(), db::mainConnection()));
    }

    Outcome voucher() {
        const db::Money amount = db::Money::fromCents(10000 + pick(500000));
        const frame::VoucherLines lines = {{ExpenseTitle, {}, 1 + pick(ExpenseHeads), QStringLiteral("Expense paid"), amount, {}},
                                           {frame::CashAccount, {}, 0, QStringLiteral("Against expense"), {}, amount}};
        accounts::ExpenseHeadStore().postVoucher(lines, frame::SaveContext::fromSession());
        return Outcome::Saved;
    }

    // A payment to the main supplier against cash, as the supplier accounts post it.
    Outcome supplierPayment() {
        const db::Money amount = db::Money::fromCents(10000 + pick(500000));
        const frame::VoucherLines lines = {{frame::PayableAccount, {}, MainSupplier, QStringLiteral("Paid to supplier"), amount, {}, {}},
                                           {frame::CashAccount, {}, MainSupplier, QStringLiteral("Against supplier"), {}, amount, {}}};
        return savedOrRefused(purchasing::SupplierAccountStore().postVoucher(lines, frame::SaveContext::fromSession()));
    }

    // A later desk's action as the run counts it: saved (or read, for an action that is no save)
    // unless refused, the refusal's text kept for the report.
    Outcome refusedOr(const std::optional<QString> &refusal, bool save) {
        if (!refusal) return save ? Outcome::Saved : Outcome::Read;
        m_reason = *refusal;
        return Outcome::Refused;
    }
    static bool isSaveKind(const QString &kind) { return kind.endsWith(QLatin1String(" save")); }

    // A save's outcome as the run counts it; a refusal's text kept for the report.
    template <typename T>
    Outcome savedOrRefused(const frame::SaveOutcome<T> &outcome) {
        if (const frame::Refusal *refused = outcome.refusal()) m_reason = refused->text;
        return outcome.isSaved() ? Outcome::Saved : Outcome::Refused;
    }

    QDate someMonth() { return QDate(2017 + pick(10), 1 + pick(12), 1); }

    Outcome cashLedger() {
        const QDate from = someMonth();
        accounts::openingBalance(frame::CashAccount, from);
        db::Result r = db::mainConnection().query(accounts::titleLedger(frame::CashAccount, from, from.addMonths(1).addDays(-1), 1000));
        while (r.next()) {}
        return Outcome::Read;
    }

    Outcome headStatement() {
        const QDate from = someMonth();
        const accounts::ExpenseHeadStore store;
        const frame::StatementQuery query{from, from.addMonths(1).addDays(-1), 1 + pick(ExpenseHeads), QStringLiteral("bench")};
        db::Result r = db::mainConnection().query(store.statementList(query));
        while (r.next()) {}
        store.statementTotals(query);
        return Outcome::Read;
    }

    DeskOrders m_orders;
    QTextStream &m_out;
    QRandomGenerator m_random;
    QList<Visit> m_visits;
    QStringList m_codes;
    QHash<QString, QString> m_itemNames, m_pointNames, m_supplierNames;  // by code or number, as the lists show them
    QList<qint64> m_sold;  // the desk's sales, oldest first, while something of them is left to return
    int m_session = 0;
    int m_newBatches = 0;
    QString m_reason;  // why the last action was refused or failed
    QSet<QString> m_done;  // the kinds of action done so far
    QElapsedTimer m_clock;  // from the start of the work
    bool m_recording = true;
    std::unique_ptr<LaterDesk> m_later;  // the admission, laboratory or payroll desk's own state
};

// User and system time of this process so far.
qint64 cpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (qint64(usage.ru_utime.tv_sec) + usage.ru_stime.tv_sec) * 1000 + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000;
}

}  // namespace

Role roleOf(int index) { return Mix[index % 20]; }

QString roleName(Role role) {
    switch (role) {
    case Role::Reception: return QStringLiteral("reception");
    case Role::Pharmacy: return QStringLiteral("pharmacy");
    case Role::Store: return QStringLiteral("store");
    case Role::Purchasing: return QStringLiteral("purchasing");
    case Role::Accounts: return QStringLiteral("accounts");
    case Role::Admission: return QStringLiteral("admission");
    case Role::Laboratory: return QStringLiteral("laboratory");
    case Role::Payroll: return QStringLiteral("payroll");
    }
    return {};
}

QStringList DeskOrders::toArguments() const {
    return {QString::number(index), QString::number(seconds), QString::number(paceMinMs), QString::number(paceMaxMs), outFile,
            QString::number(warmUp ? 1 : 0)};
}

DeskOrders DeskOrders::fromArguments(const QStringList &a) {
    return {a.at(0).toInt(), a.at(1).toInt(), a.at(2).toInt(), a.at(3).toInt(), a.at(4), a.at(5) == QLatin1String("1")};
}

int runDesk(const DeskOrders &orders, const QStringList &settingsArguments) {
    testsupport::registerAllSchemas();
    frame::Session &s = frame::session();
    s.computerName = QStringLiteral("DESK-%1").arg(orders.index + 1);
    s.userId = 1 + orders.index % 5;
    s.settings.accountPeriod = 1;
    QFile file(orders.outFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 2;
    QTextStream out(&file);
    try {
        db::mainConnection().open(desktest::settingsFromArguments(settingsArguments));
        Desk desk(orders, out);
        if (orders.warmUp) desk.warmUp();
        std::printf("ready\n");
        std::fflush(stdout);
        char go[16];
        if (!std::fgets(go, sizeof go, stdin)) return 3;
        const qint64 cpuBefore = cpuMs();
        desk.work();
        // The desk's own processor time over its working time, for the coordinator's sum.
        out << "~cpu\t" << cpuMs() - cpuBefore << '\n';
    } catch (const db::Error &e) {
        std::fprintf(stderr, "desk %d: %s\n%s\n", orders.index + 1, qPrintable(e.message()), qPrintable(e.sql()));
        return 1;
    }
    out.flush();
    return 0;
}

}  // namespace manydesk
