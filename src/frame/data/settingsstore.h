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

#include "platform/db/connection.h"

namespace frame {

class SettingsStore {
public:
    explicit SettingsStore(db::Connection &connection = db::mainConnection()) : m_db(connection) {}

    // Columns of Info: Valu, Valu1, Valu2, CHK, DES. Columns of DefOptions: Valu1, Valu2, Valu3, Rem2.
    QVariant info(int sno, const char *column);
    void setInfo(int sno, const char *column, const QVariant &value);
    QVariant option(int sno, const char *column);
    void setOption(int sno, const char *column, const QVariant &value);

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
};

// The administrator password a database starts with until the administrator changes it: the
// workstation setting "WLK/Admin.ini" [admin] defaultPassword, "Tesna" when never written.
QString defaultAdministratorPassword(const QString &systemPath);
// The code that unlocks copying every company into the suppliers (the particulars screen):
// the workstation setting "WLK/Admin.ini" [admin] companyShiftCode, "978" when never written.
QString companyShiftCode(const QString &systemPath);

}  // namespace frame
