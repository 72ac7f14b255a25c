#pragma once
// The values the admission desk saves, and an admission as it loads.
#include <QDate>
#include <QString>
#include <QTime>

#include "inpatient/stay.h"
#include "platform/db/money.h"
#include "reception/visit.h"

namespace inpatient {

enum class AdmissionType { General = 1, SehatCard = 2 };
// PHistory.admitted.
enum class AdmissionState { NotAdmitted = 0, Admitted = 1, Discharged = 2 };

struct Treatment {
    int package = 0;  // GenExpenses.SNO under the packages' head; -1 when the list is empty
    QString name;
    db::Money amount;
};

struct AdmissionDetails {
    reception::PatientDetails patient;
    reception::VisitDetails visit;  // date: the admission date
    AdmissionType type = AdmissionType::General;
    Treatment treatment;
    qint64 visitId = 0;  // external visit number, 0 when none
};

struct SavedAdmission {
    qint64 pid = 0;
    qint64 sno = 0;
    QString prNo;
    QString roomChargeToken;
    QString packageToken;  // the treatment package row's, when this save wrote it
};

struct AdmissionRecord {
    SavedAdmission saved;
    AdmissionDetails details;
    AdmissionState state = AdmissionState::NotAdmitted;
    int opdEmergency = 0;
    QString consultantName, departmentName;
    QDate dischargeDate;
    QString dischargeRemarks;
    QDate firstStayDay;  // null when the PR number has no stay
};

// The packages' ledger head and the ledger location of a package charge.
inline constexpr int TreatmentHead = 150;

// A discharged admission is closed to every edit.
inline const QString DischargedText = QStringLiteral("Already Discharged. Cannot edit.");
inline const QString DischargedTitle = QStringLiteral("Discharged");

}  // namespace inpatient
