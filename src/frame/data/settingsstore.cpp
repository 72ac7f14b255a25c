/*
 * Reads and writes settings kept as numbered rows of two tables, Info and DefOptions, where the
 * row number picks the setting and a column holds its value. Small accessors build one statement
 * each from a checked column name and bound values. The screen groups work in a cycle: a static
 * method gives the record shapes, the caller reads them before loading what it shows, and the save
 * gets those reads back, compares them inside a transaction and writes only when they still hold.
 * The administrator password is hashed by the methods made for storing it, and checking it may
 * rewrite the stored text.
 */
#include "frame/data/settingsstore.h"

#include <QSettings>

#include "frame/core/passwords.h"
#include "frame/data/namedrecords.h"
#include "frame/data/shownrecord.h"
#include "platform/db/identifier.h"
#include "platform/db/transaction.h"

namespace frame {

namespace {

// A column name cannot be bound as a parameter, so it is put into the SQL text and has to pass
// this list first. Picture and FileLength are not in it: the logo methods name them in statements
// of their own.
QString infoColumn(const char *column) { return db::checkedIdentifier(QLatin1String(column), {"Valu", "Valu1", "Valu2", "CHK", "DES"}); }
QString optionColumn(const char *column) { return db::checkedIdentifier(QLatin1String(column), {"Valu1", "Valu2", "Valu3", "Rem2"}); }

const QString InformationTitle = QStringLiteral("Information");
const QString HospitalInformation = QStringLiteral("The hospital information");
const QString Options = QStringLiteral("The options page");

// One numbered settings row, the columns a screen writes under their captions.
RecordShape settingsRow(const QString &table, int sno, QList<RecordField> fields, const QString &name) {
    return {table, QStringLiteral("SNO = ?"), {sno}, std::move(fields), {}, name};
}

// The issue point a stock-point entry names ("4      Ward Store"), as a refusal names it; the point
// made anew under the number since the list showed the entry is not the one chosen.
NamedRecord namedPoint(const QString &entry, const QString &field) {
    // "4      Ward Store" gives the key 4 from the text before the first blank, the shown name
    // "Ward Store" and the refusal text "Issue point 4 Ward Store". An entry that does not start
    // with a number gives the key 0.
    return namedAsShown(QStringLiteral("IssuePoints"), {entry.trimmed().section(u' ', 0, 0).toLongLong()}, Shown::as(listedName(entry)),
                        QStringLiteral("Issue point ") + entry.simplified(), field);
}

// A write of settings in one transaction, refused with nothing written when `read` finds
// another desk's change.
template <typename Write>
std::optional<Refusal> writeAsRead(db::Connection &c, const QList<RecordRead> &read, const QString &title, Write write) {
    // The transaction starts before the comparison, so that check and write belong to the same
    // one. A refusal returns before write() has run and without a commit.
    db::Transaction t(c);
    if (std::optional<Refusal> changed = holdAsRead(read, title, c)) return changed;
    write();
    t.commit();
    return std::nullopt;
}

}  // namespace

// The checked column replaces %1 while the row number stays a bound value; setInfo, option and
// setOption are built the same way.
QVariant SettingsStore::info(int sno, const char *column) {
    return m_db.scalar(QStringLiteral("select %1 from Info where SNO = ?").arg(infoColumn(column)), {sno});
}

void SettingsStore::setInfo(int sno, const char *column, const QVariant &value) {
    m_db.execute(QStringLiteral("update Info set %1 = ? where SNO = ?").arg(infoColumn(column)), {value, sno});
}

QString SettingsStore::infoText(int sno, const char *column) {
    const QVariant v = info(sno, column);
    return v.isValid() && !v.isNull() ? v.toString().trimmed() : QString();
}

// Tries the update first and inserts only when it touched no row. One value list serves both
// statements, so the insert must name its columns in the update's order: Valu, DES, SNO.
void SettingsStore::keepInfo(int sno, const QString &value, const QString &description) {
    const QVariantList values{value, description, sno};
    if (m_db.execute(QStringLiteral("update Info set Valu = ?, DES = ? where SNO = ?"), values) == 0)
        m_db.execute(QStringLiteral("insert into Info (Valu, DES, SNO) values (?, ?, ?)"), values);
}

QVariant SettingsStore::option(int sno, const char *column) {
    return m_db.scalar(QStringLiteral("select %1 from DefOptions where SNO = ?").arg(optionColumn(column)), {sno});
}

void SettingsStore::setOption(int sno, const char *column, const QVariant &value) {
    m_db.execute(QStringLiteral("update DefOptions set %1 = ? where SNO = ?").arg(optionColumn(column)), {value, sno});
}

QString SettingsStore::hospitalName() { return info(1, "Valu").toString(); }
QString SettingsStore::hospitalAddress() { return info(2, "Valu").toString(); }
QString SettingsStore::hospitalPhone() { return info(3, "Valu").toString(); }

QByteArray SettingsStore::logoPicture() {
    db::Result r = m_db.query(QStringLiteral("select Picture, FileLength from Info where SNO = 1"));
    if (!r.next() || r.value(0).isNull()) return {};
    QByteArray bytes = r.value(0).toByteArray();
    // FileLength says how much of the column is the picture; a longer column keeps only that.
    bool known = false;
    // With 5000 bytes in the column and a FileLength of 4200, the first 4200 are returned. A
    // length that is zero, negative, not a number or not below the column's size leaves the bytes
    // whole.
    const qint64 length = r.value(1).toLongLong(&known);
    if (known && length > 0 && length < bytes.size()) bytes.truncate(length);
    return bytes;
}

// The "is null" test sits in the update itself, so a password already stored is never replaced by
// the default. The result is also false when row 1 does not exist.
bool SettingsStore::ensureAdministratorPassword(const QString &defaultPassword) {
    return m_db.execute(QStringLiteral("update Info set Valu1 = ? where SNO = 1 and Valu1 is null"), {HashPassword(defaultPassword.trimmed())}) > 0;
}

// The administrator password is compared without leading and trailing blanks, so it is also
// stored without them.
bool SettingsStore::verifyAdministratorPassword(const QString &typedText) {
    const QString typed = typedText.trimmed();
    const QVariant stored = info(1, "Valu1");
    // With no password stored nothing typed can match, not even a blank text; call
    // ensureAdministratorPassword first where a default should apply.
    if (!stored.isValid() || stored.isNull()) return false;
    const QString text = stored.toString();
    switch (CheckPassword(typed, text)) {
    case PasswordCheck::Wrong:
        return false;
    // The update names the old stored text as well as the row, so a password set by someone else
    // after the read above is not overwritten with the hash of the earlier one.
    case PasswordCheck::RightReplaceStored:
        // An older encoding is replaced by a hash the first time it is typed right.
        m_db.execute(QStringLiteral("update Info set Valu1 = ? where SNO = 1 and Valu1 = ?"), {HashPassword(typed), text});
        return true;
    case PasswordCheck::Right:
        return true;
    }
    // Reached only by a result outside the three cases, which counts as a wrong password.
    return false;
}

void SettingsStore::setAdministratorPassword(const QString &password) { setInfo(1, "Valu1", HashPassword(password.trimmed())); }

// A missing row, a Null or a text that is no number reads as 0, hence false.
bool SettingsStore::rememberMyName() { return info(21, "Valu").toInt() != 0; }

// Fills a Null before reading, so the caller gets a stored choice. The update makes no row:
// without row 24 the result is 0, neither of the two sources.
int SettingsStore::ensurePrescriptionSource() {
    m_db.execute(QStringLiteral("update Info set Valu = '2' where SNO = 24 and Valu is null"));
    return info(24, "Valu").toInt();
}

// As with the prescription source, a missing row 4 gives 0. The same row's Valu2 holds the lab
// collection point, which this leaves alone.
int SettingsStore::ensureUsersGridFilter() {
    m_db.execute(QStringLiteral("update DefOptions set Valu1 = 1 where SNO = 4 and Valu1 is null"));
    return option(4, "Valu1").toInt();
}

void SettingsStore::setUsersGridFilter(int filter) { setOption(4, "Valu1", filter); }

// A value of the workstation's administration settings file.
static QString adminSetting(const QString &systemPath, const QString &key, const QString &fallback) {
    // The path is joined as it is, so systemPath must end with a separator: "C:/App/" gives
    // "C:/App/WLK/Admin.ini".
    QSettings settings(systemPath + QStringLiteral("WLK/Admin.ini"), QSettings::IniFormat);
    // The fallback applies only when the key is absent; a key present with an empty value gives
    // that empty text.
    return settings.value(QStringLiteral("admin/") + key, fallback).toString();
}

QString defaultAdministratorPassword(const QString &systemPath) {
    return adminSetting(systemPath, QStringLiteral("defaultPassword"), QStringLiteral("Tesna"));
}

QString companyShiftCode(const QString &systemPath) { return adminSetting(systemPath, QStringLiteral("companyShiftCode"), QStringLiteral("978")); }

// --- The hospital information and options screens ---

SettingsStore::HospitalHeading SettingsStore::hospitalHeading() {
    HospitalHeading h;
    // A row that is not there never enters the loop, so its fields keep the defaults of
    // HospitalHeading.
    db::Result r = m_db.query(QStringLiteral("select SNO, Valu, CHK from Info where SNO in (1, 2, 3, 5) order by SNO"));
    while (r.next()) {
        const QVariant valu = r.value(1);
        // Only a Null turns into dots; a stored empty text stays empty.
        const QString text = valu.isNull() ? QStringLiteral("...") : valu.toString();
        const bool on = r.value(2).toInt() != 0;
        switch (r.value(0).toInt()) {
        case 1:
            h.name = text;
            h.headingOnPrescription = on;
            break;
        case 2:
            h.address = text;
            h.headingOnReports = on;
            break;
        case 3:
            h.contacts = text;
            break;
        case 5:
            h.doctorBlock = on;
            break;
        }
    }
    return h;
}

// These shapes cover the Valu texts alone. The CHK switches of rows 1 and 2 have shapes of their
// own from headingSwitchRecord.
QList<RecordShape> SettingsStore::headingRecords() {
    const QString info = QStringLiteral("Info"), valu = QStringLiteral("Valu");
    return {settingsRow(info, 1, {{valu, QStringLiteral("Hospital Name:")}}, HospitalInformation),
            settingsRow(info, 2, {{valu, QStringLiteral("Address:")}}, HospitalInformation),
            settingsRow(info, 3, {{valu, QStringLiteral("Contact Number:")}}, HospitalInformation)};
}

RecordShape SettingsStore::headingSwitchRecord(int sno) {
    // Each number other than 1 and 2 gets the doctor caption; the row meant is 5, where
    // hospitalHeading reads that switch.
    const QString caption = sno == 1   ? QStringLiteral("Print Heading on Prescription")
                            : sno == 2 ? QStringLiteral("Print Heading on all Other Reports")
                                       : QStringLiteral("Print Doctor Name and info  in Prescription Headings area");
    return settingsRow(QStringLiteral("Info"), sno, {{QStringLiteral("CHK"), caption}}, HospitalInformation);
}

RecordShape SettingsStore::logoRecord() {
    // The picture's bytes say it all: its length is written with them.
    return settingsRow(QStringLiteral("Info"), 1, {{QStringLiteral("Picture"), QStringLiteral("Hospital Logo:")}}, HospitalInformation);
}

RecordShape SettingsStore::locationRecord() {
    return settingsRow(QStringLiteral("Info"), 26, {{QStringLiteral("Valu"), QStringLiteral("Database Location:")}}, HospitalInformation);
}

std::optional<Refusal> SettingsStore::saveHospitalHeading(const HospitalHeading &h, const QList<RecordRead> &read) {
    return writeAsRead(m_db, read, InformationTitle, [&] {
        // Rows 1 and 2 carry a text and a switch, so they share this statement. Row 3 has no
        // switch on the screen, and its CHK is left out of the update below.
        const QString sql = QStringLiteral("update Info set Valu = ?, CHK = ? where SNO = ?");
        m_db.execute(sql, {h.name, h.headingOnPrescription ? 1 : 0, 1});
        m_db.execute(sql, {h.address, h.headingOnReports ? 1 : 0, 2});
        m_db.execute(QStringLiteral("update Info set Valu = ? where SNO = 3"), {h.contacts});
    });
}

// The single read is wrapped in a list so that one switch goes through the same comparison as a
// whole screen.
std::optional<Refusal> SettingsStore::setHeadingSwitch(int sno, bool on, const RecordRead &read) {
    return writeAsRead(m_db, {read}, InformationTitle, [&] { setInfo(sno, "CHK", on ? 1 : 0); });
}

std::optional<Refusal> SettingsStore::storeLogo(const QByteArray &bytes, const RecordRead &read) {
    return writeAsRead(m_db, {read}, InformationTitle, [&] {
        // The update below would touch nothing without a row 1, so a bare row is made first, in
        // the same transaction.
        if (!m_db.scalar(QStringLiteral("select count(*) from Info where SNO = 1")).toInt()) m_db.execute(QStringLiteral("insert into Info (SNO) values (1)"));
        // FileLength must change together with Picture: logoPicture cuts the bytes to it, and a
        // smaller length left from an earlier logo would cut the new one short.
        m_db.execute(QStringLiteral("update Info set DES = 'Logo', FileLength = ?, Picture = ? where SNO = 1"), {qlonglong(bytes.size()), bytes});
    });
}

QString SettingsStore::databaseLocation() { return info(26, "Valu").toString(); }

std::optional<Refusal> SettingsStore::setDatabaseLocation(const QString &location, const RecordRead &read) {
    return writeAsRead(m_db, {read}, InformationTitle, [&] { setInfo(26, "Valu", location); });
}

SettingsStore::PrintOptions SettingsStore::printOptions() {
    PrintOptions o;
    db::Result r = m_db.query(QStringLiteral("select SNO, Valu1, Valu2 from DefOptions where SNO between 2 and 9"));
    while (r.next()) {
        // A Null count reads as 0; the default of 1 copy survives only where the row itself is
        // missing.
        const int count = r.value(1).toInt();
        const QString text = r.value(2).isNull() ? QString() : r.value(2).toString();
        // A switch is off for Null, blanks or "0", also with blanks around it, and on for any
        // other text, such as "1".
        const bool on = !text.trimmed().isEmpty() && text.trimmed() != QLatin1String("0");
        // One row can carry two unrelated options: row 5 holds the sale invoice copies in Valu1
        // and the direct printing of lab receipts in Valu2. The pairs here must agree with
        // optionRecords and writePrintOptions.
        switch (r.value(0).toInt()) {
        case 2: o.labPoint = text; break;
        case 3: o.pharmacyPoint = text; break;
        case 4: o.collectionPoint = text; break;
        case 5: o.saleCopies = count; o.labReceiptDirect = on; break;
        case 6: o.returnCopies = count; o.diagnosticDirect = on; break;
        case 7: o.labReceiptCopies = count; o.labReportHeading = on; break;
        case 8: o.diagnosticCopies = count; o.saleDirect = on; break;
        case 9: o.returnDirect = on; break;
        }
    }
    // Only a stored 1 selects source 1; a Null, a missing row or another number reads as 2. Unlike
    // ensurePrescriptionSource, this writes nothing back.
    o.prescriptionSource = info(24, "Valu").toInt() == 1 ? 1 : 2;
    return o;
}

// Row 4 is compared by Valu2 alone. Its Valu1 is the users grid filter, so a change of that filter
// does not make the options save refuse.
QList<RecordShape> SettingsStore::optionRecords() {
    const QString table = QStringLiteral("DefOptions"), count = QStringLiteral("Valu1"), text = QStringLiteral("Valu2");
    return {settingsRow(table, 2, {{text, QStringLiteral("Set Stock Point as (Laboratory)")}}, Options),
            settingsRow(table, 3, {{text, QStringLiteral("Set Stock Point as (Pharmacy)")}}, Options),
            settingsRow(table, 4, {{text, QStringLiteral("Set Stock Point as (Lab Collection Point)")}}, Options),
            settingsRow(table, 5, {{count, QStringLiteral("Print Copies of Sale Invoice:")}, {text, QStringLiteral("Print Directly (Lab Receipts)")}}, Options),
            settingsRow(table, 6, {{count, QStringLiteral("Print Copies of Return Invoice:")}, {text, QStringLiteral("Print Directly (Spl Diagnostics Receipts)")}},
                        Options),
            settingsRow(table, 7, {{count, QStringLiteral("Print Copies of Lab test Receipt:")}, {text, QStringLiteral("Print heading on Test Reports")}}, Options),
            settingsRow(table, 8, {{count, QStringLiteral("Print Copies of Splecial Diagnostic Receipt:")}, {text, QStringLiteral("Print Sale Invoice Directly ")}},
                        Options),
            settingsRow(table, 9, {{text, QStringLiteral("Print Return Invoice Directly ")}}, Options),
            settingsRow(QStringLiteral("Info"), 24, {{QStringLiteral("Valu"), QStringLiteral("Load Items in Prescription from:")}}, Options)};
}

// Does by hand what writeAsRead does, because a second check, on the chosen issue points, has to
// come between the comparison and the write.
std::optional<Refusal> SettingsStore::savePrintOptions(const PrintOptions &o, const QList<RecordRead> &read, const PrintOptions *shown) {
    // A stock point chosen on the screen must still exist; one left as it was shown is the
    // stored text, written back as it is.
    QList<NamedRecord> points;
    // With "4 Ward" shown, "4 Ward" again adds nothing, "7 Lab" is added for checking, and a blank
    // is skipped. Without `shown`, each text that is not blank is added.
    const auto chosen = [&](const QString &text, const QString &was, const char *field) {
        if (!text.trimmed().isEmpty() && (!shown || text != was)) points << namedPoint(text, QLatin1String(field));
    };
    chosen(o.labPoint, shown ? shown->labPoint : QString(), "Combo1");
    chosen(o.pharmacyPoint, shown ? shown->pharmacyPoint : QString(), "Combo2");
    chosen(o.collectionPoint, shown ? shown->collectionPoint : QString(), "Combo3");
    const QString title = QStringLiteral("Options");
    db::Transaction t(m_db);
    // Both checks come before the first update, so either refusal leaves the options unwritten; a
    // changed option is reported ahead of a missing point.
    if (std::optional<Refusal> changed = holdAsRead(read, title, m_db)) return changed;
    if (std::optional<Refusal> gone = holdNamed(points, title, m_db)) return gone;
    writePrintOptions(o);
    t.commit();
    return std::nullopt;
}

// Opens no transaction of its own: it must be called inside the caller's, or a failure halfway
// would leave part of the options written.
void SettingsStore::writePrintOptions(const PrintOptions &o) {
    auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    auto point = [&](int sno, const QString &text) {
        if (!text.trimmed().isEmpty()) setOption(sno, "Valu2", text);
    };
    // Writes the switch as "1" or "0", the form printOptions reads back, with a remark in Rem2
    // saying what the row's Valu2 means.
    auto remarkAndFlag = [&](int sno, const char *remark, bool on) {
        m_db.execute(QStringLiteral("update DefOptions set Rem2 = ?, Valu2 = ? where SNO = ?"), {QString::fromLatin1(remark), flag(on), sno});
    };
    point(2, o.labPoint);
    remarkAndFlag(7, "Print Lab Report Heading", o.labReportHeading);
    point(3, o.pharmacyPoint);
    // Rows 5 to 8 are each updated twice, Valu1 here and Valu2 with Rem2 through remarkAndFlag.
    // The columns differ, so neither update undoes the other.
    setOption(5, "Valu1", o.saleCopies);
    setOption(6, "Valu1", o.returnCopies);
    remarkAndFlag(8, "Print Invoice Directly", o.saleDirect);
    remarkAndFlag(9, "Print S.Ret Directly", o.returnDirect);
    point(4, o.collectionPoint);
    // Stored as text because Valu also holds names and addresses; a value other than 1 is saved as
    // 2, matching the read.
    setInfo(24, "Valu", QString::number(o.prescriptionSource == 1 ? 1 : 2));
    remarkAndFlag(5, "Print Lab Receipt Directly", o.labReceiptDirect);
    remarkAndFlag(6, "Print Spl Diagnostics Receipt Directly", o.diagnosticDirect);
    setOption(7, "Valu1", o.labReceiptCopies);
    setOption(8, "Valu1", o.diagnosticCopies);
}

db::Statement SettingsStore::issuePoints() { return {QStringLiteral("select IssID, IssName from IssuePoints order by IssID"), {}}; }

}  // namespace frame
