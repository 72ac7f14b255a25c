#pragma once
// Result entry's reads and writes: an order's patient block and tests, its result lines, the
// saves of a result, of a test's remarks, of a line's print flag and of the order's done mark,
// the announced tests, the samples, the searches and the phrases offered while typing.
//
//   laboratory::ResultEntryStore store;
//   store.NumberNewLines(labNo);
//   const laboratory::TestReads reads = store.readTests(labNo);   // before the grid's own read
//   frame::FillGrid(store.resultLines(labNo, reads.keys()), grdLines);
//   const auto saved = store.saveResult({labNo, serial, runNo, code, heading, line}, typed, reads.value(serial));
//
// Each ordered test's lines are one record to its saves: a save holds them, and refuses when
// another desk saved a result, remarks or a print flag of the test, or took the test off the
// order, since the screen read them. A save gives back the test's lines as it left them, the
// read the screen keeps for its next save.
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "frame/core/saveoutcome.h"
#include "frame/data/recordread.h"
#include "platform/db/connection.h"
#include "platform/db/statement.h"

namespace laboratory {

// Remarks stored for a test whose remarks box was left blank.
inline const QString BlankTestRemarks = QStringLiteral("...");

// The order as result entry shows it above its lines.
struct ResultEntryHeader {
    QString prNo, patient, genderAge, physician;
    QDate reportDate, deliveryDate;
    int pid = 0;
};

// One result line: the order, the test's serial within it (NSNO), the running number, the
// test, its heading and line.
struct ResultLineKey {
    int labNo = 0;
    int serial = 0;
    int runNo = 0;
    QString code;
    int heading = 0;
    int line = 0;
    bool operator==(const ResultLineKey &) const = default;
};

// What result entry read of each test of an order, by the test's serial on the order.
using TestReads = QHash<int, frame::RecordRead>;

// The refusals' titles.
inline const QString ResultTitle = QStringLiteral("Result");
inline const QString RemarksTitle = QStringLiteral("Remarks");
inline const QString PrintFlagTitle = QStringLiteral("PRT");

class ResultEntryStore {
public:
    explicit ResultEntryStore(db::Connection &connection = db::mainConnection()) : m_db(connection) {}

    // Announcements of orders dated before the day 30 days before today go.
    void purgeOldAlerts(const QDate &today);
    // The highest order number; 0 when there is none.
    int newestOrder();
    std::optional<ResultEntryHeader> header(int labNo);
    // The order's test names joined by a comma and three blanks.
    QString testsRequired(int labNo);
    // Gives a running number to the order's lines that have none, from 1 in code, heading and
    // line order.
    void NumberNewLines(int labNo);

    // The lines of the order's test of that serial, as its saves hold them.
    static frame::RecordShape testLines(int labNo, int serial, const QString &testName);
    // The lines of every test on the order as they stand, in one read, each test a record of its
    // own.
    TestReads readTests(int labNo);
    // LabNo, TSNO, Code, TName, HSNO, Heading, DSNO, Des, Unit, Result, HeadName, Remarks, PRT,
    // RnSNO of the order's tests of those serials (a test put on the order since they were read
    // waits for the next read).
    db::Statement resultLines(int labNo, const QList<int> &serials) const;
    // LabNo, Code, TName, HSNO, Heading, DSNO, Des, Unit, Result of one line.
    db::Statement lineDetails(const ResultLineKey &key) const;

    // Writes the result and marks the line done, and takes the test's announcement off, in one
    // transaction; refused, nothing written, when the test's lines are not as `read`.
    frame::SaveOutcome<frame::RecordRead> saveResult(const ResultLineKey &key, const QString &result, const frame::RecordRead &read);
    // The remarks of every line of the order's test of that serial; blank remarks are stored as
    // "...". Refused as the result's save is.
    frame::SaveOutcome<frame::RecordRead> saveRemarks(int labNo, int serial, const QString &remarks, const frame::RecordRead &read);
    frame::SaveOutcome<frame::RecordRead> setPrint(const ResultLineKey &key, bool prints, const frame::RecordRead &read);
    void markDone(int labNo);

    // Samples taken for the order (none when the visit has none at all).
    bool hasSamples(const QString &prNo);
    // ID, Sample, TubeNo, dated, Remarks.
    db::Statement samples(int labNo, const QString &prNo) const;
    // SNO, PRNo, PID, PName, Gender, Address, PContactNo, Invno of the 200 newest orders of
    // visits (newest visit first); a text keeps names that start with it and PR numbers that hold it.
    db::Statement patientSearch(const QString &text = {}) const;
    // Date, PRNo, LabNo of every order of the patient, newest first.
    db::Statement earlierOrders(int pid) const;

    // Tests announced to the laboratory and waiting for their first result.
    int alertCount();
    // InvNo, PRNO, Code, TestName of the waiting announcements, newest order first.
    db::Statement alerts() const;

    // Dictionary phrases (of every group) that start with the fragment, matched literally.
    QStringList phrases(const QString &fragment);

private:
    db::Connection &m_db;
};

}  // namespace laboratory
