/*
 * Reads and writes the Users and UsrRight tables over the one connection the store is given.
 * Passwords are compared in code through CheckPassword, never in SQL, and are stored through
 * HashPassword. saveRights and saveUser first hold or land the record the screen showed, give up
 * with a refusal if that fails, and only then write. Both call ADDRights, because the flag updates
 * reach only rows that already exist. The record shapes built here are what the screens read and
 * what a later save compares, so they must name the same columns as the updates.
 */
#include "frame/data/userstore.h"

#include "frame/core/passwords.h"
#include "frame/data/masterlanding.h"
#include "frame/data/masters.h"
#include "frame/data/masteruses.h"
#include "frame/data/shownrecord.h"
#include "platform/db/numbering.h"
#include "platform/db/transaction.h"

namespace frame {

namespace {

// UserRights reads these columns back by position, so this text and its loop must both follow the
// order of flagColumns().
QString flagList() { return flagColumns().join(QStringLiteral(", ")); }

const QString DeleteTitle = QStringLiteral("Delete");

// "User 5 amina"
QString shownUser(int userId, const QString &name) { return shownRecord(QStringLiteral("User"), userId, name); }

// The delete of the user as his screen shows him: refused while any row he saved names him, the
// journal's with a refusal of its own.
MasterDelete userDelete(int userId, const Shown &shown) {
    return {.master = userTable(),
            .key = {userId},
            .shown = shown,
            .shownRecordName = shownUser(userId, shown.name()),
            .inUse = {{}, QStringLiteral("The User has some records attached. Cannot delete it."), DeleteTitle},
            .uses = {referenceUse(userTable(), QStringLiteral("AccTransactions"), {userId},
                                  {{}, QStringLiteral("The User has some records in Account Transactions. Cannot delete it."), DeleteTitle})}};
}

// The consultant a "See Patient of " entry names ("12      Dr. Saleem"); 0 for None and All.
qint64 consultantOf(const QString &seePat) { return seePat.trimmed().section(u' ', 0, 0).toLongLong(); }

}  // namespace

// Id, name and active state are matched by the query, the password afterwards in code. Each
// failure gives the same empty result, so the caller cannot tell an unknown user from a wrong
// password.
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
        // The old value in the condition keeps this from overwriting a password that was changed
        // after it was read above. The sign-in succeeds whether or not a row is updated.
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
        // Value 0 is Sect, so flag column 0 is value 1 and flag column n is value n + 1. A null
        // flag reads as off.
        for (int column = 0; column < FlagColumnCount; ++column) flags.set(section, column, r.value(column + 1).toInt() != 0);
    }
    return flags;
}

// Can be repeated: a section that already has a row is skipped and keeps its flags. saveRights
// calls this with its own transaction open, so the one opened here is then nested inside it.
void UserStore::ADDRights(int userId) {
    if (userId <= 0) return;
    db::Transaction tx(m_db);
    for (int section = 1; section <= SectionCount; ++section) {
        if (m_db.scalar(QStringLiteral("select count(*) from UsrRight where UID = ? and Sect = ?"), {userId, section}).toInt() > 0) continue;
        m_db.execute(QStringLiteral("insert into UsrRight (UID, Sect) values (?, ?)"), {userId, section});  // every flag defaults to 0
    }
    tx.commit();
}

QList<RecordShape> UserStore::rightsRecords(int userId, const QString &userName) {
    // The user's row first: a user deleted meanwhile is named as such.
    QList<RecordShape> shapes{{QStringLiteral("Users"), QStringLiteral("UID = ?"), {userId}, {{QStringLiteral("SeePat"), QStringLiteral("See Patient of ")}}, {},
                               shownUser(userId, userName)}};
    for (const SectionDef &section : sectionTable()) {
        QList<RecordField> fields;
        // Only the columns that rightTable() names for this section are listed, the same ones
        // saveRights writes. A flag column without a caption in the section takes no part in the
        // comparison.
        for (const RightDef &def : rightTable())
            if (def.section == section.section) fields << RecordField{flagColumns().at(def.column), QLatin1String(def.caption)};
        shapes << RecordShape{QStringLiteral("UsrRight"), QStringLiteral("UID = ? and Sect = ?"), {userId, section.section}, fields, {},
                              QStringLiteral("Section %1 of the rights of %2").arg(QLatin1String(section.tabCaption), shownUser(userId, userName))};
    }
    return shapes;
}

