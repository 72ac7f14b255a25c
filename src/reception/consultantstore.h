#pragma once
// What the consultant's page reads and writes: the day's visits of a consultant, a visit's
// four notes, the phrases and medicines the notes are composed from.
//
//   reception::ConsultantStore store;
//   frame::FillGrid(reception::ConsultantStore::dayList(date, frame::ComboCode(seePat)), MSP);
//   m_read = frame::RecordRead::of(reception::ConsultantStore::notesRecord(prNo));  // before the notes are read
//   if (auto refused = store.saveNotes(prNo, {.history = h, .medicine = m, .advice = a, .tests = t}, m_read)) show(*refused);
#include <QDate>
#include <QString>
#include <optional>

#include "frame/data/recordread.h"
#include "platform/db/connection.h"
#include "platform/db/statement.h"
#include "reception/refusal.h"

namespace reception {

// A visit's four notes as stored, lines separated by CR LF.
struct VisitNotes {
    QString history, medicine, advice, tests;
    bool operator==(const VisitNotes &) const = default;
};

// The day list's consultant filter: 0 lists every consultant's visits, any other number
// that consultant's only (-1, "None", matches no one).
inline constexpr qint64 AllConsultants = 0;

class ConsultantStore {
public:
    explicit ConsultantStore(db::Connection &connection = db::mainConnection()) : m_connection(connection) {}

    // The visits registered on day, newest first: Patient Name, Gender, Age, OPD, Doctor,
    // PRNO, SNO, EID.
    static db::Statement dayList(const QDate &day, qint64 consultant);
    // Timing phrases in alphabetical order.
    static db::Statement timings();
    // Prevention and advice phrases together, each phrase once.
    static db::Statement advicePhrases();
    // Medicines whose code or name starts with the text (SNO, Code, ItemName by name): the
    // pharmacy's items when fromStock, else the prescription list.
    db::Statement medicineSearch(const QString &typed, bool fromStock) const;

    // The notes of the visit; empty when there is no such visit.
    VisitNotes notes(const QString &prNo);
    // The visit's notes as the page shows them, for its read before it shows them.
    static frame::RecordShape notesRecord(const QString &prNo);
    // Writes the history and prescription as given, the advice and laboratory proposals only
    // when they are not blank. Refused, nothing written, when the notes are no longer as the
    // page read them (another desk saved the visit's notes since) or the visit is gone.
    std::optional<Refusal> saveNotes(const QString &prNo, const VisitNotes &notes, const frame::RecordRead &read);

    // The description of the first history code equal to code; blank when none.
    QString historyDescription(const QString &code);
    // The name of the prescription list's medicine with that code; blank when none.
    QString medicineName(const QString &code);
    // Whether the laboratory holds an order of the visit.
    bool hasLaboratoryOrder(const QString &prNo);
    // The consultant entry the user is set to see ("12      Dr Rahim", "0      All", "-1      None").
    QString seePat(int userId);

private:
    db::Connection &m_connection;
};

}  // namespace reception
