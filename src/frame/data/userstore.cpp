#include "frame/data/userstore.h"

#include "frame/core/passwords.h"
#include "platform/db/numbering.h"
#include "platform/db/transaction.h"

namespace frame {

namespace {

// The tables whose rows carry the id of the user who wrote them, in the order they are searched.
const char *const OwnedRecordTables[] = {"AccTransactions", "Advance", "Payroll", "InvM",       "InvR", "IssRM",
                                         "IssueM",          "PAccount", "AccSessions", "PurchM", "PRetM"};

QString flagList() { return flagColumns().join(QStringLiteral(", ")); }

}  // namespace

std::optional<SignedInUser> UserStore::CheckLogin(int userId, const QString &name, const QString &password) {
    db::Result r = m_db.query(QStringLiteral("select UID, Name, PWD from Users where UID = ? and Name = ? and Act = 1"),
                              {userId, name.trimmed()});
    if (!r.next()) return std::nullopt;
    const QVariant stored = r.value(2);
    if (stored.isNull()) return std::nullopt;  // a user without any password cannot sign in
    const SignedInUser who{r.value(0).toInt(), r.value(1).toString()};
    const QString storedText = stored.toString();
    switch (CheckPassword(password, storedText)) {
    case PasswordCheck::Wrong:
        return std::nullopt;
    case PasswordCheck::RightReplaceStored:
        m_db.execute(QStringLiteral("update Users set PWD = ? where UID = ? and PWD = ?"), {HashPassword(password), who.userId, storedText});
        break;
    case PasswordCheck::Right:
        break;
    }
    return who;
}

RightFlags UserStore::UserRights(int userId) {
    RightFlags flags;
    db::Result r = m_db.query(QStringLiteral("select Sect, %1 from UsrRight where UID = ? order by Sect").arg(flagList()), {userId});
    while (r.next()) {
        const int section = r.value(0).toInt();
        for (int column = 0; column < FlagColumnCount; ++column) flags.set(section, column, r.value(column + 1).toInt() != 0);
    }
    return flags;
}

void UserStore::ADDRights(int userId) {
    if (userId <= 0) return;
    db::Transaction tx(m_db);
    for (int section = 1; section <= SectionCount; ++section) {
        if (m_db.scalar(QStringLiteral("select count(*) from UsrRight where UID = ? and Sect = ?"), {userId, section}).toInt() > 0) continue;
        m_db.execute(QStringLiteral("insert into UsrRight (UID, Sect) values (?, ?)"), {userId, section});  // every flag defaults to 0
    }
    tx.commit();
}

void UserStore::saveRights(int userId, const RightFlags &flags, const QString &seePat) {
    if (userId <= 0) return;
    db::Transaction tx(m_db);
    ADDRights(userId);
    for (int section = 1; section <= SectionCount; ++section) {
        QStringList assignments;
        QVariantList values;
        for (const RightDef &def : rightTable()) {
            if (def.section != section) continue;
            assignments << flagColumns().at(def.column) + QStringLiteral(" = ?");
            values << (flags.at(section, def.column) ? 1 : 0);
        }
        values << userId << section;
        m_db.execute(QStringLiteral("update UsrRight set %1 where UID = ? and Sect = ?").arg(assignments.join(QStringLiteral(", "))), values);
    }
    m_db.execute(QStringLiteral("update Users set SeePat = ? where UID = ?"), {seePat, userId});
    tx.commit();
}

QString UserStore::seePat(int userId) {
    return m_db.scalar(QStringLiteral("select SeePat from Users where UID = ?"), {userId}).toString();
}

qint64 UserStore::nextUserId() { return db::nextNumber(m_db, QStringLiteral("Users"), QStringLiteral("UID")); }

std::optional<UserRow> UserStore::user(int userId) {
    db::Result r = m_db.query(QStringLiteral("select UID, Name, Address, Contact, Act, SeePat from Users where UID = ?"), {userId});
    if (!r.next()) return std::nullopt;
    return UserRow{r.value(0).toInt(), r.value(1).toString(), r.value(2).toString(), r.value(3).toString(), r.value(4).toInt() != 0,
                   r.value(5).toString()};
}

int UserStore::saveUser(const UserEdit &edit) {
    const QString name = edit.name.trimmed();
    QString address = edit.address.trimmed();
    QString contact = edit.contact.trimmed();
    if (address.isEmpty()) address = QStringLiteral("ABC");
    if (contact.isEmpty()) contact = QStringLiteral("00");
    const QVariant hash = edit.newPassword ? QVariant(HashPassword(*edit.newPassword)) : QVariant();
    const int active = edit.active ? 1 : 0;
    int saved = 0;
    db::saveWithNumberRetry(m_db, [&] {
        const bool exists = edit.userId && m_db.scalar(QStringLiteral("select count(*) from Users where UID = ?"), {*edit.userId}).toInt() > 0;
        if (exists) {
            saved = *edit.userId;
            m_db.execute(QStringLiteral("update Users set Name = ?, Address = ?, Contact = ?, Act = ? where UID = ?"),
                         {name, address, contact, active, saved});
            if (edit.newPassword) m_db.execute(QStringLiteral("update Users set PWD = ? where UID = ?"), {hash, saved});
        } else {
            saved = edit.userId ? *edit.userId : int(db::nextNumber(m_db, QStringLiteral("Users"), QStringLiteral("UID")));
            // A new user always gets a password, the empty one when none was typed.
            const QVariant pwd = edit.newPassword ? hash : QVariant(HashPassword(QString()));
            m_db.execute(QStringLiteral("insert into Users (UID, Name, Address, Contact, PWD, Act, SeePat) values (?, ?, ?, ?, ?, ?, ?)"),
                         {saved, name, address, contact, pwd, active, QStringLiteral("-1     None")});
        }
        ADDRights(saved);
    });
    return saved;
}

DeleteRefusal UserStore::deleteRefusal(int userId) {
    for (const char *table : OwnedRecordTables) {
        const int count = m_db.scalar(QStringLiteral("select count(*) from %1 where UID = ?").arg(QLatin1String(table)), {userId}).toInt();
        if (count > 0) return qstrcmp(table, "AccTransactions") == 0 ? DeleteRefusal::AccountTransactions : DeleteRefusal::OtherRecords;
    }
    return DeleteRefusal::None;
}

void UserStore::deleteUser(int userId) {
    db::Transaction tx(m_db);
    m_db.execute(QStringLiteral("delete from UsrRight where UID = ?"), {userId});
    m_db.execute(QStringLiteral("delete from Users where UID = ?"), {userId});
    tx.commit();
}

bool UserStore::verifyPassword(int userId, const QString &typed) {
    const QVariant stored = m_db.scalar(QStringLiteral("select PWD from Users where UID = ?"), {userId});
    if (!stored.isValid() || stored.isNull()) return false;
    return CheckPassword(typed, stored.toString()) != PasswordCheck::Wrong;
}

void UserStore::setPassword(int userId, const QString &password) {
    m_db.execute(QStringLiteral("update Users set PWD = ? where UID = ?"), {HashPassword(password), userId});
}

db::Statement UserStore::listUsersStatement(int filter) {
    if (filter == 1 || filter == 2)
        return {QStringLiteral("select UID, Name, Address, Contact, Act from Users where Act = ? order by UID"), {filter == 1 ? 1 : 0}};
    return {QStringLiteral("select UID, Name, Address, Contact, Act from Users order by UID"), {}};
}

db::Statement UserStore::activeUsersStatement() {
    return {QStringLiteral("select UID, Name from Users where Act = 1 order by UID"), {}};
}

db::Statement UserStore::consultantsStatement() {
    return {QStringLiteral("select EID, EmpName from Staff where Act = 1 and isConsultant = 1 order by EID"), {}};
}

}  // namespace frame
