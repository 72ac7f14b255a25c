#pragma once
// The one visit search of the patient search, the history screen and the admission desk:
// newest first, every typed value bound.
//
//   reception::VisitSearch s;  s.name = "ami";  s.state = reception::VisitState::OutPatient;
//   frame::FillGrid(reception::visitSearch(s), MSF1);
#include <QString>

#include "platform/db/statement.h"

namespace reception {

enum class VisitState { Any = -1, OutPatient = 0, Admitted = 1, Discharged = 2 };

struct VisitSearch {
    QString name;      // start of the name
    QString contact;   // part of the contact number
    QString address;   // part of the address
    QString prNo;      // start of the PR number ("202403", "202403-0001")
    qint64 pid = 0;
    qint64 visitId = 0;
    VisitState state = VisitState::Any;
    int limit = 200;
};

// Columns: SNO, MSNO, PRNo, PID, PName, Gender, Address, PContactNo, DepName, RgDate, RTime,
// Admitted, BloodGroup, Rdate.
db::Statement visitSearch(const VisitSearch &search);

}  // namespace reception
