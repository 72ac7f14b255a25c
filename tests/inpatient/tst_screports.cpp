// The Sehat Card reports' reads on both backends: the case list by position, count and search;
// the detailed case report's charges, shares and profit from the rendered document; the case
// sheet's columns; the patient list's conditions; and the share arithmetic's rounding.
#include <QTest>

#include "frame/core/session.h"
#include "frame/printing/reportrunner.h"
#include "inpatient/screports.h"
#include "platform/db/bulkinsert.h"
#include "platform/report/render.h"
#include "sehatfixture.h"
#include "support/plans.h"
#include "support/testdb.h"
#include "support/textrows.h"

using namespace inpatient;
using namespace sehatcases;

// Qt Test keeps the cells of a data table as QVariant, so both types must be known to the
// meta-type system, at global scope, before addColumn and QFETCH use them below.
Q_DECLARE_METATYPE(inpatient::CasePosition)
Q_DECLARE_METATYPE(inpatient::PatientListFilter)

namespace {

// The cells of one column of a statement's rows, or of rows read.
template <typename Rows>
QStringList column(const Rows &rows, int c) {
    // textRows gives a row as one text with the cells parted by a bar, and c counts from 0. A cell
    // that itself held a bar would shift the cells after it, and a c beyond the last cell is
    // outside the list's bounds.
    QStringList out;
    for (const QString &row : testsupport::textRows(rows)) out << row.split(u'|').at(c);
    return out;
}

// A range left out stays an empty optional, which the list treats as no condition on that date.
// The braces fill the filter by position: discharged flag, admission range, discharge range.
PatientListFilter patients(bool discharged, std::optional<DateRange> admission = {}, std::optional<DateRange> discharge = {}) {
    return {discharged, admission, discharge};
}

}  // namespace

// Qt Test runs the private slots one by one and pairs each with its _data slot where there is one.
// init runs before each data row as well as before each plain test, so a test may empty or
// overfill the tables without disturbing the next. Unless a test replaces them, the expectations
// rest on the cases that seedCases lays down.
class TestScReports : public QObject {
    Q_OBJECT

private slots:
    // The session outlives the single tests, so the header name is set once here for the reports
    // that print it and cleared again once all tests have run.
    void initTestCase() { frame::session().settings.headerName = QStringLiteral("CITY HOSPITAL"); }
    void cleanupTestCase() { frame::session().settings.headerName.clear(); }
    void init() {
        testdb::fresh();
        seedCases();
    }

