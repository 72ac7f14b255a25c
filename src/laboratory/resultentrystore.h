#pragma once
// Result entry's reads and writes: an order's patient block and tests, its result lines, the
// saves of a result, of a test's remarks, of a line's print flag and of the order's done mark,
// the announced tests, the samples, the searches and the phrases offered while typing.
//
//   laboratory::ResultEntryStore store;
//   store.NumberNewLines(labNo);
//   frame::FillGrid(store.resultLines(labNo), grdLines);
//   store.saveResult({labNo, serial, runNo, code, heading, line}, typed);
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/db/connection.h"
#include "platform/db/statement.h"

namespace laboratory {

// Remarks stored for a test whose remarks box was left blank.
inline const QString BlankTestRemarks = QStringLiteral("...");

struct ResultOrderHeader {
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
};

class ResultEntryStore {
public:
    explicit ResultEntryStore(db::Connection &connection = db::mainConnection()) : m_db(connection) {}

    // Announcements of orders dated before the day 30 days before today go.
    void purgeOldAlerts(const QDate &today);
    // The highest order number; 0 when there is none.
    int newestOrder();
    std::optional<ResultOrderHeader> header(int labNo);
    // The order's test names joined by a comma and three blanks.
    QString testsRequired(int labNo);
    // Gives a running number to the order's lines that have none, from 1 in code, heading and
    // line order.
    void NumberNewLines(int labNo);

    // LabNo, TSNO, Code, TName, HSNO, Heading, DSNO, Des, Unit, Result, HeadName, Remarks, PRT, RnSNO.
    db::Statement resultLines(int labNo) const;
    // LabNo, Code, TName, HSNO, Heading, DSNO, Des, Unit, Result of one line.
    db::Statement lineDetails(const ResultLineKey &key) const;

    // Writes the result and marks the line done, and takes the test's announcement off, in one
    // transaction.
    void saveResult(const ResultLineKey &key, const QString &result);
    // The remarks of every line of the order's test of that serial; blank remarks are stored as "...".
    void saveRemarks(int labNo, int serial, const QString &remarks);
    void setPrint(const ResultLineKey &key, bool prints);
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
