#pragma once
// The later desks of the many-desk run, each a cycle of the program's own saves:
//   admission:  a new patient admitted into a free bed, a general charge on the stay, the discharge
//               with its final settlement (the bed freed again);
//   laboratory: an order of three tests typed at its counter and saved with its receipt, the
//               sample taken, the order opened for result entry, a result typed for each test;
//   payroll:    an advance to an employee, a payment on an employee's salary of the open month.
// Their data is one more kept load beside the stock: wards of free beds, a test catalogue,
// employees with a salary structure and a generated (open) salary month, an admission session.
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "platform/db/connection.h"
#include "realdata.h"

namespace manydesk {

realdata::Load laterDesksLoad();

// What the admission desks left, checked after the run: every bed held by a patient lying in
// it, every discharged admission's account settled to 0. Lines naming what differs.
QStringList checkAdmissions(db::Connection &connection);

// One action of a later desk: its kind ("... save" for a save) and the action, which gives the
// refusal's text when it was refused and throws db::Error when it failed.
struct LaterAction {
    QString kind;
    std::function<std::optional<QString>()> run;
};

enum class LaterRole { Admission, Laboratory, Payroll };

// A later desk's state between actions (the admission it holds, the order it works on).
class LaterDesk {
public:
    LaterDesk(LaterRole role, QString computerName, QRandomGenerator &random, db::Connection &connection);
    ~LaterDesk();
    // The actions of the desk's n-th turn, in order (a later one of a turn may rely on an earlier).
    // The admission desk and the laboratory go round their cycles step by step, a step whose
    // first save was refused taken again; the payroll desk alternates by n.
    QList<LaterAction> turn(int n);

private:
    struct State;
    QList<LaterAction> admissionTurn();
    QList<LaterAction> laboratoryTurn();
    QList<LaterAction> payrollTurn(int n);
    int pick(int count);

    LaterRole m_role;
    QString m_computer;
    QRandomGenerator &m_random;
    db::Connection &m_connection;
    std::unique_ptr<State> m_state;
};

}  // namespace manydesk
