#pragma once
// The work rows of a document's typed lines (frame::WorkRows: TempIssue, TempPurch, TempInv,
// ...) kept in step with its lines model, so that an interrupted document can be restored:
// a new line is written (the first line of a new document first removes what an earlier,
// unsaved one left), an edited line rewritten, a deleted line removed and the rest renumbered
// as the grid renumbers. A save ends with removeAll(). A reset of the model (Clear, a restore)
// writes nothing: restoring reads the rows that are there.
//
//   frame::WorkLineMirror work(QStringLiteral("TempIssue"), lines,
//                              [&](int n) { return QVariantMap{{"code", lines.line(n).code}, ...}; });
//   work.setStamp([&] { return QVariantMap{{"IssID", point()}, {"IssNo", number()}}; });
//   frame::Recordset rows = frame::OpenRecordset(work.rows({"sno", "code", "Qty"}));   // restore
//   work.removeAll();                                                                 // saved
//
// Every call throws db::Error on failure; the desk's handler guard reports it.
#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <memory>

#include "platform/db/connection.h"
#include "platform/db/statement.h"

namespace frame {

class LinesModel;
class WorkRows;

class WorkLineMirror : public QObject {
    Q_OBJECT
public:
    // values(n): the work columns of line n ("sno" is the line number, written by the mirror).
    WorkLineMirror(const QString &table, LinesModel &lines, std::function<QVariantMap(int number)> values, QObject *parent = nullptr);
    // Rows owned by these columns rather than by the user and workstation (frame::WorkRows).
    WorkLineMirror(const QString &table, const QVariantMap &owner, LinesModel &lines, std::function<QVariantMap(int number)> values,
                   QObject *parent = nullptr);
    ~WorkLineMirror() override;

    // Columns every row of the owner takes after each line written (the document's header:
    // the point and expected number, the supplier, the patient); empty: none.
    void setStamp(std::function<QVariantMap()> stamp);

    // Every line written anew, in line order (a document loaded whole into the lines).
    void rewriteAll();
    // The owner's rows gone (after a save, or a fresh document).
    void removeAll();
    // The owner's rows with these columns, in line order; and how many there are.
    db::Statement rows(const QStringList &columns) const;
    int count() const;

    WorkRows &workRows() const { return *m_work; }

private:
    void follow();
    void written(int number, bool edited);
    void removed(int number);
    void stamp();

    db::Connection &m_connection;
    std::unique_ptr<WorkRows> m_work;
    LinesModel &m_lines;
    std::function<QVariantMap(int)> m_values;
    std::function<QVariantMap()> m_stamp;
};

}  // namespace frame
