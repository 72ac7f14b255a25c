#pragma once
// The charge-line pattern of the reception's charge tabs (laboratory, special diagnostics,
// other charges) and of the admission desk's: the lines of one charge code kept while the
// desk edits them, and the tab's save.
//
//   reception::ChargeLines lines(reception::ledgerChargeLines(prNo, frame::Loc::OpdOtherCharges));
//   lines.add(line);  lines.setDiscount(token, discount);  lines.remove(token);
//   reception::ChargeTab tab{frame::Loc::OpdOtherCharges, prNo, voucherToken};
//   tab.narration = [&](const reception::ChargeLine &l) { return l.details + "(PRNo: " + prNo + ")"; };
//   tab.lines = lines;
//   const auto saved = reception::saveChargeTab(tab, frame::SaveContext::fromSession(), conn);
//   if (const frame::Refusal *refused = saved.refusal()) show(*refused);
#include <QDate>
#include <QList>
#include <QStringList>
#include <functional>

#include "frame/core/saveoutcome.h"
#include "frame/ledger/savecontext.h"
#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "reception/refusal.h"

namespace reception {

struct ChargeLine {
    QString token;        // the line token (TmpRNDT): the line's identity in the ledger and the journal
    int head = 0;         // the title charged
    QString details;
    QString code;
    db::Money price;
    db::Money discount;
    int session = 0;      // 0 until saved: the line takes the session open at the save
    qint64 refNo = 0;
    qint64 sno2 = 0;
    db::Money net() const { return price - discount; }
};

// The ledger lines of one charge code of a PR number (of one laboratory order when labNo is
// not 0), in ledger order.
QList<ChargeLine> ledgerChargeLines(const QString &prNo, int loc, int labNo = 0, db::Connection &connection = db::mainConnection());

// The lines of a tab while the desk edits them; a removed saved line is remembered by its
// token so that the save removes it, and only it.
class ChargeLines {
public:
    ChargeLines() = default;
    explicit ChargeLines(QList<ChargeLine> saved) : m_lines(std::move(saved)) {}

    void add(const ChargeLine &line) { m_lines.append(line); }
    // Refused (false) above the price, on a line of another session than openSession, or unknown.
    bool setDiscount(const QString &token, db::Money discount, int openSession);
    void remove(const QString &token);

    const QList<ChargeLine> &lines() const { return m_lines; }
    const QStringList &removed() const { return m_removed; }

private:
    QList<ChargeLine> m_lines;
    QStringList m_removed;
};

// What the caller of a tab save gives: the tab's code, where its lines post, and the lines.
struct ChargeTab {
    int loc = 0;
    QString prNo;
    QString voucherToken;   // the visit's token of the code; blank: drawn in the save
    std::function<QString(const ChargeLine &)> narration;
    int labNo = 0;          // the laboratory order of laboratory lines
    int consultant = 0;     // EID written on the ledger lines
    ChargeLines lines;
};

struct SavedCharges {
    QString token;          // the voucher token the lines were posted under
};

// One transaction: refused without an open reception session; the lines removed here leave
// the ledger and their journal lines are voided; every line of the open session is written
// (one ledger row per token) and posted as a pair; a tab left without any ledger line has
// every journal line of its code voided.
frame::SaveOutcome<SavedCharges> saveChargeTab(const ChargeTab &tab, const frame::SaveContext &context, db::Connection &connection);

}  // namespace reception
