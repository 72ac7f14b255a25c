#pragma once
// Another desk renames an account title a screen shows, or deletes it and makes another under its
// number ("Radiology"): what a save naming the title as shown must tell apart.
#include <QVariant>

#include "support/otherdesk.h"

namespace testsupport {

inline void titleRenamedOrMadeAnew(int title, bool madeAnew) {
    atOtherDesk([&](db::Connection &desk) {
        if (!madeAnew) {
            desk.execute("update AccTitles set account_title = 'Renamed' where AccTID = ?", {title});
            return;
        }
        desk.execute("delete from AccTitles where AccTID = ?", {title});
        desk.execute("insert into AccTitles (AccTID, AccHID, account_title, account_type, isFix) values (?, 4, 'Radiology', '.', 0)", {title});
    });
}

}  // namespace testsupport
