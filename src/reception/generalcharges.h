#pragma once
// The general price lists (QGenExp) a desk picks its general charges from: the reception's other
// charges are the out-patient title's items only, the admission desk charges a stay from any
// title's. Matched by serial or by the start of the name (literally, any case), by name.
//
//   reception::GeneralChargeList list(reception::ChargeDesk::Admission);
//   const QList<reception::GeneralCharge> found = list.find(typed);
//   frame::FillGrid(list.pickList(typed), pickGrid);
#include <QList>
#include <QString>
#include <optional>

#include "frame/data/namedrecords.h"
#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "platform/db/statement.h"
#include "reception/chargesave.h"

namespace reception {

// One charge of the price list.
struct GeneralCharge {
    int code = 0;        // the list's SNO
    int account = 0;     // AccTID: the title it is charged to
    QString title;       // the title's name
    QString name;
    db::Money rate;
    bool editable = false;  // Edt 1: the desk may change the rate
};

class GeneralChargeList {
public:
    explicit GeneralChargeList(ChargeDesk desk, db::Connection &connection = db::mainConnection());

    QList<GeneralCharge> find(const QString &text);
    // The same rows as the pick list shows them: SNO, AccTID, ExpName, account_title, Amount, Edt.
    db::Statement pickList(const QString &text) const;
    // The rows a charge desk's picker reads: AccTID, Code, Name, account_title, Amount, Edt.
    db::Statement picks(const QString &text) const;
    std::optional<GeneralCharge> charge(int code);

private:
    QString matching(const QString &condition) const;
    db::Statement search(const QString &columns, const QString &text) const;
    QVariantList values(QVariantList params) const;

    ChargeDesk m_desk;
    db::Connection &m_connection;
};

// An item of a title's general price list (GenExpenses: the title and the item's number) as a save
// names it: `shown`, its name as the desk listed it (empty: the number alone tells it), so that
// an item made anew under the number since is refused; `name`, how a refusal names it.
frame::NamedRecord namedGeneralCharge(int account, int number, const frame::Shown &shown, const QString &name, const QString &field = {}, int line = -1);

}  // namespace reception
