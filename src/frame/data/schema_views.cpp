#include "frame/data/schemas.h"

namespace frame {

void declareVisitViews(db::Schema &schema) {
    // One row per visit or admission with its patient, consultant and department. The
    // designation is an outer join: a consultant without one must not hide the visits.
    schema.view("QPatientRecord",
                "select h.SNO, h.Mont, h.MSNO, h.PRNO as PRNo, p.PID, p.PName, p.Gender, p.Address, p.PContactNo, "
                "p.BloodGroup, p.RDate as Rdate, p.Remarks, s.EID, s.EmpName, d.DepID, d.DepName, h.Refby as RefBy, h.BP, "
                "h.PWeight, h.Age, h.Remarks as HRemarks, h.RgDate, h.AttendantName, h.AttRelation, h.AttGender, h.AttAge, "
                "h.AttContactNo, h.admitted as Admitted, h.Discharged, h.DischargeDate, h.DischRem, h.RTime, h.History, "
                "h.Medicine, h.Advice, h.Tests, h.Ultrasound, h.XRAY, h.ECG, h.CTScan as CTSCAN, h.MRI, s.CFee, p.CNIC, "
                "h.Leval1, h.Leval2, h.admType as AdmType, h.TrtSNo, h.TrtName, h.TrtAmount, h.VisitID, h.CaseAmt, h.DedP, "
                "h.NetCaseAmt "
                "from PHistory h inner join Patients p on p.PID = h.PID "
                "inner join Staff s on s.EID = h.EID "
                "inner join Departments d on d.DepID = h.DepID "
                "left join Designations g on g.DgID = s.DgID");
    // The bed each occupied bed's patient lies in.
    schema.view("QPatBedInfo", "select PID, BedRefName as BedLoc from Beds where PID <> 0");
}

}  // namespace frame
