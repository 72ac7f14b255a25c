#pragma once
// The collection point's reads and writes: the order found by number or patient name, the
// samples taken for it, and the newest ordered tests with whether a result exists.
//
//   laboratory::SampleStore store;
//   frame::FillGrid(store.orderMatches(typed), grdPick);
//   const int id = store.save({prNo, labNo, "Blood", "T-12", ""}, 0, ui::Clock::now());
#include <QDateTime>
#include <QString>
#include <optional>

#include "frame/core/saveoutcome.h"
#include "frame/data/recordread.h"
#include "platform/db/connection.h"
#include "platform/db/statement.h"

namespace laboratory {

// The whole number a typed text starts with (blanks before it allowed); 0 when it starts with
// none, so that a name typed into a number-or-name box matches no order number.
int leadingNumber(const QString &text);

struct SampleEntry {
    QString prNo;
    int labNo = 0;
    QString sample, tubeNo, remarks;
    frame::RecordRead read;  // an edited sample as the screen read it (SampleStore::record)
};

// What a sample's save left: its number and the sample as stored, for its next edit.
struct SavedSample {
    int id = 0;
    frame::RecordRead read;
};

// Remarks stored for a sample whose remarks were left blank.
inline const QString BlankSampleRemarks = QStringLiteral("..");

class SampleStore {
public:
    explicit SampleStore(db::Connection &connection = db::mainConnection()) : m_db(connection) {}

    // PRNo, PID, PName, PContactNo, Rdate, EmpName, DepName, Admitted, InvNo of the order of
    // that number (not 0) and of every order whose patient's name starts with the text, newest
    // first. The name is matched literally.
    db::Statement orderMatches(const QString &text) const;
    // ID, SDate, STime, Sample, TubeNo, PRNO, Remarks, LabNo of the order's samples by ID.
    db::Statement samples(int labNo) const;
    // The number the next new sample is expected to take (shown before the save takes it).
    int expectedNumber() const;
    // The sample an edit holds: its three texts.
    static frame::RecordShape record(int id);
    // The sample as stored (its order, texts); none when there is no such sample.
    std::optional<SampleEntry> sample(int id);
    // A new sample (editId 0) takes its number inside the save and carries today's date and
    // the time now; it is refused when another desk deleted the visit or the order it names.
    // An edited one keeps its PR number, order, date and time and gets the three texts; it is
    // refused when another desk changed or deleted the sample since the screen read it
    // (entry.read). Blank remarks are stored as "..".
    frame::SaveOutcome<SavedSample> save(const SampleEntry &entry, int editId, const QDateTime &now);
    void remove(const QString &prNo, int id);

    // A, PRNo, InvNo, PName, TName, RSLT ("Yes" when a result line is saved), Code: one row per
    // ordered test, newest orders first, at most 200. A search text, when not blank, keeps the
    // order of that number and the patients whose name holds the text (literally).
    db::Statement orderTests(const QString &search = {}) const;

private:
    db::Connection &m_db;
};

}  // namespace laboratory
