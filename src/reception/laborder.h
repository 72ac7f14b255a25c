#pragma once
// The laboratory order of a visit as both desks build it: the catalogue search, the test lines,
// the alerts announcing tests added to a stored order, and the order's own writes, a named step
// of the charge save that turns the lines into the order (Lab, LabTest) beside their ledger rows
// (and, at the reception, journal pairs) in one transaction.
//
//   reception::ChargeDocument d = reception::chargeDocument(ChargeDesk::Reception, ChargeKind::Laboratory, prNo, voucher, consultant);
//   d.labNo = reception::expectedOrderNumber();
//   d.order = reception::LabOrderHeader{.patientName = name};
//   reception::ChargeLine line = reception::newTestLine(prNo, *reception::catalogueTest(code), account, accountName, price, discount, 1);
//   reception::announceTest({prNo, d.labNo, false, code, name}, line, today);
//   d.lines << line;
//   const auto saved = reception::saveCharges(d, ctx, db::mainConnection());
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

// A test added to an order at a desk, as its announcement to the laboratory needs it.
struct AddedTest {
    QString prNo;
    int order = 0;             // the order number in hand
    bool orderStored = false;  // the order is one the database holds (loaded, chosen or saved)
    QString code, name;
    bool announceNow = false;  // the alert is written at once, under the number in hand
};

// Alerts of orders dated before the day 30 days before today go when a test is added.
inline constexpr int AlertDays = 30;

// The first title attached to the charge titles' section: its number and name.
std::optional<QPair<int, QString>> laboratoryAccount(db::Connection &connection = db::mainConnection());
// The visit's orders, ascending (FillLabOrderList).
QList<int> visitOrders(const QString &prNo, db::Connection &connection = db::mainConnection());

// The alerts of orders dated before the day AlertDays before today: the statement, and its run.
db::Statement oldAlertsPurge(const QDate &today);
void purgeOldAlerts(const QDate &today, db::Connection &connection = db::mainConnection());
// The number a new order is expected to take.
int expectedOrderNumber(db::Connection &connection = db::mainConnection());
// Results the laboratory entered for a charge line of an order (TrackR summed over its result lines).
int resultsEntered(const QString &prNo, int order, const QString &token, int serial, db::Connection &connection = db::mainConnection());
// A test added as `line` (under its serial): announced to the laboratory when its order is one
// the database holds (or at once, where the desk says so), and the old alerts purged. The line
// keeps its alert's key: the save releases that alert and no other.
void announceTest(const AddedTest &test, ChargeLine &line, const QDate &today, db::Connection &connection = db::mainConnection());

// The pending (unsaved) alert of a line added and not saved, dropped with its line; nothing for
// a line that wrote none.
void dropPendingAlert(const QString &alertKey, db::Connection &connection = db::mainConnection());

// The work rows of a desk's laboratory lines, which its receipt reads (owned by workOwner): their
// table and a line's row.
QString labWorkTable();
QVariantMap labWorkRow(const ChargeLine &line, const QString &prNo);

// The stored tests of an order at a desk, from their ledger rows, in serial order: each with its
// catalogue number, the serial its result lines carry, the narration of its pair.
std::vector<ChargeLine> orderLines(ChargeDesk desk, const QString &prNo, int order, db::Connection &connection = db::mainConnection());
// A test added at a desk as line `serial`, charged to the account (`accountName`: the title's name
// as the desk showed it; empty, the number alone tells it): its serial as RefNO and RSNO, its name
// as Details.
ChargeLine newTestLine(const QString &prNo, const CatalogueTest &test, int account, const QString &accountName, db::Money price,
                       db::Money discount, int serial);

// Refusal text of an order that lost every line while a result is entered.
inline const QString ResultEnteredText = QStringLiteral("The test result is already entered. Cannot be deleted.");
// Refusal text of a save removing a test whose result the laboratory entered after the desk let
// its delete through; %1 is the test's name.
inline const QString ResultEnteredMeanwhileText =
    QStringLiteral("A result of the test \"%1\" was entered meanwhile: the test cannot be deleted. Nothing was saved; the order is shown as stored now.");

// The result lines a removal is about to take, held until its transaction ends, so that a result
// the bench saves meanwhile is either seen here or waits for the removal and then finds its line
// gone: the serials they stand under and the results entered on them (TrackR summed). The lines of
// the order's test `code` (empty: of every test), of its line `serial` alone where one is given.
struct HeldResultLines {
    QList<int> serials;
    int entered = 0;
};
HeldResultLines holdResultLines(int order, const QString &code, std::optional<int> serial, db::Connection &connection);

// A test the desk took off its stored order whose result the laboratory entered since the delete
// was let through would lose that result: the save is refused, naming the first such test, and
// the desk shows the order as stored. Runs before anything is written.
std::optional<frame::Refusal> refuseResultedRemovals(const ChargeDocument &document, db::Connection &connection);

// The laboratory order's writes, a named step of saveCharges on its transaction: the header,
// result lines of removed tests and their own alerts, the alerts of the tests added released
// (each line's own, under the order's number) and every other pending alert of the order's visit
// dropped, the work lines and the order's result lines and alerts renumbered, result lines of new
// tests. The document's lines take the serials the order gives them. Gives the order number; 0
// when the stored order it names is gone.
int writeLabOrder(ChargeDocument &document, const frame::SaveContext &context, db::Connection &connection);
// Refusal text of a test added to an order that has left the catalogue since; %1 is its name.
inline const QString RetiredTestText =
    QStringLiteral("The test \"%1\" is no longer in the test list. Remove it from the list and save again.");
// A test added since the load whose catalogue row is gone would be charged without result lines,
// so the laboratory would never see it: the save is refused, naming the first such line. The
// catalogue rows of the added tests are held until the save ends, so the test list cannot take
// one away meanwhile.
std::optional<frame::Refusal> refuseRetiredTests(const ChargeDocument &document, db::Connection &connection);
// An order left without lines is refused while a result is entered on any of its lines (held as
// removals hold them); the desk shows the order as stored.
std::optional<frame::Refusal> refuseLabOrderRemoval(const ChargeDocument &document, db::Connection &connection);
// Its alerts, result lines and header go (its charges go with the save's removed lines).
void removeLabOrder(const ChargeDocument &document, db::Connection &connection);

}  // namespace reception
