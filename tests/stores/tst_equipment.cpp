// The equipment store: numbering of sections and items, refused deletes, the four vouchers'
// quantities and limits, the save on a desk's own connection and context, and two desks saving
// at once: one number per voucher, and moves of one item taking turns.
#include <QTest>

#include "platform/db/dialect.h"
#include "stores/equipmentstore.h"
#include "stores/equipmentvoucher.h"
#include "stores/equipmentvouchersave.h"
#include "support/deskrace.h"
#include "support/otherdesk.h"
#include "support/savecontext.h"
#include "support/testdb.h"

using stores::EquipMove;

namespace {

db::Connection &conn() { return db::mainConnection(); }

// Fixed, so that no expected value depends on the day the tests are run. It is also kept apart
// from the context's day in the test of undated vouchers.
const QDate day(2025, 3, 10);

// The number a save of the equipment store gave; -1 when it was refused.
qint64 number(const frame::SaveOutcome<qint64> &saved) { return saved.saved() ? *saved.saved() : -1; }

// Saves as user 7 at DESK-A on the main connection unless another is passed. The races pass the
// second desk's connection here.
frame::SaveOutcome<stores::SavedEquipVoucher> save(const stores::EquipVoucher &v, db::Connection &c = conn()) {
    return stores::saveEquipVoucher(v, testsupport::saveContext(7, QStringLiteral("DESK-A"), QDateTime(day, QTime(9, 0))), c);
}

// A voucher of a single line. The name is "Bed" whatever the item, and saves of chairs and benches
// pass with it, so this name isn't held against the stored one. Section 1 goes along by default
// even on purchases, which need no such section: twoDesksGetTwoNumbers creates none.
frame::SaveOutcome<stores::SavedEquipVoucher> move(EquipMove kind, qint64 fid, qint64 qty, qint64 section = 1,
                                                   db::Connection &c = conn()) {
    return save({.kind = kind, .date = day, .section = section, .lines = {{.fid = fid, .name = "Bed", .qty = qty}}}, c);
}

qint64 storeQty(qint64 fid) { return conn().scalar("select Qty from EQAssets where FID = ?", {fid}).toLongLong(); }

// The aggregate always yields a row and coalesce turns its null into 0, so an item the section
// never had reads as 0.
qint64 sectionQty(qint64 fid, qint64 section) {
    return conn().scalar("select coalesce(max(NQty), 0) from QEqSecSummary where FID = ? and ScID = ?", {fid, section}).toLongLong();
}

}  // namespace

class TestEquipment : public QObject {
    Q_OBJECT

private slots:
    // Each test and each data row gets an empty equipment store. That is why the first item, the
    // first section and the first voucher of a kind can be expected to be number 1.
    void init() { testdb::fresh(); }

    void blankNumbersTakeTheNextAndTypedNumbersEdit() {
        stores::EquipmentStore s;
        QCOMPARE(number(s.saveSection(std::nullopt, "  Ward A ")), 1);
        QCOMPARE(number(s.saveSection(std::nullopt, "Theatre")), 2);
        // A typed number that exists changes that section, so the name is replaced and no row is
        // added.
        QCOMPARE(number(s.saveSection(1, "Ward B")), 1);
        // A typed number that isn't in use yet creates the section under that very number, leaving
        // a gap after 2.
        QCOMPARE(number(s.saveSection(7, "Store room")), 7);
        QCOMPARE(conn().query(s.sectionsGrid()).rows(),
                 (QList<QVariantList>{{1, "Ward B"}, {2, "Theatre"}, {7, "Store room"}}));

        // The remark is left blank at first and filled in by the edit that follows, which keeps
        // number 1.
        QCOMPARE(number(s.saveItem(std::nullopt, "Bed", "")), 1);
        QCOMPARE(number(s.saveItem(1, "Bed, electric", "with rails")), 1);
        QCOMPARE(number(s.saveItem(std::nullopt, "Chair", " ")), 2);
        db::Result r = conn().query(s.itemsGrid());
        QList<QStringList> rows;
        while (r.next()) rows << QStringList{r.value(0).toString(), r.value(1).toString(), r.value(2).toString(), r.value(3).toString()};
        // The chair's remark was a single blank and is stored as two dots, so an empty remark
        // never reaches the grid. The last column is the quantity, 0 until something is bought.
        QCOMPARE(rows, (QList<QStringList>{{"1", "Bed, electric", "with rails", "0"}, {"2", "Chair", "..", "0"}}));
    }

