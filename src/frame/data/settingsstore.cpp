#include "frame/data/settingsstore.h"

#include <QSettings>

#include "frame/core/passwords.h"
#include "platform/db/identifier.h"

namespace frame {

namespace {

QString infoColumn(const char *column) { return db::checkedIdentifier(QLatin1String(column), {"Valu", "Valu1", "Valu2", "CHK", "DES"}); }
QString optionColumn(const char *column) { return db::checkedIdentifier(QLatin1String(column), {"Valu1", "Valu2", "Valu3", "Rem2"}); }

}  // namespace

QVariant SettingsStore::info(int sno, const char *column) {
    return m_db.scalar(QStringLiteral("select %1 from Info where SNO = ?").arg(infoColumn(column)), {sno});
}

void SettingsStore::setInfo(int sno, const char *column, const QVariant &value) {
    m_db.execute(QStringLiteral("update Info set %1 = ? where SNO = ?").arg(infoColumn(column)), {value, sno});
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
    const qint64 length = r.value(1).toLongLong(&known);
    if (known && length > 0 && length < bytes.size()) bytes.truncate(length);
    return bytes;
}

bool SettingsStore::ensureAdministratorPassword(const QString &defaultPassword) {
    return m_db.execute(QStringLiteral("update Info set Valu1 = ? where SNO = 1 and Valu1 is null"), {HashPassword(defaultPassword.trimmed())}) > 0;
}

// The administrator password is compared without leading and trailing blanks, so it is also
// stored without them.
bool SettingsStore::verifyAdministratorPassword(const QString &typedText) {
    const QString typed = typedText.trimmed();
    const QVariant stored = info(1, "Valu1");
    if (!stored.isValid() || stored.isNull()) return false;
    const QString text = stored.toString();
    switch (CheckPassword(typed, text)) {
    case PasswordCheck::Wrong:
        return false;
    case PasswordCheck::RightReplaceStored:
        // An older encoding is replaced by a hash the first time it is typed right.
        m_db.execute(QStringLiteral("update Info set Valu1 = ? where SNO = 1 and Valu1 = ?"), {HashPassword(typed), text});
        return true;
    case PasswordCheck::Right:
        return true;
    }
    return false;
}

void SettingsStore::setAdministratorPassword(const QString &password) { setInfo(1, "Valu1", HashPassword(password.trimmed())); }

bool SettingsStore::rememberMyName() { return info(21, "Valu").toInt() != 0; }

int SettingsStore::ensurePrescriptionSource() {
    m_db.execute(QStringLiteral("update Info set Valu = '2' where SNO = 24 and Valu is null"));
    return info(24, "Valu").toInt();
}

int SettingsStore::ensureUsersGridFilter() {
    m_db.execute(QStringLiteral("update DefOptions set Valu1 = 1 where SNO = 4 and Valu1 is null"));
    return option(4, "Valu1").toInt();
}

void SettingsStore::setUsersGridFilter(int filter) { setOption(4, "Valu1", filter); }

// A value of the workstation's administration settings file.
static QString adminSetting(const QString &systemPath, const QString &key, const QString &fallback) {
    QSettings settings(systemPath + QStringLiteral("WLK/Admin.ini"), QSettings::IniFormat);
    return settings.value(QStringLiteral("admin/") + key, fallback).toString();
}

QString defaultAdministratorPassword(const QString &systemPath) {
    return adminSetting(systemPath, QStringLiteral("defaultPassword"), QStringLiteral("Tesna"));
}

QString companyShiftCode(const QString &systemPath) { return adminSetting(systemPath, QStringLiteral("companyShiftCode"), QStringLiteral("978")); }

}  // namespace frame