    // shareOf rounds to whole units, and the text of the result still shows two decimals. The rows
    // pin the rounding: 60 % of 2.50 is 1.5 and gives 2, and the same below zero gives -2, not -1.
    // 0.84 shows that the cents take part: cut to 0 first, the share would be 0 instead of 1.
    void shares_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<int>("percent");
        QTest::addColumn<QString>("share");
        QTest::newRow("60 % of 22,500") << "22500" << 60 << "13500.00";
        QTest::newRow("half up") << "22501" << 60 << "13501.00";     // 13,500.6
        QTest::newRow("under half down") << "22501" << 40 << "9000.00";  // 9,000.4
        QTest::newRow("exact half away from zero") << "2.50" << 60 << "2.00";     // 1.5
        QTest::newRow("negative half away from zero") << "-2.50" << 60 << "-2.00";
        QTest::newRow("cents count") << "0.84" << 60 << "1.00";         // 0.504
        QTest::newRow("90 % of 15") << "15" << 90 << "14.00";          // 13.5
    }
    void shares() {
        QFETCH(QString, amount);
        QFETCH(int, percent);
        QFETCH(QString, share);
        QCOMPARE(shareOf(db::Money::fromString(amount), percent).toString(), share);
    }

    // The expected columns are the PR numbers and the position texts, in list order. SC-3 is
    // overpaid: under All it is shown as Pending, yet the Pending filter leaves it out, because
    // that filter takes only cases that still owe. A change to the shown text and a change to the
    // filter are therefore two separate things.
    void caseList_data() {
        QTest::addColumn<CasePosition>("position");
        QTest::addColumn<int>("top");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("cases");      // PR numbers, newest first
        QTest::addColumn<QStringList>("positions");
        QTest::newRow("all") << CasePosition::All << 50 << "" << QStringList{"SC-2", "SC-1", "SC-3"}
                             << QStringList{"Pending", "Received", "Pending"};
        QTest::newRow("received: settled only") << CasePosition::Received << 50 << "" << QStringList{"SC-1"} << QStringList{"Received"};
        QTest::newRow("pending: no settled, no overpaid") << CasePosition::Pending << 50 << "" << QStringList{"SC-2"} << QStringList{"Pending"};
        QTest::newRow("top 2") << CasePosition::All << 2 << "" << QStringList{"SC-2", "SC-1"} << QStringList{"Pending", "Received"};
        // The PR number matches on any part and without regard to case, so "c-3" finds SC-3. Names
        // match from their start only, as the rows below show.
        QTest::newRow("PR number part") << CasePosition::All << 50 << "c-3" << QStringList{"SC-3"} << QStringList{"Pending"};
        QTest::newRow("name start") << CasePosition::All << 50 << "bil" << QStringList{"SC-2"} << QStringList{"Pending"};
        QTest::newRow("name start in capitals") << CasePosition::All << 50 << "BIL" << QStringList{"SC-2"} << QStringList{"Pending"};
        QTest::newRow("whole name") << CasePosition::All << 50 << "Ali" << QStringList{"SC-1"} << QStringList{"Received"};
        // The name belongs to an admission of another kind, so the search must not bring it into a
        // list of Sehat Card cases.
        QTest::newRow("a General admission's name") << CasePosition::All << 50 << "Dawood" << QStringList{} << QStringList{};
        QTest::newRow("a name start with a pending position") << CasePosition::Pending << 50 << "Ch" << QStringList{} << QStringList{};
        QTest::newRow("name middle is no match") << CasePosition::All << 50 << "han" << QStringList{} << QStringList{};
        // Taken as a pattern, the percent sign would match all three cases; it has to be escaped
        // before it reaches the LIKE comparison.
        QTest::newRow("wildcard typed is literal") << CasePosition::All << 50 << "%" << QStringList{} << QStringList{};
        // "SC" is part of all three PR numbers, so only the position narrows the list to SC-1.
        // Both conditions must hold together.
        QTest::newRow("search and position") << CasePosition::Received << 50 << "SC" << QStringList{"SC-1"} << QStringList{"Received"};
    }
    void caseList() {
        QFETCH(CasePosition, position);
        QFETCH(int, top);
        QFETCH(QString, search);
        QFETCH(QStringList, cases);
        QFETCH(QStringList, positions);
        const frame::RowSet rows = SehatCardReports::caseList({top, position, search}, Mar10);
        // Cell 0 is the PR number and cell 10 the position text. Comparing whole lists checks the
        // order and the number of rows along with the values.
        QCOMPARE(column(rows, 0), cases);
        QCOMPARE(column(rows, 10), positions);
    }

    // Many cases, newest first, in every position: each list keeps the newest cases of its
    // position, however many of another position or kind stand between them.
    void positionsOverManyCases_data() {
        QTest::addColumn<CasePosition>("position");
        QTest::addColumn<int>("top");
        // Only the first pair names its type; the others are converted to it, a const char pointer
        // with a position. The loops give nine rows. The top of 50 is above the 40 cases the test
        // adds, so it asks for the whole list.
        for (const auto &[name, position] : {std::pair{"all", CasePosition::All}, {"received", CasePosition::Received}, {"pending", CasePosition::Pending}})
            for (int top : {1, 4, 50}) QTest::addRow("%s, top %d", name, top) << position << top;
    }
    void positionsOverManyCases() {
        QFETCH(CasePosition, position);
        QFETCH(int, top);
        // The seeded cases would mix with the generated ones, so the ledger and the visits are
        // emptied first.
        conn().execute(QStringLiteral("delete from PAccount"));
        conn().execute(QStringLiteral("delete from PHistory"));
        // Case i: settled when i % 3 == 0, owing when 1, overpaid when 2; no line at all when
        // i % 7 == 6; every fourth a General admission. Pending lists only what is owed.
        QStringList expected;
        // Newest first means last added first, hence the prepend below. The admission dates repeat
        // every nine cases and so disagree with that order: a list sorted by date would fail. From
        // the top: 39 is a General admission, 38 is overpaid and stands only under All, 37 owes,
        // 36 is settled. With top 1 the lists are thus MC-38 for All, MC-37 for Pending and MC-36
        // for Received.
        for (int i = 0; i < 40; ++i) {
            const QString prNo = QStringLiteral("MC-%1").arg(i, 2, 10, QChar(u'0'));
            const bool general = i % 4 == 3, noLines = i % 7 == 6;
            const QString received = i % 3 == 0 ? QStringLiteral("1000") : i % 3 == 1 ? QStringLiteral("400") : QStringLiteral("1200");
            // The first line charges 1000 and the second receives the amount chosen above, so a
            // remainder of 1 leaves 600 owing and a remainder of 2 leaves 200 too much.
            add({prNo, QStringLiteral("Case %1").arg(i), Mar1.addDays(i % 9), 2, general ? 1 : 2, Mar10},
                noLines ? QList<Line>{} : QList<Line>{{19, 124, QStringLiteral("ECG"), QStringLiteral("1000")}, {20, 107, QStringLiteral("Cash"), QStringLiteral("0"), received}});
            // A remainder of 2, the overpaid case, belongs to neither Received nor Pending and is
            // found under All alone.
            const bool inPosition = position == CasePosition::All || (position == CasePosition::Received ? i % 3 == 0 : i % 3 == 1);
            // A case without ledger lines is in no list, not even All, although its charges and
            // receipts would both come to zero.
            const bool listed = !general && !noLines && inPosition;
            if (listed) expected.prepend(prNo);
        }
        // mid returns what there is when top exceeds the list, so the same line serves the short
        // and the full lists. Were the limit applied before the position or the kind is checked,
        // the rows with top 1 and 4 would come back too short.
        QCOMPARE(column(SehatCardReports::caseList({top, position, {}}, Mar10), 0), expected.mid(0, top));
        // "MC" is part of each generated PR number, so the search must change nothing. This sends
        // the same expectation through the statement with a search in it.
        QCOMPARE(column(SehatCardReports::caseList({top, position, QStringLiteral("MC")}, Mar10), 0), expected.mid(0, top));
    }

    // A position's list walks the cases of the kind newest first and sums only the lines of
    // those it keeps: no visit table read whole, on a desk's database without statistics.
    void positionListsWalkTheNewestCases_data() {
        QTest::addColumn<CasePosition>("position");
        QTest::addColumn<QString>("search");
        QTest::newRow("pending") << CasePosition::Pending << "";
        QTest::newRow("received") << CasePosition::Received << "";
        QTest::newRow("pending, a name typed") << CasePosition::Pending << "Bil";
        QTest::newRow("all, a name typed") << CasePosition::All << "Bil";
    }
    void positionListsWalkTheNewestCases() {
        QFETCH(CasePosition, position);
        QFETCH(QString, search);
        // caseCandidates is the statement that picks the cases; here its plan is read as text and
        // no list is built. The checks below look for index names, so renaming an index or
        // changing the statement's table alias h means changing them too.
        const QString plan = plans::queryPlan(conn(), SehatCardReports::caseCandidates({50, position, search}));
        // A typed name start is looked up in the patients' name index, once, not in each case's
        // patient row; on PostgreSQL in the one whose entries are compared without folding.
        if (!search.isEmpty())
            QVERIFY2(plan.contains(conn().backend() == db::Backend::Postgres ? QStringLiteral("fx_patients_pname") : QStringLiteral("ix_Patients_PName_PID")),
                     qPrintable(plan));
        // PostgreSQL folds unquoted names to lower case, hence the two spellings of one index. The
        // backward scan there delivers the newest cases first without a sort, so the walk can stop
        // once enough are found.
        if (conn().backend() == db::Backend::Postgres) {
            QVERIFY2(plan.contains(QStringLiteral("Index Scan Backward using ix_phistory_admtype_sno")) && !plan.contains(QStringLiteral("Seq Scan on phistory")),
                     qPrintable(plan));
        } else {
            // SQLite writes SCAN when it goes through a table or index from end to end and SEARCH
            // when it enters by a key. With "SCAN h" ruled out, the index must be entered by the
            // admission type.
            QVERIFY2(plan.contains(QStringLiteral("ix_PHistory_admType_SNO")) && !plan.contains(QStringLiteral("SCAN h")), qPrintable(plan));
        }
    }

    // A typed text asks each case's PR number and patient number: the walk of the cases reads
    // them from the cases' index and no visit row, however few cases match.
    void aTypedSearchWalksTheCasesIndexAlone() {
        // One visit in fifty a Sehat Card case, each with a ledger line, as over years of visits.
        QList<QVariantList> visits, lines;
        // One in fifty of 20,000 makes 400 Sehat Card cases. They are added after the seeded ones
        // and so are newer, which puts SC-3 behind all of them in the walk.
        for (int k = 0; k < 20000; ++k) {
            const QString prNo = QStringLiteral("W-%1").arg(k);
            const bool sehat = k % 50 == 0;
            visits << QVariantList{prNo, QStringLiteral("Jan-2024"), k, 1, Mar1, sehat ? 2 : 0, sehat ? 2 : 0};
            lines << QVariantList{prNo, 19, 124, QStringLiteral("ECG"), 100};
        }
        // The values of a row are matched to the columns by position, so the order here must stay
        // that of the lists built in the loop above.
        db::insertRows(conn(), "PHistory",
                       {{"PRNO", db::Type::Text}, {"Mont", db::Type::Text}, {"MSNO", db::Type::Integer}, {"PID", db::Type::Integer},
                        {"RgDate", db::Type::Date}, {"admType", db::Type::Integer}, {"admitted", db::Type::Integer}},
                       visits);
        db::insertRows(conn(), "PAccount",
                       {{"PRNO", db::Type::Text}, {"LOC", db::Type::Integer}, {"ActNo", db::Type::Integer}, {"Details", db::Type::Text},
                        {"AmountIn", db::Type::Money}},
                       lines);
        const bool pg = conn().backend() == db::Backend::Postgres;
        // Here, unlike in the test before, the planner has statistics. On PostgreSQL the VACUUM
        // matters as well: an index-only scan can skip the table only for pages marked visible to
        // all, and VACUUM sets those marks. VACUUM also cannot run inside a transaction.
        for (const char *table : {"PHistory", "PAccount"})
            conn().executeDirect((pg ? QStringLiteral("VACUUM ANALYZE ") : QStringLiteral("ANALYZE ")) + QLatin1String(table));
        // No PR number contains this text, so matches on the number cannot end the walk early. The
        // index wanted holds PR number and patient number beside the admission type and SNO, which
        // is what lets both conditions be tested without the visit row.
        const QString plan = plans::queryPlan(conn(), SehatCardReports::caseCandidates({50, CasePosition::All, QStringLiteral("Zzyzx")}));
        QVERIFY2(plan.contains(pg ? QStringLiteral("Index Only Scan Backward using ix_phistory_admtype_sno_with_prno_pid")
                                  : QStringLiteral("USING COVERING INDEX ix_PHistory_admType_SNO_with_PRNO_PID")),
                 qPrintable(plan));
        // The right plan must also give the right answer: SC-3 is still found behind the 400 newer
        // cases, and none of the W numbers contains "c-3".
        QCOMPARE(column(SehatCardReports::caseList({50, CasePosition::All, QStringLiteral("c-3")}, Mar10), 0), QStringList{"SC-3"});
    }

    // Rows come newest first: row 0 is SC-2, still admitted, and row 2 is SC-3, with 500 charged
    // and 700 received. The size is checked first because a failed QCOMPARE leaves the test before
    // the row access. The amounts are compared as Money, so the number of decimals in the cell's
    // text does not matter.
    void caseListAmounts() {
        const QStringList rows = testsupport::textRows(SehatCardReports::caseList({50, CasePosition::All, {}}, Mar10));
        QCOMPARE(rows.size(), 3);
        const QStringList overpaid = rows.at(2).split(u'|');
        QCOMPARE(overpaid.at(7), QStringLiteral("Discharged"));
        QCOMPARE(db::Money::fromString(overpaid.at(8)), db::Money::fromUnits(500));
        QCOMPARE(db::Money::fromString(overpaid.at(9)), db::Money::fromUnits(700));
        QCOMPARE(rows.at(0).split(u'|').at(7), QStringLiteral("Admitted"));
        QCOMPARE(rows.at(0).split(u'|').at(4), QStringLiteral("Dr Rahim"));
    }

    // The printed list keeps count and position and drops the search; its caption counts what
    // the grid showed.
    void printedCaseList() {
        // The 2 limits the rows printed and the 1 is the count put in the caption. They differ on
        // purpose here: the caption must show the 1 handed in, while Function1 counts the two rows
        // printed.
        const reports::ReportRequest r = SehatCardReports::caseListReport(2, CasePosition::All, 1, Mar10);
        const report::Document doc = frame::RunReport(r);
        QCOMPARE(doc.texts(QStringLiteral("Text1")), (QStringList{"1", "2"}));
        QCOMPARE(doc.texts(QStringLiteral("Text2")), (QStringList{"SC-2", "SC-1"}));
        QCOMPARE(doc.texts(QStringLiteral("Text11")), (QStringList{"Pending", "Received"}));
        QCOMPARE(doc.texts(QStringLiteral("lblPosition")), QStringList{"Position : All ,    (Last 1 Records )"});
        QCOMPARE(doc.texts(QStringLiteral("Function1")), QStringList{"2"});
        // The caption is compared to the letter: Pending has no space before its comma, while All
        // and Received have one.
        QCOMPARE(SehatCardReports::positionCaption(CasePosition::Pending, 7), QStringLiteral("Position : Pending,    (Last 7 Records )"));
        QCOMPARE(SehatCardReports::positionCaption(CasePosition::Received, 0), QStringLiteral("Position : Received ,    (Last 0 Records )"));
    }

    // Profit is the hospital share less the charges. For SC-1 that is 13,500 - 13,350 = 150. For
    // SC-2 it is 600 - 800 = -200, so a loss is printed with its sign and not cut off at zero. The
    // two shares split one amount 60 to 40: 13,500 and 9,000 make 22,500, 600 and 400 make 1,000.
    void detailReports_data() {
        QTest::addColumn<QString>("prNo");
        QTest::addColumn<bool>("byAccount");
        QTest::addColumn<QStringList>("heads");
        QTest::addColumn<QStringList>("details");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("doctor");
        QTest::addColumn<QString>("hospital");
        QTest::addColumn<QString>("profit");
        QTest::newRow("itemised") << "SC-1" << false
                                  << QStringList{"Laboratory", "X-Ray", "Diagnostics", "Diagnostics", "Diagnostics", "Theatre", "Theatre", "Theatre",
                                                 "Sales", "Sales"}
                                  << QStringList{"CBC", "X-Ray Chest", "Ultrasound Abdomen", "ECG", "Blood bag", "Anesthesia", "Implant plate", "OTA charges",
                                                 "Medicine Invoice", "Medicine (Returned)"}
                                  << "13,350" << "9,000" << "13,500" << "150";
        // By account, the ten lines of SC-1 fold into one for each of the five heads, in
        // alphabetical order. Total, shares and profit must not change with the grouping.
        QTest::newRow("by account, same total") << "SC-1" << true << QStringList{"Diagnostics", "Laboratory", "Sales", "Theatre", "X-Ray"}
                                                << QStringList{"....", "....", "....", "....", "...."} << "13,350" << "9,000" << "13,500" << "150";
        QTest::newRow("charges above the hospital share") << "SC-2" << false << QStringList{"Laboratory"} << QStringList{"CBC"} << "800" << "400"
                                                          << "600" << "-200";
    }
    void detailReports() {
        QFETCH(QString, prNo);
        QFETCH(bool, byAccount);
        QFETCH(QStringList, heads);
        QFETCH(QStringList, details);
        QFETCH(QString, total);
        QFETCH(QString, doctor);
        QFETCH(QString, hospital);
        QFETCH(QString, profit);
        // The document is rendered by hand here because the figures of the same result are checked
        // as well. The header goes into the layout before render reads it.
        CaseDetailReport r = SehatCardReports::caseDetail(prNo, byAccount, Mar10);
        frame::SetReportHeader(r.layout);
        const report::Document doc = report::render(r.layout, r.data);
        QCOMPARE(doc.texts(QStringLiteral("txtHead")), heads);
        QCOMPARE(doc.texts(QStringLiteral("sumNet")), QStringList{total});
        QCOMPARE(doc.texts(QStringLiteral("lblDSH")), QStringList{doctor});
        QCOMPARE(doc.texts(QStringLiteral("lblHSP")), QStringList{hospital});
        QCOMPARE(doc.texts(QStringLiteral("lblProfit")), QStringList{profit});
        QCOMPARE(doc.texts(QStringLiteral("txtPRNO")), QStringList{prNo});
        // Grouped by account, the details box prints nothing, though the data still holds "...."
        // in each line. The placeholder is therefore checked in the child table, which carries the
        // charge lines, and not in the document.
        if (byAccount) {
            QVERIFY(doc.texts(QStringLiteral("txtDetails")).isEmpty());
            const report::Table &lines = r.data.child->table;
            QCOMPARE(lines.rowCount(), heads.size());
            for (const QVariantList &row : lines.rows) QCOMPARE(row.at(lines.indexOf(QStringLiteral("Details"))).toString(), QStringLiteral("...."));
        } else {
            QCOMPARE(doc.texts(QStringLiteral("txtDetails")), details);
        }
        // The printed total has thousands commas and the figure has none: "13,350" is compared as
        // 13350. This ties the figure handed to callers to the one on paper.
        QCOMPARE(r.figures.charges.toString(0), QString(total).remove(u','));
    }

    // The sheet has 19 columns: four leading ones, then the 15 that caseSheetColumns names. The
    // rows follow the case list's order, so row 1 is SC-1 and row 0 is SC-2.
    void caseSheet() {
        const frame::RowSet sheet = SehatCardReports::caseSheet({50, CasePosition::All, {}});
        QCOMPARE(sheet.columns.mid(4), SehatCardReports::caseSheetColumns());
        QCOMPARE(sheet.columns.size(), 19);
        QCOMPARE(sheet.rows.size(), 3);
        QStringList ali;
        for (const QVariant &v : sheet.rows.at(1)) ali << v.toString();
        QCOMPARE(ali.at(0), QStringLiteral("SC-1"));
        QCOMPARE(ali.at(2), QStringLiteral("Dr Rahim"));
        QCOMPARE(ali.at(3), QStringLiteral("Ali"));
        // Case Name to Dr Share: net = 22,500 - 1,000 - 800 - 600 - 1,500 - 400 + 3,000 - 5,000 - 1,000.
        QCOMPARE(ali.mid(4), (QStringList{"Appendectomy", "25000", "22500", "1000", "800", "600", "1500", "400", "3000", "5000", "1000",
                                         "35850", "15200", "9120", "6080"}));
        // A case with only a laboratory line: the deduction kept by the case desk does not count.
        QStringList bilal;
        for (const QVariant &v : sheet.rows.at(0)) bilal << v.toString();
        // 90 % of 18,000 is 16,200; less the 800 of laboratory that leaves 15,400, split into
        // 9,240 and 6,160. Heads without a line show 0, not an empty cell.
        QCOMPARE(bilal.mid(4), (QStringList{"Normal Delivery", "18000", "16200", "0", "800", "0", "0", "0", "0", "0", "0", "0", "15400",
                                           "9240", "6160"}));
        QVERIFY(SehatCardReports::caseSheet({50, CasePosition::Received, QStringLiteral("zzz")}).rows.isEmpty());
    }

    // The treatment amount is 25,000 in each row and counts at 90 %, so 22,500 is the net before
    // anything else. Implant and OTA are taken off it, anaesthesia is added: 22,500 - 5,000 =
    // 17,500, but 22,500 + 3,000 = 25,500.
    void sheetFigures_data() {
        QTest::addColumn<QString>("implant");
        QTest::addColumn<QString>("ota");
        QTest::addColumn<QString>("anaesthesia");
        QTest::addColumn<QString>("net");
        QTest::newRow("nothing") << "0" << "0" << "0" << "22500";
        QTest::newRow("implant lowers") << "5000" << "0" << "0" << "17500";
        QTest::newRow("OTA lowers") << "0" << "1000" << "0" << "21500";
        QTest::newRow("anaesthesia raises") << "0" << "0" << "3000" << "25500";
    }
    void sheetFigures() {
        QFETCH(QString, implant);
        QFETCH(QString, ota);
        QFETCH(QString, anaesthesia);
        QFETCH(QString, net);
        CaseSheetFigures f;
        f.treatmentAmount = db::Money::fromUnits(25000);
        f.implant = db::Money::fromString(implant);
        f.ota = db::Money::fromString(ota);
        f.anaesthesia = db::Money::fromString(anaesthesia);
        QCOMPARE(f.net().toString(0), net);
        // The two shares must add up to the net with nothing lost in rounding. For 17,500 they are
        // 10,500 and 7,000.
        QCOMPARE(f.hospitalShare() + f.doctorShare(), f.net());
    }

    // The order is not the case list's: SC-3 comes before SC-1 here. SC-5 is listed too, though
    // the case list leaves it out even under All. A range includes both its ends, so one with the
    // same day twice finds that day's cases.
    void patientList_data() {
        QTest::addColumn<PatientListFilter>("filter");
        QTest::addColumn<QStringList>("cases");
        QTest::newRow("admitted") << patients(false) << QStringList{"SC-2", "SC-5"};
        QTest::newRow("admitted, one day, both ends") << patients(false, DateRange{Mar5, Mar5}) << QStringList{"SC-2"};
        QTest::newRow("admitted, later days") << patients(false, DateRange{Mar10, Mar10}) << QStringList{};
        // A patient still admitted has no discharge to compare, so the discharge range is dropped
        // for this status instead of emptying the list.
        QTest::newRow("admitted, discharge range ignored") << patients(false, {}, DateRange{Feb10, Feb10}) << QStringList{"SC-2", "SC-5"};
        QTest::newRow("discharged") << patients(true) << QStringList{"SC-3", "SC-1"};
        QTest::newRow("discharged, admitted in March") << patients(true, DateRange{Mar1, Mar10}) << QStringList{"SC-1"};
        QTest::newRow("discharged on one day") << patients(true, {}, DateRange{Mar2, Mar2}) << QStringList{"SC-3"};
        QTest::newRow("both ranges") << patients(true, DateRange{Mar1, Mar1}, DateRange{Mar10, Mar10}) << QStringList{"SC-1"};
        // Both ranges must hold for the same case: SC-1 was discharged on 10 March but admitted on
        // 1 March, so it fails the first range.
        QTest::newRow("both ranges, no case") << patients(true, DateRange{Feb10, Feb10}, DateRange{Mar10, Mar10}) << QStringList{};
    }
    void patientList() {
        QFETCH(PatientListFilter, filter);
        QFETCH(QStringList, cases);
        // The grid has the PR number in cell 2 and the export sheet in cell 1. Both are held to
        // the same cases in the same order, so a condition changed in one must be changed in the
        // other.
        QCOMPARE(column(SehatCardReports::patientList(filter), 2), cases);
        QCOMPARE(column(SehatCardReports::patientSheet(filter), 1), cases);
    }

    void patientListPrint() {
        // SC-3, discharged on 2 March, passes the discharge range and is dropped by the admission
        // range, which leaves SC-1 alone.
        const PatientListFilter f = patients(true, DateRange{Mar1, Mar10}, DateRange{Mar2, Mar10});
        const report::Document doc = frame::RunReport(SehatCardReports::patientListReport(f, Mar10));
        QCOMPARE(doc.texts(QStringLiteral("lblStatus")), QStringList{"Status:  Discharged "});
        QCOMPARE(doc.texts(QStringLiteral("lblRange")),
                 QStringList{"Admission Date From :01-Mar-2024 To :10-Mar-2024   Discharge Date From :02-Mar-2024 To :10-Mar-2024"});
        QCOMPARE(doc.texts(QStringLiteral("Text3")), QStringList{"SC-1"});
        QCOMPARE(doc.texts(QStringLiteral("Text9")), QStringList{"Appendectomy"});
        const QStringList sheet = testsupport::textRows(SehatCardReports::patientSheet(f));
        QCOMPARE(sheet.size(), 1);
        // The sheet writes dates as day.month.year in digits, while the printed caption above uses
        // the month's short name.
        QCOMPARE(sheet.at(0).split(u'|').at(7), QStringLiteral("01.03.2024"));
        QCOMPARE(sheet.at(0).split(u'|').at(8), QStringLiteral("10.03.2024"));
        // Presently admitted: the discharge caption is left out even with a range given.
        QCOMPARE(SehatCardReports::rangeCaption(patients(false, {}, DateRange{Mar2, Mar10})), QStringLiteral("   "));
        QCOMPARE(SehatCardReports::statusCaption(patients(false)), QStringLiteral("Status:  Admitted "));
    }
};

// QTEST_MAIN supplies main and runs the slots. As the class with Q_OBJECT is defined in a source
// file and not in a header, the moc output has to be included after it, or its meta-object would
// be missing at link time.
QTEST_MAIN(TestScReports)
#include "tst_screports.moc"
