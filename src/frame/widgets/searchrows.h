#pragma once
// The rows of a search shown as the user scrolls: the statement's first page at once, then a
// few hundred rows more each time the view nears the last row read, until every row is in.
// Column 0 is the row counter (a result grid hides it); the statement's columns follow.
//
//   frame::SearchRows rows;
//   rows.setStatement(store.itemSearch(typed));    // reads the first page
//   view->setModel(&rows);                         // the view calls fetchMore as it scrolls
//   rows.record(0).value("Code");
//
// The statement must end with an ORDER BY that gives every row one place (a unique key last):
// each page reads it again from the row after the last one read. Failures throw db::Error.
#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>
#include <QVariantList>
#include <vector>

#include "platform/db/connection.h"
#include "platform/db/statement.h"

namespace frame {

// The statement's rows from `offset` on, at most `rows` of them.
db::Statement statementPage(const db::Statement &statement, qint64 offset, int rows);

class SearchRows : public QAbstractTableModel {
    Q_OBJECT
public:
    // Enough rows for a screenful of the tallest result grid; then a few hundred at a time.
    static constexpr int FirstPage = 60;
    static constexpr int NextPage = 300;

    explicit SearchRows(QObject *parent = nullptr, db::Connection &connection = db::mainConnection());

    // Starts over with the statement and reads its first page.
    void setStatement(const db::Statement &statement, int firstPage = FirstPage);
    // No rows and no statement.
    void clear();
    int rowsRead() const { return int(m_rows.size()); }
    bool atEnd() const { return m_atEnd; }

    // The statement's column names, and row `row`'s values by (case-insensitive) column name.
    const QStringList &columnNames() const { return m_columns; }
    QHash<QString, QVariant> record(int row) const;
    // Row `row`'s cells as shown, by (case-insensitive) column name.
    QHash<QString, QString> shownRecord(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

private:
    void read(int rows);

    db::Connection &m_db;
    db::Statement m_statement;
    QStringList m_columns;
    QList<QMetaType> m_types;
    std::vector<QVariantList> m_rows;
    bool m_atEnd = true;
};

}  // namespace frame
