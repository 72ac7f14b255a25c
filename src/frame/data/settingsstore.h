#pragma once
// The numbered settings rows of Info and DefOptions, read and written one value at a time.
//
//   frame::SettingsStore settings;                       // on the shared connection
//   const QString name = settings.hospitalName();
//   settings.setOption(4, "Valu1", 2);                   // users grid: inactive only
//
// A write is one update of one column of one row: a setting whose row is missing is not
// written. Reads give an invalid QVariant for a missing row. Failures throw db::Error.
#include <QByteArray>
#include <QString>
#include <QVariant>
#include <optional>

#include "frame/core/refusal.h"
#include "frame/data/recordread.h"
#include "platform/db/connection.h"
#include "platform/db/statement.h"

namespace frame {

class SettingsStore {
public:
    explicit SettingsStore(db::Connection &connection = db::mainConnection()) : m_db(connection) {}

    // Columns of Info: Valu, Valu1, Valu2, CHK, DES. Columns of DefOptions: Valu1, Valu2, Valu3, Rem2.
    QVariant info(int sno, const char *column);
    void setInfo(int sno, const char *column, const QVariant &value);
    QVariant option(int sno, const char *column);
    void setOption(int sno, const char *column, const QVariant &value);
    // A column of Info as text without surrounding blanks; empty for a Null or a missing row.
    QString infoText(int sno, const char *column);
    // The Valu of an Info row the program keeps for itself, with the row's description; unlike
    // a setting, the row is made when missing.
    void keepInfo(int sno, const QString &value, const QString &description);

    QString hospitalName();     // Info 1 Valu
    QString hospitalAddress();  // Info 2 Valu
    QString hospitalPhone();    // Info 3 Valu
    // The logo bytes of Info row 1 (empty when there is no row or no picture).
    QByteArray logoPicture();

    // The administrator password is stored hashed in Info 1 Valu1; nobody reads it back in clear.
    // It is compared and stored without leading and trailing blanks.
    // Where Valu1 is Null, stores the hash of the given default; true when it did.
    bool ensureAdministratorPassword(const QString &defaultPassword);
    bool verifyAdministratorPassword(const QString &typed);
    void setAdministratorPassword(const QString &password);

    // Info 21: the login's "Remember my Name" default.
    bool rememberMyName();
    // Info 24: 1 pharmacy stock, 2 the general medicines list; a Null becomes 2 first.
    int ensurePrescriptionSource();

    // DefOptions 4 Valu1: 1 active users only, 2 inactive only, 3 all; a Null becomes 1 first.
    int ensureUsersGridFilter();
    void setUsersGridFilter(int filter);

private:
    db::Connection &m_db;

    // --- The hospital information and options screens ---
public:
    // Info rows 1, 2, 3 and 5 as the hospital information screen shows them; a Null Valu
    // reads "...". A missing row reads as a blank text and an unticked switch.
    struct HospitalHeading {
        QString name, address, contacts;
        bool headingOnPrescription = false;  // Info 1 CHK
        bool headingOnReports = false;       // Info 2 CHK
        bool doctorBlock = false;            // Info 5 CHK
    };
    HospitalHeading hospitalHeading();
    // What the hospital information screen shows and writes, each setting under its caption,
    // for the screen to keep (read before it reads what it shows) and its writes to compare:
    // the heading lines of rows 1 to 3, one heading switch, the logo, the database location.
    static QList<RecordShape> headingRecords();
    static RecordShape headingSwitchRecord(int sno);
    static RecordShape logoRecord();
    static RecordShape locationRecord();
    // Each write below, given what the screen read, refuses with nothing written when another
    // desk changed that setting since; an empty read compares nothing.
    // Rows 1 to 3 by SNO (texts, and the two heading switches of rows 1 and 2), in one
    // transaction. Row 5's switch is written by its own box at once and is left alone here.
    std::optional<Refusal> saveHospitalHeading(const HospitalHeading &heading, const QList<RecordRead> &read = {});
    // The CHK of Info row 1, 2 or 5, written on its own.
    std::optional<Refusal> setHeadingSwitch(int sno, bool on, const RecordRead &read = {});
    // Info row 1: DES "Logo", FileLength and Picture in one write; the row is made when missing.
    std::optional<Refusal> storeLogo(const QByteArray &bytes, const RecordRead &read = {});
    // Info 26 Valu: the database location.
    QString databaseLocation();
    std::optional<Refusal> setDatabaseLocation(const QString &location, const RecordRead &read = {});

    // The printing and stock-point options of DefOptions rows 2 to 9 and Info row 24.
    struct PrintOptions {
        QString labPoint, pharmacyPoint, collectionPoint;  // DefOptions 2, 3, 4 Valu2 (Null reads "")
        int saleCopies = 1, returnCopies = 1, labReceiptCopies = 1, diagnosticCopies = 1;  // 5, 6, 7, 8 Valu1
        bool labReceiptDirect = false;   // 5 Valu2
        bool diagnosticDirect = false;   // 6 Valu2
        bool labReportHeading = false;   // 7 Valu2
        bool saleDirect = false;         // 8 Valu2
        bool returnDirect = false;       // 9 Valu2
        int prescriptionSource = 2;      // Info 24: 1 pharmacy stock, else 2
    };
    PrintOptions printOptions();
    // Every row the options screen writes, each option under its caption, for the screen to
    // keep (read before printOptions) and the save to compare.
    static QList<RecordShape> optionRecords();
    // Every option in one transaction; a blank stock point leaves its stored text as it is.
    // Refused, nothing written, when another desk changed an option since the screen read them
    // (`read`), or deleted an issue point chosen other than the one `shown` (every point named,
    // without it).
    std::optional<Refusal> savePrintOptions(const PrintOptions &options, const QList<RecordRead> &read = {}, const PrintOptions *shown = nullptr);
    // The issue points as id and name, for the stock-point lists.
    static db::Statement issuePoints();

private:
    void writePrintOptions(const PrintOptions &options);
};


// The administrator password a database starts with until the administrator changes it: the
// workstation setting "WLK/Admin.ini" [admin] defaultPassword, "Tesna" when never written.
QString defaultAdministratorPassword(const QString &systemPath);
// The code that unlocks copying every company into the suppliers (the particulars screen):
// the workstation setting "WLK/Admin.ini" [admin] companyShiftCode, "978" when never written.
QString companyShiftCode(const QString &systemPath);

}  // namespace frame
