#pragma once
// The usage formulas of the laboratory's tests (TestChemicals): which chemicals of the
// chemical point a test uses, how much one stock unit holds and one test uses, in what unit,
// and how many tests a day. A test's formula is replaced as a whole on save.
//
//   laboratory::FormulaStore store;
//   const QList<laboratory::FormulaLine> lines = store.formula(test);
//   const auto saved = laboratory::saveFormula({test, lines}, frame::session().has(frame::Right::LaboratoryTestReport), conn);
#include <QList>
#include <QString>
#include <optional>

#include "frame/core/saveoutcome.h"
#include "frame/data/recordread.h"
#include "platform/db/connection.h"
#include "platform/db/statement.h"
#include "reports/frame/reportrequest.h"

namespace laboratory {

struct FormulaLine {
    QString code;  // the chemical's item code
    QString name;  // as the line shows it: the save refuses a chemical made anew under the code since
    double qtyPerUnit = 0;  // QtyPU: in one stock unit, in `unit`
    double perTest = 0;     // PerTest
    QString unit;           // UNT
    int perDay = 0;         // tests a day
    bool operator==(const FormulaLine &) const = default;
};

struct Formula {
    QString test;
    QList<FormulaLine> lines;  // first typed first; saved as sno 1, 2, ...
    frame::RecordRead read;    // the test's formula as the screen read it (FormulaStore::record)
    // The test's name as the screen showed it: a test made anew under the code since is refused
    // (empty: the code alone tells the test).
    QString testShown = {};
};

// What one chemical is measured in wherever a formula already names it.
struct KnownMeasure {
    QString unit;
    QString qtyPerUnit;  // as stored, blank when none
};

class FormulaStore {
public:
    explicit FormulaStore(db::Connection &connection = db::mainConnection()) : m_connection(connection) {}

    // Tests whose code is the text or whose name starts with it: SNO, Code, Name, Price by name.
    db::Statement tests(const QString &typed) const;
    // The test's stored formula as its save holds it.
    static frame::RecordShape record(const QString &test);
    // The formula in line order. A chemical without its row at the chemical point is still
    // listed, named from the main store, so that a save keeps it.
    QList<FormulaLine> formula(const QString &test) const;
    // The same for a grid: SNO, Code, Name, QtyPU, PerTest, Unt, PerDay.
    db::Statement formulaRows(const QString &test) const;
    // The tests that have a formula: Code, NAME by name.
    static db::Statement testsWithFormula();
    // Every column of the days of stock of each chemical, by name.
    static db::Statement daysOfStock();
    // rptDaysFChem over the days of stock, numbered from 1 in name order.
    static reports::ReportRequest daysReport(const QDate &today);

    // The chemical point's items whose code is the text or whose name starts with it.
    db::Statement chemicals(const QString &typed) const;
    // The search box's rows: Code, Name, Retail, CDisc, Cost, TP, Stax, Qty (in units).
    db::Statement chemicalSearch(const QString &typed) const;
    static db::Statement chemicalName(const QString &code);

    KnownMeasure knownMeasure(const QString &chemical) const;
    // An item of the chemical point with this code.
    bool isChemical(const QString &code) const;
    bool testExists(const QString &test) const;
    // The test's name in the catalogue (empty when it has none).
    QString testName(const QString &test) const;
    bool hasFormula(const QString &test) const;
    // A main-store item (Stock) with this code.
    bool itemExists(const QString &code) const;
    // The main store's net packs of the item, as the search box's label shows them.
    QString mainStoreNetQty(const QString &code) const;

private:
    db::Connection &m_connection;
};

struct SavedFormula {
    int lines = 0;
    frame::RecordRead read;  // the formula as the save left it
};

// In one transaction: the test's rows deleted and the lines inserted. Refused without a test,
// for a test not in the catalogue or a chemical no longer in the main store (another desk
// deleted it), or one made anew under its code since the screen showed it, for a formula
// another desk saved since the screen read it, and, when the user may not see stored formulas
// (mayReadFormulas false), for a test that has one: the empty grid that user was shown would
// otherwise wipe it.
frame::SaveOutcome<SavedFormula> saveFormula(const Formula &formula, bool mayReadFormulas, db::Connection &connection);

// The refusals' boxes on the formula screen.
inline const QString TestBox = QStringLiteral("txtTest");

}  // namespace laboratory
