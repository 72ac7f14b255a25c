#pragma once
// What the laboratory half of the admission screen reads besides its lines: the PR number's
// orders, the laboratory voucher token, whether an order is for a blood donor, and the bed. The
// desk's work lines (TempLabAcc, TempExtraLabAcc) are desk 2's (reception::workDesk), so that the
// reception's lines of the same workstation are never read, emptied or charged here; the tabs
// keep them in step with their lines.
//
//   inpatient::AdmissionAccount account(frame::session().computerName);
//   const QList<int> orders = account.labNumbers(prNo);
#include <QList>
#include <QString>

#include "platform/db/connection.h"

namespace inpatient {

class AdmissionAccount {
public:
    explicit AdmissionAccount(QString computerName, db::Connection &connection = db::mainConnection());

    // The voucher token of the PR number's laboratory journal rows; blank when it has none.
    QString laboratoryToken(const QString &prNo);
    // The PR number's laboratory numbers, ascending.
    QList<int> labNumbers(const QString &prNo);

    struct TestFor {
        bool donor = false;
        QString donorName;  // the display name of the PR number's first order
    };
    TestFor testFor(const QString &prNo, int labNo);

    // The bed the patient lies in (QPatBedInfo), " " when none.
    QString bedLocation(qint64 pid);

    const QString &computer() const { return m_computer; }

private:
    QString m_computer;
    db::Connection &m_connection;
};

}  // namespace inpatient
