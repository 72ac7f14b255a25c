/*
 * Pairs each text entry of the staff, attendance and transport screens with the table and column
 * it is kept in. A constant holds the table's name first and the column's second, and no width is
 * written here. The names have to be spelled as the database has them, since nothing in these
 * lines checks them.
 */
#pragma once
// The columns the staff screens' text boxes store into, so that each box takes no more than its
// column holds (frame::storeInto).
#include "frame/data/storedcolumn.h"

namespace staff::stored {

// An employee.
inline constexpr frame::StoredColumn EmployeeName{"Staff", "EmpName"};
inline constexpr frame::StoredColumn FatherName{"Staff", "Fname"};
inline constexpr frame::StoredColumn EmployeeCnic{"Staff", "CNIC"};
// The route grid shows both contact numbers of a driver; the emergency grid and the route and
// emergency reports show this one alone.
inline constexpr frame::StoredColumn Mobile{"Staff", "ContactNo1"};
inline constexpr frame::StoredColumn Contact{"Staff", "ContactNo2"};
inline constexpr frame::StoredColumn Academic{"Staff", "Academic"};
inline constexpr frame::StoredColumn Professional{"Staff", "Prof"};
inline constexpr frame::StoredColumn Speciality{"Staff", "Speciality"};
inline constexpr frame::StoredColumn EmployeeAddress{"Staff", "Address"};
inline constexpr frame::StoredColumn EmployeeRemarks{"Staff", "Remarks"};
inline constexpr frame::StoredColumn DutyRemarks{"Staff", "DutyRemarks"};
inline constexpr frame::StoredColumn DepartureRemarks{"Staff", "DepartureRem"};

// The short lists.
inline constexpr frame::StoredColumn CategoryName{"StaffCateg", "CategName"};
inline constexpr frame::StoredColumn DutyTypeName{"DutyType", "DutyName"};
inline constexpr frame::StoredColumn StaffTypeName{"StaffType", "TypeName"};
inline constexpr frame::StoredColumn Designation{"Designations", "Designation"};
inline constexpr frame::StoredColumn HolidayName{"Holidays", "HolidayName"};

// The salary month and the attendance session.
inline constexpr frame::StoredColumn SalaryMonth{"MonthCrt", "Mont"};
inline constexpr frame::StoredColumn AttendanceSession{"StaffAttendance", "SchSession"};

// Transport.
inline constexpr frame::StoredColumn VehicleTypeName{"VehType", "VTname"};
// A vehicle's save trims this text and refuses it when nothing is left.
inline constexpr frame::StoredColumn VehicleRegistration{"Vehicles", "RegNo"};
inline constexpr frame::StoredColumn VehicleName{"Vehicles", "VName"};
inline constexpr frame::StoredColumn RouteName{"ActRouts", "RName"};
inline constexpr frame::StoredColumn EmergencyName{"Emergency", "EmName"};
// Required as well: an emergency call with blank details is not saved.
inline constexpr frame::StoredColumn EmergencyDetails{"Emergency", "Details"};

}  // namespace staff::stored
