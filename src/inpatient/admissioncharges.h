#pragma once
// The general charges of a stay: the general price lists (QGenExp, every account) searched by
// serial or by the start of a name, and each charge written at once as one ledger row of code 6
// (no work line, no journal pair: the stay is settled at discharge), listed and deleted again.
//
//   inpatient::AdmissionCharges charges;
//   const auto found = charges.find(Text->text());
//   charges.add({prNo, serial, name, account, rate, discount, consultant, receiptToken}, ctx);
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

#include "frame/ledger/savecontext.h"
#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "platform/db/statement.h"

namespace inpatient {

inline constexpr int GeneralChargeRef = 107;  // RefNO of a general charge's ledger row

struct GeneralCharge {
    int serial = 0;  // QGenExp.SNO
    int account = 0;
    QString title;
    QString name;
    db::Money rate;
    bool editable = false;  // Edt 1: the rate may be changed at entry
};

struct ChargeEntry {
    QString prNo;
    int serial = 0;
    QString name;
    int account = 0;
    db::Money rate, discount;
    int consultant = 0;
    QString receiptToken;  // RNDT
    db::Money net() const { return rate - discount; }
};

// A row of the charges list as the delete reads it.
struct ListedCharge {
    qint64 sno = 0;
    int account = 0;
    int session = 0;
    int loc = 0;
};

class AdmissionCharges {
public:
    explicit AdmissionCharges(db::Connection &connection = db::mainConnection());

    // Charges whose serial is the text's value or whose name starts with the text (matched
    // literally, any case), by name.
    QList<GeneralCharge> find(const QString &text);
    // The same as the pick list shows them: SNO, AccTID, ExpName, account_title, Amount, Edt.
    db::Statement pickList(const QString &text) const;
    std::optional<GeneralCharge> charge(int serial);

    // The ledger row of the charge, stamped with the admission session open now (0 when none).
    // Gives the session it was stamped with.
    int add(const ChargeEntry &entry, const frame::SaveContext &context);

    // dat, Details, Amount, Disc, AmountIn, SNO, ActNo, SnID, LOC of the PR number's code-6 rows
    // other than room charges and receipts, in ledger order.
    db::Statement chargesList(const QString &prNo) const;
    std::optional<ListedCharge> listed(qint64 sno);
    void remove(qint64 sno);

private:
    db::Connection &m_connection;
};

}  // namespace inpatient
