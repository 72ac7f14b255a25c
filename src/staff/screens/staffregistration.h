#pragma once

namespace staff {

// "Staff Registration": the staff screen frmEmp, or, while no department exists, a word
// about it and the departments screen behind the active one.
void StaffRegistration();

}  // namespace staff
