// The one guard of every save against another desk: the master records a save names are held
// and a gone one refused; a master's delete holds its row before it counts what names it; the
// record a screen read is held at the save and compared, a change or a delete refused.
#include <QTest>

#include "frame/data/namedrecords.h"
#include "purchasing/masters.h"
#include "frame/data/recordread.h"
#include "platform/db/foldkey.h"
#include "platform/db/transaction.h"
#include "support/deskrace.h"
#include "support/otherdesk.h"
#include "support/testdb.h"

namespace {

// Desk 1 in every test: the main connection. The second desk of a race or of a meanwhile change
// speaks through a connection of its own, since a transaction does not wait on rows it holds
// itself.
db::Connection &c() { return db::mainConnection(); }

// Address is left out of the insert, so a later update that sets it to a city shows up as a change
// of that one field.
void supplier(int sid, const QString &name, double balance = 0) {
    c().execute("insert into Supplier (SID, Name, Balance) values (?, ?, ?)", {sid, name, balance});
}
// The code doubles as the name, enough for the tests that name an item by its code alone.
void item(const QString &code) { c().execute("insert into Stock (Code, Name) values (?, ?)", {code, code}); }
void batch(const QString &code, const QString &batch, int qty) {
    c().execute("insert into BatchExpiry (Code, Batch, Qty) values (?, ?, ?)", {code, batch, qty});
}

// Named by its number alone, with no name shown, so what counts is whether a row with that SID is
// still there. The field and line are not needed to find the row; they come back in the refusal,
// so that the screen can point at the box that named the record.
frame::NamedRecord namedSupplier(int sid, int line = -1) {
    return frame::namedAsShown(purchasing::supplierTable(), {sid}, frame::Shown::typedAlone(), QStringLiteral("Supplier %1").arg(sid), "Text1", line);
}

// A count with its parameters, paired with the refusal to give when the count is not zero. With
// one batch of Q500 entered the count is 1 and the delete is refused with "Item is in use."; with
// none it is 0 and the delete goes on.
frame::MasterUse usedByBatches(const QString &code) {
    return {{"select count(*) from BatchExpiry where Code = ?", {code}}, {"Text2", "Item is in use.", "Item"}};
}

// The items as a delete of one names them, what names them counted by the delete's own uses.
const frame::MasterTable &items() {
    // Static, so that the reference handed out outlives the call. The last member, the list of
    // columns that name an item, is empty here: a test that wants a use counted must hand it over
    // in the delete itself.
    static const frame::MasterTable master{"Stock", {"Code"}, "Name", {}};
    return master;
}
// The item is given as typed, with no name shown, so these deletes are about uses and waiting and
// not about an item made anew under its code. The name in shownRecordName is only wording for a
// refusal.
frame::MasterDelete itemDelete(const QString &code, const QList<frame::MasterUse> &uses) {
    return {.master = items(), .key = {code}, .shown = frame::Shown::typedAlone(), .shownRecordName = "Item " + code,
            .inUse = {"Text2", "Item is in use.", "Item"}, .uses = uses};
}

// Each column is paired with the caption a change of it is reported under, and the captions come
// back in this order. The nameColumn member is left unset; the test of a loaded record made anew
// sets it on its own copy.
frame::RecordShape supplierRecord(int sid) {
    return {"Supplier", "SID = ?", {sid}, {{"Name", "Name"}, {"Address", "Address"}, {"Balance", "Balance"}}, {}, QStringLiteral("Supplier %1").arg(sid)};
}

// The filter is the code alone, so the record is whatever rows carry that code at the moment of
// reading: a batch added later under Q500 belongs to it, a batch of P100 does not.
frame::RecordShape batchesOf(const QString &code) {
    return {"BatchExpiry", "Code = ?", {code}, {{"Batch", "Batch"}, {"Qty", "Qty"}}, "Batch", "Item " + code};
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data feeds its namesake one row
// at a time. The usual course is to seed rows through c(), note what a screen showed or read, let
// another desk change something, then open a transaction, call the guard and look at the refusal.
// An empty optional means the save may go on. Where the order of two desks matters, raceTwoDesks
// runs them against each other and tells whether the second had to wait.
class TestRecordGuard : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every test and again before each data row, so the same numbers and
    // codes can be inserted each time without meeting rows left by the run before.
    void init() { testdb::fresh(); }

    void aNamedRecordGoneIsRefused_data() {
        QTest::addColumn<QList<int>>("named");
        QTest::addColumn<QString>("refused");  // empty: held
        QTest::addColumn<int>("line");
        QTest::addRow("all there") << QList<int>{21, 22} << QString() << -1;
        // Two names and one row: a guard that compared the number of rows found with the number of
        // names would take 21, 21 for one supplier missing.
        QTest::addRow("one named twice") << QList<int>{21, 21} << QString() << -1;
        QTest::addRow("the second gone") << QList<int>{21, 23} << "Supplier 23 does not exist: another desk deleted it. Nothing was saved." << 1;
    }
    void aNamedRecordGoneIsRefused() {
        QFETCH(QList<int>, named);
        QFETCH(QString, refused);
        QFETCH(int, line);
        supplier(21, "Shifa Traders");
        supplier(22, "Noor Traders");
        QList<frame::NamedRecord> records;
        // The position in the list is handed over as the line, which lets the test tell which
        // entry was refused.
        for (int i = 0; i < named.size(); ++i) records << namedSupplier(named[i], i);
        // A row stays held only until its transaction ends, so the transaction is opened before
        // holdNamed and must still be open when the save writes.
        db::Transaction tx(c());
        const std::optional<frame::Refusal> refusal = frame::holdNamed(records, "Supplier", c());
        if (refused.isEmpty()) {
            QVERIFY(!refusal);
            return;
        }
        // QVERIFY leaves the test when it fails, so the optional is not dereferenced below unless
        // it holds a refusal.
        QVERIFY(refusal);
        QCOMPARE(refusal->text, refused);
        QCOMPARE(refusal->title, QStringLiteral("Supplier"));
        QCOMPARE(refusal->field, QStringLiteral("Text1"));
        QCOMPARE(refusal->line, line);
        // A record the save merely names is NamedGone. Gone is kept for the record the screen
        // itself read, as the comparison tests further down expect. The cast to int makes a
        // mismatch print both numbers.
        QCOMPARE(int(refusal->meanwhile), int(frame::Meanwhile::NamedGone));
    }

    // A code is the item the server finds for it, whatever its letter case or trailing blanks.
    void aCodeIsHeldAsTheServerComparesIt() {
        item("Q500");
        db::Transaction tx(c());
        QVERIFY(!frame::holdNamed({frame::namedAsShown(items(), {"q500 "}, frame::Shown::typedAlone(), "Item q500")}, "Item", c()));
        // The counterpart of the line above: a code with no row is refused, so the match of "q500
        // " comes from the server's comparison and not from a guard that lets everything pass.
        QVERIFY(frame::holdNamed({frame::namedAsShown(items(), {"Q501"}, frame::Shown::typedAlone(), "Item Q501")}, "Item", c()));
    }

    // Records of several tables and keys of several columns, held together: the refusal names
    // the first gone in the document's order, whatever its table; a number given as typed
    // ("022") is the record the server finds for it.
    void theFirstGoneInTheDocumentsOrderIsRefused_data() {
        QTest::addColumn<QStringList>("gone");   // what another desk deleted first
        QTest::addColumn<QString>("refused");    // empty: held
        QTest::addColumn<int>("line");
        QTest::addRow("all there") << QStringList{} << QString() << -1;
        // Point 4 still has Q500 and point 5 still has Q501, so a look-up that matched each key
        // column by itself would find both a 4 and a Q501 and miss the loss. Only the pair (4,
        // Q501) is gone, and it stands at position 3 in the list.
        QTest::addRow("a point's item gone") << QStringList{"delete from StockIssued where IssID = 4 and Code = 'Q501'"}
                                             << "Item Q501 of point 4 does not exist: another desk deleted it. Nothing was saved." << 3;
        // The item is deleted first, yet the supplier must be refused: he is at position 1, the
        // item at position 2. The row of Q501 in StockIssued is not deleted, so position 3 has no
        // part in it.
        QTest::addRow("a supplier before an item") << QStringList{"delete from Stock where Code = 'Q501'", "delete from Supplier where SID = 22"}
                                                   << "Supplier 22 does not exist: another desk deleted it. Nothing was saved." << 1;
    }
    void theFirstGoneInTheDocumentsOrderIsRefused() {
        QFETCH(QStringList, gone);
        QFETCH(QString, refused);
        QFETCH(int, line);
        item("Q500");
        item("Q501");
        supplier(22, "Noor Traders");
        // Each pass adds one code to both points, which leaves four rows: Q500 and Q501 under 4,
        // and the same two under 5.
        for (const char *code : {"Q500", "Q501"}) c().execute("insert into StockIssued (IssID, Code) values (4, ?), (5, ?)", {code, code});
        for (const QString &statement : gone) c().execute(statement);
        // Names a record by table, key columns and key values directly, without a MasterTable and
        // without a name it was shown by. The values must stand in the order of the columns: the
        // point first, then the code.
        const auto pointItem = [](const QString &code, int line) {
            return frame::namedRecord({"StockIssued", {"IssID", "Code"}, {4, code}}, QStringLiteral("Item %1 of point 4").arg(code), {}, line);
        };
        // The tables are interleaved on purpose: Stock at 0 and 2, Supplier at 1, StockIssued at 3
        // and 4. A guard that reads table by table has to bring its findings back into this order
        // before it picks the one to refuse.
        const QList<frame::NamedRecord> records{frame::namedAsShown(items(), {"q500"}, frame::Shown::typedAlone(), "Item Q500", {}, 0),
                                                frame::namedAsShown(purchasing::supplierTable(), {"022"}, frame::Shown::typedAlone(), "Supplier 22", {}, 1),
                                                frame::namedAsShown(items(), {"Q501"}, frame::Shown::typedAlone(), "Item Q501", {}, 2),
                                                pointItem("Q501", 3), pointItem("Q500", 4)};
        db::Transaction tx(c());
        const std::optional<frame::Refusal> refusal = frame::holdNamed(records, "Save", c());
        // Comparing the two booleans covers both kinds of row: a refusal where none is expected
        // fails here, and so does a missing one. What follows needs a refusal to look at, hence
        // the return.
        QCOMPARE(refusal.has_value(), !refused.isEmpty());
        if (!refusal) return;
        QCOMPARE(refusal->text, refused);
        QCOMPARE(refusal->line, line);
    }

    void aMasterInUseIsNotDeleted() {
        item("Q500");
        batch("Q500", "B1", 4);
        // The single batch makes the count 1, so the removal comes back with a refusal, with
        // removed false, and with the item's row untouched.
        const frame::MasterRemoval removal = frame::removeMaster(itemDelete("Q500", {usedByBatches("Q500")}), c());
        QVERIFY(removal.refusal);
        QCOMPARE(removal.refusal->text, QStringLiteral("Item is in use."));
        QVERIFY(!removal.removed);
        QCOMPARE(c().scalar("select count(*) from Stock where Code = ?", {"Q500"}).toInt(), 1);
    }

    void anUnusedMasterGoesWithWhatItHolds() {
        item("Q500");
        supplier(901, "goes beside it");
        // The callable deletes what goes along with the master. Supplier 901 has nothing to do
        // with the item; he is there only so that his absence afterwards proves the callable was
        // run.
        const frame::MasterRemoval removal = frame::removeMaster(itemDelete("Q500", {usedByBatches("Q500")}), c(),
                                                                 [] { c().execute("delete from Supplier where SID = ?", {901}); });
        QVERIFY(!removal.refusal);
        QVERIFY(removal.removed);
        QCOMPARE(c().scalar("select count(*) from Stock").toInt(), 0);
        QCOMPARE(c().scalar("select count(*) from Supplier where SID = ?", {901}).toInt(), 0);
        // Deleted meanwhile at another desk: nothing to do, nothing refused.
        const frame::MasterRemoval again = frame::removeMaster(itemDelete("Q500", {usedByBatches("Q500")}), c());
        QVERIFY(!again.refusal);
        QVERIFY(!again.removed);
    }

    // Desk 1 saves a batch of the item, holding it; desk 2's delete waits, then counts that batch.
    void aDeleteWaitsForTheSaveNamingItsRow() {
        item("Q500");
        // Filled in by desk 2. It is an optional so that a race in which desk 2 never got as far
        // as its delete fails at the check below and is not read as an answer.
        std::optional<frame::MasterRemoval> removal;
        // The first lambda is desk 1 and the second is desk 2 on the connection handed to it. Desk
        // 1's lambda opens no transaction, so its hold can make desk 2 wait only while the race
        // keeps one open around it.
        const bool blocked = testsupport::raceTwoDesks(
            [] {
                // A failing QVERIFY inside a lambda leaves the lambda alone, not the test. The
                // checks after the race still run and must stand by themselves.
                QVERIFY(!frame::holdNamed({frame::namedAsShown(items(), {"Q500"}, frame::Shown::typedAlone(), "Item Q500")}, "Item", c()));
                batch("Q500", "B1", 4);
            },
            [&](db::Connection &desk) {
                // The order inside removeMaster is what matters here: the item's row first, the
                // count after. Counted first, the batches could come to 0 while desk 1's batch is
                // not yet committed, and the item would be deleted from under it.
                removal = frame::removeMaster(itemDelete("Q500", {{{"select count(*) from BatchExpiry where Code = ?", {"Q500"}}, {"", "Item is in use.", "Item"}}}),
                                              desk);
            });
        // Checked before the outcome, because the refusal alone proves little: a delete that
        // merely happened to run after the save would also find the batch and be refused.
        QVERIFY2(blocked, "the delete never waited for the save");
        QVERIFY(removal && removal->refusal);
        QCOMPARE(c().scalar("select count(*) from Stock").toInt(), 1);
    }

    // Desk 1 deletes the supplier; desk 2's save naming him waits, then finds him gone.
    void aSaveWaitsForTheDeleteOfWhatItNames() {
        supplier(22, "Noor Traders");
        std::optional<frame::Refusal> refusal;
        const bool blocked = testsupport::raceTwoDesks(
            [] {
                // Desk 1 must really have deleted the row, not just have met no refusal, so it is
                // removed that is checked. Nothing here names supplier 22, so the wording for a
                // supplier in use can stay empty.
                QVERIFY(frame::removeMaster({.master = purchasing::supplierTable(), .key = {22}, .shown = frame::Shown::typedAlone(), .shownRecordName = "Supplier 22",
                                             .inUse = {}},
                                            c())
                            .removed);
            },
            [&](db::Connection &desk) {
                db::Transaction tx(desk);
                // The hold has to look at the row after its wait, not before. Seen before desk 1
                // commits, supplier 22 would still seem to be there and the save would name a
                // deleted record.
                refusal = frame::holdNamed({namedSupplier(22)}, "Supplier", desk);
                tx.commit();
            });
        QVERIFY2(blocked, "the save never waited for the delete");
        QVERIFY(refusal);
        QCOMPARE(refusal->text, frame::deletedRecordText("Supplier 22"));
    }

    void aRecordIsComparedWithWhatWasRead_data() {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QVariantList>("params");
        QTest::addColumn<int>("state");
        QTest::addColumn<QStringList>("captions");
        QTest::addRow("untouched") << QString() << QVariantList{} << int(frame::RecordState::Unchanged) << QStringList{};
        // The row was written to but its values are the same, so it counts as unchanged: the
        // comparison goes by the contents of the fields and not by whether someone touched the
        // row.
        QTest::addRow("written back as it was") << "update Supplier set Name = ? where SID = 7" << QVariantList{"Shifa Traders"}
                                                << int(frame::RecordState::Unchanged) << QStringList{};
        QTest::addRow("a field changed") << "update Supplier set Balance = ? where SID = 7" << QVariantList{80} << int(frame::RecordState::Changed)
                                         << QStringList{"Balance"};
        // The captions come in the order of the record's shape, Name and then Address, and the
        // Balance that stayed at 380.5 is not among them.
        QTest::addRow("two fields changed") << "update Supplier set Name = ?, Address = ? where SID = 7" << QVariantList{"Shifa", "Lahore"}
                                            << int(frame::RecordState::Changed) << QStringList{"Name", "Address"};
        // A value replaced by null is a change like any other: "Multan" was read and nothing is
        // there now.
        QTest::addRow("a field emptied") << "update Supplier set Address = null where SID = 7" << QVariantList{}
                                         << int(frame::RecordState::Changed) << QStringList{"Address"};
        // A deleted record has no fields left to compare, so the captions are empty and the state
        // alone tells what happened.
        QTest::addRow("deleted") << "delete from Supplier where SID = 7" << QVariantList{} << int(frame::RecordState::Gone) << QStringList{};
    }
    void aRecordIsComparedWithWhatWasRead() {
        QFETCH(QString, meanwhile);
        QFETCH(QVariantList, params);
        QFETCH(int, state);
        QFETCH(QStringList, captions);
        c().execute("insert into Supplier (SID, Name, Address, Balance) values (?, ?, ?, ?)", {7, "Shifa Traders", "Multan", 380.5});
        const frame::RecordRead read = frame::RecordRead::of(supplierRecord(7));
        QVERIFY(read.wasFound());
        if (!meanwhile.isEmpty()) {
            // The other desk has its own connection and opens no transaction, so its statement
            // stands by itself before desk 1 takes its hold. The connection ends with this block.
            db::Connection desk("other desk");
            testdb::open(desk);
            desk.execute(meanwhile, params);
        }
        db::Transaction tx(c());
        // The same check is asked for twice in one transaction: hold gives the bare state and
        // captions, holdAsRead turns them into a refusal. The second call meets a row this
        // transaction already holds, so it does not wait on itself.
        const frame::RecordCheck check = read.hold(c());
        QCOMPARE(int(check.state), state);
        QCOMPARE(check.captions, captions);
        const std::optional<frame::Refusal> refusal = read.holdAsRead("Supplier", c(), "Text1");
        QCOMPARE(refusal.has_value(), state != int(frame::RecordState::Unchanged));
        // Every state but Unchanged gives a refusal, and its kind must tell a deletion from a
        // change, since the two are worded differently.
        if (refusal) QCOMPARE(int(refusal->meanwhile), int(state == int(frame::RecordState::Gone) ? frame::Meanwhile::Gone : frame::Meanwhile::Changed));
        if (state == int(frame::RecordState::Changed))
            QCOMPARE(refusal->text, frame::changedRecordText("Supplier 7", captions));
        if (state == int(frame::RecordState::Gone)) QCOMPARE(refusal->text, QStringLiteral("Supplier 7 was deleted at another desk since it was shown. Nothing was saved."));
    }

    void aRecordOfSeveralRows_data() {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QVariantList>("params");
        QTest::addColumn<int>("state");
        QTest::addColumn<QStringList>("captions");
        QTest::addRow("untouched") << QString() << QVariantList{} << int(frame::RecordState::Unchanged) << QStringList{};
        // The row is in the same table but under another code, outside the record's filter, so the
        // batches of Q500 compare as before.
        QTest::addRow("another item's row") << "insert into BatchExpiry (Code, Batch, Qty) values ('P100', 'B3', 1)" << QVariantList{}
                                            << int(frame::RecordState::Unchanged) << QStringList{};
        // B2 goes from 6 to 9. Both reads have two rows, so they can be compared field by field
        // and Qty is the one caption reported.
        QTest::addRow("one row changed") << "update BatchExpiry set Qty = 9 where Batch = 'B2'" << QVariantList{} << int(frame::RecordState::Changed)
                                         << QStringList{"Qty"};
        // Two rows were read and three are found. That is a change of the record, but no single
        // column is to blame, so there is no caption; wording for this state must cope with an
        // empty list.
        QTest::addRow("a row added") << "insert into BatchExpiry (Code, Batch, Qty) values ('Q500', 'B3', 1)" << QVariantList{}
                                     << int(frame::RecordState::Changed) << QStringList{};
        // One of two rows is left, so the record is changed and not gone. Gone needs every row of
        // the filter to have disappeared, as in the next case.
        QTest::addRow("a row removed") << "delete from BatchExpiry where Batch = 'B1'" << QVariantList{} << int(frame::RecordState::Changed)
                                       << QStringList{};
        QTest::addRow("all removed") << "delete from BatchExpiry where Code = 'Q500'" << QVariantList{} << int(frame::RecordState::Gone)
                                     << QStringList{};
    }
    void aRecordOfSeveralRows() {
        QFETCH(QString, meanwhile);
        QFETCH(QVariantList, params);
        QFETCH(int, state);
        QFETCH(QStringList, captions);
        batch("Q500", "B1", 4);
        batch("Q500", "B2", 6);
        const frame::RecordRead read = frame::RecordRead::of(batchesOf("Q500"));
        // Made on the same connection this time: the comparison is with what the table holds now,
        // whoever changed it.
        if (!meanwhile.isEmpty()) c().execute(meanwhile, params);
        // compare is asked for outside a transaction and gives state and captions like hold. A
        // save needs one of the holding calls, or the record could change between the check and
        // the write.
        const frame::RecordCheck check = read.compare(c());
        QCOMPARE(int(check.state), state);
        QCOMPARE(check.captions, captions);
    }

    // A picture replaced by another of the same length is a change, whatever its bytes.
    void bytesAreComparedAsBytes() {
        // An update, so it relies on the fresh database having row 1 of Info. The length is given
        // explicitly, and the bytes are not valid UTF-8: decoded as text, each would turn into the
        // same replacement character, and this picture would look equal to the next one of three
        // bytes.
        c().execute("update Info set Picture = ? where SNO = 1", {QByteArray("\x80\x81\xfe", 3)});
        const frame::RecordRead read = frame::RecordRead::of({"Info", "SNO = ?", {1}, {{"Picture", "Hospital Logo:"}}, {}, "The logo"});
        c().execute("update Info set Picture = ? where SNO = 1", {QByteArray("\x90\x91\xff", 3)});
        const frame::RecordCheck check = read.compare(c());
        QCOMPARE(int(check.state), int(frame::RecordState::Changed));
        QCOMPARE(check.captions, QStringList{"Hospital Logo:"});
    }

    // Records a screen read many at once, in its own statement: compared as a read of each would be.
    void aRecordAsTheScreensOwnReadGaveIt() {
        // Supplier 8 gets a typed null for his address, so that the comparison below also covers a
        // null that came through the screen's own statement.
        c().execute("insert into Supplier (SID, Name, Address, Balance) values (?, ?, ?, ?), (?, ?, ?, ?)",
                    {7, "Shifa Traders", "Multan", 380.5, 8, "Noor Traders", QVariant(QMetaType(QMetaType::QString)), 0});
        QList<frame::RecordRead> reads;
        // The values handed to asRead must follow the columns of the shape: Name, Address,
        // Balance. SID is read only to build the shape, so the row of fields starts at column 1.
        db::Result r = c().query("select SID, Name, Address, Balance from Supplier where SID in (7, 8) order by SID");
        while (r.next()) reads << frame::RecordRead::asRead(supplierRecord(r.value(0).toInt()), {{r.value(1), r.value(2), r.value(3)}});
        QCOMPARE(reads.size(), 2);
        // Nothing was changed yet, so a difference here could only come from the two ways of
        // reading, such as a null or a number given back in another form.
        for (const frame::RecordRead &read : reads) QCOMPARE(int(read.compare(c()).state), int(frame::RecordState::Unchanged));
        c().execute("update Supplier set Address = 'Lahore' where SID = 8");
        // Each read stands for one record: the new address of supplier 8 must not make the read of
        // supplier 7 look changed.
        QCOMPARE(int(reads[0].compare(c()).state), int(frame::RecordState::Unchanged));
        const frame::RecordCheck changed = reads[1].compare(c());
        QCOMPARE(int(changed.state), int(frame::RecordState::Changed));
        QCOMPARE(changed.captions, QStringList{"Address"});
        c().execute("delete from Supplier where SID = 7");
        QCOMPARE(int(reads[0].compare(c()).state), int(frame::RecordState::Gone));
        // Read as absent: one made since is a change.
        const frame::RecordRead absent = frame::RecordRead::asRead(supplierRecord(9), {});
        QCOMPARE(int(absent.compare(c()).state), int(frame::RecordState::Unchanged));
        supplier(9, "Zam Zam Traders");
        QCOMPARE(int(absent.compare(c()).state), int(frame::RecordState::Changed));
    }

    // Nothing read (a new record): nothing to compare. Read while absent: one made since is a change.
    void aRecordNotReadOrNotFound() {
        // Three cases are kept apart: never read (isEmpty), read but not there (neither isEmpty
        // nor wasFound), and read and found. Only the first has nothing to compare, so supplier 9
        // appearing later is a change here.
        const frame::RecordRead absent = frame::RecordRead::of(supplierRecord(9));
        QVERIFY(!absent.isEmpty());
        QVERIFY(!absent.wasFound());
        QCOMPARE(int(absent.compare(c()).state), int(frame::RecordState::Unchanged));
        supplier(9, "Zam Zam Traders");
        QCOMPARE(int(absent.compare(c()).state), int(frame::RecordState::Changed));
        // A default RecordRead compares as unchanged and, below, is held without a refusal. A save
        // can therefore run the same guard for a new record without asking first whether anything
        // was read.
        QCOMPARE(int(frame::RecordRead().compare(c()).state), int(frame::RecordState::Unchanged));
        db::Transaction tx(c());
        QVERIFY(!frame::RecordRead().holdAsRead("Supplier", c()));
    }

    // A read knows the record it is of, so that a screen whose boxes now hold another record
    // hands its save nothing to compare.
    void aReadIsOfTheRecordItRead_data() {
        QTest::addColumn<QVariantList>("params");
        QTest::addColumn<bool>("isOf");
        // The shape was made with an int 7 and is asked with a qint64 7. The two must count as the
        // same key, as a screen may hold its number in either type.
        QTest::addRow("the same record") << QVariantList{qint64(7)} << true;
        QTest::addRow("another record") << QVariantList{qint64(8)} << false;
        QTest::addRow("no record") << QVariantList{} << false;
    }
    void aReadIsOfTheRecordItRead() {
        QFETCH(QVariantList, params);
        QFETCH(bool, isOf);
        supplier(7, "Shifa Traders");
        QCOMPARE(frame::RecordRead::of(supplierRecord(7)).isOf(params), isOf);
        // A read of nothing is of no record at all. In the row with no parameters both sides are
        // empty, and the answer must still be false.
        QVERIFY(!frame::RecordRead().isOf(params));
    }

    // Desk 1 saves the supplier read by both; desk 2's save waits for it, then finds the change.
    void aSaveWaitsForAnotherSaveOfTheRecord() {
        supplier(7, "Shifa Traders");
        // Taken before the race and used by both desks, as if two screens had loaded the supplier
        // at the same moment.
        const frame::RecordRead read = frame::RecordRead::of(supplierRecord(7));
        std::optional<frame::Refusal> refusal;
        const bool blocked = testsupport::raceTwoDesks(
            [&] {
                // The hold comes before the write: desk 1 finds the supplier as read and keeps his
                // row while it changes the address, which is what makes desk 2 wait.
                QVERIFY(!read.holdAsRead("Supplier", c()));
                c().execute("update Supplier set Address = ? where SID = ?", {"Multan", 7});
            },
            [&](db::Connection &desk) {
                db::Transaction tx(desk);
                // The comparison has to follow the wait. Made before it, the row would still look
                // as read, and desk 2 would write over the address desk 1 had just saved.
                refusal = read.holdAsRead("Supplier", desk);
                tx.commit();
            });
        QVERIFY2(blocked, "the second save never waited for the first");
        QVERIFY(refusal);
        QCOMPARE(refusal->text, frame::changedRecordText("Supplier 7", {"Address"}));
    }

    // A number is given again once its record is deleted: a save lands only on the record the
    // screen showed (known by the name it showed), which another desk may have renamed since.
    void aRecordMadeAnewUnderItsNumberIsNotTheOneShown_data() {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QString>("refused");  // empty: held
        QTest::addRow("nothing") << "" << QString();
        QTest::addRow("renamed") << "rename" << QString();
        // The supplier goes from Ali to Ali & Sons to Ali Brothers. The name shown is neither the
        // present one nor the one before it in use, yet it belonged to this same record, so the
        // save is let through.
        QTest::addRow("renamed twice") << "rename twice" << QString();
        QTest::addRow("deleted, another made under 1")
            << "replace" << "Supplier 1 Ali was deleted at another desk; 1 is now Bashir. Nothing was saved.";
        // The new record under 1 bears the name that was shown, so number and name both match and
        // the save is let through: the name is all that tells the two records apart.
        QTest::addRow("deleted, another made, renamed as shown") << "replace, rename to Ali" << QString();
    }
    void aRecordMadeAnewUnderItsNumberIsNotTheOneShown() {
        QFETCH(QString, meanwhile);
        QFETCH(QString, refused);
        supplier(1, "Ali");
        // Shown as " ali " while the row says "Ali": blanks around the name and letter case must
        // not make it another record.
        const frame::NamedRecord shown = frame::namedAsShown(purchasing::supplierTable(), {1}, frame::Shown::as(" ali "), "Supplier 1 Ali", "Text1", 0);
        testsupport::atOtherDesk([&](db::Connection &desk) {
            // The meanwhile strings are matched by their beginnings and ends, so one row can run
            // several steps. "replace, rename to Ali" starts with "replace" and skips this line,
            // then takes the last step because of its ending.
            if (meanwhile.startsWith("rename")) desk.execute("update Supplier set Name = ? where SID = 1", {"Ali & Sons"});
            if (meanwhile == "rename twice") desk.execute("update Supplier set Name = ? where SID = 1", {"Ali Brothers"});
            if (meanwhile.startsWith("replace")) {
                desk.execute("delete from Supplier where SID = 1");
                desk.execute("insert into Supplier (SID, Name) values (1, ?)", {"Bashir"});
            }
            if (meanwhile.endsWith("rename to Ali")) desk.execute("update Supplier set Name = ? where SID = 1", {"Ali"});
        });
        db::Transaction tx(c());
        const std::optional<frame::Refusal> refusal = frame::holdNamed({shown}, "Supplier", c());
        if (refused.isEmpty()) {
            // The message is built with a condition so that an empty optional is not dereferenced
            // when there is no refusal to quote.
            QVERIFY2(!refusal, qPrintable(refusal ? refusal->text : QString()));
            return;
        }
        QVERIFY(refusal);
        QCOMPARE(refusal->text, refused);
        QCOMPARE(refusal->field, QStringLiteral("Text1"));
        QCOMPARE(refusal->line, 0);
        QCOMPARE(int(refusal->meanwhile), int(frame::Meanwhile::NamedGone));
    }

    // Records of one table shown by name, held by the save (holdNamed) or held already by a lock
    // of its own (firstMadeAnew): the first made anew in the document's order is refused, and
    // their rows are read by one statement with their names, so that only a record found under
    // another name than it was shown by costs a look-up of its names.
    void manyRecordsShownByNameAreReadTogether_data() {
        QTest::addColumn<bool>("heldBySave");
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<int>("refusedLine");  // -1: none
        QTest::addColumn<qint64>("statements");
        // Four suppliers, one statement: their rows and names come back together, and as each name
        // is the one shown, no look-up follows.
        QTest::addRow("held, all as shown") << true << "" << -1 << qint64(1);
        QTest::addRow("held, renamed and made anew") << true << "changes" << 2 << qint64(3);
        QTest::addRow("already held, all as shown") << false << "" << -1 << qint64(1);
        QTest::addRow("already held, renamed and made anew") << false << "changes" << 2 << qint64(3);
    }
    void manyRecordsShownByNameAreReadTogether() {
        QFETCH(bool, heldBySave);
        QFETCH(QString, meanwhile);
        QFETCH(int, refusedLine);
        QFETCH(qint64, statements);
        const QStringList names{"Ali", "Bashir", "Chaudhry", "Daud"};
        QList<frame::NamedRecord> shown;
        for (int i = 0; i < names.size(); ++i) {
            supplier(i + 1, names[i]);
            shown << frame::namedAsShown(purchasing::supplierTable(), {i + 1}, frame::Shown::as(names[i]), QStringLiteral("Supplier %1 %2").arg(i + 1).arg(names[i]), "Text1", i);
        }
        if (!meanwhile.isEmpty())
            testsupport::atOtherDesk([](db::Connection &desk) {
                desk.execute("update Supplier set Name = 'Ali & Sons' where SID = 1");
                for (const auto &[sid, name] : {std::pair{3, "Ejaz"}, std::pair{4, "Farooq"}}) {
                    desk.execute("delete from Supplier where SID = ?", {sid});
                    desk.execute("insert into Supplier (SID, Name) values (?, ?)", {sid, name});
                }
            });
        // Called before the counting starts, so that any statement it needs on first use is not
        // put down to the guard. The transaction is opened ahead of the count for the same reason.
        db::caseFolding(c());
        db::Transaction tx(c());
        const qint64 before = c().statementsRun();
        // Both ways in must give the same refusal for the same number of statements, so the row's
        // flag only chooses the call.
        const std::optional<frame::Refusal> refusal = heldBySave ? frame::holdNamed(shown, "Supplier", c()) : frame::firstMadeAnew(shown, "Supplier", c());
        QCOMPARE(c().statementsRun() - before, statements);
        // -1 stands for no refusal, as in the data rows, which lets one comparison cover both
        // outcomes.
        QCOMPARE(refusal ? refusal->line : -1, refusedLine);
        if (refusal) QCOMPARE(refusal->text, QStringLiteral("Supplier 3 Chaudhry was deleted at another desk; 3 is now Ejaz. Nothing was saved."));
    }

    // A master's record a screen loaded: one made anew under its number is the record gone, named
    // as it is now; one renamed is the record changed.
    void aLoadedRecordMadeAnewIsGone_data() {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QString>("refused");
        // The same record under a new name is still the record read, so this is a plain change
        // with Name as its caption.
        QTest::addRow("renamed") << "rename" << frame::changedRecordText("Supplier 1 Ali", {"Name"});
        QTest::addRow("made anew") << "replace" << "Supplier 1 Ali was deleted at another desk; 1 is now Bashir. Nothing was saved.";
        // Alike in every field and in its name: nothing tells it from the record read.
        QTest::addRow("made anew alike") << "replace alike" << QString();
    }
    void aLoadedRecordMadeAnewIsGone() {
        QFETCH(QString, meanwhile);
        QFETCH(QString, refused);
        supplier(1, "Ali");
        frame::RecordShape shape = supplierRecord(1);
        shape.name = "Supplier 1 Ali";
        // Tells the read which column is the record's name, so that a new name can be traced: an
        // earlier name of the same record is a change, the name of a deleted one means the record
        // is gone.
        shape.nameColumn = "Name";
        const frame::RecordRead read = frame::RecordRead::of(shape);
        testsupport::atOtherDesk([&](db::Connection &desk) {
            if (meanwhile == "rename") desk.execute("update Supplier set Name = ? where SID = 1", {"Ali & Sons"});
            if (meanwhile.startsWith("replace")) {
                desk.execute("delete from Supplier where SID = 1");
                // The balance is written as 0, the value supplier() gave the first record, and the
                // address is left out in both. With the name Ali, the new row then matches the old
                // in all three compared fields.
                desk.execute("insert into Supplier (SID, Name, Balance) values (1, ?, 0)", {meanwhile == "replace" ? "Bashir" : "Ali"});
            }
        });
        db::Transaction tx(c());
        const std::optional<frame::Refusal> refusal = read.holdAsRead("Supplier", c());
        if (refused.isEmpty()) {
            QVERIFY(!refusal);
            return;
        }
        QVERIFY(refusal);
        QCOMPARE(refusal->text, refused);
    }

    // A master whose names are not kept is told by its key alone, as before.
    void aMasterWithoutKeptNamesIsToldByItsKey() {
        // The key has two columns and the name column is one of them, so the values handed over
        // below are code first, then batch.
        const frame::MasterTable unkept{"BatchExpiry", {"Code", "Batch"}, "Batch", {}};
        batch("Q500", "B1", 4);
        // Shown as "B0" although the row is named "B1". Where names are kept this would be looked
        // into; here the key Q500, B1 is found, and that is enough to hold it.
        const frame::NamedRecord shown = frame::namedAsShown(unkept, {"Q500", "B1"}, frame::Shown::as("B0"), "Batch B1");
        db::Transaction tx(c());
        QVERIFY(!frame::holdNamed({shown}, "Batch", c()));
    }

    // The delete of the record a screen shows: never of one made anew under its code, and
    // refused while any column the master's list names holds it.
    void aShownRecordsDelete_data() {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QString>("refused");  // empty: deleted
        QTest::addRow("as shown") << "" << QString();
        QTest::addRow("renamed") << "rename" << QString();
        // The name shown belonged to the deleted item, so the delete must not fall on the one that
        // took its code. The ending speaks of deleting where a save's refusal speaks of saving.
        QTest::addRow("made anew") << "replace" << "Item Q900 Quinine 300 was deleted at another desk; Q900 is now Quinapril 5. Nothing was deleted.";
        QTest::addRow("named by a reference") << "batch" << "Item is in use.";
    }
    void aShownRecordsDelete() {
        QFETCH(QString, meanwhile);
        QFETCH(QString, refused);
        c().execute("insert into Stock (Code, Name) values (?, ?)", {"Q900", "Quinine 300"});
        testsupport::atOtherDesk([&](db::Connection &desk) {
            if (meanwhile == "rename") desk.execute("update Stock set Name = ? where Code = ?", {"Quinine 300 mg", "Q900"});
            if (meanwhile == "replace") {
                desk.execute("delete from Stock where Code = ?", {"Q900"});
                desk.execute("insert into Stock (Code, Name) values (?, ?)", {"Q900", "Quinapril 5"});
            }
            // The quantity is 0 and the item is still in use: what counts is a row that names it,
            // not stock on hand.
            if (meanwhile == "batch") desk.execute("insert into BatchExpiry (Code, Batch, Qty) values (?, ?, ?)", {"Q900", "K1", 0});
        });
        // Unlike items() above, this master lists a column that names it, Code of BatchExpiry. The
        // delete below hands over no uses of its own, so the refusal in the batch case can come
        // only from this list.
        const frame::MasterTable items{"Stock", {"Code"}, "Name", {{"BatchExpiry", {"Code"}}}};
        const frame::MasterRemoval removal = frame::removeMaster(
            frame::MasterDelete{.master = items, .key = {"Q900"}, .shown = frame::Shown::as("Quinine 300"), .shownRecordName = "Item Q900 Quinine 300",
                                .inUse = {"Text2", "Item is in use.", "Item"}},
            c());
        // Counted once for both outcomes: 0 after a delete, 1 after a refusal. In the case made
        // anew, the 1 is the new item, which must have survived.
        const int left = c().scalar("select count(*) from Stock where Code = ?", {"Q900"}).toInt();
        if (refused.isEmpty()) {
            QVERIFY2(!removal.refusal, qPrintable(removal.refusal ? removal.refusal->text : QString()));
            QVERIFY(removal.removed);
            QCOMPARE(left, 0);
            return;
        }
        QVERIFY(removal.refusal);
        QCOMPARE(removal.refusal->text, refused);
        QVERIFY(!removal.removed);
        QCOMPARE(left, 1);
    }

    // A key given again after a delete starts a new generation: the deleted record's names are an
    // earlier one's, told apart from the present record's and from names the key never had.
    void aKeysRecordsAreGenerationsOfIt() {
        c().execute("insert into Stock (Code, Name) values (?, ?)", {"Q900", "Quinine 300"});
        c().execute("delete from Stock where Code = ?", {"Q900"});
        // The code comes back in small letters and is still the same key, so this is a second
        // generation of Q900 and not the first of another code.
        c().execute("insert into Stock (Code, Name) values (?, ?)", {"q900", "Quinapril 5"});
        // Quinine 300 ended with the delete, so it is Earlier. The next two complete the set:
        // "quinapril 5" is Current despite its small q, and Quinine 500, which the key never bore,
        // is Unknown.
        QCOMPARE(int(frame::shownNameOf("Stock", {"Q900"}, "Quinine 300", c())), int(frame::ShownName::Earlier));
        QCOMPARE(int(frame::shownNameOf("Stock", {"Q900"}, "quinapril 5", c())), int(frame::ShownName::Current));
        QCOMPARE(int(frame::shownNameOf("Stock", {"Q900"}, "Quinine 500", c())), int(frame::ShownName::Unknown));
    }
};

// Runs the tests under a core application, without a GUI. The moc file is included after the class
// because a Q_OBJECT class defined in a .cpp needs its generated code in the same file.
QTEST_GUILESS_MAIN(TestRecordGuard)
#include "tst_recordguard.moc"
