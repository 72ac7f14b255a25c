/*
 * Reads and changes the account titles of the chart and the sections they are attached to. The
 * listing methods only return statements for the caller to run, while the others work on the
 * store's connection at once. Saving and deleting a title go through the shared master routines,
 * which decide whether the screen's copy may still be written or removed; this code adds the rules
 * for built-in titles and user rights. Attaching first holds the titles named, then writes the
 * pairs in the same transaction. An empty optional refusal means the change was made.
 */
#include "accounts/chartstore.h"

#include "accounts/masters.h"
#include "frame/data/masterlanding.h"
#include "frame/data/shownrecord.h"
#include "frame/ledger/namedtitle.h"
#include "platform/db/like.h"
#include "platform/db/numbering.h"
#include "platform/db/transaction.h"

namespace accounts {

namespace {

QString trimmed(const QString &text) { return text.trimmed(); }

const QString AccountsTitle = QStringLiteral("Accounts");

// "Account title 502 Repairs"; the number alone when no name is known.
QString shownTitle(qint64 number, const QString &name) { return frame::shownRecord(QStringLiteral("Account title"), number, name); }

// Inserts the pair unless it is there.
void attachPair(db::Connection &c, int section, qint64 title) {
    // The skip rests on a unique key of Account_Sections: "on conflict" notices nothing but a
    // clash with one, and without it a second call would add the pair again.
    c.execute(QStringLiteral("insert into Account_Sections (SecID, ActNo) values (?, ?) on conflict do nothing"), {section, title});
}

}  // namespace

db::Statement ChartStore::allHeads() { return {QStringLiteral("select * from AccHeads order by AccHID"), {}}; }

db::Statement ChartStore::heads() { return {QStringLiteral("select AccHID, HeadName from AccHeads order by AccHID"), {}}; }

db::Statement ChartStore::sections() { return {QStringLiteral("select SecID, SectionName from Sections order by SecID"), {}}; }

db::Statement ChartStore::titlesOfHead(int head) {
    return {QStringLiteral("select AccHID, HeadName, AccTID, account_title, account_type, Defval, isFix from QAccTitles "
                           "where AccHID = ? order by AccHID, AccTID"),
            {head}};
}

// The inner join leaves out a pair whose title no longer has a row.
db::Statement ChartStore::attachedTitles(int section) {
    return {QStringLiteral("select a.SecID, a.ActNo, t.account_title, t.DefVal from Account_Sections a "
                           "inner join AccTitles t on t.AccTID = a.ActNo where a.SecID = ? order by t.AccTID"),
            {section}};
}

// A blank search lists every title not yet in the section. attachAll reads the number and the name
// from the third and fourth columns, so their places matter. ActNo must not be null in the
// section's pairs, since "not in" matches no row once its list holds a null.
db::Statement ChartStore::unattachedTitles(int section, const QString &search) {
    QString sql = QStringLiteral("select AccHID, HeadName, AccTID, account_title from QAccTitles "
                                 "where AccTID not in (select ActNo from Account_Sections where SecID = ?)");
    // The section's placeholder stands before the search condition, so its value goes in first.
    QVariantList params{section};
    if (!search.trimmed().isEmpty()) {
        sql += QStringLiteral(" and ") + db::likeCondition(QStringLiteral("account_title"));
        params << db::likePrefix(search.trimmed());
    }
    sql += QStringLiteral(" order by AccHID, account_title");
    return {sql, params};
}

// Touches only the nulls, so a second run finds nothing to change.
void ChartStore::zeroNullDefaults() { m_db.execute(QStringLiteral("update AccTitles set DefVal = 0 where DefVal is null")); }

qint64 ChartStore::nextTitleNumber() { return db::nextNumber(m_db, QStringLiteral("AccTitles"), QStringLiteral("AccTID")); }

// The fields are filled by column position, in the order of the select. Any isFix other than 0
// marks the title as built in; a null counts as 0.
std::optional<StoredTitle> ChartStore::title(qint64 number) {
    db::Result r = m_db.query(QStringLiteral("select AccTID, AccHID, account_title, account_type, DefVal, isFix from AccTitles where AccTID = ?"),
                              {number});
    if (!r.next()) return std::nullopt;
    return StoredTitle{r.value(0).toLongLong(), r.value(1).toInt(),      r.value(2).toString(),
                       r.value(3).toString(),   db::Money::fromVariant(r.value(4)), r.value(5).toInt() != 0};
}

// Lists the three columns that saveTitle updates, with their captions. The head and isFix are not
// among them, because a saved title keeps both.
frame::RecordShape ChartStore::titleRecord(qint64 number, const QString &name) {
    return {QStringLiteral("AccTitles"), QStringLiteral("AccTID = ?"), {number},
            {{QStringLiteral("account_title"), QStringLiteral("Sub Head:")},
             {QStringLiteral("account_type"), QStringLiteral("Acc. Type")},
             {QStringLiteral("DefVal"), QStringLiteral("Default Value:")}},
            {}, shownTitle(number, name), titleTable().nameColumn};
}

frame::NamedRecord ChartStore::namedTitle(qint64 number, const frame::Shown &shown, const QString &field) {
    return frame::namedTitle(number, shown, shownTitle(number, shown.name()), field);
}

// Creates a title or writes over the one loaded, and reports which in the outcome. The edit right
// matters only for writing over; a new title needs none. The head is used only on creation: for an
// existing title, entry.head is ignored.
TitleSaveResult ChartStore::saveTitle(const TitleEntry &entry, const TitleRights &rights) {
    TitleSaveResult result{TitleSaveOutcome::Created, entry.number};
    // Each pass through the body assigns the whole result before changing its outcome, so nothing
    // from an earlier pass is left in it if the body is repeated.
    db::saveWithNumberRetry(m_db, [&] {
        // The title loaded is written only as it was read (another desk's change is not undone,
        // a title deleted meanwhile is not made again), and one typed as new never lands on a
        // title the screen did not show.
        const frame::MasterLanding at = frame::landMasterSave(
            titleTable(), {entry.number > 0 ? QVariantList{entry.number} : QVariantList{}, entry.read, entry.offered},
            [&] { return QVariantList{nextTitleNumber()}; }, AccountsTitle, m_db, QStringLiteral("Text1"));
        // A refused landing leaves before any write, and the result keeps the number the screen
        // had.
        if (at.refusal) {
            result = {TitleSaveOutcome::Refused, entry.number, at.refusal};
            return;
        }
        // The landing's key is the number to use from here on, not entry.number: an entry with
        // number 0 that lands on 503 is stored and reported as 503.
        result = {TitleSaveOutcome::Created, at.key.value(0).toLongLong()};
        if (!at.writesOver()) {
            // Without the right to set default prices, the typed value is dropped and the title
            // starts with a default-constructed Money. The insert fixes isFix at 0, so no title
            // made here is built in.
            const db::Money value = rights.defaultPrices ? entry.defaultValue : db::Money();
            m_db.execute(QStringLiteral("insert into AccTitles (AccTID, AccHID, account_title, account_type, isFix, DefVal) "
                                        "values (?, ?, ?, ?, 0, ?)"),
                         {result.number, entry.head, trimmed(entry.name), trimmed(entry.type), value.toVariant()});
            return;
        }
        // Checked after the landing, so a refusal from there is reported before a missing right.
        // The title stays as it was.
        if (!rights.edit) {
            result.outcome = TitleSaveOutcome::EditRefused;
            return;
        }
        result.outcome = TitleSaveOutcome::Updated;
        const std::optional<StoredTitle> existing = title(result.number);  // held by the landing
        // Without the right, the stored value is written back, so the updates below can set DefVal
        // in either case.
        const db::Money value = rights.defaultPrices ? entry.defaultValue : existing->defaultValue;
        // A built-in title keeps its name and type: only the default value is written, and the
        // outcome is still Updated.
        if (existing->builtIn)
            m_db.execute(QStringLiteral("update AccTitles set DefVal = ? where AccTID = ?"), {value.toVariant(), result.number});
        else
            m_db.execute(QStringLiteral("update AccTitles set account_title = ?, account_type = ?, DefVal = ? where AccTID = ?"),
                         {trimmed(entry.name), trimmed(entry.type), value.toVariant(), result.number});
    });
    return result;
}

// Reads only and holds nothing, so the answer can be out of date by the time of a deletion. Built
// in is tested before in use, so a title that is both is reported as BuiltIn.
TitleDeletion ChartStore::deletionCheck(qint64 number) {
    const std::optional<StoredTitle> t = title(number);
    if (!t) return TitleDeletion::Missing;
    if (t->builtIn) return TitleDeletion::BuiltIn;
    return titleTable().isNamed({number}, m_db) ? TitleDeletion::InUse : TitleDeletion::Free;
}

// Hands the deletion its own conditions and does not rely on an earlier deletionCheck. The count
// below is 1 for a built-in title and 0 for one that is not or has no row.
frame::MasterRemoval ChartStore::deleteTitle(qint64 number, const frame::Shown &shown) {
    const frame::MasterUse builtIn{{QStringLiteral("select count(*) from AccTitles where AccTID = ? and isFix <> 0"), {number}},
                                   {{}, TitleBuiltInText, AccountsTitle}};
    return frame::removeMaster(frame::MasterDelete{.master = titleTable(),
                                                   .key = {number},
                                                   .shown = shown,
                                                   .shownRecordName = shownTitle(number, shown.name()),
                                                   .inUse = {{}, TitleInUseText, AccountsTitle},
                                                   .uses = {builtIn},
                                                   .title = AccountsTitle},
                               m_db);
}

// A title already attached is no error: the insert skips it and the call still succeeds. On a
// refusal the method returns without committing.
std::optional<frame::Refusal> ChartStore::attach(int section, qint64 title, const frame::Shown &shown) {
    db::Transaction tx(m_db);
    if (std::optional<frame::Refusal> gone = frame::holdNamed({ChartStore::namedTitle(title, shown)}, AccountsTitle, m_db)) return gone;
    attachPair(m_db, section, title);
    tx.commit();
    return std::nullopt;
}

// All or nothing: one refused title returns before the insert, and none of the listed titles is
// attached.
std::optional<frame::Refusal> ChartStore::attachAll(int section, const QString &search) {
    db::Transaction tx(m_db);
    QList<frame::NamedRecord> listed;
    {
        // The inner block ends the result before further statements run on the same connection.
        // Each title is held under the name just read, not under one a screen showed earlier.
        db::Result r = m_db.query(unattachedTitles(section, search));
        while (r.next()) listed << ChartStore::namedTitle(r.value(2).toLongLong(), frame::Shown::as(r.value(3).toString()));
    }
    if (std::optional<frame::Refusal> gone = frame::holdNamed(listed, AccountsTitle, m_db)) return gone;
    // The titles held are still listed, so one statement attaches them all.
    const db::Statement unattached = unattachedTitles(section, search);
    // The section is bound twice, first for the selected value and then inside the listing:
    // section 3 with a search gives 3, 3 and the search pattern. "where true" closes the from
    // clause, since a parser such as SQLite's can otherwise take the "on" of "on conflict" for a
    // join condition.
    m_db.execute(QStringLiteral("insert into Account_Sections (SecID, ActNo) select ?, AccTID from (") + unattached.sql +
                     QStringLiteral(") listed where true on conflict do nothing"),
                 QVariantList{section} + unattached.params);
    tx.commit();
    return std::nullopt;
}

// A pair that is not there deletes nothing and raises no error.
void ChartStore::detach(int section, qint64 title) {
    m_db.execute(QStringLiteral("delete from Account_Sections where SecID = ? and ActNo = ?"), {section, title});
}

// Removes only the section's pairs; the titles themselves and their places in other sections stay.
void ChartStore::detachAll(int section) { m_db.execute(QStringLiteral("delete from Account_Sections where SecID = ?"), {section}); }

}  // namespace accounts
