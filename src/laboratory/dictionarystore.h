#pragma once
// The laboratory's phrase dictionary: the vocabulary offered while results are typed (group 1)
// and the words that mark a result positive (2) or negative (3).
//
//   laboratory::DictionaryStore store;
//   store.add(laboratory::PhraseGroup::Positive, "Reactive");
//   frame::FillGrid(store.phrases(laboratory::PhraseGroup::Vocabulary, searchText), grdVocabulary);
#include <QString>

#include "frame/data/namedrecords.h"
#include "platform/db/connection.h"
#include "platform/db/statement.h"

namespace laboratory {

enum class PhraseGroup { Vocabulary = 1, Positive = 2, Negative = 3 };

class DictionaryStore {
public:
    explicit DictionaryStore(db::Connection &connection = db::mainConnection()) : m_db(connection) {}

    // ID, GRP, Phrase of the group by phrase; the search, when not blank, matches anywhere.
    db::Statement phrases(PhraseGroup group, const QString &search = {}) const;
    // Stores the trimmed phrase in the group once; a blank phrase is not stored (an empty
    // positive or negative word would match every blank result). False when nothing was added.
    bool add(PhraseGroup group, const QString &phrase);
    // Removes the phrase of that ID as its list showed it (`shown`), held first: nothing names a
    // phrase. Refused, nothing removed, when the ID names another phrase now.
    frame::MasterRemoval remove(qint64 id, const frame::Shown &shown);
    // Before the delete's question: the refusal its removal gives when the row shown is gone
    // (another desk deleted it since it was listed); nothing while it stands.
    std::optional<frame::Refusal> gone(qint64 id, const frame::Shown &shown);

private:
    db::Connection &m_db;
};

}  // namespace laboratory
