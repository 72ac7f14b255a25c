#pragma once
// Searches for typed text anywhere in a patient's name, contact number or address on SQLite,
// served by full-text tables cut into trigrams (PatientsText of the contact and address,
// PatientsName of the name), kept by triggers on Patients. PostgreSQL serves the same like from
// the columns' trigram indexes, which the table declares.
//
//   const PatientTextMatch m = patientTextMatch("Address", typed);
//   sql += " and h.PID in (" + m.condition + ")";   // when m.condition is not empty
//
// The match may hold more patients than like would (letter case beyond ASCII): unless it is
// exact, the caller keeps its like on the column, which the index only narrows. An exact match
// gives like's patients from the index alone, without reading a patient's row.
#include <QString>
#include <QVariantList>

namespace db {
class Schema;
}  // namespace db

namespace reception {

struct PatientTextMatch {
    QString condition;  // a statement giving patient numbers; empty when no index serves the text
    QVariantList params;
    bool exact = false;  // the patients like would find, no more
};

// column is "PName", "PContactNo" or "Address"; text as typed (trimmed), taken literally.
PatientTextMatch patientTextMatch(const QString &column, const QString &text);

// The SQLite text tables and their triggers (nothing on PostgreSQL, whose indexes the table declares).
void declarePatientText(db::Schema &s);

}  // namespace reception
