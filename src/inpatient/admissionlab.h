#pragma once
// The laboratory orders of a stay: the admission desk's laboratory lines (desk 2) on the
// reception's order model, each test announced to the laboratory by a pending alert when it is
// added, and the save that makes the order (header, result lines, alerts released) with one
// ledger row of code 18 per test and no journal pair, in one transaction.
//
//   inpatient::AdmissionLab lab(frame::session().computerName);
//   lab.add({prNo, currentLabNo, account, code, name, price, discount, tsno}, session, today);
//   const auto saved = reception::saveCharges(lab.document(order), frame::SaveContext::fromSession(), db::mainConnection());
#include <QDate>
#include <QString>
#include <QStringList>

#include "platform/db/connection.h"
#include "reception/laborder.h"

namespace inpatient {

struct LabTestEntry {
    QString prNo;
    int order = 0;  // CurrentLabNo: the alert's number
    int account = 0;
    QString code, name;
    db::Money price, discount;
    int tsno = 0;
};

struct LabOrderSave {
    QString prNo;
    int order = 0;  // CurrentLabNo
    bool isNew = true;  // IsNewLabOrder: the header is inserted and its number read back
    int consultant = 0;
    QString labToken;  // RNDT of new ledger rows
    db::Money price, discount;  // the entry row's boxes (BillT, Disc)
    bool donor = false;
    QString displayName;
    QStringList removedTokens;  // saved tests removed since the load
};

enum class LabRemoval { Allowed, OtherSession, ResultEntered };

class AdmissionLab {
public:
    explicit AdmissionLab(QString computerName, db::Connection &connection = db::mainConnection());

    reception::LabOrders &orders() { return m_orders; }

    reception::LabLine add(const LabTestEntry &entry, int session, const QDate &today);
    // A line of another session than the one open now, or with a result entered, stays.
    LabRemoval removal(const QString &prNo, int order, const reception::LabLine &line);
    // Removes the line; an unsaved line's pending alert goes with it.
    void remove(const QString &prNo, int order, const reception::LabLine &line);
    // The pending alerts of this workstation's unsaved lines of the order go: the lines are
    // about to be dropped (a new order, the account loaded again).
    void abandonUnsaved(int order);
    // The order's charge document for saveCharges: this desk's lines and the order in hand.
    reception::ChargeDocument document(const LabOrderSave &order);

private:
    QString m_computer;
    db::Connection &m_connection;
    reception::LabOrders m_orders;
};

}  // namespace inpatient
