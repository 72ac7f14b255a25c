#pragma once
// The charge grid of the reception's charge tabs (DGAcc, MsTest, DgGen): the columns come
// from the caller, only the discount column takes keys (digits, Backspace, Enter), a line of
// another cash session refuses the edit silently, a discount above the price is refused with
// the caller's text and the kept discount returns, net and total follow every accepted
// discount, Enter moves down and leaving the grid stores the pending edit.
//
//   DGAcc = new ChargeGrid(QStringLiteral("DGAcc"), page);
//   DGAcc->setColumns({{"ACTNo", 0}, {"AccTitle", 5100}, {"Price", 1140, true}, {"Disc", 1035, true},
//                      {"Net", 1290, true}, {"SnID", 0}}, {.price = 2, .discount = 3, .net = 4, .session = 5});
//   DGAcc->setRefusal("Extra Large Discount.", "Extra L Disc");
//   DGAcc->storeDiscount = [&](int row, db::Money d) { work.setDiscount(pr, DGAcc->value(row, 0).toInt(), d); };
#include <QTableWidget>
#include <functional>

#include "platform/db/money.h"
#include "platform/db/statement.h"

namespace reception {

class ChargeGrid : public QTableWidget {
    Q_OBJECT
public:
    struct Column {
        QString name;
        int twips = 0;       // 0: hidden
        bool amount = false; // money, right-aligned
        bool centred = false; // money in whole units, centred (a discount column)
    };
    struct Roles {
        int price = -1, discount = -1, net = -1, session = -1;
    };

    explicit ChargeGrid(const QString &objectName, QWidget *parent = nullptr);

    void setColumns(const QList<Column> &columns, Roles roles);
    const Roles &roles() const { return m_roles; }
    void setRefusal(const QString &text, const QString &title);
    // The open cash session: lines of any other one take no edit.
    void setOpenSession(int session) { m_openSession = session; }
    // Off: a line of an earlier session takes discounts too (only its removal is refused).
    void setOtherSessionsLocked(bool locked) { m_lockOtherSessions = locked; }
    void setEditingAllowed(bool allowed) { m_editing = allowed; }
    bool editingAllowed() const { return m_editing; }

    // Rows of the statement, its columns in the order of setColumns.
    void load(const db::Statement &statement);
    QString value(int row, int column) const;
    db::Money total() const;

    // Writes an accepted discount to the line's store.
    std::function<void(int row, db::Money discount)> storeDiscount;

    // Stores the discount being typed (also done when the grid loses the focus).
    void commitPending();

Q_SIGNALS:
    void totalChanged(db::Money total);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void setCell(int row, int column, const QString &text);
    QString moneyText(int column, db::Money amount) const;
    bool lineEditable(int row) const;

    QList<Column> m_columns;
    Roles m_roles;
    QString m_refusalText, m_refusalTitle;
    int m_openSession = 0;
    bool m_lockOtherSessions = true;
    bool m_editing = false;
    int m_pendingRow = -1;
    QString m_pendingText;
    QString m_keptDiscount;
};

}  // namespace reception
