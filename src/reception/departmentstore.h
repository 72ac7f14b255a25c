#pragma once
// The departments a visit is registered to and consultants belong to.
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

#include "frame/data/masterlanding.h"
#include "frame/data/namedrecords.h"
#include "frame/data/recordread.h"
#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "platform/db/statement.h"
#include "reception/refusal.h"
#include "reports/frame/reportrequest.h"

namespace reception {

class DepartmentStore {
public:
    explicit DepartmentStore(db::Connection &connection = db::mainConnection()) : m_connection(connection) {}

    // DepID, DepName in number order (the grid, the department box and the printed list).
    static db::Statement codesAndNames();
    // The printed list, dated by the caller; the letterhead as the hospital's setting says.
    static reports::ReportRequest departmentsReport(const QDate &today, bool heading);
    qint64 expectedNumber();
    // The department as the screen shows it, for its read before it shows it.
    static frame::RecordShape record(qint64 depId);
    // The stored name of a department; nothing when there is none.
    std::optional<QString> name(qint64 depId);

    // The department the boxes hold (frame::MasterOnScreen::target): the one shown, refused when
    // another desk renamed or deleted it since; a number typed that names one, renamed only when
    // mayRename; or a new one under its number, the next one (the number taken in the save) when
    // the number is blank, or is the one offered and another desk took it meanwhile. Gives the
    // number saved, or the refusal.
    struct SaveResult {
        std::optional<Refusal> refusal;
        qint64 depId = 0;
    };
    SaveResult save(const frame::MasterTarget &department, const QString &name, bool mayRename);
    // The department as its screen shows it (`shown`: the name beside its number; empty: the
    // number alone tells it): refused while anything names it (reception::departmentTable), the
    // row held before it is counted, so a save naming it meanwhile is counted or finds it gone;
    // refused too when the department now under the number is one made after the shown one was
    // deleted, and when none is (another desk deleted it already: a delete never removes nothing
    // in silence).
    std::optional<Refusal> remove(qint64 depId, const frame::Shown &shown);
    std::optional<Refusal> inUse(qint64 depId);
    // Before the delete's question: the refusal its removal gives when the row shown is gone
    // (another desk deleted it since it was listed); nothing while it stands.
    std::optional<Refusal> gone(qint64 depId, const frame::Shown &shown);

    // The consultants of a department: EID, EmpName, CFee in number order.
    static db::Statement consultantsOf(qint64 depId);
    db::Money consultantFee(qint64 eid);

private:
    db::Connection &m_connection;
};

}  // namespace reception
