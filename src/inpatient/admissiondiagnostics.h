#pragma once
// The special diagnostics of a stay: the admission desk's lines (desk 2) on the reception's
// special-diagnostic store and the admission's duplicate rules; their save (saveCharges) makes
// the PR number's ledger rows of code 19 equal to the lines (no journal pair).
//
//   inpatient::AdmissionDiagnostics diagnostics(frame::session().computerName);
//   diagnostics.lines().addLine(prNo, item, session);
//   reception::saveCharges(diagnostics.lines().document({prNo, token, consultant, removed}), ctx, connection);
#include <QString>
#include <QStringList>

#include "inpatient/admissionaccount.h"
#include "platform/db/connection.h"
#include "reception/specialdiagstore.h"

namespace inpatient {

class AdmissionDiagnostics {
public:
    explicit AdmissionDiagnostics(QString computerName, db::Connection &connection = db::mainConnection());

    reception::SpecialDiagStore &lines() { return m_lines; }

    // The first line of the same item becomes a new unsaved line of it (fresh token, the item's
    // price, no discount, the session given). Gives the token it had when it was saved, so that
    // the save replaces its ledger row; blank when it was not saved.
    QString renew(const QString &prNo, const reception::DiagnosticItem &item, int session);

private:
    db::Connection &m_connection;
    reception::SpecialDiagStore m_lines;
};

}  // namespace inpatient
