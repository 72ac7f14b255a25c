/*
 * A table model that reads a statement page by page with limit and offset. setStatement resets the
 * model and reads the first page; the view then drives canFetchMore and fetchMore until m_atEnd is
 * set. Both go through read(), which appends to m_rows, and the number of rows held is the offset
 * of the next page.
 */
#include "frame/widgets/searchrows.h"

#include <QSqlField>
#include <QSqlRecord>

#include "frame/data/dataaccess.h"
#include "frame/widgets/guard.h"

namespace frame {

db::Statement statementPage(const db::Statement &statement, qint64 offset, int rows) {
    // Parameters bind in order, so rows goes before offset; the statement must not already end in
    // a limit of its own.
    db::Statement s{statement.sql + QStringLiteral(" limit ? offset ?"), statement.params};
    s.params << rows << offset;
    return s;
}

SearchRows::SearchRows(QObject *parent, db::Connection &connection) : QAbstractTableModel(parent), m_db(connection) {}

void SearchRows::setStatement(const db::Statement &statement, int firstPage) {
    beginResetModel();
    m_statement = statement;
    m_rows.clear();
    m_columns.clear();
    m_types.clear();
    m_atEnd = false;
    try {
        read(qMax(1, firstPage));
    } catch (...) {
        // A reset once begun must be ended, even on failure; m_atEnd stops the view from asking
        // for more pages of the failed statement.
        m_atEnd = true;
        endResetModel();
        throw;
    }
    endResetModel();
}

void SearchRows::clear() {
    beginResetModel();
    m_statement = {};
    m_rows.clear();
    m_columns.clear();
    m_types.clear();
    m_atEnd = true;
    endResetModel();
}

void SearchRows::read(int rows) {
    // One row more than the page tells whether another page follows.
    db::Result r = m_db.query(statementPage(m_statement, qint64(m_rows.size()), rows + 1));
    // Names and types come from the first page and are kept until the next reset.
    if (m_columns.isEmpty()) {
        const QSqlRecord record = r.record();
        for (int c = 0; c < record.count(); ++c) {
            m_columns << record.fieldName(c);
            m_types << record.field(c).metaType();
        }
    }
    int got = 0;
    while (got < rows && r.next()) {
        QVariantList values;
        values.reserve(m_columns.size());
        for (int c = 0; c < m_columns.size(); ++c) values << r.value(c);
        m_rows.push_back(std::move(values));
        ++got;
    }
    // With rows = 60 the query asks for 61: a 61st row means more follow, and it is not stored, so
    // the next page reads it again at offset 60; exactly 60 means the end.
    m_atEnd = got < rows || !r.next();
}

QHash<QString, QVariant> SearchRows::record(int row) const {
    QHash<QString, QVariant> values;
    if (row < 0 || row >= rowsRead()) return values;
    // Keys are lowercased, so look-ups must be too; of columns whose names differ only in case,
    // the last wins.
    for (int c = 0; c < m_columns.size(); ++c) values.insert(m_columns[c].toLower(), m_rows[std::size_t(row)].value(c));
    return values;
}

QHash<QString, QString> SearchRows::shownRecord(int row) const {
    QHash<QString, QString> texts;
    if (row < 0 || row >= rowsRead()) return texts;
    for (int c = 0; c < m_columns.size(); ++c) texts.insert(m_columns[c].toLower(), index(row, c + 1).data(Qt::DisplayRole).toString());
    return texts;
}

int SearchRows::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : rowsRead(); }

int SearchRows::columnCount(const QModelIndex &parent) const { return parent.isValid() || m_columns.isEmpty() ? 0 : int(m_columns.size()) + 1; }

QVariant SearchRows::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowsRead()) return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    if (index.column() == 0) return QString::number(index.row() + 1);
    const QVariant v = m_rows[std::size_t(index.row())].value(index.column() - 1);
    if (role == Qt::EditRole) return v;
    // As every filled grid shows a value: Null as 0.
    return v.isNull() ? QStringLiteral("0") : valueText(v, m_types.value(index.column() - 1));
}

QVariant SearchRows::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    if (section == 0) return QStringLiteral("S.NO");
    return m_columns.value(section - 1);
}

bool SearchRows::canFetchMore(const QModelIndex &parent) const { return !parent.isValid() && !m_atEnd; }

void SearchRows::fetchMore(const QModelIndex &parent) {
    if (!canFetchMore(parent)) return;
    // The view asks from its own event handlers: a failed page is reported there and the rows
    // shown stay as they were.
    const int before = rowsRead();
    const bool read = guard([&] { this->read(NextPage); });
    if (!read) {
        // Drops rows the failed page had already appended, none of them announced to the view;
        // m_atEnd then ends further requests until setStatement.
        m_rows.resize(std::size_t(before));
        m_atEnd = true;
        return;
    }
    const int after = rowsRead();
    if (after == before) return;
    // read() has already grown m_rows, but beginInsertRows must run while rowCount is still the
    // old one. So the new rows are moved aside and put back: growing from 60 to 360 announces rows
    // 60 to 359.
    std::vector<QVariantList> added(std::make_move_iterator(m_rows.begin() + before), std::make_move_iterator(m_rows.end()));
    m_rows.resize(std::size_t(before));
    beginInsertRows({}, before, after - 1);
    for (QVariantList &row : added) m_rows.push_back(std::move(row));
    endInsertRows();
}

}  // namespace frame
