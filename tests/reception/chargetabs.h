#pragma once
// The registration screen with its charge tabs for the tab tests: a consultant, price lists of
// both kinds and the visits charged through the screen.
#include <QLineEdit>
#include <QTabWidget>
#include <memory>
#include <optional>

#include "frame/core/rights.h"
#include "frame/ledger/accountids.h"
#include "platform/db/connection.h"
#include "reception/screens/frmPatient.h"
#include "support/screen.h"
#include "support/workstation.h"

namespace chargetabs {

inline db::Connection &conn() { return db::mainConnection(); }

inline const QList<frame::Right> AllReception = {frame::Right::ReceptionView,   frame::Right::ReceptionSave,
                                                 frame::Right::ReceptionEdit,   frame::Right::ReceptionDelete,
                                                 frame::Right::ReceptionReport, frame::Right::ReceptionDiscount,
                                                 frame::Right::ReceptionAccountReports};

// One consultant; special diagnostics of titles 124 (items 1, 2, 4) and 123 (item 3); general
// charges of 119 (11 with an open rate, 12, 13) and one of another title (14).
inline void seedDesk() {
    conn().execute("insert into Departments (DepID, DepName) values (1, 'Medicine')");
    conn().execute("insert into Staff (EmpName, isConsultant, CFee, DepID) values ('Dr Rahim', 1, 0, 1)");
    conn().execute("insert into DepReg (EID, DepID) values (1, 1)");
    conn().execute("insert into SubAccounts (AccTID, SNO, ExpName, Amount) values (124, 1, 'CT Scan', 3000), (124, 2, 'MRI Brain', 8000), "
                   "(123, 3, 'X-Ray Chest', 500), (124, 4, 'Ultrasound 100% Abdomen', 1200)");
    conn().execute("insert into GenExpenses (AccTID, SNO, ExpName, Amount, EDT) values (119, 11, 'Dressing', 200, 1), "
                   "(119, 12, 'Injection', 50, 0), (119, 13, 'Dressing Large', 300, 0), (127, 14, 'Admission Fee', 1000, 0)");
}

inline QString title(int id) { return conn().scalar("select account_title from AccTitles where AccTID = ?", {id}).toString(); }

struct Desk {
    testsupport::Workstation &ws;

    std::unique_ptr<reception::frmPatient> open(const QList<frame::Right> &rights = AllReception) {
        ws.actAs(7, rights);
        auto screen = std::make_unique<reception::frmPatient>();
        screen->resize(1200, 760);
        screen->show();
        return screen;
    }
    // Registers a visit through the screen; gives its PR number.
    QString registerVisit(reception::frmPatient *w) {
        testsupport::type(w, "Text3", "Amina Bibi");
        testsupport::click(w, "CmdSave");
        return conn().scalar("select PRNO from PHistory order by SNO desc limit 1").toString();
    }
    // The newest visit on a screen opened afresh, as the search loads it.
    std::unique_ptr<reception::frmPatient> loadNewest(const QList<frame::Right> &rights = AllReception) {
        auto w = open(rights);
        w->LoadRecord(QVariantList{conn().scalar("select max(SNO) from PHistory").toLongLong()});
        return w;
    }
};

inline void showTab(reception::frmPatient *w, const QString &caption) {
    auto *tabs = testsupport::child<QTabWidget>(w, "SST");
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i) == caption) tabs->setCurrentIndex(i);
}

}  // namespace chargetabs
