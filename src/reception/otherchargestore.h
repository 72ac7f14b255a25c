#pragma once
// The other out-patient charges of the visit on a workstation (TempOPDExp): the general-charge
// price list of title 119 they are picked from, the lines as entered and edited, and the save
// that makes each line a voucher of its own (ledger code 17, one journal pair per line, the
// line's token as voucher and line token).
//
//   reception::OtherChargeStore charges(session().computerName);
//   const QList<reception::GeneralCharge> found = charges.find(Text32->text());
//   charges.storeLine(prNo, entry, session().settings.receptionSession, today);
//   charges.save(prNo, consultant, frame::SaveContext::fromSession());
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

#include "frame/ledger/savecontext.h"
#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "platform/db/statement.h"
#include "reception/refusal.h"

namespace reception {

// One charge of the price list.
struct GeneralCharge {
    int code = 0;        // GenExpenses.SNO
    QString name;
    db::Money rate;
    bool editable = false;  // Edt 1: the desk may change the rate
};

// The entry row: a new line (blank token: the store draws one) or a listed line taken back.
struct OtherChargeEntry {
    QString token;
    int code = 0;
    QString name;
    db::Money rate, discount;
    db::Money net() const { return rate - discount; }
};

struct OtherChargeLine {
    int serial = 0;
    QDate date;
    OtherChargeEntry entry;
    int session = 0;
};

class OtherChargeStore {
public:
    explicit OtherChargeStore(QString computerName, db::Connection &connection = db::mainConnection());

    // Charges of title 119 whose number is the text's value or whose name starts with it, by name.
    QList<GeneralCharge> find(const QString &text);
    // The same rows as the pick list shows them: SNO, AccTID, ExpName, account_title, Amount, Edt.
    db::Statement pickList(const QString &text) const;
    std::optional<GeneralCharge> charge(int code);

    // A line of the PR number with this code added on that day.
    bool addedOn(const QString &prNo, int code, const QDate &day);
    // A fresh line token, unique in the ledger, the journal and the work lines.
    QString newToken();
    // A new line (after the last serial) when no line carries the entry's token, else that line.
    void storeLine(const QString &prNo, const OtherChargeEntry &entry, int session, const QDate &day);
    std::optional<OtherChargeLine> line(const QString &prNo, int serial);
    // Deletes the line and numbers the PR number's lines 1, 2, 3 ... again.
    void deleteLine(const QString &prNo, int serial);

    // SNO, Dated (dd.MM.yyyy), PRNO, Code, AccTitle, Amount, Disc, Net, SecID, CompN, OPRNDT, SNID, Prints.
    db::Statement grid(const QString &prNo) const;
    db::Money total(const QString &prNo);
    // The workstation's lines again from the visit's ledger rows of code 17.
    void LoadOtherCharges(const QString &prNo);

    MaybeRefusal save(const QString &prNo, int consultant, const frame::SaveContext &context);

private:
    QList<OtherChargeLine> lines(const QString &prNo);

    QString m_computer;
    db::Connection &m_connection;
};

}  // namespace reception
