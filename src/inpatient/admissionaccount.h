#pragma once
// The admission desk's work lines on a workstation: the laboratory order being edited
// (TempLabAcc) and the special diagnostics of the PR number (TempExtraLabAcc), both as desk 2,
// so that the reception's lines of the same workstation are never read, emptied or charged here.
// Also what the laboratory half of the screen reads: the PR number's orders, the laboratory
// voucher token and whether an order is for a blood donor.
//
//   inpatient::AdmissionAccount account(frame::session().computerName);
//   account.LoadAccount(2, prNo, lastLabNo);
#include <QList>
#include <QString>

#include "platform/db/connection.h"

namespace inpatient {

inline constexpr int AdmissionDesk = 2;  // the Desk column of the shared work tables

class AdmissionAccount {
public:
    explicit AdmissionAccount(QString computerName, db::Connection &connection = db::mainConnection());

    // Empties this workstation's admission lines; any mode but 0 then loads the PR number's
    // special diagnostics and the tests of laboratory order labNo from its ledger rows (rows
    // whose account has no title are not read). One transaction.
    void LoadAccount(int mode, const QString &prNo, int labNo);

    // The voucher token of the PR number's laboratory journal rows; blank when it has none.
    QString laboratoryToken(const QString &prNo);
    // A fresh 20-character voucher token, unique in the journal and the ledger.
    QString newToken();
    // The PR number's laboratory numbers, ascending.
    QList<int> labNumbers(const QString &prNo);
    int expectedLabNumber();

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
