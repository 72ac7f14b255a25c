#pragma once
// A statement and its bound values, the one form in which SQL travels between a store that
// writes it and the helper, grid, combo or report that runs it.
//
//   db::Statement PatientStore::byName(const QString &name) {
//       return {QStringLiteral("select PRNO, PName from Patients where PName like ?"), {name + u'%'}};
//   }
//   frame::FillGrid(store.byName(Text1->text()), MSF1);
#include <QString>
#include <QVariantList>

namespace db {

struct Statement {
    QString sql;
    QVariantList params;
};

}  // namespace db
