/*
 * Lists, finds, saves and deletes the coded phrases of four tables of the same shape through one
 * store class. Table and column names are spliced into the SQL text, since identifiers cannot be
 * bound as parameters, while codes and phrases are bound. Codes are trimmed before they are used,
 * so a lookup, a save and a delete of the same typed code mean the same row. Saving and deleting
 * pass through the shared master helpers, which may answer with a refusal.
 */
#include "reception/prescriptionlists.h"

#include "frame/data/masterlanding.h"
#include "frame/data/namedrecords.h"
#include "platform/db/identifier.h"
#include "platform/db/numbering.h"
#include "reception/masters.h"

namespace reception {

namespace {

// A table matching none of the three gets adviceTable(), so a further list needs its own entry in
// this loop.
const frame::MasterTable &phraseMaster(const QString &table) {
    for (const frame::MasterTable *master : {&medicineTable(), &timingTable(), &preventionTable()})
        if (master->table == table) return *master;
    return adviceTable();
}

}  // namespace

// The names are checked against fixed lists before they reach any statement. Only table, phrase
// and entry are carried over; the two StoredColumn members of m_list stay at their defaults.
PhraseListStore::PhraseListStore(PhraseList list, db::Connection &connection)
    : m_list{db::checkedIdentifier(list.table, {QStringLiteral("Medicines"), QStringLiteral("PrescTiming"),
                                                 QStringLiteral("Preventions"), QStringLiteral("Advices")}),
             db::checkedIdentifier(list.phrase, {QStringLiteral("ItemName"), QStringLiteral("Timings"),
                                                  QStringLiteral("Prevention"), QStringLiteral("Advice")}),
             list.entry},
      m_connection(connection) {}

db::Statement PhraseListStore::rows() const {
    // The quoted aliases keep their letter case in the result on PostgreSQL, which folds unquoted
    // names to lower case.
    return {QStringLiteral("select SNO, Code as \"Code\", %1 as \"%1\" from %2 order by SNO").arg(m_list.phrase, m_list.table), {}};
}

// This number is only a preview: save() takes its own, so the serial stored may differ from the
// one shown.
qint64 PhraseListStore::nextSerial() { return db::nextNumber(m_connection, m_list.table, QStringLiteral("SNO")); }

frame::RecordShape PhraseListStore::record(const QString &code) const {
    // The last value is the label of the row: code " 12 " in the timings list gives "Timing 12".
    return {m_list.table, QStringLiteral("CODE = ?"), {code.trimmed()}, {{m_list.phrase, m_list.entry}},
            {}, m_list.entry + u' ' + code.trimmed()};
}

std::optional<Phrase> PhraseListStore::find(const QString &code) {
    db::Result r = m_connection.query(QStringLiteral("select SNO, CODE, %1 from %2 where CODE = ?").arg(m_list.phrase, m_list.table), {code.trimmed()});
    if (!r.next()) return std::nullopt;
    return Phrase{r.value(0).toLongLong(), r.value(1).toString(), r.value(2).toString()};
}

SavedEntry PhraseListStore::save(const QString &code, const QString &phrase, const frame::RecordRead &read) {
    const QString c = code.trimmed(), p = phrase.trimmed();
    SavedEntry saved;
    db::saveWithNumberRetry(m_connection, [&] {
        // The block may run again after a number clash, so each run starts without the serial or
        // refusal of the one before.
        saved = {};
        // Codes are typed, never offered: the row read is compared; a code typed that names a row
        // is an edit of that row.
        const frame::MasterLanding at = frame::landMasterSave(phraseMaster(m_list.table), {{c}, read}, {}, QStringLiteral("Save"), m_connection);
        // The assignment inside the condition is intended: a refusal is kept for the caller and
        // ends the block before the update or insert.
        if ((saved.refusal = at.refusal)) return;
        if (at.writesOver()) {
            // The row keeps its serial; only the phrase is updated, and the caller gets the
            // existing serial back.
            saved.serial = m_connection.scalar(QStringLiteral("select SNO from %1 where CODE = ?").arg(m_list.table), {c}).toLongLong();
            m_connection.execute(QStringLiteral("update %1 set %2 = ? where SNO = ?").arg(m_list.table, m_list.phrase), {p, saved.serial});
            return;
        }
        // Taken inside the retried block, so that a new run asks for a fresh number.
        saved.serial = db::nextNumber(m_connection, m_list.table, QStringLiteral("SNO"));
        m_connection.execute(QStringLiteral("insert into %1 (SNO, CODE, %2) values (?, ?, ?)").arg(m_list.table, m_list.phrase),
                             {saved.serial, c, p});
    });
    return saved;
}

namespace {

// Both remove() and gone() build their request here, so the check before the question and the
// delete itself judge the same row.
frame::MasterDelete phraseDelete(const PhraseList &list, const QString &code, const frame::Shown &shown) {
    const QString c = code.trimmed();
    return {.master = phraseMaster(list.table), .key = {c}, .shown = shown, .shownRecordName = list.entry + u' ' + c + u' ' + shown.name()};
}

}  // namespace

std::optional<Refusal> PhraseListStore::remove(const QString &code, const frame::Shown &shown) {
    // Nothing under the code when the delete held it (the row listed was deleted at another desk
    // after the list was read): the editor is told so, never left to say nothing.
    return frame::removeMasterOrSayWhy(phraseDelete(m_list, code, shown), m_list.entry.toLower(), m_connection).refusal;
}

// This only asks. The row can still vanish before the user answers, so the refusal of remove() has
// to be handled as well.
std::optional<Refusal> PhraseListStore::gone(const QString &code, const frame::Shown &shown) {
    return frame::goneBeforeDelete(phraseDelete(m_list, code, shown), m_connection);
}

}  // namespace reception
