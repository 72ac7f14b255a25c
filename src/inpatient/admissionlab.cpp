/*
 * Runs the admission desk's laboratory lines through reception::LabOrders, opened for this
 * workstation and AdmissionDesk. A test is added with its alert, may be removed after removal()
 * allows it, and goes into the charge document that the caller saves. remove() does not repeat the
 * check, so the caller asks removal() first.
 */
#include "inpatient/admissionlab.h"

#include "frame/ledger/opensession.h"
#include "inpatient/admissionaccount.h"

namespace inpatient {

AdmissionLab::AdmissionLab(QString computerName, db::Connection &connection)
    : m_computer(computerName), m_connection(connection), m_orders(computerName, connection, AdmissionDesk) {}

reception::LabLine AdmissionLab::add(const LabTestEntry &e, int session, const QDate &today) {
    reception::NewLabLine n;
    n.prNo = e.prNo;
    n.order = e.order;
    n.account = e.account;
    n.code = e.code;
    n.name = e.name;
    n.price = e.price;
    n.discount = e.discount;
    n.tsno = e.tsno;
    n.announceNow = true;  // the laboratory sees it once the order is saved
    return m_orders.AddLabLine(n, session, today);
}

// The open session is read anew at each call, so a line added before a change of session can no
// longer be removed. The session is checked before the results, so a line failing both reports
// OtherSession.
LabRemoval AdmissionLab::removal(const QString &prNo, int order, const reception::LabLine &line) {
    if (line.session != frame::openSession(frame::CashDesk::Admission, m_connection)) return LabRemoval::OtherSession;
    if (m_orders.resultsEntered(prNo, order, line.token, line.serial) > 0) return LabRemoval::ResultEntered;
    return LabRemoval::Allowed;
}

void AdmissionLab::remove(const QString &prNo, int order, const reception::LabLine &line) {
    m_orders.deleteLine(prNo, line.token);
    // The alert of a saved line is left alone here.
    if (!line.saved) m_orders.dropAlert(prNo, order, line);
}

void AdmissionLab::abandonUnsaved(int order) {
    // An alert has no workstation of its own in this condition; the matching work line ties it to
    // this desk. Call this while the work lines still exist, because once they are deleted nothing
    // matches and the alerts stay.
    m_connection.execute(QStringLiteral("delete from TestAlert where InvNo = ? and Sav = 0 and exists (select 1 from TempLabAcc t "
                                        "where t.CompN = ? and t.Desk = ? and t.Btch = 2 and t.PRNO = TestAlert.PRNO "
                                        "and t.SNO = TestAlert.SNO and t.Code = TestAlert.Code)"),
                         {order, m_computer, AdmissionDesk});
}

// Copies the order into the reception's form without writing anything; the alerts to release are
// those of the same order number.
reception::ChargeDocument AdmissionLab::document(const LabOrderSave &o) {
    reception::LabTabSave tab;
    tab.prNo = o.prNo;
    tab.order = o.order;
    tab.orderIsNew = o.isNew;
    tab.consultant = o.consultant;
    tab.voucherToken = o.labToken;
    tab.price = o.price;
    tab.discount = o.discount;
    tab.patientName = o.displayName;
    tab.removedTokens = o.removedTokens;
    tab.donor = o.donor;
    tab.alertOrder = o.order;
    tab.shortResultKeys = true;
    return m_orders.document(tab);
}

}  // namespace inpatient
