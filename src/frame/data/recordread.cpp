#include "frame/data/recordread.h"

#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <atomic>

#include "frame/data/mastertable.h"
#include "frame/data/shownrecord.h"
#include "platform/db/dialect.h"
#include "platform/db/identifier.h"

namespace frame {

namespace {

// What a Null reads as: no text a column holds.
const QString NullText = QStringLiteral("\x01");

// A value as comparable text: the same stored value read twice on one backend gives the same text.
QString comparable(const QVariant &value) {
    if (value.isNull()) return NullText;
    if (value.typeId() == QMetaType::Double) return QString::number(value.toDouble(), 'g', 17);
    if (value.typeId() == QMetaType::QDateTime) return value.toDateTime().toString(Qt::ISODateWithMs);
    // Bytes as bytes: read as text, any two that are not text would compare alike.
    if (value.typeId() == QMetaType::QByteArray) return QString::fromLatin1(value.toByteArray().toBase64());
    return value.toString();
}

QString selectOf(const RecordShape &shape) {
    QStringList columns;
    for (const RecordField &field : shape.fields) columns << db::checkedIdentifier(field.column);
    if (!shape.nameColumn.isEmpty()) columns << db::checkedIdentifier(shape.nameColumn);
    QString sql = QStringLiteral("select %1 from %2 where %3").arg(columns.join(QStringLiteral(", ")), db::checkedIdentifier(shape.table), shape.where);
    if (!shape.order.isEmpty()) sql += QStringLiteral(" order by ") + shape.order;
    return sql;
}

// "a = ? and b = ?" as a comparable text: case and blanks aside.
QString conditionText(const QString &condition) {
    QString text = condition.toCaseFolded();
    text.remove(u' ');
    return text;
}

// The registered master whose record the shape reads by its key; none for any other shape.
const MasterTable *masterKeyedBy(const RecordShape &shape) {
    const MasterTable *master = registeredMaster(shape.table);
    if (!master || shape.params.size() != master->key.size()) return nullptr;
    return conditionText(shape.where) == conditionText(master->keyOf(shape.params).condition()) ? master : nullptr;
}

// A master's record as this desk's reads and deletes of it on one connection know it: its key
// as the server compares keys.
QString recordOnConnection(db::Connection &connection, const QString &table, const QVariantList &key) {
    const db::CaseFolding folding = db::caseFolding(connection);
    QStringList parts{connection.name(), db::foldKey(table, db::CaseFolding::Ascii)};
    for (const QVariant &value : key) parts << db::foldKey(value.toString(), folding);
    return parts.join(QChar(0x1f));
}

// Reads and own deletes are ordered by one count, so a read taken after a delete of its record
// (of the record made anew there) is kept.
std::atomic<qint64> readsAndDeletes{0};

struct OwnDeletes {
    QMutex mutex;
    QHash<QString, qint64> deletedAt;  // recordOnConnection -> the count when its delete committed
};
OwnDeletes &ownDeletes() {
    static OwnDeletes deletes;
    return deletes;
}

}  // namespace

void dropReadsOf(const RecordKey &record, db::Connection &c) {
    OwnDeletes &deletes = ownDeletes();
    const QMutexLocker lock(&deletes.mutex);
    deletes.deletedAt.insert(recordOnConnection(c, record.table, record.values), ++readsAndDeletes);
}

qint64 readsAndDeletesNow() { return ++readsAndDeletes; }

bool deletedHereSince(const RecordKey &record, db::Connection &c, qint64 since) {
    OwnDeletes &deletes = ownDeletes();
    const QMutexLocker lock(&deletes.mutex);
    return deletes.deletedAt.value(recordOnConnection(c, record.table, record.values), 0) > since;
}

bool RecordRead::live() const {
    if (!m_read) return false;
    if (m_record.isEmpty()) return true;
    OwnDeletes &deletes = ownDeletes();
    const QMutexLocker lock(&deletes.mutex);
    return deletes.deletedAt.value(m_record, 0) < m_taken;
}

Shown RecordRead::shown(const QVariantList &params) const {
    // The key read when no record stood under it (a number offered as free), or the boxes of a
    // record this desk deleted since: no record the screen showed, whoever saved under it since.
    if ((isOf(params) && !wasFound()) || (wasDeletedHere() && sameKey(m_shape.params, params, m_folding))) return Shown::offered();
    if (!isOf(params) || m_shape.nameColumn.isEmpty()) return Shown::typedAlone();
    return Shown::as(m_name);
}

RecordRead RecordRead::of(RecordShape shape, db::Connection &c) {
    RecordRead read;
    if (const MasterTable *master = masterKeyedBy(shape)) {
        shape.nameColumn = master->nameColumn;
        read.m_record = recordOnConnection(c, master->table, shape.params);
    }
    read.m_folding = db::caseFolding(c);
    read.m_taken = ++readsAndDeletes;
    read.m_shape = std::move(shape);
    Rows rows = read.readRows(c, {});
    read.m_rows = std::move(rows.rows);
    read.m_name = rows.name;
    read.m_read = true;
    return read;
}

QList<RecordRead> RecordRead::ofEach(const QList<RecordShape> &shapes, db::Connection &c) {
    QList<RecordRead> reads;
    for (const RecordShape &shape : shapes) reads << of(shape, c);
    return reads;
}

RecordRead RecordRead::asRead(RecordShape shape, const QList<QVariantList> &rows, db::Connection &c) {
    RecordRead read;
    read.m_folding = db::caseFolding(c);
    read.m_shape = std::move(shape);
    for (const QVariantList &values : rows) {
        QStringList row;
        for (const QVariant &value : values) row << comparable(value);
        read.m_rows << row;
    }
    read.m_read = true;
    return read;
}

QString RecordRead::readText(const QString &column) const {
    if (!live() || m_rows.isEmpty()) return {};
    for (int f = 0; f < m_shape.fields.size(); ++f)
        if (m_shape.fields[f].column.compare(column, Qt::CaseInsensitive) == 0) return m_rows.first().value(f) == NullText ? QString() : m_rows.first().value(f);
    if (!m_shape.nameColumn.isEmpty() && m_shape.nameColumn.compare(column, Qt::CaseInsensitive) == 0) return m_name;
    return {};
}

RecordRead::Rows RecordRead::readRows(db::Connection &c, const QString &lock) const {
    Rows rows;
    db::Result r = c.query(selectOf(m_shape) + lock, m_shape.params);
    while (r.next()) {
        QStringList row;
        for (int i = 0; i < m_shape.fields.size(); ++i) row << comparable(r.value(i));
        rows.rows << row;
        if (!m_shape.nameColumn.isEmpty()) rows.name = r.value(m_shape.fields.size()).toString().trimmed();
    }
    return rows;
}

RecordCheck RecordRead::compareWith(const Rows &current, db::Connection &c) const {
    const QList<QStringList> &now = current.rows;
    if (!m_rows.isEmpty() && now.isEmpty()) return {RecordState::Gone, {}, {}, {}};
    // Another record under the key the read's was deleted from: gone, whatever its fields hold.
    if (!m_rows.isEmpty() && !m_name.isEmpty() && current.name.compare(m_name, Qt::CaseInsensitive) != 0 &&
        shownNameOf(m_shape.table, m_shape.params, m_name, c) == ShownName::Earlier)
        return {RecordState::Gone, {}, current.name, shownKey(m_shape.params)};
    if (now.size() != m_rows.size()) return {RecordState::Changed, {}, {}, {}};
    QStringList captions;
    for (int f = 0; f < m_shape.fields.size(); ++f) {
        for (int row = 0; row < now.size(); ++row) {
            if (now[row][f] != m_rows[row][f]) {
                captions << m_shape.fields[f].caption;
                break;
            }
        }
    }
    if (captions.isEmpty()) return {};
    return {RecordState::Changed, captions, {}, {}};
}

RecordCheck RecordRead::hold(db::Connection &c) const {
    if (!live()) return {};
    return compareWith(readRows(c, db::dialect::lockRows(c.backend())), c);
}

RecordCheck RecordRead::compare(db::Connection &c) const {
    if (!live()) return {};
    return compareWith(readRows(c, {}), c);
}

RecordRead RecordRead::withStored(const QStringList &columns, db::Connection &c) const {
    RecordRead read = *this;
    if (!live()) return read;
    const Rows current = readRows(c, {});
    const QList<QStringList> &now = current.rows;
    if (now.size() != m_rows.size()) return read;
    for (int f = 0; f < m_shape.fields.size(); ++f) {
        if (!columns.contains(m_shape.fields[f].column, Qt::CaseInsensitive)) continue;
        for (int row = 0; row < now.size(); ++row) read.m_rows[row][f] = now[row][f];
    }
    // A name this screen wrote itself is the record's name as read.
    if (!m_shape.nameColumn.isEmpty() && columns.contains(m_shape.nameColumn, Qt::CaseInsensitive)) read.m_name = current.name;
    return read;
}

std::optional<Refusal> RecordRead::holdAsRead(const QString &title, db::Connection &c, const QString &field) const {
    const RecordCheck check = hold(c);
    // A record made anew under the key is named as the screen showed the one it read.
    return recordRefusal(check, check.nowCalled.isEmpty() ? m_shape.name : withShownName(m_shape.name, m_name), title, field);
}

std::optional<Refusal> holdAsRead(const QList<RecordRead> &reads, const QString &title, db::Connection &c, const QString &field) {
    for (const RecordRead &read : reads)
        if (std::optional<Refusal> refused = read.holdAsRead(title, c, field)) return refused;
    return std::nullopt;
}

QString changedRecordText(const QString &name, const QStringList &captions) {
    QString text = name + QStringLiteral(" was changed at another desk since it was shown");
    if (!captions.isEmpty()) text += QStringLiteral(" (") + captions.join(QStringLiteral(", ")) + u')';
    return text + QStringLiteral(". It is shown as stored now: repeat the changes.");
}

QString goneRecordText(const QString &name) {
    return name + QStringLiteral(" was deleted at another desk since it was shown. Nothing was saved.");
}

std::optional<Refusal> recordRefusal(const RecordCheck &check, const QString &name, const QString &title, const QString &field) {
    switch (check.state) {
    case RecordState::Unchanged:
        return std::nullopt;
    case RecordState::Changed:
        return Refusal{field, changedRecordText(name, check.captions), title, -1, Meanwhile::Changed};
    case RecordState::Gone:
        if (!check.nowCalled.isEmpty()) return Refusal{field, replacedRecordText(name, check.key, check.nowCalled), title, -1, Meanwhile::Gone};
        return Refusal{field, goneRecordText(name), title, -1, Meanwhile::Gone};
    }
    return std::nullopt;
}

}  // namespace frame
