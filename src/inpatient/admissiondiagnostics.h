#pragma once
// The special diagnostics of a stay as the admission desk's tab holds them: typed lines read from
// this workstation's work rows (TempExtraLabAcc, desk 2, filled from the ledger when the stay's
// account is loaded), the work rows kept in step with the lines, and a new line of an item of
// the price list. Their save is reception::saveCharges: the stay's ledger rows of code 19 made
// equal to the lines (no journal pair), the work rows read back from them.
//
//   inpatient::AdmissionDiagnostics diagnostics(frame::session().computerName);
//   std::vector<reception::ChargeLine> lines = diagnostics.lines(prNo);
//   lines.push_back(inpatient::diagnosticLine(item));
//   diagnostics.keepWorkRows(prNo, lines);
#include <QHash>
#include <QString>
#include <vector>

#include "platform/db/connection.h"
#include "reception/chargesave.h"
#include "reception/specialdiagstore.h"

namespace inpatient {

// A new line of the item: its price rounded to whole units, no discount; the title's name as
// the row's CODE, the item as its RefNO.
reception::ChargeLine diagnosticLine(const reception::DiagnosticItem &item);

class AdmissionDiagnostics {
public:
    explicit AdmissionDiagnostics(QString computerName, db::Connection &connection = db::mainConnection());

    // The stay's lines as the work rows hold them, in their order; a line with its ledger row
    // is stored.
    std::vector<reception::ChargeLine> lines(const QString &prNo);
    // The work rows made the lines: line n is row n, a stored line under its ledger row's number.
    void keepWorkRows(const QString &prNo, const std::vector<reception::ChargeLine> &lines);
    // How often each of the stay's ledger rows was printed, by line token.
    QHash<QString, int> prints(const QString &prNo);

private:
    QString m_computer;
    db::Connection &m_connection;
};

}  // namespace inpatient
