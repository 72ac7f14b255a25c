#pragma once
// The journal lines a document posted, as comparable text: one string per line, its columns
// joined by "|", so that a save test states the whole posting at once and a failure shows the
// line that differs. Money columns read as exact amounts ("1250.00") on both backends, dates as
// ISO text, Null as nothing. An empty condition reads the whole journal, so that a line posted
// under another token shows too.
//
//   QCOMPARE(testsupport::postings("RNDT = ?", {token}, {"AccTID", "DR", "CR", "Description"}),
//            QStringList({"107|0.00|878.00|Purchase Crd 5", testsupport::posted({104, "878.00", "0.00", "Purchase Crd 5"})}));
#include <QHash>
#include <QStringList>
#include <QVariantList>

#include "frame/core/modules.h"
#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/money.h"
#include "platform/db/schema.h"

namespace testsupport {

namespace detail {

// The journal's columns of each kind, as the schema declares them.
inline const QHash<QString, db::Type> &journalColumnTypes() {
    static const QHash<QString, db::Type> types = [] {
        QHash<QString, db::Type> out;
        const db::Schema schema = frame::Modules::instance().schema();
        if (const db::TableDef *journal = schema.findTable(QStringLiteral("AccTransactions")))
            for (const db::ColumnDef &column : journal->columns) out.insert(column.name.toLower(), column.type);
        return out;
    }();
    return types;
}

inline QString postedText(const QVariant &value, const QString &column) {
    if (value.isNull()) return {};
    switch (detail::journalColumnTypes().value(column.toLower(), db::Type::Text)) {
    case db::Type::Money: return db::Money::fromVariant(value).toString();
    case db::Type::Date: return db::toDate(value).toString(Qt::ISODate);
    default: return value.toString();
    }
}

}  // namespace detail

// The journal lines that meet `where` (bound to `params`), in `order`, as "c1|c2|...".
inline QStringList postings(const QString &where, const QVariantList &params, const QStringList &columns,
                            const QString &order = QStringLiteral("TrID")) {
    const QString sql = QStringLiteral("select %1 from AccTransactions%2 order by %3")
                            .arg(columns.join(QStringLiteral(", ")), where.isEmpty() ? QString() : QStringLiteral(" where ") + where, order);
    db::Result r = db::mainConnection().query(sql, params);
    QStringList lines;
    while (r.next()) {
        QStringList cells;
        for (int i = 0; i < columns.size(); ++i) cells << detail::postedText(r.value(i), columns[i]);
        lines << cells.join(u'|');
    }
    return lines;
}

// The whole journal in the order written.
inline QStringList postings(const QStringList &columns) { return postings({}, {}, columns); }

// An expected line: its cells as postings() shows them ("1250.00" for an amount, nothing for
// Null), joined the same way.
inline QString posted(const QVariantList &cells) {
    QStringList texts;
    for (const QVariant &cell : cells) texts << cell.toString();
    return texts.join(u'|');
}

}  // namespace testsupport
