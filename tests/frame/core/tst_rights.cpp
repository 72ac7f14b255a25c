// The rights matrix: the one table of named flags, and loading a user's rows by section.
#include <QTest>

#include "frame/core/rights.h"
#include "frame/core/session.h"
#include "frame/data/userstore.h"
#include "platform/db/connection.h"
#include "support/testdb.h"

using frame::Right;

// Checks the table that gives each named right a section and a column, the in-memory flags
// addressed by that pair, and the user store that keeps them as one UsrRight row per section. Most
// tests add a bare user, let ADDRights or saveRights create the rows, change some, and read them
// back with UserRights. The database is made afresh before each test, but the session's flags live
// outside it and have to be cleared by the test that sets them.
class TestRights : public QObject {
    Q_OBJECT

    static void addUserWithoutRights(int uid, const QString &name) {
        db::mainConnection().execute("insert into Users (UID, Name, Address, Contact, PWD, Act, SeePat) values (?, ?, 'ABC', '00', '', 1, '')",
                                     {uid, name});
    }
    // Writes one flag straight into the table, bypassing the store. It is an update, so the
    // section's row must exist already: call ADDRights first, or nothing changes.
    static void grant(int uid, Right right) {
        const frame::RightDef &def = frame::rightDef(right);
        // A column name cannot be bound as a parameter, so it is put into the text from
        // flagColumns(); the values are bound.
        db::mainConnection().execute(QStringLiteral("update UsrRight set %1 = 1 where UID = ? and Sect = ?").arg(frame::flagColumns().at(def.column)),
                                     {uid, def.section});
    }

private slots:
    void init() { testdb::fresh(); }

    void tableNamesEveryFlagOnce() {
        QSet<QString> names, controls, cells;
        QMap<int, int> perSection;
        for (const frame::RightDef &def : frame::rightTable()) {
            QCOMPARE(&frame::rightDef(def.right), &def);  // the enumerator finds its own row
            QVERIFY2(QString(def.name).startsWith("Right"), def.name);
            names << def.name;
            controls << def.control;
            cells << QStringLiteral("%1/%2").arg(def.section).arg(def.column);
            ++perSection[def.section];
            // Column 0 is the section's own flag, and its check box is named after the section
            // number, such as ChS7.
            if (def.column == 0) QCOMPARE(QString(def.control), QStringLiteral("ChS%1").arg(def.section));
        }
        // The section counts below add up to 110 rows, so sets of 110 mean that no name, control
        // or cell occurs twice. A new right changes these three numbers and its section's count.
        QCOMPARE(names.size(), 110);
        QCOMPARE(controls.size(), 110);
        QCOMPARE(cells.size(), 110);
        // QMap gives its values in key order, so these are the counts by rising section number.
        const QList<int> expected{7, 8, 8, 7, 18, 5, 17, 4, 13, 5, 5, 13};
        QCOMPARE(perSection.values(), expected);
        QCOMPARE(frame::flagColumns().size(), 19);
        QCOMPARE(frame::sectionTable().size(), std::size_t(12));
    }

    // Several sections use the same column, so a flag is found only by section and column
    // together; a lookup by column alone would turn on LaboratoryUltraSound as well.
    void flagsKeepTheirCell() {
        frame::RightFlags flags;
        flags.set(Right::PharmacyDiscount, true);  // section 7, column RI
        QVERIFY(flags.has(Right::PharmacyDiscount));
        QVERIFY(flags.at(7, frame::flagColumns().indexOf("RI")));
        QVERIFY(!flags.has(Right::LaboratoryUltraSound));  // also column RI, section 5
        QVERIFY(!flags.has(Right::MedicineView));
        // hasRight() takes no user and answers from the signed-in session, so the flags are placed
        // there first and cleared at the end for the tests that follow.
        frame::session().rightFlags = flags;
        QVERIFY(frame::hasRight(Right::PharmacyDiscount));
        QVERIFY(!frame::hasRight(Right::AccountsView));
        frame::session().rightFlags.clear();
    }

