#pragma once
// The papers the registration desk prints for the visit on screen: the visit slip the
// consultant writes on, and the consultation receipt in normal or small size with the lines
// as the screen shows them, saved or not. A visit not saved yet prints nothing.
//
//   reception::VisitPrints prints(session().computerName);
//   if (auto slip = prints.visitSlip(sno, session().settings.printHeadingPrescription)) frame::ShowReport(*slip);
#include <QString>
#include <optional>

#include "platform/db/connection.h"
#include "reception/doctorblock.h"
#include "reception/patientstore.h"
#include "reports/frame/reportrequest.h"

namespace reception {

// The patient rows of the slip's page header (LbName to LbBlood), the date as the slip prints
// it: the visit date and the registration time.
QMap<QString, QString> visitCaptions(const VisitRecord &record);
// The visit date with the registration time in brackets, as the receipts print it.
QString receiptDate(const VisitDetails &visit);

class VisitPrints {
public:
    explicit VisitPrints(QString computerName, db::Connection &connection = db::mainConnection());

    // The slip of visit sno over its notes; nullopt when no visit has that number.
    std::optional<reports::ReportRequest> visitSlip(qint64 sno, bool heading);
    // The same slip for the visit or admission with that PR number (the consultant's page).
    std::optional<reports::ReportRequest> visitSlip(const QString &prNo, bool heading);
    // The receipt of visit sno over its consultation lines as saved: the normal layout for
    // ReceiptSize::Normal, the small one otherwise.
    std::optional<reports::ReportRequest> consultationReceipt(qint64 sno, ReceiptSize size, bool heading);

    // The small receipt of every saved other charge (ledger code 17) of visit sno.
    std::optional<reports::ReportRequest> otherChargeReceipt(qint64 sno, bool heading);

    DoctorBlock doctorBlock(qint64 consultant);

private:
    std::optional<reports::ReportRequest> slipOf(const std::optional<VisitRecord> &visit, bool heading);

    QString m_computer;
    db::Connection &m_connection;
    PatientStore m_patients;
};

}  // namespace reception
