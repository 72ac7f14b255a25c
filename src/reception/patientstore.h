#pragma once
// Reads of the registration screen: patients, visits through QPatientRecord, the newest
// visit, the receipt size.
#include <QDate>
#include <QString>
#include <optional>

#include "platform/db/connection.h"
#include "platform/db/statement.h"
#include "reception/visit.h"

namespace reception {

struct NewestVisit {
    qint64 sno = 0;
    QString prNo;
    QDate date;
};

// A visit of QPatientRecord as the screen shows it.
struct VisitRecord {
    SavedVisit saved;
    PatientDetails patient;
    VisitDetails visit;
    QString consultantName, departmentName;
    db::Money consultantFee;
    QString history, tests, medicine;
};

// What the registration screen reads to load a visit, in one round trip.
struct VisitToLoad {
    VisitRecord record;
    NewestVisit newest;
    int laboratoryOrder = 0;  // the visit's newest laboratory order; the expected number when it has none
    QString bedLocation;      // blank (" ") when the patient lies in no bed
};

enum class ReceiptSize { None = 0, Normal = 1, Small = 2 };

class PatientStore {
public:
    explicit PatientStore(db::Connection &connection = db::mainConnection()) : m_connection(connection) {}

    qint64 expectedPatientNumber();
    std::optional<PatientDetails> patient(qint64 pid);
    NewestVisit newestVisit();
    // An out-patient visit (admitted 0) by its row number.
    std::optional<VisitRecord> outPatientVisit(qint64 sno);
    // The visit or admission with that PR number, whatever its state.
    std::optional<VisitRecord> visitByPrNumber(const QString &prNo);
    // An out-patient visit with the newest visit, its laboratory order and the patient's bed.
    std::optional<VisitToLoad> visitToLoad(qint64 sno);
    // The bed the patient lies in, blank when none.
    QString bedLocation(qint64 pid);
    // The visit's newest laboratory order of its reception lines; 0 when it has none.
    int newestLaboratoryOrder(const QString &prNo);
    int expectedLaboratoryNumber();

    ReceiptSize receiptSize();
    void setReceiptSize(ReceiptSize size);

private:
    db::Connection &m_connection;
};

}  // namespace reception
