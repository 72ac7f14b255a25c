#pragma once
// The admission screen with its charge tabs, for the tab tests: the small hospital of
// wardfixtures, the laboratory catalogue, a section-7 price list, and admissions saved by
// another desk and loaded on the screen as the patient search loads them. The admission desk's
// cash session 1 is open (the schema seeds it).
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <memory>
#include <optional>

#include "frame/core/rights.h"
#include "frame/widgets/gridview.h"
#include "inpatient/finalsettlement.h"
#include "inpatient/screens/frmPatAdmission.h"
#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "reception/labcatalogue.h"
#include "support/allmodules.h"
#include "support/gridtyping.h"
#include "support/otherdesk.h"
#include "support/savecontext.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/workstation.h"
#include "wardfixtures.h"

namespace chargedesk {

using wardfixtures::conn;
using wardfixtures::count;
using wardfixtures::value;

// The ledger rows `sql` reads, each as "c1:c2:...": the first two columns name the row, the
// next four (amount, discount, net, received) read as whole amounts, any after them as they are.
inline QStringList ledgerText(const QString &sql, const QVariantList &params) {
    QStringList out;
    db::Result r = conn().query(sql, params);
    while (r.next()) {
        QStringList cells;
        for (int i = 0; i < r.columnCount(); ++i)
            cells << (i >= 2 && i <= 5 ? db::Money::fromVariant(r.value(i)).toString(0) : r.value(i).toString());
        out << cells.join(u':');
    }
    return out;
}

using wardfixtures::Today;

inline const QList<frame::Right> AllRights = {
    frame::Right::AdmissionView,     frame::Right::AdmissionSave,     frame::Right::AdmissionEdit,   frame::Right::AdmissionDelete,
    frame::Right::AdmissionReport,   frame::Right::AdmissionDiscount, frame::Right::ReceptionSave,   frame::Right::ReceptionEdit,
    frame::Right::ReceptionDiscount, frame::Right::AdmissionRoomCharges};

inline void seed() {
    wardfixtures::seedWards();
    labcatalogue::seed();
    conn().execute("insert into SubAccounts (AccTID, SNO, ExpName, Amount) values (124, 1, 'CT Scan', 3000), (124, 2, 'MRI Brain', 8000), "
                   "(123, 3, 'X-Ray Chest', 500)");
    conn().execute("insert into GenExpenses (AccTID, SNO, ExpName, Amount, EDT) values (119, 11, 'Dressing', 200, 1), "
                   "(119, 12, 'Injection', 50, 0), (119, 13, 'Dressing Large', 300, 0)");
}

// An admission saved by another desk today; gives its visit number.
inline qint64 admitted(inpatient::AdmissionType kind = inpatient::AdmissionType::General, int bed = 1) {
    return wardfixtures::admitted(QStringLiteral("Amina Bibi"), Today, wardfixtures::bed(1, 1, bed, 1500), kind).sno;
}

inline QString prOf(qint64 sno) { return value("select PRNO from PHistory where SNO = ?", {sno}); }

// Another desk discharges the admission today and settles its account, on a connection of its
// own, as its discharge button does; true when it did.
inline bool dischargedElsewhere(qint64 sno) {
    return testsupport::atOtherDesk([&](db::Connection &other) {
        inpatient::DischargeEntry e;
        const int kind = other.scalar("select admType from PHistory where SNO = ?", {sno}).toInt();
        e.settlement = {prOf(sno), inpatient::AdmissionType(kind), 1, {}};
        e.pid = other.scalar("select PID from PHistory where SNO = ?", {sno}).toLongLong();
        e.day = Today;
        e.remarks = QStringLiteral("Recovered");
        return inpatient::dischargePatient(e, testsupport::saveContext(3, "DESK-B", QDateTime(Today, QTime(12, 0))), other).isSaved();
    });
}

// What another desk does meanwhile: "discharge" discharges and settles the admission, anything
// else is a statement written there. True when it was done.
inline bool meanwhileAtAnotherDesk(qint64 sno, const QString &what) {
    if (what == QLatin1String("discharge")) return dischargedElsewhere(sno);
    wardfixtures::atAnotherDesk(what);
    return true;
}

// What the discharge and its settlement closed, as comparable text: the visit's state, the
// account's ledger rows, the journal lines of the PR number, the stays and the beds taken.
inline QStringList closedAdmission(const QString &prNo) {
    QStringList out = ledgerText("select PRNO, admitted from PHistory where PRNO = ?", {prNo});
    out << ledgerText("select LOC, ActNo, Amount, Disc, AmountIn, AmtRec, Details from PAccount where PRNO = ? order by SNO", {prNo});
    out << ledgerText("select AccTID, RefID, DR, CR, 0, 0, LOC from AccTransactions where PRNo = ? order by TrID", {prNo});
    out << ledgerText("select SNO, BedID, Rate, Disc, Net, TAmount, TDate from Admissions where PRNO = ? order by SNO", {prNo});
    out << ledgerText("select BedID, PID from Beds where PID <> 0 order by BedID", {});
    return out;
}

struct Desk {
    testsupport::Workstation &ws;

    std::unique_ptr<inpatient::frmPatAdmission> open(const QList<frame::Right> &rights = AllRights) {
        testsupport::registerAllScreens();  // the tabs come with the screens' registration
        ws.actAs(7, rights);
        auto w = std::make_unique<inpatient::frmPatAdmission>();
        w->resize(1100, 800);
        w->show();
        return w;
    }
    // The admission opened as the patient search opens it.
    std::unique_ptr<inpatient::frmPatAdmission> load(qint64 sno, const QList<frame::Right> &rights = AllRights) {
        auto w = open(rights);
        w->LoadRecord(QVariantList{sno});
        return w;
    }
};

// What every admission tab test starts from: a fresh database, this desk's workstation and the
// seeded hospital. A test class derives from it beside QObject, opens it in init() and resets
// `ws` in cleanup().
class DeskFixture {
protected:
    std::optional<testsupport::Workstation> ws;
    Desk desk() { return {*ws}; }
    void openDesk() {
        testdb::fresh();
        ws.emplace(QStringLiteral("DESK-A"));
        seed();
    }
};

// Types into a cell of a lines grid as a clerk does (none opens on a locked line).
using testsupport::typeIntoCell;

inline void showTab(inpatient::frmPatAdmission *w, const QString &caption) {
    QTabWidget &tabs = w->tabs();
    for (int i = 0; i < tabs.count(); ++i)
        if (tabs.tabText(i) == caption) tabs.setCurrentIndex(i);
}

}  // namespace chargedesk
