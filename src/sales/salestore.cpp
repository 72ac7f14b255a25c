#include "sales/salestore.h"

#include <cmath>

#include "frame/data/tokens.h"
#include "platform/db/atleast.h"
#include "platform/db/dialect.h"
#include "platform/db/like.h"
#include "sales/lineamount.h"
#include "stores/itemsearch.h"
#include "stores/pointrebuild.h"
#include "stores/quantityprocs.h"
#include "stores/stockvalue.h"
#include "stores/storedkey.h"

namespace sales {

namespace {


// The columns of the item search list, whichever query fills it.
QString itemColumns(const QString &quantity) {
    return QStringLiteral("Code, Name, Retail, Cost, Stax, %1 as Quantity, Pack, Location").arg(quantity);
}

// The counter's items of a kind that a search list offers: never one named "NIL".
db::Statement counterItemsOfKind(int itemKind) {
    return {QStringLiteral("IssID = ? and PType = ? and Name <> 'NIL'"), {stores::SaleCounterPoint, itemKind}};
}

// A four-place amount (DiscAmount) in ten-thousandths of a unit, exact: a percentage of a total
// may run past the cents.
qint64 tenThousandths(const QVariant &amount) { return db::Percent::fromVariant(amount).tenThousandths(); }

std::optional<SaleStore::Batch> batchOf(db::Result &r) {
    if (!r.next()) return std::nullopt;
    return SaleStore::Batch{r.value(0).toString(), stores::wholeCount(r.value(1)), stores::wholeCount(r.value(2)), stores::wholeCount(r.value(3))};
}

// The patient search's columns; the visits as h, their patients as p, the department as d and
// the doctor as s.
constexpr auto kPatientSearchColumns =
    "h.PID, p.PName as \"Patient Name\", p.Gender, h.Age, d.DepName as OPD, s.EmpName as Doctor, h.PRNO, p.Address, h.SNO";

// The search's rows after the visit of the last row read (when any), newest visit first, at
// most `rows` of them (all when 0). `visits` names the visit's number in the statement, the
// one it is ordered by first; each is bounded by the last row's.
db::Statement newestFirstPage(db::Statement search, const QStringList &visits, const QVariantList &lastRow, int rows) {
    if (!lastRow.isEmpty())
        for (const QString &visit : visits) {
            search.sql += QStringLiteral(" and %1 < ?").arg(visit);
            search.params << lastRow.value(SaleStore::PatientSearchVisit);
        }
    // The visit is unique: the list's order is the visits' own, newest first, and a name
    // after it would order nothing.
    search.sql += QStringLiteral(" order by %1 desc").arg(visits.first());
    if (rows > 0) {
        search.sql += QLatin1String(" limit ?");
        search.params << rows;
    }
    return search;
}

}  // namespace

db::Statement SaleStore::patientSearch(const QString &typed) const { return patientSearchPage(typed, {}, 0); }

db::Statement SaleStore::patientSearchPage(const QString &typed, const QVariantList &lastRow, int rows) const {
    const QString text = typed.trimmed();
    bool isNumber = false;
    const qint64 pid = text.toLongLong(&isNumber);
    const QVariantList range = db::prefixRange(text);
    // A common name start (and the empty box: every visit) walks the visits newest first and
    // keeps those of the name's patients, so that a page stops after its rows; a rare one
    // gathers its patients' few visits and sorts them. A number is one patient (and the rare
    // names starting with digits): gathered too.
    const bool walk = !isNumber && (text.isEmpty() || nameIsCommon(range));
    if (!walk && !isNumber && rows > 0 && c.backend() == db::Backend::Postgres) return rareNamePage(range, lastRow, rows);
    if (walk && c.backend() == db::Backend::Postgres) return keptNameWalk(range, lastRow, rows);
    // SQLite keeps the written order of a cross join: the visits outside, each one's patient
    // fetched by its key (PostgreSQL's walk is keptNameWalk).
    QString sql = QStringLiteral("select %1 from PHistory h %2 left join Departments d on d.DepID = h.DepID left join Staff s on s.EID = h.EID where ")
                      .arg(QLatin1String(kPatientSearchColumns),
                           walk ? QStringLiteral("cross join Patients p") : QStringLiteral("inner join Patients p on p.PID = h.PID"));
    QVariantList params;
    if (walk) sql += QLatin1String("p.PID = h.PID and ");
    // Visits without a department or doctor (admissions) are found too.
    if (walk) {
        // The name is tested per visit through a sub-select of the visit's own patient: SQLite
        // cannot turn it into a join, so the walk stays a walk, and does not first read every
        // patient into a filter for the join, as it does for a name tested on the joined patient.
        sql += QStringLiteral("(select %1 from Patients n where n.PID = h.PID)").arg(db::prefixRangeCondition(QStringLiteral("n.PName")));
        params << range;
    } else if (isNumber) {
        // The patient of the number and the names starting with its digits, both through an
        // index, in one sub-select.
        sql += QStringLiteral("h.PID in (select PID from Patients where PID = ? or %1)").arg(db::prefixRangeCondition(QStringLiteral("PName")));
        params << pid << range;
    } else {
        // The name index holds the patients' numbers: their visits come through the visits'
        // patient index.
        sql += QStringLiteral("h.PID in (select PID from Patients where %1)").arg(db::prefixRangeCondition(QStringLiteral("PName")));
        params << range;
    }
    return newestFirstPage({sql, params}, {QStringLiteral("h.SNO")}, lastRow, rows);
}

int SaleStore::commonName(qint64 patients) {
    return qMax(1, int(std::lround(CommonName * std::sqrt(double(qMax<qint64>(patients, 1)) / 1e6))));
}

db::Statement SaleStore::rareNamePage(const QVariantList &range, const QVariantList &lastRow, int rows) const {
    // The server's estimate of a name's patients can be far above the truth, and it then walks
    // the visits newest first (some 15,000 of them for a screenful of a name one patient in two
    // hundred holds): the name's patients come first, each one's visit numbers from the index of
    // the texts kept beside the visits, which carries them, and only the page's visit rows are
    // read. Every step is a lateral read the planner may not turn into a join.
    QVariantList params;
    QString before;
    if (!lastRow.isEmpty()) {
        before = QStringLiteral(" and k.SNO < ?");
        params << lastRow.value(PatientSearchVisit);
    }
    params << range << rows;
    return {QStringLiteral("select %3 from (select t.SNO, n.* from Patients n cross join lateral (select k.SNO from VisitPatientText k where k.PID = n.PID%1 offset 0) t "
                           "where current_schema() is not null and %2 order by t.SNO desc limit ?) p "
                           "cross join lateral (select * from PHistory v where v.SNO = p.SNO offset 0) h "
                           "left join lateral (select e.DepName from Departments e where e.DepID = h.DepID offset 0) d on true "
                           "left join lateral (select f.EmpName from Staff f where f.EID = h.EID offset 0) s on true order by h.SNO desc")
                .arg(before, db::prefixRangeCondition(QStringLiteral("n.PName")), QLatin1String(kPatientSearchColumns)),
            params};
}

db::Statement SaleStore::keptNameWalk(const QVariantList &range, const QVariantList &lastRow, int rows) const {
    // A common name start (and the empty box) on PostgreSQL walks the names kept beside the
    // visits, newest visit first: a narrow table read in order, where testing each visit's own
    // patient fetched that patient's row, a page of its own for most (some 6,000 of them for a
    // page of 300 far down a name one patient in twenty holds). The visit and its patient are
    // read for the page's rows alone, and a function the server runs in no worker keeps the
    // walk in one process. A visit whose patient is gone has no kept name, as it joins no
    // patient. A page after a row bounds the visits as well as the kept names: the server may
    // walk both in step, and it carries no "less than" from one to the other, so the visits'
    // walk would start from the newest visit (1,500,000 of them read for a page halfway down).
    return newestFirstPage({QStringLiteral("select %1 from VisitPatientText t inner join PHistory h on h.SNO = t.SNO inner join Patients p on p.PID = h.PID "
                                           "left join Departments d on d.DepID = h.DepID left join Staff s on s.EID = h.EID "
                                           "where current_schema() is not null and %2")
                                .arg(QLatin1String(kPatientSearchColumns), db::prefixRangeCondition(QStringLiteral("t.PName"))),
                            range},
                           {QStringLiteral("t.SNO"), QStringLiteral("h.SNO")}, lastRow, rows);
}

bool SaleStore::nameIsCommon(const QVariantList &range) const {
    // A desk of a smaller hospital walks at fewer patients: at a tenth of the patients a name
    // held by one patient in twenty gathered some 15,000 visits to show a hundred, where the
    // walk reads two thousand. The patients are counted by their highest number, the end of
    // the key's index.
    const qint64 patients = c.scalar(QStringLiteral("select max(PID) from Patients")).toLongLong();
    return db::atLeast(c, {QStringLiteral("select 1 from Patients where ") + db::prefixRangeCondition(QStringLiteral("PName")), range},
                       commonName(patients));
}

std::optional<SaleStore::Patient> SaleStore::patient(qint64 pid) const {
    db::Result r = c.query(QStringLiteral("select PID, PName, Address from Patients where PID = ?"), {pid});
    if (!r.next()) return std::nullopt;
    return Patient{r.value(0).toLongLong(), r.value(1).toString(), r.value(2).toString()};
}

QString SaleStore::latestPrNo(qint64 pid) const {
    return c.scalar(QStringLiteral("select PRNO from PHistory where PID = ? order by SNO desc limit 1"), {pid}).toString();
}

qint64 SaleStore::patientOfPrNo(const QString &prNo) const {
    return c.scalar(QStringLiteral("select PID from PHistory where PRNO = ?"), {prNo.trimmed()}).toLongLong();
}

db::Statement SaleStore::freeDoctors(const QString &filter) const {
    db::Statement s{QStringLiteral("select EID, EmpName from Staff where isConsultant = 1 and act = 1"), {}};
    if (!filter.trimmed().isEmpty()) {
        s.sql += QStringLiteral(" and ") + db::likeCondition(QStringLiteral("EmpName"));
        s.params << db::likePrefix(filter.trimmed());
    }
    s.sql += QStringLiteral(" order by EmpName");
    return s;
}

db::Statement SaleStore::itemSearch(const QString &typed, int itemKind) const {
    const QString quantity = db::dialect::concat({db::dialect::asText(c.backend(), QStringLiteral("coalesce(Qty, 0)")), QStringLiteral("'('"),
                                                  db::dialect::asText(c.backend(), QStringLiteral("coalesce(Units, 0)")), QStringLiteral("')'")});
    return stores::itemNameRangeSearch(c, itemColumns(quantity), QStringLiteral("StockIssued"), counterItemsOfKind(itemKind), typed);
}

db::Statement SaleStore::returnItemPick(const QString &typed, int itemKind) const {
    return {QStringLiteral("select %1 from StockIssued where (Code = ? or ").arg(itemColumns(QStringLiteral("''"))) + db::likeCondition(QStringLiteral("Name")) +
                QStringLiteral(") and IssID = ? and PType = ? order by Name, Code"),
            {stores::storedKey(typed), db::likePrefix(typed), stores::SaleCounterPoint, itemKind}};
}

db::Statement SaleStore::returnItemSearch(const QString &typed, int itemKind) const {
    return stores::itemNameRangeSearch(
        c, QStringLiteral("Code, Name, Retail, Cost, Stax, %1 as QtyUnits, Pack, Location")
               .arg(stores::unitsInStock(QStringLiteral("Qty"), QStringLiteral("Units"), QStringLiteral("Pack"))),
        QStringLiteral("StockIssued"), counterItemsOfKind(itemKind), typed);
}

db::Statement SaleStore::itemPick(Counter counter, const QString &typed, int itemKind) const {
    return counter == Counter::Sale ? itemSearch(typed, itemKind) : returnItemPick(typed, itemKind);
}

db::Statement SaleStore::itemSearch(Counter counter, const QString &typed, int itemKind) const {
    return counter == Counter::Sale ? itemSearch(typed, itemKind) : returnItemSearch(typed, itemKind);
}

db::Statement SaleStore::itemNameOf(const QString &code) const {
    return {QStringLiteral("select Name from StockIssued where Code = ? order by IssID limit 1"), {stores::storedKey(code)}};
}

db::Statement SaleStore::heldBatches(const QString &code) const {
    return {QStringLiteral("select Batch from BatchExpIssued where Code = ? and IssID = ? and %1 order by SNO desc").arg(stores::nameableSql(QStringLiteral("Batch"))),
            {stores::storedKey(code), stores::SaleCounterPoint}};
}

std::optional<SaleStore::SavedSale> SaleStore::savedSale(qint64 invNo) const { return readSale(invNo, false); }

std::optional<SaleStore::SavedSale> SaleStore::lockedSale(qint64 invNo) const { return readSale(invNo, true); }

std::optional<SaleStore::SavedSale> SaleStore::readSale(qint64 invNo, bool held) const {
    db::Result r = c.query(QStringLiteral("select PID, PRNO, DiscType, Disc, DiscAmount, Total, Net, UnlinkedReturn from InvM where InvNo = ?") +
                               (held ? db::dialect::lockRows(c.backend()) : QString()),
                           {invNo});
    if (!r.next()) return std::nullopt;
    SavedSale sale;
    sale.number = invNo;
    sale.pid = r.value(0).toLongLong();
    sale.prNo = r.value(1).toString();
    sale.discount = {r.value(2).toInt() == int(DiscountType::Percentage) ? DiscountType::Percentage : DiscountType::Amount,
                     db::Money::fromVariant(r.value(3))};
    sale.charged.discountTenThousandths = tenThousandths(r.value(4));
    const QVariant total = r.value(5);
    sale.charged.net = db::Money::fromVariant(r.value(6));
    sale.unlinkedReturn = r.value(7).toLongLong();
    db::Result lines = c.query(QStringLiteral("select Code, Name, Batch, STP, Qty, Units, Stax, Disc, Net, Cost, Profit, TP, SNO, Pack "
                                              "from Invoice where InvNo = ? order by SNO"),
                               {invNo});
    while (lines.next()) {
        QVariantList columns;
        for (int i = 0; i < 12; ++i) columns << lines.value(i);
        SavedLine saved = lineOf(columns);
        saved.line.saleLine = lines.value(12).toInt();
        saved.soldUnits = LineQuantity{saved.line.packs, saved.line.units, stores::effectivePack(lines.value(13))}.inUnits();
        sale.linesNet += saved.net;
        sale.lines << saved;
    }
    // A sale saved without its total charged its lines' nets in whole units.
    sale.charged.total = total.isNull() ? sale.linesNet.roundedToUnits() : db::Money::fromVariant(total);
    addReturns(&sale);
    return sale;
}

void SaleStore::addReturns(SavedSale *sale) const {
    // What the returns of this sale took back, line by line, in the packs they were counted in,
    // and what each paid back, read with its lines in one statement.
    db::Result returned = c.query(QStringLiteral("select h.InvNo, h.Total, h.Net, h.DiscAmount, l.SaleSNO, l.Qty, l.Units, l.Pack, l.Net "
                                                 "from InvR h inner join InvoiceR l on l.InvNo = h.InvNo where h.SaleInvNo = ? order by h.InvNo"),
                                  {sale->number});
    qint64 current = 0;
    QVariant total;           // the current return's total as saved
    db::Money linesNet;       // and its lines' nets
    const auto addTotal = [&] {
        if (current != 0) sale->paidBack.total += total.isNull() ? linesNet.roundedToUnits() : db::Money::fromVariant(total);
    };
    while (returned.next()) {
        if (const qint64 number = returned.value(0).toLongLong(); number != current) {
            addTotal();
            current = number;
            total = returned.value(1);
            linesNet = {};
            sale->paidBack.net += db::Money::fromVariant(returned.value(2));
            sale->paidBack.discountTenThousandths += tenThousandths(returned.value(3));
        }
        const int sno = returned.value(4).toInt();
        const qint64 units = LineQuantity{int(stores::wholeCount(returned.value(5))), int(stores::wholeCount(returned.value(6))),
                                          stores::effectivePack(returned.value(7))}
                                 .inUnits();
        for (SavedLine &saved : sale->lines)
            if (saved.line.saleLine == sno) saved.returnedUnits += units;
        const db::Money net = db::Money::fromVariant(returned.value(8));
        linesNet += net;
        sale->returnedNet += net;
    }
    addTotal();
}

InvoiceTotals SaleStore::SavedSale::left() const {
    InvoiceTotals l;
    l.total = qMax(db::Money(), charged.total - paidBack.total);
    l.net = qMax(db::Money(), charged.net - paidBack.net);
    l.discountTenThousandths = qMax<qint64>(0, charged.discountTenThousandths - paidBack.discountTenThousandths);
    return l;
}

QString SaleStore::returnRefusedText(const SavedSale &sale) {
    if (sale.unlinkedReturn == 0) return {};
    return QStringLiteral("Return %1 was saved by an older version of the program without naming its sale, and its items and batches "
                          "could have come from invoice %2 or from another sale of the visit. What is left of invoice %2 cannot be told, "
                          "so it cannot be returned against the invoice.")
        .arg(sale.unlinkedReturn)
        .arg(sale.number);
}

const SaleStore::SavedLine *SaleStore::SavedSale::line(int sno) const {
    for (const SavedLine &saved : lines)
        if (saved.line.saleLine == sno) return &saved;
    return nullptr;
}

SaleStore::SavedLine SaleStore::lineOf(const QVariantList &v) {
    SavedLine saved;
    SaleLine &l = saved.line;
    l.code = v.value(0).toString();
    l.name = v.value(1).toString();
    l.batch = v.value(2).toString();
    l.retail = db::Money::fromVariant(v.value(3));
    l.packs = int(stores::wholeCount(v.value(4)));
    l.units = int(stores::wholeCount(v.value(5)));
    l.tax = db::Money::fromVariant(v.value(6));
    l.discount = db::Percent::fromVariant(v.value(7));
    saved.net = db::Money::fromVariant(v.value(8));
    l.cost = db::Money::fromVariant(v.value(9));
    saved.profit = db::Money::fromVariant(v.value(10));
    l.tradePrice = db::Money::fromVariant(v.value(11));
    return saved;
}

db::Statement SaleStore::genericGroup(const QString &code) const {
    // The group is the item's own in the master (Stock.GID is what the generic-names screen writes).
    return {itemColumns(QStringLiteral("''")) +
                QStringLiteral("where ISNA = 0 and GID = (select GID from Stock where Code = ?) order by Name, Code, IssID"),
            {stores::storedKey(code)}};
}

std::optional<SaleStore::Item> SaleStore::counterItem(const QString &code) const {
    db::Result r = c.query(QStringLiteral("select Code, Name, Retail, Cost, Stax, TP, Disc, Pack, Qty, Units from StockIssued "
                                          "where Code = ? and IssID = ?"),
                           {stores::storedKey(code), stores::SaleCounterPoint});
    if (!r.next()) return std::nullopt;
    Item item;
    item.code = r.value(0).toString();
    item.name = r.value(1).toString();
    item.retail = db::Money::fromVariant(r.value(2));
    item.cost = db::Money::fromVariant(r.value(3));
    item.tax = db::Money::fromVariant(r.value(4));
    item.tradePrice = db::Money::fromVariant(r.value(5));
    item.discount = db::Percent::fromVariant(r.value(6));
    item.pack = stores::effectivePack(r.value(7));
    item.packs = stores::wholeCount(r.value(8));
    item.units = stores::wholeCount(r.value(9));
    if (const auto counted = stores::countedPointRow({.point = stores::SaleCounterPoint, .code = item.code}, c)) {
        item.packs = counted->quantity.packs;
        item.units = counted->quantity.units;
    }
    return item;
}

bool SaleStore::sameCode(const QString &a, const QString &b) const { return stores::sameStoredKey(a, b, c); }

QString SaleStore::itemName(const QString &code) const {
    return c.scalar(QStringLiteral("select Name from StockIssued where Code = ? order by IssID limit 1"), {stores::storedKey(code)}).toString();
}

std::optional<SaleStore::Batch> SaleStore::defaultBatch(const QString &code) const {
    db::Result r = c.query(QStringLiteral("select Batch, Qty, Units, TUnits from QBatchIssPack where Code = ? and IssID = ? and TUnits > 0 and %1 "
                                          "order by TUnits desc, SNO").arg(stores::nameableSql(QStringLiteral("Batch"))),
                           {stores::storedKey(code), stores::SaleCounterPoint});
    return batchOf(r);
}

std::optional<SaleStore::Batch> SaleStore::earliestBatch(const QString &code) const {
    db::Result r = c.query(QStringLiteral("select Batch, Qty, Units, TUnits from QBatchIssPack where Code = ? and IssID = ? and TUnits > 0 and %1 "
                                          "order by SNO").arg(stores::nameableSql(QStringLiteral("Batch"))),
                           {stores::storedKey(code), stores::SaleCounterPoint});
    return batchOf(r);
}

std::optional<SaleStore::Batch> SaleStore::counterBatch(const QString &code, const QString &batch) const {
    const auto counted = stores::countedPointRow(
        {.point = stores::SaleCounterPoint, .code = stores::storedKey(code), .batch = stores::storedKey(batch), .perBatch = true}, c);
    if (!counted) return std::nullopt;
    const stores::PointQuantity &q = counted->quantity;
    return Batch{stores::storedKey(batch), q.packs, q.units, q.packs * counted->pack + q.units};
}

SaleStore::BatchPrices SaleStore::batchPrices(const QString &code, const QString &batch) const {
    db::Result r = c.query(QStringLiteral("select Retail, Cost from BatchExpiry where Code = ? and Batch = ?"), {stores::storedKey(code), stores::storedKey(batch)});
    if (!r.next()) return {};
    return {db::Money::fromVariant(r.value(0)), db::Money::fromVariant(r.value(1))};
}

db::Statement SaleStore::counterBatches(const QString &code) const {
    return {QStringLiteral("select b.Batch, b.Qty, b.Units, e.ExpDate from BatchExpIssued b left join BatchExpiry e on e.Code = b.Code and e.Batch = b.Batch "
                           "where b.Code = ? and b.IssID = ? and coalesce(b.Qty, 0) + coalesce(b.Units, 0) <> 0 order by b.SNO"),
            {stores::storedKey(code), stores::SaleCounterPoint}};
}

qint64 SaleStore::expectedInvoiceNumber() const {
    return c.scalar(QStringLiteral("select coalesce(max(InvNo), 0) + 1 from InvM")).toLongLong();
}

qint64 SaleStore::expectedReturnNumber() const {
    return c.scalar(QStringLiteral("select coalesce(max(InvNo), 0) + 1 from InvR")).toLongLong();
}

qint64 SaleStore::expectedNumber(Counter counter) const {
    return counter == Counter::Sale ? expectedInvoiceNumber() : expectedReturnNumber();
}

QString SaleStore::draftToken(Counter counter) const {
    return frame::MakeRndt(c, 20, counter == Counter::Sale ? QStringLiteral("InvM") : QStringLiteral("InvR"), QStringLiteral("AccTransactions"));
}

db::Money SaleStore::dayProfit(const QDate &day) const {
    // Each invoice's profit is its lines' profit less its discount, as the counter shows it
    // before the save; a return gives back its lines' profit less its own discount.
    const auto sum = [this](const char *column) { return db::dialect::moneySum(c.backend(), QLatin1String(column)); };
    db::Result r = c.query(QStringLiteral("select (select %1 from SaleAndReturn where dat = ?), (select %2 from InvM where dat = ?), "
                                          "(select %2 from InvR where dat = ?)")
                               .arg(sum("Profit"), sum("DiscAmount")),
                           {day, day, day});
    if (!r.next()) return {};
    const db::Money profit = db::Money::fromVariant(r.value(0)) - db::Money::fromVariant(r.value(1)) + db::Money::fromVariant(r.value(2));
    return profit.roundedToUnits();
}

}  // namespace sales
