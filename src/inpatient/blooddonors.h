#pragma once
// The blood donors arranged for an admission, numbered within its PR number.
//
// A donor loaded for editing is saved against what the screen read then (its read, taken
// before the screen shows the donor): another desk's change or delete of it since is refused
// with nothing written. Every save and delete locks the admission's visit and refuses one another
// desk deleted or discharged meanwhile.
//
//   inpatient::BloodDonorStore donors;
//   const auto saved = donors.save({prNo, 0, today, "Imran", "", "", "", "Ward sister", "B+ive"});
//   if (const frame::Refusal *refused = saved.refusal()) show(*refused); else shown = *saved.saved();
//   frame::FillGrid(inpatient::BloodDonorStore::grid(prNo), grid);
#include <QDate>
#include <QString>
#include <optional>

#include "frame/core/saveoutcome.h"
#include "frame/data/recordread.h"
#include "platform/db/connection.h"
#include "platform/db/statement.h"

namespace inpatient {

struct BloodDonor {
    QString prNo;
    int sno = 0;  // 0: a new donor, numbered by the save
    QDate date;
    QString name, address, cnic, contact, managedBy, bloodGroup;
    frame::RecordRead read;  // the donor as the screen read it when it loaded it; empty for a new one
};

class BloodDonorStore {
public:
    explicit BloodDonorStore(db::Connection &connection = db::mainConnection()) : m_connection(connection) {}

    // The serial the next donor of the PR number is expected to get.
    int nextSerial(const QString &prNo);
    // Newest first: SNO, DDate, DName, BloodGroup, Address, CNIC, Contact, ManagedBy.
    static db::Statement grid(const QString &prNo);
    std::optional<BloodDonor> donor(const QString &prNo, int sno);
    // The donor as it stands: what a save of it compares with, taken before it is shown.
    frame::RecordRead readDonor(const QString &prNo, int sno);

    // Rewrites the donor with that serial when the PR number has one, else adds the donor
    // under a serial taken in the save; a blank address, identity card or contact is stored
    // as "..", "000" and "00". Gives the serial written, or the refusal.
    frame::SaveOutcome<int> save(BloodDonor donor);
    // Refused, nothing deleted, when another desk deleted or discharged the admission meanwhile.
    std::optional<frame::Refusal> remove(const QString &prNo, int sno);

private:
    db::Connection &m_connection;
};

}  // namespace inpatient
