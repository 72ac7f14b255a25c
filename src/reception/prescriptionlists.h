#pragma once
// The four lists the consultant's page composes prescriptions and advice from: medicines,
// timing phrases, prevention phrases and advice phrases. Each is a table of serial, code and
// phrase, kept by one editor.
//
//   reception::PhraseListStore store(reception::PhraseList::timings());
//   frame::FillGrid(store.rows(), MST);
//   const auto saved = store.save(code, phrase, m_read);   // an existing code keeps its serial
#include <QString>
#include <optional>

#include "frame/data/recordread.h"
#include "frame/data/storedcolumn.h"
#include "platform/db/connection.h"
#include "platform/db/statement.h"
#include "reception/refusal.h"

namespace reception {

struct PhraseList {
    QString table;   // SNO, CODE and the phrase column
    QString phrase;  // the phrase column
    QString entry;   // what one row is called: a refusal names it
    frame::StoredColumn codeColumn, phraseColumn;  // where the editor's boxes store

    static PhraseList medicines() {
        return {QStringLiteral("Medicines"), QStringLiteral("ItemName"), QStringLiteral("Medicine"), {"Medicines", "CODE"}, {"Medicines", "ItemName"}};
    }
    static PhraseList timings() {
        return {QStringLiteral("PrescTiming"), QStringLiteral("Timings"), QStringLiteral("Timing"), {"PrescTiming", "CODE"}, {"PrescTiming", "Timings"}};
    }
    static PhraseList preventions() {
        return {QStringLiteral("Preventions"), QStringLiteral("Prevention"), QStringLiteral("Prevention"), {"Preventions", "CODE"},
                {"Preventions", "Prevention"}};
    }
    static PhraseList advices() {
        return {QStringLiteral("Advices"), QStringLiteral("Advice"), QStringLiteral("Advice"), {"Advices", "CODE"}, {"Advices", "Advice"}};
    }
};

struct Phrase {
    qint64 serial = 0;
    QString code, phrase;
};

class PhraseListStore {
public:
    explicit PhraseListStore(PhraseList list, db::Connection &connection = db::mainConnection());

    // SNO, Code and the phrase in serial order.
    db::Statement rows() const;
    qint64 nextSerial();
    // The row of a code as the editor shows it, for its read before it shows it.
    frame::RecordShape record(const QString &code) const;
    std::optional<Phrase> find(const QString &code);
    // The phrase stored under the code (trimmed): the row of that code changes, keeping its
    // serial; a new code is added under the next serial, taken in the save. Gives the serial.
    // Refused, nothing written, when the code is the one read and its row is no longer as read
    // (another desk changed or deleted it since it was shown).
    SavedEntry save(const QString &code, const QString &phrase, const frame::RecordRead &read = {});
    // The row of the code as its screen showed it (`shown`: its phrase there; empty: the code
    // alone tells it), held before it goes: nothing names it elsewhere. Refused, nothing deleted,
    // when the row now under the code is one made after the shown one was deleted, and when none
    // is (another desk deleted it already: a delete never removes nothing in silence).
    std::optional<Refusal> remove(const QString &code, const frame::Shown &shown);
    // Before the delete's question: the refusal its removal gives when the row shown is gone
    // (another desk deleted it since it was listed); nothing while it stands.
    std::optional<Refusal> gone(const QString &code, const frame::Shown &shown);

private:
    PhraseList m_list;
    db::Connection &m_connection;
};

}  // namespace reception
