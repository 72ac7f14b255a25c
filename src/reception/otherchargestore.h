#pragma once
// The other out-patient charges of the visit on a workstation (TempOPDExp): the lines as entered
// and edited, and the charge document whose save makes each line a voucher of its own (ledger
// code 17, one journal pair per line, the line's token as voucher and line token).
//
//   reception::OtherChargeStore charges(session().computerName);
//   charges.storeLine(prNo, entry, openSession, today);
//   const auto outcome = reception::saveCharges(charges.document(prNo, consultant), ctx, connection);
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

#include "frame/ledger/savecontext.h"
#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "platform/db/statement.h"
#include "reception/chargesave.h"

namespace reception {

// The entry row: a new line (serial 0) or a listed line taken back.
struct OtherChargeEntry {
    int serial = 0;
    int code = 0;
    QString name;
    db::Money rate, discount;
    db::Money net() const { return rate - discount; }
};

struct OtherChargeLine {
    QDate date;
    OtherChargeEntry entry;
    QString token;  // blank until the line's first save draws one
    int session = 0;
    int prints = 0;
};

class OtherChargeStore {
public:
    explicit OtherChargeStore(QString computerName, db::Connection &connection = db::mainConnection());

    // A line of the PR number with this code added on that day.
    bool addedOn(const QString &prNo, int code, const QDate &day);
    // A new line (after the last serial) for serial 0, else that line.
    void storeLine(const QString &prNo, const OtherChargeEntry &entry, int session, const QDate &day);
    std::optional<OtherChargeLine> line(const QString &prNo, int serial);
    // Deletes the line and numbers the PR number's lines 1, 2, 3 ... again.
    void deleteLine(const QString &prNo, int serial);

    // SNO, Dated (dd.MM.yyyy), PRNO, Code, AccTitle, Amount, Disc, Net, SecID, CompN, OPRNDT, SNID, Prints.
    db::Statement grid(const QString &prNo) const;
    db::Money total(const QString &prNo);
    // The workstation's lines again from the visit's ledger rows of code 17.
    void LoadOtherCharges(const QString &prNo);

    // The visit's charge document: this workstation's lines, each stored when its ledger row is
    // there, and as removed the visit's rows no workstation lists any more.
    ChargeDocument document(const QString &prNo, int consultant);
    // The tokens a save drew, onto the lines in their order.
    void takeTokens(const QString &prNo, const QStringList &tokens);

private:
    QList<OtherChargeLine> lines(const QString &prNo);

    QString m_computer;
    db::Connection &m_connection;
};

}  // namespace reception
