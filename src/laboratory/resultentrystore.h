#pragma once
// Result entry's reads and writes: an order's patient block and tests, its result lines, the
// saves of a result, of a test's remarks, of a line's print flag and of the order's done mark,
// the announced tests, the samples, the searches and the phrases offered while typing.
//
//   laboratory::ResultEntryStore store;
//   store.NumberNewLines(labNo);
//   const laboratory::TestReads reads = store.readTests(labNo);   // before the grid's own read
//   frame::FillGrid(store.resultLines(labNo, reads.keys()), grdLines);
//   const auto saved = store.saveResult({labNo, serial, runNo, code, heading, line, token}, typed, reads.value(serial));
//
// Each ordered test's lines are one record to its saves: a save holds them, and refuses when
// another desk saved a result, remarks or a print flag of the test, or took the test off the
// order, since the screen read them. A save gives back the test's lines as it left them, the
// read the screen keeps for its next save.
//
// A test and its lines are found by what they are, never by the place the screen showed them
// in: the reception renumbers an order's tests when it takes one off, so the serial a screen
// showed may belong to another test by the time it saves. A line is its order, its test's code,
// heading, line and running number, and its own key (TmpRNDT); a test is its lines. A write
// that finds no line to write is refused, never shown as saved.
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

// One result line: the order, the test's serial within it (NSNO) as the screen showed it, the
// running number, the test, its heading and line, and the line's own key (TmpRNDT). The serial
// only finds the screen's read of the test; the saves find the line by the rest, the key
// included when given.
struct ResultLineKey {
    int labNo = 0;
    int serial = 0;
    int runNo = 0;
    QString code;
    int heading = 0;
    int line = 0;
    QString token;
    bool operator==(const ResultLineKey &) const = default;
};

// What result entry read of each test of an order, by the test's serial on the order when read;
// each read holds the test's own lines, wherever the order has moved them since.
using TestReads = QHash<int, frame::RecordRead>;

// A save whose line (or test) is not on the order as its read found it.
inline const QString LineNotFoundText = QStringLiteral("%1 does not hold the line shown. Nothing was saved.");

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
    // line order, and a key (TmpRNDT) to those that have none.
    void NumberNewLines(int labNo);

    // The lines of the order's test now at that serial, for a read taken right before its save.
    static frame::RecordShape testLines(int labNo, int serial, const QString &testName);
    // The lines of the order's test of that code with those keys (TmpRNDT): the test itself,
    // wherever the order has moved it; a line taken off is a change, all of them the test gone.
    static frame::RecordShape testLines(int labNo, const QString &code, const QStringList &tokens, const QString &testName);
    // The lines of every test on the order as they stand, in one read, each test a record of its
    // own (found by its lines' keys), by its serial now.
    TestReads readTests(int labNo);
    // LabNo, TSNO, Code, TName, HSNO, Heading, DSNO, Des, Unit, Result, HeadName, Remarks, PRT,
    // RnSNO, TmpRNDT of the order's tests of those serials (a test put on the order since they
    // were read waits for the next read).
    db::Statement resultLines(int labNo, const QList<int> &serials) const;
    // LabNo, Code, TName, HSNO, Heading, DSNO, Des, Unit, Result of one line.
    db::Statement lineDetails(const ResultLineKey &key) const;

    // Writes the result on the line and marks it done, and takes the test's announcement off, in
    // one transaction; refused, nothing written, when the test's lines are not as `read`, or when
    // the line is not on the order.
    frame::SaveOutcome<frame::RecordRead> saveResult(const ResultLineKey &key, const QString &result, const frame::RecordRead &read);
    // The remarks of every line of the test `read` holds; blank remarks are stored as "...".
    // Refused as the result's save is.
    frame::SaveOutcome<frame::RecordRead> saveRemarks(const QString &remarks, const frame::RecordRead &read);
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
