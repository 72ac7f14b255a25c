#pragma once
// The lines of a document being typed, kept in its work table (TempIssue, TempIssRet, TempCons,
// TempPurch, TempPR, TempInv, TempInvR) so that an interrupted document can be restored. Rows
// belong to one user at one workstation (UID, CompN; frame::ownedByUserAndDesk) and are keyed
// by the line number "sno", which follows the grid's numbering: when the grid renumbers after a
// delete the work rows are renumbered the same way, so an edit afterwards finds its own row.
//
//   frame::WorkRows work(QStringLiteral("TempIssue"));          // this session's user and desk
//   work.insert(3, {{"code", "A1"}, {"Name", "Aspirin"}, {"Qty", 5}});
//   work.update(3, {{"Qty", 6}});
//   work.setAll({{"IssID", point}, {"IssNo", number}});         // every row of the owner
//   work.removeLine(2);
//   work.renumber();                                            // 1, 3 -> 1, 2
//   const int n = work.count();
//   frame::Recordset rows = frame::OpenRecordset(work.rows({"sno", "code", "Name", "Qty"}));
//   work.removeAll();                                           // after the save
//
// Table and column names come from code (checked as identifiers); every value is bound.
// Every call throws db::Error on failure; the calling handler's guard reports it.
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include "platform/db/connection.h"
#include "platform/db/statement.h"

namespace frame {

class WorkRows {
public:
    // Rows of the session's user and workstation, read when each call runs.
    explicit WorkRows(const QString &table, db::Connection &connection = db::mainConnection());
    // Rows of a given owner (tests, and jobs that act for another desk).
    WorkRows(const QString &table, int userId, const QString &computerName,
             db::Connection &connection = db::mainConnection());
    // Rows owned by other columns than user and workstation (a workstation's rows of one desk in
    // a table two desks share: {{"CompN", name}, {"Desk", 1}}).
    WorkRows(const QString &table, const QVariantMap &owner, db::Connection &connection = db::mainConnection());

    const QString &table() const { return m_table; }

    // A new line numbered sno with the given columns.
    void insert(int sno, const QVariantMap &values);
    // The columns of line sno; gives the rows changed (0 when the line has no work row).
    int update(int sno, const QVariantMap &values);
    // Every row of the owner takes the given columns (the point and number of the document).
    void setAll(const QVariantMap &values);
    void removeLine(int sno);
    void removeAll();
    // Numbers the owner's rows 1 to n in their present order, in one transaction.
    void renumber();
    int count() const;
    // The owner's rows with the given columns, in line order (for a restore: the first typed
    // line first).
    db::Statement rows(const QStringList &columns) const;

private:
    int ownerUser() const;
    QString ownerDesk() const;
    QString ownerCondition() const;
    QVariantList ownerParams() const;

    QString m_table;
    db::Connection &m_connection;
    bool m_ownOwner = false;
    int m_userId = 0;
    QString m_computerName;
    QVariantMap m_owner;  // the owning columns, when not user and workstation
};

}  // namespace frame
