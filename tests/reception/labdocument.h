#pragma once
// A reception laboratory order as its tab builds it, without the screen: the document of the
// order in hand (its number expected while it is new), its stored lines loaded from the ledger,
// catalogue tests added at their catalogue price under the next serial and announced as the desk
// announces them. Tests and benches hand the document to reception::saveCharges.
//
//   reception::ChargeDocument order = labdocument::receptionOrder("PR-1", "LAB-VOUCHER-00000001", "Amina");
//   labdocument::addTest(order, "A", today);
//   const auto saved = reception::saveCharges(order, testsupport::saveContext(7, "DESK-A", at), conn);
//   labdocument::load(order, saved.saved()->labNo);
#include <QDate>
#include <QString>
#include <algorithm>

#include "platform/db/connection.h"
#include "reception/chargesave.h"
#include "reception/labcatalogue.h"
#include "reception/laborder.h"

namespace labdocument {

// A new order of the visit at the reception, under the number expected now.
inline reception::ChargeDocument receptionOrder(const QString &prNo, const QString &voucher, const QString &patientName, int consultant = 3,
                                                db::Connection &c = db::mainConnection()) {
    reception::ChargeDocument d =
        reception::chargeDocument(reception::ChargeDesk::Reception, reception::ChargeKind::Laboratory, prNo, voucher, consultant);
    d.labNo = reception::expectedOrderNumber(c);
    d.order = reception::LabOrderHeader{.patientName = patientName};
    return d;
}

// The stored order `order` in hand, its lines as the ledger holds them, nothing removed yet.
inline void load(reception::ChargeDocument &d, int order, db::Connection &c = db::mainConnection()) {
    const std::vector<reception::ChargeLine> stored = reception::orderLines(d.desk, d.prNo, order, c);
    d.labNo = order;
    d.order->isNew = false;
    d.lines = QList<reception::ChargeLine>(stored.begin(), stored.end());
    d.removedTokens.clear();
}

// After a save: the order it gave in hand again, as the tab reloads it; a new one when the
// save left none.
inline void reload(reception::ChargeDocument &d, int savedOrder, db::Connection &c = db::mainConnection()) {
    if (savedOrder > 0) return load(d, savedOrder, c);
    d.labNo = reception::expectedOrderNumber(c);
    d.order->isNew = true;
    d.lines.clear();
    d.removedTokens.clear();
}

// Catalogue test `code` added as the next line at its catalogue price, announced to the
// laboratory when the order is stored (or at once, where the desk says so).
inline const reception::ChargeLine &addTest(reception::ChargeDocument &d, const QString &code, const QDate &today, bool announceNow = false,
                                            db::Connection &c = db::mainConnection()) {
    const reception::CatalogueTest test = reception::catalogueTest(code, c).value();
    int serial = 0;
    for (const reception::ChargeLine &line : d.lines) serial = std::max(serial, line.serial);
    ++serial;
    reception::ChargeLine line = reception::newTestLine(d.prNo, test, labcatalogue::LabAccount, {}, test.price, {}, serial);
    reception::announceTest({d.prNo, d.labNo, !d.order->isNew, test.code, test.name, announceNow}, line, today, c);
    d.lines << line;
    return d.lines.last();
}

// Line `code` taken out as the tab's delete does: a stored one's row goes at the save, a new
// one's pending alert goes now.
inline bool removeTest(reception::ChargeDocument &d, const QString &code, db::Connection &c = db::mainConnection()) {
    for (qsizetype i = 0; i < d.lines.size(); ++i) {
        const reception::ChargeLine line = d.lines.at(i);
        if (line.code != code) continue;
        if (line.stored) d.removedTokens << line.token;
        else reception::dropPendingAlert(line.alertKey, c);
        d.lines.removeAt(i);
        return true;
    }
    return false;
}

}  // namespace labdocument
