#pragma once
// Users and their rights rows: the login's check, the rights matrix, and the administrator's
// changes to both.
//
//   frame::UserStore users;
//   if (auto who = users.CheckLogin(3, "amina", typed)) session().rightFlags = users.UserRights(who->userId);
#include <QString>
#include <optional>

#include "frame/core/rights.h"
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
};

// Why a user cannot be deleted.
enum class DeleteRefusal { None, AccountTransactions, OtherRecords };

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
    // Writes every named flag of the twelve sections and the consultant filter, in one transaction.
    void saveRights(int userId, const RightFlags &flags, const QString &seePat);
    QString seePat(int userId);

    qint64 nextUserId();
    std::optional<UserRow> user(int userId);
    // Saves the user and creates its missing rights rows, in one transaction; gives the id.
    int saveUser(const UserEdit &edit);
    // The first kind of record the user still owns, searched in a fixed order; throws when a
    // table cannot be searched (a failed check never allows the delete).
    DeleteRefusal deleteRefusal(int userId);
    // Removes the rights rows, then the user.
    void deleteUser(int userId);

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
