/*
 * Keeps the blood donors of an admission, numbered by a serial within its PR number. A screen
 * takes readDonor before it loads a donor and hands that read back in the save, where it is
 * compared with the stored row. Saving and deleting both lock the admission first and write only
 * when that is not refused, and both report a refusal as a value to show. Serials are drawn inside
 * the save; nextSerial beforehand is only a forecast.
 */
#include "inpatient/blooddonors.h"

#include "inpatient/admissionlock.h"
#include "platform/db/dialect.h"
#include "platform/db/numbering.h"
#include "platform/db/transaction.h"

namespace inpatient {

namespace {

// Blanks count as empty, but a text with content is returned as typed, outer blanks included.
QString orDefault(const QString &text, const char *blank) { return text.trimmed().isEmpty() ? QString::fromLatin1(blank) : text; }

const QString DonorSaveTitle = QStringLiteral("Save");

// Lists the same seven columns that the update in save writes. A column added there belongs here
// too, or another desk's change to it would be overwritten unnoticed.
frame::RecordShape donorRow(const QString &prNo, int sno) {
    return {QStringLiteral("BloodDonation"),
            QStringLiteral("PRNO = ? and SNO = ?"),
            {prNo, sno},
            {{QStringLiteral("DDate"), QStringLiteral("Date")},
             {QStringLiteral("DName"), QStringLiteral("Name")},
             {QStringLiteral("Address"), QStringLiteral("Address")},
             {QStringLiteral("CNIC"), QStringLiteral("CNIC")},
             {QStringLiteral("CONTACT"), QStringLiteral("Contact")},
             {QStringLiteral("ManagedBy"), QStringLiteral("Managed By")},
             {QStringLiteral("BloodGroup"), QStringLiteral("Blood Group")}},
            {},
            QStringLiteral("Donor %1").arg(sno)};
}

}  // namespace

frame::RecordRead BloodDonorStore::readDonor(const QString &prNo, int sno) { return frame::RecordRead::of(donorRow(prNo, sno), m_connection); }

// Reserves nothing: if another desk saves a donor under this serial first, the save draws a later
// one.
int BloodDonorStore::nextSerial(const QString &prNo) {
    return int(db::nextNumber(m_connection, QStringLiteral("BloodDonation"), QStringLiteral("SNO"), QStringLiteral("PRNO = ?"), {prNo}));
}

db::Statement BloodDonorStore::grid(const QString &prNo) {
    return {QStringLiteral("select SNO, DDate, DName, BloodGroup, Address, CNIC, CONTACT as Contact, ManagedBy from BloodDonation "
                           "where PRNO = ? order by SNO desc"),
            {prNo}};
}

// The fields are filled by position, so the select must keep the order of BloodDonor's members
// after prNo and sno.
std::optional<BloodDonor> BloodDonorStore::donor(const QString &prNo, int sno) {
    db::Result r = m_connection.query(QStringLiteral("select DDate, DName, Address, CNIC, CONTACT, ManagedBy, BloodGroup from BloodDonation "
                                                     "where PRNO = ? and SNO = ?"),
                                      {prNo, sno});
    if (!r.next()) return std::nullopt;
    return BloodDonor{prNo, sno, db::toDate(r.value(0)), r.value(1).toString(), r.value(2).toString(), r.value(3).toString(),
                      r.value(4).toString(), r.value(5).toString(), r.value(6).toString()};
}

// The donor is taken by value, so the fillers for a blank address, CNIC and contact reach the
// table but not the caller's copy.
frame::SaveOutcome<int> BloodDonorStore::save(BloodDonor d) {
    d.address = orDefault(d.address, "..");
    d.cnic = orDefault(d.cnic, "000");
    d.contact = orDefault(d.contact, "00");
    int written = 0;
    std::optional<frame::Refusal> refused;
    // The body may run again when a drawn number turns out to be taken, so each run sets `refused`
    // afresh and draws its own serial.
    db::saveWithNumberRetry(m_connection, [&] {
        // The donor is the admission's: one deleted or discharged meanwhile takes none.
        refused = lockForEdit(m_connection, d.prNo, DonorSaveTitle).refusal;
        // Checked only once the admission is held, and before anything is written.
        if (!refused) refused = d.read.holdAsRead(DonorSaveTitle, m_connection);
        if (refused) return;
        // Shared by both statements: the update puts the key after these values, the insert puts
        // it before them.
        const QVariantList values{d.date, d.name, d.address, d.cnic, d.contact, d.managedBy, d.bloodGroup};
        // A serial alone does not prove a row. If sno is 4 but no such donor is stored, the donor
        // is inserted under a newly drawn serial, which need not be 4; the returned number is the
        // one to go on with.
        const bool exists = d.sno > 0 &&
                            m_connection.scalar(QStringLiteral("select count(*) from BloodDonation where PRNO = ? and SNO = ?"), {d.prNo, d.sno}).toInt() > 0;
        if (exists) {
            m_connection.execute(QStringLiteral("update BloodDonation set DDate = ?, DName = ?, Address = ?, CNIC = ?, CONTACT = ?, ManagedBy = ?, "
                                                "BloodGroup = ? where PRNO = ? and SNO = ?"),
                                 values + QVariantList{d.prNo, d.sno});
            written = d.sno;
            return;
        }
        written = int(db::nextNumber(m_connection, QStringLiteral("BloodDonation"), QStringLiteral("SNO"), QStringLiteral("PRNO = ?"), {d.prNo}));
        m_connection.execute(QStringLiteral("insert into BloodDonation (PRNO, SNO, DDate, DName, Address, CNIC, CONTACT, ManagedBy, BloodGroup) "
                                            "values (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                             QVariantList{d.prNo, written} + values);
    });
    if (refused) return *refused;
    return written;
}

// A refusal returns before the commit, with nothing deleted. A serial that is not stored deletes
// no row and still counts as done.
std::optional<frame::Refusal> BloodDonorStore::remove(const QString &prNo, int sno) {
    db::Transaction tx(m_connection);
    // As a save of the donor: the admission's, closed once discharged.
    if (std::optional<frame::Refusal> refused = lockForEdit(m_connection, prNo, QStringLiteral("Delete")).refusal) return refused;
    m_connection.execute(QStringLiteral("delete from BloodDonation where PRNO = ? and SNO = ?"), {prNo, sno});
    tx.commit();
    return std::nullopt;
}

}  // namespace inpatient
