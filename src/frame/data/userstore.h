#pragma once
// Users and their rights rows: the login's check, the rights matrix, and the administrator's
// changes to both.
//
//   frame::UserStore users;
//   if (auto who = users.CheckLogin(3, "amina", typed)) session().rightFlags = users.UserRights(who->userId);
#include <QString>
#include <optional>

#include "frame/core/refusal.h"
#include "frame/core/rights.h"
#include "frame/core/saveoutcome.h"
#include "frame/data/namedrecords.h"
#include "frame/data/recordread.h"
#include "platform/db/connection.h"
#include "platform/db/statement.h"

namespace frame {

struct SignedInUser {
    int userId = 0;
    QString userName;  // as stored
};

struct UserRow {
    int userId = 0;
    QString name;
    QString address;
    QString contact;
    bool active = false;
    QString seePat;
};

struct UserEdit {
    std::optional<int> userId;            // empty: a new user under the next free id
    QString name{};                       // stored trimmed
    QString address{};                    // stored trimmed; blank becomes "ABC"
    QString contact{};                    // stored trimmed; blank becomes "00"
    std::optional<QString> newPassword{}; // empty: an existing user keeps the password
    bool active = true;
    RecordRead read{};                    // what the screen last read (userRecord); empty: nothing
    bool offered = false;                 // userId is the one the screen offered for a new user
};

class UserStore {
public:
    explicit UserStore(db::Connection &connection = db::mainConnection()) : m_db(connection) {}

    // The active user with this id and name (compared as the server compares text) whose stored
    // password the typed one matches. A stored value in the older encoding is replaced by a hash.
    std::optional<SignedInUser> CheckLogin(int userId, const QString &name, const QString &password);

    // The user's flags, each UsrRight row placed by its own Sect; sections without a row stay off.
    RightFlags UserRights(int userId);
    // Creates the all-zero rows of the sections the user has none of.
    void ADDRights(int userId);
    // The user's consultant filter and the flags of each section as the rights screen shows
    // them (under their check boxes' captions), for the screen to keep and the save to compare.
    static QList<RecordShape> rightsRecords(int userId, const QString &userName);
    // Writes every named flag of the twelve sections and the consultant filter, in one
    // transaction. Refused, nothing written, when another desk changed the rights or the filter
    // since the screen read them (`read`), deleted the user, or deleted the consultant the
    // filter names.
    std::optional<Refusal> saveRights(int userId, const RightFlags &flags, const QString &seePat, const QList<RecordRead> &read = {});
    QString seePat(int userId);

    qint64 nextUserId();
    std::optional<UserRow> user(int userId);
    // The user's row as its save writes it, for the screen that loads it to keep.
    static RecordShape userRecord(int userId, const QString &name);
    // Saves the user and creates its missing rights rows, in one transaction; gives the id. A
    // new user takes the id offered, or the next free one when another desk took it meanwhile;
    // an id typed over a loaded user, or alone, rewrites that user. A user loaded by the screen
    // (edit.read) that another desk changed or deleted since is refused, nothing written.
    SaveOutcome<int> saveUser(const UserEdit &edit);
    // The first kind of record the user still owns (frame::userTable, the journal first), as the
    // refusal of his delete; throws when a table cannot be searched (a failed check never allows it).
    std::optional<Refusal> deleteRefusal(int userId);
    // Removes the user as his screen showed him with his rights rows and printer queue, unless he
    // owns records: his row is held before they are counted, in one transaction. Refused too when
    // the user now under the id is one made after the shown one was deleted.
    MasterRemoval deleteUser(int userId, const Shown &shown);

    bool verifyPassword(int userId, const QString &typed);
    void setPassword(int userId, const QString &password);

    // Statements for the users screen's grid and lists.
    static db::Statement listUsersStatement(int filter);  // 1 active, 2 inactive, anything else all
    static db::Statement activeUsersStatement();           // id and name of every active user
    static db::Statement consultantsStatement();           // id and name of every active consultant

private:
    db::Connection &m_db;
};

}  // namespace frame
