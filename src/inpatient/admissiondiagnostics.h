#pragma once
// The special diagnostics of a stay: the admission desk's lines (desk 2) on the reception's
// special-diagnostic store, the admission's duplicate rules, and the save that makes the PR
// number's ledger rows of code 19 equal to the lines (no journal pair) and reads them back.
//
//   inpatient::AdmissionDiagnostics diagnostics(frame::session().computerName);
//   diagnostics.lines().addLine(prNo, item, session);
//   diagnostics.save({prNo, diagnosticsToken, consultant, removed}, frame::SaveContext::fromSession());
#include <QString>
#include <QStringList>

#include "frame/ledger/savecontext.h"
#include "inpatient/admissionaccount.h"
#include "platform/db/connection.h"
#include "reception/refusal.h"
#include "reception/specialdiagstore.h"

namespace inpatient {

struct DiagnosticsSave {
    QString prNo;
    QString diagnosticsToken;  // RNDT of new ledger rows
    int consultant = 0;
    QStringList removedTokens;  // saved lines removed (or renewed) since the load
};

class AdmissionDiagnostics {
public:
    explicit AdmissionDiagnostics(QString computerName, db::Connection &connection = db::mainConnection());

    reception::SpecialDiagStore &lines() { return m_lines; }

    // The first line of the same item becomes a new unsaved line of it (fresh token, the item's
    // price, no discount, the session given). Gives the token it had when it was saved, so that
    // the save replaces its ledger row; blank when it was not saved.
    QString renew(const QString &prNo, const reception::DiagnosticItem &item, int session);

    // One transaction: the rows removed here go, every line of the open session gets its row,
    // then the lines are read back from the ledger.
    reception::MaybeRefusal save(const DiagnosticsSave &save, frame::SaveContext context);

private:
    db::Connection &m_connection;
    reception::SpecialDiagStore m_lines;
    AdmissionAccount m_account;
};

}  // namespace inpatient
