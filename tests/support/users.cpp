/*
 * Seeds a user through frame::UserStore: the user row is saved first, then the rights are read
 * back for that id and extended.
 */
#include "support/users.h"

#include "frame/data/userstore.h"

namespace testsupport {

int seedUser(int id, const QString &name, const QList<frame::Right> &rights, const QString &password, bool active) {
    frame::UserStore users;
    users.saveUser({.userId = id, .name = name, .newPassword = password, .active = active});
    // An empty list saves no rights; otherwise flags are only switched on, over what UserRights
    // returns.
    if (!rights.isEmpty()) {
        frame::RightFlags flags = users.UserRights(id);
        for (frame::Right r : rights) flags.set(r, true);
        users.saveRights(id, flags, QStringLiteral("0      All"));
    }
    return id;
}

}  // namespace testsupport
