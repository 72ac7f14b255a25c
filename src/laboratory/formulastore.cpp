/*
 * Reads and replaces the chemical formulas of laboratory tests, kept as numbered lines in
 * TestChemicals. The look-ups offer tests from TMain and chemicals from the chemical point, and
 * the days-of-stock queries read QDaysFChem2. A save replaces the whole formula in one
 * transaction: it holds the test, the formula as it was read and the chemicals, then deletes the
 * old lines and inserts the new ones. The record description ties the two ends together, since the
 * state handed back after a save is read through it.
 */
#include "laboratory/formulastore.h"

#include "frame/data/namedrecords.h"
#include "laboratory/chemicalpoint.h"
#include "laboratory/masters.h"
#include "platform/db/bulkinsert.h"
#include "platform/db/transaction.h"
#include "reports/laboratory/rptDaysFChem.h"
#include "stores/itemsearch.h"
#include "stores/namedstock.h"
#include "stores/netquantity.h"
#include "stores/stockvalue.h"

namespace laboratory {

namespace {

// The formula's lines with each chemical's name at the chemical point, else in the main store.
const QString FormulaFrom = QStringLiteral(
    "from TestChemicals c left join StockIssued si on si.Code = c.PCode and si.IssID = ? "
    "left join Stock s on s.Code = c.PCode where c.CODE = ? order by c.sno");

// A null quantity counts as 0.
double number(const QVariant &v) { return v.isNull() ? 0 : v.toDouble(); }

}  // namespace

// The fields are the columns saveFormula writes beside CODE and sno, each with the label a user
// knows it by. The code is trimmed as the save trims it, so both address the same lines.
frame::RecordShape FormulaStore::record(const QString &test) {
    return {.table = QStringLiteral("TestChemicals"),
            .where = QStringLiteral("CODE = ?"),
            .params = {test.trimmed()},
            .fields = {{QStringLiteral("PCode"), QStringLiteral("Code")},
                       {QStringLiteral("QtyPU"), QStringLiteral("Qty/Unit")},
                       {QStringLiteral("PerTest"), QStringLiteral("Qty/Test")},
                       {QStringLiteral("UNT"), QStringLiteral("Unit")},
                       {QStringLiteral("PerDay"), QStringLiteral("Test/Day")}},
            .order = QStringLiteral("sno"),
            .name = QStringLiteral("The formula of test ") + test.trimmed()};
}

db::Statement FormulaStore::tests(const QString &typed) const {
    return {QStringLiteral("select SNO, CODE as Code, NAME as Name, Price from TMain where ") + stores::itemMatchCondition(m_connection.backend()) +
                QStringLiteral(" order by NAME"),
            stores::itemMatchValues(typed)};
}

// The point is tested in the join and not in the where clause, so a chemical missing from the
// point keeps its line and takes its name from the main store. If neither holds it, the name comes
// back empty.
QList<FormulaLine> FormulaStore::formula(const QString &test) const {
    QList<FormulaLine> lines;
    // The point's value comes first because its question mark stands in the join, ahead of the
    // test's.
    db::Result r = m_connection.query(
        QStringLiteral("select c.PCode, coalesce(si.Name, s.Name), c.QtyPU, c.PerTest, c.UNT, c.PerDay ") + FormulaFrom, {ChemicalPoint, test});
    while (r.next())
        lines.append({r.value(0).toString(), r.value(1).toString(), number(r.value(2)), number(r.value(3)), r.value(4).toString(),
                      r.value(5).toInt()});
    return lines;
}

db::Statement FormulaStore::formulaRows(const QString &test) const {
    return {QStringLiteral("select c.sno as SNO, c.PCode as Code, coalesce(si.Name, s.Name) as Name, c.QtyPU, c.PerTest, c.UNT as Unt, c.PerDay ") +
                FormulaFrom,
            {ChemicalPoint, test}};
}

db::Statement FormulaStore::testsWithFormula() {
    // The distinct lists a test once however many lines its formula has; the inner join leaves out
    // formulas whose code is not in TMain.
    return {QStringLiteral("select distinct c.CODE as Code, t.NAME from TMain t join TestChemicals c on t.CODE = c.CODE order by t.NAME"), {}};
}

db::Statement FormulaStore::daysOfStock() { return {QStringLiteral("select * from QDaysFChem2 order by Name"), {}}; }

reports::ReportRequest FormulaStore::daysReport(const QDate &today) {
    return {reports::rptDaysFChem(),
            {QStringLiteral("select row_number() over (order by Name, Code) as SrNo, Code, Name, Qty, Units, Pack, PerDay, DaysRem "
                            "from QDaysFChem2 order by Name, Code"),
             {}},
            {{QStringLiteral("lblDate"), reports::rptDaysFChemDate(today)}}};
}

db::Statement FormulaStore::chemicals(const QString &typed) const {
    return {QStringLiteral("select Code, Name from StockIssued where IssID = ? and ") + stores::itemMatchCondition(m_connection.backend()) +
                QStringLiteral(" order by Name"),
            QVariantList{ChemicalPoint} + stores::itemMatchValues(typed)};
}

// The Qty given here is worked out from the packs, loose units and pack size, not the stored Qty
// column. The point's value must precede the match values, as its condition does.
db::Statement FormulaStore::chemicalSearch(const QString &typed) const {
    return {QStringLiteral("select Code, Name, Retail, CDisc, Cost, TP, Stax, %1 as Qty from StockIssued where IssID = ? and ")
                    .arg(stores::unitsInStock(QStringLiteral("Qty"), QStringLiteral("Units"), QStringLiteral("Pack"))) +
                stores::itemMatchCondition(m_connection.backend()) + QStringLiteral(" order by Name"),
            QVariantList{ChemicalPoint} + stores::itemMatchValues(typed)};
}

db::Statement FormulaStore::chemicalName(const QString &code) {
    return {QStringLiteral("select Name from StockIssued where IssID = ? and Code = ?"), {ChemicalPoint, code}};
}

// Takes the measure from the chemical's first line by test code, then line number, so the answer
// is the same each time when tests differ. A quantity of 0.5 gives "0.5"; null or 0 gives empty
// text, and an unused chemical leaves both parts empty.
KnownMeasure FormulaStore::knownMeasure(const QString &chemical) const {
    db::Result r = m_connection.query(
        QStringLiteral("select UNT, QtyPU from TestChemicals where PCode = ? order by CODE, sno limit 1"), {chemical});
    if (!r.next()) return {};
    const double perUnit = number(r.value(1));
    return {r.value(0).toString().trimmed(), perUnit == 0 ? QString() : QString::number(perUnit)};
}

bool FormulaStore::isChemical(const QString &code) const {
    return m_connection.query(QStringLiteral("select 1 from StockIssued where IssID = ? and Code = ?"), {ChemicalPoint, code}).next();
}

bool FormulaStore::testExists(const QString &test) const {
    return m_connection.query(QStringLiteral("select 1 from TMain where CODE = ?"), {test}).next();
}

QString FormulaStore::testName(const QString &test) const {
    db::Result r = m_connection.query(QStringLiteral("select NAME from TMain where CODE = ?"), {test});
    return r.next() ? r.value(0).toString() : QString();
}

bool FormulaStore::hasFormula(const QString &test) const {
    return m_connection.query(QStringLiteral("select 1 from TestChemicals where CODE = ? limit 1"), {test}).next();
}

// Asks the main store, unlike isChemical, which asks the chemical point. An item can pass one and
// fail the other.
bool FormulaStore::itemExists(const QString &code) const {
    return m_connection.query(QStringLiteral("select 1 from Stock where Code = ?"), {code}).next();
}

QString FormulaStore::mainStoreNetQty(const QString &code) const {
    db::Result r = m_connection.query(stores::netQuantityOfItem(code));
    // Gives "0" when the query returns no row.
    return r.next() ? QString::number(stores::wholeCount(r.value(0))) : QStringLiteral("0");
}

// The refusals all come before the delete, so a refused save leaves the old formula as it was.
// Keep any new check above that line.
frame::SaveOutcome<SavedFormula> saveFormula(const Formula &f, bool mayReadFormulas, db::Connection &c) {
    const QString test = f.test.trimmed();
    if (test.isEmpty()) return frame::Refusal{TestBox, QStringLiteral("Enter test code please."), QStringLiteral("Test?")};
    db::Transaction tx(c);
    FormulaStore store(c);
    const QString title = QStringLiteral("Test?");
    if (std::optional<frame::Refusal> refused =
            frame::holdNamed({frame::namedAsShown(testTable(), {test}, frame::Shown::as(f.testShown), QStringLiteral("Test ") + test, TestBox)}, title, c))
        return *refused;
    if (std::optional<frame::Refusal> refused = f.read.holdAsRead(title, c, TestBox)) return *refused;
    // Each chemical as the line took it and shows it: an item of the main store.
    QList<frame::NamedRecord> chemicals;
    for (int i = 0; i < f.lines.size(); ++i) chemicals << stores::namedItem(f.lines[i].code, frame::Shown::as(f.lines[i].name), QStringLiteral("txtCode"), i);
    if (std::optional<frame::Refusal> refused = frame::holdNamed(chemicals, QStringLiteral("No Item found"), c)) return *refused;
    // Must run before the delete, after which hasFormula would find nothing and the formula would
    // be replaced unseen.
    if (!mayReadFormulas && store.hasFormula(test))
        return frame::Refusal{TestBox,
                              QStringLiteral("The test %1 already has a formula, which you are not allowed to see. It was not replaced.").arg(test),
                              QStringLiteral("Test?")};
    c.execute(QStringLiteral("delete from TestChemicals where CODE = ?"), {test});
    QList<QVariantList> rows;
    for (int i = 0; i < f.lines.size(); ++i) {
        const FormulaLine &l = f.lines[i];
        // Values follow the order of the column list below. Three lines are numbered 1, 2, 3, and
        // the reads sort by sno, so they return in the order given.
        rows.append({i + 1, test, l.code, l.qtyPerUnit, l.perTest, l.unit, l.perDay});
    }
    // With no lines the delete still stands: the test is left without a formula and the saved
    // count is 0.
    if (!rows.isEmpty())
        db::insertRows(c, QStringLiteral("TestChemicals"),
                       {{QStringLiteral("sno"), db::Type::Integer}, {QStringLiteral("CODE"), db::Type::Text}, {QStringLiteral("PCode"), db::Type::Text},
                        {QStringLiteral("QtyPU"), db::Type::Numeric}, {QStringLiteral("PerTest"), db::Type::Numeric},
                        {QStringLiteral("UNT"), db::Type::Text}, {QStringLiteral("PerDay"), db::Type::Integer}},
                       rows);
    // Read after the insert and before the commit, so the caller receives the lines just written
    // and not a change another desk makes afterwards.
    SavedFormula saved{int(rows.size()), frame::RecordRead::of(FormulaStore::record(test), c)};
    tx.commit();
    return saved;
}

}  // namespace laboratory
