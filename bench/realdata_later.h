#pragma once
// The later desks' ten years on top of realdata's patients and visits, as one further load:
//   - admissions: one visit in 29 (103,448; 29 and the twenty first names share no factor, so
//     the admitted bear every name), General and Sehat Card in turn, the newest 200
//     still in their beds, each with a bed stay (one in five moved once, so two) and eight
//     ledger lines (room, laboratory, X-ray, ultrasound, theatre, doctor, receipt);
//   - the laboratory: an order for one visit in three (1,000,000) of two tests, five result
//     lines an order (5,000,000), four tests in five drawn from the twenty common ones of a
//     catalogue of 200, and a ledger line per ordered test;
//   - staff: 2,000 employees on the payroll, every salary month of the ten years closed
//     (240,000 salary rows), a third of them repaying an advance, and an attendance sheet row
//     per employee and month.
// WELKARA_BENCH_SCALE scales these with the base load (employees too, at least 50).
//
//   if (!realdata::open(backend, state, {realdata::laterLoad()})) return;
#include <QDate>
#include <QString>

#include "realdata.h"

namespace realdata {

struct LaterSize {
    qint64 admissions = 0;   // visits / 29
    qint64 labOrders = 0;    // visits / 3
    int employees = 0;
    static LaterSize of(const Size &z);
};

inline constexpr int AdmissionEvery = 29;     // visit SNO 1, 30, 59, ... is an admission
inline constexpr int AdmittedNow = 200;         // the newest admissions, still in their beds (one bed each)
inline constexpr int Beds = 200;
inline constexpr int CatalogueTests = 200;
inline constexpr int CommonTests = 20;          // four ordered tests in five are one of these
inline constexpr int ResultLinesPerOrder = 5;   // two tests: two lines and three
inline constexpr int FirstEmployee = 31;        // EIDs 1..30 are the consultants
inline const QDate LastDay{2026, 12, 31};
// The salary month after the ten years, the one a salary run generates next.
inline const QString NextSalaryMonth = QStringLiteral("Jan-2027");
inline constexpr int RepaidAdvance = 10000, AdvanceDeduction = 300;

Load laterLoad();

}  // namespace realdata
