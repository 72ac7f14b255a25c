#pragma once
// Saving and deleting a reception visit, each in one transaction: patient, visit, consultation
// ledger lines and their journal pairs stay together or not at all.
//
//   reception::VisitSaveResult r = reception::saveNewVisit(patient, visit, lines, token);
//   if (r.refusal) ui::message(r.refusal->text, r.refusal->title); else show(r.visit.prNo);
#include <functional>

#include "platform/db/connection.h"
#include "reception/refusal.h"
#include "reception/visit.h"

namespace reception {

struct VisitSaveResult {
    MaybeRefusal refusal;
    SavedVisit visit;
};

// Refusal text when the reception has no open cash session at the save.
inline const QString NoSessionText = QStringLiteral("No reception session is open. Open a session before saving charges.");

// A new visit always inserts its own patient and visit rows and takes its PR number in the save.
VisitSaveResult saveNewVisit(PatientDetails patient, VisitDetails visit, const QList<ConsultationLine> &lines,
                             const QString &voucherToken, db::Connection &connection = db::mainConnection());

// The consultation lines a new visit's screen shows: the workstation's work lines under the PR
// number on screen, and the number of lines and the total its grid shows.
struct ShownLines {
    QString computer;
    QString prNo;
    int count = 0;
    db::Money total;
};
// Refusal text when the work lines read in the save are not the lines on screen.
inline const QString LinesNotOnScreenText =
    QStringLiteral("The charges on screen were not found for this visit. Clear the screen and enter the visit again.");
// The same for the registration screen: the save reads the work lines on screen and moves them
// to the PR number the visit takes, which may differ from the one shown (taken meanwhile by
// another desk, or the date moved to another month), all in the save's transaction. A save
// that would write the visit without the lines on screen is refused and writes nothing.
VisitSaveResult saveNewVisit(PatientDetails patient, VisitDetails visit, const ShownLines &shown, const QString &voucherToken,
                             db::Connection &connection = db::mainConnection());
// Writes the details of a saved visit and its consultation lines again.
VisitSaveResult saveVisit(const SavedVisit &saved, PatientDetails patient, VisitDetails visit,
                          const QList<ConsultationLine> &lines, const QString &voucherToken,
                          db::Connection &connection = db::mainConnection());

// Removes a saved visit of the open session with its ledger, order and journal effects, and its
// patient when no other visit names it.
MaybeRefusal deleteVisit(const SavedVisit &saved, db::Connection &connection = db::mainConnection());

// Tests: runs between the ledger and the journal of a save, to fail a save half-way.
void setAfterLedgerHook(std::function<void()> hook);

}  // namespace reception
