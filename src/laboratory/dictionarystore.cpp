/*
 * Lists, adds and removes phrases in Dictionary, where GRP holds the PhraseGroup value as a
 * number. Renumbering the enum would therefore move stored phrases to another group.
 */
#include "laboratory/dictionarystore.h"

#include "laboratory/masters.h"
#include "platform/db/like.h"
#include "platform/db/numbering.h"

namespace laboratory {

db::Statement DictionaryStore::phrases(PhraseGroup group, const QString &search) const {
    QString sql = QStringLiteral("select ID, GRP, Phrase from Dictionary where GRP = ?");
    QVariantList params{int(group)};
    if (!search.trimmed().isEmpty()) {
        sql += QStringLiteral(" and ") + db::likeContainsCondition(m_db.backend(), QStringLiteral("Phrase"));
        // Appended after the group because values bind in the order of the question marks.
        params << db::likeContains(search.trimmed());
    }
    return {sql + QStringLiteral(" order by Phrase"), params};
}

bool DictionaryStore::add(PhraseGroup group, const QString &phrase) {
    const QString text = phrase.trimmed();
    if (text.isEmpty()) return false;
    // Insert or keep. Two desks adding the same phrase at once meet on the (GRP, Phrase) key;
    // the one that loses runs again and finds the row.
    bool added = false;
    db::saveWithNumberRetry(m_db, [&] {
        // The flag is set afresh on each run: if the first attempt loses to another desk, the
        // second inserts no row and add gives false.
        added = m_db.execute(QStringLiteral("insert into Dictionary (GRP, Phrase) select ?, ? where not exists "
                                            "(select 1 from Dictionary where GRP = ? and Phrase = ?)"),
                             {int(group), text, int(group), text}) > 0;
    });
    return added;
}

namespace {

// The check before the question and the removal itself both use this one description, so they
// judge the same row by the same shown values.
frame::MasterDelete phraseDelete(qint64 id, const frame::Shown &shown) {
    return {.master = phraseTable(), .key = {id}, .shown = shown, .shownRecordName = QStringLiteral("Phrase ") + shown.name()};
}

}  // namespace

frame::MasterRemoval DictionaryStore::remove(qint64 id, const frame::Shown &shown) { return frame::removeMaster(phraseDelete(id, shown), m_db); }

std::optional<frame::Refusal> DictionaryStore::gone(qint64 id, const frame::Shown &shown) {
    return frame::goneBeforeDelete(phraseDelete(id, shown), m_db);
}

}  // namespace laboratory
