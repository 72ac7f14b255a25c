#pragma once
// The reception's work lines of the visit on screen, keyed by the workstation (and, in the
// tables the admission desk shares, by the desk), and LoadAccount that rebuilds them.
//
//   reception::WorkAccount work(session().computerName);
//   const reception::VisitTokens tokens = work.LoadAccount(2, prNo, labNo, visitSno);
//   consultation->load(work.consultationLines(prNo));
#include <QList>
#include <QString>

#include "platform/db/connection.h"
#include "platform/db/statement.h"
#include "reception/visit.h"

namespace reception {

// The visit's voucher tokens: consultation (LOC 4), laboratory (LOC 3), special diagnostics (LOC 7).
struct VisitTokens {
    QString consultation, laboratory, diagnostics;
};

class WorkAccount {
public:
    explicit WorkAccount(QString computerName, db::Connection &connection = db::mainConnection());
    const QString &computer() const { return m_computer; }

    // Mode 0: the default consultation lines of a new visit under prNo (the expected number),
    // stamped with the open reception session. Any other mode: the saved lines of the visit,
    // the laboratory lines of order labNo only; gives the tokens recovered from the journal,
    // blank where the visit has none (its first save of that code draws one).
    VisitTokens LoadAccount(int mode, const QString &prNo, int labNo);
    // The consultation lines alone read again from the visit's ledger: the laboratory and
    // special-diagnostic work rows stay as the tabs keep them.
    void reloadConsultation(const QString &prNo);
    // Empties this workstation's reception work lines.
    void clear();
    // The consultation lines of a new visit follow its PR number when the number shown at the
    // clear is taken meanwhile or the visit date moves to another month.
    void renumber(const QString &fromPrNo, const QString &toPrNo);

    // The consultant's fee on the visit: a "Doctor Fee" line when there is none and the fee is
    // above 0; the fee on the head-113 lines of the open session otherwise.
    void applyConsultantFee(const QString &prNo, db::Money fee);
    // A discount typed on a line: refused (false) above the price; writes the net otherwise.
    bool setDiscount(const QString &prNo, int head, db::Money discount);

    QList<ConsultationLine> consultationLines(const QString &prNo);
    db::Money consultationTotal(const QString &prNo);

private:
    void removeConsultationLines();
    void copyConsultationLines(const QString &prNo);

    QString m_computer;
    db::Connection &m_connection;
};

}  // namespace reception
