#pragma once
// Saving and deleting a reception visit, each in one transaction: patient, visit, consultation
// ledger lines and their journal pairs stay together or not at all.
//
//   const auto r = reception::saveNewVisit({patient, visit, lines}, frame::SaveContext::fromSession(), db::mainConnection());
//   if (const frame::Refusal *refused = r.refusal()) ui::message(refused->text, refused->title); else show(r.saved()->prNo);
#include <optional>

#include "frame/core/saveoutcome.h"
#include "frame/data/namedrecords.h"
#include "frame/data/recordread.h"
#include "frame/ledger/savecontext.h"
#include "platform/db/connection.h"
#include "reception/chargesave.h"
#include "reception/refusal.h"
#include "reception/visit.h"

namespace reception {

// Refusal text when the reception has no open cash session at the save.
inline const QString NoSessionText = QStringLiteral("No reception session is open. Open a session before saving charges.");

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

// The department and the consultant a visit names, as its desk's boxes (Combo4, Combo5) list
// them: a save holds them, and refuses when another desk deleted one since it was listed, or made
// another under its number since (known by the name the box showed; a rename is the same one).
QList<frame::NamedRecord> visitMasters(const VisitDetails &visit);
// The patient's columns a visit's or an admission's save writes back, with the captions both
// desks show them under.
QList<frame::RecordField> patientFields();

struct NewVisit {
    PatientDetails patient;
    VisitDetails visit;
    QList<ConsultationLine> lines;
    // The registration screen: the lines are the work lines on screen instead, read in the
    // save's transaction and moved to the PR number the visit takes (which may differ from the
    // one shown: taken meanwhile by another desk, or the date moved to another month). A save
    // that would write the visit without the lines on screen is refused and writes nothing.
    std::optional<ShownLines> shown;
};

// A new visit always inserts its own patient and visit rows; its PR number and its voucher
// token are taken in the save, the number as its last step (the rows are written under a
// stand-in number first and take the real one just before the commit), since two desks take
// numbers one after the other.
frame::SaveOutcome<SavedVisit> saveNewVisit(const NewVisit &visit, const frame::SaveContext &context, db::Connection &connection);

// The patient's and the visit's rows as the registration screen read them when it loaded the
// visit, before it showed them (readVisit), and again after each of its saves.
struct VisitRead {
    frame::RecordRead patient;
    frame::RecordRead visit;
};
VisitRead readVisit(qint64 sno, db::Connection &connection = db::mainConnection());

struct VisitEdit {
    SavedVisit saved;     // its token: the visit's consultation token; drawn in the save when blank
    PatientDetails patient;
    VisitDetails visit;
    QList<ConsultationLine> lines;
    // The visit's consultation lines as the desk read them from the ledger (readConsultation):
    // when given, a save that finds them otherwise (another desk saved the visit meanwhile) is
    // refused with ChargesChangedElsewhereText and writes nothing.
    std::optional<QList<ReadCharge>> read;
    // The patient's and the visit's rows as shown: a save that finds a field another desk
    // changed since is refused, naming it, and writes nothing (empty: nothing compared).
    VisitRead record;
};
// Consultation lines as read, for the stale check of the visit's save: keyed by their head.
QList<ReadCharge> readConsultation(const QList<ConsultationLine> &lines);
// Writes the details of a saved visit and its consultation lines again. A consultant changed
// takes the visit's charges with him: every charge row of the visit names the consultant saved.
// Refused with nothing written when the visit is gone, a department or consultant it names is
// gone, or the rows or lines are no longer as read.
frame::SaveOutcome<SavedVisit> saveVisit(const VisitEdit &edit, const frame::SaveContext &context, db::Connection &connection);

// Removes a saved visit of the open session with its ledger, order and journal effects, and its
// patient when no other visit names it. Holds the visit's row first (reception::lockVisit), as
// every desk writing its ledger does; refused when another desk deleted it already.
std::optional<Refusal> deleteVisit(const SavedVisit &saved, const frame::SaveContext &context, db::Connection &connection);

}  // namespace reception
