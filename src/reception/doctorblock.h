#pragma once
// The consultant's lines that slips and receipts print beside the letterhead, kept on his staff
// row, and the store that reads and writes them for the small doctor-block editor.
//
//   reception::DoctorBlockStore store;
//   if (const auto lines = store.lines(eid)) show(*lines);
//   m_read = frame::RecordRead::of(reception::DoctorBlockStore::record(eid));   // before the lines are read
//   if (const auto refused = store.save(eid, typed, m_read)) ui::message(refused->text, refused->title);
#include <QString>
#include <optional>

#include "frame/data/recordread.h"
#include "platform/db/connection.h"
#include "reception/refusal.h"

namespace reception {

// The consultant's lines in the heading of slips and receipts, as his staff record has them.
struct DoctorBlock {
    bool shown = false;  // Info row 5's switch on: the lines are printed
    QString name, title, degree, registration, location;
    bool hidden = false;  // the switch off: the block's frames are left out; neither when unset
};

// What a blank line is stored as; the name is never blanked.
inline const QString BlankDoctorLine = QStringLiteral(".");

// The lines as they are stored: a blank title, degree, registration or location becomes ".",
// the name only trimmed (blank means: keep the stored one).
DoctorBlock storedDoctorLines(const DoctorBlock &typed);

class DoctorBlockStore {
public:
    explicit DoctorBlockStore(db::Connection &connection = db::mainConnection()) : m_connection(connection) {}

    // The consultant's lines as the editor shows them, for its read before it shows them.
    static frame::RecordShape record(qint64 eid);
    // The consultant's lines; nullopt unless exactly one staff row has that number.
    std::optional<DoctorBlock> lines(qint64 eid);
    // Writes storedDoctorLines(typed) to the staff row, the name only when it is not blank.
    // Refused, nothing written, with "Employee does not exist." unless exactly one staff row has
    // that number, and when the lines are no longer as read (another desk saved them since).
    std::optional<Refusal> save(qint64 eid, const DoctorBlock &typed, const frame::RecordRead &read = {});
    // The block a slip prints for the consultant: his lines when Info row 5's switch is 1, a
    // hidden block at 0, and an empty block left in its frames when the switch is unset.
    DoctorBlock printedBlock(qint64 consultant);

private:
    db::Connection &m_connection;
};

}  // namespace reception