    void userWithoutRowsHasNoRights() {
        addUserWithoutRights(5, "nobody");
        // No rows is not an error: the result equals a freshly made set of flags, with nothing on.
        QCOMPARE(frame::UserStore().UserRights(5), frame::RightFlags());
    }

    void addRightsCreatesTheMissingSectionsOnly() {
        addUserWithoutRights(123, "third");
        frame::UserStore users;
        users.ADDRights(123);
        grant(123, Right::TransportEdit);
        // Leaves a gap for the second ADDRights to fill, while the flag granted just before shows
        // whether it overwrote a row that was there.
        db::mainConnection().execute("delete from UsrRight where UID = 123 and Sect = 4");
        users.ADDRights(123);
        QCOMPARE(db::mainConnection().scalar("select count(*) from UsrRight where UID = 123").toInt(), 12);
        // The same count limited to sections 1 to 12; with the total also 12, no row lies outside
        // that range.
        QCOMPARE(db::mainConnection().scalar("select count(*) from UsrRight where UID = 123 and Sect between 1 and 12").toInt(), 12);
        QVERIFY(users.UserRights(123).has(Right::TransportEdit));  // existing rows untouched
    }

    // A missing section row must not shift later sections onto the wrong section.
    void missingSectionLeavesOthersInPlace_data() {
        QTest::addColumn<int>("missing");
        QTest::newRow("first section") << 1;
        QTest::newRow("middle section") << 5;
        QTest::newRow("last section") << 12;
    }
    void missingSectionLeavesOthersInPlace() {
        QFETCH(int, missing);
        addUserWithoutRights(7, "partial");
        frame::UserStore users;
        users.ADDRights(7);
        // The rights are spread over the sections, so a shift after the missing row would show up
        // as a granted right that is off.
        const QList<Right> granted{Right::AccountsView,   Right::ReceptionDiscount, Right::LaboratoryXRay, Right::LabCollectionSave,
                                   Right::PharmacyDiscount, Right::StaffSalaryReports, Right::SehatCard,    Right::RecoveryLevel2};
        for (Right r : granted) grant(7, r);
        // Stored flags without a check box load like the others.
        db::mainConnection().execute("update UsrRight set RN = 1 where UID = 7 and Sect = 10");
        db::mainConnection().execute("delete from UsrRight where UID = 7 and Sect = ?", {missing});

        const frame::RightFlags flags = users.UserRights(7);
        // Only the rights of the deleted section may be lost. With section 5 gone, LaboratoryXRay
        // is off and PharmacyDiscount in section 7 stays on.
        for (Right r : granted) QCOMPARE(flags.has(r), frame::rightDef(r).section != missing);
        // RN is the last of the 19 columns, index 18. Section 10 is never the missing one, so this
        // holds in each row.
        QVERIFY(flags.at(10, 18));
        for (int column = 0; column < frame::FlagColumnCount; ++column) QVERIFY(!flags.at(missing, column));
        QCOMPARE(flags.has(Right::MedicineView), false);
    }

    void savedRightsReadBackExactly() {
        addUserWithoutRights(9, "saver");
        frame::RightFlags flags;
        flags.set(Right::ConsultationLabRecord, true);
        flags.set(Right::RecoveryConfirmation, true);
        flags.set(Right::RecoveryLevel2, true);
        flags.set(Right::AdmissionRoomCharges, true);  // detailed flag with its section off
        frame::UserStore users;
        // The user has no section rows yet, so saving must create them as well as fill them.
        users.saveRights(9, flags, "0      All");
        QCOMPARE(users.UserRights(9), flags);
        QCOMPARE(users.seePat(9), QStringLiteral("0      All"));
        // A second save must write zeros too; if it only switched flags on, the removed right
        // would survive. The raw column is read as well, so the proof does not rest on UserRights
        // alone.
        flags.set(Right::RecoveryLevel2, false);
        users.saveRights(9, flags, "-1      None");
        QCOMPARE(db::mainConnection().scalar("select RK from UsrRight where UID = 9 and Sect = 12").toInt(), 0);
        QCOMPARE(users.UserRights(9), flags);
    }
};

QTEST_MAIN(TestRights)
#include "tst_rights.moc"
