#pragma once
// Reads of the admission desk: an admission through QPatientRecord, the admitted counts and
// lists, stepping through admitted visits, visit ids, departments, consultants and packages.
#include <QDate>
#include <optional>

#include "inpatient/admission.h"
#include "platform/db/connection.h"
#include "platform/db/statement.h"

namespace inpatient {

class AdmissionStore {
public:
    explicit AdmissionStore(db::Connection &connection = db::mainConnection()) : m_connection(connection) {}

    std::optional<AdmissionRecord> admission(qint64 sno);
    std::optional<reception::PatientDetails> patient(qint64 pid);
    qint64 expectedPatientNumber();
    qint64 newestVisitNumber();  // highest PHistory.SNO, 0 when none

    // Patients of the type lying in a bed now, and those discharged today.
    int admittedCount(AdmissionType type, const QDate &today);
    // PRNO, PName, Gender, Address, Status, AdmnDate, DischDate, SNO in admission-date order.
    static db::Statement admittedList(AdmissionType type, const QDate &today);
    struct AdmittedRow {
        QString prNo, name, gender, address, status;
        QDate admitted, discharged;
        qint64 sno = 0;
    };
    QList<AdmittedRow> admittedRows(AdmissionType type, const QDate &today);

    // The admitted visit before or after sno; 0 when none lies that way.
    qint64 previousAdmitted(qint64 sno);
    qint64 nextAdmitted(qint64 sno);

    // True when a visit of another PR number carries the visit id (0 never counts).
    bool visitIdTaken(qint64 visitId, const QString &ownPrNo = {});
    // The visit carrying that visit id; 0 when none.
    qint64 visitWithId(qint64 visitId);

    static db::Statement departments();        // DepID, DepName
    static db::Statement consultantsOf(int department);  // EID, EmpName
    static db::Statement treatments();          // SNO, ExpName of the packages' head
    struct PackagePrice {
        db::Money amount;
        bool editable = false;
    };
    PackagePrice packagePrice(int package);
    // "AccTID     Account_Title" of the admission section's head, blank when none.
    QString sectionHead();
    // The OPD flag of the PR number's visit; nullopt when it has none.
    std::optional<int> opdEmergency(const QString &prNo);
    // Blood donors' names of the PR number.
    QStringList donors(const QString &prNo);

private:
    db::Connection &m_connection;
};

}  // namespace inpatient
