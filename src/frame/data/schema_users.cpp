#include <QDate>

#include "frame/core/rights.h"
#include "platform/db/schema.h"
#include "platform/ui/clock.h"

namespace frame {

namespace {

void declareUsers(db::Schema &schema) {
    schema.table("Users")
        .column("UID", db::Type::Integer).notNull()
        .column("Name", db::Type::Text, 50)
        .column("Address", db::Type::Text, 100)
        .column("Contact", db::Type::Text, 50)
        .column("PWD", db::Type::Text, 255)  // a password hash (or a legacy encoding until the next login)
        .column("Act", db::Type::Bit).defaultValue(1)
        .column("SeePat", db::Type::Text, 100)
        .primaryKey({"UID"});

    // UID and Sect first, then the nineteen flags in stored order.
    db::TableBuilder rights = schema.table("UsrRight");
    rights.column("UID", db::Type::Integer).notNull().column("Sect", db::Type::Integer).notNull();
    for (const QString &flag : flagColumns()) rights.column(flag, db::Type::Bit).notNull().defaultValue(0);
    rights.primaryKey({"UID", "Sect"});
}

void declareInfo(db::Schema &schema) {
    schema.table("Info")
        .column("SNO", db::Type::Integer).notNull()
        .column("Valu", db::Type::Text, 255)
        .column("Valu1", db::Type::Text, 255)
        .column("Valu2", db::Type::Text, 255)
        .column("CHK", db::Type::Bit).defaultValue(0)
        .column("DES", db::Type::Text, 100)
        .column("Picture", db::Type::Blob)
        .column("FileLength", db::Type::Integer)
        .primaryKey({"SNO"});

    using Values = QList<QPair<QString, QVariant>>;
    const QVariant null;
    auto info = [&](int sno, const Values &values) {
        Values row{{"SNO", sno}};
        row += values;
        schema.seed("Info", {"SNO"}, row, db::Seed::WithNewTable);  // the program creates no settings rows
    };
    // Row 1's Valu1 (the administrator password) stays empty: the users-and-rights screen sets
    // it from the configured default the first time it opens.
    info(1, {{"Valu", "WELKARA SUITE"}, {"Valu1", null}, {"CHK", 0}, {"DES", "Logo"}});
    info(2, {{"Valu", "(..)"}, {"Valu1", null}, {"Valu2", null}, {"CHK", 0}});
    info(3, {{"Valu", ""}});
    info(5, {{"Valu", null}, {"CHK", 0}});
    info(6, {{"Valu", null}});
    info(7, {{"Valu", null}});
    info(8, {{"Valu", null}, {"CHK", 0}});
    info(9, {{"Valu", null}, {"Valu2", "0"}});
    info(10, {{"Valu", null}});
    info(16, {{"Valu", null}, {"DES", "Daily jobs last ran"}});  // Null: never ran
    info(20, {{"Valu", null}, {"DES", "Data Bakup Location"}});
    info(21, {{"Valu", "1"}});
    info(23, {{"Valu", "Sunday"}});
    info(24, {{"Valu", null}});
    info(26, {{"Valu", null}, {"Valu2", null}});
}

void declareDefOptions(db::Schema &schema) {
    schema.table("DefOptions")
        .column("SNO", db::Type::Integer).notNull()
        .column("Valu1", db::Type::Integer)
        .column("Valu2", db::Type::Text, 100)
        .column("Valu3", db::Type::Integer)
        .column("Rem2", db::Type::Text, 100)
        .primaryKey({"SNO"});

    using Values = QList<QPair<QString, QVariant>>;
    const QVariant null;
    auto option = [&](int sno, const QVariant &valu1, const QVariant &valu2, const QVariant &rem2) {
        Values row{{"SNO", sno}, {"Valu1", valu1}, {"Valu2", valu2}, {"Rem2", rem2}};
        if (sno == 1) row.append({"Valu3", 90});  // days ahead of the expiry alert
        schema.seed("DefOptions", {"SNO"}, row, db::Seed::WithNewTable);
    };
    option(1, 1, null, null);  // normal-size slip
    option(2, null, null, null);
    option(3, 0, null, null);
    option(4, 1, null, null);  // users grid: active only
    option(5, 1, "0", "Print Lab Receipt Directly");
    option(6, 1, "0", "Print Spl Diagnostics Receipt Directly");
    option(7, 1, "0", "Print Lab Report Heading");
    option(8, 1, "0", "Print Invoice Directly");
    option(9, 1, "0", "Print S.Ret Directly");
    option(10, 1, null, null);
    option(11, 1, null, null);
    option(12, null, null, null);
    option(13, 1, null, null);
    option(14, 1, null, null);  // single-column labels
}

void declareAccPeriod(db::Schema &schema) {
    schema.table("AccPeriod")
        .column("ACC_PID", db::Type::Integer).notNull()
        .column("Stat", db::Type::Bit).defaultValue(0)
        .column("PFrom", db::Type::Date)
        .column("Pto", db::Type::Date)
        .primaryKey({"ACC_PID"});
    // A new database starts in period 1, the calendar year it was created in.
    const int year = ui::Clock::today().year();
    schema.seed("AccPeriod", {"ACC_PID"}, {{"ACC_PID", 1}, {"Stat", 1}, {"PFrom", QDate(year, 1, 1)}, {"Pto", QDate(year, 12, 31)}},
                db::Seed::WithNewTable);
}

}  // namespace

// Users, their rights, the settings rows and the account period.
void declareUserTables(db::Schema &schema) {
    declareUsers(schema);
    declareInfo(schema);
    declareDefOptions(schema);
    declareAccPeriod(schema);
}

}  // namespace frame