    // Every voucher kind against the store and the section: 10 bought, 4 issued, 1 returned,
    // 2 withdrawn leave 7 in the store and 1 at the section.
    void movementsMoveStoreAndSection() {
        stores::EquipmentStore s;
        const qint64 fid = number(s.saveItem(std::nullopt, "Bed", ""));
        number(s.saveSection(std::nullopt, "Ward"));
        // Only a purchase brings stock in, so it has to come first: an issue is limited by the
        // store, and returns and withdrawals by what the section was issued.
        QVERIFY(move(EquipMove::Purchase, fid, 10).isSaved());
        QCOMPARE(storeQty(fid), 10);
        QVERIFY(move(EquipMove::Issue, fid, 4).isSaved());
        QCOMPARE(storeQty(fid), 6);
        QCOMPARE(sectionQty(fid, 1), 4);
        // A return moves the item back, so the section loses what the store gains: 4 - 1 = 3 and 6
        // + 1 = 7.
        QVERIFY(move(EquipMove::Return, fid, 1).isSaved());
        QCOMPARE(storeQty(fid), 7);
        QCOMPARE(sectionQty(fid, 1), 3);
        // A withdrawal takes the item out of use at the section. The section falls from 3 to 1 and
        // the store stays at 7.
        QVERIFY(move(EquipMove::Withdrawal, fid, 2).isSaved());
        QCOMPARE(storeQty(fid), 7);
        QCOMPARE(sectionQty(fid, 1), 1);

        // The first three columns are skipped. What follows is 7 in the store, 10 bought, 4 issued
        // and 1 returned, and 10 - 4 + 1 = 7.
        QCOMPARE(conn().query(stores::EquipmentStore::itemSummary()).rows().value(0).mid(3),
                 (QVariantList{7, 10, 4, 1}));
        db::Result sec = conn().query(stores::EquipmentStore::sectionSummary(1));
        QVERIFY(sec.next());
        // Held, issued, returned and withdrawn at the section, where 4 - 1 - 2 = 1.
        QCOMPARE((QList<qint64>{sec.value(3).toLongLong(), sec.value(4).toLongLong(), sec.value(5).toLongLong(), sec.value(6).toLongLong()}),
                 (QList<qint64>{1, 4, 1, 2}));
    }

