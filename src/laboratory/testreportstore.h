#pragma once
// What the result report desk reads and writes: an order's printable tests, its header, the
// report types and test names of its tests, the newest laboratory number, the first order of
// a PR number, the visits with orders for the search panel, and the swap of two tests'
// listing places in the catalogue. Failures throw db::Error.
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

#include "frame/data/recordread.h"
#include "platform/db/connection.h"
#include "platform/db/statement.h"

namespace laboratory {

// The order's row as the desk's header and the cards show it.
struct OrderHeader {
    qint64 invNo = 0;
    QString prNo;
    QString pid;
    QString patientName;
    QString consultant;
    QString age;
    QString gender;
    QDate orderDate;
    bool donor = false;
    QString donorName;
};

// One test of the desk's grid, in the columns the actions read.
struct ListedTest {
    int sno = 0;        // serial of the ordered test within the order
    qint64 labNo = 0;
    QString code;
    QString name;
    QString headName;
    QString layout;     // result layout letter A to D
    int listingOrder = 0;
};

class TestReportStore {
public:
    explicit TestReportStore(db::Connection &connection = db::mainConnection()) : m_db(connection) {}

    // The grid's columns: SNO, LabNo, Code, Name, RTYpe, HID, HeadName, POP, OrdSNO, PRNTS;
    // newOnly leaves out the tests printed before.
    static db::Statement printableTests(qint64 labNo, bool newOnly);
    std::optional<OrderHeader> orderHeader(qint64 labNo);
    // The distinct report types and test names of the order (newOnly: of its unprinted tests).
    QStringList reportTypes(qint64 labNo, bool newOnly);
    QStringList testNames(qint64 labNo, bool newOnly);
    // The highest laboratory number; 0 with no order.
    qint64 newestLabNo();
    // The first order of the PR number; 0 with none.
    qint64 firstOrderOf(const QString &prNo);
    // The newest 200 visit orders, those whose patient name starts with the text or whose PR
    // number holds it when a text is given (taken literally).
    db::Statement visitsWithOrders(const QString &text) const;
    // The listing places of the order's tests, as a swap on the desk holds them.
    static frame::RecordShape listingPlaces(qint64 labNo);
    // Gives each of the two tests the other's listing place, both or neither; refused, nothing
    // written, when another desk moved a listing place of the order's tests since the desk read
    // them (`read`: listingPlaces of the order shown).
    std::optional<frame::Refusal> swapListingPlaces(const QString &code, int place, const QString &otherCode, int otherPlace,
                                                    const frame::RecordRead &read);

private:
    db::Connection &m_db;
};

}  // namespace laboratory
