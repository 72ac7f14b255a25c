#pragma once
// Puts the admission screen's charge tabs ("Charges", "&Special Diagnosting", "Lab Tests") on
// its hooks: their pages, the work lines' LoadAccount, the laboratory numbers, the reset and the
// charge controls. Hooks another tab installed before stay and run first.
namespace inpatient {

void installAccountTabs();

}  // namespace inpatient