    void limitsRefuseWithTheQuantity_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("qty");
        QTest::addColumn<QString>("text");
        // The setup buys 5 and issues 2 to section 1, which leaves 3 in the store. Asking for 4 is
        // one too many.
        QTest::newRow("issue above store") << int(EquipMove::Issue) << 4 << "Issued Qty exceeded the present Qty. Present Qty is : 3";
        // Measured against the 2 at the section, not the 3 in the store. The wording is shared
        // with issues, so only the quantity in it shows which balance was used.
        QTest::newRow("withdrawal above section") << int(EquipMove::Withdrawal) << 3 << "Issued Qty exceeded the present Qty. Present Qty is : 2";
        QTest::newRow("return above section") << int(EquipMove::Return) << 3 << "Return Qty exceeded the present Qty. Present Qty is : 2";
        // A purchase has no upper limit, but a quantity of 0 is refused for it as well.
        QTest::newRow("nothing") << int(EquipMove::Purchase) << 0 << "Enter quantity please.";
    }
    void limitsRefuseWithTheQuantity() {
        QFETCH(int, kind);
        QFETCH(int, qty);
        QFETCH(QString, text);
        stores::EquipmentStore s;
        const qint64 fid = number(s.saveItem(std::nullopt, "Bed", ""));
        number(s.saveSection(std::nullopt, "Ward"));
        number(s.saveSection(std::nullopt, "Theatre"));
        move(EquipMove::Purchase, fid, 5);
        move(EquipMove::Issue, fid, 2, 1);
        // Taken after the setup, so that the later comparison shows whether the refused voucher
        // touched any balance.
        const QList<QVariantList> before = conn().query("select FID, Qty from EQAssets").rows();

        const auto outcome = move(EquipMove(kind), fid, qty, 1);
        QVERIFY(outcome.isRefused());
        QCOMPARE(outcome.refusal()->text, text);
        QCOMPARE(outcome.refusal()->title, QStringLiteral("Qty?"));
        // Lines are counted from 0 in a refusal, so this is the first and only line.
        QCOMPARE(outcome.refusal()->line, 0);
        QCOMPARE(conn().query("select FID, Qty from EQAssets").rows(), before);
        // The purchase and the issue of the setup make the 2. A row written by the refused voucher
        // in any of the four tables would raise it.
        QCOMPARE(conn().scalar("select (select count(*) from EQPurchase) + (select count(*) from EQIssued) + (select count(*) from EQOut) "
                               "+ (select count(*) from EQReturn)").toInt(), 2);
    }

    // A withdrawal or return offers only what the chosen section holds.
    void sectionMovesOfferOnlyTheSectionsItems() {
        stores::EquipmentStore s;
        const qint64 bed = number(s.saveItem(std::nullopt, "Bed", "")), bench = number(s.saveItem(std::nullopt, "Bench", ""));
        number(s.saveSection(std::nullopt, "Ward"));
        number(s.saveSection(std::nullopt, "Theatre"));
        move(EquipMove::Purchase, bed, 5);
        move(EquipMove::Purchase, bench, 5);
        move(EquipMove::Issue, bed, 2, 1);
        move(EquipMove::Issue, bench, 2, 2);
        const stores::EquipVoucherStore ret(EquipMove::Return);
        // "Be" fits both Bed and Bench, but section 1 was issued beds only, so one item is
        // offered.
        QCOMPARE(conn().query(ret.items("Be", 1)).rows().size(), 1);
        // Typing the number is no way round the rule: the bench is at section 2 and isn't found
        // for section 1.
        QCOMPARE(conn().query(ret.items(QString::number(bench), 1)).rows().size(), 0);
        QCOMPARE(conn().query(ret.items(QString::number(bench), 2)).rows().value(0).value(1).toString(), QStringLiteral("Bench"));
        const stores::EquipVoucherStore issue(EquipMove::Issue);
        // An issue draws on the store, where 3 of each are left, so the section doesn't narrow the
        // list. The lower-case search text finds both names.
        QCOMPARE(conn().query(issue.itemsByName("be", 1)).rows().size(), 2);
    }

    // An item deleted at its tab while a purchase of it was typed (nothing moved it yet, so the
    // tab lets it go): the voucher names it and its line, and writes nothing.
    void aVoucherOfAnItemDeletedMeanwhileIsRefused() {
        stores::EquipmentStore s;
        const qint64 bed = number(s.saveItem(std::nullopt, "Bed", "")), chair = number(s.saveItem(std::nullopt, "Chair", ""));
        // Must succeed for the test to mean anything. It may, because nothing has been bought or
        // moved of the chair yet.
        QVERIFY(s.deleteItem(chair, frame::Shown::typedAlone()).removed);
        const auto outcome = save({.kind = EquipMove::Purchase, .date = day, .section = 0, .lines = {{bed, "Bed", 2}, {chair, "Chair", 1}}});
        QVERIFY(outcome.refusal());
        QCOMPARE(outcome.refusal()->text, QStringLiteral("Equipment 2 Chair does not exist: another desk deleted it. Nothing was saved."));
        QCOMPARE(outcome.refusal()->field, stores::EquipCodeBox);
        // Counted from 0, so 1 is the chair's line. The bed's line was in order, yet it isn't
        // written either: a voucher is saved whole or not at all.
        QCOMPARE(outcome.refusal()->line, 1);
        QCOMPARE(conn().scalar("select count(*) from EQPurchase").toInt(), 0);
        QCOMPARE(storeQty(bed), 0);
    }

    // A section or item deleted at its tab while an issue naming it was typed, and another made
    // at once, which takes its number: the voucher names both and writes nothing. Renamed, it is
    // still the one the voucher showed, and the voucher is saved.
    void aVoucherLandsOnlyOnTheSectionAndItemItShowed_data() {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QString>("refusal");  // empty: saved
        QTest::addColumn<QString>("field");
        QTest::newRow("the section made anew") << "section" << "Section 2 Theatre was deleted at another desk; 2 is now Recovery. Nothing was saved."
                                               << stores::EquipSectionBox;
        QTest::newRow("the item made anew") << "item" << "Equipment 2 Chair was deleted at another desk; 2 is now Stool. Nothing was saved."
                                            << stores::EquipCodeBox;
        QTest::newRow("both renamed") << "rename" << QString() << QString();
    }
    void aVoucherLandsOnlyOnTheSectionAndItemItShowed() {
        QFETCH(QString, meanwhile);
        QFETCH(QString, refusal);
        QFETCH(QString, field);
        stores::EquipmentStore s;
        const qint64 bed = number(s.saveItem(std::nullopt, "Bed", "")), chair = number(s.saveItem(std::nullopt, "Chair", ""));
        const qint64 theatre = number(s.saveSection(std::nullopt, "Ward A")) + number(s.saveSection(std::nullopt, "Theatre")) - 1;
        QVERIFY(move(EquipMove::Purchase, bed, 3).saved());
        // The lambda runs on another connection, as a second desk would. A check that fails in it
        // returns from the lambda only. The test is then marked as failed, but the code below
        // still runs.
        testsupport::atOtherDesk([&](db::Connection &desk) {
            stores::EquipmentStore other(desk);
            if (meanwhile == "section") {
                QVERIFY(other.deleteSection(theatre, frame::Shown::typedAlone()).removed);
                // The deleted section had the highest number, so the next one made gets the same
                // number back. This makes the number alone useless for telling the two apart.
                QCOMPARE(number(other.saveSection(std::nullopt, "Recovery")), theatre);
            } else if (meanwhile == "item") {
                QVERIFY(other.deleteItem(chair, frame::Shown::typedAlone()).removed);
                QCOMPARE(number(other.saveItem(std::nullopt, "Stool", "")), chair);
            } else {
                // The edits hand over the record as just read on that desk, which lets the store
                // see that nothing changed between reading and saving.
                QVERIFY(other.saveSection(theatre, "Theatre 2", frame::RecordRead::of(other.sectionRecord(theatre), desk)).saved());
                QVERIFY(other.saveItem(chair, "Chair, folding", "", frame::RecordRead::of(other.itemRecord(chair), desk)).saved());
            }
        });
        // A purchase of the bed and the chair, an issue of the bed to the theatre, each naming
        // its records as the desk listed them.
        QList<frame::SaveOutcome<stores::SavedEquipVoucher>> outcomes;
        // Each refusal case saves only the voucher that names the replaced record, while the
        // rename case saves both. The fourth value of a line is the item name as the desk listed
        // it, and sectionName does the same for the section. The save compares these with what is
        // stored now.
        if (meanwhile != "section")
            outcomes << save({.kind = EquipMove::Purchase, .date = day, .section = 0, .lines = {{bed, "Bed", 1, "Bed"}, {chair, "Chair", 1, "Chair"}}});
        if (meanwhile != "item")
            outcomes << save({.kind = EquipMove::Issue, .date = day, .section = theatre, .lines = {{bed, "Bed", 1, "Bed"}}, .sectionName = "Theatre"});
        if (refusal.isEmpty()) {
            for (const auto &outcome : outcomes) QVERIFY(outcome.saved());
            // The chair came in through the purchase and one bed went out through the issue, both
            // under the numbers from before the renaming.
            QCOMPARE(storeQty(chair), 1);
            QCOMPARE(sectionQty(bed, theatre), 1);
            return;
        }
        QCOMPARE(outcomes.size(), 1);
        const frame::Refusal *refused = outcomes.first().refusal();
        QVERIFY(refused);
        QCOMPARE(refused->text, refusal);
        QCOMPARE(refused->field, field);
        QCOMPARE(refused->line, meanwhile == "item" ? 1 : -1);
        // Still the 3 beds bought before the other desk stepped in. In the item case the bed's
        // line was valid and must not have been added.
        QCOMPARE(storeQty(bed), 3);
        QCOMPARE(storeQty(chair), 0);
        QCOMPARE(sectionQty(bed, theatre), 0);
    }

    void movedRowsCannotBeDeleted() {
        stores::EquipmentStore s;
        const qint64 used = number(s.saveItem(std::nullopt, "Bed", "")), unused = number(s.saveItem(std::nullopt, "Chair", ""));
        const qint64 ward = number(s.saveSection(std::nullopt, "Ward")), empty = number(s.saveSection(std::nullopt, "Empty"));
        move(EquipMove::Purchase, used, 5);
        move(EquipMove::Issue, used, 1, ward);
        QVERIFY(!s.itemDeletable(used));
        QVERIFY(s.itemDeletable(unused));
        // A number that doesn't exist counts as not deletable, so the answer is a plain no instead
        // of an error. Sections behave the same below.
        QVERIFY(!s.itemDeletable(99));
        QVERIFY(!s.sectionDeletable(ward));
        QVERIFY(s.sectionDeletable(empty));
        QVERIFY(!s.sectionDeletable(99));
    }

    void voucherViewAndReport() {
        stores::EquipmentStore s;
        const qint64 bed = number(s.saveItem(std::nullopt, "Bed", "")), chair = number(s.saveItem(std::nullopt, "Chair", ""));
        number(s.saveSection(std::nullopt, "Ward"));
        number(s.saveSection(std::nullopt, "Theatre"));
        move(EquipMove::Purchase, bed, 9);
        move(EquipMove::Purchase, chair, 9);
        // The chair is put before the bed although its number is higher, so that the view can show
        // whether the typed order or the item order is kept.
        const auto first = save({.kind = EquipMove::Issue, .date = day, .section = 2, .lines = {{chair, "Chair", 2}, {bed, "Bed", 3}}});
        // Two purchases were saved before this, yet the first issue is number 1: each kind of
        // voucher is numbered on its own.
        QCOMPARE(first.saved()->number, 1);
        QCOMPARE(move(EquipMove::Issue, bed, 1, 1).saved()->number, 2);
        stores::EquipVoucherStore issues(EquipMove::Issue);
        QCOMPARE(issues.lastVoucherNumber(), 2);
        const auto header = issues.header(1);
        QVERIFY(header);
        QCOMPARE(header->date, day);
        QCOMPARE(header->sectionName, QStringLiteral("Theatre"));
        QCOMPARE(conn().query(issues.lines(1)).rows(), (QList<QVariantList>{{1, chair, "Chair", 2}, {2, bed, "Bed", 3}}));
        // No voucher 3 was saved, and the header comes back empty instead of holding blank values.
        QVERIFY(!issues.header(3));

        // The report has a row for each line, not for each voucher: two lines on the first issue
        // and one on the second make 3.
        QCOMPARE(conn().query(issues.report({})).rows().size(), 3);
        QCOMPARE(conn().query(issues.report({.section = 2})).rows().size(), 2);
        // One bed line on each of the two issues. The item filter picks lines, so the chair on
        // voucher 1 is left out.
        QCOMPARE(conn().query(issues.report({.item = bed})).rows().size(), 2);
        QCOMPARE(conn().query(issues.report({.from = day.addDays(1), .to = day.addDays(2)})).rows().size(), 0);
        // With from and to on the same day that day's vouchers are found, so both ends belong to
        // the range.
        QCOMPARE(conn().query(issues.report({.from = day, .to = day})).rows().size(), 3);
    }

    // A desk's own connection and context, the signed-in session elsewhere: the number is drawn in
    // the save, the lines follow in typed order, a voucher without a date takes the context's day.
    void savesOnItsConnectionWithItsContext() {
        stores::EquipmentStore s;
        const qint64 bed = number(s.saveItem(std::nullopt, "Bed", "")), chair = number(s.saveItem(std::nullopt, "Chair", ""));
        number(s.saveSection(std::nullopt, "Ward"));
        move(EquipMove::Purchase, bed, 5);
        move(EquipMove::Purchase, chair, 5);
        // Comes after the setup, so that only the saves below run with the session pointing
        // elsewhere. A save that took anything from the session instead of its context would then
        // give itself away.
        testsupport::sessionElsewhere();
        db::Connection desk2(QStringLiteral("desk2"));
        testdb::open(desk2);
        // A year after the fixed day, so the stored date shows whether it came from the voucher or
        // from the context.
        const QDate contextDay(2026, 3, 10);
        const frame::SaveContext ctx = testsupport::saveContext(4, QStringLiteral("DESK-2"), QDateTime(contextDay, QTime(11, 0)));

        // The first issue gets number 1 although the connection is new, as the number is drawn
        // from the database and not from the desk.
        const auto undated = stores::saveEquipVoucher(
            {.kind = EquipMove::Issue, .date = {}, .section = 1, .lines = {{chair, "Chair", 2}, {bed, "Bed", 1}}}, ctx, desk2);
        QVERIFY(undated.isSaved());
        QCOMPARE(undated.saved()->number, 1);
        const auto dated = stores::saveEquipVoucher({.kind = EquipMove::Issue, .date = day, .section = 1, .lines = {{bed, "Bed", 3}}}, ctx, desk2);
        QVERIFY(dated.isSaved());
        QCOMPARE(dated.saved()->number, 2);

        QCOMPARE(conn().query("select IssID, sno, FID, ScID, Qty from EQIssued order by IssID, sno").rows(),
                 (QList<QVariantList>{{1, 1, chair, 1, 2}, {1, 2, bed, 1, 1}, {2, 1, bed, 1, 3}}));
        // Read from the second line, since the context's day has to reach every line of an undated
        // voucher and not just the first.
        QCOMPARE(db::toDate(conn().scalar("select IssDate from EQIssued where IssID = 1 and sno = 2")), contextDay);
        QCOMPARE(db::toDate(conn().scalar("select IssDate from EQIssued where IssID = 2")), day);
        // The two issues took 1 and 3 of the 5 beds, which leaves 1. Of the 5 chairs 2 went, which
        // leaves 3.
        QCOMPARE(storeQty(bed), 1);
        QCOMPARE(storeQty(chair), 3);
    }

    // Two lines of one item draw on it together: the second passes the store's 3.
    void linesOfOneItemCountTogether() {
        stores::EquipmentStore s;
        const qint64 bed = number(s.saveItem(std::nullopt, "Bed", ""));
        number(s.saveSection(std::nullopt, "Ward"));
        move(EquipMove::Purchase, bed, 3);
        const auto outcome = save({.kind = EquipMove::Issue, .date = day, .section = 1, .lines = {{bed, "Bed", 2}, {bed, "Bed", 2}}});
        QVERIFY(outcome.isRefused());
        QCOMPARE(*outcome.refusal(), (frame::Refusal{stores::EquipQtyBox, "Issued Qty exceeded the present Qty. Present Qty is : 3", "Qty?", 1}));
        QCOMPARE(conn().scalar("select count(*) from EQIssued").toInt(), 0);
        QCOMPARE(storeQty(bed), 3);
    }

    // A return and a withdrawal of one item from one section at once, on two desks (two tables,
    // two numbers): the withdrawal waits at the item's row until the return is in, then reads
    // what the section holds after it, so the section never holds less than nothing.
    void sectionMovesOfOneItemTakeTurns_data() {
        QTest::addColumn<int>("withdrawn");
        QTest::addColumn<QString>("refusal");  // empty: saved
        QTest::addColumn<int>("heldAfter");
        // Of the 4 issued 3 are returned by the first desk, so 1 is left. Withdrawing that 1
        // brings the section to 0.
        QTest::addRow("what is left") << 1 << QString() << 0;
        // Before the return 4 were held and a withdrawal of 2 would have passed. The refusal
        // quoting 1 proves that the balance was read after the wait and not before it.
        QTest::addRow("more than is left") << 2 << "Issued Qty exceeded the present Qty. Present Qty is : 1" << 1;
    }
    void sectionMovesOfOneItemTakeTurns() {
        QFETCH(int, withdrawn);
        QFETCH(QString, refusal);
        QFETCH(int, heldAfter);
        stores::EquipmentStore s;
        const qint64 bed = number(s.saveItem(std::nullopt, "Bed", ""));
        number(s.saveSection(std::nullopt, "Ward"));
        move(EquipMove::Purchase, bed, 6);
        move(EquipMove::Issue, bed, 4, 1);
        QString second;  // empty when saved, the refusal's text otherwise
        // The first function saves on the main connection and the second on the connection it is
        // given. The result tells whether the second really had to wait. Without that check, two
        // saves that merely ran one after the other would pass too.
        const bool waited = testsupport::raceTwoDesks([&] { QVERIFY(move(EquipMove::Return, bed, 3).isSaved()); },
                                                      [&](db::Connection &c) {
                                                          const auto outcome = move(EquipMove::Withdrawal, bed, withdrawn, 1, c);
                                                          // A save can also end neither saved nor refused, for
                                                          // instance on a database error. The fixed text keeps
                                                          // that case from looking like a success, which is
                                                          // the empty string.
                                                          second = outcome.isSaved() ? QString()
                                                                   : outcome.refusal() ? outcome.refusal()->text
                                                                                       : QStringLiteral("not saved");
                                                      });
        QVERIFY(waited);
        QCOMPARE(second, refusal);
        QCOMPARE(sectionQty(bed, 1), heldAfter);
        QCOMPARE(storeQty(bed), 5);  // 6 bought, 4 issued, 3 back; a withdrawal leaves the store alone
        // A refused withdrawal must leave no row behind, so the count follows the expected
        // outcome.
        QCOMPARE(conn().scalar("select count(*) from EQOut").toInt(), refusal.isEmpty() ? 1 : 0);
    }

    // Two desks saving vouchers at once: the second waits for the first and takes the next number.
    void twoDesksGetTwoNumbers() {
        stores::EquipmentStore s;
        const qint64 bed = number(s.saveItem(std::nullopt, "Bed", ""));
        qint64 first = -1, second = -1;
        // Gives -1 for anything but a save, which can't be mistaken for a voucher number.
        const auto numberOf = [](const auto &outcome) { return outcome.saved() ? outcome.saved()->number : -1; };
        const bool waited = testsupport::raceTwoDesks([&] { first = numberOf(move(EquipMove::Purchase, bed, 3)); },
                                                      [&](db::Connection &c) { second = numberOf(move(EquipMove::Purchase, bed, 2, 1, c)); });
        QVERIFY(waited);
        QCOMPARE(first, 1);
        QCOMPARE(second, 2);
        // Both quantities are stored, each under its own number. Had the two desks drawn the same
        // number, the rows would clash or share it.
        QCOMPARE(conn().query("select PurchID, Qty from EQPurchase order by PurchID").rows(), (QList<QVariantList>{{1, 3}, {2, 2}}));
        // 3 + 2 = 5, so the second desk added to the balance the first had left and didn't
        // overwrite it with one read earlier.
        QCOMPARE(storeQty(bed), 5);
    }
};

// These tests use no widgets, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestEquipment)
#include "tst_equipment.moc"
