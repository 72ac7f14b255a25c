#pragma once
// What the staff desks check before they open.
#include "platform/db/connection.h"

namespace staff {

class StaffStore {
public:
    // Staff are registered into departments: none yet sends the user to the departments first.
    static int departmentCount(db::Connection &c = db::mainConnection());
};

}  // namespace staff
