#pragma once
// The one visit search of the patient search, the history screen and the admission desk:
// newest first, every typed value bound and matched literally.
//
//   reception::VisitSearch s;  s.name = "ami";  s.state = reception::VisitState::OutPatient;
//   frame::FillGrid(reception::visitSearch(s), MSF1);
//
// The patient search's form (any part of the name, contact, address and PR number; its
// purpose's visits; the newest 50 while no name is typed):
//
//   reception::FinderBoxes typed;  typed.prNo = "00012";
//   rows.setStatement(reception::finderSearch(reception::FinderPurpose::NewEntry, typed, today));
#include <QDate>
#include <QString>

#include "platform/db/statement.h"

namespace reception {

// The visit's state: one of the stored codes, or one of the two sets the patient search lists.
enum class VisitState {
    Any = -1,
    OutPatient = 0,
    Admitted = 1,
    Discharged = 2,
    NotAdmitted = 3,            // out-patient or discharged
    AdmittedOrDischarged = 4,   // every admission
};

// Where in the column the typed text must stand.
enum class Match { Start, Anywhere };

enum class SearchColumns {
    Search,  // SNO, MSNO, PRNo, PID, PName, Gender, Address, PContactNo, DepName, RgDate, RTime, Admitted, BloodGroup, Rdate
    Finder,  // SNO, MSNO, PRNo, PID, PName, Gender, Address, PContactNo, DepName, RgDate, RTime, "Admit Status"
    History, // PID, PName, PRNO, Gender, PContactNo, Address, BloodGroup, Rdate, Admitted
};

struct VisitSearch {
    QString name;      // start of the name (anywhere with nameMatch)
    QString contact;   // part of the contact number
    QString address;   // part of the address
    QString prNo;      // start of the PR number ("202403", "202403-0001"; anywhere with prNoMatch)
    Match nameMatch = Match::Start;
    Match prNoMatch = Match::Start;
    qint64 pid = 0;
    qint64 visitId = 0;
    VisitState state = VisitState::Any;
    QDate notRegisteredOn;  // when valid: no visit of that date
    int limit = 200;        // 0: every row
    SearchColumns columns = SearchColumns::Search;
};

// Ends with an order by the visit number, newest first, so a caller may read it page by page
// (frame::SearchRows).
db::Statement visitSearch(const VisitSearch &search);

// What the patient search was opened for.
enum class FinderPurpose {
    NewEntry,   // a patient for a new visit: not admitted now, not registered today
    Editing,    // an out-patient visit to load
    Admission,  // an admission, admitted or discharged
};

struct FinderBoxes {
    QString name, contact, address, prNo;
    qint64 pid = 0;
    qint64 visitId = 0;
};

// Rows the patient search shows at most while its name box is empty.
inline constexpr int FinderNewestRows = 50;

db::Statement finderSearch(FinderPurpose purpose, const FinderBoxes &typed, const QDate &today);

}  // namespace reception
