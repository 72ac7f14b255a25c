/*
 * Searches, numbers and saves the rows of HistoryCode. A save first checks the row being edited
 * against its earlier read, then looks for a row to update, by code and after that by serial, and
 * inserts a new one only when neither is found. These steps run as one block under
 * db::saveWithNumberRetry, because the insert draws its own serial.
 */
#include "reception/historycodes.h"

#include "platform/db/like.h"
#include "platform/db/numbering.h"

namespace reception {

db::Statement HistoryCodes::list(const QString &search, bool byCode, db::Backend backend) {
    // The quoted aliases keep their capitals on databases that fold unquoted names.
    QString sql = QStringLiteral("select CHID, Code as \"Code\", Description as \"Description\" from HistoryCode");
    QVariantList params;
    const QString typed = search.trimmed();
    if (!typed.isEmpty()) {
        sql += QStringLiteral(" where ") + (byCode ? db::likePrefixCondition(backend, QStringLiteral("Code"))
                                                   : db::likeContainsCondition(backend, QStringLiteral("Description")));
        // Must choose by byCode just as the condition above does, so that the pattern fits the
        // comparison.
        params << (byCode ? db::likePrefix(typed) : db::likeContains(typed));
    }
    sql += QStringLiteral(" order by CHID");
    return {sql, params};
}

// Only a forecast: nothing is reserved, and save draws its serial again.
qint64 HistoryCodes::nextSerial() { return db::nextNumber(m_connection, QStringLiteral("HistoryCode"), QStringLiteral("CHID")); }

bool HistoryCodes::inUse(const QString &code) {
    return m_connection.scalar(QStringLiteral("select count(*) from HistoryCode where CODE = ?"), {code.trimmed()}).toLongLong() > 0;
}

frame::RecordShape HistoryCodes::record(qint64 serial) {
    return {QStringLiteral("HistoryCode"),
            QStringLiteral("CHID = ?"),
            {serial},
            {{QStringLiteral("CODE"), QStringLiteral("Code")}, {QStringLiteral("Description"), QStringLiteral("Description")}},
            {},
            QStringLiteral("History code ") + QString::number(serial)};
}

std::optional<HistoryCode> HistoryCodes::find(qint64 serial) {
    db::Result r = m_connection.query(QStringLiteral("select CHID, CODE, Description from HistoryCode where CHID = ?"), {serial});
    if (!r.next()) return std::nullopt;
    return HistoryCode{r.value(0).toLongLong(), r.value(1).toString(), r.value(2).toString()};
}

SavedEntry HistoryCodes::save(qint64 editing, const QString &code, const QString &description, const frame::RecordRead &read) {
    const QString c = code.trimmed(), d = description.trimmed();
    // The read is checked only when it belongs to the row being edited. With an empty read, or one
    // of another serial, the save goes on without that check.
    const bool asShown = editing > 0 && !read.isEmpty() && read.shape().params.value(0).toLongLong() == editing;
    SavedEntry saved;
    // Refers to the member inside saved, so it stays valid when the block resets saved by
    // assignment.
    qint64 &written = saved.serial;
    db::saveWithNumberRetry(m_connection, [&] {
        saved = {};
        if (asShown) {
            saved.refusal = read.holdAsRead(QStringLiteral("Save"), m_connection, QStringLiteral("Text2"));
            if (saved.refusal) return;
        }
        // Where several rows carry the code, the lowest serial is taken. The code goes before the
        // row being edited: editing serial 7 with a code that row 3 carries rewrites the
        // description of row 3 and leaves 7 alone.
        QVariant row = m_connection.scalar(QStringLiteral("select CHID from HistoryCode where CODE = ? order by CHID limit 1"), {c});
        // Reached when no row has the typed code. The serial is looked up again rather than
        // assumed, so a row that no longer exists leads to the insert below.
        if (row.isNull() && editing > 0)
            row = m_connection.scalar(QStringLiteral("select CHID from HistoryCode where CHID = ?"), {editing});
        if (!row.isNull()) {
            written = row.toLongLong();
            // Only the description is written; a changed code typed for an edited row is not
            // stored.
            m_connection.execute(QStringLiteral("update HistoryCode set Description = ? where CHID = ?"), {d, written});
            return;
        }
        written = db::nextNumber(m_connection, QStringLiteral("HistoryCode"), QStringLiteral("CHID"));
        m_connection.execute(QStringLiteral("insert into HistoryCode (CHID, CODE, Description) values (?, ?, ?)"), {written, c, d});
    });
    return saved;
}

}  // namespace reception