// Both checks come before the first write, so a refusal has nothing to undo. An id of 0 or below
// returns empty, like a success, but writes nothing.
std::optional<Refusal> UserStore::saveRights(int userId, const RightFlags &flags, const QString &seePat, const QList<RecordRead> &read) {
    if (userId <= 0) return std::nullopt;
    const QString title = QStringLiteral("Rights");
    db::Transaction tx(m_db);
    // Must stay ahead of ADDRights, which inserts rows that the screen may have read as absent.
    if (std::optional<Refusal> changed = holdAsRead(read, title, m_db)) return changed;
    // "12      Dr. Saleem" gives 12, and that consultant is held. "-1     None", the entry
    // saveUser stores for a new user, gives -1 and needs no lookup.
    if (const qint64 consultant = consultantOf(seePat); consultant > 0) {
        // The consultant as the list showed him: one made anew under the number since is not him.
        const NamedRecord named = namedAsShown(QStringLiteral("Staff"), {consultant}, Shown::as(listedName(seePat)),
                                               QStringLiteral("Consultant ") + seePat.simplified(), QStringLiteral("Combo2"));
        if (std::optional<Refusal> gone = holdNamed({named}, title, m_db)) return gone;
    }
    // Without this, the update of a section that has no row would change nothing and its flags
    // would be lost.
    ADDRights(userId);
    for (int section = 1; section <= SectionCount; ++section) {
        // Assignments and values grow in the same loop so that each mark meets its value, with the
        // user and section last for the condition. Each section from 1 to SectionCount needs at
        // least one entry in rightTable(), or the set list would be empty and the statement
        // invalid.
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
    // The whole entry is stored, number and name together, so seePat() gives back the text as it
    // was picked.
    m_db.execute(QStringLiteral("update Users set SeePat = ? where UID = ?"), {seePat, userId});
    tx.commit();
    return std::nullopt;
}

QString UserStore::seePat(int userId) {
    return m_db.scalar(QStringLiteral("select SeePat from Users where UID = ?"), {userId}).toString();
}

// The number is not kept for the caller. Another desk may take it before the save, which is why
// saveUser draws again when it needs to.
qint64 UserStore::nextUserId() { return db::nextNumber(m_db, QStringLiteral("Users"), QStringLiteral("UID")); }

// PWD is left out of the columns, so a UserRow carries no hash.
std::optional<UserRow> UserStore::user(int userId) {
    db::Result r = m_db.query(QStringLiteral("select UID, Name, Address, Contact, Act, SeePat from Users where UID = ?"), {userId});
    if (!r.next()) return std::nullopt;
    return UserRow{r.value(0).toInt(), r.value(1).toString(), r.value(2).toString(), r.value(3).toString(), r.value(4).toInt() != 0,
                   r.value(5).toString()};
}

// SeePat is not among these columns: it belongs to rightsRecords, so a filter changed on the
// rights screen does not get an edit of the user refused.
RecordShape UserStore::userRecord(int userId, const QString &name) {
    return {QStringLiteral("Users"), QStringLiteral("UID = ?"), {userId},
            {{QStringLiteral("Name"), QStringLiteral("Name:")},
             {QStringLiteral("Address"), QStringLiteral("Address:")},
             {QStringLiteral("Contact"), QStringLiteral("Ph. No:")},
             {QStringLiteral("Act"), QStringLiteral("Is Active?")}},
            {}, shownUser(userId, name)};
}

SaveOutcome<int> UserStore::saveUser(const UserEdit &edit) {
    const QString name = edit.name.trimmed();
    QString address = edit.address.trimmed();
    QString contact = edit.contact.trimmed();
    if (address.isEmpty()) address = QStringLiteral("ABC");
    if (contact.isEmpty()) contact = QStringLiteral("00");
    // Hashed before the retried block, so another attempt does not hash the typed password again.
    const QVariant hash = edit.newPassword ? QVariant(HashPassword(*edit.newPassword)) : QVariant();
    const int active = edit.active ? 1 : 0;
    SaveOutcome<int> outcome;
    // The block may run more than once, so each path through it sets outcome anew.
    db::saveWithNumberRetry(m_db, [&] {
        // The user loaded is written only as he was read (another desk's change is not undone, a
        // user deleted meanwhile is not made again), and one typed as new never lands on a user
        // the screen did not show.
        const MasterLanding at = landMasterSave(
            userTable(), {edit.userId ? QVariantList{*edit.userId} : QVariantList{}, edit.read, edit.offered},
            [&] { return QVariantList{nextUserId()}; }, QStringLiteral("Users"), m_db, QStringLiteral("Text3"));
        if (at.refusal) {
            outcome = *at.refusal;
            return;
        }
        // The id the save landed on, which can differ from edit.userId when the offered one was
        // taken meanwhile.
        const int saved = at.key.value(0).toInt();
        if (at.writesOver()) {
            m_db.execute(QStringLiteral("update Users set Name = ?, Address = ?, Contact = ?, Act = ? where UID = ?"),
                         {name, address, contact, active, saved});
            // PWD has a statement of its own so that an edit without a new password leaves the
            // stored one untouched.
            if (edit.newPassword) m_db.execute(QStringLiteral("update Users set PWD = ? where UID = ?"), {hash, saved});
        } else {
            // A new user always gets a password, the empty one when none was typed.
            const QVariant pwd = edit.newPassword ? hash : QVariant(HashPassword(QString()));
            m_db.execute(QStringLiteral("insert into Users (UID, Name, Address, Contact, PWD, Act, SeePat) values (?, ?, ?, ?, ?, ?, ?)"),
                         {saved, name, address, contact, pwd, active, QStringLiteral("-1     None")});
        }
        // Runs for existing users too: one who lacks a section's row gains it here with every flag
        // off.
        ADDRights(saved);
        outcome = saved;
    });
    return outcome;
}

// Shares userDelete with deleteUser, so the early check and the delete look for the same uses. No
// screen record is compared here, hence typedAlone().
std::optional<Refusal> UserStore::deleteRefusal(int userId) { return usesRefusal(userDelete(userId, Shown::typedAlone()), m_db); }

MasterRemoval UserStore::deleteUser(int userId, const Shown &shown) {
    // The dependent rows are deleted in the block given to removeMaster, so they go only when the
    // user goes and stay when the delete is refused.
    return removeMaster(userDelete(userId, shown), m_db, [&] {
        for (const char *table : {"UsrRight", "DefaultPrinter"})
            m_db.execute(QStringLiteral("delete from %1 where UID = ?").arg(QLatin1String(table)), {userId});
    });
}

// Unlike CheckLogin, this ignores the name and Act and never rewrites the stored value. A match in
// the older encoding still counts as right, while a missing user or a null password gives false.
bool UserStore::verifyPassword(int userId, const QString &typed) {
    const QVariant stored = m_db.scalar(QStringLiteral("select PWD from Users where UID = ?"), {userId});
    if (!stored.isValid() || stored.isNull()) return false;
    return CheckPassword(typed, stored.toString()) != PasswordCheck::Wrong;
}

// Does not ask for the old password; verifyPassword is a separate call. An unknown id updates no
// row, and nothing is returned to tell of it.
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
