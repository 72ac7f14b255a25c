#pragma once
#include "platform/report/layout.h"

namespace reports {

// One employee on a page: 22 boxes beside their labels, bound in order to EID, EmpName, FName,
// Gender, CNIC, BPS, DOB, DOH, ContactNo1, ContactNo2, Designation, DepName, CategName,
// DutyName, Academic, Prof, Speciality, DODep, Remarks, DepartureRem, Stat, Address. Callers set lblDate.
report::Layout rptEmpMain();

}  // namespace reports
