#pragma once
// The history screen's reads: the patient list through the one visit search, a patient's
// visits, a visit's consultant notes, whether it has a laboratory order, and its slip.
#include <QString>
#include <optional>

#include "platform/db/connection.h"
#include "platform/db/statement.h"
#include "reception/visitsearch.h"
#include "reports/frame/reportrequest.h"

namespace reception {

// What the history list is filtered on: any part of each typed text, and the visit's state.
struct HistoryFilters {
    QString name, contact, address, prNo;
    VisitState state = VisitState::Any;
};

// Rows the history list shows at most.
inline constexpr int HistoryListRows = 200;

// The four notes of a visit, ".." for each one left empty.
struct HistoryNotes {
    QString history, medicine, advice, tests;
};

class PatientHistory {
public:
    explicit PatientHistory(db::Connection &connection = db::mainConnection()) : m_connection(connection) {}

    // The newest HistoryListRows visits and admissions matching: PID, PName, PRNO, Gender,
    // PContactNo, Address, BloodGroup, Rdate, Admitted.
    static db::Statement patientList(const HistoryFilters &filters);
    // A patient's visits, newest date first: PRNO, RgDate, RTime, EmpName, DepName, EID.
    static db::Statement visitsOf(qint64 pid);
    std::optional<HistoryNotes> notes(const QString &prNo);
    bool hasLaboratoryOrder(const QString &prNo);
    // The visit's slip, dated "dd-MMM-yyyy / " and its registration time; nullopt without a visit.
    std::optional<reports::ReportRequest> slip(const QString &prNo, const QString &computerName, bool heading);
    // The name and CNIC of the visit's patient, for a certificate not yet written.
    std::optional<std::pair<QString, QString>> nameAndCnic(const QString &prNo);

private:
    db::Connection &m_connection;
};

}  // namespace reception
