/*
 * Reads and writes the laboratory's test catalogue: tests in TMain, their sheet headings in
 * THeading and lines in TDes, and the report headings in TestRepHeading that group them. A screen
 * keeps a read of what it showed and hands it back with its save; a hold step compares it with the
 * database and may refuse before the write step runs. Saves of tests, sheet rows and report
 * headings return a fresh read for the screen's next save. Lists and price lists are built as
 * statements for the caller to run, with typed text passed as parameters. Codes are trimmed on the
 * way in, so a stray blank does not make another test.
 */
#include "laboratory/cataloguestore.h"

#include <QSet>

#include "frame/data/masterlanding.h"
#include "frame/data/masteruses.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/namedtitle.h"
#include "laboratory/heldsave.h"
#include "laboratory/masters.h"
#include "platform/db/like.h"
#include "platform/db/numbering.h"
#include "platform/db/statement.h"
#include "platform/db/transaction.h"
#include "reports/laboratory/rptTestPrice.h"

namespace laboratory {

namespace {

// The upper end of the numbers freeGroupNumber() hands out; a heading stored above it is ignored
// there.
constexpr int MaxGroupNumber = 100;

// Blank texts are kept, not dropped, so that the values stay as many as the placeholders
// namedGroups() makes from the same list.
QVariantList trimmedValues(const QStringList &texts) {
    QVariantList values;
    for (const QString &t : texts) values << t.trimmed();
    return values;
}

// "HeadName in (?, ...)" for the chosen names; nothing chosen matches nothing.
QString namedGroups(const QString &column, const QStringList &names) {
    // An empty "in ()" is not valid SQL in general, hence the condition that is false for every
    // row. The column name goes in as text and must come from the code, while the names themselves
    // travel as parameters.
    return names.isEmpty() ? QStringLiteral("1 = 0") : QStringLiteral("%1 in (%2)").arg(column, db::placeholders(names.size()));
}

// Reads columns by name, so the join in multiTest() and the view in singleLineTest() can share it
// although their column lists differ.
LoadedTest headerOf(db::Result &r) {
    LoadedTest t;
    t.sno = r.value("SNO").toLongLong();
    t.header.code = r.value("CODE").toString();
    t.header.name = r.value("NAME").toString();
    t.header.layout = r.value("POP").toString();
    t.header.price = db::Money::fromVariant(r.value("Price"));
    t.header.account = r.value("AccTID").toLongLong();
    t.header.group = r.value("HID").toLongLong();
    // Without a heading name the HID points at no existing heading. The header keeps the stored
    // number, but the loaded group and its name stay at their defaults.
    if (!r.value("HeadName").isNull()) {
        t.group = r.value("HID").toLongLong();
        t.groupName = r.value("HeadName").toString();
    }
    return t;
}

// How refusals name what a catalogue save names.
QString testName(const QString &code) { return QStringLiteral("Test ") + code.trimmed(); }

// Number 5 of kind "Report heading" with the name "Blood" gives "Report heading 5 Blood"; with a
// blank name it ends at the number, without a trailing blank.
QString captioned(const QString &kind, qint64 number, const QString &name) {
    const QString shown = QStringLiteral("%1 %2").arg(kind).arg(number);
    return name.trimmed().isEmpty() ? shown : shown + u' ' + name.trimmed();
}

// A test as its screen showed it: one made anew under the code since is not the one shown.
frame::NamedRecord namedTest(const QString &code, const frame::Shown &shown, const QString &field) {
    return frame::namedAsShown(testTable(), {code.trimmed()}, shown, testName(code), field);
}

// A report heading as its list showed it: one made anew under the number since is not the one chosen.
frame::NamedRecord namedGroup(qint64 hid, const frame::Shown &shown, const QString &field) {
    return frame::namedAsShown(testGroupTable(), {hid}, shown, captioned(QStringLiteral("Report heading"), hid, shown.name()), field);
}

// The delete of a test as its list showed it.
frame::MasterDelete testDelete(const QString &code, const frame::Shown &shown) {
    // inUse(), testGone() and deleteTest() all build their question here, so the check made
    // beforehand and the delete itself go by the same key and the same refusal.
    return {.master = testTable(), .key = {code.trimmed()}, .shown = shown, .shownRecordName = (testName(code) + u' ' + shown.name()).trimmed(),
            .inUse = frame::Refusal{{}, TestInUseText, QStringLiteral("Delete")}};
}

// The group and the account title a test's header names; none chosen names nothing.
QList<frame::NamedRecord> namedByHeader(const TestHeader &t, const TestBoxes &boxes) {
    // Zero stands for none chosen in both fields. Such a field is skipped, because looking it up
    // would refuse a test that simply has no group or account.
    QList<frame::NamedRecord> named;
    if (t.group != 0) named << namedGroup(t.group, frame::Shown::as(t.groupName), boxes.group);
    if (t.account != 0)
        named << frame::namedTitle(t.account, frame::Shown::as(t.accountName), captioned(QStringLiteral("Account title"), t.account, t.accountName),
                                   boxes.account);
    return named;
}

// Inside the save's transaction, before it writes: the test as the screen read it (a code read
// as free: still not taken), or the test under a code typed, which the save then edits as its
// tab says (frame::landMasterSave, no next number: codes are typed); then the group and title it
// names, as the lists showed them.
std::optional<frame::Refusal> holdHeader(const TestHeader &t, const TestBoxes &boxes, const QString &title, db::Connection &c) {
    // The test itself is settled first; its refusal returns at once, before the group and the
    // account title are looked at.
    if (std::optional<frame::Refusal> refused = frame::landMasterSave(testTable(), {{t.code.trimmed()}, t.read}, {}, title, c, boxes.code).refusal)
        return refused;
    return frame::holdNamed(namedByHeader(t, boxes), title, c);
}

const QString SheetHasSeveralRowsText =
    QStringLiteral("This code has a result sheet of several headings or lines. Edit it on the Single Page Test tab.");

// The refusals' titles.
const QString TestTitle = QStringLiteral("Test");
const QString SingleLineTitle = QStringLiteral("Single Line Test");
const QString HeadingsTitle = QStringLiteral("Headings");
const QString LinesTitle = QStringLiteral("Description");
const QString PrintOrderTitle = QStringLiteral("Test Print Order");
const QString GroupTitle = QStringLiteral("Head Name");

// A sheet's row write: the test (and heading) it belongs to first, so that nothing is written
// under one another desk deleted, then the grid as the screen read it. The test is the record
// the tab shows: its being gone is the record shown gone, which the screen clears.
std::optional<frame::Refusal> holdSheet(const QList<frame::NamedRecord> &owners, const frame::RecordRead &grid, const QString &title,
                                        const QString &field, db::Connection &c) {
    // The refusal is re-marked as Gone whichever owner caused it, so a vanished heading is handled
    // like a vanished test.
    if (std::optional<frame::Refusal> refused = frame::holdNamed(owners, title, c)) {
        refused->meanwhile = frame::Meanwhile::Gone;
        return refused;
    }
    // Reached only when the owners still stand; it refuses when the rows no longer match what the
    // screen read.
    return grid.holdAsRead(title, c, field);
}

// Gives each of two rows the other's value of the column (two print positions), in the
// caller's transaction. `where` picks one row; keyA and keyB are its values for the two.
void swapValues(db::Connection &c, const QString &table, const QString &column, const QString &where, const QVariantList &keyA,
                const QVariantList &keyB) {
    // Both values are read before either is written; otherwise the second row would get back its
    // own value. Positions 2 and 5 become 5 and 2, while two equal positions stay as they are.
    // Table, column and condition are put in as text, so callers pass literals.
    const QString read = QStringLiteral("select %1 from %2 where %3").arg(column, table, where);
    const QVariant a = c.scalar(read, keyA);
    const QVariant b = c.scalar(read, keyB);
    const QString write = QStringLiteral("update %1 set %2 = ? where %3").arg(table, column, where);
    // The new value goes before the key values because its placeholder comes first in the
    // statement.
    c.execute(write, QVariantList{b} + keyA);
    c.execute(write, QVariantList{a} + keyB);
}

}  // namespace

// The fields are the five columns writeHeader() updates, so a column added there belongs here too.
// SNO, which swapTests() moves, is not among them.
frame::RecordShape CatalogueStore::test(const QString &code) {
    return {.table = QStringLiteral("TMain"),
            .where = QStringLiteral("CODE = ?"),
            .params = {code.trimmed()},
            .fields = {{QStringLiteral("NAME"), testfield::Name},
                       {QStringLiteral("HID"), testfield::Group},
                       {QStringLiteral("POP"), testfield::Layout},
                       {QStringLiteral("Price"), testfield::Price},
                       {QStringLiteral("AccTID"), testfield::Account}},
            .order = {},
            .name = testName(code)};
}

// Selects by code alone, so it takes in every line of the test under whatever heading. DES is left
// out; saveSingleLine() overwrites it with the test's name.
frame::RecordShape CatalogueStore::singleLine(const QString &code) {
    return {.table = QStringLiteral("TDes"),
            .where = QStringLiteral("CODE = ?"),
            .params = {code.trimmed()},
            .fields = {{QStringLiteral("UNIT"), testfield::Unit}, {QStringLiteral("RESULT"), testfield::Result}, {QStringLiteral("Range"), testfield::Range}},
            .order = QStringLiteral("HSNO, DSNO"),
            .name = testName(code)};
}

// Ordered by the row's own number and not by print position, so a swap changes HPNO values but not
// the order of the rows read.
frame::RecordShape CatalogueStore::headingRows(const QString &code) {
    return {.table = QStringLiteral("THeading"),
            .where = QStringLiteral("Code = ?"),
            .params = {code.trimmed()},
            .fields = {{QStringLiteral("Heading"), QStringLiteral("Heading")}, {QStringLiteral("HPNO"), QStringLiteral("HPNO")}},
            .order = QStringLiteral("HSNO"),
            .name = QStringLiteral("The heading list of test ") + code.trimmed()};
}

// Limited to one heading: lines under another heading of the same test are no part of this read.
frame::RecordShape CatalogueStore::lineRows(const QString &code, qint64 hsno) {
    return {.table = QStringLiteral("TDes"),
            .where = QStringLiteral("CODE = ? and HSNO = ?"),
            .params = {code.trimmed(), hsno},
            .fields = {{QStringLiteral("DES"), QStringLiteral("DES")},
                       {QStringLiteral("UNIT"), QStringLiteral("UNIT")},
                       {QStringLiteral("RESULT"), QStringLiteral("RESULT")},
                       {QStringLiteral("Range"), QStringLiteral("Range")},
                       {QStringLiteral("DPNO"), QStringLiteral("DPNO")}},
            .order = QStringLiteral("DSNO"),
            .name = QStringLiteral("The line list of heading %1 of test %2").arg(hsno).arg(code.trimmed())};
}

frame::RecordShape CatalogueStore::group(qint64 hid) {
    return {.table = QStringLiteral("TestRepHeading"),
            .where = QStringLiteral("HID = ?"),
            .params = {hid},
            .fields = {{QStringLiteral("HeadName"), QStringLiteral("H. Name")}},
            .order = {},
            .name = QStringLiteral("Report heading %1").arg(hid)};
}

// A preview for the screen that reserves nothing; writeHeader() draws the number that is really
// stored. An empty table gives 1.
qint64 CatalogueStore::nextTestNumber() { return m_db.scalar(QStringLiteral("select coalesce(max(SNO), 0) + 1 from TMain")).toLongLong(); }

bool CatalogueStore::exists(const QString &code) {
    return m_db.query(QStringLiteral("select 1 from TMain where CODE = ?"), {code.trimmed()}).next();
}

// Compares with the case folding of the connected database, so two spellings count as one code
// here when they do there.
bool CatalogueStore::sameCode(const QString &a, const QString &b) { return frame::sameKey({a.trimmed()}, {b.trimmed()}, db::caseFolding(m_db)); }

QString CatalogueStore::layoutOf(const QString &code) {
    return m_db.scalar(QStringLiteral("select POP from TMain where CODE = ?"), {code.trimmed()}).toString();
}

std::optional<LoadedTest> CatalogueStore::multiTest(const QString &code) {
    // An outer join: a test whose group was deleted still loads its own name and price.
    db::Result r = m_db.query(QStringLiteral("select t.SNO, t.CODE, t.NAME, t.Price, t.POP, t.AccTID, t.HID, r.HeadName "
                                             "from TMain t left join TestRepHeading r on r.HID = t.HID where t.CODE = ?"),
                              {code.trimmed()});
    if (!r.next()) return std::nullopt;
    return headerOf(r);
}

std::optional<LoadedTest> CatalogueStore::singleLineTest(const QString &code) {
    // Only the first row in print order is used; a sheet with more rows is turned away later, when
    // saveSingleLine() checks it.
    db::Result r = m_db.query(QStringLiteral("select SNO, CODE, NAME, Price, POP, AccTID, HID, HeadName, Unit, RESULT, Range "
                                             "from QTestMain where CODE = ? order by HPNO, DPNO"),
                              {code.trimmed()});
    // A test whose line is missing still loads its own header, so that the tab never keeps
    // the previous test's values for the next save to write onto this code.
    if (!r.next()) return multiTest(code);
    // Reached when the view gave a row. In the fallback above, unit, result and range stay at
    // their defaults.
    LoadedTest t = headerOf(r);
    t.unit = r.value("Unit").toString();
    t.result = r.value("RESULT").toString();
    t.range = r.value("Range").toString();
    return t;
}

// HSNO breaks ties, so headings sharing a print position keep a steady order from one load to the
// next.
db::Statement CatalogueStore::headings(const QString &code) {
    return {QStringLiteral("select Code, HSNO, Heading, HPNO from THeading where Code = ? order by HPNO, HSNO"), {code.trimmed()}};
}

db::Statement CatalogueStore::lines(const QString &code, qint64 hsno) {
    return {QStringLiteral("select CODE, HSNO, DSNO, DES, UNIT, RESULT, Range, DPNO from TDes "
                           "where CODE = ? and HSNO = ? order by DPNO, DSNO"),
            {code.trimmed(), hsno}};
}

// Updates the heading when its number exists and adds it otherwise. The test must still be the one
// shown and the heading list must be as read, or the hold refuses and nothing is written.
frame::SaveOutcome<WrittenRow<HeadingRow>> CatalogueStore::writeHeading(HeadingRow row, int gridRows, const frame::RecordRead &grid,
                                                                         const frame::Shown &test) {
    row.code = row.code.trimmed();
    // Zero means no print position was given. The row then takes the count the caller passed: with
    // gridRows 4 it is stored at position 4.
    if (row.hpno == 0) row.hpno = gridRows;
    const Hold hold = [&] { return holdSheet({namedTest(row.code, test, {})}, grid, HeadingsTitle, QStringLiteral("grdHeadings"), m_db); };
    return heldNumberedSave<WrittenRow<HeadingRow>>(m_db, hold, [&] {
        // Works on a copy, so that a number drawn in one run is not carried over should the body
        // run again.
        HeadingRow written = row;
        // There are two ways into the insert: a row without a number, or a numbered row the update
        // did not find. The second keeps the number it came with, and only the first draws a new
        // one.
        if (written.hsno == 0 ||
            m_db.execute(QStringLiteral("update THeading set Heading = ?, HPNO = ? where Code = ? and HSNO = ?"),
                         {written.heading.trimmed(), written.hpno, written.code, written.hsno}) == 0) {
            if (written.hsno == 0)
                written.hsno = db::nextNumber(m_db, QStringLiteral("THeading"), QStringLiteral("HSNO"), QStringLiteral("Code = ?"), {written.code});
            m_db.execute(QStringLiteral("insert into THeading (Code, HSNO, Heading, HPNO) values (?, ?, ?, ?)"),
                         {written.code, written.hsno, written.heading.trimmed(), written.hpno});
        }
        // Read after the write, so the screen's next save is compared with its own result and not
        // refused because of it.
        return WrittenRow<HeadingRow>{written, frame::RecordRead::of(headingRows(written.code), m_db)};
    });
}

// Follows writeHeading() one level down: a line is keyed by code, heading and its own number, and
// DSNO is drawn separately within each heading.
frame::SaveOutcome<WrittenRow<LineRow>> CatalogueStore::writeLine(LineRow row, int gridRows, const frame::RecordRead &grid, const frame::Shown &test) {
    row.code = row.code.trimmed();
    if (row.dpno == 0) row.dpno = gridRows;
    // Shared by the update and the insert, whose first five placeholders must keep this order; the
    // three key values are appended after them.
    const auto values = [](const LineRow &l) {
        return QVariantList{l.des.trimmed(), l.unit.trimmed(), l.result.trimmed(), l.range.trimmed(), l.dpno};
    };
    // The heading is held as well as the test, since a line stored under a deleted heading would
    // belong to nothing.
    const frame::NamedRecord heading =
        frame::namedRecord(frame::RecordKey{QStringLiteral("THeading"), {QStringLiteral("Code"), QStringLiteral("HSNO")}, {row.code, row.hsno}},
                           QStringLiteral("Heading %1 of test %2").arg(row.hsno).arg(row.code));
    const Hold hold = [&] { return holdSheet({namedTest(row.code, test, {}), heading}, grid, LinesTitle, QStringLiteral("grdLines"), m_db); };
    return heldNumberedSave<WrittenRow<LineRow>>(m_db, hold, [&] {
        LineRow written = row;
        if (written.dsno == 0 ||
            m_db.execute(QStringLiteral("update TDes set DES = ?, UNIT = ?, RESULT = ?, Range = ?, DPNO = ? "
                                        "where CODE = ? and HSNO = ? and DSNO = ?"),
                         values(written) + QVariantList{written.code, written.hsno, written.dsno}) == 0) {
            if (written.dsno == 0)
                written.dsno = db::nextNumber(m_db, QStringLiteral("TDes"), QStringLiteral("DSNO"), QStringLiteral("CODE = ? and HSNO = ?"),
                                              {written.code, written.hsno});
            m_db.execute(QStringLiteral("insert into TDes (DES, UNIT, RESULT, Range, DPNO, CODE, HSNO, DSNO) values (?, ?, ?, ?, ?, ?, ?, ?)"),
                         values(written) + QVariantList{written.code, written.hsno, written.dsno});
        }
        return WrittenRow<LineRow>{written, frame::RecordRead::of(lineRows(written.code, written.hsno), m_db)};
    });
}

namespace {

// Adds the test under the next SNO when its code is new, then writes its header; runs inside
// the caller's transaction.
void writeHeader(db::Connection &c, const TestHeader &t) {
    // A new test is first inserted with number and code alone, then filled by the same update an
    // existing test gets, so both paths write the same columns. An existing test keeps its SNO and
    // with it its place in the print order.
    const QString code = t.code.trimmed();
    if (!c.query(QStringLiteral("select 1 from TMain where CODE = ?"), {code}).next()) {
        const qint64 sno = db::nextNumber(c, QStringLiteral("TMain"), QStringLiteral("SNO"));
        c.execute(QStringLiteral("insert into TMain (SNO, CODE) values (?, ?)"), {sno, code});
    }
    // Only the first character of the layout is stored. A group or account that was not chosen is
    // stored as 0, not as null.
    c.execute(QStringLiteral("update TMain set NAME = ?, HID = ?, POP = ?, Price = ?, AccTID = ? where CODE = ?"),
              {t.name.trimmed(), t.group, t.layout.left(1), t.price.toVariant(), t.account, code});
}

}  // namespace

frame::SaveOutcome<SavedTest> CatalogueStore::saveTest(const TestHeader &t) {
    // The hold runs before the header is written. No sheet line is touched here, so the line read
    // handed back is empty.
    return heldNumberedSave<SavedTest>(m_db, [&] { return holdHeader(t, MultiTestBoxes, TestTitle, m_db); }, [&] {
        writeHeader(m_db, t);
        return savedTest(t.code, {});
    });
}

// True from the second heading or the second line on: one heading with two lines counts, while one
// of each, or none at all, does not.
bool CatalogueStore::hasSeveralRows(const QString &code) {
    return m_db.scalar(QStringLiteral("select case when (select count(*) from THeading where Code = ?) > 1 "
                                      "or (select count(*) from TDes where CODE = ?) > 1 then 1 else 0 end"),
                       {code.trimmed(), code.trimmed()})
               .toInt() != 0;
}

frame::SaveOutcome<SavedTest> CatalogueStore::saveSingleLine(const SingleLineTest &t) {
    const QString code = t.code.trimmed();
    const QString name = t.name.trimmed();
    // A blank range is stored as "." so that a result card always has something to print there.
    const QString range = t.range.trimmed().isEmpty() ? QStringLiteral(".") : t.range.trimmed();
    // The checks run in order and the first refusal stands: the header and what it names, then the
    // line as read, then the size of the sheet. The last one matters because the updates below
    // select by code alone and would overwrite every row of a larger sheet.
    const Hold hold = [&] {
        std::optional<frame::Refusal> refused = holdHeader(t, SingleLineBoxes, SingleLineTitle, m_db);
        if (!refused) refused = t.lineRead.holdAsRead(SingleLineTitle, m_db, SingleLineBoxes.code);
        // Checked inside the save: the sheet cannot grow between the check and the writes.
        if (!refused && hasSeveralRows(code)) refused = frame::Refusal{SingleLineBoxes.code, SheetHasSeveralRowsText, SingleLineTitle};
        return refused;
    };
    return heldNumberedSave<SavedTest>(m_db, hold, [&] {
        writeHeader(m_db, t);
        // The heading of a single-line test repeats the test's name, so a renamed test renames its
        // heading too. A test without a heading gets one numbered 1.
        if (m_db.execute(QStringLiteral("update THeading set Heading = ? where Code = ?"), {name, code}) == 0)
            m_db.execute(QStringLiteral("insert into THeading (Code, HSNO, Heading, HPNO) values (?, 1, ?, 1)"), {code, name});
        // Read back instead of assuming 1, because a heading that was already there may carry
        // another number, and a new line must be stored under it.
        const qint64 hsno = m_db.scalar(QStringLiteral("select HSNO from THeading where Code = ?"), {code}).toLongLong();
        // The line's description also follows the test's name. DPNO is left alone on an existing
        // line and set to 1 on a new one.
        if (m_db.execute(QStringLiteral("update TDes set DES = ?, UNIT = ?, RESULT = ?, Range = ? where CODE = ?"),
                         {name, t.unit.trimmed(), t.result.trimmed(), range, code}) == 0)
            m_db.execute(QStringLiteral("insert into TDes (CODE, HSNO, DSNO, DES, UNIT, RESULT, DPNO, Range) values (?, ?, 1, ?, ?, ?, 1, ?)"),
                         {code, hsno, name, t.unit.trimmed(), t.result.trimmed(), range});
        return savedTest(code, frame::RecordRead::of(singleLine(code), m_db));
    });
}

// The number is read back from the table because writeHeader() may just have drawn it. Call this
// after the writes, or the returned read would describe the test as it was before.
SavedTest CatalogueStore::savedTest(const QString &code, frame::RecordRead line) {
    return {m_db.scalar(QStringLiteral("select SNO from TMain where CODE = ?"), {code.trimmed()}).toLongLong(), frame::RecordRead::of(test(code), m_db),
            std::move(line)};
}

// Exchanges print positions only; the HSNO of each heading stays, so the lines stored under it
// remain attached.
std::optional<frame::Refusal> CatalogueStore::swapHeadings(const QString &code, qint64 hsnoA, qint64 hsnoB, const frame::RecordRead &grid) {
    return heldWrite(m_db, [&] { return grid.holdAsRead(HeadingsTitle, m_db, QStringLiteral("grdHeadings")); }, [&] {
        swapValues(m_db, QStringLiteral("THeading"), QStringLiteral("HPNO"), QStringLiteral("Code = ? and HSNO = ?"), {code.trimmed(), hsnoA},
                   {code.trimmed(), hsnoB});
    });
}

// Both lines must belong to the one heading given, as the key of each is built from the same hsno.
std::optional<frame::Refusal> CatalogueStore::swapLines(const QString &code, qint64 hsno, qint64 dsnoA, qint64 dsnoB, const frame::RecordRead &grid) {
    return heldWrite(m_db, [&] { return grid.holdAsRead(LinesTitle, m_db, QStringLiteral("grdLines")); }, [&] {
        swapValues(m_db, QStringLiteral("TDes"), QStringLiteral("DPNO"), QStringLiteral("CODE = ? and HSNO = ? and DSNO = ?"),
                   {code.trimmed(), hsno, dsnoA}, {code.trimmed(), hsno, dsnoB});
    });
}

std::optional<frame::Refusal> CatalogueStore::swapTests(const QString &codeA, const QString &codeB, const frame::RecordRead &grid) {
    const Hold hold = [&] {
        // Read under the numbering lock that new tests take, so that a test saved meanwhile on
        // another desk cannot take a number this swap is moving.
        db::nextNumber(m_db, QStringLiteral("TMain"), QStringLiteral("SNO"));
        // Compared after the numbering lock is taken, so the order that is checked is the order
        // that gets changed.
        return grid.holdAsRead(PrintOrderTitle, m_db, QStringLiteral("grdOrder"));
    };
    return heldWrite(m_db, hold, [&] {
        // A test's print position is its SNO itself, so the rows are picked by CODE, which the
        // swap does not alter.
        swapValues(m_db, QStringLiteral("TMain"), QStringLiteral("SNO"), QStringLiteral("CODE = ?"), {codeA.trimmed()}, {codeB.trimmed()});
    });
}

db::Statement CatalogueStore::testList(TestSearch by, const QString &text, const QString &layout) const {
    // The condition that is true for every row lets each filter below be appended with "and",
    // whichever of them are present.
    QString sql = QStringLiteral("select SNO, CODE as Code, NAME as Name, POP, Price from TMain where 1 = 1");
    QVariantList params;
    // With no search field chosen the text is ignored altogether. Each condition is added together
    // with its parameter, which keeps placeholders and values in step.
    if (by != TestSearch::None) {
        sql += QStringLiteral(" and ") + db::likeContainsCondition(m_db.backend(), by == TestSearch::Code ? QStringLiteral("CODE") : QStringLiteral("NAME"));
        params << db::likeContains(text.trimmed());
    }
    // Compares the whole trimmed text, unlike printOrderFilter(), which takes the first letter: a
    // longer text finds nothing here, since one character is stored.
    if (!layout.trimmed().isEmpty()) {
        sql += QStringLiteral(" and POP = ?");
        params << layout.trimmed();
    }
    return {sql + QStringLiteral(" order by NAME, CODE"), params};
}

// Sorted by the texts of heading and description, not by their print positions.
db::Statement CatalogueStore::sheet(const QString &code) {
    return {QStringLiteral("select Code, HSNO, Heading, HPNO, DSNO, Des, Unit, RESULT, Range, DPNO from QTestGroup "
                           "where Code = ? order by Code, Heading, Des"),
            {code.trimmed()}};
}

// Runs the check of the delete without deleting. No shown name is needed, as the code alone says
// which test is meant.
bool CatalogueStore::inUse(const QString &code) { return frame::usesRefusal(testDelete(code, frame::Shown::typedAlone()), m_db).has_value(); }

std::optional<frame::Refusal> CatalogueStore::testGone(const QString &code, const frame::Shown &shown) {
    return frame::goneBeforeDelete(testDelete(code.trimmed(), shown), m_db);
}

frame::MasterRemoval CatalogueStore::deleteTest(const QString &code, const frame::Shown &shown) {
    // Trimmed once, so the test's own row and the rows of its sheet are removed under the same
    // code. The table names below are spliced in as text because a placeholder cannot stand for a
    // table; they come from the fixed list there.
    const QString c = code.trimmed();
    // The row is held before the count: an order saving this test holds it until its result
    // lines are written, and the count must see them.
    return frame::removeMaster(testDelete(c, shown), m_db, [&] {
        // The sheet and the formula go with the test: a test created later under the code starts empty.
        for (const char *table : {"TDes", "THeading", "TestChemicals"})
            m_db.execute(QStringLiteral("delete from %1 where CODE = ?").arg(QLatin1String(table)), {c});
    });
}

db::Statement CatalogueStore::groups() { return {QStringLiteral("select HID, HeadName from TestRepHeading order by HID"), {}}; }

db::Statement CatalogueStore::groupNames() { return {QStringLiteral("select HeadName from TestRepHeading order by HeadName"), {}}; }

// Gives the lowest gap: with 1, 2 and 4 in use it returns 3, so the number of a deleted heading is
// handed out again. With all of 1 to 100 in use it returns nullopt.
std::optional<int> CatalogueStore::freeGroupNumber() {
    QSet<int> used;
    db::Result r = m_db.query(QStringLiteral("select HID from TestRepHeading where HID between 1 and ?"), {MaxGroupNumber});
    while (r.next()) used.insert(r.value(0).toInt());
    for (int n = 1; n <= MaxGroupNumber; ++n)
        if (!used.contains(n)) return n;
    return std::nullopt;
}

// Adds a report heading or renames one, as the landing decides from the target. The result is
// carried out through `outcome`, because the retried body returns nothing itself.
frame::SaveOutcome<SavedGroup> CatalogueStore::saveGroup(const frame::MasterTarget &target, const QString &name) {
    frame::SaveOutcome<SavedGroup> outcome;
    // The body may run again when its number clashes with another desk's, so it sets `outcome`
    // afresh on each path and looks for the free number inside.
    db::saveWithNumberRetry(m_db, [&] {
        const frame::MasterLanding at = frame::landMasterSave(
            testGroupTable(), target,
            [&] {
                // The free number is looked up only if the landing asks for one. An empty key
                // tells it that none is left.
                const std::optional<int> free = freeGroupNumber();
                return free ? QVariantList{*free} : QVariantList{};
            },
            GroupTitle, m_db, QStringLiteral("txtHName"));
        if (at.refusal) {
            outcome = *at.refusal;
            return;
        }
        // The number comes from the landing and not from the target, since a new heading gets its
        // number only there.
        const qint64 hid = at.key.value(0).toLongLong();
        // The landing tells whether the row exists, which saves the update-then-insert used for
        // sheet rows.
        if (at.writesOver())
            m_db.execute(QStringLiteral("update TestRepHeading set HeadName = ? where HID = ?"), {name.trimmed(), hid});
        else
            m_db.execute(QStringLiteral("insert into TestRepHeading (HID, HeadName) values (?, ?)"), {hid, name.trimmed()});
        outcome = SavedGroup{hid, frame::RecordRead::of(group(hid), m_db)};
    });
    return outcome;
}

bool CatalogueStore::groupExists(qint64 hid) {
    return m_db.query(QStringLiteral("select 1 from TestRepHeading where HID = ?"), {hid}).next();
}

// Keeps a missing heading apart from an unnamed one: no row gives nullopt, while a null name gives
// an empty string.
std::optional<QString> CatalogueStore::groupName(qint64 hid) {
    db::Result r = m_db.query(QStringLiteral("select HeadName from TestRepHeading where HID = ?"), {hid});
    if (!r.next()) return std::nullopt;
    return r.value(0).toString();
}

// Unlike deleteTest() it passes no step for dependent rows: tests are not deleted along with their
// heading, and a heading in use is refused.
frame::MasterRemoval CatalogueStore::deleteGroup(qint64 hid, const frame::Shown &shown) {
    return frame::removeMaster({.master = testGroupTable(), .key = {hid}, .shown = shown,
                                .shownRecordName = captioned(QStringLiteral("Report heading"), hid, shown.name()),
                                .inUse = frame::Refusal{{}, GroupInUseText, QStringLiteral("Delete")}},
                               m_db);
}

// The filter matches the beginning of the name, not any part of it as testList() does; a blank
// filter lists the whole group.
db::Statement CatalogueStore::groupTests(qint64 hid, const QString &filter) const {
    QString sql = QStringLiteral("select SNO, CODE as Code, NAME as Name, HID, POP from TMain where HID = ?");
    QVariantList params{hid};
    if (!filter.trimmed().isEmpty()) {
        sql += QStringLiteral(" and ") + db::likePrefixCondition(m_db.backend(), QStringLiteral("NAME"));
        params << db::likePrefix(filter.trimmed());
    }
    return {sql + QStringLiteral(" order by NAME, CODE"), params};
}

// The null test is needed because `HID <> ?` is not true for a null HID, so ungrouped tests would
// drop out. The brackets keep the "or" from escaping the name filter appended with "and".
db::Statement CatalogueStore::otherTests(qint64 hid, const QString &filter) const {
    // A test without a group belongs to no group, so it is among the others.
    QString sql = QStringLiteral("select SNO, CODE as Code, NAME as Name, Price, HID from TMain where (HID <> ? or HID is null)");
    QVariantList params{hid};
    if (!filter.trimmed().isEmpty()) {
        sql += QStringLiteral(" and ") + db::likePrefixCondition(m_db.backend(), QStringLiteral("NAME"));
        params << db::likePrefix(filter.trimmed());
    }
    return {sql + QStringLiteral(" order by NAME, CODE"), params};
}

// Holds both the test and the heading first, so a test is not moved to a heading deleted or remade
// since the lists were shown. Each carries its own field name, so a refusal can point at the right
// control.
std::optional<frame::Refusal> CatalogueStore::moveToGroup(const QString &code, const frame::Shown &test, qint64 hid, const frame::Shown &group) {
    return heldWrite(
        m_db, [&] { return frame::holdNamed({namedTest(code, test, QStringLiteral("grdOtherTests")), namedGroup(hid, group, QStringLiteral("cmbHead3"))},
                                            QStringLiteral("Add Test to Heading"), m_db); },
        [&] { m_db.execute(QStringLiteral("update TMain set HID = ? where CODE = ?"), {hid, code.trimmed()}); });
}

// Gives a bare condition with its parameters, not a statement that can run. printOrder() and
// printOrderRows() both build on it, so the rows compared before a swap are chosen exactly like
// the rows listed.
db::Statement CatalogueStore::printOrderFilter(const QString &name, const QString &layout) const {
    QString where = db::likeContainsCondition(m_db.backend(), QStringLiteral("NAME"));
    QVariantList params{db::likeContains(name.trimmed())};
    // The box takes any text; a layout letter narrows the list to that layout.
    if (!layout.trimmed().isEmpty()) {
        where += QStringLiteral(" and POP = ?");
        // Cut to one letter because writeHeader() stores one; the full text would match no test.
        params << layout.trimmed().left(1);
    }
    return {where, params};
}

frame::RecordShape CatalogueStore::printOrderRows(const QString &name, const QString &layout) const {
    // Takes the same name and layout as the listing. Other filter values would compare a different
    // set of rows and could refuse a swap although nothing had changed.
    const db::Statement listed = printOrderFilter(name, layout);
    // The rows the grid lists, each by its code: a swap moves their SNO.
    return {.table = QStringLiteral("TMain"),
            .where = listed.sql,
            .params = listed.params,
            .fields = {{QStringLiteral("SNO"), QStringLiteral("SNO")}},
            .order = QStringLiteral("CODE"),
            .name = QStringLiteral("The test print order")};
}

// Sorted by SNO, the value swapTests() exchanges, so a swap shows as two rows changing places.
db::Statement CatalogueStore::printOrder(const QString &name, const QString &layout) const {
    const db::Statement listed = printOrderFilter(name, layout);
    return {QStringLiteral("select SNO, CODE as Code, NAME as Name, POP, Price from TMain where ") + listed.sql + QStringLiteral(" order by SNO, NAME"),
            listed.params};
}

db::Statement CatalogueStore::accountTitles() {
    return {QStringLiteral("select AccTID, Account_Title from QAcc_Sections where SecID = ? order by AccTID"), {frame::ChargeTitlesSection}};
}

// Looks the title up by number without the section condition of accountTitles(), so a test whose
// account lies outside that list still finds its title.
db::Statement CatalogueStore::accountTitle(qint64 accTid) {
    return {QStringLiteral("select AccTID, account_title from AccTitles where AccTID = ?"), {accTid}};
}

// The inner join leaves out tests that have no existing report heading. With allLayouts set the
// chosen layouts are ignored; without it, an empty choice gives an empty list and not the full
// one.
reports::ReportRequest CatalogueStore::priceList(const QStringList &layouts, bool allLayouts, const QDate &today) {
    QString sql = QStringLiteral("select r.HeadName, t.POP as TType, t.CODE, t.NAME, t.Price "
                                 "from TMain t inner join TestRepHeading r on t.HID = r.HID");
    QVariantList params;
    if (!allLayouts) {
        sql += QStringLiteral(" where ") + namedGroups(QStringLiteral("t.POP"), layouts);
        // Taken from the same list as the condition above, so the number of values matches its
        // placeholders.
        params = trimmedValues(layouts);
    }
    sql += QStringLiteral(" order by r.HeadName, t.NAME");
    return {reports::rptTestPrice(), {sql, params}, {{QStringLiteral("lblDate"), reports::rptTestPriceDate(today)}}};
}

// Builds two statements tied together by HeadName: one row per chosen heading, and the tests to
// print below it. Both get the same names, and a chosen heading without tests still appears in the
// first.
reports::PriceList CatalogueStore::groupedPriceList(const QStringList &groupNames, const QDate &today) {
    const QVariantList names = trimmedValues(groupNames);
    const db::Statement groups{QStringLiteral("select HeadName from TestRepHeading where ") + namedGroups(QStringLiteral("HeadName"), groupNames) +
                                   QStringLiteral(" order by HeadName"),
                               names};
    // The serial restarts at 1 for each heading. The outer order repeats the one inside
    // row_number(), by name and then code, so the serials run upwards within a heading; change one
    // and the other must follow.
    const db::Statement items{QStringLiteral("select row_number() over (partition by r.HeadName order by t.NAME, t.CODE) as SrNo, "
                                             "t.NAME as Name, r.HeadName, t.Price from TMain t inner join TestRepHeading r on t.HID = r.HID "
                                             "where ") +
                                  namedGroups(QStringLiteral("r.HeadName"), groupNames) + QStringLiteral(" order by t.NAME, t.CODE"),
                              names};
    return reports::rptTestPriceGroup(groups, items, {{QStringLiteral("HeadName"), QStringLiteral("HeadName")}}, QStringLiteral("HeadName"),
                                      {QStringLiteral("SrNo"), QStringLiteral("Name"), QStringLiteral("Price")}, today);
}

// The same choice of headings as groupedPriceList(), but as one flat list with the heading
// repeated on every row and no serial; choosing none exports nothing.
db::Statement CatalogueStore::groupedExport(const QStringList &groupNames) {
    return {QStringLiteral("select r.HeadName, t.NAME, t.Price from TMain t inner join TestRepHeading r on t.HID = r.HID where ") +
                namedGroups(QStringLiteral("r.HeadName"), groupNames) + QStringLiteral(" order by r.HeadName, t.NAME"),
            trimmedValues(groupNames)};
}

}  // namespace laboratory
