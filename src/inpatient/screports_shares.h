#pragma once
// The arithmetic of a Sehat Card case's accounts: the doctor's and the hospital's shares of
// the net case amount, and the case sheet's columns. Every figure is whole units, rounded once
// from the exact amount, halves away from zero, so that the printed report, the spreadsheet and
// a hand calculation agree.
#include "platform/db/money.h"

namespace inpatient {

// `percent` per cent of the amount, in whole units.
db::Money shareOf(db::Money amount, int percent);

inline constexpr int DoctorSharePercent = 40;
inline constexpr int HospitalSharePercent = 60;
// The case sheet's "After 10% Ded Amount" is 90 % of the package whatever deduction the case
// desk holds.
inline constexpr int AfterDeductionPercent = 90;

// The detailed case report's footer: hospital share of the net case amount less every charge
// of the case except cash and treatment-package lines.
struct CaseProfit {
    db::Money netCaseAmount;
    db::Money charges;  // whole units
    db::Money doctorShare() const { return shareOf(netCaseAmount, DoctorSharePercent); }
    db::Money hospitalShare() const { return shareOf(netCaseAmount, HospitalSharePercent); }
    db::Money profit() const { return hospitalShare() - charges; }
};

// One row of the case sheet: the sums read per case (each in whole units).
struct CaseSheetFigures {
    db::Money treatmentAmount;
    db::Money medicineSold, medicineReturned;  // what the case's invoices and returns charged it
    db::Money laboratory, xray, ultrasound, ecg;
    db::Money anaesthesia, implant, ota;
    db::Money received;

    db::Money afterDeduction() const { return shareOf(treatmentAmount, AfterDeductionPercent); }
    db::Money medicine() const { return medicineSold - medicineReturned; }
    // The anaesthesia share is added back; implant and OTA shares are taken off, as the
    // hospital bears the one and pays out the others.
    db::Money net() const {
        return afterDeduction() - medicine() - laboratory - xray - ultrasound - ecg + anaesthesia - implant - ota;
    }
    db::Money hospitalShare() const { return shareOf(net(), HospitalSharePercent); }
    db::Money doctorShare() const { return shareOf(net(), DoctorSharePercent); }
};

}  // namespace inpatient
