#pragma once
// A small laboratory catalogue for the reception's laboratory tests: test A of one result line,
// B of three (two headings), C of two, and ALB, whose code is also the start of another test's
// name ("ALBumin"). Prices in whole units; the laboratory title attached to the charge section.
#include "frame/ledger/accountids.h"
#include "platform/db/connection.h"

namespace labcatalogue {

inline constexpr int LabAccount = frame::MedicalServicesAccount;

inline void seed(db::Connection &c = db::mainConnection()) {
    c.execute("insert into TMain (SNO, CODE, NAME, HID, POP, Price, AccTID) values "
              "(1, 'A', 'Sugar', 1, 'C', 100, 100), (2, 'B', 'Blood count', 1, 'A', 300, 100), "
              "(3, 'C', 'Urine', 1, 'A', 200, 100), (4, 'ALB', 'Alkaline', 1, 'C', 0, 100), (5, 'ALBU', 'Albumin', 1, 'C', 150, 100)");
    c.execute("insert into THeading (Code, HSNO, Heading, HPNO) values ('A', 1, 'Sugar', 1), ('B', 1, 'Red', 1), ('B', 2, 'White', 2), "
              "('C', 1, 'Urine', 1), ('ALB', 1, 'Alk', 1), ('ALBU', 1, 'Alb', 1)");
    c.execute("insert into TDes (CODE, HSNO, DSNO, DES, UNIT, RESULT, Range, DPNO) values "
              "('A', 1, 1, 'Sugar', 'mg', 'nil', '', 1), ('B', 1, 1, 'RBC', '', 'b11', '', 1), ('B', 1, 2, 'HCT', '', 'b12', '', 2), "
              "('B', 2, 1, 'WBC', '', 'b21', '', 1), ('C', 1, 1, 'Colour', '', 'c1', '', 1), ('C', 1, 2, 'Sugar', '', 'c2', '', 2), "
              "('ALB', 1, 1, 'Alk', '', '', '', 1), ('ALBU', 1, 1, 'Alb', '', '', '', 1)");
    c.execute("insert into Account_Sections (SecID, ActNo) values (?, ?)", {frame::ChargeTitlesSection, LabAccount});
}

}  // namespace labcatalogue
