#pragma once

namespace staff {

// Which employees a staff search lists: those on the roll, those who left, or everybody.
enum class StaffStanding { Active, NonActive, All };

}  // namespace staff
