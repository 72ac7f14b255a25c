#pragma once
// A statement and its bound values, the one form in which SQL travels between a store that
// writes it and the helper, grid, combo or report that runs it.
//
//   db::Statement PatientStore::byName(const QString &name) {
//       return {QStringLiteral("select PRNO, PName from Patients where PName like ?"), {name + u'%'}};
//   }
//   frame::FillGrid(store.byName(Text1->text()), MSF1);
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace db {

struct Statement {
    QString sql;
    QVariantList params;
};

// "?, ?, ?": n bound values, for an "in (...)" list or a row of values.
inline QString placeholders(qsizetype n) { return QStringList(n, QStringLiteral("?")).join(QStringLiteral(", ")); }

}  // namespace db
