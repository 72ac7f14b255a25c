#pragma once
// The laboratory order of a visit as the reception builds it: the desk's laboratory work lines
// (TempLabAcc), the catalogue search, the alerts announcing tests added to a stored order, and
// the save that turns the lines into the order (Lab, LabTest), ledger rows and journal pairs in
// one transaction. The admission desk builds its orders with the same save.
//
//   reception::LabOrders orders(session().computerName);
//   orders.AddLabLine({prNo, order, orderStored, account, code, name, price, discount, tsno}, session, today);
//   const auto saved = reception::saveCharges(orders.document(tab), ctx, db::mainConnection());
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>
#include <vector>

#include "frame/core/saveoutcome.h"
#include "frame/ledger/savecontext.h"
#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "platform/db/statement.h"
#include "reception/chargesave.h"

namespace reception {

struct CatalogueTest {
    int sno = 0;
    QString code, name;
    db::Money price;
};

// Tests whose code is the typed text or whose name starts with it (matched literally), by name:
// SNO, Code, Name, Price.
db::Statement testSearch(const QString &typed, db::Connection &connection = db::mainConnection());
std::optional<CatalogueTest> catalogueTest(const QString &code, db::Connection &connection = db::mainConnection());

// One laboratory work line of this desk.
struct LabLine {
    int serial = 0;
    int account = 0;
    QString code, name;
    db::Money price, discount;
    int tsno = 0;
    int session = 0;
    int prints = 0;
    QString token;
    bool saved = false;  // Btch 1: its result lines are in the order
    db::Money net() const { return price - discount; }
};

struct NewLabLine {
    QString prNo;
    int order = 0;           // the order number in hand
    bool orderStored = false;  // the order is one the database holds (loaded, chosen or saved)
    int account = 0;
    QString code, name;
    db::Money price, discount;
    int tsno = 0;
    bool announceNow = false;  // the alert is written at once, under the number in hand
};

// What the laboratory tab knows of its order besides its lines: the visit, the order in hand,
// the header values, the lines removed at this desk since the load.
struct LabTabSave {
    QString prNo;
    int order = 0;
    bool orderIsNew = true;
    int consultant = 0;
    QString voucherToken;    // LbRNDT2
    db::Money price, discount;  // the entry boxes' values (BillT, Disc)
    QString patientName;     // DispName
    QStringList removedTokens;
    bool donor = false;      // isDnr: the order is for a blood donor
    int alertOrder = 0;      // the number the lines' alerts were written under, when not the order's
    bool shortResultKeys = false;  // result lines keyed by 10 random characters, not a 20-character unique token
};

// Alerts of orders dated before the day 30 days before today go when a test is added.
inline constexpr int AlertDays = 30;

class LabOrders {
public:
    // desk: whose work lines (1 reception, 2 admission): one workstation may run both.
    explicit LabOrders(QString computerName, db::Connection &connection = db::mainConnection(), int desk = 1);

    // ACTNo, Code, AccTitle, Price, Disc, Net, TSNO, SnID, SNO, Prints, TmpRNDT, Btch of the lines.
    db::Statement FillLabGrid(const QString &prNo) const;
    QList<LabLine> lines(const QString &prNo);
    bool hasTest(const QString &prNo, const QString &code);
    // Inserts the line (next serial, a new 15-character token, stamped with the session), writes
    // its alert when the order is stored, and purges the old alerts. Gives the line.
    LabLine AddLabLine(const NewLabLine &line, int session, const QDate &today);
    void deleteLine(const QString &prNo, const QString &token);
    // A discount typed on a line: refused (false) above the price; writes the net otherwise.
    bool setDiscount(const QString &prNo, const QString &token, db::Money discount);
    // The first title attached to the charge titles' section: its number and name.
    std::optional<QPair<int, QString>> laboratoryAccount();
    // Empties this desk's laboratory lines (a new order).
    void clear();

    // The number a new order is expected to take.
    int expectedNumber();
    bool orderExists(int order);
    // Results the laboratory entered for the line (TrackR summed over its result lines).
    int resultsEntered(const QString &prNo, int order, const QString &token, int serial);
    // The visit's orders, ascending (FillLabOrderList).
    QList<int> orders(const QString &prNo);

    // The order's charge document: this desk's lines of the visit and what the tab knows.
    ChargeDocument document(const LabTabSave &tab);

private:
    QString m_computer;
    db::Connection &m_connection;
    int m_desk;
};

// The alerts of orders dated before the day AlertDays before today: the statement, and its run.
db::Statement oldAlertsPurge(const QDate &today);
void purgeOldAlerts(const QDate &today, db::Connection &connection = db::mainConnection());
// The number a new order is expected to take.
int expectedOrderNumber(db::Connection &connection = db::mainConnection());
// Results the laboratory entered for a charge line of an order (TrackR summed over its result lines).
int resultsEntered(const QString &prNo, int order, const QString &token, int serial, db::Connection &connection = db::mainConnection());
// A test added as line `serial`: announced to the laboratory when its order is one the database
// holds (or at once, where the desk says so), and the old alerts purged.
void announceTest(const NewLabLine &line, int serial, const QDate &today, db::Connection &connection = db::mainConnection());

// The pending (unsaved) alert of test line `serial` of an order, dropped with its line.
void dropPendingAlert(const QString &prNo, int order, int serial, const QString &code, db::Connection &connection = db::mainConnection());

// The work rows of a desk's laboratory lines, which its receipt reads (owned by workOwner): their
// table and a line's row.
QString labWorkTable();
QVariantMap labWorkRow(const ChargeLine &line, const QString &prNo);

// The stored tests of an order at a desk, from their ledger rows, in serial order: each with its
// catalogue number, the serial its result lines carry, the narration of its pair.
std::vector<ChargeLine> orderLines(ChargeDesk desk, const QString &prNo, int order, db::Connection &connection = db::mainConnection());
// A test added at a desk as line `serial`, charged to the account.
ChargeLine newTestLine(const QString &prNo, const CatalogueTest &test, int account, db::Money price, db::Money discount, int serial);

// Refusal text of an order that lost every line while a result is entered.
inline const QString ResultEnteredText = QStringLiteral("The test result is already entered. Cannot be deleted.");

// A test line as the charge save takes it: its serial as RefNO and RSNO, its name as Details.
ChargeLine labChargeLine(const LabLine &line, const QString &prNo);

// The laboratory order's writes, a named step of saveCharges on its transaction: the header,
// result lines of removed tests, the work lines and the order's result lines and alerts
// renumbered, result lines of new tests. The document's lines take the serials the order gives
// them. Gives the order number; 0 when the stored order it names is gone.
int writeLabOrder(ChargeDocument &document, const frame::SaveContext &context, db::Connection &connection);
// An order left without lines is refused while a result is entered.
std::optional<frame::Refusal> refuseLabOrderRemoval(const ChargeDocument &document, db::Connection &connection);
// Its alerts, result lines and header go (its charges go with the save's removed lines).
void removeLabOrder(const ChargeDocument &document, db::Connection &connection);

}  // namespace reception
